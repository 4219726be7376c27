// CJctPressureKnown: defaults, per-pipe values, restricted area, record and scenario parts, copy, checks,
// consistency and solver hand-over.
#include "model/junctions/CJctPressureKnown.h"

#include "foundation/ChangeCodes.h"
#include "foundation/CommonStrings.h"
#include "foundation/Fields.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumericUtilities.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRunSettings.h"
#include "model/junctions/JctScenarioWalk.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/junctions/JunctionList.h"
#include "units/UnitsConversion.h"
#include "units/UnitsPressureTemperature.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace {

constexpr int16_t kPressureType = code(JctTypeCode::AssignedPressure);

// Gives null for a junction of another type as well as for one whose type object is not of this
// class, so callers test a single pointer for both cases.
const CJctPressureKnown* pressureOf(const CJctCommon& jct) {
    return jct.JctType == kPressureType ? dynamic_cast<const CJctPressureKnown*>(jct.SpecificJunctionType()) : nullptr;
}

}  // namespace

std::unique_ptr<CJctType> MakeJctPressureKnown() { return std::make_unique<CJctPressureKnown>(); }

CJctPressureKnown::CJctPressureKnown() : CJctPipeLossType(kPressureType) {
    JctTypeName = "Assigned Pressure";
    // The scenario part hands this number to merge.oldLayout, whose answer decides whether a pipe
    // has two or three values in the data. Changing it therefore affects how stored scenarios are
    // read.
    JctTypeVerNum = 2;
}

// An index of 0 or more takes the values from that junction in OtherJcts; the default of -1 moves
// them within this junction. Moving 3 to 1 with values 1, 2, 3 gives 3, 1, 2. If the other
// junction is missing or of another type, a null source is passed on and the target values then
// read 0.
void CJctPressureKnown::ShiftPipeValues(int16_t FromIndex, int16_t ToIndex, int16_t OtherJctIndex,
                                    const JunctionsModelModuleState* OtherJcts) {
    if (OtherJctIndex >= 0) {
        const CJctCommon* otherJct = JctTypeRules::JunctionInList(OtherJcts, OtherJctIndex);
        const CJctPressureKnown* other = otherJct ? pressureOf(*otherJct) : nullptr;
        takePipeValues(other, FromIndex, ToIndex);
        return;
    }
    shiftPipeValuesWithin(FromIndex, ToIndex);
}

// Temperature is the one user input not reset here: its unit goes back to "None", which makes it
// undefined, but the number stays. A junction at 80 degrees still holds 80 afterwards, and the
// tests rely on that.
void CJctPressureKnown::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    JctName = JctTypeName;
    MaxNumPipes = kMaxPipes;
    SpcCond = -1;
    pipes_ = {};
    Stagnation = 0;
    Pressure = 0.0f;
    PressureUnits = TemperatureUnits = "None";
    BalanceEnergy = BalanceConcentration = false;
    // The area and its unit are set through their setters, because RestrictedAreaSqFt has to
    // follow both of them.
    RestrictedArea(0.0f);
    RestrictedAreaUnits("None");
    Fluidname = "None";
    FluidNumber = 0;
    BaseAreaTypeCode = 0;
    BaseAreaValueNumber = 0.0f;
    BaseAreaUnitsText = ElevationDeltaUnitsText = "None";
    JctHasPipeValues = JctHasRestrictedArea = JctHasCostData = JctHasEvents = JctSupportsTransientData = true;
    JctHasConstraints = JctSupportsSpecialCondition = JctSupportsReferencePressure = false;
    JctDirectionalType = 0;
    InitializeExtendedTimeBlock();
    TransientSpecialCondition = 0;
    OptimizeFlag = 0;
    JctCostDBDesc = "NA";
}

// The ids are those of MDGroups, here pressure, temperature, the two balance flags and the loss
// factor. An id changed in one list has to change in the other.
std::vector<int16_t> CJctPressureKnown::DefaultMDParams() const { return {102, 103, 104, 105, 106}; }

// ---------------------------------------------------------------- record

