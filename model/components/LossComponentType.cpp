#include "model/components/LossComponentType.h"

#include "model/components/LossCurveTitles.h"

#include "foundation/CRawDataManager.h"
#include "foundation/CRawDataSet.h"
#include "foundation/ChangeCodes.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctScenarioWalk.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "units/UnitsConversion.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

#include <algorithm>

namespace {

int16_t lossComponentTypeCurrentScenario() {
    const JctScenarios* scenarios = Link<JctScenarios>::get();
    return scenarios ? scenarios->CurrentScenarioIndex() : 0;
}

bool readsAsZero(const std::string& text) { return !text.empty() && CommonNumbers::ParseInteger(text) == 0; }

}  // namespace

namespace ComponentText {

std::string number(float value) { return CommonNumbers::textOfSingle(value); }

std::string valueAndUnits(float value, const std::string& units) {
    return CommonStrings::IsStringDefined(units) ? number(value) + " " + TextBasics::trimmed(units)
                                                 : std::string("Unspecified");
}

std::string optimizationLevel(int16_t flag) {
    switch (flag) {
    case 3: return "Cost in Objective";
    case 2: return "Cost Report Only";
    case 5: return "Optimized";
    default: return "None";
    }
}

std::vector<std::string> flowVariableCells(int16_t flowType, const std::string& flowUnits) {
    switch (flowType) {
    case 0: return {"Vol. Flow Rate", flowUnits};
    case 1: return {"Mass Flow Rate", flowUnits};
    case 2: return {"Velocity", flowUnits};
    default: return {"Reynolds No.", "None"};
    }
}

void optimizationPopUpLines(std::vector<std::string>& lines, int16_t flag, const std::string& costDatabase) {
    if (flag == 2 || flag == 3 || flag == 5) {
        lines.push_back("Optimization Level= " + optimizationLevel(flag));
        lines.push_back("Cost Database= " + costDatabase);
    } else {
        lines.push_back("Optimization Level= None");
    }
}

void constraintCountPopUpLine(std::vector<std::string>& lines, const ComponentConstraintList& constraints) {
    std::string count = "# Constraints= " + std::to_string(constraints.ConstraintCount());
    if (constraints.ConstraintCount() == 1) count += " (" + constraints.ConstraintName(1) + ")";
    lines.push_back(count);
}

}  // namespace ComponentText

using ComponentText::number;

LossComponentType::LossComponentType(int16_t typeCode, const LossComponentLayout& layout)
    : CJctType(typeCode), layout_(layout) {
    JctTypeName = COMPDATA::GetJunctionTypeName(typeCode);
    JctTypeVerNum = 2;
}

const LossComponentType* LossComponentType::sameTypeIn(const CJctCommon& OtherJct) const {
    const auto* other = dynamic_cast<const LossComponentType*>(OtherJct.SpecificJunctionType());
    if (other == this || (other && other->TypeCode() != TypeCode())) return nullptr;
    return other;
}

CJctCommon* LossComponentType::parentJunction() const {
    return ParentJunction();
}

void LossComponentType::CopyOptimizationData(const CJctType& other) {
    ClearConstraints();
    OptimizeFlag = other.OptimizeFlag;
    if (const auto* o = dynamic_cast<const LossComponentType*>(&other))
        for (const std::string& name : o->ConstraintNames()) AddConstraint(name);
}

void LossComponentType::UpdateRawDataRefs(CRawDataManager* rawData, std::string& RawDataKey, int16_t JctNumber) {
    if (CommonStrings::IsStringUndefined(RawDataKey)) return;
    if (LossType == ComponentLossModel::KVariable || LossType == ComponentLossModel::ResistanceCurve) {
        const bool registered =
            rawData && rawData->AddRawDataReference(RawDataKey, JctNumber, lossComponentTypeCurrentScenario(), kJunctionObjectKind) != 0;
        if (!registered) RawDataKey = "None";
        return;
    }
    if (rawData) rawData->RemoveRawDataReference(RawDataKey, JctNumber, lossComponentTypeCurrentScenario());
    RawDataKey = "None";
}

