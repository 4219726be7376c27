// Two bundled example models taken step by step in turn in one process, each with its own model pieces, run and
// output: open A, open B, then run A, run B (or set up A, set up B, solve A, solve B), then write A, write B. Each
// writes the same results file and output text as the batch writes for it alone.
#include "app/batch/HeldModel.h"

#include "app/BatchTestText.h"
#include "app/TransientPreferencesTestSupport.h"
#include "app/ProgramModelLinks.h"
#include "app/ProgramTestFolders.h"
#include "app/batch/BatchCommandLine.h"
#include "app/batch/BatchOutputShell.h"
#include "document/DocumentRun.h"
#include "document/ModelPieces.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JctRunSettings.h"
#include "solver/results/GoalSeekOutputSource.h"
#include "solver/results/OutputRows.h"
#include "solver/results/ResultsState.h"
#include "foundation/FoundationState.h"
#include "foundation/ModelDocument.h"
#include "model/pipes/CPipe.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/run/RunBatch.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"
#include "solver/setup/SetupNetwork.h"
#include "solver/setup/RunReport.h"
#include "testsupport/TempFolder.h"
#include "files/CScenario.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace StartUp {
namespace {

namespace fs = std::filesystem;

// A model file in a test folder: a bundled example, or one with its analysis type changed to extended time (a
// transient control never set runs its start time alone, and the run writes a results file of time steps).
struct ModelCopy {
    const char* name;
    const char* example;
    bool extendedTime = false;
};

void PrintTo(const ModelCopy& model, std::ostream* out) { *out << model.name; }

using ModelPair = std::array<ModelCopy, 2>;

// How the two runs are taken between the openings and the writes.
enum class RunOrder {
    RunAThenRunB,
    // Each run's set-up (its results file opened) lies between the other's set-up and solve.
    SetUpBothThenSolveBoth,
};

void PrintTo(RunOrder order, std::ostream* out) {
    *out << (order == RunOrder::RunAThenRunB ? "run A, run B" : "set up A, set up B, solve A, solve B");
}

class HeldModels : public ::testing::TestWithParam<std::tuple<ModelPair, RunOrder>> {
protected:
    // A folder of its own holding the two models, so the two ways write side by side.
    fs::path copies(const std::string& name) const {
        const fs::path folder = folder_.path() / name;
        fs::create_directories(folder);
        for (const ModelCopy& model : std::get<ModelPair>(GetParam())) {
            std::string text = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / (std::string(model.example) + ".svx"));
            if (model.extendedTime) {
                const size_t at = text.find("AnalysisType= 1");
                EXPECT_NE(at, std::string::npos);
                if (at != std::string::npos) text.replace(at, 15, "AnalysisType= 0");
            }
            std::ofstream(folder / (std::string(model.name) + ".svx"), std::ios::binary) << text;
        }
        return folder;
    }
    // A results file with its fourth record, the day and time it was made to the minute, cleared: a run alone and the
    // same run taken in turn may fall in two minutes.
    static std::string withoutCreationTime(std::string file) {
        constexpr size_t kCreationRecord = 3, kRecordBytes = 4;
        if (file.size() >= (kCreationRecord + 1) * kRecordBytes)
            file.replace(kCreationRecord * kRecordBytes, kRecordBytes, kRecordBytes, '\0');
        return file;
    }
    // The output text (the lines naming the run's time, version and files masked) and the results file a model
    // left in its folder.
    struct Written {
        std::string outputText;
        std::string resultsFile;
    };
    static Written writtenBy(const fs::path& folder, const std::string& model) {
        Written written;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            const std::string stem = entry.path().stem().string();
            // The output text is named by the model's scenario, the results file by the model and a count.
            if (entry.path().extension() == ".dat" && stem.rfind(model, 0) == 0)
                written.outputText = batchtest::maskedLines(
                    testsupport::readWholeFile(entry.path()),
                    {"Analysis run on:", "Application version:", "Input File:", "Output File:", "Execution Time="});
            if (entry.path().extension() == ".out" && stem == model + "_1")
                written.resultsFile = withoutCreationTime(testsupport::readWholeFile(entry.path()));
        }
        return written;
    }

    ProgramTestFolders folder_{"stravo-held-models"};
    // The windowless batch's own shell, for both ways: the model files are read by the core's reader.
    Link<SOLVMOD::BatchShell>::Scoped shell_{&CommandLineBatch()};
    // The extended-time copies are defined with the user's transient control.
    batchtest::TwoStepTransientInUse transient_;
};

