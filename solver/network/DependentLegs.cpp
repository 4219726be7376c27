// Legs whose flow the matrix does not solve: their end pressures from a march at the known flow; the static
// state of legs without flow; and the interior sections of pipes under the lumped methods.
#include "solver/network/NetworkSolve.h"

#include "foundation/NumericUtilities.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/JunctionComponents.h"
#include "solver/setup/JunctionRoles.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

SolverJct& SJ(const NetworkRun& run, int32_t jct) { return run.solve.Jcts[static_cast<size_t>(jct)]; }

bool isLegClosedByJct(const SetupNetwork& net, int32_t leg) {
    const CLegObject& L = net.Leg(leg);
    if (L.LegType != 6) return false;
    for (int32_t j : LegJunctions(net, leg)) {
        const SetupJct& jct = net.Jct(j);
        if (jct.SpecialConditionSolver == 1) return true;
        if (jct.Is(T::ReliefValve) && jct.ValveType == 1 && jct.SpecialCondition == 0) return true;
    }
    return false;
}

// A limit on the settling passes; a network whose legs settle needs a few per leg.
int32_t passLimit(const SetupNetwork& net) { return 10 * net.NumLegs() + 100; }

}  // namespace

void SetStagnationFromStaticSetting(const NetworkRun& run, int32_t jct, int32_t pipe, int16_t end) {
    if (jct <= 0 || pipe <= 0 || SJ(run, jct).Stagnation != 1) return;
    const SolverPipe& sp = run.flow.pipe(pipe);
    const double k = sp.OutputGamma[end] > 1.0 ? sp.OutputGamma[end] : 1.4, M = sp.OutputMachNumber[end];
    const double F = 1.0 + (k - 1.0) / 2.0 * M * M;
    const double pressureRatio = std::pow(F, k / (k - 1.0));
    SetupJct& j = run.net.Jct(jct);
    if (j.Is(T::AssignedPressure)) {
        j.OutputPressureStag = SJ(run, jct).OutputPressureStatic * pressureRatio;
        SJ(run, jct).OutputTemperatureStag = SJ(run, jct).OutputTemperatureStatic * F;
    } else if (IsControllingPSV(run.net, jct)) {
        j.OutputPressureStag = j.PrSet * pressureRatio;
    } else if (IsSuctionControlCompressorAt(run.net, jct)) {
        j.OutputPressureStag = j.CompressorControlPressure * pressureRatio;
    }
}

