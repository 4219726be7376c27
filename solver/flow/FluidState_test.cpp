#include <cmath>

#include <gtest/gtest.h>

#include "solver/flow/FlowTestSupport.h"

using namespace SOLVMOD;
using flowtest::kAirR;

class FluidStateTest : public flowtest::AirPipe {};

TEST_F(FluidStateTest, PropertyRangeClampsAndUserLimits) {
    EXPECT_EQ(ClampTemperatureToPropertyRange(testRun(), 20000), 10000);
    EXPECT_EQ(ClampPressureToPropertyRange(testRun(), 0), 0.001);
    EXPECT_EQ(ClampTemperatureToPropertyRange(testRun(), 530), 530);
    flowData().Settings.TempLimitUnits = "deg. F";
    flowData().Settings.TempLimitUpper = 2000;
    flowData().Settings.TempLimitLower = -10000;  // not given: the default stays
    SetSolverPropertyLimits(testRun());
    EXPECT_NEAR(ClampTemperatureToPropertyRange(testRun(), 5000), 2459.67, 1e-2);
    EXPECT_EQ(ClampTemperatureToPropertyRange(testRun(), 1e-9), 1e-5);
    flowData().rangeCheckOn = false;  // as while the standard densities are computed
    EXPECT_EQ(ClampTemperatureToPropertyRange(testRun(), 20000), 20000);
    EXPECT_EQ(ClampPressureToPropertyRange(testRun(), 0), 0);
}

TEST_F(FluidStateTest, SpecificHeatRatioIsLimitedTo1Point0001And3) {
    struct Case { double kWanted, kExpected; };
    // Cp chosen so that Cp/(Cp - R) is the wanted uncorrected ratio.
    for (const Case c : {Case{0.9, 1.0001}, Case{3.5, 3.0}, Case{1.00005, 1.00005}, Case{1.4, 1.4}}) {
        const float cp = static_cast<float>(c.kWanted * kAirR / (c.kWanted - 1.0));
        EXPECT_NEAR(ComputeSpecificHeatRatio(testRun(), 1, 530, 100, cp, false), c.kExpected, 2e-6)
            << c.kWanted;
    }
}

TEST_F(FluidStateTest, UserGammaOfExactly1FallsBackToTheDatabase) {
    flowData().SystemProperties.GammaSource = 1;
    flowData().SystemProperties.GammaUser = 1.0f;
    EXPECT_NEAR(ComputeSpecificHeatRatio(testRun(), 1, 530, 100, 0.24f, false), 0.24 / (0.24 - kAirR), 1e-6);
    flowData().SystemProperties.GammaUser = 1.3f;
    EXPECT_FLOAT_EQ(ComputeSpecificHeatRatio(testRun(), 1, 530, 100, 0.24f, false), 1.3f);
}

TEST_F(FluidStateTest, DensityWithAGivenZUsesTheEquationOfStateForEverySource) {
    for (int16_t source : {1, 4}) {
        flowData().SystemProperties.FluidDatabaseSource = source;
        double R = kAirR, Z = 0.9;
        EXPECT_NEAR(ComputeDensity(testRun(), 1, 100, 600, R, Z),
                    100 / (0.9 * kAirR * 600 * 5.40395279239963), 1e-12);
    }
}

TEST_F(FluidStateTest, SonicVelocityOfAirAt530R) {
    // a = sqrt(k R T gc J) = 1128.5 ft/s for k 1.4, Z 1, MW 28.97 (ideal-gas speed of sound).
    const double R = 1.9858532979618 / 28.97;
    EXPECT_NEAR(ComputeSonicVelocity(testRun(), 1, 530, 14.7, 1.0, 1.4, R), 1128.5, 1128.5 * 1e-3);
    EXPECT_NEAR(ComputeIdealGasSonicVelocity(530, 1.0, 1.4, R), std::sqrt(1.4 * R * 530 * 25036.849038259825), 1e-9);
}

TEST_F(FluidStateTest, EvaluateFluidStateOfAnIdealGasIsConsistent) {
    float cp = 0, mu = 0, cond = 0, re = 0;
    double k = 0, Z = 0, a = 0;
    const double flow = 2.0;
    EvaluateFluidState(testRun(), 1, 530, 100, cp, k, Z, a, true, flow, mu, cond, re, false, false);
    EXPECT_EQ(flowData().SolverStatus, 0);
    EXPECT_FLOAT_EQ(cp, 0.24f);
    EXPECT_DOUBLE_EQ(Z, 1.0);
    EXPECT_NEAR(k, 0.24 / (0.24 - kAirR), 1e-6);
    EXPECT_NEAR(a, std::sqrt(k * kAirR * 530 * 25036.849038259825), 1e-6);
    EXPECT_FLOAT_EQ(mu, 1.2e-5f);
    // Re = m D / (A mu)
    EXPECT_NEAR(re, flow * 0.5 / (pipe().Area * 1.2e-5), 1.0);
}

