// Re-applying junction data after goal seek or the optimizer changed them.
#include "solver/run/ReapplyJunctionData.h"
#include "solver/run/StateUpdates.h"

#include "solver/setup/SetupNetwork.h"

namespace SOLVMOD {

namespace {

// Collected over all the junctions handled in one call and never cleared on the way, so one
// changed junction is enough to decide which refresh follows.
struct Flags {
    bool fixedFlow = false, setPressure = false, specialCondition = false, discharge = false, addedPressure = false;
};

// Refers the loss value to the base area by dividing by the square of the area ratio: 2 with a
// ratio of 0.5 and a multiplier of 1 gives 2 / 0.25 = 8. The ratio must not be zero.
double kForm(const ReapplyJct& j) { return j.LossValue1 / (j.BaseAreaRatio * j.BaseAreaRatio) * j.LossMultiplierValue; }

// A flow that agrees with the stored one is not written, so the old value stays and no refresh is
// asked for on its account.
void setFixedFlow(ReapplyJct& j, double flow, Flags& f) {
    if (!ValuesAgree(j.FlowJct, flow)) {
        j.FlowJct = flow;
        f.fixedFlow = true;
    }
}

// Switches a junction off at zero flow and on again at any other. Just conditions 0 and `offCode`
// are touched: with `offCode` 1, flow 0 turns 0 into 1 and flow 5 turns 1 back into 0, while a
// condition of 2 stays as it is.
void followFlow(ReapplyJct& j, double flow, int16_t offCode, Flags& f) {
    if (flow == 0.0 && j.SpecialConditionSolver == 0) {
        j.SpecialConditionSolver = offCode;
        f.specialCondition = true;
    } else if (flow != 0.0 && j.SpecialConditionSolver == offCode) {
        j.SpecialConditionSolver = 0;
        f.specialCondition = true;
    }
}

// Carries the changed solver values of one junction into the fields derived from them, by junction
// type. It refreshes nothing itself but notes in `f` what the caller must do; types without a case
// are left alone.
void reapply(ReapplyJct& j, ReapplyServices& s, Flags& f) {
    switch (j.JctType) {
    case kJctBranch: {
        const double old = j.FlowJct;
        // The boundary flow is taken over just while no special condition is set. With a variable
        // leg the new flow is still stored, but it does not raise the flag.
        if (j.SpecialConditionSolver == 0) j.FlowJct = j.BoundaryFlowSolver;
        if (!ValuesAgree(j.FlowJct, old) && !s.HasVariableLeg(j)) f.fixedFlow = true;
        break;
    }
    case kJctCheckValve:
        if (j.LossType == 0) j.LossCoefficient0 = s.ComputeValveLoss(j, j.LossValue1) * j.LossMultiplierValue;
        else if (j.LossType == 1) j.LossCoefficient0 = kForm(j);
        break;
    case kJctControlValve:
        if (j.ValveType == kControlValveFCV) {
            setFixedFlow(j, j.FlowControlSolver, f);
            // Must follow `setFixedFlow`, because it judges the flow stored in `j.FlowJct`.
            followFlow(j, j.FlowJct, 1, f);
        } else if (j.ValveType == kControlValvePSV || j.ValveType == kControlValvePRV) {
            // The dynamic pressure is taken at pipe 1 for a PSV and at pipe 2 for a PRV. It is
            // added for a stagnation setting alone: a control pressure of 100 with 3 of dynamic
            // pressure gives 103.
            const int pipe = j.ValveType == kControlValvePSV ? 1 : 2;
            j.PrSet = j.PressureControlSolver + (j.Stagnation == 1 ? s.DynamicPressure(j, pipe) : 0.0);
            j.OutputPressureStag = j.PrSet;
            if (j.ValveType == kControlValvePRV) f.setPressure = true;
        } else if (j.ValveType == kControlValvePDCV) {
            j.LossCoefficient0 = j.PressureControlSolver;
        }
        break;
    case kJctAssignedFlowType:
        // Position 1 reverses the sign, so a solver flow of 5 is stored as -5.
        setFixedFlow(j, j.Position == 1 ? -j.FlowSolver : j.FlowSolver, f);
        followFlow(j, j.FlowJct, 1, f);
        j.OutputTemperatureStag = j.OutputTemperatureStatic = s.ClampTemperatureToPropertyRange(j.TemperatureSolver);
        break;
    case kJctGeneralComponent:
    case kJctHeatExchanger:
    case kJctVenturi: j.LossCoefficient0 = kForm(j); break;
    case kJctOrifice:
        if (j.OrificeType == 0 || j.OrificeType == 1 || j.LossType == 1) j.LossCoefficient0 = kForm(j);
        else if (j.LossType == 0 && j.LossValue3 > 0.0)
            j.LossCoefficient0 = j.LossValue3 * j.FlowAreaSolver * j.LossMultiplierValue;
        break;
    case kJctAssignedPressureType:
        j.OutputPressureStag = j.PressureSolver;
        // For a stagnation pressure the static value is left as it was.
        if (!j.PressureIsStagnation) j.OutputPressureStatic = j.PressureSolver;
        j.OutputTemperatureStag = s.ClampTemperatureToPropertyRange(j.TemperatureSolver);
        break;
    case kJctCompressor:
        if (j.CompressorType == 1 || j.CompressorType == 2) {
            // Type 1 is given by volume, so its flow follows the inlet density: 10 at a density of
            // 1.2 gives 12. Type 2 uses the solver flow as it stands.
            if (j.CompressorType == 1) j.CompressorFlowSolver = j.CompressorDesignFlowVol * j.InletDensity;
            setFixedFlow(j, j.CompressorFlowSolver, f);
            followFlow(j, j.FlowJct, 1, f);
        } else if (j.CompressorType == 0) {
            switch (j.ControlType) {
            // Speed control is switched off by zero speed, not zero flow, and has its own
            // condition code 2.
            case 0: followFlow(j, j.SpeedSolver, 2, f); break;
            case 1:
            case 2:
                if (j.ControlType == 1) j.ControlValueSolver = j.CompressorControlFlowVol * j.InletDensity;
                j.CompressorFlowSolver = j.ControlValueSolver;
                setFixedFlow(j, j.CompressorFlowSolver, f);
                s.UpdateSolverControlPoint(j);
                followFlow(j, j.FlowJct, 1, f);
                break;
            case 3:
            case 4:
                // The comparison has to come before the assignment below, after which the two
                // values would always be equal.
                if (!ValuesAgree(j.ControlValueSolver, j.DischargePressureSolver)) f.setPressure = true;
                j.DischargePressureSolver = j.ControlValueSolver;
                s.UpdateSolverControlPoint(j);
                break;
            case 5:
            case 6:
                j.SuctionPressureSolver = j.ControlValueSolver;
                j.OutputPressureStag = j.SuctionPressureSolver;
                s.UpdateSolverControlPoint(j);
                break;
            default: break;
            }
        }
        break;
    case kJctReliefValve:
        if (j.LossType == 0) j.LossCoefficient0 = s.ComputeValveLoss(j, j.LossValue1);
        else if (j.LossType == 1) j.LossCoefficient0 = j.LossValue1 * j.LossMultiplierValue;
        f.discharge = true;
        break;
    case kJctTankType:
        j.OutputPressureStag = j.SurfacePressureSolver;
        j.OutputTemperatureStag = s.ClampTemperatureToPropertyRange(j.TemperatureSolver);
        break;
    case kJctScreen:
        if (j.LossType == 1) j.LossCoefficient0 = kForm(j);
        break;
    case kJctSpray:
        // Every spray discharges through its own area, whatever its loss type.
        j.LossCoefficient0 = j.CdASolver * j.SpargerHolesSolver;
        f.discharge = true;
        break;
    case kJctThreeWayValve: {
        // Kept so that a full refresh is asked for just when the two Cv values lead to another
        // condition.
        const int16_t before = j.SpecialConditionSolver;
        j.SpecialConditionSolver = ThreeWayValveCondition(j.Cv1Solver, j.Cv2Solver);
        if (j.SpecialConditionSolver != before) f.specialCondition = true;
        break;
    }
    case kJctValve: {
        double c0 = j.LossCoefficient0;
        if (j.LossType == 0 || j.LossType == 6) c0 = s.ComputeValveLoss(j, j.LossValue1);
        else if (j.LossType == 1) c0 = j.LossValue1;
        c0 *= j.LossMultiplierValue;
        // The sign is judged after the multiplier: -1 times 1.2 gives -1.2 and turns condition 0
        // into 1; a later 3 gives 3.6 and turns it back. Other conditions are not touched.
        j.LossCoefficient0 = c0;
        // A negative loss value closes the valve; 0 or more opens it again.
        if (c0 < 0.0 && j.SpecialConditionSolver == 0) {
            j.SpecialConditionSolver = 1;
            f.specialCondition = true;
        } else if (c0 >= 0.0 && j.SpecialConditionSolver == 1) {
            j.SpecialConditionSolver = 0;
            f.specialCondition = true;
        }
        break;
    }
    default: break;
    }
}

}  // namespace

// Works in two passes, recomputing the changed junctions and then clearing their marks, and ends
// with one refresh for all of them. A `junction` of 0 or less selects every junction; a positive
// one is matched against `Index`, not the position in the vector.
void ReapplyJunctionData(std::vector<ReapplyJct>& jcts, int32_t junction, bool reset, bool skipRefresh,
                         bool extendedTime, ReapplyServices& services) {
    Flags f;
    for (ReapplyJct& j : jcts) {
        if (junction > 0 && j.Index != junction) continue;
        if (j.VQKDesignVariableDirty) reapply(j, services, f);
    }
    for (ReapplyJct& j : jcts) {
        if (junction > 0 && j.Index != junction) continue;
        j.VQKDesignVariableElevation = false;
        j.VQKDesignVariableDirty = false;
        // Comes after the recomputing, so with `reset` the input's condition, or that of the time
        // step, replaces whatever `reapply` set.
        if (reset) j.SpecialConditionSolver = extendedTime ? j.SpecialConditionForTimeStep : j.SpecialCondition;
        // Looked at for each selected control valve, changed or not, so such a valve alone leads
        // to a full refresh.
        if (j.JctType == kJctControlValve && j.ModelStatus == code(ModelStatusCode::FailedAddedPressure))
            f.addedPressure = true;
    }
    // The full refresh takes the place of the partial one; the partial one is called even when
    // both of its flags are false.
    if ((reset || f.specialCondition || f.addedPressure) && !skipRefresh) services.FullRefresh();
    else if (!skipRefresh) services.PartialRefresh(f.fixedFlow, f.setPressure);
    // Comes after the refresh and does not depend on `skipRefresh`.
    if (f.discharge) services.UpdateDischargeJunctionResistance();
}

}  // namespace SOLVMOD
