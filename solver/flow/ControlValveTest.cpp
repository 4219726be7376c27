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

bool IsControlValve(int32_t jct) { return IsType(jct, SetupJctType::ControlValve); }

bool IsControlling(int32_t jct, int16_t valveType) {
    const SetupJct& t = JctTopology(jct);
    return IsControlValve(jct) && t.ValveType == valveType && t.State != 2;
}

// The pipe at the position whose signed index has the given sign.
int32_t PipeBySign(int32_t jct, bool endsHere) {
    for (int32_t i = 1; i <= PositionCount(jct); ++i) {
        const int32_t s = SignedPipeAtPosition(jct, i);
        if (s != 0 && (s > 0) == endsHere) return std::abs(s);
    }
    return 0;
}

// Loss factor of the fully open valve at a flow.
double FullyOpenK(int32_t jct, double flow) {
    const SolverJunction& j = JctAt(jct);
    switch (j.LossType) {
    case 1: return j.FullOpenLoss;
    case 0:
    case -2: return ComputeValveLoss(jct, flow, j.FullOpenLoss, j.FullOpenXt);
    default: return 0.0;
    }
}

// Pressure drop (psid) of the fully open valve at a flow: its K on the first pipe's static dynamic pressure.
double GetFullOpenDP(int32_t jct, double flow) {
    const SolverJunction& j = JctAt(jct);
    if (JctTopology(jct).ValveType == kControlValvePDCV) return j.JctLossCoefficients[0];
    if (j.LossType == -1) return 0.0;
    const double K = FullyOpenK(jct, flow);
    if (K == 0.0) return 0.0;
    const int32_t p1 = PipeAtPosition(jct, 1);
    const double rho = ComputePipeDensity(p1, 2);
    const double A = PipeAt(p1).Area;
    if (!(rho > 0.0) || !(A > 0.0)) return 0.0;
    const double V = flow / rho / A;
    return K * rho * V * V / 2.0 * kMomentumToPsi;
}

struct LegView {
    double flow = 0;
    int32_t type = 0;
};

// The leg at the position whose signed leg index has the given sign; the pipe there while no legs are built.
LegView LegBySign(int32_t jct, bool endsHere) {
    const SetupJct& t = JctTopology(jct);
    SetupNetwork& net = Network();
    for (int32_t l : t.LegsAtJctSigned) {
        const int32_t leg = std::abs(l);
        if ((l > 0) == endsHere && leg >= 1 && leg <= net.NumLegs()) return {net.Leg(leg).FlowLeg, net.Leg(leg).LegType};
    }
    return {PipeAt(PipeBySign(jct, endsHere)).OutputFlowPipe, 0};
}

}  // namespace

double GetControlValveLossFactor(int32_t jct) {
    if (!IsControlValve(jct)) return 0.0;
    const int32_t in = PipeBySign(jct, true), out = PipeBySign(jct, false);
    const SolverPipe& pin = PipeAt(in);
    const double W = pin.OutputFlowPipe;
    const double P0in = pin.OutputPressureStag[2], P0out = PipeAt(out).OutputPressureStag[1];
    const double A1 = PipeArea1(in);
    const double rho = GetPipeEndDensity(in, 2, W);
    double K;
    if (W != 0.0 && IsControlling(jct, kControlValvePRV)) {
        K = (P0in - P0out) / (W * W) * 2.0 * A1 * A1 * rho * kGc / (kInchesPerFoot * kInchesPerFoot);
    } else if (W != 0.0 && (IsControlling(jct, kControlValvePSV) || IsControlling(jct, kControlValveFCV))) {
        K = 2.0 * (P0in - P0out) * rho * A1 * A1 / (W * W) / kMomentumToPsi;
    } else {
        double unscaled = 0.0;
        K = ComputeJunctionLoss(jct, out, PipeAt(out).OutputFlowPipe, -1, unscaled);
    }
    const double A3 = pin.Area;
    return A3 != 0.0 ? K * (A1 / A3) * (A1 / A3) : K;
}

bool CheckControlValveLossOfControl(int32_t jct, int16_t& side, int16_t& reason, double& shortfall) {
    shortfall = 0.0;
    if (!IsControlValve(jct)) return false;
    const SetupJct& t = JctTopology(jct);
    const SolverJunction& j = JctAt(jct);
    const LegView outletLeg = LegBySign(jct, false);
    const int32_t p1 = PipeAtPosition(jct, 1), p2 = PipeAtPosition(jct, 2);
    const SolverPipe& a = PipeAt(p1);
    const SolverPipe& b = PipeAt(p2);
    const int16_t e1 = EndOf(p1, jct), e2 = EndOf(p2, jct);
    const double W = a.OutputFlowPipe;
    const double available = a.OutputPressureStag[e1] - b.OutputPressureStag[e2];
    const double missing = GetFullOpenDP(jct, W) - available;
    const double dP12 = a.OutputPressureStag[2] - b.OutputPressureStag[1];
    const bool backward = outletLeg.flow < 0.0 && outletLeg.type < code(LegTypeCode::Cls);
    auto controlFails = [&]() {
        if (dP12 < 0.0 && outletLeg.type < code(LegTypeCode::Cls)) return true;
        return (j.LossType >= 0 || j.LossType == -2) && FullyOpenK(jct, W) > GetControlValveLossFactor(jct) &&
               t.State == 0;
    };
    auto fail = [&](int16_t s, int16_t r) {
        side = s;
        reason = r;
        shortfall = missing;
        return true;
    };
    if (IsControlling(jct, kControlValvePRV)) {
        side = 0;
        if (backward) return fail(2, dP12 < 0.0 ? 5 : 6);
        if (controlFails()) return fail(1, 1);
    } else if (IsControlling(jct, kControlValvePSV)) {
        side = 0;
        if (backward) return fail(1, dP12 < 0.0 ? 2 : 3);
        if (controlFails()) return fail(2, 4);
    } else if (IsControlling(jct, kControlValveFCV)) {
        if (controlFails()) return fail(1, 1);
    }
    if (side != 0) return false;
    // The fully open valve: for the choke test it counts as a wide-open Cv valve.
    SetupJct& mutableTopology = Network().Jct(jct);
    const int16_t saved = mutableTopology.ModelStatus;
    mutableTopology.ModelStatus = code(ModelStatusCode::FailedOpen);
    const bool choked = IsRestrictionFlowChoked(jct, p1, W, a.OutputTemperatureStag[e1], a.OutputPressureStag[e1],
                                                j.CdASolver, a.OutputGamma[e1], a.OutputZ[e1], a.OutputRg[e1],
                                                a.OutputMachNumber[e1]);
    mutableTopology.ModelStatus = saved;
    if (choked) return fail(1, 7);
    return false;
}

}  // namespace SOLVMOD