void SetLegEndStateFromChoking(const NetworkRun& run, int32_t legIndex, int16_t mode, int32_t d) {
    CLegObject& L = run.net.Leg(legIndex);
    if (L.LegType == 0 || L.LegType == 6 || L.NumPipes() < 1) return;
    if (L.FlowLeg == 0.0) {
        // Without flow the end asked for (d, under mode 0) takes the other end's pressure: a dead-end spur's far
        // end follows the junction it leaves, never the other way round.
        const bool toLast = mode == 2 || (mode == 0 && d > 0 && d == L.LastJctIndex() && d != L.FirstJctIndex());
        const int32_t source = toLast ? L.FirstJctIndex() : L.LastJctIndex();
        const int32_t target = toLast ? L.LastJctIndex() : L.FirstJctIndex();
        const int32_t targetPipe = toLast ? L.PipeIndex(L.NumPipes()) : L.PipeIndex(1);
        if (source <= 0 || target <= 0) return;
        // The leg's body-force difference runs from its first junction to its last.
        const double hydro = mode == 0 && toLast ? -L.LegDP_Hydro : L.LegDP_Hydro;
        run.net.Jct(target).OutputPressureStag = run.net.Jct(source).OutputPressureStag - hydro;
        run.flow.pipe(targetPipe).OutputPressureStag[GetPipeEndAtJunction(run.net, targetPipe, target)] =
            run.net.Jct(target).OutputPressureStag;
        return;
    }
    const bool forward = L.FlowLeg >= 0.0;
    const int32_t inlet = forward ? L.FirstJctIndex() : L.LastJctIndex();
    const int32_t outlet = forward ? L.LastJctIndex() : L.FirstJctIndex();
    double endPressure = 0.0;
    if (mode == 1 || (mode == 0 && d == inlet)) {
        if ((IsControllingPSV(run.net, inlet) && run.net.Jct(inlet).State == 0) ||
            IsSuctionControlCompressorAt(run.net, inlet)) {
            const int32_t first = run.net.Jct(inlet).Pipes.empty() ? 0 : std::abs(run.net.Jct(inlet).Pipes[0]);
            if (first > 0)
                SetStagnationFromStaticSetting(run, inlet, first,
                                               static_cast<int16_t>(GetPipeEndAtJunction(run.net, first, inlet)));
        }
        const double remembered = run.net.Jct(inlet).OutputPressureStag;
        SetLegPipeChokeStatus(run.net, legIndex, 0, 0);
        int32_t pipe = 0;
        for (int32_t guard = 0; guard <= L.NumPipes(); ++guard) {
            SolveLegBeyondChoke(run, L.FlowLeg, legIndex, pipe);
            if (run.flow.SolverStatus != 0) return;
            if (pipe == 0) break;
        }
        const SetupJct& in = run.net.Jct(inlet);
        if (IsFlowSetCompressor(run.net, inlet) ||
            (forward && in.State == 0 && (IsControllingPSV(run.net, inlet) || IsControllingFCV(run.net, inlet))) ||
            (forward && IsSuctionControlCompressorAt(run.net, inlet)))
            run.net.Jct(inlet).OutputPressureStag = remembered;
        // An outlet held at a static pressure moves halfway towards the stagnation pressure that gives it.
        SetupJct& out = run.net.Jct(outlet);
        if (out.Is(T::AssignedPressure) && SJ(run, outlet).Stagnation == 1) {
            int32_t q = 0;
            for (int16_t signedPipe : out.Pipes)
                if (q == 0 && signedPipe != 0) q = std::abs(signedPipe);
            if (q > 0) {
                const int e = GetPipeEndAtJunction(run.net, q, outlet);
                SolverPipe& sp = run.flow.pipe(q);
                float Cp = 0.0f;
                const double P = ComputeStagnationPressure(
                    run, q, SJ(run, outlet).OutputPressureStatic, sp.OutputMachNumber[e], sp.OutputGamma[e],
                    sp.OutputTemperatureStag[e], sp.OutputTemperatureStatic[e], Cp);
                if (run.flow.SolverStatus != 0) return;
                out.OutputPressureStag += 0.5 * (P - out.OutputPressureStag);
            }
        }
        endPressure = run.net.Jct(outlet).OutputPressureStag;
    } else if (mode == 2 || (mode == 0 && d == outlet)) {
        SetLegPipeChokeStatus(run.net, legIndex, 0, 0);
        L.ChokeStatus = 0;
        double Pout = 0.0;
        bool choked = false;
        int32_t pipe = 0;
        MarchLeg(run, legIndex, L.FlowLeg, Pout, choked, pipe, 0.99f);
        if (run.flow.SolverStatus <= -5) return;
        const SetupJct& out = run.net.Jct(outlet);
        const bool keeps = IsControllingPRV(run.net, outlet) || (out.Is(T::CompressorFan) && out.ControlState >= 5);
        if (Pout > 0.0 && !choked) {
            if (!keeps) run.net.Jct(outlet).OutputPressureStag = Pout;
        } else {
            if (!keeps) run.net.Jct(outlet).OutputPressureStag = run.solve.MinPressureSolver;
            L.ChokeStatus = 4;
        }
        endPressure = Pout;
    }
    double Pin = run.net.Jct(inlet).OutputPressureStag;
    if (IsControllingFCV(run.net, inlet) || IsFlowSetCompressor(run.net, inlet)) {
        int found = 0;
        for (int16_t p : run.net.Jct(inlet).Pipes)
            if (p != 0 && ++found == 2)
                Pin = run.flow.pipe(std::abs(p)).OutputPressureStag[GetPipeEndAtJunction(run.net, std::abs(p), inlet)];
    }
    L.RLeg = (Pin + L.dPAddLeg() - endPressure) / (L.FlowLeg * L.FlowLeg);
    L.SLeg = 0.0;
    L.StaticBoundaryHead = 0.0;
    L.CLeg = 0.0;
}

