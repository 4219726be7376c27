#include "model/components/CJctVenturi.h"

#include "foundation/ChangeCodes.h"
#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctScenarioWalk.h"

using ComponentText::number;

std::unique_ptr<CJctType> MakeJctVenturi() { return std::make_unique<CJctVenturi>(); }

CJctVenturi::CJctVenturi() : LossComponentType(kTypeCode) {}

void CJctVenturi::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    SuspendBaseAreaUpdate = false;
    InitializeLossData(CompressorPreferences.HGLPressure, CompressorPreferences.FlowRate);
    LossType = ComponentLossModel::KConstant;
    FlowArea = 0.0f;
    FlowAreaUnits = "None";
    OptimizeFlag = 0;
    ClearConstraints();
    JctCostDBDesc = "NA";
    ComponentCommon::ApplyClassRules(*this, JctName, MaxNumPipes, SpcCond);
}

std::string CJctVenturi::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    return field(int32_t{LossType}) + curveFields() + field(RestrictedArea()) + textField(RestrictedAreaUnits()) +
           field(FlowArea) + textField(FlowAreaUnits) + field(LossValueUser()) + baseAreaFields() +
           tableAndOptimizationFields(CustomJctDataOnly);
}

void CJctVenturi::ParseJctTypeData(const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                                   int16_t, int16_t& ErrFlag, float ConvertFromVer) {
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.integer(LossType);
    const int16_t pressureRead = readCurveFields(read);
    readRestrictedArea(read);
    read.single(FlowArea);
    read.text(FlowAreaUnits);
    float loss = LossValueUser();
    if (read.single(loss)) LossValueUser(loss);
    convertVersion2LossValue(ConvertFromVer);
    readBaseAreaFields(read);
    readTableAndOptimizationFields(read, CustomJctDataOnly);
    if (pressureRead == 0) dropOldCurve();
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    SuspendBaseAreaUpdate = saved;
}

std::string CJctVenturi::BuildJctTypeScenarioData(int16_t ActionType, int32_t& IPos, const std::string& ScenarioString,
                                                  int16_t, int32_t& ParentPos, const std::string& ParentString, int16_t,
                                                  int16_t SepType, int16_t& JctTypeDataSource,
                                                  const std::string& ScenarioName, int16_t ScenarioAppNum,
                                                  int16_t ScenarioDataVer, int16_t, int16_t ParentDataVer) {
    if (ScenarioAppNum < 0) ScenarioDataVer = ParentDataVer = JctTypeVerNum;
    JctScenarioWalk walk(*this, ActionType, IPos, ScenarioString, ParentPos, ParentString, SepType, JctTypeDataSource,
                         ScenarioName);
    walk.field(1);
    scenarioCurve(walk, 2, 1309, ScenarioAppNum, ScenarioDataVer);
    for (int16_t slot = 10; slot <= 17; ++slot) walk.field(slot);
    walk.rawDataSet(18);
    if (ActionType != CommonStrings::kEditCompareAction) scenarioOptimization(walk, 19, 1321);
    return walk.result();
}

void CJctVenturi::CopyJctTypeFrom(const CJctCommon& OtherJct, int16_t CopyLevel) {
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    const auto* other = dynamic_cast<const CJctVenturi*>(OtherJct.SpecificJunctionType());
    if (other == this) other = nullptr;
    if (other && CopyLevel == 6) {
        copyCurveFrom(*other);
        SuspendBaseAreaUpdate = saved;
        return;
    }
    if (other) {
        LossType = other->LossType;
        copyCurveFrom(*other);
        copyRestrictedAreaFrom(*other);
        FlowArea = other->FlowArea;
        FlowAreaUnits = other->FlowAreaUnits;
        LossValueUser(other->LossValueUser());
        copyBaseAreaFrom(*other);
        copyMultipliersFrom(*other);
        CopyOptimizationData(*other);
    }
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    if (ParentJctIndex > 0) UpdateLossFactor(0);
    SuspendBaseAreaUpdate = saved;
}

