// The steady solve: outer iterations of leg resistances, the pressure loop, the flow, concentration and
// energy passes until every test passes; restarts after a lumped start or a special junction state change.
#include "solver/network/NetworkSolve.h"

#include "foundation/Messages.h"
#include "solver/flow/JunctionLoss.h"
#include "solver/flow/SOLVMOD_flow.h"
#include "solver/network/JunctionComponents.h"
#include "solver/setup/GaussElimMod.h"
#include "solver/setup/JunctionRoles.h"
#include "solver/setup/LegTypes.h"
#include "solver/setup/ModelStatus.h"
#include "solver/setup/PreSolveChecks.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupNetwork.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace SOLVMOD {
namespace {

using T = SetupJctType;

std::string formatCount(int32_t n) { return std::to_string(n); }

int32_t countJunctionsOfType(const SetupNetwork& net, T type) {
    int32_t n = 0;
    for (int32_t j = 1; j <= net.NumJcts(); ++j)
        if (net.Jct(j).Is(type)) ++n;
    return n;
}

bool noLegExceedsChoke(const SetupNetwork& net) {
    for (int32_t L = 1; L <= net.NumLegs(); ++L)
        if (net.Leg(L).ChokeStatus == 4) return false;
    return true;
}

// The first leg whose set flow the march could not carry to its outlet; 0 when there is none.
int32_t legBeyondSonicLimit(const SetupNetwork& net) {
    for (int32_t L = 1; L <= net.NumLegs(); ++L)
        if (net.Leg(L).ChokeStatus == 4) return L;
    return 0;
}

void resetUniqueChokeStatus(SetupNetwork& net) {
    for (int32_t L = 1; L <= net.NumLegs(); ++L)
        if (net.Leg(L).ChokeStatus == 3) net.Leg(L).ChokeStatus = 2;
}

void resetChokeStatus(SetupNetwork& net) {
    for (int32_t L = 1; L <= net.NumLegs(); ++L) net.Leg(L).ChokeStatus = 0;
    for (int32_t p = 1; p <= net.NumPipes(); ++p) net.Pipe(p).ChokeStatus = 0;
}

// The flows have come within a hundred times their tolerance and the last flow pass did not close in on it
// further: what still moves them is the energy, whose changes travel one leg per outer iteration unless carried.
// A network whose flows still close in pass by pass (a machine on its curve, slowly relaxed) is left as it was.
bool flowsHeldByEnergy(const NetworkRun& run) {
    const NetworkSolveData& d = run.solve;
    if (d.NonProgressCount < 1) return false;
    const int16_t type = d.Settings.FlowTolType;
    const bool relativeNear = type != 0 && d.BestFlowRelChange < 100.0 * d.FlowRelTolSolver;
    const bool absoluteNear = type != 1 && d.BestFlowAbsChange < 100.0 * d.FlowAbsTolSolver * d.FlowAbsDisplayFactor;
    return relativeNear || absoluteNear;
}

// A machine that runs on its curve inside an open leg: the leg's law carries the curve's rise and tangent, taken
// at the flow of the last pass. Across short pipes of little loss such a leg's flow turns on a pressure
// difference far smaller than the rise, so a single pressure step under a tangent a pass old leaves flows that
// are no answer of any law (two machines in series between short frictionless pipes went to choking and never
// back). Such a network converges its pressures under each march's laws.
bool machineOnItsCurveInAnOpenLeg(const SetupNetwork& net) {
    for (int32_t j = 1; j <= net.NumJcts(); ++j) {
        const SetupJct& jct = net.Jct(j);
        if (!jct.Is(T::CompressorFan) || jct.ControlState >= 4 || IsFlowSetCompressor(net, j)) continue;
        const int32_t leg = jct.JctInWhichLeg;
        if (leg > 0 && leg <= net.NumLegs() && net.Leg(leg).LegType == 0) return true;
    }
    return false;
}

// The first local iteration the answer rests on that stood outside its tolerance by more than the run allows,
// told with the object it belongs to; empty when there is none. A record without an error measured (a search
// that ran out of passes) counts as missed.
std::string unmetLocalIteration(const NetworkRun& run, double allowance) {
    const double factor = std::max(allowance, 1.0);
    for (const LocalIterationFailure& f : run.flow.LocalIterationFailures) {
        const bool measured = f.tolerance > 0.0f && f.errorValue > 0.0f;
        if (measured && !(std::fabs(f.errorValue) > factor * f.tolerance)) continue;
        std::string text = f.message;
        if (f.object > 0 && f.object <= run.net.NumJcts()) {
            const SetupJct& jct = run.net.Jct(f.object);
            const std::string named = "Junction " + std::to_string(jct.Number);
            if (text.rfind(named + " ", 0) == 0 && !jct.Name.empty())
                text = named + " (" + jct.Name + ")" + text.substr(named.size());
        }
        return text;
    }
    return {};
}

// Outer iterations an imbalance left at a junction may go without falling by a hundredth before the answer is
// taken as settled out of balance.
constexpr int32_t kBalanceStallPasses = 100;

// Changes of state one junction may make in a solve before it counts as flipping without end.
constexpr int32_t kMostStateChangesOfAJunction = 6;

class MatrixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What one solve carries from step to step: the run, its settings, how it reports and the pressure system's
// storage, kept from one Newton step to the next.
struct SolveContext {
    const NetworkRun& run;
    NetworkSolveData& d;
    const NetworkSolveSettings& s;
    int32_t& status;
    int16_t& failed;
    const std::string& suffix;
    bool silentMode = false;
    bool ordinaryMessages = false;
    int32_t savedTotals[3] = {0, 0, 0};
    std::vector<std::vector<double>> A;
    std::vector<double> b;

