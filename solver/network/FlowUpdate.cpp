// Leg flows from the new junction pressures: each leg's flow through its resistance, relaxed against the
// previous flow, checked for choking and tested against the flow tolerances; the legs that follow from
// choked neighbours; the progress watch that lowers the flow relaxation; the compressor rises of the legs.
#include "solver/network/NetworkSolve.h"

#include "foundation/Messages.h"
#include "foundation/PolynomialFits.h"
#include "platform/Format.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/JunctionComponents.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/LegTypes.h"
#include "solver/setup/RunReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

int flowUpdateSgn(double x) { return (x > 0) - (x < 0); }

bool upstreamSetsItsOwnPressure(const SetupNetwork& net, int32_t jct) {
    if (jct <= 0) return false;
    const SetupJct& j = net.Jct(jct);
    return (j.Is(T::CompressorFan) && j.ControlState > 4) || IsControllingPRV(net, jct);
}

// A limit on the passes of a loop that repeats while something changes; converged answers need far fewer.
constexpr int32_t kMaxChangePasses = 1000;
// The automatic flow relaxation a run starts with, and the share of its last change a flow pass must stay below
// for the automatic relaxation to take a longer step.
constexpr double kAutomaticFlowRelaxation = 0.5;
constexpr double kClosingIn = 0.7;
// A change this much larger than the last one sends the automatic relaxation back to its start.
constexpr double kGrowing = 1.5;
// The Mach number at which the flow passes march a leg as choked.
constexpr float kMarchMachLimit = 0.99f;
// A leg whose ends stay below this Mach number at its new flow cannot choke: its choke check marches it no more.
constexpr double kFarFromSonic = 0.3;

// A bound on the Mach number of the leg's pipe ends at the flow: the last march's, scaled by the flow and by the
// fall of the lower end pressure since (at one temperature the Mach number goes with the flow over the
// pressure). Infinite when no march of the whole leg in this direction gives one.
double machBoundAtFlow(const NetworkRun& run, const CLegObject& L, double flow) {
    if (L.StatesMarchedAt == 0.0 || flow * L.StatesMarchedAt <= 0.0) return 1e30;
    double largestMach = 0.0, lowestMarched = 1e30;
    for (int32_t i = 1; i <= L.NumPipes(); ++i) {
        const SolverPipe& p = run.flow.Pipes[static_cast<size_t>(L.PipeIndex(i))];
        for (int end = 1; end <= 2; ++end) {
            largestMach = std::max(largestMach, p.OutputMachNumber[static_cast<size_t>(end)]);
            lowestMarched = std::min(lowestMarched, p.OutputPressureStag[static_cast<size_t>(end)]);
        }
    }
    const int32_t first = L.FirstJctIndex(), last = L.LastJctIndex();
    if (first <= 0 || last <= 0) return 1e30;
    const double lowestNow = std::min(run.net.Jct(first).OutputPressureStag, run.net.Jct(last).OutputPressureStag);
    if (!(lowestNow > 0.0) || !(lowestMarched > 0.0) || lowestMarched >= 1e30) return 1e30;
    return largestMach * std::fabs(flow / L.StatesMarchedAt) * std::max(1.0, lowestMarched / lowestNow);
}

// The largest flow through either end junction of the leg: the largest leg flow there or the junction's own flow.
double flowThroughEnds(const SetupNetwork& net, const CLegObject& L) {
    double largest = 0.0;
    for (int32_t J : {static_cast<int32_t>(L.FirstJctIndex()), static_cast<int32_t>(L.LastJctIndex())}) {
        if (J <= 0) continue;
        const SetupJct& j = net.Jct(J);
        largest = std::max(largest, std::fabs(j.FlowJct));
        for (int32_t signedLeg : j.LegsAtJctSigned) largest = std::max(largest, std::fabs(net.Leg(std::abs(signedLeg)).FlowLeg));
    }
    return largest;
}

// Part of a march's state is single precision: what it gives is known to a few units of that precision.
constexpr double kMarchPrecision = 2.0 * std::numeric_limits<float>::epsilon();

}  // namespace

