#include "model/components/CJctScreen.h"

#include "foundation/ChangeCodes.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctScenarioWalk.h"
#include "model/junctions/JunctionLinks.h"
#include "model/pipes/Junction_correlations.h"
#include "units/UnitsConversion.h"

#include <cstdlib>

using ComponentText::number;

std::unique_ptr<CJctType> MakeJctScreen() { return std::make_unique<CJctScreen>(); }

CJctScreen::CJctScreen() : LossComponentType(kTypeCode) {}

// ---------------------------------------------------------------- properties

void CJctScreen::SetLossType(int16_t value) {
    LossType = value;
    if (value > ComponentLossModel::KConstant) ScreenType = ScreenKind::UserSpecified;
}

void CJctScreen::FlowArea(float value) {
    const bool changed = value != flowArea_;
    flowArea_ = value;
    UpdateFlowAreaSqFt(changed);
}

void CJctScreen::FlowAreaUnits(const std::string& value) {
    const bool changed = value != flowAreaUnits_;
    flowAreaUnits_ = value;
    UpdateFlowAreaSqFt(changed);
}

void CJctScreen::FlowAreaSolver(float value) {
    if (value == flowAreaSolver_) return;
    flowAreaSolver_ = value;
    flowAreaSqFt_ = value;
    UpdateLossFactor(1);
}

void CJctScreen::UpdateFlowAreaSqFt(bool userValueChanged) {
    const float area = CommonStrings::IsStringDefined(flowAreaUnits_)
                           ? flowArea_ * Units::GetAreaFactorToSquareFeet(flowAreaUnits_)
                           : 0.0f;
    // A goal-seek or optimizer area may already stand in the working area: a new user value still gets its K.
    if (area == flowAreaSqFt_ && !userValueChanged) return;
    flowAreaSqFt_ = area;
    UpdateLossFactor(0);
}

// ---------------------------------------------------------------- loss factor

void CJctScreen::UpdateLossFactor(int32_t diaChangeType) {
    // A screen outside the junction list has no pipes to refer to.
    if (!(BaseAreaSqFt() > 0.0f) || ParentJctIndex <= 0) return;
    CJctCommon* parent = parentJunction();
    if (!parent) return;
    int32_t c = diaChangeType;
    if (BaseAreaType() == ComponentBaseArea::UpstreamPipeReduced || BaseAreaType() == ComponentBaseArea::DownstreamPipeReduced) {
        if (c == 0) c = 2;
        else if (c == 1) c = 3;
    }
    if (ScreenType >= ScreenKind::PerforatedPlateSharpEdged && ScreenType <= ScreenKind::SilkThread) {
        if (!(flowAreaSqFt_ > 0.0f)) {
            parent->Defined = false;
        } else {
            JctPipeAccess& pipes = JctPipes();
            const float r = parent->BaseAreaRatio();
            const int16_t first = pipes.GetPipeIndexByNumber(static_cast<int16_t>(std::abs(parent->PipeNumber(1))));
            const int16_t second = parent->NumberOfPipes() >= 2
                                       ? pipes.GetPipeIndexByNumber(static_cast<int16_t>(std::abs(parent->PipeNumber(2))))
                                       : int16_t{0};
            if (first > 0 && parent->PipeNumber(1) != 0) {
                const double area1 = pipes.Area(first, c);
                const double area2 = second > 0 ? pipes.Area(second, c) : area1;
                float f1 = area1 > 0.0 ? static_cast<float>(flowAreaSqFt_ / area1) : 1.0f;
                float f2 = area2 > 0.0 ? static_cast<float>(flowAreaSqFt_ / area2) : 1.0f;
                f1 = std::min(f1, 1.0f);
                f2 = std::min(f2, 1.0f);
                std::optional<double> k;
                if (f1 > 0.0f) k = Junction::ScreenLossK(ScreenType, f1, f2, R_D, r);
                const float value = k ? static_cast<float>(*k) : 0.0f;
                if (c == 0 || c == 2) {
                    const float solver = LossValueSolver;
                    LossValueUser(value);
                    LossValueSolver = solver;
                    if (!k) parent->Defined = false;
                } else {
                    LossValueSolver = value;
                }
            }
        }
    }
    ComponentLossData::UpdateLossFactor(c);
}

void CJctScreen::SetSolverLossValue(float NewValue) {
    if (ScreenType == ScreenKind::UserSpecified) LossValueSolver = NewValue;
}

// ---------------------------------------------------------------- defaults and record

