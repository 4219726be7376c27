// The junction loss dispatch: which loss model a junction type applies at a pipe end for the direction the
// flow passes it, the restriction and loss-curve models, the static-boundary terms of branches and tanks,
// and the small junction and pipe-end routines the rest of the flow code shares.
#include "solver/flow/JunctionLoss.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "solver/flow/FlowPropertySources.h"
#include "solver/flow/JunctionLossInternal.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

namespace jl {

// Positions count from 1. The stored numbers carry a sign, which is dropped here so the result can
// index pipe data; 0 means there is no such junction or position.
int32_t PipeAtPosition(const FlowRun& run, int32_t jct, int32_t position) {
    const SetupNetwork& net = run.net;
    if (jct < 1 || jct > net.NumJcts()) return 0;
    const auto& pipes = net.Jct(jct).Pipes;
    if (position < 1 || position > static_cast<int32_t>(pipes.size())) return 0;
    return std::abs(pipes[static_cast<size_t>(position - 1)]);
}

// Keeps the sign, from which GetLossReferencePipe tells the pipe end at the junction.
int32_t SignedPipeAtPosition(const FlowRun& run, int32_t jct, int32_t position) {
    const SetupNetwork& net = run.net;
    if (jct < 1 || jct > net.NumJcts()) return 0;
    const auto& pipes = net.Jct(jct).Pipes;
    if (position < 1 || position > static_cast<int32_t>(pipes.size())) return 0;
    return pipes[static_cast<size_t>(position - 1)];
}

int32_t PositionCount(const FlowRun& run, int32_t jct) {
    const SetupNetwork& net = run.net;
    if (jct < 1 || jct > net.NumJcts()) return 0;
    return static_cast<int32_t>(net.Jct(jct).Pipes.size());
}

// An index out of range yields a shared default object, reset on each such call so that nothing
// written through an earlier reference remains. Callers can therefore read fields without checking
// the index first.
const SetupJct& JctTopology(const FlowRun& run, int32_t jct) {
    static SetupJct none;
    SetupNetwork& net = run.net;
    if (jct < 1 || jct > net.NumJcts()) {
        none = SetupJct{};
        return none;
    }
    return net.Jct(jct);
}

bool IsType(const FlowRun& run, int32_t jct, SetupJctType t) { return JctTopology(run, jct).Is(t); }

double JctPressureStag(const FlowRun& run, int32_t jct) { return JctTopology(run, jct).OutputPressureStag; }

// Falls back to the flow area when the loss data holds no positive Area1.
double PipeArea1(const FlowRun& run, int32_t pipe) {
    const double a = run.losses.pipe(pipe).Area1;
    return a > 0.0 ? a : run.flow.pipe(pipe).Area;
}

// Folds the "not connected" result 0 into end 1, so the value can be used directly as an index
// into the per-end output arrays.
int16_t EndOf(const FlowRun& run, int32_t pipe, int32_t jct) {
    return GetPipeEndAtJunction(run, pipe, jct) == 2 ? 2 : 1;
}

double StaticPressureAt(const FlowRun& run, int32_t pipe, int16_t end) {
    const SolverPipe& p = run.flow.pipe(pipe);
    double P = 0.0, T = 0.0;
    ComputeStaticState(run, pipe, p.OutputPressureStag[end], p.OutputTemperatureStag[end], p.OutputMachNumber[end],
                       p.OutputGamma[end], P, T, -1.0);
    return P;
}

}  // namespace jl

using namespace jl;
using detail::PropertyFailed;

