// CJctSpray: the discharge CdA, the values prepared for a run and for the start of a time simulation, the
// goal-seek and control hand-over, the steady/transient consistency check and the transient listing.
#include "model/components/CJctSpray.h"

#include "foundation/CRawDataSet.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRunData.h"
#include "model/junctions/JctRunSettings.h"
#include "model/junctions/JunctionList.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

#include <cmath>

namespace {

// Kinds 0 and 2 take part in the goal-seek hand-over. For other kinds, kind 1 among them, both
// transfer methods return without touching anything.
bool goalSeekKind(int32_t solverValueType) { return solverValueType == 0 || solverValueType == 2; }

// The same number format is used in every message below, so a steady value and an initial value
// can be compared by eye.
std::string shown(float value) { return CommonStrings::GetNumberFormatForValue(value, true); }

}  // namespace

// Works from the user's input, not from the working values, and returns square feet. For 2 inches2
// at a LossValue of 0.8 a nozzle gives 1.6 / 144 = 0.01111, and a sparger with 10 holes 0.1111.
// The hole count is taken as it stands, so a sparger with 0 holes gives 0.
float CJctSpray::SprayCdA() const {
    const float a = Units::GetAreaFactorToSquareFeet(FlowAreaUnits);
    float cda = LossValue * FlowArea * a;
    if (SprayType != SprayKind::Nozzle) cda *= static_cast<float>(SpargerHoles);
    return cda;
}

// CdASolver is the CdA of one hole, so the working hole count is multiplied in here.
// SetupInitialSolverData must have filled both; a later goal-seek trial then shows at once.
// SprayType is read at the time of the call, and for a nozzle the hole count is ignored.
float CJctSpray::SolverDischargeCdA() const {
    return SprayType != SprayKind::Nozzle ? CdASolver * SpargerHolesSolver : CdASolver;
}

void CJctSpray::SetupInitialSolverData(int32_t SolverType, RunHandle /*run*/) {
    // A spray not yet given its exit pressure or its flow area (units "None") is set up with none, silently: every
    // opening of its model sets the run up, and a warning about a unit it does not have helps nobody.
    using CommonStrings::IsStringDefined;
    ExitPressureSolver =
        IsStringDefined(ExitPressureUnits) ? Units::ConvertPressure(ExitPressure, ExitPressureUnits, "") : 0.0f;
    // For the other loss types SteadyCdA keeps the value it had. The hole count is left out on
    // purpose: SolverDischargeCdA multiplies by it, and doing so here too would count the holes
    // twice.
    if (LossType == SprayLoss::DischargeCoefficient)
        SteadyCdA = IsStringDefined(FlowAreaUnits)
                        ? static_cast<double>(FlowArea) * Units::GetAreaFactorToSquareFeet(FlowAreaUnits) * LossValue
                        : 0.0;
    // With other solver types TransientExists and LastCdA stay as they were, and a special
    // condition on the junction does not zero the CdA here.
    if (SolverType == 0) {
        if (parentSpecialCondition() != 0) SteadyCdA = 0.0;
        // A positive special condition means the transient data are ignored, so they count as
        // absent even when the set varies.
        TransientExists = TransientSpecialCondition <= 0 && TransientSetVaries(0);
        // Copied after the zeroing above, so that a closed spray also starts with a last CdA of 0.
        LastCdA = SteadyCdA;
    }
    CdASolver = static_cast<float>(SteadyCdA);
    // A count below 1 becomes 1, because the working count is later a factor and a divisor.
    SpargerHolesSolver = SpargerHoles < 1 ? 1.0f : static_cast<float>(SpargerHoles);
}

// Needs ExitPressureSolver from SetupInitialSolverData. The relation used is pressure difference =
// RSpray * flow squared. With two or more pipes the flow comes from the junction's stagnation
// pressure; with one pipe it is the pipe's own flow, and the junction pressure follows from it.
void CJctSpray::SetupTransientData(RunHandle run) {
    CJctCommon* parent = parentJunction();
    if (!parent) return;
    if (parent->SpecialCondition() == 1) {
        ExitFlowrate = 0.0;
        return;
    }
    if (parent->NumberOfPipes() >= 2) {
        // Without a resistance the division has no meaning, so ExitFlowrate keeps its earlier
        // value.
        if (RSpray > 0.0f) {
            const double d = parent->OutputPressureStag - ExitPressureSolver;
            // The root is taken of the absolute difference and the sign put back afterwards. At 8
            // against an exit pressure of 10 with RSpray 0.5, d is -2, the root of 4 is 2 and the
            // flow is -2.
            ExitFlowrate = (d < 0.0 ? -1.0 : 1.0) * std::sqrt(std::fabs(d) / RSpray);
        }
        return;
    }
    const JctSolverFlow* flow = Link<JctSolverFlow>::get();
    if (parent->NumberOfPipes() != 1 || !flow) return;
    double q = flow->OutputFlowPipe(run, parent->PipeIndex(1));
    // A negative signed index reverses the pipe's flow direction as seen from the spray: a pipe
    // flow of -2 becomes an exit flow of 2.
    if (parent->PipeIndexSigned(1) < 0) q = -q;
    ExitFlowrate = q;
    parent->TransientJctPressure = ExitPressureSolver + RSpray * q * q;
}

