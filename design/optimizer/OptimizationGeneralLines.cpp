// The optimization settings listing and the maximum initial cost check of the General area.
#include "design/optimizer/OptimizationGeneralLines.h"

#include "design/optimizer/OptimizationTables.h"
#include "design/optimizer/OptimizerDiscrete.h"
#include "design/optimizer/OptimizerEngine.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/NumberFormat.h"
#include "model/pipes/CostTypes.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"
#include "units/UnitsConversion.h"

#include <algorithm>

namespace Optimization {

namespace {

// A position in GradientInfo, whose entries count from 1, so the list needs at least 21 elements
// to hold it.
constexpr int16_t kGradientMethodEntry = 20;
constexpr int16_t kCostReportOnly = 2;
constexpr int32_t kMonetaryObjective = 10;

// Element 0 is skipped, so positions shift down by one: list[20] becomes entries[19]. An empty
// list gives no entries, since the loop starts at 1.
std::vector<SOLVMOD::OptimizerParameter> entriesOf(const std::vector<OptimizerParameter>& list) {
    std::vector<SOLVMOD::OptimizerParameter> entries;
    for (size_t k = 1; k < list.size(); ++k) entries.push_back({list[k].Name, list[k].Value});
    return entries;
}

// The library's arrays are 1-based with a scratch element 0; the listing's hold entries 1 to 20.
SOLVMOD::OptimizerArrays arraysOf(const std::array<int32_t, 21>& iprm, const std::array<double, 21>& rprm) {
    SOLVMOD::OptimizerArrays arrays;
    // Element 1 lands at index 0 of the listing's array, so a reader that prints IPRM(1) must take
    // index 0.
    std::copy(iprm.begin() + 1, iprm.end(), arrays.IPRM.begin());
    std::copy(rprm.begin() + 1, rprm.end(), arrays.RPRM.begin());
    return arrays;
}

std::string gradientMethodName(const OptimizationControlRecord& record) {
    const auto& list = record.GradientInfo;
    // A list too short to hold the entry counts as 0.0 instead of being read past its end. The
    // value is stored as a double, hence the rounding before it selects a name.
    const double value = static_cast<size_t>(kGradientMethodEntry) < list.size() ? list[kGradientMethodEntry].Value : 0.0;
    return GetGradientMethodName(static_cast<int16_t>(CommonNumbers::RoundToLong(value, true)));
}

}  // namespace

SOLVMOD::OptimizationSettingsListing OptimizationSettingsOfRun(const Model& model, bool goalSeekInUse) {
    // A goal seek run is set up from the goal-seek twin of the record, and its listing shows what that run used.
    FilesModelModuleState& files = model.Files();
    // Only the record switches with goal seek. The cost settings, counts and engine arrays below
    // come from the same place either way.
    const OptimizationControlRecord& record = goalSeekInUse ? files.GoalSeekControl() : files.OptimizationControl;
    const OptimizerEngineState& e = Engine();
    SOLVMOD::OptimizationSettingsListing s;
    s.GoalSeekInUse = goalSeekInUse;
    s.Level = record.Level;
    s.LevelName = GetOptimizationLevelName(record.Level);
    s.Method = record.Method;
    s.MethodName = GetOptimizationMethodName(record.Method);
    s.GradientMethodName = gradientMethodName(record);
    s.Maximize = record.MinMaxFlag == 1;
    s.ObjectiveCategoryName = GetObjectiveCategoryName(record.ObjectiveCategory);
    // The count bounds an index into a list used from 1, so a stored 12 lists ten names and a
    // negative count lists none.
    const int16_t costTypes = std::clamp<int16_t>(record.NumObjectiveCostTypes, 0, 10);
    for (int16_t k = 1; k <= costTypes; ++k)
        s.CostTypeNames.push_back(GetCostTypeName(record.ObjectiveCostTypes[static_cast<size_t>(k)], 0));
    s.SystemLife = files.CostSettings.SystemLife;
    s.SystemLifeUnits = files.CostSettings.SystemLifeUnits;
    s.InterestRate = files.CostSettings.InterestRate;
    s.InflationRate = files.CostSettings.InflationRate;
    s.RateUnits = files.CostSettings.RateUnits;
    // The counts and the arrays below come from shared engine state, not from the record, so they
    // change with the engine even when the settings do not.
    s.NumDesignVariables = GetNumDesignVariables();
    s.NumConstraints = GetNumConstraints();
    s.GradientParameters = entriesOf(record.GradientInfo);
    s.GeneticParameters = entriesOf(record.GeneticInfo);
    s.ActualPopulationSize = GetActualPopulationSize();
    s.Continuous = arraysOf(e.InitialIPRM, e.InitialRPRM);
    s.Discrete = arraysOf(e.PhaseIPRM, e.PhaseRPRM);
    return s;
}

// The limit and report format are filled in for every run. The cost and its factor keep their
// defaults when the condition below fails, so a zero cost can mean that none was calculated.
SOLVMOD::InitialCostCheck MaximumInitialCostOfRun(const SOLVMOD::NetworkRun& run) {
    const Model model = ModelOf(run.net);
    const FilesModelModuleState& files = model.Files();
    SOLVMOD::InitialCostCheck check;
    check.MaxInitialCost = files.CostSettings.MaxInitialCost;
    check.MonetaryUnits = files.CostSettings.MaxInitialCostUnits;
    check.ObjectiveCategory = static_cast<int16_t>(files.OptimizationControl.ObjectiveCategory);
    check.UnitStyle = files.OutputControl.UnitStyle;
    check.ItemsNumDecimal = files.OutputControl.ItemsNumDecimal;
    // A negative maximum means no limit, while 0 is still a limit. With level 2, category 10 and a
    // maximum of 1000 the cost is calculated; at level 4 it is not.
    if (files.OptimizationControl.Level == kCostReportOnly && check.MaxInitialCost >= 0.0 &&
        check.ObjectiveCategory == kMonetaryObjective) {
        check.InitialCostDollars = CalcInitialCost(run);
        // The cost stays in dollars while the limit stays in its own monetary units; the factor
        // travels with them so the two can be compared.
        check.MonetaryFactorFromDollars = Units::GetMonetaryFactorFromDollars(model.ModelUnits(), check.MonetaryUnits);
    }
    return check;
}

}  // namespace Optimization