namespace {

constexpr double kDegToRad = 3.1415927 / 180.0;
// The failure record of a junction loss that could not be evaluated.
constexpr int16_t kJunctionLossFailureCode = 220;
constexpr double kToleranceNotGiven = -1e30;

// Uses the junction's own model, flow type and area. A negative area makes the called function
// take the reference pipe's area.
double Variable(const FlowRun& run, int32_t jct, double flow, int32_t ref) {
    const SolverJunction& j = run.losses.jct(jct);
    return ComputeVariableLossFactor(run, jct, j.LossType, j.FlowType, flow, ref, j.PipeAreaForLossSqFt);
}

double ValveCv(const FlowRun& run, int32_t jct, double flow) { return ComputeValveLoss(run, jct, flow, -1, -1); }

// Applies only with static pressure boundaries on and a positive angle; the negated comparison
// also rejects a NaN angle. The flag chooses between momentum mixing and the sine-squared head
// loss.
double UpstreamBoundaryTerm(const FlowRun& run, int32_t pipe, double flow) {
    const SolverPipeLossData& d = run.losses.pipe(pipe);
    if (!run.losses.StaticPressure || !(d.StaticBoundaryAngle > 0.0f)) return 0.0;
    return d.MomentumMixingLossUpstream ? ComputeMomentumMixingLoss(run, pipe, flow)
                                        : ComputeStaticBoundaryLoss(run, pipe, flow);
}

// DispatchLoss subtracts this term, so a positive value lowers the loss of a pipe that discharges
// into the junction.
double DownstreamBoundaryTerm(const FlowRun& run, int32_t pipe, double flow) {
    const SolverPipeLossData& d = run.losses.pipe(pipe);
    if (!run.losses.StaticPressure || !(d.StaticBoundaryAngleDownstream > 0.0f)) return 0.0;
    return ComputeDownstreamStaticBoundaryLoss(run, pipe, flow);
}

// Counts only at an open junction with exactly one open leg. With a nonzero LossType the factor
// grows with density and the square of the pipe area; dividing by 0.08333333 squared multiplies by
// 144. Otherwise the discharge is treated as a restriction.
double SprayTerm(const FlowRun& run, int32_t jct, double flow, int32_t ref) {
    const SetupJct& t = JctTopology(run, jct);
    if (t.NumOpenLegsAtJct() != 1 || !IsJunctionOpen(run, jct)) return 0.0;
    const SolverJunction& j = run.losses.jct(jct);
    if (j.LossType != 0) {
        const double rho = ComputeDischargeJunctionDensity(run, jct);
        const double A = run.flow.pipe(ref).Area;
        return j.RSpray * 2.0 * kGc * rho * A * A / (0.08333333 * 0.08333333);
    }
    return ComputeRestrictionLossFactor(run, jct, flow, ref);
}

// Combines the pipe end at the junction with the sign of the flow. A: start, forward, entering the
// pipe. B: end, forward, leaving it. C: start, reverse, leaving. D: end, reverse, entering.
// Forward flow through a two-pipe junction is thus B for the feeding pipe and A for the receiving
// one.
enum class FlowCase { A, B, C, D };

// Returns the raw factor for one pipe end, before clipping and the design factor. Many two-pipe
// types answer only for the entering case, so that the loss is not charged again on the pipe that
// feeds the junction.
double DispatchLoss(const FlowRun& run, int32_t jct, int32_t pipe, double flow, int32_t teeFlowSet, int32_t ref,
                    FlowCase fc) {
    const SetupJct& t = JctTopology(run, jct);
    const SolverJunction& j = run.losses.jct(jct);
    const double c0 = j.JctLossCoefficients[0];
    const PipeEndLossFactor& f = run.losses.pipe(pipe).PipeEndLossFactors;
    const bool entering = fc == FlowCase::A || fc == FlowCase::D;  // into the pipe
    auto factorOf = [&]() -> double {
        switch (fc) {
        case FlowCase::A: return f.InAtStart;
        case FlowCase::D: return f.InAtEnd;
        case FlowCase::B: return f.OutAtEnd;
        case FlowCase::C: return f.OutAtStart;
        }
        return 0.0;
    };
    switch (static_cast<SetupJctType>(t.JctType)) {
    case SetupJctType::Branch:
    case SetupJctType::Tank:
        // The boundary term is added where flow enters the pipe and subtracted where it leaves, so
        // the leaving result can be negative.
        return entering ? factorOf() + UpstreamBoundaryTerm(run, pipe, flow)
                        : factorOf() - DownstreamBoundaryTerm(run, pipe, flow);
    case SetupJctType::AssignedPressure: return factorOf();
    case SetupJctType::SprayDischarge:
        return factorOf() + SprayTerm(run, jct, flow, ref);
    // The condition groups as (entering or Position 1), so Position 1 gives the coefficient in
    // either direction.
    case SetupJctType::AssignedFlow: return entering || j.Position == 1 ? c0 : 0.0;
    case SetupJctType::TeeWye:
        return ComputeTeeLossFactor(run, jct, pipe, teeFlowSet);
    case SetupJctType::ThreeWayValve: {
        // Case B has no loss here, but C still reaches the lookups below. The pipes at positions 2
        // and 3 have their own factors; the one at position 1 gets zero.
        if (fc == FlowCase::B) return 0.0;
        if (pipe == PipeAtPosition(run, jct, 2)) return j.K1Solver;
        if (pipe == PipeAtPosition(run, jct, 3)) return j.K2Solver;
        return 0.0;
    }
    case SetupJctType::Valve: {
        // Loss types 0 and 6 go through the valve coefficient path, other types through the
        // variable loss model.
        auto byModel = [&]() {
            return j.LossType != 0 && j.LossType != 6 ? Variable(run, jct, flow, ref) : ValveCv(run, jct, flow);
        };
        if (entering) {
            // Only LossType 0 with a nonzero SpecialLossType reaches the restriction model below.
            if (j.LossType != 0 || j.SpecialLossType == 0) return byModel();
            return ComputeRestrictionLossFactor(run, jct, flow, ref);
        }
        // A nonzero ExitType charges the loss to the pipe arriving in forward flow. Reverse flow
        // out of a pipe's start, case C, gets none.
        if (fc == FlowCase::B && t.ExitType) return byModel();
        return 0.0;
    }
    case SetupJctType::ControlValve: {
        if (!entering) return 0.0;
        // This type takes its pressure drop from a curve: model 3 against volumetric flow, with -1
        // selecting the pipe area. Reverse entry and SpecialConditionSolver 2 give no loss.
        if (t.ValveType == kControlValvePDCV) {
            if (fc == FlowCase::D || t.SpecialConditionSolver == 2) return 0.0;
            return ComputeVariableLossFactor(run, jct, 3, 0, flow, ref, -1.0);
        }
        // For the other control valves a fixed loss exists only in State 2. Types 1 and -1 use the
        // constant coefficient, 0 and -2 the valve coefficient.
        if (t.State != 2) return 0.0;
        if (j.LossType == 1 || j.LossType == -1) return c0;
        if (j.LossType == 0 || j.LossType == -2) return ValveCv(run, jct, flow);
        return 0.0;
    }
    case SetupJctType::CheckValve:
        // Forward flow uses the chosen loss model. Reverse flow entering at the pipe's end uses
        // the plain coefficient whatever the model.
        if (fc == FlowCase::A) return j.LossType != 0 ? Variable(run, jct, flow, ref) : ValveCv(run, jct, flow);
        return fc == FlowCase::D ? c0 : 0.0;
    case SetupJctType::ReliefValve: {
        // Loss types above 3 have no factor to evaluate here and return zero.
        auto internalOrExit = [&]() {
            if (j.LossType == 0) return ValveCv(run, jct, flow);
            if (j.LossType > 3) return 0.0;
            return Variable(run, jct, flow, ref);
        };
        // ValveType 1 is charged on entry only, 2 on entry and exit, and 3 on exit only, while
        // both its equation number and State are zero.
        if (entering) return t.ValveType == 1 || t.ValveType == 2 ? internalOrExit() : 0.0;
        if (t.ValveType == 2) return internalOrExit();
        if (t.ValveType == 3 && t.JctEqnNumber == 0 && t.State == 0)
            return j.LossType > 3 ? 0.0 : Variable(run, jct, flow, ref);
        return 0.0;
    }
    case SetupJctType::Orifice: {
        auto model = [&]() {
            // LossType 0 means the first coefficient is used as an effective area by the
            // restriction model; other types use the variable loss model.
            return j.LossType != 0 ? Variable(run, jct, flow, ref) : ComputeRestrictionLossFactor(run, jct, flow, ref);
        };
        if (entering) return model();
        return fc == FlowCase::B && t.ExitType ? model() : 0.0;
    }
    case SetupJctType::Venturi:
        if (!entering) return 0.0;
        return j.LossType != 0 ? Variable(run, jct, flow, ref) : ComputeRestrictionLossFactor(run, jct, flow, ref);
    case SetupJctType::Screen:
    case SetupJctType::HeatExchanger:
    case SetupJctType::GeneralComponent:
        return entering ? Variable(run, jct, flow, ref) : 0.0;
    case SetupJctType::CompressorFan: return 0.0;
    // Remaining types put their constant coefficient on the entering pipe, so it is counted once
    // for flow passing through.
    default: return entering ? c0 : 0.0;
    }
}

}  // namespace

