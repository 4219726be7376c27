#include "model/compressors/ComponentLossData.h"

#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "units/UnitsConversion.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr float kQuarterPi = 0.785398175f;
constexpr float kPi = 3.1415927f;

void resetTable(CRawDataSet& table) {
    table.ClearAllXYData();
    table.ResetNumYGroups(4);
    table.XUnits = "None";
    for (int32_t c = 1; c <= 4; ++c) table.SetYUnits(c, "None");
}

}  // namespace

ComponentLossData::ComponentLossData() : table_(std::make_shared<CRawDataSet>()) { resetTable(*table_); }

float ComponentLossData::CurveFitConstant(int16_t Index) const {
    if (Index < 0 || Index >= NumCurveFitConsts || Index >= kMaxConsts) return 0.0f;
    return constants_[static_cast<size_t>(Index)];
}

void ComponentLossData::CurveFitConstant(int16_t Index, float value) {
    if (Index < 0 || Index >= NumCurveFitConsts || Index >= kMaxConsts) return;
    constants_[static_cast<size_t>(Index)] = value;
}

float ComponentLossData::LossValue(int32_t diaChangeType) const {
    switch (diaChangeType) {
    case 0: case 2: return lossValueUser_;
    case 1: case 3: return LossValueSolver;
    default: return 0.0f;
    }
}

void ComponentLossData::BaseAreaType(int16_t value) {
    baseAreaType_ = value;
    UpdateBaseAreaSqFt();
}

void ComponentLossData::BaseAreaValue(float value) {
    baseAreaValue_ = value;
    UpdateBaseAreaSqFt();
}

void ComponentLossData::BaseAreaUnits(const std::string& value) {
    baseAreaUnits_ = value;
    UpdateBaseAreaSqFt();
}

void ComponentLossData::BaseAreaSqFt(float value) {
    if (value == baseAreaSqFt_) return;
    baseAreaSqFt_ = value;
    UpdateLossFactor(0);
}

void ComponentLossData::UpdateBaseAreaSqFt() {
    if (SuspendBaseAreaUpdate) return;
    float area = -1.0f;
    const CJctCommon* parent = lossOwner();
    auto pipeArea = [&](int16_t position, int32_t kind) {
        if (!parent) return -1.0f;
        const int16_t pipeIndex = parent->PipeIndex(position);
        JctPipeAccess& pipes = JctPipes();
        if (pipeIndex < 1 || pipeIndex > pipes.NumPipes()) return -1.0f;
        return static_cast<float>(pipes.Area(pipeIndex, kind));
    };
    switch (baseAreaType_) {
    case ComponentBaseArea::UpstreamPipe: case ComponentBaseArea::UpstreamPipeReduced:
    case ComponentBaseArea::DownstreamPipe: case ComponentBaseArea::DownstreamPipeReduced: {
        const bool upstream = baseAreaType_ == ComponentBaseArea::UpstreamPipe || baseAreaType_ == ComponentBaseArea::UpstreamPipeReduced;
        const int16_t downstream = parent && parent->NumberOfPipes() >= 2 ? 2 : 1;
        area = pipeArea(upstream ? 1 : downstream, baseAreaType_ >= ComponentBaseArea::UpstreamPipeReduced ? 3 : 1);
        baseAreaValue_ = 0.0f;
        baseAreaUnits_ = "None";
        break;
    }
    case ComponentBaseArea::UserArea:
        if (CommonStrings::IsStringDefined(baseAreaUnits_)) area = baseAreaValue_ * Units::GetAreaFactorToSquareFeet(baseAreaUnits_);
        break;
    case ComponentBaseArea::UserDiameter:
        if (CommonStrings::IsStringDefined(baseAreaUnits_)) {
            const float d = baseAreaValue_ * Units::GetLengthFactorToFeet(baseAreaUnits_);
            area = kQuarterPi * d * d;
        }
        break;
    default:
        break;
    }
    BaseAreaSqFt(area);
}

void ComponentLossData::RestrictedArea(float value) {
    restrictedArea_ = value;
    if (CommonStrings::IsStringDefined(restrictedAreaUnits_))
        RestrictedAreaSqFt = restrictedArea_ * Units::GetAreaFactorToSquareFeet(restrictedAreaUnits_);
}

void ComponentLossData::RestrictedAreaUnits(const std::string& value) {
    restrictedAreaUnits_ = value;
    RestrictedArea(restrictedArea_);
}

void ComponentLossData::LossMultipliers(std::shared_ptr<CRawDataSet> table) {
    table_ = std::move(table);
    SetLossMultDiamUnitFactor();
}

void ComponentLossData::SetLossMultDiamUnitFactor() {
    const bool defined = table_ && CommonStrings::IsStringDefined(table_->XUnits);
    LossMultDiamUnitFactor = defined ? Units::GetLengthFactorFromFeet(table_->XUnits) : 1.0f;
}

