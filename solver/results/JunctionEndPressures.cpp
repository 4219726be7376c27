// A junction's inlet and outlet pressures by junction type, from its node pressure, its pipes' end pressures,
// its loss and the choking of its leg.
#include <cmath>
#include <cstdlib>

#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/results/ComponentResultValues.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

namespace {

// Values at or below this sentinel are markers, not pressures. They have to be kept out of
// additions and subtractions, or they would no longer be recognised.
bool junctionEndPressuresIsSet(double value) { return value > COMMON::GetSentinelValue(0, true); }

// Holds the stagnation pressure of each side and how its static pressure follows from it. A
// cleared subtract flag makes the static value equal the stored one; a cleared static flag means
// that the side has no static value at all, and it is tested first.
struct SidePressures {
    double in = 0, out = 0;
    bool subtractIn = true, subtractOut = true;
    bool staticIn = true, staticOut = true;
};

// Losses are indexed by pipe from 1, so pipe 0 (no such pipe) and an index past the list both
// count as no loss.
double lossOf(const std::vector<float>& losses, int32_t pipe) {
    return pipe >= 1 && static_cast<size_t>(pipe) < losses.size() ? losses[static_cast<size_t>(pipe)] : 0.0;
}

// A junction without the wanted pipe passes 0 here. That, like an index past the array, reads end
// 2 of the pipe slot 0 instead of a real pipe.
double pipeEndP0AtJunction(const NetworkRun& run, int32_t pipe, int32_t jct) {
    if (pipe < 1 || pipe >= static_cast<int32_t>(run.flow.Pipes.size())) return run.flow.pipe(0).OutputPressureStag[2];
    return run.flow.pipe(pipe).OutputPressureStag[static_cast<size_t>(GetPipeEndAtJunction(run, pipe, jct))];
}

// Inside a choked leg the node pressure is not the pressure beside the junction: the choke's loss is taken off.
double chokeRule(const NetworkRun& run, int32_t jct) {
    const SetupNetwork& net = run.net;
    const SetupJct& j = net.Jct(jct);
    // Outside a valid leg, in a leg whose choke status is at most 1, or without a position in the
    // leg, the node pressure is returned unchanged.
    const int32_t legIndex = j.JctInWhichLeg;
    if (legIndex == 0 || legIndex < 1 || legIndex > net.NumLegs()) return j.OutputPressureStag;
    const CLegObject& leg = net.Leg(legIndex);
    if (leg.ChokeStatus <= 1 || j.LegPositionIndex < 1) return j.OutputPressureStag;
    // The flow direction of the leg decides which neighbouring pipe is examined: a junction at
    // position 2 looks at pipe 2 of the leg in forward flow and at pipe 3 in reverse. A position
    // past the last pipe gives 0 and so the plain node pressure.
    const int32_t position = leg.FlowLeg >= 0 ? j.LegPositionIndex : j.LegPositionIndex + 1;
    const int32_t pipe = position <= leg.NumPipes() ? std::abs(leg.PipeIndex(position)) : 0;
    if (pipe < 1 || pipe > net.NumPipes() || net.Pipe(pipe).ChokeStatus == 0) return j.OutputPressureStag;
    // The loss is taken from the pipe end that touches this junction: the outlet loss if the pipe
    // ends here, the inlet loss if it starts here. A node pressure of 60 with an outlet loss of 2
    // gives 58.
    if (net.Pipe(pipe).DownstreamJctIndex == jct) return j.OutputPressureStag - lossOf(run.ends.Outlet, pipe);
    if (net.Pipe(pipe).UpstreamJctIndex == jct) return j.OutputPressureStag - lossOf(run.ends.Inlet, pipe);
    return 0;
}

// Settles the stagnation pressures and flags by junction type. The junction's own solution status
// and the dynamic pressure are left to GetJunctionInletOutletPressure.
SidePressures sidePressures(const NetworkRun& run, const SetupNetwork& net, int32_t jct) {
    const SetupJct& j = net.Jct(jct);
    const double jp0 = j.OutputPressureStag;
    const int32_t n = static_cast<int32_t>(j.Pipes.size());
    // The sign in the pipe list gives the direction: positive for a pipe that ends here, negative
    // for one that starts here. A junction without pipes has 0 and is treated like one whose pipe
    // leaves.
    const int32_t signed1 = n >= 1 ? j.Pipes[0] : 0;
    const int32_t pipe1 = std::abs(signed1), pipe2 = n >= 2 ? std::abs(j.Pipes[1]) : 0;
    const bool pipe1Leaves = signed1 < 1;
    SidePressures s;
    auto both = [&](double value) { s.in = s.out = value; };
    // Takes the first listed pipe as the inlet side and the second as the outlet side.
    auto byPipeEnds = [&] {
        s.in = pipeEndP0AtJunction(run, pipe1, jct);
        s.out = pipeEndP0AtJunction(run, pipe2, jct);
    };
    JunctionLossValues* losses = Link<JunctionLossValues>::get();
    // Without linked loss values the exit pressure is 0; it is used by the spray and relief valve
    // cases below.
    const double exitPressure = losses ? losses->JctExitPressure(run, jct) : 0.0;
    switch (static_cast<SetupJctType>(j.JctType)) {
        case SetupJctType::Branch:
            // With two pipes and no boundary flow the branch has a clear inlet and outlet. The
            // first pipe is the inlet if it ends here, otherwise the second one is. Any other
            // branch shows one pressure on both sides.
            if (n == 2 && j.BoundaryFlow == 0) {
                const bool pipe1EndsHere = GetPipeEndAtJunction(run, pipe1, jct) == 2;
                s.in = pipeEndP0AtJunction(run, pipe1EndsHere ? pipe1 : pipe2, jct);
                s.out = pipeEndP0AtJunction(run, pipe1EndsHere ? pipe2 : pipe1, jct);
            } else {
                both(chokeRule(run, jct));
            }
            break;
        case SetupJctType::Tank:
        case SetupJctType::AssignedPressure:
            if (n == 1) {
                const double dP0 = GetJunctionStagnationPressureLoss(run, jct);
                // The loss goes on the side where the pipe is attached. With a node pressure of
                // 100 and a loss of 3, a leaving pipe gives 100 in and 97 out, an arriving pipe
                // 103 in and 100 out.
                if (junctionEndPressuresIsSet(dP0)) {
                    s.in = pipe1Leaves ? jp0 : jp0 + dP0;
                    s.out = pipe1Leaves ? jp0 - dP0 : jp0;
                } else {
                    // The loss is a marker here, so it is handed on as the value of the pipe's
                    // side and not added to the node pressure.
                    s.in = pipe1Leaves ? jp0 : dP0;
                    s.out = pipe1Leaves ? dP0 : jp0;
                }
            } else {
                both(jp0);
                // With several pipes there is no single velocity to derive a static pressure from,
                // so just the stagnation values are given.
                s.staticIn = s.staticOut = false;
            }
            break;
        case SetupJctType::AssignedFlow:
            // The side without a pipe shows the node pressure, the other side the pressure at the
            // pipe's end.
            s.in = pipe1Leaves ? jp0 : pipeEndP0AtJunction(run, pipe1, jct);
            s.out = pipe1Leaves ? pipeEndP0AtJunction(run, pipe1, jct) : jp0;
            break;
        case SetupJctType::TeeWye:
        case SetupJctType::ThreeWayValve: both(j.NumOpenLegsAtJct() <= 2 ? chokeRule(run, jct) : jp0); break;
        case SetupJctType::Valve:
        case SetupJctType::Orifice:
            // An exit valve has no pipe behind it: its outlet is the node pressure, static as well
            // as stagnation, and its inlet adds the outlet loss of the first pipe.
            if (j.ExitType) {
                s.in = jp0 + lossOf(run.ends.Outlet, pipe1);
                s.out = jp0;
                s.subtractOut = false;
            } else {
                byPipeEnds();
            }
            break;
        case SetupJctType::ControlValve:
            byPipeEnds();
            // While the valve controls, a neighbouring pipe without a solution makes that side's
            // pressure meaningless, so the pipe end value set above is replaced.
            if (IsControllingPRV(net, jct) || IsControllingPSV(net, jct) || IsControllingFCV(net, jct)) {
                const double noSolution = COMMON::GetSentinelValue(4, false);
                const int16_t status1 = pipe1 >= 1 && pipe1 <= net.NumPipes() ? net.Pipe(pipe1).SolutionStatus : 0;
                const int16_t status2 = pipe2 >= 1 && pipe2 <= net.NumPipes() ? net.Pipe(pipe2).SolutionStatus : 0;
                // Pipe 1 meets the valve with its outlet end and pipe 2 with its inlet end. That
                // is why 9 blanks the inlet and 10 the outlet here, the reverse of the junction's
                // own status further down.
                if (status1 == 8 || status1 == 9) s.in = noSolution;
                if (status2 == 8 || status2 == 10) s.out = noSolution;
            }
            break;
        case SetupJctType::DeadEnd: both(jp0); break;
        case SetupJctType::SprayDischarge:
            if (n == 1) {
                const double dP0 = GetJunctionStagnationPressureLoss(run, jct);
                if (junctionEndPressuresIsSet(dP0)) {
                    const double flow = pipe1 < static_cast<int32_t>(run.flow.Pipes.size()) ? run.flow.pipe(pipe1).OutputFlowPipe : 0.0;
                    const double product = signed1 * flow;
                    // The loss follows the real flow. For a leaving pipe with node pressure 100
                    // and loss 3, forward flow gives 97 at the outlet and reverse flow 103; at
                    // zero flow both sides show 100.
                    const double sign = product > 0 ? 1.0 : product < 0 ? -1.0 : 0.0;
                    s.in = pipe1Leaves ? jp0 : jp0 + dP0 * sign;
                    s.out = pipe1Leaves ? jp0 + dP0 * sign : jp0;
                    // The side without a pipe has no dynamic pressure to take off.
                    if (pipe1Leaves) s.subtractIn = false;
                    else s.subtractOut = false;
                } else {
                    s.in = pipe1Leaves ? jp0 : dP0;
                    s.out = pipe1Leaves ? dP0 : jp0;
                }
            } else {
                s.in = jp0;
                s.out = exitPressure;
                s.staticIn = false;
                s.subtractOut = false;
            }
            break;
        case SetupJctType::CompressorFan:
            s.in = jp0;
            // With a set flow or a special condition the outlet comes from the node pressure and
            // the second pipe's inlet loss, not from the curve.
            if (IsFlowSetCompressor(net, jct) || j.SpecialConditionSolver != 0) {
                s.out = jp0 - lossOf(run.ends.Inlet, pipe2);
            } else {
                const ComponentResultData* data = Link<ComponentResultData>::get();
                const double flow = pipe1 >= 1 && pipe1 < static_cast<int32_t>(run.flow.Pipes.size())
                                        ? run.flow.pipe(pipe1).OutputFlowPipe
                                        : 0.0;
                // Adds the curve's stagnation rise at the first pipe's flow; without linked
                // component data the rise is 0.
                s.out = jp0 + (data ? data->CompressorCurveValue(run, jct, flow, false) : 0.0);
            }
            break;
        case SetupJctType::ReliefValve:
            switch (j.ValveType) {
                case 2:
                    s.in = jp0 + GetJunctionStagnationPressureLoss(run, jct);
                    s.out = exitPressure;
                    s.subtractOut = false;
                    break;
                case 3:
                    s.in = jp0;
                    s.out = exitPressure;
                    s.staticIn = false;
                    s.subtractOut = false;
                    break;
                case 1: byPipeEnds(); break;
                default: both(0); break;
            }
            break;
        default: byPipeEnds(); break;
    }
    return s;
}

}  // namespace