// Puts a trial value into the working fields only; the user's FlowArea and SpargerHoles do not
// change until TransferSolverValuesToUser is called. Parameter 0 is an area in square feet, which
// becomes a CdA, 3 a hole count, and 5 a restricted area that goes to the parent junction and is
// dropped when there is none.
void CJctSpray::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (!goalSeekKind(solverValueType)) return;
    switch (VQKParameter) {
    case 0: CdASolver = ValueToSet * LossValue; break;
    case 3: SpargerHolesSolver = ValueToSet <= 0.0f ? 1.0f : ValueToSet; break;
    case 5:
        if (CJctCommon* parent = parentJunction()) parent->CdASolverSet(ValueToSet);
        break;
    default: break;
    }
}

// Returns the value in user units and hands the solver's own figure back through SolverValue. An
// unsupported kind or parameter returns 0 with empty units and leaves SolverValue as the caller
// had it.
float CJctSpray::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                           float& SolverValue) {
    ReturnUnits.clear();
    if (solverValueType == 1) {
        if (!TransientExists || LossType != SprayLoss::DischargeCoefficient) return 0.0f;
        SolverValue = CdASolver;
        ReturnUnits = "None";
        const float holeArea = FlowArea * Units::GetAreaFactorToSquareFeet(FlowAreaUnits);
        // Written as "not greater than" so that a NaN is caught as well as zero, before either is
        // used as a divisor.
        if (!(holeArea > 0.0f) || !(SpargerHolesSolver > 0.0f)) return 0.0f;
        return CdASolver / SpargerHolesSolver / holeArea;
    }
    if (solverValueType != 2) return 0.0f;
    switch (VQKParameter) {
    case 0:
        // Undoes the multiplication made when the trial value came in; a LossValue of 0 cannot be
        // undone and gives 0.
        SolverValue = LossValue != 0.0f ? CdASolver / LossValue : 0.0f;
        ReturnUnits = FlowAreaUnits;
        return SolverValue * Units::GetAreaFactorFromSquareFeet(FlowAreaUnits);
    case 3:
        SolverValue = SpargerHolesSolver;
        ReturnUnits = "None";
        return SolverValue;
    case 5: {
        const CJctCommon* parent = parentJunction();
        SolverValue = parent ? static_cast<float>(parent->CdASolverStored()) : 0.0f;
        ReturnUnits = ComponentLossData::RestrictedAreaUnits();
        if (!CommonStrings::IsStringDefined(ReturnUnits)) return 0.0f;
        return SolverValue * Units::GetAreaFactorFromSquareFeet(ReturnUnits);
    }
    default:
        return 0.0f;
    }
}

// With ResetFlag false the user's value is saved and then replaced by the solver's; with true the
// saved value is put back. There is one saved value per parameter, so two take-overs without a
// reset between them lose the original.
void CJctSpray::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (!goalSeekKind(solverValueType)) return;
    std::string units;
    float solver = 0.0f;
    switch (VQKParameter) {
    case 0:
        if (ResetFlag) {
            FlowArea = savedFlowArea_;
        } else {
            savedFlowArea_ = FlowArea;
            FlowArea = GetSolverValueInUserUnits(2, 0, units, solver);
        }
        break;
    case 3: {
        float holes = 0.0f;
        if (ResetFlag) {
            holes = savedSpargerHoles_;
        } else {
            savedSpargerHoles_ = static_cast<float>(SpargerHoles);
            // Halves go to the even count.
            holes = std::nearbyint(GetSolverValueInUserUnits(2, 3, units, solver));
        }
        // The count is kept between 1 and 32767, the largest int16_t, before the cast. A result of
        // 0.4 rounds to 0 and so becomes 1.
        SpargerHoles = holes <= 0.0f ? int16_t{1} : static_cast<int16_t>(std::min(holes, 32767.0f));
        break;
    }
    case 5:
        if (ResetFlag) {
            RestrictedArea(savedRestrictedArea_);
        } else {
            savedRestrictedArea_ = ComponentLossData::RestrictedArea();
            RestrictedArea(GetSolverValueInUserUnits(2, 5, units, solver));
        }
        break;
    default: break;
    }
}

