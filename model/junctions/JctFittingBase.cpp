// The restricted area, base area and connection check of the two-pipe fittings.
#include "model/junctions/JctFittingBase.h"

#include "foundation/CommonStrings.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctRecordFields.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "units/UnitsConversion.h"
#include "model/junctions/JunctionsState.h"

void JctFittingBase::BaseAreaType(int16_t value) {
    const bool changed = value != baseAreaType_;
    baseAreaType_ = value;
    if (changed || RecomputeOnEverySet()) UpdateBaseArea();
}

void JctFittingBase::BaseAreaValue(float value) {
    const bool changed = value != baseAreaValue_;
    baseAreaValue_ = value;
    if (changed || RecomputeOnEverySet()) UpdateBaseArea();
}

void JctFittingBase::BaseAreaUnits(const std::string& units) {
    const bool changed = units != baseAreaUnits_;
    baseAreaUnits_ = units;
    if (changed || RecomputeOnEverySet()) UpdateBaseArea();
}

void JctFittingBase::BaseAreaSqFt(float value) {
    if (value == baseAreaSqFt_) return;
    baseAreaSqFt_ = value;
    UpdateLossFactor(0);
}

CJctCommon* JctFittingBase::owner() const {
    CJctCommon* jct = ParentJunction();
    return jct && jct->SpecificJunctionType() == this ? jct : nullptr;
}

int32_t JctFittingBase::lossBasis(int32_t diaChangeType) const {
    if (baseAreaType_ == FittingBaseArea::UpstreamPipeReduced ||
        baseAreaType_ == FittingBaseArea::DownstreamPipeReduced) {
        if (diaChangeType == 0) return 2;
        if (diaChangeType == 1) return 3;
    }
    return diaChangeType;
}

void JctFittingBase::UpdateBaseArea() {
    if (parsing_) return;
    float area = -1.0f;
    const auto pipeArea = [&](int16_t position, int32_t basis) -> float {
        const CJctCommon* jct = owner();
        if (!jct) return -1.0f;
        if (position == 2 && jct->NumberOfPipes() < 2) position = 1;
        const int16_t index = jct->PipeIndex(position);
        JctPipeAccess& pipes = JctPipes();
        if (index < 1 || index > pipes.NumPipes()) return -1.0f;
        return static_cast<float>(pipes.Area(index, basis));
    };
    switch (baseAreaType_) {
    case FittingBaseArea::UpstreamPipe: area = pipeArea(1, 1); break;
    case FittingBaseArea::DownstreamPipe: area = pipeArea(2, 1); break;
    case FittingBaseArea::UpstreamPipeReduced: area = pipeArea(1, 3); break;
    case FittingBaseArea::DownstreamPipeReduced: area = pipeArea(2, 3); break;
    case FittingBaseArea::GivenArea:
        area = CommonStrings::IsStringDefined(baseAreaUnits_)
                   ? baseAreaValue_ * Units::GetAreaFactorToSquareFeet(baseAreaUnits_)
                   : -1.0f;
        break;
    case FittingBaseArea::GivenDiameter:
        if (CommonStrings::IsStringDefined(baseAreaUnits_)) {
            const float d = baseAreaValue_ * Units::GetLengthFactorToFeet(baseAreaUnits_);
            area = 0.785398175f * d * d;
        }
        break;
    default: break;
    }
    if (baseAreaType_ != FittingBaseArea::GivenArea && baseAreaType_ != FittingBaseArea::GivenDiameter &&
        baseAreaType_ >= 0 && baseAreaType_ <= 5) {
        baseAreaValue_ = 0.0f;
        baseAreaUnits_ = "None";
    }
    if (area != baseAreaSqFt_) BaseAreaSqFt(area);
}

bool JctFittingBase::JctConnectionsOK(CJctCommon& Parent) {
    NumJctTypePipes = Parent.NumberOfPipes();
    const int16_t first = NumJctTypePipes >= 1 ? Parent.PipeNumber(1) : 0;
    const int16_t second = NumJctTypePipes >= 2 ? Parent.PipeNumber(2) : 0;
    const bool ok = NumJctTypePipes == 2 && first != 0 && ((first > 0) != (second > 0)) && second != 0;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

bool JctFittingBase::checkBaseArea() {
    if (baseAreaType_ != FittingBaseArea::GivenArea && baseAreaType_ != FittingBaseArea::GivenDiameter) return true;
    const bool ok = baseAreaValue_ > 0.0f && CommonStrings::IsStringDefined(baseAreaUnits_);
    AddDefinedItem("Base Area", ok);
    return ok;
}

std::string JctFittingBase::buildAreaFields() const {
    using namespace JctRecord;
    return field(restrictedArea_) + textField(restrictedAreaUnits_) + field(int32_t{baseAreaType_}) +
           field(baseAreaValue_) + textField(baseAreaUnits_);
}

void JctFittingBase::parseAreaFields(JctRecord::Reader& read) {
    float area = restrictedArea_;
    read.single(area);
    RestrictedArea(area);
    std::string units = restrictedAreaUnits_;
    read.text(units);
    RestrictedAreaUnits(units);
    int16_t baseType = baseAreaType_;
    read.integer(baseType);
    BaseAreaType(baseType);
    float baseValue = baseAreaValue_;
    read.single(baseValue);
    BaseAreaValue(baseValue);
    std::string baseUnits = baseAreaUnits_;
    read.text(baseUnits);
    BaseAreaUnits(baseUnits);
}

void JctFittingBase::copyAreaFrom(const JctFittingBase& other) {
    RestrictedArea(other.restrictedArea_);
    RestrictedAreaUnits(other.restrictedAreaUnits_);
    BaseAreaType(other.baseAreaType_);
    BaseAreaValue(other.baseAreaValue_);
    BaseAreaUnits(other.baseAreaUnits_);
}
