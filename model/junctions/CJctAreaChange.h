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

    void InitializeJctType(std::string& JctName, int16_t& MaxNumPipes, int16_t& SpcCond) override;
    std::string BuildJctTypeData(bool CustomJctDataOnly) override;
    void ParseJctTypeData(const std::string& DataString, int32_t& IPos, int16_t SepType, bool CustomJctDataOnly,
                          int16_t DataStringVersion, int16_t& ErrFlag, float ConvertFromVer) override;
    std::string BuildJctTypeScenarioData(const JctTypeScenarioMerge& merge) override;
    std::string RemoveNonCustomData(const std::string& InString) override;
    void CopyJctTypeFrom(const CJctCommon& OtherJct, int16_t CopyLevel) override;
    int32_t ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam, int16_t NewIntParam,
                                    const std::string& NewStringParam) override;
    bool JctPropertiesOK(CJctCommon& Parent, bool AllowExtendedResults) override;
    std::vector<int16_t> DefaultMDParams() const override { return {102, 105, 103, 104}; }
    std::vector<JctMDGroup> MDGroups() const override;
    // What the junction shows outside its dialog: global-edit rows, Model Data columns and pop-up lines.
    std::vector<JctEditGridRow> JctTypeGridRows(const CJctCommon& Parent) const override;
    bool JctSingleElevation() const override { return true; }
    std::vector<std::string> JctTypeMDHeadings(int16_t ParamNum) const override;
    std::vector<std::string> JctTypeMDCells(const CJctCommon& Parent, int16_t ParamNum) const override;
    std::vector<std::string> FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) override;
    bool CopyJctTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds);
    bool JctCopyTypeDataFromGrid(const CJctCommon& SourceJct, const std::vector<int16_t>& TickedIds) override {
        return CopyJctTypeDataFromGrid(SourceJct, TickedIds);
    }
    int16_t DataOriginRow(int16_t Slot) const override;
    void UpdateLossFactor(int32_t diaChangeType) override;

protected:
    bool RecomputeOnEverySet() const override { return true; }

private:
    float lossValueUser_ = 0.0f;
};

std::unique_ptr<CJctType> MakeJctAreaChange();
