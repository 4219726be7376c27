#include "solver/results/OutputRowIndex.h"
#include "foundation/ModelDocument.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "solver/results/OutputRowLists.h"
#include "document/ModelPieces.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "platform/Link.h"
#include "model/junctions/JunctionList.h"
#include "solver/results/OutputRows.h"
#include "solver/results/TransientOutputTestSupport.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/TempFolder.h"
#include "testsupport/ModelOfItsOwn.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"
#include "solver/results/ResultsState.h"
#include "fluids/FluidsState.h"
#include "files/CScenario.h"

namespace {

using SOLVMOD::OutputGridType;
using SOLVMOD::SetupJctType;

struct Row {
    int16_t objIndex, currentIndex, tag, scenario, slot;
    std::string text;
    int16_t typeIndex;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "{" << r.objIndex << "," << r.currentIndex << "," << r.tag << "," << r.scenario << "," << r.slot
               << ",\"" << r.text << "\"," << r.typeIndex << "}";
}

class IndexRows : public SOLVMOD::OutputRowSink {
public:
    explicit IndexRows(OutputGridType type) : type_(type) {}
    void ClearAll() override { rows.clear(); }
    int16_t GridType() const override { return static_cast<int16_t>(type_); }
    int16_t NumItems() const override { return static_cast<int16_t>(rows.size()); }
    void AddGridItem(int16_t objIndex, int16_t currentIndex, int16_t tag, int16_t scenario, int16_t slot,
                     const std::string& text, int16_t typeIndex) override {
        rows.push_back({objIndex, currentIndex, tag, scenario, slot, text, typeIndex});
    }
    std::vector<Row> rows;

private:
    OutputGridType type_;
};

class RowIndexTest : public ::testing::Test {
protected:
    const Model model = OpenModel();
    // The test's own run, handed to the routines.
    SOLVMOD::RunState state_;
    SOLVMOD::NetworkRun run() { return state_.solveParts(); }
    // The test's own scenario output lists, handed to the code under test through the run's network.
    ResultsModelModuleState outputs_;

    void SetUp() override {
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        savedModel_ = OpenModel().Document().ModelFilePath;
        OpenModel().Document().ModelFilePath = (folder_ / "rows.sfm").string();
        run().net = SOLVMOD::NetworkOfOpenModel();
        run().net.ScenarioOutputs = &outputs_;
        model.Files().OutputControl = OutputControlRecord{};
        model.Files().OutputControl.GeneralSection.fill(-1);
        model.JunctionList().Junctions.assign(2, nullptr);
    }
    void TearDown() override {
        outputs_.ScenarioTransientOutputs.resize(1);
        outputs_.ScenarioOutputFileIndexes = {0};
        outputs_.ScenarioOutputNumbers = {0};
        run().net = SOLVMOD::NetworkOfOpenModel();
        model.Files().OutputControl = OutputControlRecord{};
        model.Files().ScenarioManager.reset();
        OpenModel().Document().ModelFilePath = savedModel_;
    }
    int16_t addScenario(const std::string& name) {
        model.Files().ScenarioManager->AddScenario(name, "Base Scenario/" + name, "Base Scenario", "", false, false);
        return model.Files().ScenarioManager->GetScenarioIndex("Base Scenario/" + name);
    }
    // A results file of the scenario holding the given pipe numbers, as its run would leave it.
    void resultsOf(int16_t scenario, std::vector<int16_t> pipeNumbers, ResultsModelModuleState* into = nullptr) {
        model.Files().ScenarioManager->CurrentPathName(model.Files().ScenarioManager->Scenario(scenario)->FullPath);
        resultstest::FakeRun run(false);
        run.run.PipeNumbers = pipeNumbers;
        run.run.PipeDiscreteOrDependent.assign(pipeNumbers.size(), false);
        run.run.JunctionNumbers.clear();
        run.run.JunctionTypes.clear();
        Link<SOLVMOD::TransientOutputSource>::Scoped link(&run);
        auto file = std::make_unique<CTransientOutput>();
        ASSERT_EQ(file->CreateAndOpenFile(run.solved()), 0);
        file->CloseFile(false);
        (into ? *into : outputs_).ScenarioTransientOutputs.push_back(std::move(file));
        model.Files().ScenarioManager->CurrentPathName("Base Scenario");
    }