int32_t SelectDependentLegEnd(const SetupNetwork& net, int32_t k, int32_t endPoint, bool& maySettle) {
    const CLegObject& L = net.Leg(k);
    const int32_t J = L.JctIndexAtEndPoint(static_cast<int16_t>(endPoint));
    const int32_t other = endPoint == 1 ? 2 : 1;
    const int32_t otherJ = L.JctIndexAtEndPoint(static_cast<int16_t>(other));
    const bool atLast = endPoint == 2;
    maySettle = true;
    // A controlling valve or compressor at J holds J's side of the leg at its setting: the leg's state is
    // marched up to it, and since the setting may move with the rest of the network the leg stays open.
    auto held = [&](int32_t end) {
        maySettle = false;
        return end;
    };
    if (L.FlowLeg >= 0.0) {
        if (otherJ > 0 && IsPressureKnownForLeg(net, k, otherJ)) return endPoint;
        if (J <= 0) return other;
        if (IsControllingFCV(net, J) || IsFlowSetCompressor(net, J) ||
            (net.Jct(J).Is(T::CompressorFan) && net.Jct(J).ControlState == 4))
            return held(endPoint);
        if (atLast && IsControllingPRV(net, J)) return held(2);
        if (!atLast && IsControllingPSV(net, J)) return held(1);
        if (atLast && IsDischargeControlCompressorAt(net, J)) return held(2);
        if (!atLast && IsSuctionControlCompressorAt(net, J)) return held(1);
        if (isLegClosedByJct(net, k)) return held(endPoint);
        return other;
    }
    if (J <= 0) return other;
    if (IsPressureKnownForLeg(net, k, J)) return other;
    if (atLast && IsControllingPRV(net, J)) return held(2);
    if (!atLast && IsControllingPSV(net, J)) return held(1);
    return other;
}

