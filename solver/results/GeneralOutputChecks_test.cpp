#include "solver/results/GeneralOutputChecks.h"

#include "units/Units.h"

#include <gtest/gtest.h>

namespace {

using SOLVMOD::GeneralOutputLists;

class GeneralOutputChecks : public ::testing::Test {
protected:
    GeneralOutputLists lists;
};

TEST_F(GeneralOutputChecks, FlowBalanceBandScalesTheRelativeToleranceByTheLargestPipeFlow) {
    SOLVMOD::FlowBalanceCheckSettings settings;
    settings.FlowRelTol = 0.001;
    struct Case { double imbalance; bool reported; };
    for (const Case& c : {Case{0.1, false}, Case{0.11, true}, Case{-0.11, true}}) {
        SOLVMOD::FlowBalanceJunction jct;
        jct.JctType = 1;
        jct.Label = "5";
        jct.NumPipes = 3;
        jct.NetInflow = -c.imbalance;
        jct.LargestPipeFlow = 10.0;
        GeneralOutputLists out;
        SOLVMOD::CheckFlowBalance({jct}, settings, out);
        EXPECT_EQ(out.GeneralWarnings.size(), c.reported ? 1u : 0u) << c.imbalance;
        if (c.reported) {
            EXPECT_EQ(out.GeneralWarnings[0], "***WARNING*** Flow may not be balanced at Junction 5 (total = " +
                                                  std::string(c.imbalance > 0 ? "0.11" : "-0.11") + " lbm/sec)");
        }
    }
}

TEST_F(GeneralOutputChecks, FlowBalanceCountsABranchBoundaryFlowAndSkipsBoundaries) {
    SOLVMOD::FlowBalanceJunction branch;
    branch.JctType = 1;
    branch.NumPipes = 1;
    branch.NetInflow = -2.0;  // sends 2 lbm/sec into its pipe
    branch.HasBoundaryFlow = true;
    branch.BoundaryFlow = 2.0;
    branch.LargestPipeFlow = 2.0;
    SOLVMOD::FlowBalanceJunction tank = branch;
    tank.JctType = 2;
    tank.HasBoundaryFlow = false;
    SOLVMOD::FlowBalanceCheckSettings settings;
    settings.FlowRelTol = 0.001;
    SOLVMOD::CheckFlowBalance({branch, tank}, settings, lists);
    EXPECT_TRUE(lists.GeneralWarnings.empty());
    branch.HasBoundaryFlow = false;
    SOLVMOD::CheckFlowBalance({branch}, settings, lists);
    EXPECT_EQ(lists.GeneralWarnings.size(), 1u);
    EXPECT_EQ(lists.Level, 3);
}

TEST_F(GeneralOutputChecks, RelaxationAtOrBelowTheRelativeToleranceIsCritical) {
    SOLVMOD::RelaxationState state;
    state.FlowTolType = 1;
    state.FlowRelTol = 0.001;
    state.FlowRelaxation = 0.001;
    state.PresTolType = 0;  // absolute pressure tolerance: never compared
    state.PresRelTol = 0.5;
    state.PresRelaxation = 0.1;
    SOLVMOD::CheckRelaxationAgainstTolerance(state, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              std::vector<std::string>{"***CRITICAL WARNING*** Setting relaxation lower than relative flow tolerance "
                                       "gives unreliable results."});
    EXPECT_EQ(lists.Level, 4);
    GeneralOutputLists fine;
    state.FlowRelaxation = 0.0011;
    SOLVMOD::CheckRelaxationAgainstTolerance(state, fine);
    EXPECT_TRUE(fine.GeneralWarnings.empty());
}

TEST_F(GeneralOutputChecks, LocalIterationFailuresOutsideTheirBand) {
    const std::vector<SOLVMOD::IterationFailureListing> failures = {
        {"within band", 0.9, 1.0}, {"above band", 1.1, 1.0}, {"no tolerance", 0.0, -1e30}};
    SOLVMOD::ListLocalIterationWarnings(failures, 0.5, lists);  // multiplier never below 1
    EXPECT_EQ(lists.GeneralWarnings,
              (std::vector<std::string>{"***WARNING*** above band", "***WARNING*** no tolerance"}));
    GeneralOutputLists wide;
    SOLVMOD::ListLocalIterationWarnings(failures, 50, wide);
    EXPECT_EQ(wide.GeneralWarnings, std::vector<std::string>{"***WARNING*** no tolerance"});
}

TEST_F(GeneralOutputChecks, PipeShorterThanItsElevationChange) {
    SOLVMOD::PipeLengthElevation pipe{7, 0.0, 100.09, 100.0, 3, 4};
    SOLVMOD::CheckPipeLengthElevation({pipe}, lists);
    EXPECT_TRUE(lists.GeneralWarnings.empty());
    pipe.Elevation2 = -100.2;
    pipe.Elevation1 = 0.0;
    SOLVMOD::CheckPipeLengthElevation({pipe}, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              std::vector<std::string>{"***CAUTION*** Pipe 7 length is shorter than the elevation change (between "
                                       "Junction 3 and 4)."});
    EXPECT_EQ(lists.Level, 2);
}

TEST_F(GeneralOutputChecks, BuiltInFluidLimitsCountOnlyAboveZeroInTheirOwnUnit) {
    // -40 deg. F is 419.67 deg. R, 10 deg. F is 469.67 deg. R; the pipe sits at 440 deg. R.
    SOLVMOD::PipeEndTemperatures pipe{3, false, 440.0, 440.0};
    SOLVMOD::CheckCustomFluidTemperatureRange({0.0f, -40.0f, "deg. F"}, {pipe}, lists);
    EXPECT_TRUE(lists.GeneralWarnings.empty());
    SOLVMOD::CheckCustomFluidTemperatureRange({0.0f, 10.0f, "deg. F"}, {pipe}, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              (std::vector<std::string>{
                  "***WARNING*** Temperature at inlet of pipe  3  is below min fluid temperature range.",
                  "***WARNING*** Temperature at exit of pipe  3  is below min fluid temperature range."}));
    pipe.Closed = true;
    GeneralOutputLists closed;
    SOLVMOD::CheckCustomFluidTemperatureRange({0.0f, 10.0f, "deg. F"}, {pipe}, closed);
    EXPECT_TRUE(closed.GeneralWarnings.empty());
    SOLVMOD::PipeEndTemperatures hot{4, false, 700.0, 500.0};
    GeneralOutputLists upper;
    SOLVMOD::CheckCustomFluidTemperatureRange({100.0f, 0.0f, "deg. F"}, {hot}, upper);  // 559.67 deg. R
    EXPECT_EQ(upper.GeneralWarnings,
              std::vector<std::string>{
                  "***WARNING*** Temperature at inlet of pipe  4  is above max fluid temperature range."});
}

TEST_F(GeneralOutputChecks, SystemLifeAgainstTheSimulatedTime) {
    SOLVMOD::SystemLifeCheck check;
    check.CostLevel = 1;
    check.Steady = false;
    check.SystemLife = 10;
    check.TimeSteps = 8760;
    check.TimeStep = 10;
    check.TimeStepUnits = "hours";
    SOLVMOD::CheckSystemLifeAgainstTime(check, lists);
    EXPECT_TRUE(lists.GeneralWarnings.empty());
    check.TimeStep = 87000.0 / 8760.0;
    SOLVMOD::CheckSystemLifeAgainstTime(check, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              (std::vector<std::string>{"***CAUTION*** System Life specified in Cost Settings is different from "
                                        "the YVR time."}));
    GeneralOutputLists steady;
    check.Steady = true;
    SOLVMOD::CheckSystemLifeAgainstTime(check, steady);
    EXPECT_TRUE(steady.GeneralWarnings.empty());
}

// A limit of 0 is a constraint, one below 0 none. The cost is compared in the check's currency, by the factor its
// maker worked out from the model's currencies (1 crown = 2 dollars).
TEST_F(GeneralOutputChecks, MaximumInitialCostOfZeroIsAConstraintButBelowZeroIsNone) {
    struct Case {
        const char* units;
        double factor, limit;
        std::string warning;
    };
    const Case cases[] = {
        {"U.S. Dollars", 1.0, -1, ""},
        {"U.S. Dollars", 1.0, 0,
         "***CRITICAL WARNING*** Constraint Violated: Maximum Initial Cost -- Cost = 1,500 U.S. Dollars   "
         "(Constraint = 0 U.S. Dollars)"},
        {"Crowns", 0.5, 800, ""},
        {"Crowns", 0.5, 700,
         "***CRITICAL WARNING*** Constraint Violated: Maximum Initial Cost -- Cost = 750 Crowns   (Constraint = 700 "
         "Crowns)"},
    };
    for (const Case& c : cases) {
        GeneralOutputLists checked;
        SOLVMOD::InitialCostCheck check;
        check.MonetaryUnits = c.units;
        check.MonetaryFactorFromDollars = c.factor;
        check.ObjectiveCategory = 10;
        check.InitialCostDollars = 1500;
        check.MaxInitialCost = c.limit;
        SOLVMOD::CheckMaximumInitialCost(check, checked);
        EXPECT_EQ(checked.GeneralWarnings,
                  c.warning.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.warning})
            << c.units << " " << c.limit;
        if (!c.warning.empty()) {
            EXPECT_EQ(checked.Level, 4);
        }
    }
}

