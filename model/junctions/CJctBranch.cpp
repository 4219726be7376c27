// CJctBranch: defaults, per-pipe values, record and scenario parts, copy, checks, consistency and the solver
// hand-over of the imposed flow.
#include "model/junctions/CJctBranch.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/NumericUtilities.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JctRunSettings.h"
#include "model/junctions/JctScenarioWalk.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/pipes/Preferences.h"
#include "units/ParameterUnitPreferences.h"
#include "units/Units.h"
#include "units/ReferenceDensities.h"
#include "units/UnitsConversion.h"
#include "model/pipes/PipesState.h"

namespace {

constexpr int16_t kBranchType = code(JctTypeCode::Branch);

}  // namespace

std::unique_ptr<CJctType> MakeJctBranch() { return std::make_unique<CJctBranch>(); }

CJctBranch::CJctBranch() : CJctPipeLossType(kBranchType) {
    JctTypeName = "Branch";
    JctTypeVerNum = 2;
}

bool CJctBranch::IsThereBoundaryFlow() const {
    // A value without units, or units with a value of 0, counts as no imposed flow, and then
    // JctPropertiesOK asks for no temperature.
    return BoundaryFlowValue != 0.0f && CommonStrings::IsStringDefined(BoundaryFlowUnits);
}

void CJctBranch::ShiftPipeValues(int16_t FromIndex, int16_t ToIndex, int16_t OtherJctIndex,
                             const JunctionsModelModuleState* OtherJcts) {
    // Index 0 and above name another junction whose values at FromIndex are taken; a negative
    // index moves values within this branch.
    if (OtherJctIndex >= 0) {
        // Without a Branch at the other junction the position keeps its values.
        if (const CJctBranch* other = JctTypeRules::TypeAtJunction<CJctBranch>(OtherJcts, OtherJctIndex, kBranchType))
            takePipeValues(other, FromIndex, ToIndex);
        return;
    }
    shiftPipeValuesWithin(FromIndex, ToIndex);
}

void CJctBranch::TakeParameterDefaults(const ParameterPreferences& parameters) {
    BoundaryFlowType = parameters.DefaultFlowType;
}

void CJctBranch::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    JctName = JctTypeName;
    MaxNumPipes = kMaxPipes;
    SpcCond = 0;
    pipes_ = {};
    ElevationDeltaUnitsText = "None";
    // The flow type starts from the built-in preferences; a caller with its own can apply them
    // afterwards through TakeParameterDefaults.
    TakeParameterDefaults(BuiltInPipesModelSettings().ParameterPrefs);
    BoundaryFlowValue = 0.0f;
    BoundaryFlowUnits = "None";
    // The temperature counts as missing while its units are "None"; its value of 0 says nothing,
    // since 0 can be a real temperature.
    BoundaryTempEnthFlag = 0;
    BoundaryTemperature = 0.0f;
    BoundaryTemperatureUnits = "None";
    Fluidname = "None";
    InitializeExtendedTimeBlock();
    TransientSpecialCondition = 0;
    OptimizeFlag = 0;
    JctCostDBDesc = "NA";
    JctHasPipeValues = JctHasCostData = JctSupportsSpecialCondition = JctHasEvents = JctSupportsTransientData = true;
    JctHasRestrictedArea = JctHasConstraints = JctSupportsReferencePressure = false;
    JctDirectionalType = 0;
}

// ---------------------------------------------------------------- record

std::string CJctBranch::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    std::string r;
    // Pipe values belong to a junction's own connections, so a library entry leaves them out and
    // begins with the flow type. ParseJctTypeData has to read the fields in this same order.
    if (!CustomJctDataOnly) r += buildPipeFields();
    r += field(int32_t{BoundaryFlowType}) + field(BoundaryFlowValue) + textField(BoundaryFlowUnits) +
         field(int32_t{BoundaryTempEnthFlag}) + field(BoundaryTemperature) + textField(BoundaryTemperatureUnits) +
         listField(TextBasics::trimmed(Fluidname)) + textField(ElevationDeltaUnitsText);
    if (!CustomJctDataOnly) r += BuildOptimizationAndTimeFields(*this);
    return r;
}

