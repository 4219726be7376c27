// The objective's cost settings, units and cost report columns.
#include "design/optimizer/ObjectiveOutput.h"

#include "design/cost/CostOutputParams.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/CommonStrings.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"

namespace Optimization {

namespace {

constexpr int32_t kMonetaryCategory = 10;
constexpr int32_t kEngineeringCategory = 11;
// Cost types 3 and 9 are the two that make CheckRecurringCostSettings look at the recurring
// settings.
constexpr int32_t kMaintenanceCost = 3;
constexpr int32_t kOperationCost = 9;
// The optimized cost or value parameters of the pipe, junction and optimized-pipe tables.
constexpr int16_t kOptimizedPipeCostTotal = 121;
constexpr int16_t kOptimizedJctCostTotal = 43;
constexpr int16_t kOptimizedPipeCost = 6;

// The category decides first and the cost type counts only under category 11, so (10, 13) is
// monetary while (11, 13) is mass. An engineering cost type outside 11 to 14, or another category,
// ends in family 0.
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

// The user's preferred unit of the family; a family the preferences name none for (money, until a cost database
// or the user names a currency) takes its default unit, so that every amount has a unit to be shown in.
std::string preferredUnit(int family) {
    const auto& units = Units::ActiveParameterPreferences().PreferredUnits;
    const std::string preferred =
        family >= 0 && static_cast<size_t>(family) < units.size() ? units[static_cast<size_t>(family)] : std::string();
    if (CommonStrings::IsStringDefined(preferred)) return preferred;
    return Units::GetDefaultUnit(family, Units::ActiveParameterPreferences().UnitSystem);
}

bool objectiveIncludes(const OptimizationControlRecord& record, int32_t costType) {
    // Cost types are numbered from 1, and the bound of 11 keeps the walk within elements 1 to 10
    // whatever the stored count says. A count of 0 or less finds nothing.
    for (int16_t i = 1; i <= record.NumObjectiveCostTypes && i < 11; ++i)
        if (record.ObjectiveCostTypes[static_cast<size_t>(i)] == costType) return true;
    return false;
}

}  // namespace

void CopyObjectiveCostTypesToCostSettings(const Model& model) {
    FilesModelModuleState& files = model.Files();
    // Level is reduced to on or off: 1 and 5 both give 2. The category and cost types below are
    // copied even with Level 0, and entries past the count keep their earlier values.
    files.CostSettings.CostLevel = files.OptimizationControl.Level != 0 ? int16_t{2} : int16_t{0};
    files.CostSettings.CostDataType = files.OptimizationControl.ObjectiveCategory;
    files.CostSettings.NumCostTypes = files.OptimizationControl.NumObjectiveCostTypes;
    for (int16_t i = 1; i <= files.CostSettings.NumCostTypes && i < 11; ++i)
        files.CostSettings.CostTypes[static_cast<size_t>(i)] = files.OptimizationControl.ObjectiveCostTypes[static_cast<size_t>(i)];
}

bool CheckRecurringCostSettings(const Model& model) {
    const FilesModelModuleState& files = model.Files();
    if (files.OptimizationControl.Level == 0) return true;
    if (files.OptimizationControl.ObjectiveCategory == 0 || files.OptimizationControl.NumObjectiveCostTypes <= 0) return false;
    // An engineering objective, or a monetary one without types 3 and 9 such as {1, 2}, is
    // complete here, so none of the cost settings below are looked at.
    if (files.OptimizationControl.ObjectiveCategory != kMonetaryCategory ||
        !(objectiveIncludes(files.OptimizationControl, kMaintenanceCost) ||
          objectiveIncludes(files.OptimizationControl, kOperationCost)))
        return true;
    const CostSettingsRecord& c = files.CostSettings;
    if (c.MaxInitialCost > 0 && !CommonStrings::IsStringDefined(c.MaxInitialCostUnits)) return false;
    if (c.SystemLife <= 0 || !CommonStrings::IsStringDefined(c.SystemLifeUnits)) return false;
    // Only source 1 needs the amount and its two units; with another source an energy cost of 0
    // passes.
    if (c.EnergyCostSource == 1 && (!CommonStrings::IsStringDefined(c.EnergyCostPerUnits) ||
                                    !CommonStrings::IsStringDefined(c.EnergyCostUnits) || c.EnergyCost <= 0))
        return false;
    return true;
}

void SetObjectiveUnits(const Model& model, int32_t category, int32_t costType) {
    FilesModelModuleState& files = model.Files();
    // The marker replaces both arguments, so a costType passed with it is ignored. A category of 0
    // or less falls back to monetary, and for an engineering objective the first cost type alone
    // settles the family.
    if (category == kCostSettingsObjective) {
        category = files.CostSettings.CostDataType;
        costType = 0;
        if (category <= 0) category = kMonetaryCategory;
        else if (category == kEngineeringCategory) costType = files.CostSettings.CostTypes[1];
    }
    const int family = objectiveFamily(category, costType);
    const std::string preferred = preferredUnit(family);
    for (COutputParam* p : {files.PipeOutputParams.param(kOptimizedPipeCostTotal), files.JctOutputParams.param(kOptimizedJctCostTotal),
                            files.OptPipeOutputParams.param(kOptimizedPipeCost)}) {
        if (p == nullptr) continue;
        p->UnitType = static_cast<int16_t>(family);
        // A unit already in the new family stays: with mass and a preferred lbm, kg is kept but
        // U.S. Dollars becomes lbm.
        if (!Units::IsUnitInFamily(model.ModelUnits(), family, p->Units)) p->Units = preferred;
    }
    // Unlike the parameters' units, these are replaced even when they already fit the family.
    files.CostSettings.ObjectiveUnits = preferred;
}

// The category here comes from the optimization record, but the objective units are derived from
// the cost settings. CopyObjectiveCostTypesToCostSettings has to run first for the two to agree.
void SetupObjectiveOutput(const Model& model) {
    FilesModelModuleState& files = model.Files();
    if (files.OptimizationControl.Level == 0) return;
    const int32_t category =
        files.OptimizationControl.ObjectiveCategory > 0 ? files.OptimizationControl.ObjectiveCategory : kMonetaryCategory;
    const int16_t unitSystem = Units::ActiveParameterPreferences().UnitSystem;
    bool otherObjective = false;
    for (int16_t row : files.OutputControl.CostReportParams.ids()) {
        COutputParam* p = files.CostReportOutputParams.param(row);
        if (p == nullptr) continue;
        // Columns of group 0 are not tied to one objective and never force a rebuild.
        if (p->OutputGroup != category && p->OutputGroup != 0) {
            // Only noted here, because the rebuild changes the very column list this loop walks.
            otherObjective = true;
        } else if (p->UsesUnits != 0 && !Units::IsUnitInFamily(model.ModelUnits(), p->UnitType, p->Units)) {
            p->Units = Units::GetDefaultUnit(p->UnitType, unitSystem);
        }
    }
    if (otherObjective) {
        BuildCostOutputParams(model, files.OutputControl, kCurrentObjective, 0);
        SetObjectiveUnits(model, kCostSettingsObjective, 0);
    } else if (!Units::IsUnitInFamily(model.ModelUnits(), objectiveFamily(category, files.CostSettings.CostTypes[1]), files.CostSettings.ObjectiveUnits)) {
        // A model read from its file has no objective unit yet: every trial's objective is shown in one.
        SetObjectiveUnits(model, kCostSettingsObjective, 0);
    }
}

}  // namespace Optimization