// A constant K or discharge coefficient is the run's working value, which goal seek may vary.
void LossComponentType::SetSolverLossValue(float NewValue) {
    if (LossType == ComponentLossModel::KConstant || LossType == ComponentLossModel::CdConstant) LossValueSolver = NewValue;
}

void LossComponentType::FillJctTypeMDGrid(int16_t ParamNum, std::string& ClipString) const {
    for (const std::string& cell : MDCells(ParamNum)) ClipString += "\t" + cell;
}

void LossComponentType::TransferMDSettings() {
    const CJctType* model = JunctionsProgramState().TemplateJct ? JunctionsProgramState().TemplateJct->TypedObject(TypeCode()) : nullptr;
    if (!model || model == this) return;
    MDParams(model->MDParams());
}

std::string LossComponentType::ConstantsText() const {
    if (NumCurveFitConsts <= 0) return "Unspecified";
    return LossCurveTitles::JoinedConstants(*this, std::min<int16_t>(NumCurveFitConsts, kMaxConsts));
}

// ---------------------------------------------------------------- the record

std::string LossComponentType::BuildJctTypeData(bool CustomJctDataOnly) {
    using namespace JctRecord;
    return leadingFields() + field(int32_t{LossType}) + curveFields() + field(RestrictedArea()) +
           textField(RestrictedAreaUnits()) + flowAreaFields() + field(LossValueUser()) + baseAreaFields() +
           tableAndOptimizationFields(CustomJctDataOnly) + trailingFields();
}

void LossComponentType::ParseJctTypeData(CRawDataManager* /*rawData*/, const std::string& DataString, int32_t& IPos, int16_t SepType,
                                         bool CustomJctDataOnly, int16_t DataStringVersion, int16_t& ErrFlag,
                                         float ConvertFromVer) {
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    JctRecord::Reader read(DataString, IPos, SepType, ErrFlag);
    readLeadingFields(read);
    int16_t lossType = LossType;
    if (read.integer(lossType)) SetLossType(lossType);
    const int16_t pressureRead = readCurveFields(read);
    readRestrictedArea(read);
    readFlowAreaFields(read);
    float loss = LossValueUser();
    if (read.single(loss)) readUserLossValue(loss);
    convertVersion2LossValue(ConvertFromVer);
    readBaseAreaFields(read);
    readTableAndOptimizationFields(read, CustomJctDataOnly);
    readTrailingFields(read, DataStringVersion);
    if (pressureRead == 0) dropOldCurve();
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    SuspendBaseAreaUpdate = saved;
}

std::string LossComponentType::BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) {
    const int16_t ownVersion = merge.ownVersion(JctTypeVerNum);
    JctScenarioWalk walk(*this, merge);
    for (int16_t slot = 1; slot < layout_.pressureSlot; ++slot) walk.field(slot);
    scenarioCurve(walk, layout_.pressureSlot, layout_.curveListSlot, merge.ScenarioAppNum, ownVersion);
    for (int16_t slot = static_cast<int16_t>(layout_.pressureSlot + 8); slot < layout_.rawDataSetSlot; ++slot)
        walk.field(slot);
    walk.rawDataSet(layout_.rawDataSetSlot);
    if (merge.ActionType != CommonStrings::kEditCompareAction)
        scenarioOptimization(walk, static_cast<int16_t>(layout_.rawDataSetSlot + 1), layout_.constraintListSlot);
    scenarioTrailingFields(walk, merge.ScenarioAppNum, ownVersion);
    return walk.result();
}