void CJctScreen::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    SuspendBaseAreaUpdate = false;
    const float solver = LossValueSolver;
    InitializeLossData(CompressorPreferences.HGLPressure, CompressorPreferences.FlowRate);
    LossValueSolver = solver;
    ScreenType = ScreenKind::PerforatedPlateSharpEdged;
    LossType = ComponentLossModel::KConstant;
    R_D = -1.0f;
    flowArea_ = 0.0f;
    flowAreaUnits_ = "None";
    flowAreaSqFt_ = 0.0f;
    flowAreaSolver_ = 0.0f;
    OptimizeFlag = 0;
    ClearConstraints();
    JctCostDBDesc = "NA";
    ComponentCommon::ApplyClassRules(*this, JctName, MaxNumPipes, SpcCond);
}

std::string CJctScreen::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    return field(int32_t{ScreenType}) + field(int32_t{LossType}) + curveFields() + field(RestrictedArea()) +
           textField(RestrictedAreaUnits()) + field(flowArea_) + textField(flowAreaUnits_) + field(R_D) +
           field(LossValueUser()) + baseAreaFields() + tableAndOptimizationFields(CustomJctDataOnly);
}

void CJctScreen::ParseJctTypeData(const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                                  int16_t, int16_t& ErrFlag, float ConvertFromVer) {
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.integer(ScreenType);
    int16_t lossType = LossType;
    if (read.integer(lossType)) SetLossType(lossType);
    const int16_t pressureRead = readCurveFields(read);
    readRestrictedArea(read);
    float area = flowArea_;
    if (read.single(area)) FlowArea(area);
    std::string units = flowAreaUnits_;
    if (read.text(units)) FlowAreaUnits(units);
    read.single(R_D);
    float loss = LossValueUser();
    if (read.single(loss)) {
        const float solver = LossValueSolver;
        LossValueUser(loss);
        LossValueSolver = solver;
    }
    convertVersion2LossValue(ConvertFromVer);
    readBaseAreaFields(read);
    readTableAndOptimizationFields(read, CustomJctDataOnly);
    if (pressureRead == 0) dropOldCurve();
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    SuspendBaseAreaUpdate = saved;
}

std::string CJctScreen::BuildJctTypeScenarioData(int16_t ActionType, int32_t& IPos, const std::string& ScenarioString,
                                                 int16_t, int32_t& ParentPos, const std::string& ParentString, int16_t,
                                                 int16_t SepType, int16_t& JctTypeDataSource,
                                                 const std::string& ScenarioName, int16_t ScenarioAppNum,
                                                 int16_t ScenarioDataVer, int16_t, int16_t ParentDataVer) {
    if (ScenarioAppNum < 0) ScenarioDataVer = ParentDataVer = JctTypeVerNum;
    JctScenarioWalk walk(*this, ActionType, IPos, ScenarioString, ParentPos, ParentString, SepType, JctTypeDataSource,
                         ScenarioName);
    walk.field(1);
    walk.field(2);
    scenarioCurve(walk, 3, 1410, ScenarioAppNum, ScenarioDataVer);
    for (int16_t slot = 11; slot <= 19; ++slot) walk.field(slot);
    walk.rawDataSet(20);
    if (ActionType != CommonStrings::kEditCompareAction) scenarioOptimization(walk, 21, 1423);
    return walk.result();
}

std::string CJctScreen::RemoveNonCustomData(const std::string& InString) {
    if (ScreenType < ScreenKind::PerforatedPlateSharpEdged || ScreenType > ScreenKind::SilkThread) return InString;
    return CommonStrings::ClearDelimitedField(InString, NumCurveFitConsts + 16, 0);
}

void CJctScreen::CopyJctTypeFrom(const CJctCommon& OtherJct, int16_t CopyLevel) {
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    const auto* other = dynamic_cast<const CJctScreen*>(OtherJct.SpecificJunctionType());
    if (other == this) other = nullptr;
    if (other && CopyLevel == 6) {
        copyCurveFrom(*other);
        SuspendBaseAreaUpdate = saved;
        return;
    }
    if (other) {
        ScreenType = other->ScreenType;
        SetLossType(other->LossType);
        copyCurveFrom(*other);
        copyRestrictedAreaFrom(*other);
        FlowArea(other->flowArea_);
        FlowAreaUnits(other->flowAreaUnits_);
        R_D = other->R_D;
        LossValueUser(other->LossValueUser());
        copyBaseAreaFrom(*other);
        copyMultipliersFrom(*other);
        CopyOptimizationData(*other);
    }
    // A screen has no Cd model.
    noCdModel();
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    if (ParentJctIndex > 0) UpdateLossFactor(0);
    SuspendBaseAreaUpdate = saved;
}

int32_t CJctScreen::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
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

// ---------------------------------------------------------------- checks

