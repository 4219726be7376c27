#include "design/optimizer/ConstraintTables.h"
#include "design/optimizer/ConstraintOutputTexts.h"

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/CConstraintSet.h"
#include "design/optimizer/OptimizationLinks.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/PipeSizeRanges.h"
#include "design/optimizer/RangeEndCautions.h"
#include "foundation/ModelDocument.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "files/SettingsRecords.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRunData.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/Preferences.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/run/RunDriver.h"
#include "testsupport/TempFolder.h"
#include "design/optimizer/OptimizationState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "model/pipes/CPipe.h"
#include "document/DocumentRun.h"
#include "solver/run/RunState.h"
#include "solver/network/NetworkSolveData.h"

#include <gtest/gtest.h>

#include <cmath>
#include "files/Model.h"

namespace constrainttablestest {

using namespace Optimization;

// Tank J1 at 100 psia -> pipe 1 (0.2 ft) -> branch J2 -> pipe 5 (0.4 ft) -> outflow J3 of 0.8 lbm/s, solved.
class ConstraintTables : public SOLVMOD::AirModelTest {
protected:
    ConstraintTables() {
        OpenModel().Document().ModelFilePath = (folder / "tables.svx").string();
        InitializeConstraintManagers(OpenModel());
        model.Files().OptimizationControl.Level = 0;
        airTank(1, 100.0f);
        add(1, 2);
        CJctFlowKnown& out = as<CJctFlowKnown>(add(3, 3));
        out.FlowType = 1;
        out.FlowValue = 0.8f;
        out.FlowUnits = "lbm/sec";
        out.PositionCode = FlowKnownPosition::Outflow;
        frictionPipe(1, 1, 2, 0.2, 100.0, 0.02f);
        frictionPipe(5, 2, 3, 0.4, 100.0, 0.02f);
        ClearOptimizerArrays();
    }
    ~ConstraintTables() override {
        ClearOptimizationSets(OpenModel());
        ClearOptimizerArrays();
        model.Files().OptimizationControl = saved_;
    }
    static int16_t velocitySet(const std::string& name, std::vector<float> limits) {
        const int16_t set = OptimizationOf(OpenModel()).PipeConstraintMgr.CreateConstraintSet(name);
        for (float limit : limits) OptimizationOf(OpenModel()).PipeConstraintMgr.ConstraintSet(set)->AddConstraintParam(1, "", limit, "feet/sec");
        return set;
    }
    std::vector<int32_t> order() const { return {1, 2}; }

