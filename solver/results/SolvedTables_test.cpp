// The pipe and junction output tables and their text built from a solved model by the core alone: no window
// target is linked into this test, and the tables are measured by the test's own fixed-pitch measure.
#include "solver/results/ResultsState.h"
#include "solver/results/JunctionOutputTable.h"
#include "solver/results/PipeOutputTable.h"

#include "document/DocumentRun.h"
#include "files/OutputControl.h"
#include "solver/connect/SolvedAirRunTestSupport.h"
#include "solver/connect/PipeFlowHandCalculation.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunStatus.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace SOLVMOD {
namespace pipetablerun {

constexpr double kDiameterFeet = 2.0 / 12.0, kLengthFeet = 200.0;
constexpr float kFriction = 0.02f;

// Every letter 100 twips wide.
class FixedPitch : public OutputTextMeasure {
public:
    int TextWidth(const std::string& text) const override { return 100 * static_cast<int>(text.size()); }
};

COutputParam column(int16_t id, const std::string& header, const std::string& units) {
    COutputParam param;
    param.ID = id;
    param.HeaderText(header);
    param.Units = units;
    param.UnitType = -1;
    return param;
}

// The flow (lbm/s) that isothermal flow of air from 100 psia at 70 deg. F leaves at outletPsia through the pipe:
// bisection on the hand calculation's outlet pressure, which falls as the flow rises.
double handCalculatedFlow(double outletPsia) {
    double low = 0.0, high = 10.0;
    for (int i = 0; i < 100; ++i) {
        const double mid = 0.5 * (low + high);
        const double outlet =
            handcalc::IsothermalOutletStagnation(100.0, 529.67, mid, kDiameterFeet, kLengthFeet, kFriction);
        (outlet > outletPsia ? low : high) = mid;
    }
    return 0.5 * (low + high);
}

// Tank J1 (100 psia, 70 deg. F) -P1-> tank J2 (90 psia), air, 2 in. by 200 ft with f = 0.02, solved.
class PipeOutputTableRun : public SolvedAirRun {
protected:
    void SetUp() override {
        airTank(1, 100.0f);
        airTank(2, 90.0f);
        frictionPipe(1, 1, 2, kDiameterFeet, kLengthFeet, kFriction);
        ASSERT_NO_FATAL_FAILURE(solve());
    }

    COutputParam flow = column(4, "Mass Flow", "lbm/sec");
    COutputParam inlet = column(11, "P Stag. In", "psia");
    COutputParam outlet = column(12, "P Stag. Out", "psia");
};

TEST_F(PipeOutputTableRun, TheSolvedPipeTableHoldsTheTanksPressuresAndTheHandCalculatedFlow) {
    const std::vector<PipeOutputRow> rows = SolvedPipeRows(run_.solveParts());
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Label, "1");
    PipeTableSettings settings;
    settings.WrapHeaders = false;
    const PipeOutputTable table = BuildPipeOutputTable({&flow, &inlet, &outlet}, rows,
                                                       SolvedPipeTableSource(run_.solveParts(), nullptr, rows), settings, FixedPitch());
    ASSERT_EQ(table.Text.Rows(), 2);
    ASSERT_EQ(table.Text.Cols(), 4);
    EXPECT_EQ(table.Text.Cell(0, 0), "Pipe");
    EXPECT_EQ(table.Text.Cell(0, 1), "Mass Flow\r\n(lbm/sec)");
    EXPECT_EQ(table.Text.Cell(1, 0), "1");
    // The supply tank's pressure stands at the inlet, four significant digits.
    EXPECT_EQ(table.Text.Cell(1, 2), "100.0");
    // The flow agrees with isothermal flow from 100 psia to the outlet pressure shown (the solve is adiabatic:
    // within 2 %).
    const double outletPsia = std::strtod(table.Text.Cell(1, 3).c_str(), nullptr);
    ASSERT_GT(outletPsia, 89.0);
    ASSERT_LT(outletPsia, 95.0);
    const double expected = handCalculatedFlow(outletPsia);
    EXPECT_NEAR(std::strtod(table.Text.Cell(1, 1).c_str(), nullptr), expected, 0.02 * expected);
    // Each column is as wide as its widest line and two letters: "(lbm/sec)" or the flow's digits.
    EXPECT_EQ(table.ColumnWidths[1], 100 * (static_cast<int>(std::string("(lbm/sec)").size()) + 2));
    EXPECT_EQ(table.ColumnWidths[0], 100 * (4 + 2));

    // The output text file's section: headings over an empty line, then the pipe's row, right-aligned.
    std::vector<std::string> lines;
    WriteTableAsText(lines, table.Text, false);
    ASSERT_GE(lines.size(), 4u);
    const std::string flowText = table.Text.Cell(1, 1), outletText = table.Text.Cell(1, 3);
    EXPECT_EQ(lines[0], "Pipe   Mass Flow  P Stag. In  P Stag. Out ");
    EXPECT_EQ(lines[1], "       (lbm/sec)      (psia)       (psia) ");
    EXPECT_EQ(lines[2], " ");
    // Columns of the widest line and two blanks ("(lbm/sec)", "P Stag. In", "P Stag. Out"), the labels' one.
    EXPECT_EQ(lines[3], "    1" + std::string(11 - flowText.size(), ' ') + flowText + "       100.0" +
                            std::string(13 - outletText.size(), ' ') + outletText + " ");
}

