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
#include "design/cost/CCostItem.h"
#include "design/cost/CostVocabulary.h"
#include "design/optimizer/OptimizationState.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "model/pipes/PipeSizingLinks.h"
#include "design/optimizer/GoalSeekScenarioRecords.h"
#include "design/optimizer/OptimizationFileSections.h"
#include "design/goalseek/CvqkManager.h"
#include "workspace/CBookmark.h"
#include "workspace/WorkspaceModelLinks.h"
#include "workspace/WorkspaceState.h"
#include "files/SettingsRecords.h"
#include "model/junctions/CJctCommon.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/junctions/JctRunSettings.h"
#include "solver/results/GoalSeekOutputSource.h"
#include "solver/results/OutputRows.h"
#include "solver/results/ResultsState.h"
#include "solver/results/ScenarioRunArchive.h"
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

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The document's pieces are the model in use from the start, as the program's start makes them before anything
// reads a model: the start-up of each test then fills them.
const bool documentInUseFromTheStart = (DocumentPieces(), true);

// The model the document holds, which no held model's step reads or changes.
Model documentModel() { return Model(DocumentPieces()); }

}  // namespace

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
        ASSERT_EQ(RunBatchProgram(documentModel(), {(alone / (std::string(model.name) + ".svx")).string()}, out, err), kBatchSucceeded)
            << out.str() << err.str();
    }

    const fs::path inTurn = copies("in-turn");
    const SOLVMOD::BatchOutputs toFile{.ToFile = true};
    WindowlessBatchLinks windowless{documentModel()};
    const Model opened = documentModel();
    const int16_t openPipesBefore = opened.PipeList().NumPipes;
    const std::string openPathBefore = DocumentPieces().Document.ModelFilePath;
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
    EXPECT_EQ(DocumentPieces().Document.ModelFilePath, openPathBefore);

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
    WindowlessBatchLinks windowless{documentModel()};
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

