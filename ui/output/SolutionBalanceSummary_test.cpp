/*
 * Hands hand-made junction records straight to the fill routine and reads the summary grid back as
 * text, so no solve takes part. The fixture shows one Output window form, and one test fills it
 * several times to see what a refill leaves behind. Row 0 holds the headings; a junction then
 * takes one row per connected pipe, a system row when it has a boundary flow, and a total.
 */
#include "ui/output/SolutionBalanceSummary.h"

#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::BalanceJunction;

class SolutionBalanceSummary : public UnitsTest {
protected:
    SolutionBalanceSummary() { form.Show(); }
    OutputForm form{OpenModel()};
    const platform::ui::Grid& grid() const { return *form.GRD_Summary(11); }
    std::vector<std::string> row(int r) const {
        std::vector<std::string> cells;
        for (int col = 0; col < 4; ++col) cells.push_back(grid().textMatrix(r, col));
        return cells;
    }
};

// Branch 1 sends 2 lbm/sec out of the system through its boundary; pipe 1 brings it in at its outlet end.
BalanceJunction branchWithOutflow() {
    BalanceJunction jct;
    jct.JunctionText = "1   (Outlet)";
    // The last two numbers are the energy carried at the pipe's inlet and outlet end. With sign 1
    // the outlet's 1,000 is shown; the boundary flow of -2 times 500 gives -1,000, so the total is
    // zero.
    jct.Connections = {{1, "1   (Feed)", 2.0, 1010.0, 1000.0}};
    jct.HasBoundaryFlow = true;
    jct.BoundaryFlow = -2.0;
    jct.InletStagnationEnthalpy = 500.0;
    return jct;
}

TEST_F(SolutionBalanceSummary, BoundaryOutflowCarriesTheJunctionsEnthalpyOut) {
    BalanceJunction supply;
    supply.JunctionText = "2   (Supply)";
    supply.Connections = {{-1, "1   (Feed)", 2.0, 1010.0, 1000.0}};
    supply.HasBoundaryFlow = true;
    supply.BoundaryFlow = 2.0;
    SOLVMOD::FillSolutionBalanceSummary(form, {branchWithOutflow(), supply}, {});
    ASSERT_EQ(grid().rows(), 7);
    EXPECT_EQ(row(1), (std::vector<std::string>{"1   (Outlet)", "1   (Feed)", "2.000", "1,000"}));
    EXPECT_EQ(row(2), (std::vector<std::string>{"", "In/Out of System", "-2.000", "-1,000"}));
    EXPECT_EQ(row(3), (std::vector<std::string>{"", "TOTAL", "0.000", "0.000"}));
    EXPECT_EQ(row(4), (std::vector<std::string>{"2   (Supply)", "1   (Feed)", "-2.000", "-1,010"}));
    EXPECT_EQ(row(5), (std::vector<std::string>{"", "In/Out of System", "2.000", "0.000"}));
    EXPECT_EQ(grid().cellBackColor(1, 0), platform::ui::vbButtonFace);
    EXPECT_EQ(grid().cell(1, 0).border.top, 0);
    EXPECT_EQ(grid().cell(4, 0).border.top, 2);
    EXPECT_EQ(grid().textMatrix(0, 2), "Mass Flow\r\n(lbm/sec)");
}

TEST_F(SolutionBalanceSummary, OutflowEnergyDoesNotDependOnTheMassFlowUnit) {
    SOLVMOD::BalanceSummarySettings settings;
    settings.MassFlowUnit = "lbm/hr";
    BalanceJunction jct = branchWithOutflow();
    // 7200 lbm/hr over 3600 is 2 lbm/sec, times 500 gives 1,000 again; without the conversion the
    // row would read 3,600,000.
    jct.BoundaryFlow = -7200.0;  // 2 lbm/sec
    jct.Connections.clear();
    SOLVMOD::FillSolutionBalanceSummary(form, {jct}, settings);
    EXPECT_EQ(row(1)[3], "-1,000");
}

TEST_F(SolutionBalanceSummary, UndefinedBoundaryUnitHasNoSystemRowAndRebuildsLeaveNoStaleRows) {
    BalanceJunction jct = branchWithOutflow();
    jct.HasBoundaryFlow = false;
    SOLVMOD::FillSolutionBalanceSummary(form, {branchWithOutflow(), branchWithOutflow()}, {});
    EXPECT_EQ(grid().rows(), 7);
    SOLVMOD::BalanceSummarySettings again;
    again.First = false;
    SOLVMOD::FillSolutionBalanceSummary(form, {jct}, again);
    // Seven rows shrink to three: headings, one pipe and its total. The later call with Show off
    // leaves these three standing.
    ASSERT_EQ(grid().rows(), 3);
    EXPECT_EQ(row(2)[1], "TOTAL");
    EXPECT_EQ(form.TBS_OutputGeneral.count(), 1);
    SOLVMOD::BalanceSummarySettings hidden;
    hidden.Show = false;
    SOLVMOD::FillSolutionBalanceSummary(form, {}, hidden);
    EXPECT_EQ(grid().rows(), 3);
}

}  // namespace