std::string CJctPressureKnown::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    // The record starts with the pipe block, then come fourteen single fields, numbered as slots 2
    // to 15, and from slot 16 the optimization and time data. Custom data hold the fourteen fields
    // alone. ParseJctTypeData and the slot loop in BuildJctTypeScenarioData depend on this order,
    // so a new field has to be added in all three.
    std::string r;
    if (!CustomJctDataOnly) r += buildPipeFields();
    r += field(int32_t{Stagnation}) + field(Pressure) + textField(PressureUnits) + field(Temperature) +
         textField(TemperatureUnits) + flagField(BalanceEnergy) + flagField(BalanceConcentration) +
         field(restrictedArea_) + textField(restrictedAreaUnits_) + listField(TextBasics::trimmed(Fluidname)) +
         field(int32_t{BaseAreaTypeCode}) + field(BaseAreaValueNumber) + textField(BaseAreaUnitsText) +
         textField(ElevationDeltaUnitsText);
    if (!CustomJctDataOnly) r += BuildOptimizationAndTimeFields(*this);
    return r;
}

// Reads in exactly the order in which BuildJctTypeData writes. ConvertFromVer matters to the pipe
// block alone: version 2 data give two values per pipe, and the connection's height keeps the
// value it had.
void CJctPressureKnown::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                         bool CustomJctDataOnly, int16_t, int16_t& ErrFlag, float ConvertFromVer) {
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    if (!CustomJctDataOnly) parsePipeFields(read, ConvertFromVer);
    read.integer(Stagnation);
    // A negative code in the data stands for a static boundary, so -1 is read as 1.
    if (Stagnation < 0) Stagnation = 1;
    read.single(Pressure);
    read.text(PressureUnits);
    read.single(Temperature);
    read.text(TemperatureUnits);
    read.flag(BalanceEnergy);
    read.flag(BalanceConcentration);
    // The area and its unit are read into locals and passed to the setters, so that
    // RestrictedAreaSqFt is worked out again: 2 inches2 becomes about 0.0139 square feet.
    float area = restrictedArea_;
    read.single(area);
    RestrictedArea(area);
    std::string areaUnits = restrictedAreaUnits_;
    read.text(areaUnits);
    RestrictedAreaUnits(areaUnits);
    read.listText(Fluidname);
    read.integer(BaseAreaTypeCode);
    read.single(BaseAreaValueNumber);
    read.text(BaseAreaUnitsText);
    read.text(ElevationDeltaUnitsText);
    if (CustomJctDataOnly) return;
    // The reader has moved IPos past slot 15, so this call goes on from where it stopped.
    ParseOptimizationAndTimeFields(*this, DataString, IPos, SepType, ErrFlag);
}

std::string CJctPressureKnown::RemoveNonCustomData(const std::string& InString) {
    return CommonStrings::ClearDelimitedField(InString, 14, 0);
}

std::string CJctPressureKnown::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    const bool oldLayout = merge.oldLayout(JctTypeVerNum);
    // A library comparison leaves out the pipe block and the optimization and time data, the same
    // parts that CustomJctDataOnly leaves out of the record.
    const bool libraryCompare = merge.ActionType == CommonStrings::kEditCompareAction;
    JctScenarioWalk walk(*this, merge);
    if (!libraryCompare) walk.pipeBlock(401, oldLayout ? 2 : 3, merge.NumScenarioPipes, merge.NumParentPipes);
    for (int16_t slot = 2; slot <= 15; ++slot) walk.field(slot);
    if (!libraryCompare) walk.optimizationAndTimeFields(16);
    return walk.result();
}

