/*
 * Checks that the window's view follows the model's goal-seek manager and converts its records.
 * The view is built once, then queried first with no manager and afterwards with one holding a
 * variable and two goals, which shows that it keeps no manager of its own. The open model is
 * shared by the whole program, so the test ends by giving it a new, empty manager.
 */
#include "app/GoalSeekManagerView.h"

#include <gtest/gtest.h>

#include "design/goalseek/CvqkManager.h"
#include "design/goalseek/GoalSeekParameters.h"

namespace goal_seek_view {
namespace {

TEST(GoalSeekManagerView, TheWindowSeesTheModelsRecordsAndNamesTheirParameters) {
    ModelGoalSeekManager view(OpenModel());
    // Removing the manager after the view is built tests the null branch: counts must be 0, with
    // no access through the null pointer.
    GoalSeek::GoalSeekOf(OpenModel()).VqkManager.reset();
    EXPECT_EQ(view.NumVariables(), 0);
    EXPECT_EQ(view.NumAppliedGoals(true), 0);

    GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager;
    // AddVariable returns the new record's index, which VariableObj takes to reach it for filling.
    GoalSeek::CvqkVariable& v = *m.VariableObj(m.AddVariable());
    v.Apply = true, v.ObjectType = 9, v.ObjectTag = 12, v.ParameterType = 3, v.LinkTag = 40;
    GoalSeek::CvqkGoal& pipeGoal = *m.GoalObj(m.AddGoal());
    pipeGoal.Apply = true, pipeGoal.Differential = true, pipeGoal.ObjectType = 0;
    pipeGoal.Object1Tag = "4", pipeGoal.Object2Tag = "7", pipeGoal.Object2Location = 2;
    pipeGoal.ParameterType = 1, pipeGoal.GoalValue = 12.5f, pipeGoal.GoalValueUnits = "psid";
    GoalSeek::CvqkGoal& groupGoal = *m.GoalObj(m.AddGoal());
    // Apply is left at its default here, so of the two goals only the pipe goal counts as applied
    // below. The tag starts with digits on purpose, to show that a group's name is not read as
    // number 12.
    groupGoal.ObjectType = GoalSeek::kGroupSumGoal, groupGoal.Object1Tag = "12 Loop";

    EXPECT_EQ(view.NumVariables(), 1);
    EXPECT_EQ(view.NumGoals(), 2);
    EXPECT_EQ(view.NumAppliedUniqueVariables(true), 0) << "a linked variable follows another";
    EXPECT_EQ(view.NumAppliedGoals(true), 1);
    const CvqkVariable& variable = view.VariableObj(1);
    EXPECT_TRUE(variable.Apply);
    EXPECT_EQ(variable.ObjectTag, 12);
    EXPECT_EQ(variable.LinkTag, 40);
    EXPECT_EQ(view.GetVariableParameterName(9, 3), Optimization::GetVariableParameterName(9, 3));
    const CvqkGoal& goal = view.GoalObj(1);
    EXPECT_TRUE(goal.Differential);
    EXPECT_EQ(goal.Object1Tag, 4);
    EXPECT_EQ(goal.Object2Tag, 7);
    EXPECT_EQ(goal.Object2Location, 2);
    EXPECT_EQ(goal.GoalValueUnits, "psid");
    EXPECT_EQ(view.GoalObj(2).Object1Tag, 0) << "a group is named, not numbered";
    EXPECT_FALSE(view.GetGoalParameterName(0, 1).empty());
    GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
}

}  // namespace
}  // namespace goal_seek_view
