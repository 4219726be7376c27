#include "model/components/CJctOrifice.h"

#include "foundation/ChangeCodes.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/ScenarioMerge.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctScenarioWalk.h"
#include "model/junctions/JunctionLinks.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Junction_correlations.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

#include <cmath>
#include <cstdlib>

using ComponentText::number;

namespace {

constexpr float kPi = 3.1415927f;

bool readsAsZero(const std::string& text) { return !text.empty() && CommonNumbers::ParseInteger(text) == 0; }

bool pipeChoked(int16_t pipeIndex) {
    if (pipeIndex < 1 || static_cast<size_t>(pipeIndex) >= Pipes.size()) return false;
    return Pipes[static_cast<size_t>(pipeIndex)].ChokeStatus > 0;
}

}  // namespace

std::unique_ptr<CJctType> MakeJctOrifice() { return std::make_unique<CJctOrifice>(); }

CJctOrifice::CJctOrifice() : LossComponentType(kTypeCode) {}

// ---------------------------------------------------------------- properties

void CJctOrifice::SetLossType(int16_t value) {
    LossType = value;
    if (value > ComponentLossModel::KConstant) OrificeType = OrificeKind::UserSpecified;
}

void CJctOrifice::FlowAreaType(int16_t value) {
    const bool changed = value != flowAreaType_;
    flowAreaType_ = value;
    UpdateFlowAreaSqFt(changed);
}

void CJctOrifice::FlowArea(float value) {
    const bool changed = value != flowArea_;
    flowArea_ = value;
    UpdateFlowAreaSqFt(changed);
}

void CJctOrifice::FlowAreaUnits(const std::string& value) {
    const bool changed = value != flowAreaUnits_;
    flowAreaUnits_ = value;
    UpdateFlowAreaSqFt(changed);
}

void CJctOrifice::FlowAreaSolver(float value) {
    if (value == flowAreaSolver_) return;
    flowAreaSolver_ = value;
    flowAreaSqFt_ = value;
    UpdateLossFactor(1);
}

void CJctOrifice::UpdateFlowAreaSqFt(bool userValueChanged) {
    float area = 0.0f;
    if (CommonStrings::IsStringDefined(flowAreaUnits_)) {
        if (flowAreaType_ == 0 && Units::IsUnitInFamily(Units::AreaUnits, flowAreaUnits_)) {
            area = flowArea_ * Units::GetAreaFactorToSquareFeet(flowAreaUnits_);
        } else if (Units::IsUnitInFamily(Units::DiameterUnits, flowAreaUnits_)) {
            const float f = Units::GetLengthFactorToFeet(flowAreaUnits_);
            area = f * f * flowArea_ * flowArea_ * kPi / 4.0f;
        }
    }
    // A goal-seek or optimizer area may already stand in the working area: a new user value still gets its K.
    if (area == flowAreaSqFt_ && !userValueChanged) return;
    flowAreaSqFt_ = area;
    UpdateLossFactor(0);
}

float CJctOrifice::userDimensionOf(float areaSqFt) const {
    if (flowAreaType_ == 0) return areaSqFt * Units::GetAreaFactorFromSquareFeet(flowAreaUnits_);
    const float d = std::sqrt(std::max(areaSqFt, 0.0f) * 4.0f / kPi);
    return d * Units::GetLengthFactorFromFeet(flowAreaUnits_);
}

// ---------------------------------------------------------------- loss factor