double LegFlowMarchResolution(const NetworkRun& run, int32_t leg) {
    const CLegObject& L = run.net.Leg(leg);
    if (L.LegType != 0 || !(L.ChokeStatus < 2 || L.CriticalPressureStatus == 1)) return 0.0;
    const int32_t first = L.FirstJctIndex(), last = L.LastJctIndex();
    if (first <= 0 || last <= 0) return 0.0;
    const auto pressureFall = [&run](const CLegObject& of) {
        const int32_t a = of.FirstJctIndex(), b = of.LastJctIndex();
        if (a <= 0 || b <= 0) return 0.0;
        return std::fabs(run.net.Jct(a).OutputPressureStag - run.net.Jct(b).OutputPressureStag);
    };
    double endsKnownTo = 0.0;
    for (int32_t J : {first, last}) {
        double largest = 0.0;
        for (int32_t signedLeg : run.net.Jct(J).LegsAtJctSigned) {
            const CLegObject& other = run.net.Leg(std::abs(signedLeg));
            if (other.LegType == 0) largest = std::max(largest, pressureFall(other));
        }
        endsKnownTo += largest;
    }
    const double e = run.net.Jct(first).OutputPressureStag - run.net.Jct(last).OutputPressureStag + L.LawPressureAdd();
    return UnchokedLegFlowSlope(L.RLeg, L.LinearResistanceWithCurve(), L.CLeg, L.CubicLawLinearBelow, e) * kMarchPrecision *
           (std::fabs(e) + endsKnownTo);
}

int32_t SetStaticBoundaryStagnationPressure(const NetworkRun& run, int32_t jct, int32_t leg) {
    int32_t pipe = 0;
    for (int16_t q : run.net.Jct(jct).Pipes)
        if (q != 0 && pipe == 0) pipe = std::abs(q);
    if (pipe <= 0) return run.flow.SolverStatus;
    const int16_t end = GetPipeEndAtJunction(run.net, pipe, jct);
    SolverPipe& sp = run.flow.pipe(pipe);
    SolverJct& s = run.solve.Jcts[static_cast<size_t>(jct)];
    double P0 = sp.OutputPressureStag[end], T0 = sp.OutputTemperatureStag[end], T = sp.OutputTemperatureStatic[end];
    double M = sp.OutputMachNumber[end], Z = sp.OutputZ[end] > 0 ? sp.OutputZ[end] : 1.0;
    double k = sp.OutputGamma[end] > 1 ? sp.OutputGamma[end] : 1.4;
    const double h0 = sp.OutputEnthalpyStag[end];
    const double flow = run.net.Leg(leg).FlowLeg;
    SolvePipeEndStaticState(run, pipe, flow, P0, T0, h0, s.OutputPressureStatic, T, M, Z, k);
    if (run.flow.SolverStatus != 0) return run.flow.SolverStatus;
    const bool isothermal = sp.HeatTransferModel == 1 || run.flow.Settings.Method == 7 || run.solve.AllPipesIsothermal;
    const double limit = isothermal ? 0.99 / std::sqrt(k) : 0.99;
    if (M < limit) {
        const double R = sp.OutputRg[end] > 0 ? sp.OutputRg[end] : Component(run, 1).R;
        const double a = ComputeSonicVelocity(run, pipe, T, s.OutputPressureStatic, Z, k, R);
        const double h = ComputeEnthalpy(run, T, s.OutputPressureStatic, pipe);
        if (run.flow.SolverStatus == Status::kPropertyFailure) return run.flow.SolverStatus;
        run.net.Jct(jct).OutputPressureStag = P0;
        s.OutputEnthalpyStag = h + (M * a) * (M * a) / 2.0 / kGcJ;
        s.OutputTemperatureStag = ComputeStagnationTemperature(run, pipe, T, s.OutputPressureStatic, M, k, T0);
    }
    return run.flow.SolverStatus;
}

void ComputeLegFlowFromPressures(const NetworkRun& run, int32_t legIndex, double& flow) {
    CLegObject& L = run.net.Leg(legIndex);
    const bool forward = L.FlowLeg >= 0.0;
    const int32_t up = forward ? L.FirstJctIndex() : L.LastJctIndex();
    const int32_t down = forward ? L.LastJctIndex() : L.FirstJctIndex();
    if (L.LegType != 0) {
        flow = (L.LegType == 6 || L.LegType == 7) ? 0.0 : L.FlowLeg;
        return;
    }
    if (L.ChokeStatus == 3 || L.ChokeStatus == 4) {
        flow = L.FlowLeg;
        return;
    }
    if (down > 0 && run.net.Jct(down).Is(T::AssignedPressure) &&
        run.solve.Jcts[static_cast<size_t>(down)].Stagnation == 1 && L.FlowLeg != 0.0) {
        if (SetStaticBoundaryStagnationPressure(run, down, legIndex) != 0) {
            flow = L.FlowLeg;
            return;
        }
    }
    const double Pup = run.net.Jct(up).OutputPressureStag, Pdown = run.net.Jct(down).OutputPressureStag;
    if (L.ChokeStatus == 2) {
        flow = L.RLegChoke != 0.0 ? flowUpdateSgn(L.FlowLeg == 0 ? 1.0 : L.FlowLeg) * Pup / L.RLegChoke : L.FlowLeg;
    } else {
        double e;
        if (upstreamSetsItsOwnPressure(run.net, up)) {
            const int32_t pipe = forward ? L.PipeIndex(1) : L.PipeIndex(L.NumPipes());
            const int16_t end = GetPipeEndAtJunction(run.net, pipe, up);
            e = run.flow.pipe(pipe).OutputPressureStag[end > 0 ? end : 1] - Pdown + L.LawPressureAdd();
        } else {
            e = forward ? Pup - Pdown + L.LawPressureAdd() : Pup - Pdown - L.LawPressureAdd();
        }
        const double magnitude = std::fabs(UnchokedLegFlow(L.RLeg, L.LinearResistanceWithCurve(), L.CLeg, L.CubicLawLinearBelow, e));
        flow = L.FlowLeg == 0.0 ? flowUpdateSgn(e) * magnitude : flowUpdateSgn(e * L.FlowLeg) * magnitude;
    }
    if (!L.BackFlowAllowedInLeg && flow < 0.0) flow = L.SmallFlow;
}

