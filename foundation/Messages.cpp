// COMMON's message routine, trace, memory report, instance check and text stack.
#include "foundation/Messages.h"

#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/ModelDocument.h"
#include "foundation/Version.h"
#include "platform/FileRewrite.h"
#include "platform/Prompt.h"
#include "platform/system/MachineStatus.h"
#include "foundation/FoundationState.h"

#include <vector>

namespace COMMON {

namespace {

struct TextStackState {
    std::vector<std::string> texts = std::vector<std::string>(11);  // indexes 0..capacity
    int16_t depth = 0;
    int16_t capacity = 10;
};

TextStackState& textStack() {
    static TextStackState state;
    return state;
}

// Why the line could not be added to the log; empty when it was.
std::string appendToBatchLog(const std::string& line) {
    const platform::RewriteResult added =
        platform::appendToFile(CommonFiles::ResolveStandardPath("BATCH.LOG", CommonFiles::kCurrentFolder), line + '\n');
    return added ? std::string() : added.reason;
}

}  // namespace

BatchLogModel::BatchLogModel(const ModelDocument& document) : previous_(FoundationState().BatchLogModel) {
    FoundationState().BatchLogModel = &document;
}

BatchLogModel::~BatchLogModel() { FoundationState().BatchLogModel = previous_; }

void ShowMessage(const std::string& text, int16_t style, int32_t helpContext) {
    if (FoundationState().BatchMode) {
        // The answerer of the batch hands the line on (the command line prints it on standard error), so a
        // log that cannot be written loses nothing.
        const ModelDocument* model = FoundationState().BatchLogModel;
        const std::string line = model ? model->ModelFilePath + ": " + text : text;
        const std::string problem = FoundationState().BatchLogToFile ? appendToBatchLog(line) : std::string();
        platform::answerer().logged(line);
        if (!problem.empty()) platform::answerer().logged("BATCH.LOG could not be written: " + problem);
        return;
    }
    // A long operation may have left the hourglass up.
    if (MousePointer* pointer = Link<MousePointer>::get()) pointer->ShowDefault();
    int boxStyle = style;
    if (helpContext != -1) boxStyle += platform::vbMsgBoxHelpButton;
    platform::MsgBox(text, boxStyle, Version::Texts().AppTitle, helpContext != -1 ? FoundationState().HelpFilePath : std::string(),
                     helpContext != -1 ? helpContext : 0);
}

void DebugTrace(const std::string& text) {
    if (FoundationState().DebugLevel == 4) CommonFiles::WriteDebugLine(text);
}

void ShowMemoryStatus(int16_t flag) {
    if (flag != 0) return;
    platform::system::MemoryStatus status;
    platform::system::queryMemoryStatus(status);
    const std::pair<const char*, std::uint64_t> lines[] = {
        {"Total physical memory:       ", status.totalPhysical},
        {"Available physical memory:   ", status.availablePhysical},
        {"% Used:                      ", status.memoryLoadPercent},
        {"Paging file size:            ", status.totalPagingFile},
        {"Available paging file fpace: ", status.availablePagingFile},
        {"Total virtual fpace:         ", status.totalVirtual},
        {"Available virtual fpace:     ", status.availableVirtual},
    };
    for (const auto& [label, value] : lines) CommonFiles::WriteDebugLine(label + std::to_string(value));
}

bool IsAnotherInstanceRunning() {
    const std::string name = "Global\\" + Version::Texts().AppTitle;
    if (FoundationState().DebugLevel == 6) CommonFiles::WriteDebugLine("  Checking for app running. String=" + name);
    const bool running = platform::system::isInstanceLockHeldElsewhere(name);
    if (FoundationState().DebugLevel == 6) {
        CommonFiles::WriteDebugLine(std::string("  CreateMutex return=") + (running ? "0" : "1"));
        CommonFiles::WriteDebugLine(std::string("  LastDllError return=") + (running ? "183" : "0"));
    }
    return running;
}

void InitTextStack() {
    auto& stack = textStack();
    stack.depth = 0;
    stack.capacity = 10;
    stack.texts.assign(11, std::string());
}

void PushText(const std::string& text) {
    auto& stack = textStack();
    if (stack.depth == stack.capacity) {
        if (stack.capacity > INT16_MAX - 10) return;  // a 16-bit depth cannot go further
        stack.capacity = static_cast<int16_t>(stack.capacity + 10);
        stack.texts.resize(static_cast<std::size_t>(stack.capacity) + 1);
    }
    ++stack.depth;
    stack.texts[static_cast<std::size_t>(stack.depth)] = text;
}

void PopText() {
    auto& stack = textStack();
    if (stack.depth <= 0) return;
    stack.texts[static_cast<std::size_t>(stack.depth)].clear();
    --stack.depth;
}

std::string GetTopText() {
    const auto& stack = textStack();
    return stack.depth > 0 ? stack.texts[static_cast<std::size_t>(stack.depth)] : std::string();
}

int16_t TextStackDepth() { return textStack().depth; }

int16_t TextStackCapacity() { return textStack().capacity; }

}  // namespace COMMON
