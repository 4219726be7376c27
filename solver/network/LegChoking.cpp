// Sonic choking of legs: whether a leg's march reaches the Mach limit, the flow that just meets the end
// pressures (the choked flow when it chokes) and the pressures downstream of a choke inside the leg.
#include "solver/network/NetworkSolve.h"

#include "solver/flow/SOLVMOD_flow.h"
#include "solver/flow/SolverJunction.h"
#include "solver/network/JunctionComponents.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionRoles.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

// The reference is writable, so an assignment through it changes the junction's stagnation
// pressure in the network itself, which the next march reads.
double& Pj(SetupNetwork& net, int32_t jct) { return net.Jct(jct).OutputPressureStag; }

// At least one pass, so that a limit of zero or less still gives one march of the leg.
int32_t localLimit(const NetworkRun& run) { return std::max<int32_t>(run.flow.Settings.MaximumLocalIterations, 1); }

// The quadratic through three points (x, y), evaluated at x; linear or the middle point where it degenerates.
double quadraticThrough(double x1, double y1, double x2, double y2, double x3, double y3, double x) {
    const double d12 = x1 - x2, d13 = x1 - x3, d23 = x2 - x3;
    // Two equal x values would divide by zero below. The line through the outer points is used
    // instead, or y2 when those also share an x.
    if (d12 == 0 || d13 == 0 || d23 == 0) {
        if (x3 != x1) return y1 + (x - x1) * (y3 - y1) / (x3 - x1);
        return y2;
    }
    // Lagrange form. The middle term is subtracted because (x2 - x1)(x2 - x3) equals -d12 * d23.
    // For (1, 10), (2, 20), (4, 40) at x = 3 the terms are -3.33 + 20 + 13.33 = 30.
    return y1 * (x - x2) * (x - x3) / (d12 * d13) - y2 * (x - x1) * (x - x3) / (d12 * d23) +
           y3 * (x - x1) * (x - x2) / (d13 * d23);
}

// Symmetric in a and b: with ratio 0.999, a / b may lie from 0.999 to about 1.001. Two zeros
// match, while a single zero or opposite signs do not.
bool withinRatio(double a, double b, double ratio) {
    if (a == b) return true;
    if (a == 0 || b == 0) return false;
    const double r = a / b;
    return r >= ratio && r <= 1.0 / ratio;
}

}  // namespace

// Searches in the leg's stored order, not in flow order, so with several marked pipes and reverse
// flow it finds the one farthest downstream. Returns 0 when no pipe is marked.
int32_t FindChokedPipeInLeg(const SetupNetwork& net, int32_t leg) {
    const CLegObject& L = net.Leg(leg);
    for (int32_t i = 1; i <= L.NumPipes(); ++i)
        if (net.Pipe(L.PipeIndex(i)).ChokeStatus == 2) return L.PipeIndex(i);
    return 0;
}

// Marks fromPipe, and toPipe if it lies further on, with 2 and clears the other pipes from
// fromPipe onward in flow order. Pipes ahead of fromPipe keep their marks, so chokes already found
// upstream survive. With both arguments 0 the whole leg is cleared.
void SetLegPipeChokeStatus(SetupNetwork& net, int32_t leg, int32_t fromPipe, int32_t toPipe) {
    const CLegObject& L = net.Leg(leg);
    const int32_t n = L.NumPipes();
    if (n < 1) return;
    // The direction is that of the stored leg flow, not of a trial flow. In a four-pipe leg with
    // negative flow, the pipe at location 3 has order 2: location 4 is left alone, 3 is marked and
    // 2 and 1 are cleared.
    const bool forward = L.FlowLeg >= 0.0;
    // Positions in flow order.
    auto orderOf = [&](int32_t pipe) {
        const int32_t at = L.LocationInLeg(static_cast<int16_t>(pipe));
        return forward ? at : n + 1 - at;
    };
    auto pipeAtOrder = [&](int32_t o) { return L.PipeIndex(forward ? o : n + 1 - o); };
    const int32_t startOrder = fromPipe > 0 ? std::max(orderOf(fromPipe), 1) : 1;
    const int32_t endOrder = toPipe > 0 ? std::max(orderOf(toPipe), 1) : n;
    for (int32_t o = startOrder; o <= n; ++o) {
        int32_t mark = 0;
        if (o == startOrder && fromPipe > 0) mark = 2;
        else if (o == endOrder && toPipe > 0 && endOrder != startOrder) mark = 2;
        net.Pipe(pipeAtOrder(o)).ChokeStatus = mark;
    }
}

