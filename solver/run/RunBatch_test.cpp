#include "solver/run/RunBatch.h"

#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/Clock.h"
#include "platform/DateFormats.h"
#include "platform/LineReading.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunFakes.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/run/SolvedRun.h"
#include "solver/setup/OwnModelTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include "files/Model.h"

namespace SOLVMOD {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using namespace SOLVMOD::testing;

// Model files by path: whether each reads, whether it is ready, its name.
class FakeBatchShell : public BatchShell {
public:
    struct Model {
        bool readable = true;
        bool ready = true;
        std::string name;
    };
    std::map<std::string, Model> models;
    std::vector<std::string> opened, scenariosLoaded;
    std::string current;
    int newModels = 0, flagClears = 0, automaticOff = 0, scenarioUpdates = 0;
    ScriptedNetwork* network = nullptr;
    // Status of the run of each model, given to the network when it is opened.
    std::map<std::string, int16_t> runStatus;

    bool OpenStartupProject(const ::Model& model, ScenarioSolverServices*, const std::string& path) override {
        fileStepModels.push_back(model);
        opened.push_back(path);
        const auto found = models.find(path);
        if (found == models.end() || !found->second.readable) {
            current.clear();
            return false;
        }
        current = path;
        model.Document().ModelFilePath = path;
        if (network && runStatus.count(path)) network->solveStatuses = {runStatus[path]};
        return true;
    }
    bool ModelReady(const ::Model& model) override {
        fileStepModels.push_back(model);
        return models.count(current) && models[current].ready;
    }
    std::string ModelName(const ::Model& model) override {
        fileStepModels.push_back(model);
        return models.count(current) ? models[current].name : "Untitled";
    }
    void NewUntitledModel(const ::Model& model) override {
        fileStepModels.push_back(model);
        ++newModels;
    }
    void ClearBatchFlags(const ::Model& model) override {
        stepModels.push_back(model);
        ++flagClears;
    }
    bool LoadScenario(const ::Model& model, const std::string& pathName) override {
        stepModels.push_back(model);
        scenariosLoaded.push_back(pathName);
        current = "model.svx";
        return true;
    }
    void UpdateCurrentScenarioSettings(const ::Model& model) override {
        stepModels.push_back(model);
        ++scenarioUpdates;
    }
    void SwitchOffAutomaticOutput(const ::Model& model) override {
        stepModels.push_back(model);
        ++automaticOff;
    }
    // The model each step on a model's scenarios or output control was handed.
    std::vector<::Model> stepModels;
    // The models the steps on an item were handed: opening, its name, readiness, the empty model at the end.
    std::vector<::Model> fileStepModels;
    std::optional<PrinterFont> printerFont;
    std::vector<std::string> restoredFonts;
    std::optional<PrinterFont> ReadPrinterFont() override { return printerFont; }
    void RestorePrinterFont(const PrinterFont& font) override { restoredFonts.push_back(font.Name); }
};

class BatchRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
        Info::Recorded().clear();
        batch.network = &net;
        batch.models["C:\\m\\a.svx"] = {true, true, "C:\\m\\a.svx"};
        batch.models["C:\\m\\b.svx"] = {true, true, "C:\\m\\b.svx"};
        batch.models["C:\\m\\new.svx"] = {true, true, "Untitled"};
        batch.models["C:\\m\\bad.svx"] = {false, false, ""};
        batch.models["model.svx"] = {true, true, "model.svx"};
        request.ItemModel = OpenModel();
    }
    void TearDown() override {
        fs::current_path(previousFolder_);
        OpenModel().Document().ModelFilePath.clear();
        Info::Recorded().clear();
    }
    // The information lines without the item names and blank separators.
    std::vector<std::string> statusLines() const {
        std::vector<std::string> lines;
        for (const auto& line : InfoLines())
            if (line.rfind("  - ", 0) == 0) lines.push_back(line);
        return lines;
    }

    BatchRequest request;
    ScriptedNetwork net;
    RecordingResultsFile file;
    RecordingRunShell shell;
    FakeBatchShell batch;
    HeadlessIterationWindow window;
    Link<NetworkSolver>::Scoped netLink{&net};
    Link<RunResultsFile>::Scoped fileLink{&file};
    Link<RunShell>::Scoped shellLink{&shell};
    Link<BatchShell>::Scoped batchLink{&batch};
    Link<IterationWindow>::Scoped windowLink{&window};
    platform::ScopedClock clock{std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 3, 4, 13, 5, 9})};
    platform::ScopedDateTimePatterns patterns{platform::DateTimePatterns{}};
    testsupport::TempFolder folder_{"stravo-batch"};
    fs::path previousFolder_;
};

