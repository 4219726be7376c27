#include "design/optimizer/GoalSeekTrials.h"

#include "design/goalseek/CvqkManager.h"
#include "design/goalseek/GoalSeekServices.h"
#include "design/goalseek/GoalSeekSolver.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/OptimizerGoalSeek.h"
#include "design/optimizer/OptimizerRun.h"
#include "files/SettingsRecords.h"
#include "solver/connect/AirModelTestSupport.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunStatus.h"
#include "testsupport/TempFolder.h"
#include "model/junctions/JctType.h"
#include "units/UnitsPressureTemperature.h"

#include <gtest/gtest.h>

namespace goalseektrialstest {

using namespace Optimization;

class GoalSeekRun : public SOLVMOD::AirModelTest {
protected:
    GoalSeekRun() {
        ModelPathName = (folder / "tiny.svx").string();
        GoalSeek::VqkManager = std::make_unique<GoalSeek::CvqkManager>();
        ScenarioRecordDefaults::SetOptimizationDefaults(GoalSeekControl, true);
        GoalSeekControl.Level = 1;  // goal seek and control in use
        OptimizationControl.Level = 0;
    }
    ~GoalSeekRun() override {
        GoalSeek::VqkManager = std::move(savedManager_);
        OptimizationControl = savedControl_;
        GoalSeekControl = savedGoalSeek_;
        ClearOptimizerArrays();
    }

    // Tank J1 (its pressure the variable) -> pipe 1 (2 in, 200 ft, f = 0.02) -> outflow J2 of 1 lbm/s, whose
    // stagnation pressure is the goal.
    void tankPressureForOutletGoal(float goalPsia) {
        airTank(1, 100.0f);
        CJctFlowKnown& flow = as<CJctFlowKnown>(add(3, 2));
        flow.FlowType = 1;
        flow.FlowValue = 1.0f;
        flow.FlowUnits = "lbm/sec";
        flow.PositionCode = FlowKnownPosition::Outflow;
        frictionPipe(1, 1, 2, 2.0 / 12.0, 200.0, 0.02f);
        GoalSeek::CvqkManager& m = *GoalSeek::VqkManager;
        GoalSeek::CvqkVariable& v = *m.VariableObj(m.AddVariable());
        v.ObjectType = 2;
        v.ObjectTag = 1;
        v.ParameterType = 0;
        v.Apply = true;
        GoalSeek::CvqkGoal& g = *m.GoalObj(m.AddGoal());
        g.ObjectType = 3;
        g.Object1Tag = "2";
        g.ParameterType = 0;  // stagnation pressure
        g.GoalValue = goalPsia;
        g.GoalValueUnits = "psia";
        g.Apply = true;
    }

