// The special junction state checks made after every converged solve.
#include "solver/run/SpecialStates.h"

#include "solver/run/RunState.h"
#include "solver/setup/SetupNetwork.h"

#include <sstream>

namespace SOLVMOD {

namespace {

// A change's line goes into the record of the run the checks are for.
void addLine(const SpecialStateRun& run, const std::string& line) { AddSpecialStateMessage(run.Record, line); }

// Default stream formatting keeps six significant digits and drops trailing zeros: 86.1844625 is
// shown as "86.1845" and 10.0 as "10".
std::string numberText(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

bool isControlValve(const SpecialJct& j) { return j.JctType == kJctControlValve; }

// The pressure difference in the cracking-pressure unit, as the messages show it.
std::string differenceText(const SpecialJct& j, double d) { return numberText(d) + " " + j.CrackPressureUnits; }

// Timed events stay on the junction itself with their time, whereas addLine writes to the run's
// record.
void addEvent(SpecialJct& j, float t, const std::string& text) { j.Messages.emplace_back(t, BuildJunctionTimeMessage(j, t, text)); }

}  // namespace

// Gives, for example, "Control Valve Junction 4 lost control and failed open at Time: 10 seconds".
std::string BuildJunctionTimeMessage(const SpecialJct& j, float time, const std::string& eventText) {
    return j.TypeName + " Junction " + j.NumberAndName + " " + eventText + " at Time: " + numberText(time) + " seconds";
}

// Scans the valves that are still controlling and keeps the position, not the Index, of the
// largest shortfall. With shortfalls 4 and 9 at positions 0 and 1 it returns 1. The caller then
// lets only that valve fail, since its failure alters the solution the others were tested against.
int32_t FindWorstFailingControlValve(const std::vector<SpecialJct>& jcts, SpecialStateSolution& s) {
    int32_t worst = -1;
    double largest = 0.0;
    for (size_t i = 0; i < jcts.size(); ++i) {
        const SpecialJct& j = jcts[i];
        // A valve with a nonzero ModelStatus has already been dealt with, and an AlwaysControl
        // valve never changes to failed by its loss test, so neither may take the place of a valve
        // that can.
        if (!isControlValve(j) || j.ModelStatus != 0 || j.AlwaysControl) continue;
        const LossOfControl test = s.CheckControlValveLossOfControl(j);
        if (!test.Fails || test.Side <= 0) continue;
        // The test on worst lets the first failing valve in whatever its shortfall, even zero.
        if (worst < 0 || test.Shortfall > largest) {  // the first one wins a tie
            worst = static_cast<int32_t>(i);
            largest = test.Shortfall;
        }
    }
    return worst;
}

// Tests whether a failed control valve can take up its setting again. On success it also writes
// the setting into the junction, so it is more than a query; resetting ValveState and the statuses
// is left to CheckControlAndReliefValves. It applies only to extended-time runs after the start
// time, and not to pressure difference valves.
bool CheckControlValveRegainsControl(SpecialJct& j, float t, SpecialStateSolution& s, const SpecialStateRun& run) {
    if (!run.ExtendedTime || t == run.StartTime || !isControlValve(j) || j.ValveType == kControlValvePDCV ||
        j.ValveState == 0)
        return false;
    // A junction with a special condition of its own may regain control only when it has transient
    // data; without one, no data are needed.
    const bool dataAllow = j.TransientExists || j.SpecialCondition == 0;
    if (j.ValveType == kControlValveFCV) {
        // A flow control valve can come back only from failed open (2), because the test below
        // needs a flow above the setting.
        if (j.SpecialConditionSolver != 2 || !dataAllow) return false;
        const double set = s.TransientValue(j, t, j.FlowControlSteady);
        if (s.PipeFlow(j, 1) <= set) return false;
        j.FlowJct = set;
        return true;
    }
    if ((j.SpecialConditionSolver != 1 && j.SpecialConditionSolver != 2) || !dataAllow) return false;
    const double pIn = s.PipeEndPressureStag(j, 1, PipeEnd::Downstream);
    const double pOut = s.PipeEndPressureStag(j, 2, PipeEnd::Upstream);
    double set = s.TransientValue(j, t, j.PressureControlSteady);
    double dynamic = 0.0;
    // The setting is raised by the dynamic pressure before it is compared with the stagnation
    // pressures read above. The amount is kept in dynamic so that it can be taken off again at the
    // end.
    if (j.Stagnation == 1) {
        dynamic = s.DynamicPressure(j, 1);
        set += dynamic;
    }
    bool regains = false;
    // With forward flow in pipe 2, one side decides: a PRV needs the outlet at or above the
    // setting, a PSV the inlet at or below it. Without forward flow, as when the valve has failed
    // closed, the setting must lie strictly between the outlet and inlet pressures.
    if (s.PipeFlow(j, 2) > 0.0) regains = j.ValveType == kControlValvePRV ? pOut >= set : set >= pIn;
    else regains = pIn > set && set > pOut;
    if (!regains) return false;
    // The two forms of the setting are stored apart. With a setting of 50 and a dynamic pressure
    // of 2, PressureControlSolver becomes 50, while PrSet and the junction pressure become 52.
    j.PressureControlSolver = set - dynamic;
    j.PrSet = set;
    j.OutputPressureStag = j.PrSet;
    return true;
}

double ReliefValvePressureDifference(const SpecialJct& j, SpecialStateSolution& s) {
    // For relief valves 1 means closed and 0 open, unlike control valves, where 0 means
    // controlling.
    const bool closed = j.ValveState == 1;
    switch (j.ValveType) {
    case kReliefInternal:
        return s.PipeEndPressureStag(j, 1, PipeEnd::Downstream) - s.PipeEndPressureStag(j, 2, PipeEnd::Upstream);
    case kReliefAtExit: return s.PipeEndPressureStag(j, 1, PipeEnd::AtJunction) - j.JctExitPressure;
    case kReliefInlineExit:
        return closed ? j.OutputPressureStag - j.JctExitPressure
                      : j.RSpray * j.MDotSpray * j.MDotSpray * (j.MDotSpray < 0 ? -1.0 : 1.0);
    default: return 0.0;
    }
}

// True when the valve's state contradicts the pressure difference found with it in that state. The
// valve itself is not changed; the caller reads ValveState to tell opening from cycling.
bool CheckReliefValveStateChange(const SpecialJct& j, double& dOut, SpecialStateSolution& s) {
    if (j.JctType != kJctReliefValve) return false;
    if (j.ValveType != kReliefInternal && j.ValveType != kReliefAtExit && j.ValveType != kReliefInlineExit) return false;
    const bool closed = j.ValveState == 1;
    const double d = ReliefValvePressureDifference(j, s);
    // The internal valve opens at its cracking difference; the two that discharge to an exit only above it.
    const bool opens = j.ValveType == kReliefInternal ? d >= j.PrCrackDiff : d > j.PrCrackDiff;
    // With a cracking difference of 10, a closed valve at 12.5 and an open one at 4 both hold,
    // while an open one at 12.5 is consistent and does not. The open case also needs
    // SpecialConditionSolver to be 0, so a valve held by a special condition is left alone.
    const bool holds = (opens && closed) || (d < j.PrCrackDiff && !closed && j.SpecialConditionSolver == 0);
    if (holds && j.CrackPressureType == 1) dOut = s.ConvertFromPsid(d, j.CrackPressureUnits);
    return holds;
}

// An open valve should close when its leg runs backwards, unless the leg is already closed (type
// 6) or a special condition holds the valve. A closed valve can pass only in an extended-time run,
// when the drop across it exceeds DeltaPressureSolver.
bool CheckCheckValveStateChange(const SpecialJct& j, SpecialStateSolution& s, const SpecialStateRun& run) {
    if (j.JctType != kJctCheckValve) return false;
    if (j.ValveState == 0) {
        return j.SpecialCondition != 2 && s.CheckValveLegFlow(j) < 0.0 && s.JunctionLegType(j) < 6 &&
               j.SpecialConditionSolver == 0;
    }
    if (j.ValveState == 1 && run.ExtendedTime) {
        return s.PipeEndPressureStag(j, 1, PipeEnd::Downstream) - s.PipeEndPressureStag(j, 2, PipeEnd::Upstream) >
                   j.DeltaPressureSolver &&
               j.SpecialConditionSolver == 0;
    }
    return false;
}

// Walks the junctions once and applies the state changes that the converged solution calls for. A
// false result tells the caller that the solution no longer fits the states. Each junction takes
// one branch by its type: control valve, relief valve, check valve, or the compressor test for
// what is left.
bool CheckControlAndReliefValves(std::vector<SpecialJct>& jcts, int32_t mode, int32_t index, SpecialStateSolution& s,
                                 const SpecialStateRun& run) {
    if (run.OptimizationType >= 4) return false;
    // Index 0 gives exactly StartTime, which the regain test uses to rule out the first step; with
    // a step of 5 seconds, index 2 gives 10 from a start at 0.
    const float t = run.StartTime + static_cast<float>(index) * run.TimeStep;
    int32_t focus = -1;
    // Mode 1 and the first step of mode 4 let one valve fail per pass. In later steps, or when no
    // valve qualifies, focus stays -1 and every control valve may fail in the same pass.
    if (mode == 1 || (mode == 4 && index == 0)) focus = FindWorstFailingControlValve(jcts, s);
    bool changed = false;
    bool refreshStatus = false;

    for (size_t i = 0; i < jcts.size(); ++i) {
        SpecialJct& j = jcts[i];
        const bool mayFail = focus < 0 || focus == static_cast<int32_t>(i);
        if (isControlValve(j)) {
            // At most one of the three flags is true, and a valve that is not the focus gets none,
            // so it goes straight to the regain test.
            const bool prv = mayFail && s.IsControllingPRV(j);
            const bool psv = !prv && mayFail && s.IsControllingPSV(j);
            const bool fcv = !prv && !psv && mayFail && s.IsControllingFCV(j);
            if (prv || psv || fcv) {
                // A closed outlet leg counts as a failure in itself, so it is handled before the
                // loss-of-control test is asked.
                if (s.OutletLegClosed(j) && j.ValveState == 0) {
                    // In a steady run a valve that already has a status above 2 only takes the
                    // status of whatever closed it; this is not a change and asks for no re-run.
                    if (!run.ExtendedTime && j.ModelStatus > 2) {
                        j.ModelStatus = s.ClosedByStatus(j.JctClosedBy);
                        continue;
                    }
                    if (j.AlwaysControl) {
                        j.ModelStatus = code(ModelStatusCode::FailedAddedPressure);
                        if (!fcv) {
                            j.ValveState = 2;
                            j.SpecialConditionSolver = 2;
                        }
                    } else if (j.FailureActionInletSolver == 1 || j.FailureActionInletSolver == 0) {
                        // Action 1 gives state 1 and status 5, failed closed; action 0 gives state
                        // 2 and status 6, failed open. SpecialConditionSolver takes the same
                        // number, which the regain test later reads to learn how the valve failed.
                        const int16_t state = j.FailureActionInletSolver == 1 ? 1 : 2;
                        j.ValveState = state;
                        j.ModelStatus = static_cast<int16_t>(state + 4);
                        j.SpecialConditionSolver = state;
                        changed = true;
                        if (!fcv) refreshStatus = true;
                    }
                    j.SolverFailureState = 1;
                    continue;
                }
                const LossOfControl test = s.CheckControlValveLossOfControl(j);
                if (test.Fails) {
                    std::string eventText;
                    if (j.AlwaysControl) {
                        j.ModelStatus = code(ModelStatusCode::FailedAddedPressure);
                        eventText = fcv ? "failed (pressure was added to achieve control flow)"
                                        : "failed (pressure was added to achieve control pressure)";
                    } else {
                        // A flow control valve has one action whichever side fails; a pressure
                        // valve uses the action of the failing side.
                        const int16_t action = fcv ? j.FailureActionInletSolver
                                                   : (test.Side == 1 ? j.FailureActionInletSolver : j.FailureActionOutletSolver);
                        if (j.ValveState == 0 && (action == 1 || action == 0)) {
                            const int16_t state = action == 1 ? 1 : 2;
                            eventText = action == 1 ? "lost control and failed closed" : "lost control and failed open";
                            j.ValveState = state;
                            j.ModelStatus = static_cast<int16_t>(state + 4);
                            j.SpecialConditionSolver = state;
                            changed = true;
                        } else {
                            // The valve has already failed, or its action is neither open nor
                            // closed: the reason is noted, but no state changes and no event is
                            // written.
                            j.SolverFailureState = test.Reason;
                            continue;
                        }
                    }
                    // Compared before the new reason is stored, so an AlwaysControl valve that
                    // keeps failing for the same reason over many time steps gets one message, not
                    // one per step.
                    if (j.SolverFailureState != test.Reason && run.ExtendedTime) addEvent(j, t, eventText);
                    j.SolverFailureState = test.Reason;
                    continue;
                }
            }
            if (CheckControlValveRegainsControl(j, t, s, run)) {
                j.ValveState = 0;
                j.ModelStatus = 0;
                j.SpecialConditionSolver = 0;
                // Clearing the reason lets a later failure for the same reason be reported again.
                j.SolverFailureState = 0;
                changed = true;
                addEvent(j, t, "regained control");
            }
            continue;
        }
        if (focus >= 0) continue;  // only the worst control valve may change in this pass

        if (j.JctType == kJctReliefValve && mode != 4) {
            double d = 0.0;
            if (!CheckReliefValveStateChange(j, d, s)) continue;
            if (j.ValveType != kReliefInternal && j.ValveType != kReliefAtExit && j.ValveType != kReliefInlineExit) continue;
            if (j.ValveState == 1) {
                j.ModelStatus = code(ModelStatusCode::CrackedOpen);
                j.ValveState = 0;
                // Once open, the valve discharges to its exit, so the junction takes the exit
                // pressure.
                if (j.ValveType == kReliefAtExit) j.OutputPressureStag = j.JctExitPressure;
                changed = true;
                addLine(run, "Relief Valve at Junction " + j.NumberAndName +
                                       " opened because the pressure difference across valve when closed was " +
                                       differenceText(j, d));
            } else {
                // Open, it would close; closed, it would open: no unique solution, and no re-run for it.
                j.ModelStatus = code(ModelStatusCode::Indeterminent);
                const std::string indent(15, ' ');
                addLine(run, "***WARNING***Unique solution not possible - Relief valve cycles.");
                addLine(run, indent + "If relief valve at Junction " + j.NumberAndName +
                                       " is closed the upstream pressure is higher than cracking pressure.");
                addLine(run, indent + "But when the valve is open, the upstream pressure is lower than "
                                                "cracking pressure and the valve would close.");
                addLine(run, indent + "Pressure = " + differenceText(j, d));
            }
            continue;
        }
        if (j.JctType == kJctCheckValve && mode != 4) {
            // Only an open valve closing is a change: a closed valve passing its re-opening test here changes
            // nothing, and counting it would make the solve repeat without end.
            if (j.ValveState == 0 && CheckCheckValveStateChange(j, s, run)) {
                j.ValveState = 1;
                j.ModelStatus = code(ModelStatusCode::FailedClosed);
                changed = true;
            }
            continue;
        }
        // In mode 4 relief and check valves also get this far; the default CompressorType of -1
        // turns them away. A compressor that is already controlling is skipped, so taking up
        // control asks for one re-run and not for one after every solve.
        if (j.CompressorType == 0 && !j.IsCompressorControlling && j.JctClosedBy.empty()) {
            const double p = j.OutputPressureStag;
            if (j.IsControlDischargePressure) {
                const int pipe = j.SubmergedPump ? 1 : 2;
                const double rise = s.CompressorCurveRise(j);
                const double pc = s.CompressorControlPressure(j, s.DynamicPressure(j, pipe));
                // For example, an inlet pressure of 50 and a curve rise of 30 make 80; against a
                // control pressure of 75 with ControlIfExceeded 1, the compressor takes up
                // control.
                if ((j.ControlIfExceeded == 1 && p + rise > pc) || (j.ControlIfExceeded == 2 && pc > p + rise)) {
                    j.IsCompressorControlling = true;
                    changed = true;
                }
            } else if (j.IsControlSuctionPressure) {
                const double pc = s.CompressorControlPressure(j, s.DynamicPressure(j, 1));
                if ((j.ControlIfExceeded == 1 && p > pc) || (j.ControlIfExceeded == 2 && pc > p)) {
                    j.IsCompressorControlling = true;
                    // For suction control the controlled pressure is the junction's own, so it is
                    // set here to the control pressure.
                    j.OutputPressureStag = pc;
                    changed = true;
                }
            }
        }
    }
    // Done once after the loop, when the new states are all in place, and only if a pressure
    // control valve failed on a closed outlet leg.
    if (refreshStatus) s.SetJctSolutionStatus();
    return !changed;
}

}  // namespace SOLVMOD
