#include <cmath>

#include <gtest/gtest.h>

#include "solver/flow/FlowTestSupport.h"

using namespace SOLVMOD;
using flowtest::kAirR;

class LumpedTest : public flowtest::AirPipe {
protected:
    // The inlet state of an ideal-gas flow at Mach M1 with static P1 and T1, and the flow it carries.
    PointState inlet(double M1, double P1, double T1, double k, double& flow) {
        PointState s;
        s.M = M1;
        s.k = k;
        s.Z = 1;
        s.T = T1;
        s.P = P1;
        s.T0 = T1 * (1 + (k - 1) / 2 * M1 * M1);
        s.P0 = P1 * std::pow(1 + (k - 1) / 2 * M1 * M1, k / (k - 1));
        s.h0 = 0.24 * s.T0;
        const double rho = P1 / (kAirR * T1 * 5.40395279239963);
        flow = rho * pipe().Area * M1 * std::sqrt(k * kAirR * T1 * 25036.849038259825);
        return s;
    }
};

TEST_F(LumpedTest, AdiabaticOutletFromTheFannoRelations) {
    struct Case { double M1, fLD, M2, T2overT1, P2overP1; };
    // M1 0.3 to 0.6 (worked example), and a pipe long enough to choke from M1 0.5.
    const double between = ComputeFannoParameter(0.3, 1.4) - ComputeFannoParameter(0.6, 1.4);
    for (const Case c : {Case{0.3, between, 0.6, 0.9496, 0.4873}, Case{0.5, 2.0, 1.0, 0.87500, 0.46771}}) {
        fixedFriction(0.02f, c.fLD / 0.02 * pipe().IDFeet);
        double flow = 0;
        const PointState in = inlet(c.M1, 100, 600, 1.4, flow);
        PointState out;
        MarchLumpedAdiabaticPipe(testRun(), 1, flow, in, out, 0.24f, false);
        EXPECT_NEAR(out.M, c.M2, 2e-4) << c.M1;
        EXPECT_NEAR(out.T / in.T, c.T2overT1, 1e-4);
        EXPECT_NEAR(out.P / in.P, c.P2overP1, 2e-4);
        EXPECT_EQ(out.T0, in.T0);
        EXPECT_EQ(out.h0, in.h0);
        EXPECT_NEAR(out.P0, out.P * std::pow(1 + 0.2 * out.M * out.M, 3.5), 1e-9);
    }
}

TEST_F(LumpedTest, NoFlowReturnsTheInletState) {
    PointState in;
    in.M = 0;
    in.P = 50;
    in.T = 530;
    PointState out;
    out.P = 1;
    MarchLumpedAdiabaticPipe(testRun(), 1, 0, in, out, 0.24f, true);
    EXPECT_EQ(out.P, 50);
    MarchLumpedIsothermalPipe(testRun(), 1, 0, in, out, 0.24f, true);
    EXPECT_EQ(out.T, 530);
    // Its records: the pipe at rest, inlet and outlet at the inlet's state.
    ASSERT_EQ(flowData().PipeSectionCount[1], 1);
    const auto& records = flowData().PipeSectionResults[1];
    EXPECT_EQ(records[0].Length, 0.0f);
    EXPECT_NEAR(records[1].Length, pipe().LengthTotalFeet, 1e-3);
    for (int i = 0; i <= 1; ++i) {
        EXPECT_EQ(records[static_cast<size_t>(i)].PressureStatic, 50.0f) << i;
        EXPECT_EQ(records[static_cast<size_t>(i)].MachNumber, 0.0f) << i;
    }
}

TEST_F(LumpedTest, IsothermalPipeChokesAtOneOverRootK) {
    fixedFriction(0.02f, 200 * pipe().IDFeet / 0.02);
    double flow = 0;
    const PointState in = inlet(0.5, 100, 530, 1.4, flow);
    PointState out;
    MarchLumpedIsothermalPipe(testRun(), 1, flow, in, out, 0.24f, false);
    EXPECT_NEAR(out.M, 1 / std::sqrt(1.4), 1e-9);
    EXPECT_EQ(out.T, in.T);
}

