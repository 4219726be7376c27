// The junction updates between two time steps of an extended-time run.
#include "solver/run/StateUpdates.h"

#include "solver/setup/SetupNetwork.h"

#include <cmath>

namespace SOLVMOD {

bool ValuesAgree(double a, double b) {
    const auto sign = [](double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); };
    if (sign(a) != sign(b)) return false;
    if (a == 0.0) return true;
    constexpr double ratio = 0.99999;
    return ratio * std::fabs(b) <= std::fabs(a) && std::fabs(a) <= std::fabs(b) / ratio;
}

int16_t ThreeWayValveCondition(double cv1, double cv2) {
    if (cv1 == 0.0 && cv2 == 0.0) return 1;
    if (cv1 == 0.0) return 3;
    if (cv2 == 0.0) return 4;
    return 0;
}

namespace {

struct Flags {
    bool stateChange = false, specialCondition = false, fixedFlow = false, setPressure = false, spray = false;
};

// The special condition follows a flow: no flow switches the junction off, flow switches it on again.
void stateUpdatesFollowFlow(StateJct& j, double flow, int16_t offCode, Flags& f) {
    if (flow == 0.0 && j.SpecialConditionSolver == 0) {
        j.SpecialConditionSolver = offCode;
        f.specialCondition = true;
    } else if (flow != 0.0 && j.SpecialConditionSolver == offCode) {
        j.SpecialConditionSolver = 0;
        f.specialCondition = true;
    }
}

void stateUpdatesSetFixedFlow(StateJct& j, double flow, Flags& f) {
    if (!ValuesAgree(j.FlowJct, flow)) {
        j.FlowJct = flow;
        f.fixedFlow = true;
    }
}

// A junction's time-varying value at the step's time, from its steady value.
struct AtTime {
    float t;
    float stopTime;
    double operator()(StateJct& j, double steady) const {
        return GetJunctionTransientValue(j.Data, t, steady, false, stopTime);
    }
};

// The control and relief valves the last step marked for review settle their states before the step.
void reviewMarkedValves(std::vector<StateJct>& jcts, int32_t k, SpecialStateSolution& solution,
                        const SpecialStateRun& run, Flags& f) {
    std::vector<SpecialJct> special;
    std::vector<size_t> from;
    for (size_t i = 0; i < jcts.size(); ++i)
        if (jcts[i].StateReviewed) {
            special.push_back(jcts[i]);
            from.push_back(i);
        }
    if (!CheckControlAndReliefValves(special, 4, k + 1, solution, run)) f.specialCondition = true;
    for (size_t i = 0; i < special.size(); ++i) static_cast<SpecialJct&>(jcts[from[i]]) = special[i];
}

void updateBranch(StateJct& j, const AtTime& at, StateRefresh& refresh, Flags& f) {
    if (!j.Data.TransientExists || j.SpecialConditionSolver != 0) return;
    const double old = j.FlowJct;
    j.BoundaryFlowSolver = at(j, j.SteadyFlow);
    j.FlowJct = j.BoundaryFlowSolver;
    if (!ValuesAgree(j.FlowJct, old) && !refresh.HasVariableLeg(j)) f.fixedFlow = true;
}

void updateTank(StateJct& j, const AtTime& at, float t0, int32_t k, Flags& f) {
    if (j.TankType == 0) {
        j.SurfacePressureSolver = at(j, j.SurfacePressureSteady);
        j.OutputPressureStag = j.SurfacePressureSolver;
        return;
    }
    if (t0 == 0.0f && !j.IsReferencePressure) {
        j.IsReferencePressure = true;
        f.stateChange = true;
    }
    if (j.TankType == 1) {
        j.SurfacePressureSolver = at(j, j.SurfacePressureSteady);
        j.OutputPressureStag = j.SurfacePressureSolver;
    } else if (k > 0) {
        if (j.PressureMinSolver >= 0.0 && j.SurfacePressureSolver < j.PressureMinSolver)
            j.SurfacePressureSolver = j.PressureMinSolver;
        if (j.PressureMaxSolver > 0.0 && j.SurfacePressureSolver > j.PressureMaxSolver)
            j.SurfacePressureSolver = j.PressureMaxSolver;
        j.OutputPressureStag = j.SurfacePressureSolver;
    }
    j.SurfacePressureSolverPreviousTime = j.SurfacePressureSolver;
}

void updateControlValve(StateJct& j, const AtTime& at, float t0, SpecialStateSolution& solution, Flags& f) {
    const bool timeData = j.Data.TransientExists;
    if (j.ValveType == kControlValveFCV) {
        const double q = j.SpecialConditionSolver == 1 ? 0.0 : solution.PipeFlow(j, 1);
        if (timeData) {
            j.LastFlow = q;
            stateUpdatesSetFixedFlow(j, at(j, j.FlowControlSteady), f);
        }
        if (q > j.FlowJct && j.SpecialConditionSolver == 2 && (timeData || j.SpecialCondition == 0)) {
            j.SpecialConditionSolver = 0;
            j.ValveState = 0;
            j.Messages.emplace_back(t0, BuildJunctionTimeMessage(j, t0, "regained control"));
            f.specialCondition = true;
        } else if (timeData) {
            if (j.FlowJct == 0.0 && j.SpecialConditionSolver == 0) {
                j.SpecialConditionSolver = 1;
                j.ValveState = 1;
                f.specialCondition = true;
            } else if (j.FlowJct != 0.0 && j.SpecialConditionSolver == 1) {
                j.SpecialConditionSolver = 0;
                j.ValveState = 0;
                f.specialCondition = true;
            }
        }
    } else if (j.ValveType == kControlValvePRV || j.ValveType == kControlValvePSV) {
        if (timeData) {
            j.LastPressure = j.PressureControlSolver;
            j.PressureControlSolver = at(j, j.PressureControlSteady);
            j.PrSet = j.PressureControlSolver;
            if (j.ValveType == kControlValvePRV) f.setPressure = true;
        }
        j.OutputPressureStag = j.PrSet;
    } else if (j.ValveType == kControlValvePDCV && timeData) {
        j.LastPressure = j.LossCoefficient0;
        j.LossCoefficient0 = at(j, j.PressureControlSteady);
    }
}

void updateCheckValve(StateJct& j, float t, SpecialStateSolution& solution, const SpecialStateRun& run, Flags& f) {
    if (!CheckCheckValveStateChange(j, solution, run)) return;
    const bool closing = j.ValveState == 0;
    j.ValveState = closing ? 1 : 0;
    j.ModelStatus = closing ? code(ModelStatusCode::FailedClosed) : 0;
    const char* change = closing ? "closed on reverse flow" : "reopened on forward flow";
    j.Messages.emplace_back(t, BuildJunctionTimeMessage(j, t, change));
    f.stateChange = true;
}

void updateSpray(StateJct& j, const AtTime& at, Flags& f) {
    if (j.Data.TransientExists) {
        // The holes multiply the spray's own area of this step once, so the area never compounds from one step to
        // the next.
        const double area = j.LossType == 0 ? at(j, j.SteadyCdA) : j.SteadyCdA;
        j.CdASolver = area * j.SpargerHolesSolver;
        if (j.CdASolver > 0.0 && j.SpecialConditionSolver == 1) {
            j.SpecialConditionSolver = 0;
            j.SprayMarked = f.specialCondition = f.spray = true;
        } else if (j.CdASolver <= 0.0 && j.SpecialConditionSolver == 0) {
            j.SpecialConditionSolver = 1;
            j.RSpray = -1.0;
            j.SprayMarked = f.specialCondition = f.spray = true;
        }
    } else if (!j.JctClosedBy.empty() || j.CdASolver <= 0.0 || j.SpecialConditionSolver != 0) {
        j.RSpray = -1.0;
    }
}

void updateCompressor(StateJct& j, const AtTime& at, Flags& f) {
    if (!j.Data.TransientExists) return;
    if (j.CompressorType == 0 && j.ControlType == 0) {
        j.SpeedSolver = at(j, j.SteadySpeed);
        stateUpdatesFollowFlow(j, j.SpeedSolver, 2, f);
    } else if ((j.CompressorType == 0 && (j.ControlType == 1 || j.ControlType == 2)) || j.CompressorType == 1 ||
               j.CompressorType == 2) {
        if (j.FlowDensity > 0.0) {
            j.VolumeSolver = at(j, j.SteadyVolume) * j.NumberParallelPumps;
            j.CompressorFlowSolver = j.VolumeSolver * j.FlowDensity;
        } else {
            j.CompressorFlowSolver = at(j, j.SteadyFlow) * j.NumberParallelPumps;
        }
        stateUpdatesSetFixedFlow(j, j.CompressorFlowSolver, f);
        stateUpdatesFollowFlow(j, j.CompressorFlowSolver, 1, f);
    } else if (j.CompressorType == 0 && (j.ControlType == 3 || j.ControlType == 4)) {
        const double old = j.DischargePressureSolver;
        j.DischargePressureSolver = at(j, j.SteadyPressureDownstream);
        if (!ValuesAgree(j.DischargePressureSolver, old)) f.setPressure = true;
    } else if (j.CompressorType == 0 && (j.ControlType == 5 || j.ControlType == 6)) {
        j.SuctionPressureSolver = at(j, j.SteadyPressureUpstream);
        j.OutputPressureStag = j.SuctionPressureSolver;
    } else if (j.CompressorType == 3) {
        j.HeadRiseSolver = at(j, j.SteadyPressureRise) * j.NumberSeriesPumps;
    } else if (j.CompressorType == 4) {
        j.PressureRiseSolver = at(j, j.SteadyPressureRise) * j.NumberSeriesPumps;
    }
}

void updateReliefValve(StateJct& j, SpecialStateSolution& solution, Flags& f) {
    double d = 0.0;
    if (!CheckReliefValveStateChange(j, d, solution)) return;
    if (j.ValveState == 1) {
        j.ValveState = 0;
        j.ModelStatus = code(ModelStatusCode::CrackedOpen);
    } else {
        j.ValveState = 1;
        j.ModelStatus = 0;
        if (j.DischargesToBackPressure && j.CrackPressureType == 1) j.OutputPressureStag = j.BackPressurePsia;
    }
    f.stateChange = true;
}

void updateThreeWayValve(StateJct& j, const AtTime& at, StateRefresh& refresh, Flags& f) {
    if (!j.Data.TransientExists) return;
    refresh.SetSolverLossValue(j, at(j, 0.0));
    const int16_t before = j.SpecialConditionSolver;
    j.SpecialConditionSolver = ThreeWayValveCondition(j.Cv1Solver, j.Cv2Solver);
    if (j.SpecialConditionSolver != before) f.specialCondition = true;
}

}  // namespace