double GetLegCompressorRise(const NetworkRun& run, int32_t leg, double flow) {
    const CLegObject& L = run.net.Leg(leg);
    double rise = 0.0;
    (void)L;
    for (int32_t j : LegJunctions(run.net, leg)) {
        if (!run.net.Jct(j).Is(T::CompressorFan)) continue;
        // Compressors at ControlState 4 or above, and those whose flow is set, add nothing to the
        // sum.
        if (run.net.Jct(j).ControlState >= 4 || IsFlowSetCompressor(run.net, j)) continue;
        rise += CompressorRiseAlongLeg(run, j, leg, flow);
    }
    return rise;
}

// Searches for the flow whose march ends at the outlet junction's pressure, or for the largest
// flow that does not choke. The result is positive from the first junction to the last. Choke
// marks are set on the leg and its pipes, but FlowLeg is left for the caller to update.
double SolveLegFlow(const NetworkRun& run, int32_t legIndex) {
    CLegObject& L = run.net.Leg(legIndex);
    const int32_t first = L.FirstJctIndex(), last = L.LastJctIndex();
    const double A = L.dPAddLeg();
    // With 100 at the first junction, 105 at the last and 10 added by the leg, 105 <= 110 makes
    // the flow forward and leaves 5 available. With nothing added the last junction becomes the
    // inlet.
    const bool forward =
        Pj(run.net, last) <= Pj(run.net, first) + A || (L.LegType > 0 && L.FlowLeg > 0) || !L.BackFlowAllowedInLeg;
    const int32_t inlet = forward ? first : last, outlet = forward ? last : first;
    const double sign = forward ? 1.0 : -1.0;
    const double D0 = Pj(run.net, inlet) - Pj(run.net, outlet);
    double available = D0 + A * sign;
    // No driving pressure means no flow; the choke marks stay as they were.
    if (available == 0.0) return 0.0;
    const int16_t method = run.flow.Settings.Method;
    // One pipe under a lumped method, with no CdA at its outlet junction, is solved directly
    // without the search below.
    if ((method == 6 || method == 7) && L.NumPipes() == 1 && run.losses.jct(outlet).CdASolver <= 0.0) {
        const int32_t pipe = L.PipeIndex(1);
        const int16_t inletEnd = GetPipeEndAtJunction(run.net, pipe, inlet);
        bool choked = false;
        const SolverJct& in = run.solve.Jcts[static_cast<size_t>(inlet)];
        const double q = SolveLumpedPipeFlow(run, pipe, inletEnd, Pj(run.net, inlet), Pj(run.net, outlet),
                                             in.OutputTemperatureStag, in.OutputEnthalpyStag, choked);
        L.ChokeStatus = choked ? 2 : 0;
        SetLegPipeChokeStatus(run.net, legIndex, 0, 0);
        if (choked) run.net.Pipe(pipe).ChokeStatus = 2;
        // The lumped flow runs from the pipe's inlet end; the leg's sign follows the leg's direction.
        return sign * std::fabs(q);
    }
    // Q is measured along the assumed direction and sign turns it into a leg flow. Qprev is the
    // last flow that passed unchoked and Qchoke the smallest that choked, 0 meaning none yet.
    double Q = std::fabs(L.FlowLeg), Qprev = 0.0, Qchoke = 0.0;
    // The steps below scale Q and divide by it, so the search cannot start from zero.
    if (Q == 0.0) Q = 1e-3;
    bool haveLo = false, haveHi = false, lastChoked = false;
    double Qlo = 0, Nlo = 0, Qhi = 0, Nhi = 0;
    int32_t chokingPipe = 0;
    const double tol = kLegFlowSearchTolerance;
    int32_t counter = 0;
    double best = 1e30;
    bool converged = false;
    const int32_t limit = localLimit(run);
    double lastChange = 0.0;  // the last pass's relative change, which a failure record reports
    for (int32_t it = 0; it < limit; ++it) {
        double Pout = 0.0;
        bool choked = false;
        int32_t pipe = 0;
        MarchLeg(run, legIndex, sign * Q, Pout, choked, pipe, 0.99f);
        if (run.flow.SolverStatus != 0) return sign * Q;
        // The march resets and refills these two terms at each flow, so the available pressure is
        // rebuilt after it. They enter needed as well, so without a compressor needed is below
        // available exactly when the march ends above the outlet junction's pressure.
        available = D0 + sign * (L.LegDP_Hydro + L.AddedTYPressureInLeg);
        if (L.IsAPumpInLeg) available += sign * GetLegCompressorRise(run, legIndex, sign * Q);
        if (choked && pipe > 0) chokingPipe = pipe;
        lastChoked = choked;
        double e;
        if (choked) {
            if (Qchoke == 0.0 || Qchoke > Q) Qchoke = Q;
            const double old = Q;
            // Halves the gap to the last unchoked flow. If 10 chokes after 5 passed, 7.5 is next,
            // so repeated chokes close in on the limit from both sides.
            Q = (Q + Qprev) / 2.0;
            e = std::fabs((old - Q) / Q);
            if (Q == 0.0) break;
        } else {
            const double needed = Pj(run.net, inlet) - Pout + sign * (L.LegDP_Hydro + L.AddedTYPressureInLeg);
            // Measures the step that led to this flow. Stopping here, before Q moves again, leaves
            // the stored pipe states belonging to the flow returned.
            e = std::fabs((Qprev - Q) / Q);
            if (e < tol) {
                converged = true;
                break;
            }
            Qprev = Q;
            // The low end needs less pressure than is available, the high end more. Once both
            // exist the next flow is interpolated: 8 needing 30 and 12 needing 50, with 40
            // available, give 10.
            if (needed < available) haveLo = true, Qlo = Q, Nlo = needed;
            else haveHi = true, Qhi = Q, Nhi = needed;
            if (haveLo && haveHi && Nhi != Nlo) {
                Q = Qlo + (Qhi - Qlo) * (available - Nlo) / (Nhi - Nlo);
            } else if (available != 0.0) {
                // Loss grows roughly with the square of flow, so Q is scaled by a square root:
                // needing 30 of 40 raises 10 to about 11.5. Opposite signs of needed and available
                // turn the flow round.
                const double r = std::sqrt(std::fabs(needed / available));
                const double s = needed * available >= 0 ? 1.0 : -1.0;
                // A projected flow beyond a known choke would choke again, so the midpoint to that
                // choke is tried instead.
                if (Qchoke > 0 && r > 0 && Qchoke < s * Q / r) Q = (Q + Qchoke) / 2.0;
                else if (needed >= available) Q = Q / 2.0;
                else if (Qchoke > 1.3 * Q) Q = 1.3 * Q;
                else Q = r > 0 ? s * Q / r : 1.3 * Q;
            } else {
                // With nothing available the ratio above is undefined, so the step is a fixed
                // factor.
                Q = needed < 0 ? 1.3 * Q : Q / 2.0;
            }
            if (run.solve.MinLegFlow > std::fabs(Q)) Q = run.solve.MinLegFlow;
        }
        lastChange = e;
        if (e < 100 * tol) {
            CheckLocalConvergenceProgress(run, inlet, "Flow Rate", 308, e, tol, counter, best);
            if (run.flow.SolverStatus <= -5) return sign * Q;
        }
        // Met by choked passes, since an unchoked pass within tolerance has already left the loop.
        if (e < tol) {
            converged = true;
            break;
        }
        // A leg closed to backflow resumes from its small flow when a step turns Q negative.
        if (Q < 0.0 && !L.BackFlowAllowedInLeg) Q = L.SmallFlow;
        if (PollPauseCancel(run)) return sign * Q;
    }
    if (!converged) RecordLocalIterationFailure(run, inlet, "Flow Rate", 208, lastChange, tol);
    const double result = (Pj(run.net, last) <= Pj(run.net, first) + L.dPAddLeg() || !L.BackFlowAllowedInLeg) ? Q : -Q;
    int32_t status = Qchoke != 0.0 ? 2 : 0;
    // A choke met on the way does not count if the last march was unchoked and some unchoked flow
    // already needed too much pressure. If 10 chokes but 5 needs 50 of 40 available, the end
    // pressures set the flow, not the choke.
    if (!lastChoked && haveHi && status == 2) status = 0;
    L.ChokeStatus = status;
    // Status 2 is kept only with a pipe to carry the mark, because callers locate the choke
    // through the pipes.
    if (chokingPipe == 0 || status < 2) {
        SetLegPipeChokeStatus(run.net, legIndex, 0, 0);
        L.ChokeStatus = 0;
    } else {
        SetLegPipeChokeStatus(run.net, legIndex, chokingPipe, 0);
    }
    return result;
}