    SolveContext(const NetworkRun& solved, int16_t& failedFlag, const std::string& messageSuffix)
        : run(solved), d(solved.solve), s(solved.solve.Settings), status(solved.flow.SolverStatus), failed(failedFlag),
          suffix(messageSuffix) {}
    bool silent() const { return d.OptimizerPhase > 0 || silentMode || (d.GoalSeekInUse && d.OptimizerIteration > 0); }
    void reportFailure(const std::string& text, const std::string& advice = {}) {
        if (silent()) {
            failed = -1;
            return;
        }
        d.FailureCause = text;
        d.FailureMessage = advice.empty() ? text : text + " " + advice;
        if (!d.TrialFailuresListed && !d.FailureMessage.empty()) COMMON::ShowMessage(d.FailureMessage, 64);
    }
    void quietOrTime() {
        if (silent()) failed = -1;
    }
    void saveTotals() {
        savedTotals[0] = d.TotalPressureIterations;
        savedTotals[1] = d.TotalEnergyIterations;
        savedTotals[2] = d.TotalIterations;
    }
    // A silent solve (a trial of the optimizer or the goal seek) leaves the run's iteration totals as they were.
    void restoreTotals() {
        if (silentMode) {
            d.TotalPressureIterations = savedTotals[0];
            d.TotalEnergyIterations = savedTotals[1];
            d.TotalIterations = savedTotals[2];
        }
    }
    // The solve stops after the outer iterations so far, failed quietly where nothing may be shown.
    bool stopAfter(int32_t iterations) {
        d.TotalIterations += iterations;
        quietOrTime();
        restoreTotals();
        return false;
    }
    // Only the last outer iteration's failures describe the answer: those of the starting-state checks and of
    // earlier iterations went with the flows they were made at.
    int32_t failureCount() const { return static_cast<int32_t>(run.flow.LocalIterationFailures.size()); }
    void cutFailures(int32_t keep) {
        run.flow.LocalIterationFailures.resize(
            std::min(run.flow.LocalIterationFailures.size(), static_cast<size_t>(std::max(keep, 0))));
    }
    void noteRetry(int32_t retry) {
        if (ordinaryMessages)
            RunReport::AddMessage(run.report, "A local iteration parameter did not meet required tolerance. Retry #" +
                                                  std::to_string(retry) + ".");
    }
};

// The tests of one round of outer iterations and the counts that steer it.
struct OuterIterations {
    bool pressureOk = false, flowOk = false, concOk = false, energyOk = false;
    int32_t iter = 0, retries = 0, balanceStalled = 0;
    double leastImbalance = 1e300;
    bool balancePressures = false;
    // Without loops each march of the legs is followed by one pressure step (see solvePressures).
    bool oneStepPerMarch = false;
    bool withoutLoops = false;  // no open leg closes a loop
    bool allOk() const { return pressureOk && flowOk && concOk && energyOk; }
};

// A solve asked to start lumped solves by the lumped adiabatic method first and returns to its own method once
// that has converged.
void startLumpedWhenAsked(const NetworkRun& run) {
    NetworkSolveData& d = run.solve;
    if (run.flow.Settings.UseLumpedMethodToInitialize && run.flow.Settings.Method < 6) {
        d.SavedSolutionMethod = run.flow.Settings.Method;
        run.flow.Settings.Method = 6;
    } else {
        d.SavedSolutionMethod = -1;
    }
}

// Once, on the state the start-up made: a network without starting pressures starts from its own square-law
// answer, a few outer iterations from the end. Under a small flow relaxation (a machine running on its curve) a
// pass's change is a tenth of the distance still to go, and where the flow test stops depends on the side the
// flows come from: such a network keeps the start it always had. Then the start-up's choke verdicts, on the state
// the iterations start from. False when the solve stops.
bool startFromEstimate(SolveContext& c) {
    const NetworkRun& run = c.run;
    const bool estimateDue = c.d.StartingEstimateDue;
    c.d.StartingEstimateDue = false;
    bool estimated = false;
    std::vector<double> squareLoss;
    if (estimateDue && c.d.FlowRelaxSolver >= 0.5) {
        std::vector<int32_t> legChoke, pipeChoke;
        for (int32_t L = 1; L <= run.net.NumLegs(); ++L) legChoke.push_back(run.net.Leg(L).ChokeStatus);
        for (int32_t p = 1; p <= run.net.NumPipes(); ++p) pipeChoke.push_back(run.net.Pipe(p).ChokeStatus);
        resetChokeStatus(run.net);
        bool estimatedNow = false;
        {
            AddsProcessorTime timed(c.d.EstimateSeconds);
            estimatedNow = EstimateStartingState(run, c.d.MeanKnownPressure, &squareLoss);
        }
        if (estimatedNow) {
            estimated = true;
            CopyLegFlowsToPipes(run.net, 0);
            SyncPipeFlows(run);
        } else {
            for (int32_t L = 1; L <= run.net.NumLegs(); ++L)
                run.net.Leg(L).ChokeStatus = legChoke[static_cast<size_t>(L - 1)];
            for (int32_t p = 1; p <= run.net.NumPipes(); ++p)
                run.net.Pipe(p).ChokeStatus = pipeChoke[static_cast<size_t>(p - 1)];
        }
        if (c.status <= -5) {
            c.quietOrTime();
            return false;
        }
    }
    if (c.d.StartupChokeCheckDue) {
        CheckStartingChoking(run, estimated ? &squareLoss : nullptr);
        if (c.status != 0) {
            c.quietOrTime();
            return false;
        }
    }
    return true;
}

// Each leg's law from a march at its present flow; R receives the largest relative change of a resistance.
bool marchLegs(SolveContext& c, const OuterIterations& o, double& R) {
    {
        AddsProcessorTime timed(c.d.MarchSeconds);
        ComputeLegResistances(c.run, R);
    }
    if (o.iter == 1 && CheckZeroFrictionLegs(c.run)) {
        // A leg without any resistance has no flow to solve for; the solve stops as failed.
        c.status = -5;
        return c.stopAfter(o.iter);
    }
    if (c.status != 0) {
        c.d.TotalIterations += o.iter;
        c.restoreTotals();
        return false;
    }
    return true;
}

// Under automatic relaxation a pressure step is taken whole where that lowers the junctions' largest imbalance to
// less than half of what it was. Within one loop the legs' laws stand, so the step's share changes only how fast
// the loop closes in: half steps from a near start halve what is left, step after step, down to the pressure
// tolerance. Far from the answer, or where a leg's loss turns through zero and its flow's slope grows without
// bound, a whole step overshoots; the step is then taken at the relaxation's share. True when the whole step was
// taken (the pressures moved and tested); false leaves the pressures as they were.
bool tookWholePressureStep(SolveContext& c, OuterIterations& o, int32_t k) {
    const NetworkRun& run = c.run;
    NetworkSolveData& d = c.d;
    const double share = d.PresRelaxSolver;
    if (!d.WholePressureStepsWhereTheyHelp || share >= 1.0 || d.RelaxFixed || d.Settings.RelaxationType != 0) return false;
    // The whole step tried on the pressures, then taken back: the step that stays is made, shown and tested once.
    std::vector<double> before;
    for (int32_t e = 1; e <= run.net.NumJctEqns; ++e) {
        double& P = run.net.Jct(run.net.EqnJctIndex[static_cast<size_t>(e)]).OutputPressureStag;
        before.push_back(P);
        P = std::max(P - c.b[static_cast<size_t>(e)], d.MinPressureSolver);
    }
    std::vector<double> imbalance;
    BuildMassImbalance(run, imbalance);
    for (int32_t e = 1; e <= run.net.NumJctEqns; ++e)
        run.net.Jct(run.net.EqnJctIndex[static_cast<size_t>(e)]).OutputPressureStag = before[static_cast<size_t>(e - 1)];
    double largest = 0.0;
    for (size_t e = 1; e < imbalance.size(); ++e) largest = std::max(largest, std::fabs(imbalance[e]));
    if (!(largest < 0.5 * d.LastStepImbalance)) return false;
    d.PresRelaxSolver = 1.0;
    UpdateJunctionPressures(run, c.b, o.pressureOk, k, o.iter, !c.silentMode);
    d.PresRelaxSolver = share;
    return true;
}

// Newton steps on the junction pressures until they pass their test; k receives the steps taken.
bool solvePressures(SolveContext& c, OuterIterations& o, int32_t& k) {
    const NetworkRun& run = c.run;
    NetworkSolveData& d = c.d;
    o.pressureOk = true;
    o.energyOk = o.concOk = false;
    if (run.net.NumJctEqns <= 0) return true;
    o.pressureOk = false;
    SetLegCriticalPressureStatus(run.net);
    if (c.s.Exhaustive) SaveOldJunctionPressures(run, false);
    // The legs' laws stand through the loop, so a step may solve with an earlier step's LU (quasi-Newton).
    const FactorizationReuse reuse(d);
    double imbalance = 1e300;
    const bool inexact = d.InexactPressureLoopsWithLoops && !o.withoutLoops && o.iter > 1 && !d.RelaxFixed &&
                         d.Settings.RelaxationType == 0;
    double firstStep = 0.0;
    while (!o.pressureOk && k <= d.SolverMaxIterations) {
        ++k;
        std::string message;
        if (SolvePressureStep(run, c.s.MatrixMethod, c.A, c.b, message) != 0) throw MatrixError(message);
        if (!tookWholePressureStep(c, o, k)) UpdateJunctionPressures(run, c.b, o.pressureOk, k, o.iter, !c.silentMode);
        // A step under an older matrix can fall short of Newton's: it ends the loop only once a step under the
        // present matrix agrees.
        if (o.pressureOk && d.LastStepReusedFactorization && k < d.SolverMaxIterations) {
            o.pressureOk = false;
            d.KeptFactorization = 0;
        }
        SetLegCriticalPressureStatus(run.net);
        if (c.status != 0) {
            c.quietOrTime();
            c.restoreTotals();
            return false;
        }
        // Pressures that have stopped moving by the pressure tolerance can still leave flows out of balance by far
        // more than the flow tolerance: across a machine on a flat curve between short pipes a leg's flow follows
        // a pressure difference a million times smaller than the pressures. Once the flows have passed their test
        // out of balance, the loop goes on while it still closes in on the balance the answer must meet.
        if (o.pressureOk && o.balancePressures && k < d.SolverMaxIterations) {
            const double now = MatrixImbalanceRatio(run);
            if (now > 1.0 && now < 0.9 * imbalance) o.pressureOk = false;
            imbalance = now;
        }
        // In a network without loops the only flows the pressures decide are those on the paths between its
        // pressure boundaries, a few unknowns nearly linear in the pressures; what holds the answer back is the
        // legs' laws, which move with every march (a gas's loss with its upstream density). Pressures converged
        // under laws about to be marched again are pressure steps spent for nothing: a step per march is Newton's
        // method on the marched network, and the outer iterations end once a step passes the pressure test. So
        // from the first outer iteration: while the energy still moved the temperatures each loop converged
        // under its laws, and a tree fed from two deep leaves took 7 pressure steps in 4 outer iterations where
        // it now takes 4 in 4. A mesh keeps converging each loop: there, pressures ended short of Newton's leave
        // its lines of next to no flow failing the flow test pass after pass.
        if (o.oneStepPerMarch && !o.pressureOk) break;
        // In a mesh the pressure tolerance inside a loop is far below what laws about to be marched again need:
        // on a lattice fed inside the mesh each loop took 3 to 10 steps to close in on pressures the next march
        // moved again, 45 steps in 15 outer iterations. Once the outer iterations run, a loop stops when its
        // step has fallen to half its first (the rest is left to the next march's loop). A loop cut short has
        // not passed the pressure test, so the outer iterations end only where a loop does, at the same
        // tolerances: on that lattice 30 steps in the same 15 outer iterations, the pressures within 2e-7.
        if (inexact && !o.pressureOk) {
            if (k == 1) firstStep = d.LastPressureStepRelChange;
            else if (d.LastPressureStepRelChange < 0.5 * firstStep) break;
        }
    }
    if (c.s.Exhaustive) CheckExhaustivePressureChange(run, o.pressureOk, true);
    d.TotalPressureIterations += k;
    if (k > d.SolverMaxIterations) {
        c.reportFailure("Did not converge on pressure solution in " + formatCount(d.SolverMaxIterations) +
                        " iterations." + c.suffix);
        ApplySetPressuresToJcts(run.net);
        c.status = -2;
        c.restoreTotals();
        return false;
    }
    return true;
}

// The leg flows from the new pressures, and the legs whose flows follow from others.
bool updateFlows(SolveContext& c, OuterIterations& o, double R, int32_t k) {
    const NetworkRun& run = c.run;
    if (!c.s.FlowBalance) {
        o.flowOk = true;
        return true;
    }
    UpdateDischargeJunctionResistance(run);
    bool chokedSeen = false;
    {
        AddsProcessorTime timed(c.d.MarchSeconds);
        UpdateLegFlows(run, o.flowOk, k, o.iter, chokedSeen, !c.silentMode, !c.silentMode);
    }
    UpdateDischargeJunctionResistance(run);
    if (c.status != 0) return c.stopAfter(o.iter);
    UpdateDependentLegStates(run, 1, 2);
    if (c.status != 0) return c.stopAfter(o.iter);
    if (c.d.CheckRelaxResistance && R > c.d.ResistanceTol) o.flowOk = false;
    // Flows that stopped changing by the flow tolerance while still out of balance at a junction are no answer
    // yet: the iterations go on while the imbalance still falls, and once it stops falling the answer settles out
    // of balance and fails below.
    if (o.flowOk) {
        if (const FlowImbalance off = FindFlowImbalance(run); off.Junction > 0) {
            const double left = std::fabs(off.NetInflow);
            if (left < 0.99 * o.leastImbalance) o.leastImbalance = left, o.balanceStalled = 0;
            else ++o.balanceStalled;
            if (o.balanceStalled < kBalanceStallPasses) o.flowOk = false;
            o.balancePressures = true;
        }
    }
    return true;
}

bool balanceConcentrations(SolveContext& c, OuterIterations& o) {
    if (!c.s.ConcentrationBalance) {
        o.concOk = true;
        return true;
    }
    c.d.TotalConcIterations += 1;
    SolveConcentrationBalance(c.run, o.concOk, o.iter, !c.silentMode);
    if (c.status != 0) return c.stopAfter(o.iter);
    return true;
}

bool balanceEnergy(SolveContext& c, OuterIterations& o) {
    if (!c.s.EnergyBalance || c.run.flow.Settings.Method == 7) {
        o.energyOk = true;
        return true;
    }
    // A change at a junction reaches the next one with the next marches: one leg per outer iteration. Once the
    // flows have passed their test, or have come close to it and stopped closing in, only the energy holds the
    // loop: each failing pass then also carries its changes through the network. Without loops a stream's
    // enthalpy comes from its inlet alone and each carried change goes down the tree once, so the passes carry
    // from the first: a tree fed from a tank and two deep leaves otherwise moved the tanks' enthalpy one level
    // of the tree per outer iteration while its flows settled, and its energy passed only where its flows did.
    const bool carryFromTheStart = o.withoutLoops && c.d.CarryEnergyFromTheStartWithoutLoops;
    SolveEnergyBalance(c.run, o.energyOk, o.iter, 2, !c.silentMode, true,
                       carryFromTheStart || (o.iter > 1 && (o.flowOk || flowsHeldByEnergy(c.run))));
    c.d.TotalEnergyIterations += 1;
    if (c.status != 0) return c.stopAfter(o.iter);
    return true;
}

// An answer that passed every test while a local iteration (a machine, a valve) missed its own tolerance gets
// further outer iterations, a few times.
void retryFailedLocalIterations(SolveContext& c, OuterIterations& o) {
    if (o.allOk() && c.failureCount() > 0 && o.retries < c.s.MaxLocalIterationRetries) {
        o.flowOk = false;
        ++o.retries;
        c.noteRetry(o.retries);
    }
}

// Outer iterations until every test passes or the limit is reached. False when the solve stops.
bool iterateToConvergence(SolveContext& c, OuterIterations& o) {
    o.withoutLoops = OpenLegsFormNoLoop(c.run.net);
    o.oneStepPerMarch = c.d.OneStepPerMarchWithoutLoops && o.withoutLoops && !machineOnItsCurveInAnOpenLeg(c.run.net);
    while (!o.allOk() && o.iter <= c.d.SolverMaxIterations) {
        c.cutFailures(0);
        ++o.iter;
        int32_t k = 0;
        double R = 0.0;
        if (!marchLegs(c, o, R)) return false;
        if (!solvePressures(c, o, k)) return false;
        if (!updateFlows(c, o, R, k)) return false;
        if (!balanceConcentrations(c, o)) return false;
        if (!balanceEnergy(c, o)) return false;
        if (countJunctionsOfType(c.run.net, T::CompressorFan) > 0) UpdateCompressorLegPressureRise(c.run);
        if (o.iter == 1) o.flowOk = false;
        retryFailedLocalIterations(c, o);
        if (c.d.AbandonSolve) return false;
    }
    return true;
}

// The legs of the last groups (set by others' answers) take their states from the converged network; when that
// changes anything, or a local iteration missed its tolerance, the concentrations and energy are balanced again
// on the flows as they stand. False when the solve stops.
bool settleLastLegGroups(SolveContext& c, const OuterIterations& o) {
    const NetworkRun& run = c.run;
    NetworkSolveData& d = c.d;
    if (!c.s.FlowBalance) return true;
    const int32_t saved = c.failureCount();
    const bool toSolve = UpdateDependentLegStates(run, 3, 3);
    if (c.status != 0) {
        d.TotalIterations += o.iter;
        c.restoreTotals();
        return false;
    }
    if (!toSolve && !(c.failureCount() > saved && o.retries < c.s.MaxLocalIterationRetries)) return true;
    bool eOk = false, cOk = false;
    int32_t ePasses = 0, cPasses = 0, j = 0, n = 0;
    while (!(eOk && cOk) && ePasses <= d.SolverMaxIterations && cPasses <= d.SolverMaxIterations) {
        c.cutFailures(saved);
        d.TotalIterations += 1;
        UpdateCompressorControlHeads(run);
        const bool volumesWeighed = UpdateVolumetricBoundaryFlows(run);
        if (UpdateVolumetricCompressorLegFlows(run.net, PhysicsOf(run)) || volumesWeighed) {
            ResetSumLegTypes(run.net);
            SetLegTypes(run.net);
            AssignLegFlowGroups(run.net);
            UpdateDependentLegFlows(run.net);
        }
        if (++n > 1) UpdateDependentLegStates(run, 3, 3);
        if (c.s.ConcentrationBalance) {
            d.TotalConcIterations += 1;
            ++cPasses;
            SolveConcentrationBalance(run, cOk, o.iter, !c.silentMode);
        } else {
            cOk = true;
        }
        if (c.s.EnergyBalance && run.flow.Settings.Method != 7) {
            ++ePasses;
            // Without loops the legs marched here are the trees' outflow, fed from the converged network above
            // them: each carried change goes down the tree once, where a pass without carrying moved it one
            // level (a 10,000-junction tree took a pass and a march of every leg per level).
            SolveEnergyBalance(run, eOk, o.iter, 3, !c.silentMode, true,
                               o.withoutLoops && d.CarryEnergyFromTheStartWithoutLoops);
        } else {
            eOk = true;
        }
        if (c.status != 0) return c.stopAfter(o.iter);
        if (eOk && cOk && c.failureCount() > saved && j < c.s.MaxLocalIterationRetries) {
            eOk = false;
            ++j;
            c.noteRetry(j);
        }
    }
    return true;
}

// A lumped start hands over to the solve's own method, which starts again from its answer; one that ran out of
// iterations hands over its last state and says so.
bool lumpedStartDone(SolveContext& c, const OuterIterations& o) {
    NetworkSolveData& d = c.d;
    if (d.SavedSolutionMethod < 0 || !c.run.flow.Settings.UseLumpedMethodToInitialize) return false;
    c.run.flow.Settings.Method = static_cast<int16_t>(d.SavedSolutionMethod);
    d.SavedSolutionMethod = -1;
    if (c.ordinaryMessages)
        RunReport::AddMessage(c.run.report, o.iter > d.SolverMaxIterations
                                                ? "Lumped Adiabatic method did not converge in " +
                                                      formatCount(d.SolverMaxIterations) +
                                                      " iterations; its last state starts the selected method"
                                                : std::string("Model converged using Lumped Adiabatic method"));
    resetUniqueChokeStatus(c.run.net);
    return true;
}

// The control and relief valves checked against the answer: 0 when a junction's state changed, −1 when none
// was checked.
int16_t checkSpecialStates(SolveContext& c, int32_t mode, int32_t timeStep, SpecialJunctionStates* checks) {
    const NetworkRun& run = c.run;
    NetworkSolveData& d = c.d;
    int16_t unchanged = -1;
    if (d.SpecialStatesPossible && d.OptimizationType < 3 && noLegExceedsChoke(run.net)) {
        if (!c.silentMode && !d.GoalSeekInUse) RunReport::AddMessage(run.report, "Checking for special junction states...");
        if (!(c.silentMode && !d.AllowValveStateChanges)) {
            if (checks != nullptr) unchanged = checks->CheckControlAndReliefValves(run, mode, timeStep);
        }
    }
    return unchanged;
}

// What a check of the special states may change at a junction.
struct JunctionState {
    int16_t condition = 0, solverCondition = 0, state = 0, control = 0;
    bool operator==(const JunctionState&) const = default;
};

std::vector<JunctionState> junctionStates(const SetupNetwork& net) {
    std::vector<JunctionState> states(static_cast<size_t>(net.NumJcts()) + 1);
    for (int32_t j = 1; j <= net.NumJcts(); ++j) {
        const SetupJct& jct = net.Jct(j);
        states[static_cast<size_t>(j)] = {jct.SpecialCondition, jct.SpecialConditionSolver, jct.State, jct.ControlState};
    }
    return states;
}

// Each change of a valve's state costs a whole solve. A valve that keeps changing (opening and closing again
// against the answer its own change makes) has no state to settle in: after a few changes of one junction, or
// more restarts than its junctions could need, the solve ends naming the junction. True when it ended.
bool valveStateUnsettled(SolveContext& c, const std::vector<JunctionState>& before, std::vector<int32_t>& changes,
                         int32_t restarts) {
    const SetupNetwork& net = c.run.net;
    const std::vector<JunctionState> after = junctionStates(net);
    int32_t worst = 0;
    for (int32_t j = 1; j <= net.NumJcts() && j < static_cast<int32_t>(after.size()); ++j) {
        if (after[static_cast<size_t>(j)] == before[static_cast<size_t>(j)]) continue;
        if (++changes[static_cast<size_t>(j)] > kMostStateChangesOfAJunction && worst == 0) worst = j;
    }
    const bool tooManyRestarts = restarts >= kMostStateChangesOfAJunction * std::max(net.NumJcts(), 1) ||
                                 restarts >= c.d.SolverMaxIterations;
    if (worst == 0 && !tooManyRestarts) return false;
    const std::string who = worst > 0 ? "junction " + std::to_string(net.Jct(worst).Number) +
                                            (net.Jct(worst).Name.empty() ? "" : " (" + net.Jct(worst).Name + ")")
                                      : "the valves";
    c.reportFailure("The state of " + who + " changed " +
                        formatCount(worst > 0 ? changes[static_cast<size_t>(worst)] : restarts) +
                        " times without settling: each state's answer calls for the other.",
                    "Check the valve's set point or crack pressure against the pressures around it." + c.suffix);
    c.status = -1;
    c.restoreTotals();
    return true;
}

// The network set up again around the junctions whose states changed: their roles, the legs' kinds and fixed
// flows, the equations. False when the solve stops.
bool setUpAfterStateChange(SolveContext& c, int32_t mode) {
    const NetworkRun& run = c.run;
    UpdateModelStatus(run.net, false, false, false);
    UpdateModelStatus(run.net, true, false, true);
    DetermineJunctionStatus(run.net, false);
    CheckReliefValvePaths(run.net, PhysicsOf(run));
    bool shown = false;
    if (!CheckUndefinedPressures(run.net, true, shown, false, false)) {
        c.status = -56;
        c.restoreTotals();
        return false;
    }
    ApplySetPressuresToJcts(run.net);
    for (int32_t L = 1; L <= run.net.NumLegs(); ++L)
        if (run.net.Leg(L).LegType == 4 || run.net.Leg(L).LegType == 5)
            run.net.Leg(L).FlowLeg = GetFixedLegFlow(run.net, L, PhysicsOf(run));
    resetChokeStatus(run.net);
    SetLegTypes(run.net);
    AssignLegFlowGroups(run.net);
    if (countJunctionsOfType(run.net, T::ControlValve) > 0 || AnyFlowSettingCompressor(run.net))
        UpdateDependentLegFlows(run.net);
    NumberJunctionEquations(run.net);
    if (!CheckUndefinedPressures(run.net, false, shown, false, false) && c.status != 0) {
        c.restoreTotals();
        return false;
    }
    if (mode != 3 && mode != 4 && !c.d.GoalSeekInUse)
        RunReport::AddMessage(run.report, "Re-running Solver because one or more special junction states changed...");
    return true;
}

// The verdict on the iterations' end: a set flow beyond the sonic limit, no convergence, flows left out of
// balance, or an answer whose machines, walls and isothermal junctions are brought up to date.
void concludeSolve(SolveContext& c, const OuterIterations& o) {
    const NetworkRun& run = c.run;
    NetworkSolveData& d = c.d;
    SetLumpedPipeSections(run);
    if (const int32_t exceeded = legBeyondSonicLimit(run.net); exceeded > 0 && o.iter <= d.SolverMaxIterations) {
        // The march could not pass the set flow: its outlet stands at the pressure floor, which is no answer.
        const CLegObject& L = run.net.Leg(exceeded);
        const int32_t outlet = L.FlowLeg >= 0.0 ? L.LastJctIndex() : L.FirstJctIndex();
        const std::string where = outlet > 0 ? "junction " + std::to_string(run.net.Jct(outlet).Number) : "a leg";
        c.reportFailure("The flow set through " + where +
                            " exceeds the sonic (choked) flow the pipes can carry, so no pressure there can pass it.",
                        "Lower the flow or enlarge the pipes.");
        c.status = -1;
    } else if (o.iter > d.SolverMaxIterations) {
        // The message names the test that kept the loop going: when the flows, pressures and concentrations had
        // all passed, only the junctions' energy was left out of balance, which is no flow failure.
        const bool energyOnly = o.pressureOk && o.flowOk && o.concOk && !o.energyOk;
        c.reportFailure(std::string("Did not converge on ") + (energyOnly ? "Temperature" : "Flow") + " solution in " +
                        formatCount(d.SolverMaxIterations) + " iterations.");
        c.status = energyOnly ? -4 : -1;
    } else if (const FlowImbalance off = c.s.FlowBalance ? FindFlowImbalance(run) : FlowImbalance{};
               off.Junction > 0) {
        // The iterations stopped changing without balancing the flows: that is no answer.
        char flow[32];
        std::snprintf(flow, sizeof flow, "%.6g", off.NetInflow);
        c.reportFailure("Flow does not balance at junction " + std::to_string(run.net.Jct(off.Junction).Number) +
                            " (" + flow + " lbm/sec left over), although the iterations settled.",
                        "Check the pipes without friction and the machines in its loop." + c.suffix);
        c.status = -1;
    } else {
        d.UnmetLocalIteration = unmetLocalIteration(run, c.s.LocalIterationTolerance);
        if (countJunctionsOfType(run.net, T::CompressorFan) > 0) UpdateCompressorBEP(run, 0);
        UpdatePipeWallTemperatureProfiles(run);
        SetIsothermalJunctionEnthalpies(run);
        if (c.status != 0) c.quietOrTime();
    }
    c.restoreTotals();
}

}  // namespace

