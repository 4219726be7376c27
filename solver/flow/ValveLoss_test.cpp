#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "solver/flow/JunctionTestSupport.h"

using namespace SOLVMOD;
using T = SetupJctType;

namespace {
constexpr double kCO2R = 1.9858532979618 / 44.01;  // Btu/lbm-R
constexpr double kPsiPerKPa = 0.1450377377;
}  // namespace

// A valve between an inflow pipe (position 1) and an outflow pipe (position 2), both 1 ft across, carrying
// carbon dioxide (molecular weight 44.01, γ 1.30, Z 0.988).
class ValveLossTest : public flowtest::JunctionNetwork {
protected:
    void SetUp() override {
        JunctionNetwork::SetUp();
        FluidComponent& co2 = flowData().FluidComponentData[1];
        co2.MW = 44.01f;
        co2.R = static_cast<float>(kCO2R);
        co2.SpecificHeat.c[0] = 0.22f;
        co2.Viscosity.c[0] = 1.4e-5f;  // lbm/ft-s, about 21 µPa s near 430 K
        J = addJct(T::Valve);
        pIn = addPipe(addJct(T::Branch), J, flow, 1.0);
        pOut = addPipe(J, addJct(T::Branch), flow, 1.0);
        SolverJunction& v = jct(J);
        v.LossType = 0;
        v.LossValueRun = v.LossValueUser = 72.4;
        v.XT = 0.6f;
        v.Valve->FL = 0.9f;
        v.Valve->FP = 1;
        // Densities of the gas at 14.696 psia and 491.67 R or 527.67 R.
        losses().NormalDensitySolver = 14.696 / (kCO2R * 491.67 * 5.40395279239963);
        losses().StdDensitySolver = 14.696 / (kCO2R * 527.67 * 5.40395279239963);
        setStatic(pIn, 2, 680 * kPsiPerKPa, 433 * 1.8);
        setStatic(pOut, 1, 310 * kPsiPerKPa, 433 * 1.8);
    }
    // A pipe end at static pressure P and stagnation temperature T0, at the Mach number of the valve's flow.
    void setStatic(int32_t p, int16_t e, double P, double T0) {
        const double k = 1.3, A = pipeAt(p).Area;
        double P0 = P;
        for (int i = 0; i < 50; ++i) {
            const double M = machFor(flow, A, P0, T0, k, kCO2R);
            P0 = P * std::pow(1 + (k - 1) / 2 * M * M, k / (k - 1));
        }
        setEnd(p, e, P0, T0, machFor(flow, A, P0, T0, k, kCO2R), k, 0.988, kCO2R);
    }
    // The stagnation pressure just downstream of the valve that a loss factor implies.
    double outletStagnation(double K) {
        const SolverPipe& u = pipeAt(pIn);
        const double rho1 = ComputePipeDensity(testRun(), pIn, 2);
        return u.OutputPressureStag[2] - K * flow * flow * 0.0002158399718807119 / (2 * rho1 * u.Area * u.Area);
    }
    void setFlow(double W) {
        flow = W;
        pipeAt(pIn).OutputFlowPipe = pipeAt(pOut).OutputFlowPipe = W;
    }
    int16_t J = 0, pIn = 0, pOut = 0;
    double flow = 7461.0 / 3600 / 0.45359237;  // 3 800 normal m³/h of CO2, lbm/s
};

// The IEC 60534-2-1 gas example: CO2 at 680 kPa and 433 K, xT 0.60, FP 1, 3 800 normal m³/h to 310 kPa
// needs Kv 62.7, Cv 72.4.
TEST_F(ValveLossTest, IecCarbonDioxideExample) {
    // The flow a Cv of 72.4 passes at those pressures.
    EXPECT_NEAR(ComputeValveFlowFromCv(testRun(), J, 72.4, -1), flow, 0.01 * flow);
    // The Cv a valve given by K would need for that flow and state.
    jct(J).LossType = 1;
    int16_t flag = 0;
    const double needed = GetValveCv(testRun(), J, 0.6, flag);
    EXPECT_NEAR(needed, 72.4, 0.01 * 72.4);
    EXPECT_EQ(flag, -1);
    // The example runs at 0.977 of the choking pressure ratio, where the flow hardly changes with the outlet
    // pressure: its rounded Cv 72.4 passes 0.2 % less than the choked flow asked for. The valve at the Cv it
    // needs (72.4 to the example's digits) takes the loss that puts its outlet at 310 kPa.
    jct(J).LossType = 0;
    jct(J).LossValueRun = jct(J).LossValueUser = needed;
    const double K = ComputeValveLoss(testRun(), J, flow);
    ASSERT_GT(K, 0);
    const double P2 = pipeAt(pOut).OutputPressureStag[1];
    EXPECT_NEAR(outletStagnation(K), P2, 0.01 * P2);
    EXPECT_GT(jct(J).Valve->ReV, 10000);
    EXPECT_EQ(jct(J).Valve->FR, 0.0f);
}