// Each step of a held model runs its own run and never the document's: the links installed for the program (the
// run's message list here) find the document's run as it was, not running, while a held run tells its lines, and
// nothing of the held runs is written into it. Each held model's output fills its own scenario output lists.
TEST(HeldModel, EachStepRunsItsOwnRunAndLeavesTheDocumentsRunAsItWas) {
    ProgramTestFolders folder{"stravo-held-model-shown"};
    WindowlessBatchLinks windowless{documentModel()};
    const fs::path examples = fs::path(STRAVO_SOURCE_DIR) / "examples";
    std::ofstream(folder.path() / "a.svx", std::ios::binary) << testsupport::readWholeFile(examples / "gas_network.svx");
    std::ofstream(folder.path() / "b.svx", std::ios::binary) << testsupport::readWholeFile(examples / "steam_line.svx");
    // The document's run at each line the run tells, and whether it is running a batch item.
    struct DocumentRunsSeen : SOLVMOD::RunReportWindow {
        std::vector<const SOLVMOD::RunState*> seen;
        std::vector<bool> running;
        void AddMessage(const std::string&) override {
            seen.push_back(&DocumentRun());
            running.push_back(DocumentRun().driver().Batch);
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
    for (HeldModel* model : {&a, &b}) {
        report.seen.clear();
        report.running.clear();
        ASSERT_EQ(model->run().Status, 0);
        ASSERT_FALSE(report.seen.empty());
        for (const SOLVMOD::RunState* seen : report.seen) EXPECT_EQ(seen, &before) << "a held run was made the document's";
        for (const bool running : report.running) EXPECT_FALSE(running) << "the document's run took the held run's request";
        EXPECT_TRUE(model->write(SOLVMOD::BatchOutputs{.ToFile = true}));
        EXPECT_EQ(&DocumentRun(), &before);
    }
    // Each held model's output filled its own model's scenario output lists; the document's stayed as they were.
    const ResultsModelModuleState* listsA = &SOLVMOD::ScenarioOutputsOf(a.lastRun().network());
    const ResultsModelModuleState* listsB = &SOLVMOD::ScenarioOutputsOf(b.lastRun().network());
    ASSERT_NE(listsA, nullptr);
    ASSERT_NE(listsB, nullptr);
    EXPECT_NE(listsA, listsB);
    for (const ResultsModelModuleState* held : {listsA, listsB}) {
        EXPECT_NE(held, &documentLists);
        ASSERT_EQ(NumScenarioOutputs(*held), 1);
        EXPECT_NE(held->ScenarioTransientOutputs[1], nullptr) << "the steady output reads its scenario's results file";
    }
    EXPECT_EQ(documentLists.ScenarioOutputNumbers, documentEntries);
    EXPECT_FALSE(before.driver().Batch);
    EXPECT_TRUE(before.driver().DateText.empty());
}

// A held model's scenario is loaded and archived for its own run: opening it sets up the model status of the held
// run, not the document's (whose solved legs stay as they were), and the archive its run leaves holds the held run's
// legs, not those of the run the program shows.
TEST(HeldModel, ItsScenarioLoadsAndArchivesForItsOwnRunNotTheDocuments) {
    ProgramTestFolders folder{"stravo-held-model-scenario-run"};
    Link<SOLVMOD::BatchShell>::Scoped shell{&CommandLineBatch()};
    WindowlessBatchLinks windowless{documentModel()};
    std::ofstream(folder.path() / "a.svx", std::ios::binary)
        << testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx");
    // The document's run holds two solved legs, as a Run command of the open model leaves them.
    SOLVMOD::RunState& shown = StartDocumentRun();
    shown.network().Legs.resize(3);
    shown.network().Leg(1).FlowLeg = 4.25;
    shown.network().Leg(2).FlowLeg = -1.5;

    HeldModel held((folder.path() / "a.svx").string());
    ASSERT_TRUE(held.open());
    ASSERT_EQ(held.run().Status, 0);
    ASSERT_TRUE(held.write(SOLVMOD::BatchOutputs{.ToFile = true}));

    ASSERT_EQ(&DocumentRun(), &shown);
    ASSERT_EQ(shown.network().NumLegs(), 2) << "the held model's load rebuilt the document's legs";
    EXPECT_DOUBLE_EQ(shown.network().Leg(1).FlowLeg, 4.25);
    EXPECT_DOUBLE_EQ(shown.network().Leg(2).FlowLeg, -1.5);
    const SOLVMOD::NetworkRun heldRun = held.lastRun().solveParts();
    const int32_t legs = heldRun.net.NumLegs();
    ASSERT_GT(legs, 0);
    const CScenario* scenario = held.model().Files().ScenarioManager->ActiveScenario();
    ASSERT_NE(scenario, nullptr);
    ASSERT_EQ(scenario->Archive.Counts[static_cast<size_t>(ArchiveTable::Leg)], legs);
    for (int16_t leg = 1; leg <= legs; ++leg)
        EXPECT_EQ(scenario->ArchiveLine(ArchiveTable::Leg, leg, 1), SOLVMOD::ArchiveNetworkLeg(heldRun, leg)) << "leg " << leg;
}

// The links that read a model (the junctions' run settings, the goal seek output) serve a held model's own objects
// while its steps run, and the open model's again after: an extended-time held model's run reads its own analysis
// type, not the steady-state one of the model open around it.
TEST(HeldModel, TheLinksThatReadAModelServeTheHeldModelDuringItsSteps) {
    ProgramTestFolders folder{"stravo-held-model-links"};
    Link<SOLVMOD::BatchShell>::Scoped shell{&CommandLineBatch()};
    WindowlessBatchLinks windowless{documentModel()};
    ConnectModelLinks();
    JctRunSettings* openSettings = Link<JctRunSettings>::get();
    SOLVMOD::GoalSeekOutputSource* openGoalSeek = Link<SOLVMOD::GoalSeekOutputSource>::get();
    ASSERT_NE(openSettings, nullptr);
    documentModel().Files().AnalysisType = 1;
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

// A pipe's row of the output text's Pipe Output Table: its stagnation pressure drop and its inlet static pressure.
struct PipeDropRow {
    bool found = false;
    double dropPsid = 0.0;
    double staticInPsia = 0.0;
};

PipeDropRow pipeDropRow(const std::string& text, int pipe) {
    PipeDropRow row;
    const size_t table = text.find("dP Stag.");
    if (table == std::string::npos) return row;
    std::istringstream lines(text.substr(table));
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        int number = 0;
        double machOut = 0.0, stagIn = 0.0, stagOut = 0.0;
        if (fields >> number && number == pipe && fields >> machOut >> row.dropPsid >> stagIn >> stagOut >> row.staticInPsia) {
            row.found = true;
            return row;
        }
    }
    return row;
}

// Two held models read, run and written while neither is the model in use and the document holds none: the
// bundled steam line with its 85 m pipe rack, and the same line with a 170 m rack. Each answers for its own rack
// as friction says, in its own output and results files; the document's pieces stay empty and untouched.
TEST(HeldModel, TwoHeldModelsEachReadRunAndWrittenWithNeitherInUseGiveTheirOwnAnswers) {
    ProgramTestFolders folder{"stravo-two-held-models"};
    const ModelPieces& document = DocumentPieces();
    WindowlessBatchLinks windowless{documentModel()};
    // Whatever read the document in place of a held model would find nothing to solve.
    CommandLineBatch().NewUntitledModel(documentModel());
    ASSERT_EQ(document.PipeList.NumPipes, 0);
    ASSERT_EQ(document.Junctions.NumJcts, 0);
    const std::string documentPath = document.Document.ModelFilePath;
    const std::string documentName = document.Document.ModelName;
    const int16_t documentOutputExists = document.Files.OutputControl.OutputExists;
    const std::vector<int16_t> documentOutputLists = document.Results->ScenarioOutputNumbers;
    const int documentComponents = document.Mixture.componentCount;

    constexpr double kShortRack = 85.0, kLongRack = 170.0;
    const std::string line = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx");
    const std::string rack = "3,Pipe Rack,meters,meters,6,1,85,6,";
    const size_t at = line.find(rack);
    ASSERT_NE(at, std::string::npos);
    std::string longer = line;
    longer.replace(at, rack.size(), "3,Pipe Rack,meters,meters,6,1,170,6,");
    std::ofstream(folder.path() / "short.svx", std::ios::binary) << line;
    std::ofstream(folder.path() / "long.svx", std::ios::binary) << longer;

    HeldModel shortRack((folder.path() / "short.svx").string());
    HeldModel longRack((folder.path() / "long.svx").string());
    ASSERT_TRUE(shortRack.open());
    ASSERT_TRUE(longRack.open());
    ASSERT_TRUE(shortRack.setUp());
    ASSERT_TRUE(longRack.setUp());
    const SOLVMOD::RunOutcome shortRan = shortRack.solve();
    const SOLVMOD::RunOutcome longRan = longRack.solve();
    EXPECT_EQ(shortRan.Status, 0);
    EXPECT_EQ(longRan.Status, 0);
    ASSERT_TRUE(shortRack.write(SOLVMOD::BatchOutputs{.ToFile = true}));
    ASSERT_TRUE(longRack.write(SOLVMOD::BatchOutputs{.ToFile = true}));

    // Each model's files, named after it and naming it.
    std::string shortText, longText;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
        const std::string stem = entry.path().stem().string();
        if (entry.path().extension() != ".dat") continue;
        (stem.rfind("short", 0) == 0 ? shortText : longText) = testsupport::readWholeFile(entry.path());
    }
    EXPECT_NE(shortText.find("Input File: " + (folder.path() / "short.svx").string() + "\r\n"), std::string::npos);
    EXPECT_NE(longText.find("Input File: " + (folder.path() / "long.svx").string() + "\r\n"), std::string::npos);
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "short_1.out"));
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "long_1.out"));
    const PipeDropRow shortDrop = pipeDropRow(shortText, 3), longDrop = pipeDropRow(longText, 3);
    ASSERT_TRUE(shortDrop.found) << shortText;
    ASSERT_TRUE(longDrop.found) << longText;

    // Darcy-Weisbach for the rack: 3000 kg/h of steam in a 4.026 in bore of 0.00015 ft roughness, the friction
    // factor by Swamee-Jain. The steam's density at the rack's inlet pressure is interpolated between the
    // IAPWS-IF97 table values at 250 degrees C, v = 0.23275 m3/kg at 1.0 MPa and 0.19234 m3/kg at 1.2 MPa (the
    // line is near 248 degrees C there); its viscosity is 1.79e-5 Pa s.
    constexpr double kPascalsPerPsi = 6894.757, kPi = 3.14159265358979;
    const double massFlow = 3000.0 / 3600.0, bore = 4.026 * 0.0254, roughness = 0.00015 * 0.3048;
    const double area = kPi / 4.0 * bore * bore;
    const auto handDrop = [&](double length, double inletPsia) {
        const double megapascals = inletPsia * kPascalsPerPsi / 1e6;
        const double density = 1.0 / 0.23275 + (megapascals - 1.0) / 0.2 * (1.0 / 0.19234 - 1.0 / 0.23275);
        const double reynolds = massFlow * bore / (area * 1.79e-5);
        const double friction =
            0.25 / std::pow(std::log10(roughness / (3.7 * bore) + 5.74 / std::pow(reynolds, 0.9)), 2.0);
        const double velocity = massFlow / (density * area);
        return friction * length / bore * density * velocity * velocity / 2.0 / kPascalsPerPsi;
    };
    EXPECT_NEAR(shortDrop.dropPsid, handDrop(kShortRack, shortDrop.staticInPsia), 0.05 * shortDrop.dropPsid);
    EXPECT_NEAR(longDrop.dropPsid, handDrop(kLongRack, longDrop.staticInPsia), 0.05 * longDrop.dropPsid);
    // Both racks start at the same pressure (the line before them is the same); nearly isothermal gas flow with
    // the same friction factor loses p_in^2 - p_out^2 in proportion to the length, so the long rack's drop follows
    // from the short one's.
    EXPECT_NEAR(longDrop.staticInPsia, shortDrop.staticInPsia, 0.2);
    const double inlet = shortDrop.staticInPsia;
    const double shortOutlet = inlet - shortDrop.dropPsid;
    const double longOutlet = std::sqrt(inlet * inlet - kLongRack / kShortRack * (inlet * inlet - shortOutlet * shortOutlet));
    EXPECT_NEAR(longDrop.dropPsid, inlet - longOutlet, 0.015 * longDrop.dropPsid);

    // The document's model was never read in place of a held one nor written by one.
    EXPECT_EQ(document.PipeList.NumPipes, 0);
    EXPECT_EQ(document.Junctions.NumJcts, 0);
    EXPECT_EQ(document.Document.ModelFilePath, documentPath);
    EXPECT_EQ(document.Document.ModelName, documentName);
    EXPECT_EQ(document.Files.OutputControl.OutputExists, documentOutputExists);
    EXPECT_EQ(document.Results->ScenarioOutputNumbers, documentOutputLists);
    EXPECT_EQ(document.Mixture.componentCount, documentComponents);
    // Each held model keeps its own pipes.
    EXPECT_EQ(shortRack.model().PipeList().NumPipes, 4);
    EXPECT_EQ(longRack.model().PipeList().NumPipes, 4);
}