namespace {

// The share of the step from a leg's flow `o` to the flow `q` its end pressures (`drop` psid apart, first end
// less last) give that the pass takes: the relaxation `c`, or less where the flow swings back past where it
// started. A leg whose loss grows much faster than the square of its flow (a compressible line well on its way to
// sonic) gives, from the resistance marched at one flow, a flow far past its answer on the other side; a relaxation
// that suits the network's other legs keeps it swinging for hundreds of passes. The last two passes' secant of q
// over o, with the last q scaled to this pass's drop as a square-law leg would scale it (so that a move of the
// network's pressures is not read as the leg's own swing), gives the step that lands on the answer. It only ever
// shortens the relaxed step, and only where the swing is steeper than the step: a leg that contracts anyway moves
// as before.
double relaxedStepShare(NetworkSolveData& d, int32_t leg, double o, double q, double drop, double c) {
    auto& passes = d.LastLegFlowPasses;
    if (passes.size() <= static_cast<size_t>(leg)) passes.resize(static_cast<size_t>(leg) + 1);
    NetworkSolveFresh::LegFlowPass& last = passes[static_cast<size_t>(leg)];
    double share = c;
    if (last.seen && (q - o) * (last.fromPressures - last.entering) < 0.0 && o != last.entering &&
        drop * last.drop > 0.0) {
        const double slope = (q - last.fromPressures * std::sqrt(drop / last.drop)) / (o - last.entering);
        if (slope < -1.0) share = std::min(c, 1.0 / (1.0 - slope));
    }
    last = {o, q, drop, true};
    return share;
}

}  // namespace

void FollowFlowChangeWithRelaxation(const NetworkRun& run, double maxAbs, bool chokedSeen) {
    NetworkSolveData& d = run.solve;
    const double last = d.LastFlowAbsChange;
    d.LastFlowAbsChange = maxAbs;
    if (d.RelaxFixed || d.Settings.RelaxationType != 0 || d.FlowRelaxSolver < kAutomaticFlowRelaxation) return;
    if (chokedSeen || maxAbs > kGrowing * last) d.FlowRelaxSolver = kAutomaticFlowRelaxation;
    else if (maxAbs < kClosingIn * last) d.FlowRelaxSolver = std::min(1.0, 1.5 * d.FlowRelaxSolver);
    // The pressure steps follow: a half step leaves half the last correction in the pressures when the pressure
    // loop stops, and the flows from them carry that into the next pass.
    d.PresRelaxSolver = d.FlowRelaxSolver;
}

