#include "solver/results/OptimizedCostValues.h"

#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "files/FilesState.h"
#include "files/Model.h"

namespace SOLVMOD {

namespace {

constexpr int32_t kMonetaryObjective = 10;
constexpr int32_t kEngineeringObjective = 11;
constexpr int16_t kPipeCostParameter = 121;

}  // namespace

double OptimizedCostFactor(const Model& model, const std::string& units, bool convert) {
    FilesModelModuleState& files = model.Files();
    const int32_t category = files.CostSettings.CostDataType;
    if (category == kEngineeringObjective) {
        if (!convert) return 1;
        ObjectiveUnitsConverter* converter = Link<ObjectiveUnitsConverter>::get();
        const COutputParam* column = files.PipeOutputParams.param(kPipeCostParameter);
        return converter && column ? converter->ConvertObjectiveUnits(files.CostSettings.CostTypes[1], column->Units) : 1.0;
    }
    if (category != kMonetaryObjective) return 1;
    if (Units::IsUnitInFamily(model.ModelUnits(), Units::MonetaryUnits, units))
        return convert ? Units::GetMonetaryFactorFromDollars(model.ModelUnits(), units) : 1.0;
    const std::string preferred = Units::ActiveParameterPreferences().PreferredUnits[Units::MonetaryUnits];
    if (COutputParam* column = files.PipeOutputParams.param(kPipeCostParameter)) column->Units = preferred;
    return convert ? Units::GetMonetaryFactorFromDollars(model.ModelUnits(), preferred) : 1.0;
}

}  // namespace SOLVMOD