void CJctOrifice::UpdateLossFactor(int32_t diaChangeType) {
    if (!(BaseAreaSqFt() > 0.0f) || ParentJctIndex <= 0) return;
    CJctCommon* parent = parentJunction();
    if (!parent) return;
    int32_t c = diaChangeType;
    if (BaseAreaType() == ComponentBaseArea::UpstreamPipeReduced || BaseAreaType() == ComponentBaseArea::DownstreamPipeReduced) {
        if (c == 0) c = 2;
        else if (c == 1) c = 3;
    }
    if (OrificeType == OrificeKind::SharpEdged || OrificeType == OrificeKind::RoundEdged) {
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
                const double area2 = second > 0 ? pipes.Area(second, c) : 0.0;
                float a1 = area1 > 0.0 ? static_cast<float>(flowAreaSqFt_ / area1) : 1.0f;
                float a2 = area2 > 0.0 ? static_cast<float>(flowAreaSqFt_ / area2) : 1.0f;
                if (ExitType() == -1) a2 = 1e-10f;
                a1 = std::min(a1, 1.0f);
                a2 = std::min(a2, 1.0f);
                const bool computable = a1 > 0.0f && a2 > 0.0f;
                float k = 0.0f;
                if (computable)
                    k = OrificeType == OrificeKind::SharpEdged ? Junction::SharpEdgedOrificeLossK(a1, a2, r)
                                                               : Junction::OrificeLossK(a1, a2, R_D, r);
                if (c == 0 || c == 2) {
                    // The user's value is the computed K; the solver's keeps its own until its case runs.
                    const float solver = LossValueSolver;
                    LossValueUser(computable ? k : 0.0f);
                    LossValueSolver = solver;
                    if (!computable) parent->Defined = false;
                } else {
                    LossValueSolver = computable ? k : 0.0f;
                }
            }
        }
    }
    // The multipliers (the loss multiplier of a user-specified orifice only) and the CdA, looked up at the
    // reference diameter of the base area for every orifice type.
    ComponentLossData::UpdateLossFactor(c);
}

void CJctOrifice::SetSolverLossValue(float NewValue) {
    if (OrificeType == OrificeKind::UserSpecified) LossValueSolver = NewValue;
}

// ---------------------------------------------------------------- defaults and record

void CJctOrifice::InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) {
    SuspendBaseAreaUpdate = false;
    InitializeLossData(CompressorPreferences.HGLPressure, CompressorPreferences.FlowRate);
    OrificeType = OrificeKind::SharpEdged;
    LossType = ComponentLossModel::KConstant;
    R_D = -1.0f;
    exitType_ = 0;
    BackPressureType = CompressorPreferences.HGLPressure;
    BackPressure = 0.0f;
    BackPressureUnits = "None";
    BackTemperature = 0.0f;
    BackTemperatureUnits = "None";
    flowAreaType_ = 0;
    flowArea_ = 0.0f;
    flowAreaUnits_ = "None";
    flowAreaSqFt_ = 0.0f;
    flowAreaSolver_ = 0.0f;
    OptimizeFlag = 0;
    ClearConstraints();
    JctCostDBDesc = "NA";
    ComponentCommon::ApplyClassRules(*this, JctName, MaxNumPipes, SpcCond);
}

std::string CJctOrifice::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    return field(int32_t{OrificeType}) + field(int32_t{LossType}) + curveFields() + field(RestrictedArea()) +
           textField(RestrictedAreaUnits()) + field(int32_t{flowAreaType_}) + field(flowArea_) + textField(flowAreaUnits_) +
           field(R_D) + field(LossValueUser()) + baseAreaFields() + tableAndOptimizationFields(CustomJctDataOnly) +
           field(int32_t{exitType_}) + field(int32_t{BackPressureType}) + field(BackPressure) +
           textField(BackPressureUnits) + field(BackTemperature) + textField(BackTemperatureUnits);
}

void CJctOrifice::ParseJctTypeData(const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                                   int16_t DataStringVersion, int16_t& ErrFlag, float ConvertFromVer) {
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    read.integer(OrificeType);
    int16_t lossType = LossType;
    if (read.integer(lossType)) SetLossType(lossType);
    const int16_t pressureRead = readCurveFields(read);
    readRestrictedArea(read);
    int16_t areaType = flowAreaType_;
    if (read.integer(areaType)) FlowAreaType(areaType);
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
    if (DataStringVersion > 0) {
        read.integer(exitType_);
        read.integer(BackPressureType);
        read.single(BackPressure);
        read.text(BackPressureUnits);
        read.single(BackTemperature);
        read.text(BackTemperatureUnits);
        if (BackPressureType == 0) {
            BackPressureType = 1;
            BackPressure = 0.0f;
            BackPressureUnits = "None";
        }
    }
    if (pressureRead == 0) dropOldCurve();
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    SuspendBaseAreaUpdate = saved;
}

