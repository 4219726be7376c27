#include "solver/flow/CompressorOutlet.h"

#include "solver/flow/FlowTestSupport.h"
#include "solver/flow/SOLVMOD_flow.h"

#include <cmath>

using namespace SOLVMOD;

class CompressorToStatic : public flowtest::AirPipe {};

// Ideal air, Cp 0.24, at a small flow: compressing from 50 to a discharge static pressure of 100 psia gives the
// isentropic static temperature Tin (P/Pin)^((k−1)/k) there; the stored state holds that pressure, and an
// efficiency of 0.8 raises the enthalpy rise to 1.25 times the isentropic one at the same static pressure.
TEST_F(CompressorToStatic, DischargeStaticPressureIsThePressureGiven) {
    const double k = 0.24 / (0.24 - flowtest::kAirR), Pin = 50, Tin = 530, h0in = 0.24 * 530;
    double rises[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        CompressorMachine c;
        c.ThermalEffType = i == 0 ? 0 : 2;
        c.EfficiencyDecimal = 0.8;
        double P0 = 0, T0 = 0, h0 = 0, T = 0, M = 0.001, Z = 1, kk = k;
        SolveCompressorOutletToStaticPressure(testRun(), c, 1, 0.01, h0in, Pin, Tin, 1.0, k, P0, T0, h0,
                                              100.0, T, M, Z, kk);
        ASSERT_EQ(flowData().SolverStatus, 0);
        rises[i] = h0 - h0in;
        EXPECT_GE(P0, 100.0);
        EXPECT_LT(P0, 100.01);  // nearly at rest
        if (i == 0) {
            EXPECT_NEAR(T, Tin * std::pow(2.0, (k - 1) / k), 0.01);
        }
        EXPECT_NEAR(c.IdealStagEnthalpyRise, 0.24 * Tin * (std::pow(2.0, (k - 1) / k) - 1), 0.002 * c.IdealStagEnthalpyRise);
        EXPECT_EQ(c.EfficiencyDecimal, i == 0 ? 1.0 : 0.8);
        EXPECT_NEAR(c.IdealPower, c.IdealStagEnthalpyRise * 0.01, 1e-12);
    }
    EXPECT_NEAR(rises[1], 1.25 * rises[0], 1e-4 * rises[0]);
}

// A polytropic constant below k compresses to a cooler discharge than the isentropic path.
TEST_F(CompressorToStatic, PolytropicPathFollowsItsConstant) {
    const double k = 0.24 / (0.24 - flowtest::kAirR);
    CompressorMachine c;
    c.ThermalEffType = 1;
    c.PolytropicConstant = 1.3;
    double P0 = 0, T0 = 0, h0 = 0, T = 0, M = 0.001, Z = 1, kk = k;
    SolveCompressorOutletToStaticPressure(testRun(), c, 1, 0.01, 0.24 * 530, 50, 530, 1.0, k, P0, T0, h0,
                                          100.0, T, M, Z, kk);
    EXPECT_NEAR(T, 530 * std::pow(2.0, 0.3 / 1.3), 0.01);
    EXPECT_NEAR(c.EfficiencyDecimal, (std::pow(2.0, (k - 1) / k) - 1) / (std::pow(2.0, 0.3 / 1.3) - 1), 1e-3);
}

// An isothermal discharge pipe ends at its ambient temperature, whatever the compression gave.
TEST_F(CompressorToStatic, IsothermalDischargeTakesTheAmbientTemperature) {
    pipe().HeatTransferModel = 1;
    pipe().AmbientTemperatureDegR = 540;
    const double k = 0.24 / (0.24 - flowtest::kAirR);
    double T0 = 700, h0 = 0, P = 0, T = 700, M = 0.01, Z = 1;
    SetIsothermalDischargeState(testRun(), 1, 2.0, flowtest::kAirR, 100.0, T0, h0, P, T, M, Z, k);
    EXPECT_EQ(T, 540.0);
    EXPECT_GT(T0, 540.0);
    EXPECT_LT(T0, 541.0);
    EXPECT_LT(P, 100.0);
    EXPECT_NEAR(h0, 0.24 * T0, 0.01);
}
