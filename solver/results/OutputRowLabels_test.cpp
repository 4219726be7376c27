/*
 * Checks how output table rows are labelled and how a row's archived code is read back, with
 * hand-written rows standing in for the built row lists. The fixture gives the run a network with
 * three junctions, its own scenario output lists and its own closed symbol. The tests fill `rows`,
 * set a special condition on a junction or write a results file, and compare the resulting text.
 * The last test also uses the shared results file, scenario manager and document path, so it puts
 * those back when it ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "foundation/FoundationState.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "model/pipes/Preferences.h"
#include "solver/results/OutputRows.h"
#include "solver/results/TransientOutputTestSupport.h"
#include "solver/setup/OpenModelNetworkTestSupport.h"
#include "solver/setup/SetupNetwork.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/TempFolder.h"
#include "model/pipes/PipesState.h"
#include "solver/results/ResultsState.h"
#include "files/FilesState.h"
#include "solver/results/ResultsRunTestSupport.h"

namespace {

using SOLVMOD::SetupJctType;

// Rows of one table: object index, its index in the current scenario and its text.
class Rows : public SOLVMOD::OutputRowContext {
public:
    struct Row {
        int16_t objIndex, currentIndex;
        std::string text;
    };
    // 1 stands for a steady analysis; SettleOutputStep treats 0 as extended time. The label
    // functions get their step as an argument and do not ask for this value.
    int16_t AnalysisType() const override { return 1; }
    int32_t OutputCurrentStep() const override { return 0; }
    int32_t VisualReportCurrentStep() const override { return 0; }
    int16_t NumItems(SOLVMOD::OutputRowTable) const override { return static_cast<int16_t>(rows.size()); }
    // Rows count from 1, so row 1 reads rows[0]. With at(), row 0 or a row past the end throws
    // instead of reading outside the vector.
    int16_t ObjIndex(SOLVMOD::OutputRowTable, int16_t row) const override { return rows.at(row - 1).objIndex; }
    // Every row belongs to entry 1 of the scenario output lists, which SetUp maps to slot 0, the
    // run's own results file.
    int16_t MSOutScenIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 1; }
    int16_t ScenIndex(SOLVMOD::OutputRowTable, int16_t) const override { return 1; }
    bool TextOnlyOutput(SOLVMOD::OutputRowTable, int16_t) const override { return false; }
    std::string DispText(SOLVMOD::OutputRowTable, int16_t row) const override { return rows.at(row - 1).text; }
    // Kept apart from ObjIndex because the two can differ: the second path of a valve has object
    // index -3 but current index 3.
    int16_t CurrentScenarioObjIndex(SOLVMOD::OutputRowTable, int16_t row) const override {
        return rows.at(row - 1).currentIndex;
    }
    std::vector<Row> rows;
};

class RowLabelTest : public ::testing::Test {
protected:
    const Model model = OpenModel();
    resultstest::OwnRun own_;
    SOLVMOD::NetworkRun run() { return own_.parts(); }
    // The test's own scenario output lists, handed to the code under test through the run's network.
    ResultsModelModuleState outputs_;
    // The preferences the run's model marks closed rows with: its own, over the open model's lists.
    testsupport::ModelOfItsOwn own_groups_;

    void SetUp() override {
        // The whole network is assigned first; done later, the assignment would overwrite Source
        // and ScenarioOutputs.
        run().net = SOLVMOD::NetworkOfOpenModel();
        run().net.Source = own_groups_.model;
        run().net.ScenarioOutputs = &outputs_;
        SOLVMOD::SetupNetwork& net = run().net;
        // The tests address these junctions by their index in order of adding (1, 2, 3), not by
        // their numbers 5, 6 and 12.
        net.AddJct(5, SetupJctType::Tank);
        net.AddJct(6, SetupJctType::Branch);
        net.AddJct(12, SetupJctType::ThreeWayValve);
        // The blanks around the X are deliberate input: the expected labels hold a bare "X", so
        // the symbol must be trimmed.
        own_groups_.pieces.Pipes.WorkspacePrefs.ClosedSymbolJunctions = " X ";
        // Element 0 is a filler, as entries count from 1. Element 1 sends entry 1 to slot 0.
        outputs_.ScenarioOutputFileIndexes = {0, 0};
    }
    void TearDown() override {
        // Replacing the network drops its pointers to outputs_ and own_groups_, which are
        // destroyed before own_ because members go in reverse order of declaration.
        run().net = SOLVMOD::NetworkOfOpenModel();
        outputs_.ScenarioOutputFileIndexes = {0};
    }
    Rows rows;
};

TEST_F(RowLabelTest, AClosedJunctionIsMarkedInSteadyStateSingleScenarioDisplay) {
    rows.rows = {{1, 1, " 5 "}, {2, 2, "6"}};
    // Condition 1 means closed. Row 1 has current index 1 and becomes "X" + "5"; row 2 has index
    // 2, whose condition is untouched, so it stays "6".
    run().net.Jct(1).SpecialConditionSolver = 1;
    EXPECT_EQ(SOLVMOD::GetSummaryRowLabel(run(), &rows, 1, 1, false, -1), "X5");
    EXPECT_EQ(SOLVMOD::GetSummaryRowLabel(run(), &rows, 1, 2, false, -1), "6");
    // Multi-scenario display starts every label with three blanks; the marker then comes from the results file,
    // and none is open here.
    EXPECT_EQ(SOLVMOD::GetSummaryRowLabel(run(), &rows, 1, 1, true, -1), "   5");
    // A table without such rows gets the spacer alone.
    EXPECT_EQ(SOLVMOD::GetSummaryRowLabel(run(), &rows, 99, 1, true, -1), "   ");
}

TEST_F(RowLabelTest, OnlyTheClosedPathOfAThreeWayValveIsMarked) {
    // Both rows show the same valve, junction 3; the sign of the object index tells the paths
    // apart. Condition 4 marks the negative row and condition 3 the positive one.
    rows.rows = {{3, 3, "12 [P5]"}, {-3, 3, "12 [P9]"}};
    run().net.Jct(3).SpecialConditionSolver = 4;
    EXPECT_EQ(SOLVMOD::GetSummaryRowLabel(run(), &rows, 23, 1, false, -1), "12 [P5]");
    EXPECT_EQ(SOLVMOD::GetSummaryRowLabel(run(), &rows, 23, 2, false, -1), "X12 [P9]");
    run().net.Jct(3).SpecialConditionSolver = 3;
    EXPECT_EQ(SOLVMOD::GetSummaryRowLabel(run(), &rows, 23, 1, false, -1), "X12 [P5]");
    EXPECT_EQ(SOLVMOD::GetSummaryRowLabel(run(), &rows, 23, 2, false, -1), "12 [P9]");
}

// A closed row is marked with the closed symbol of the run's model, which need not be the model in use.
TEST_F(RowLabelTest, AClosedRowIsMarkedWithTheRunsModelsSymbol) {
    testsupport::ModelOfItsOwn other;
    other.pieces.Pipes.WorkspacePrefs.ClosedSymbolJunctions = "#";
    // The fixture's own model still has "X" as its symbol, so "#5" can come only from the model
    // set as the network's Source.
    run().net.Source = other.model;
    rows.rows = {{1, 1, " 5 "}};
    run().net.Jct(1).SpecialConditionSolver = 1;
    EXPECT_EQ(SOLVMOD::GetSummaryRowLabel(run(), &rows, 1, 1, false, -1), "#5");
}

// A run that closed junction 2 at its step 3: the archived special condition marks it in extended time.
class ClosedAtStepThree : public resultstest::FakeRun {
public:
    // 61 is the parameter GetSummaryRowLabel asks for on rows that are not pipe rows.
    ClosedAtStepThree() : FakeRun(true) { archive[1][61] = 1; }
    std::vector<double> Values(const SOLVMOD::NetworkRun& from, SOLVMOD::TransientObjectType table, int16_t id,
                               const std::vector<int32_t>& indexes) override {
        // Only data set 1 carries the code, in the second position, which is junction 2. The test
        // expects it back at step 3 and a 0 at step 6.
        if (table == SOLVMOD::TransientObjectType::Junction && id == 61)
            return {0, dataSet == 1 ? 1.0 : 0.0, 0, 0};
        return FakeRun::Values(from, table, id, indexes);
    }
};

TEST_F(RowLabelTest, AtASavedStepTheArchivedConditionMarksTheRow) {
    testsupport::TempFolder folder("stravo-row-labels");
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    const std::string savedModel = OpenModel().Document().ModelFilePath;
    // Set before the results file is created and restored at the end, since the open model
    // outlives this test.
    OpenModel().Document().ModelFilePath = (folder / "labels.sfm").string();
    ClosedAtStepThree file;
    {
        // The source is linked for this block only; the label calls below run after it ends and
        // depend on the reopened file.
        Link<SOLVMOD::TransientOutputSource>::Scoped source(&file);
        ASSERT_EQ(ResultsState().TransientOutput.CreateAndOpenFile(file.solved()), 0);
        for (file.dataSet = 0; file.dataSet <= 4; ++file.dataSet) ASSERT_EQ(ResultsState().TransientOutput.WriteCurrentOutput(file.solved()), 0);
        ResultsState().TransientOutput.CloseFile(false);
        ResultsState().TransientOutput.OpenFile(model, false, 0, false);
    }
    rows.rows = {{2, 2, "6"}};
    // The list row is 1, but its object index 2 is what is looked up in the file. Row 0, tried
    // below, returns 0 before any file is read.
    EXPECT_EQ(SOLVMOD::GetArchivedRowCode(run(), &rows, 1, 1, 61, 3), 1);
    EXPECT_EQ(SOLVMOD::GetArchivedRowCode(run(), &rows, 1, 1, 61, 6), 0);
    EXPECT_EQ(SOLVMOD::GetArchivedRowCode(run(), &rows, 1, 0, 61, 3), 0);
    // A step of 0 or more reads the file and not the network, so junction 2 is marked although its
    // condition in the network was never set.
    EXPECT_EQ(SOLVMOD::GetSummaryRowLabel(run(), &rows, 1, 1, false, 3), "X6");
    EXPECT_EQ(SOLVMOD::GetSummaryRowLabel(run(), &rows, 1, 1, false, 6), "6");
    ResultsState().TransientOutput.CloseFile(true);
    model.Files().ScenarioManager.reset();
    OpenModel().Document().ModelFilePath = savedModel;
}

}  // namespace