void CheckFlowProgress(const NetworkRun& run, double maxAbs, double maxRel, bool showLabels) {
    (void)run.net;
    NetworkSolveData& d = run.solve;
    const NetworkSolveSettings& s = d.Settings;
    ++d.NonProgressCount;
    if ((s.FlowTolType != 1 && maxAbs < d.BestFlowAbsChange) || (s.FlowTolType != 0 && maxRel < d.BestFlowRelChange)) {
        d.NonProgressCount = 0;
        if (s.FlowTolType != 1 && maxAbs < d.BestFlowAbsChange) d.BestFlowAbsChange = maxAbs;
        if (s.FlowTolType != 0 && maxRel < d.BestFlowRelChange) d.BestFlowRelChange = maxRel;
        return;
    }
    const bool automatic = s.AutoRelax || s.RelaxationType == 0;
    if (d.NonProgressCount > s.AutoDetect && automatic) {
        struct Step { double above, to; const char* text; };
        static const Step steps[] = {{0.1, 0.1, "Flow rate relaxation lowered to 0.1"},
                                     {0.05, 0.05, "Flow rate relaxation lowered to 0.05"},
                                     {0.01, 0.01, "Flow rate relaxation lowered to 0.01"},
                                     {0.005, 0.005, "Flow rate relaxation lowered to 0.005"},
                                     {0.001, 0.001, "Flow rate relaxation lowered to 0.001"}};
        bool stepped = false;
        for (const Step& st : steps) {
            if (d.FlowRelaxSolver > st.above) {
                d.FlowRelaxSolver = st.to;
                if (st.to > 0.001) d.NonProgressCount = 0;
                if (showLabels) {
                    d.RelaxationCaption = std::string("Automatic: ") + st.text;
                    ShowRelaxationCaption(d.RelaxationCaption);
                }
                stepped = true;
                break;
            }
        }
        if (!stepped) {
            if (d.OptimizationMethod == 5 || (d.OptimizerPhase == 2 && d.OptimizationMethod >= 6 && d.OptimizationMethod <= 9))
                d.AbandonSolve = true;
            if (d.NonProgressCount > s.SolverNonProgress && d.OptimizerPhase > 0) {
                run.flow.SolverStatus = -106;
                ResetRelaxation(run, true);
            }
        }
        if (s.FlowTolType != 0 && d.FlowRelTolSolver > d.FlowRelaxSolver / 100.0) {
            d.FlowRelTolSolver = d.FlowRelaxSolver / 100.0;
            ShowLoweredFlowTolerance(d.FlowRelTolSolver);
            if (showLabels) {
                RunReport::AddMessage(run.report, "Relative flow tolerance lowered to " +
                                      platform::formatWithMask(d.FlowRelTolSolver, "0.0#####E+00") +
                                      " because relaxation was reduced automatically.");
            }
        }
    } else if (d.NonProgressCount > s.SolverNonProgress && d.OptimizerPhase > 0) {
        run.flow.SolverStatus = -106;
    }
}

