#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "solver/flow/FlowTestSupport.h"

using namespace SOLVMOD;
using flowtest::kAirR;

class FlowRelationsTest : public flowtest::AirPipe {};

TEST_F(FlowRelationsTest, SonicFlowParameterOfAir) {
    EXPECT_NEAR(GetIsentropicFlowParameter(1.0, 1.4, 1.0, 0.0685486), 76.58, 0.01);
    EXPECT_EQ(GetIsentropicFlowParameter(0.0, 1.4, 1.0, 0.0685486), 0.0);
    EXPECT_EQ(GetIsentropicFlowParameter(1.7, 1.4, 1.0, 0.0685486), GetIsentropicFlowParameter(1.0, 1.4, 1.0, 0.0685486));
}

TEST_F(FlowRelationsTest, MachFromFlowParameter) {
    const double R = 0.0685486;
    const double F1 = GetIsentropicFlowParameter(1.0, 1.4, 1.0, R);
    EXPECT_EQ(ComputeMachFromFlowParameter(testRun(), 5e-9f, 1.0, 1.4, R), 0.0f);
    flowData().Settings.MaximumLocalIterations = 0;  // twice F(1) must not iterate at all
    EXPECT_EQ(ComputeMachFromFlowParameter(testRun(), static_cast<float>(2 * F1), 1.0, 1.4, R), 1.0f);
    EXPECT_EQ(flowData().SolverStatus, 0);
    flowData().Settings.MaximumLocalIterations = 100;
    for (double M : {0.05, 0.3, 0.6, 0.9}) {
        const float fp = static_cast<float>(GetIsentropicFlowParameter(M, 1.4, 1.0, R));
        EXPECT_NEAR(ComputeMachFromFlowParameter(testRun(), fp, 1.0, 1.4, R), M, 2e-4) << M;
    }
    EXPECT_EQ(flowData().SolverStatus, 0);
}

// Fanno and isothermal limits for k = 1.4 from the textbook tables (1e-4 relative).
TEST_F(FlowRelationsTest, FannoAndIsothermalParameters) {
    struct Case { double M, expected; bool fanno; };
    for (const Case c : {Case{0.5, 1.06906, true}, Case{0.3, 5.29925, true}, Case{0.8, 0.07229, true},
                         Case{0.5, 0.80732, false}}) {
        const double v = c.fanno ? ComputeFannoParameter(c.M, 1.4) : ComputeIsothermalParameter(c.M, 1.4);
        EXPECT_NEAR(v, c.expected, c.expected * 1e-4) << c.M;
    }
    EXPECT_NEAR(ComputeIsothermalParameter(1 / std::sqrt(1.4), 1.4), 0.0, 1e-12);
    EXPECT_EQ(ComputeFannoParameter(0, 1.4), 0.0);
    EXPECT_EQ(ComputeIsothermalParameterSlope(0.5, 0), 0.0);
    // The slopes are derivatives with respect to M².
    for (double M : {0.2, 0.5, 0.8}) {
        const double h = 1e-6, x = M * M;
        const double dF = (ComputeFannoParameter(std::sqrt(x + h), 1.4) - ComputeFannoParameter(std::sqrt(x - h), 1.4)) / (2 * h);
        const double dG = (ComputeIsothermalParameter(std::sqrt(x + h), 1.4) - ComputeIsothermalParameter(std::sqrt(x - h), 1.4)) / (2 * h);
        EXPECT_NEAR(ComputeFannoParameterSlope(M, 1.4), dF, std::fabs(dF) * 1e-5);
        EXPECT_NEAR(ComputeIsothermalParameterSlope(M, 1.4), dG, std::fabs(dG) * 1e-5);
    }
}

