// The unit fields of the parameter preferences: the unit-system preference and the preferred unit of each family.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/Link.h"

// The settings layer's parameter preferences record carries these fields (it derives from this struct) and
// installs its global record as Link<ParameterUnitPreferences>, so that the units module reads and mends the
// same preferred units that the settings file and the dialogs use.
struct ParameterUnitPreferences {
    // 0 both English and SI, 1 English, 2 SI.
    int16_t UnitSystem = 0;
    // One unit text for each family index 0 to 36.
    std::array<std::string, 37> PreferredUnits;
};

namespace Units {

// The record in force: the one installed, or the module's own until one is.
ParameterUnitPreferences& ActiveParameterPreferences();

}  // namespace Units
