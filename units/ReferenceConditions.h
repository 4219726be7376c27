// The model's reference conditions (atmospheric pressure, standard pressure and temperature) and the
// reference densities that the standard-volume flow units read.
#pragma once

#include <string>

#include "platform/Link.h"

// The seven reference-condition fields of the system properties. The fluids layer's system properties record
// carries them (it derives from this struct) and installs its global record as Link<ReferenceConditions>.
struct ReferenceConditions {
    // The atmospheric pressure in psia: the zero of every gauge pressure. 1 "atm" in psia.
    float AtmosphericPressureSolver = 14.69598f;
    float AtmosphericPressure = 1.0f;
    // An absolute-pressure unit text; "None" when the user left the value empty.
    std::string AtmosphericPressureUnits = "atm";
    float STPTemperature = 60.0f;
    std::string STPTemperatureUnits = "deg. F";
    float STPPressure = 14.696f;
    std::string STPPressureUnits = "psia";
};

namespace Units {

// The reference conditions in force: the installed record, or the module's own until one is installed.
ReferenceConditions& ActiveReferenceConditions();

// The defaults of a new model; the atmospheric pressure in psia is 1 "atm" converted.
void SetReferenceConditionsDefaults(ReferenceConditions& conditions);
// AtmosphericPressureSolver from the value and its unit, when the unit text is defined; unchanged otherwise.
void RecomputeAtmosphericPressureSolver(ReferenceConditions& conditions);
// The user left the atmospheric pressure empty: unit "None" and 14.7 psia.
void ClearAtmosphericPressure(ReferenceConditions& conditions);

// The density of air (lbm/ft3) at the standard pressure and temperature of the reference conditions in force,
// as an ideal gas; computed at each call so that it follows every change of the standard conditions.
// 0 when the standard conditions are not usable (undefined units, no positive pressure or temperature).
float AirStandardDensity();

}  // namespace Units
