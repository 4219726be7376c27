/*
 * Checks the default parameter lists entry by entry against tables written out a second time here,
 * so that a change to a default, a slot or the order of rows shows up. The tests fill a fresh
 * record, a goal-seek record that keeps its selections, and records filled through the scenario
 * defaults.
 */
#include "files/OptimizationParameters.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

#include "files/Model.h"

namespace {

// Carries the entry's number explicitly, so a row states where it must stand in the list, and a
// failure can name it.
struct DefaultRow {
    int no;
    int kind;
    int slot;
    double value;
    const char* name;
};

// Deliberately not shared with the code under test. A default changed there has to be changed here
// too.
const DefaultRow kGradientRows[] = {
    {1, 0, 3, 100, "Maximum Iterations"},
    {2, 0, 4, 3, "Consecutive Iterations for Convergence"},
    {3, 0, 8, 50, "Maximum Sub-Problem Iterations"},
    {4, 0, 9, 3, "Consecutive Sub-Problem Iterations for Convergence"},
    {5, 1, 1, -0.03, "Active Constraint Tolerance"},
    {6, 1, 2, 0.003, "Violated Constraint Tolerance"},
    {7, 1, 3, 0.0001, "Absolute Objective Convergence"},
    {8, 1, 4, 0.001, "Relative Objective Convergence"},
    {9, 1, 9, 0.001, "Relative Finite Difference Step Size"},
    {10, 1, 10, 0.0001, "Absolute Finite Difference Step Size"},
    {11, 1, 14, 0.01, "Initial Penalty Multiplier"},
    {12, 1, 15, 5, "Penalty Parameter Multiplier"},
    {13, 2, 1, 10, "Maximum Design Variables for Branch and Bound"},
    {14, 2, 7, 1, "Discretes Around Penalty Method Continuous"},
    {15, 3, 2, 1, "Additional Constraint Scale Factor"},
    {16, 3, 3, 1, "Additional Constraint Tolerance Scale Factor"},
    {17, 3, 4, 1000, "Desired Objective Scaled Value"},
    {18, 2, 5, 0, "Print Formatted Debug File"},
    {19, 2, 6, 0, "Print Text Debug File"},
    {20, 0, 1, 0, "Gradient Method"},
    {21, 3, 8, 1, "Desired Design Variable Scaled Values"},
    {22, 3, 9, 0, ""},
    {23, 3, 10, 0, ""},
    {24, 2, 11, 0, "Weighting Factors for Goals"},
};

// The numbers run from 1 to 12 because element 0 of the list is a filler.
const DefaultRow kGeneticRows[] = {
    {1, 2, 3, 3, "Automatic Population Multiplier"},
    {2, 0, 1, 100, "Initial Population Size"},
    {3, 0, 2, 100, "Number of Generations"},
    {4, 0, 3, 123, "Random Number Seed"},
    {5, 2, 1, 10, "Consecutive Unimproved Generations Convergence"},
    {6, 2, 2, 2, "Number of Discrete Sizes Above Continuous Optimum"},
    {7, 1, 3, 0.95, "Crossover Rate"},
    {8, 1, 2, 0.003, "Violated Constraint Tolerance"},
    {9, 1, 4, 0.1, "Mutation Rate"},
    {10, 1, 5, 1000000, "Penalty Factor"},
    {11, 1, 6, 0.001, "Bonus Factor"},
    {12, 2, 4, 0, "Print Text Debug File"},
};

// Taking the array by reference lets N be deduced, so a missing or extra row fails the size check.
template <size_t N>
void expectRows(const std::vector<OptimizerParameter>& list, const DefaultRow (&rows)[N]) {
    // The extra element is the filler at index 0. On a wrong size the assertion leaves this helper
    // before the loop can index past the end of the list; the calling test goes on.
    ASSERT_EQ(list.size(), N + 1);
    for (const DefaultRow& row : rows) {
        SCOPED_TRACE(row.no);
        const OptimizerParameter& entry = list[static_cast<size_t>(row.no)];
        EXPECT_EQ(entry.ValueKind, row.kind);
        EXPECT_EQ(entry.Number, row.slot);
        EXPECT_DOUBLE_EQ(entry.Value, row.value);
        EXPECT_EQ(entry.Name, row.name);
    }
}

TEST(OptimizationParameterDefaults, FreshRecordHasSelectionsResetAndAllDefaults) {
    OptimizationControlRecord record;
    // Every field starts with a value other than its default, so a field that was not reset would
    // be noticed.
    record.Level = 5, record.GeneralStrategy = 1, record.Method = 7, record.MinMaxFlag = 1;
    record.ObjectiveCategory = 12, record.NumObjectiveCostTypes = 2, record.DependentDesign = -1;
    record.ObjectiveCostTypes[1] = 3;
    Optimization::InitOptimizationParameters(record, false, false);
    EXPECT_EQ(record.Level, 0);
    EXPECT_EQ(record.GeneralStrategy, 0);
    EXPECT_EQ(record.Method, 1);
    EXPECT_EQ(record.MinMaxFlag, 0);
    EXPECT_EQ(record.ObjectiveCategory, 10);
    EXPECT_EQ(record.NumObjectiveCostTypes, 0);
    EXPECT_EQ(record.DependentDesign, 0);
    EXPECT_EQ(record.ObjectiveCostTypes[1], 3);  // the codes themselves are left
    EXPECT_EQ(record.NumGradientInfo(), 24);
    EXPECT_EQ(record.NumGeneticInfo(), 12);
    expectRows(record.GradientInfo, kGradientRows);
    expectRows(record.GeneticInfo, kGeneticRows);
}

TEST(OptimizationParameterDefaults, GoalSeekRecordDiffersOnlyInThreeEntriesAndKeepsSelections) {
    OptimizationControlRecord plain;
    Optimization::InitOptimizationParameters(plain, false, false);
    OptimizationControlRecord goalSeek;
    // Method is preset to 3 along with the selections, but it is not one of them and must come
    // back as 1.
    goalSeek.Level = 4, goalSeek.MinMaxFlag = 1, goalSeek.ObjectiveCategory = 11, goalSeek.Method = 3;
    Optimization::InitOptimizationParameters(goalSeek, true, true);
    EXPECT_EQ(goalSeek.Level, 4);
    EXPECT_EQ(goalSeek.MinMaxFlag, 1);
    EXPECT_EQ(goalSeek.ObjectiveCategory, 11);
    EXPECT_EQ(goalSeek.Method, 1);
    EXPECT_DOUBLE_EQ(goalSeek.GradientInfo[7].Value, 0.000001);
    EXPECT_DOUBLE_EQ(goalSeek.GradientInfo[8].Value, 0.00001);
    EXPECT_DOUBLE_EQ(goalSeek.GradientInfo[20].Value, -1.0);
    // Once the three known differences are evened out, comparing the whole lists proves that no
    // other entry differs.
    for (size_t i : {size_t{7}, size_t{8}, size_t{20}}) goalSeek.GradientInfo[i] = plain.GradientInfo[i];
    EXPECT_EQ(goalSeek.GradientInfo, plain.GradientInfo);
    EXPECT_EQ(goalSeek.GeneticInfo, plain.GeneticInfo);
}

// Goes through the scenario defaults instead of calling the function directly. The -1 in entry 20
// shows that the flag reaches the goal-seek branch.
TEST(OptimizationParameterDefaults, ScenarioDefaultsAndGoalSeekRecordShareTheTables) {
    const Model model = OpenModel();
    OptimizationControlRecord optimization, goalSeek;
    ScenarioRecordDefaults::SetOptimizationDefaults(optimization, false);
    ScenarioRecordDefaults::SetOptimizationDefaults(goalSeek, true);
    expectRows(optimization.GradientInfo, kGradientRows);
    EXPECT_DOUBLE_EQ(goalSeek.GradientInfo[20].Value, -1.0);
    // Compares addresses, not contents: the goal-seek control must be the very VqkControl record,
    // so that a change through one is seen through the other.
    EXPECT_EQ(&model.Files().GoalSeekControl(), &model.Files().VqkControl);
}

}  // namespace
