// Whether a pressure-reducing, pressure-sustaining or flow-control valve can still hold its set point at the
// solved state, on which side control failed and why, and the loss factor the valve takes.
#include <cmath>

#include "solver/flow/JunctionLoss.h"
#include "solver/flow/JunctionLossInternal.h"
#include "solver/flow/SOLVMOD_flow.h"

namespace SOLVMOD {

using namespace jl;

namespace {

constexpr double kInchesPerFoot = 0.08333333;

bool IsControlValve(const FlowRun& run, int32_t jct) { return IsType(run, jct, SetupJctType::ControlValve); }

// State 2 counts as not controlling whatever the valve type: the loss factor then comes from the
// junction loss, and the loss-of-control check goes straight on to choking.
bool IsControlling(const FlowRun& run, int32_t jct, int16_t valveType) {
    const SetupJct& t = JctTopology(run, jct);
    return IsControlValve(run, jct) && t.ValveType == valveType && t.State != 2;
}

// The pipe at the position whose signed index has the given sign.
int32_t PipeBySign(const FlowRun& run, int32_t jct, bool endsHere) {
    for (int32_t i = 1; i <= PositionCount(run, jct); ++i) {
        const int32_t s = SignedPipeAtPosition(run, jct, i);
        if (s != 0 && (s > 0) == endsHere) return std::abs(s);
    }
    return 0;
}

// Loss factor of the fully open valve at a flow.
double FullyOpenK(const FlowRun& run, int32_t jct, double flow) {
    // Type 1 holds K itself; types 0 and −2 turn the fully open Cv and xT into K at this flow. The
    // 0 of other types makes GetFullOpenDP report no drop.
    const SolverJunction& j = run.losses.jct(jct);
    switch (j.LossType) {
    case 1: return j.Valve->FullOpenLoss;
    case 0:
    case -2:
        return ComputeValveLoss(run, jct, flow, j.Valve->FullOpenLoss, j.Valve->FullOpenXt);
    default: return 0.0;
    }
}

// Pressure drop (psid) of the fully open valve at a flow: its K on the first pipe's static dynamic pressure.
double GetFullOpenDP(const FlowRun& run, int32_t jct, double flow) {
    const SolverJunction& j = run.losses.jct(jct);
    // This coefficient is already a pressure drop and not a K, so it returns before the loss type
    // is looked at.
    if (JctTopology(run, jct).ValveType == kControlValvePDCV) return j.JctLossCoefficients[0];
    if (j.LossType == -1) return 0.0;
    const double K = FullyOpenK(run, jct, flow);
    if (K == 0.0) return 0.0;
    const int32_t p1 = PipeAtPosition(run, jct, 1);
    const double rho = ComputePipeDensity(run, p1, 2);
    const double A = run.flow.pipe(p1).Area;
    if (!(rho > 0.0) || !(A > 0.0)) return 0.0;
    // Mass flow to velocity: 10 lbm/s at 0.5 lbm/ft³ through 0.1 ft² is 200 ft/s.
    const double V = flow / rho / A;
    return K * rho * V * V / 2.0 * kMomentumToPsi;
}

struct LegView {
    double flow = 0;
    int32_t type = 0;
};

// The leg at the position whose signed leg index has the given sign; the pipe there while no legs are built.
LegView LegBySign(const FlowRun& run, int32_t jct, bool endsHere) {
    const SetupJct& t = JctTopology(run, jct);
    SetupNetwork& net = run.net;
    for (int32_t l : t.LegsAtJctSigned) {
        const int32_t leg = std::abs(l);
        if ((l > 0) == endsHere && leg >= 1 && leg <= net.NumLegs()) return {net.Leg(leg).FlowLeg, net.Leg(leg).LegType};
    }
    // Type 0 lies below Cls, so a valve without legs still gets the backward-flow and
    // reversed-pressure checks.
    return {run.flow.pipe(PipeBySign(run, jct, endsHere)).OutputFlowPipe, 0};
}

}  // namespace

// The K the valve takes at the solved state. For a controlling valve it is worked back from the
// stagnation pressure drop, K = 2 ρ A² ΔP / W², which is why zero flow has to go to the junction
// loss instead.
double GetControlValveLossFactor(const FlowRun& run, int32_t jct) {
    if (!IsControlValve(run, jct)) return 0.0;
    const int32_t in = PipeBySign(run, jct, true), out = PipeBySign(run, jct, false);
    const SolverPipe& pin = run.flow.pipe(in);
    const double W = pin.OutputFlowPipe;
    const double P0in = pin.OutputPressureStag[2], P0out = run.flow.pipe(out).OutputPressureStag[1];
    const double A1 = PipeArea1(run, in);
    const double rho = GetPipeEndDensity(run, in, 2, W);
    double K;
    if (W != 0.0 && IsControlling(run, jct, kControlValvePRV)) {
        K = (P0in - P0out) / (W * W) * 2.0 * A1 * A1 * rho * kGc / (kInchesPerFoot * kInchesPerFoot);
    } else if (W != 0.0 && (IsControlling(run, jct, kControlValvePSV) || IsControlling(run, jct, kControlValveFCV))) {
        K = 2.0 * (P0in - P0out) * rho * A1 * A1 / (W * W) / kMomentumToPsi;
    } else {
        double unscaled = 0.0;
        K = ComputeJunctionLoss(run, jct, out, run.flow.pipe(out).OutputFlowPipe, -1, unscaled);
    }
    const double A3 = pin.Area;
    return A3 != 0.0 ? K * (A1 / A3) * (A1 / A3) : K;
}

// Tries the failures of the valve's type first and choking last; the first hit decides. PRV and
// PSV clear side themselves. For the other types the caller must pass 0, because a value left in
// side ends the check before the choke test. reason is written on failure alone.
bool CheckControlValveLossOfControl(const FlowRun& run, int32_t jct, int16_t& side, int16_t& reason,
                                    double& shortfall) {
    shortfall = 0.0;
    if (!IsControlValve(run, jct)) return false;
    const SetupJct& t = JctTopology(run, jct);
    const SolverJunction& j = run.losses.jct(jct);
    const LegView outletLeg = LegBySign(run, jct, false);
    const int32_t p1 = PipeAtPosition(run, jct, 1), p2 = PipeAtPosition(run, jct, 2);
    const SolverPipe& a = run.flow.pipe(p1);
    const SolverPipe& b = run.flow.pipe(p2);
    const int16_t e1 = EndOf(run, p1, jct), e2 = EndOf(run, p2, jct);
    const double W = a.OutputFlowPipe;
    const double available = a.OutputPressureStag[e1] - b.OutputPressureStag[e2];
    // Turns negative when a valve chokes with pressure to spare: a fully open drop of 10 psid with
    // 40 available is stored as −30.
    const double missing = GetFullOpenDP(run, jct, W) - available;
    const double dP12 = a.OutputPressureStag[2] - b.OutputPressureStag[1];
    const bool backward = outletLeg.flow < 0.0 && outletLeg.type < code(LegTypeCode::Cls);
    auto controlFails = [&]() {
        if (dP12 < 0.0 && outletLeg.type < code(LegTypeCode::Cls)) return true;
        // A valve cannot open further than fully open, so one with an open K of 5 cannot hold a
        // set point that needs 3.
        return (j.LossType >= 0 || j.LossType == -2) && FullyOpenK(run, jct, W) > GetControlValveLossFactor(run, jct) &&
               t.State == 0;
    };
    auto fail = [&](int16_t s, int16_t r) {
        side = s;
        reason = r;
        shortfall = missing;
        return true;
    };
    if (IsControlling(run, jct, kControlValvePRV)) {
        side = 0;
        // Sides mirror each other: a PRV running backward fails on side 2 and otherwise on side 1,
        // a PSV the other way round.
        if (backward) return fail(2, dP12 < 0.0 ? 5 : 6);
        if (controlFails()) return fail(1, 1);
    } else if (IsControlling(run, jct, kControlValvePSV)) {
        side = 0;
        if (backward) return fail(1, dP12 < 0.0 ? 2 : 3);
        if (controlFails()) return fail(2, 4);
    } else if (IsControlling(run, jct, kControlValveFCV)) {
        // Backward flow by itself is no failure for this type; reversed pressure or too large an
        // open loss is.
        if (controlFails()) return fail(1, 1);
    }
    if (side != 0) return false;
    // The fully open valve: for the choke test it counts as a wide-open Cv valve.
    SetupJct& mutableTopology = run.net.Jct(jct);
    // The network belongs to the whole run, so the status has to be put back before either return
    // below.
    const int16_t saved = mutableTopology.ModelStatus;
    mutableTopology.ModelStatus = code(ModelStatusCode::FailedOpen);
    const bool choked =
        IsRestrictionFlowChoked(run, jct, p1, W, a.OutputTemperatureStag[e1], a.OutputPressureStag[e1], j.CdASolver,
                                a.OutputGamma[e1], a.OutputZ[e1], a.OutputRg[e1], a.OutputMachNumber[e1]);
    mutableTopology.ModelStatus = saved;
    if (choked) return fail(1, 7);
    return false;
}

}  // namespace SOLVMOD