// Returns 1 for the pipe's start, 2 for its end and 0 when the pipe is unknown or not connected.
// The start is tested first, so it wins if both ends meet the same junction.
int16_t GetPipeEndAtJunction(const FlowRun& run, int32_t pipe, int32_t jct) {
    const SetupNetwork& net = run.net;
    if (pipe < 1 || pipe > net.NumPipes() || jct == 0) return 0;
    const SetupPipe& p = net.Pipe(pipe);
    if (p.UpstreamJctIndex == jct) return 1;
    if (p.DownstreamJctIndex == jct) return 2;
    return 0;
}

int16_t GetReliefValveType(const FlowRun& run, int32_t jct) {
    return IsType(run, jct, SetupJctType::ReliefValve) ? JctTopology(run, jct).ValveType : static_cast<int16_t>(-1);
}

// A junction can be closed by its own special condition 1 or by any entry in JctClosedBy; both
// must be absent.
bool IsJunctionOpen(const FlowRun& run, int32_t jct) {
    const SetupJct& t = JctTopology(run, jct);
    return t.SpecialConditionSolver != 1 && t.JctClosedBy.empty();
}

// Legs and pipes hold separate flags, so both sets are cleared; their indices start at 1.
void ResetChokeStatus(const FlowRun& run) {
    SetupNetwork& net = run.net;
    for (int32_t l = 1; l <= net.NumLegs(); ++l) net.Leg(l).ChokeStatus = 0;
    for (int32_t p = 1; p <= net.NumPipes(); ++p) net.Pipe(p).ChokeStatus = 0;
}

