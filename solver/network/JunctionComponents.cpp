#include "solver/network/JunctionComponents.h"

#include "solver/flow/JunctionLoss.h"
#include "solver/flow/CompressorOutlet.h"
#include "solver/flow/CompressorSpeed.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverJunction.h"
#include "solver/network/NetworkSolve.h"

#include <cmath>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

SolverJct& SJ(int32_t jct) { return NetSolve().Jcts[static_cast<size_t>(jct)]; }

// The junction's pipe at a connection position (1 suction or upstream, 2 discharge or downstream); 0 if none.
int32_t pipeAtPosition(const SetupNetwork& net, int32_t jct, int position) {
    int found = 0;
    for (int16_t p : net.Jct(jct).Pipes) {
        if (p == 0) continue;
        if (++found == position) return std::abs(p);
    }
    return 0;
}

CompressorSuction suctionState(SetupNetwork& net, int32_t jct, int32_t suction, int32_t discharge, double flow) {
    CompressorSuction s;
    if (suction > 0) {
        const int16_t end = GetPipeEndAtJunction(net, suction, jct);
        SolverPipe& p = PipeAt(suction);
        s.Density = p.OutputRhoStatic[end];
        s.P = p.OutputPressureStatic[end];
        s.T = p.OutputTemperatureStatic[end];
        s.Z = p.OutputZ[end] > 0 ? p.OutputZ[end] : 1.0;
        s.k = p.OutputGamma[end] > 1 ? p.OutputGamma[end] : 1.4;
        s.Rg = (p.OutputRg[end] > 0 ? p.OutputRg[end] : Component(1).R) / kInverseJ;
        if (flow != 0.0) s.D1 = ComputePipeEndDynamicPressure(jct, suction, flow, 0, 0);
    }
    if (discharge > 0 && flow != 0.0) s.D2 = ComputePipeEndDynamicPressure(jct, discharge, flow, 0, 0);
    if (!(s.Density > 0.0) && s.T > 0.0) s.Density = s.P / (s.Z * s.Rg * kInverseJ * s.T * kDensityFactor);
    return s;
}

}  // namespace

double JunctionLossFactor(SetupNetwork& net, int32_t jct, int32_t pipe, double legFlow) {
    if (jct <= 0 || jct > net.NumJcts()) return 0.0;
    const SetupJct& j = net.Jct(jct);
    // Machines add pressure through the leg; they take no loss factor.
    if (j.Is(T::CompressorFan)) return 0.0;
    if (static_cast<int32_t>(JunctionLosses().Jcts.size()) <= jct) return 0.0;
    JctAt(jct).OutputTemperatureStag = SJ(jct).OutputTemperatureStag;
    double unscaled = 0.0;
    return ComputeJunctionLoss(jct, pipe, legFlow, -1, unscaled);
}

double CompressorRiseAt(SetupNetwork& net, int32_t jct, double massFlow) {
    const int32_t suction = pipeAtPosition(net, jct, 1), discharge = pipeAtPosition(net, jct, 2);
    const CompressorSuction s = suctionState(net, jct, suction, discharge, massFlow);
    return GetCompressorCurveValue(SJ(jct).Compressor, massFlow, -1.0, false, false, s);
}

int CompressorDirectionInLeg(const SetupNetwork& net, int32_t jct, int32_t leg) {
    const CLegObject& L = net.Leg(leg);
    const int32_t suction = pipeAtPosition(net, jct, 1), discharge = pipeAtPosition(net, jct, 2);
    const int32_t s = suction > 0 ? L.LocationInLeg(static_cast<int16_t>(suction)) : 0;
    const int32_t d = discharge > 0 ? L.LocationInLeg(static_cast<int16_t>(discharge)) : 0;
    if (s > 0 && d > 0) return s < d ? 1 : -1;
    // A machine at the end of a leg: its discharge pipe in the leg means the leg starts at it.
    if (d > 0) return L.FirstJctIndex() == jct ? 1 : -1;
    if (s > 0) return L.LastJctIndex() == jct ? 1 : -1;
    return 1;
}

double CompressorRiseAlongLeg(SetupNetwork& net, int32_t jct, int32_t leg, double legFlow) {
    const int direction = CompressorDirectionInLeg(net, jct, leg);
    return direction * CompressorRiseAt(net, jct, direction * legFlow);
}

