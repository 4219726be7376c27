#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "solver/flow/JunctionTestSupport.h"

using namespace SOLVMOD;
using T = SetupJctType;

namespace {

constexpr double kC0 = 0.7;
constexpr double kVariable = 0.7 / 4;  // c0 over a base area ratio of 2, squared
constexpr double kK1 = 0.3, kK2 = 0.45;
constexpr float kInAtStart = 1.1f, kOutAtStart = 1.2f, kOutAtEnd = 1.3f, kInAtEnd = 1.4f;

enum class Want { Zero, C0, Var, Factor, K1 };

struct DispatchCase {
    const char* name;
    T type;
    int16_t lossType;
    int16_t valveType;
    int16_t state;
    bool exitType;
    int16_t position;
    // Flow cases A (into the pipe at its upstream end), D, B, C.
    Want a, d, b, c;
};

}  // namespace

class JunctionLossTest : public flowtest::JunctionNetwork {
protected:
    // J with an inflow pipe (position 1, ends at J) and an outflow pipe (position 2, starts at J).
    void build(T type) {
        J = addJct(type);
        const int16_t up = addJct(T::Branch), down = addJct(T::Branch);
        pIn = addPipe(up, J, 10);
        pOut = addPipe(J, down, 10);
        for (int16_t p : {pIn, pOut}) {
            PipeEndLossFactor& f = losses().pipe(p).PipeEndLossFactors;
            f = {kInAtStart, kOutAtStart, kOutAtEnd, kInAtEnd};
        }
        SolverJunction& j = jct(J);
        j.JctLossCoefficients = {static_cast<float>(kC0), 0, 0, 0, 0};
        j.BaseAreaRatio = 2;
        j.FlowType = 1;
        j.K1Solver = static_cast<float>(kK1);
        j.DesignFactor = 1.5f;
    }
    double expected(Want w, float factor) const {
        switch (w) {
        case Want::Zero: return 0;
        case Want::C0: return kC0;
        case Want::Var: return kVariable;
        case Want::Factor: return factor;
        case Want::K1: return kK1;
        }
        return -1;
    }
    int16_t J = 0, pIn = 0, pOut = 0;
};