void GetLossReferencePipe(const FlowRun& run, int32_t pipe, int32_t jct, int32_t& referencePipe,
                          int16_t& referenceEnd) {
    const SetupJct& t = JctTopology(run, jct);
    using T = SetupJctType;
    // At these junctions each pipe has its own loss, so the pipe is its own reference. The others
    // refer to the pipe across the junction.
    if (t.NumLegsAtJct() == 1 || t.Is(T::Branch) || t.Is(T::Tank) || t.Is(T::AssignedFlow) ||
        t.Is(T::AssignedPressure) || t.Is(T::TeeWye) || t.Is(T::SprayDischarge) || t.Is(T::ThreeWayValve)) {
        referencePipe = pipe;
        referenceEnd = GetPipeEndAtJunction(run, pipe, jct) == 1 ? 1 : 2;
        return;
    }
    // For pipes 5 and -7 at positions 1 and 2, a query for pipe 7 gives reference 5 at end 2, and
    // a query for pipe 5 gives reference 7 at end 1.
    const int32_t position = PipeAtPosition(run, jct, 1) == pipe ? 2 : 1;
    referencePipe = PipeAtPosition(run, jct, position);
    referenceEnd = SignedPipeAtPosition(run, jct, position) <= 0 ? 1 : 2;
}

// Finds the reference pipe, classifies the flow and dispatches to the loss model. unscaledK
// receives the factor before the design factor: a K of 2 with a design factor of 1.5 returns 3 and
// leaves 2 there. Zero flow skips the models and gives zero.
double ComputeJunctionLoss(const FlowRun& run, int32_t jct, int32_t pipe, double flow, int32_t teeFlowSet,
                           double& unscaledK) {
    try {
        int32_t ref = 0;
        int16_t refEnd = 0;
        GetLossReferencePipe(run, pipe, jct, ref, refEnd);
        double K = 0.0;
        if (flow != 0.0) {
            const bool upstream = GetPipeEndAtJunction(run, pipe, jct) == 1;
            const FlowCase fc = upstream ? (flow > 0.0 ? FlowCase::A : FlowCase::C)
                                         : (flow > 0.0 ? FlowCase::B : FlowCase::D);
            K = DispatchLoss(run, jct, pipe, flow, teeFlowSet, ref, fc);
        }
        // Must come before the clipping, because a NaN is not below zero and would pass that test.
        // The throw leads to the same recovery as a failure inside a model.
        if (!std::isfinite(K)) throw std::domain_error("junction loss is not a number");
        // Tees and branches may keep a negative factor. A tank's 0.5 less a boundary term of 0.8
        // becomes 0, while a branch keeps -0.3.
        if (K < 0.0 && !IsType(run, jct, SetupJctType::TeeWye) && !IsType(run, jct, SetupJctType::Branch)) K = 0.0;
        unscaledK = K;
        return K * run.losses.jct(jct).DesignFactor;
    } catch (const std::exception&) {
        // A loss that cannot be evaluated must not pass for a lossless junction: keep the small value the
        // solver continues with, in both results, and leave a record the run's warnings report.
        unscaledK = 1e-10;
        RecordLocalIterationFailure(run, jct, "Junction Loss", kJunctionLossFailureCode, 0.0, kToleranceNotGiven);
        return 1e-10;
    }
}

