/*
 * Runs the pipe-end solvers on a single air pipe and compares them with ideal-gas formulas, with
 * each other and with their own repeated results. A stagnation inlet is solved first in many
 * tests, and its enthalpy or static pressure then feeds the solvers that start from those. The
 * remaining tests cover sonic flow, isothermal ends and the record left by a passed iteration
 * limit.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "solver/flow/FlowTestSupport.h"

using namespace SOLVMOD;
using flowtest::kAirR;

class PipeEndsTest : public flowtest::AirPipe {
protected:
    // One pipe-end state, passed by reference into the solvers. The zeros are blank starting
    // values; solvers that read M or k on entry need them set first.
    struct End {
        double P0 = 100, T0 = 600, h0 = 0, P = 0, T = 0, M = 0, Z = 0, k = 0;
    };
    // Velocity from continuity with the density of the solved static state, independent of the
    // Mach number it is used to check.
    double velocity(const End& e) {
        const double rho = e.P / (e.Z * kAirR * e.T * 5.40395279239963);
        return flowRate / (pipe().Area * rho);
    }
    double flowRate = 20.0;
};

TEST_F(PipeEndsTest, InletFromStagnationCarriesTheFlow) {
    End e;
    SolvePipeInletFromStagnation(testRun(), 1, flowRate, e.P0, e.T0, e.h0, e.P, e.T, e.M, e.Z, e.k);
    ASSERT_EQ(flowData().SolverStatus, 0);
    const double a = std::sqrt(e.k * kAirR * e.T * 25036.849038259825);
    EXPECT_NEAR(e.M, velocity(e) / a, 1e-4);
    EXPECT_NEAR(e.T0, e.T * (1 + (e.k - 1) / 2 * e.M * e.M), 1e-3);
    // The specific heat has to be the single-precision 0.24. It differs from 0.24 by about 5e-9,
    // which at a T near 600 makes 3e-6, more than the tolerance.
    EXPECT_NEAR(e.h0, static_cast<double>(0.24f) * e.T + a * a * e.M * e.M / 2 / 25036.849038259825, 1e-6);
}

// Two network iterations with the same state must see the same bits, or the solve never settles.
TEST_F(PipeEndsTest, AnUnchangedStateReturnsBitForBit) {
    End e;
    SolvePipeInletFromStagnation(testRun(), 1, flowRate, e.P0, e.T0, e.h0, e.P, e.T, e.M, e.Z, e.k);
    // The second solve starts from the results of the first, so its entry state is already the
    // solution.
    End again = e;
    SolvePipeInletFromStagnation(testRun(), 1, flowRate, again.P0, again.T0, again.h0, again.P, again.T,
                                 again.M, again.Z, again.k);
    EXPECT_EQ(again.M, e.M);
    EXPECT_EQ(again.P, e.P);
    EXPECT_EQ(again.T, e.T);
    EXPECT_EQ(again.k, e.k);

    End h = e;
    SolvePipeInletFromEnthalpy(testRun(), 1, flowRate, h.P0, h.T0, h.h0, h.P, h.T, h.M, h.Z, h.k);
    End h2 = h;
    SolvePipeInletFromEnthalpy(testRun(), 1, flowRate, h2.P0, h2.T0, h2.h0, h2.P, h2.T, h2.M, h2.Z, h2.k);
    EXPECT_EQ(h2.M, h.M);
    EXPECT_EQ(h2.T0, h.T0);
    EXPECT_EQ(h2.P, h.P);

    End s = e;
    SolvePipeEndStaticState(testRun(), 1, flowRate, s.P0, s.T0, s.h0, s.P, s.T, s.M, s.Z, s.k);
    End s2 = s;
    SolvePipeEndStaticState(testRun(), 1, flowRate, s2.P0, s2.T0, s2.h0, s2.P, s2.T, s2.M, s2.Z, s2.k);
    EXPECT_EQ(s2.M, s.M);
    EXPECT_EQ(s2.P0, s.P0);
    EXPECT_EQ(s2.T, s.T);
}

TEST_F(PipeEndsTest, InletFromEnthalpyAndStaticStateAgreeWithTheStagnationInlet) {
    End e;
    SolvePipeInletFromStagnation(testRun(), 1, flowRate, e.P0, e.T0, e.h0, e.P, e.T, e.M, e.Z, e.k);
    End h;
    // The stagnation inlet's enthalpy is the sole link between the two solves; T0 must come back
    // from it.
    h.h0 = e.h0;
    SolvePipeInletFromEnthalpy(testRun(), 1, flowRate, h.P0, h.T0, h.h0, h.P, h.T, h.M, h.Z, h.k);
    EXPECT_NEAR(h.M, e.M, 1e-5);
    EXPECT_NEAR(h.T0, e.T0, 1e-3);
    End s;
    s.P = e.P;
    // This solver builds its first P0 from M and k, so the blank zeros would not do. The guess of
    // 0.1 need not be near the answer.
    s.M = 0.1;
    s.k = 1.4;
    SolvePipeEndStaticState(testRun(), 1, flowRate, s.P0, s.T0, e.h0, s.P, s.T, s.M, s.Z, s.k);
    EXPECT_NEAR(s.P0, e.P0, 1e-3);
    EXPECT_NEAR(s.M, e.M, 1e-5);
    EXPECT_TRUE(flowData().LocalIterationFailures.empty());
}

TEST_F(PipeEndsTest, AFlowTooLargeForTheStagnationStateGivesMachOne) {
    End e;
    // Five hundred times the usual flow, more than the area can pass at this P0 and T0.
    SolvePipeInletFromStagnation(testRun(), 1, 1e4, e.P0, e.T0, e.h0, e.P, e.T, e.M, e.Z, e.k);
    EXPECT_EQ(e.M, 1.0);
}

TEST_F(PipeEndsTest, IsothermalPipeEndsStayAtTheAmbientTemperature) {
    pipe().HeatTransferModel = 1;
    pipe().AmbientTemperatureDegR = 530;
    End e;
    // Far from the ambient 530, to show that the static temperature follows the surroundings and
    // not T0.
    e.T0 = 700;
    SolvePipeInletFromStagnation(testRun(), 1, flowRate, e.P0, e.T0, e.h0, e.P, e.T, e.M, e.Z, e.k);
    EXPECT_EQ(e.T, 530);
    End f;
    f.T = 530;
    f.k = 1.4;
    SolveFixedTemperaturePipeEnd(testRun(), 1, flowRate, f.P0, f.T0, f.h0, f.P, f.T, f.M, f.Z, f.k);
    EXPECT_NEAR(f.M, velocity(f) / std::sqrt(f.k * kAirR * 530 * 25036.849038259825), 1e-4);
    End g;
    // M and Z enter the first pressure and compressibility calls, so both get a starting value.
    g.M = 0.05;
    g.Z = 1;
    float cp = 0;
    SolveAmbientTemperaturePipeEnd(testRun(), 1, g.T, g.P0, g.T0, flowRate, g.P, g.M, g.Z, kAirR, cp, 1.4);
    EXPECT_EQ(g.T, 530);
    EXPECT_FLOAT_EQ(cp, 0.24f);
    EXPECT_NEAR(g.M, velocity(g) / std::sqrt(1.4 * kAirR * 530 * 25036.849038259825), 1e-4);
}

TEST_F(PipeEndsTest, IterationLimitIsRecordedWithItsCode) {
    // A real gas near its critical point, so that the Mach number moves with the static state.
    flowData().SystemProperties.StateModel = 5;
    // The second pass exceeds this limit. With the progress watch switched off, that watch cannot
    // end the loop earlier.
    flowData().Settings.MaximumLocalIterations = 1;
    flowData().Settings.AutoDetectLocal = false;
    End e;
    e.P0 = 1000;
    e.T0 = 300;
    SolvePipeInletFromStagnation(testRun(), 1, 400.0, e.P0, e.T0, e.h0, e.P, e.T, e.M, e.Z, e.k);
    ASSERT_FALSE(flowData().LocalIterationFailures.empty());
    EXPECT_EQ(flowData().LocalIterationFailures[0].code, 218);
    // The record holds the negated pipe number.
    EXPECT_EQ(flowData().LocalIterationFailures[0].object, -1);
}