// Every junction type against the four ways a flow passes a pipe end; loss curves stand for the variable
// models (c0 over the base area ratio squared), so each cell shows which model the type applies.
TEST_F(JunctionLossTest, EveryTypeAndFlowCaseTakesItsModel) {
    const std::vector<DispatchCase> cases = {
        {"branch", T::Branch, 2, 0, 0, false, 0, Want::Factor, Want::Factor, Want::Factor, Want::Factor},
        {"tank", T::Tank, 2, 0, 0, false, 0, Want::Factor, Want::Factor, Want::Factor, Want::Factor},
        {"assigned pressure", T::AssignedPressure, 2, 0, 0, false, 0, Want::Factor, Want::Factor, Want::Factor,
         Want::Factor},
        {"spray, no open leg", T::SprayDischarge, 2, 0, 0, false, 0, Want::Factor, Want::Factor, Want::Factor,
         Want::Factor},
        {"assigned inflow", T::AssignedFlow, 2, 0, 0, false, 0, Want::C0, Want::C0, Want::Zero, Want::Zero},
        {"assigned outflow", T::AssignedFlow, 2, 0, 0, false, 1, Want::C0, Want::C0, Want::C0, Want::C0},
        {"three-way valve", T::ThreeWayValve, 2, 0, 0, false, 0, Want::K1, Want::Zero, Want::Zero, Want::K1},
        {"valve by curve", T::Valve, 2, 0, 0, false, 0, Want::Var, Want::Var, Want::Zero, Want::Zero},
        {"exit valve by curve", T::Valve, 2, 0, 0, true, 0, Want::Var, Want::Var, Want::Var, Want::Zero},
        {"PRV controlling", T::ControlValve, 1, 0, 0, false, 0, Want::Zero, Want::Zero, Want::Zero, Want::Zero},
        {"PSV failed open by K", T::ControlValve, 1, 1, 2, false, 0, Want::C0, Want::C0, Want::Zero, Want::Zero},
        {"FCV failed open, no loss", T::ControlValve, -1, 2, 2, false, 0, Want::C0, Want::C0, Want::Zero,
         Want::Zero},
        {"check valve by curve", T::CheckValve, 2, 0, 0, false, 0, Want::Var, Want::C0, Want::Zero, Want::Zero},
        {"relief internal", T::ReliefValve, 2, 1, 0, false, 0, Want::Var, Want::Var, Want::Zero, Want::Zero},
        {"relief at exit", T::ReliefValve, 2, 2, 0, false, 0, Want::Var, Want::Var, Want::Var, Want::Var},
        {"relief at exit, model 4", T::ReliefValve, 4, 2, 0, false, 0, Want::Zero, Want::Zero, Want::Zero,
         Want::Zero},
        {"relief inline exit", T::ReliefValve, 2, 3, 0, false, 0, Want::Zero, Want::Zero, Want::Var, Want::Var},
        {"relief inline exit by K", T::ReliefValve, 0, 3, 0, false, 0, Want::Zero, Want::Zero, Want::C0,
         Want::C0},
        {"relief inline exit, opened", T::ReliefValve, 2, 3, 1, false, 0, Want::Zero, Want::Zero, Want::Zero,
         Want::Zero},
        {"orifice by curve", T::Orifice, 2, 0, 0, false, 0, Want::Var, Want::Var, Want::Zero, Want::Zero},
        {"exit orifice by curve", T::Orifice, 2, 0, 0, true, 0, Want::Var, Want::Var, Want::Var, Want::Zero},
        {"venturi by curve", T::Venturi, 2, 0, 0, true, 0, Want::Var, Want::Var, Want::Zero, Want::Zero},
        {"screen", T::Screen, 2, 0, 0, false, 0, Want::Var, Want::Var, Want::Zero, Want::Zero},
        {"heat exchanger", T::HeatExchanger, 2, 0, 0, false, 0, Want::Var, Want::Var, Want::Zero, Want::Zero},
        {"general component", T::GeneralComponent, 2, 0, 0, false, 0, Want::Var, Want::Var, Want::Zero,
         Want::Zero},
        {"compressor", T::CompressorFan, 1, 0, 0, false, 0, Want::Zero, Want::Zero, Want::Zero, Want::Zero},
        {"area change", T::AreaChange, 2, 0, 0, false, 0, Want::C0, Want::C0, Want::Zero, Want::Zero},
        {"bend", T::Bend, 2, 0, 0, false, 0, Want::C0, Want::C0, Want::Zero, Want::Zero},
        {"dead end", T::DeadEnd, 2, 0, 0, false, 0, Want::C0, Want::C0, Want::Zero, Want::Zero},
        {"separator", T::Separator, 2, 0, 0, false, 0, Want::C0, Want::C0, Want::Zero, Want::Zero},
    };
    for (const DispatchCase& c : cases) {
        SetUp();
        build(c.type);
        jct(J).LossType = c.lossType;
        jct(J).Position = c.position;
        topo(J).ValveType = c.valveType;
        topo(J).State = c.state;
        topo(J).ExitType = c.exitType;
        struct Probe {
            const char* label;
            int16_t pipe;
            double flow;
            Want want;
            float factor;
        };
        for (const Probe& p : {Probe{"A", pOut, 10, c.a, kInAtStart}, Probe{"D", pIn, -10, c.d, kInAtEnd},
                               Probe{"B", pIn, 10, c.b, kOutAtEnd}, Probe{"C", pOut, -10, c.c, kOutAtStart}}) {
            SCOPED_TRACE(std::string(c.name) + " case " + p.label);
            double unscaled = -1;
            const double K = ComputeJunctionLoss(testRun(), J, p.pipe, p.flow, -1, unscaled);
            const double want = expected(p.want, p.factor);
            EXPECT_NEAR(unscaled, want, 1e-6);
            EXPECT_NEAR(K, 1.5 * want, 1e-6);
        }
        EXPECT_TRUE(flowData().LocalIterationFailures.empty()) << c.name;
        TearDown();
    }
    SetUp();
}