void UpdateLegFlows(const NetworkRun& run, bool& converged, int32_t k, int32_t iter, bool& chokedSeen, bool show,
                    bool showLabels) {
    NetworkSolveData& d = run.solve;
    chokedSeen = false;
    const int32_t n = run.net.NumLegs();
    std::vector<double> old(static_cast<size_t>(n) + 1);
    for (int32_t L = 1; L <= n; ++L) old[static_cast<size_t>(L)] = run.net.Leg(L).FlowLeg;
    UpdateCompressorControlHeads(run);
    const bool volumesWeighed = UpdateVolumetricBoundaryFlows(run);
    if (UpdateVolumetricCompressorLegFlows(run.net, PhysicsOf(run)) || volumesWeighed) {
        ResetSumLegTypes(run.net);
        SetLegTypes(run.net);
        AssignLegFlowGroups(run.net);
        UpdateDependentLegFlows(run.net);
    }
    bool absFailed = false, relFailed = false;
    double maxAbs = 0.0, maxRel = 0.0;
    int32_t absLeg = 0, relLeg = 0;
    const double c = d.FlowRelaxSolver;
    // The choke check's march also leaves the pipe ends at the new flow for the output. Under a small relaxation
    // (a machine on its curve) the new flow still differs from the one the resistances were marched at by as much
    // as the flow tolerance, so every leg is marched again there.
    const bool skipFarFromSonic = c >= kAutomaticFlowRelaxation;
    for (int32_t Li = 1; Li <= n; ++Li) {
        CLegObject& L = run.net.Leg(Li);
        const double o = old[static_cast<size_t>(Li)];
        const bool chokedBefore = L.ChokeStatus > 1;
        double q = 0.0;
        ComputeLegFlowFromPressures(run, Li, q);
        if (L.LegType < 1) {
            if (q == 0.0 || L.ChokeStatus > 1) L.FlowLeg = q;
            else if (L.dPAddLegWithCurve() != 0.0) L.FlowLeg = q + (1.0 - c) * (o - q);
            else {
                const double drop = run.net.Jct(L.FirstJctIndex()).OutputPressureStag -
                                    run.net.Jct(L.LastJctIndex()).OutputPressureStag;
                L.FlowLeg = q + (1.0 - relaxedStepShare(d, Li, o, q, drop, c)) * (o - q);
            }
        } else {
            L.FlowLeg = q;
        }
        if (L.LegType == 0 &&
            !(skipFarFromSonic && L.ChokeStatus == 0 && machBoundAtFlow(run, L, L.FlowLeg) < kFarFromSonic)) {
            double q2 = L.FlowLeg;
            bool changed = false;
            CheckLegChoking(run, Li, q2, changed, 0.99f);
            if (run.flow.SolverStatus != 0) return;
            if (changed) {
                chokedSeen = true;
                ShowRunTime(run.display);
                if (q2 == 0.0 || L.ChokeStatus > 1) L.FlowLeg = L.LegType == 6 ? 0.0 : q2;
                else if (flowUpdateSgn(q2) == flowUpdateSgn(L.FlowLeg)) L.FlowLeg = q2 + (1.0 - c) * (o - q2);
                else L.FlowLeg = q2;
            } else if (L.ChokeStatus > 1) {
                L.FlowLeg = q2;
            }
            // A leg that stays choked passes the flow its choke sets, which the search finds to its own tolerance
            // and no closer: found again from where the last search ended, it moves within that tolerance from
            // pass to pass, and a flow tolerance below it would never pass. The flow found before stands.
            if (chokedBefore && L.ChokeStatus > 1 && !changed && o * L.FlowLeg > 0.0 &&
                std::fabs(L.FlowLeg - o) <= kLegFlowSearchTolerance * std::fabs(o))
                L.FlowLeg = o;
        }
        const double change = L.FlowLeg - o;
        if (std::fabs(change) > d.FlowAbsTolSolver) absFailed = true;
        // A leg on a line of next to no flow in a meshed network has a loss of a few units in the last place of
        // its end pressures, and its flow moves by as much as their rounding moves it from one pass to the next
        // (one unit of either pressure can move it by a tenth). Such a change is no change the iterations can
        // remove, and its relative size says nothing of how far the solve still has to go.
        bool relativeChange = o != 0.0 ? std::fabs(change / o) > d.FlowRelTolSolver : std::fabs(change) > d.FlowRelTolSolver;
        if (relativeChange && std::fabs(change) <= LegFlowResolution(run, Li)) relativeChange = false;
        // A leg that carries next to nothing of what flows through its end junctions (in a lattice, a line
        // between two nearly equal pressures) has a flow set by differences of its end pressures far below the
        // pressure loop's tolerance: it changes by a large part of itself from pass to pass while the flows it
        // joins have long settled. Its change is held to a tenth of the flow tolerance of those flows.
        if (relativeChange && std::fabs(change) <= 0.1 * d.FlowRelTolSolver * flowThroughEnds(run.net, L))
            relativeChange = false;
        // Below the small flow a march's loss is under the march's own tolerance: a flow that stays there (a line
        // that carries nothing, flipping sign with the rounding of its end pressures) has no relative change
        // the iterations could remove.
        if (relativeChange && std::fabs(o) < kSmallLegFlow && std::fabs(L.FlowLeg) < kSmallLegFlow) relativeChange = false;
        // Nor is a change below what the marches resolve of the leg's flow (see LegFlowMarchResolution): a leg of
        // next to no loss between legs of large ones keeps moving by that much, a little more or less from pass to
        // pass, and a run that waited for it would stop when the last digits of the marches happen to allow. It is
        // held to the flow tolerance of the flows at the leg's ends: towards no flow the slope, and with it the
        // resolution, grows without bound, while a rung between two lines must still settle to what they carry.
        if (relativeChange &&
            std::fabs(change) <= std::min(LegFlowMarchResolution(run, Li), d.FlowRelTolSolver * flowThroughEnds(run.net, L)))
            relativeChange = false;
        if (relativeChange) relFailed = true;
        if (std::fabs(change) >= maxAbs) maxAbs = std::fabs(change), absLeg = Li;
        const double rel = std::fabs(o) > 1e-20 ? std::fabs(change / o) : std::fabs(change);
        if ((relativeChange || rel <= d.FlowRelTolSolver) && rel >= maxRel) maxRel = rel, relLeg = Li;
        if (PollPauseCancel(run)) return;
        ShowRunTimeThrottled(run.display);
    }
    converged = PassesByToleranceType(d.Settings.FlowTolType, absFailed, relFailed) && !chokedSeen;
    FollowFlowChangeWithRelaxation(run, maxAbs, chokedSeen);
    UpdateDependentLegFlows(run.net);
    UpdateChokeDependentLegFlows(run);
    CopyLegFlowsToPipes(run.net, 0);
    for (int32_t p = 1; p <= run.net.NumPipes() && p < static_cast<int32_t>(run.flow.Pipes.size()); ++p)
        run.flow.Pipes[static_cast<size_t>(p)].OutputFlowPipe = run.net.Pipe(p).OutputFlowPipe;
    UpdateValveCurveCdA(run);
    CheckFlowProgress(run, maxAbs * d.FlowAbsDisplayFactor, maxRel, showLabels);
    const IterationValues counts =
        IterationCounts(d.TotalPressureIterations, d.TotalEnergyIterations, d.TotalIterations + iter,
                        d.TotalConcIterations, d.Settings.FlowBalance, d.Settings.EnergyBalance,
                        d.Settings.ConcentrationBalance);
    if (show) ShowIterationValues(run.display, ChangeKind::Flow, counts, maxRel, maxAbs * d.FlowAbsDisplayFactor);
    if (show && d.Settings.KeepIterationHistory && !PollPauseCancel(run)) {
        // A leg is named by its first pipe.
        const auto pipeOf = [&](int32_t leg) {
            return leg > 0 && run.net.Leg(leg).NumPipes() > 0 ? run.net.Pipe(run.net.Leg(leg).PipeIndex(1)).Number : 0;
        };
        const bool first = d.IterationHistoryIndex == 0;
        IterationHistoryRecord& r = NextIterationHistoryRecord(d, 'F', counts, maxRel, maxAbs * d.FlowAbsDisplayFactor,
                                                               pipeOf(absLeg), pipeOf(relLeg));
        if (first) r.LocalCount = k;
    }
}

