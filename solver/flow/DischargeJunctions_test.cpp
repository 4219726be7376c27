#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "solver/flow/JunctionTestSupport.h"
#include "solver/setup/ModelRunSetup.h"

using namespace SOLVMOD;
using T = SetupJctType;

namespace {
// Fliegner: choked air flow through 1 in² is 0.5318 P0 / √T0 lbm/s (psia, R).
double fliegner(double P0, double T0) { return 0.5318 * P0 / std::sqrt(T0); }
}  // namespace

// A discharge junction at the end of one pipe that flows into it.
class DischargeTest : public flowtest::JunctionNetwork {
protected:
    void build(T type, double W) {
        J = addJct(type);
        p = addPipe(addJct(T::Branch), J, W);
        jct(J).JctExitPressure = 14.7;
        jct(J).DesignFactor = 2;
    }
    void flowIn(double W) {
        pipeAt(p).OutputFlowPipe = W;
        setEnd(p, 2, 100, 530, machFor(W, pipeAt(p).Area, 100, 530));
    }
    int16_t J = 0, p = 0;
};

TEST_F(DischargeTest, ClosedSprayIsLeftAlone) {
    build(T::SprayDischarge, 3);
    jct(J).IsChoked = true;
    jct(J).RSpray = 7;
    jct(J).FlowOut = 3;
    for (int variant = 0; variant < 2; ++variant) {
        topo(J).SpecialConditionSolver = variant == 0 ? 1 : 0;
        topo(J).JctClosedBy = variant == 0 ? "" : "V3";
        UpdateDischargeJunctionResistance(testRun());
        EXPECT_FALSE(jct(J).IsChoked);
        EXPECT_EQ(jct(J).RSpray, 7.0);
        EXPECT_EQ(jct(J).FlowOut, 3.0);
    }
}

TEST_F(DischargeTest, SprayChokesAtItsFliegnerFlowWithTheMargin) {
    build(T::SprayDischarge, 1);
    jct(J).CdASolver = 1.0 / 144;
    jct(J).LossType = 3;
    const double F = fliegner(100, 530);
    // The choked flow is within 0.1 % of Fliegner's; the test fires at 0.995 of it.
    flowIn(0.9935 * F);
    UpdateDischargeJunctionResistance(testRun());
    EXPECT_FALSE(jct(J).IsChoked);
    flowIn(0.9965 * F);
    UpdateDischargeJunctionResistance(testRun());
    ASSERT_TRUE(jct(J).IsChoked);
    EXPECT_NEAR(jct(J).FlowOut, F, 1e-3 * F);
    EXPECT_NEAR(jct(J).RSpray, 100 / jct(J).FlowOut, 1e-12);
}

TEST_F(DischargeTest, SprayDrawingInChokesOnTheExitPressure) {
    build(T::SprayDischarge, -1);
    jct(J).CdASolver = 1.0 / 144;
    jct(J).JctExitPressure = 150;
    jct(J).OutputTemperatureStag = 600;
    const double F = fliegner(150, 600);
    pipeAt(p).OutputFlowPipe = -1.01 * F;  // out of the junction into the pipe
    UpdateDischargeJunctionResistance(testRun());
    ASSERT_TRUE(jct(J).IsChoked);
    EXPECT_GT(jct(J).FlowOut, 0.0);
    EXPECT_NEAR(jct(J).FlowOut, F, 1e-3 * F);
    EXPECT_NEAR(jct(J).RSpray, 150 / jct(J).FlowOut, 1e-12);
}

// Below choking a spray by Cd is an incompressible orifice: W = CdA √(2 gc ρ ΔP 144).
TEST_F(DischargeTest, SprayByDischargeAreaIsAnOrifice) {
    build(T::SprayDischarge, 1);
    jct(J).LossType = 0;
    jct(J).JctLossCoefficients[0] = 0.01f;
    UpdateDischargeJunctionResistance(testRun());
    const double rho = ComputeDischargeJunctionDensity(testRun(), J);
    const double want = static_cast<double>(0.01f) * std::sqrt(2 * 32.17404 * rho * static_cast<double>(static_cast<float>(100 - 14.7)) * 144);
    EXPECT_NEAR(jct(J).FlowOut, want, 1e-7 * want);  // 0.08333333 ft per inch, not exactly 1/12
    // No pressure difference: no flow, the resistance kept.
    const double R = jct(J).RSpray;
    jct(J).JctExitPressure = 100;
    UpdateDischargeJunctionResistance(testRun());
    EXPECT_EQ(jct(J).FlowOut, 0.0);
    EXPECT_EQ(jct(J).RSpray, R);
}

