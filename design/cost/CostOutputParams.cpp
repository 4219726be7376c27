// The cost report's columns for an objective.
#include "design/cost/CostOutputParams.h"

#include "design/cost/CostVocabulary.h"
#include "files/FilesState.h"
#include "files/OutputControl.h"
#include "files/OutputParameters.h"
#include "files/SettingsRecords.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"

namespace Optimization {

namespace {

constexpr int32_t kMonetaryCategory = 10;
// Columns of this group are offered alongside those of whichever category is chosen.
constexpr int32_t kCommonColumnsGroup = 0;

}  // namespace

// The sign of DisplayOrder says whether a column is offered: negative is withdrawn, 0 or more is
// offered. A column that stays offered keeps its position.
void SetCostOutputDisplayOrder(const Model& model, int32_t category, int32_t costType) {
    const int16_t target = OUTPUT::CostReportQuantityId(costType);
    auto& catalogue = model.Files().CostReportOutputParams;
    for (int16_t row = 1; row <= catalogue.size(); ++row) {
        COutputParam& p = *catalogue.param(row);
        if (category == kMonetaryCategory) {
            if (p.OutputGroup > 0 && p.OutputGroup != kMonetaryCategory) p.DisplayOrder = -1;
            else if (p.DisplayOrder < 0) p.DisplayOrder = 0;
        } else if (p.DisplayOrder >= 0 && p.OutputGroup == category && p.ID != target) {
            // Within a category other than the monetary one, only the cost type's own quantity
            // column stays. For category 11 and cost type 12, the other columns of group 11 are
            // withdrawn here.
            p.DisplayOrder = -1;
        } else if (p.ID == target && p.DisplayOrder < 0) {
            p.DisplayOrder = 0;
        } else if (p.OutputGroup > 0 && p.OutputGroup != category) {
            p.DisplayOrder = -1;
        }
    }
}

void BuildCostOutputParams(const Model& model, OutputControlRecord& record, int32_t category, int32_t costType) {
    if (category == kCurrentObjective) {
        category = model.Files().OptimizationControl.ObjectiveCategory;
        costType = model.Files().OptimizationControl.ObjectiveCostTypes[1];
    }
    // Without an objective category the report falls back to the monetary columns.
    if (category <= 0) {
        category = kMonetaryCategory;
        costType = 0;
    }
    // Has to run before the loop below, which picks its rows by the sign of DisplayOrder.
    SetCostOutputDisplayOrder(model, category, costType);

    const int16_t unitSystem = Units::ActiveParameterPreferences().UnitSystem;
    auto& catalogue = model.Files().CostReportOutputParams;
    for (int16_t row = 1; row <= catalogue.size(); ++row) {
        COutputParam& p = *catalogue.param(row);
        const bool offered = p.DisplayOrder >= 0 && (p.OutputGroup == category || p.OutputGroup == kCommonColumnsGroup);
        if (!offered) continue;
        // A column with a default position gets it back, and its default unit if it has a unit
        // type. The others stay offered at 0, without a unit.
        if (p.AppDefault > 0) {
            p.DisplayOrder = p.AppDefault;
            if (p.UsesUnits != 0 && p.UnitType >= 0) p.Units = Units::GetDefaultUnit(p.UnitType, unitSystem);
        } else {
            p.DisplayOrder = 0;
            p.Units = "None";
        }
    }
    // Taken after the loop, so that the catalogue passed in already carries the reset positions.
    const std::vector<int16_t> shown = OUTPUT::DefaultCostReportRows(catalogue, category, costType);
    record.CostReportParams.assign(shown);

    record.ShowOptimizedOnly = 0;
    record.HighlightOptimized = -1;
    record.DontShowZeroCost = -1;
    record.GroupPipeCosts = 0;
    record.ShowSubtotalsOnly = 0;
    record.UnitStyle = 0;
    record.SubtotalNumDecimal = 0;
    record.ItemsNumDecimal = 0;
}

void CostOutputParamsSetUp::BuildCostOutputParams(OutputControlRecord& record) {
    // The qualifier is needed because the member of the same name hides the free function. The 0
    // is a filler: kCurrentObjective makes the function read the cost type from the model.
    Optimization::BuildCostOutputParams(model_, record, kCurrentObjective, 0);
}

}  // namespace Optimization