void SolveCompressorOutletState(SetupNetwork& net, int32_t jct, int32_t pipe, double flow, double& P0, double& T0,
                                double& h0, double& P, double& T, double& M, double& Z, double& k, bool store) {
    const int32_t suction = pipeAtPosition(net, jct, flow >= 0.0 ? 1 : 2);
    CompressorMachine scratch = SJ(jct).Compressor;
    CompressorMachine& machine = store ? SJ(jct).Compressor : scratch;
    double h0in = h0, Pin = P, Tin = T, Zin = Z, kin = k;
    const double P0in = net.Jct(jct).OutputPressureStag, T0in = SJ(jct).OutputTemperatureStag;
    if (suction > 0) {
        const int16_t end = GetPipeEndAtJunction(net, suction, jct);
        SolverPipe& sp = PipeAt(suction);
        h0in = sp.OutputEnthalpyStag[end];
        Zin = sp.OutputZ[end] > 0 ? sp.OutputZ[end] : 1.0;
        kin = sp.OutputGamma[end] > 1 ? sp.OutputGamma[end] : 1.4;
        ComputeStaticState(suction, P0in, T0in, sp.OutputMachNumber[end], kin, Pin, Tin, sp.OutputTemperatureStatic[end]);
    } else {
        Pin = P0in, Tin = T0in;
    }
    const SetupJct& j = net.Jct(jct);
    const bool controlsDischarge = j.ControlState > 4 && j.IsControlDischargePressure;
    // Where the machine fixes the discharge static pressure the compression runs to it; otherwise to a stagnation
    // pressure.
    bool toStatic = false;
    if (controlsDischarge) {
        const double set = ClampPressureToPropertyRange(j.CompressorControlPressure);
        toStatic = SJ(jct).Stagnation == 1;
        (toStatic ? P : P0) = set;
    } else if (j.IsFixedFlowCompressor || j.ControlState > 3) {
        P0 = P0in;  // the flow-setting and suction-holding machines take the pressure the march brings
    } else if (machine.Stagnation == 1) {
        // A curve on the static basis adds its rise to the suction static pressure.
        const int32_t discharge = pipeAtPosition(net, jct, flow >= 0.0 ? 2 : 1);
        const CompressorSuction s = suctionState(net, jct, suction, discharge, std::fabs(flow));
        P = ClampPressureToPropertyRange(Pin + GetCompressorCurveValue(machine, std::fabs(flow), -1.0, true, false, s));
        toStatic = true;
    } else {
        P0 = ClampPressureToPropertyRange(P0in + CompressorRiseAt(net, jct, std::fabs(flow)));
    }
    if (!(Pin > 0.0) || !(Tin > 0.0)) {
        SolvePipeInletFromStagnation(pipe, flow, P0, T0in, h0, P, T, M, Z, k);
        return;
    }
    M = PipeAt(pipe).OutputMachNumber[GetPipeEndAtJunction(net, pipe, jct)];
    if (toStatic && flow != 0.0) {
        SolveCompressorOutletToStaticPressure(machine, pipe, flow, h0in, Pin, Tin, Zin, kin, P0, T0, h0, P, T, M, Z, k);
    } else {
        if (toStatic) P0 = P;  // without flow the static and stagnation pressures are one
        P = 0.0;
        SolveCompressorOutletFromStagnation(machine, pipe, flow, h0in, Pin, Tin, Zin, kin, P0, T0, h0, P, T, M, Z, k);
    }
    if (Flow().SolverStatus <= -5) return;
    if (PipeAt(pipe).HeatTransferModel == 1) {
        const double R = suction > 0 && PipeAt(suction).OutputRg[1] > 0 ? PipeAt(suction).OutputRg[1] : Component(1).R;
        SetIsothermalDischargeState(pipe, flow, R, P0, T0, h0, P, T, M, Z, k);
    }
}

void ComputeHeatExchangerHeatRate(SetupNetwork& net, int32_t jct, int32_t pipe, double flow, double& P0, double& T0,
                                  double& h0, double& P, double& T, double& M, double& Z, double& k) {
    const double T0in = SJ(jct).OutputTemperatureStag;
    T0 = T0in;
    // Static state entering the exchanger from its stagnation state.
    SolvePipeInletFromEnthalpy(pipe, flow, P0, T0, h0, P, T, M, Z, k);
    const int32_t upstream = pipeAtPosition(net, jct, flow >= 0.0 ? 1 : 2);
    const double density = upstream > 0 ? PipeAt(upstream).OutputRhoStatic[GetPipeEndAtJunction(net, upstream, jct)] : 0.0;
    HeatExchangerData& hex = SJ(jct).HeatExchanger;
    hex.SpecialConditionSolver = net.Jct(jct).SpecialConditionSolver;
    hex.RelativeTemperatureTest = NetSolve().Settings.EnthTolType == 1;
    SOLVMOD::ComputeHeatExchangerHeatRate(hex, pipe, flow, P0, T0, h0, P, T, M, Z, k, P0, density);
}

double ComputeCompressorControlSpeed(SetupNetwork& net, int32_t jct) {
    const int32_t suction = pipeAtPosition(net, jct, 1), discharge = pipeAtPosition(net, jct, 2);
    const SetupJct& j = net.Jct(jct);
    const double W = suction > 0 ? net.Pipe(suction).OutputFlowPipe : 0.0;
    auto stagnationAt = [&](int32_t pipe) {
        return pipe > 0 ? PipeAt(pipe).OutputPressureStag[GetPipeEndAtJunction(net, pipe, jct)] : 0.0;
    };
    double e;
    if (j.ControlState > 4 && j.IsControlDischargePressure) e = j.CompressorControlPressure - stagnationAt(suction);
    else if (j.ControlState > 4 && j.IsControlSuctionPressure) e = stagnationAt(discharge) - j.CompressorControlPressure;
    else e = stagnationAt(discharge) - j.OutputPressureStag;
    const CompressorSuction s = suctionState(net, jct, suction, discharge, W);
    return SOLVMOD::ComputeCompressorControlSpeed(SJ(jct).Compressor, W, e, s);
}

