#include "solver/network/NetworkTestSupport.h"

#include "platform/Link.h"
#include "solver/flow/CompressorPerformance.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/network/JunctionComponents.h"

#include <cmath>
#include <vector>

using namespace SOLVMOD;

namespace {

// Curves of a configuration as the model would give them, recording what the solver asked.
class FakeCurves : public CompressorPerformance {
public:
    double CalcPower(const NetworkRun&, int32_t jct, double flow, double density) override {
        asked.push_back({jct, flow, density});
        return 300.0 + 0.5 * flow;
    }
    double CalcEfficiency(const NetworkRun&, int32_t jct, double flow, double density) override {
        asked.push_back({jct, flow, density});
        return efficiencyPercent;
    }
    void UpdateBEP(const NetworkRun&, int32_t jct, double density, int32_t steps) override { bep.push_back({jct, density, steps}); }
    struct Call {
        int32_t jct;
        double flow, density;
    };
    std::vector<Call> asked;
    struct Bep {
        int32_t jct;
        double density;
        int32_t steps;
    };
    std::vector<Bep> bep;
    double efficiencyPercent = 80.0;
};

}  // namespace

// Tank → pipe → machine → pipe → tank at one pressure: the machine alone drives the flow.
class CompressorPower : public nettest::Network {
protected:
    int16_t fan = 0;
    void build(int16_t compressorType) {
        tank(1, 100);
        fan = net().AddJct(2, SetupJctType::CompressorFan);
        net().Jct(fan).ControlState = 1;
        net().Jct(fan).CompressorType = compressorType;
        tank(3, 100);
        pipe(1, 1, fan, 0.5, 500, 0.02);
        pipe(2, fan, 3, 0.5, 500, 0.02);
        beforeInitialize = [this, compressorType] {
            CompressorMachine& c = sj(fan).Compressor;
            c.CompressorType = compressorType;
            c.FlowType = 1;
            c.PressureRiseSolver = 10.0;
            c.Curve = {10.0, 0.0, -0.02, 0.0, 0.0};
            c.NumberParallelPumps = 2;
        };
        ASSERT_EQ(solve(6), 0) << solveData().FailureMessage;
        ASSERT_GT(pipeFlow(1), 0.5);
    }
    // Isentropic power (Btu/s) of an ideal gas of the fixture's air from the junction's stagnation state by the
    // rise: W cp T0 ((P0 + dP)/P0)^((k-1)/k) - 1).
    double handIdealPower(double dP) {
        const double cp = 0.24, k = cp / (cp - nettest::kAirR);
        const double P0 = net().Jct(fan).OutputPressureStag, T0 = sj(fan).OutputTemperatureStag;
        return pipeFlow(1) * cp * T0 * (std::pow((P0 + dP) / P0, (k - 1.0) / k) - 1.0);
    }
};

// Without a power curve the power is the ideal power over the efficiency: a fixed-rise machine with efficiency
// data runs at its nominal efficiency, and one of 0 or above 1 is taken as 1.
TEST_F(CompressorPower, PowerIsIdealPowerOverNominalEfficiency) {
    build(4);
    const double ideal = handIdealPower(10.0);
    ASSERT_GT(ideal, 0.0);
    struct Case {
        double nominal, eta;
    };
    for (const Case& c : {Case{0.8, 0.8}, Case{0.0, 1.0}, Case{1.5, 1.0}}) {
        CompressorMachine& m = sj(fan).Compressor;
        m.ThermalEffType = 2;
        m.NominalEfficiencyDecimal = c.nominal;
        ComputeCompressorPower(run(), fan);
        EXPECT_NEAR(m.IdealPower, ideal, 0.01 * ideal) << c.nominal;
        EXPECT_DOUBLE_EQ(m.EfficiencyDecimal, c.eta) << c.nominal;
        EXPECT_NEAR(m.PowerBtups, m.IdealPower / c.eta, 1e-12) << c.nominal;
    }
    // An adiabatic machine keeps the efficiency it has.
    CompressorMachine& m = sj(fan).Compressor;
    m.ThermalEffType = 0;
    m.EfficiencyDecimal = 0.5;
    ComputeCompressorPower(run(), fan);
    EXPECT_NEAR(m.PowerBtups, 2.0 * m.IdealPower, 1e-12);
}

