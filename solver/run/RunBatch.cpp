// The batch driver, the output a batch item or an interactive run sends, and the batch list reader.
#include "solver/run/RunBatch.h"

#include "foundation/AppGlobals.h"
#include "foundation/Messages.h"
#include "foundation/ModelDocument.h"
#include "foundation/TextBasics.h"
#include "platform/Clock.h"
#include "platform/DateFormats.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunServices.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/SetupNetwork.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/SettingsRecords.h"

#include <filesystem>
#include <fstream>
#include <istream>
#include <iterator>
#include <memory>
#include <string_view>

namespace SOLVMOD {

namespace {

// An extended-time model is defined only with its transient control: a time step, and a stop after the start. The
// window's check list holds such a model back; the batch holds it back too, saying why in its log.
bool TransientControlDefinedFor(const Model& model) {
    if (model.Files().AnalysisType != 0) return true;
    const TransientControlRecord& control = model.Files().TransientControl;
    if (control.TimeStep > 0 && control.StartTime < control.StopTime) return true;
    COMMON::ShowMessage("The Transient Control is not specified: an extended-time run needs a time step and a stop "
                        "time after its start time.");
    return false;
}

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

// Whether the two paths name one file (a link or another spelling of the path included).
bool sameFile(const std::string& one, const std::string& other) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::exists(one, error) && fs::exists(other, error)) return fs::equivalent(one, other, error);
    // Where either is missing, the paths as the system would resolve them (spelled alike when they cannot be).
    std::error_code oneError, otherError;
    const fs::path oneResolved = fs::weakly_canonical(one, oneError), otherResolved = fs::weakly_canonical(other, otherError);
    if (oneError || otherError) return fs::path(one).lexically_normal() == fs::path(other).lexically_normal();
    return oneResolved == otherResolved;
}

// Why the comma-separated export may not be written at `path`, empty when it may: an export never replaces a model
// the batch runs, its own model included (a model named "m.TXT" is its own export's name).
std::string exportRefusal(const std::string& path, const std::vector<std::string>& models) {
    for (const std::string& model : models)
        if (sameFile(path, model)) return path + " is a model this batch runs.";
    return {};
}

// ": " and the system's reason for a failed write, without its full stop (the message ends with its own); empty
// when there is none.
std::string reasonText(std::string reason) {
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' ')) reason.pop_back();
    return reason.empty() ? std::string() : ": " + reason;
}

// Batch mode for the whole batch, switched off however the batch ends.
class BatchModeScope {
public:
    explicit BatchModeScope(std::shared_ptr<platform::Answerer> answerer) : answers_(std::move(answerer)) {
        FoundationState().BatchMode = true;
    }
    ~BatchModeScope() { FoundationState().BatchMode = false; }

private:
    platform::ScopedAnswerer answers_;
};

}  // namespace

bool SendBatchOutput(const Model& model, const BatchOutputs& outputs) {
    RunShell* shell = Link<RunShell>::get();
    if (shell == nullptr) return !outputs.ToPrinter && !outputs.ToFile && !outputs.ToPdf;
    return SendBatchOutput(model, *shell, outputs);
}

bool SendBatchOutput(const Model& model, RunShell& output, const BatchOutputs& outputs) {
    RunShell* shell = &output;
    const bool printed = outputs.ToPrinter && shell->PrintOutput();
    const std::string folder = folderOf(model.Document().ModelFilePath);
    std::string textFile;
    std::string textProblem;  // ": " and the system's reason, when it gave one
    bool textSaved = false;
    if (outputs.ToFile) {
        const std::string name = shell->ScenarioOutputFileName(model);
        if (!name.empty()) {
            textFile = folder + name + ".dat";
            textSaved = shell->SaveOutputText(model, textFile);
        }
        if (!textSaved) {
            // Output that cannot be saved under the scenario's name goes under a default name.
            const std::string title = fileTitleOf(shell->DefaultOutputFileName(model, "dat"));
            shell->SetScenarioOutputFileName(model, withoutExtension(title));
            shell->SetProgramOutputFileName(title);
            textFile = folder + title;
            textSaved = shell->SaveOutputText(model, textFile);
        }
        if (!textSaved) textProblem = reasonText(shell->OutputTextProblem());
    }
    std::string pdfFile;
    bool pdfSaved = false;
    if (outputs.ToPdf) {
        const std::string name = shell->ScenarioOutputFileName(model);
        if (!name.empty()) {
            pdfFile = folder + name + ".pdf";
            pdfSaved = shell->SaveOutputPdf(pdfFile);
        }
        if (!pdfSaved) {
            // Making the default PDF name must not change the text output's name.
            const std::string textName = shell->ProgramOutputFileName();
            const std::string title = fileTitleOf(shell->DefaultOutputFileName(model, "pdf"));
            shell->SetProgramOutputFileName(textName);
            pdfFile = folder + title;
            pdfSaved = shell->SaveOutputPdf(pdfFile);
        }
    }
    const std::string date = dateAndTimeNow();
    // Each output that did not happen is said, in the status lines and in the batch log.
    const auto notSent = [&date](const std::string& what) {
        AddInfoLine("  - Output could not be " + what + ", " + date);
        COMMON::ShowMessage("Output could not be " + what + ".");
    };
    if (printed && textSaved) {
        AddInfoLine("  - Output sent to printer and to file " + textFile + ", " + date);
    } else {
        if (printed) AddInfoLine("  - Output sent to printer," + date);
        else if (outputs.ToPrinter) notSent("sent to printer");
        if (textSaved) AddInfoLine("  - Output sent to file " + textFile + ", " + date);
        else if (outputs.ToFile) notSent("written to file " + textFile + textProblem);
    }
    if (pdfSaved) AddInfoLine("  - Output sent to file " + pdfFile + ", " + date);
    else if (outputs.ToPdf) notSent("written to file " + pdfFile);
    // A printer that did not print fails the item only when nothing else was asked for: the files hold it.
    const bool printFailed = outputs.ToPrinter && !printed && !outputs.ToFile && !outputs.ToPdf;
    return !printFailed && textSaved == outputs.ToFile && pdfSaved == outputs.ToPdf;
}