void CJctBranch::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                  bool CustomJctDataOnly, int16_t, int16_t& ErrFlag, float ConvertFromVer) {
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    // The version to convert from matters to the pipe values only; the fields after them are read
    // the same way for each version.
    if (!CustomJctDataOnly) parsePipeFields(read, ConvertFromVer);
    read.integer(BoundaryFlowType);
    read.single(BoundaryFlowValue);
    read.text(BoundaryFlowUnits);
    read.integer(BoundaryTempEnthFlag);
    read.single(BoundaryTemperature);
    read.text(BoundaryTemperatureUnits);
    read.listText(Fluidname);
    read.text(ElevationDeltaUnitsText);
    // A library entry ends with the elevation units. Reading on would take whatever follows as
    // optimization and time data.
    if (CustomJctDataOnly) return;
    ParseOptimizationAndTimeFields(*this, DataString, IPos, SepType, ErrFlag);
}

std::string CJctBranch::RemoveNonCustomData(const std::string& InString) {
    // The library text starts with a comma, so field 1 is empty, the flow type is field 2 and the
    // fluid name field 8. It is blanked with its commas kept, so the elevation units stay in field
    // 9.
    return CommonStrings::ClearDelimitedField(InString, 8, 0);
}

std::string CJctBranch::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    // Records of the older layout hold two values per pipe instead of three; with the wrong number
    // each later field would be read from the wrong place.
    const bool oldLayout = merge.oldLayout(JctTypeVerNum);
    const bool libraryCompare = merge.ActionType == CommonStrings::kEditCompareAction;
    JctScenarioWalk walk(*this, merge);
    // A library comparison skips the pipe values here and the optimization and time fields at the
    // end, just as the library text does.
    if (!libraryCompare) walk.pipeBlock(101, oldLayout ? 2 : 3, merge.NumScenarioPipes, merge.NumParentPipes);
    // The flow takes slots 2 to 4 (type, value and units), so the loop goes on at 5 with the
    // temperature and ends at 9 with the elevation units.
    walk.flowFields(2);
    for (int16_t slot = 5; slot <= 9; ++slot) walk.field(slot);
    if (!libraryCompare) walk.optimizationAndTimeFields(10);
    return walk.result();
}

void CJctBranch::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t) {
    const CJctBranch* other =
        OtherJct.JctType == kBranchType ? dynamic_cast<const CJctBranch*>(OtherJct.SpecificJunctionType()) : nullptr;
    // A junction of another type, or this same object, leaves everything unchanged.
    if (!other || other == this) return;
    BoundaryFlowType = other->BoundaryFlowType;
    BoundaryFlowValue = other->BoundaryFlowValue;
    BoundaryFlowUnits = other->BoundaryFlowUnits;
    BoundaryTemperature = other->BoundaryTemperature;
    BoundaryTempEnthFlag = other->BoundaryTempEnthFlag;
    BoundaryTemperatureUnits = other->BoundaryTemperatureUnits;
    Fluidname = other->Fluidname;
    ElevationDeltaUnitsText = other->ElevationDeltaUnitsText;
    // The count comes from the source junction, whose pipes the copied values belong to.
    copyPipeValuesFrom(*other, OtherJct.NumberOfPipes());
    CopyOptimizationData(*other);
    CopyExtendedTimeBlockFrom(*other);
    TransientSpecialCondition = other->TransientSpecialCondition;
}

// ---------------------------------------------------------------- checks