// Holds the flow at Q and searches for the stagnation pressure just past choked pipe p that brings
// the rest of the leg to the outlet junction's pressure. On return p is the next choked pipe with
// pipes still beyond it, or 0 when nothing is left to solve. With p = 0 on entry the search starts
// at the leg's inlet.
void SolveLegBeyondChoke(const NetworkRun& run, double Q, int32_t legIndex, int32_t& p) {
    CLegObject& L = run.net.Leg(legIndex);
    const int32_t outlet = Q >= 0 ? L.LastJctIndex() : L.FirstJctIndex();
    int32_t S = Q >= 0 ? L.FirstJctIndex() : L.LastJctIndex();
    // The downstream end of p is end 2 when the flow runs along the pipe's own direction and end 1
    // otherwise. A negative flow in a pipe of negative sign also leaves by end 2.
    if (p > 0)
        S = run.flow.pipe(p)
                .JctIndexAtPipeEnd[(Q >= 0) == (L.GetPipeDirectionSign(static_cast<int16_t>(p)) > 0) ? 2 : 1];
    if (S == outlet || S <= 0) {
        p = 0;
        return;
    }
    NetworkSolveData& d = run.solve;
    double tol = 1e-5;
    if (d.Settings.PresTolType != 0 && d.PresRelTolSolver < tol) tol = d.PresRelTolSolver;
    // The entry pressure is saved because the search overwrites this junction's pressure.
    const double target = Pj(run.net, outlet), entry = Pj(run.net, S);
    const double add = Q >= 0 ? L.dPAddLeg() : -L.dPAddLeg();
    const size_t failuresAtEntry = run.flow.LocalIterationFailures.size();
    // A reference, so each new trial value is what MarchLeg reads as the pressure entering the
    // first pipe past p.
    double& PS = Pj(run.net, S);
    if (PS <= target - add) PS = 1.000001 * (target - add);
    // Plo and Phi are start pressures whose marches ended below and above the target, with outLo
    // and outHi their end pressures. Pchoke is the highest start pressure rejected for choking.
    // Zero means not found yet.
    double Pchoke = 0, Plo = 0, outLo = 0, Phi = 0, outHi = 0, Pout = 0;
    bool lastChoked = false, converged = false;
    int32_t c = 0, sincePoll = 0, counter = 0;
    double best = 1e30, lastChange = 0.0;
    const int32_t limit = localLimit(run);
    for (int32_t it = 0; it < limit; ++it) {
        bool choked = false;
        // MarchLeg overwrites its pipe argument, so it gets a copy and p still names the starting
        // choke on the next pass.
        int32_t q = p;
        MarchLeg(run, legIndex, Q, Pout, choked, q, 0.99f);
        if (run.flow.SolverStatus <= -5) return;
        if (choked && q > 0) c = q;
        lastChoked = choked;
        // At a fixed flow, more pressure lowers the Mach number, so a choke that ends above the
        // target, or with no pressure left (-1), calls for a higher start. A choke ending below
        // the target is handled as an ordinary point.
        if ((Pout > target || Pout < 0) && choked) {
            if (Pchoke == 0 || PS > Pchoke) Pchoke = PS;
            PS = Phi > 0 ? (Pchoke + Phi) / 2.0 : 1.2 * Pchoke;
        } else {
            const double Pprev = PS;
            if (Plo > 0 && Phi > 0) {
                // Start pressure is fitted as a function of end pressure, so evaluating at the
                // target gives the next trial directly. This precedes the bracket update, which
                // would otherwise make two of the three points the same.
                const double Pnew = quadraticThrough(outLo, Plo, Pout, PS, outHi, Phi, target);
                if (Pout > target && PS < Phi) Phi = PS, outHi = Pout;
                else if (Pout < target && PS > Plo) Plo = PS, outLo = Pout;
                PS = Pnew;
            } else {
                if (Pout > target && (Phi == 0 || PS < Phi)) Phi = PS, outHi = Pout;
                else if (Pout < target && PS > Plo) Plo = PS, outLo = Pout;
                // An end above the target with a choke below it means the answer lies at the sonic
                // limit, so the gap between them is halved. Otherwise the start moves by the miss,
                // falling at most 10%: 100 ending at 80 for a target of 60 tries 90, not 80.
                if (Pchoke > 0 && Pout > target && Plo == 0) PS = (Pchoke + Phi) / 2.0;
                else if (Pout > 0) PS = std::max(PS - Pout + target, 0.9 * Pprev);
                else PS = 1.2 * PS;
            }
            if (Plo > 0 && Phi > 0) {
                // The fitted curve can leave the bracket; the midpoint brings the trial back
                // inside.
                if (PS < Plo || PS > Phi) PS = (Plo + Phi) / 2.0;
            } else if (PS <= target - add) {
                PS = 1.000001 * (target - add);
            }
            const double e = std::fabs((Pprev - PS) / PS);
            lastChange = e;
            if (e < 100 * tol) {
                CheckLocalConvergenceProgress(run, S, "Stagnation Pressure", 319, e, tol, counter, best);
                if (run.flow.SolverStatus <= -5) return;
            }
            if (e < tol) {
                converged = true;
                break;
            }
            // Drops failure records added since entry by trial marches, keeping earlier ones. The
            // converged pass breaks out above, so its own records stay.
            run.flow.LocalIterationFailures.resize(std::min(run.flow.LocalIterationFailures.size(), failuresAtEntry));
        }
        // Polls on the first pass and then on every sixth.
        if (it == 0 || ++sincePoll > 5) {
            sincePoll = 0;
            if (PollPauseCancel(run)) return;
        }
    }
    // Here 1 is just a nonzero flag, not a pressure: the last march choked while ending within
    // 0.1% of the target, so the leg counts as choked.
    if (Pchoke == 0 && withinRatio(Pout, target, 0.999) && lastChoked) Pchoke = 1;
    L.ChokeStatus = (Pchoke == 0 || (!lastChoked && Plo > 0)) ? 0 : 2;
    // Past a choke the junction gets its entry pressure back; a search from the leg's inlet keeps
    // the pressure it found.
    if (p > 0) PS = entry;
    if (c == 0 || L.ChokeStatus < 2) {
        // Passing p keeps its own mark while clearing the pipes after it, so the leg stays at 2 if
        // the earlier choke still stands.
        SetLegPipeChokeStatus(run.net, legIndex, p, 0);
        L.ChokeStatus = FindChokedPipeInLeg(run.net, legIndex) > 0 ? 2 : 0;
        p = 0;
    } else {
        SetLegPipeChokeStatus(run.net, legIndex, c, 0);
        const int32_t outletPipe = Q >= 0 ? L.PipeIndex(L.NumPipes()) : L.PipeIndex(1);
        // A choke in the last pipe has no pipes beyond it, so the caller's loop ends.
        p = c == outletPipe ? 0 : c;
    }
    if (!converged) RecordLocalIterationFailure(run, S, "Stagnation Pressure", 219, lastChange, tol);
}