bool CJctSpray::SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage) {
    CRawDataSet* first = TransientData(0);
    // These cases have nothing to compare and pass. They return before ErrorMessage is cleared, so
    // the caller's text survives and only the return value counts.
    if (LossValue < 0.0f || !first || first->NumDataPoints() == 0 || ModelAnalysisType() == kSteadyStateAnalysis)
        return true;
    ErrorMessage.clear();
    if (TransientSpecialCondition != 0) return true;

    const bool closed = ParentObj.SpecialCondition() == 1;
    const bool percent = PctDependentValues != 0;
    const bool sprinkler = LossType == SprayLoss::SprinklerK;
    float steady = 0.0f;
    // Closed is tested ahead of percent, so a closed spray must start at 0 whichever way its data
    // are given. With absolute data, a loss type that is neither a discharge coefficient nor a
    // Sprinkler K also compares against 0.
    if (closed) steady = 0.0f;
    else if (percent) steady = 100.0f;
    else if (LossType == SprayLoss::DischargeCoefficient) steady = LossValue * FlowArea;
    else if (sprinkler) steady = LossValue;
    const float initial = FirstTransientValue(0);

    // Against 100%, a first value of 99.95 passes and 99.8 fails.
    if (!CommonNumbers::IsWithinRatio(steady, initial, 0.999)) {
        const std::string what = sprinkler ? "Sprinkler K" : "CdA";
        std::string message = "Inconsistent input.\r\n\r\n";
        if (percent) {
            if (closed)
                message += "Steady-state valve state is closed.\r\nInitial transient " + what + " percentage should be 0%.";
            else
                message += "Initial transient " + what + " percentage should be 100%, but is specified as " +
                           shown(initial) + "%.";
        } else {
            if (closed) {
                message += "Steady-state valve state is closed.";
            } else if (sprinkler) {
                message += "Steady-state Sprinkler K is " + shown(steady) + " " + FlowUnits + " per square root of " +
                           PressureUnits + ".";
            } else {
                message += "Steady-state CdA is " + shown(steady) + " " + FlowAreaUnits + ".";
            }
            if (LossType == SprayLoss::DischargeCoefficient || sprinkler)
                message += "\r\nInitial transient " + what + " is " + shown(initial) + ".";
        }
        ErrorMessage = message;
        return false;
    }
    if (RepeatTransient(0)) return RepeatValuesAgree(0, 0.99999, ErrorMessage, true);
    if (RepeatTransient(1) && AbsoluteTime >= 2) return RepeatValuesAgree(1, 0.99999, ErrorMessage, true);
    // A closed spray with percent data comes this far only if its first value agrees with 0%. It
    // is still refused, since a percentage of a closed state has no base.
    if (percent && closed) {
        ErrorMessage = "The spray is closed (using a Special Condition) and the transient is specified"
                       " as a percentage of steady-state. Since the steady-state condition is closed"
                       " the steady-state is undefined. This operation is not allowed.\r\n\r\n"
                       "It is recommended that you change the transient to use Absolute Values.";
        return false;
    }
    return true;
}

// Returns empty text when neither set varies. Otherwise the title and notes come first, then for
// each varying set its events, the shared column heading and its points, each line set in by a
// tab.
std::string CJctSpray::GetTransientTextData() const {
    if (!TransientSetVaries(0) && !TransientSetVaries(1)) return "";
    const std::string next = "\r\n\t";
    const CJctCommon* parent = parentJunction();
    std::string heading = "Time\t" + std::string(LossType == SprayLoss::DischargeCoefficient ? " CdA " : " K Sprinkler ");
    if (PctDependentValues != 0) heading += "(Percent of Steady Value)";
    else if (LossType != SprayLoss::DischargeCoefficient) heading += "(" + FlowUnits + " per square root of " + PressureUnits + ")";
    else heading += "(" + FlowAreaUnits + ")";
    std::string text = (parent ? parent->NumberAndName(true, 1, false) : std::string("J0")) + " Transient Data:";
    // This adds a note only; the data are listed all the same.
    if (TransientSpecialCondition == 1) text += next + "Transient Special Condition set - transient data will be ignored";
    if (PctDependentValues == 1) text += next + "Dependent values are a percent of steady-state values";
    if (const std::string start = StartListingLine(); !start.empty()) text += next + start;
    for (int16_t j = 0; j < 2; ++j) {
        if (j == 1 && AbsoluteTime < 2) break;
        if (!TransientSetVaries(j)) continue;
        for (const std::string& line : EventListingLines(j)) text += next + line;
        text += next + heading;
        for (const std::string& line : PointListingLines(j)) text += next + line;
    }
    return text;
}