    testsupport::TempFolder folder;
    Link<SOLVMOD::RunOptimizer>::Scoped optimizerLink{&ModelOptimizer::Instance()};
    Link<SOLVMOD::RunTrials>::Scoped trialsLink{&GoalSeekTrials::Instance()};

private:
    std::unique_ptr<GoalSeek::CvqkManager> savedManager_ = std::move(GoalSeek::VqkManager);
    OptimizationControlRecord savedControl_ = OptimizationControl;
    OptimizationControlRecord savedGoalSeek_ = GoalSeekControl;
};

TEST_F(GoalSeekRun, ASteadyRunReachesAnOutletPressureGoal) {
    tankPressureForOutletGoal(80.0f);
    const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel();
    ASSERT_EQ(outcome.Status, 0) << SOLVMOD::GetSolverErrorText();
    const GoalSeek::CvqkGoal& goal = *GoalSeek::VqkManager->GoalObj(1);
    std::string message;
    EXPECT_TRUE(GoalSeek::CheckGoalResult(goal, message)) << message;
    EXPECT_NEAR(goal.GoalActualUser, 80.0, 0.005 * 80.0);
    // The solved outlet itself, independently of the goal's own record.
    EXPECT_NEAR(SOLVMOD::Network().Jct(2).OutputPressureStag, 80.0, 0.005 * 80.0);
    EXPECT_GT(GetNumDesignVariables(), 0);
    // The reached tank pressure becomes the tank's input, and undo gives the 100 psia back.
    auto& tank = as<CJctTank>(*Junctions[1]);
    const double reached = SOLVMOD::Network().Jct(1).BoundaryPressure;
    EXPECT_LT(reached, 99.0);
    GoalSeek::ModelGoalSeekServices::Instance().ApplyGoalSeekValues(false);
    EXPECT_NEAR(tank.SurfacePressure, reached, 1e-3);
    GoalSeek::ModelGoalSeekServices::Instance().ApplyGoalSeekValues(true);
    EXPECT_FLOAT_EQ(tank.SurfacePressure, 100.0f);
    EXPECT_TRUE(GoalSeek::ModelGoalSeekServices::Instance().GoalSeekInUse());
    EXPECT_EQ(GoalSeek::ModelGoalSeekServices::Instance().AppliedJunctionVariables(),
              (std::vector<std::pair<int16_t, int16_t>>{{1, 0}}));
}

TEST_F(GoalSeekRun, MismatchedCountsStopTheRunWithBothCounts) {
    tankPressureForOutletGoal(80.0f);
    GoalSeek::CvqkManager& m = *GoalSeek::VqkManager;
    GoalSeek::CvqkGoal& second = *m.GoalObj(m.AddGoal());
    second.ObjectType = 0;
    second.Object1Tag = "1";
    second.ParameterType = 1;
    second.GoalValue = 1.0f;
    second.GoalValueUnits = "lbm/sec";
    second.Apply = true;
    std::string text;
    EXPECT_FALSE(GoalSeek::SetupSolver(m, text));
    EXPECT_NE(text.find("The number of applied goals (2) and the number applied, unlinked variables (1) do not match."),
              std::string::npos) << text;
}

TEST_F(GoalSeekRun, RefusedVariablesGiveALineEach) {
    tankPressureForOutletGoal(80.0f);
    add(8, 5);
    add(8, 6);
    GoalSeek::CvqkManager& m = *GoalSeek::VqkManager;
    for (int16_t tag : {5, 6}) {
        GoalSeek::CvqkVariable& v = *m.VariableObj(m.AddVariable());
        v.ObjectType = 8;
        v.ObjectTag = tag;
        v.ParameterType = 2;  // CdA
        v.Apply = true;
    }
    m.SetObjectIndices();
    std::string text;
    EXPECT_FALSE(GoalSeek::CheckVariablesAndGoals(m, text));
    const std::string type = COMPDATA::GetJunctionTypeName(8);
    EXPECT_EQ(text, type + " junction 5 has an input that goal seek cannot vary in this version. Cannot use as a VQK variable.\n" +
                        type + " junction 6 has an input that goal seek cannot vary in this version. Cannot use as a VQK variable.\n");
}

TEST_F(GoalSeekRun, BoundsReachTheSolverInItsUnitsAndAnUnsetBoundStaysUnset) {
    tankPressureForOutletGoal(80.0f);
    as<CJctTank>(*Junctions[1]).SurfacePressureUnits = "psig";
    GoalSeek::CvqkVariable& v = *GoalSeek::VqkManager->VariableObj(1);
    v.BoundLower = 50.0f;
    GoalSeek::SetupBoundsSolver(*GoalSeek::VqkManager);
    EXPECT_NEAR(v.BoundLowerSolver, Units::ConvertPressure(50.0f, "psig", "psia"), 1e-3);
    EXPECT_GT(v.BoundLowerSolver, 60.0f);  // gauge plus the atmosphere
    EXPECT_FLOAT_EQ(v.BoundUpperSolver, -0.9e30f);
}

TEST(GoalSeekResults, GoalsAreMetWithinTheirRatioOrDifference) {
    struct Case {
        float goal, reached;
        bool met;
    };
    const Case cases[] = {{0.05f, 0.05004f, true}, {100.0f, 99.4f, false}, {100.0f, 99.6f, true},
                          {100.0f, -100.0f, false}, {0.0f, 0.009f, true}, {0.0f, 0.02f, false}};
    for (const Case& c : cases) {
        GoalSeek::CvqkGoal goal;
        goal.GoalValue = c.goal;
        goal.GoalActualUser = c.reached;
        goal.GoalValueUnits = "psia";
        std::string message;
        EXPECT_EQ(GoalSeek::CheckGoalResult(goal, message), c.met) << c.goal << " / " << c.reached;
        EXPECT_EQ(message.empty(), c.met);
    }
}

TEST(GoalSeekObjective, GoalErrorsByWeighting) {
    struct Case {
        double goal, value, weight;
        int16_t weighting;
        double squared;
    };
    const Case cases[] = {{50, 55, 1, 0, 0.01}, {50, 55, 1, 1, 25}, {0.5, 0.6, 1, 0, 0.01}, {0.5, 0.6, 1, 1, 0.01},
                          {50, 55, 2, 2, 0.04}, {0.5, 0.6, 3, 2, 0.09}, {50, 55, 1, 7, 0}};
    for (const Case& c : cases)
        EXPECT_NEAR(GoalError(c.goal, c.value, c.weight, c.weighting), c.squared, 1e-12) << c.goal << " k " << c.weighting;
}

}  // namespace goalseektrialstest