    testsupport::TempFolder folder_{"stravo-row-index"};
    std::string savedModel_;
};

TEST_F(RowIndexTest, APipeGetsOneRowPerOutputScenarioThatHoldsIt) {
    SOLVMOD::SetupNetwork& net = run().net;
    const int16_t a = net.AddJct(1, SetupJctType::Tank), b = net.AddJct(2, SetupJctType::Tank);
    net.AddPipe(7, a, b);
    net.AddPipe(3, a, b);
    const int16_t sa = addScenario("A"), sb = addScenario("B"), sc = addScenario("C");
    resultsOf(sa, {3, 7});
    resultsOf(sb, {3});
    resultsOf(sc, {7});
    // The rows follow the scenario output list, not the order: scenario D of the order has no results.
    model.Files().ScenarioManager->MSOutputScenarios = {0, sa, addScenario("D"), sb, sc};
    outputs_.ScenarioOutputNumbers = {0, sa, sb, sc};
    outputs_.ScenarioOutputFileIndexes = {0, 1, 2, 3};
    model.Files().OutputControl.MultiScenOutput = 1;

    IndexRows rows(OutputGridType::Pipes);
    SOLVMOD::BuildOutputRowIndex(run(), rows);
    const std::vector<Row> expected = {
        {1, 2, 3, sa, 1, "3 - A", 0},
        {1, 2, 3, sb, 2, "3 - B", 0},
        {2, 1, 7, sa, 1, "7 - A", 0},
        {1, 1, 7, sc, 3, "7 - C", 0},
    };
    EXPECT_EQ(rows.rows, expected);

    model.Files().ScenarioManager->MSOutputNameFormat = 1;
    SOLVMOD::BuildOutputRowIndex(run(), rows);
    ASSERT_EQ(rows.rows.size(), 4u);
    EXPECT_EQ(rows.rows[3].text, "7 - Base Scenario/C");
}

TEST_F(RowIndexTest, ValvesGroupedByKindAndAThreeWayValveHasTwoRows) {
    SOLVMOD::SetupNetwork& net = run().net;
    const int16_t tank = net.AddJct(30, SetupJctType::Tank);
    const int16_t control = net.AddJct(3, SetupJctType::ControlValve);
    const int16_t valve = net.AddJct(20, SetupJctType::Valve);
    const int16_t check = net.AddJct(1, SetupJctType::CheckValve);  // left out: its detail is off
    const int16_t threeWay = net.AddJct(12, SetupJctType::ThreeWayValve);
    net.AddPipe(1, tank, threeWay);
    net.AddPipe(5, threeWay, control);
    net.AddPipe(9, threeWay, valve);
    net.AddPipe(2, control, check);
    model.Files().OutputControl.GeneralSection[ShowCheckValveDetail] = 0;

    IndexRows rows(OutputGridType::Valves);
    SOLVMOD::BuildOutputRowIndex(run(), rows);
    std::vector<std::string> texts;
    for (const Row& r : rows.rows) texts.push_back(r.text);
    EXPECT_EQ(texts, (std::vector<std::string>{"20", "3", "12 [P5]", "12 [P9]"}));
    ASSERT_EQ(rows.rows.size(), 4u);
    EXPECT_EQ(rows.rows[2].objIndex, threeWay);
    EXPECT_EQ(rows.rows[3].objIndex, -threeWay);
    EXPECT_EQ(rows.rows[3].tag, -12);
    EXPECT_EQ(rows.rows[1].objIndex, control);
}

// A run set up from a model beside the open one: that model's shown flags and valve options choose the rows,
// and its junctions learn their grid rows.
TEST_F(RowIndexTest, TheRowsFollowTheModelTheRunWasSetUpFrom) {
    SOLVMOD::SetupNetwork& net = run().net;
    const int16_t tank = net.AddJct(1, SetupJctType::Tank), valve = net.AddJct(2, SetupJctType::Valve);
    const int16_t hidden = net.AddPipe(7, tank, valve);
    net.AddPipe(3, tank, valve);
    testsupport::ModelOfItsOwn beside;
    PipeListModuleState& pipes = beside.pieces.PipeList;
    pipes.Pipes.assign(3, CPipe{});
    pipes.NumPipes = 2;
    pipes.Pipes[static_cast<size_t>(hidden)].ShowInOutput = false;
    JunctionsModelModuleState& junctions = beside.pieces.Junctions;
    junctions.Junctions = {nullptr, std::make_shared<CJctCommon>(), std::make_shared<CJctCommon>()};
    junctions.NumJcts = 2;
    FilesModelModuleState& files = beside.pieces.Files;
    files.OutputControl.GeneralSection.fill(-1);
    files.OutputControl.GeneralSection[ShowValveDetail] = 0;
    net.Source = beside.model;

    IndexRows pipeRows(OutputGridType::Pipes);
    SOLVMOD::BuildOutputRowIndex(run(), pipeRows);
    ASSERT_EQ(pipeRows.rows.size(), 1u);
    EXPECT_EQ(pipeRows.rows[0].text, "3");
    IndexRows valves(OutputGridType::Valves);
    SOLVMOD::BuildOutputRowIndex(run(), valves);
    EXPECT_TRUE(valves.rows.empty()) << "the open model shows valve detail; the run's model does not";
    IndexRows jcts(OutputGridType::Junctions);
    SOLVMOD::BuildOutputRowIndex(run(), jcts);
    ASSERT_EQ(jcts.rows.size(), 2u);
    EXPECT_EQ(junctions.Junctions[static_cast<size_t>(tank)]->OutputGridRow, 1);
    EXPECT_EQ(junctions.Junctions[static_cast<size_t>(valve)]->OutputGridRow, 2);
}

// Two runs' networks, each pointing at its own model's scenario output lists: each run's rows follow its own lists,
// whichever was built last, and the open model's lists (the document's) are left empty.
TEST_F(RowIndexTest, EachRunsRowsFollowTheScenarioOutputListsItsNetworkPointsAt) {
    const int16_t sa = addScenario("A"), sb = addScenario("B");
    resultsOf(sa, {3});
    resultsOf(sb, {3});
    outputs_.ScenarioOutputNumbers = {0, sa, sb};
    outputs_.ScenarioOutputFileIndexes = {0, 1, 2};
    ResultsModelModuleState other;
    resultsOf(sb, {3}, &other);
    other.ScenarioOutputNumbers = {0, sb};
    other.ScenarioOutputFileIndexes = {0, 1};
    model.Files().OutputControl.MultiScenOutput = 1;
    SOLVMOD::RunState otherState;
    for (SOLVMOD::SetupNetwork* net : {&run().net, &otherState.network()}) {
        const int16_t a = net->AddJct(1, SetupJctType::Tank), b = net->AddJct(2, SetupJctType::Tank);
        net->AddPipe(3, a, b);
    }
    otherState.network().Source = model;
    otherState.network().ScenarioOutputs = &other;

    const auto rowTexts = [](const SOLVMOD::NetworkRun& run) {
        IndexRows rows(OutputGridType::Pipes);
        SOLVMOD::BuildOutputRowIndex(run, rows);
        std::vector<std::string> texts;
        for (const Row& row : rows.rows) texts.push_back(row.text);
        return texts;
    };
    const std::vector<std::string> both = {"3 - A", "3 - B"}, onlyB = {"3 - B"};
    EXPECT_EQ(rowTexts(run()), both);
    EXPECT_EQ(rowTexts(otherState.solveParts()), onlyB);
    EXPECT_EQ(rowTexts(run()), both);
    EXPECT_EQ(NumScenarioOutputs(*DocumentPieces().Results), 0);
}

// Two models' output builds taken in turn: each fills the scenario output lists it is handed with its own current
// scenario, the other model's lists keep theirs, and the open model's lists (the document's) stay as they were.
TEST(ScenarioOutputLists, TwoModelsBuildsInTurnEachFillTheirOwnLists) {
    ModelPieces first, second;
    StartAsModelInUse(first);
    StartAsModelInUse(second);
    testsupport::TempFolder folder("stravo-two-lists");
    first.Document.ModelFilePath = (folder / "first.sfm").string();
    second.Document.ModelFilePath = (folder / "second.sfm").string();
    CScenarioManager& scenarios = *second.Files.ScenarioManager;
    scenarios.AddScenario("B", "Base Scenario/B", "Base Scenario", "", false, false);
    scenarios.CurrentPathName("Base Scenario/B");
    const int16_t firstCurrent = first.Files.ScenarioManager->CurrentNumber();
    const int16_t secondCurrent = scenarios.CurrentNumber();
    ASSERT_NE(firstCurrent, secondCurrent);
    const std::vector<int16_t> documentBefore = DocumentPieces().Results->ScenarioOutputNumbers;

    SOLVMOD::OpenScenarioOutputs(Model(first), *first.Results, false, true);
    SOLVMOD::OpenScenarioOutputs(Model(second), *second.Results, false, true);
    EXPECT_EQ(first.Results->ScenarioOutputNumbers, (std::vector<int16_t>{0, firstCurrent}));
    EXPECT_EQ(second.Results->ScenarioOutputNumbers, (std::vector<int16_t>{0, secondCurrent}));
    EXPECT_EQ(NumScenarioOutputs(*first.Results), 1);
    // The next build of the first model starts its own lists anew and leaves the second's.
    SOLVMOD::OpenScenarioOutputs(Model(first), *first.Results, false, true);
    EXPECT_EQ(first.Results->ScenarioOutputNumbers, (std::vector<int16_t>{0, firstCurrent}));
    EXPECT_EQ(second.Results->ScenarioOutputNumbers, (std::vector<int16_t>{0, secondCurrent}));
    EXPECT_EQ(DocumentPieces().Results->ScenarioOutputNumbers, documentBefore);
}

TEST_F(RowIndexTest, ATableOfAKindTheModelLacksStaysEmpty) {
    SOLVMOD::SetupNetwork& net = run().net;
    net.AddJct(1, SetupJctType::Tank);
    IndexRows rows(OutputGridType::Compressors);
    rows.rows.push_back({9, 9, 9, 9, 9, "stale", 9});
    SOLVMOD::BuildOutputRowIndex(run(), rows);
    EXPECT_TRUE(rows.rows.empty());
    IndexRows tanks(OutputGridType::Tanks);
    SOLVMOD::BuildOutputRowIndex(run(), tanks);
    ASSERT_EQ(tanks.rows.size(), 1u);
    EXPECT_EQ(tanks.rows[0], (Row{1, 1, 1, 1, 1, "1", 0}));
}

}  // namespace