TEST_F(JunctionLossTest, ZeroFlowGivesZeroForEveryType) {
    for (T type : {T::Branch, T::Tank, T::AssignedFlow, T::AssignedPressure, T::AreaChange, T::Bend, T::TeeWye,
                   T::Valve, T::ControlValve, T::CheckValve, T::DeadEnd, T::Orifice, T::Venturi, T::Screen,
                   T::HeatExchanger, T::SprayDischarge, T::CompressorFan, T::GeneralComponent, T::ReliefValve,
                   T::Separator, T::ThreeWayValve}) {
        SetUp();
        build(type);
        topo(J).State = 2;
        for (int16_t p : {pIn, pOut}) {
            double unscaled = -1;
            EXPECT_EQ(ComputeJunctionLoss(testRun(), J, p, 0.0, -1, unscaled), 0.0) << static_cast<int>(type);
            EXPECT_EQ(unscaled, 0.0);
        }
        TearDown();
    }
    SetUp();
}

TEST_F(JunctionLossTest, ANegativeFactorStaysOnlyForBranchesAndTees) {
    for (T type : {T::Branch, T::Tank, T::AssignedPressure, T::Bend}) {
        SetUp();
        build(type);
        losses().pipe(pOut).PipeEndLossFactors.InAtStart = -0.5f;
        jct(J).JctLossCoefficients[0] = -0.5f;
        double unscaled = 0;
        const double K = ComputeJunctionLoss(testRun(), J, pOut, 10, -1, unscaled);
        EXPECT_DOUBLE_EQ(unscaled, type == T::Branch ? -0.5 : 0.0) << static_cast<int>(type);
        EXPECT_DOUBLE_EQ(K, 1.5 * unscaled);
        TearDown();
    }
    SetUp();
}

TEST_F(JunctionLossTest, ThreeWayValveAnswersByPipePosition) {
    build(T::ThreeWayValve);
    jct(J).K2Solver = static_cast<float>(kK2);
    const int16_t third = addPipe(J, addJct(T::Branch), 4);
    double u = 0;
    EXPECT_EQ(ComputeJunctionLoss(testRun(), J, pIn, -10, -1, u), 0.0);  // pipe 1
    EXPECT_NEAR(ComputeJunctionLoss(testRun(), J, pOut, 10, -1, u), 1.5 * kK1, 1e-6);
    EXPECT_NEAR(ComputeJunctionLoss(testRun(), J, third, 4, -1, u), 1.5 * kK2, 1e-6);
}

TEST_F(JunctionLossTest, PressureDifferenceValveTakesItsCurveUnlessSpeciallyOpened) {
    build(T::ControlValve);
    topo(J).ValveType = kControlValvePDCV;
    jct(J).CurveFitType = 1;
    jct(J).JctLossCoefficients = {2.0f, 0, 0, 0, 0};  // a constant 2 psid
    jct(J).BaseAreaRatio = 1;
    double u = 0;
    ComputeJunctionLoss(testRun(), J, pOut, 10, -1, u);
    // 2 psid over the dynamic pressure of the reference pipe (the inflow pipe) at the junction.
    const double q = dynamicPressure(10, pipeAt(pIn).Area, 100, 530);
    EXPECT_NEAR(u, 2.0 / q, 2e-3 * u);
    topo(J).SpecialConditionSolver = 2;
    EXPECT_EQ(ComputeJunctionLoss(testRun(), J, pOut, 10, -1, u), 0.0);
}

