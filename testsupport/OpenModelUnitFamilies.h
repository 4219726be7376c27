// The unit families of the model in use built afresh from the catalogue for a test's while, and given back as they
// were when it ends. Code handed the open model lists, checks and converts units through its families; a test of
// it builds them itself rather than finding them because another test built them first, and leaves no families of
// its own behind for a later test to lean on.
#pragma once

#include "files/Model.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"

#include <utility>

namespace testsupport {

class OpenModelUnitFamilies {
public:
    OpenModelUnitFamilies() : units_(OpenModel().ModelUnits()), saved_(units_) { Units::BuildUnitFamilies(units_); }
    ~OpenModelUnitFamilies() { units_ = std::move(saved_); }
    OpenModelUnitFamilies(const OpenModelUnitFamilies&) = delete;
    OpenModelUnitFamilies& operator=(const OpenModelUnitFamilies&) = delete;

private:
    Units::UnitsModelModuleState& units_;
    Units::UnitsModelModuleState saved_;
};

}  // namespace testsupport