// Each item runs into the run its request hands for it, asked for as the item starts, from the model the request
// hands, and the item's output is built from that run; a batch handed no runs runs each item into one of its own.
TEST_F(BatchRunTest, EachItemRunsIntoTheRunHandedForItAndItsOutputIsBuiltFromIt) {
    request.Items = {"C:\\m\\a.svx", "C:\\m\\bad.svx", "C:\\m\\b.svx"};
    OwnModel own;
    request.ItemModel = own.model;
    std::vector<std::unique_ptr<RunState>> handed;
    std::vector<const RunDriverRecord*> builtFrom;
    struct BuildRecorder : RecordingRunShell {
        std::vector<const RunDriverRecord*>* built = nullptr;
        bool GenerateOutput(const SolvedRun& run) override {
            built->push_back(&run.driver);
            return RecordingRunShell::GenerateOutput(run);
        }
    } output;
    output.built = &builtFrom;
    Link<RunShell>::Scoped outputLink{&output};
    request.ItemRun = [&handed]() -> RunState& {
        handed.push_back(std::make_unique<RunState>());
        return *handed.back();
    };
    EXPECT_FALSE(RunBatch(request));
    // The unreadable model asks for no run.
    ASSERT_EQ(handed.size(), 2u);
    EXPECT_EQ(builtFrom, (std::vector<const RunDriverRecord*>{&handed[0]->driver(), &handed[1]->driver()}));
    for (const auto& run : handed) {
        EXPECT_TRUE(run->driver().Batch);
        EXPECT_FALSE(run->driver().DateText.empty());
        ASSERT_TRUE(run->network().Source.has_value());
        EXPECT_TRUE(*run->network().Source == *request.ItemModel);
    }

    request.ItemRun = nullptr;
    builtFrom.clear();
    request.Items = {"C:\\m\\a.svx"};
    EXPECT_TRUE(RunBatch(request));
    ASSERT_EQ(builtFrom.size(), 1u);
    EXPECT_NE(builtFrom[0], &handed[0]->driver());
    EXPECT_NE(builtFrom[0], &handed[1]->driver());
}

TEST_F(BatchRunTest, AllItemsRunEndsWithTheSuccessLineAndAnEmptyModel) {
    // A listed name is the file's whole name: its blanks are part of it, and a file of that very name is opened.
    batch.models[" C:\\m\\a.svx "] = {true, true, " C:\\m\\a.svx "};
    request.Items = {" C:\\m\\a.svx ", "C:\\m\\b.svx"};
    EXPECT_TRUE(RunBatch(request));
    EXPECT_FALSE(FoundationState().BatchMode);
    EXPECT_EQ(batch.opened, (std::vector<std::string>{" C:\\m\\a.svx ", "C:\\m\\b.svx"}));
    EXPECT_EQ(InfoLines(), (std::vector<std::string>{" C:\\m\\a.svx ", "  - Run Completed Successfully", " ", "C:\\m\\b.svx",
                                                     "  - Run Completed Successfully", " ", " ",
                                                     "All batch runs completed without errors!"}));
    EXPECT_EQ(batch.newModels, 1);
    EXPECT_EQ(window.TimerSeconds, 1);
    ASSERT_EQ(Info::Recorded().size(), 1u);
    EXPECT_EQ(Info::Recorded()[0].Caption, "Batch Run Status");
    EXPECT_EQ(Info::Recorded()[0].Header, "Batch Run Status Messages:");
    EXPECT_EQ(Info::Recorded()[0].Lines, InfoLines());
}

