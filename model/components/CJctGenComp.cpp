#include "model/components/CJctGenComp.h"

#include "foundation/ChangeCodes.h"
#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctScenarioWalk.h"

std::unique_ptr<CJctType> MakeJctGenComp() { return std::make_unique<CJctGenComp>(); }

CJctGenComp::CJctGenComp() : LossComponentType(kTypeCode) {}

void CJctGenComp::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    SuspendBaseAreaUpdate = false;
    InitializeLossData(CompressorPreferences.HGLPressure, CompressorPreferences.FlowRate);
    GenCompType = 0;
    LossType = ComponentLossModel::KConstant;
    OptimizeFlag = 0;
    ClearConstraints();
    JctCostDBDesc = "NA";
    ComponentCommon::ApplyClassRules(*this, JctName, MaxNumPipes, SpcCond);
}

std::string CJctGenComp::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    return field(int32_t{GenCompType}) + field(int32_t{LossType}) + curveFields() + field(RestrictedArea()) +
           textField(RestrictedAreaUnits()) + field(LossValueUser()) + baseAreaFields() +
           tableAndOptimizationFields(CustomJctDataOnly);
}

void CJctGenComp::ParseJctTypeData(const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                                   int16_t, int16_t& ErrFlag, float ConvertFromVer) {
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.integer(GenCompType);
    read.integer(LossType);
    const int16_t pressureRead = readCurveFields(read);
    readRestrictedArea(read);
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

std::string CJctGenComp::BuildJctTypeScenarioData(int16_t ActionType, int32_t& IPos, const std::string& ScenarioString,
                                                  int16_t, int32_t& ParentPos, const std::string& ParentString, int16_t,
                                                  int16_t SepType, int16_t& JctTypeDataSource,
                                                  const std::string& ScenarioName, int16_t ScenarioAppNum,
                                                  int16_t ScenarioDataVer, int16_t, int16_t ParentDataVer) {
    if (ScenarioAppNum < 0) ScenarioDataVer = ParentDataVer = JctTypeVerNum;
    JctScenarioWalk walk(*this, ActionType, IPos, ScenarioString, ParentPos, ParentString, SepType, JctTypeDataSource,
                         ScenarioName);
    walk.field(1);
    walk.field(2);
    scenarioCurve(walk, 3, 2010, ScenarioAppNum, ScenarioDataVer);
    for (int16_t slot = 11; slot <= 16; ++slot) walk.field(slot);
    walk.rawDataSet(17);
    if (ActionType != CommonStrings::kEditCompareAction) scenarioOptimization(walk, 18, 2020);
    return walk.result();
}

void CJctGenComp::CopyJctTypeFrom(const CJctCommon& OtherJct, int16_t CopyLevel) {
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    const auto* other = dynamic_cast<const CJctGenComp*>(OtherJct.SpecificJunctionType());
    if (other == this) other = nullptr;
    if (other && CopyLevel == 6) {
        copyCurveFrom(*other);
        SuspendBaseAreaUpdate = saved;
        return;
    }
    if (other) {
        GenCompType = other->GenCompType;
        LossType = other->LossType;
        copyCurveFrom(*other);
        copyRestrictedAreaFrom(*other);
        LossValueUser(other->LossValueUser());
        copyBaseAreaFrom(*other);
        copyMultipliersFrom(*other);
        CopyOptimizationData(*other);
    }
    // The general component has no Cd model.
    noCdModel();
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    if (ParentJctIndex > 0) UpdateLossFactor(0);
    SuspendBaseAreaUpdate = saved;
}

int32_t CJctGenComp::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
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

bool CJctGenComp::JctConnectionsOK(CJctCommon& Parent) { return twoPipeConnections(Parent); }

bool CJctGenComp::JctPropertiesOK(CJctCommon& Parent, bool) {
    const bool loss = lossValueCheck(Parent);
    const bool base = baseAreaCheck();
    return loss && base;
}

std::vector<std::string> CJctGenComp::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    if (Parent.SpecialCondition() == 1) lines.push_back("Special Condition: Closed");
    else if (full && Parent.SpecialCondition() == 0) lines.push_back("Special Condition: None");
    lossPopUpLines(lines, false);
    if (full && LossMultipliers() && LossMultipliers()->NumDataPoints() > 0) lines.push_back("Losses Change with Diameter");
    baseAreaPopUpLine(lines, full);
    cdaPopUpLine(lines, full);
    optimizationPopUpLines(lines);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

std::vector<std::string> CJctGenComp::MDCells(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return lossModelCell(false);
    case 103: return lossValueCell();
    case 104: return curveVariableCells();
    case 105: return constantCells();
    case 106: return areaCells(RestrictedArea(), RestrictedAreaUnits());
    case 107: return baseAreaCells();
    case 108: return optimizationLevelCell();
    case 109: return constraintCell();
    case 111: return {JctCostDBDesc};
    default: return {};
    }
}

std::vector<ComponentGridRow> CJctGenComp::GlobalEditRows(const CJctCommon& Parent) const {
    std::vector<ComponentGridRow> rows;
    rows.push_back({true, "Loss Model", "", 0, ""});
    addLossGridRows(rows, false, 110);
    addBaseAreaGridRow(rows, 107);
    addCdAGridRow(rows, 106);
    rows.push_back({true, "Optional", "", 0, ""});
    AppendJctOptionalCommonRows(rows, Parent);
    if (Parent.SpecialCondition() == 1) rows.push_back({false, "Special Condition", "Closed", 101, ""});
    else if (Parent.SpecialCondition() == 0) rows.push_back({false, "Special Condition", "None", 101, ""});
    addOptimizationGridRows(rows, 108, 109);
    return rows;
}

void CJctGenComp::CopyJctTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds,
                                          const std::string& ConstraintAction) {
    const auto* other = dynamic_cast<const CJctGenComp*>(SourceJct.SpecificJunctionType());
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
        case 106: copyRestrictedAreaFrom(*other); break;
        case 107: copyBaseAreaFrom(*other); break;
        case 108: OptimizeFlag = other->OptimizeFlag; break;
        case 109: copyGridConstraints(*other, ConstraintAction); break;
        case 110: copyMultipliersFrom(*other); break;
        default: break;
        }
    }
    noCdModel();
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    SuspendBaseAreaUpdate = saved;
}

void CJctGenComp::SetupInitialSolverData(int32_t) { SetSolverLossValue(LossValueUser()); }
