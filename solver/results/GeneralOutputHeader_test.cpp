#include "solver/results/GeneralOutputHeader.h"

#include "foundation/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

SOLVMOD::GeneralOutputHeaderInputs steadyRun() {
    SOLVMOD::GeneralOutputHeaderInputs in;
    in.AnalysisTitle = "  Plant air  ";
    in.RunDateText = "12/13/2026 6:05:00 PM";
    in.VersionText = "Stravo 1.0";
    in.ModelFilePath = "/models/air.sty";
    in.ScenarioFullPath = "Base Scenario/Winter";
    in.ResultsFilePath = "/models/air_1.out";
    in.RunExecutionTime = 12.5f;
    in.PressureIterations = 40;
    in.FlowIterations = 41;
    in.EnthalpyIterations = 7;
    in.ConcentrationIterations = 3;
    in.NumPipes = 12;
    in.NumJcts = 11;
    in.MatrixMethod = 2;
    return in;
}

std::vector<std::string> written(const SOLVMOD::GeneralOutputHeaderInputs& in, int16_t* level = nullptr) {
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::WriteGeneralOutputHeader(in, lists);
    if (level) *level = lists.Level;
    return lists.GeneralOutput;
}

TEST(GeneralOutputHeader, SteadyRunOfOneScenario) {
    const std::vector<std::string> expected = {
        "Title: Plant air",
        "Analysis run on: 12/13/2026 6:05:00 PM",
        "Application version: Stravo 1.0",
        "Input File: /models/air.sty",
        "Output File: /models/air_1.out",
        " ",
        "Execution Time= 12.50 seconds",
        "Total Number Of Pressure Iterations= 40",
        "Total Number Of Flow Iterations= 41",
        "Total Number Of Enthalpy Iterations= 7",
        "Total Number Of Optimization Calls= 0",
        "Number Of Pipes= 12",
        "Number Of Junctions= 11",
        "Optimization Level= No Optimization",
        "Matrix Method= LU Decomposition",
    };
    int16_t level = -1;
    EXPECT_EQ(written(steadyRun(), &level), expected);
    EXPECT_EQ(level, 0);
}

TEST(GeneralOutputHeader, OptionalLinesFollowTheirSettings) {
    auto in = steadyRun();
    in.NumScenarios = 2;
    in.IterationHistoryOn = true;
    in.ConcentrationBalanceOn = true;
    in.NusseltCorrelation = 1;
    in.UseFilmReynolds = 1;
    in.UseAlternateSmoothFriction = 1;
    in.OptimizationModeCode = 5;
    in.RunExecutionTime = 125.0f;
    const auto lines = written(in);
    auto has = [&](const std::string& line) { return std::find(lines.begin(), lines.end(), line) != lines.end(); };
    EXPECT_TRUE(has("Scenario: Base Scenario/Winter"));
    EXPECT_TRUE(has("   (Iteration History was ON)"));
    EXPECT_TRUE(has("Total Number Of Concentration Iterations= 3"));
    EXPECT_TRUE(has("Kays and Crawford Nusselt number correlation was used"));
    EXPECT_TRUE(has("Friction factor calculated using film temperature"));
    EXPECT_TRUE(has("Alternate smooth pipe friction model used"));
    EXPECT_TRUE(has("Optimization Level= Full Discrete Optimization"));
    EXPECT_TRUE(has("Execution Time= " + COMMON::FormatElapsedTime(125.0) + " (125.00 seconds)"));
    in.OptimizationModeCode = 7;
    for (const auto& line : written(in)) EXPECT_EQ(line.find("Optimization Level"), std::string::npos);
}

TEST(GeneralOutputHeader, BothSwitchesOffWriteNothing) {
    auto in = steadyRun();
    in.ShowTitleAndFileName = false;
    in.ShowIterationsAndTolerances = false;
    in.SolverStatus = 3;
    int16_t level = -1;
    EXPECT_TRUE(written(in, &level).empty());
    EXPECT_EQ(level, 0);
}

TEST(GeneralOutputHeader, FailedRunsWarnInBothListsAtTheHighestLevel) {
    struct Case { int32_t status; std::string prefix, warning; };
    const Case cases[] = {
        {3, "***ERROR*** ",
         "***CRITICAL WARNING*** These results do not represent a converged solution. Use only for error resolution "
         "purposes."},
        {-205, "***CRITICAL WARNING*** ",
         "***CRITICAL WARNING*** These results do not represent a valid optimized solution. See Pipe or Junction "
         "Constraint tables for a list of violated constraints. Use only for error resolution purposes."},
    };
    for (const Case& c : cases) {
        auto in = steadyRun();
        in.ShowIterationsAndTolerances = false;
        in.SolverStatus = c.status;
        in.SolverStatusMessage = "Maximum iterations exceeded";
        SOLVMOD::GeneralOutputLists lists;
        SOLVMOD::WriteGeneralOutputHeader(in, lists);
        const std::vector<std::string> tail(lists.GeneralOutput.end() - 4, lists.GeneralOutput.end());
        EXPECT_EQ(tail, (std::vector<std::string>{" ", c.prefix + "Maximum iterations exceeded", c.warning, " "}));
        EXPECT_EQ(lists.GeneralWarnings,
                  (std::vector<std::string>{c.prefix + "Maximum iterations exceeded", c.warning}));
        EXPECT_EQ(lists.Level, 4);
    }
}

TEST(GeneralOutputHeader, EarlyAcceptedOptimumWarnsOnlyInTheWarningsList) {
    auto in = steadyRun();
    in.OptimumAcceptedEarly = true;
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::WriteGeneralOutputHeader(in, lists);
    EXPECT_EQ(lists.GeneralWarnings,
              std::vector<std::string>{"***WARNING*** User prematurely terminated optimization. Results may not "
                                       "represent the best possible optimum."});
    EXPECT_EQ(lists.Level, 3);
    for (const auto& line : lists.GeneralOutput) EXPECT_EQ(line.find("prematurely"), std::string::npos);
}

}  // namespace