TEST_F(BatchRunTest, UntitledAndUnreadableItemsFailAndTheNextRuns) {
    request.Items = {"C:\\m\\new.svx", "C:\\m\\bad.svx", "C:\\m\\a.svx", ""};
    EXPECT_FALSE(RunBatch(request));
    EXPECT_THAT(statusLines(), ElementsAre("  - Model must be saved before running in Batch Mode - unable to run model.",
                                           "  - Model could not be run because it is not defined.",
                                           "  - Run Completed Successfully",
                                           "  - Model could not be run because it is not defined."));
    EXPECT_EQ(InfoLines().back(), "Errors encountered during batch runs...");
    EXPECT_EQ(net.solveModes.size(), 1u);
}

TEST_F(BatchRunTest, FailedRunMarksItsItemAndTheBatchGoesOn) {
    batch.runStatus["C:\\m\\a.svx"] = -2;
    request.Items = {"C:\\m\\a.svx", "C:\\m\\b.svx"};
    EXPECT_FALSE(RunBatch(request));
    EXPECT_THAT(statusLines(), ElementsAre("  - Run Completed Successfully"));
    EXPECT_EQ(file.deletes, 1);
    EXPECT_EQ(file.closes, 1);
}

TEST_F(BatchRunTest, ASameFileTwiceRunsTwiceWithThePrinterFontKept) {
    batch.printerFont = PrinterFont{"Courier New", 9.0f, true, false};
    request.Items = {"C:\\m\\a.svx", "C:\\m\\a.svx"};
    EXPECT_TRUE(RunBatch(request));
    EXPECT_EQ(net.solveModes.size(), 2u);
    EXPECT_EQ(batch.restoredFonts, (std::vector<std::string>{"Courier New", "Courier New"}));
}

TEST_F(BatchRunTest, ExportItemSwitchesCommaSeparatedExportOnForTheItemsAfterIt) {
    request.Outputs.ToFile = true;
    request.Items = {"C:\\m\\a.svx", "  Export ", "C:\\m\\b.svx"};
    EXPECT_TRUE(RunBatch(request));
    EXPECT_EQ(net.solveModes.size(), 2u);
    EXPECT_EQ(shell.exported, std::vector<std::string>{"C:\\m\\b.TXT"});
    EXPECT_EQ(batch.automaticOff, 1);
    const auto exportLine = std::find(InfoLines().begin(), InfoLines().end(), "  Export ");
    ASSERT_NE(exportLine, InfoLines().end());
    EXPECT_EQ(*(exportLine + 1), "C:\\m\\b.svx");  // the export item itself has no status line
}

TEST(BatchExport, TheExportsNameIsTheModelsWithItsExtensionReplaced) {
    const struct {
        const char* model;
        const char* exported;
    } cases[] = {
        {"C:\\m\\b.svx", "C:\\m\\b.TXT"},
        {"/models/plant.model.svx", "/models/plant.model.TXT"},
        {"/models/m.txt", "/models/m.TXT"},
        {"/models/noext", "/models/noext.TXT"},
        {"/models.d/noext", "/models.d/noext.TXT"},
        {"/models/.hidden", "/models/.hidden.TXT"},
        {"ab", "ab.TXT"},
    };
    for (const auto& c : cases) EXPECT_EQ(ExportFileNameFor(c.model), c.exported) << c.model;
}

// An export never replaces a model the batch runs: a model named "m.TXT" (its own export's name) or another listed
// model at the export's name. The item fails with the reason; the other items export as before.
TEST_F(BatchRunTest, AnExportThatWouldReplaceAListedModelIsRefusedAndFailsItsItem) {
    batch.models["C:\\m\\m.TXT"] = {true, true, "C:\\m\\m.TXT"};
    batch.models["C:\\m\\b.TXT"] = {true, true, "C:\\m\\b.TXT"};
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    request.Items = {"EXPORT", "C:\\m\\m.TXT", "C:\\m\\b.svx", "C:\\m\\a.svx", "C:\\m\\b.TXT"};
    EXPECT_FALSE(RunBatch(request, answers));
    EXPECT_EQ(net.solveModes.size(), 4u);
    EXPECT_EQ(shell.exported, std::vector<std::string>{"C:\\m\\a.TXT"});
    EXPECT_THAT(answers->loggedTexts,
                ::testing::IsSupersetOf({HasSubstr("Output could not be exported to file C:\\m\\m.TXT: C:\\m\\m.TXT is a model this batch runs."),
                                         HasSubstr("Output could not be exported to file C:\\m\\b.TXT: C:\\m\\b.TXT is a model this batch runs.")}));
    EXPECT_THAT(InfoLines(), ::testing::Contains("Errors encountered during batch runs..."));
}

