// Junction mixing: the stagnation enthalpy where streams meet is the flow-weighted mean of what arrives, and
// the fluid's composition is mixed the same way; an energy pass and a concentration pass test the change.
#include "solver/network/NetworkSolve.h"

#include "foundation/NumericUtilities.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/JunctionComponents.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionRoles.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

int sgn(double x) { return (x > 0) - (x < 0); }

SolverJct& energyBalanceSJ(const NetworkRun& run, int32_t jct) { return run.solve.Jcts[static_cast<size_t>(jct)]; }

// The leg's pipe at the junction: its first pipe where the leg starts (signed number not positive), else its last.
int32_t endPipeAt(const SetupNetwork& net, int32_t signedLeg) {
    const CLegObject& L = net.Leg(std::abs(signedLeg));
    if (L.NumPipes() < 1) return 0;
    return signedLeg <= 0 ? L.PipeIndex(1) : L.PipeIndex(L.NumPipes());
}

bool legFlowsInto(const SetupNetwork& net, int32_t signedLeg) {
    const CLegObject& L = net.Leg(std::abs(signedLeg));
    return L.FlowLeg != 0.0 && sgn(signedLeg) == sgn(L.FlowLeg);
}

bool isTempSourceOtherThanBranch(const SetupNetwork& net, int32_t jct) {
    const SetupJct& j = net.Jct(jct);
    if (j.Is(T::Branch)) return false;
    if (j.Is(T::Tank) || j.Is(T::AssignedPressure)) return j.NumberOfPipes() <= 1 || !j.BalanceEnergy;
    if (j.Is(T::AssignedFlow)) return j.FlowPosition == 0;
    return false;
}

// A tank or a set pressure fixes its own state: two pipes that both leave it (or both enter it) each take that state
// at their own velocity and static pressure. With the generalized enthalpy's pressure term their ends' stagnation
// enthalpies then differ for good, by far more than the relative tolerance of an enthalpy near its reference's zero,
// so such a junction (or one not asked to balance energy) keeps no balance between them.
bool fixedStateKeepsNoBalance(const NetworkRun& run, const SetupJct& j, int32_t jct, int32_t p1, int32_t p2) {
    return (j.Is(T::Tank) || j.Is(T::AssignedPressure)) &&
           (!j.BalanceEnergy || GetPipeEndAtJunction(run.net, p1, jct) == GetPipeEndAtJunction(run.net, p2, jct));
}

// Both pipes of a two-pipe junction carry one stagnation enthalpy within the enthalpy tolerance.
bool checkEnergyBalanceJct(const NetworkRun& run, int32_t jct) {
    const SetupJct& j = run.net.Jct(jct);
    if (!j.JctClosedBy.empty()) return true;
    int32_t pipes[2]{}, found = 0;
    for (int16_t p : j.Pipes)
        if (p != 0 && found < 2) pipes[found++] = std::abs(p);
    if (found < 2) return true;
    if (fixedStateKeepsNoBalance(run, j, jct, pipes[0], pipes[1])) return true;
    double h[2];
    for (int i = 0; i < 2; ++i) {
        if (!run.net.Pipe(pipes[i]).PipeClosedBy.empty()) return true;
        h[i] = run.flow.pipe(pipes[i]).OutputEnthalpyStag[GetPipeEndAtJunction(run.net, pipes[i], jct)];
    }
    const NetworkSolveData& d = run.solve;
    const double diff = std::fabs(h[0] - h[1]);
    const bool absFailed = diff > d.EnthAbsTolSolver;
    const bool relFailed = h[0] != 0.0 ? diff / std::fabs(h[0]) > d.EnthRelTolSolver : diff > d.EnthRelTolSolver;
    return PassesByToleranceType(d.Settings.EnthTolType, absFailed, relFailed);
}

}  // namespace