TEST_F(ValveLossTest, ChokedExpansionFactorIsTwoThirdsAndFlowIsContinuous) {
    const SolverPipe& u = pipeAt(pIn);
    double P1 = 0, T1 = 0;
    ComputeStaticState(testRun(), pIn, u.OutputPressureStag[2], u.OutputTemperatureStag[2],
                       u.OutputMachNumber[2], 1.3, P1, T1, -1);
    const double k = 1.3 / 1.4 * static_cast<double>(0.6f);
    const double rho1 = ComputePipeDensity(testRun(), pIn, 2);
    const double choked = 72.4 * 63.3 * (2.0 / 3.0) * std::sqrt(k * P1 * rho1) / 3600;
    for (double eps : {1e-9, -1e-9}) {
        setEnd(pOut, 1, P1 * (1 - k) * (1 + eps), 779.4, 0, 1.3, 0.988, kCO2R);
        EXPECT_NEAR(ComputeValveFlowFromCv(testRun(), J, 72.4, -1), choked, 1e-6 * choked) << eps;
    }
    // Far beyond the choking ratio the flow stays the choked flow, which the choke routines share.
    setEnd(pOut, 1, 0.2 * P1, 779.4, 0, 1.3, 0.988, kCO2R);
    EXPECT_NEAR(ComputeValveFlowFromCv(testRun(), J, 72.4, -1), choked, 1e-9 * choked);
    EXPECT_NEAR(ComputeValveChokedFlow(testRun(), J, pIn, u.OutputTemperatureStag[2], u.OutputPressureStag[2],
                                       1.3, 0.988, kCO2R, u.OutputMachNumber[2]),
                choked, 1e-6 * choked);
    EXPECT_FALSE(IsRestrictionFlowChoked(testRun(), J, pIn, 0.998 * choked, u.OutputTemperatureStag[2],
                                         u.OutputPressureStag[2], 0, 1.3, 0.988, kCO2R, u.OutputMachNumber[2]));
    EXPECT_TRUE(IsRestrictionFlowChoked(testRun(), J, pIn, 0.9995 * choked, u.OutputTemperatureStag[2],
                                        u.OutputPressureStag[2], 0, 1.3, 0.988, kCO2R, u.OutputMachNumber[2]));
    // The loss (as a pressure drop) just below and just above the choked flow: beyond it the outlet static
    // pressure holds at P1 (1 − Fγ xT), below it the turbulent relation reaches the same pressure.
    setFlow(choked * (1 + 1e-7));
    const double above = ComputeValveLoss(testRun(), J, flow) * flow * flow;
    setFlow(choked * (1 - 1e-7));
    const double below = ComputeValveLoss(testRun(), J, flow) * flow * flow;
    EXPECT_NEAR(below, above, 1e-6 * above);
}

TEST_F(ValveLossTest, ZeroFlowAndReversedPressuresGiveNoLoss) {
    EXPECT_EQ(ComputeValveLoss(testRun(), J, 0.0), 0.0);
    setEnd(pOut, 1, 200, 779.4, 0.01, 1.3, 0.988, kCO2R);
    // The outlet state recomputed from the Newton pressure stays below the inlet; an outlet pipe at a
    // higher stagnation pressure than the inlet can never show a loss.
    EXPECT_GE(ComputeValveLoss(testRun(), J, flow), 0.0);
    setEnd(pOut, 1, 0, 779.4, 0.01, 1.3, 0.988, kCO2R);
    EXPECT_EQ(ComputeValveLoss(testRun(), J, flow), 0.0);
}

