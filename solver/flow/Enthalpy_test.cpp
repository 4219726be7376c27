/*
 * Checks each enthalpy model against its own inverse on an air pipe: an enthalpy is computed or
 * worked out by hand, and the temperature solve must return the starting temperature. The tests
 * select the model or the fluid source through the shared flow data before calling. Tolerances
 * follow the method, tight for the closed form and wider for the iterative solves.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "solver/flow/FlowTestSupport.h"

using namespace SOLVMOD;

class EnthalpyTest : public flowtest::AirPipe {};

TEST_F(EnthalpyTest, ConstantSpecificHeatGivesHEqualsCpTBothWays) {
    const double cp = 0.24f;  // the curve data are 4-byte
    for (double T : {300.0, 530.0, 1500.0}) {
        EXPECT_NEAR(ComputeEnthalpy(testRun(), T, 100, 1), cp * T, 1e-9);
        EXPECT_NEAR(ComputeTemperatureFromEnthalpy(testRun(), cp * T, 100, 1), T, 1e-9);
    }
    EXPECT_EQ(flowData().SolverStatus, 0);
}

TEST_F(EnthalpyTest, ReferenceModelWithAPolynomialCpIteratesToTheInverse) {
    FluidComponent& c = flowData().FluidComponentData[1];
    // At the mean temperature of 700, cp is 0.23 + 0.014 = 0.244, so h is 120 + 0.244 * 400 =
    // 217.6.
    c.SpecificHeat.c = {0.23f, 2e-5f, 0, 0, 0};
    c.SpecificHeat.n = 1;
    c.Tref = 500;
    c.href = 120;
    const double h = ComputeEnthalpy(testRun(), 900, 100, 1);
    // h = href + Cp((T + Tref)/2) (T - Tref)
    EXPECT_NEAR(h, 120 + (0.23 + 2e-5 * 700) * 400, 1e-3);
    // The iteration stops at a relative step of 1e-4, about 0.09 degrees at 900, hence the wide
    // tolerance.
    EXPECT_NEAR(ComputeTemperatureFromEnthalpy(testRun(), h, 100, 1), 900, 0.2);
    EXPECT_EQ(flowData().SolverStatus, 0);
}

TEST_F(EnthalpyTest, GeneralizedDepartureGrowsWithPressure) {
    flowData().SystemProperties.EnthalpyModel = 2;
    const double T = 530;
    const double d100 =
        ComputeEnthalpy(testRun(), T, 100, 1) - ComputeReferenceEnthalpy(testRun(), T, 1);
    const double d200 =
        ComputeEnthalpy(testRun(), T, 200, 1) - ComputeReferenceEnthalpy(testRun(), T, 1);
    EXPECT_NE(d100, 0.0);
    // The departure is linear in pressure, so doubling P doubles it.
    EXPECT_NEAR(d200 / d100, 2.0, 1e-5);
    const double h = ComputeEnthalpy(testRun(), T, 500, 1);
    EXPECT_NEAR(ComputeTemperatureFromEnthalpy(testRun(), h, 500, 1), T, 1e-2);
}

TEST_F(EnthalpyTest, TableEnthalpyAndItsInverse) {
    flowData().SystemProperties.EnthalpyModel = 3;
    FluidComponent& c = flowData().FluidComponentData[1];
    PressureLevel one;
    one.pressure = 50;
    one.curve.c = {10.0f, 0.25f, 1e-5f, 0, 0};
    one.curve.n = 2;
    c.EnthalpyTable = {one};
    // One level: the pressure is not used.
    EXPECT_DOUBLE_EQ(ComputeEnthalpy(testRun(), 600, 10, 1),
                     ComputeEnthalpy(testRun(), 600, 1000, 1));
    // 10 + 150 + 3.6 = 163.6.
    const double h = 10 + 0.25 * 600 + 1e-5 * 600 * 600;
    EXPECT_NEAR(ComputeEnthalpy(testRun(), 600, 10, 1), h, 1e-3);
    EXPECT_NEAR(ComputeTemperatureFromEnthalpy(testRun(), h, 10, 1), 600, 1e-2);
    PressureLevel two = one;
    two.pressure = 150;
    // Only the constant term differs, so the second level is 10 higher at every temperature, and 5
    // higher half-way.
    two.curve.c[0] = 20.0f;
    c.EnthalpyTable.push_back(two);
    EXPECT_NEAR(ComputeEnthalpy(testRun(), 600, 100, 1), h + 5, 1e-3);  // half-way between the levels
}

TEST_F(EnthalpyTest, SteamEnthalpyAndTemperatureInvertEachOther) {
    flowData().SystemProperties.FluidDatabaseSource = 4;
    const double h = ComputeEnthalpy(testRun(), 1000, 100, 1);
    EXPECT_GT(h, 1200);  // superheated steam at 100 psia, 540 deg. F: about 1295 Btu/lbm
    EXPECT_LT(h, 1400);
    EXPECT_NEAR(ComputeTemperatureFromEnthalpy(testRun(), h, 100, 1), 1000, 0.5);
}
