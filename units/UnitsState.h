// The units module's state: the model's unit families (a piece of the model: the model's own units join the
// families when it is read; BuildUnitFamilies fills them again), and the program's records that stand in until
// the app installs its own.
#pragma once

#include <vector>

#include "units/CUnitFamily.h"
#include "units/ParameterUnitPreferences.h"
#include "units/ReferenceConditions.h"

namespace Units {

struct UnitsModelModuleState {
    // The 37 unit families, positions 0 to 36; a family is addressed by its position, its family index.
    std::vector<CUnitFamily> UnitFamilies;
};

struct UnitsProgramModuleState {
    // program-wide: the records that stand in until the program installs its own.
    // Read while no record is installed through Link<ReferenceConditions> or Link<ParameterUnitPreferences>.
    ReferenceConditions ownConditions;
    ParameterUnitPreferences ownPreferences;
};
UnitsProgramModuleState& UnitsState();

}  // namespace Units