void LossComponentType::CopyJctTypeFrom(CRawDataManager* /*rawData*/, const CJctCommon& OtherJct, int16_t CopyLevel) {
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    const LossComponentType* other = sameTypeIn(OtherJct);
    if (other && CopyLevel == 6) {
        copyLossCurveFrom(*other);
        SuspendBaseAreaUpdate = saved;
        return;
    }
    if (other) {
        copyLeadingFieldsFrom(*other);
        SetLossType(other->LossType);
        copyLossCurveFrom(*other);
        copyRestrictedAreaFrom(*other);
        copyFlowAreaFieldsFrom(*other);
        LossValueUser(other->LossValueUser());
        copyBaseAreaFrom(*other);
        copyLossMultipliersFrom(*other);
        CopyOptimizationData(*other);
        copyTrailingFieldsFrom(*other);
    }
    if (!layout_.cdModel) noCdModel();
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    if (ParentJctIndex > 0) UpdateLossFactor(0);
    SuspendBaseAreaUpdate = saved;
}

int32_t LossComponentType::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                                   int16_t NewIntParam, const std::string&) {
    bool handled = false;
    const int32_t status = ComponentCommon::ChangeClassCommonParam(*this, PrameterID, ChangeCode, NewIntParam, handled);
    if (handled) return status;
    if (PrameterID != layout_.lossValueParam) return ComponentCommon::kInvalidParameter;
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

void LossComponentType::CopyJctTypeDataFromGrid(CRawDataManager* rawData, const CJctCommon& SourceJct,
                                                const std::vector<int16_t>& TickedIds,
                                                const std::string& ConstraintAction) {
    const LossComponentType* other = sameTypeIn(SourceJct);
    if (!other) return;
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    bool lossDone = false;
    for (int16_t id : TickedIds) {
        if (id == 102 || id == 103 || id == 105) {
            if (!lossDone) {
                copyGridLossModelFrom(rawData, *other, SourceJct);
                SetLossType(other->LossType);
            }
            lossDone = true;
        } else if (id == layout_.cdaId) {
            copyRestrictedAreaFrom(*other);
        } else if (id == layout_.baseAreaId) {
            copyBaseAreaFrom(*other);
        } else if (id == layout_.optimizationLevelId) {
            OptimizeFlag = other->OptimizeFlag;
        } else if (id == layout_.constraintsId) {
            copyGridConstraints(*other, ConstraintAction);
        } else if (id == layout_.multipliersId) {
            copyLossMultipliersFrom(*other);
        } else {
            copyOwnGridRowFrom(id, *other);
        }
    }
    if (!layout_.cdModel) noCdModel();
    SuspendBaseAreaUpdate = false;
    UpdateBaseAreaSqFt();
    afterGridCopy();
    SuspendBaseAreaUpdate = saved;
}

std::vector<std::string> LossComponentType::MDCells(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return lossModelCell(layout_.cdModel);
    case 103: return lossValueCell();
    case 104: return curveVariableCells();
    case 105: return constantCells();
    default: break;
    }
    if (ParamNum == layout_.cdaId) return areaCells(RestrictedArea(), RestrictedAreaUnits());
    if (ParamNum == layout_.baseAreaId) return baseAreaCells();
    if (ParamNum == layout_.optimizationLevelId) return optimizationLevelCell();
    if (ParamNum == layout_.constraintsId) return constraintCell();
    if (ParamNum == layout_.costDatabaseId) return {JctCostDBDesc};
    return ownMDCells(ParamNum);
}

// ---------------------------------------------------------------- record pieces

std::string LossComponentType::curveFields() const {
    using namespace JctRecord;
    std::string r = field(int32_t{PressureType}) + textField(PressureUnits) + field(int32_t{FlowType}) +
                    textField(FlowUnits) + field(MaxGraphX) + field(int32_t{CurveFitType}) +
                    field(int32_t{NumCurveFitConsts});
    for (int16_t i = 0; i < NumCurveFitConsts; ++i) r += field(CurveFitConstant(i));
    return r;
}