TEST_F(ValveLossTest, TurbulentAtTenThousandOnlyForTheFlowRoutine) {
    const SolverPipe& u = pipeAt(pIn);
    double P1 = 0, T1 = 0;
    ComputeStaticState(testRun(), pIn, u.OutputPressureStag[2], u.OutputTemperatureStag[2],
                       u.OutputMachNumber[2], 1.3, P1, T1, -1);
    const double P2 = pipeAt(pOut).OutputPressureStatic[1];
    const double x = (P1 - P2) / P1, k = 1.3 / 1.4 * static_cast<double>(0.6f);
    const double turbulent =
        72.4 * 63.3 * (1 - x / (3 * k)) * std::sqrt(P1 * x * ComputePipeDensity(testRun(), pIn, 2)) / 3600;
    // Tune the normal density until the valve Reynolds number at that flow is exactly 10000 in single precision.
    double lo = 1e-6, hi = 100;
    float Re = 0;
    for (int i = 0; i < 300 && Re != 10000.0f; ++i) {
        const double mid = std::sqrt(lo * hi);
        losses().NormalDensitySolver = mid;
        Re = ComputeValveReynoldsNumber(testRun(), J, turbulent);
        (Re > 10000.0f ? lo : hi) = mid;
    }
    ASSERT_EQ(Re, 10000.0f);
    // The flow routine leaves its turbulent form only below 10000 ...
    EXPECT_NEAR(ComputeValveFlowFromCv(testRun(), J, 72.4, -1), turbulent, 1e-9 * turbulent);
    // ... while the loss takes the non-turbulent relation at 10000.
    setFlow(turbulent);
    ComputeValveLoss(testRun(), J, turbulent);
    EXPECT_EQ(jct(J).Valve->ReV, 10000.0f);
    EXPECT_GT(jct(J).Valve->FR, 0.0f);
}

TEST_F(ValveLossTest, ReynoldsFactorNeverAboveOneAndFirstFormAloneAtLowReynolds) {
    jct(J).Valve->IDSolver = 1.0 / 12;  // a 1 inch valve: Cv/d² = 72.4, full-size trim
    const double n = 890.0 / (72.4 * 72.4);
    for (double mu : {1e-1, 3.0, 10.0, 1e-5}) {
        flowData().FluidComponentData[1].Viscosity.c[0] = static_cast<float>(mu);
        ComputeValveLoss(testRun(), J, flow);
        const double Re = jct(J).Valve->ReV;
        if (Re > 10000) {
            EXPECT_EQ(jct(J).Valve->FR, 0.0f) << mu;
            continue;
        }
        double FR = std::min(1.0, 0.026 / 0.9 * std::sqrt(n * Re));
        if (Re > 10) FR = std::min(FR, 1 + 0.33 * std::sqrt(0.9) / std::pow(n, 0.25) * std::log10(Re / 10000));
        SCOPED_TRACE(Re);
        EXPECT_NEAR(jct(J).Valve->FR, FR, 1e-6);
        EXPECT_LE(jct(J).Valve->FR, 1.0f);
    }
}

TEST_F(ValveLossTest, NonTurbulentValveThatCannotPassTheFlowLosesTheWholeInletPressure) {
    flowData().FluidComponentData[1].Viscosity.c[0] = 50.0f;  // a very viscous gas: laminar valve flow
    jct(J).Valve->IDSolver = 1.0 / 12;
    jct(J).LossValueRun = jct(J).LossValueUser = 0.01;
    const double K = ComputeValveLoss(testRun(), J, flow);
    ASSERT_LT(jct(J).Valve->ReV, 10000);
    EXPECT_NEAR(outletStagnation(K), 0.0, 1e-9);
}

TEST_F(ValveLossTest, InlineExitReliefValveUsesTheExitPressure) {
    topo(J).JctType = static_cast<int16_t>(T::ReliefValve);
    topo(J).ValveType = 1;
    jct(J).XtSolver = 0.6f;
    const double internal = ComputeValveLoss(testRun(), J, flow);
    EXPECT_GT(internal, 0.0);
    topo(J).ValveType = 3;
    jct(J).JctExitPressure = 0;  // no exit pressure: nothing downstream to lose toward
    EXPECT_EQ(ComputeValveLoss(testRun(), J, flow), 0.0);
    jct(J).JctExitPressure = 310 * kPsiPerKPa;
    EXPECT_NEAR(ComputeValveLoss(testRun(), J, flow), internal, 1e-9 * internal);
}