// Redlich-Kwong against the cubic Z^3 - Z^2 + (A - B - B^2) Z - A B = 0 solved here by Newton's method.
TEST_F(FluidStateTest, RedlichKwongMatchesTheCubicForm) {
    flowData().SystemProperties.StateModel = 5;
    FluidComponent& methane = flowData().FluidComponentData[1];
    methane.Tc = 343.0f;   // 190.6 K
    methane.Pc = 667.8f;   // 46.0 bar
    for (double P : {100.0, 1000.0, 2000.0}) {
        const double T = 530;
        const double Pr = P / methane.Pc, Tr = T / methane.Tc;
        const double A = 0.42748 * Pr / std::pow(Tr, 2.5), B = 0.08664 * Pr / Tr;
        double z = 1.0;
        for (int i = 0; i < 100; ++i) {
            const double g = z * z * z - z * z + (A - B - B * B) * z - A * B;
            const double d = 3 * z * z - 2 * z + (A - B - B * B);
            z -= g / d;
        }
        double Zguess = 0;
        EXPECT_NEAR(GetCompressibilityFactor(testRun(), 1, P, T, Zguess), z, 2e-4) << P;
        EXPECT_EQ(Zguess, 1.0);
    }
}

namespace rkcubic {

// The largest root of Z^3 - Z^2 + (A - B - B^2) Z - A B by hand: walk down from Z = 3 in steps of 0.001 to the
// first change of sign, then halve the bracket.
double largestRoot(double P, double T, double Tc, double Pc) {
    const double Pr = P / Pc, Tr = T / Tc;
    const double A = 0.42748 * Pr / std::pow(Tr, 2.5), B = 0.08664 * Pr / Tr;
    auto f = [&](double z) { return z * z * z - z * z + (A - B - B * B) * z - A * B; };
    double hi = 3.0, lo = hi;
    while (lo > 0.0 && f(lo) > 0.0) hi = lo, lo -= 0.001;
    for (int i = 0; i < 100; ++i) {
        const double mid = 0.5 * (lo + hi);
        (f(mid) > 0.0 ? hi : lo) = mid;
    }
    return 0.5 * (lo + hi);
}

}  // namespace rkcubic

// Where the substitution cannot settle, the cubic's gas root stands in: methane at 307.5 psia and 276.9 deg. R
// has the roots 0.0783, 0.4439 and 0.4778, and the substitution swings about 0.46 between the upper two; with
// one pass allowed it cannot settle anywhere. A state the equation does not describe still fails with -10: no
// number at all, or a temperature at the property floor, where the only root is the co-volume itself.
TEST_F(FluidStateTest, RedlichKwongTakesTheCubicsGasRootWhereTheSubstitutionCannotSettle) {
    flowData().SystemProperties.StateModel = 5;
    flowData().FluidComponentData[1].Tc = 343.0f;
    flowData().FluidComponentData[1].Pc = 667.8f;
    struct Case { double P, T; int32_t passes; };
    for (const Case c : {Case{307.539, 276.92, 500}, Case{2000.0, 400.0, 1}}) {
        flowData().SolverStatus = 0;
        flowData().Settings.MaximumLocalIterations = c.passes;
        double P = c.P, T = c.T;
        const double Z = SolveRedlichKwongZ(testRun(), 1.0, 1, P, T, 0);
        EXPECT_EQ(flowData().SolverStatus, 0) << c.P;
        // The program's a/b of 4.934 rounds 0.42748 / 0.08664 (4.93398); near the meeting of the two upper
        // roots that moves the root by 4e-5.
        EXPECT_NEAR(Z, rkcubic::largestRoot(c.P, c.T, 343.0, 667.8), 1e-4) << c.P;
    }
    EXPECT_NEAR(rkcubic::largestRoot(307.539, 276.92, 343.0, 667.8), 0.4778, 1e-4);
    flowData().Settings.MaximumLocalIterations = 500;
    for (const double T : {std::nan(""), 1e-9}) {
        flowData().SolverStatus = 0;
        double P = 304.5, t = T;
        SolveRedlichKwongZ(testRun(), 1.0, 1, P, t, 0);
        EXPECT_EQ(flowData().SolverStatus, Status::kRedlichKwong) << T;
    }
}