// Computes flow times velocity over twice the area, which equals half of density times velocity
// squared, then converts units. With useSolvedVelocity set, the pipe's solved flow replaces the
// flow argument; otherwise velocity is rebuilt from the given flow through the Mach number.
double ComputePipeEndDynamicPressure(const FlowRun& run, int32_t jct, int32_t pipe, double flow,
                                     int16_t useSolvedVelocity, int16_t stateSelector) {
    const SolverPipe& p = run.flow.pipe(pipe);
    const int16_t end = EndOf(run, pipe, jct);
    const double Rg = p.OutputRg[end];
    const double A = p.Area;
    double q = 0.0;
    if (useSolvedVelocity != 0) {
        q = p.OutputFlowPipe * GetPipeEndVelocity(run, pipe, end);
    } else {
        if (flow == 0.0) return 0.0;
        // True when the given flow goes out of the pipe through this end.
        const bool leaving = (end == 2 && flow > 0.0) || (end == 1 && flow < 0.0);
        double P0 = 0.0, T0 = 0.0;
        // Flow entering the pipe with selector -1 starts from the junction's stagnation state.
        // Otherwise the pipe end's own state applies, so selector -1 changes nothing for leaving
        // flow.
        if (stateSelector != -1 || leaving) {
            P0 = p.OutputPressureStag[end];
            T0 = p.OutputTemperatureStag[end];
        } else {
            P0 = JctPressureStag(run, jct);
            T0 = run.losses.jct(jct).OutputTemperatureStag;
        }
        const double k = p.OutputGamma[end], Z = p.OutputZ[end];
        const double M = ComputeMachFromFlowParameter(run, ComputeFlowParameter(P0, T0, std::fabs(flow), A), Z, k, Rg);
        double P = 0.0, T = 0.0;
        ComputeStaticState(run, pipe, P0, T0, M, k, P, T, -1.0);
        const double c = ComputeSonicVelocity(run, pipe, T, P, Z, k, Rg);
        // Zero signals that no usable value exists; the boundary loss functions test for it before
        // dividing.
        if (PropertyFailed(run)) return 0.0;
        q = M * c * std::fabs(flow);
    }
    if (A == 0.0) return 0.0;
    return std::fabs(q / A) * 0.5 * kMomentumToPsi;
}

// Mode 2 looks for the largest feeding pipe and a remaining one; other modes stop at the first
// feeding pipe and leave thirdPipe 0. A pairedPipe of 0 means nothing feeds the junction.
void FindPairedPipeAtJunction(const FlowRun& run, int16_t mode, int32_t pipe, int32_t jct, int32_t& pairedPipe,
                              int32_t& thirdPipe) {
    pairedPipe = 0;
    thirdPipe = 0;
    const SetupNetwork& net = run.net;
    // Requires the pipe's downstream end at the junction and positive solved flow, so a pipe that
    // feeds it by reverse flow is not counted.
    auto feeds = [&](int32_t q) {
        return q >= 1 && q <= net.NumPipes() && net.Pipe(q).DownstreamJctIndex == jct &&
               run.flow.pipe(q).OutputFlowPipe > 0.0;
    };
    const int32_t n = PositionCount(run, jct);
    if (mode == 2) {
        double largest = 0.0;
        for (int32_t i = 1; i <= n; ++i) {
            const int32_t q = PipeAtPosition(run, jct, i);
            if (q == 0 || q == pipe) continue;
            if (feeds(q) && run.flow.pipe(q).Area > largest) {
                // A larger feeding pipe moves the earlier one to third place. Areas 1 then 3, or 3
                // then 1, both pair the pipe of area 3 and leave the other as third.
                if (thirdPipe == 0 && pairedPipe != 0) thirdPipe = pairedPipe;
                pairedPipe = q;
                largest = run.flow.pipe(q).Area;
            } else {
                thirdPipe = q;
            }
        }
        // With more than three pipes a single third pipe is not enough; -1 makes the momentum
        // mixing loss combine all the others.
        if (JctTopology(run, jct).NumberOfPipes() > 3) thirdPipe = -1;
        return;
    }
    for (int32_t i = 1; i <= n; ++i) {
        const int32_t q = PipeAtPosition(run, jct, i);
        if (q != 0 && q != pipe && feeds(q)) {
            pairedPipe = q;
            return;
        }
    }
}

