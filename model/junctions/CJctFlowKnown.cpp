// CJctFlowKnown: defaults, record and scenario parts, copy, checks, consistency and solver hand-over.
#include "model/junctions/CJctFlowKnown.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRunSettings.h"
#include "model/junctions/JctScenarioWalk.h"
#include "model/junctions/JctTypeHelpers.h"
#include "units/ReferenceDensities.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"

namespace {

constexpr int16_t kFlowType = code(JctTypeCode::AssignedFlow);

}  // namespace

std::unique_ptr<CJctType> MakeJctFlowKnown() { return std::make_unique<CJctFlowKnown>(); }

// Sets only the identity of the type. InitializeJctType hands JctTypeName on to the junction, so
// the name has to be set by then.
CJctFlowKnown::CJctFlowKnown() : CJctType(kFlowType) {
    JctTypeName = "Assigned Flow";
    JctTypeVerNum = 2;
}

// Puts the user's input back to its defaults and returns the junction's name, pipe limit and
// special condition through the reference parameters. A unit or fluid of "None" counts as
// undefined, which is how the checks recognise input that was not given. The solver values and the
// kept user values are not touched.
void CJctFlowKnown::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    JctName = JctTypeName;
    MaxNumPipes = 1;
    SpcCond = 0;
    FlowType = 1;
    FlowValue = 0.0f;
    FlowUnits = "None";
    PositionCode = FlowKnownPosition::Inflow;
    Temperature = 0.0f;
    TemperatureUnits = "None";
    LossValue = 0.0f;
    Fluidname = "None";
    InitializeExtendedTimeBlock();
    TransientSpecialCondition = 0;
    OptimizeFlag = 0;
    JctCostDBDesc = "NA";
    JctHasCostData = JctSupportsSpecialCondition = JctHasEvents = JctSupportsTransientData = true;
    JctHasPipeValues = JctHasRestrictedArea = JctHasConstraints = JctSupportsReferencePressure = false;
    JctDirectionalType = 0;
}

// ---------------------------------------------------------------- record

std::string CJctFlowKnown::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    // The order of these fields is a contract with ParseJctTypeData and with the slot numbers of
    // the scenario walk and DataOriginRow. A separator precedes each field, so a default junction
    // gives ",1,0,None,0,0,None,0,None". The fluid goes through listField because its name may
    // contain commas, and listText reads it back.
    std::string r = field(int32_t{FlowType}) + field(FlowValue) + textField(FlowUnits) + field(int32_t{PositionCode}) +
                    field(Temperature) + textField(TemperatureUnits) + field(LossValue) +
                    listField(TextBasics::trimmed(Fluidname));
    if (!CustomJctDataOnly) r += BuildOptimizationAndTimeFields(*this);
    return r;
}

// Reads the fields in the order in which BuildJctTypeData writes them. IPos moves along with the
// reader, so the optimization and time fields continue where the fluid name ended.
void CJctFlowKnown::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                     bool CustomJctDataOnly, int16_t, int16_t& ErrFlag, float) {
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.integer(FlowType);
    read.single(FlowValue);
    read.text(FlowUnits);
    read.integer(PositionCode);
    read.single(Temperature);
    read.text(TemperatureUnits);
    read.single(LossValue);
    read.listText(Fluidname);
    // A custom record ends here, and the junction keeps the optimization level and time data it
    // already had.
    if (CustomJctDataOnly) return;
    ParseOptimizationAndTimeFields(*this, DataString, IPos, SepType, ErrFlag);
}

// Walks the child and parent texts slot by slot in record order; the walk applies the requested
// action and collects the result. A slot that is skipped or out of order would pair values of
// different fields.
std::string CJctFlowKnown::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    const bool libraryCompare = merge.ActionType == CommonStrings::kEditCompareAction;
    JctScenarioWalk walk(*this, merge);
    // Covers slots 1 to 3, the flow's type, value and unit, which have a meaning only together.
    // The loop therefore goes on at slot 4, the position, and ends at slot 8, the fluid.
    walk.flowFields(1);
    for (int16_t slot = 4; slot <= 8; ++slot) walk.field(slot);
    if (!libraryCompare) walk.optimizationAndTimeFields(9);
    return walk.result();
}

