#include "solver/flow/CompressorSolver.h"

#include "solver/flow/FlowTestSupport.h"

#include <cmath>

using namespace SOLVMOD;

namespace {

CompressorMachine fan() {
    CompressorMachine c;
    c.FlowType = 1;  // rise against mass flow
    c.Curve = {10.0, 0.0, -0.1, 0.0, 0.0};  // 10 psid at no flow, 0 at 10 lbm/s
    return c;
}

}  // namespace

TEST(CompressorCurve, ParallelSeriesSpeedAndDensity) {
    const CompressorSuction s;
    const CompressorMachine one = fan();
    EXPECT_DOUBLE_EQ(GetCompressorCurveValue(one, 5.0, -1, false, false, s), 7.5);
    CompressorMachine parallel = fan();
    parallel.NumberParallelPumps = 2;  // each machine takes half the flow
    EXPECT_DOUBLE_EQ(GetCompressorCurveValue(parallel, 10.0, -1, false, false, s), 7.5);
    CompressorMachine series = fan();
    series.NumberSeriesPumps = 3;  // the rises add
    EXPECT_DOUBLE_EQ(GetCompressorCurveValue(series, 5.0, -1, false, false, s), 22.5);
    // Twice the speed: the same point of the curve at twice the flow and four times the rise.
    EXPECT_DOUBLE_EQ(GetCompressorCurveValue(one, 10.0, 2.0, false, false, s), 4.0 * 7.5);
    CompressorMachine scaled = fan();
    scaled.CompressorBaseDensity = 0.5;
    CompressorSuction dense;
    dense.Density = 0.6;
    EXPECT_NEAR(GetCompressorCurveValue(scaled, 5.0, -1, false, false, dense), 7.5 * 1.2, 1e-12);
}

TEST(CompressorCurve, NegativeRisesFixedRisesAndSwitchedOffMachines) {
    const CompressorSuction s;
    const CompressorMachine c = fan();
    EXPECT_EQ(GetCompressorCurveValue(c, 20.0, -1, false, false, s), 0.0);
    EXPECT_DOUBLE_EQ(GetCompressorCurveValue(c, 20.0, -1, false, true, s), -30.0);
    CompressorMachine fixed;
    fixed.CompressorType = 4;
    fixed.PressureRiseSolver = 12.0;
    fixed.NumberSeriesPumps = 2;
    EXPECT_DOUBLE_EQ(GetCompressorCurveValue(fixed, 3.0, -1, false, false, s), 12.0);
    CompressorMachine off = fan();
    off.SpecialConditionSolver = 1;
    EXPECT_EQ(GetCompressorCurveValue(off, 1.0, -1, false, false, s), 0.0);
}

// A head H across a gas machine: P((H / (Z R T n') + 1)^n − 1) with n = k/(k−1) at efficiency 1; a small head
// is the liquid-like ρ g H.
TEST(CompressorCurve, HeadBecomesThePolytropicPressureRise) {
    CompressorMachine c;
    CompressorSuction s;
    s.P = 100;
    s.T = 530;
    s.Rg = 53.35;
    const double rho = 100 * 144 / (53.35 * 530);
    EXPECT_NEAR(ConvertHeadToPressureRise(c, s, 1.0), rho * 1.0 / 144.0, 1e-6);
    const double n = 3.5, H = 5000.0;
    EXPECT_NEAR(ConvertHeadToPressureRise(c, s, H), 100 * (std::pow(H / (53.35 * 530 * n) + 1, n) - 1), 1e-9);
    // Under half the earth's gravity a foot of head is half the work, so 5000 ft rise as 2500 ft do at 1 g:
    // 100 ((2500 / (53.35 × 530 × 3.5) + 1)^3.5 − 1) = 9.12 psid against 18.83 psid at 1 g.
    s.Gravity = 0.5;
    const double half = 100 * (std::pow(2500.0 / (53.35 * 530 * n) + 1, n) - 1);
    EXPECT_NEAR(half, 9.12, 0.01);
    EXPECT_NEAR(ConvertHeadToPressureRise(c, s, H), half, 1e-9);
    // An efficiency below 1 lowers n to 0.8 × 3.5.
    c.EfficiencyDecimal = 0.8;
    s.Gravity = 1.0;
    EXPECT_NEAR(ConvertHeadToPressureRise(c, s, H), 100 * (std::pow(H / (53.35 * 530 * 2.8) + 1, 2.8) - 1), 1e-9);
}

class CompressorOutlet : public flowtest::AirPipe {};

// Ideal gas, Cp 0.24: the isentropic discharge T0 follows (P2/P1)^((k−1)/k); an efficiency of 0.8 raises the
// enthalpy rise to 1.25 times the isentropic rise.
TEST_F(CompressorOutlet, EfficiencyScalesTheIsentropicRise) {
    const double k = 0.24 / (0.24 - flowtest::kAirR), Pin = 50, Tin = 530, h0in = 0.24 * 530;
    double rises[2] = {0, 0};
    for (int i = 0; i < 2; ++i) {
        CompressorMachine c;
        c.ThermalEffType = i == 0 ? 0 : 2;
        c.EfficiencyDecimal = 0.8;
        double T0 = 0, h0 = 0, P = 0, T = 0, M = 0.001, Z = 1, kk = k;
        SolveCompressorOutletFromStagnation(testRun(), c, 1, 0.01, h0in, Pin, Tin, 1.0, k, 100.0, T0, h0, P,
                                            T, M, Z, kk);
        rises[i] = h0 - h0in;
        EXPECT_NEAR(c.IdealStagEnthalpyRise, 0.24 * Tin * (std::pow(2.0, (k - 1) / k) - 1), 0.002 * c.IdealStagEnthalpyRise);
        EXPECT_EQ(c.EfficiencyDecimal, i == 0 ? 1.0 : 0.8);
    }
    EXPECT_NEAR(rises[1], 1.25 * rises[0], 1e-6 * rises[0]);
}