bool CheckEnergyBalanceJct(const NetworkRun& run, int32_t jct) {
    const SetupJct& j = run.net.Jct(jct);
    if (!j.JctClosedBy.empty() || j.SpecialCondition == 1 || !run.solve.Settings.EnergyBalance) return true;
    const auto pipeAt = [&](size_t slot) { return slot < j.Pipes.size() ? std::abs(j.Pipes[slot]) : 0; };
    const int32_t p1 = pipeAt(0), p2 = pipeAt(1);
    if (p1 < 1 || p2 < 1 || p1 > run.net.NumPipes() || p2 > run.net.NumPipes()) return true;
    if (!run.net.Pipe(p1).PipeClosedBy.empty() || !run.net.Pipe(p2).PipeClosedBy.empty()) return true;
    const int16_t e1 = GetPipeEndAtJunction(run.net, p1, jct), e2 = GetPipeEndAtJunction(run.net, p2, jct);
    if (fixedStateKeepsNoBalance(run, j, jct, p1, p2)) return true;
    if (run.flow.pipe(p2).HeatTransferModel == 1) return true;
    if (CommonNumbers::IsWithinRatio(run.flow.pipe(p1).OutputEnthalpyStag[e1], run.flow.pipe(p2).OutputEnthalpyStag[e2],
                                     0.999))
        return true;
    // A leg that passes its choked flow has no energy balance of its own to keep.
    const int32_t leg = run.net.Pipe(p1).PipeInWhichLeg;
    return leg >= 1 && leg <= run.net.NumLegs() &&
           run.net.Leg(leg).ChokeStatus == static_cast<int32_t>(LegChokeStatus::ChokeExceed);
}

int32_t GetJctLowestFlowGroup(const SetupNetwork& net, int32_t jct) {
    const SetupJct& j = net.Jct(jct);
    if (j.LegsAtJctSigned.empty()) return j.JctInWhichLeg > 0 ? net.Leg(j.JctInWhichLeg).FlowGroup : 3;
    int32_t lowest = 3;
    for (int32_t signedLeg : j.LegsAtJctSigned) lowest = std::min(lowest, net.Leg(std::abs(signedLeg)).FlowGroup);
    return lowest;
}

namespace {

// Mixes junction J from the streams that arrive, each moved on by shiftOf(its signed leg); the temperature only
// when asked. Returns whether the enthalpy moved beyond rounding.
template <class ShiftOf>
bool mixJunction(const NetworkRun& run, int32_t J, bool withTemperature, const ShiftOf& shiftOf) {
    const SetupJct& j = run.net.Jct(J);
    if (j.NumOpenLegsAtJct() < 2 || energyBalanceSJ(run, J).IsDynamicMixture || isTempSourceOtherThanBranch(run.net, J))
        return false;
    double sum = 0.0, mass = 0.0, shifted = 0.0;
    int32_t count = 0, lastPipe = 0;
    for (int32_t signedLeg : j.LegsAtJctSigned) {
        const CLegObject& L = run.net.Leg(std::abs(signedLeg));
        if (L.LegType >= 6 || !legFlowsInto(run.net, signedLeg)) continue;
        const int32_t p = endPipeAt(run.net, signedLeg);
        const double w =
            std::fabs(run.flow.pipe(p).OutputFlowPipe != 0.0 ? run.flow.pipe(p).OutputFlowPipe : L.FlowLeg);
        const double shift = shiftOf(signedLeg);
        sum += w * (run.flow.pipe(p).OutputEnthalpyStag[GetPipeEndAtJunction(run.net, p, J)] + shift);
        mass += w;
        ++count;
        lastPipe = p;
        shifted = shift;
    }
    if (j.Is(T::Branch) && j.FlowJct > 0.0) {
        mass += j.FlowJct;
        ++count;
        const int32_t fluidPipe = lastPipe > 0 ? lastPipe : (j.Pipes.empty() ? 0 : std::abs(j.Pipes.front()));
        const double h = energyBalanceSJ(run, J).BoundaryIsEnthalpy ? energyBalanceSJ(run, J).BoundaryEnthalpy
                                                       : ComputeEnthalpy(run, energyBalanceSJ(run, J).BoundaryTemperature,
                                                                         j.OutputPressureStag, fluidPipe);
        sum += j.FlowJct * h;
    }
    if (mass == 0.0) {
        if (!withTemperature || j.Is(T::DeadEnd)) return false;
        double a = 0.0, b = 0.0;
        for (int32_t signedLeg : j.LegsAtJctSigned) {
            const CLegObject& L = run.net.Leg(std::abs(signedLeg));
            if (L.LegType >= 6) continue;
            const int32_t p = endPipeAt(run.net, signedLeg);
            a += std::fabs(L.FlowLeg);
            b += std::fabs(run.flow.pipe(p).OutputFlowPipe) *
                 run.flow.pipe(p).OutputEnthalpyStag[GetPipeEndAtJunction(run.net, p, J)];
        }
        if (a == 0.0) {
            const int32_t first = j.LegsAtJctSigned.front();
            if (run.net.Leg(std::abs(first)).LegType != 6) {
                const int32_t p = endPipeAt(run.net, first);
                if (p > 0)
                    energyBalanceSJ(run, J).OutputEnthalpyStag =
                        run.flow.pipe(p).OutputEnthalpyStag[GetPipeEndAtJunction(run.net, p, J)];
            }
        } else {
            energyBalanceSJ(run, J).OutputEnthalpyStag = std::fabs(b / a);
        }
        return false;
    }
    const double before = energyBalanceSJ(run, J).OutputEnthalpyStag;
    energyBalanceSJ(run, J).OutputEnthalpyStag = sum / mass;
    const bool moved = std::fabs(energyBalanceSJ(run, J).OutputEnthalpyStag - before) > 1e-12 * (std::fabs(before) + 1.0);
    if (!withTemperature || j.Is(T::ControlValve)) return moved;
    if (count == 1 && lastPipe > 0 && shifted == 0.0) {
        energyBalanceSJ(run, J).OutputTemperatureStag =
            run.flow.pipe(lastPipe).OutputTemperatureStag[GetPipeEndAtJunction(run.net, lastPipe, J)];
    } else {
        energyBalanceSJ(run, J).OutputTemperatureStag = ComputeTemperatureFromEnthalpy(
            run, energyBalanceSJ(run, J).OutputEnthalpyStag, j.OutputPressureStag, lastPipe > 0 ? lastPipe : 1);
    }
    return moved;
}

}  // namespace

