// The units module's state: the model's unit families and the densities of the gas being converted (a piece of the
// model: the model's own units join the families when it is read; BuildUnitFamilies fills them again), and the
// program's records that stand in until the app installs its own.
#pragma once

#include <vector>

#include "foundation/ModelPieceInUse.h"
#include "units/CUnitFamily.h"
#include "units/ParameterUnitPreferences.h"
#include "units/ReferenceConditions.h"

namespace Units {

struct UnitsModelModuleState {
    // The 37 unit families, positions 0 to 36; a family is addressed by its position, its family index.
    std::vector<CUnitFamily> UnitFamilies;
    // Densities (lbm/ft3) of the gas of the object whose values are being converted, at the standard pressure and
    // the standard temperature, and at the standard pressure and 0 deg. C. The network set-up sets them; they are
    // 0 until then, and a standard-volume conversion in that state is refused as an unknown unit.
    float StandardDensity = 0.0f;
    float NormalDensity = 0.0f;
};
// The model in use's. Inline: every conversion reads the families.
inline UnitsModelModuleState& UnitsModelState() { return ModelPieceInUse<UnitsModelModuleState>::get(); }

struct UnitsProgramModuleState {
    // program-wide: the records that stand in until the program installs its own.
    // Read while no record is installed through Link<ReferenceConditions> or Link<ParameterUnitPreferences>.
    ReferenceConditions ownConditions;
    ParameterUnitPreferences ownPreferences;
};
UnitsProgramModuleState& UnitsState();

}  // namespace Units
