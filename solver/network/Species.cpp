// Fluid concentrations: mixing at junctions by the arriving mass flows, separators removing components, the
// mixtures carried along the legs, and the gas constants of the mixtures.
#include "solver/network/NetworkSolve.h"

#include "foundation/NumberText.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/JunctionComponents.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/LegTypes.h"
#include "solver/setup/ModelRunSetup.h"
#include "units/ReferenceConditions.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

// Legs are listed at a junction with a sign: positive where the leg ends there, negative where it
// starts. Flow arrives when that sign equals the sign of FlowLeg, so leg -3 with a flow of -2
// brings 2 in. A zero flow has sign 0 and matches no listed leg.
int speciesSgn(double x) { return (x > 0) - (x < 0); }
SolverJct& SJ(const NetworkRun& run, int32_t jct) { return run.solve.Jcts[static_cast<size_t>(jct)]; }
// Size of a composition vector. Components count from 1, hence the extra slot and the loops that
// start at 1.
size_t nc(const NetworkRun& run) { return static_cast<size_t>(NumberOfComponents(run)) + 1; }

// Hands out the stored vector itself, so writing through the result changes the pipe's state even
// though run is const. A vector that is too short is padded with zeros, which lets callers index
// every component without a check.
std::vector<double>& pipeConc(const NetworkRun& run, int32_t pipe) {
    auto& c = run.flow.pipe(pipe).OutputConc;
    if (c.size() < nc(run)) c.resize(nc(run), 0.0);
    return c;
}

std::vector<double>& jctConc(const NetworkRun& run, int32_t jct) {
    auto& c = SJ(run, jct).OutputConc;
    if (c.size() < nc(run)) c.resize(nc(run), 0.0);
    return c;
}

// Junctions whose composition is given, not mixed.
bool isConcentrationSource(const SetupNetwork& net, int32_t J) {
    // An assigned flow is a source only at FlowPosition 0; at position 1 its flow is taken as
    // leaving the network, and its composition is mixed from what arrives.
    const SetupJct& j = net.Jct(J);
    return j.Is(T::Tank) || j.Is(T::AssignedPressure) || (j.Is(T::AssignedFlow) && j.FlowPosition == 0);
}

// A tank or assigned pressure the user asked to mix the concentrations of what flows into it.
bool balancesConcentrations(const NetworkRun& run, int32_t J) {
    // A table shorter than the junction list means no balancing for the junctions past its end.
    // The test for a negative J has to come before the cast to an unsigned index.
    const auto& flags = run.tables.JctBalancesConc;
    return J >= 0 && static_cast<size_t>(J) < flags.size() && flags[static_cast<size_t>(J)];
}

// A junction nothing flows into: with no net flow at all it holds what its first open leg brings to it; with
// flows that only leave, the flow-weighted mean of its legs' ends. False when it has no open leg.
bool takeFirstLegWithoutInflow(const NetworkRun& run, int32_t J) {
    const SetupJct& j = run.net.Jct(J);
    double a = 0.0;
    std::vector<double> b(nc(run), 0.0);
    int32_t first = 0;
    for (int32_t signedLeg : j.LegsAtJctSigned) {
        const CLegObject& L = run.net.Leg(std::abs(signedLeg));
        if (L.LegType >= 6 || L.NumPipes() < 1) continue;
        // The pipe that touches this junction: the leg's first pipe where the leg starts here, its
        // last where it ends here.
        const int32_t p = signedLeg <= 0 ? L.PipeIndex(1) : L.PipeIndex(L.NumPipes());
        if (first == 0) first = p;
        a += L.FlowLeg;
        const auto& c = pipeConc(run, p);
        for (size_t i = 1; i < nc(run); ++i) b[i] += std::fabs(L.FlowLeg) * c[i];
    }
    // The junction's stored composition is left as it was, and mixAt passes the false on.
    if (first == 0) return false;
    auto& conc = jctConc(run, J);
    if (a == 0.0)
        conc = pipeConc(run, first);
    else
        for (size_t i = 1; i < nc(run); ++i) conc[i] = std::min(std::fabs(b[i] / a), 1.0);
    return true;
}

