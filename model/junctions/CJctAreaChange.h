// CJctAreaChange: junction type 5, "Area Change": two pipes of different size joined abruptly, by a cone or with
// the user's loss factor. The abrupt and conical loss factors follow the connected pipes' areas.
#pragma once

#include "model/junctions/JctEditGridRows.h"
#include "model/junctions/JctFittingBase.h"

#include <cstdint>
#include <memory>
#include <string>

namespace AreaChangeModel {
inline constexpr int16_t Conical = 0;
inline constexpr int16_t Abrupt = 1;
inline constexpr int16_t UserSpecified = 2;
}  // namespace AreaChangeModel

namespace AreaChangeTransition {
inline constexpr int16_t Expansion = 1;
inline constexpr int16_t Contraction = 2;
}  // namespace AreaChangeTransition

class CJctAreaChange : public JctFittingBase {
public:
    CJctAreaChange();

    int16_t ACType = AreaChangeModel::Conical;
    int16_t Transition = AreaChangeTransition::Expansion;
    float Angle = -1.0f;
    float LossValueChanged = 0.0f;
    // Set when a change of Transition means the Model Data window must be filled again.
    bool ModelDataNeedsRefresh = false;

    float LossValueUser() const { return lossValueUser_; }
    void LossValueUser(float value) {
        lossValueUser_ = value;
        LossValueChanged = value;
    }
    // diaChangeType 0 and 2 the user's (or computed) value, 1 and 3 the working one, any other 0.
    float LossValue(int32_t diaChangeType) const;
    float CdAMultiplier() const { return 1.0f; }

    JCT_TYPE_RECORD_MEMBERS
    std::string RemoveNonCustomData(const std::string& InString) override;
    bool JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool AllowExtendedResults) override;
    std::vector<int16_t> DefaultMDParams() const override { return {102, 105, 103, 104}; }
    // What the junction shows outside its dialog: global-edit rows, Model Data columns and pop-up lines.
    JCT_TYPE_DISPLAY_MEMBERS
    bool JctSingleElevation() const override { return true; }
    JCT_TYPE_GRID_COPY_MEMBERS
    int16_t DataOriginRow(int16_t Slot) const override;
    void UpdateLossFactor(int32_t diaChangeType) override;

protected:
    bool RecomputeOnEverySet() const override { return true; }

private:
    float lossValueUser_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctAreaChange();