bool UpdateDependentLegStates(const NetworkRun& run, int32_t g1, int32_t g2) {
    const int32_t n = run.net.NumLegs();
    std::vector<int16_t> mark(static_cast<size_t>(n) + 1, 1);
    bool processed = false;
    for (int32_t k = 1; k <= n; ++k) {
        const CLegObject& L = run.net.Leg(k);
        if ((L.LegType >= 1 && L.LegType <= 5 && L.FlowGroup >= g1 && L.FlowGroup <= g2) || L.ChokeStatus == 1) {
            mark[static_cast<size_t>(k)] = 0;
            processed = true;
        } else if (L.FlowGroup <= g2 && L.LegType != 6) {
            mark[static_cast<size_t>(k)] = -1;
        }
    }
    if (!processed) return false;
    // A leg solved once more from the state its last march here started from, with that march's answer still
    // at the end it solved, would only repeat the march: a leg is solved again as soon as it borders a settled
    // one, before its own answer has been compared with the last outer iteration's, and a second solve found it
    // where the first left it (a tree's legs were marched one and a half times an outer iteration). It keeps the
    // march it made. The state is both end junctions' stagnation pressure, temperature and enthalpy, the flow
    // and the choke status; with the concentrations balanced every leg is marched as before.
    struct MarchState {
        std::array<double, 8> values{};
        bool operator==(const MarchState&) const = default;
    };
    struct LastMarch {
        MarchState from, left;
        int32_t solved = 0;  // the end junction the march solved; 0 for none yet
    };
    const bool keepRepeatedMarches = !run.solve.Settings.ConcentrationBalance;
    const bool mixesOutlets = run.solve.Settings.EnergyBalance && run.flow.Settings.Method != 7 &&
                              !run.solve.AllPipesIsothermal && !run.solve.Settings.ConcentrationBalance;
    std::vector<LastMarch> lastMarch(keepRepeatedMarches ? static_cast<size_t>(n) + 1 : 0);
    auto stateOf = [&](const CLegObject& L, int32_t J) {
        const int32_t other = J == L.FirstJctIndex() ? L.LastJctIndex() : L.FirstJctIndex();
        const auto& target = SJ(run, J);
        const auto& source = SJ(run, other);
        return MarchState{{run.net.Jct(J).OutputPressureStag, target.OutputTemperatureStag, target.OutputEnthalpyStag,
                           run.net.Jct(other).OutputPressureStag, source.OutputTemperatureStag,
                           source.OutputEnthalpyStag, L.FlowLeg, static_cast<double>(L.ChokeStatus)}};
    };
    auto solveEnd = [&](int32_t k, int endPoint, double& dp, double& dh) {
        const CLegObject& L = run.net.Leg(k);
        const int32_t J = L.JctIndexAtEndPoint(static_cast<int16_t>(endPoint));
        const int32_t pipe = endPoint == 1 ? L.PipeIndex(1) : L.PipeIndex(L.NumPipes());
        const int16_t end = GetPipeEndAtJunction(run.net, pipe, J);
        const bool ownEnds =
            J > 0 && L.FirstJctIndex() > 0 && L.LastJctIndex() > 0 && L.FirstJctIndex() != L.LastJctIndex();
        const bool track = keepRepeatedMarches && ownEnds;
        if (track) {
            const LastMarch& last = lastMarch[static_cast<size_t>(k)];
            // The march kept its own starting end as it found it, and everything stands as it left it.
            const auto startOf = [](const MarchState& m) {
                return std::array<double, 5>{m.values[3], m.values[4], m.values[5], m.values[6], m.values[7]};
            };
            if (last.solved == J && startOf(last.from) == startOf(last.left) && stateOf(L, J) == last.left) {
                dp = dh = 0.0;
                return;
            }
        }
        const MarchState from = track ? stateOf(L, J) : MarchState{};
        const double oldP = run.flow.pipe(pipe).OutputPressureStag[end > 0 ? end : 1];
        const double oldH = run.flow.pipe(pipe).OutputEnthalpyStag[end > 0 ? end : 1];
        SetLegEndStateFromChoking(run, k, 0, J);
        if (run.flow.SolverStatus != 0) return;
        // A tree's outflow is marched once the network above it has converged, down from its root: its outlet
        // takes the stream it delivers at once, so the leg beyond starts from it, not from what the outlet held
        // before (the energy passes after would otherwise move it one level of the tree per march of them all).
        if (mixesOutlets && L.FlowGroup == code(FlowGroupCode::Outflow) &&
            J == (L.FlowLeg > 0.0 ? L.LastJctIndex() : L.FirstJctIndex()))
            MixJunctionEnthalpy(run, J);
        if (track) lastMarch[static_cast<size_t>(k)] = LastMarch{from, stateOf(L, J), J};
        const double newP = run.flow.pipe(pipe).OutputPressureStag[end > 0 ? end : 1];
        const double newH = run.flow.pipe(pipe).OutputEnthalpyStag[end > 0 ? end : 1];
        dp = newP != 0.0 ? std::fabs((newP - oldP) / newP) : 0.0;
        dh = newH != 0.0 ? std::fabs((newH - oldH) / newH) : (oldH != 0.0 ? 1.0 : 0.0);
        if (J > 0 && run.net.Jct(J).NumOpenLegsAtJct() == 1) dp = dh = 0.0;
    };
    bool solvedAny = true;
    int32_t passes = 0;
    const int32_t limit = passLimit(run.net);
    for (; solvedAny && passes < limit; ++passes) {
        solvedAny = false;
        for (int32_t k = 1; k <= n; ++k) {
            CLegObject& L = run.net.Leg(k);
            if (mark[static_cast<size_t>(k)] != 0 || (L.LegType == 0 && L.ChokeStatus != 1) || L.NumPipes() < 1) continue;
            for (int endPoint = 1; endPoint <= 2 && mark[static_cast<size_t>(k)] == 0; ++endPoint) {
                const int32_t J = L.JctIndexAtEndPoint(static_cast<int16_t>(endPoint));
                if (J <= 0) continue;
                double dp = 0, dh = 0;
                if (IsPressureKnownForLeg(run.net, k, J) && !isLegClosedByJct(run.net, k)) {
                    solveEnd(k, endPoint == 1 ? 2 : 1, dp, dh);
                    if (run.flow.SolverStatus != 0) return processed;
                    solvedAny = true;
                    if (dp < 1e-4 && dh < 1e-4) mark[static_cast<size_t>(k)] = -1;
                    break;
                }
                bool settledNeighbour = false;
                for (int32_t signedLeg : run.net.Jct(J).LegsAtJctSigned) {
                    const int32_t M = std::abs(signedLeg);
                    if (M != k && mark[static_cast<size_t>(M)] == -1) settledNeighbour = true;
                }
                if (!settledNeighbour) continue;
                bool maySettle = true;
                const int32_t solve = SelectDependentLegEnd(run.net, k, endPoint, maySettle);
                solveEnd(k, solve, dp, dh);
                if (run.flow.SolverStatus != 0) return processed;
                solvedAny = true;
                if (maySettle && dp < 1e-4 && dh < 1e-4) mark[static_cast<size_t>(k)] = -1;
            }
        }
    }
    if (solvedAny && passes >= limit) RecordLocalIterationFailure(run, 0, "Dependent Leg States", 221, 0.0, 1e-4);
    if (n == 1) processed = false;
    if (run.solve.Settings.ConcentrationBalance) UpdateDynamicMixtureFlags(run);
    return processed;
}

