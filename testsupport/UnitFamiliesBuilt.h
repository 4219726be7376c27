// Test programs whose forms are handed the open model need its unit families built before any of their tests runs:
// those of the document's pieces, which the open model answers.
#pragma once

#include <gtest/gtest.h>

#include "document/ModelPieces.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"

namespace testsupport {

struct UnitFamiliesBuilt : ::testing::Environment {
    void SetUp() override { Units::BuildUnitFamilies(DocumentPieces().Units); }
};

// One registration per test program, however many of its sources include this.
inline ::testing::Environment* const kUnitFamiliesBuilt = ::testing::AddGlobalTestEnvironment(new UnitFamiliesBuilt);

}  // namespace testsupport