// The number in a line of the output text's table after the row label given, at the column given (0 the first
// number after the label); NaN when no row has that label.
double tableNumber(const std::string& text, const std::string& heading, const std::string& label, int column) {
    const size_t table = text.find(heading);
    if (table == std::string::npos) return std::nan("");
    std::istringstream lines(text.substr(table));
    for (std::string line; std::getline(lines, line);) {
        const size_t at = line.find(label);
        if (at == std::string::npos) continue;
        std::string rest = line.substr(at + label.size());
        rest.erase(std::remove(rest.begin(), rest.end(), ','), rest.end());
        std::istringstream fields(rest);
        double value = std::nan("");
        for (int c = 0; c <= column; ++c)
            if (!(fields >> value)) return std::nan("");
        return value;
    }
    return std::nan("");
}

// A held model whose compressor is priced by its power: the bundled gas network's booster at 500 dollars per
// horsepower, priced for the report after its run, with a maximum initial cost of 1,000 dollars. The held model's
// cost report and its initial cost check price the power its own run solved, not that of the document's run
// (which has solved nothing here): material cost = power x 500, by hand.
TEST(HeldModel, AHeldModelsCostReportPricesThePowerItsOwnRunSolved) {
    ProgramTestFolders folder{"stravo-held-model-power-cost"};
    Link<SOLVMOD::BatchShell>::Scoped shell{&CommandLineBatch()};
    WindowlessBatchLinks windowless{documentModel()};
    std::ofstream(folder.path() / "priced.svx", std::ios::binary)
        << testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx");
    HeldModel held((folder.path() / "priced.svx").string());
    ASSERT_TRUE(held.open());
    ASSERT_EQ(held.run().Status, 0);

    // The report's cost settings and the booster's item (no cost database is connected: the item is the booster's
    // own, as the run's set-up would have taken it from one).
    const Model model = held.model();
    CostSettingsRecord& costs = model.Files().CostSettings;
    costs.CostLevel = 2;
    costs.CostDataType = 10;
    costs.NumCostTypes = 1;
    costs.CostTypes[1] = 1;
    costs.MaxInitialCost = 1000.0f;
    costs.MaxInitialCostUnits = "U.S. Dollars";
    model.Files().OptimizationControl.Level = 2;  // costs reported, nothing optimized
    model.Files().OptimizationControl.ObjectiveCategory = 10;
    constexpr double kDollarsPerHp = 500.0;
    CJctCommon* booster = model.JunctionAt(2);
    ASSERT_NE(booster, nullptr);
    ASSERT_EQ(booster->Name(), "Booster Compressor");
    auto item = std::make_shared<Optimization::CCostItem>();
    item->CostDBDesc = "Power Costs";
    item->RefersToType = Optimization::RefersTo::Junction;
    item->CostType = 1;
    item->CostPer = Optimization::CostPer::Power;
    item->CostValue = static_cast<float>(kDollarsPerHp);
    item->DependentUnits = "hp";
    booster->AddCost(item, false);
    booster->SpecificJunctionType()->OptimizeFlag = 2;  // priced for the report

    ASSERT_TRUE(held.write(SOLVMOD::BatchOutputs{.ToFile = true}));
    const std::string text = testsupport::readWholeFile(folder.path() / "priced_1.dat");
    // The booster's overall power (hp) is the fourth number of its row in the compressor summary's second block.
    const size_t second = text.find("Overall", text.find("*** Compressor/Fan Summary"));
    ASSERT_NE(second, std::string::npos) << text;
    const double hp = tableNumber(text.substr(second), "Overall", "   2  ", 3);
    ASSERT_GT(hp, 1.0) << text;
    const double expected = hp * kDollarsPerHp;
    EXPECT_NEAR(booster->GetCostForType(1), expected, 5e-4 * expected);
    const size_t report = text.find("*** Cost Report");
    ASSERT_NE(report, std::string::npos) << text;
    EXPECT_NEAR(tableNumber(text.substr(report), "Cost Report", "Booster Compressor", 0), expected, 5e-4 * expected)
        << text.substr(report, 2000);
    // The General list's warning names the initial cost the check priced.
    const std::string warning = "Maximum Initial Cost -- Cost = ";
    EXPECT_NEAR(tableNumber(text, warning, warning, 0), expected, 5e-4 * expected) << text.substr(0, 4000);
}