TEST_P(HeldModels, TwoModelsTakenStepByStepInTurnWriteWhatEachWritesAlone) {
    const ModelPair& models = std::get<ModelPair>(GetParam());
    const fs::path alone = copies("alone");
    for (const ModelCopy& model : models) {
        std::ostringstream out, err;
        ASSERT_EQ(RunBatchProgram(OpenModel(), {(alone / (std::string(model.name) + ".svx")).string()}, out, err), kBatchSucceeded)
            << out.str() << err.str();
    }

    const fs::path inTurn = copies("in-turn");
    const SOLVMOD::BatchOutputs toFile{.ToFile = true};
    WindowlessBatchLinks windowless{OpenModel()};
    const Model opened = OpenModel();
    const int16_t openPipesBefore = opened.PipeList().NumPipes;
    const std::string openPathBefore = Document().ModelFilePath;
    HeldModel a((inTurn / (std::string(models[0].name) + ".svx")).string());
    HeldModel b((inTurn / (std::string(models[1].name) + ".svx")).string());
    ASSERT_TRUE(a.open());
    ASSERT_TRUE(b.open());
    SOLVMOD::RunOutcome ranA, ranB;
    if (std::get<RunOrder>(GetParam()) == RunOrder::RunAThenRunB) {
        ranA = a.run();
        ranB = b.run();
    } else {
        ASSERT_TRUE(a.setUp());
        ASSERT_TRUE(b.setUp());
        ranA = a.solve();
        ranB = b.solve();
    }
    for (const SOLVMOD::RunOutcome& outcome : {ranA, ranB}) {
        EXPECT_TRUE(outcome.Ran);
        EXPECT_EQ(outcome.Status, 0);
        EXPECT_TRUE(outcome.OutputExists);
    }
    EXPECT_TRUE(a.write(toFile));
    EXPECT_TRUE(b.write(toFile));
    // The model open around the steps is untouched by them.
    EXPECT_EQ(opened.PipeList().NumPipes, openPipesBefore);
    EXPECT_EQ(Document().ModelFilePath, openPathBefore);

    for (const ModelCopy& model : models) {
        const Written byItself = writtenBy(alone, model.name);
        const Written taken = writtenBy(inTurn, model.name);
        ASSERT_NE(byItself.outputText.find("Pipe Output Table"), std::string::npos) << model.name;
        ASSERT_FALSE(byItself.resultsFile.empty()) << model.name;
        EXPECT_EQ(taken.outputText, byItself.outputText) << model.name;
        EXPECT_TRUE(taken.resultsFile == byItself.resultsFile) << model.name << ": the results files differ";
    }
    // The two models' texts are not one text twice.
    EXPECT_NE(writtenBy(inTurn, models[0].name).outputText, writtenBy(inTurn, models[1].name).outputText);
}

INSTANTIATE_TEST_SUITE_P(Pairs, HeldModels,
                         ::testing::Combine(::testing::Values(ModelPair{{{"gas_network", "gas_network"}, {"steam_line", "steam_line"}}},
                                                              ModelPair{{{"steam_line", "steam_line"}, {"gas_network", "gas_network"}}},
                                                              ModelPair{{{"gas_extended", "gas_network", true},
                                                                         {"steam_line", "steam_line"}}},
                                                              ModelPair{{{"steam_line", "steam_line"},
                                                                         {"gas_extended", "gas_network", true}}}),
                                            ::testing::Values(RunOrder::RunAThenRunB, RunOrder::SetUpBothThenSolveBoth)),
                         [](const ::testing::TestParamInfo<std::tuple<ModelPair, RunOrder>>& info) {
                             const ModelPair& models = std::get<ModelPair>(info.param);
                             const bool inTurn = std::get<RunOrder>(info.param) == RunOrder::RunAThenRunB;
                             return std::string(models[0].name) + "_then_" + models[1].name +
                                    (inTurn ? "_run_each" : "_set_up_both_then_solve");
                         });