std::string CJctOrifice::BuildJctTypeScenarioData(int16_t ActionType, int32_t& IPos, const std::string& ScenarioString,
                                                  int16_t, int32_t& ParentPos, const std::string& ParentString, int16_t,
                                                  int16_t SepType, int16_t& JctTypeDataSource,
                                                  const std::string& ScenarioName, int16_t ScenarioAppNum,
                                                  int16_t ScenarioDataVer, int16_t, int16_t ParentDataVer) {
    if (ScenarioAppNum < 0) ScenarioDataVer = ParentDataVer = JctTypeVerNum;
    JctScenarioWalk walk(*this, ActionType, IPos, ScenarioString, ParentPos, ParentString, SepType, JctTypeDataSource,
                         ScenarioName);
    walk.field(1);
    walk.field(2);
    scenarioCurve(walk, 3, 1210, ScenarioAppNum, ScenarioDataVer);
    for (int16_t slot = 11; slot <= 20; ++slot) walk.field(slot);
    walk.rawDataSet(21);
    if (ActionType != CommonStrings::kEditCompareAction) scenarioOptimization(walk, 22, 1224);
    walk.field(26);
    // The back-pressure kind carries the same old-format rule as the curve's pressure kind.
    JctScenarioWalk::Field kind = walk.read();
    bool reset = false;
    if (kind.ownRead() && !kind.own.empty()) {
        if (readsAsZero(kind.own)) {
            if (ScenarioAppNum == 6 && ScenarioDataVer == 0) kind.own = "1";
            else reset = true;
        }
    } else if (readsAsZero(kind.parent)) {
        reset = true;
    }
    walk.merge(27, kind);
    JctScenarioWalk::Field pressure = walk.read();
    if (reset && !pressure.own.empty()) pressure.own = "0";
    walk.merge(28, pressure);
    JctScenarioWalk::Field pressureUnits = walk.read();
    if (reset && !pressureUnits.own.empty()) pressureUnits.own = "None";
    walk.merge(29, pressureUnits);
    walk.field(30);
    walk.field(31);
    return walk.result();
}

std::string CJctOrifice::RemoveNonCustomData(const std::string& InString) {
    if (OrificeType != OrificeKind::SharpEdged && OrificeType != OrificeKind::RoundEdged) return InString;
    return CommonStrings::ClearDelimitedField(InString, NumCurveFitConsts + 17, 0);
}

void CJctOrifice::CopyJctTypeFrom(const CJctCommon& OtherJct, int16_t CopyLevel) {
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    const auto* other = dynamic_cast<const CJctOrifice*>(OtherJct.SpecificJunctionType());
    if (other == this) other = nullptr;
    if (other && CopyLevel == 6) {
        copyCurveFrom(*other);
        SuspendBaseAreaUpdate = saved;
        return;
    }
    if (other) {
        OrificeType = other->OrificeType;
        SetLossType(other->LossType);
        copyCurveFrom(*other);
        copyRestrictedAreaFrom(*other);
        FlowAreaType(other->flowAreaType_);
        FlowArea(other->flowArea_);
        FlowAreaUnits(other->flowAreaUnits_);
        R_D = other->R_D;
        LossValueUser(other->LossValueUser());
        copyBaseAreaFrom(*other);
        copyMultipliersFrom(*other);
        CopyOptimizationData(*other);
        ExitType(other->exitType_);
        BackPressureType = other->BackPressureType;
        BackPressure = other->BackPressure;
        BackPressureUnits = other->BackPressureUnits;
        BackTemperature = other->BackTemperature;
        BackTemperatureUnits = other->BackTemperatureUnits;
    }
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    if (ParentJctIndex > 0) UpdateLossFactor(0);
    SuspendBaseAreaUpdate = saved;
}