TEST_F(GeneralOutputChecks, ControlValveOpeningOutsideZeroToHundredPercent) {
    const std::vector<SOLVMOD::ControlValveOpening> valves = {
        {"4 (PRV)", "", 1.0}, {"5 (PSV)", "", 1.005}, {"6 (FCV)", "2J", 1.5}};
    SOLVMOD::CheckControlValveOpenPercent(valves, true, 4, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              std::vector<std::string>{"***WARNING*** Control valve open percentage outside valid range of 0-100% at "
                                       "Junction 5 (PSV) (Open Percent= 100.5%)"});
    GeneralOutputLists transient;
    SOLVMOD::CheckControlValveOpenPercent(valves, false, 4, transient);
    EXPECT_TRUE(transient.GeneralWarnings.empty());
}

TEST_F(GeneralOutputChecks, ReliefValveAfterOptimizationIsComparedWithItsOwnCrackingPressure) {
    SOLVMOD::OptimizedValve relief;
    relief.JctType = 21;
    relief.Label = "9 (Relief)";
    relief.HasFirstPipe = true;
    relief.ValveState = 1;
    relief.PressureDifference = 120.0;
    relief.PrCrackDiff = 150.0;
    SOLVMOD::OptimizedValve check;
    check.JctType = 10;
    check.Label = "3 (Check)";
    check.HasFirstPipe = true;
    check.FirstPipeFlow = -0.5;
    SOLVMOD::OptimizedValve closedCheck = check;
    closedCheck.SpecialConditionSolver = 1;
    SOLVMOD::CheckOptimizationValveErrors({check, closedCheck, relief}, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              std::vector<std::string>{"***ERROR*** Check Valve has negative flow at Junction 3 (Check). A constraint "
                                       "on the upstream pipe should be applied."});
    relief.PressureDifference = 150.0;  // at its cracking difference, still shut
    SOLVMOD::CheckOptimizationValveErrors({relief}, lists);
    EXPECT_EQ(lists.GeneralWarnings.back(),
              "***ERROR*** Relief Valve upstream pressure greater than cracking pressure at Junction 9 (Relief). A "
              "constraint on the upstream pipe should be applied.");
    EXPECT_EQ(lists.Level, 3);
    // Open above its cracking difference the valve is where it should be; without a first pipe nothing is read.
    const size_t lines = lists.GeneralWarnings.size();
    SOLVMOD::OptimizedValve open = relief;
    open.ValveState = 0;
    SOLVMOD::OptimizedValve alone = relief;
    alone.HasFirstPipe = false;
    SOLVMOD::CheckOptimizationValveErrors({open, alone}, lists);
    EXPECT_EQ(lists.GeneralWarnings.size(), lines);
}

