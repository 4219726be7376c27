// The unit families of a test's own model, built from the catalogue, for a window that keeps no model and is
// handed only the families of the model it is for.
#pragma once

#include "units/UnitPreferences.h"
#include "units/UnitsState.h"

namespace testsupport {

inline Units::UnitsModelModuleState& UnitFamiliesOfItsOwn() {
    static Units::UnitsModelModuleState families = [] {
        Units::UnitsModelModuleState built;
        Units::BuildUnitFamilies(built);
        return built;
    }();
    return families;
}

}  // namespace testsupport
