// The reference conditions in force, their defaults, and the reference density of air.
#include "units/ReferenceConditions.h"

#include "foundation/NumberText.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "units/UnitsState.h"

namespace Units {

namespace {

// Molar gas constant, J/(mol K): CODATA 2018 recommended value (exact since the 2019 SI).
constexpr double kMolarGasConstant = 8.314462618;
// Molar mass of dry air, kg/mol: Lemmon, Jacobsen, Penoncello and Friend, J. Phys. Chem. Ref. Data 29 (2000) 331.
constexpr double kAirMolarMass = 0.0289647;
// Pa per psi and lbm/ft3 per kg/m3, from 1 lbf = 4.4482216152605 N, 1 in = 0.0254 m, 1 lbm = 0.45359237 kg,
// 1 ft = 0.3048 m (NIST SP 811, 2008, appendix B).
constexpr double kPascalPerPsi = 6894.757293168361;
constexpr double kLbmPerCubicFootPerKgPerCubicMeter = 0.3048 * 0.3048 * 0.3048 / 0.45359237;

}  // namespace

ReferenceConditions& ActiveReferenceConditions() {
    ReferenceConditions* installed = Link<ReferenceConditions>::get();
    return installed != nullptr ? *installed : Units::UnitsState().ownConditions;
}


void SetReferenceConditionsDefaults(ReferenceConditions& conditions) {
    conditions = ReferenceConditions{};
    conditions.AtmosphericPressureSolver = ConvertPressure(1.0f, "atm", "psia");
}

void RecomputeAtmosphericPressureSolver(ReferenceConditions& conditions) {
    if (!CommonStrings::IsStringDefined(conditions.AtmosphericPressureUnits)) return;
    conditions.AtmosphericPressureSolver =
        ConvertPressure(conditions.AtmosphericPressure, conditions.AtmosphericPressureUnits, "psia");
}

void ClearAtmosphericPressure(ReferenceConditions& conditions) {
    conditions.AtmosphericPressureUnits = "None";
    conditions.AtmosphericPressureSolver = 14.7f;
}

float AirStandardDensity() {
    const ReferenceConditions& conditions = ActiveReferenceConditions();
    if (!isPressureText(conditions.STPPressureUnits) || !isTemperatureText(conditions.STPTemperatureUnits))
        return 0.0f;
    const double psia = ConvertPressure(conditions.STPPressure, conditions.STPPressureUnits, "psia");
    const double rankine = ConvertTemperature(conditions.STPTemperature, conditions.STPTemperatureUnits, "deg. R");
    if (!(psia > 0.0) || !(rankine > 0.0)) return 0.0f;
    const double kelvin = rankine / 1.8;
    const double kgPerCubicMeter = psia * kPascalPerPsi * kAirMolarMass / (kMolarGasConstant * kelvin);
    return singleInRange(kgPerCubicMeter * kLbmPerCubicFootPerKgPerCubicMeter);
}

}  // namespace Units
