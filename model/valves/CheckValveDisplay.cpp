// What the check valve shows and accepts outside its dialog: global-edit rows and their copy, changes by
// parameter number, Model Data columns and pop-up lines.
#include "foundation/ChangeCodes.h"
#include "foundation/CommonStrings.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/valves/CJctCheckValve.h"
#include "model/valves/CvLossValveDisplay.h"

#include <algorithm>

using namespace CvLossValveDisplay;

std::vector<JctEditGridRow> CJctCheckValve::JctTypeGridRows(const CJctCommon& Parent) const {
    std::vector<JctEditGridRow> own;
    std::vector<JctEditGridRow> loss;
    AppendLossRows(loss, *this, {102, 105, 109, 107, 106});
    // The re-open pressure stands after the loss model's rows, before the multipliers.
    auto after = std::find_if(loss.begin(), loss.end(), [](const JctEditGridRow& r) { return r.Id != 102 && r.Id != 105; });
    own.insert(own.end(), loss.begin(), after);
    own.push_back(Row(112, "Delta Pressure to Re-open", ValueAndUnits(DeltaPressure, DeltaPressureUnits)));
    own.insert(own.end(), after, loss.end());
    std::vector<JctEditGridRow> optional;
    static const char* const kConditions[] = {"None", "Failed Closed", "Failed Open"};
    const int16_t condition = Parent.SpecialCondition();
    if (condition >= 0 && condition <= 2) optional.push_back(Row(101, "Special Condition", kConditions[condition]));
    std::vector<JctEditGridRow> rows = JctTypeGridPattern(Parent, "Valve Model", std::move(own), std::move(optional), 108, OptimizeFlag);
    if (OptimizeFlag == 2 || OptimizeFlag == 3 || OptimizeFlag == 5) rows.push_back(Row(111, "Cost Database", JctCostDBDesc));
    rows.push_back(ConstraintsRow(*this, 110));
    return rows;
}

CvLossValveType::CvLossGridIds CJctCheckValve::gridIds() const {
    return {.curveConstantsCopied = false, .baseArea = 107, .multipliers = 109, .restrictedArea = 106,
            .optimizationLevel = 108, .constraints = 110};
}

void CJctCheckValve::copyOwnGridRowFrom(int16_t id, const CvLossValveType& source) {
    if (id == 112) copyOwnFieldsFrom(source);
}

int32_t CJctCheckValve::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                                int16_t NewIntParam, const std::string&) {
    switch (PrameterID) {
    case 4: return NewIntParam == 0 || NewIntParam == 2 ? 0 : 4;
    case 5: return JctTypeRules::ChangeOptimizeLevel(OptimizeFlag, ChangeCode, NewIntParam);
    case 1000: {
        if (LossType != 0 && LossType != 1) return 3;
        int32_t status = CommonNumbers::kChangeApplied;
        float value = LossValueUser();
        CommonNumbers::ApplySingleParamChange(ChangeCode, NewSingleParam, value, status);
        if (status != CommonNumbers::kChangeApplied) return status;
        if (!(value > 0.0f || (value == 0.0f && LossType == 1))) return 4;
        LossValueUser(value);
        return 0;
    }
    default: return 2;
    }
}

std::vector<JctMDGroup> CJctCheckValve::MDGroups() const {
    return {{101, "Special Condition"}, {106, "Restricted Area"},   {102, "Loss Model"},
            {103, "Loss Value"},        {107, "Base Area"},         {104, "Curve Fit Parameters"},
            {105, "Polynomial Constants"}, {113, "FD"},             {114, "FL"},
            {115, "Valve Diameter"},    {112, "Reopening Delta Pressure"}, {108, "Optimization Level"},
            {111, "Cost Database"}};
}

std::vector<std::string> CJctCheckValve::JctTypeMDHeadings(int16_t ParamNum) const {
    switch (ParamNum) {
    case 106: return RestrictedAreaHeadings();
    case 107: return BaseAreaHeadings();
    case 108: return {"Optimization\r\nLevel"};
    case 111: return {"Jct. Cost\r\nDatabase"};
    case 112: return {"Reopening Delta\r\nPressure", "Reopening Delta\r\nPressure Units"};
    case 113: return {"FD"};
    case 114: return {"FL"};
    case 115: return {"Valve Diam.", "Valve Diam.\r\nUnits"};
    default: return LossHeadings(ParamNum);
    }
}

std::vector<std::string> CJctCheckValve::JctTypeMDCells(const CJctCommon&, int16_t ParamNum) const {
    switch (ParamNum) {
    case 106: return ValueAndUnitsCells(RestrictedArea(), RestrictedAreaUnits());
    case 107: return BaseAreaCells(*this);
    case 108: return {JctOptimizationLevelText(OptimizeFlag)};
    case 111: return {JctCostDBDesc};
    case 112: return ValueAndUnitsCells(DeltaPressure, DeltaPressureUnits);
    case 113: return {LossType == 0 && FD > 0.0f ? Number(FD) : std::string()};
    case 114: return {LossType == 0 && FL > 0.0f ? Number(FL) : std::string()};
    case 115:
        if (LossType == 0 && CommonStrings::IsStringDefined(IDUnits())) return {Number(ID()), TextBasics::trimmed(IDUnits())};
        return {"", ""};
    default: return LossCells(*this, ParamNum);
    }
}

std::vector<std::string> CJctCheckValve::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    switch (Parent.SpecialCondition()) {
    case 1: lines.emplace_back("Special Condition: Failed Closed"); break;
    case 2: lines.emplace_back("Special Condition: Failed Open"); break;
    case 0:
        if (full) lines.emplace_back("Special Condition: None");
        break;
    default: break;
    }
    AppendLossLines(lines, *this, full, "Delta Pressure to Re-Open= " + ValueAndUnits(DeltaPressure, DeltaPressureUnits));
    lines.push_back("Optimization Level= " + JctOptimizationLevelText(OptimizeFlag));
    lines.push_back(ConstraintsLine(*this));
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}