// A model that cannot be read is not run and writes nothing; the model open around it is untouched.
TEST(HeldModel, AFileThatCannotBeReadIsNotRunAndWritesNothing) {
    ProgramTestFolders folder{"stravo-held-model-unread"};
    Link<SOLVMOD::BatchShell>::Scoped shell{&CommandLineBatch()};
    WindowlessBatchLinks windowless{documentModel()};
    std::ofstream(folder.path() / "broken.svx", std::ios::binary) << "not a model file\n";
    const std::string openPathBefore = DocumentPieces().Document.ModelFilePath;
    for (const char* name : {"absent.svx", "broken.svx"}) {
        HeldModel model((folder.path() / name).string());
        EXPECT_FALSE(model.open()) << name;
        EXPECT_FALSE(model.setUp()) << name;
        EXPECT_FALSE(model.solve().Ran) << name << ": an untitled model is not run";
        EXPECT_FALSE(model.run().Ran) << name << ": an untitled model is not run";
        EXPECT_FALSE(model.write(SOLVMOD::BatchOutputs{.ToFile = true})) << name;
        EXPECT_EQ(DocumentPieces().Document.ModelFilePath, openPathBefore);
        EXPECT_FALSE(FoundationState().BatchMode);
    }
    for (const fs::directory_entry& entry : fs::directory_iterator(folder.path()))
        EXPECT_NE(entry.path().extension(), ".dat") << entry.path();
}