// The check compares files, not spellings: a model reached by another path to the same file is refused too.
TEST_F(BatchRunTest, AnExportAtAnotherPathToAListedModelIsRefused) {
    fs::create_directories("sub");
    folder_.write("sub/plant.TXT", "the model");
    batch.models["sub/plant.TXT"] = {true, true, "sub/plant.TXT"};
    batch.models["sub/../sub/plant.svx"] = {true, true, "sub/../sub/plant.svx"};
    request.Items = {"EXPORT", "sub/../sub/plant.svx", "sub/plant.TXT"};
    EXPECT_FALSE(RunBatch(request));
    EXPECT_TRUE(shell.exported.empty());
    EXPECT_EQ(testsupport::readWholeFile(fs::path("sub") / "plant.TXT"), "the model");
}

TEST_F(BatchRunTest, OutputStatusLinesCarryTheDateAndTime) {
    const std::string date = "3/4/2026 1:05:09 PM";
    request.Outputs.ToPrinter = true;
    request.Items = {"C:\\m\\a.svx"};
    RunBatch(request);
    EXPECT_THAT(statusLines(), ElementsAre("  - Output sent to printer," + date, "  - Run Completed Successfully"));

    request.Outputs.ToFile = true;
    shell.scenarioOutputName = "Base";
    RunBatch(request);
    EXPECT_EQ(InfoLines()[1], "  - Output sent to printer and to file C:\\m\\Base.dat, " + date);

    request.Outputs.ToPrinter = false;
    request.Outputs.ToPdf = true;
    shell.unwritable = {"C:\\m\\Base.dat"};  // the scenario's name cannot be written: a default name is used
    RunBatch(request);
    EXPECT_EQ(InfoLines()[1], "  - Output sent to file C:\\m\\plant.dat, " + date);
    EXPECT_EQ(InfoLines()[2], "  - Output sent to file C:\\m\\plant.pdf, " + date);
    EXPECT_EQ(shell.scenarioOutputName, "plant");
}

// Output that was not written fails its item: no success line, the reason in the status lines and the batch log.
TEST_F(BatchRunTest, OutputThatCouldNotBeSentFailsItsItem) {
    const std::string date = "3/4/2026 1:05:09 PM";
    const struct {
        const char* what;
        BatchOutputs outputs;
        bool printerWorks, textWorks, pdfWorks;
        std::vector<std::string> lines;
        bool succeeds;
    } cases[] = {
        {"text file under neither name", {.ToFile = true}, true, false, true,
         {"  - Output could not be written to file C:\\m\\plant.dat, " + date}, false},
        {"PDF file", {.ToPdf = true}, true, true, false,
         {"  - Output could not be written to file C:\\m\\plant.pdf, " + date}, false},
        {"printing alone", {.ToPrinter = true}, false, true, true,
         {"  - Output could not be sent to printer, " + date}, false},
        {"printing beside a file", {.ToPrinter = true, .ToFile = true}, false, true, true,
         {"  - Output could not be sent to printer, " + date, "  - Output sent to file C:\\m\\plant.dat, " + date,
          "  - Run Completed Successfully"},
         true},
    };
    for (const auto& c : cases) {
        fs::remove(folder_ / "BATCH.LOG");
        request.Outputs = c.outputs;
        request.Items = {"C:\\m\\a.svx"};
        shell.printerWorks = c.printerWorks;
        shell.textSaveWorks = c.textWorks;
        shell.pdfSaveWorks = c.pdfWorks;
        EXPECT_EQ(RunBatch(request), c.succeeds) << c.what;
        EXPECT_EQ(statusLines(), c.lines) << c.what;
        EXPECT_EQ(InfoLines().back(), c.succeeds ? "All batch runs completed without errors!"
                                                 : "Errors encountered during batch runs...")
            << c.what;
        const std::string failure = c.lines.front().substr(4, c.lines.front().find(',') - 4);
        EXPECT_THAT(testsupport::readWholeFile(folder_ / "BATCH.LOG"), HasSubstr("C:\\m\\a.svx: " + failure + "."))
            << c.what;
    }
}