void ComponentLossData::AddLossMultiplier(float Diam, float Multiplier, float LossActual, float CdAMultiplierValue,
                                          float CdAActual) {
    if (!table_) {
        table_ = std::make_shared<CRawDataSet>();
        resetTable(*table_);
    }
    if (table_->NumYGroups() < 4) table_->ResetNumYGroups(4);
    const int32_t row = table_->AddXYData(Diam, Multiplier, 1, -2);
    if (row < 1) return;
    table_->AddXYData(Diam, LossActual, 2, row);
    table_->AddXYData(Diam, CdAMultiplierValue, 3, row);
    table_->AddXYData(Diam, CdAActual, 4, row);
}

void ComponentLossData::ClearAllLossMultipliers(bool TerminateObject) {
    if (TerminateObject) {
        table_.reset();
    } else {
        if (!table_) table_ = std::make_shared<CRawDataSet>();
        resetTable(*table_);
    }
    lossMultiplier_ = 1.0f;
}

float ComponentLossData::fromDiameter(float diamFt, int32_t column) const {
    if (!table_ || table_->NumDataPoints() == 0) return kNoResult;
    const float y = table_->GetInterpolatedValue(LossMultDiamUnitFactor * diamFt, column, true);
    if (!(y >= kSetAbove)) return kNoResult;
    return y < 0.0f ? 0.0f : y;
}

void ComponentLossData::UpdateLossFactor(int32_t /*diaChangeType*/) {
    if (!(baseAreaSqFt_ > 0.0f)) return;
    CJctCommon* parent = lossOwner();
    const float ratio = parent ? parent->BaseAreaRatio() : 1.0f;
    if (!(ratio > 0.0f)) return;
    const float d = std::sqrt(4.0f * baseAreaSqFt_ / ratio / kPi);
    if (usesUserLossValue()) {
        const float m = GetLossMultiplierFromDiameter(d);
        lossMultiplier_ = m > 0.0f ? m : 1.0f;
    }
    if (hasRestrictedArea()) {
        const float m = GetCdAMultiplierFromDiameter(d);
        cdaMultiplier_ = m > 0.0f ? m : 1.0f;
        if (parent) parent->CdASolverSet(static_cast<double>(RestrictedAreaSqFt) * cdaMultiplier_);
    }
}

void ComponentLossData::InitializeLossData(int16_t preferredPressureType, int16_t preferredFlowType, float lossValue) {
    if (!table_) table_ = std::make_shared<CRawDataSet>();
    resetTable(*table_);
    SetLossMultDiamUnitFactor();
    lossMultiplier_ = 1.0f;
    LossValueUser(lossValue);
    const bool saved = SuspendBaseAreaUpdate;
    SuspendBaseAreaUpdate = true;
    baseAreaType_ = ComponentBaseArea::UpstreamPipe;
    baseAreaValue_ = 0.0f;
    baseAreaUnits_ = "None";
    baseAreaSqFt_ = 0.0f;
    SuspendBaseAreaUpdate = saved;
    restrictedArea_ = 0.0f;
    restrictedAreaUnits_ = "None";
    RestrictedAreaSqFt = 0.0f;
    constants_.fill(0.0f);
    NumCurveFitConsts = kMaxConsts;
    CurveFitType = 1;
    MaxGraphX = -1.0f;
    PressureUnits = "None";
    FlowUnits = "None";
    PressureType = preferredPressureType;
    FlowType = preferredFlowType;
}

int16_t ComponentLossData::readLossCurveFields(JctRecord::Reader& read) {
    read.integer(PressureType);
    const int16_t pressureTypeRead = PressureType;
    read.text(PressureUnits);
    read.integer(FlowType);
    read.text(FlowUnits);
    read.single(MaxGraphX);
    read.integer(CurveFitType);
    int16_t count = NumCurveFitConsts;
    read.integer(count);
    count = static_cast<int16_t>(read.count(count));
    NumCurveFitConsts = std::clamp<int16_t>(count, 0, kMaxConsts);
    for (int16_t i = 0; i < count; ++i) {
        float value = CurveFitConstant(i);
        read.single(value);
        CurveFitConstant(i, value);
    }
    return pressureTypeRead;
}

void ComponentLossData::copyLossCurveFrom(const ComponentLossData& other) {
    PressureType = other.PressureType;
    PressureUnits = other.PressureUnits;
    FlowType = other.FlowType;
    FlowUnits = other.FlowUnits;
    MaxGraphX = other.MaxGraphX;
    CurveFitType = other.CurveFitType;
    NumCurveFitConsts = other.NumCurveFitConsts;
    for (int16_t i = 0; i < NumCurveFitConsts; ++i) CurveFitConstant(i, other.CurveFitConstant(i));
}

void ComponentLossData::copyLossMultipliersFrom(const ComponentLossData& other) {
    ClearAllLossMultipliers(false);
    if (other.LossMultipliers()) LossMultipliers()->CopyMeFrom(*other.LossMultipliers());
    SetLossMultDiamUnitFactor();
}