namespace {

// P0 - Ps of a pipe at its end on a junction.
double DynamicHeadAt(const FlowRun& run, int32_t pipe, int32_t jct) {
    const SolverPipe& p = run.flow.pipe(pipe);
    const int16_t e = EndOf(run, pipe, jct);
    float Cp = 0.0f;
    double Ts = p.OutputTemperatureStatic[e];
    const double Ps = ComputeStaticPressure(run, pipe, p.OutputPressureStag[e], p.OutputMachNumber[e], p.OutputGamma[e],
                                            p.OutputTemperatureStag[e], Ts, Cp);
    return p.OutputPressureStag[e] - Ps;
}

// Follows the sign of the solved flow; zero flow counts as forward.
int32_t JctWhereFlowEnters(const FlowRun& run, int32_t pipe) {
    const SetupPipe& sp = run.net.Pipe(pipe);
    return run.flow.pipe(pipe).OutputFlowPipe >= 0.0 ? sp.UpstreamJctIndex : sp.DownstreamJctIndex;
}

int32_t JctWhereFlowLeaves(const FlowRun& run, int32_t pipe) {
    const SetupPipe& sp = run.net.Pipe(pipe);
    return run.flow.pipe(pipe).OutputFlowPipe >= 0.0 ? sp.DownstreamJctIndex : sp.UpstreamJctIndex;
}

bool KnownPipe(const FlowRun& run, int32_t pipe) { return pipe >= 1 && pipe <= run.net.NumPipes(); }

}  // namespace

// Charges the share sin²θ of the feeding pipe's dynamic head and divides by this pipe's dynamic
// pressure to get a factor. At 30° a head of 2 against a dynamic pressure of 1 gives 0.25 × 2 =
// 0.5. The flow argument is ignored in favour of the solved flow.
double ComputeStaticBoundaryLoss(const FlowRun& run, int32_t pipe, double /*flow*/) {
    if (!KnownPipe(run, pipe)) return 0.0;
    const double theta = run.losses.pipe(pipe).StaticBoundaryAngle;
    const int32_t J = JctWhereFlowEnters(run, pipe);
    int32_t feeding = 0, third = 0;
    FindPairedPipeAtJunction(run, 0, pipe, J, feeding, third);
    if (feeding == 0) return 0.0;
    const double head = DynamicHeadAt(run, feeding, J);
    const double flowP = run.flow.pipe(pipe).OutputFlowPipe;
    // Only forward solved flow has this loss, so the call below sees flow entering at the pipe's
    // start and uses the junction state.
    if (!(flowP > 0.0)) return 0.0;
    const double s = std::sin(theta * kDegToRad);
    const double q = ComputePipeEndDynamicPressure(run, J, pipe, flowP, 0, -1);
    return q != 0.0 ? s * s * head / q : 0.0;
}

