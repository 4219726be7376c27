// The level-4 carry-over of pressure-drop data between the valve, check valve and relief valve.
#include "model/valves/ValvePressureDropCopy.h"

#include "foundation/CRawDataManager.h"
#include "foundation/Fields.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CJctValve.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace {

struct PressureDropData {
    int16_t BaseAreaType = 0;
    float BaseAreaValue = 0.0f;
    std::string BaseAreaUnits = "None";
    int16_t LossType = 0;
    int16_t PressureType = 0;
    std::string PressureUnits = "None";
    int16_t FlowType = 0;
    std::string FlowUnits = "None";
    float MaxGraphX = 0.0f;
    int16_t CurveFitType = 0;
    int16_t NumConstants = 0;
    std::array<float, 5> Constants{};
    float LossValueUser = 0.0f;
    std::shared_ptr<CRawDataSet> LossMultipliers;
};

// Every value of a valve-family source; constants only for a polynomial curve.
template <class Valve>
PressureDropData allValues(const Valve& valve) {
    PressureDropData d;
    d.BaseAreaType = valve.BaseAreaType();
    d.BaseAreaValue = valve.BaseAreaValue();
    d.BaseAreaUnits = valve.BaseAreaUnits();
    d.LossType = valve.LossType;
    d.PressureType = valve.PressureType;
    d.PressureUnits = valve.PressureUnits;
    d.FlowType = valve.FlowType;
    d.FlowUnits = valve.FlowUnits;
    d.MaxGraphX = valve.MaxGraphX;
    d.CurveFitType = valve.CurveFitType;
    if (valve.CurveFitType == 1) {
        d.NumConstants = valve.NumCurveFitConsts();
        for (int16_t i = 0; i < d.NumConstants; ++i) d.Constants[static_cast<size_t>(i)] = valve.CurveFitConstant(i);
    }
    d.LossValueUser = valve.LossValueUser();
    d.LossMultipliers = valve.LossMultipliers;
    return d;
}

// The last Y value (first column) of the junction's raw data set, -1 without one or when it is negative.
float lastRawDataValue(CRawDataManager* rawData, const CJctCommon& jct) {
    if (!rawData || !CommonStrings::IsStringDefined(jct.RawDataFileName)) return -1.0f;
    const auto set = rawData->RawDataSet(rawData->GetDataSetIndex(jct.RawDataFileName));
    if (!set || set->NumDataPoints() < 1) return -1.0f;
    const float value = set->YValue(set->NumDataPoints(), 1);
    return value < 0.0f ? -1.0f : value;
}

std::optional<PressureDropData> collect(CRawDataManager* rawData, const CJctCommon& source, int16_t targetType,
                                        const CJctCommon& target) {
    const CJctType* type = source.SpecificJunctionType();
    if (const auto* valve = dynamic_cast<const CJctValve*>(type)) {
        const bool hands = valve->LossType > 0 || targetType == code(JctTypeCode::ReliefValve) ||
                           targetType == code(JctTypeCode::CheckValve);
        if (hands) return allValues(*valve);
        return std::nullopt;
    }
    if (const auto* check = dynamic_cast<const CJctCheckValve*>(type)) {
        if (check->LossType > 0 || targetType == code(JctTypeCode::Valve)) return allValues(*check);
        return std::nullopt;
    }
    if (const auto* relief = dynamic_cast<const CJctReliefValve*>(type)) {
        if (relief->LossType == kReliefVariableCvLoss) {
            // A variable-Cv curve cannot be carried over: the target starts from a Cv read off its last point.
            PressureDropData d;
            d.BaseAreaType = relief->BaseAreaType();
            d.BaseAreaValue = relief->BaseAreaValue();
            d.BaseAreaUnits = relief->BaseAreaUnits();
            d.LossType = ValveLossModel::Cv;
            d.LossValueUser = lastRawDataValue(rawData, target);
            d.LossMultipliers = relief->LossMultipliers;
            return d;
        }
        if (relief->LossType > 0 || targetType == code(JctTypeCode::Valve)) return allValues(*relief);
    }
    return std::nullopt;
}

template <class Valve>
void store(CRawDataManager* rawData, Valve& valve, const PressureDropData& d, CJctCommon& target) {
    valve.BaseAreaType(d.BaseAreaType);
    valve.BaseAreaValue(d.BaseAreaValue);
    valve.BaseAreaUnits(d.BaseAreaUnits);
    valve.LossType = d.LossType;
    valve.PressureType = d.PressureType;
    valve.PressureUnits = d.PressureUnits;
    valve.FlowType = d.FlowType;
    valve.FlowUnits = d.FlowUnits;
    valve.MaxGraphX = d.MaxGraphX;
    valve.CurveFitType = d.CurveFitType;
    if (valve.CurveFitType == 1) {
        valve.NumCurveFitConsts(d.NumConstants);
        for (int16_t i = 0; i < d.NumConstants; ++i) valve.CurveFitConstant(i, d.Constants[static_cast<size_t>(i)]);
    } else if (valve.CurveFitType == 2 && rawData && CommonStrings::IsStringDefined(target.RawDataFileName)) {
        const JctScenarios* scenarios = Link<JctScenarios>::get();
        rawData->AddRawDataReference(target.RawDataFileName, target.Number(),
                                     scenarios ? scenarios->CurrentScenarioIndex() : 0, kJunctionObjectKind);
    }
    valve.LossValueUser(d.LossValueUser);
    if (d.LossMultipliers) valve.SetLossMultipliers(d.LossMultipliers);
}

}  // namespace

namespace ValvePressureDrop {

bool CopyPressureDropData(CRawDataManager* rawData, CJctCommon& target, const CJctCommon& source) {
    const std::optional<PressureDropData> data = collect(rawData, source, target.JctType, target);
    if (!data) return false;
    CJctType* type = target.SpecificJunctionType();
    if (auto* valve = dynamic_cast<CJctValve*>(type)) store(rawData, *valve, *data, target);
    else if (auto* check = dynamic_cast<CJctCheckValve*>(type)) store(rawData, *check, *data, target);
    else if (auto* relief = dynamic_cast<CJctReliefValve*>(type)) store(rawData, *relief, *data, target);
    else return false;
    return true;
}

}  // namespace ValvePressureDrop