TEST_F(GeneralOutputChecks, FailedGoalsGiveOneWarningEachAndOneRecommendation) {
    const std::vector<SOLVMOD::GoalResult> goals = {
        {false, false, "not applied"}, {true, true, "met"}, {true, false, "Goal 2 not met"}};
    lists.GeneralWarnings = {"***CAUTION*** earlier"};
    EXPECT_EQ(SOLVMOD::CheckGoalResults(goals, lists), -1);
    EXPECT_EQ(lists.GeneralWarnings,
              (std::vector<std::string>{"***CAUTION*** earlier", " ", "***WARNING*** Goal 2 not met",
                                        "***RECOMMENDATION*** It is recommended that Solution Control tolerances or "
                                        "Goal Seek and Control numerical parameters be adjusted. Press the F2 key to "
                                        "automatically adjust parameters."}));
    EXPECT_EQ(lists.Level, 3);
    GeneralOutputLists none;
    EXPECT_EQ(SOLVMOD::CheckGoalResults({goals[0], goals[1]}, none), 0);
    EXPECT_TRUE(none.GeneralWarnings.empty());

    // A variable at its bound kept the goal: the bounds are what to change, not the tolerances. (An empty list
    // takes no separator.)
    GeneralOutputLists bounded;
    EXPECT_EQ(SOLVMOD::CheckGoalResults({{true, false, "Goal 1 not met. J3 stopped at its upper bound.", true}}, bounded),
              -1);
    EXPECT_EQ(bounded.GeneralWarnings,
              (std::vector<std::string>{"***WARNING*** Goal 1 not met. J3 stopped at its upper bound.",
                                        "***RECOMMENDATION*** Widen the bounds of the variables that stopped at one in "
                                        "the Goal Seek and Control Manager, or choose a goal those bounds can reach."}));
}

}  // namespace