    testsupport::TempFolder folder;
    ControlRecordObjective objective{model};
    Link<OptimizationObjective>::Scoped objectiveLink{&objective};

private:
    OptimizationControlRecord saved_ = model.Files().OptimizationControl;
};

TEST_F(ConstraintTables, CellsStatusesColoursLabelsAndWarnings) {
    ASSERT_EQ(SOLVMOD::RunModel(StartDocumentRun(), model).Status, 0);
    // The measured velocities, through a set whose limit nothing reaches.
    velocitySet("Probe", {1000.0f});
    model.PipeList().Pipes[1].ConstraintNames = {"Probe"};
    model.PipeList().Pipes[2].ConstraintNames = {"Probe"};
    const ConstraintTable probe = BuildPipeConstraintTable(DocumentRun().solveParts(), order());
    ASSERT_EQ(probe.Cells.size(), 2u);
    const double v1 = probe.Cells[0][0].Value, v5 = probe.Cells[1][0].Value;
    ASSERT_GT(v1, 4.0 * v5);  // the wider pipe is far slower
    ClearOptimizationSets(OpenModel());
    InitializeConstraintManagers(OpenModel());

    // Set A: just above pipe 1's velocity (active for pipe 1, satisfied for pipe 5); set B: two limits below it.
    const auto activeLimit = static_cast<float>(v1 * 1.01);
    velocitySet("A", {activeLimit});
    velocitySet("B", {static_cast<float>(v1 * 0.5), static_cast<float>(v1 * 0.4)});
    model.PipeList().Pipes[1].ConstraintNames = {"A", "B"};
    model.PipeList().Pipes[2].ConstraintNames = {"A"};
    model.PipeList().Pipes[2].SpecialCondition(1);
    // Pipe 5 was active at the continuous optimum of a discrete optimization.
    model.Files().OptimizationControl.Level = 5;
    model.PipeList().Pipes[2].ResetContinousConstraintStatus(OptimizationOf(OpenModel()).PipeConstraintMgr.GetMaxParamPerSet());
    model.PipeList().Pipes[2].ContinousConstraintStatus(1, 1, 1);

    const ConstraintTable table = BuildPipeConstraintTable(DocumentRun().solveParts(), order());
    ASSERT_EQ(table.Headers.size(), 4u);
    EXPECT_EQ(table.Headers[0], "Pipe");
    const std::string typeName = OptimizationOf(OpenModel()).PipeConstraintMgr.ConstraintTypeName(OptimizationOf(OpenModel()).PipeConstraintMgr.GetConstrintIndexFromID(1));
    EXPECT_EQ(table.Headers[1], typeName + "\r\n< " + CommonNumbers::textOfSingle(activeLimit) + " feet/sec\r\n[A]");
    EXPECT_EQ(table.Headers[3].substr(table.Headers[3].size() - 3), "[B]");
    EXPECT_EQ(table.RowLabels, (std::vector<std::string>{"1", "5X"}));

    const auto statusAndColour = [&](size_t r, size_t c) {
        return std::make_pair(table.Cells[r][c].Status, ConstraintStatusColour(table.Cells[r][c].Status));
    };
    EXPECT_EQ(statusAndColour(0, 0), std::make_pair(int16_t{1}, 65535));
    EXPECT_EQ(statusAndColour(0, 1), std::make_pair(int16_t{2}, 255));
    EXPECT_EQ(statusAndColour(0, 2), std::make_pair(int16_t{2}, 255));
    EXPECT_EQ(statusAndColour(1, 0), std::make_pair(int16_t{3}, 16776960));
    // Pipe 5 does not use set B: empty, uncoloured cells.
    EXPECT_EQ(statusAndColour(1, 1), std::make_pair(int16_t{-1}, -1));
    EXPECT_TRUE(table.Cells[1][2].Text.empty());
    EXPECT_FALSE(table.Cells[0][0].Text.empty());

    // Two violated constraints in one row: two lines, in column order.
    ASSERT_EQ(table.WarningLines.size(), 2u);
    const std::string start = "***CRITICAL WARNING*** Constraint Violated: Pipe P1 -- " + typeName + " = ";
    for (const std::string& line : table.WarningLines) {
        EXPECT_EQ(line.substr(0, start.size()), start);
        EXPECT_NE(line.find("(Constraint = "), std::string::npos);
        EXPECT_EQ(line.substr(line.size() - 10), " feet/sec)");
    }
    EXPECT_LT(table.WarningLines[1].find(CommonNumbers::FormatNumberSignificant(v1 * 0.4, v1 * 0.4, v1 * 0.4, 4).substr(0, 3)),
              std::string::npos);

    // At a continuous optimization nothing is cyan.
    model.Files().OptimizationControl.Level = 4;
    EXPECT_EQ(BuildPipeConstraintTable(DocumentRun().solveParts(), order()).Cells[1][0].Status, 0);
}

TEST_F(ConstraintTables, NoListedObjectOrNoUsedSetLeavesAnEmptyTable) {
    EXPECT_TRUE(BuildPipeConstraintTable(DocumentRun().solveParts(), order()).Empty());  // no sets
    velocitySet("Unused", {50.0f});
    model.PipeList().Pipes[1].ConstraintNames = {"Other"};
    EXPECT_TRUE(BuildPipeConstraintTable(DocumentRun().solveParts(), order()).Empty());
    model.PipeList().Pipes[1].ConstraintNames = {"Unused"};
    model.PipeList().Pipes[1].ShowInOutput = false;
    EXPECT_TRUE(BuildPipeConstraintTable(DocumentRun().solveParts(), order()).Empty());
    model.PipeList().Pipes[1].ShowInOutput = true;
    model.PipeList().Pipes[1].PipeClosedBy = "Special Condition";
    EXPECT_TRUE(BuildPipeConstraintTable(DocumentRun().solveParts(), order()).Empty());
}

TEST_F(ConstraintTables, TheGeneralJunctionTableListsAConstrainedValveWithItsSymbol) {
    // A valve (type 8) that takes general junction constraints, unsolved: its cell has no value. The document's run
    // is started anew, since an earlier test's may hold results for a junction 4.
    StartDocumentRun();
    CJctCommon& valve = add(8, 4);
    auto* names = dynamic_cast<JctConstraintNames*>(valve.SpecificJunctionType());
    ASSERT_NE(names, nullptr);
    ASSERT_TRUE(valve.JctUsesGeneralConstraints());
    const int16_t set = OptimizationOf(OpenModel()).JctConstraintMgr.CreateConstraintSet("Drop");
    ASSERT_GT(OptimizationOf(OpenModel()).JctConstraintMgr.ConstraintSet(set)->AddConstraintParam(308, "", 5.0f, "psid"), 0);
    OptimizationOf(OpenModel()).JctConstraintMgr.CreateConstraintSet("Unused");
    names->AddConstraintName("Drop");
    valve.SpecialCondition(1);
    model.WorkspacePrefs().ClosedSymbolJunctions = "X";
    const std::vector<int32_t> junctions{1, 2, 3, 4};
    const ConstraintTable table = BuildJunctionConstraintTable(DocumentRun().solveParts(), 0, junctions);
    ASSERT_FALSE(table.Empty());
    ASSERT_EQ(table.Headers.size(), 2u);  // the unused set gets no column
    EXPECT_EQ(table.Headers[0], "Jct");
    EXPECT_EQ(table.Headers[1], "Pressure Drop Stagnation Maximum\r\n< 5 psid\r\n[Drop]");
    EXPECT_EQ(table.RowLabels, (std::vector<std::string>{"4X"}));
    EXPECT_EQ(table.Cells[0][0].Status, 0);  // a quantity without a value counts as satisfied
    EXPECT_TRUE(table.WarningLines.empty());
    // The valve belongs to neither the compressor nor the control valve table.
    EXPECT_TRUE(BuildJunctionConstraintTable(DocumentRun().solveParts(), 17, junctions).Empty());
    EXPECT_TRUE(BuildJunctionConstraintTable(DocumentRun().solveParts(), 9, junctions).Empty());
}

}  // namespace constrainttablestest

