// Messages to the user (diverted to "BATCH.LOG" in batch runs), the debug trace, the memory report,
// the check for another running copy, and the diagnostic text stack of COMMON.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Link.h"

struct ModelDocument;

namespace COMMON {

// The screen's mouse pointer, provided by the window layer; without one a message leaves the pointer alone.
class MousePointer {
public:
    virtual ~MousePointer() = default;
    // The ordinary arrow, in place of the hourglass a long operation may have left up.
    virtual void ShowDefault() = 0;
};

// For its scope the batch log's lines name the file of `document`'s model (its path as it is when each line is
// written, so a path set after the scope began counts). Whoever runs a batch step knows the model it works on;
// the code that sends the messages need not.
class BatchLogModel {
public:
    explicit BatchLogModel(const ModelDocument& document);
    ~BatchLogModel();
    BatchLogModel(const BatchLogModel&) = delete;
    BatchLogModel& operator=(const BatchLogModel&) = delete;

private:
    const ModelDocument* previous_;
};

// In a batch run appends "<model path>: <text>" to "BATCH.LOG" in the current folder (just the text when no batch
// step names its model; not when FoundationState().BatchLogToFile is cleared), hands it to the answerer's log and
// returns at once; otherwise shows a message box with the program title, with a Help
// button when helpContext is not -1.
void ShowMessage(const std::string& text, int16_t style = 0, int32_t helpContext = -1);

// Appends "<date and time> <-> text" to "GeneralDebugFile.txt" in the program's folder when the debug
// level is 4; does nothing otherwise.
void DebugTrace(const std::string& text);

// The seven memory lines of the debug trace (written only when the flag is 0).
void ShowMemoryStatus(int16_t flag);

// True when another copy of the program holds the program's instance lock.
bool IsAnotherInstanceRunning();

void InitTextStack();
void PushText(const std::string& text);
void PopText();
std::string GetTopText();
int16_t TextStackDepth();
int16_t TextStackCapacity();

}  // namespace COMMON