// Mixes the junction's concentrations from its inflows; false when it has no open leg to take them from.
bool mixAt(const NetworkRun& run, int32_t J) {
    // Sums each component's mass flow and the total mass flow S over the arriving streams, then
    // divides. The reference to the setup junction is not const because a separator's FlowJct is
    // rewritten here.
    SetupJct& j = run.net.Jct(J);
    std::vector<double> sum(nc(run), 0.0);
    double S = 0.0;
    for (int32_t signedLeg : j.LegsAtJctSigned) {
        const CLegObject& L = run.net.Leg(std::abs(signedLeg));
        if (L.LegType >= 6 || L.FlowLeg == 0.0 || speciesSgn(signedLeg) != speciesSgn(L.FlowLeg) || L.NumPipes() < 1) continue;
        const int32_t p = signedLeg <= 0 ? L.PipeIndex(1) : L.PipeIndex(L.NumPipes());
        const double w = std::fabs(L.FlowLeg);
        const auto& c = pipeConc(run, p);
        for (size_t i = 1; i < nc(run); ++i) sum[i] += w * c[i];
        S += w;
    }
    // A branch's own inflow counts as one more arriving stream. Without a full boundary
    // composition it is left out of both sum and S, so the fractions still refer to the same
    // total.
    if (j.Is(T::Branch) && j.FlowJct > 0.0 && SJ(run, J).BoundaryConc.size() >= nc(run)) {
        for (size_t i = 1; i < nc(run); ++i) sum[i] += j.FlowJct * SJ(run, J).BoundaryConc[i];
        S += j.FlowJct;
    }
    auto& conc = jctConc(run, J);
    // A source that mixes its inflows keeps its own composition while nothing flows into it.
    if (S <= 0.0) return isConcentrationSource(run.net, J) ? false : takeFirstLegWithoutInflow(run, J);
    // Streams of 1 and 3 lbm/s, pure in components 1 and 2, give 1/4 = 0.25 and 3/4 = 0.75. The
    // cap keeps rounding from lifting a fraction above 1.
    for (size_t i = 1; i < nc(run); ++i) conc[i] = std::min(sum[i] / S, 1.0);
    if (j.Is(T::Separator) && j.SpecialConditionSolver == 0) {
        // Rebuilt from zero at every mixing. The sweeps mix the same separator repeatedly, and its
        // removals would otherwise pile up.
        j.FlowJct = 0.0;
        const auto& removal = SJ(run, J).SeparatorRemoval;
        for (size_t i = 1; i < nc(run) && i < removal.size(); ++i) {
            const double r = removal[i];
            if (r == 0.0) continue;
            // A negative removal takes out the whole component, and so does one at least as large
            // as what arrives; no component can leave more than it brought.
            if (r < 0.0 || r >= conc[i] * S) {
                j.FlowJct -= conc[i] * S;
                conc[i] = 0.0;
            } else {
                j.FlowJct -= r;
                // Still a share of the full inflow S, so the fractions no longer add up to 1 until
                // the loop below rescales them.
                conc[i] = (conc[i] * S - r) / S;
            }
        }
        // FlowJct is zero or negative here, so this is the flow left after removal. With S = 4,
        // halves of two components and 1 lbm/s of the second removed, FlowJct is -1, the shares
        // 0.5 and 0.25 are scaled by 4/3, and the result is 2/3 and 1/3.
        const double remaining = S + j.FlowJct;
        for (size_t i = 1; i < nc(run); ++i)
            if (conc[i] > 0.0) conc[i] = remaining > 0.0 ? std::min(conc[i] * S / remaining, 1.0) : 0.0;
    }
    return true;
}

// Every pipe and interior junction of the leg takes the composition of its upstream end junction.
void carryAlongLeg(const NetworkRun& run, int32_t leg) {
    const CLegObject& L = run.net.Leg(leg);
    if (L.LegType >= 6 || L.NumPipes() < 1) return;
    // A leg without flow counts as running forward and takes the composition of its first
    // junction.
    const int32_t up = L.FlowLeg >= 0.0 ? L.FirstJctIndex() : L.LastJctIndex();
    if (up <= 0) return;
    const std::vector<double> c = jctConc(run, up);
    for (int32_t i = 1; i <= L.NumPipes(); ++i) pipeConc(run, L.PipeIndex(i)) = c;
    for (int32_t inner : InteriorJunctions(run.net, leg))
        if (inner > 0 && inner != up) jctConc(run, inner) = c;
}

}  // namespace