// A model whose run fails in its set-up (its results file cannot be made: a folder holds the name) between
// another's set-up and solve ends its own run only: the other still solves to its output.
TEST(HeldModel, ASetUpThatFailsBetweenAnothersSetUpAndSolveEndsOnlyItsOwnRun) {
    ProgramTestFolders folder{"stravo-held-model-failing"};
    Link<SOLVMOD::BatchShell>::Scoped shell{&CommandLineBatch()};
    WindowlessBatchLinks windowless{OpenModel()};
    const fs::path examples = fs::path(STRAVO_SOURCE_DIR) / "examples";
    std::ofstream(folder.path() / "good.svx", std::ios::binary) << testsupport::readWholeFile(examples / "gas_network.svx");
    std::ofstream(folder.path() / "bad.svx", std::ios::binary) << testsupport::readWholeFile(examples / "steam_line.svx");
    fs::create_directories(folder.path() / "bad_1.out" / "kept");

    HeldModel good((folder.path() / "good.svx").string());
    HeldModel failing((folder.path() / "bad.svx").string());
    ASSERT_TRUE(good.open());
    ASSERT_TRUE(failing.open());
    ASSERT_TRUE(good.setUp());
    EXPECT_FALSE(failing.setUp());
    const SOLVMOD::RunOutcome solved = good.solve();
    const SOLVMOD::RunOutcome failed = failing.solve();
    EXPECT_EQ(solved.Status, 0);
    EXPECT_TRUE(solved.OutputExists);
    EXPECT_TRUE(failed.Ran);
    EXPECT_EQ(failed.Status, SOLVMOD::code(SOLVMOD::RunStatusCode::ResultsFileNotWritable));
    EXPECT_FALSE(failed.OutputExists);
    EXPECT_TRUE(good.write(SOLVMOD::BatchOutputs{.ToFile = true}));
    EXPECT_FALSE(failing.write(SOLVMOD::BatchOutputs{.ToFile = true}));
    int outputs = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        if (entry.path().extension() == ".dat") {
            ++outputs;
            EXPECT_NE(testsupport::readWholeFile(entry.path()).find("Pipe Output Table"), std::string::npos);
        }
    EXPECT_EQ(outputs, 1);
}

