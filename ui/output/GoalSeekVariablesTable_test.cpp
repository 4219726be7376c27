/*
 * Checks what the goal seek variables leave in the output form's grid and whether a tab for them
 * joins the General section. The fixture shows a form and holds three entries, the second with its
 * first field false. Each test passes entries and settings to the writer, then reads the grid and
 * tab strip back.
 */
#include "ui/output/GoalSeekVariablesTable.h"

#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using SOLVMOD::GoalVariableEntry;

class GoalSeekVariablesTable : public UnitsTest {
protected:
    GoalSeekVariablesTable() { form.Show(); }
    OutputForm form{OpenModel()};
    std::vector<GoalVariableEntry> variables = {
        {true, "Control Valve", "J4  (Regulator)", "Pressure Setpoint", 85.25, "psig"},
        {false, "Assigned Flow", "J6", "Flow", 1.0, "lbm/sec"},
        {true, "Assigned Flow", "J7", "Flow", 2.5, "None"},
    };
};

TEST_F(GoalSeekVariablesTable, AppliedVariablesKeepTheirListPositions) {
    SOLVMOD::GoalVariablesSettings settings;
    settings.GoalSeekInUse = true;
    SOLVMOD::WriteGoalSeekVariablesTable(form, variables, settings);
    const platform::ui::Grid& grid = form.GRD_VQKVariables;
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(grid.textMatrix(1, 0), "1");
    // The second entry is not applied, so the third one fills grid row 2 yet keeps its list
    // position 3, both in the cell and in the row data.
    EXPECT_EQ(grid.textMatrix(2, 0), "3");
    EXPECT_EQ(grid.textMatrix(1, 4), "85.25");
    EXPECT_EQ(grid.textMatrix(2, 5), "N/A");
    EXPECT_EQ(grid.rowData(2), 3);
    EXPECT_EQ(grid.textMatrix(0, 0), "Variable");
    EXPECT_GE(form.TBS_OutputGeneral.findKey("VQK Variables"), 1);

    settings.StepTimeText = "30";
    SOLVMOD::WriteGoalSeekVariablesTable(form, variables, settings);
    // Writing again into the same grid must rebuild the heading, since a step time text goes above
    // the word "Variable".
    EXPECT_EQ(grid.textMatrix(0, 0), "Time:\r\n30\r\nVariable");
    EXPECT_EQ(grid.rowHeight(0), std::max(625, grid.headingHeight(0)));  // or what its lines need in the font
}

TEST_F(GoalSeekVariablesTable, UnusedGoalSeekOrNoAppliedVariable) {
    SOLVMOD::WriteGoalSeekVariablesTable(form, variables, {});
    EXPECT_EQ(form.TBS_OutputGeneral.count(), 0);
    SOLVMOD::GoalVariablesSettings settings;
    settings.GoalSeekInUse = true;
    // With goal seek in use, a list whose only entry is not applied still gives a disabled grid
    // and no tab.
    SOLVMOD::WriteGoalSeekVariablesTable(form, {variables[1]}, settings);
    EXPECT_FALSE(form.GRD_VQKVariables.enabled());
    EXPECT_EQ(form.GRD_VQKVariables.height(), 225);
    EXPECT_EQ(form.TBS_OutputGeneral.count(), 0);
}

}  // namespace
