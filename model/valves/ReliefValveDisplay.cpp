// What the relief valve shows and accepts outside its dialog: global-edit rows and their copy, Model Data columns
// and pop-up lines.
#include "foundation/CommonStrings.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/valves/CJctReliefValve.h"
#include "model/valves/CvLossValveDisplay.h"

using namespace CvLossValveDisplay;

namespace {

std::string formText(int16_t valveType) {
    switch (valveType) {
    case ReliefValveKind::Internal: return "Relief Valve (Internal)";
    case ReliefValveKind::AtExit: return "Relief Valve (At Exit)";
    case ReliefValveKind::InlineExit: return "Relief Valve (Inline Exit)";
    default: return {};
    }
}

bool exitForm(int16_t valveType) { return valveType == ReliefValveKind::AtExit || valveType == ReliefValveKind::InlineExit; }

}  // namespace

std::vector<JctEditGridRow> CJctReliefValve::JctTypeGridRows(const CJctCommon& Parent) const {
    std::vector<JctEditGridRow> own;
    if (const std::string form = formText(ValveType); !form.empty()) {
        own.push_back(Row(106, "Valve Type", form));
        if (CommonStrings::IsStringDefined(CrackPressureUnits))
            own.push_back(Row(107, "Cracking Pressure", Number(CrackPressure) + " " + CrackPressureUnits));
        if (exitForm(ValveType) && CommonStrings::IsStringDefined(BackPressureUnits))
            own.push_back(Row(108, "Back Pressure", Number(BackPressure) + " " + BackPressureUnits));
    }
    AppendLossRows(own, *this, {102, 105, 112, 110, 109});
    std::vector<JctEditGridRow> optional;
    const int16_t condition = Parent.SpecialCondition();
    if (condition == 0 || condition == 2) optional.push_back(Row(101, "Special Condition", condition == 2 ? "Failed Open" : "None"));
    std::vector<JctEditGridRow> rows = JctTypeGridPattern(Parent, "Valve Model", std::move(own), std::move(optional), 111, OptimizeFlag);
    rows.push_back(ConstraintsRow(*this, 113));
    return rows;
}

CvLossValveType::CvLossGridIds CJctReliefValve::gridIds() const {
    return {.curveConstantsCopied = true, .baseArea = 110, .multipliers = 112, .restrictedArea = 109,
            .optimizationLevel = 111, .constraints = 113};
}

void CJctReliefValve::copyOwnGridRowFrom(int16_t id, const CvLossValveType& source) {
    if (id == 106 || id == 107 || id == 108) copyOwnFieldsFrom(source);
}

std::vector<JctMDGroup> CJctReliefValve::MDGroups() const {
    return {{101, "Special Condition"}, {106, "Valve Type"},          {107, "Cracking Pressure"}, {108, "Back Pressure"},
            {109, "Restricted Area"},   {102, "Loss Model"},          {103, "Loss Value"},        {110, "Base Area"},
            {104, "Curve Fit Parameters"}, {105, "Polynomial Constants"}, {115, "FD"},           {116, "FL"},
            {117, "Valve Diameter"},    {111, "Optimization Level"},  {114, "Cost Database"}};
}

std::vector<std::string> CJctReliefValve::JctTypeMDHeadings(int16_t ParamNum) const {
    switch (ParamNum) {
    case 106: return {"Valve\r\nType"};
    case 107: return {"Cracking\r\nPressure", "Cracking\r\nPressure Units"};
    case 108: return {"Back\r\nPressure", "Back\r\nPressure Units"};
    case 109: return RestrictedAreaHeadings();
    case 110: return BaseAreaHeadings();
    case 111: return {"Optimization\r\nLevel"};
    case 114: return {"Jct. Cost\r\nDatabase"};
    case 115: return {"FD"};
    case 116: return {"FL"};
    case 117: return {"Valve Diam.", "Valve Diam.\r\nUnits"};
    default: return LossHeadings(ParamNum);
    }
}

std::vector<std::string> CJctReliefValve::JctTypeMDCells(const CJctCommon&, int16_t ParamNum) const {
    switch (ParamNum) {
    case 106: {
        static const char* const kForms[] = {"", "Relief Internal", "Relief At Exit", "Relief Inline"};
        return {ValveType >= 1 && ValveType <= 3 ? kForms[ValveType] : ""};
    }
    case 107: return ValueAndUnitsCells(CrackPressure, CrackPressureUnits);
    case 108: return ValueAndUnitsCells(BackPressure, BackPressureUnits);
    case 109: return ValueAndUnitsCells(RestrictedArea(), RestrictedAreaUnits());
    case 110: return BaseAreaCells(*this);
    case 111: return {JctOptimizationLevelText(OptimizeFlag)};
    // The cost database, FD, FL and diameter columns have headings; each writes its own cells so the row stays
    // aligned with them.
    case 114: return {JctCostDBDesc};
    case 115: return {Number(FD)};
    case 116: return {Number(FL)};
    case 117:
        if (CommonStrings::IsStringDefined(IDUnits())) return {Number(ID()), TextBasics::trimmed(IDUnits())};
        return {"", ""};
    default: return LossCells(*this, ParamNum);
    }
}

std::vector<std::string> CJctReliefValve::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    if (Parent.SpecialCondition() == 2) lines.emplace_back("Special Condition: Failed Open");
    else if (Parent.SpecialCondition() == 0 && full) lines.emplace_back("Special Condition: None");
    if (const std::string form = formText(ValveType); !form.empty()) {
        lines.push_back("Valve Type: " + form);
        if (CommonStrings::IsStringDefined(CrackPressureUnits))
            lines.push_back("Cracking Pressure= " + Number(CrackPressure) + " " + CrackPressureUnits);
        if (exitForm(ValveType) && CommonStrings::IsStringDefined(BackPressureUnits))
            lines.push_back("Back Presure= " + Number(BackPressure) + " " + BackPressureUnits);
    }
    AppendLossLines(lines, *this, full, "");
    lines.push_back("Optimization Level= " + JctOptimizationLevelText(OptimizeFlag));
    lines.push_back(ConstraintsLine(*this));
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}
