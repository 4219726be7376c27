// CJctControlValve: the set point in solver units, Fp and xTP, the full-open loss and pressure drop, the review
// of a valve that cannot control, the extended-time set-up, goal seek, the consistency check and the listing.
#include "model/valves/CJctControlValve.h"

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/junctions/JunctionLinks.h"
#include "model/valves/ValveLinks.h"
#include "units/ReferenceDensities.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace {

// Prepares a control valve for the solver and turns solver figures back into user terms.
// SetupInitialSolverData converts the entered set point to psia, psid, lbm/s or ft3/s, clears the
// failure record and ends in UpdateLossFactor, which corrects the loss figures for the adjoining
// pipes. ReviewValveCondition then notes when the valve first stops controlling. Goal seek changes
// the solver's copy of the set point, and TransferSolverValuesToUser writes it back to the input.
// SetupTransientData starts the extended-time part from the parent's ModelStatus; the last two
// methods check and list the transient data.
bool isPressureValve(int16_t valveType) {
    return valveType == ControlValveKind::PRV || valveType == ControlValveKind::PSV;
}

// The Cv-based full-open losses go through the solver's valve relation for the caller's run; without a solver
// they are 0.
double computeValveLoss(RunHandle run, int16_t jctIndex, double mdot) {
    ValveLossServices* solver = Link<ValveLossServices>::get();
    return solver ? solver->ComputeValveLoss(run, jctIndex, mdot) : 0.0;
}

}  // namespace

bool CJctControlValve::HoldsActualVolume() const {
    return ValveType == ControlValveKind::FCV && JctTypeRules::IsActualVolumeFlow(ControlType, ControlUnits);
}

void CJctControlValve::SetupInitialSolverData(int32_t SolverType, RunHandle run) {
    const bool setPointGiven = CommonStrings::IsStringDefined(ControlUnits);
    // Tested first because an actual volume has control type 0 and the next branch asks for 1.
    // FlowControlSteady then holds ft3/s instead of lbm/s, so code reading it must ask
    // HoldsActualVolume.
    if (HoldsActualVolume()) {
        FlowControlSteady = ControlValue * Units::GetVolumetricFlowFactorToCubicFeetPerSec(ControlUnits);
    } else if (ControlType == 1 && setPointGiven) {
        if (isPressureValve(ValveType))
            PressureControlSteady = Units::ConvertPressure(ControlValue, ControlUnits, "psia");
        else if (ValveType == ControlValveKind::FCV)
            FlowControlSteady = ControlValue * Units::GetMassFlowFactorToLbmPerSec(ControlUnits, Units::ReferenceDensitiesOf(run));
        else if (ValveType == ControlValveKind::PDCV)
            PressureControlSteady = Units::ConvertPressure(ControlValue, ControlUnits, "psid");
    }
    if (ValveType == ControlValveKind::FCV) FlowControlSolver = FlowControlSteady;
    else PressureControlSolver = PressureControlSteady;

    if (LossType == ControlValveLoss::Cv || LossType == ControlValveLoss::FromOpenPctTable) {
        FullyOpenCV = FullOpenLoss;
    } else if (LossType == ControlValveLoss::K) {
        // A K is translated into a Cv by the linked solver; with none linked, FullyOpenCV stays as
        // it was.
        if (ValveLossServices* solver = Link<ValveLossServices>::get()) {
            bool flag = false;
            FullyOpenCV = static_cast<float>(solver->GetValveLossFactor(run, ParentJctIndex, 0, flag));
        }
    }

    if (SolverType == kExtendedTimeAnalysis) {
        CRawDataSet* first = TransientData(0);
        const bool noData = !first || first->NumDataPoints() == 0;
        TransientExists = TransientSpecialCondition <= 0 && first && first->YDataVaries(1);
        // With a special condition or no data points the state follows from the parent's status: 9
        // for 1, 8 for 2. SetupTransientData applies the same pair.
        if (const CJctCommon* parent = parentJunction(); parent && (TransientSpecialCondition > 0 || noData)) {
            if (parent->ModelStatus == 1) TransientState = 9;
            if (parent->ModelStatus == 2) TransientState = 8;
        }
        StartIndex = 0;
    }
    ValveFailed = false;
    ValveAddedPressure = false;
    ValveFailureTime = 0.0f;
    SolverFailureState = 0;
    FailureActionInletSolver = FailureActionInlet;
    FailureActionOutletSolver = FailureActionOutlet;
    UpdateLossFactor(0);
}