int16_t LossComponentType::readCurveFields(JctRecord::Reader& read) {
    int16_t pressureRead = -1;
    if (read.integer(PressureType)) pressureRead = PressureType;
    read.text(PressureUnits);
    read.integer(FlowType);
    read.text(FlowUnits);
    read.single(MaxGraphX);
    read.integer(CurveFitType);
    int16_t count = NumCurveFitConsts;
    read.integer(count);
    // The store holds five constants; a longer list keeps its first five and the rest is read past.
    const int32_t n = read.count(count);
    NumCurveFitConsts = static_cast<int16_t>(std::clamp<int32_t>(n, 0, kMaxConsts));
    for (int32_t i = 0; i < n; ++i) {
        float value = 0.0f;
        if (!read.single(value) && read.pastEnd()) break;
        if (i < kMaxConsts) CurveFitConstant(static_cast<int16_t>(i), value);
    }
    return pressureRead;
}

void LossComponentType::readRestrictedArea(JctRecord::Reader& read) {
    float area = RestrictedArea();
    if (read.single(area)) RestrictedArea(area);
    std::string units = RestrictedAreaUnits();
    // An empty field is the empty text, as it was written.
    if (read.text(units) || read.status() == READMOD::kFieldEmpty) RestrictedAreaUnits(units);
}

std::string LossComponentType::baseAreaFields() const {
    using namespace JctRecord;
    return field(int32_t{BaseAreaType()}) + field(BaseAreaValue()) + textField(BaseAreaUnits());
}

void LossComponentType::readBaseAreaFields(JctRecord::Reader& read) {
    int16_t type = BaseAreaType();
    if (read.integer(type)) ComponentLossData::BaseAreaType(type);
    float value = BaseAreaValue();
    if (read.single(value)) ComponentLossData::BaseAreaValue(value);
    std::string units = BaseAreaUnits();
    // An empty field is the empty text, as it was written.
    if (read.text(units) || read.status() == READMOD::kFieldEmpty) ComponentLossData::BaseAreaUnits(units);
}

std::string LossComponentType::tableAndOptimizationFields(bool CustomJctDataOnly) const {
    using namespace JctRecord;
    std::string r = dataSetField(LossMultipliers().get());
    if (!CustomJctDataOnly) r += field(int32_t{OptimizeFlag}) + constraintNameFields() + listField(JctCostDBDesc);
    return r;
}

void LossComponentType::readTableAndOptimizationFields(JctRecord::Reader& read, bool CustomJctDataOnly) {
    ClearAllLossMultipliers(false);
    if (read.position() <= static_cast<int32_t>(read.record().size())) {
        LossMultipliers()->ParseDataSetData(read.record(), read.position(), true);
        SetLossMultDiamUnitFactor();
    }
    if (CustomJctDataOnly) return;
    read.integer(OptimizeFlag);
    readConstraintNames(read);
    read.listText(JctCostDBDesc);
}

void LossComponentType::convertVersion2LossValue(float ConvertFromVer) {
    if (ConvertFromVer != 2.0f || LossType < 0 || LossType > 1) return;
    const int16_t saved = NumCurveFitConsts;
    if (NumCurveFitConsts < 1) NumCurveFitConsts = 1;
    LossValueUser(CurveFitConstant(0));
    CurveFitConstant(0, 0.0f);
    NumCurveFitConsts = saved;
}

void LossComponentType::dropOldCurve() {
    PressureType = 1;
    PressureUnits = "None";
    FlowType = 1;
    FlowUnits = "None";
    for (int16_t i = 0; i < NumCurveFitConsts; ++i) CurveFitConstant(i, 0.0f);
}

// ---------------------------------------------------------------- scenario pieces

void LossComponentType::scenarioCurve(JctScenarioWalk& walk, int16_t pressureSlot, int16_t listSlot,
                                      int16_t ScenarioAppNum, int16_t ScenarioDataVer) {
    JctScenarioWalk::Field pressure = walk.read();
    bool reset = false;
    if (pressure.ownRead() && !pressure.own.empty()) {
        if (readsAsZero(pressure.own)) {
            if (ScenarioAppNum == 6 && ScenarioDataVer == 0) pressure.own = "1";
            else reset = true;
        }
    } else if (readsAsZero(pressure.parent)) {
        reset = true;
    }
    walk.merge(pressureSlot, pressure);
    for (int16_t slot = static_cast<int16_t>(pressureSlot + 1); slot <= pressureSlot + 5; ++slot) walk.field(slot);
    walk.list(static_cast<int16_t>(pressureSlot + 6), listSlot, reset, "0");
}