bool IsThreeWayPathClosedForLeg(const SetupNetwork& net, int32_t leg, int16_t endPoint) {
    const CLegObject& L = net.Leg(leg);
    const int32_t J = L.JctIndexAtEndPoint(endPoint);
    if (J <= 0 || !net.Jct(J).Is(T::ThreeWayValve) || L.NumPipes() < 1) return false;
    const SetupJct& v = net.Jct(J);
    const int32_t pipe = endPoint == 1 ? L.PipeIndex(1) : L.PipeIndex(L.NumPipes());
    auto valvePipe = [&](size_t position) { return v.Pipes.size() > position ? std::abs(v.Pipes[position]) : 0; };
    const int16_t special = v.SpecialConditionSolver;
    // Special condition 3 shuts the valve's second path, 4 its third, 1 the whole valve.
    if (pipe == valvePipe(1)) return special == 3 || special == 1;
    if (pipe == valvePipe(2)) return special == 4 || special == 1;
    return false;
}

bool IsPassableJct(const SetupNetwork& net, int32_t jct) {
    const SetupJct& j = net.Jct(jct);
    if (j.Is(T::HeatExchanger)) return true;
    if (j.Is(T::ReliefValve))
        return !((j.ValveType == 1 || j.ValveType == 2) && j.State == 1 && j.SpecialConditionSolver != 2);
    if (j.Is(T::SprayDischarge)) return !(j.Pipes.size() == 1 && j.SpecialConditionSolver == 1);
    return j.SpecialConditionSolver != 1 && j.ModelStatus != 5 && j.State != 1;
}

void SetNoFlowPipeState(const NetworkRun& run, int32_t jct, int32_t pipe, double addedPressure, bool setFarJct,
                        bool nearEndOnly) {
    SolverPipe& sp = run.flow.pipe(pipe);
    double P = run.net.Jct(jct).OutputPressureStag;
    double T0 = SJ(run, jct).OutputTemperatureStag, h0 = SJ(run, jct).OutputEnthalpyStag;
    const SetupJct& source = run.net.Jct(jct);
    if (source.Is(T::SprayDischarge) && source.NumOpenLegsAtJct() == 1) {
        // A spray left with one open leg discharges nothing: what stands in front of it is the state in its
        // first open pipe, not the back pressure it would discharge to.
        for (int16_t signedPipe : source.Pipes) {
            const int32_t q = std::abs(signedPipe);
            if (q <= 0 || !run.net.Pipe(q).PipeClosedBy.empty()) continue;
            const SolverPipe& from = run.flow.pipe(q);
            const int e = from.JctIndexAtPipeEnd[1] == jct ? 1 : 2;
            P = from.OutputPressureStag[e];
            T0 = from.OutputTemperatureStag[e];
            h0 = from.OutputEnthalpyStag[e];
            break;
        }
    }
    auto setEnd = [&](int e, double Pe) {
        sp.OutputPressureStag[e] = sp.OutputPressureStatic[e] = Pe;
        sp.OutputTemperatureStag[e] = sp.OutputTemperatureStatic[e] = T0;
        sp.OutputEnthalpyStag[e] = h0;
        sp.OutputMachNumber[e] = 0.0;
        float Cp = 0, visc = 0, cond = 0, Re = 0;
        double k = sp.OutputGamma[e], Z = sp.OutputZ[e], a = 0;
        EvaluateFluidState(run, pipe, T0, Pe, Cp, k, Z, a, false, 0.0, visc, cond, Re, false, false);
        if (run.flow.SolverStatus == Status::kPropertyFailure) return;
        sp.OutputGamma[e] = k, sp.OutputZ[e] = Z, sp.OutputASonic[e] = a;
        double R = sp.OutputRg[e];
        sp.OutputRhoStatic[e] = ComputeDensity(run, pipe, Pe, T0, R, Z);
    };
    const int near = sp.JctIndexAtPipeEnd[1] == jct ? 1 : 2, far = 3 - near;
    setEnd(near, P + addedPressure);
    if (nearEndOnly || run.flow.SolverStatus == Status::kPropertyFailure) return;
    // The mean density the body-force term needs comes from both ends at the source state.
    setEnd(far, P + addedPressure);
    if (run.flow.SolverStatus == Status::kPropertyFailure) return;
    sp.PipeDP_Hydro = ComputePipeHydrostaticDP(run, pipe);
    const double Pfar = (near == 1 ? P + sp.PipeDP_Hydro : P - sp.PipeDP_Hydro) + addedPressure;
    setEnd(far, Pfar);
    if (run.flow.SolverStatus == Status::kPropertyFailure) return;
    const int32_t K = sp.JctIndexAtPipeEnd[far];
    if (setFarJct && K > 0) {
        run.net.Jct(K).OutputPressureStag = Pfar;
        SJ(run, K).OutputTemperatureStag = T0;
        SJ(run, K).OutputEnthalpyStag = h0;
    }
}

