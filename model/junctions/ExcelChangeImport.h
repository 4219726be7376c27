// The import of a workbook of parameter changes ("Corvane Transfer" sheet) to the pipes and junctions of the
// current scenario, with its log of applied and refused rows.
#pragma once

#include "platform/Link.h"

#include <cstdint>
#include <string>
#include <vector>

namespace platform::spreadsheet {
class Worksheet;
}
struct JunctionsModelModuleState;
struct PipeListModuleState;

namespace COMPDATA {

// What the import reaches of the main window, the workspace and the solver's model status. Without an
// implementation the dialog counts as cancelled and every other call does nothing.
class ChangeImportShell {
public:
    virtual ~ChangeImportShell() = default;
    // The file-open dialog: 0 with the chosen file, kDialogCancelled when cancelled, another dialog error code
    // with its text.
    virtual int32_t ShowOpenDialog(const std::string& title, const std::string& filter, const std::string& defaultExt,
                                   const std::string& initialName, int32_t flags, std::string& fileName,
                                   std::string& errorText) = 0;
    virtual void StatusText(const std::string& text) = 0;
    // The hourglass (true) or the normal pointer.
    virtual void BusyPointer(bool busy) = 0;
    // A beep and a warning box with the program title.
    virtual void Warning(const std::string& message) = 0;
    // The information window: its caption, an empty label and the lines; returns when it is closed.
    virtual void ShowInformation(const std::string& caption, const std::vector<std::string>& lines) = 0;
    // The current scenario's path for the status bar.
    virtual std::string ScenarioPath() = 0;
    // Marks the model changed, re-evaluates every object's model status, redraws the workspace and refreshes the
    // object status display when it is shown.
    virtual void ModelChanged() = 0;
};

inline constexpr int32_t kDialogCancelled = 32755;
inline constexpr const char* kChangeSheetName = "Corvane Transfer";

// The parameter names of the log by object type (1 junction, 2 pipe); empty for anything else.
std::string GetChangeParamName(int32_t objectType, int32_t paramNumber);

// What reading the sheet did: the refusal lines, the change lines, the pipe indexes whose material, size, type
// or cross-section changed (once per change), and whether any row was handed to its object.
struct ChangeImportResult {
    std::vector<std::string> Refusals;
    std::vector<std::string> Changes;
    std::vector<int16_t> PipesToUpdate;
    bool ModelChanged = false;
};

// Reads and applies the rows of the sheet from row 2 on to the pipes and junctions handed.
ChangeImportResult ApplyChangeSheet(PipeListModuleState& pipes, JunctionsModelModuleState& junctions,
                                    const platform::spreadsheet::Worksheet& sheet);
// Checks each listed pipe's material, size and type; a pipe that passes is brought up to date, one that fails
// adds its refusal lines.
void UpdateChangedPipes(PipeListModuleState& pipes, ChangeImportResult& result);
// The lines of the "Object Change Log" window.
std::vector<std::string> ChangeLogLines(const ChangeImportResult& result);

// Opens the workbook read-only and applies its change sheet; false (nothing changed) when the file cannot be
// opened or has no such sheet.
bool ImportChangesFromFile(PipeListModuleState& pipes, JunctionsModelModuleState& junctions, const std::string& path,
                           ChangeImportResult& result);

// The whole command: file dialog, import, log window and model refresh.
void ImportExcelChanges(PipeListModuleState& pipes, JunctionsModelModuleState& junctions);

}  // namespace COMPDATA