TEST_F(ValveLossTest, GivenCvAndXtReplaceTheValvesOwn) {
    const double own = ComputeValveLoss(testRun(), J, flow);
    jct(J).LossValueRun = jct(J).LossValueUser = 36.2;
    jct(J).XT = 0.3f;
    const double given = ComputeValveLoss(testRun(), J, flow, 72.4, static_cast<double>(0.6f));
    EXPECT_NEAR(given, own, 1e-9 * own);
}

TEST_F(ValveLossTest, OpenPercentTableInterpolatesAndExtrapolatesInFlow) {
    jct(J).LossType = 6;
    auto table = std::make_shared<CRawDataSet>();
    table->ResetNumYGroups(3);
    const float pct[] = {10, 50, 100}, cv[] = {10, 20, 40};
    for (int i = 0; i < 3; ++i) {
        const int32_t row = table->AddXYData(pct[i], cv[i], 1, 0);
        table->AddXYData(pct[i], 0.6f, 3, row);
    }
    jct(J).Valve->OpenPctInfo = table;
    jct(J).XtSolver = jct(J).Valve->XtpSolver = 0.6f;
    // Turbulent flow below choking is proportional to Cv, so the Cv found is the flow's share of Cv 10's.
    const double perCv = ComputeValveFlowFromCv(testRun(), J, 10, 0.6) / 10;
    for (double W : {15 * perCv, 30 * perCv, 55 * perCv}) {
        setFlow(W);
        EXPECT_NEAR(GetValveCvFromOpenPercentTable(testRun(), J), W / perCv, 1e-4 * W / perCv) << W;
    }
    jct(J).Valve->OpenPctInfo = std::make_shared<CRawDataSet>();
    EXPECT_EQ(GetValveCvFromOpenPercentTable(testRun(), J), 0.0f);
}

TEST_F(ValveLossTest, ValveCvGivenDerivedUnsetAndReversed) {
    int16_t flag = 5;
    EXPECT_EQ(GetValveCv(testRun(), J, -1, flag), 72.4);
    EXPECT_EQ(flag, 0);
    jct(J).LossType = 1;
    setFlow(0);
    EXPECT_EQ(GetValveCv(testRun(), J, 0.6, flag), -0.9e30);
    EXPECT_EQ(flag, -1);
    // Reverse flow: pipe 2 upstream at the same pressures gives the same Cv with a negative sign.
    setFlow(-7461.0 / 3600 / 0.45359237);
    setStatic(pOut, 1, 680 * kPsiPerKPa, 433 * 1.8);
    setStatic(pIn, 2, 310 * kPsiPerKPa, 433 * 1.8);
    const double reverse = GetValveCv(testRun(), J, 0.6, flag);
    EXPECT_NEAR(reverse, -72.4, 0.01 * 72.4);
}

// Fliegner's formula for air: the choked flow through 1 in² is 0.5318 P0 / √T0 lbm/s (psia, R).
TEST_F(ValveLossTest, ChokedRestrictionMatchesFliegner) {
    flowData().FluidComponentData[1].R = static_cast<float>(flowtest::kAirR);
    topo(J).JctType = static_cast<int16_t>(T::Orifice);
    const double CdA = 1.0 / 144, P0 = 100, T0 = 530;
    const double fliegner = 0.5318 * 1 * P0 / std::sqrt(T0);
    auto choked = [&](double W) {
        return IsRestrictionFlowChoked(testRun(), J, pIn, W, T0, P0, CdA, 1.4, 1.0, flowtest::kAirR, 0.1);
    };
    // The test fires above 0.999 of the choked flow; within 0.1 % of Fliegner's value that is between
    // 0.998 and 1.000 of it.
    EXPECT_FALSE(choked(0.998 * fliegner * (1 - 1e-6)));
    EXPECT_TRUE(choked(1.000 * fliegner * (1 + 1e-6)));
    EXPECT_FALSE(
        IsRestrictionFlowChoked(testRun(), J, pIn, 100, T0, P0, 1e-9, 1.4, 1.0, flowtest::kAirR, 0.1));
    EXPECT_EQ(ComputeValveChokedFlow(testRun(), J, pIn, T0, P0, 1.4, 1, flowtest::kAirR, 0.1), -1.0);
}