TEST_F(DischargeTest, ResistanceCurves) {
    build(T::SprayDischarge, 2);
    jct(J).LossType = 3;
    jct(J).FlowType = 1;  // mass flow: density 1
    jct(J).CurveFitType = 1;
    jct(J).JctLossCoefficients = {0, 0, 0.01f, 0, 0};
    UpdateDischargeJunctionResistance(testRun());
    EXPECT_NEAR(jct(J).RSpray, 0.01, 1e-9);  // one pipe: no design factor
    EXPECT_NEAR(jct(J).FlowOut, std::sqrt(static_cast<float>(100 - 14.7) / static_cast<double>(0.01f)), 1e-6);
    // A second pipe brings the design factor in.
    addPipe(J, addJct(T::Branch), 0);
    UpdateDischargeJunctionResistance(testRun());
    EXPECT_NEAR(jct(J).RSpray, 0.02, 1e-9);
    // No flow at all: -1, times the design factor for the polynomial, as it is for the data set.
    pipeAt(p).OutputFlowPipe = 0;
    UpdateDischargeJunctionResistance(testRun());
    EXPECT_EQ(jct(J).RSpray, -2.0);
    jct(J).CurveFitType = 2;
    UpdateDischargeJunctionResistance(testRun());
    EXPECT_EQ(jct(J).RSpray, -1.0);
    // From X-Y data: dP / Qt².
    pipeAt(p).OutputFlowPipe = 2;
    auto set = std::make_shared<CRawDataSet>();
    set->ResetNumYGroups(1);
    set->AddXYData(0, 0, 1, 0);
    set->AddXYData(4, 8, 1, 0);
    set->SetupArraysInSolverUnits();
    jct(J).RawData = set;
    UpdateDischargeJunctionResistance(testRun());
    EXPECT_NEAR(jct(J).RSpray, 2 * 4.0 / 4.0, 1e-6);
}

TEST_F(DischargeTest, InlineReliefValveByK) {
    build(T::ReliefValve, 3);
    topo(J).ValveType = 3;
    jct(J).LossType = 1;
    jct(J).JctLossCoefficients[0] = 2.5f;
    jct(J).RSpray = 9;
    UpdateDischargeJunctionResistance(testRun());
    const double rho = ComputePipeDensity(testRun(), p, 2), A = pipeAt(p).Area;
    const double R = 2.5 / (2 * rho * A * A) * 0.0002158399718807119;
    EXPECT_NEAR(jct(J).RSpray, R, 1e-9 * R);
    EXPECT_NEAR(jct(J).MDotSpray, std::sqrt(static_cast<float>(100 - 14.7) / R), 1e-6);
    // No pressure difference: no flow and the small resistance.
    jct(J).JctExitPressure = 100;
    UpdateDischargeJunctionResistance(testRun());
    EXPECT_EQ(jct(J).MDotSpray, 0.0);
    EXPECT_EQ(jct(J).RSpray, 0.1);
    // Another valve type, or an inline valve not in its normal state, is only marked unchoked.
    for (int variant = 0; variant < 2; ++variant) {
        topo(J).ValveType = variant == 0 ? 1 : 3;
        topo(J).State = variant == 0 ? 0 : 1;
        jct(J).IsChoked = true;
        jct(J).RSpray = 9;
        UpdateDischargeJunctionResistance(testRun());
        EXPECT_FALSE(jct(J).IsChoked);
        EXPECT_EQ(jct(J).RSpray, 9.0);
    }
}