int32_t CJctOrifice::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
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

bool CJctOrifice::JctConnectionsOK(CJctCommon& Parent) {
    if (exitType_ != -1) return twoPipeConnections(Parent);
    NumJctTypePipes = Parent.NumberOfPipes();
    const bool ok = Parent.NumberOfPipes() == 1 && Parent.PipeNumber(1) > 0;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

bool CJctOrifice::JctPropertiesOK(CJctCommon& Parent, bool AllowExtendedResults) {
    bool ok = true;
    auto item = [&](const char* name, bool defined) {
        AddDefinedItem(name, defined);
        ok = ok && defined;
    };
    item("Flow Dimension", CommonStrings::IsStringDefined(flowAreaUnits_));
    if (OrificeType == OrificeKind::RoundEdged) item("r/D", R_D > 0.0f);
    if (exitType_ == -1) {
        item("Back Pressure", CommonStrings::IsStringDefined(BackPressureUnits));
        item("Back Temperature", CommonStrings::IsStringDefined(BackTemperatureUnits));
    }
    const bool loss = lossValueCheck(Parent);
    // A negative computed K is reported but may still be run with extended results.
    const bool tolerated = !loss && LossType == ComponentLossModel::KConstant && AllowExtendedResults &&
                           OrificeType != OrificeKind::UserSpecified;
    ok = ok && (loss || tolerated);
    ok = baseAreaCheck() && ok;
    return ok;
}

// ---------------------------------------------------------------- displays

namespace {

const char* orificeTypeText(int16_t type) {
    switch (type) {
    case OrificeKind::SharpEdged: return "Sharp-Edged";
    case OrificeKind::RoundEdged: return "Round-Edged";
    default: return "User Specified";
    }
}

}  // namespace

std::vector<std::string> CJctOrifice::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon&) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    lines.push_back(std::string("Orifice Type: ") + orificeTypeText(OrificeType));
    if (OrificeType == OrificeKind::RoundEdged && R_D > 0.0f) lines.push_back("r/D= " + number(R_D));
    lossPopUpLines(lines, true);
    if (full && LossMultipliers() && LossMultipliers()->NumDataPoints() > 0) lines.push_back("Losses Change with Diameter");
    if (full || CommonStrings::IsStringDefined(flowAreaUnits_))
        lines.push_back("Flow Dimension: " + ComponentText::valueAndUnits(flowArea_, flowAreaUnits_));
    cdaPopUpLine(lines, full);
    if (exitType_ == -1 || full) {
        if (full || CommonStrings::IsStringDefined(BackPressureUnits))
            lines.push_back("Exit Pressure= " + ComponentText::valueAndUnits(BackPressure, BackPressureUnits));
        if (full || CommonStrings::IsStringDefined(BackTemperatureUnits))
            lines.push_back("Exit Temperature= " + ComponentText::valueAndUnits(BackTemperature, BackTemperatureUnits));
    }
    baseAreaPopUpLine(lines, full);
    optimizationPopUpLines(lines);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

std::vector<std::string> CJctOrifice::MDCells(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return lossModelCell(true);
    case 103: return lossValueCell();
    case 104: return curveVariableCells();
    case 105: return constantCells();
    case 106: return {OrificeType == OrificeKind::SharpEdged   ? "Sharp-Edged"
                      : OrificeType == OrificeKind::RoundEdged ? "Round-Edged"
                                                               : "Custom"};
    case 107: return {R_D > 0.0f ? number(R_D) : ""};
    case 108:
        if (!CommonStrings::IsStringDefined(flowAreaUnits_)) return {"", "", ""};
        return {flowAreaType_ != 0 ? "Diameter" : "Area", number(flowArea_), TextBasics::trimmed(flowAreaUnits_)};
    case 109: return areaCells(RestrictedArea(), RestrictedAreaUnits());
    case 110: return baseAreaCells();
    case 111: return optimizationLevelCell();
    case 112: return constraintCell();
    case 114: return {JctCostDBDesc};
    case 115: return {exitType_ == -1 ? "Yes" : "No"};
    case 116: return areaCells(BackPressure, BackPressureUnits);
    case 117: return areaCells(BackTemperature, BackTemperatureUnits);
    default: return {};
    }
}