TEST_F(JunctionLossTest, AFailedEvaluationIsRecordedAndNotLossless) {
    build(T::Orifice);
    jct(J).LossType = 2;
    jct(J).BaseAreaRatio = 0;  // the curve divides by it
    double unscaled = 7;
    const double K = ComputeJunctionLoss(testRun(), J, pOut, 10, -1, unscaled);
    EXPECT_EQ(K, 1e-10);
    EXPECT_EQ(unscaled, 1e-10);
    ASSERT_EQ(flowData().LocalIterationFailures.size(), 1u);
    const LocalIterationFailure& f = flowData().LocalIterationFailures[0];
    EXPECT_EQ(f.object, J);
    EXPECT_NE(f.message.find("Junction 1 Junction Loss"), std::string::npos) << f.message;
}

TEST_F(JunctionLossTest, ReferencePipeIsTheFeedingPipeOfAnInlineJunction) {
    build(T::Valve);
    int32_t ref = 0;
    int16_t end = 0;
    GetLossReferencePipe(testRun(), pOut, J, ref, end);
    EXPECT_EQ(ref, pIn);
    EXPECT_EQ(end, 2);
    GetLossReferencePipe(testRun(), pIn, J, ref, end);
    EXPECT_EQ(ref, pOut);
    EXPECT_EQ(end, 1);
    topo(J).LegsAtJctSigned = {3};  // one leg ends here: the pipe itself
    GetLossReferencePipe(testRun(), pOut, J, ref, end);
    EXPECT_EQ(ref, pOut);
    EXPECT_EQ(end, 1);
}

TEST_F(JunctionLossTest, SharedJunctionAndPipeEndRoutines) {
    build(T::ReliefValve);
    EXPECT_EQ(GetPipeEndAtJunction(testRun(), pOut, J), 1);
    EXPECT_EQ(GetPipeEndAtJunction(testRun(), pIn, J), 2);
    EXPECT_EQ(GetPipeEndAtJunction(testRun(), pIn, J + 2), 0);
    topo(J).ValveType = 3;
    EXPECT_EQ(GetReliefValveType(testRun(), J), 3);
    EXPECT_EQ(GetReliefValveType(testRun(), J + 1), -1);
    EXPECT_TRUE(IsJunctionOpen(testRun(), J));
    topo(J).SpecialConditionSolver = 1;
    EXPECT_FALSE(IsJunctionOpen(testRun(), J));
    topo(J).SpecialConditionSolver = 0;
    topo(J).JctClosedBy = "J5";
    EXPECT_FALSE(IsJunctionOpen(testRun(), J));
    net().Pipe(pIn).ChokeStatus = 2;
    net().Legs.push_back(CLegObject{});
    net().Leg(1).ChokeStatus = 3;
    ResetChokeStatus(testRun());
    EXPECT_EQ(net().Pipe(pIn).ChokeStatus, 0);
    EXPECT_EQ(net().Leg(1).ChokeStatus, 0);
}

TEST_F(JunctionLossTest, DynamicPressureIsHalfRhoVSquared) {
    build(T::Branch);
    // Flow out of the pipe into the junction: the pipe's own end state.
    setEnd(pIn, 2, 80, 600, 0.3);
    const double q = ComputePipeEndDynamicPressure(testRun(), J, pIn, 10, 0, -1);
    EXPECT_NEAR(q, dynamicPressure(10, pipeAt(pIn).Area, 80, 600), 1e-4 * q);
    // Flow from the junction into the pipe: the junction's state.
    topo(J).OutputPressureStag = 120;
    jct(J).OutputTemperatureStag = 500;
    const double qj = ComputePipeEndDynamicPressure(testRun(), J, pOut, 10, 0, -1);
    EXPECT_NEAR(qj, dynamicPressure(10, pipeAt(pOut).Area, 120, 500), 1e-4 * qj);
    EXPECT_EQ(ComputePipeEndDynamicPressure(testRun(), J, pOut, 0, 0, -1), 0.0);
}