void SetNoFlowLegState(const NetworkRun& run, int32_t leg, int32_t jct, int16_t end, int16_t& done) {
    const CLegObject& L = run.net.Leg(leg);
    NetworkSolveData& d = run.solve;
    if (d.ClosedEndPressureDiff.size() < static_cast<size_t>(run.net.NumPipes()) + 1)
        d.ClosedEndPressureDiff.resize(static_cast<size_t>(run.net.NumPipes()) + 1, 0.0f);
    const int32_t stop = end == 1 ? L.LastJctIndex() : L.FirstJctIndex();
    const int32_t n = L.NumPipes();
    int32_t cur = jct;
    bool legDone = false, stoppedAtPipe = false;
    int32_t lastPipe = 0;
    done = 0;
    for (int32_t step = 0; step < n; ++step) {
        const int32_t p = L.PipeIndex(end == 1 ? step + 1 : n - step);
        SetupPipe& pipe = run.net.Pipe(p);
        const int32_t N = pipe.GetOtherJctIndex(static_cast<int16_t>(cur));
        const SetupJct& c = run.net.Jct(cur);
        if (((c.Is(T::ControlValve) || c.Is(T::CheckValve) || c.Is(T::ReliefValve)) && c.State == 1) ||
            (c.Is(T::CompressorFan) && c.SpecialConditionSolver == 1)) {
            stoppedAtPipe = true;
            break;
        }
        lastPipe = p;
        double added = 0.0;
        if (c.Is(T::CompressorFan)) {
            if (c.ControlState > 3) {
                added = -GetJctToPipePressureDifference(run.net, cur);
            } else {
                const double w = run.flow.pipe(p).OutputFlowPipe;
                added = CompressorRiseAt(run, cur, std::fabs(w)) * CommonNumbers::GetFlowDirectionSign(w, true);
                if (pipe.DownstreamJctIndex == cur) added = -added;
            }
        }
        if (pipe.ModelStatus == 1) {
            int16_t& st = pipe.SolutionStatus;
            if (st == 8) {
                st = pipe.DownstreamJctIndex == N ? 9 : 10;
            } else if ((st == 10 && end == 1) || (st == 9 && end == 2)) {
                st = 0;
                legDone = true;
            }
            SetNoFlowPipeState(run, cur, p, added, false, true);
            stoppedAtPipe = true;
            break;
        }
        pipe.SolutionStatus = 0;
        SetupJct& nj = run.net.Jct(N);
        const bool passable = IsPassableJct(run.net, N);
        const bool nInlet = pipe.UpstreamJctIndex == N;  // the pipe's end at N is its inlet
        if (passable && IsKnownPressureJct(run.net, N)) {
            SetNoFlowPipeState(run, cur, p, added, false, true);
        } else if (passable) {
            SetNoFlowPipeState(run, cur, p, added, true, false);
            if (!(nj.Is(T::ThreeWayValve) && L.LegType == 6)) {
                if (end == 2 && N == stop) {
                    if (nj.SolutionStatus == 9) nj.SolutionStatus = 0, legDone = true;
                    else if (nj.SolutionStatus == 8 && nj.Pipes.size() == 2) nj.SolutionStatus = 10;
                    else nj.SolutionStatus = 0;
                } else {
                    nj.SolutionStatus = 0;
                }
            }
        } else if (nj.NumLegsAtJct() <= 1) {
            nj.SolutionStatus = 0;
            SetNoFlowPipeState(run, cur, p, added, true, false);
        } else if (end == 1) {
            SetNoFlowPipeState(run, cur, p, added, true, false);
            if (nj.Pipes.size() == 2 && nj.SolutionStatus == 8) nj.SolutionStatus = nj.Pipes[1] < 1 ? 10 : 9;
            else if (nj.SolutionStatus == 10) nj.SolutionStatus = 0, legDone = true;
        } else {
            SetNoFlowPipeState(run, cur, p, added, false, false);
            // The pipe's end at N stands where the walk put it; the closed junction holds the rest.
            const double endAtN = run.flow.pipe(p).OutputPressureStag[nInlet ? 1 : 2];
            if (nj.SolutionStatus == 9) {
                d.ClosedEndPressureDiff[static_cast<size_t>(p)] = static_cast<float>(nj.OutputPressureStag - endAtN);
                nj.SolutionStatus = 0;
                legDone = true;
            } else if (nj.Pipes.size() == 2 && nj.SolutionStatus == 8) {
                d.ClosedEndPressureDiff[static_cast<size_t>(p)] = static_cast<float>(endAtN);
                nj.SolutionStatus = nInlet ? 10 : 9;
            }
        }
        if (run.flow.SolverStatus == Status::kPropertyFailure) return;
        if (!passable && (nj.SpecialConditionSolver == 1 || nj.ModelStatus == 5 || nj.State == 1)) break;
        cur = N;
        if (N == stop) break;
    }
    const bool clean = !stoppedAtPipe && (lastPipe == 0 || run.net.Pipe(lastPipe).SolutionStatus == 0);
    done = legDone || clean ? -1 : 0;
}