TEST_F(DischargeTest, InlineReliefValveByCvChokesAtTheValvesChokedFlow) {
    build(T::ReliefValve, 3);
    topo(J).ValveType = 3;
    jct(J).LossType = 0;
    jct(J).LossValueRun = jct(J).LossValueUser = 50;
    jct(J).XtSolver = 0.7f;
    const SolverPipe& q = pipeAt(p);
    const double Wc = ComputeValveChokedFlow(testRun(), J, p, q.OutputTemperatureStag[2],
                                             q.OutputPressureStag[2], 1.4, 1, flowtest::kAirR, q.OutputMachNumber[2]);
    ASSERT_GT(Wc, 0);
    pipeAt(p).OutputFlowPipe = 1.01 * Wc;
    UpdateDischargeJunctionResistance(testRun());
    EXPECT_TRUE(jct(J).IsChoked);
    EXPECT_NEAR(jct(J).MDotSpray, Wc, 1e-9 * Wc);
    EXPECT_NEAR(jct(J).RSpray, 100 / Wc, 1e-9);
}

TEST_F(DischargeTest, JunctionZAndGammaWithTheirNeutralValues) {
    build(T::SprayDischarge, 3);
    setEnd(p, 2, 100, 530, 0.1, 1.3, 0.9);
    EXPECT_NEAR(GetJunctionCompressibility(testRun(), J), 0.9, 1e-12);
    EXPECT_NEAR(GetJunctionSpecificHeatRatio(testRun(), J), 1.3, 1e-12);
    // A pipe leaving the junction with a forward flow answers for it, at its upstream end.
    const int16_t out = addPipe(J, addJct(T::Branch), 3);
    setEnd(out, 1, 100, 530, 0.1, 1.2, 0.8);
    EXPECT_NEAR(GetJunctionCompressibility(testRun(), J), 0.8, 1e-12);
    setEnd(out, 1, 100, 530, 0.1, 0, 0);
    EXPECT_EQ(GetJunctionCompressibility(testRun(), J), 1.0);
    EXPECT_EQ(GetJunctionSpecificHeatRatio(testRun(), J), 1.4);
    // No value at any end.
    pipeAt(out).OutputFlowPipe = -3;
    setEnd(p, 2, 100, 530, 0.1, 0, 0);
    setEnd(out, 1, 100, 530, 0.1, 0, 0);
    EXPECT_EQ(GetJunctionCompressibility(testRun(), J), 1.0);
    EXPECT_EQ(GetJunctionSpecificHeatRatio(testRun(), J), 1.4);
}

TEST_F(DischargeTest, DischargeDensityFromTheUnchokedPipes) {
    build(T::SprayDischarge, 3);
    setEnd(p, 2, 100, 530, 0.3);
    const double b = 1 + 0.2 * 0.09;
    const double P = 100 * std::pow(b, -3.5), Tm = 530 / b;
    EXPECT_NEAR(ComputeDischargeJunctionDensity(testRun(), J), P / (flowtest::kAirR * Tm * 5.40395279239963),
                1e-9);
    // A choked second pipe does not count.
    const int16_t other = addPipe(J, addJct(T::Branch), 3);
    setEnd(other, 1, 40, 700, 0.9);
    net().Pipe(other).ChokeStatus = 2;
    EXPECT_NEAR(ComputeDischargeJunctionDensity(testRun(), J), P / (flowtest::kAirR * Tm * 5.40395279239963),
                1e-9);
}

namespace {
struct RecordingPreparation : LossDataPreparation {
    std::vector<int32_t> calls;
    const JunctionLossData* losses = nullptr;
    void SetupLossDataFromRawData(const RunSetupParts& run, int32_t jct) override {
        calls.push_back(jct);
        losses = &run.losses;
    }
};
}  // namespace

TEST_F(DischargeTest, PipeLossDesignFactorsBeforeARun) {
    build(T::SprayDischarge, 3);
    losses().pipe(p).Losses = 1.5f;
    pipeAt(p).DesignFactorLosses = 1.2f;
    RecordingPreparation prep;
    Link<LossDataPreparation>::Scoped scoped(&prep);
    JunctionSolverTables tables;
    SolverHandOverState handOver;
    SolverConstants constants;
    const RunSetupParts setup{net(), losses(), tables, handOver, constants};
    ApplyPipeLossDesignFactors(testRun(), setup);
    EXPECT_FLOAT_EQ(flowData().PipeLossFactors[static_cast<size_t>(p)], 1.8f);
    EXPECT_EQ(prep.calls, std::vector<int32_t>{0});
    EXPECT_EQ(prep.losses, &losses());
}
