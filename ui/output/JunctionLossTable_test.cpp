/*
 * Checks which junctions the multiple losses table lists and how the listed ones are laid out. The
 * first test calls the listing rule alone, without a form. The others build the table in a shown
 * form and read back its cells, borders and tab. The junction helper supplies entries whose pipe
 * numbers and losses can be worked out from its arguments.
 */
#include "ui/output/JunctionLossTable.h"

#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::JunctionLossEntry;

// Pipe 1 gets a positive end number and the others negative ones, which the table shows as "In"
// and "Out". Pipes are numbered 10 * number + p, so junction 6 has pipes 61 and 62, with loss
// factors 0.5 and 1.0.
JunctionLossEntry junction(int16_t number, int16_t type, int pipes, double loss = 0.0) {
    JunctionLossEntry jct;
    jct.Number = number;
    jct.JctType = type;
    for (int p = 1; p <= pipes; ++p)
        jct.Pipes.push_back({p == 1 ? p : -p, static_cast<int16_t>(10 * number + p), loss * p, 0.5 * p});
    return jct;
}

TEST(JunctionLossTableRules, WhichJunctionsAreListed) {
    JunctionLossEntry teeZeroType2 = junction(1, 7, 3);
    teeZeroType2.LossType = 2;
    JunctionLossEntry teeZeroOther = junction(2, 7, 3);
    teeZeroOther.LossType = 1;
    JunctionLossEntry branchFlow = junction(3, 1, 2, 0.1);
    branchFlow.BoundaryFlow = 0.5;
    // Differs from the listed branch only in its boundary flow, so that value alone decides the
    // result.
    JunctionLossEntry branchTiny = branchFlow;
    branchTiny.BoundaryFlow = 1e-9;
    JunctionLossEntry hidden = junction(4, 1, 3, 0.1);
    hidden.ShowInOutput = false;
    struct Case { JunctionLossEntry jct; bool listed; const char* what; };
    const Case cases[] = {
        {teeZeroType2, false, "tee, zero losses, loss type 2"},
        {teeZeroOther, true, "tee, zero losses, other loss type"},
        {junction(5, 2, 1, 0.1), false, "tank with one pipe"},
        {junction(6, 2, 2, 0.1), true, "tank with two pipes"},
        {branchFlow, true, "branch with boundary flow"},
        {branchTiny, false, "branch with negligible boundary flow"},
        {hidden, false, "hidden junction"},
        {junction(7, 8, 2, 0.1), false, "valve with two pipes"},
    };
    for (const Case& c : cases) EXPECT_EQ(SOLVMOD::IsListedInJunctionLossTable(c.jct), c.listed) << c.what;
}

class JunctionLossTable : public UnitsTest {
protected:
    JunctionLossTable() { form.Show(); }
    OutputForm form{OpenModel()};
};

TEST_F(JunctionLossTable, OneRowPerConnectedPipe) {
    // The builder removes this tab but does not add it, so the test adds it first to see that it
    // stays.
    form.TBS_OutputJunctions.Add(-1, "Junction Loss Table", "Multiple Losses");
    SOLVMOD::JunctionLossColumns columns;
    columns.ShowLoss = false;
    SOLVMOD::BuildJunctionLossTable(form, {junction(6, 2, 2, 0.25), junction(8, 1, 3, 0.5)}, columns);
    const platform::ui::Grid& grid = form.GRD_JunctionLoss;
    ASSERT_EQ(grid.cols(), 4);
    // One heading row, two rows for junction 6 and three for junction 8.
    ASSERT_EQ(grid.rows(), 6);
    EXPECT_EQ(grid.textMatrix(1, 0), "6");
    EXPECT_EQ(grid.textMatrix(1, 1), "P61");
    EXPECT_EQ(grid.textMatrix(1, 2), "In");
    // The junction number stands only on the first of its rows.
    EXPECT_EQ(grid.textMatrix(2, 0), "");
    EXPECT_EQ(grid.textMatrix(2, 2), "Out");
    EXPECT_EQ(grid.textMatrix(2, 3), "1.000");
    // Row 3 is the first row of junction 8, where the dividing line belongs.
    EXPECT_EQ(grid.cell(3, 0).border.top, 2);
    EXPECT_EQ(grid.textMatrix(0, 3), "K");
    EXPECT_GE(form.TBS_OutputJunctions.findKey("Junction Loss Table"), 1);
}

TEST_F(JunctionLossTable, NoListedJunctionRemovesTheTab) {
    form.TBS_OutputJunctions.Add(-1, "Junction Loss Table", "Multiple Losses");
    // A tank with a single pipe is not listed, which leaves the table without data rows.
    SOLVMOD::BuildJunctionLossTable(form, {junction(5, 2, 1, 0.1)}, {});
    EXPECT_LT(form.TBS_OutputJunctions.findKey("Junction Loss Table"), 1);
    EXPECT_FALSE(form.GRD_JunctionLoss.visible());
}

}  // namespace