// What each held model's opening logs names that model's file, in whichever order the two are opened.
TEST(HeldModel, EachHeldModelsLogLinesNameItsOwnFile) {
    ProgramTestFolders folder{"stravo-held-model-log"};
    Link<SOLVMOD::BatchShell>::Scoped shell{&CommandLineBatch()};
    WindowlessBatchLinks windowless{OpenModel()};
    std::ofstream(folder.path() / "broken.svx", std::ios::binary) << "not a model file\n";
    const std::string absent = (folder.path() / "absent.svx").string(), broken = (folder.path() / "broken.svx").string();
    HeldModel first(absent), second(broken);
    EXPECT_FALSE(first.open());
    EXPECT_FALSE(second.open());
    EXPECT_FALSE(first.open());
    std::ifstream log(folder.path() / "BATCH.LOG");
    std::vector<std::string> opened;
    for (std::string line; std::getline(log, line);) opened.push_back(line);
    ASSERT_FALSE(opened.empty());
    // A message's first line carries the model's path; the lines it continues with do not.
    const std::string folderPath = folder.path().string();
    std::vector<std::string> named;
    for (const std::string& line : opened) {
        if (line.rfind(absent + ": ", 0) == 0) named.push_back("first");
        else if (line.rfind(broken + ": ", 0) == 0) named.push_back("second");
        else if (line.rfind(folderPath, 0) == 0) ADD_FAILURE() << "a line that names neither model: " << line;
    }
    // Each opening logs at least one line, all of them its own model's.
    ASSERT_GE(named.size(), 3u);
    EXPECT_EQ(named.front(), "first");
    EXPECT_EQ(named.back(), "first");
    EXPECT_NE(std::find(named.begin(), named.end(), "second"), named.end());
}