// Every early return leaves FP at 1, and from the diameter test on both Xt figures equal
// FullOpenXt, which means no correction. Corrected values are stored when the valve has a
// diameter, two valid pipes and a positive SumK.
void CJctControlValve::UpdateLossFactor(int32_t) {
    FP = 1.0f;
    const CJctCommon* parent = parentJunction();
    if (!parent || (LossType != ControlValveLoss::Cv && LossType != ControlValveLoss::FromOpenPctTable)) return;
    XtSolver = XtpSolver = FullOpenXt;
    if (!(IDSolver > 0.0f)) return;
    if (parent->NumberOfPipes() != 2) return;
    const int16_t first = parent->PipeIndex(1);
    const int16_t second = parent->PipeIndex(2);
    if (first < 1 || second < 1) return;
    ValvePipeResults& pipes = ValvePipes();
    // The pipes change places when the flow in the first is negative and in the second is not:
    // with -5 and 3, D1 comes from the second pipe. Two negative flows do not swap them.
    const bool reversed = pipes.OutputFlowPipe(first) < 0.0 && pipes.OutputFlowPipe(second) >= 0.0;
    const float D1 = static_cast<float>(pipes.IDFeet(reversed ? second : first, 3));
    const float D2 = static_cast<float>(pipes.IDFeet(reversed ? first : second, 3));
    // The fourth argument is the diameter in inches: 0.5 ft divided by 1/12 ft per inch gives 6.
    const ValveTables::PipingGeometry g = ValveTables::ComputePipingGeometry(
        IDSolver, D1, D2, IDSolver / ValveTables::kFeetPerInch, FullOpenLoss, XtSolver);
    if (!(g.SumK > 0.0f)) return;
    FP = g.FP;
    XtpSolver = g.Xtp;
}

double CJctControlValve::FullyOpenK(RunHandle run, int16_t JctIndex, double mdot) {
    switch (LossType) {
    case ControlValveLoss::K: return FullOpenLoss;
    case ControlValveLoss::Cv:
    case ControlValveLoss::FromOpenPctTable: return computeValveLoss(run, JctIndex, mdot);
    default: return 0.0;
    }
}

// Gives the drop in psi across the open valve as k rho V^2 / 2. With k 2, rho 62.4 lbm/ft3 and 10
// ft/s that is 6240 lbm/(ft s^2), or about 1.35 psi. A PDCV with a set point returns the set drop
// instead. Otherwise a missing pipe, density or area, or a flow not above 0, gives 0.
double CJctControlValve::GetFullOpenDP(RunHandle run, double mdot) {
    if (ValveType == ControlValveKind::PDCV && CommonStrings::IsStringDefined(ControlUnits))
        return Units::ConvertPressure(ControlValue, ControlUnits, "psid");
    const CJctCommon* parent = parentJunction();
    const int16_t pipe = parent && parent->NumberOfPipes() >= 1 ? parent->PipeIndex(1) : 0;
    double k = 0.0;
    switch (LossType) {
    case ControlValveLoss::NoLoss: return 0.0;
    case ControlValveLoss::K:
        if (FullOpenLoss == 0.0f) return 0.0;
        k = FullOpenLoss;
        break;
    case ControlValveLoss::Cv:
    case ControlValveLoss::FromOpenPctTable: k = computeValveLoss(run, ParentJctIndex, mdot); break;
    default: break;
    }
    const double rho = pipe >= 1 ? ValvePipes().OutputRhoStatic(pipe, 2) : 0.0;
    double q = 0.0;
    const bool unitsGiven = CommonStrings::IsStringDefined(ControlUnits);
    // An FCV is taken at the flow it is set to, not at mdot: 124.8 lbm/s at 62.4 lbm/ft3 gives 2
    // ft3/s. An actual volume needs no density here, though the formula at the end still does.
    if (ValveType == ControlValveKind::FCV) {
        if (ControlType == 1 && rho > 0.0 && unitsGiven)
            q = ControlValue * Units::GetMassFlowFactorToLbmPerSec(ControlUnits, Units::ReferenceDensitiesOf(run)) / rho;
        else if (ControlType == 0 && unitsGiven)
            q = ControlValue * Units::GetVolumetricFlowFactorToCubicFeetPerSec(ControlUnits);
    } else if (rho > 0.0) {
        q = mdot / rho;
    }
    double v = 0.0;
    if (q > 0.0 && pipe >= 1) {
        const double area = JctPipes().Area(pipe, 3);
        if (area > 0.0) v = q / area;
    }
    if (!(v > 0.0) || !(rho > 0.0)) return 0.0;
    return k * rho / 2.0 * v * v * kVelocityHeadToPsi;
}