bool CJctBranch::JctConnectionsOK(CJctCommon& Parent) {
    // The count is stored in the object as well as checked. A branch needs at least two pipes and
    // at most kMaxPipes.
    NumJctTypePipes = Parent.NumberOfPipes();
    const bool ok = NumJctTypePipes > 1 && NumJctTypePipes <= kMaxPipes;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

bool CJctBranch::JctPropertiesOK(CJctCommon&, const CRawDataManager*, bool) {
    bool all = true;
    // Adds each item to the list even after a failure, so the user sees everything that is missing
    // and not just the first gap.
    const auto add = [&](const std::string& text, bool defined) {
        AddDefinedItem(text, defined);
        all = all && defined;
    };
    // The temperature is asked for only when there is an imposed flow, and its units decide
    // whether it is defined.
    if (IsThereBoundaryFlow()) add("Imposed Flow Temperature", BoundaryTemperatureUnits != "None");
    for (const JctDefinedItem& item : EventDefinedItems()) add(item.Text, item.State != 0);
    return all;
}

bool CJctBranch::SteadyTransientConsistent(const CJctCommon& ParentObj, std::string& ErrorMessage) const {
    const bool closed = ParentObj.SpecialCondition() == 1;
    // The message is built by the lambda below, which gets the initial transient value. With
    // percentages a closed branch should start at 0% and an open one at 100%; otherwise the two
    // flows are quoted side by side.
    const auto f = [](float v) { return CommonStrings::GetNumberFormatForValue(v, true); };
    const auto mismatch = [&](float initial) {
        if (PctDependentValues != 0)
            return closed ? std::string("Steady-state branch is closed. Initial transient branch flow percentage "
                                        "should be 0%.")
                          : "Initial transient branch flow percentage should be 100%, but is specified as " +
                                f(initial) + "%.";
        return (closed ? std::string("Steady-state branch is closed.")
                       : "Steady-state branch flow is " + f(BoundaryFlowValue) + ".") +
               " Initial transient branch flow is " + f(initial) + ".";
    };
    // The value that the transient has to start from is 0 for a closed branch, 100 when the
    // transient data are percentages and the imposed flow otherwise. An empty result from the
    // comparison counts as consistent.
    return SteadyStartConsistent(CommonStrings::IsStringDefined(BoundaryFlowUnits), TransientSpecialCondition,
                                 AbsoluteTime >= 0,
                                 closed ? 0.0f : PctDependentValues != 0 ? 100.0f : BoundaryFlowValue, mismatch,
                                 ErrorMessage)
        .value_or(true);
}

int32_t CJctBranch::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                            int16_t NewIntParam, const std::string&) {
    switch (PrameterID) {
    // The value is only checked here, 0 or 1 being accepted; this object stores nothing for it.
    case 4: return NewIntParam == 0 || NewIntParam == 1 ? 0 : 4;
    case 5: return JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam);
    case 100: {
        int32_t status = CommonNumbers::kChangeApplied;
        // The change is worked out on a copy, so a refused one leaves the imposed flow as it was.
        float flow = BoundaryFlowValue;
        CommonNumbers::ApplySingleParamChange(ChangeCode, NewSingleParam, flow, status);
        if (status != CommonNumbers::kChangeApplied) return status;
        // A flow of 0 also clears the units, which removes the imposed flow altogether:
        // IsThereBoundaryFlow becomes false and the solver gets 0.
        if (flow == 0.0f) {
            BoundaryFlowValue = 0.0f;
            BoundaryFlowUnits = "None";
            return 0;
        }
        BoundaryFlowValue = flow;
        // Units that are already chosen are kept. A flow that had none takes the default of the
        // active unit system, a mass flow unit for type 1 and a volumetric one otherwise, because
        // a value without units would not reach the solver.
        if (!CommonStrings::IsStringDefined(BoundaryFlowUnits))
            BoundaryFlowUnits = Units::GetDefaultUnit(
                BoundaryFlowType == 1 ? Units::MassFlowRateUnits : Units::VolumetricFlowRateUnits,
                Units::ActiveParameterPreferences().UnitSystem);
        return 0;
    }
    case 101:
        return JctTypeRules::ChangeAbsoluteValue(BoundaryTemperature, BoundaryTemperatureUnits,
                                                 JctTypeRules::Absolute::Temperature, ChangeCode, NewSingleParam);
    default: return 2;
    }
}

// ---------------------------------------------------------------- solver

