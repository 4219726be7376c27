// The command-line batch: a headless shell over the model-file reader, and the information lines printed.
#include "app/BatchCommandLine.h"

#include "files/CScenarioManager.h"

#include "app/ModelRunShell.h"
#include "app/ProgramOptions.h"
#include "files/ModelFile.h"
#include "fluids/FluidCatalogue.h"
#include "foundation/AppGlobals.h"
#include "foundation/Messages.h"
#include "foundation/TextBasics.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "platform/Prompt.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/RunBatch.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunServices.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>

namespace StartUp {

namespace {

namespace fs = std::filesystem;

std::uintmax_t sizeOf(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return error ? 0 : size;
}

// Opens model files through the model-file reader; what the reader logged about a failure is echoed on `err`.
class CommandLineBatchShell : public SOLVMOD::BatchShell {
public:
    explicit CommandLineBatchShell(std::ostream& err) : err_(err) {}

    bool OpenStartupProject(const std::string& path) override {
        releaseModel();
        // Each model's output gets a name of its own, not the one the model before it was given.
        if (SOLVMOD::RunShell* run = Link<SOLVMOD::RunShell>::get()) run->SetProgramOutputFileName("");
        DIALOG::ModelFilePath = path;
        const fs::path log = fs::current_path() / "BATCH.LOG";
        const std::uintmax_t before = sizeOf(log);
        if (DIALOG::ReadModelFile() == 0) {
            DIALOG::ModelName = path;
            // Reading stores the scenarios; the working pipes and junctions come from loading the current one.
            if (ScenarioManager) {
                std::string scenario = ScenarioManager->CurrentPathName();
                ScenarioManager->LoadNewScenario(scenario, false);
            }
            return true;
        }
        DIALOG::ModelName = UntitledName;
        std::ifstream logged(log, std::ios::binary);
        logged.seekg(static_cast<std::streamoff>(before));
        err_ << logged.rdbuf();
        err_.flush();
        return false;
    }
    bool ModelReady() override {
        // Nothing marks the objects read from a file as defined before they are asked, so each is checked here.
        for (int16_t p = 1; p <= NumPipes && static_cast<size_t>(p) < Pipes.size(); ++p)
            Pipes[static_cast<size_t>(p)].IsPipeDefined(false);
        for (int16_t j = 1; j <= NumJcts && static_cast<size_t>(j) < Junctions.size(); ++j)
            if (Junctions[static_cast<size_t>(j)]) Junctions[static_cast<size_t>(j)]->IsJctDefined(false, false);
        return FLUID::IsSystemPropertiesComplete() && NumPipes > 0 && COMPDATA::AreAllObjectsDefined();
    }
    std::string ModelName() override { return DIALOG::ModelName; }
    void NewUntitledModel() override {
        releaseModel();
        DIALOG::ModelName = UntitledName;
        DIALOG::ModelFilePath = UntitledName;
    }
    void ClearBatchFlags() override {}
    void LoadScenario(const std::string&) override {}
    void UpdateCurrentScenarioSettings() override {}
    void SwitchOffAutomaticOutput() override {}
    // No printer without windows.
    std::optional<SOLVMOD::PrinterFont> ReadPrinterFont() override { return std::nullopt; }
    void RestorePrinterFont(const SOLVMOD::PrinterFont&) override {}

private:
    static void releaseModel() {
        COMPDATA::ClearJunctionTypeArrays();
        Pipes.resize(1);
        NumPipes = 0;
    }
    std::ostream& err_;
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

// Answers every box with its default button, keeping its text in the batch log and on standard error.
class LoggingAnswerer : public platform::DefaultAnswerer {
public:
    explicit LoggingAnswerer(std::ostream& err) : err_(err) {}
    platform::MsgBoxResult message(const platform::MessageRequest& request) override {
        COMMON::ShowMessage(request.text);
        err_ << request.text << '\n';
        return platform::defaultButtonOf(request.style);
    }

private:
    std::ostream& err_;
};

bool isModelFile(const std::string& path) {
    return TextBasics::equalsIgnoringCase(fs::path(path).extension().string(), ".svx");
}

}  // namespace

int RunBatchCommandLine(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    const std::string program = "stravo";
    if (arguments.size() != 1 || arguments.front().empty()) {
        err << program << ": --batch needs one model file (.svx) or batch list file\n" << UsageText(program);
        return kUsageExitStatus;
    }
    const std::string& argument = arguments.front();
    std::vector<std::string> items;
    if (isModelFile(argument)) {
        items = {argument};
    } else {
        std::ifstream list(argument, std::ios::binary);
        if (!list) {
            err << program << ": cannot read the batch list file '" << argument << "'\n" << UsageText(program);
            return kUsageExitStatus;
        }
        items = SOLVMOD::ReadBatchList(list);
    }

    CommandLineBatchShell shell(err);
    PrintedInfoWindow window(out);
    Link<SOLVMOD::BatchShell>::Scoped shellLink(Link<SOLVMOD::BatchShell>::get() ? Link<SOLVMOD::BatchShell>::get() : &shell);
    Link<SOLVMOD::InfoWindow>::Scoped windowLink(&window);
    SOLVMOD::BatchItems = items;
    SOLVMOD::BatchRunType = SOLVMOD::BatchRunKind::ModelFiles;
    SOLVMOD::BatchToPrinter = false;
    SOLVMOD::BatchToFile = true;
    SOLVMOD::BatchToPdf = false;
    // Each solved model's status and overall results are printed as the batch goes.
    struct SummaryScope {
        std::ostream* previous;
        ~SummaryScope() { ModelRunShell::Instance().SummaryStream(previous); }
    } summary{ModelRunShell::Instance().SummaryStream(&out)};
    const bool allRan = SOLVMOD::RunBatch(std::make_shared<LoggingAnswerer>(err));
    SOLVMOD::BatchItems.clear();
    return allRan ? kBatchSucceeded : kBatchItemFailed;
}

}  // namespace StartUp