void MixJunctionEnthalpy(const NetworkRun& run, int32_t jct) {
    mixJunction(run, jct, true, [](int32_t) { return 0.0; });
}

void MixJunctionEnthalpies(const NetworkRun& run, bool skipIsothermal, const std::vector<double>* marchedFrom) {
    if (run.solve.AllPipesIsothermal && skipIsothermal) return;
    // What the inlet junction of a stream has moved since the march that gave the stream's enthalpy. The march
    // carries a leg's stagnation enthalpy from its inlet junction (adding what its walls and fittings add), so a
    // change at the inlet reaches the outlet with it; a machine or heat exchanger inside the leg sets its own
    // outlet state and passes nothing on. Without it a change travelled one leg per outer iteration, and the
    // energy balance of a 50 x 50 lattice took as many iterations as its diagonal has legs.
    std::vector<char> carries;
    if (marchedFrom) {
        carries.assign(static_cast<size_t>(run.net.NumLegs()) + 1, 1);
        for (int32_t Li = 1; Li <= run.net.NumLegs(); ++Li)
            for (int32_t K : LegJunctions(run.net, Li))
                if (K > 0 && K != run.net.Leg(Li).FirstJctIndex() && K != run.net.Leg(Li).LastJctIndex() &&
                    (run.net.Jct(K).Is(T::CompressorFan) || run.net.Jct(K).Is(T::HeatExchanger)))
                    carries[static_cast<size_t>(Li)] = 0;
    }
    auto shiftOf = [&](int32_t signedLeg) {
        if (!marchedFrom || !carries[static_cast<size_t>(std::abs(signedLeg))]) return 0.0;
        const CLegObject& L = run.net.Leg(std::abs(signedLeg));
        const int32_t inlet = signedLeg > 0 ? L.FirstJctIndex() : L.LastJctIndex();
        if (inlet <= 0 || static_cast<size_t>(inlet) >= marchedFrom->size()) return 0.0;
        return energyBalanceSJ(run, inlet).OutputEnthalpyStag - (*marchedFrom)[static_cast<size_t>(inlet)];
    };
    auto mix = [&](int32_t J, bool withTemperature) { return mixJunction(run, J, withTemperature, shiftOf); };
    if (marchedFrom) {
        // Sweeps carry a change downstream through as many legs as they need; a loop that keeps stirring stops
        // at the limit, and the outer iterations finish the work.
        const int32_t limit = std::min<int32_t>(run.net.NumJcts() + 1, 1000);
        for (int32_t sweep = 0; sweep < limit; ++sweep) {
            bool moved = false;
            for (int32_t J = 1; J <= run.net.NumJcts(); ++J) moved = mix(J, false) || moved;
            if (!moved) break;
        }
    }
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        mix(J, true);
        if (run.flow.SolverStatus == Status::kPropertyFailure) return;
    }
}

double JunctionStateEnthalpy(const NetworkRun& run, int32_t jct) {
    int32_t pipe = 0;
    for (int16_t q : run.net.Jct(jct).Pipes)
        if (q != 0 && pipe == 0) pipe = std::abs(q);
    return ComputeEnthalpy(run, energyBalanceSJ(run, jct).OutputTemperatureStag, run.net.Jct(jct).OutputPressureStag,
                           pipe > 0 ? pipe : 1);
}

