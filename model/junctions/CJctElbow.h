// CJctElbow: junction type 6, "Bend": a two-pipe fitting that turns the flow. Its loss factor follows its
// geometry (smooth bend, threaded elbow, mitre) and the connected pipes, or is the user's; a table of loss and
// CdA multipliers by diameter scales it; it carries optimization constraint names.
#pragma once

#include "foundation/CRawDataSet.h"
#include "model/junctions/JctEditGridRows.h"
#include "model/junctions/JctFittingBase.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace BendModel {
inline constexpr int16_t SmoothBend = 0;
inline constexpr int16_t StandardElbow = 1;
inline constexpr int16_t Mitre = 2;
inline constexpr int16_t UserSpecified = 3;
}  // namespace BendModel

class CJctElbow : public JctFittingBase {
public:
    // The unset marker of a look-up without usable data, and the threshold above which a value counts as set.
    static constexpr float kNoResult = -0.9e30f;
    static constexpr float kSetAbove = -0.15e30f;

    CJctElbow();

    // Geometry: every change recomputes the loss factor for the junction's own diameters.
    int16_t ElbowType() const { return elbowType_; }
    void ElbowType(int16_t value);
    float Angle() const { return angle_; }
    void Angle(float value);
    float R_D() const { return rD_; }
    void R_D(float value);

    float LossValueUser() const { return lossValueUser_; }
    void LossValueUser(float value) {
        lossValueUser_ = value;
        lossValueChanged_ = value;
    }
    float LossValue(int32_t diaChangeType) const;

    // Loss multiplier table by diameter: X the diameter, Y 1 loss multiplier, 2 actual loss, 3 CdA multiplier,
    // 4 actual CdA.
    CRawDataSet* LossMultipliers() const { return lossMultipliers_.get(); }
    void LossMultipliers(std::shared_ptr<CRawDataSet> table);
    float LossMultiplierValue() const { return lossMultiplier_ > 0.0f ? lossMultiplier_ : 1.0f; }
    float CdAMultiplier() const { return cdaMultiplier_ > 0.0f ? cdaMultiplier_ : 1.0f; }
    void AddLossMultiplier(float Diam, float Multiplier, float LossActual, float CdAMultiplierValue, float CdAActual);
    void ClearAllLossMultipliers(bool TerminateObject);
    void SetLossMultDiamUnitFactor();
    float GetLossMultiplierFromDiameter(float LocalDiamFt) const { return fromDiameter(LocalDiamFt, 1); }
    float GetCdAMultiplierFromDiameter(float LocalDiamFt) const { return fromDiameter(LocalDiamFt, 3); }

    // Constraint names, 1..NumConstraints.
    int16_t NumConstraints() const override { return static_cast<int16_t>(constraints_.size()); }
    std::string ConstraintName(int16_t Index) const;
    void AddConstraint(const std::string& Name);
    void ClearConstraints() { constraints_.clear(); }
    int16_t RemoveConstraint(const std::string& ConstraintName, int16_t ConstraintIndex);
    void RenameConstraint(int16_t Index, const std::string& NewName);
    bool FindConstraint(const std::string& ConstraintName, int16_t& ConstraintIndex) const;
    int16_t GetConstraintIndexForJunction(const std::string& ConstraintName) const;

    JCT_TYPE_RECORD_MEMBERS
    std::string RemoveNonCustomData(const std::string& InString) override;
    void CopyOptimizationData(const CJctType& other) override;
    bool JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool AllowExtendedResults) override;
    std::vector<int16_t> DefaultMDParams() const override { return {102, 104, 103, 105}; }
    // What the junction shows outside its dialog: global-edit rows, Model Data columns and pop-up lines.
    JCT_TYPE_DISPLAY_MEMBERS
    bool JctSingleElevation() const override { return true; }
    JCT_TYPE_GRID_COPY_MEMBERS
    int16_t DataOriginRow(int16_t Slot) const override;
    void UpdateLossFactor(int32_t diaChangeType) override;

private:
    float fromDiameter(float diamFt, int32_t column) const;
    void geometryChanged();

    int16_t elbowType_ = BendModel::SmoothBend;
    float angle_ = 90.0f;
    float rD_ = -1.0f;
    float lossValueUser_ = -1.0f;
    float lossValueChanged_ = 0.0f;
    std::shared_ptr<CRawDataSet> lossMultipliers_;
    float diamUnitFactor_ = 1.0f;
    float lossMultiplier_ = 1.0f;
    float cdaMultiplier_ = 0.0f;
    std::vector<std::string> constraints_;
};

std::unique_ptr<CJctType> MakeJctElbow();
