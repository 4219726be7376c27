// How an optimization or goal-seek run was set up, as General lines: the settings and the optimizer's
// control parameters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct OptimizerParameter {
    std::string Name;
    double Value = 0.0;
};

// The optimizer's integer and real parameter arrays of one phase, entries 1 to 20.
struct OptimizerArrays {
    std::array<int32_t, 20> IPRM{};
    std::array<double, 20> RPRM{};
};

// Names are resolved by the caller (level, method, gradient method, objective category, cost types).
struct OptimizationSettingsListing {
    bool GoalSeekInUse = false;
    int16_t Level = 0;
    std::string LevelName;
    int16_t Method = 0;
    std::string MethodName;
    std::string GradientMethodName;
    bool Maximize = false;
    std::string ObjectiveCategoryName;
    std::vector<std::string> CostTypeNames;
    float SystemLife = 0.0f;
    std::string SystemLifeUnits;
    float InterestRate = 0.0f, InflationRate = 0.0f;
    std::string RateUnits;
    int32_t NumDesignVariables = 0, NumConstraints = 0;
    std::vector<OptimizerParameter> GradientParameters, GeneticParameters;
    int32_t ActualPopulationSize = 0;
    OptimizerArrays Continuous, Discrete;
};

void ListOptimizationSettings(std::vector<std::string>& list, const OptimizationSettingsListing& s);
void ListOptimizerControlParameters(std::vector<std::string>& list, const OptimizationSettingsListing& s);

}  // namespace SOLVMOD