void SetIsothermalJunctionEnthalpies(const NetworkRun& run) {
    if (!run.solve.AllPipesIsothermal) return;
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        const SetupJct& j = run.net.Jct(J);
        // The march writes the junctions inside a leg, and those at a leg's end that it reaches (deliveries,
        // valves); the boundaries hold their own given state.
        if (j.JctInWhichLeg > 0 || !j.JctClosedBy.empty() || !(j.OutputPressureStag > 0.0) || j.Is(T::Tank) ||
            j.Is(T::AssignedFlow) || j.Is(T::AssignedPressure) || j.Is(T::Valve) || j.Is(T::ControlValve) ||
            j.Is(T::CheckValve))
            continue;
        const double h = JunctionStateEnthalpy(run, J);
        if (run.flow.SolverStatus == Status::kPropertyFailure) return;
        energyBalanceSJ(run, J).OutputEnthalpyStag = h;
    }
}

void SolveEnergyBalance(const NetworkRun& run, bool& converged, int32_t iter, int32_t highestGroup, bool show,
                        bool skipIsothermal, bool carry) {
    (void)iter;
    NetworkSolveData& d = run.solve;
    if (d.AllPipesIsothermal && skipIsothermal) {
        converged = true;
        return;
    }
    std::vector<double> old(static_cast<size_t>(run.net.NumJcts()) + 1);
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) old[static_cast<size_t>(J)] = energyBalanceSJ(run, J).OutputEnthalpyStag;
    // The pass is tested on the plain mixing of what the marches delivered. Only a pass that fails carries the
    // changes on through the network, and only when asked: the answer then always ends on streams marched from
    // the enthalpies their junctions hold, not on changes carried past the marches (a valve would show an
    // enthalpy change across it), and a network whose flows still move solves as it did without the carrying.
    MixJunctionEnthalpies(run, skipIsothermal);
    if (run.flow.SolverStatus != 0) return;
    bool absFailed = false, relFailed = false;
    double maxAbs = 0.0, maxRel = 0.0;
    int32_t absJct = 0, relJct = 0;
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        if (!run.net.Jct(J).JctClosedBy.empty() || GetJctLowestFlowGroup(run.net, J) > highestGroup) continue;
        const double o = old[static_cast<size_t>(J)], now = energyBalanceSJ(run, J).OutputEnthalpyStag, change = std::fabs(now - o);
        if (change > d.EnthAbsTolSolver) absFailed = true;
        const double rel = o != 0.0 ? change / std::fabs(o) : change;
        if (rel > d.EnthRelTolSolver) relFailed = true;
        if (change > maxAbs) maxAbs = change, absJct = run.net.Jct(J).Number;
        if (rel > maxRel) maxRel = rel, relJct = run.net.Jct(J).Number;
    }
    converged = PassesByToleranceType(d.Settings.EnthTolType, absFailed, relFailed);
    if (converged) {
        for (int32_t J = 1; J <= run.net.NumJcts() && converged; ++J) {
            const SetupJct& j = run.net.Jct(J);
            if (j.NumberOfPipes() != 2 || j.Is(T::CompressorFan) || j.Is(T::HeatExchanger) || j.Is(T::Separator) ||
                (j.Is(T::Branch) && j.FlowJct != 0.0))
                continue;
            if (!checkEnergyBalanceJct(run, J)) converged = false;
        }
    }
    if (!converged && carry) {
        MixJunctionEnthalpies(run, skipIsothermal, &old);
        if (run.flow.SolverStatus != 0) return;
    }
    if (show) {
        const IterationValues counts =
            IterationCounts(d.TotalPressureIterations, d.TotalEnergyIterations + 1, d.TotalIterations + iter,
                            d.TotalConcIterations, d.Settings.FlowBalance, d.Settings.EnergyBalance,
                            d.Settings.ConcentrationBalance);
        ShowIterationValues(run.display, ChangeKind::Enthalpy, counts, maxRel, maxAbs * d.EnthAbsDisplayFactor);
        if (PollPauseCancel(run)) return;
        if (d.Settings.KeepIterationHistory)
            NextIterationHistoryRecord(d, 'H', counts, maxRel, maxAbs * d.EnthAbsDisplayFactor, absJct, relJct);
    }
}

}  // namespace SOLVMOD