// A curve machine with a power curve: the curve is read at one machine's flow at the curve's speed and its power
// scales with the cube of the speed; the efficiency is ideal over actual. An efficiency curve gives percent.
TEST_F(CompressorPower, PowerAndEfficiencyCurvesAtTheEquivalentFlow) {
    build(0);
    FakeCurves curves;
    Link<CompressorPerformance>::Scoped link(&curves);
    CompressorMachine& m = sj(fan).Compressor;
    m.ThermalEffType = 2;
    m.PowerType = 1;
    const double W = net().Leg(net().Pipe(1).PipeInWhichLeg).FlowLeg;
    const int16_t end = GetPipeEndAtJunction(net(), 1, fan);
    const double rho = sp(1).OutputRhoStatic[end];
    for (double speed : {1.0, 2.0}) {
        m.SpeedSolver = speed;
        curves.asked.clear();
        ComputeCompressorPower(run(), fan);
        ASSERT_EQ(curves.asked.size(), 1u);
        EXPECT_NEAR(curves.asked[0].flow, W / speed / 2.0, 1e-12);
        EXPECT_DOUBLE_EQ(curves.asked[0].density, rho);
        const double power = (300.0 + 0.5 * W / speed / 2.0) * speed * speed * speed;
        EXPECT_NEAR(m.PowerBtups, power, 1e-12) << speed;
        EXPECT_NEAR(m.EfficiencyDecimal, m.IdealPower / power, 1e-12) << speed;
    }
    m.SpeedSolver = 1.0;
    m.PowerType = 0;
    ComputeCompressorPower(run(), fan);
    EXPECT_DOUBLE_EQ(m.EfficiencyDecimal, 0.8);
    EXPECT_NEAR(m.PowerBtups, m.IdealPower / 0.8, 1e-12);
    // Only curve machines with power curves get a new best-efficiency point, at their suction density.
    UpdateCompressorBEP(run(), 0);
    EXPECT_TRUE(curves.bep.empty());
    m.PowerType = 1;
    UpdateCompressorBEP(run(), 0);
    ASSERT_EQ(curves.bep.size(), 1u);
    EXPECT_EQ(curves.bep[0].jct, fan);
    EXPECT_DOUBLE_EQ(curves.bep[0].density, rho);
    EXPECT_EQ(curves.bep[0].steps, 100);
}

// Runout flow: none without units; a mass flow scaled by the speed; a volumetric one at the suction density.
TEST_F(CompressorPower, RunoutFlowByUnitsAndSpeed) {
    build(0);
    CompressorMachine& m = sj(fan).Compressor;
    const double rho = sp(1).OutputRhoStatic[GetPipeEndAtJunction(net(), 1, fan)];
    ASSERT_GT(rho, 0.0);
    struct Case {
        const char* units;
        int16_t type;
        double speed, expected;
    };
    for (const Case& c : {Case{"None", 1, 1.0, 1e30}, Case{"NA", 1, 1.0, 1e30}, Case{"lbm/sec", 1, 1.5, 1.5 * 12.0},
                          Case{"ft3/sec", 0, 0.5, 0.5 * 12.0 * rho}}) {
        m.RunoutFlow = 12.0;
        m.RunoutFlowUnits = c.units;
        m.RunoutFlowType = c.type;
        m.SpeedSolver = c.speed;
        EXPECT_NEAR(GetCompressorRunoutFlow(run(), fan), c.expected, 1e-9 * c.expected) << c.units;
    }
    // A machine switched off runs at no speed.
    net().Jct(fan).SpecialConditionSolver = 1;
    m.RunoutFlowUnits = "lbm/sec";
    EXPECT_EQ(GetCompressorRunoutFlow(run(), fan), 0.0);
}