// Copies the user's input, the optimization data and the time block. A junction of another type,
// or this junction itself, leaves everything unchanged. Solver values are not copied:
// SetupInitialSolverData derives the flow again from the input.
void CJctFlowKnown::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t) {
    const CJctFlowKnown* other =
        OtherJct.JctType == kFlowType ? dynamic_cast<const CJctFlowKnown*>(OtherJct.SpecificJunctionType()) : nullptr;
    if (!other || other == this) return;
    FlowType = other->FlowType;
    FlowValue = other->FlowValue;
    FlowUnits = other->FlowUnits;
    PositionCode = other->PositionCode;
    Temperature = other->Temperature;
    TemperatureUnits = other->TemperatureUnits;
    LossValue = other->LossValue;
    Fluidname = other->Fluidname;
    CopyOptimizationData(*other);
    CopyExtendedTimeBlockFrom(*other);
    TransientSpecialCondition = other->TransientSpecialCondition;
}

// ---------------------------------------------------------------- checks

bool CJctFlowKnown::JctConnectionsOK(CJctCommon& Parent) {
    NumJctTypePipes = Parent.NumberOfPipes();
    // Stays false unless there is exactly one pipe with a nonzero number. A negative number passes
    // too, so a pipe drawn the other way connects just as well.
    bool ok = false;
    // Inflow or outflow is the user's choice: the flow enters or leaves the network whichever way its pipe was
    // drawn. Taking it from the drawing turned an inflow at the end of a pipe drawn towards it into an outflow.
    if (NumJctTypePipes == 1) ok = Parent.PipeNumber(1) != 0;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

bool CJctFlowKnown::JctPropertiesOK(CJctCommon&, const CRawDataManager*, bool) {
    bool all = true;
    // Records the item before updating the total, so an undefined flow rate does not keep the
    // later items from being listed.
    const auto add = [&](const std::string& text, bool defined) {
        AddDefinedItem(text, defined);
        all = all && defined;
    };
    // The unit decides, not the value: a flow of 0 with a unit counts as defined.
    add("Flow Rate", CommonStrings::IsStringDefined(FlowUnits));
    // Only an inflow has to bring a temperature into the network; an outflow passes without one.
    // The fluid below is required for both.
    add("Flow Temperature",
        PositionCode == FlowKnownPosition::Outflow || CommonStrings::IsStringDefined(TemperatureUnits));
    add("Fluid", CommonStrings::IsStringDefined(Fluidname));
    for (const JctDefinedItem& item : EventDefinedItems()) add(item.Text, item.State != 0);
    return all;
}

// Compares the first transient value with the steady flow. The shared check either settles the
// matter or returns no value, and only then is the closed percentage case examined. ErrorMessage
// receives the reason for a refusal.
bool CJctFlowKnown::SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage) const {
    const bool closed = ParentObj.SpecialCondition() == 1;
    const auto f = [](float v) { return CommonStrings::GetNumberFormatForValue(v, true); };
    // Only words the message; whether the values disagree is decided by SteadyStartConsistent,
    // which receives this as a callback.
    const auto mismatch = [&](float initial) {
        std::string reason;
        if (PctDependentValues != 0)
            reason = closed ? "Steady-state flow is closed.\r\nInitial transient flow percentage should be 0%."
                            : "Initial transient flow percentage should be 100%, but is specified as " + f(initial) +
                                  "%.";
        else
            reason = (closed ? std::string("Steady-state flow is closed.")
                             : "Steady-state flow is " + f(FlowValue) + ".") +
                     "\r\nInitial transient flow is " + f(initial) + ".";
        return "Inconsistent input.\r\n\r\n" + reason;
    };
    // The expected start is 0 for a closed junction, 100 for percentages and otherwise the flow
    // itself. With a flow of 8, a first value of 8 agrees and 9 is refused; as percentages, 100 is
    // expected whatever the flow.
    const std::optional<bool> agreed =
        SteadyStartConsistent(CommonStrings::IsStringDefined(FlowUnits), TransientSpecialCondition, AbsoluteTime >= 0,
                              closed ? 0.0f : PctDependentValues != 0 ? 100.0f : FlowValue, mismatch, ErrorMessage);
    if (agreed) return *agreed;
    // A closed junction starting at 0% passes the comparison above, since 0 is what a closed
    // junction expects, so it has to be refused separately: a percentage of an undefined steady
    // flow has no value.
    if (PctDependentValues == 1 && closed) {
        ErrorMessage =
            "The junction is closed (using a Special Condition) and the transient is specified"
            " as a percentage of steady-state. Since the steady-state condition is closed"
            " the steady-state is undefined. This operation is not allowed.\r\n\r\n"
            "It is recommended that you change the transient to use Absolute Values.";
        return false;
    }
    return true;
}