// An output text the system would not let be written says the system's reason, in the status lines and the log.
TEST_F(BatchRunTest, AnOutputTextThatCouldNotBeWrittenSaysTheSystemsReason) {
    const std::string date = "3/4/2026 1:05:09 PM";
    request.Outputs = {.ToFile = true};
    request.Items = {"C:\\m\\a.svx"};
    shell.textSaveWorks = false;
    for (const std::string reason : {"Read-only file system", "C:\\m\\plant.dat is not a regular file."}) {
        SCOPED_TRACE(reason);
        fs::remove(folder_ / "BATCH.LOG");
        shell.textProblem = reason;
        EXPECT_FALSE(RunBatch(request));
        const std::string said = "Output could not be written to file C:\\m\\plant.dat: " +
                                 reason.substr(0, reason.find_last_not_of('.') + 1);
        EXPECT_THAT(statusLines(), ElementsAre("  - " + said + ", " + date));
        const std::string log = testsupport::readWholeFile(folder_ / "BATCH.LOG");
        EXPECT_THAT(log, HasSubstr(said + "."));
        EXPECT_THAT(log, Not(HasSubstr(said + "..")));
    }
}

TEST_F(BatchRunTest, AResultsFileThatCouldNotBeWrittenFailsItsItemAndTheNextRuns) {
    file.writesThatFit = 0;
    request.Items = {"C:\\m\\a.svx", "C:\\m\\b.svx"};
    EXPECT_FALSE(RunBatch(request));
    EXPECT_TRUE(statusLines().empty());
    EXPECT_EQ(net.solveModes.size(), 2u);
    EXPECT_THAT(testsupport::readWholeFile(folder_ / "BATCH.LOG"), HasSubstr("Could not write to the .out file"));
}

// A full disk, a quota, a read-only file system are not a permissions problem: each is said in the system's words.
TEST_F(BatchRunTest, AResultsFileThatFailedSaysTheSystemsReason) {
    for (const std::string reason : {"No space left on device", "Disk quota exceeded", "Read-only file system"}) {
        SCOPED_TRACE(reason);
        std::filesystem::remove(folder_ / "BATCH.LOG");
        file.writesThatFit = 0;
        file.reason = reason;
        request.Items = {"C:\\m\\a.svx"};
        EXPECT_FALSE(RunBatch(request));
        const std::string log = testsupport::readWholeFile(folder_ / "BATCH.LOG");
        EXPECT_THAT(log, HasSubstr("Could not write to the .out file: " + reason + "."));
        EXPECT_THAT(log, Not(HasSubstr("write permissions")));
    }
}

TEST_F(BatchRunTest, CancelStopsTheBatch) {
    batch.runStatus["C:\\m\\a.svx"] = -3;
    request.Items = {"C:\\m\\a.svx", "C:\\m\\b.svx"};
    EXPECT_FALSE(RunBatch(request));
    EXPECT_EQ(batch.opened.size(), 1u);
    EXPECT_THAT(statusLines(), ElementsAre("  - Cancelled"));
}

TEST_F(BatchRunTest, QuietlyStoppedRunIsNotReportedAsCompleted) {
    net.reliefPathsOk = false;
    request.Items = {"C:\\m\\a.svx"};
    EXPECT_FALSE(RunBatch(request));
    EXPECT_TRUE(statusLines().empty());
}

TEST_F(BatchRunTest, ScenarioBatchLoadsEachScenarioAndStoresItsSettings) {
    request.RunType = BatchRunKind::Scenarios;
    request.Items = {"Base", "Base\\High Flow"};
    EXPECT_TRUE(RunBatch(request));
    EXPECT_EQ(batch.scenariosLoaded, (std::vector<std::string>{"Base", "Base\\High Flow"}));
    EXPECT_EQ(batch.scenarioUpdates, 2);
    EXPECT_EQ(batch.newModels, 0);
    EXPECT_TRUE(batch.opened.empty());
}

