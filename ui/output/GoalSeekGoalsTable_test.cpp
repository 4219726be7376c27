/*
 * Builds the goals table from hand-made goals and reads the grid back as rows of text. The tests
 * follow how the columns depend on the goals present, how group goals blank the cells that do not
 * apply, and what happens without goal seek or with a saved step's time.
 */
#include "ui/output/GoalSeekGoalsTable.h"

#include "units/UnitsTestFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using SOLVMOD::GoalTableEntry;

// The shared settings have goal seek in use, a rebuild asked for and no step time; a test changes
// the one it needs before building.
class GoalSeekGoalsTable : public UnitsTest {
protected:
    GoalSeekGoalsTable() { form.Show(); }
    OutputForm form{OpenModel()};
    SOLVMOD::GoalTableSettings settings{true, true, 4, ""};

    // Reads as many cells as the grid has columns, so a comparison with a full list also catches a
    // column too many or too few.
    std::vector<std::string> header() const {
        std::vector<std::string> cells;
        for (int col = 0; col < form.GRD_VQKGoals.cols(); ++col) cells.push_back(form.GRD_VQKGoals.textMatrix(0, col));
        return cells;
    }
    std::vector<std::string> row(int r) const {
        std::vector<std::string> cells;
        for (int col = 0; col < form.GRD_VQKGoals.cols(); ++col) cells.push_back(form.GRD_VQKGoals.textMatrix(r, col));
        return cells;
    }
};

// An applied goal at a single location. The goal value is a float and the actual value a double,
// as in the entry itself.
GoalTableEntry pointGoal(const char* object, float value, double actual) {
    GoalTableEntry goal;
    goal.Apply = true;
    goal.ObjectType = 4;
    goal.ObjectTypeName = "Assigned Pressure";
    goal.Object1Text = object;
    goal.Object1Location = 1;
    goal.ParameterName = "Static Pressure";
    goal.GoalValue = value;
    goal.GoalValueUnits = "psia";
    goal.ActualValue = actual;
    return goal;
}

// The middle goal is not applied, so three goals give two data rows below the headings. With no
// differential or group goal in the list, nine of the twelve columns are left.
TEST_F(GoalSeekGoalsTable, TwoPointGoalsKeepOnlyTheOneObjectColumns) {
    GoalTableEntry skipped = pointGoal("J1", 1, 1);
    skipped.Apply = false;
    SOLVMOD::BuildGoalSeekGoalsTable(
        form, {pointGoal("J3  (Feed)", 100.5f, 100.49999), skipped, pointGoal("J7", 80, 79.5)}, settings);
    const auto& grid = form.GRD_VQKGoals;
    // Columns 5, 6 (second object) and 11 (group object) are removed from the twelve.
    ASSERT_EQ(grid.cols(), 9);
    ASSERT_EQ(grid.rows(), 3);
    EXPECT_EQ(header(), (std::vector<std::string>{"Goal", "Goal\r\nType", "Object\r\nType", "Object ID",
                                                  "Object\r\nLocation", "Parameter", "User Goal\r\nValue",
                                                  "Actual Goal\r\nValue", "Units"}));
    // The actual value 100.49999 is shown rounded as 100.5, the same text as the goal value.
    EXPECT_EQ(row(1), (std::vector<std::string>{"1", "Point", "Assigned Pressure", "J3  (Feed)", "Inlet",
                                                "Static Pressure", "100.5", "100.5", "psia"}));
    EXPECT_EQ(row(2)[0], "3");  // the list position, gaps kept
    EXPECT_EQ(grid.rowData(2), 3);
    EXPECT_GE(form.TBS_OutputGeneral.findKey("VQK Goals"), 1);
}

// One goal of each kind makes every optional column necessary: the differential goal needs the
// second object's columns and the group maximum needs the last one, so all twelve stay.
TEST_F(GoalSeekGoalsTable, DifferentialAndGroupGoals) {
    GoalTableEntry differential = pointGoal("J4", 5, 5);
    differential.Differential = true;
    differential.Object2Text = "J9";
    differential.Object2Location = 2;
    GoalTableEntry groupMax;
    groupMax.Apply = true;
    groupMax.ObjectType = -2;
    groupMax.ObjectTypeName = "Group Max/Min";
    groupMax.Object1Text = "Headers";
    groupMax.Object1Location = 1;
    groupMax.MaxMinObjectText = "P12  (Riser)";
    // The copy still carries the text "P12  (Riser)". That its last cell reads N/A shows that the
    // type, not an empty text, decides whether the object is shown.
    GoalTableEntry groupSum = groupMax;
    groupSum.ObjectType = -1;
    groupSum.ObjectTypeName = "Group Sum";
    SOLVMOD::BuildGoalSeekGoalsTable(form, {differential, groupMax, groupSum}, settings);
    ASSERT_EQ(form.GRD_VQKGoals.cols(), 12);
    EXPECT_EQ(form.GRD_VQKGoals.textMatrix(0, 3), "Object\r\n#1 ID");
    const auto first = row(1);
    // Cells 3 to 6 are the two objects, each with its location: 1 reads Inlet and 2 reads Outlet.
    EXPECT_EQ((std::vector<std::string>(first.begin() + 3, first.begin() + 7)),
              (std::vector<std::string>{"J4", "Inlet", "J9", "Outlet"}));
    const auto second = row(2);
    EXPECT_EQ(second[11], "P12  (Riser)");
    // The group goal has location 1 set, yet the cell reads N/A, because a location means nothing
    // for a group.
    EXPECT_EQ((std::vector<std::string>(second.begin() + 3, second.begin() + 7)),
              (std::vector<std::string>{"Headers", "N/A", "N/A", "N/A"}));
    EXPECT_EQ(row(3)[11], "N/A");
}

// The first build must leave the tab strip empty even though an applied goal is handed in. The
// second one, with a time set, must put that time on a line of its own above the first heading.
TEST_F(GoalSeekGoalsTable, NothingWithoutGoalSeekAndATimeLineForASavedStep) {
    settings.GoalSeekInUse = false;
    SOLVMOD::BuildGoalSeekGoalsTable(form, {pointGoal("J3", 1, 1)}, settings);
    EXPECT_EQ(form.TBS_OutputGeneral.count(), 0);
    settings.GoalSeekInUse = true;
    settings.StepTimeText = "11.5 seconds";
    SOLVMOD::BuildGoalSeekGoalsTable(form, {pointGoal("J3", 1, 1)}, settings);
    EXPECT_EQ(form.GRD_VQKGoals.textMatrix(0, 0), "\r\n11.5 seconds\r\nGoal");
    EXPECT_EQ(form.GRD_VQKGoals.rowHeight(0), std::max(625, form.GRD_VQKGoals.headingHeight(0)));  // or what its lines need in the font
}

}  // namespace