// Keeps the first event: once either flag is set, later calls return at once and ValveFailureTime
// stays, until SetupInitialSolverData clears all three. A junction with a special condition is not
// reviewed.
void CJctControlValve::ReviewValveCondition(float CurrentTime) {
    const CJctCommon* parent = parentJunction();
    if (ValveFailed || ValveAddedPressure || (parent && parent->SpecialCondition() != 0)) return;
    // The junction's state is the one the solver gave this valve.
    if ((parent ? parent->GetJctState() : ValveState) != 0) ValveFailed = true;
    else if (parent && parent->ModelStatus == 11 && AlwaysControl) ValveAddedPressure = true;
    if (ValveFailed || ValveAddedPressure) ValveFailureTime = CurrentTime;
}

void CJctControlValve::SetupTransientData(RunHandle run) {
    LastCv = -1.0f;
    CJctCommon* parent = parentJunction();
    const int16_t status = parent ? parent->ModelStatus : 0;
    switch (status) {
    case 0: TransientState = 0; break;
    case 1: case 5: TransientState = 2; LastCv = 0.0f; break;
    case 2: case 6: TransientState = 1; break;
    case 3: case 4: TransientState = 0; LastCv = 0.0f; break;
    default: break;
    }
    // For these statuses FlowJct becomes 0 without a set point, or the set mass flow in lbm/s for
    // an FCV. Pressure valves and a volumetric FCV with a set point leave the junction's flow
    // alone.
    if (parent && (status == 2 || status == 3 || status == 4 || status == 6)) {
        if (!CommonStrings::IsStringDefined(ControlUnits))
            parent->FlowJct = 0.0;
        else if (ValveType == ControlValveKind::FCV && ControlType != 0)
            parent->FlowJct = ControlValue * Units::GetMassFlowFactorToLbmPerSec(ControlUnits, Units::ReferenceDensitiesOf(run));
    }
    CRawDataSet* first = TransientData(0);
    const bool noData = !first || first->NumDataPoints() == 0;
    // Has to follow the switch, whose states it replaces: without data points, status 1 goes from
    // 2 to 9 and status 2 from 1 to 8. Statuses 5 and 6 keep theirs.
    if (TransientSpecialCondition > 0 || noData) {
        if (status == 1) TransientState = 9;
        if (status == 2) TransientState = 8;
    }
    // Replaces the entered actions that SetupInitialSolverData stored with the ones fixed for the
    // type; a PDCV keeps what it has.
    switch (ValveType) {
    case ControlValveKind::PRV: FailureActionInletSolver = 0; FailureActionOutletSolver = 1; break;
    case ControlValveKind::PSV: FailureActionInletSolver = 1; FailureActionOutletSolver = 0; break;
    case ControlValveKind::FCV: FailureActionInletSolver = 0; FailureActionOutletSolver = 0; break;
    default: break;
    }
}

// ---------------------------------------------------------------- goal seek

void CJctControlValve::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    // Type 1, or a parameter other than 0, is ignored. ValueToSet is stored unconverted, so it
    // must already be in solver units.
    if ((solverValueType != 0 && solverValueType != 2) || VQKParameter != 0) return;
    if (ValveType == ControlValveKind::FCV) FlowControlSolver = ValueToSet;
    else PressureControlSolver = ValueToSet;
}

// Returns 0 with empty units for a request it does not serve: type 1 needs TransientExists, type 2
// needs parameter 0, and other types, 0 included, are refused. SolverValue is then untouched, so
// the caller must initialise it.
float CJctControlValve::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter,
                                                  std::string& ReturnUnits, float& SolverValue) {
    ReturnUnits.clear();
    if (solverValueType == 1) {
        if (!TransientExists) return 0.0f;
    } else if (solverValueType == 2) {
        if (VQKParameter != 0) return 0.0f;
    } else {
        return 0.0f;
    }
    ReturnUnits = ControlUnits;
    // Comes before the control type test, which would turn a volumetric FCV away.
    if (HoldsActualVolume()) {
        SolverValue = FlowControlSolver;
        return FlowControlSolver * Units::GetVolumetricFlowFactorFromCubicFeetPerSec(ControlUnits);
    }
    if (ControlType != 1) return 0.0f;
    switch (ValveType) {
    case ControlValveKind::PRV:
    case ControlValveKind::PSV:
        SolverValue = PressureControlSolver;
        return Units::ConvertPressure(PressureControlSolver, "psia", ControlUnits);
    case ControlValveKind::FCV:
        SolverValue = FlowControlSolver;
        return FlowControlSolver * Units::GetMassFlowFactorFromLbmPerSec(ControlUnits);
    case ControlValveKind::PDCV:
        SolverValue = PressureControlSolver;
        // A pressure drop has no zero point to shift, so a factor is enough. An absolute pressure
        // can need a shift: 14.696 psia is 0 psig.
        return PressureControlSolver * Units::GetPressureDifferenceFactorFromPsid(ControlUnits);
    default: return 0.0f;
    }
}