// A machine holding a pressure asks for the rise its set point demands from the pipes' pressures; forced, it
// gives its curve. The suction query keeps the suction stagnation pressure as the junction's.
TEST_F(CompressorPower, SetPointRiseFromThePipePressures) {
    build(0);
    const int16_t e1 = GetPipeEndAtJunction(net(), 1, fan), e2 = GetPipeEndAtJunction(net(), 2, fan);
    const double Ps0 = sp(1).OutputPressureStag[e1], Ps = sp(1).OutputPressureStatic[e1];
    const double Pd0 = sp(2).OutputPressureStag[e2], Pd = sp(2).OutputPressureStatic[e2];
    ASSERT_GT(Ps0, Ps);
    const double W = pipeFlow(1);
    net().Jct(fan).OutputPressureStag = 0.0;
    EXPECT_DOUBLE_EQ(GetCompressorSuctionPressure(run(), fan, true), Ps);
    EXPECT_DOUBLE_EQ(net().Jct(fan).OutputPressureStag, Ps0);
    EXPECT_DOUBLE_EQ(GetCompressorDischargePressure(run(), fan, false), Pd0);
    EXPECT_DOUBLE_EQ(GetCompressorDischargePressure(run(), fan, true), Pd);

    SetupJct& j = net().Jct(fan);
    j.ControlState = 5;
    j.IsControlDischargePressure = true;
    j.CompressorControlPressure = 120.0;
    EXPECT_NEAR(GetCompressorCurveValue(run(), fan, W, false, -1, false, false, -1), 120.0 - Ps0, 1e-9);
    // The static rise takes the discharge dynamic pressure off the set point.
    const double D = ComputePipeEndDynamicPressure(run(), fan, 2, W / 2.0, 0, 0);
    EXPECT_NEAR(GetCompressorCurveValue(run(), fan, W, false, -1, true, false, -1), 120.0 - D - Ps, 1e-9);
    const double curve = 10.0 - 0.02 * (W / 2.0) * (W / 2.0);
    EXPECT_NEAR(GetCompressorCurveValue(run(), fan, W, true, -1, false, false, -1), curve, 1e-9);
    j.IsControlDischargePressure = false;
    j.IsControlSuctionPressure = true;
    j.CompressorControlPressure = 90.0;
    EXPECT_NEAR(GetCompressorCurveValue(run(), fan, W, false, -1, false, false, -1), Pd0 - 90.0, 1e-9);
    // Switched off, no rise at all.
    j.SpecialConditionSolver = 1;
    EXPECT_EQ(GetCompressorCurveValue(run(), fan, W, true, -1, false, false, -1), 0.0);
}

// A flow-setting machine compresses to the discharge pressure the march brings: an efficiency of 0.8 raises the
// stagnation enthalpy rise to 1.25 times the isentropic one, the ideal power stays that of the isentropic rise.
TEST_F(CompressorPower, FlowSetOutletEfficiencyRaisesTheRise) {
    build(0);
    const double W = pipeFlow(1);
    const double h0in = sp(1).OutputEnthalpyStag[GetPipeEndAtJunction(net(), 1, fan)];
    const double P0 = net().Jct(fan).OutputPressureStag + 20.0;
    CompressorMachine& m = sj(fan).Compressor;
    double rise[2], ideal[2];
    for (int i = 0; i < 2; ++i) {
        m.ThermalEffType = i == 0 ? 0 : 2;
        m.EfficiencyDecimal = 0.8;
        double T0 = 0, h0 = 0, P = 0, T = 0, M = 0, Z = 1, k = 1.4;
        ideal[i] = SolveFlowSetCompressorOutletState(run(), fan, 2, -W, P0, T0, h0, P, T, M, Z, k, true);
        ASSERT_EQ(flow().SolverStatus, 0);
        rise[i] = h0 - h0in;
        EXPECT_DOUBLE_EQ(m.IdealPower, ideal[i]);
    }
    EXPECT_NEAR(ideal[0], handIdealPower(20.0), 0.01 * ideal[0]);
    EXPECT_NEAR(ideal[1], ideal[0], 1e-9 * ideal[0]);
    EXPECT_NEAR(rise[1], 1.25 * rise[0], 1e-4 * rise[0]);
    EXPECT_DOUBLE_EQ(m.EfficiencyDecimal, 0.8);
}

class ValveCurve : public nettest::Network {};