// The friction length from Mach 0.3 to the march's limit, k = 1.4, by hand: isothermal to 0.99/sqrt(k), where
// kM² = 0.126 and 0.9801: (1 - 0.126)/0.126 + ln 0.126 - (0.0199/0.9801 + ln 0.9801) = 4.86503 - 0.00020 = 4.86483;
// Fanno to 0.99: the table's 4fL*/D of 5.29925 at 0.3 less 0.00012 at 0.99 = 5.29913. Only a pipe longer than
// that reaches the limit; a pipe of another heat transfer model, or flow at the limit already, is left to the march.
TEST_F(FlowRelationsTest, FrictionRelationReachesTheMachLimitOnlyBeyondItsLengthToTheLimit) {
    const double isothermalLimit = 0.99 / std::sqrt(1.4);
    struct Case { int16_t model; double M, limit, fLD; bool reaches; };
    const Case cases[] = {
        {1, 0.3, isothermalLimit, 4.86483 * 1.001, true},  {1, 0.3, isothermalLimit, 4.86483 * 0.999, false},
        {0, 0.3, 0.99, 5.29913 * 1.001, true},             {0, 0.3, 0.99, 5.29913 * 0.999, false},
        // The isothermal length is the shorter: between the two the adiabatic pipe still reaches its outlet.
        {0, 0.3, 0.99, 5.0, false},                        {1, 0.3, isothermalLimit, 5.0, true},
        {2, 0.3, 0.99, 50.0, false},                       {3, 0.3, 0.99, 50.0, false},
        {0, 0.99, 0.99, 50.0, false},                      {1, 0.0, isothermalLimit, 50.0, false},
        {0, 0.3, 0.99, 0.0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FrictionRelationReachesMachLimit(c.model, c.M, 1.4, c.limit, c.fLD), c.reaches)
            << "model " << c.model << ", M " << c.M << ", fL/D " << c.fLD;
}

TEST_F(FlowRelationsTest, AdiabaticMachSolveAndChoking) {
    bool choked = true;
    double Mu = 0;
    EXPECT_NEAR(SolveAdiabaticMachNumber(testRun(), 0.5, 2, 1.4, 0.99677f, choked, Mu), 0.800, 0.001);
    EXPECT_FALSE(choked);
    EXPECT_EQ(SolveAdiabaticMachNumber(testRun(), 0.5, 2, 1.4, 1.07f, choked, Mu), 1.0);
    EXPECT_TRUE(choked);
    // Mode 1: from the outlet Mach back to the inlet.
    Mu = -1;
    EXPECT_NEAR(SolveAdiabaticMachNumber(testRun(), 0.8, 1, 1.4, 0.99677f, choked, Mu), 0.5, 0.001);
    EXPECT_FALSE(choked);
}

TEST_F(FlowRelationsTest, IsothermalMachSolve) {
    bool choked = true;
    double Mu = 0;
    const double fLD = ComputeIsothermalParameter(0.3, 1.4) - ComputeIsothermalParameter(0.5, 1.4);
    EXPECT_NEAR(SolveIsothermalMachNumber(testRun(), 0.3, 2, 1.4, static_cast<float>(fLD), choked, Mu, 1),
                0.5, 1e-4);
    EXPECT_FALSE(choked);
    Mu = -1;
    SolveIsothermalMachNumber(testRun(), 1 / std::sqrt(1.4), 1, 1.4, 0.5f, choked, Mu, 1);
    EXPECT_FALSE(choked);  // below the limit of 1
    EXPECT_EQ(SolveIsothermalMachNumber(testRun(), 0.5, 2, 1.4, 0.9f, choked, Mu, 1), 1.0);
    EXPECT_TRUE(choked);
}

TEST_F(FlowRelationsTest, FrictionFactorByRegime) {
    pipe().IDFeet = 1.0;
    struct Case { float re; double eps, expected, tolerance; };
    // Laminar 64/Re; Colebrook against the Moody chart (1 %).
    for (const Case c : {Case{1000, 0, 0.064, 1e-7}, Case{1e5f, 0.001, 0.0222, 0.0222 * 0.01},
                         Case{1e6f, 1e-4, 0.0134, 0.0134 * 0.01}}) {
        pipe().eps = c.eps;
        EXPECT_NEAR(ComputeFrictionFactor(testRun(), 1, c.re), c.expected, c.tolerance) << c.re;
    }
    // Re 3000 lies in the transition band: linear between 64/2300 and the turbulent value at 4000.
    pipe().eps = 0.001;
    const float atTransition = ComputeFrictionFactor(testRun(), 1, 4000);
    const double expected = 64.0 / 2300 + (3000 - 2300) * (atTransition - 64.0 / 2300) / 1700;
    EXPECT_NEAR(ComputeFrictionFactor(testRun(), 1, 3000), expected, 1e-6);
    EXPECT_EQ(ComputeFrictionFactor(testRun(), 1, 0), 1.0f);
    pipe().DesignFactor = 1.5f;
    EXPECT_NEAR(ComputeFrictionFactor(testRun(), 1, 1000), 0.096, 1e-7);
}

// The last turbulent answer is kept for the same question: asked again, after another roughness or Reynolds
// number, or within the transition band (which takes the turbulent value at its upper end), the factor is the
// one a run that never asked before gives, bit for bit.
TEST_F(FlowRelationsTest, FrictionFactorAskedAgainIsTheRelationsOwnAnswer) {
    struct Ask { float re; double eps; };
    const Ask asks[] = {{1e5f, 0.001}, {1e5f, 0.001}, {1e5f, 1e-4}, {1e5f, 0.001}, {2e5f, 0.001},
                        {1e5f, 0.001}, {3000, 0.001}, {3500, 0.001}, {4000, 0.001}, {1e6f, 0.0}, {1e6f, 0.0}};
    std::vector<float> kept, fresh;
    for (const Ask& a : asks) {
        pipe().eps = a.eps;
        kept.push_back(ComputeFrictionFactor(testRun(), 1, a.re));
    }
    for (const Ask& a : asks) {
        pipe().eps = a.eps;
        flowData().LastColebrook = ColebrookAnswer{};
        fresh.push_back(ComputeFrictionFactor(testRun(), 1, a.re));
    }
    for (size_t i = 0; i < kept.size(); ++i) EXPECT_EQ(kept[i], fresh[i]) << "ask " << i;
    // A smoother pipe at the same Reynolds number has less friction: a kept answer of the rougher one would hide it.
    EXPECT_LT(kept[2], kept[1]);
}

TEST_F(FlowRelationsTest, FrictionFactorByRoughnessType) {
    pipe().IDFeet = 1.0;  // a 12 in pipe
    pipe().DesignFactor = 1.0f;
    pipe().RoughnessTypeSelect = 8;
    EXPECT_NEAR(ComputeFrictionFactor(testRun(), 1, 1e5f), 0.032 / std::cbrt(12.0), 1e-7);
    pipe().RoughnessTypeSelect = 7;
    EXPECT_EQ(ComputeFrictionFactor(testRun(), 1, 1e5f), 0.0f);
    pipe().RoughnessTypeSelect = 4;
    pipe().RoughnessSelect = 0.02f;
    EXPECT_FLOAT_EQ(ComputeFrictionFactor(testRun(), 1, 1e5f), 0.02f);
    pipe().RoughnessTypeSelect = 2;
    pipe().eps = 0;
    flowData().Settings.UseAlternateSmoothFriction = true;
    EXPECT_NEAR(ComputeFrictionFactor(testRun(), 1, 3000), 0.3164 / std::pow(4000.0, 0.25), 1e-6);
    EXPECT_NEAR(ComputeFrictionFactor(testRun(), 1, 5e4f), 0.184 / std::pow(5e4, 0.2), 1e-6);
    // Panhandle before the pipe has a stored flow: a finite value.
    pipe().RoughnessTypeSelect = 9;
    pipe().OutputFlowPipe = 0;
    const float f = ComputeFrictionFactor(testRun(), 1, 1e5f);
    EXPECT_TRUE(std::isfinite(f));
    EXPECT_GT(f, 0.0f);
}

// Panhandle with a stored flow: 0.1225 (D / (Q G))^0.1461, Q the flow in scfh at the run's standard density and G
// the gas gravity. It is not the general relation, whatever the unit converter's own densities are.
TEST_F(FlowRelationsTest, PanhandleReadsTheStoredFlowAtTheRunsStandardDensity) {
    pipe().IDFeet = 1.0;
    pipe().DesignFactor = 1.0f;
    pipe().RoughnessTypeSelect = 9;
    struct Case { double massFlow, standardDensity, R; };
    for (const Case& c : {Case{10.0, 0.0765, kAirR}, Case{2.5, 0.0423, 0.1234}, Case{-40.0, 0.0765, kAirR}}) {
        pipe().OutputFlowPipe = c.massFlow;  // lbm/s
        pipe().OutputRg[1] = c.R;
        losses().StdDensitySolver = c.standardDensity;
        const double Q = std::fabs(c.massFlow) * 3600.0 / c.standardDensity;  // ft3/h at standard conditions
        const double G = 0.0685486123 / c.R;
        const double expected = 0.1225 * std::pow(1.0 / (Q * G), 0.1461);
        EXPECT_NEAR(ComputeFrictionFactor(testRun(), 1, 1e6f), expected, 1e-5 * expected) << c.massFlow;
    }
}

TEST_F(FlowRelationsTest, StagnationAndStaticRelationsInvertEachOther) {
    const double k = 1.4, M = 0.6, T0 = 600, P0 = 120;
    double P = 0, T = 0;
    ComputeStaticState(testRun(), 1, P0, T0, M, k, P, T, -1);
    EXPECT_NEAR(T, T0 / (1 + 0.2 * M * M), 1e-9);
    EXPECT_NEAR(P, P0 * std::pow(1 + 0.2 * M * M, -3.5), 1e-9);
    double P0b = 0, T0b = 0;
    ComputeStagnationState(testRun(), 1, P, T, M, k, P0b, T0b, -1);
    EXPECT_NEAR(P0b, P0, 1e-9);
    EXPECT_NEAR(T0b, T0, 1e-9);
    float cp = -1;
    EXPECT_NEAR(ComputeStaticPressure(testRun(), 1, P0, M, k, T0, T, cp), P, 1e-9);
    EXPECT_NEAR(ComputeStagnationPressure(testRun(), 1, P, M, k, T0, T, cp), P0, 1e-9);
    EXPECT_NEAR(ComputeStaticTemperature(testRun(), 1, T0, P, M, k, -1), T, 1e-9);
    EXPECT_NEAR(ComputeStagnationTemperature(testRun(), 1, T, P, M, k, -1), T0, 1e-9);
}

TEST_F(FlowRelationsTest, StagnationFromStaticOfAnIdealGas) {
    double P0 = 0, T0 = 0, h0 = 0, M = 0, Z = 0, k = 0;
    const double flow = 5.0, P = 50, T = 520;
    ComputeStagnationFromStatic(testRun(), 1, flow, P0, T0, h0, P, T, M, Z, k);
    const double rho = P / (kAirR * T * 5.40395279239963);
    const double V = flow / (pipe().Area * rho);
    const double a = std::sqrt(k * kAirR * T * 25036.849038259825);
    EXPECT_NEAR(M, V / a, 1e-9);
    EXPECT_NEAR(T0, T * (1 + (k - 1) / 2 * M * M), 1e-9);
    EXPECT_NEAR(h0, 0.24 * T + V * V / 2 / 25036.849038259825, 1e-4);
}

TEST_F(FlowRelationsTest, SonicFlowAreaPassesTheFlowAtMachOne) {
    const double k = 0.24 / (0.24 - kAirR);
    const double flow = 10, T0 = 600, P0 = 100;
    const double Astar = ComputeSonicFlowArea(testRun(), 1, flow, T0, P0, 1, k, kAirR);
    EXPECT_NEAR(flow * std::sqrt(T0) / (Astar * P0), GetIsentropicFlowParameter(1, k, 1, kAirR), 1e-9);
}

TEST_F(FlowRelationsTest, ReynoldsNumberFromTheViscosity) {
    double rho = 0, k = 0, a = 0;
    float mu = 0;
    const float re = ComputeReynoldsNumber(testRun(), 1, -3.0, 530, 100, 0, 0, rho, k, a, mu);
    EXPECT_FLOAT_EQ(mu, 1.2e-5f);
    EXPECT_NEAR(re, 3.0 * 0.5 / (pipe().Area * 1.2e-5), 1.0);
    flowData().FluidComponentData[1].Viscosity.c[0] = 0;  // no viscosity data: no Reynolds number, no division
    EXPECT_EQ(ComputeReynoldsNumber(testRun(), 1, 3.0, 530, 100, 0, 0, rho, k, a, mu), 0.0f);
}

// The isothermal exponent −(v/P)(∂P/∂v)T of an ideal gas is 1; the central difference over ±1 % gives
// (P² − δ²)/P² exactly.
TEST_F(FlowRelationsTest, RealGasGammaFactorOfAnIdealGas) {
    flowData().SystemProperties.GammaAccuracy = 1;
    double R = -1;
    EXPECT_NEAR(ComputeRealGasGammaFactor(testRun(), 1, 200, 530, R), 1 - 1e-4, 1e-7);
    EXPECT_DOUBLE_EQ(R, kAirR);
    flowData().SystemProperties.GammaAccuracy = 2;
    EXPECT_EQ(ComputeRealGasGammaFactor(testRun(), 1, 200, 530, R), 1.0);
}

TEST_F(FlowRelationsTest, RealGasStagnationFormUsesTheUncorrectedRatio) {
    flowData().Settings.UseImprovedStagStaticMethod = true;
    flowData().SystemProperties.GammaAccuracy = 1;
    const double k = 1.4, M = 0.8, T0 = 600;
    const double kPrime = 0.24f / (0.24f - kAirR);
    const double c = k / 2 * (1 - 1 / kPrime);
    EXPECT_NEAR(ComputeStaticTemperature(testRun(), 1, T0, 100, M, k, -1), T0 / (1 + c * M * M), 1e-9);
    // No pipe: the base form.
    EXPECT_NEAR(ComputeStaticTemperature(testRun(), -1, T0, 100, M, k, -1), T0 / (1 + 0.2 * M * M), 1e-9);
    float cp = -1;
    EXPECT_NEAR(ComputeStaticPressure(testRun(), 1, 100, M, k, T0, 0, cp),
                100 * std::pow(1 + c * M * M, -3.5), 1e-9);
    EXPECT_FLOAT_EQ(cp, 0.24f);
    // Neither temperature known: the base form.
    EXPECT_NEAR(ComputeStaticPressure(testRun(), 1, 100, M, k, 0, 0, cp),
                100 * std::pow(1 + 0.2 * M * M, -3.5), 1e-9);
}