// Pressure ratios from 0.01 to 0.99 across the valve: every loss is finite and not negative, and the
// turbulent solve stays within its step limit.
TEST_F(ValveLossTest, PressureRatiosAcrossTheRangeAnswer) {
    const double P1 = pipeAt(pIn).OutputPressureStatic[2];
    for (double ratio = 0.01; ratio < 0.995; ratio += 0.07) {
        setStatic(pOut, 1, ratio * P1, 779.4);
        for (double W : {0.1 * flow, flow, 10 * flow}) {
            setFlow(W);
            const double K = ComputeValveLoss(testRun(), J, W);
            EXPECT_TRUE(std::isfinite(K)) << ratio << " " << W;
            EXPECT_GE(K, 0.0);
            EXPECT_LE(LastValveLossNewtonSteps(testRun()), 2 * 100001);
            const double Wc = ComputeValveFlowFromCv(testRun(), J, 72.4, -1);
            EXPECT_TRUE(std::isfinite(Wc) && Wc >= 0);
        }
    }
}

// The steps of a valve loss belong to the run that computed it: a run beside it starts at none, and the first run's
// count is still its own when the other ends.
TEST_F(ValveLossTest, NewtonStepsAreTheirRunsOwn) {
    ASSERT_GT(ComputeValveLoss(testRun(), J, flow), 0.0);
    const int64_t steps = LastValveLossNewtonSteps(testRun());
    ASSERT_GT(steps, 0) << "a turbulent valve loss takes Newton steps";
    JunctionLossData otherLosses;
    const FlowRun other{net(), flowData(), otherLosses};
    EXPECT_EQ(LastValveLossNewtonSteps(other), 0);
    otherLosses.ValveNewtonSteps = steps + 7;
    EXPECT_EQ(LastValveLossNewtonSteps(testRun()), steps);
}

// The valve Reynolds number of the example from its SI form: Q in m³/h at 0 °C, ν = μ/ρ at the standard
// state in m²/s, d in inches.
TEST_F(ValveLossTest, ValveReynoldsNumberOfTheExample) {
    jct(J).Valve->FD = 0.8f;
    const double rhoNormal = 14.696 * 6894.757 * 0.04401 / (8.314462618 * 273.15);  // kg/m³
    const double rhoStd = 14.696 * 6894.757 * 0.04401 / (8.314462618 * 527.67 / 1.8);
    const double Q = 7461.0 / rhoNormal;                                               // m³/h
    const double nu = 1.4e-5 * 1.48816394 / rhoStd;                                   // m²/s
    const double d = 12.0, Cv = 72.4, FL = static_cast<double>(0.9f), FD = static_cast<double>(0.8f);
    const double Re = 0.076 * FD * Q / (nu * std::sqrt(Cv * FL)) * std::pow(FL * FL * Cv * Cv / (890 * std::pow(d, 4)) + 1, 0.25);
    EXPECT_NEAR(ComputeValveReynoldsNumber(testRun(), J, flow), Re, 1e-4 * Re);
    // Reverse flow reads pipe 2 at its upstream end: the same state gives the same number.
    setStatic(pOut, 1, 680 * kPsiPerKPa, 433 * 1.8);
    EXPECT_NEAR(ComputeValveReynoldsNumber(testRun(), J, -flow), Re, 1e-4 * Re);
}

// A one-pipe valve fed from the junction side: the junction's state upstream, the derived Cv negative.
TEST_F(ValveLossTest, DerivedCvWithTheJunctionUpstream) {
    restart();
    flowData().FluidComponentData[1].Viscosity.c[0] = 1.2e-5f;
    J = addJct(T::Valve);
    jct(J).LossType = 1;  // given by K: its Cv is derived
    const int16_t p = addPipe(J, addJct(T::Branch), -4);
    topo(J).OutputPressureStag = 100;
    jct(J).OutputTemperatureStag = 530;
    setEnd(p, 1, 80, 530, 0);
    const double rho1 = 100 / (flowtest::kAirR * 530 * 5.40395279239963);
    const double x = 0.2, k = 0.6;
    const double want = -4 * 3600 / (63.3 * (1 - x / (3 * k)) * std::sqrt(x * 100 * rho1));
    int16_t flag = 0;
    EXPECT_NEAR(GetValveCv(testRun(), J, 0.6, flag), want, 1e-6 * std::fabs(want));
    EXPECT_EQ(flag, -1);
}