int32_t UpdateChokeDependentLegFlows(const NetworkRun& run) {
    const int32_t n = run.net.NumLegs();
    std::vector<double> old(static_cast<size_t>(n) + 1), upper(static_cast<size_t>(n) + 1, 1e30),
        lower(static_cast<size_t>(n) + 1, -1e30);
    bool anyChoked = false;
    for (int32_t L = 1; L <= n; ++L) {
        old[static_cast<size_t>(L)] = run.net.Leg(L).FlowLeg;
        if (run.net.Leg(L).ChokeStatus == 1) run.net.Leg(L).ChokeStatus = 0;
        if (run.net.Leg(L).LegType == 0 && run.net.Leg(L).ChokeStatus >= 1) anyChoked = true;
    }
    if (!anyChoked) return 0;
    // The flow a junction adds of its own: a branch's or separator's, less what a spray or relief valve lets out.
    auto ownFlow = [&run](int32_t J) {
        const SetupJct& j = run.net.Jct(J);
        if ((j.Is(T::Branch) || j.Is(T::Separator)) && j.FlowJct != 0.0) return j.FlowJct;
        if (j.Is(T::SprayDischarge) && IsJunctionOpen(run.net, J)) return -run.losses.jct(J).FlowOut;
        if (j.Is(T::ReliefValve) && j.ValveType == 3 && IsJunctionOpen(run.net, J)) return -run.losses.jct(J).MDotSpray;
        return 0.0;
    };
    // The largest flow each leg was marched at without choking: with its inlet pressure fixed during the update,
    // a leg that passes a flow passes any smaller one in the same direction, so it is marched again only beyond.
    std::vector<double> passesForward(static_cast<size_t>(n) + 1, 0.0), passesBackward(static_cast<size_t>(n) + 1, 0.0);
    // A leg's choked flow is searched once an update in each direction: the bound it sets stands for the update.
    // Searched again each pass, a leg whose march still choked below the bound (the choke moved with the states
    // left by the search) set it anew, counted as a change of status and kept the update going to its limit,
    // a search of up to the local iteration limit of marches every pass.
    std::vector<char> searchedForward(static_cast<size_t>(n) + 1, 0), searchedBackward(static_cast<size_t>(n) + 1, 0);
    // A balance fixes a leg from its neighbours, so along a chain of dependent legs each pass settles one more:
    // once no leg changes its status, as many passes as there are dependent legs settle any chain. Flows still
    // moving after that go round a loop of dependent legs, which no balance fixes, and more passes only diffuse
    // them.
    auto dependentLegs = [&]() {
        int32_t count = 0;
        for (int32_t Li = 1; Li <= n; ++Li)
            if (run.net.Leg(Li).LegType == 0 && run.net.Leg(Li).ChokeStatus == 1) ++count;
        return count;
    };
    int32_t settleBy = kMaxChangePasses;
    bool changed = true;
    // The leg whose flow moved last, and by how much: what a pass limit reached is told by.
    int32_t lastMoved = 0;
    double lastChange = 0.0;
    int32_t passes = 0;
    for (; changed && passes < settleBy; ++passes) {
        changed = false;
        bool statusChanged = false;
        for (int32_t Li = 1; Li <= n; ++Li) {
            CLegObject& L = run.net.Leg(Li);
            if (L.LegType != 0) continue;
            bool fixed = false;
            double fixedFlow = 0.0;
            for (int endPoint = 1; endPoint <= 2; ++endPoint) {
                const int32_t J = L.JctIndexAtEndPoint(static_cast<int16_t>(endPoint));
                if (J <= 0 || IsPressureKnownForLeg(run.net, Li, J)) continue;
                const SetupJct& j = run.net.Jct(J);
                // Behind a valve or machine that holds a pressure, no neighbour's flow can be taken as settled.
                const bool holdsPressure = IsControllingPRV(run.net, J) || IsControllingPSV(run.net, J) ||
                                           (j.Is(T::CompressorFan) && j.ControlState > 4);
                double q = ownFlow(J);
                bool chokedNeighbour = false, undetermined = false;
                for (int32_t signedLeg : j.LegsAtJctSigned) {
                    const int32_t M = std::abs(signedLeg);
                    if (M == Li) continue;
                    const CLegObject& other = run.net.Leg(M);
                    q += (signedLeg > 0 ? 1.0 : -1.0) * other.FlowLeg;
                    if (other.LegType == 0 || holdsPressure) {
                        if (other.LegType == 0 && other.ChokeStatus >= 1) chokedNeighbour = true;
                        else undetermined = true;
                    }
                }
                if (!chokedNeighbour || undetermined || L.ChokeStatus >= 2) continue;
                if (L.ChokeStatus == 0) {
                    L.ChokeStatus = 1;
                    changed = statusChanged = true;
                }
                const double value = endPoint == 1 ? q : -q;
                fixedFlow = fixed ? 0.5 * (fixedFlow + value) : value;
                fixed = true;
            }
            if (fixed) {
                const size_t i = static_cast<size_t>(Li);
                const double before = L.FlowLeg;
                L.FlowLeg = std::clamp(fixedFlow, lower[i], upper[i]);
                const bool growing = (L.ChokeStatus == 1 && L.FlowLeg > 0.0 && L.FlowLeg > old[i]) ||
                                     (L.FlowLeg < 0.0 && L.FlowLeg < old[i]);
                const bool passedBefore = L.FlowLeg > 0.0 ? L.FlowLeg <= passesForward[i] : L.FlowLeg >= passesBackward[i];
                char& searched = L.FlowLeg > 0.0 ? searchedForward[i] : searchedBackward[i];
                if (growing && !passedBefore && !searched && L.FlowLeg > lower[i] && L.FlowLeg < upper[i]) {
                    // A flow the balance pushes up may be more than the leg can pass: its choked flow bounds it.
                    const int32_t status = L.ChokeStatus;
                    double endP0 = 0.0;
                    bool choked = false;
                    int32_t pipe = 0;
                    MarchLeg(run, Li, L.FlowLeg, endP0, choked, pipe, kMarchMachLimit);
                    if (run.flow.SolverStatus != 0) return passes + 1;
                    if (choked) {
                        searched = 1;
                        const double c = SolveLegFlow(run, Li);
                        if (run.flow.SolverStatus != 0) return passes + 1;
                        if (c > 0.0) upper[i] = 0.99 * c;
                        else lower[i] = 0.99 * c;
                        if (L.ChokeStatus >= 2) L.FlowLeg = c;
                        if (status >= L.ChokeStatus) L.ChokeStatus = status;
                        changed = statusChanged = true;
                    } else if (L.FlowLeg > 0.0) {
                        passesForward[i] = L.FlowLeg;
                    } else {
                        passesBackward[i] = L.FlowLeg;
                    }
                }
                if (before != 0.0 && L.FlowLeg != 0.0) {
                    const double ratio = L.FlowLeg / before;
                    if (ratio > 1.00001 || ratio < 1.0 / 1.00001) {
                        changed = true;
                        lastMoved = Li;
                        lastChange = std::fabs(ratio - 1.0);
                    }
                } else if (before != L.FlowLeg) {
                    changed = true;
                    lastMoved = Li;
                    lastChange = 1.0;
                }
                CopyLegFlowsToPipes(run.net, Li);
            } else if (L.ChokeStatus == 1) {
                L.ChokeStatus = 0;
                changed = statusChanged = true;
            }
        }
        if (statusChanged) settleBy = kMaxChangePasses;
        else if (settleBy == kMaxChangePasses) settleBy = std::min(kMaxChangePasses, passes + 2 + dependentLegs());
    }
    if (changed && passes >= settleBy) {
        // Named by the leg that still moved: its first pipe, and its last when it has more than one.
        std::string text = "Choke Dependent Flow";
        int32_t object = 0;
        if (lastMoved > 0) {
            const CLegObject& L = run.net.Leg(lastMoved);
            const int32_t first = std::abs(L.PipeIndex(1)), last = std::abs(L.PipeIndex(L.NumPipes()));
            object = -first;
            if (last != first)
                text += " of its leg (pipes " + std::to_string(run.net.Pipe(first).Number) + " to " +
                        std::to_string(run.net.Pipe(last).Number) + ")";
        }
        RecordLocalIterationFailure(run, object, text, 220, lastMoved > 0 ? lastChange : 1.0, 1e-5);
    }
    return passes;
}