// Turns flows given in standard volume units into mass flows for the present compositions, and
// returns whether any FlowJct changed. The compositions must be up to date before the call, since
// each density comes from them.
bool ConvertStandardFlowSettings(const NetworkRun& run) {
    if (NumberOfComponents(run) <= 0) return false;
    const double airDensity = Units::AirStandardDensity();
    const JunctionLossData& losses = run.losses;
    const double normalOverStandard =
        losses.StdDensitySolver > 0.0 ? losses.NormalDensitySolver / losses.StdDensitySolver : 1.0;
    bool changed = false;
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        SetupJct& j = run.net.Jct(J);
        if (!CommonStrings::IsStringDefined(j.UserFlowUnits) || !Units::IsStandardFlowUnit(j.UserFlowUnits)) continue;
        double value = 0.0, machines = 1.0;
        bool outflow = false;
        if (j.Is(T::AssignedFlow)) {
            value = j.UserFlowValue;
            outflow = j.FlowPosition == 1;
        } else if (j.Is(T::CompressorFan) && j.CompressorType == 2) {
            value = j.UserDesignFlowHead;
            if (static_cast<int32_t>(run.solve.Jcts.size()) > J)
                machines = std::max<int16_t>(SJ(run, J).Compressor.Read().NumberParallelPumps, 1);
        } else if (j.Is(T::CompressorFan) && !j.IsFixedFlowCompressor && j.ControlType == 2) {
            value = j.UserControlValue;
        } else if (j.Is(T::ControlValve) && j.ValveType == kControlValveFCV) {
            value = j.UserControlValue;
        } else if (j.Is(T::Branch) && j.BoundaryFlow > 0.0) {
            value = j.UserFlowValue;
        } else {
            continue;
        }
        // A standard volume is a mass at the standard density of the fluid that flows there: the junction's own
        // inflow for a branch, its first pipe's otherwise.
        int32_t firstPipe = 0;
        // Entries of 0 are empty slots, and the sign of an entry does not matter here.
        for (int16_t p : j.Pipes)
            if (p != 0) {
                firstPipe = std::abs(p);
                break;
            }
        const std::vector<double>& conc =
            j.Is(T::Branch) || firstPipe == 0 ? jctConc(run, J) : pipeConc(run, firstPipe);
        const double R = MixtureGasConstant(run, conc);
        // Written as negated comparisons so that a NaN is skipped too; the junction then keeps the
        // flow it had.
        if (!(R > 0.0) || !(airDensity > 0.0)) continue;
        // Ideal gas at the standard state: the density goes with the molar mass.
        const double molarMass = kUniversalGasConstant / R;
        // Scales in proportion: a mixture with a molar mass of twice 28.9647 gets twice
        // airDensity.
        const float standardDensity = static_cast<float>(airDensity * molarMass / 28.9647);
        const float normalDensity = static_cast<float>(standardDensity * normalOverStandard);
        const double factor = Units::standardFlowFactorToLbmPerSec(j.UserFlowUnits, standardDensity, normalDensity);
        if (!(factor > 0.0)) continue;
        const double flow = (outflow ? -1.0 : 1.0) * value * factor * machines;
        // An exact comparison: while the compositions stand still the same product comes out
        // again, and the leg flows below are left alone.
        if (flow != j.FlowJct) changed = true;
        j.FlowJct = flow;
    }
    if (changed) {
        // Legs of these types take their flow from the settings just rewritten. They must be
        // refreshed before the leg flows are copied to the pipes, or the pipes would keep the old
        // values.
        for (int32_t L = 1; L <= run.net.NumLegs(); ++L)
            if (run.net.Leg(L).LegType == 4 || run.net.Leg(L).LegType == 5)
                run.net.Leg(L).FlowLeg = GetFixedLegFlow(run.net, L, PhysicsOf(run));
        UpdateDependentLegFlows(run.net);
        CopyLegFlowsToPipes(run.net, 0);
        SyncPipeFlows(run);
    }
    return changed;
}

void UpdateGasConstantsFromConcentrations(const NetworkRun& run) {
    // Fallback for a junction whose mixture gives no positive gas constant: it takes the last
    // usable value of a lower-numbered junction, or this one if there is none. A pipe in that
    // position keeps its own value instead.
    double last = 100.0 * kInverseJ;
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        const double R = MixtureGasConstant(run, jctConc(run, J));
        if (R > 0.0) last = R;
        SJ(run, J).OutputRg = R > 0.0 ? R : last;
    }
    for (int32_t p = 1; p <= run.net.NumPipes(); ++p) {
        const double R = MixtureGasConstant(run, pipeConc(run, p));
        if (R > 0.0) run.flow.pipe(p).OutputRg[1] = run.flow.pipe(p).OutputRg[2] = R;
    }
}