// Each step of a held model shows the model's own run as the document's, so the links installed for the program
// (the run's message list here) serve the run that runs; the document's run before comes back after each step and
// nothing of the held runs is written into it. Each held model's output fills its own scenario output lists.
TEST(HeldModel, EachStepShowsItsOwnRunAsTheDocumentsAndTheRunBeforeComesBack) {
    ProgramTestFolders folder{"stravo-held-model-shown"};
    Link<SOLVMOD::BatchShell>::Scoped shell{&CommandLineBatch()};
    WindowlessBatchLinks windowless{OpenModel()};
    const fs::path examples = fs::path(STRAVO_SOURCE_DIR) / "examples";
    std::ofstream(folder.path() / "a.svx", std::ios::binary) << testsupport::readWholeFile(examples / "gas_network.svx");
    std::ofstream(folder.path() / "b.svx", std::ios::binary) << testsupport::readWholeFile(examples / "steam_line.svx");
    // The document's run at each line the run tells, whether that run is the batch item's that runs, and the
    // scenario output lists its network points at.
    struct DocumentRunsSeen : SOLVMOD::RunReportWindow {
        std::vector<const SOLVMOD::RunState*> seen;
        std::vector<bool> running;
        std::vector<const ResultsModelModuleState*> lists;
        void AddMessage(const std::string&) override {
            seen.push_back(&DocumentRun());
            running.push_back(DocumentRun().driver().Batch);
            lists.push_back(&SOLVMOD::ScenarioOutputsOf(DocumentRun().network()));
        }
        void AddReferencePressureRow(const std::string&, const std::string&) override {}
    } report;
    Link<SOLVMOD::RunReportWindow>::Scoped reportLink{&report};
    SOLVMOD::RunState& before = StartDocumentRun();
    const ResultsModelModuleState& documentLists = OpenModel().ScenarioOutputs();
    EXPECT_EQ(&SOLVMOD::ScenarioOutputsOf(before.network()), &documentLists);
    const std::vector<int16_t> documentEntries = documentLists.ScenarioOutputNumbers;

    HeldModel a((folder.path() / "a.svx").string());
    HeldModel b((folder.path() / "b.svx").string());
    ASSERT_TRUE(a.open());
    ASSERT_TRUE(b.open());
    EXPECT_EQ(&DocumentRun(), &before);
    std::vector<const SOLVMOD::RunState*> shown;
    std::vector<const ResultsModelModuleState*> lists;
    for (HeldModel* model : {&a, &b}) {
        report.seen.clear();
        report.running.clear();
        report.lists.clear();
        ASSERT_EQ(model->run().Status, 0);
        ASSERT_FALSE(report.seen.empty());
        shown.push_back(report.seen.front());
        lists.push_back(report.lists.front());
        for (const SOLVMOD::RunState* seen : report.seen) EXPECT_EQ(seen, shown.back());
        for (const bool running : report.running) EXPECT_TRUE(running) << "the document's run is not the one that runs";
        EXPECT_EQ(&DocumentRun(), &before);
        EXPECT_TRUE(model->write(SOLVMOD::BatchOutputs{.ToFile = true}));
        EXPECT_EQ(&DocumentRun(), &before);
    }
    EXPECT_NE(shown[0], &before);
    EXPECT_NE(shown[1], &before);
    EXPECT_NE(shown[0], shown[1]);
    // Each held model's output filled its own model's scenario output lists; the document's stayed as they were.
    ASSERT_NE(lists[0], nullptr);
    ASSERT_NE(lists[1], nullptr);
    EXPECT_NE(lists[0], lists[1]);
    for (const ResultsModelModuleState* held : lists) {
        EXPECT_NE(held, &documentLists);
        ASSERT_EQ(NumScenarioOutputs(*held), 1);
        EXPECT_NE(held->ScenarioTransientOutputs[1], nullptr) << "the steady output reads its scenario's results file";
    }
    EXPECT_EQ(documentLists.ScenarioOutputNumbers, documentEntries);
    EXPECT_FALSE(before.driver().Batch);
    EXPECT_TRUE(before.driver().DateText.empty());
}

// The links that read a model (the junctions' run settings, the goal seek output) serve a held model's own objects
// while its steps run, and the open model's again after: an extended-time held model's run reads its own analysis
// type, not the steady-state one of the model open around it.
TEST(HeldModel, TheLinksThatReadAModelServeTheHeldModelDuringItsSteps) {
    ProgramTestFolders folder{"stravo-held-model-links"};
    Link<SOLVMOD::BatchShell>::Scoped shell{&CommandLineBatch()};
    WindowlessBatchLinks windowless{OpenModel()};
    ConnectModelLinks();
    JctRunSettings* openSettings = Link<JctRunSettings>::get();
    SOLVMOD::GoalSeekOutputSource* openGoalSeek = Link<SOLVMOD::GoalSeekOutputSource>::get();
    ASSERT_NE(openSettings, nullptr);
    OpenModel().Files().AnalysisType = 1;
    std::string text = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx");
    const size_t at = text.find("AnalysisType= 1");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 15, "AnalysisType= 0");
    std::ofstream(folder.path() / "extended.svx", std::ios::binary) << text;
    // What the links answer at each line the run tells.
    struct LinksSeen : SOLVMOD::RunReportWindow {
        std::vector<int16_t> analysisTypes;
        std::vector<const SOLVMOD::GoalSeekOutputSource*> goalSeek;
        void AddMessage(const std::string&) override {
            analysisTypes.push_back(Link<JctRunSettings>::get()->AnalysisType());
            goalSeek.push_back(Link<SOLVMOD::GoalSeekOutputSource>::get());
        }
        void AddReferencePressureRow(const std::string&, const std::string&) override {}
    } seen;
    Link<SOLVMOD::RunReportWindow>::Scoped reportLink{&seen};

    HeldModel held((folder.path() / "extended.svx").string());
    ASSERT_TRUE(held.open());
    ASSERT_EQ(held.run().Status, 0);
    ASSERT_FALSE(seen.analysisTypes.empty());
    for (const int16_t type : seen.analysisTypes) EXPECT_EQ(type, 0) << "the run read the open model's settings";
    for (const SOLVMOD::GoalSeekOutputSource* source : seen.goalSeek) {
        EXPECT_NE(source, nullptr);
        EXPECT_NE(source, openGoalSeek);
    }
    EXPECT_EQ(Link<JctRunSettings>::get(), openSettings);
    EXPECT_EQ(Link<SOLVMOD::GoalSeekOutputSource>::get(), openGoalSeek);
    EXPECT_EQ(openSettings->AnalysisType(), 1);
}