void ClearLegCompressorRise(SetupNetwork& net, int32_t leg) {
    if (leg == -1) {
        for (int32_t L = 1; L <= net.NumLegs(); ++L) net.Leg(L).CompressorDPArray = net.Leg(L).CompressorDPSlope = 0.0;
    } else if (leg > 0 && leg <= net.NumLegs()) {
        net.Leg(leg).CompressorDPArray = net.Leg(leg).CompressorDPSlope = 0.0;
    }
}

void UpdateValveCurveCdA(const NetworkRun& run) {
    const JunctionLossData& losses = run.losses;
    const auto usesCurve = [&](int32_t j) {
        return run.net.Jct(j).Is(T::Valve) && static_cast<int32_t>(losses.Jcts.size()) > j &&
               losses.Jcts[static_cast<size_t>(j)].LossType == 0 &&
               losses.Jcts[static_cast<size_t>(j)].SpecialLossType != 0;
    };
    for (int32_t j = 1; j <= run.net.NumJcts(); ++j) {
        if (!usesCurve(j)) continue;
        SetupJct& jct = run.net.Jct(j);
        SolverJunction& valve = run.losses.jct(j);
        int32_t pipes[2] = {0, 0};
        int found = 0;
        for (int16_t p : jct.Pipes)
            if (p != 0 && found < 2) pipes[found++] = std::abs(p);
        if (pipes[0] <= 0) continue;
        const bool exitValve = IsExitJct(run.net, j);
        const SolverPipe& in = run.flow.pipe(pipes[0]);
        const double Pin = in.OutputPressureStag[2];
        double Pout = jct.OutputPressureStag;
        if (!exitValve) Pout = pipes[1] > 0 ? run.flow.pipe(pipes[1]).OutputPressureStag[1] : 0.0;
        double CdA = 0.0;
        const double r = Pout > 0.0 ? Pin / Pout : 0.0;
        if (r > 1.0) {
            // The curve gives the valve's flow parameter against the pressure ratio across it; over the sonic
            // flow parameter of the inlet state it is the effective area.
            const std::vector<float> c(valve.SpecialCurve.begin(), valve.SpecialCurve.end());
            const double x = CommonNumbers::SolvePolynomialNewton(c, static_cast<float>(r));
            const double k = in.OutputGamma[2] > 1.0 ? in.OutputGamma[2] : 1.4;
            const double Z = in.OutputZ[2] > 0.0 ? in.OutputZ[2] : 1.0;
            const double F =
                GetIsentropicFlowParameter(1.0, k, Z, in.OutputRg[2] > 0.0 ? in.OutputRg[2] : Component(run, 1).R);
            CdA = F != 0.0 ? std::fabs(x / r / F) : 0.0;
        }
        valve.CdASolver = CdA;
        // The march takes the valve's loss as that of a restriction of this area.
        valve.JctLossCoefficients[0] = static_cast<float>(CdA);
        valve.JctLossFactorResult =
            ComputeRestrictionLossFactor(run, j, run.net.Pipe(pipes[0]).OutputFlowPipe, pipes[0]);
        // The curve holds the valve's choking: its leg is no longer choked on its own account.
        const int32_t leg = exitValve ? (jct.NumLegsAtJct() > 0 ? std::abs(jct.LegsAtJctSigned[0]) : 0) : jct.JctInWhichLeg;
        if (leg > 0 && leg <= run.net.NumLegs()) {
            CLegObject& L = run.net.Leg(leg);
            if (L.ChokeStatus == 3 || L.ChokeStatus == 4) L.ChokeStatus = 2;
        }
    }
}