int16_t UpdateSpecialJunctionStates(std::vector<StateJct>& jcts, float t0, int32_t k, int32_t junction,
                                    SpecialStateSolution& solution, StateRefresh& refresh, const SpecialStateRun& run,
                                    float stopTime) {
    Flags f;
    if (k >= 1) reviewMarkedValves(jcts, k, solution, run, f);
    const float t = t0 + run.TimeStep;
    const AtTime at{t, stopTime};
    for (StateJct& j : jcts) {
        if (junction > 0 && j.Index != junction) continue;
        switch (j.JctType) {
        case kJctBranch: updateBranch(j, at, refresh, f); break;
        case kJctTankType: updateTank(j, at, t0, k, f); break;
        case kJctAssignedFlowType:
            if (j.Data.TransientExists) {
                j.FlowSolver = at(j, j.SteadyFlow);
                stateUpdatesSetFixedFlow(j, j.Position == 1 ? -j.FlowSolver : j.FlowSolver, f);
                stateUpdatesFollowFlow(j, j.FlowJct, 1, f);
            }
            break;
        case kJctAssignedPressureType:
            if (j.Data.TransientExists) {
                j.PressureSolver = at(j, j.PressureSteady);
                j.OutputPressureStag = j.PressureSolver;
            }
            break;
        case kJctControlValve: updateControlValve(j, at, t0, solution, f); break;
        case kJctCheckValve: updateCheckValve(j, t, solution, run, f); break;
        case kJctSpray: updateSpray(j, at, f); break;
        case kJctCompressor: updateCompressor(j, at, f); break;
        case kJctReliefValve: updateReliefValve(j, solution, f); break;
        case kJctThreeWayValve: updateThreeWayValve(j, at, refresh, f); break;
        default: break;
        }
        refresh.TransientUpdate(j);
    }
    if (f.stateChange || f.specialCondition) refresh.RebuildAfterStateChange();
    else refresh.RefreshAfterDataChange(f.fixedFlow, f.setPressure);
    if (f.spray) {
        for (StateJct& j : jcts)
            if (j.JctType == kJctSpray && j.SprayMarked && j.JctEqnNumber == 0) j.OutputPressureStag = j.ExitPressureSolver;
    }
    return 0;
}

}  // namespace SOLVMOD