// A junction of another type, or this same object, leaves everything unchanged. The solver copies
// and the kept goal-seek values are not taken over.
void CJctPressureKnown::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t) {
    const CJctPressureKnown* other = pressureOf(OtherJct);
    if (!other || other == this) return;
    Stagnation = other->Stagnation;
    Pressure = other->Pressure;
    PressureUnits = other->PressureUnits;
    Temperature = other->Temperature;
    TemperatureUnits = other->TemperatureUnits;
    BalanceEnergy = other->BalanceEnergy;
    BalanceConcentration = other->BalanceConcentration;
    RestrictedArea(other->restrictedArea_);
    RestrictedAreaUnits(other->restrictedAreaUnits_);
    Fluidname = other->Fluidname;
    FluidNumber = other->FluidNumber;
    BaseAreaTypeCode = other->BaseAreaTypeCode;
    BaseAreaValueNumber = other->BaseAreaValueNumber;
    BaseAreaUnitsText = other->BaseAreaUnitsText;
    // The number of pipes comes from the other junction, since it is that junction's values which
    // are being read.
    copyPipeValuesFrom(*other, OtherJct.NumberOfPipes());
    ElevationDeltaUnitsText = other->ElevationDeltaUnitsText;
    CopyOptimizationData(*other);
    CopyExtendedTimeBlockFrom(*other);
    TransientSpecialCondition = other->TransientSpecialCondition;
}

// ---------------------------------------------------------------- checks

bool CJctPressureKnown::JctConnectionsOK(CJctCommon& Parent) {
    // The count is stored as well as checked, so this check also brings NumJctTypePipes up to date
    // with the parent.
    NumJctTypePipes = Parent.NumberOfPipes();
    // A static boundary (1) takes one pipe, any other takes 1 to kMaxPipes. Two pipes pass with
    // Stagnation 0 and fail with 1; no pipes fail with both.
    const bool ok = NumJctTypePipes >= 1 && NumJctTypePipes <= kMaxPipes && !(Stagnation == 1 && NumJctTypePipes > 1);
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

bool CJctPressureKnown::JctPropertiesOK(CJctCommon&, const CRawDataManager*, bool) {
    bool all = true;
    // Each item is recorded before the result is combined, so the list stays complete after the
    // first undefined one.
    const auto add = [&](const std::string& text, bool defined) {
        AddDefinedItem(text, defined);
        all = all && defined;
    };
    add("Fluid", CommonStrings::IsStringDefined(Fluidname));
    // The unit decides whether the value is given, not the number, because 0 can be a real input.
    add("Pressure", PressureUnits != "None");
    add("Temperature", TemperatureUnits != "None");
    for (const JctDefinedItem& item : EventDefinedItems()) add(item.Text, item.State != 0);
    return all;
}

bool CJctPressureKnown::SteadyTransientConsistent(const CJctCommon&, std::string& ErrorMessage) const {
    // Transient data given as percentages are relative to the steady value, so they must start at
    // 100; otherwise they must start at Pressure itself.
    const float steady = PctDependentValues != 0 ? 100.0f : Pressure;
    const auto number = [](float v) { return CommonStrings::GetNumberFormatForValue(v, true); };
    const auto mismatch = [&](float initial) {
        return PctDependentValues != 0
                   ? "Inconsistent input.\r\n\r\nInitial transient pressure percentage should be 100%, but is "
                     "specified as " + number(initial) + "%."
                   : "Inconsistent input.\r\n\r\nSteady-state pressure is " + number(steady) +
                         ".\r\nInitial transient pressure is " + number(initial) + ".";
    };
    // No verdict counts as consistent. With the unit still "None" the result is true and
    // ErrorMessage is left as it was.
    return SteadyStartConsistent(CommonStrings::IsStringDefined(PressureUnits), TransientSpecialCondition, true, steady,
                                 mismatch, ErrorMessage)
        .value_or(true);
}

int32_t CJctPressureKnown::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                                   int16_t NewIntParam, const std::string&) {
    switch (PrameterID) {
    case 4: return NewIntParam == 0 || NewIntParam == 1 ? 0 : 4;
    case 5: return JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam);
    case 400:
        return JctTypeRules::ChangeAbsoluteValue(Pressure, PressureUnits, JctTypeRules::Absolute::Pressure, ChangeCode,
                                                 NewSingleParam);
    case 401:
        return JctTypeRules::ChangeAbsoluteValue(Temperature, TemperatureUnits, JctTypeRules::Absolute::Temperature,
                                                 ChangeCode, NewSingleParam);
    // 2 answers a parameter this type does not have; 0 means accepted, and 4 a value refused, such
    // as a pressure of -1 psia.
    default: return 2;
    }
}