void LossComponentType::scenarioOptimization(JctScenarioWalk& walk, int16_t firstSlot, int16_t listSlot) {
    walk.field(firstSlot);
    walk.list(static_cast<int16_t>(firstSlot + 1), listSlot);
    walk.field(static_cast<int16_t>(firstSlot + 3));
}

// ---------------------------------------------------------------- copies

void LossComponentType::copyRestrictedAreaFrom(const LossComponentType& other) {
    RestrictedArea(other.RestrictedArea());
    RestrictedAreaUnits(other.RestrictedAreaUnits());
}

void LossComponentType::copyBaseAreaFrom(const LossComponentType& other) {
    ComponentLossData::BaseAreaType(other.BaseAreaType());
    ComponentLossData::BaseAreaValue(other.BaseAreaValue());
    ComponentLossData::BaseAreaUnits(other.BaseAreaUnits());
}

void LossComponentType::copyGridLossModelFrom(CRawDataManager* rawData, const LossComponentType& other,
                                              const CJctCommon& SourceJct) {
    LossType = other.LossType;
    copyLossCurveFrom(other);
    LossValueUser(other.LossValueUser());
    CJctCommon* parent = parentJunction();
    if (!parent || parent->RawDataFileName == SourceJct.RawDataFileName) return;
    if (CommonStrings::IsStringDefined(parent->RawDataFileName) && rawData)
        rawData->RemoveRawDataReference(parent->RawDataFileName, parent->Number(), lossComponentTypeCurrentScenario());
    parent->RawDataFileName = SourceJct.RawDataFileName;
    if (CommonStrings::IsStringDefined(parent->RawDataFileName)) {
        const bool added = rawData && rawData->AddRawDataReference(parent->RawDataFileName, parent->Number(),
                                                                   lossComponentTypeCurrentScenario(), kJunctionObjectKind) != 0;
        if (!added) parent->RawDataFileName = "None";
    }
}

void LossComponentType::copyGridConstraints(const LossComponentType& other, const std::string& action) {
    switch (CommonStrings::GetGlobalEditActionCode(action)) {
    case 0:
        ClearConstraints();
        for (const std::string& name : other.ConstraintNames()) AddConstraint(name);
        break;
    case 2:
        for (const std::string& name : other.ConstraintNames()) {
            int16_t at = 0;
            if (!FindConstraint(name, at)) AddConstraint(name);
        }
        break;
    case 4:
        for (const std::string& name : other.ConstraintNames()) {
            int16_t at = 0;
            if (FindConstraint(name, at)) RemoveConstraint(name, at);
        }
        break;
    default: break;
    }
}

void LossComponentType::noCdModel() {
    if (LossType != ComponentLossModel::CdConstant) return;
    LossType = ComponentLossModel::KConstant;
    LossValueUser(-1.0f);
}

// ---------------------------------------------------------------- checks