std::vector<ComponentGridRow> CJctOrifice::GlobalEditRows(const CJctCommon& Parent) const {
    std::vector<ComponentGridRow> rows;
    auto row = [&](int16_t id, std::string name, std::string value) {
        rows.push_back({false, std::move(name), std::move(value), id, ""});
    };
    rows.push_back({true, "Loss Model", "", 0, ""});
    row(106, "Orifice Type", orificeTypeText(OrificeType));
    if (OrificeType == OrificeKind::RoundEdged && R_D > 0.0f) row(107, "r/D", number(R_D));
    addLossGridRows(rows, true, 113);
    row(108, "Flow Dimension", ComponentText::valueAndUnits(flowArea_, flowAreaUnits_));
    row(116, "Exit Pressure/HGL", ComponentText::valueAndUnits(BackPressure, BackPressureUnits));
    row(117, "Exit Temperature", ComponentText::valueAndUnits(BackTemperature, BackTemperatureUnits));
    addBaseAreaGridRow(rows, 110);
    addCdAGridRow(rows, 109);
    rows.push_back({true, "Optional", "", 0, ""});
    AppendJctOptionalCommonRows(rows, Parent);
    addOptimizationGridRows(rows, 111, 112);
    return rows;
}

void CJctOrifice::CopyJctTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds,
                                          const std::string& ConstraintAction) {
    const auto* other = dynamic_cast<const CJctOrifice*>(SourceJct.SpecificJunctionType());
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
            OrificeType = other->OrificeType;
            R_D = other->R_D;
            if (OrificeType == OrificeKind::SharpEdged || OrificeType == OrificeKind::RoundEdged)
                LossType = ComponentLossModel::KConstant;
            break;
        case 108:
            FlowAreaUnits("None");
            FlowAreaType(other->flowAreaType_);
            FlowArea(other->flowArea_);
            FlowAreaUnits(other->flowAreaUnits_);
            break;
        case 109: copyRestrictedAreaFrom(*other); break;
        case 110: copyBaseAreaFrom(*other); break;
        case 111: OptimizeFlag = other->OptimizeFlag; break;
        case 112: copyGridConstraints(*other, ConstraintAction); break;
        case 113: copyMultipliersFrom(*other); break;
        case 116:
            ExitType(other->exitType_);
            BackPressureType = other->BackPressureType;
            BackPressure = other->BackPressure;
            BackPressureUnits = other->BackPressureUnits;
            break;
        case 117:
            ExitType(other->exitType_);
            BackTemperature = other->BackTemperature;
            BackTemperatureUnits = other->BackTemperatureUnits;
            break;
        default: break;
        }
    }
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    UpdateLossFactor(0);
    SuspendBaseAreaUpdate = saved;
}

// ---------------------------------------------------------------- solver hand-over

void CJctOrifice::SetupInitialSolverData(int32_t) {
    UpdateFlowAreaSqFt();
    FlowAreaSolver(flowAreaSqFt_);
    SetSolverLossValue(LossValueUser());
}