void UpdateCompressorLegPressureRise(const NetworkRun& run) {
    ClearLegCompressorRise(run.net, -1);
    for (int32_t j = 1; j <= run.net.NumJcts(); ++j) {
        const SetupJct& jct = run.net.Jct(j);
        if (!jct.Is(T::CompressorFan) || jct.ControlState >= 4 || IsFlowSetCompressor(run.net, j)) continue;
        if (jct.JctInWhichLeg <= 0) continue;
        CLegObject& L = run.net.Leg(jct.JctInWhichLeg);
        const double q = L.FlowLeg;
        L.CompressorDPArray += CompressorRiseAlongLeg(run, j, jct.JctInWhichLeg, q);
        // The tangent by a central difference: the curve is in whatever flow the machine's data use, the
        // suction density between.
        const double dq = std::max(1e-4 * std::fabs(q), 1e-6);
        L.CompressorDPSlope += (CompressorRiseAlongLeg(run, j, jct.JctInWhichLeg, q + dq) -
                                CompressorRiseAlongLeg(run, j, jct.JctInWhichLeg, q - dq)) /
                               (2.0 * dq);
        L.CompressorFlowAtRise = q;
    }
    // Every machine's power and efficiency at this iteration's state; a machine run from efficiency data
    // compresses at that efficiency in the next march.
    for (int32_t j = 1; j <= run.net.NumJcts(); ++j)
        if (run.net.Jct(j).Is(T::CompressorFan) && static_cast<int32_t>(run.solve.Jcts.size()) > j)
            ComputeCompressorPower(run, j);
}

}  // namespace SOLVMOD