// A restriction at low Mach number loses the jet's whole dynamic pressure: K = (A / CdA)².
TEST_F(JunctionLossTest, RestrictionAtLowSpeedTakesTheAreaRatioSquared) {
    build(T::Orifice);
    const double A = pipeAt(pIn).Area;
    for (double ratio : {2.0, 4.0}) {
        jct(J).JctLossCoefficients[0] = static_cast<float>(A / ratio);
        for (int16_t p : {pIn, pOut}) {
            pipeAt(p).OutputFlowPipe = 0.5;
            setEnd(p, 1, 100, 530, machFor(0.5, A, 100, 530));
            setEnd(p, 2, 100, 530, machFor(0.5, A, 100, 530));
        }
        const double K = ComputeRestrictionLossFactor(testRun(), J, 0.5, pIn);
        EXPECT_NEAR(K, ratio * ratio, 2e-3 * ratio * ratio) << ratio;
    }
    jct(J).JctLossCoefficients[0] = 0;
    EXPECT_EQ(ComputeRestrictionLossFactor(testRun(), J, 0.5, pIn), 0.0);
}

TEST_F(JunctionLossTest, LossCurvesByModelAndVariable) {
    build(T::Screen);
    SolverJunction& j = jct(J);
    j.BaseAreaRatio = 1;
    j.JctLossCoefficients = {1.0f, 0.5f, 0.25f, 2.0f, 1.5f};
    // Model 2: K against the mass flow, the power term left out at x = 0.
    const double x = 10;
    EXPECT_NEAR(ComputeVariableLossFactor(testRun(), J, 2, 1, 10, pIn, -1),
                1 + 0.5 * x + 0.25 * x * x + 2 * std::pow(x, 1.5), 1e-4);
    EXPECT_DOUBLE_EQ(EvaluateLossFactorCurve(j.JctLossCoefficients, 0), 1.0);
    // Model 3 (polynomial): a pressure drop turned into K on the reference pipe's dynamic pressure.
    j.JctLossCoefficients = {3.0f, 0, 0, 0, 0};
    const double q = dynamicPressure(10, pipeAt(pIn).Area, 100, 530);
    EXPECT_NEAR(ComputeVariableLossFactor(testRun(), J, 3, 1, 10, pIn, -1), 3.0 / q, 2e-3 * 3.0 / q);
    // Model 3 from X-Y data: the set's value, with the loss multiplier; none gives 0.
    j.CurveFitType = 2;
    EXPECT_EQ(ComputeVariableLossFactor(testRun(), J, 3, 1, 10, pIn, -1), 0.0);
    // Curve variables.
    const double rho = GetPipeEndDensity(testRun(), pIn, 2, 10);
    EXPECT_NEAR(GetLossCurveIndependentValue(testRun(), J, pIn, 0, 10, 0.1, -1), 10 / rho, 1e-9);
    EXPECT_DOUBLE_EQ(GetLossCurveIndependentValue(testRun(), J, pIn, 1, -10, 0.1, -1), 10.0);
    EXPECT_NEAR(GetLossCurveIndependentValue(testRun(), J, pIn, 2, 10, 0.1, 2.0), 10 / (2.0 * 0.1), 1e-12);
    EXPECT_GT(GetLossCurveIndependentValue(testRun(), J, pIn, 3, 10, 0.1, -1),
              1e5);  // a turbulent Reynolds number
    EXPECT_EQ(GetLossCurveIndependentValue(testRun(), J, pIn, 7, 10, 0.1, -1), 0.0);
    EXPECT_EQ(GetLossCurveIndependentValue(testRun(), J, pIn, 1, 0, 0.1, -1), 0.0);
    // Model 1 is the prepared constant, an unknown model no loss.
    EXPECT_FLOAT_EQ(static_cast<float>(ComputeVariableLossFactor(testRun(), J, 1, 1, 10, pIn, -1)), 3.0f);
    EXPECT_EQ(ComputeVariableLossFactor(testRun(), J, 9, 1, 10, pIn, -1), 0.0);
}