void CJctControlValve::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if ((solverValueType != 0 && solverValueType != 2) || VQKParameter != 0) return;
    // Undoes the write-back, so it must follow a call without the flag, which fills
    // SavedControlValue.
    if (ResetFlag) {
        ControlValue = SavedControlValue;
        return;
    }
    SavedControlValue = ControlValue;
    std::string units;
    float solverValue = 0.0f;
    // Asks with type 2 even when called with 0, since the getter refuses 0.
    ControlValue = GetSolverValueInUserUnits(2, 0, units, solverValue);
}

// ---------------------------------------------------------------- extended time

bool CJctControlValve::SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage) {
    if (ModelAnalysisType() == kSteadyStateAnalysis) return true;
    ErrorMessage.clear();
    if (AlwaysControl) {
        ErrorMessage = "The special condition 'Always Control - Never Fail' is not relevant for transient models and "
                       "cannot be used.";
        return false;
    }
    CRawDataSet* first = TransientData(0);
    const int16_t condition = ParentObj.SpecialCondition();
    // With one of these conditions, no set point or no data points, there is no pair of values to
    // compare, and that counts as consistent.
    if (condition == 1 || condition == 2 || !CommonStrings::IsStringDefined(ControlUnits) || !first ||
        first->NumDataPoints() == 0 || TransientSpecialCondition != 0)
        return true;
    std::string word = "pressure/head";
    if (ValveType == ControlValveKind::FCV) word = "flow rate";
    if (ValveType == ControlValveKind::PDCV) word = "pressure/head drop";
    const bool percent = PctDependentValues != 0;
    // Percent data is relative to the steady value and must start at 100. Other data must start at
    // ControlValue in the user's units: with a set point of 150, a first point of 150 passes.
    const float expected = percent ? 100.0f : ControlValue;
    const float value = FirstTransientValue(0);
    auto number = [](float v) { return CommonStrings::GetNumberFormatForValue(v, false); };
    if (!CommonNumbers::IsWithinRatio(value, expected, ValveTables::kConsistencyRatio)) {
        ErrorMessage = "Inconsistent input.\r\n\r\n";
        if (percent)
            ErrorMessage += "Initial transient " + word + " percentage should be 100%, but is specified as " +
                            number(value) + "%.";
        else
            ErrorMessage += "Steady-state " + word + " is " + number(ControlValue) + ".\r\nInitial transient " + word +
                            " is " + number(value) + ".";
        return false;
    }
    if (RepeatTransient(0)) return RepeatValuesAgree(0, ValveTables::kLookupRatio, ErrorMessage);
    return true;
}

std::string CJctControlValve::GetTransientTextData() const {
    if (!TransientSetVaries(0) && !TransientSetVaries(1)) return {};
    std::vector<std::string> lines = ValveTables::TransientListingHead(parentJunction(), *this, TransientSpecialCondition);
    std::string quantity;
    if (isPressureValve(ValveType) && (ControlType == 0 || ControlType == 1)) {
        // A PRV controls the pressure after the valve and a PSV the pressure before it, which
        // decides the side named.
        quantity = ValveType == ControlValveKind::PRV ? "Downstream" : "Upstream";
        if (ControlType == 1) quantity += Stagnation == 1 ? " Static Pressure " : " Stagnation Pressure ";
        else quantity += Stagnation == 1 ? " HGL " : " EGL ";
    } else if (ValveType == ControlValveKind::FCV && (ControlType == 0 || ControlType == 1)) {
        quantity = ControlType == 1 ? "Mass Flow Rate " : "Vol. Flow Rate ";
    } else if (ValveType == ControlValveKind::PDCV && (ControlType == 0 || ControlType == 1)) {
        quantity = ControlType == 1 ? "Pressure Loss " : "Head Loss ";
    }
    const std::string units = "(" + std::string(PctDependentValues ? "Percent of Steady Value" : ControlUnits) + ")";
    const int16_t lastSet = AbsoluteTime == TransientStart::CyclicDualEvents || AbsoluteTime == TransientStart::SequentialDualEvents ? 1 : 0;
    for (int16_t j = 0; j <= lastSet; ++j) {
        if (!TransientSetVaries(j)) continue;
        for (std::string& line : EventListingLines(j)) lines.push_back(std::move(line));
        // A valve or control type outside the known ones has no quantity, and the units then join
        // the last line so far. That line must exist, as must the one front() takes below, so
        // TransientListingHead has to return at least one.
        if (!quantity.empty()) lines.push_back("Time\t" + quantity + units);
        else lines.back() += units;
        for (std::string& line : PointListingLines(j)) lines.push_back(std::move(line));
    }
    std::string text = lines.front();
    for (size_t i = 1; i < lines.size(); ++i) text += "\r\n\t" + lines[i];
    return text;
}