// Opening a held model reads its file's optimization sets and goal-seek data into the held model, never into the
// model open beside it: the open model's one pipe size range set is there after the held model is read.
TEST(HeldModel, OpeningAHeldModelLeavesTheOpenModelsRangeSetsAsTheyWere) {
    ProgramTestFolders folder{"stravo-held-model-range-sets"};
    Link<SOLVMOD::BatchShell>::Scoped shell{&CommandLineBatch()};
    WindowlessBatchLinks windowless{documentModel()};
    ConnectModelLinks();
    std::vector<Optimization::PipeSizeRangeSet>& openSets = Optimization::OptimizationOf(documentModel()).PipeSizeRanges;
    openSets.clear();
    Optimization::PipeSizeRangeSet set;
    set.RangeName = "Open model's sizes";
    set.MaterialName = "Steel - ANSI";
    openSets.push_back(set);
    std::ofstream(folder.path() / "held.svx", std::ios::binary)
        << testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx");

    HeldModel held((folder.path() / "held.svx").string());
    ASSERT_TRUE(held.open());
    ASSERT_EQ(openSets.size(), 1u) << "reading the held model emptied the open model's range sets";
    EXPECT_EQ(openSets[0].RangeName, "Open model's sizes");
    openSets.clear();
}

// What a held model is given of its own: a pipe size range set, goal-seek variables and bookmarks, named or
// counted after the model.
struct OwnDesignData {
    std::string rangeSet;
    int16_t variables;
    int16_t bookmarkedPipe;
};