TEST_F(JunctionLossTest, LossCurveFromDataSetUsesTheMultiplier) {
    build(T::Screen);
    SolverJunction& j = jct(J);
    j.BaseAreaRatio = 1;
    j.CurveFitType = 2;
    j.LossMultiplierValue = 2;
    auto set = std::make_shared<CRawDataSet>();
    set->ResetNumYGroups(1);
    set->AddXYData(0, 0, 1, 0);
    set->AddXYData(20, 4, 1, 0);  // 4 psid at 20 lbm/s: 2 psid at 10
    set->SetupArraysInSolverUnits();
    j.RawData = set;
    const double q = dynamicPressure(10, pipeAt(pIn).Area, 100, 530);
    const double K = ComputeVariableLossFactor(testRun(), J, 3, 1, 10, pIn, -1);
    EXPECT_NEAR(K, 2 * 2.0 / q, 2e-3 * K);
}

class BoundaryTermTest : public JunctionLossTest {
protected:
    void SetUp() override {
        JunctionLossTest::SetUp();
        build(T::Branch);
        losses().StaticPressure = true;
    }
};

// A pipe leaving a branch at angle θ to its feed loses sin²θ of the feed's dynamic head.
TEST_F(BoundaryTermTest, StaticBoundaryLossWeighsTheFeedHeadBySineSquared) {
    setEnd(pIn, 2, 100, 530, 0.2);
    const double head = 100 * (1 - std::pow(1 + 0.2 * 0.04, -3.5));
    const double q = dynamicPressure(10, pipeAt(pOut).Area, 100, 530);
    for (double angle : {90.0, 30.0}) {
        losses().pipe(pOut).StaticBoundaryAngle = static_cast<float>(angle);
        const double s = std::sin(angle * 3.1415927 / 180);
        const double want = s * s * head / q;
        EXPECT_NEAR(ComputeStaticBoundaryLoss(testRun(), pOut, 10), want, 1e-3 * want) << angle;
        double u = 0;
        ComputeJunctionLoss(testRun(), J, pOut, 10, -1, u);
        EXPECT_NEAR(u, kInAtStart + want, 1e-3 * want) << angle;
    }
    losses().StaticPressure = false;
    double u = 0;
    ComputeJunctionLoss(testRun(), J, pOut, 10, -1, u);
    EXPECT_EQ(u, static_cast<double>(kInAtStart));
}

TEST_F(BoundaryTermTest, DownstreamTermIsSubtractedAndUnweightedAbove90) {
    // pIn flows into J; a second feed pIn2 gives the paired pipe's head.
    const int16_t feed = addPipe(addJct(T::Branch), J, 10);
    setEnd(feed, 2, 100, 530, 0.2);
    const double head = 100 * (1 - std::pow(1 + 0.2 * 0.04, -3.5));
    const double q = dynamicPressure(10, pipeAt(pIn).Area, 100, 530);
    losses().pipe(pIn).StaticBoundaryAngleDownstream = 120;
    EXPECT_NEAR(ComputeDownstreamStaticBoundaryLoss(testRun(), pIn, 10), head / q, 1e-3 * head / q);
    losses().pipe(pIn).StaticBoundaryAngleDownstream = 45;
    EXPECT_NEAR(ComputeDownstreamStaticBoundaryLoss(testRun(), pIn, 10), 0.5 * head / q, 1e-3 * head / q);
    double u = 0;
    ComputeJunctionLoss(testRun(), J, pIn, 10, -1, u);
    EXPECT_NEAR(u, kOutAtEnd - 0.5 * head / q, 1e-3);
}

