// Test programs that convert units need the unit families built before any of their tests runs.
#pragma once

#include <gtest/gtest.h>

#include "units/Units.h"

namespace testsupport {

struct UnitFamiliesBuilt : ::testing::Environment {
    void SetUp() override { Units::BuildUnitFamilies(); }
};

// One registration per test program, however many of its sources include this.
inline ::testing::Environment* const kUnitFamiliesBuilt = ::testing::AddGlobalTestEnvironment(new UnitFamiliesBuilt);

}  // namespace testsupport