// The tables read the run they are made with: with another, empty run the document's, the solved run's pipe and
// junction tables still show its rows and the hand-calculated flow.
TEST_F(PipeOutputTableRun, TheTablesShowTheRunTheyAreHandedWhileAnotherIsCurrent) {
    RunState other;
    ShowDocumentRun shown(other);
    const NetworkRun solved = run_.solveParts();
    const std::vector<PipeOutputRow> pipeRows = SolvedPipeRows(solved);
    ASSERT_EQ(pipeRows.size(), 1u);
    PipeTableSettings settings;
    settings.WrapHeaders = false;
    const PipeOutputTable pipes = BuildPipeOutputTable({&flow, &inlet, &outlet}, pipeRows,
                                                       SolvedPipeTableSource(solved, nullptr, pipeRows), settings,
                                                       FixedPitch());
    ASSERT_EQ(pipes.Text.Rows(), 2);
    EXPECT_EQ(pipes.Text.Cell(1, 2), "100.0");
    const double outletPsia = std::strtod(pipes.Text.Cell(1, 3).c_str(), nullptr);
    ASSERT_GT(outletPsia, 89.0);
    ASSERT_LT(outletPsia, 95.0);
    const double expected = handCalculatedFlow(outletPsia);
    EXPECT_NEAR(std::strtod(pipes.Text.Cell(1, 1).c_str(), nullptr), expected, 0.02 * expected);

    COutputParam through = column(29, "Mass Flow Rate Thru Jct", "lbm/sec");
    const std::vector<JunctionOutputRow> jctRows = SolvedJunctionRows(solved);
    ASSERT_EQ(jctRows.size(), 2u);
    const JunctionOutputTable junctions = BuildJunctionOutputTable(
        {&through}, jctRows, SolvedJunctionTableSource(solved, nullptr, jctRows), JunctionTableSettings{}, FixedPitch());
    ASSERT_EQ(junctions.Text.Rows(), 3);
    EXPECT_EQ(junctions.Text.Cell(1, 1), pipes.Text.Cell(1, 1));
    EXPECT_EQ(junctions.Text.Cell(2, 1), pipes.Text.Cell(1, 1));
}

// Both tanks pass the pipe's flow: the junction table's flow through each is the pipe table's flow, in the
// same text.
TEST_F(PipeOutputTableRun, EachTankOfTheSinglePipePassesThePipesFlow) {
    const std::vector<PipeOutputRow> pipeRows = SolvedPipeRows(run_.solveParts());
    const PipeOutputTable pipes = BuildPipeOutputTable({&flow}, pipeRows, SolvedPipeTableSource(run_.solveParts(), nullptr, pipeRows),
                                                       PipeTableSettings{}, FixedPitch());
    COutputParam through = column(29, "Mass Flow Rate Thru Jct", "lbm/sec");
    const std::vector<JunctionOutputRow> rows = SolvedJunctionRows(run_.solveParts());
    ASSERT_EQ(rows.size(), 2u);
    const JunctionOutputTable junctions = BuildJunctionOutputTable(
        {&through}, rows, SolvedJunctionTableSource(run_.solveParts(), nullptr, rows), JunctionTableSettings{}, FixedPitch());
    ASSERT_EQ(junctions.Text.Rows(), 3);
    EXPECT_EQ(junctions.Text.Cell(0, 0), "Jct");
    EXPECT_EQ(junctions.Text.Cell(1, 0), "1");
    EXPECT_EQ(junctions.Text.Cell(2, 0), "2");
    EXPECT_EQ(junctions.Text.Cell(1, 1), pipes.Text.Cell(1, 1));
    EXPECT_EQ(junctions.Text.Cell(2, 1), pipes.Text.Cell(1, 1));
    // The flow's digits are narrower than the heading: the wrapped heading breaks the name over two lines.
    ASSERT_NE(through.HeaderText3Lines(), through.HeaderText2LineFeeds());
    EXPECT_EQ(junctions.Text.Cell(0, 1), through.HeaderText3Lines());
}

// Seven parameter columns: two blocks of at most five, the labels in front of each; a column without any text
// is left blank unless the empty columns are measured too.
TEST(OutputTextTableLayout, BlocksOfFiveColumnsAndBlankEmptyColumns) {
    OutputTextTable table;
    table.Cells = {{"Jct", "A", "B", "C", "D", "E", "F", "G"}, {"1", "1.5", " ", "3", "4", "5", "6", "77"}};
    std::vector<std::string> lines;
    WriteTableAsText(lines, table, false);
    const std::vector<std::string> expected = {
        "Jct     A    C  D  E ", " ", "   1  1.5    3  4  5 ", "", "Jct   F   G ", " ", "   1  6  77 ", "",
    };
    EXPECT_EQ(lines, expected);
    lines.clear();
    WriteTableAsText(lines, table, true);
    EXPECT_EQ(lines[0], "Jct     A  B  C  D  E ");
}

}  // namespace pipetablerun
}  // namespace SOLVMOD