TEST_F(BoundaryTermTest, MomentumMixingOfAStraightEqualStreamAndItsMissingPartner) {
    // The main feed pIn (largest area) and a side feed of the same state: with θ = 90 the mixing term is
    // P0 k M²/2 (Wb/Wm)(1 + T0b/T0m).
    const int16_t side = addPipe(addJct(T::Branch), J, 5, 0.4);
    losses().pipe(pOut).StaticBoundaryAngle = 90;
    losses().pipe(pOut).MomentumMixingLossUpstream = true;
    int32_t main = 0, third = 0;
    FindPairedPipeAtJunction(testRun(), 2, pOut, J, main, third);
    EXPECT_EQ(main, pIn);
    EXPECT_EQ(third, side);
    const double M = pipeAt(pIn).OutputMachNumber[2];
    const double dP = 100 * 1.4 * M * M / 2 * (5.0 / 10.0) * 2.0;
    const double q = ComputePipeEndDynamicPressure(testRun(), J, pOut, 10, 0, -1);
    EXPECT_NEAR(ComputeMomentumMixingLoss(testRun(), pOut, 10), dP / q, 1e-6 * dP / q);
    losses().UseAlternateMomentumMixing = true;
    const double alt = 100 * 0.4 / 1.4 * (5.0 / 10.0) * M * M * 2.0;
    EXPECT_NEAR(ComputeMomentumMixingLoss(testRun(), pOut, 10), alt / q, 1e-6 * alt / q);
    // Without a feed there is no term.
    pipeAt(pIn).OutputFlowPipe = -10;
    pipeAt(side).OutputFlowPipe = -5;
    EXPECT_EQ(ComputeMomentumMixingLoss(testRun(), pOut, 10), 0.0);
    EXPECT_EQ(ComputeStaticBoundaryLoss(testRun(), pOut, 10), 0.0);
}

TEST_F(JunctionLossTest, SprayAddsItsDischargeResistanceWithOneOpenLeg) {
    build(T::SprayDischarge);
    jct(J).LossType = 3;
    jct(J).RSpray = 0.02;
    double u = 0;
    ComputeJunctionLoss(testRun(), J, pOut, 10, -1, u);
    EXPECT_FLOAT_EQ(static_cast<float>(u), kInAtStart);  // no open leg at all: only the factor
    topo(J).LegsAtJctSigned = {1};
    const double rho = ComputeDischargeJunctionDensity(testRun(), J);
    const double A = pipeAt(pOut).Area;
    ComputeJunctionLoss(testRun(), J, pOut, 10, -1, u);
    EXPECT_NEAR(u, kInAtStart + 0.02 * 2 * 32.17404 * rho * A * A * 144, 1e-4);
    topo(J).LegsAtJctSigned = {1, -2};  // two open legs: the factor alone
    ComputeJunctionLoss(testRun(), J, pOut, 10, -1, u);
    EXPECT_FLOAT_EQ(static_cast<float>(u), kInAtStart);
}