// Kinds 1 and 2 are the static inlet and outlet, 3 and 4 the stagnation inlet and outlet. Another
// kind or an unknown junction returns 0, which is not a marker.
float GetJunctionInletOutletPressure(const NetworkRun& run, int32_t jct, int16_t kind) {
    const SetupNetwork& net = run.net;
    if (jct < 1 || jct > net.NumJcts() || kind < 1 || kind > 4) return 0;
    const SidePressures s = sidePressures(run, net, jct);
    const int16_t status = net.Jct(jct).SolutionStatus;
    const double noSolution = COMMON::GetSentinelValue(4, false);
    const double notApplicable = COMMON::GetSentinelValue(3, false);
    if (kind == 1 || kind == 3) {
        // The status is tested before the static flag, so a side without a solution reports that
        // even where a static value would not apply. Status 8 blanks both sides, 10 the inlet, 9
        // the outlet.
        if (status == 8 || status == 10) return static_cast<float>(noSolution);
        if (kind == 3) return static_cast<float>(s.in);
        if (!s.staticIn) return static_cast<float>(notApplicable);
        // A marker is returned as it is, since subtracting the dynamic pressure would alter it.
        return static_cast<float>(s.subtractIn && junctionEndPressuresIsSet(s.in) ? s.in - GetJunctionDynamicPressure(run, jct, 1) : s.in);
    }
    if (status == 8 || status == 9) return static_cast<float>(noSolution);
    if (kind == 4) return static_cast<float>(s.out);
    if (!s.staticOut) return static_cast<float>(notApplicable);
    return static_cast<float>(s.subtractOut && junctionEndPressuresIsSet(s.out) ? s.out - GetJunctionDynamicPressure(run, jct, 2) : s.out);
}

}  // namespace SOLVMOD