// Takes the largest feeding pipe as the main stream and the remaining flow as the side stream,
// finds the pressure change from mixing them, and expresses it as a factor on this pipe's dynamic
// pressure.
double ComputeMomentumMixingLoss(const FlowRun& run, int32_t pipe, double /*flow*/) {
    if (!KnownPipe(run, pipe)) return 0.0;
    const double theta = run.losses.pipe(pipe).StaticBoundaryAngle;
    const int32_t J = JctWhereFlowEnters(run, pipe);
    int32_t main = 0, third = 0;
    FindPairedPipeAtJunction(run, 2, pipe, J, main, third);
    if (main == 0) return 0.0;
    const SolverPipe& m = run.flow.pipe(main);
    const int16_t em = EndOf(run, main, J);
    const double P0m = m.OutputPressureStag[em], Wm = m.OutputFlowPipe, T0m = m.OutputTemperatureStag[em];
    const double Vm = GetPipeEndVelocity(run, main, em), km = m.OutputGamma[em], Mm = m.OutputMachNumber[em];
    double Wb = 0.0, T0b = 0.0, Vb = 0.0;
    // Several other pipes are merged into one stream by flow-weighted averages: 1 lbm/s at 500 and
    // 3 lbm/s at 600 give 575. The weights are absolute flows, so direction does not matter here.
    if (third <= 0) {
        for (int32_t i = 1; i <= PositionCount(run, J); ++i) {
            const int32_t q = PipeAtPosition(run, J, i);
            if (q == 0 || q == pipe || q == main) continue;
            const int16_t e = EndOf(run, q, J);
            const double w = std::fabs(run.flow.pipe(q).OutputFlowPipe);
            Wb += w;
            T0b += w * run.flow.pipe(q).OutputTemperatureStag[e];
            Vb += w * GetPipeEndVelocity(run, q, e);
        }
        if (Wb > 0.0) {
            T0b /= Wb;
            Vb /= Wb;
        }
    } else {
        const int16_t e = EndOf(run, third, J);
        Wb = std::fabs(run.flow.pipe(third).OutputFlowPipe);
        T0b = run.flow.pipe(third).OutputTemperatureStag[e];
        Vb = GetPipeEndVelocity(run, third, e);
    }
    // Without side flow there is nothing to mix, and the main flow and velocity are divisors
    // below.
    if (!(Wb > 0.0) || !(std::fabs(Wm) > 0.0) || !(Vm > 0.0)) return 0.0;
    // With equal temperatures, half the main velocity and 60° this is 1 + 1 - 0.5 = 1.5. A fast
    // side stream at a small angle can make it negative, which means a pressure gain.
    const double mix = 1.0 + T0b / T0m - 2.0 * (Vb / Vm) * std::cos(theta * kDegToRad);
    // The two forms differ only in (k - 1)/k against k/2. For P0m 100, k 1.4, Mach 0.1, flow ratio
    // 0.5 and mix 1.5 they give about 0.214 and 0.525.
    const double dP = run.losses.UseAlternateMomentumMixing
                          ? P0m * (km - 1.0) / km * (Wb / std::fabs(Wm)) * Mm * Mm * mix
                          : P0m * km * Mm * Mm / 2.0 * (Wb / std::fabs(Wm)) * mix;
    const double q = ComputePipeEndDynamicPressure(run, J, pipe, run.flow.pipe(pipe).OutputFlowPipe, 0, -1);
    return q != 0.0 ? dP / q : 0.0;
}

// Returns the head of another pipe feeding the same junction relative to this pipe's dynamic
// pressure. The caller subtracts it from the exit loss.
double ComputeDownstreamStaticBoundaryLoss(const FlowRun& run, int32_t pipe, double /*flow*/) {
    if (!KnownPipe(run, pipe)) return 0.0;
    const double theta = run.losses.pipe(pipe).StaticBoundaryAngleDownstream;
    const int32_t J = JctWhereFlowLeaves(run, pipe);
    int32_t paired = 0, third = 0;
    FindPairedPipeAtJunction(run, 1, pipe, J, paired, third);
    if (paired == 0) return 0.0;
    double head = DynamicHeadAt(run, paired, J);
    // Up to 90° the head is scaled by sin²θ, so 45° keeps half; beyond 90° the full head stays.
    if (theta <= 90.0) {
        const double s = std::sin(theta * kDegToRad);
        head *= s * s;
    }
    const double flowP = run.flow.pipe(pipe).OutputFlowPipe;
    if (!(flowP > 0.0)) return 0.0;
    // The flow leaves the pipe here, so its own end state is used despite the -1.
    const double q = ComputePipeEndDynamicPressure(run, J, pipe, flowP, 0, -1);
    return q != 0.0 ? head / q : 0.0;
}

// Treats the first coefficient as an effective flow area. The Mach number that passes the flow
// through that area gives a static pressure, and the drop from stagnation to static becomes a
// factor based on the reference pipe's area. A zero area or flow returns zero before either is
// used as a divisor.
double ComputeRestrictionLossFactor(const FlowRun& run, int32_t jct, double flow, int32_t referencePipe) {
    const double CdA = run.losses.jct(jct).JctLossCoefficients[0];
    if (CdA == 0.0 || flow == 0.0) return 0.0;
    const int32_t p1 = PipeAtPosition(run, jct, 1);
    const SolverPipe& a = run.flow.pipe(p1);
    const double P0 = a.OutputPressureStag[2], T0 = a.OutputTemperatureStag[2], k = a.OutputGamma[2], Z = a.OutputZ[2];
    const double Rg = run.flow.pipe(referencePipe).OutputRg[1];
    const double M = ComputeMachFromFlowParameter(run, ComputeFlowParameter(P0, T0, std::fabs(flow), CdA), Z, k, Rg);
    float Cp = 0.0f;
    const double Ps = ComputeStaticPressure(run, referencePipe, P0, M, k, T0, -1.0, Cp);
    const double rho = GetPipeEndDensity(run, referencePipe, 2, flow);
    const double A = PipeArea1(run, referencePipe);
    // Divides the drop by flow² / (2 ρ A²), the dynamic pressure in the pipe. A converted drop of
    // 1 with density 0.5, area 0.2 and flow 1 gives 0.04.
    return 2.0 * (P0 - Ps) / kMomentumToPsi * rho * A * A / (flow * flow);
}

