// The objective's cost settings, units and cost report columns.
#include "design/optimizer/ObjectiveOutput.h"

#include "design/cost/CostOutputParams.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/CommonStrings.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "files/FilesState.h"

namespace Optimization {

namespace {

constexpr int32_t kMonetaryCategory = 10;
constexpr int32_t kEngineeringCategory = 11;
constexpr int32_t kMaintenanceCost = 3;
constexpr int32_t kOperationCost = 9;
// The optimized cost or value parameters of the pipe, junction and optimized-pipe tables.
constexpr int16_t kOptimizedPipeCostTotal = 121;
constexpr int16_t kOptimizedJctCostTotal = 43;
constexpr int16_t kOptimizedPipeCost = 6;

int objectiveFamily(int32_t category, int32_t costType) {
    if (category == kMonetaryCategory) return Units::MonetaryUnits;
    if (category == kEngineeringCategory) {
        switch (costType) {
        case 11: return Units::VolumeUnits;
        case 12: return Units::AreaUnits;
        case 13:
        case 14: return Units::MassUnits;
        default: break;
        }
    }
    return 0;
}

std::string preferredUnit(int family) {
    const auto& units = Units::ActiveParameterPreferences().PreferredUnits;
    return family >= 0 && static_cast<size_t>(family) < units.size() ? units[static_cast<size_t>(family)] : std::string();
}

bool objectiveIncludes(int32_t costType) {
    for (int16_t i = 1; i <= FilesState().OptimizationControl.NumObjectiveCostTypes && i < 11; ++i)
        if (FilesState().OptimizationControl.ObjectiveCostTypes[static_cast<size_t>(i)] == costType) return true;
    return false;
}

}  // namespace

void CopyObjectiveCostTypesToCostSettings() {
    FilesState().CostSettings.CostLevel = FilesState().OptimizationControl.Level != 0 ? int16_t{2} : int16_t{0};
    FilesState().CostSettings.CostDataType = FilesState().OptimizationControl.ObjectiveCategory;
    FilesState().CostSettings.NumCostTypes = FilesState().OptimizationControl.NumObjectiveCostTypes;
    for (int16_t i = 1; i <= FilesState().CostSettings.NumCostTypes && i < 11; ++i)
        FilesState().CostSettings.CostTypes[static_cast<size_t>(i)] = FilesState().OptimizationControl.ObjectiveCostTypes[static_cast<size_t>(i)];
}

bool CheckRecurringCostSettings() {
    if (FilesState().OptimizationControl.Level == 0) return true;
    if (FilesState().OptimizationControl.ObjectiveCategory == 0 || FilesState().OptimizationControl.NumObjectiveCostTypes <= 0) return false;
    if (FilesState().OptimizationControl.ObjectiveCategory != kMonetaryCategory ||
        !(objectiveIncludes(kMaintenanceCost) || objectiveIncludes(kOperationCost)))
        return true;
    const CostSettingsRecord& c = FilesState().CostSettings;
    if (c.MaxInitialCost > 0 && !CommonStrings::IsStringDefined(c.MaxInitialCostUnits)) return false;
    if (c.SystemLife <= 0 || !CommonStrings::IsStringDefined(c.SystemLifeUnits)) return false;
    if (c.EnergyCostSource == 1 && (!CommonStrings::IsStringDefined(c.EnergyCostPerUnits) ||
                                    !CommonStrings::IsStringDefined(c.EnergyCostUnits) || c.EnergyCost <= 0))
        return false;
    return true;
}

void SetObjectiveUnits(int32_t category, int32_t costType) {
    if (category == kCostSettingsObjective) {
        category = FilesState().CostSettings.CostDataType;
        costType = 0;
        if (category <= 0) category = kMonetaryCategory;
        else if (category == kEngineeringCategory) costType = FilesState().CostSettings.CostTypes[1];
    }
    const int family = objectiveFamily(category, costType);
    const std::string preferred = preferredUnit(family);
    for (COutputParam* p : {FilesState().PipeOutputParams.param(kOptimizedPipeCostTotal), FilesState().JctOutputParams.param(kOptimizedJctCostTotal),
                            FilesState().OptPipeOutputParams.param(kOptimizedPipeCost)}) {
        if (p == nullptr) continue;
        p->UnitType = static_cast<int16_t>(family);
        if (!Units::IsUnitInFamily(family, p->Units)) p->Units = preferred;
    }
    FilesState().CostSettings.ObjectiveUnits = preferred;
}

void SetupObjectiveOutput() {
    if (FilesState().OptimizationControl.Level == 0) return;
    const int32_t category =
        FilesState().OptimizationControl.ObjectiveCategory > 0 ? FilesState().OptimizationControl.ObjectiveCategory : kMonetaryCategory;
    const int16_t unitSystem = Units::ActiveParameterPreferences().UnitSystem;
    bool otherObjective = false;
    for (int16_t row : FilesState().OutputControl.CostReportParams.ids()) {
        COutputParam* p = FilesState().CostReportOutputParams.param(row);
        if (p == nullptr) continue;
        if (p->OutputGroup != category && p->OutputGroup != 0) {
            otherObjective = true;
        } else if (p->UsesUnits != 0 && !Units::IsUnitInFamily(p->UnitType, p->Units)) {
            p->Units = Units::GetDefaultUnit(p->UnitType, unitSystem);
        }
    }
    if (otherObjective) {
        BuildCostOutputParams(OpenModel(), FilesState().OutputControl, kCurrentObjective, 0);
        SetObjectiveUnits(kCostSettingsObjective, 0);
    }
}

}  // namespace Optimization
