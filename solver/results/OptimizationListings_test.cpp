#include "solver/results/OptimizationListings.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

SOLVMOD::OptimizationSettingsListing discreteRun() {
    SOLVMOD::OptimizationSettingsListing s;
    s.Level = 5;
    s.LevelName = "Discrete Optimization";
    s.Method = 7;
    s.MethodName = "Genetic Algorithm from Gradient";
    s.GradientMethodName = "Central Difference";
    s.ObjectiveCategoryName = "Monetary Cost";
    s.CostTypeNames = {"Material", "Installation"};
    s.SystemLife = 10;
    s.SystemLifeUnits = "years";
    s.InterestRate = 5;
    s.RateUnits = "year";
    s.NumDesignVariables = 6;
    s.NumConstraints = 2;
    s.GradientParameters = {{"Step", 0.001}};
    s.GeneticParameters = {{"Generations", 50}};
    s.ActualPopulationSize = 40;
    s.Continuous.IPRM[0] = 3;
    s.Discrete.RPRM[19] = 0.25;
    return s;
}

TEST(OptimizationListings, CostReportOnlyGivesTheTypeLineOnly) {
    SOLVMOD::OptimizationSettingsListing s;
    s.Level = 2;
    s.LevelName = "Cost Report Only";
    std::vector<std::string> list;
    SOLVMOD::ListOptimizationSettings(list, s);
    EXPECT_EQ(list, (std::vector<std::string>{"", "Optimization Type = Cost Report Only"}));
}

TEST(OptimizationListings, DiscreteOptimizationSettings) {
    std::vector<std::string> list;
    SOLVMOD::ListOptimizationSettings(list, discreteRun());
    EXPECT_EQ(list, (std::vector<std::string>{
                        "", "Optimization Type = Discrete Optimization",
                        "Optimization Method = Genetic Algorithm from Gradient",
                        "Perturbation Derivative Method = Central Difference", "Objective = Minimize Monetary Cost",
                        "          Material", "          Installation", "System Life = 10 years",
                        "Interest Rate = 5 percent per year", "Number of Design Variables = 6",
                        "Number of Constraints = 2"}));
    auto s = discreteRun();
    s.SystemLifeUnits = "None";
    s.InterestRate = 0;
    list.clear();
    SOLVMOD::ListOptimizationSettings(list, s);
    for (const std::string& line : list) {
        EXPECT_EQ(line.find("System Life"), std::string::npos);
        EXPECT_EQ(line.find("Interest"), std::string::npos);
    }
}

TEST(OptimizationListings, ControlParametersByMethodAndLevel) {
    auto count = [](const std::vector<std::string>& list, const std::string& text) {
        return std::count(list.begin(), list.end(), text);
    };
    std::vector<std::string> list;
    SOLVMOD::ListOptimizerControlParameters(list, discreteRun());
    EXPECT_EQ(count(list, "Optimization Details - Gradient Control Parameters"), 1);
    EXPECT_EQ(count(list, "Optimization Details - Genetic Algorithm  Control Parameters"), 1);
    EXPECT_EQ(count(list, "Actual Population Size Used = 40"), 1);
    EXPECT_EQ(count(list, "Actual Parameters Used for Continuous Optimization"), 1);
    EXPECT_EQ(count(list, "Actual Parameters Used for Discrete Optimization"), 1);
    EXPECT_EQ(count(list, "IPRM(1)=3"), 1);
    EXPECT_EQ(count(list, "RPRM(20)=0.25"), 1);
    EXPECT_EQ(count(list, "Step=0.001"), 1);

    auto genetic = discreteRun();
    genetic.Method = 5;
    list.clear();
    SOLVMOD::ListOptimizerControlParameters(list, genetic);
    EXPECT_EQ(list.size(), 3u + 40u);  // the discrete heading and its arrays only
    EXPECT_EQ(list[1], "Actual Parameters Used for Discrete Optimization");

    genetic.GoalSeekInUse = true;
    list.clear();
    SOLVMOD::ListOptimizerControlParameters(list, genetic);
    EXPECT_TRUE(list.empty());
}

}  // namespace
