// The name tables and help texts of the optimization settings.
#include "design/optimizer/OptimizationTables.h"

#include <array>

namespace Optimization {

namespace {

// One help text with its key. Slot numbers repeat from kind to kind, so only slot and kind
// together pick an entry: in the gradient table slot 1 stands under kinds 0, 1 and 2 with three
// different texts.
struct HelpEntry {
    int16_t Slot;
    int16_t Kind;
    // Points to a string literal, so the entry owns nothing. It must not be null, because helpOf
    // turns it into a std::string.
    const char* Text;
};

// In list order; the formatted debug file's entry (slot 5, kind 2) is built with the file's path.
constexpr std::array<HelpEntry, 23> kGradientHelp{{
    {3, 0, "Maximum number of iterations allowed at the optimization level."},
    {4, 0, "Number of consecutive iterations for which the absolute or relative convergence criteria."},
    {8, 0,
     "Maximum number of iterations allowed for the Sequentional Linear Programming and Sequentional Quadratic "
     "Programming methods. This is the number of linearized subproblems solved."},
    {9, 0,
     "Maximum number of consecutive iterations for which the absolute or relative convergence criteria must be met "
     "to indicate convergence in the the Sequentional Linear Programming and Sequentional Quadratic Programming "
     "methods."},
    {1, 1,
     "A constraint is active if its numerical value is more positive than this number. Should be a small negative "
     "number."},
    {2, 1, "A constraint is violated if its numerical value is more positive than this."},
    {3, 1,
     "Maximum absolute change in the objective between 'Consecutive Iterations for Convergence' iterations to "
     "indicate convergence in optimization. Multiply this parameter by the initial scaled objective function."},
    {4, 1,
     "Maximum relative change in the objective between 'Consecutive Iterations for Convergence' iterations to "
     "indicate convergence in optimization."},
    {9, 1, "Relative finite difference step when calculating gradients."},
    {10, 1,
     "Minimum absolute value of the finite difference step when calculating gradients. This prevents too small a "
     "step when a design variable is near zero."},
    {14, 1,
     "Initial penalty multiplier for the Modern Penalty Method. Each optimization cycle this parameter is "
     "multiplied by 'Penalty Parameter Multiplier'."},
    {15, 1, "Penalty parameter multiplier. Only used for the Modern Penalty Method."},
    {1, 2, "Automatically use Modern Penalty Method if number of design variables exceeds this parameter."},
    {7, 2,
     "Number of discrete sizes to use above (and below) the Modern Penalty Method continuous optimum. The total "
     "number of discrete size equals twice this value."},
    {2, 3, "Scale factor that multiplies constraints."},
    {3, 3, "Scale factor that multiplies constraint tolerance."},
    {4, 3,
     "The value that the objective should be scaled to. Default of 1000 is recommended. Set to -1 for no "
     "scaling."},
    {6, 2, "Print a text debug file. File is called 'opt_corvane.txt'."},
    {1, 0, "Finite difference method for calculating gradients."},
    {8, 3,
     "The value that all design variables should be scaled to. Default of 1 is recommended. Set to -1 for no "
     "scaling."},
    {9, 3, "Maximum allowed percent increase in design variable values when they are not on a discrete value."},
    {10, 3, "Maximum allowed percent decrease in design variable values when they are not on a discrete value."},
    {11, 2,
     "Weighting factors for goals. Only useful when there are multiple goals. If a goal is not being reached, "
     "increase its weighting factor."},
}};

// Kept apart from the gradient table because both use the same keys for different parameters: slot
// 1 of kind 0 is the population size here and the finite difference method there. The array size
// must be kept equal to the number of rows: with more rows it does not compile, and with fewer the
// spare entries would have slot 0, kind 0 and a null text.
constexpr std::array<HelpEntry, 12> kGeneticHelp{{
    {3, 2,
     "Multiplier on number of discrete possibilities to determine population size. Equal to 3 by default."},
    {1, 0, "Population size for genetic search."},
    {2, 0, "Number of generations for genetic search."},
    {3, 0, "Seed for genetic search random number generation. Usually, leave this value as the default of 123."},
    {1, 2, "Stopping criteria. If no design improvements occur over this number of generations, then stop."},
    {2, 2,
     "Number of discrete sizes to use above (and below) the continuous optimum. The total number of discrete size "
     "equals twice this value."},
    {3, 1, "Crossover rate for genetic algorithm."},
    {2, 1, "A constraint is violated if its numerical value is more positive than this."},
    {4, 1, "Mutation rate for genetic search."},
    {5, 1, "Penalty multiplier for genetic search."},
    {6, 1, "Bonus multiplier for genetic search."},
    {4, 2, ""},
}};

// A template over the length, so that one search serves both tables although they differ in size.
template <size_t N>
std::string helpOf(const std::array<HelpEntry, N>& table, int16_t slot, int16_t kind) {
    // A plain scan from the top that takes the first match, so a second row with the same slot and
    // kind would never be reached. The order of the rows otherwise has no effect on the result.
    for (const HelpEntry& entry : table)
        if (entry.Slot == slot && entry.Kind == kind) return entry.Text;
    return {};
}

}  // namespace

// Methods are numbered from 1, and an unknown number gives an empty name.
std::string GetOptimizationMethodName(int16_t method) {
    static constexpr std::array<const char*, 9> kNames{
        "Modified Method of Feasible Directions",
        "Sequential Linear Programming",
        "Sequential Quadratic Programming",
        "Modern Penalty Method",
        "Genetic Algorithm",
        "Genetic Algorithm - Start Continuous MMFD",
        "Genetic Algorithm - Start Continuous SQP",
        "Genetic Algorithm - Start Continuous SLP",
        "Genetic Algorithm - Start Continuous MPM",
    };
    // The upper bound is the length of the table. A new name needs both the array size and this
    // bound raised; raising the bound alone would read past the end of the array.
    if (method < 1 || method > 9) return {};
    // Method 1 is at index 0, so method 4 reads index 3, "Modern Penalty Method".
    return kNames[static_cast<size_t>(method - 1)];
}

// Levels count from 0 and index the table directly, unlike the methods: level 2 is "Cost Report
// Only". A level outside 0 to 5 gives the visible text "N/A", where the other name functions here
// return an empty string.
std::string GetOptimizationLevelName(int16_t level) {
    static constexpr std::array<const char*, 6> kNames{
        "None", "Dependent Design Case", "Cost Report Only", "Cost In Objective", "Continous Optimization",
        "Discrete Optimization",
    };
    if (level < 0 || level > 5) return "N/A";
    return kNames[static_cast<size_t>(level)];
}

// The categories start at 10, so a switch is used in place of an indexed table. Other numbers, 0
// included, give an empty name.
std::string GetObjectiveCategoryName(int32_t category) {
    switch (category) {
        case 10: return "Monetary Cost";
        case 11: return "Engineering Parameter";
        case 12: return "Non-Monetary Parameter";
        default: return {};
    }
}

// The setting takes the values 0 and -1, not 0 and 1: a value of 1 matches neither test and gives
// an empty name.
std::string GetGradientMethodName(int16_t gradientMethod) {
    if (gradientMethod == 0) return "Forward Difference";
    if (gradientMethod == -1) return "Central Difference";
    return {};
}

std::string GetOptParameterHelp(int16_t slot, int16_t kind, std::string_view formattedDebugFile) {
    // Answered before the table is searched, because the text contains a file name known only at
    // run time. The gradient table has no row for this key, so without this branch the result
    // would be empty.
    if (slot == 5 && kind == 2)
        return "Print a formatted debug file. Print levels are 0-7. Value of 6 is recommended for debugging. File is "
               "called '" +
               std::string(formattedDebugFile) + "'.";
    // For a key that is not in the table the caller gets an empty string, not an error.
    return helpOf(kGradientHelp, slot, kind);
}

// Slot 5 of kind 2 gets no special treatment here; it is simply not in the genetic table and gives
// an empty string.
std::string GetGeneticParameterHelp(int16_t slot, int16_t kind) { return helpOf(kGeneticHelp, slot, kind); }

}  // namespace Optimization
