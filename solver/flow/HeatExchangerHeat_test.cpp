/*
 * Checks the effectiveness relations against known values, then runs whole exchanger types on an
 * air pipe fixture. The stream tests share one starting state, so each expected enthalpy or
 * temperature is a simple step from 530 °R at 0.24 Btu/lbm-R. They check both the returned state
 * and the heat rate stored in the exchanger data.
 */
#include "solver/flow/HeatExchangerHeat.h"

#include "solver/flow/FlowTestSupport.h"

#include <cmath>

using namespace SOLVMOD;

TEST(HeatExchangerEffectiveness, TextbookValuesAndTheBalancedLimit) {
    struct Case { int16_t config; double NTU, Csys, Csecond, expected; };
    // Counter-flow and parallel flow at NTU 1, C_r 0.5 (ε-NTU tables); balanced counter-flow NTU/(1 + NTU);
    // C_r → 0 gives 1 − e^(−NTU) for every configuration.
    for (const Case c : {Case{2, 1.0, 2.0, 1.0, 0.5647}, Case{1, 1.0, 2.0, 1.0, 0.5179},
                         Case{2, 1.0, 1.0, 1.0, 0.5}, Case{2, 3.0, 4.0, 4.0, 0.75},
                         Case{2, 2.0, 1e9, 1.0, 1.0 - std::exp(-2.0)}, Case{1, 2.0, 1e9, 1.0, 1.0 - std::exp(-2.0)}}) {
        // Starting from zero shows that the call itself sets both capacity rates.
        double Cmax = 0, Cmin = 0;
        EXPECT_NEAR(ComputeHeatExchangerEffectiveness(c.config, c.NTU, c.Csys, c.Csecond, Cmax, Cmin), c.expected, 1e-4)
            << c.config << " " << c.NTU;
        EXPECT_EQ(Cmin, std::min(c.Csys, c.Csecond));
        EXPECT_EQ(Cmax, std::max(c.Csys, c.Csecond));
    }
    double Cmax = 0, Cmin = 0;
    // Type 7 has no effectiveness relation, so it takes the default result.
    EXPECT_EQ(ComputeHeatExchangerEffectiveness(7, 1.0, 1.0, 2.0, Cmax, Cmin), 0.0);
}

class HeatExchangerStream : public flowtest::AirPipe {
protected:
    struct State { double P0 = 100, T0 = 530, H0 = 0.24 * 530, P = 99, T = 528, M = 0.1, Z = 1, k = 1.4; };
    // Returns the changed copy of the starting state; the downstream stagnation pressure of 100
    // equals P0, so the effectiveness passes see no pressure step.
    State run(HeatExchangerData& hex, double flow) {
        State s;
        ComputeHeatExchangerHeatRate(testRun(), hex, 1, flow, s.P0, s.T0, s.H0, s.P, s.T, s.M, s.Z, s.k, 100,
                                     0.5);
        return s;
    }
};

TEST_F(HeatExchangerStream, FixedHeatRateRaisesTheEnthalpyByRateOverFlow) {
    HeatExchangerData hex;
    hex.HexType = 0;
    hex.HexHeatRate = 10;
    const State s = run(hex, 2.0);
    EXPECT_NEAR(s.H0 - 0.24 * 530, 5.0, 1e-9);
    EXPECT_NEAR(s.T0, 530 + 5.0 / 0.24, 0.05);
    EXPECT_EQ(hex.HeatRateSolver, 10.0);
}

TEST_F(HeatExchangerStream, NoFlowOrFlowThroughLeavesTheStreamAndTheRateAlone) {
    // HexType stays 0 with a rate of 10, so without the early return either case would change both
    // values.
    for (const auto& [flow, special] : {std::pair<double, int16_t>{0.0, 0}, std::pair<double, int16_t>{2.0, 2}}) {
        HeatExchangerData hex;
        hex.HexHeatRate = 10;
        hex.HeatRateSolver = 3.0;
        hex.SpecialConditionSolver = special;
        const State s = run(hex, flow);
        EXPECT_EQ(s.H0, 0.24 * 530);
        EXPECT_EQ(hex.HeatRateSolver, 3.0);
    }
}

// Each exchanger given an outlet temperature or a rise records the heat its own stream took up, not the rate
// of an exchanger handled before it.
TEST_F(HeatExchangerStream, TemperatureTypesRecordTheirOwnStreamsHeat) {
    struct Case { int16_t type; double value; };
    // Both cases end at 560 °R: one sets it directly, the other adds 30 to 530.
    for (const Case c : {Case{8, 560.0}, Case{10, 30.0}}) {
        HeatExchangerData hex;
        hex.HexType = c.type;
        hex.DischargeTemperatureR = c.value;
        hex.TemperatureRiseR = c.value;
        // A stale value that must be replaced by 2 × 0.24 × 30 = 14.4 Btu/s.
        hex.HeatRateSolver = 99.0;
        const State s = run(hex, 2.0);
        EXPECT_NEAR(s.T0, 560.0, 1e-6) << c.type;
        EXPECT_NEAR(hex.HeatRateSolver, 2.0 * 0.24 * 30.0, 1e-3) << c.type;
    }
}

TEST_F(HeatExchangerStream, CounterFlowHeatsTowardTheSecondaryInletTemperature) {
    HeatExchangerData hex;
    hex.HexType = 2;
    hex.HexCSecond = 0.24;              // Btu/s-R, half the stream's 2 lbm/s × 0.24
    hex.HexInletTemp = 630;
    hex.HexU = 3600;                    // NTU = U A / 3600 / Cmin = 1
    hex.HexArea = 0.24;
    const State s = run(hex, 2.0);
    // The capacity ratio is 0.24 / 0.48 = 0.5 at NTU 1, so Q is about 13.55 Btu/s and the enthalpy
    // rises by about 6.78 Btu/lbm.
    const double Q = 0.5647 * 0.24 * (630 - 530);
    EXPECT_NEAR(hex.HeatRateSolver, Q, 0.01 * Q);
    EXPECT_NEAR(s.H0 - 0.24 * 530, Q / 2.0, 0.01 * Q / 2.0);
}