namespace constrainttablestest {

// Output built without the window takes the same table as text: the headers as row 0, then each row's label and
// cells; the cost parts stay the cost layer's.
TEST_F(ConstraintTables, TheTextTableHoldsTheHeadersLabelsAndCellTexts) {
    ASSERT_EQ(SOLVMOD::RunModel(StartDocumentRun(), model).Status, 0);
    ConstraintOutputTexts texts{model};
    EXPECT_FALSE(texts.HasPipeConstraintSets());
    EXPECT_EQ(texts.PipeConstraintTable(DocumentRun().solveParts(), order()).Rows(), 0);
    velocitySet("A", {1000.0f});
    model.PipeList().Pipes[1].ConstraintNames = {"A"};
    model.PipeList().Pipes[2].ConstraintNames = {"A"};
    EXPECT_TRUE(texts.HasPipeConstraintSets());
    EXPECT_FALSE(texts.HasJunctionConstraintSets(17));
    const ConstraintTable table = BuildPipeConstraintTable(DocumentRun().solveParts(), order());
    const SOLVMOD::OutputTextTable text = texts.PipeConstraintTable(DocumentRun().solveParts(), order());
    ASSERT_EQ(text.Rows(), 3);
    EXPECT_EQ(text.Cells[0], table.Headers);
    EXPECT_EQ(text.Cells[1], (std::vector<std::string>{"1", table.Cells[0][0].Text}));
    EXPECT_EQ(text.Cells[2], (std::vector<std::string>{"5", table.Cells[1][0].Text}));
    // The cells carry the measured velocity: the narrow pipe's is the larger one.
    EXPECT_GT(std::stod(text.Cells[1][1]), std::stod(text.Cells[2][1]));
}

}  // namespace constrainttablestest

namespace constrainttablestest {

// The output's constraint tables and warning lines are those of the run they are handed: a run solved beside the
// document's gives its velocities and its violations, while the document's own run, solved nowhere, gives none.
TEST_F(ConstraintTables, TheTablesAndWarningsReadTheRunTheyAreHandedNotTheDocumentsRun) {
    StartDocumentRun();  // the document's run holds no solution
    SOLVMOD::RunState own;
    ASSERT_EQ(SOLVMOD::RunModel(own, model).Status, 0);
    velocitySet("Probe", {1000.0f});
    model.PipeList().Pipes[1].ConstraintNames = {"Probe"};
    model.PipeList().Pipes[2].ConstraintNames = {"Probe"};
    const double v1 = BuildPipeConstraintTable(own.solveParts(), order()).Cells[0][0].Value;
    const double v5 = BuildPipeConstraintTable(own.solveParts(), order()).Cells[1][0].Value;
    ASSERT_GT(v1, 4.0 * v5);  // a solution: the narrow pipe is far faster
    EXPECT_NE(BuildPipeConstraintTable(DocumentRun().solveParts(), order()).Cells[0][0].Value, v1);

    ConstraintOutputTexts texts{model};
    const SOLVMOD::OutputTextTable text = texts.PipeConstraintTable(own.solveParts(), order());
    ASSERT_EQ(text.Rows(), 3);
    EXPECT_NEAR(std::stod(text.Cells[1][1]), v1, 1e-3 * v1);
    EXPECT_NE(texts.PipeConstraintTable(DocumentRun().solveParts(), order()).Cells[1][1], text.Cells[1][1]);

    // A limit between the two velocities: the handed run violates it in pipe 1 only; the document's run nowhere.
    ClearOptimizationSets(OpenModel());
    InitializeConstraintManagers(OpenModel());
    velocitySet("Between", {static_cast<float>(std::sqrt(v1 * v5))});
    model.PipeList().Pipes[1].ConstraintNames = {"Between"};
    model.PipeList().Pipes[2].ConstraintNames = {"Between"};
    RangeEndCautionLines cautions{model};
    const std::vector<std::string> lines = cautions.PipeConstraintWarnings(own.solveParts(), order());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("Pipe P1 "), std::string::npos);
    EXPECT_TRUE(cautions.PipeConstraintWarnings(DocumentRun().solveParts(), order()).empty());
}

}  // namespace constrainttablestest