// Isothermal ideal gas: p1² - p2² = G² R T (λL/D + 2 ln(p1/p2)); on a long pipe the logarithm is below 0.1 %
// of λL/D and the plain relation p1² - p2² = (λL/D) G² R T holds within 1 %.
TEST_F(LumpedTest, IsothermalPipeAgainstTheAnalyticRelation) {
    const double lambda = 0.015, LD = 40000;
    fixedFriction(static_cast<float>(lambda), LD * pipe().IDFeet);
    const double k = 0.24 / (0.24 - kAirR);
    double flow = 0;
    const PointState in = inlet(0.02, 300, 530, k, flow);
    pipe().NumCompSections = 10;  // the lumped methods' own number of sections
    PointState out;
    MarchLumpedIsothermalPipe(testRun(), 1, flow, in, out, 0.24f, true);
    ASSERT_EQ(flowData().SolverStatus, 0);
    const double G = flow / pipe().Area;
    const double RT = kAirR * 530 * 25036.849038259825 / 32.17404;  // ft-lbf/lbm
    const double p1 = in.P * 144, p2 = out.P * 144;                  // lbf/ft²
    const double analytic = lambda * LD * G * G * RT / 32.17404;
    EXPECT_LT(2 * std::log(p1 / p2), 1e-3 * lambda * LD);
    EXPECT_NEAR(p1 * p1 - p2 * p2, analytic, analytic * 0.01);
    EXPECT_GT(out.P, 0.5 * in.P);  // a real pressure drop, not a trivial case
    EXPECT_EQ(flowData().PipeSectionCount[1], 10);
}

TEST_F(LumpedTest, SinglePipeLegFlowMatchesTheAnalyticIsothermalFlow) {
    flowData().Settings.Method = 7;
    const double lambda = 0.015, LD = 40000;
    fixedFriction(static_cast<float>(lambda), LD * pipe().IDFeet);
    const double k = 0.24 / (0.24 - kAirR);
    pipe().OutputGamma[1] = k;
    pipe().OutputZ[1] = 1;
    pipe().OutputMachNumber[1] = 0.01;
    const double P01 = 300, P02 = 200, T0 = 530;
    bool choked = true;
    const double m = SolveLumpedPipeFlow(testRun(), 1, 1, P01, P02, T0, 0.24 * T0, choked);
    ASSERT_EQ(flowData().SolverStatus, 0);
    EXPECT_FALSE(choked);
    const double RT = kAirR * T0 * 25036.849038259825 / 32.17404;
    const double G = std::sqrt((P01 * P01 - P02 * P02) * 144 * 144 * 32.17404 / (lambda * LD * RT));
    EXPECT_NEAR(m, G * pipe().Area, G * pipe().Area * 0.01);
    EXPECT_NEAR(pipe().OutputPressureStag[2], P02, 1e-9);
}

TEST_F(LumpedTest, SinglePipeLegAgainstZeroOutletPressureIsChoked) {
    flowData().Settings.Method = 6;
    fixedFriction(0.02f, 50);
    pipe().OutputGamma[1] = 1.4;
    pipe().OutputZ[1] = 1;
    bool choked = false;
    const double m = SolveLumpedPipeFlow(testRun(), 1, 1, 100, 0, 530, 0.24 * 530, choked);
    EXPECT_TRUE(choked);
    EXPECT_GT(m, 0);
    EXPECT_DOUBLE_EQ(pipe().OutputMachNumber[2], 1.0);
    // The inlet Mach number takes the pipe's fL/D to Mach 1.
    EXPECT_NEAR(ComputeFannoParameter(pipe().OutputMachNumber[1], 1.4), 0.02 * 50 / 0.5, 1e-3);
}