void SolveNetwork(const NetworkRun& run, int32_t& mode, int16_t& failed, const std::string& suffix, int32_t timeStep,
                  int16_t* specialStates, SpecialJunctionStates* checks) {
    NetworkSolveData& d = run.solve;
    SolveContext c(run, failed, suffix);
    c.status = 0;
    failed = 0;
    d.FailureMessage.clear();
    d.FailureCause.clear();
    d.UnmetLocalIteration.clear();
    BindSolverPipes(run);
    // The pipes, the settings or the boundaries may have changed since the last solve.
    ForgetResistanceMarches(run.net);
    c.silentMode = mode == 3;
    c.ordinaryMessages = d.OptimizationType < 3 && !c.silentMode;
    startLumpedWhenAsked(run);
    UpdateDynamicMixtureFlags(run);
    // The actual volumes and heads set start from the density of the starting state, not the set-up's guess.
    UpdateCompressorControlHeads(run);
    if (UpdateVolumetricBoundaryFlows(run)) {
        ResetSumLegTypes(run.net);
        SetLegTypes(run.net);
        AssignLegFlowGroups(run.net);
        UpdateDependentLegFlows(run.net);
    }
    if (!startFromEstimate(c)) return;
    c.saveTotals();
    // How often each junction's state has changed in this solve.
    std::vector<int32_t> changes(static_cast<size_t>(run.net.NumJcts()) + 1, 0);
    try {
        for (int32_t restarts = 0;; ++restarts) {
            OuterIterations o;
            if (!iterateToConvergence(c, o)) return;
            MarchLegsAtTheirFinalFlows(run);
            if (c.status <= -5) {
                d.TotalIterations += o.iter;
                c.restoreTotals();
                return;
            }
            if (!settleLastLegGroups(c, o)) return;
            SetJctSolutionStatus(run);
            d.TotalIterations += o.iter;
            // A lumped start only starts the solve's own method, which then has iterations of its own.
            if (lumpedStartDone(c, o)) continue;
            // Iterations that ran out are no answer: a change of a valve's state may not start again from them
            // and report the run converged (a check valve held against its reverse pressure closed after the
            // whole limit, and the run said it had converged).
            if (o.iter > d.SolverMaxIterations) {
                concludeSolve(c, o);
                return;
            }
            const std::vector<JunctionState> before = junctionStates(run.net);
            const int16_t unchanged = checkSpecialStates(c, mode, timeStep, checks);
            if (specialStates) *specialStates = unchanged;
            if (unchanged == 0) {
                if (valveStateUnsettled(c, before, changes, restarts)) return;
                if (!setUpAfterStateChange(c, mode)) return;
                continue;
            }
            concludeSolve(c, o);
            return;
        }
    } catch (const ModelMissingError&) {
        throw;
    } catch (const MatrixError& e) {
        c.status = GaussElimMod::kMatrixSolutionError;
        d.MatrixErrorDetail = e.what();
        c.reportFailure("An error occurred during matrix inversion. Try a different matrix method in Solution Control, such as " +
                        GaussElimMod::GetSolutionMethodName(1) + ".");
    } catch (const std::exception& e) {
        c.status = -5;
        c.reportFailure(std::string("The following error occurred during the solution: \r\n\r\n          ") + e.what() +
                        "\r\n\r\nPossible causes are input errors in the model, an inconsistent model, or insufficient"
                        " initialization. Please see documentation for additional discussion.");
    }
}

}  // namespace SOLVMOD