// Returns 0 when the change is accepted, 2 for a parameter this type does not know and 4 for a
// value it refuses. Other codes come from the shared helpers.
int32_t CJctFlowKnown::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                               int16_t NewIntParam, const std::string&) {
    switch (PrameterID) {
    // Only checks that the value is 0 or 1; nothing is stored here.
    case 4: return NewIntParam == 0 || NewIntParam == 1 ? 0 : 4;
    case 5: return JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam);
    case 300: {
        int32_t status = CommonNumbers::kChangeApplied;
        // The change is worked out on a copy, so a refused one leaves FlowValue as it was.
        float flow = FlowValue;
        CommonNumbers::ApplySingleParamChange(ChangeCode, NewSingleParam, flow, status);
        if (status != CommonNumbers::kChangeApplied) return status;
        // The direction is held by PositionCode, so the flow itself has to be above zero.
        if (flow <= 0.0f) return 4;
        FlowValue = flow;
        return 0;
    }
    case 301:
        // The unit goes along because the lower limit depends on it: in deg. C, -10 is accepted
        // but -300 lies below absolute zero.
        return JctTypeRules::ChangeAbsoluteValue(Temperature, TemperatureUnits, JctTypeRules::Absolute::Temperature,
                                                 ChangeCode, NewSingleParam);
    default: return 2;
    }
}

// ---------------------------------------------------------------- solver

void CJctFlowKnown::SetupInitialSolverData(int32_t SolverType, RunHandle run) {
    // TransientExists is worked out only for solver type 0; a call with another type keeps the
    // earlier answer.
    if (SolverType == 0) {
        StartIndex = 0;
        TransientExists = TransientSpecialCondition <= 0 && TransientSetVaries(0);
    }
    // Cleared first, so a junction without a flow unit hands over zero and not the flow of an
    // earlier run.
    FlowSolver = 0.0;
    SteadyFlow = 0.0f;
    // An actual volume (ft3/s) is the solver's value itself: the run weighs it at the density of the pipe's end
    // as it solves.
    if (JctTypeRules::IsActualVolumeFlow(FlowType, FlowUnits))
        SteadyFlow = FlowValue * Units::GetVolumetricFlowFactorToCubicFeetPerSec(FlowUnits);
    else if (CommonStrings::IsStringDefined(FlowUnits))
        SteadyFlow = FlowValue * Units::GetMassFlowFactorToLbmPerSec(FlowUnits, Units::ReferenceDensitiesOf(run));
    // Has to follow the conversion, which would otherwise overwrite the zero of a closed junction.
    // Without a parent junction there is no condition to look at and the flow stands.
    if (const CJctCommon* parent = ParentJunction();
        parent && parent->SpecialCondition() == 1)
        SteadyFlow = 0.0f;
    FlowSolver = SteadyFlow;
    // An outflow may have no temperature unit, and then there is nothing to convert. With one, 100
    // deg. C becomes 671.67 deg. R.
    if (CommonStrings::IsStringDefined(TemperatureUnits))
        TemperatureSolver = Units::ConvertTemperature(Temperature, TemperatureUnits, "deg. R");
}