void SendAutomaticOutput(const Model& model, bool toPrinter, bool toFile) {
    RunShell* shell = Link<RunShell>::get();
    if (shell == nullptr || (!toPrinter && !toFile)) return;
    const bool printed = toPrinter && shell->PrintOutput();
    std::string name;
    bool saved = false;
    if (toFile) {
        name = shell->ProgramOutputFileName();
        if (name.empty()) {
            name = shell->DefaultOutputFileName(model, "dat");
            shell->SetProgramOutputFileName(name);
        }
        saved = shell->SaveOutputText(model, name);
    }
    const std::string problem = saved ? std::string() : reasonText(shell->OutputTextProblem());
    if (toPrinter == printed && toFile == saved) {
        if (toPrinter && toFile) COMMON::ShowMessage("Output sent to printer and to file " + name + " .", platform::vbInformation);
        else if (toPrinter) COMMON::ShowMessage("Output sent to printer.", platform::vbInformation);
        else COMMON::ShowMessage("Output sent to file " + name + " .", platform::vbInformation);
        return;
    }
    std::string text;
    if (toPrinter) text = printed ? "Output sent to printer." : "Output could not be sent to printer.";
    if (toFile) {
        if (!text.empty()) text += kLineBreak;
        text += saved ? "Output sent to file " + name + " ." : "Output could not be written to file " + name + problem + " .";
    }
    COMMON::ShowMessage(text, platform::vbExclamation);
}