double GetCompressorSpeedRatio(SetupNetwork& net, int32_t jct) {
    const SetupJct& j = net.Jct(jct);
    if (j.SpecialConditionSolver > 0) return 0.0;
    if (j.IsFixedFlowCompressor) return 1.0;
    const bool controlling = j.ControlState > 4 || (j.ControlState == 4 && j.IsControlFlowCompressor);
    const double s = controlling ? ComputeCompressorControlSpeed(net, jct) : SJ(jct).Compressor.SpeedSolver;
    return std::isfinite(s) && s >= 0.0 ? s : 1.0;
}

double MixtureGasConstant(const std::vector<double>& conc) {
    double sum = 0.0, total = 0.0;
    for (size_t i = 1; i < conc.size() && static_cast<int32_t>(i) <= NumberOfComponents(); ++i) {
        if (conc[i] <= 0.0) continue;
        const double mw = Component(static_cast<int32_t>(i)).MW;
        if (mw <= 0.0) continue;
        sum += conc[i] / mw;
        total += conc[i];
    }
    if (total <= 0.0 || sum <= 0.0) return 0.0;
    // Mass fractions: the mixture's molar mass is total / Σ(c/M).
    return kUniversalGasConstant * sum / total;
}

NetworkJunctionPhysics& NetworkJunctionPhysics::Instance() {
    static NetworkJunctionPhysics physics;
    return physics;
}

double NetworkJunctionPhysics::ComputeValveLoss(int32_t jct, double flow) { return SOLVMOD::ComputeValveLoss(jct, flow); }

double NetworkJunctionPhysics::GetCompressorCurveValue(int32_t jct, double volumetricFlow) {
    SetupNetwork& net = network_();
    if (jct <= 0 || jct > net.NumJcts() || static_cast<int32_t>(NetSolve().Jcts.size()) <= jct) return 0.0;
    const int32_t suction = pipeAtPosition(net, jct, 1), discharge = pipeAtPosition(net, jct, 2);
    CompressorSuction s = suctionState(net, jct, suction, discharge, 0.0);
    const double density = s.Density > 0.0 ? s.Density : 1.0;
    return SOLVMOD::GetCompressorCurveValue(SJ(jct).Compressor, volumetricFlow * density, -1.0, false, false, s);
}

double NetworkJunctionPhysics::ComputeCompressorControlFlow(int32_t jct) {
    SetupNetwork& net = network_();
    if (jct <= 0 || jct > net.NumJcts() || !net.Jct(jct).Is(T::CompressorFan)) return 0.0;
    const SetupJct& j = net.Jct(jct);
    if (j.LegsAtJctSigned.empty()) return 0.0;
    CLegObject& leg = net.Leg(std::abs(j.LegsAtJctSigned.front()));
    const double start = leg.FlowLeg;
    const bool volumetric = j.CompressorType == 1 || (j.ControlType == 1 && j.IsControlFlowCompressor);
    if (leg.LegType == code(LegTypeCode::Cls) || start == 0.0 || !volumetric) return start;
    const double target = j.CompressorType == 1 ? j.CompressorDesignFlowVol : j.CompressorControlFlowVol;
    const int32_t suction = pipeAtPosition(net, jct, 1);
    if (suction <= 0) return start;
    const int16_t end = GetPipeEndAtJunction(net, suction, jct);
    for (int pass = 0; pass < 1001; ++pass) {
        const int32_t legIndex = std::abs(j.LegsAtJctSigned.front());
        double endP0 = 0.0;
        bool choked = false;
        int32_t pipe = 0;
        MarchLeg(net, legIndex, leg.FlowLeg, endP0, choked, pipe, 0.99f);
        if (Flow().SolverStatus <= -5) return start;
        SolverPipe& sp = PipeAt(suction);
        double R = sp.OutputRg[end] > 0 ? sp.OutputRg[end] : Component(1).R, Z = sp.OutputZ[end];
        const double rho = ComputeDensity(suction, sp.OutputPressureStatic[end], sp.OutputTemperatureStatic[end], R, Z);
        const double old = leg.FlowLeg;
        leg.FlowLeg = old + (rho * target - old) * 0.5;
        const double change = old != 0.0 ? std::fabs((leg.FlowLeg - old) / old) : std::fabs(leg.FlowLeg - old);
        if (change < 1e-4) return leg.FlowLeg;
    }
    Flow().SolverStatus = -18;
    return start;
}

double NetworkJunctionPhysics::ComputeJctGasConstant(int32_t jct) {
    if (jct <= 0 || static_cast<int32_t>(NetSolve().Jcts.size()) <= jct) return 0.0;
    return MixtureGasConstant(SJ(jct).OutputConc) / kInverseJ;  // ft·lbf/(lbm·°R)
}

}  // namespace SOLVMOD
