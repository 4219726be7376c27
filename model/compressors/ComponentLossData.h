// The loss data of the component junction types: the loss curve, the user loss value, the base area the loss
// factor refers to, the restricted area (CdA) for sonic choking and the multipliers of the loss and the CdA by
// the connected pipe's diameter, with the common shape of UpdateLossFactor.
#pragma once

#include "foundation/CRawDataSet.h"
#include "model/junctions/JctRecordFields.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class CJctCommon;

namespace ComponentBaseArea {
inline constexpr int16_t UpstreamPipe = 0;
inline constexpr int16_t DownstreamPipe = 1;
inline constexpr int16_t UserArea = 2;
inline constexpr int16_t UserDiameter = 3;
inline constexpr int16_t UpstreamPipeReduced = 4;
inline constexpr int16_t DownstreamPipeReduced = 5;
}  // namespace ComponentBaseArea

// A type class that also derives from CJctType answers the junction's base-area and loss-factor members
// (BaseAreaType, BaseAreaSqFt, BaseAreaValue, BaseAreaUnits, UpdateLossFactor) by forwarding to these.
class ComponentLossData {
public:
    static constexpr int16_t kMaxConsts = 5;
    static constexpr float kNoResult = -0.9e30f;
    static constexpr float kSetAbove = -0.15e30f;

    ComponentLossData();
    virtual ~ComponentLossData() = default;

    // --- loss curve ---
    int16_t LossType = 1;
    int16_t PressureType = 1;
    std::string PressureUnits = "None";
    int16_t FlowType = 0;
    std::string FlowUnits = "None";
    float MaxGraphX = -1.0f;
    int16_t CurveFitType = 1;
    int16_t NumCurveFitConsts = kMaxConsts;
    float CurveFitConstant(int16_t Index) const;
    void CurveFitConstant(int16_t Index, float value);

    // --- loss value: 0 and 2 the user's, 1 and 3 the solver's, any other 0 ---
    float LossValueUser() const { return lossValueUser_; }
    void LossValueUser(float value) {
        lossValueUser_ = value;
        LossValueSolver = value;
    }
    float LossValueSolver = 0.0f;
    float LossValue(int32_t diaChangeType) const;

    // --- base area (ft2; -1 when it cannot be determined) ---
    bool SuspendBaseAreaUpdate = false;
    int16_t BaseAreaType() const { return baseAreaType_; }
    void BaseAreaType(int16_t value);
    float BaseAreaValue() const { return baseAreaValue_; }
    void BaseAreaValue(float value);
    const std::string& BaseAreaUnits() const { return baseAreaUnits_; }
    void BaseAreaUnits(const std::string& value);
    float BaseAreaSqFt() const { return baseAreaSqFt_; }
    void BaseAreaSqFt(float value);
    void UpdateBaseAreaSqFt();

    // --- restricted area ---
    float RestrictedArea() const { return restrictedArea_; }
    void RestrictedArea(float value);
    const std::string& RestrictedAreaUnits() const { return restrictedAreaUnits_; }
    void RestrictedAreaUnits(const std::string& value);
    float RestrictedAreaSqFt = 0.0f;

    // --- multipliers by diameter: X diameter, Y1 loss multiplier, Y2 loss, Y3 CdA multiplier, Y4 CdA ---
    std::shared_ptr<CRawDataSet> LossMultipliers() const { return table_; }
    void LossMultipliers(std::shared_ptr<CRawDataSet> table);
    float LossMultDiamUnitFactor = 1.0f;
    void SetLossMultDiamUnitFactor();
    void AddLossMultiplier(float Diam, float Multiplier, float LossActual, float CdAMultiplierValue, float CdAActual);
    void ClearAllLossMultipliers(bool TerminateObject);
    float LossMultiplierValue() const { return lossMultiplier_ > 0.0f ? lossMultiplier_ : 1.0f; }
    float CdAMultiplier() const { return cdaMultiplier_ > 0.0f ? cdaMultiplier_ : 1.0f; }
    // Diameter in feet; the column's value (0 when negative), or the unset marker without usable data.
    float GetLossMultiplierFromDiameter(float LocalDiamFt) const { return fromDiameter(LocalDiamFt, 1); }
    float GetCdAMultiplierFromDiameter(float LocalDiamFt) const { return fromDiameter(LocalDiamFt, 3); }

    // Puts the multiplied values where the solver reads them (the junction's CdA). Types that compute their
    // loss factor from their geometry extend it; a base-area change reaches theirs.
    virtual void UpdateLossFactor(int32_t diaChangeType);

    // Every member to its default (the loss value as given: the heat exchanger starts at -1).
    void InitializeLossData(int16_t preferredPressureType, int16_t preferredFlowType, float lossValue = 0.0f);

protected:
    // PressureType .. the constants of a record; a count beyond the room of the list keeps its first constants.
    // Returns the PressureType as read.
    int16_t readLossCurveFields(JctRecord::Reader& read);
    void copyLossCurveFrom(const ComponentLossData& other);
    void copyLossMultipliersFrom(const ComponentLossData& other);

    // The junction that owns the type object; null outside a junction.
    virtual CJctCommon* lossOwner() const = 0;
    // Whether the loss model takes the user's value, so that the multiplier applies.
    virtual bool usesUserLossValue() const { return true; }
    virtual bool hasRestrictedArea() const { return true; }

private:
    float fromDiameter(float diamFt, int32_t column) const;
    std::array<float, kMaxConsts> constants_{};
    float lossValueUser_ = 0.0f;
    int16_t baseAreaType_ = ComponentBaseArea::UpstreamPipe;
    float baseAreaValue_ = 0.0f;
    std::string baseAreaUnits_ = "None";
    float baseAreaSqFt_ = 0.0f;
    float restrictedArea_ = 0.0f;
    std::string restrictedAreaUnits_ = "None";
    std::shared_ptr<CRawDataSet> table_;
    float lossMultiplier_ = 1.0f;
    float cdaMultiplier_ = 1.0f;
};