bool CJctScreen::JctConnectionsOK(CJctCommon& Parent) { return twoPipeConnections(Parent); }

bool CJctScreen::JctPropertiesOK(CJctCommon& Parent, bool AllowExtendedResults) {
    bool ok = true;
    auto item = [&](const char* name, bool defined) {
        AddDefinedItem(name, defined);
        ok = ok && defined;
    };
    item("Flow Area", CommonStrings::IsStringDefined(flowAreaUnits_) || LossType != ComponentLossModel::KConstant ||
                          ScreenType > ScreenKind::UserSpecified);
    if (ScreenType == ScreenKind::PerforatedPlateRoundEdged) item("r/D", R_D > 0.0f);
    const bool loss = lossValueCheck(Parent);
    const bool tolerated = !loss && LossType == ComponentLossModel::KConstant && AllowExtendedResults &&
                           ScreenType != ScreenKind::UserSpecified;
    ok = ok && (loss || tolerated);
    ok = baseAreaCheck() && ok;
    return ok;
}

// ---------------------------------------------------------------- displays

namespace {

const char* screenTypeText(int16_t type) {
    switch (type) {
    case ScreenKind::PerforatedPlateSharpEdged: return "Perforated Plate (Sharp-Edged)";
    case ScreenKind::PerforatedPlateRoundEdged: return "Perforated Plate (Round-Edged)";
    case ScreenKind::CircularWire: return "Circular Wire Screen";
    case ScreenKind::SilkThread: return "Silk Thread Screen";
    default: return "User Specified";
    }
}

}  // namespace

std::vector<std::string> CJctScreen::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon&) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    lines.push_back(std::string("Screen Type: ") + screenTypeText(ScreenType));
    if (ScreenType == ScreenKind::PerforatedPlateRoundEdged && R_D > 0.0f) lines.push_back("r/D= " + number(R_D));
    lossPopUpLines(lines, false);
    if (full && LossMultipliers() && LossMultipliers()->NumDataPoints() > 0) lines.push_back("Losses Change with Diameter");
    if (full || CommonStrings::IsStringDefined(flowAreaUnits_))
        lines.push_back("Flow Area: " + ComponentText::valueAndUnits(flowArea_, flowAreaUnits_));
    cdaPopUpLine(lines, full);
    baseAreaPopUpLine(lines, full);
    optimizationPopUpLines(lines);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

std::vector<std::string> CJctScreen::MDCells(int16_t ParamNum) const {
    static const char* const kTypes[] = {"Sharp-Edged", "Round-Edged", "Wire Mesh", "Silk Thread", "Custom"};
    switch (ParamNum) {
    case 102: return lossModelCell(false);
    case 103: return lossValueCell();
    case 104: return curveVariableCells();
    case 105: return constantCells();
    case 106: return {ScreenType >= 0 && ScreenType <= 4 ? kTypes[ScreenType] : "Custom"};
    case 107: return {R_D > 0.0f ? number(R_D) : ""};
    case 108: return areaCells(flowArea_, flowAreaUnits_);
    case 109: return areaCells(RestrictedArea(), RestrictedAreaUnits());
    case 110: return baseAreaCells();
    case 111: return optimizationLevelCell();
    case 112: return constraintCell();
    case 114: return {JctCostDBDesc};
    default: return {};
    }
}

std::vector<ComponentGridRow> CJctScreen::GlobalEditRows(const CJctCommon& Parent) const {
    std::vector<ComponentGridRow> rows;
    auto row = [&](int16_t id, std::string name, std::string value) {
        rows.push_back({false, std::move(name), std::move(value), id, ""});
    };
    rows.push_back({true, "Loss Model", "", 0, ""});
    row(106, "Screen Type", screenTypeText(ScreenType));
    if (ScreenType == ScreenKind::PerforatedPlateRoundEdged && R_D > 0.0f) row(107, "r/D", number(R_D));
    if (LossType == ComponentLossModel::KConstant && ScreenType == ScreenKind::UserSpecified)
        row(102, "Constant Loss Type", "K = " + number(LossValueUser()));
    if (LossType == ComponentLossModel::KVariable || LossType == ComponentLossModel::ResistanceCurve)
        addLossGridRows(rows, false, 113);
    else if (LossMultipliers() && LossMultipliers()->NumDataPoints() > 0)
        row(113, "Loss Multipliers", "Losses Change with Diameter");
    row(108, "Flow Area", ComponentText::valueAndUnits(flowArea_, flowAreaUnits_));
    addBaseAreaGridRow(rows, 110);
    addCdAGridRow(rows, 109);
    rows.push_back({true, "Optional", "", 0, ""});
    AppendJctOptionalCommonRows(rows, Parent);
    addOptimizationGridRows(rows, 111, 112);
    return rows;
}

