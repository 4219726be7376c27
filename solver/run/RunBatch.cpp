// The batch driver, the output a batch item or an interactive run sends, and the batch list reader.
#include "solver/run/RunBatch.h"

#include "foundation/AppGlobals.h"
#include "foundation/Messages.h"
#include "foundation/TextBasics.h"
#include "platform/Clock.h"
#include "platform/DateFormats.h"
#include "platform/Prompt.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunServices.h"
#include "solver/run/RunStatus.h"

#include <istream>
#include <memory>
#include <sstream>

namespace SOLVMOD {

namespace {

std::string dateAndTimeNow() {
    const platform::LocalTime now = platform::Now();
    return platform::ShortDateText(now) + " " + platform::LongTimeText(now);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of("\\/");
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

std::string fileTitleOf(const std::string& path) {
    const auto slash = path.find_last_of("\\/");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string withoutExtension(const std::string& name) {
    const auto dot = name.find_last_of('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// Batch mode for the whole batch, switched off however the batch ends.
class BatchModeScope {
public:
    explicit BatchModeScope(std::shared_ptr<platform::Answerer> answerer) : answers_(std::move(answerer)) {
        BatchMode = true;
    }
    ~BatchModeScope() { BatchMode = false; }

private:
    platform::ScopedAnswerer answers_;
};

}  // namespace

void SendBatchOutput() {
    RunShell* shell = Link<RunShell>::get();
    if (shell == nullptr) return;
    if (BatchToPrinter) shell->PrintOutput();
    const std::string folder = folderOf(ModelPathName);
    std::string textFile;
    if (BatchToFile) {
        const std::string name = shell->ScenarioOutputFileName();
        bool saved = false;
        if (!name.empty()) {
            textFile = folder + name + ".dat";
            saved = shell->SaveOutputText(textFile);
        }
        if (!saved) {
            // Output that cannot be saved under the scenario's name goes under a default name.
            const std::string title = fileTitleOf(shell->DefaultOutputFileName("dat"));
            shell->SetScenarioOutputFileName(withoutExtension(title));
            shell->SetProgramOutputFileName(title);
            textFile = folder + title;
            shell->SaveOutputText(textFile);
        }
    }
    std::string pdfFile;
    if (BatchToPdf) {
        const std::string name = shell->ScenarioOutputFileName();
        bool saved = false;
        if (!name.empty()) {
            pdfFile = folder + name + ".pdf";
            saved = shell->SaveOutputPdf(pdfFile);
        }
        if (!saved) {
            // Making the default PDF name must not change the text output's name.
            const std::string textName = shell->ProgramOutputFileName();
            const std::string title = fileTitleOf(shell->DefaultOutputFileName("pdf"));
            shell->SetProgramOutputFileName(textName);
            pdfFile = folder + title;
            shell->SaveOutputPdf(pdfFile);
        }
    }
    const std::string date = dateAndTimeNow();
    if (BatchToPrinter && BatchToFile) AddInfoLine("  - Output sent to printer and to file " + textFile + ", " + date);
    else if (BatchToPrinter) AddInfoLine("  - Output sent to printer," + date);
    else if (BatchToFile) AddInfoLine("  - Output sent to file " + textFile + ", " + date);
    if (BatchToPdf) AddInfoLine("  - Output sent to file " + pdfFile + ", " + date);
}

void SendAutomaticOutput(bool toPrinter, bool toFile) {
    RunShell* shell = Link<RunShell>::get();
    if (shell == nullptr || (!toPrinter && !toFile)) return;
    if (toPrinter) shell->PrintOutput();
    std::string name;
    if (toFile) {
        name = shell->ProgramOutputFileName();
        if (name.empty()) {
            name = shell->DefaultOutputFileName("dat");
            shell->SetProgramOutputFileName(name);
        }
        shell->SaveOutputText(name);
    }
    if (toPrinter && toFile) COMMON::ShowMessage("Output sent to printer and to file " + name + " .", platform::vbInformation);
    else if (toPrinter) COMMON::ShowMessage("Output sent to printer.", platform::vbInformation);
    else COMMON::ShowMessage("Output sent to file " + name + " .", platform::vbInformation);
}

bool RunBatch(std::shared_ptr<platform::Answerer> answerer) {
    BatchShell* shell = Link<BatchShell>::get();
    bool failed = false;
    {
        BatchModeScope batch(std::move(answerer));
        InfoLines().clear();
        BatchExportCsv = false;
        const bool fileMode = BatchRunType == BatchRunKind::ModelFiles;
        try {
            if (shell == nullptr) throw RunTimeError{91};
            const std::optional<PrinterFont> font = shell->ReadPrinterFont();
            shell->ClearBatchFlags();
            for (const std::string& item : BatchItems) {
                const std::string modelName = fileMode ? TextBasics::trimmed(item) : item;
                AddInfoLine(item);
                if (TextBasics::equalsIgnoringCase(TextBasics::trimmed(modelName), "EXPORT")) {
                    BatchExportCsv = true;
                    continue;
                }
                BatchMode = true;
                bool opened = true;
                if (fileMode) {
                    ModelPathName = modelName;  // the batch log names the model being opened
                    opened = shell->OpenStartupProject(modelName);
                }
                else shell->LoadScenario(item);
                if (BatchExportCsv) shell->SwitchOffAutomaticOutput();
                if (font) shell->RestorePrinterFont(*font);

                bool itemFailed = false;
                const std::string name = TextBasics::trimmed(shell->ModelName());
                if (!opened || !shell->ModelReady() || TextBasics::equalsIgnoringCase(name, "Untitled")) {
                    AddInfoLine(TextBasics::equalsIgnoringCase(name, "Untitled") && opened
                                    ? "  - Model must be saved before running in Batch Mode - unable to run model."
                                    : "  - Model could not be run because it is not defined.");
                    itemFailed = true;
                } else {
                    const RunOutcome outcome = RunModel();
                    // A check that stopped the run has not solved it: the item failed even with status 0.
                    itemFailed = !outcome.Ran || outcome.Status != 0 || outcome.EndedQuietly;
                    if (outcome.Cancelled) {
                        AddInfoLine("  - Cancelled");
                        failed = true;
                        break;
                    }
                }
                if (itemFailed) {
                    failed = true;
                } else {
                    AddInfoLine("  - Run Completed Successfully");
                    if (!fileMode) shell->UpdateCurrentScenarioSettings();
                }
                AddInfoLine(" ");
            }
        } catch (...) {
            // The summary is always shown.
            failed = true;
        }
        if (fileMode && shell) shell->NewUntitledModel();
        AddInfoLine(" ");
        AddInfoLine(failed ? "Errors encountered during batch runs..." : "All batch runs completed without errors!");
    }
    constexpr int32_t kBatchHelpTopic = 521;
    Info::Show({"Batch Run Status", "Batch Run Status Messages:", InfoLines(), false, kBatchHelpTopic});
    return !failed;
}

std::vector<std::string> ReadBatchList(std::istream& file) {
    std::vector<std::string> entries;
    std::string line;
    bool pending = false;  // characters or a line read since the last break
    char c = 0;
    while (file.get(c)) {
        if (c == '\r' || c == '\n') {
            if (c == '\r' && file.peek() == '\n') file.get();
            entries.push_back(line);
            line.clear();
            pending = false;
        } else {
            line += c;
            pending = true;
        }
    }
    if (pending) entries.push_back(line);
    return entries;
}

std::vector<std::string> ReadBatchListText(const std::string& text) {
    std::istringstream file(text);
    return ReadBatchList(file);
}

}  // namespace SOLVMOD