// ---------------------------------------------------------------- solver

void CJctPressureKnown::SetupInitialSolverData(int32_t SolverType, RunHandle /*run*/) {
    // As a tank's: a pressure not given yet has nothing to convert.
    PressureSteady = PressureSolver =
        CommonStrings::IsStringDefined(PressureUnits) ? Units::ConvertPressure(Pressure, PressureUnits, "psia") : 0.0f;
    // Unlike the pressure, which falls back to 0, TemperatureSolver keeps its former value when no
    // unit is given.
    if (CommonStrings::IsStringDefined(TemperatureUnits))
        TemperatureSolver = Units::ConvertTemperature(Temperature, TemperatureUnits, "deg. R");
    if (SolverType == 0) {
        StartIndex = 0;
        // A TransientSpecialCondition above 0 switches the transient off even if data set 0
        // varies.
        TransientExists = TransientSpecialCondition <= 0 && TransientSetVaries(0);
        LastPressure = PressureSteady;
    }
}

// Returns the value in the user's unit and hands back that unit and the solver's own value. A
// request not handled here gives 0 with an empty unit.
float CJctPressureKnown::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter,
                                                   std::string& ReturnUnits, float& SolverValue) {
    ReturnUnits.clear();
    SolverValue = 0.0f;
    // Type 1 gives the pressure whatever the parameter, but needs TransientExists, which
    // SetupInitialSolverData sets.
    if ((solverValueType == 1 && TransientExists) || (solverValueType == 2 && VQKParameter == 0)) {
        ReturnUnits = PressureUnits;
        SolverValue = PressureSolver;
        return Units::ConvertPressure(PressureSolver, "psia", PressureUnits);
    }
    if (solverValueType == 2 && VQKParameter == 2) {
        ReturnUnits = TemperatureUnits;
        SolverValue = TemperatureSolver;
        return Units::ConvertTemperature(TemperatureSolver, "deg. R", TemperatureUnits);
    }
    return 0.0f;
}

// Called without ResetFlag it shows the solved value, with it the input returns. With an input of
// 55 and a solved 70, Pressure becomes 70 and then 55 again.
void CJctPressureKnown::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (solverValueType != 0 && solverValueType != 2) return;
    std::string units;
    float solver = 0.0f;
    if (VQKParameter == 0) {
        if (ResetFlag) {
            Pressure = keptPressure_;
        } else {
            // The input must be kept before it is overwritten. A second call without a reset
            // between would keep the solved value instead.
            keptPressure_ = Pressure;
            // Type 2 is passed even when the caller gave 0, because the getter answers type 0 with
            // 0.
            Pressure = GetSolverValueInUserUnits(2, 0, units, solver);
        }
    } else if (VQKParameter == 2) {
        if (ResetFlag) {
            Temperature = keptTemperature_;
        } else {
            keptTemperature_ = Temperature;
            Temperature = GetSolverValueInUserUnits(2, 2, units, solver);
        }
    }
}

// ValueToSet is stored without conversion, so it must already be in psia or deg. R.
// SetupInitialSolverData sets PressureSolver again from the input, so it has to run first.
void CJctPressureKnown::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter,
                                                        float ValueToSet) {
    if (solverValueType != 0 && solverValueType != 2) return;
    if (VQKParameter == 0) PressureSolver = ValueToSet;
    if (VQKParameter == 2) TemperatureSolver = ValueToSet;
}

std::vector<JctMDGroup> CJctPressureKnown::MDGroups() const {
    return {{107, "Fluid Name"},     {102, "Pressure"}, {103, "Temperature"}, {104, "Balance Energy"},
            {105, "Balance Concentration"}, {106, "Loss Factor"}, {108, "CdA"}, {109, "Base Area"},
            {111, "Optimization Level"}, {112, "Cost Database"}};
}