bool RunBatch(const BatchRequest& request, std::shared_ptr<platform::Answerer> answerer) {
    BatchShell* shell = Link<BatchShell>::get();
    bool failed = false;
    {
        BatchModeScope batch(std::move(answerer));
        InfoLines().clear();
        // Set by an "export" item for the items after it.
        bool exportCsv = false;
        const bool fileMode = request.RunType == BatchRunKind::ModelFiles;
        // The models of the list, which no export may replace.
        std::vector<std::string> listedModels;
        if (fileMode)
            for (const std::string& item : request.Items)
                if (!TextBasics::equalsIgnoringCase(TextBasics::trimmed(item), "EXPORT")) listedModels.push_back(item);
        // An item's own run when the request hands no run for it; kept for its output until the next item.
        std::unique_ptr<RunState> ownRun;
        if (!request.ItemModel)
            throw ModelMissingError("SOLVMOD::RunBatch: the request names no model to open its items into");
        const Model itemModel = *request.ItemModel;
        // Each item is opened into the request's model: the log's lines name the item that model holds.
        COMMON::BatchLogModel logModel(itemModel.Document());
        try {
            if (shell == nullptr) throw RunTimeError{91};
            const std::optional<PrinterFont> font = shell->ReadPrinterFont();
            shell->ClearBatchFlags(itemModel);
            for (const std::string& item : request.Items) {
                // A model's name is used as the list gave it, blanks and all: "m.svx " is not "m.svx". The keyword
                // line is known with blanks around it too.
                const std::string& modelName = item;
                AddInfoLine(item);
                if (TextBasics::equalsIgnoringCase(TextBasics::trimmed(item), "EXPORT")) {
                    exportCsv = true;
                    continue;
                }
                FoundationState().BatchMode = true;
                bool opened = true;
                if (fileMode) {
                    // The open model's path is the program's (saving, the results file, the output names and the
                    // batch log read it between runs); it is the item's before the shell opens it, so that what
                    // the opening logs names this model, not the last one.
                    itemModel.Document().ModelFilePath = modelName;
                    // The item's run starts after its opening, so its scenario loads with none: in batch mode a load
                    // sets no run up and restores no results, and the run's set-up makes the connections and the
                    // model status it solves from.
                    opened = shell->OpenStartupProject(itemModel, nullptr, modelName);
                }
                else opened = shell->LoadScenario(itemModel, item);
                if (exportCsv) shell->SwitchOffAutomaticOutput(itemModel);
                if (font) shell->RestorePrinterFont(*font);

                bool itemFailed = false;
                const std::string name = TextBasics::trimmed(shell->ModelName(itemModel));
                if (!opened || !shell->ModelReady(itemModel) || TextBasics::equalsIgnoringCase(name, "Untitled") ||
                    !TransientControlDefinedFor(itemModel)) {
                    AddInfoLine(TextBasics::equalsIgnoringCase(name, "Untitled") && opened
                                    ? "  - Model must be saved before running in Batch Mode - unable to run model."
                                    : "  - Model could not be run because it is not defined.");
                    itemFailed = true;
                } else {
                    // The item before's run goes before this one's starts.
                    ownRun.reset();
                    if (!request.ItemRun) ownRun = std::make_unique<RunState>();
                    RunState& run = request.ItemRun ? request.ItemRun() : *ownRun;
                    const RunOutcome outcome = RunModel(run, itemModel, RunRequest{.Batch = true});
                    // A check that stopped the run has not solved it: the item failed even with status 0.
                    // An answer resting on a local iteration that missed its tolerance is no converged run.
                    itemFailed = !outcome.Ran || outcome.Status != 0 || outcome.EndedQuietly || outcome.LocalIterationMissed;
                    if (outcome.Cancelled) {
                        AddInfoLine("  - Cancelled");
                        failed = true;
                        break;
                    }
                    if (outcome.OutputExists) {
                        RunShell* output = Link<RunShell>::get();
                        if (exportCsv && output) {
                            const std::string exportFile = ExportFileNameFor(itemModel.Document().ModelFilePath);
                            std::vector<std::string> models = fileMode ? listedModels : std::vector<std::string>{};
                            models.push_back(itemModel.Document().ModelFilePath);
                            const std::string refused = exportRefusal(exportFile, models);
                            if (!refused.empty()) {
                                COMMON::ShowMessage("Output could not be exported to file " + exportFile + ": " + refused);
                                itemFailed = true;
                            } else if (!output->ExportOutputToFile(itemModel, exportFile)) {
                                COMMON::ShowMessage("Output could not be exported to file " + exportFile + ".");
                                itemFailed = true;
                            }
                        }
                        if (!SendBatchOutput(itemModel, request.Outputs)) itemFailed = true;
                    }
                }
                if (itemFailed) {
                    failed = true;
                } else {
                    AddInfoLine("  - Run Completed Successfully");
                    if (!fileMode) shell->UpdateCurrentScenarioSettings(itemModel);
                }
                AddInfoLine(" ");
            }
        } catch (...) {
            // The summary is always shown.
            failed = true;
        }
        if (fileMode && shell) shell->NewUntitledModel(itemModel);
        AddInfoLine(" ");
        AddInfoLine(failed ? "Errors encountered during batch runs..." : "All batch runs completed without errors!");
    }
    constexpr int32_t kBatchHelpTopic = 521;
    Info::Show({"Batch Run Status", "Batch Run Status Messages:", InfoLines(), false, kBatchHelpTopic});
    return !failed;
}

bool ReadBatchList(std::istream& file, std::vector<std::string>& entries) {
    entries.clear();
    std::string text;
    size_t lineLength = 0;
    char buffer[4096];
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        const std::string_view chunk(buffer, static_cast<size_t>(file.gcount()));
        for (const char c : chunk) {
            lineLength = c == '\r' || c == '\n' ? 0 : lineLength + 1;
            if (lineLength > platform::kMaxLineLength) return false;
        }
        text.append(chunk);
    }
    if (file.bad()) return false;
    entries = ReadBatchListText(text);
    return true;
}

bool ReadBatchListFile(const std::string& path, std::vector<std::string>& entries, std::string& reason) {
    entries.clear();
    if (!platform::isRegularFile(path, &reason)) return false;
    std::ifstream file = platform::openRegularFile(path);
    if (!file) {
        reason = "cannot open " + path;
        return false;
    }
    if (ReadBatchList(file, entries)) return true;
    reason = file.bad() ? "cannot read " + path : path + ": " + platform::LineTooLong(platform::kMaxLineLength).what();
    return false;
}

std::vector<std::string> ReadBatchListText(const std::string& text) {
    // A list saved by an editor that marks UTF-8 begins with a byte-order mark: it is no part of the first path.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::string_view rest = text;
    while (rest.substr(0, kByteOrderMark.size()) == kByteOrderMark) rest.remove_prefix(kByteOrderMark.size());
    std::vector<std::string> entries;
    std::string line;
    bool pending = false;  // characters or a line read since the last break
    for (size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < rest.size() && rest[i + 1] == '\n') ++i;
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

}  // namespace SOLVMOD