void CJctScreen::CopyJctTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds,
                                         const std::string& ConstraintAction) {
    const auto* other = dynamic_cast<const CJctScreen*>(SourceJct.SpecificJunctionType());
    if (!other || other == this) return;
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    bool lossDone = false;
    for (int16_t id : TickedIds) {
        switch (id) {
        case 102: case 103: case 105:
            if (!lossDone) {
                copyGridLossModelFrom(*other, SourceJct);
                SetLossType(other->LossType);
            }
            lossDone = true;
            break;
        case 106: case 107:
            ScreenType = other->ScreenType;
            R_D = other->R_D;
            if (ScreenType >= ScreenKind::PerforatedPlateSharpEdged && ScreenType <= ScreenKind::SilkThread)
                LossType = ComponentLossModel::KConstant;
            break;
        case 108:
            FlowArea(other->flowArea_);
            FlowAreaUnits(other->flowAreaUnits_);
            break;
        case 109: copyRestrictedAreaFrom(*other); break;
        case 110: copyBaseAreaFrom(*other); break;
        case 111: OptimizeFlag = other->OptimizeFlag; break;
        case 112: copyGridConstraints(*other, ConstraintAction); break;
        case 113: copyMultipliersFrom(*other); break;
        default: break;
        }
    }
    noCdModel();
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    UpdateLossFactor(0);
    SuspendBaseAreaUpdate = saved;
}

// ---------------------------------------------------------------- solver hand-over

void CJctScreen::SetupInitialSolverData(int32_t) {
    UpdateFlowAreaSqFt();
    // The solver reads the standard screen's K for this area: recompute it even when the stored area is
    // unchanged, since an optimizer trial or goal-seek step may have left another one.
    flowAreaSolver_ = flowAreaSqFt_;
    UpdateLossFactor(1);
    SetSolverLossValue(LossValueUser());
}

void CJctScreen::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (solverValueType != 0 && solverValueType != 2) return;
    switch (VQKParameter) {
    case ScreenGoalSeekParameter::OpenArea: FlowAreaSolver(ValueToSet); break;
    case ScreenGoalSeekParameter::LossFactor: LossValueSolver = ValueToSet; break;
    case ScreenGoalSeekParameter::CdA:
        if (CJctCommon* parent = parentJunction()) parent->CdASolverSet(ValueToSet);
        break;
    default: break;
    }
}

float CJctScreen::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                            float& SolverValue) {
    ReturnUnits.clear();
    if (solverValueType != 2) return 0.0f;
    switch (VQKParameter) {
    case ScreenGoalSeekParameter::OpenArea:
        SolverValue = flowAreaSolver_;
        ReturnUnits = flowAreaUnits_;
        return SolverValue * Units::GetAreaFactorFromSquareFeet(flowAreaUnits_);
    case ScreenGoalSeekParameter::LossFactor:
        SolverValue = LossValueSolver;
        ReturnUnits = "None";
        return SolverValue;
    case ScreenGoalSeekParameter::CdA: {
        const CJctCommon* parent = parentJunction();
        SolverValue = parent ? static_cast<float>(parent->CdASolverStored()) : 0.0f;
        ReturnUnits = RestrictedAreaUnits();
        if (!CommonStrings::IsStringDefined(RestrictedAreaUnits())) return 0.0f;
        return SolverValue * Units::GetAreaFactorFromSquareFeet(RestrictedAreaUnits());
    }
    default: return 0.0f;
    }
}

void CJctScreen::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (solverValueType != 0 && solverValueType != 2) return;
    std::string units;
    float solver = 0.0f;
    switch (VQKParameter) {
    case ScreenGoalSeekParameter::OpenArea:
        // Through the setter, so that the working area in ft2 follows the user's value.
        if (ResetFlag) {
            FlowArea(SavedFlowArea);
        } else {
            SavedFlowArea = flowArea_;
            FlowArea(GetSolverValueInUserUnits(2, VQKParameter, units, solver));
        }
        break;
    case ScreenGoalSeekParameter::LossFactor:
        if (ResetFlag) {
            LossValueUser(SavedLossValueUser);
        } else {
            SavedLossValueUser = LossValueUser();
            LossValueUser(GetSolverValueInUserUnits(2, VQKParameter, units, solver));
        }
        break;
    case ScreenGoalSeekParameter::CdA:
        if (ResetFlag) {
            RestrictedArea(SavedRestrictedArea);
        } else {
            SavedRestrictedArea = RestrictedArea();
            RestrictedArea(GetSolverValueInUserUnits(2, VQKParameter, units, solver));
        }
        break;
    default: break;
    }
}