void giveDesignData(const Model& model, const OwnDesignData& data) {
    Optimization::PipeSizeRangeSet set;
    set.RangeName = data.rangeSet;
    set.MaterialName = "Steel - ANSI";
    Optimization::OptimizationOf(model).PipeSizeRanges.push_back(set);
    std::unique_ptr<GoalSeek::CvqkManager>& manager = GoalSeek::GoalSeekOf(model).VqkManager;
    if (!manager) manager = std::make_unique<GoalSeek::CvqkManager>();
    for (int16_t i = 0; i < data.variables; ++i) {
        GoalSeek::CvqkVariable& variable = *manager->VariableObj(manager->AddVariable());
        variable.VariableID = manager->GetNextVaraibleIDToUse();
        variable.ObjectType = 17, variable.ObjectTag = 2, variable.ParameterType = 1;
    }
    WORKMOD::WorkspaceContentOf(model).Bookmarks.AddBookmark(data.bookmarkedPipe, 2);
}

// The model's own data as its model file's sections write it, and as it holds it.
void expectOwnDesignData(const Model& model, const OwnDesignData& own, const OwnDesignData& other) {
    const std::vector<Optimization::PipeSizeRangeSet>& sets = Optimization::OptimizationOf(model).PipeSizeRanges;
    ASSERT_EQ(sets.size(), 1u) << own.rangeSet;
    EXPECT_EQ(sets[0].RangeName, own.rangeSet);
    ASSERT_TRUE(GoalSeek::GoalSeekOf(model).VqkManager) << own.rangeSet;
    EXPECT_EQ(GoalSeek::GoalSeekOf(model).VqkManager->NumVariables(), own.variables) << own.rangeSet;
    // The model's pipes find its own set and not the other's, and its scenarios keep its own goal seek entries.
    const PipeSizeRangeSets* rangeSets = model.PipeList().RangeSets;
    ASSERT_NE(rangeSets, nullptr) << own.rangeSet;
    EXPECT_EQ(rangeSets->FindPipeSizeRangeIndex(own.rangeSet), 1);
    EXPECT_EQ(rangeSets->FindPipeSizeRangeIndex(other.rangeSet), 0);
    EXPECT_EQ(GoalSeek::ModelScenarioGoalSeekResults().VariableEntries(model).size(), static_cast<size_t>(own.variables))
        << own.rangeSet;
    Optimization::ModelFileOptimizationData sections;
    std::ostringstream written;
    sections.WriteOptimizationSections(model, written);
    EXPECT_NE(written.str().find(own.rangeSet), std::string::npos) << written.str();
    EXPECT_EQ(written.str().find(other.rangeSet), std::string::npos) << written.str();
    const CBookmark& bookmarks = WORKMOD::WorkspaceContentOf(model).Bookmarks;
    ASSERT_EQ(bookmarks.NumBookmarks(), 1) << own.rangeSet;
    EXPECT_EQ(bookmarks.BookmarkTag(1), own.bookmarkedPipe) << own.rangeSet;
    WorkspaceModelLinks workspace{model};
    std::ostringstream bookmarksWritten;
    workspace.WriteBookmarks(model, bookmarksWritten);
    EXPECT_NE(bookmarksWritten.str().find("Bookmark 1 =" + std::to_string(own.bookmarkedPipe) + ",2"), std::string::npos)
        << bookmarksWritten.str();
}