TEST_F(FluidStateTest, ConstantZOfZeroGivesOneAndUnknownSourceGivesDocumentedValues) {
    flowData().SystemProperties.StateModel = 2;
    flowData().SystemProperties.ZUser = 0;
    double guess = 1;
    EXPECT_EQ(GetCompressibilityFactor(testRun(), 1, 100, 530, guess), 1.0);
    flowData().SystemProperties.ZUser = 0.8f;
    EXPECT_FLOAT_EQ(GetCompressibilityFactor(testRun(), 1, 100, 530, guess), 0.8f);
    flowData().SystemProperties.FluidDatabaseSource = 3;
    EXPECT_EQ(ComputeCompressibilityFactor(testRun(), 1, 100, 530, 1, 0), 1.0);
    EXPECT_EQ(GetCompressibilityFactor(testRun(), 1, 100, 530, guess), 0.01);
    EXPECT_EQ(ComputeSpecificHeat(testRun(), 1, 530, 100), 0.0f);
}

TEST_F(FluidStateTest, ThreeParameterAndTableZ) {
    flowData().SystemProperties.StateModel = 6;
    FluidComponent& c = flowData().FluidComponentData[1];
    c.AcentricFactor = 0.035f;
    const double Tr = 530 / 238.5, Pr = 500 / 546.9;
    const double expected = 1 + (0.083 - 0.422 / std::pow(Tr, 1.6)) * Pr / Tr +
                            0.035 * (0.139 - 0.172 / std::pow(Tr, 4.2)) * Pr / Tr;
    EXPECT_NEAR(ComputeCompressibilityFactor(testRun(), 1, 500, 530, 1, 0), expected, 1e-5);
    // A density table of two levels whose densities are those of Z = 0.95.
    flowData().SystemProperties.StateModel = 7;
    for (float p : {100.0f, 200.0f}) {
        PressureLevel level;
        level.pressure = p;
        level.curve.c[0] = static_cast<float>(p / (0.95 * kAirR * 530 * 5.40395279239963));
        c.DensityTable.push_back(level);
    }
    EXPECT_NEAR(ComputeCompressibilityFactor(testRun(), 1, 150, 530, 1, 0), 0.95, 1e-5);
}

TEST_F(FluidStateTest, ConvertFromRankineByUnitCode) {
    EXPECT_NEAR(ConvertFromRankine(491.67, 1), 0.0f, 1e-4);
    EXPECT_NEAR(ConvertFromRankine(491.67, 2), 32.0f, 1e-4);
    EXPECT_NEAR(ConvertFromRankine(491.67, 3), 273.15f, 1e-3);
    EXPECT_FLOAT_EQ(ConvertFromRankine(491.67, 4), 491.67f);
    EXPECT_EQ(ConvertFromRankine(491.67, 7), 0.0f);
    EXPECT_EQ(GetTemperatureUnitsIndex("deg. K"), 3);
    EXPECT_EQ(GetTemperatureUnitsIndex("furlongs"), 4);
}

class SteamStateTest : public flowtest::AirPipe {
protected:
    void SetUp() override {
        AirPipe::SetUp();
        flowData().SystemProperties.FluidDatabaseSource = 4;
        FluidComponent& w = flowData().FluidComponentData[1];
        w.MW = 18.015f;
        w.R = static_cast<float>(1.9858532979618 / 18.015);
        pipe().OutputRg[1] = w.R;
    }
};

TEST_F(SteamStateTest, SuperheatedSteamIsAlmostIdeal) {
    float cp = 0, mu = 0, cond = 0, re = 0;
    double k = 0, Z = 0, a = 0;
    EvaluateFluidState(testRun(), 1, 1000, 100, cp, k, Z, a, true, 1.0, mu, cond, re, false, false);
    ASSERT_EQ(flowData().SolverStatus, 0);
    // Steam at 100 psia and 540 deg. F: Z about 0.97, Cp about 0.52 Btu/lbm-R, k about 1.3 (steam tables).
    EXPECT_NEAR(Z, 0.97, 0.02);
    EXPECT_NEAR(cp, 0.52, 0.04);
    EXPECT_NEAR(k, 1.3, 0.03);
    EXPECT_GT(mu, 0.0f);
    EXPECT_GT(re, 0.0f);
}

TEST_F(SteamStateTest, ViscosityAtZeroPressureIsTakenAt15Psia) {
    EXPECT_FLOAT_EQ(ComputeViscosity(testRun(), 1, 800, 0),
                    ComputeViscosity(testRun(), 1, 800, 15));
    EXPECT_FLOAT_EQ(ComputeThermalConductivity(testRun(), 1, 800, 0),
                    ComputeThermalConductivity(testRun(), 1, 800, 15));
}

TEST_F(SteamStateTest, AFailedSteamCallSetsStatusMinus50AndReturns) {
    flowData().rangeCheckOn = false;  // lets a state far outside the tables through
    float cp = 0, mu = 0, cond = 0, re = 0;
    double k = 0, Z = 0, a = 0;
    EvaluateFluidState(testRun(), 1, 1e6, 1e7, cp, k, Z, a, false, 1.0, mu, cond, re, false, false);
    EXPECT_EQ(flowData().SolverStatus, Status::kPropertyFailure);
}
