#include "solver/results/GeneralOutput.h"

#include "files/SettingsRecords.h"
#include "model/junctions/JctType.h"
#include "units/Units.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

SOLVMOD::GeneralOutputInputs quietSteadyRun(const SolutionControlRecord& control) {
    SOLVMOD::GeneralOutputInputs in;
    in.Header.AnalysisTitle = "Quiet";
    in.SolutionControl = &control;
    return in;
}

SolutionControlRecord balancedControl() {
    SolutionControlRecord control;
    control.Method = 6;
    control.FlowBalance = true;
    control.EnergyBalance = true;
    return control;
}

TEST(GeneralOutput, QuietRunReachesNoWarningLevel) {
    const SolutionControlRecord control = balancedControl();
    auto result = SOLVMOD::WriteGeneralOutput(quietSteadyRun(control));
    EXPECT_EQ(result.Lists.Level, 0);
    EXPECT_TRUE(result.Lists.GeneralWarnings.empty());
    EXPECT_NE(std::find(result.Lists.GeneralOutput.begin(), result.Lists.GeneralOutput.end(), "Lumped Adiabatic Method"),
              result.Lists.GeneralOutput.end());
    SOLVMOD::FinishWarnings(result.Lists);
    EXPECT_EQ(result.Lists.GeneralWarnings, std::vector<std::string>{"No Warnings"});
}

TEST(GeneralOutput, DisabledMassBalanceIsTheOnlyRemarkAtLevelTwo) {
    SolutionControlRecord control = balancedControl();
    control.FlowBalance = false;
    const auto result = SOLVMOD::WriteGeneralOutput(quietSteadyRun(control));
    EXPECT_EQ(result.Lists.GeneralWarnings,
              std::vector<std::string>{"***CAUTION*** Global mass balance disabled by user in Solution Control window"});
    EXPECT_EQ(result.Lists.Level, 2);
}

TEST(GeneralOutput, EmptyMultiScenarioListCautionGoesAboveTheHeadersWarnings) {
    const SolutionControlRecord control = balancedControl();
    auto in = quietSteadyRun(control);
    in.Header.SolverStatus = 3;
    in.Header.SolverStatusMessage = "Did not converge";
    in.MultiScenario = true;
    const auto result = SOLVMOD::WriteGeneralOutput(in);
    ASSERT_GE(result.Lists.GeneralWarnings.size(), 3u);
    EXPECT_EQ(result.Lists.GeneralWarnings[0],
              "***CAUTION*** Note: No scenarios have been set in the Multi-Scenario Output display.");
    EXPECT_EQ(result.Lists.GeneralWarnings[1], "");
    EXPECT_EQ(result.Lists.GeneralWarnings[2], "***ERROR*** Did not converge");
    EXPECT_EQ(result.Lists.Level, 4);
}

TEST(GeneralOutput, OverallLinesFollowAnEmptyLineOnlyWhenShown) {
    const SolutionControlRecord control = balancedControl();
    auto in = quietSteadyRun(control);
    in.OverallLines = std::vector<std::string>{"Total Inflow= 3.000 lbm/sec"};
    auto result = SOLVMOD::WriteGeneralOutput(in);
    auto& general = result.Lists.GeneralOutput;
    auto at = std::find(general.begin(), general.end(), "Total Inflow= 3.000 lbm/sec");
    ASSERT_NE(at, general.end());
    EXPECT_EQ(*(at - 1), "");
    in.ShowOverall = false;
    result = SOLVMOD::WriteGeneralOutput(in);
    EXPECT_EQ(std::find(result.Lists.GeneralOutput.begin(), result.Lists.GeneralOutput.end(),
                        "Total Inflow= 3.000 lbm/sec"),
              result.Lists.GeneralOutput.end());
}

TEST(GeneralOutput, FailedGoalsComeFirstAndSetTheGoalFlag) {
    const SolutionControlRecord control = balancedControl();
    auto in = quietSteadyRun(control);
    in.GoalSeekInUse = true;
    in.Goals = {{true, false, "Goal 1 not met"}};
    in.Header.OptimumAcceptedEarly = true;
    const auto result = SOLVMOD::WriteGeneralOutput(in);
    EXPECT_EQ(result.VQKWarning, -1);
    EXPECT_EQ(result.Lists.GeneralWarnings[0], "***WARNING*** Goal 1 not met");
    EXPECT_EQ(result.Lists.GeneralWarnings.back().find("***WARNING*** User prematurely"), 0u);
}

// The valve flow parameters come before the special loss models; the energy balance and then a junction with
// reverse flow follow the flow balance, before the pipe length check.
TEST(GeneralOutput, LateListingsAndChecksKeepTheirPlaces) {
    const SolutionControlRecord control = balancedControl();
    auto in = quietSteadyRun(control);
    in.SpecialValveCurve = true;
    in.SpecialCurveValves = {{4, 150.0, 100.0, {1.0f, 0.5f}}};
    in.StaticPressureModels = true;
    in.FlowBalance = {{static_cast<int16_t>(JctTypeCode::Bend), "3", 0, 2, 0.5, false, 0.0, 10.0}};
    in.NegativeFlows = {{"3 (Bend)", -2.0, {}}};
    SOLVMOD::EnergyBalanceJunction unbalanced;
    unbalanced.Number = 3;
    unbalanced.JctType = static_cast<int16_t>(JctTypeCode::Bend);
    unbalanced.NetEnergyInflow = 5.0;
    in.EnergyBalance = {unbalanced};
    in.PipeLengths = {{7, 0.0, 200.0, 100.0, 3, 4}};
    const auto result = SOLVMOD::WriteGeneralOutput(in);
    const auto& general = result.Lists.GeneralOutput;
    const auto valve = std::find(general.begin(), general.end(),
                                 "Valve Junction 4: Pressure Ratio =1.50 , Flow Parameter =1.0000");
    const auto models = std::find(general.begin(), general.end(), "-- Special pipe pressure loss models --");
    ASSERT_NE(valve, general.end());
    ASSERT_NE(models, general.end());
    EXPECT_LT(valve, models);
    const auto& warnings = result.Lists.GeneralWarnings;
    auto starting = [&](const std::string& text) {
        return std::find_if(warnings.begin(), warnings.end(),
                            [&](const std::string& line) { return line.rfind(text, 0) == 0; });
    };
    const auto balance = starting("***WARNING*** Flow may not be balanced at Junction 3");
    const auto energy = starting("***WARNING*** Energy may not be balanced at Junction 3");
    const auto negative = starting("***CAUTION*** Flow is negative through Junction 3 (Bend)");
    const auto length = starting("***CAUTION*** Pipe 7 length is shorter than the elevation change");
    ASSERT_NE(balance, warnings.end());
    ASSERT_NE(negative, warnings.end());
    ASSERT_NE(length, warnings.end());
    ASSERT_NE(energy, warnings.end());
    EXPECT_LT(balance, energy);
    EXPECT_LT(energy, negative);
    EXPECT_LT(negative, length);
}

}  // namespace