namespace {

// Whether the closed-by text names the junction itself ("J" and its number, in any letter case).
bool closedByItself(const SetupJct& j) {
    std::string text = j.JctClosedBy;
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text.find("J" + std::to_string(j.Number)) != std::string::npos;
}

// A control valve hands its pressure to a leg without flow only when it stands open: opened by the user or
// failed open, or closed by other objects while it neither closed itself nor closes when short of inlet pressure
// (unless it always controls). A valve that is controlling holds no pressure for a leg that carries no flow.
bool controlValvePassesPressure(const SetupJct& j) {
    if (j.ModelStatus == 6 || j.ModelStatus == 2) return true;
    if (j.ModelStatus != 3 && j.ModelStatus != 4) return false;
    return !closedByItself(j) && !(j.FailureActionInletSolver != 0 && !j.AlwaysControl);
}

}  // namespace

void SetJctSolutionStatus(const NetworkRun& run) {
    // Flowing legs are solved; legs without flow stand at the pressure of a source at one of their ends.
    const int32_t n = run.net.NumLegs();
    const auto size = static_cast<size_t>(n) + 1;
    std::vector<bool> done(size, false);
    std::vector<std::array<bool, 3>> used(size, {false, false, false});
    for (int32_t k = 1; k <= n; ++k) {
        const CLegObject& L = run.net.Leg(k);
        done[static_cast<size_t>(k)] = !(L.LegType == 6 || L.LegType == 7 || (L.LegType == 3 && L.FlowLeg == 0.0));
    }
    auto joinsFlowingLeg = [&](int32_t J, int32_t k) {
        for (int32_t s : run.net.Jct(J).LegsAtJctSigned) {
            const int32_t M = std::abs(s);
            if (M != k && M >= 1 && M <= n && done[static_cast<size_t>(M)] &&
                !(run.net.Leg(M).LegType == 6 || run.net.Leg(M).LegType == 7))
                return true;
        }
        return false;
    };
    bool changed = true;
    // Every walk uses a fresh leg end, so the passes end after at most two per leg.
    for (int32_t pass = 0; changed && pass <= 2 * n + 1; ++pass) {
        changed = false;
        for (int32_t k = 1; k <= n; ++k) {
            for (int16_t endPoint = 1; endPoint <= 2 && !done[static_cast<size_t>(k)]; ++endPoint) {
                const int32_t J = run.net.Leg(k).JctIndexAtEndPoint(endPoint);
                if (J <= 0 || used[static_cast<size_t>(k)][static_cast<size_t>(endPoint)]) continue;
                const SetupJct& j = run.net.Jct(J);
                bool source = IsPressureKnownForLeg(run.net, k, J) || j.SolutionStatus == 0 ||
                              (j.Is(T::SprayDischarge) && j.SpecialConditionSolver == 0) || joinsFlowingLeg(J, k);
                if (j.SpecialConditionSolver == 1) source = false;
                if (j.Is(T::CompressorFan) && j.SpecialConditionSolver != 2) source = false;
                if (j.Is(T::ControlValve) && j.ValveType != kControlValvePDCV && !controlValvePassesPressure(j))
                    source = false;
                if (IsThreeWayPathClosedForLeg(run.net, k, endPoint)) source = false;
                if (!source) continue;
                run.net.Jct(J).SolutionStatus = 0;
                int16_t walked = 0;
                SetNoFlowLegState(run, k, J, endPoint, walked);
                if (run.flow.SolverStatus == Status::kPropertyFailure) return;
                const bool otherEndWalked = used[static_cast<size_t>(k)][static_cast<size_t>(3 - endPoint)];
                used[static_cast<size_t>(k)][static_cast<size_t>(endPoint)] = true;
                if (walked != 0 || otherEndWalked) done[static_cast<size_t>(k)] = true;
                changed = true;
            }
        }
    }
}