// The shell's steps on the scenarios and the output control are handed the model the request names, whichever model
// is open; a request that names none is its caller's fault.
TEST_F(BatchRunTest, TheShellsStepsWorkOnTheRequestsModelAndARequestWithoutOneIsAnError) {
    OwnModel own;
    request.ItemModel = own.model;
    request.RunType = BatchRunKind::Scenarios;
    request.Items = {"EXPORT", "Base"};
    EXPECT_TRUE(RunBatch(request));
    // Clearing the flags, loading the scenario, switching the output off and storing the settings.
    ASSERT_EQ(batch.stepModels.size(), 4u);
    for (const ::Model& stepped : batch.stepModels) EXPECT_TRUE(stepped == own.model);

    // A scenario is named and judged from that model too.
    ASSERT_EQ(batch.fileStepModels.size(), 2u);
    for (const ::Model& stepped : batch.fileStepModels) EXPECT_TRUE(stepped == own.model);

    // A model file is opened into that model, named and judged from it, and emptied at the end.
    batch.fileStepModels.clear();
    request.RunType = BatchRunKind::ModelFiles;
    request.Items = {"C:\\m\\a.svx"};
    RunBatch(request);
    ASSERT_EQ(batch.fileStepModels.size(), 4u);
    for (const ::Model& stepped : batch.fileStepModels) EXPECT_TRUE(stepped == own.model);
    EXPECT_EQ(own.model.Document().ModelFilePath, "C:\\m\\a.svx");

    request.ItemModel.reset();
    EXPECT_THROW(RunBatch(request), ModelMissingError);
}

TEST(BatchList, LinesAsTheyStandWithEmptyEntries) {
    const struct {
        std::string text;
        std::vector<std::string> entries;
    } cases[] = {
        {"", {}},
        {"a.svx", {"a.svx"}},
        {"a.svx\r\nb.svx\r\n", {"a.svx", "b.svx"}},
        {"a.svx\n\nb.svx\n\n", {"a.svx", "", "b.svx", ""}},
        {" c:\\x y.svx \rexport", {" c:\\x y.svx ", "export"}},
        {"\n", {""}},
        {"\xEF\xBB\xBF" "a.svx\r\nb.svx", {"a.svx", "b.svx"}},  // a byte-order mark is no part of the first path
        {"a\xEF\xBB\xBF.svx", {"a\xEF\xBB\xBF.svx"}},
        // An editor that added its mark twice: no path starts with one, and the list written back reads the same.
        {"\xEF\xBB\xBF\xEF\xBB\xBF", {}},
        {"\xEF\xBB\xBF\xEF\xBB\xBF" "a.svx\r\n", {"a.svx"}},
    };
    for (const auto& c : cases) {
        const std::vector<std::string> entries = ReadBatchListText(c.text);
        EXPECT_EQ(entries, c.entries) << c.text;
        std::string written;
        for (const std::string& entry : entries) written += entry + "\r\n";
        EXPECT_EQ(ReadBatchListText(written), entries) << c.text;
    }
}

// Only a regular file is read as a list, and a line longer than any path ends the reading.
TEST(BatchList, AListThatIsNoRegularFileOrHasNoLineBreaksIsRefused) {
    testsupport::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "fifo.lst").c_str(), 0600), 0);
    const std::filesystem::path endless = folder.write("endless.lst", std::string(platform::kMaxLineLength + 1, 'a'));
    const struct {
        std::string path, reason;
    } cases[] = {
        {"/dev/zero", "/dev/zero is not a regular file."},
        {(folder / "fifo.lst").string(), (folder / "fifo.lst").string() + " is not a regular file."},
        {(folder / "missing.lst").string(), "File not found: " + (folder / "missing.lst").string()},
        {endless.string(), endless.string() + ": A line of the file is longer than"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> entries{"left"};
        std::string reason;
        EXPECT_FALSE(ReadBatchListFile(c.path, entries, reason)) << c.path;
        EXPECT_EQ(reason.rfind(c.reason, 0), 0u) << reason;
        EXPECT_TRUE(entries.empty());
    }
    const std::filesystem::path list = folder.write("ok.lst", "a.svx\r\nb.svx\r\n");
    std::vector<std::string> entries;
    std::string reason;
    EXPECT_TRUE(ReadBatchListFile(list.string(), entries, reason));
    EXPECT_EQ(entries, (std::vector<std::string>{"a.svx", "b.svx"}));
}

}  // namespace
}  // namespace SOLVMOD
