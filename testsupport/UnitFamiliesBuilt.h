// Test programs that convert units need the unit families built before any of their tests runs: those of the model
// in use, which the unit lists of the forms not yet handed their model still fill from.
#pragma once

#include <gtest/gtest.h>

#include "units/UnitPreferences.h"
#include "units/UnitsState.h"

namespace testsupport {

struct UnitFamiliesBuilt : ::testing::Environment {
    void SetUp() override { Units::BuildUnitFamilies(Units::UnitsModelState()); }
};

// One registration per test program, however many of its sources include this.
inline ::testing::Environment* const kUnitFamiliesBuilt = ::testing::AddGlobalTestEnvironment(new UnitFamiliesBuilt);

}  // namespace testsupport