bool LossComponentType::twoPipeConnections(CJctCommon& Parent) {
    NumJctTypePipes = Parent.NumberOfPipes();
    const bool ok = Parent.NumberOfPipes() == 2 && Parent.PipeNumber(1) != 0 &&
                    ((Parent.PipeNumber(1) > 0) != (Parent.PipeNumber(2) > 0)) && Parent.PipeNumber(2) != 0;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

bool LossComponentType::lossValueCheck(const CJctCommon& Parent, const CRawDataManager* rawData) {
    bool ok = false;
    switch (LossType) {
    case ComponentLossModel::CdConstant: ok = LossValueUser() > 0.0f; break;
    case ComponentLossModel::KConstant: ok = LossValueUser() >= 0.0f; break;
    case ComponentLossModel::KVariable: case ComponentLossModel::ResistanceCurve:
        if (CurveFitType == 2) {
            ok = JctDataSetHasCurve(rawData, Parent.RawDataFileName);
        } else {
            for (int16_t i = 0; i < NumCurveFitConsts && !ok; ++i) ok = CurveFitConstant(i) != 0.0f;
        }
        break;
    default: break;
    }
    AddDefinedItem("Loss Value", ok);
    return ok;
}

bool LossComponentType::baseAreaCheck() {
    if (BaseAreaType() < ComponentBaseArea::UserArea) return true;
    const bool ok = BaseAreaValue() > 0.0f && CommonStrings::IsStringDefined(BaseAreaUnits());
    AddDefinedItem("Base Area", ok);
    return ok;
}

// ---------------------------------------------------------------- display pieces

void LossComponentType::lossPopUpLines(std::vector<std::string>& lines, bool cdModel) const {
    if (LossType == ComponentLossModel::CdConstant && cdModel && LossValueUser() >= 0.0f) {
        lines.push_back("Cd= " + number(LossValueUser()));
    } else if (LossType == ComponentLossModel::KConstant && LossValueUser() >= 0.0f) {
        lines.push_back("K= " + number(LossValueUser()));
    } else if (LossType == ComponentLossModel::KVariable || LossType == ComponentLossModel::ResistanceCurve) {
        lines.push_back(Junction::GetVariableCurveTitle(LossType, PressureType, FlowType, PressureUnits, FlowUnits));
        if (CurveFitType == 1 || CurveFitType == -2) lines.push_back("Constants= " + ConstantsText());
        else if (CurveFitType == 2) lines.push_back("Loss Data: X-Y Interpolated");
    }
}

void LossComponentType::baseAreaPopUpLine(std::vector<std::string>& lines, bool full) const {
    const int16_t type = BaseAreaType();
    if (type == ComponentBaseArea::UserArea)
        lines.push_back("Base Area= " + ComponentText::valueAndUnits(BaseAreaValue(), BaseAreaUnits()));
    else if (type == ComponentBaseArea::UserDiameter)
        lines.push_back("Base Diameter= " + ComponentText::valueAndUnits(BaseAreaValue(), BaseAreaUnits()));
    else if (!full) return;
    else if (type == ComponentBaseArea::UpstreamPipe) lines.push_back("Base Area= Upstream Pipe Area");
    else if (type == ComponentBaseArea::DownstreamPipe) lines.push_back("Base Area= Downstream Pipe Area");
    else if (type == ComponentBaseArea::UpstreamPipeReduced) lines.push_back("Base Area= Upstream Pipe Area Reduced");
    else if (type == ComponentBaseArea::DownstreamPipeReduced) lines.push_back("Base Area= Downstream Pipe Area Reduced");
}

void LossComponentType::cdaPopUpLine(std::vector<std::string>& lines, bool full) const {
    if (CommonStrings::IsStringDefined(RestrictedAreaUnits()))
        lines.push_back("CdA= " + ComponentText::valueAndUnits(RestrictedArea(), RestrictedAreaUnits()));
    else if (full)
        lines.push_back("CdA= Unspecified");
}

void LossComponentType::multipliersPopUpLine(std::vector<std::string>& lines, bool full) const {
    if (full && LossMultipliers() && LossMultipliers()->NumDataPoints() > 0) lines.push_back("Losses Change with Diameter");
}

void LossComponentType::optimizationPopUpLines(std::vector<std::string>& lines) const {
    ComponentText::optimizationPopUpLines(lines, OptimizeFlag, JctCostDBDesc);
    ComponentText::constraintCountPopUpLine(lines, *this);
}

std::vector<std::string> LossComponentType::curveVariableCells() const {
    if (LossType != ComponentLossModel::KVariable && LossType != ComponentLossModel::ResistanceCurve)
        return {"", "", "", ""};
    std::vector<std::string> cells = ComponentText::flowVariableCells(FlowType, FlowUnits);
    if (LossType == ComponentLossModel::KVariable) {
        cells.push_back("K");
        cells.push_back("None");
    } else {
        cells.push_back(PressureType != 0 ? "Pressure Loss" : "Head Loss");
        cells.push_back(PressureUnits);
    }
    return cells;
}

std::vector<std::string> LossComponentType::constantCells() const {
    if (LossType != ComponentLossModel::KVariable && LossType != ComponentLossModel::ResistanceCurve)
        return {"", "", "", "", ""};
    std::vector<std::string> cells;
    for (int16_t i = 0; i < kMaxConsts; ++i) {
        if (CurveFitType == 2) cells.push_back("XY-Data");
        else if (CurveFitType == 1 || CurveFitType == -2) cells.push_back(i < NumCurveFitConsts ? number(CurveFitConstant(i)) : "0");
        else cells.push_back("");
    }
    return cells;
}

std::vector<std::string> LossComponentType::lossModelCell(bool cdModel) const {
    switch (LossType) {
    case ComponentLossModel::CdConstant: return {cdModel && LossValueUser() > 0.0f ? "Cd Constant" : ""};
    case ComponentLossModel::KConstant: return {"K Constant"};
    case ComponentLossModel::KVariable: return {"K Variable"};
    case ComponentLossModel::ResistanceCurve: return {"Resistance Curve"};
    default: return {""};
    }
}

std::vector<std::string> LossComponentType::lossValueCell() const {
    switch (LossType) {
    case ComponentLossModel::CdConstant: return {LossValueUser() > 0.0f ? number(LossValueUser()) : ""};
    case ComponentLossModel::KConstant: return {number(LossValueUser())};
    case ComponentLossModel::KVariable: case ComponentLossModel::ResistanceCurve: return {"Variable"};
    default: return {""};
    }
}

std::vector<std::string> LossComponentType::areaCells(float value, const std::string& units) const {
    if (!CommonStrings::IsStringDefined(units)) return {"", ""};
    return {number(value), TextBasics::trimmed(units)};
}

std::vector<std::string> LossComponentType::baseAreaCells() const {
    switch (BaseAreaType()) {
    case ComponentBaseArea::UpstreamPipe: return {"Upstream Pipe", ""};
    case ComponentBaseArea::DownstreamPipe: return {"Downstream Pipe", ""};
    case ComponentBaseArea::UpstreamPipeReduced: return {"Upstream Pipe Reduced", ""};
    case ComponentBaseArea::DownstreamPipeReduced: return {"Downstream Pipe Reduced", ""};
    default: return {number(BaseAreaValue()), BaseAreaUnits()};
    }
}

std::vector<std::string> LossComponentType::optimizationLevelCell() const {
    return {ComponentText::optimizationLevel(OptimizeFlag)};
}

std::vector<std::string> LossComponentType::constraintCell() const {
    if (ConstraintCount() == 0) return {"None"};
    std::string joined;
    for (const std::string& name : ConstraintNames()) joined += (joined.empty() ? "" : ", ") + name;
    return {joined};
}

void LossComponentType::addLossGridRows(std::vector<ComponentGridRow>& rows, bool cdModel, int16_t multiplierId) const {
    auto row = [&](int16_t id, std::string name, std::string value) {
        rows.push_back({false, std::move(name), std::move(value), id, ""});
    };
    if (LossType == ComponentLossModel::CdConstant && cdModel && LossValueUser() >= 0.0f)
        row(102, "Constant Loss Type", "Cd = " + number(LossValueUser()));
    else if (LossType == ComponentLossModel::KConstant && LossValueUser() >= 0.0f)
        row(102, "Constant Loss Type", "K = " + number(LossValueUser()));
    else if (LossType == ComponentLossModel::KVariable || LossType == ComponentLossModel::ResistanceCurve)
        row(102, "Variable Loss Type", Junction::GetCurveTitle(LossType, PressureType, FlowType, PressureUnits, FlowUnits));
    if (LossType == ComponentLossModel::KVariable || LossType == ComponentLossModel::ResistanceCurve) {
        if (CurveFitType == 1 || CurveFitType == -2) row(105, "Constants", ConstantsText());
        else if (CurveFitType == 2) row(105, "Values", "X-Y Interpolated");
    }
    if (LossMultipliers() && LossMultipliers()->NumDataPoints() > 0)
        row(multiplierId, "Loss Multipliers", "Losses Change with Diameter");
}

void LossComponentType::addBaseAreaGridRow(std::vector<ComponentGridRow>& rows, int16_t id) const {
    std::string value;
    switch (BaseAreaType()) {
    case ComponentBaseArea::UpstreamPipe: value = "Upstream Pipe Area"; break;
    case ComponentBaseArea::DownstreamPipe: value = "Downstream Pipe Area"; break;
    case ComponentBaseArea::UpstreamPipeReduced: value = "Upstream Pipe Area Reduced"; break;
    case ComponentBaseArea::DownstreamPipeReduced: value = "Downstream Pipe Area Reduced"; break;
    default: value = ComponentText::valueAndUnits(BaseAreaValue(), BaseAreaUnits()); break;
    }
    rows.push_back({false, BaseAreaType() == ComponentBaseArea::UserDiameter ? "Base Diameter" : "Base Area", value, id, ""});
}

void LossComponentType::addCdAGridRow(std::vector<ComponentGridRow>& rows, int16_t id) const {
    rows.push_back({false, "CdA", ComponentText::valueAndUnits(RestrictedArea(), RestrictedAreaUnits()), id, ""});
}

void LossComponentType::addOptimizationGridRows(std::vector<ComponentGridRow>& rows, int16_t levelId,
                                                int16_t constraintsId) const {
    rows.push_back({true, "Optimization", "", 0, ""});
    rows.push_back({false, "Optimization Level", ComponentText::optimizationLevel(OptimizeFlag), levelId, ""});
    std::string count = std::to_string(ConstraintCount());
    if (ConstraintCount() == 1) count = "1 (" + ConstraintName(1) + ")";
    rows.push_back({false, "# Constraints", count, constraintsId, "Replace With"});
}

// ---------------------------------------------------------------- goal seek

float LossComponentType::lossOrCdAValueInUserUnits(int32_t solverValueType, int16_t VQKParameter,
                                                   std::string& ReturnUnits, float& SolverValue) {
    ReturnUnits.clear();
    if (solverValueType != 2) return 0.0f;
    if (VQKParameter == 0) {
        SolverValue = LossValueSolver;
        ReturnUnits = "None";
        return SolverValue;
    }
    if (VQKParameter == 1) {
        const CJctCommon* parent = parentJunction();
        SolverValue = parent ? static_cast<float>(parent->CdASolverStored()) : 0.0f;
        ReturnUnits = RestrictedAreaUnits();
        if (!CommonStrings::IsStringDefined(RestrictedAreaUnits())) return 0.0f;
        return SolverValue * Units::GetAreaFactorFromSquareFeet(RestrictedAreaUnits());
    }
    return 0.0f;
}

void LossComponentType::lossOrCdAToSolver(int32_t solverValueType, int16_t VQKParameter, float ValueToSet) {
    if (solverValueType != 0 && solverValueType != 2) return;
    if (VQKParameter == 0) {
        LossValueSolver = ValueToSet;
    } else if (VQKParameter == 1) {
        if (CJctCommon* parent = parentJunction()) parent->CdASolverSet(ValueToSet);
    }
}

void LossComponentType::lossOrCdAToUser(int32_t solverValueType, int16_t VQKParameter, bool ResetFlag) {
    if (solverValueType != 0 && solverValueType != 2) return;
    std::string units;
    float solver = 0.0f;
    if (VQKParameter == 0) {
        if (ResetFlag) {
            LossValueUser(SavedLossValueUser);
        } else {
            SavedLossValueUser = LossValueUser();
            LossValueUser(lossOrCdAValueInUserUnits(2, 0, units, solver));
        }
    } else if (VQKParameter == 1) {
        if (ResetFlag) {
            RestrictedArea(SavedRestrictedArea);
        } else {
            SavedRestrictedArea = RestrictedArea();
            RestrictedArea(lossOrCdAValueInUserUnits(2, 1, units, solver));
        }
    }
}