// Two held models each keep their own optimization sets, goal-seek data and bookmarks while the other is read, run
// and written, and the model open beside them keeps its own (none).
TEST(HeldModel, TwoHeldModelsEachKeepTheirOwnOptimizationSetsGoalSeekDataAndBookmarks) {
    ProgramTestFolders folder{"stravo-held-model-own-design-data"};
    Link<SOLVMOD::BatchShell>::Scoped shell{&CommandLineBatch()};
    WindowlessBatchLinks windowless{documentModel()};
    ConnectModelLinks();
    // The reader empties and fills the annotations, bookmarks and groups of the model it reads.
    WorkspaceModelLinks openWorkspace{documentModel()};
    Link<DIALOG::ModelWorkspaceSections>::Scoped workspaceSections{&openWorkspace};
    Optimization::OptimizationOf(documentModel()).PipeSizeRanges.clear();
    WORKMOD::WorkspaceContentOf(documentModel()).Bookmarks.ClearAllBookmarks();
    const fs::path examples = fs::path(STRAVO_SOURCE_DIR) / "examples";
    std::ofstream(folder.path() / "a.svx", std::ios::binary) << testsupport::readWholeFile(examples / "gas_network.svx");
    std::ofstream(folder.path() / "b.svx", std::ios::binary) << testsupport::readWholeFile(examples / "steam_line.svx");
    const OwnDesignData ofA{"A's sizes", 1, 11}, ofB{"B's sizes", 2, 22};

    HeldModel a((folder.path() / "a.svx").string());
    HeldModel b((folder.path() / "b.svx").string());
    ASSERT_TRUE(a.open());
    giveDesignData(a.model(), ofA);
    ASSERT_TRUE(b.open());
    giveDesignData(b.model(), ofB);
    expectOwnDesignData(a.model(), ofA, ofB);
    EXPECT_EQ(a.run().Status, 0);
    EXPECT_EQ(b.run().Status, 0);
    EXPECT_TRUE(a.write(SOLVMOD::BatchOutputs{.ToFile = true}));
    EXPECT_TRUE(b.write(SOLVMOD::BatchOutputs{.ToFile = true}));
    expectOwnDesignData(a.model(), ofA, ofB);
    expectOwnDesignData(b.model(), ofB, ofA);
    EXPECT_TRUE(Optimization::OptimizationOf(documentModel()).PipeSizeRanges.empty());
    EXPECT_EQ(WORKMOD::WorkspaceContentOf(documentModel()).Bookmarks.NumBookmarks(), 0);
}

}  // namespace
}  // namespace StartUp

// The program's batch shell lives as long as the program: each step works on the model it is handed, not on the
// model in use nor on one in use when the shell was made (the document's, or a held model long gone).
TEST(HeldModel, TheProgramsBatchShellWorksOnTheModelEachStepHandsIt) {
    SOLVMOD::BatchShell& shell = StartUp::CommandLineBatch();
    const Model opened = documentModel();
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
    const std::string nameInUse = output.ScenarioOutputFileName(documentModel());
    output.SetScenarioOutputFileName(heldModel, "held run");
    EXPECT_EQ(held.Files.ScenarioManager->ActiveScenario()->ScenarioOutputFileName(), "held run");
    EXPECT_EQ(output.ScenarioOutputFileName(heldModel), "held run");
    EXPECT_EQ(output.ScenarioOutputFileName(documentModel()), nameInUse) << "the document's scenario was renamed";
}