// A model that cannot be read is not run and writes nothing; the model open around it is untouched.
TEST(HeldModel, AFileThatCannotBeReadIsNotRunAndWritesNothing) {
    ProgramTestFolders folder{"stravo-held-model-unread"};
    Link<SOLVMOD::BatchShell>::Scoped shell{&CommandLineBatch()};
    WindowlessBatchLinks windowless{OpenModel()};
    std::ofstream(folder.path() / "broken.svx", std::ios::binary) << "not a model file\n";
    const std::string openPathBefore = Document().ModelFilePath;
    for (const char* name : {"absent.svx", "broken.svx"}) {
        HeldModel model((folder.path() / name).string());
        EXPECT_FALSE(model.open()) << name;
        EXPECT_FALSE(model.setUp()) << name;
        EXPECT_FALSE(model.solve().Ran) << name << ": an untitled model is not run";
        EXPECT_FALSE(model.run().Ran) << name << ": an untitled model is not run";
        EXPECT_FALSE(model.write(SOLVMOD::BatchOutputs{.ToFile = true})) << name;
        EXPECT_EQ(Document().ModelFilePath, openPathBefore);
        EXPECT_FALSE(FoundationState().BatchMode);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        EXPECT_NE(entry.path().extension(), ".dat") << entry.path();
}

}  // namespace
}  // namespace StartUp

// The program's batch shell lives as long as the program: each step works on the model it is handed, not on the
// model in use nor on one in use when the shell was made (the document's, or a held model long gone).
TEST(HeldModel, TheProgramsBatchShellWorksOnTheModelEachStepHandsIt) {
    SOLVMOD::BatchShell& shell = StartUp::CommandLineBatch();
    const Model opened = OpenModel();
    const int16_t openBefore = opened.Files().OutputControl.OutputToFile;
    opened.Files().OutputControl.OutputToFile = 1;
    {
        ModelPieces held;
        StartAsModelInUse(held);
        held.Files.OutputControl.OutputToFile = 1;
        shell.SwitchOffAutomaticOutput(Model(held));
        EXPECT_EQ(held.Files.OutputControl.OutputToFile, 0);
    }
    EXPECT_EQ(opened.Files().OutputControl.OutputToFile, 1) << "the open model's output control was switched off";
    shell.SwitchOffAutomaticOutput(opened);
    EXPECT_EQ(opened.Files().OutputControl.OutputToFile, 0);
    opened.Files().OutputControl.OutputToFile = openBefore;
}

// The batch's output is saved under the output name of the scenario of the model it came from, even while another
// model is in use.
TEST(HeldModel, TheOutputShellNamesTheOutputOfTheScenarioOfTheModelHanded) {
    StartUp::BatchOutputShell output;
    ModelPieces held;
    StartAsModelInUse(held);
    const Model heldModel(held);
    ASSERT_NE(held.Files.ScenarioManager->ActiveScenario(), nullptr);
    const std::string nameInUse = output.ScenarioOutputFileName(OpenModel());
    output.SetScenarioOutputFileName(heldModel, "held run");
    EXPECT_EQ(held.Files.ScenarioManager->ActiveScenario()->ScenarioOutputFileName(), "held run");
    EXPECT_EQ(output.ScenarioOutputFileName(heldModel), "held run");
    EXPECT_EQ(output.ScenarioOutputFileName(OpenModel()), nameInUse) << "the model in use's scenario was renamed";
}
