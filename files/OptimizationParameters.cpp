// The defaults of the optimization parameter lists.
#include "files/OptimizationParameters.h"

#include <array>

namespace Optimization {

namespace {

// A row's position matters as well as its content: row i becomes entry i + 1, and
// InitOptimizationParameters addresses entries by that number. Inserting or moving a row shifts
// every later entry.
struct ParameterDefault {
    int16_t Kind;
    int16_t Slot;
    double Value;
    const char* Name;
};

// Kinds 0 and 1 are the outside optimizer's integer and real parameters (the slot is their array index);
// 2 and 3 are the program's own settings (the slot only keys the help text).
constexpr std::array<ParameterDefault, kGradientParameterCount> kGradientDefaults{{
    {0, 3, 100, "Maximum Iterations"},
    {0, 4, 3, "Consecutive Iterations for Convergence"},
    {0, 8, 50, "Maximum Sub-Problem Iterations"},
    {0, 9, 3, "Consecutive Sub-Problem Iterations for Convergence"},
    {1, 1, -0.03, "Active Constraint Tolerance"},
    {1, 2, 0.003, "Violated Constraint Tolerance"},
    {1, 3, 0.0001, "Absolute Objective Convergence"},
    {1, 4, 0.001, "Relative Objective Convergence"},
    {1, 9, 0.001, "Relative Finite Difference Step Size"},
    {1, 10, 0.0001, "Absolute Finite Difference Step Size"},
    {1, 14, 0.01, "Initial Penalty Multiplier"},
    {1, 15, 5, "Penalty Parameter Multiplier"},
    {2, 1, 10, "Maximum Design Variables for Branch and Bound"},
    {2, 7, 1, "Discretes Around Penalty Method Continuous"},
    {3, 2, 1, "Additional Constraint Scale Factor"},
    {3, 3, 1, "Additional Constraint Tolerance Scale Factor"},
    {3, 4, 1000, "Desired Objective Scaled Value"},
    {2, 5, 0, "Print Formatted Debug File"},
    {2, 6, 0, "Print Text Debug File"},
    {0, 1, 0, "Gradient Method"},
    {3, 8, 1, "Desired Design Variable Scaled Values"},
    // The move limits: 0 or below means no limit.
    {3, 9, 0, ""},
    {3, 10, 0, ""},
    {2, 11, 0, "Weighting Factors for Goals"},
}};

// A slot is unique only within its kind: slot 3 appears here under kinds 0, 1 and 2. An entry is
// therefore identified by kind and slot together, or by its position.
constexpr std::array<ParameterDefault, kGeneticParameterCount> kGeneticDefaults{{
    {2, 3, 3, "Automatic Population Multiplier"},
    {0, 1, 100, "Initial Population Size"},
    {0, 2, 100, "Number of Generations"},
    {0, 3, 123, "Random Number Seed"},
    {2, 1, 10, "Consecutive Unimproved Generations Convergence"},
    {2, 2, 2, "Number of Discrete Sizes Above Continuous Optimum"},
    {1, 3, 0.95, "Crossover Rate"},
    {1, 2, 0.003, "Violated Constraint Tolerance"},
    {1, 4, 0.1, "Mutation Rate"},
    {1, 5, 1000000, "Penalty Factor"},
    {1, 6, 0.001, "Bonus Factor"},
    {2, 4, 0, "Print Text Debug File"},
}};

// N comes from the table, so the list's size always follows the table's.
template <size_t N>
void fillList(std::vector<OptimizerParameter>& list, const std::array<ParameterDefault, N>& defaults) {
    // Replaces whatever the list held. Element 0 stays a blank filler so that entries count from
    // 1: 24 rows give 25 elements.
    list.assign(N + 1, OptimizerParameter{});
    for (size_t i = 0; i < N; ++i) {
        OptimizerParameter& entry = list[i + 1];
        entry.Number = defaults[i].Slot;
        entry.ValueKind = defaults[i].Kind;
        entry.Value = defaults[i].Value;
        entry.Name = defaults[i].Name;
    }
}

}  // namespace

// The order matters: the tables are filled first, then the goal-seek values overwrite three
// entries, and the gradient method is read last. Edited parameter values are lost even with
// keepSelections, which protects only the fields in the block below.
void InitOptimizationParameters(OptimizationControlRecord& record, bool keepSelections, bool goalSeek) {
    fillList(record.GradientInfo, kGradientDefaults);
    fillList(record.GeneticInfo, kGeneticDefaults);
    record.GeneralStrategy = 0;
    record.Method = 1;
    if (!keepSelections) {
        record.Level = 0;
        record.MinMaxFlag = 0;
        record.ObjectiveCategory = 10;
        record.NumObjectiveCostTypes = 0;
        record.DependentDesign = 0;
    }
    if (goalSeek) {
        // Both tolerances become a hundred times tighter: entry 7 goes from 0.0001 to 0.000001 and
        // entry 8 from 0.001 to 0.00001. Entry 20, the gradient method, goes from 0 to -1, which
        // Perturbation then takes over.
        record.GradientInfo[7].Value = 0.000001;
        record.GradientInfo[8].Value = 0.00001;
        record.GradientInfo[20].Value = -1;
    }
    // The record's gradient method follows its entry, as a scenario's reading sets it.
    record.Perturbation = static_cast<int16_t>(record.GradientInfo[20].Value);
}

}  // namespace Optimization