// Flags a junction where arriving streams differ in composition. Each is compared with the first
// one found, so a single inflow never sets the flag.
void UpdateDynamicMixtureFlags(const NetworkRun& run) {
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        // Cleared before the setting is tested, so switching the concentration balance off also
        // removes flags from an earlier pass.
        SJ(run, J).IsDynamicMixture = false;
        if (!run.solve.Settings.ConcentrationBalance) continue;
        const SetupJct& j = run.net.Jct(J);
        const std::vector<double>* first = nullptr;
        // Relative to the reference where that is positive, absolute where it is zero. Against
        // 0.5, a value of 0.500004 is off by 8e-6 and counts as equal; 0.50001 is off by 2e-5 and
        // differs.
        auto differs = [](double a, double ref) {
            return ref > 0.0 ? std::fabs(a - ref) / ref > 1e-5 : std::fabs(a - ref) > 1e-5;
        };
        for (int32_t signedLeg : j.LegsAtJctSigned) {
            const CLegObject& L = run.net.Leg(std::abs(signedLeg));
            if (L.LegType >= 6 || L.FlowLeg == 0.0 || speciesSgn(signedLeg) != speciesSgn(L.FlowLeg) || L.NumPipes() < 1) continue;
            const auto& c = pipeConc(run, signedLeg <= 0 ? L.PipeIndex(1) : L.PipeIndex(L.NumPipes()));
            if (!first) {
                first = &c;
                continue;
            }
            for (size_t i = 1; i < nc(run); ++i)
                if (differs(c[i], (*first)[i])) SJ(run, J).IsDynamicMixture = true;
        }
        if (j.Is(T::Branch) && j.FlowJct > 0.0 && first && SJ(run, J).BoundaryConc.size() >= nc(run))
            for (size_t i = 1; i < nc(run); ++i)
                if (differs((*first)[i], SJ(run, J).BoundaryConc[i])) SJ(run, J).IsDynamicMixture = true;
    }
}

// One concentration pass: sweeps the mixtures through the network at the present flows, refreshes
// what depends on them, and judges convergence by how far each junction moved from its composition
// at entry.
void SolveConcentrationBalance(const NetworkRun& run, bool& converged, int32_t iter, bool show) {
    NetworkSolveData& d = run.solve;
    std::vector<std::vector<double>> old(static_cast<size_t>(run.net.NumJcts()) + 1);
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) old[static_cast<size_t>(J)] = jctConc(run, J);
    // The mixtures travel one leg per sweep; as many sweeps as legs carry them through any tree.
    const int32_t sweeps = run.net.NumLegs() + 1;
    for (int32_t s = 0; s < sweeps; ++s) {
        bool moved = false;
        for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
            if (isConcentrationSource(run.net, J) && !balancesConcentrations(run, J)) continue;
            // Has to be a copy: mixAt writes into the stored vector, and a reference would compare
            // it with itself.
            const std::vector<double> before = jctConc(run, J);
            if (mixAt(run, J) && before != jctConc(run, J)) moved = true;
        }
        // Runs before the test for leaving the loop, so the pipes also carry the junctions' final
        // compositions after the last sweep.
        for (int32_t L = 1; L <= run.net.NumLegs(); ++L) carryAlongLeg(run, L);
        if (!moved) break;
    }
    UpdateGasConstantsFromConcentrations(run);
    ConvertStandardFlowSettings(run);
    bool absFailed = false, relFailed = false;
    double maxAbs = 0.0, maxRel = 0.0;
    int32_t absJct = 0, relJct = 0;
    for (int32_t J = 1; J <= run.net.NumJcts(); ++J) {
        const auto& now = jctConc(run, J);
        const auto& was = old[static_cast<size_t>(J)];
        for (size_t i = 1; i < nc(run); ++i) {
            const double o = i < was.size() ? was[i] : 0.0, change = std::fabs(now[i] - o);
            // A component that was absent has no base to divide by, so its change counts as it is.
            // From 0.1 to 0.2 is 0.1 absolute and 1 relative; from 0 to 0.2 is 0.2 in both.
            const double rel = o != 0.0 ? change / std::fabs(o) : change;
            if (change > d.ConsAbsTolSolver) absFailed = true;
            if (rel > d.ConsRelTolSolver) relFailed = true;
            // Strictly greater, so the first junction wins a tie, and the number stays 0 when
            // nothing changed. The junction's Number is kept for the history, not its index.
            if (change > maxAbs) maxAbs = change, absJct = run.net.Jct(J).Number;
            if (rel > maxRel) maxRel = rel, relJct = run.net.Jct(J).Number;
        }
    }
    converged = PassesByToleranceType(d.Settings.ConsTolType, absFailed, relFailed);
    // The energy pass that follows mixes by the flags of the new concentrations.
    UpdateDynamicMixtureFlags(run);
    if (!show) return;
    // The caller has counted this pass already.
    const IterationValues counts =
        IterationCounts(d.TotalPressureIterations, d.TotalEnergyIterations, d.TotalIterations + iter,
                        d.TotalConcIterations, d.Settings.FlowBalance, d.Settings.EnergyBalance,
                        d.Settings.ConcentrationBalance);
    ShowIterationValues(run.display, ChangeKind::Concentration, counts, maxRel, maxAbs);
    // The poll comes first so that a shown pass can be paused or cancelled even when no history is
    // kept; a cancelled pass leaves no record.
    if (PollPauseCancel(run) || !d.Settings.KeepIterationHistory) return;
    NextIterationHistoryRecord(d, 'C', counts, maxRel, maxAbs, absJct, relJct);
}

}  // namespace SOLVMOD
