// The actual volumes that branches, assigned flows and flow control valves set, weighed at the density where each
// is measured as the solve's states move.
#include "solver/network/NetworkSolve.h"

#include "solver/flow/SOLVMOD_flow.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/LegTypes.h"

#include <cmath>
#include <cstdlib>

namespace SOLVMOD {

namespace {

using T = SetupJctType;

// A set leg's weighing stops once its flow moves by less than this part of itself, or after so many marches; a
// leg not yet weighed starts at this density (lbm/ft3).
constexpr double kWeighingTolerance = 1e-9;
constexpr int kWeighingPasses = 60;
constexpr double kStartingDensity = 0.07;

bool closed(const SetupJct& j) { return j.ModelStatus == 1 || j.ModelStatus == 3 || j.ModelStatus == 4; }

// The density (lbm/ft3) the volume is measured at: an assigned flow's at its pipe's end and a valve's at the end of
// its inlet pipe, both static as the fluid passes; a branch's at the junction's own state. A pipe end not yet
// given a state gives the junction's state; 0 when neither is known.
double measuredDensity(const NetworkRun& run, int32_t jct) {
    const SetupJct& j = run.net.Jct(jct);
    const int32_t pipe = j.Pipes.empty() ? 0 : std::abs(j.Pipes.front());
    if (pipe <= 0 || pipe > run.net.NumPipes()) return 0.0;
    SolverPipe& sp = run.flow.pipe(pipe);
    const int16_t end = GetPipeEndAtJunction(run.net, pipe, jct);
    double R = sp.OutputRg[end] > 0.0 ? sp.OutputRg[end] : -1.0, Z = sp.OutputZ[end];
    double P = sp.OutputPressureStatic[end], Temp = sp.OutputTemperatureStatic[end];
    if (j.Is(T::Branch) || !(P > 0.0) || !(Temp > 0.0)) {
        P = j.OutputPressureStag;
        Temp = static_cast<size_t>(jct) < run.solve.Jcts.size() ? run.solve.Jcts[static_cast<size_t>(jct)].OutputTemperatureStag : 0.0;
        Z = 0.0;
    }
    if (!(P > 0.0) || !(Temp > 0.0)) return 0.0;
    const double rho = ComputeDensity(run, pipe, P, Temp, R, Z);
    return std::isfinite(rho) && rho > 0.0 ? rho : 0.0;
}

// The legs whose flow the junction sets take its new flow.
void refreshSetLegs(const NetworkRun& run, int32_t jct) {
    SetupNetwork& net = run.net;
    for (int32_t signedLeg : net.Jct(jct).LegsAtJctSigned) {
        const int32_t leg = std::abs(signedLeg);
        if (leg < 1 || leg > net.NumLegs()) continue;
        const int32_t type = net.Leg(leg).LegType;
        if (type != code(LegTypeCode::SetExt) && type != code(LegTypeCode::SetInt)) continue;
        net.Leg(leg).FlowLeg = GetFixedLegFlow(net, leg, PhysicsOf(run));
        CopyLegFlowsToPipes(net, leg);
    }
}

}  // namespace

bool UpdateVolumetricBoundaryFlows(const NetworkRun& run) {
    bool changed = false;
    SetupNetwork& net = run.net;
    for (int32_t i = 1; i <= net.NumJcts(); ++i) {
        SetupJct& j = net.Jct(i);
        if (j.VolumetricFlow == 0.0 || closed(j)) continue;
        // A flow control valve sets its flow only while it controls.
        if (!j.Is(T::Branch) && !j.Is(T::AssignedFlow) && !(j.Is(T::ControlValve) && IsControllingFCV(net, i))) continue;
        if (j.Is(T::Branch)) {
            // The branch's state is the junction's, which the pressure solve moves: weighed once a pass.
            const double rho = measuredDensity(run, i);
            if (rho <= 0.0 || rho * j.VolumetricFlow == j.FlowJct) continue;
            j.FlowJct = j.BoundaryFlow = rho * j.VolumetricFlow;
            changed = true;
            continue;
        }
        // The leg the junction sets is marched by nobody else while its flow is fixed: the state at its end
        // follows the flow here. W = Q rho(W) is found by secant steps on Q rho(W) - W, each trial marched: where
        // the end's pressure falls fast with the flow, plain substitution swings about the answer and settles by
        // a small part of the swing a march.
        const int32_t pipe = j.Pipes.empty() ? 0 : std::abs(j.Pipes.front());
        const int32_t leg = pipe > 0 && pipe <= net.NumPipes() ? net.Pipe(pipe).PipeInWhichLeg : 0;
        const double start = j.FlowJct;
        bool usable = true;
        const auto excess = [&](double W) {
            j.FlowJct = W;
            refreshSetLegs(run, i);
            if (leg > 0 && leg <= net.NumLegs()) {
                double endP0 = 0.0;
                bool choked = false;
                int32_t last = 0;
                MarchLeg(run, leg, net.Leg(leg).FlowLeg, endP0, choked, last, 0.99f);
                if (run.flow.SolverStatus <= -5 || choked) usable = false;
            }
            const double rho = measuredDensity(run, i);
            if (rho <= 0.0) usable = false;
            return rho * j.VolumetricFlow - W;
        };
        double W0 = start != 0.0 ? start : kStartingDensity * j.VolumetricFlow;
        double F0 = excess(W0);
        double W1 = W0 + F0;
        for (int pass = 0; usable && pass < kWeighingPasses; ++pass) {
            if (std::fabs(W1 - W0) <= kWeighingTolerance * std::fabs(W1)) break;
            const double F1 = excess(W1);
            if (!usable) {
                // A trial that chokes or fails is no answer: the step is halved back towards the last usable
                // flow, which stands when no step is left.
                usable = true;
                W1 = 0.5 * (W0 + W1);
                if (std::fabs(W1 - W0) > kWeighingTolerance * std::fabs(W0)) continue;
                excess(W0);
                W1 = W0;
                break;
            }
            const double slope = (F1 - F0) / (W1 - W0);
            const double next = slope != 0.0 && std::isfinite(slope) ? W1 - F1 / slope : W1 + F1;
            W0 = W1, F0 = F1, W1 = next;
        }
        if (usable && j.FlowJct != W1) excess(W1);
        if (j.FlowJct != start) changed = true;
    }
    return changed;
}

}  // namespace SOLVMOD
