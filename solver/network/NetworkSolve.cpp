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

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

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

// Outer iterations an imbalance left at a junction may go without falling by a hundredth before the answer is
// taken as settled out of balance.
constexpr int32_t kBalanceStallPasses = 100;

class MatrixError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace

void SolveNetwork(const NetworkRun& run, int32_t& mode, int16_t& failed, const std::string& suffix, int32_t timeStep,
                  int16_t* specialStates, SpecialJunctionStates* checks) {
    NetworkSolveData& d = run.solve;
    const NetworkSolveSettings& s = d.Settings;
    int32_t& status = run.flow.SolverStatus;
    status = 0;
    failed = 0;
    d.FailureMessage.clear();
    BindSolverPipes(run);
    // The pipes, the settings or the boundaries may have changed since the last solve.
    ForgetResistanceMarches(run.net);
    const bool silentMode = mode == 3;
    auto silent = [&]() { return d.OptimizerPhase > 0 || silentMode || (d.GoalSeekInUse && d.OptimizerIteration > 0); };
    auto reportFailure = [&](const std::string& text) {
        if (silent()) {
            failed = -1;
            return;
        }
        d.FailureMessage = text;
        if (!text.empty()) COMMON::ShowMessage(text, 64);
    };
    auto quietOrTime = [&]() {
        if (silent()) failed = -1;
    };
    const bool ordinaryMessages = d.OptimizationType < 3 && !silentMode;
    std::vector<std::vector<double>> A;
    std::vector<double> b;
    if (run.flow.Settings.UseLumpedMethodToInitialize && run.flow.Settings.Method < 6) {
        d.SavedSolutionMethod = run.flow.Settings.Method;
        run.flow.Settings.Method = 6;
    } else {
        d.SavedSolutionMethod = -1;
    }
    UpdateDynamicMixtureFlags(run);
    const bool estimateDue = d.StartingEstimateDue;
    d.StartingEstimateDue = false;
    bool estimated = false;
    std::vector<double> squareLoss;
    if (estimateDue && d.FlowRelaxSolver >= 0.5) {
        // Once, on the state the start-up made: a network without starting pressures starts from its own
        // square-law answer, a few outer iterations from the end. Under a small flow relaxation (a machine
        // running on its curve) a pass's change is a tenth of the distance still to go, and where the flow test
        // stops depends on the side the flows come from: such a network keeps the start it always had.
        std::vector<int32_t> legChoke, pipeChoke;
        for (int32_t L = 1; L <= run.net.NumLegs(); ++L) legChoke.push_back(run.net.Leg(L).ChokeStatus);
        for (int32_t p = 1; p <= run.net.NumPipes(); ++p) pipeChoke.push_back(run.net.Pipe(p).ChokeStatus);
        resetChokeStatus(run.net);
        if (EstimateStartingState(run, d.MeanKnownPressure, &squareLoss)) {
            estimated = true;
            CopyLegFlowsToPipes(run.net, 0);
            SyncPipeFlows(run);
        } else {
            for (int32_t L = 1; L <= run.net.NumLegs(); ++L)
                run.net.Leg(L).ChokeStatus = legChoke[static_cast<size_t>(L - 1)];
            for (int32_t p = 1; p <= run.net.NumPipes(); ++p)
                run.net.Pipe(p).ChokeStatus = pipeChoke[static_cast<size_t>(p - 1)];
        }
        if (status <= -5) {
            quietOrTime();
            return;
        }
    }
    if (d.StartupChokeCheckDue) {
        // The start-up's choke verdicts, on the state the iterations start from.
        CheckStartingChoking(run, estimated ? &squareLoss : nullptr);
        if (status != 0) {
            quietOrTime();
            return;
        }
    }
    const int32_t savedTotals[3] = {d.TotalPressureIterations, d.TotalEnergyIterations, d.TotalIterations};
    auto restore = [&]() {
        if (silentMode) {
            d.TotalPressureIterations = savedTotals[0];
            d.TotalEnergyIterations = savedTotals[1];
            d.TotalIterations = savedTotals[2];
        }
    };
    // Only the last outer iteration's failures describe the answer: those of the starting-state checks and of
    // earlier iterations went with the flows they were made at.
    auto failureCount = [&]() { return static_cast<int32_t>(run.flow.LocalIterationFailures.size()); };
    auto cutFailures = [&](int32_t keep) {
        run.flow.LocalIterationFailures.resize(
            std::min(run.flow.LocalIterationFailures.size(), static_cast<size_t>(std::max(keep, 0))));
    };
    try {
        for (int32_t restarts = 0;; ++restarts) {
            bool pressureOk = false, flowOk = false, concOk = false, energyOk = false;
            int32_t iter = 0, retries = 0, balanceStalled = 0;
            double leastImbalance = 1e300;
            bool balancePressures = false;
            auto allOk = [&]() { return pressureOk && flowOk && concOk && energyOk; };
            while (!allOk() && iter <= d.SolverMaxIterations) {
                cutFailures(0);
                ++iter;
                int32_t k = 0;
                double R = 0.0;
                ComputeLegResistances(run, R);
                if (iter == 1 && CheckZeroFrictionLegs(run)) {
                    // A leg without any resistance has no flow to solve for; the solve stops as failed.
                    status = -5;
                    d.TotalIterations += iter;
                    quietOrTime();
                    restore();
                    return;
                }
                if (status != 0) {
                    d.TotalIterations += iter;
                    restore();
                    return;
                }
                pressureOk = true;
                energyOk = concOk = false;
                if (run.net.NumJctEqns > 0) {
                    pressureOk = false;
                    SetLegCriticalPressureStatus(run.net);
                    if (s.Exhaustive) SaveOldJunctionPressures(run, false);
                    double imbalance = 1e300;
                    while (!pressureOk && k <= d.SolverMaxIterations) {
                        ++k;
                        std::string message;
                        if (SolvePressureStep(run, s.MatrixMethod, A, b, message) != 0) throw MatrixError(message);
                        UpdateJunctionPressures(run, b, pressureOk, k, iter, !silentMode);
                        SetLegCriticalPressureStatus(run.net);
                        if (status != 0) {
                            quietOrTime();
                            restore();
                            return;
                        }
                        // Pressures that have stopped moving by the pressure tolerance can still leave flows out of
                        // balance by far more than the flow tolerance: across a machine on a flat curve between
                        // short pipes a leg's flow follows a pressure difference a million times smaller than the
                        // pressures. Once the flows have passed their test out of balance, the loop goes on while it
                        // still closes in on the balance the answer must meet.
                        if (pressureOk && balancePressures && k < d.SolverMaxIterations) {
                            const double now = MatrixImbalanceRatio(run);
                            if (now > 1.0 && now < 0.9 * imbalance) pressureOk = false;
                            imbalance = now;
                        }
                    }
                    if (s.Exhaustive) CheckExhaustivePressureChange(run, pressureOk, true);
                    d.TotalPressureIterations += k;
                    if (k > d.SolverMaxIterations) {
                        reportFailure("Did not converge on pressure solution in " + formatCount(d.SolverMaxIterations) +
                                      " iterations." + suffix);
                        ApplySetPressuresToJcts(run.net);
                        status = -2;
                        restore();
                        return;
                    }
                }
                if (s.FlowBalance) {
                    UpdateDischargeJunctionResistance(run);
                    bool chokedSeen = false;
                    UpdateLegFlows(run, flowOk, k, iter, chokedSeen, !silentMode, !silentMode);
                    UpdateDischargeJunctionResistance(run);
                    if (status != 0) {
                        d.TotalIterations += iter;
                        quietOrTime();
                        restore();
                        return;
                    }
                    UpdateDependentLegStates(run, 1, 2);
                    if (status != 0) {
                        d.TotalIterations += iter;
                        quietOrTime();
                        restore();
                        return;
                    }
                    if (d.CheckRelaxResistance && R > d.ResistanceTol) flowOk = false;
                    // Flows that stopped changing by the flow tolerance while still out of balance at a junction are
                    // no answer yet: the iterations go on while the imbalance still falls, and once it stops falling
                    // the answer settles out of balance and fails below.
                    if (flowOk) {
                        if (const FlowImbalance off = FindFlowImbalance(run); off.Junction > 0) {
                            const double left = std::fabs(off.NetInflow);
                            if (left < 0.99 * leastImbalance) leastImbalance = left, balanceStalled = 0;
                            else ++balanceStalled;
                            if (balanceStalled < kBalanceStallPasses) flowOk = false;
                            balancePressures = true;
                        }
                    }
                } else {
                    flowOk = true;
                }
                if (s.ConcentrationBalance) {
                    d.TotalConcIterations += 1;
                    SolveConcentrationBalance(run, concOk, iter, !silentMode);
                    if (status != 0) {
                        d.TotalIterations += iter;
                        quietOrTime();
                        restore();
                        return;
                    }
                } else {
                    concOk = true;
                }
                if (s.EnergyBalance && run.flow.Settings.Method != 7) {
                    // A change at a junction reaches the next one with the next marches: one leg per outer
                    // iteration. Once the flows have passed their test, or have come close to it and stopped
                    // closing in, only the energy holds the loop: each failing pass then also carries its changes
                    // through the network.
                    SolveEnergyBalance(run, energyOk, iter, 2, !silentMode, true,
                                       iter > 1 && (flowOk || flowsHeldByEnergy(run)));
                    d.TotalEnergyIterations += 1;
                    if (status != 0) {
                        d.TotalIterations += iter;
                        quietOrTime();
                        restore();
                        return;
                    }
                } else {
                    energyOk = true;
                }
                if (countJunctionsOfType(run.net, T::CompressorFan) > 0) UpdateCompressorLegPressureRise(run);
                if (iter == 1) flowOk = false;
                if (allOk() && failureCount() > 0 && retries < s.MaxLocalIterationRetries) {
                    flowOk = false;
                    ++retries;
                    if (ordinaryMessages)
                        RunReport::AddMessage(run.report, "A local iteration parameter did not meet required tolerance. Retry #" +
                                              std::to_string(retries) + ".");
                }
                if (d.AbandonSolve) return;
            }
            const int32_t saved = failureCount();
            if (s.FlowBalance) {
                const bool toSolve = UpdateDependentLegStates(run, 3, 3);
                if (status != 0) {
                    d.TotalIterations += iter;
                    restore();
                    return;
                }
                if (toSolve || (failureCount() > saved && retries < s.MaxLocalIterationRetries)) {
                    bool eOk = false, cOk = false;
                    int32_t ePasses = 0, cPasses = 0, j = 0, n = 0;
                    while (!(eOk && cOk) && ePasses <= d.SolverMaxIterations && cPasses <= d.SolverMaxIterations) {
                        cutFailures(saved);
                        d.TotalIterations += 1;
                        if (UpdateVolumetricCompressorLegFlows(run.net, PhysicsOf(run))) {
                            ResetSumLegTypes(run.net);
                            SetLegTypes(run.net);
                            AssignLegFlowGroups(run.net);
                            UpdateDependentLegFlows(run.net);
                        }
                        if (++n > 1) UpdateDependentLegStates(run, 3, 3);
                        if (s.ConcentrationBalance) {
                            d.TotalConcIterations += 1;
                            ++cPasses;
                            SolveConcentrationBalance(run, cOk, iter, !silentMode);
                        } else {
                            cOk = true;
                        }
                        if (s.EnergyBalance && run.flow.Settings.Method != 7) {
                            ++ePasses;
                            SolveEnergyBalance(run, eOk, iter, 3, !silentMode, true);
                        } else {
                            eOk = true;
                        }
                        if (status != 0) {
                            quietOrTime();
                            d.TotalIterations += iter;
                            restore();
                            return;
                        }
                        if (eOk && cOk && failureCount() > saved && j < s.MaxLocalIterationRetries) {
                            eOk = false;
                            ++j;
                            if (ordinaryMessages)
                                RunReport::AddMessage(run.report, "A local iteration parameter did not meet required tolerance. Retry #" +
                                                      std::to_string(j) + ".");
                        }
                    }
                }
            }
            SetJctSolutionStatus(run);
            d.TotalIterations += iter;
            if (d.SavedSolutionMethod >= 0 && run.flow.Settings.UseLumpedMethodToInitialize) {
                run.flow.Settings.Method = static_cast<int16_t>(d.SavedSolutionMethod);
                d.SavedSolutionMethod = -1;
                if (ordinaryMessages) RunReport::AddMessage(run.report, "Model converged using Lumped Adiabatic method");
                resetUniqueChokeStatus(run.net);
                continue;
            }
            int16_t unchanged = -1;
            if (d.SpecialStatesPossible && d.OptimizationType < 3 && noLegExceedsChoke(run.net)) {
                if (!silentMode && !d.GoalSeekInUse) RunReport::AddMessage(run.report, "Checking for special junction states...");
                if (!(silentMode && !d.AllowValveStateChanges)) {
                    if (SpecialJunctionStates* checker = checks != nullptr ? checks : Link<SpecialJunctionStates>::get())
                        unchanged = checker->CheckControlAndReliefValves(run, mode, timeStep);
                }
            }
            if (specialStates) *specialStates = unchanged;
            if (unchanged == 0 && restarts < d.SolverMaxIterations) {
                UpdateModelStatus(run.net, false, false, false);
                UpdateModelStatus(run.net, true, false, true);
                DetermineJunctionStatus(run.net, false);
                CheckReliefValvePaths(run.net, PhysicsOf(run));
                bool shown = false;
                if (!CheckUndefinedPressures(run.net, true, shown, false, false)) {
                    status = -56;
                    restore();
                    return;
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
                if (!CheckUndefinedPressures(run.net, false, shown, false, false) && status != 0) {
                    restore();
                    return;
                }
                if (mode != 3 && mode != 4 && !d.GoalSeekInUse)
                    RunReport::AddMessage(run.report, "Re-running Solver because one or more special junction states changed...");
                continue;
            }
            SetLumpedPipeSections(run);
            if (const int32_t exceeded = legBeyondSonicLimit(run.net); exceeded > 0 && iter <= d.SolverMaxIterations) {
                // The march could not pass the set flow: its outlet stands at the pressure floor, which is no answer.
                const CLegObject& L = run.net.Leg(exceeded);
                const int32_t outlet = L.FlowLeg >= 0.0 ? L.LastJctIndex() : L.FirstJctIndex();
                const std::string where =
                    outlet > 0 ? "junction " + std::to_string(run.net.Jct(outlet).Number) : "a leg";
                reportFailure("The flow set through " + where +
                              " exceeds the sonic (choked) flow the pipes can carry, so no pressure there can pass it."
                              " Lower the flow or enlarge the pipes.");
                status = -1;
                restore();
                return;
            }
            if (iter > d.SolverMaxIterations) {
                // The message names the test that kept the loop going: when the flows, pressures and concentrations
                // had all passed, only the junctions' energy was left out of balance, which is no flow failure.
                const bool energyOnly = pressureOk && flowOk && concOk && !energyOk;
                reportFailure(std::string("Did not converge on ") + (energyOnly ? "Temperature" : "Flow") + " solution in " +
                              formatCount(d.SolverMaxIterations) + " iterations.");
                status = energyOnly ? -4 : -1;
            } else if (const FlowImbalance off = s.FlowBalance ? FindFlowImbalance(run) : FlowImbalance{};
                       off.Junction > 0) {
                // The iterations stopped changing without balancing the flows: that is no answer.
                char flow[32];
                std::snprintf(flow, sizeof flow, "%.6g", off.NetInflow);
                reportFailure("Flow does not balance at junction " + std::to_string(run.net.Jct(off.Junction).Number) +
                              " (" + flow +
                              " lbm/sec left over), although the iterations settled. Check the pipes"
                              " without friction and the machines in its loop." +
                              suffix);
                status = -1;
            } else {
                if (countJunctionsOfType(run.net, T::CompressorFan) > 0) UpdateCompressorBEP(run, 0);
                UpdatePipeWallTemperatureProfiles(run);
                SetIsothermalJunctionEnthalpies(run);
                if (status != 0) quietOrTime();
            }
            restore();
            return;
        }
    } catch (const MatrixError& e) {
        status = GaussElimMod::kMatrixSolutionError;
        d.MatrixErrorDetail = e.what();
        reportFailure("An error occurred during matrix inversion. Try a different matrix method in Solution Control, such as " +
                      GaussElimMod::GetSolutionMethodName(1) + ".");
    } catch (const std::exception& e) {
        status = -5;
        reportFailure(std::string("The following error occurred during the solution: \r\n\r\n          ") + e.what() +
                      "\r\n\r\nPossible causes are input errors in the model, an inconsistent model, or insufficient"
                      " initialization. Please see documentation for additional discussion.");
    }
}

}  // namespace SOLVMOD