// Returns the value in the user's unit and gives the same quantity in solver units through
// SolverValue. A combination it does not handle yields zeros and an empty unit.
float CJctFlowKnown::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter,
                                               std::string& ReturnUnits, float& SolverValue) {
    ReturnUnits.clear();
    SolverValue = 0.0f;
    const bool extended = solverValueType == 1 && TransientExists;
    if (extended || (solverValueType == 2 && VQKParameter == 0)) {
        ReturnUnits = FlowUnits;
        if (!CommonStrings::IsStringDefined(FlowUnits)) return 0.0f;
        // Only the extended-time value carries a direction: an outflow of 3 kg/sec reads -3 there,
        // but 3 as a goal-seek value, which is written back to the unsigned FlowValue.
        const float sign = extended && PositionCode == FlowKnownPosition::Outflow ? -1.0f : 1.0f;
        SolverValue = sign * static_cast<float>(FlowSolver);
        // Has to choose between volume and mass by the same test as SetupInitialSolverData, or the
        // factor would not undo the one applied there.
        const float fromSolver = JctTypeRules::IsActualVolumeFlow(FlowType, FlowUnits)
                                     ? Units::GetVolumetricFlowFactorFromCubicFeetPerSec(FlowUnits)
                                     : Units::GetMassFlowFactorFromLbmPerSec(FlowUnits);
        return sign * static_cast<float>(FlowSolver) * fromSolver;
    }
    if (solverValueType == 2 && VQKParameter == 2) {
        ReturnUnits = TemperatureUnits;
        SolverValue = static_cast<float>(TemperatureSolver);
        return Units::ConvertTemperature(static_cast<float>(TemperatureSolver), "deg. R", TemperatureUnits);
    }
    return 0.0f;
}

// Replaces the user's flow or temperature with the solver's result, or puts the user's value back
// when ResetFlag is set. A reset needs an earlier transfer of the same parameter, because the kept
// values start at 0. Two transfers in a row keep the first result, not the user's input.
void CJctFlowKnown::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (solverValueType != 0 && solverValueType != 2) return;
    if (VQKParameter != 0 && VQKParameter != 2) return;
    float& value = VQKParameter == 0 ? FlowValue : Temperature;
    float& kept = VQKParameter == 0 ? keptFlow_ : keptTemperature_;
    if (ResetFlag) {
        value = kept;
        return;
    }
    kept = value;
    std::string units;
    float solver = 0.0f;
    // Asks for type 2 even if the caller passed 0, so the stored flow never takes the minus sign
    // of an outflow.
    value = GetSolverValueInUserUnits(2, VQKParameter, units, solver);
}

// ValueToSet is already in solver units and is stored without conversion, so the user's fields
// stay as they are until TransferSolverValuesToUser.
void CJctFlowKnown::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (solverValueType != 0 && solverValueType != 2) return;
    if (VQKParameter == 0) FlowSolver = ValueToSet;
    if (VQKParameter == 2) TemperatureSolver = ValueToSet;
}

std::vector<JctMDGroup> CJctFlowKnown::MDGroups() const {
    return {{101, "Special Condition"}, {102, "Flow Type"}, {103, "Flow"}, {104, "Temperature"}, {106, "Fluid Name"},
            {105, "Loss factors"}, {107, "Optimization Level"}, {108, "Cost Database"}};
}

// The rows match the group numbers of MDGroups less 100: slot 7, the loss factor, gives row 5 for
// group 105. Slots 1 to 3 share row 3 because type, value and unit make up one flow. The range
// test also guards the array, and 0 means no row.
int16_t CJctFlowKnown::DataOriginRow(int16_t Slot) const {
    constexpr int16_t kRows[] = {0, 3, 3, 3, 2, 4, 4, 5, 6, 7, 8};
    return Slot >= 1 && Slot <= 10 ? kRows[Slot] : int16_t{0};
}
