/*
 * Checks which value a goal yields at a given time: one read from a time table or its fixed steady
 * value. The fixture swaps a fresh manager holding one ramp table into the shared open model, and
 * each test passes the goal through BuildData and ParseData before asking for its value.
 */
#include "design/goalseek/GoalSeekSolver.h"

#include "foundation/AppGlobals.h"
#include "units/UnitsPressureTemperature.h"
#include "design/goalseek/CvqkManager.h"

#include <gtest/gtest.h>

namespace goalseeksolvertest {

class GoalTables : public ::testing::Test {
protected:
    GoalTables() {
        GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
        CRawDataSet& ramp = *GoalSeek::GoalSeekOf(OpenModel()).VqkManager->TransientTable(GoalSeek::GoalSeekOf(OpenModel()).VqkManager->AddTransientTable());
        ramp.RefKey = "Ramp, slow";
        ramp.ResetNumYGroups(1);
        ramp.AddXYData(0.0f, 50.0f, 1, 0);
        ramp.AddXYData(10.0f, 70.0f, 1, 0);
        ramp.SetupArraysInSolverUnits();
        goal.TransientTableName = "Ramp, slow";
        goal.GoalValueUnits = "psia";
        // Lies off the ramp values expected below (60 and 90), so a result of 42 shows that the
        // steady value was used.
        goal.GoalValueSolver = 42.0f;
    }
    ~GoalTables() override {
        GoalSeek::GoalSeekOf(OpenModel()).VqkManager = std::move(saved_);
    }

    GoalSeek::CvqkGoal goal;

private:
    // This initializer runs before the constructor body, so the model's own manager is already
    // held here when the body installs the new one; the destructor moves it back.
    std::unique_ptr<GoalSeek::CvqkManager> saved_ = std::move(GoalSeek::GoalSeekOf(OpenModel()).VqkManager);
};

// Between and beyond the table's points, in an extended-time run; the steady value otherwise.
TEST_F(GoalTables, AGoalTableGivesTheGoalAtTheStepsTime) {
    goal.ParseData(goal.BuildData());  // the table's name makes the goal one over time
    ASSERT_FALSE(goal.GoalSteady());
    // Halfway from 50 at 0 to 70 at 10: 50 + 20 * 5 / 10 = 60.
    EXPECT_FLOAT_EQ(goal.GetGoalSolverValue(*GoalSeek::GoalSeekOf(OpenModel()).VqkManager, 5.0f, true), 60.0f);
    // The last slope, 2 per unit of time, carries on: 70 + 2 * 10 = 90.
    EXPECT_FLOAT_EQ(goal.GetGoalSolverValue(*GoalSeek::GoalSeekOf(OpenModel()).VqkManager, 20.0f, true), 90.0f);  // extrapolated
    EXPECT_FLOAT_EQ(goal.GetGoalSolverValue(*GoalSeek::GoalSeekOf(OpenModel()).VqkManager, 5.0f, false), 42.0f);
    goal.TransientTableName = "None";
    goal.ParseData(goal.BuildData());
    EXPECT_FLOAT_EQ(goal.GetGoalSolverValue(*GoalSeek::GoalSeekOf(OpenModel()).VqkManager, 5.0f, true), 42.0f);
    // A name that matches no table falls back to the steady value, as "None" does.
    goal.TransientTableName = "No such table";
    goal.ParseData(goal.BuildData());
    EXPECT_FLOAT_EQ(goal.GetGoalSolverValue(*GoalSeek::GoalSeekOf(OpenModel()).VqkManager, 5.0f, true), 42.0f);
}

// A table without units of its own holds the goal's units: gauge pressures become absolute ones.
TEST_F(GoalTables, ATableWithoutUnitsIsInTheGoalsUnits) {
    goal.GoalValueUnits = "psig";
    goal.ParseData(goal.BuildData());
    EXPECT_NEAR(goal.GetGoalSolverValue(*GoalSeek::GoalSeekOf(OpenModel()).VqkManager, 5.0f, true), Units::ConvertPressure(60.0f, "psig", "psia"), 1e-3);
    // Units set on the table itself win over the goal's psig, so the interpolated 60 comes back
    // unconverted.
    GoalSeek::GoalSeekOf(OpenModel()).VqkManager->TransientTable(1)->SetYUnits(1, "psia");
    EXPECT_FLOAT_EQ(goal.GetGoalSolverValue(*GoalSeek::GoalSeekOf(OpenModel()).VqkManager, 5.0f, true), 60.0f);
}

}  // namespace goalseeksolvertest