// Every type with its own models (Cv valves, restrictions, curves, a sharp tee), both flow directions and
// both pressure orders: a finite factor, never negative but for branches and tees, and no failure recorded.
TEST_F(JunctionLossTest, RealModelsGiveFiniteLossesThatAreNotNegative) {
    const std::vector<T> types = {T::Branch, T::Tank, T::AssignedFlow, T::AssignedPressure, T::AreaChange, T::Bend,
                                  T::TeeWye, T::Valve, T::ControlValve, T::CheckValve, T::DeadEnd, T::Orifice,
                                  T::Venturi, T::Screen, T::HeatExchanger, T::SprayDischarge, T::CompressorFan,
                                  T::GeneralComponent, T::ReliefValve, T::Separator, T::ThreeWayValve};
    for (T type : types) {
        for (int16_t valveType : {1, 2, 3}) {
            for (double P0out : {80.0, 120.0}) {
                restart();
                build(type);
                if (type == T::TeeWye) addPipe(J, addJct(T::Branch), 4);
                SolverJunction& j = jct(J);
                j.LossType = type == T::Screen || type == T::HeatExchanger ? 3 : 0;
                j.CurveFitType = 1;
                j.JctLossCoefficients = {0.05f, 0.01f, 0.001f, 0, 0};
                j.LossValueRun = j.LossValueUser = j.Valve->FullOpenLoss = j.Valve->FullyOpenCV = 400;
                j.XT = j.XtSolver = j.Valve->FullOpenXt = 0.7f;
                j.JctExitPressure = 14.7;
                j.RSpray = 0.01;
                topo(J).ValveType = valveType;
                topo(J).State = type == T::ControlValve ? 2 : 0;
                topo(J).ModelStatus = type == T::ControlValve ? 6 : 0;
                topo(J).LegsAtJctSigned = {1};
                losses().pipe(pIn).PipeEndLossFactors = {-0.2f, 0.5f, -0.3f, 0.4f};
                losses().pipe(pOut).PipeEndLossFactors = {-0.2f, 0.5f, -0.3f, 0.4f};
                setEnd(pIn, 2, 100, 530, machFor(10, pipeAt(pIn).Area, 100, 530));
                setEnd(pOut, 1, P0out, 530, machFor(10, pipeAt(pOut).Area, P0out, 530));
                for (int16_t p : {pIn, pOut}) {
                    for (double W : {10.0, -10.0, 0.5}) {
                        double u = 0;
                        const double K = ComputeJunctionLoss(testRun(), J, p, W, -1, u);
                        SCOPED_TRACE(std::to_string(static_cast<int>(type)) + " valve type " +
                                     std::to_string(valveType) + " pipe " + std::to_string(p) + " flow " +
                                     std::to_string(W) + " outlet " + std::to_string(P0out));
                        EXPECT_TRUE(std::isfinite(K));
                        if (type != T::Branch && type != T::TeeWye) {
                            EXPECT_GE(K, 0.0);
                        }
                    }
                }
                EXPECT_TRUE(flowData().LocalIterationFailures.empty()) << static_cast<int>(type);
            }
        }
    }
}

// An inline-exit relief valve takes its loss where its pipe flows into it only while it is no node of the
// pressure matrix and in its normal state.
TEST_F(JunctionLossTest, InlineExitReliefValveOnlyOutsideTheMatrix) {
    build(T::ReliefValve);
    topo(J).ValveType = 3;
    jct(J).LossType = 1;
    double u = 0;
    ComputeJunctionLoss(testRun(), J, pIn, 10, -1, u);
    EXPECT_NEAR(u, kC0, 1e-6);
    topo(J).JctEqnNumber = 4;
    ComputeJunctionLoss(testRun(), J, pIn, 10, -1, u);
    EXPECT_EQ(u, 0.0);
}

// A spray discharge by Cd adds the restriction of its effective area with one open leg.
TEST_F(JunctionLossTest, SprayByDischargeAreaAddsTheRestriction) {
    build(T::SprayDischarge);
    jct(J).LossType = 0;
    jct(J).JctLossCoefficients[0] = static_cast<float>(pipeAt(pIn).Area / 3);
    topo(J).LegsAtJctSigned = {1};
    double u = 0;
    ComputeJunctionLoss(testRun(), J, pIn, 10, -1, u);
    EXPECT_NEAR(u, kOutAtEnd + ComputeRestrictionLossFactor(testRun(), J, 10, pIn), 1e-9);
    EXPECT_GT(u - kOutAtEnd, 8.0);  // about (A / CdA)² = 9 at this low speed
}

TEST_F(JunctionLossTest, IndexesOutsideTheNetworkAnswerWithoutHarm) {
    build(T::Valve);
    for (int32_t j : {0, -3, 99}) {
        for (int32_t p : {0, -1, 50}) {
            double u = -1;
            const double K = ComputeJunctionLoss(testRun(), j, p, 10, -1, u);
            EXPECT_TRUE(std::isfinite(K)) << j << " " << p;
            EXPECT_EQ(GetPipeEndAtJunction(testRun(), p, j), 0);
        }
        EXPECT_EQ(GetControlValveLossFactor(testRun(), j), 0.0);
        EXPECT_EQ(ComputeTeeLossFactor(testRun(), j, 1, -1), 0.0);
    }
}