// The fifth value is an exponent, not a coefficient: 1, 2, 0, 3, 0.5 at x = 4 gives 1 + 8 + 3 × 2
// = 15. The power term is skipped at zero, where a negative exponent would be infinite.
double EvaluateLossFactorCurve(const std::array<float, 5>& c, double x) {
    double K = c[0] + c[1] * x + c[2] * x * x;
    if (x != 0.0) K += c[3] * std::pow(x, static_cast<double>(c[4]));
    return K;
}

// Here the fifth value is the coefficient of x⁴, unlike in the curve above. Five ones at x = 2
// give 31.
double EvaluateLossPolynomial(const std::array<float, 5>& c, double x) {
    return c[0] + x * (c[1] + x * (c[2] + x * (c[3] + x * c[4])));
}

// Converts flow to the curve's variable: volume flow, mass flow, velocity or Reynolds number for
// types 0 to 3. A flow of 2 with density 0.5 and area 0.25 gives 4, 2 and 16 for the first three.
// The result ignores flow direction in those three, and a positive density argument replaces the
// pipe's own.
double GetLossCurveIndependentValue(const FlowRun& run, int32_t jct, int32_t pipe, int16_t flowType, double flow,
                                    double area, double density) {
    if (flow == 0.0) return 0.0;
    const int16_t end = EndOf(run, pipe, jct);
    const double rho = density > 0.0 ? density : GetPipeEndDensity(run, pipe, end, flow);
    switch (flowType) {
    case 0: return std::fabs(flow) / rho;
    case 1: return std::fabs(flow);
    case 2: return std::fabs(flow) / (rho * area);
    case 3: {
        const double P = GetPipeStaticPressure(run, pipe, end), T = GetPipeStaticTemperature(run, pipe, end);
        double d = 0.0, k = 0.0, a = 0.0;
        float mu = 0.0f;
        return ComputeReynoldsNumber(run, pipe, flow, T, P, 1, 0, d, k, a, mu);
    }
    default: return 0.0;
    }
}

// Models 0 and 1 return the constant, 2 reads a factor from a curve, and 3 reads a pressure drop
// and converts it to a factor. Other models give zero.
double ComputeVariableLossFactor(const FlowRun& run, int32_t jct, int16_t lossModel, int16_t flowType, double flow,
                                 int32_t referencePipe, double areaForLoss) {
    const SolverJunction& j = run.losses.jct(jct);
    const double area = areaForLoss < 0.0 ? run.flow.pipe(referencePipe).Area : areaForLoss;
    // Curve results are divided by this square, so a ratio of 2 quarters them; the constant models
    // are returned unscaled.
    const double ratio2 = static_cast<double>(j.BaseAreaRatio) * j.BaseAreaRatio;
    switch (lossModel) {
    case 0:
    case 1: return j.JctLossCoefficients[0];
    case 2: {
        const double x = GetLossCurveIndependentValue(run, jct, referencePipe, flowType, flow, area, -1.0);
        return EvaluateLossFactorCurve(j.JctLossCoefficients, x) / ratio2;
    }
    case 3: {
        // The conversion from pressure drop divides by flow squared.
        if (flow == 0.0) return 0.0;
        const double x = GetLossCurveIndependentValue(run, jct, referencePipe, flowType, flow, area, -1.0);
        const double rho = GetPipeEndDensity(run, referencePipe, EndOf(run, referencePipe, jct), flow);
        double K = 0.0;
        // Type 2 interpolates the raw data and applies the loss multiplier; the polynomial path
        // does not use the multiplier. Without a data set the factor is zero.
        if (j.CurveFitType == 2) {
            if (!j.RawData) return 0.0;
            bool extrapolated = false;
            const double dP = j.RawData->GetInterpolatedValueSolverUnits(static_cast<float>(x), 1, true, 0, extrapolated);
            K = 2.0 * dP / kMomentumToPsi * rho * area * area / (flow * flow) * j.LossMultiplierValue;
        } else {
            const double dP = EvaluateLossPolynomial(j.JctLossCoefficients, x);
            K = 2.0 * dP / kMomentumToPsi * rho * area * area / (flow * flow);
        }
        return K / ratio2;
    }
    default: return 0.0;
    }
}

}  // namespace SOLVMOD