void CJctBranch::SetupInitialSolverData(int32_t SolverType, RunHandle run) {
    // Cleared first because neither case below applies when the flow has no units, and a value
    // from an earlier run would stay.
    BoundaryFlowSolver = 0.0;
    SteadyFlow = 0.0f;
    // An actual volume (ft3/s) is the solver's value itself: the run weighs it at the junction's density as it
    // solves.
    if (JctTypeRules::IsActualVolumeFlow(BoundaryFlowType, BoundaryFlowUnits)) {
        SteadyFlow = BoundaryFlowValue * Units::GetVolumetricFlowFactorToCubicFeetPerSec(BoundaryFlowUnits);
        if (const CJctCommon* parent = ParentJunction();
            parent && parent->SpecialCondition() == 1)
            SteadyFlow = 0.0f;
    } else if (CommonStrings::IsStringDefined(BoundaryFlowUnits)) {
        // Other flows reach the solver in lbm/s, with the reference densities of this run for
        // units that need one. A closed branch, special condition 1, imposes nothing in either
        // case.
        SteadyFlow = BoundaryFlowValue * Units::GetMassFlowFactorToLbmPerSec(BoundaryFlowUnits, Units::ReferenceDensitiesOf(run));
        if (const CJctCommon* parent = ParentJunction();
            parent && parent->SpecialCondition() == 1)
            SteadyFlow = 0.0f;
    }
    BoundaryFlowSolver = SteadyFlow;
    if (SolverType == 0) {
        StartIndex = 0;
        // Transient data count only if they aren't switched off by a special condition above 0 and
        // actually vary.
        TransientExists = TransientSpecialCondition <= 0 && TransientSetVaries(0);
    }
}

float CJctBranch::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                            float& SolverValue) {
    // Both outputs are cleared first, so a request that doesn't apply returns 0 with empty units.
    ReturnUnits.clear();
    SolverValue = 0.0f;
    // Kind 1 answers only while transient data exist, kind 2 only for parameter 0.
    if ((solverValueType == 1 && TransientExists) || (solverValueType == 2 && VQKParameter == 0)) {
        SolverValue = static_cast<float>(BoundaryFlowSolver);
        ReturnUnits = BoundaryFlowUnits;
        if (!CommonStrings::IsStringDefined(BoundaryFlowUnits)) return 0.0f;
        // Has to choose the same unit family as SetupInitialSolverData: the solver value is in
        // ft3/s for an actual volume flow and in lbm/s otherwise. SolverValue keeps that number,
        // while the return value is in the user's units.
        return JctTypeRules::IsActualVolumeFlow(BoundaryFlowType, BoundaryFlowUnits)
                   ? static_cast<float>(BoundaryFlowSolver) * Units::GetVolumetricFlowFactorFromCubicFeetPerSec(BoundaryFlowUnits)
                   : static_cast<float>(BoundaryFlowSolver) * Units::GetMassFlowFactorFromLbmPerSec(BoundaryFlowUnits);
    }
    return 0.0f;
}

// Goal seek of the imposed flow: the user's value is kept so that a reset restores it.
void CJctBranch::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if ((solverValueType != 0 && solverValueType != 2) || VQKParameter != 0) return;
    if (ResetFlag) {
        // The flow is put back from the copy, not converted from the solver value, so no rounding
        // creeps in.
        BoundaryFlowValue = keptFlow_;
        return;
    }
    // The copy must be taken before the flow is overwritten, or a reset would restore the solver's
    // value.
    keptFlow_ = BoundaryFlowValue;
    std::string units;
    float solver = 0.0f;
    // Asks for kind 2 even when called with 0, because GetSolverValueInUserUnits returns 0 for
    // kind 0.
    BoundaryFlowValue = GetSolverValueInUserUnits(2, 0, units, solver);
}

void CJctBranch::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    // The value is taken in solver units and changes only the solver's side; the user's flow
    // follows when TransferSolverValuesToUser is called.
    if ((solverValueType == 0 || solverValueType == 2) && VQKParameter == 0) BoundaryFlowSolver = ValueToSet;
}

std::vector<JctMDGroup> CJctBranch::MDGroups() const {
    return {{101, "Special Condition"}, {102, "Boundary Flow"}, {103, "Boundary Temperature"}, {105, "Boundary Fluid"},
            {104, "Loss Factors"}, {107, "Optimization Level"}, {108, "Cost Database"}};
}

int16_t CJctBranch::DataOriginRow(int16_t Slot) const {
    // Indexed by slot, with entry 0 as filler. The parts of one quantity share a row: slots 2 to
    // 4, the flow, give 2 and slots 5 to 7, its temperature, give 3. A slot outside 1 to 11 gives
    // 0.
    constexpr int16_t kRows[] = {0, 4, 2, 2, 2, 3, 3, 3, 5, 6, 7, 8};
    return Slot >= 1 && Slot <= 11 ? kRows[Slot] : int16_t{0};
}
