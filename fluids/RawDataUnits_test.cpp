// Tests of the raw data sets' solver copies through the units layer.
#include "fluids/RawDataUnits.h"

#include "platform/Link.h"

#include <gtest/gtest.h>

#include "units/UnitsTestFixture.h"

namespace {

class RawDataUnitsTest : public UnitsTest {
protected:
    Link<RawDataUnitConverter>::Scoped link_{&RawDataUnits::Converter()};
};

TEST_F(RawDataUnitsTest, SolverCopiesInBaseUnits) {
    CRawDataSet set;
    set.ResetNumYGroups(4);
    set.XUnits = "minutes";
    set.SetYUnits(1, "psig");
    set.SetYUnits(2, "deg. C");
    set.SetYUnits(3, "inches");
    set.SetYUnits(4, "no such unit");
    set.AddXYData(1, 10, 1, 0);
    set.AddXYData(1, 100, 2, -1);
    set.AddXYData(1, 12, 3, -1);
    set.AddXYData(1, 5, 4, -1);
    set.SetupArraysInSolverUnits();
    EXPECT_FLOAT_EQ(set.XDataSolver(1), 60.0f);                           // seconds
    EXPECT_NEAR(set.YDataSolver(1, 1), 10 + conditions.AtmosphericPressureSolver, 1e-4);  // psia
    EXPECT_NEAR(set.YDataSolver(1, 2), 212.0f, 1e-3);                    // the family base, deg. F
    EXPECT_NEAR(set.YDataSolver(1, 3), 1.0f, 1e-6);                      // feet
    EXPECT_EQ(set.YDataSolver(1, 4), 5.0f);                               // no family: factor 1
    EXPECT_FLOAT_EQ(set.MinXSolver, 60.0f);
}

}  // namespace