// A valve given by its flow-parameter curve: the curve at the pressure ratio across it over the sonic flow
// parameter of its inlet state is its effective area; no drop, no area. Its leg no longer counts as uniquely
// choked. Valves with other loss models keep their area.
TEST_F(ValveCurve, AreaFromTheCurveAtThePressureRatio) {
    tank(1, 120);
    const int16_t v = net().AddJct(2, SetupJctType::Valve);
    tank(3, 100);
    pipe(1, 1, v, 0.5, 100, 0.02);
    pipe(2, v, 3, 0.5, 100, 0.02);
    ASSERT_EQ(solve(6), 0) << solveData().FailureMessage;
    SolverJunction& valve = losses().jct(v);
    valve.LossType = 0;
    valve.SpecialLossType = 1;
    valve.SpecialCurve = {0.0f, 2.0f, 0.0f, 0.0f, 0.0f};  // 2x = r
    sp(1).OutputGamma[2] = 1.4;
    sp(1).OutputZ[2] = 1.0;
    sp(1).OutputRg[2] = nettest::kAirR;
    const double F = GetIsentropicFlowParameter(1.0, 1.4, 1.0, nettest::kAirR);
    ASSERT_GT(F, 0.0);
    net().Pipe(1).OutputFlowPipe = 2.0;
    struct Case {
        double Pin, Pout, CdA;
    };
    for (const Case& c : {Case{120.0, 100.0, 0.6 / 1.2 / F}, Case{150.0, 100.0, 0.75 / 1.5 / F}, Case{100.0, 100.0, 0.0},
                          Case{90.0, 100.0, 0.0}}) {
        sp(1).OutputPressureStag[2] = c.Pin;
        sp(2).OutputPressureStag[1] = c.Pout;
        valve.CdASolver = 7.0;
        net().Leg(net().Jct(v).JctInWhichLeg).ChokeStatus = 3;
        UpdateValveCurveCdA(run());
        EXPECT_NEAR(valve.CdASolver, c.CdA, 1e-5 * c.CdA + 1e-12) << c.Pin;
        // The march's restriction takes that area, and the valve's loss factor at its inlet flow is kept.
        EXPECT_FLOAT_EQ(valve.JctLossCoefficients[0], static_cast<float>(valve.CdASolver)) << c.Pin;
        EXPECT_DOUBLE_EQ(valve.JctLossFactorResult, ComputeRestrictionLossFactor(run(), v, pipeFlow(1), 1)) << c.Pin;
        if (c.CdA > 0.0) EXPECT_GT(valve.JctLossFactorResult, 0.0) << c.Pin;
        else EXPECT_EQ(valve.JctLossFactorResult, 0.0) << c.Pin;
        EXPECT_EQ(net().Leg(net().Jct(v).JctInWhichLeg).ChokeStatus, 2);
    }
    valve.LossType = 1;
    valve.CdASolver = 7.0;
    UpdateValveCurveCdA(run());
    EXPECT_EQ(valve.CdASolver, 7.0);
}

// A machine holding its discharge pressure runs at the speed where its curve gives the rise the set point
// demands; a static set point also covers the discharge dynamic pressure. On the curve 10 s² − 0.02 Wu² psid
// that speed is √((e + 0.02 Wu²) / 10).
TEST_F(CompressorPower, ControlSpeedMeetsTheSetPointOnEitherBasis) {
    build(0);
    const double W = pipeFlow(1), Wu = W / 2.0;
    const double Ps0 = sp(1).OutputPressureStag[GetPipeEndAtJunction(net(), 1, fan)];
    const double D = ComputePipeEndDynamicPressure(run(), fan, 2, Wu, 0, 0);
    ASSERT_GT(D, 0.01);  // large enough for the two bases to give different speeds
    SetupJct& j = net().Jct(fan);
    j.ControlState = 5;
    j.IsControlDischargePressure = true;
    j.CompressorControlPressure = Ps0 + 12.0;
    for (int16_t basis : {0, 1}) {
        sj(fan).Stagnation = basis;
        const double e = 12.0 + (basis == 1 ? D : 0.0);
        EXPECT_NEAR(GetCompressorSpeedRatio(run(), fan), std::sqrt((e + 0.02 * Wu * Wu) / 10.0), 1e-4) << basis;
    }
}