void CJctOrifice::TransferYVRAndVQKValuesToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (solverValueType != 0 && solverValueType != 2) return;
    switch (VQKParameter) {
    case OrificeGoalSeekParameter::DiameterOrArea:
        FlowAreaSolver(flowAreaType_ == 0 ? ValueToSet : ValueToSet * ValueToSet * kPi / 4.0f);
        break;
    case OrificeGoalSeekParameter::LossFactor: LossValueSolver = ValueToSet; break;
    case OrificeGoalSeekParameter::CdA:
    case OrificeGoalSeekParameter::CdASonicSubsonic: {
        CJctCommon* parent = parentJunction();
        if (parent) parent->CdASolverSet(ValueToSet);
        // Under a Cd model the CdA fixes the flow area at the solver's Cd.
        if (VQKParameter == OrificeGoalSeekParameter::CdASonicSubsonic && LossType == ComponentLossModel::CdConstant &&
            LossValueSolver > 0.0f)
            FlowAreaSolver(ValueToSet / LossValueSolver);
        break;
    }
    default: break;
    }
}

float CJctOrifice::GetSolverValueInUserUnits(int32_t solverValueType, int16_t VQKParameter, std::string& ReturnUnits,
                                             float& SolverValue) {
    ReturnUnits.clear();
    if (solverValueType != 2) return 0.0f;
    switch (VQKParameter) {
    case OrificeGoalSeekParameter::DiameterOrArea:
        ReturnUnits = flowAreaUnits_;
        if (flowAreaType_ == 0) {
            SolverValue = flowAreaSolver_;
            return SolverValue * Units::GetAreaFactorFromSquareFeet(flowAreaUnits_);
        }
        if (flowAreaType_ == 1) {
            SolverValue = std::sqrt(std::max(flowAreaSolver_, 0.0f) * 4.0f / kPi);
            return SolverValue * Units::GetLengthFactorFromFeet(flowAreaUnits_);
        }
        return 0.0f;
    case OrificeGoalSeekParameter::LossFactor:
        SolverValue = LossValueSolver;
        ReturnUnits = "None";
        return SolverValue;
    case OrificeGoalSeekParameter::CdA:
    case OrificeGoalSeekParameter::CdASonicSubsonic: {
        const CJctCommon* parent = parentJunction();
        const bool subsonic = VQKParameter == OrificeGoalSeekParameter::CdASonicSubsonic &&
                              !(parent && pipeChoked(parent->PipeIndex(1)));
        if (subsonic) SolverValue = flowAreaSolver_ * LossValueSolver;
        else SolverValue = parent ? static_cast<float>(parent->CdASolverStored()) : 0.0f;
        ReturnUnits = RestrictedAreaUnits();
        if (!CommonStrings::IsStringDefined(RestrictedAreaUnits())) return 0.0f;
        return SolverValue * Units::GetAreaFactorFromSquareFeet(RestrictedAreaUnits());
    }
    default: return 0.0f;
    }
}

void CJctOrifice::TransferSolverValuesToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (solverValueType != 0 && solverValueType != 2) return;
    std::string units;
    float solver = 0.0f;
    switch (VQKParameter) {
    case OrificeGoalSeekParameter::DiameterOrArea:
        if (ResetFlag) {
            FlowArea(SavedFlowArea);
        } else {
            SavedFlowArea = flowArea_;
            FlowArea(GetSolverValueInUserUnits(2, VQKParameter, units, solver));
        }
        break;
    case OrificeGoalSeekParameter::LossFactor:
        if (ResetFlag) {
            LossValueUser(SavedLossValueUser);
        } else {
            SavedLossValueUser = LossValueUser();
            LossValueUser(GetSolverValueInUserUnits(2, VQKParameter, units, solver));
        }
        break;
    case OrificeGoalSeekParameter::CdA:
    case OrificeGoalSeekParameter::CdASonicSubsonic:
        if (ResetFlag) {
            RestrictedArea(SavedRestrictedArea);
        } else {
            SavedRestrictedArea = RestrictedArea();
            RestrictedArea(GetSolverValueInUserUnits(2, VQKParameter, units, solver));
        }
        // The solved area behind the CdA is shown in the user's dimension, without recomputing the loss.
        if (VQKParameter == OrificeGoalSeekParameter::CdASonicSubsonic && LossType == ComponentLossModel::CdConstant)
            flowArea_ = userDimensionOf(flowAreaSolver_);
        break;
    default: break;
    }
}
