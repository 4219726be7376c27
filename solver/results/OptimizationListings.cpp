// Optimization settings and control parameter listings.
#include "solver/results/OptimizationListings.h"

#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kOptimizationGroup = 7;
constexpr int16_t kGeneticMethod = 5;
constexpr int16_t kContinuousLevel = 4;
constexpr int16_t kDiscreteLevel = 5;

std::string optimizationListingsLabel(const char* english) { return OutputLanguage::text(kOptimizationGroup, english); }
std::string translated(const std::string& english) { return OutputLanguage::text(kOptimizationGroup, english); }

void heading(std::vector<std::string>& list, const char* text) {
    list.push_back("");
    list.push_back(text);
    list.push_back("");
}

void parameters(std::vector<std::string>& list, const std::vector<OptimizerParameter>& entries) {
    for (const OptimizerParameter& entry : entries)
        list.push_back(entry.Name + "=" + CommonNumbers::textOfNumber(entry.Value));
}

void arrays(std::vector<std::string>& list, const OptimizerArrays& a) {
    for (size_t i = 0; i < a.IPRM.size(); ++i) list.push_back("IPRM(" + std::to_string(i + 1) + ")=" + std::to_string(a.IPRM[i]));
    for (size_t i = 0; i < a.RPRM.size(); ++i)
        list.push_back("RPRM(" + std::to_string(i + 1) + ")=" + CommonNumbers::textOfNumber(a.RPRM[i]));
}

}  // namespace

void ListOptimizationSettings(std::vector<std::string>& list, const OptimizationSettingsListing& s) {
    list.push_back("");
    if (s.GoalSeekInUse) {
        list.push_back(optimizationListingsLabel("Perturbation Derivative Method") + " = " + translated(s.GradientMethodName));
        list.push_back(optimizationListingsLabel("Number of Design Variables") + " = " + std::to_string(s.NumDesignVariables));
        return;
    }
    list.push_back(optimizationListingsLabel("Optimization Type") + " = " + s.LevelName);
    if (s.Level < kContinuousLevel) return;
    list.push_back(optimizationListingsLabel("Optimization Method") + " = " + translated(s.MethodName));
    list.push_back(optimizationListingsLabel("Perturbation Derivative Method") + " = " + translated(s.GradientMethodName));
    list.push_back(optimizationListingsLabel("Objective") + " = " + optimizationListingsLabel(s.Maximize ? "Maximize" : "Minimize") + " " +
                   translated(s.ObjectiveCategoryName));
    for (const std::string& costType : s.CostTypeNames) list.push_back(std::string(10, ' ') + translated(costType));
    if (s.SystemLife > 0.0f && CommonStrings::IsStringDefined(s.SystemLifeUnits))
        list.push_back(optimizationListingsLabel("System Life") + " = " + CommonNumbers::textOfSingle(s.SystemLife) + " " + s.SystemLifeUnits);
    if (s.InterestRate > 0.0f)
        list.push_back(optimizationListingsLabel("Interest Rate") + " = " + CommonNumbers::textOfSingle(s.InterestRate) + " " +
                       optimizationListingsLabel("percent per") + " " + s.RateUnits);
    if (s.InflationRate > 0.0f)
        list.push_back(optimizationListingsLabel("Inflation Rate") + " = " + CommonNumbers::textOfSingle(s.InflationRate) + " " +
                       optimizationListingsLabel("percent per") + " " + s.RateUnits);
    list.push_back(optimizationListingsLabel("Number of Design Variables") + " = " + std::to_string(s.NumDesignVariables));
    list.push_back(optimizationListingsLabel("Number of Constraints") + " = " + std::to_string(s.NumConstraints));
}

void ListOptimizerControlParameters(std::vector<std::string>& list, const OptimizationSettingsListing& s) {
    if (s.GoalSeekInUse) {
        if (s.Method == kGeneticMethod) return;
        heading(list, "VQK Search Details - Gradient Control Parameters");
        parameters(list, s.GradientParameters);
        heading(list, "Actual Parameters Used for VQK Search");
        arrays(list, s.Continuous);
        return;
    }
    if (s.Method != kGeneticMethod) {
        heading(list, "Optimization Details - Gradient Control Parameters");
        parameters(list, s.GradientParameters);
    }
    if (s.Method > kGeneticMethod) {
        heading(list, "Optimization Details - Genetic Algorithm  Control Parameters");
        list.push_back("Actual Population Size Used = " + std::to_string(s.ActualPopulationSize));
        parameters(list, s.GeneticParameters);
    }
    if (s.Method != kGeneticMethod) {
        heading(list, "Actual Parameters Used for Continuous Optimization");
        arrays(list, s.Continuous);
    }
    if (s.Level == kDiscreteLevel) {
        heading(list, "Actual Parameters Used for Discrete Optimization");
        arrays(list, s.Discrete);
    }
}

}  // namespace SOLVMOD
