// The command-line batch: a headless shell over the model-file reader, and the information lines printed.
#include "app/batch/BatchCommandLine.h"

#include "files/CScenarioManager.h"

#include "app/batch/BatchOutputShell.h"
#include "app/batch/HeldModel.h"
#include "app/batch/ProgramOptions.h"
#include "app/batch/WindowlessBatchShell.h"
#include "document/DocumentRun.h"
#include "files/ModelFile.h"
#include "fluids/FluidCatalogue.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/LineReading.h"
#include "platform/Link.h"
#include "foundation/Messages.h"
#include "foundation/TextBasics.h"
#include "foundation/UnreadableFields.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "platform/Prompt.h"
#include "files/settings/ProgramStartupSteps.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunBatch.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunServices.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/RunReport.h"
#include "foundation/FoundationState.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"
#include "files/Model.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <string_view>

namespace StartUp {

namespace {

namespace fs = std::filesystem;

// The entries of one object's check list that are not defined, joined.
template <class Object>
std::string undefinedItemsOf(Object& object) {
    std::string items;
    int16_t line = 0;
    for (int guard = 0; guard < 100; ++guard) {
        std::string text;
        object.GetPropertyDefinedString(line, 0, true, text);
        if (line <= 0) break;
        items += (items.empty() ? "" : ", ") + TextBasics::trimmed(text);
    }
    return items;
}

// Why the model cannot run: one line per object that is not defined, with the items its check list misses.
std::vector<std::string> checkListProblems(const Model& model) {
    std::vector<std::string> lines;
    PipeListModuleState& pipes = model.PipeList();
    JunctionsModelModuleState& junctions = model.JunctionList();
    if (!FLUID::IsSystemPropertiesComplete(model.SystemProperties())) lines.push_back("The system properties are not complete.");
    if (pipes.NumPipes <= 0) lines.push_back("The model has no pipes.");
    for (int16_t p = 1; p <= pipes.NumPipes && static_cast<size_t>(p) < pipes.Pipes.size(); ++p) {
        CPipe& pipe = pipes.Pipes[static_cast<size_t>(p)];
        if (!pipe.IsPipeDefined(false))
            lines.push_back("Pipe " + std::to_string(pipe.Number()) + " is not defined: " + undefinedItemsOf(pipe));
    }
    for (int16_t j = 1; j <= junctions.NumJcts && static_cast<size_t>(j) < junctions.Junctions.size(); ++j) {
        CJctCommon* jct = junctions.Junctions[static_cast<size_t>(j)].get();
        if (jct == nullptr) {
            lines.push_back("Junction " + std::to_string(j) + " of the junction list is missing.");
            continue;
        }
        if (jct->IsJctDefined(model.RawData(), false, false) == 0)
            lines.push_back("Junction " + std::to_string(jct->Number()) + " is not defined: " + undefinedItemsOf(*jct));
    }
    return lines;
}

// Opens model files through the model-file reader.
class CommandLineBatchShell : public ModelFileBatchShell {
public:
    bool OpenStartupProject(const Model& model, ScenarioSolverServices* solver, const std::string& path) override {
        releaseModel(model);
        // Each model's output gets a name of its own, not the one the model before it was given.
        if (SOLVMOD::RunShell* run = Link<SOLVMOD::RunShell>::get()) run->SetProgramOutputFileName("");
        // The document is named before the read: the read keeps the scenarios' results files named after it.
        model.Document().ModelFilePath = path;
        if (DIALOG::ReadModelFile(model, solver, path) == 0) {
            if (DIALOG::LastReadChoseSvxName()) DIALOG::GiveDocumentSvxName(model.Document());
            model.Document().ModelName = path;
            // Reading stores the scenarios and loads the current one as the working model; only a read that did
            // not (a file without scenarios) leaves the load, and its messages, to be made here.
            FilesModelModuleState& files = model.Files();
            if (files.ScenarioManager && !DIALOG::LastReadLoadedCurrentScenario()) {
                std::string scenario = files.ScenarioManager->CurrentPathName();
                files.ScenarioManager->LoadNewScenario(model, solver, scenario, false);
            }
            // Numbers that did not read were replaced by their fallbacks: the user must learn which.
            for (const READMOD::UnreadableField& field : READMOD::UnreadableFields())
                COMMON::ShowMessage(READMOD::DescribeUnreadableField(field));
            return true;
        }
        // Why it could not be read is in the batch log and on standard error already.
        model.Document().ModelName = FoundationState().UntitledName;
        return false;
    }
    bool ModelReady(const Model& model) override {
        // Nothing marks the objects read from a file as defined before they are asked, so each is checked here;
        // what is missing goes to the batch log and standard error, object by object.
        const std::vector<std::string> problems = checkListProblems(model);
        for (const std::string& line : problems) COMMON::ShowMessage(line);
        return problems.empty() && COMPDATA::AreAllObjectsDefined(model.PipeList(), model.JunctionList());
    }
};

// The batch's closing status window, printed.
class PrintedInfoWindow : public SOLVMOD::InfoWindow {
public:
    explicit PrintedInfoWindow(std::ostream& out) : out_(out) {}
    bool Show(const SOLVMOD::InfoListing& listing) override {
        for (const auto& line : listing.Lines) out_ << line << '\n';
        out_.flush();
        return true;
    }

private:
    std::ostream& out_;
};

// Answers every box with its default button, keeping its text in the batch log. Every line of the batch log is
// printed on standard error as it is written: the log itself may not be writable, and a batch run beside this
// one in the same folder writes to it as well.
class LoggingAnswerer : public platform::DefaultAnswerer {
public:
    explicit LoggingAnswerer(std::ostream& err) : err_(err) {}
    platform::MsgBoxResult message(const platform::MessageRequest& request) override {
        if (FoundationState().BatchMode) COMMON::ShowMessage(request.text);
        else logged(request.text);
        return platform::defaultButtonOf(request.style);
    }
    void logged(const std::string& text) override {
        err_ << text << '\n';
        err_.flush();
    }

private:
    std::ostream& err_;
};

bool hasModelFileName(const std::string& path) {
    return TextBasics::equalsIgnoringCase(fs::path(path).extension().string(), ".svx");
}

// A file that begins as a model file is one, whatever its name ("m.svx.bak", a sibling product's model): it is run
// as a model, and the model reader's title check judges it, never read as a list.
bool beginsAsModelFile(const std::string& path) {
    // A title line is short; only that much of the file is looked at.
    constexpr std::streamsize kTitleLimit = 4096;
    std::ifstream file = platform::openRegularFile(path);
    if (!file) return false;
    std::string head(static_cast<std::size_t>(kTitleLimit), '\0');
    file.read(head.data(), kTitleLimit);
    head.resize(static_cast<std::size_t>(file.gcount()));
    return DIALOG::BeginsAsModelFile(std::string_view(head).substr(0, head.find_first_of("\r\n")));
}

// Any other file is a model only by its name, for the same check to refuse; the rest are lists.
bool isModelFile(const std::string& path) { return beginsAsModelFile(path) || hasModelFileName(path); }

int usageError(std::ostream& err, const std::string& problem) {
    const std::string program = "stravo";
    err << program << ": " << problem << '\n' << UsageText(program);
    return kUsageExitStatus;
}

// The model whose scenarios the batch runs, opened as the batch opens a model file, its messages on standard error
// and in the batch log.
bool openScenarioModel(const Model& model, const std::string& path, std::ostream& err) {
    SOLVMOD::BatchShell* shell = Link<SOLVMOD::BatchShell>::get();
    model.Document().ModelFilePath = path;  // the batch log names the model being opened
    bool opened = false;
    {
        struct BatchModeOn {
            platform::ScopedAnswerer answers;
            COMMON::BatchLogModel logModel;
            BatchModeOn(std::ostream& err, const Model& model)
                : answers(std::make_shared<LoggingAnswerer>(err)), logModel(model.Document()) {
                FoundationState().BatchMode = true;
            }
            ~BatchModeOn() { FoundationState().BatchMode = false; }
        } batchMode(err, model);
        // Its scenarios' runs start after the opening, which loads the model with none (as a batch item's).
        opened = shell != nullptr && shell->OpenStartupProject(model, nullptr, path);
    }
    if (!opened) err << "stravo: the model file '" << path << "' could not be read; no scenario was run\n";
    return opened;
}

}  // namespace

SOLVMOD::BatchShell& CommandLineBatch() {
    static CommandLineBatchShell shell;
    return shell;
}

int RunBatchCommandLine(const Model& model, const std::vector<std::string>& arguments, std::ostream& out,
                        std::ostream& err) {
    // A model file and a list: the list names scenarios of that model.
    const bool scenarioMode = arguments.size() == 2 && isModelFile(arguments.front());
    if ((arguments.size() != 1 && !scenarioMode) || arguments.front().empty() || arguments.back().empty())
        return usageError(err, "--batch needs one model file (.svx) or batch list file, or a model file and a list of its scenarios");
    const std::string& argument = arguments.back();
    std::error_code error;
    for (const std::string& path : arguments) {
        if (fs::is_directory(path, error))
            return usageError(err, "'" + path + "' is a folder, not a model file (.svx) or batch list file");
        // A name that leads to no file, or to a FIFO or a device, gives the batch nothing to run.
        if (std::string reason; !platform::isRegularFile(path, &reason))
            return usageError(err, std::string("cannot read the ") + (hasModelFileName(path) ? "model file" : "batch list file") +
                                       " '" + path + "': " + reason);
    }
    SOLVMOD::BatchRequest batch;
    batch.ItemModel = model;
    batch.RunType = scenarioMode ? SOLVMOD::BatchRunKind::Scenarios : SOLVMOD::BatchRunKind::ModelFiles;
    batch.Outputs.ToFile = true;
    // Each item's run is the document's while it runs and after: the output and the links installed for the
    // program read it there.
    batch.ItemRun = StartDocumentRun;
    if (scenarioMode && beginsAsModelFile(argument))
        return usageError(err, "'" + argument + "' is a model file, not a list of scenarios");
    if (!scenarioMode && isModelFile(argument)) {
        batch.Items = {argument};
    } else {
        std::string reason;
        if (!SOLVMOD::ReadBatchListFile(argument, batch.Items, reason))
            return usageError(err, "cannot read the batch list file '" + argument + "': " + reason);
        const bool nothingListed = std::all_of(batch.Items.begin(), batch.Items.end(), [](const std::string& item) {
            return item.find_first_not_of(" \t") == std::string::npos;
        });
        if (nothingListed)
            return usageError(err, "the batch list file '" + argument + "' lists no " + (scenarioMode ? "scenario" : "model file"));
    }

    // Without an output shell of the program's (the Output window's), the output is built and written by the core.
    BatchOutputShell output;
    SOLVMOD::RunShell* linkedOutput = Link<SOLVMOD::RunShell>::get();
    Link<SOLVMOD::RunShell>::Scoped outputLink(linkedOutput ? linkedOutput : &output);
    Link<BatchRunSummaries>::Scoped summariesLink(linkedOutput ? Link<BatchRunSummaries>::get() : &output);
    PrintedInfoWindow window(out);
    Link<SOLVMOD::BatchShell>::Scoped shellLink(Link<SOLVMOD::BatchShell>::get() ? Link<SOLVMOD::BatchShell>::get()
                                                                               : &CommandLineBatch());
    Link<SOLVMOD::InfoWindow>::Scoped windowLink(&window);
    // Each solved model's status and overall results are printed as the batch goes.
    struct SummaryScope {
        BatchRunSummaries* summaries;
        std::ostream* previous;
        ~SummaryScope() {
            if (summaries != nullptr) summaries->SummaryStream(previous);
        }
    } summary{Link<BatchRunSummaries>::get(),
              Link<BatchRunSummaries>::get() ? Link<BatchRunSummaries>::get()->SummaryStream(&out) : nullptr};
    if (scenarioMode && !openScenarioModel(*batch.ItemModel, arguments.front(), err)) return kBatchItemFailed;
    const bool allRan = SOLVMOD::RunBatch(batch, std::make_shared<LoggingAnswerer>(err));
    return allRan ? kBatchSucceeded : kBatchItemFailed;
}

int RunBatchProgram(const Model& model, const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    // The windows the program links are for its interactive runs; a batch waits for no one and shows nothing.
    WindowlessBatchLinks windowless{model};
    return RunBatchCommandLine(model, arguments, out, err);
}

}  // namespace StartUp