// Tests a leg of LegType 0 at the given flow and replaces flow with the choked one where needed.
// changed reports a choke found in a leg not marked as choked, or one that has gone; a leg that
// stays choked leaves it false even if its flow was solved anew.
void CheckLegChoking(const NetworkRun& run, int32_t legIndex, double& flow, bool& changed, float machThreshold) {
    changed = false;
    CLegObject& L = run.net.Leg(legIndex);
    if (L.LegType != 0) return;
    const bool forward = flow >= 0.0;
    const int32_t outlet = forward ? L.LastJctIndex() : L.FirstJctIndex();
    const int32_t outletPipe = forward ? L.PipeIndex(L.NumPipes()) : L.PipeIndex(1);
    const int16_t outletEnd = GetPipeEndAtJunction(run.net, outletPipe, outlet);
    // The leg's flow solved at its choke may run the other way than the flow it came in with: its inlet and
    // outlet pipe follow the solved flow.
    auto solvedOutletPipe = [&]() { return flow >= 0.0 ? L.PipeIndex(L.NumPipes()) : L.PipeIndex(1); };
    auto chokedAtOutlet = [&]() {
        const int32_t inlet = flow >= 0.0 ? L.FirstJctIndex() : L.LastJctIndex();
        const SetupJct& in = run.net.Jct(inlet);
        // Status 3 is for an outlet choke fed from a tank, an assigned pressure or a lone open
        // exit or spray. On the next call such a leg keeps its stored flow and is only tested for
        // still being choked.
        if (in.Is(T::Tank) || in.Is(T::AssignedPressure) ||
            (in.NumOpenLegsAtJct() == 1 && (IsExitJct(run.net, inlet) || in.Is(T::SprayDischarge))))
            L.ChokeStatus = 3;
    };
    bool solveChoked = false;
    if (L.ChokeStatus == 3) {
        flow = L.FlowLeg;
        const SetupJct& out = run.net.Jct(outlet);
        bool stays = false;
        if (out.Is(T::SprayDischarge) && out.NumOpenLegsAtJct() == 1 && run.losses.jct(outlet).CdASolver > 0)
            stays = run.losses.jct(outlet).IsChoked;
        else if (IsExitJct(run.net, outlet) && out.NumOpenLegsAtJct() == 1)
            stays = run.flow.pipe(outletPipe).OutputMachNumber[outletEnd > 0 ? outletEnd : 2] > machThreshold;
        else
            stays = run.flow.pipe(outletPipe).OutputPressureStag[outletEnd > 0 ? outletEnd : 2] > Pj(run.net, outlet);
        if (!stays) {
            L.ChokeStatus = 0;
            changed = true;
        }
        return;
    }
    if (L.ChokeStatus == 2) {
        SetLegPipeChokeStatus(run.net, legIndex, 0, 0);
        flow = SolveLegFlow(run, legIndex);
        if (run.flow.SolverStatus != 0) return;
        if (L.ChokeStatus != 2) {
            L.ChokeStatus = 0;
            changed = true;
            return;
        }
        int32_t pipe = FindChokedPipeInLeg(run.net, legIndex);
        if (pipe != solvedOutletPipe()) {
            // Each call solves up to the next choke and moves pipe there, until it returns 0. The
            // guard bounds the walk at one call more than the leg has pipes.
            for (int32_t guard = 0; pipe != 0 && guard <= L.NumPipes(); ++guard) {
                ShowRunTime(run.display);
                SolveLegBeyondChoke(run, flow, legIndex, pipe);
            }
            return;
        }
        solveChoked = true;
    } else {
        double Pout = 0.0;
        bool choked = false;
        int32_t pipe = 0;
        MarchLeg(run, legIndex, flow, Pout, choked, pipe, machThreshold);
        SetLegPipeChokeStatus(run.net, legIndex, 0, 0);
        // Without a choke the caller's flow stands. The march above uses the caller's Mach
        // threshold, while SolveLegFlow uses its own 0.99, so the solved leg may still turn out
        // unchoked.
        if (run.flow.SolverStatus != 0 || !choked) return;
        flow = SolveLegFlow(run, legIndex);
        changed = true;
        solveChoked = L.ChokeStatus == 2 && FindChokedPipeInLeg(run.net, legIndex) == solvedOutletPipe();
    }
    // Reached with solveChoked set only when the choke is in the outlet pipe; one further upstream
    // has pressures beyond it to solve and keeps status 2.
    if (solveChoked) chokedAtOutlet();
}

}  // namespace SOLVMOD