int32_t CJctVenturi::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                             int16_t NewIntParam, const std::string&) {
    bool handled = false;
    const int32_t status = ComponentCommon::ChangeClassCommonParam(*this, PrameterID, ChangeCode, NewIntParam, handled);
    if (handled) return status;
    if (PrameterID != kLossValueParam) return ComponentCommon::kInvalidParameter;
    if (LossType != ComponentLossModel::CdConstant && LossType != ComponentLossModel::KConstant)
        return ComponentCommon::kConflict;
    float value = LossValueUser();
    int32_t result = ComponentCommon::kApplied;
    CommonNumbers::ApplySingleParamChange(ChangeCode, NewSingleParam, value, result);
    if (result != ComponentCommon::kApplied) return result;
    if (!(value > 0.0f || (value == 0.0f && LossType == ComponentLossModel::KConstant))) return ComponentCommon::kInvalidValue;
    LossValueUser(value);
    return ComponentCommon::kApplied;
}

bool CJctVenturi::JctConnectionsOK(CJctCommon& Parent) { return twoPipeConnections(Parent); }

bool CJctVenturi::JctPropertiesOK(CJctCommon& Parent, bool) {
    const bool area = CommonStrings::IsStringDefined(FlowAreaUnits);
    AddDefinedItem("Flow Area", area);
    const bool loss = lossValueCheck(Parent);
    const bool base = baseAreaCheck();
    return area && loss && base;
}

std::vector<std::string> CJctVenturi::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon&) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    lossPopUpLines(lines, true);
    if (full && LossMultipliers() && LossMultipliers()->NumDataPoints() > 0) lines.push_back("Losses Change with Diameter");
    if (CommonStrings::IsStringDefined(FlowAreaUnits)) lines.push_back("Flow Area: " + ComponentText::valueAndUnits(FlowArea, FlowAreaUnits));
    else if (full) lines.push_back("Flow Area: Unspecified");
    cdaPopUpLine(lines, full);
    baseAreaPopUpLine(lines, full);
    optimizationPopUpLines(lines);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

std::vector<std::string> CJctVenturi::MDCells(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return lossModelCell(true);
    case 103: return lossValueCell();
    case 104: return curveVariableCells();
    case 105: return constantCells();
    case 106: return areaCells(FlowArea, FlowAreaUnits);
    case 107: return areaCells(RestrictedArea(), RestrictedAreaUnits());
    case 108: return baseAreaCells();
    case 109: return optimizationLevelCell();
    case 110: return constraintCell();
    case 112: return {JctCostDBDesc};
    default: return {};
    }
}

std::vector<ComponentGridRow> CJctVenturi::GlobalEditRows(const CJctCommon& Parent) const {
    std::vector<ComponentGridRow> rows;
    rows.push_back({true, "Loss Model", "", 0, ""});
    addLossGridRows(rows, true, 111);
    rows.push_back({false, "Flow Area", ComponentText::valueAndUnits(FlowArea, FlowAreaUnits), 106, ""});
    addBaseAreaGridRow(rows, 108);
    addCdAGridRow(rows, 107);
    rows.push_back({true, "Optional", "", 0, ""});
    AppendJctOptionalCommonRows(rows, Parent);
    addOptimizationGridRows(rows, 109, 110);
    return rows;
}

void CJctVenturi::CopyJctTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds,
                                          const std::string& ConstraintAction) {
    const auto* other = dynamic_cast<const CJctVenturi*>(SourceJct.SpecificJunctionType());
    if (!other || other == this) return;
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    bool lossDone = false;
    for (int16_t id : TickedIds) {
        switch (id) {
        case 102: case 103: case 105:
            if (!lossDone) copyGridLossModelFrom(*other, SourceJct);
            lossDone = true;
            break;
        case 106: FlowArea = other->FlowArea; FlowAreaUnits = other->FlowAreaUnits; break;
        case 107: copyRestrictedAreaFrom(*other); break;
        case 108: copyBaseAreaFrom(*other); break;
        case 109: OptimizeFlag = other->OptimizeFlag; break;
        case 110: copyGridConstraints(*other, ConstraintAction); break;
        case 111: copyMultipliersFrom(*other); break;
        default: break;
        }
    }
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    SuspendBaseAreaUpdate = saved;
}

void CJctVenturi::SetupInitialSolverData(int32_t) { SetSolverLossValue(LossValueUser()); }