void UpdatePipeWallTemperatureProfiles(const NetworkRun& run) {
    // The march records a pipe in the direction of its flow; results are read in the pipe's own direction.
    FlowSolverData& f = run.flow;
    for (int32_t p = 1; p <= run.net.NumPipes(); ++p) {
        SolverPipe& sp = run.flow.pipe(p);
        if (!(sp.OutputFlowPipe < 0.0)) continue;
        if (p < static_cast<int32_t>(f.PipeSectionResults.size()) && p < static_cast<int32_t>(f.PipeSectionCount.size())) {
            auto& records = f.PipeSectionResults[static_cast<size_t>(p)];
            const auto last = std::min<size_t>(static_cast<size_t>(std::max(f.PipeSectionCount[static_cast<size_t>(p)], 0)) + 1,
                                               records.size());
            std::reverse(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(last));
            for (size_t i = 0; i < last; ++i)
                records[i].Length = static_cast<float>(sp.LengthTotalFeet - records[i].Length);
        }
        if (sp.HeatTransferModel == 2 || sp.HeatTransferModel == 3)
            std::reverse(sp.PipeWallHT.profile.begin(), sp.PipeWallHT.profile.end());
    }
}

void SetLumpedPipeSections(const NetworkRun& run) {
    const int16_t method = run.flow.Settings.Method;
    if (method != 6 && method != 7) return;
    for (int32_t p = 1; p <= run.net.NumPipes(); ++p) {
        SolverPipe& sp = run.flow.pipe(p);
        if (sp.OutputFlowPipe == 0.0) {
            sp.NumCompSections = 1;
            continue;
        }
        const int e = sp.OutputFlowPipe >= 0.0 ? 1 : 2;
        const double T0s = sp.OutputTemperatureStatic[e], Tt0 = sp.OutputTemperatureStag[e];
        const double P0s = sp.OutputPressureStatic[e], M0 = sp.OutputMachNumber[e], ht0 = sp.OutputEnthalpyStag[e];
        const double k = sp.OutputGamma[e] > 1 ? sp.OutputGamma[e] : 1.4;
        const double theta0 = (k + 1) / (2 + (k - 1) * M0 * M0);
        double density = 0, kk = k, a = 0;
        float visc = 0;
        const float Re = ComputeReynoldsNumber(run, p, sp.OutputFlowPipe, T0s, P0s, 0, 0, density, kk, a, visc);
        const double D = sp.IDFeet, L = sp.LengthTotalFeet;
        const double F = ComputeFrictionFactor(run, p, Re) + (p < static_cast<int32_t>(run.flow.PipeLossFactors.size())
                                                                  ? run.flow.PipeLossFactors[static_cast<size_t>(p)]
                                                                  : 0.0) *
                                                                 D / L;
        const int32_t N = sp.NumCompSections;
        for (int32_t j = 1; j < N; ++j) {
            const double x = static_cast<double>(j) / N * L;
            const double phi = F * x / D;
            bool choked = false;
            double Mu = 0, M, Ts, Ps, Tt = Tt0, ht = ht0;
            if (method == 6) {
                M = SolveAdiabaticMachNumber(run, M0, 2, k, static_cast<float>(phi), choked, Mu);
                const double theta = (k + 1) / (2 + (k - 1) * M * M);
                Ps = P0s * M0 / M * std::sqrt(theta / theta0);
                Ts = T0s * theta / theta0;
            } else {
                M = SolveIsothermalMachNumber(run, M0, 2, k, static_cast<float>(phi), choked, Mu, 1.0 / std::sqrt(k));
                Ts = T0s;
                Tt = ComputeStagnationTemperature(run, p, Ts, P0s * M0 / M, M, k, Tt0);
                Ps = P0s * M0 / M;
                const double h = ComputeEnthalpy(run, Ts, Ps, p);
                const double av = ComputeSonicVelocity(run, p, Ts, Ps, sp.OutputZ[e], k, sp.OutputRg[e]);
                if (run.flow.SolverStatus == Status::kPropertyFailure) return;
                ht = h + 0.5 * (av * M) * (av * M) / kGcJ;
            }
            float Cp = 0;
            const double Pt = ComputeStagnationPressure(run, p, Ps, M, k, Tt, Ts, Cp);
            double Z = sp.OutputZ[e];
            RecordPipeSectionResults(run, j, x, p, sp.OutputFlowPipe, Pt, Tt, ht, M, Ts, Ps, Z, 0.0,
                                     static_cast<float>(F), 0.0, 0.0);
        }
    }
}

}  // namespace SOLVMOD
