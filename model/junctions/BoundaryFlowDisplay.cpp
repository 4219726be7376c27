// What the branch and the assigned-flow junction show outside their dialogs: global-edit rows, Model Data columns,
// pop-up lines and the listing of their extended-time data.
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/JctTypeHelpers.h"

namespace {

std::string number(float value) { return CommonNumbers::textOfSingle(value); }

std::string heading(const char* first, const char* second) { return std::string(first) + "\r\n" + second; }

JctEditGridRow gridRow(int16_t id, std::string name, std::string value) {
    JctEditGridRow row;
    row.Id = id;
    row.Name = std::move(name);
    row.Value = std::move(value);
    return row;
}

std::string valueOr(float value, const std::string& units, const char* otherwise) {
    return CommonStrings::IsStringDefined(units) ? number(value) + " " + units : std::string(otherwise);
}

std::vector<std::string> valueAndUnitsCells(float value, const std::string& units) {
    if (CommonStrings::IsStringUndefined(units)) return {"", ""};
    return {number(value), TextBasics::trimmed(units)};
}

std::string listingName(const CJctType& type) {
    const CJctCommon* parent = type.ParentJunction();
    return parent ? parent->NumberAndName(true, 1, false) : std::string("J0");
}

std::string flowColumnLine(int16_t flowType, int16_t pctDependent, const std::string& units) {
    return std::string("Time\t") + (flowType == 0 ? "Vol. Flow Rate " : "Mass Flow Rate ") +
           CommonStrings::Parenthesize(pctDependent != 0 ? std::string("Percent of Steady Value") : units);
}

// The optimization lines every boundary type ends its pop-up with.
void optimizationLines(std::vector<std::string>& lines, int16_t optimizeFlag, const std::string& costDescription) {
    const std::string level = JctOptimizationLevelText(optimizeFlag);
    lines.push_back("Optimization Level= " + level);
    if (level != "None") lines.push_back("Cost Database= " + costDescription);
}

// Columns 107 and 108 and the extended-time columns 111 to 116 the two types share; 109 and 110 differ.
std::vector<std::string> sharedHeadings(int16_t ParamNum) {
    switch (ParamNum) {
    case 107: return {heading("Optimization", "Level")};
    case 108: return {heading("Jct. Cost", "Database")};
    case 111: return {heading("Absolute", "Transient Data")};
    case 112: return {heading("Transient", "Special Condition")};
    case 113: return {heading("Repeat", "Transient")};
    case 114: return {heading("Transient", "Start")};
    case 115: return {heading("First", "Event")};
    case 116: return {heading("Second", "Event")};
    default: return {};
    }
}

std::vector<std::string> sharedCells(const CJctType& type, const JctExtendedTimeBlock& block, int16_t ParamNum) {
    switch (ParamNum) {
    case 107: {
        const int16_t flag = type.OptimizeFlag;
        return {flag == 5 ? "Optimized" : flag == 3 ? "Cost in Objective" : flag == 2 ? "Cost Report Only" : "None"};
    }
    case 108: return {type.JctCostDBDesc};
    case 111: return {block.PctDependentValues == 0 ? "Yes" : "No"};
    case 112:
        return {type.TransientSpecialCondition == 0   ? "None"
                : type.TransientSpecialCondition == 1 ? "Ignore Transient"
                                                      : ""};
    case 113: return {block.RepeatTransient(0) ? "Yes" : "No"};
    case 114: return {block.AbsoluteTime != 0 ? "Event" : "Start Time"};
    case 115:
    case 116:
        return {block.Event[static_cast<size_t>(ParamNum - 115)].EventParameter < 0 ? "Does Not Exist" : "Exists"};
    default: return {};
    }
}

// The 25 per-pipe columns of a branch: "(Pn) " and the values of each connected pipe, empty cells after them.
template <class Cell>
std::vector<std::string> perPipeCells(const CJctCommon* parent, Cell cell) {
    std::vector<std::string> cells(CJctPipeLossType::kMaxPipes);
    const int16_t pipes = parent ? parent->NumberOfPipes() : int16_t{0};
    for (int16_t i = 1; i <= pipes && i <= CJctPipeLossType::kMaxPipes; ++i) {
        const int32_t n = parent->PipeNumber(i);
        cells[static_cast<size_t>(i - 1)] = "(P" + std::to_string(n < 0 ? -n : n) + ") " + cell(i);
    }
    return cells;
}

}  // namespace

// ---- Branch ----

std::string CJctBranch::GetTransientTextData() const {
    return TransientListing(listingName(*this), TransientSpecialCondition,
                            flowColumnLine(BoundaryFlowType, PctDependentValues, BoundaryFlowUnits));
}

std::vector<JctEditGridRow> CJctBranch::JctTypeGridRows(const CJctCommon& Parent) const {
    std::vector<JctEditGridRow> own;
    own.push_back(gridRow(104, "K Factor Data", "Apply New K Factor Data"));
    own.push_back(gridRow(106, "Pipe Elevation Deltas", "Apply New Pipe Elevation Deltas"));
    for (JctEditGridRow& row : ExtendedTimeGridRows(109, TransientSpecialCondition)) own.push_back(std::move(row));
    std::vector<JctEditGridRow> optional;
    const int16_t condition = Parent.SpecialCondition();
    if (condition == 0 || condition == 1) optional.push_back(gridRow(101, "Special Condition", condition == 1 ? "Closed" : "None"));
    optional.push_back(gridRow(105, "Fluid", CommonStrings::IsStringDefined(Fluidname) ? Fluidname.str() : std::string("Unspecified")));
    optional.push_back(gridRow(102, "Imposed Flow", valueOr(BoundaryFlowValue, BoundaryFlowUnits, "None")));
    optional.push_back(gridRow(103, "Imposed Flow Temperature", valueOr(BoundaryTemperature, BoundaryTemperatureUnits, "None")));
    return JctTypeGridPattern(Parent, "Loss Coefficients", std::move(own), std::move(optional), 107, OptimizeFlag);
}

std::vector<std::string> CJctBranch::JctTypeMDHeadings(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return {heading("Boundary Flow", "(+ = in/- = out)"), heading("Boundary Flow", "Units")};
    case 103: return {heading("Boundary Temperature", "(+ = in/- = out)"), heading("Boundary Temperature", "Units")};
    case 104:
    case 106: {
        std::vector<std::string> headings;
        for (int i = 1; i <= kMaxPipes; ++i)
            headings.push_back("(Pipe #" + std::to_string(i) + ")\r\n" + (ParamNum == 104 ? "K In, K Out" : "Elev. Delta"));
        if (ParamNum == 106) headings.push_back(heading("Elev. Delta", "Units"));
        return headings;
    }
    case 105: return {heading("Boundary Fluid", "Name")};
    case 109: return {heading("First Transient", "Data Exists")};
    case 110: return {heading("Second Transient", "Data Exists")};
    default: return sharedHeadings(ParamNum);
    }
}

std::vector<std::string> CJctBranch::JctTypeMDCells(const CJctCommon& Parent, int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return valueAndUnitsCells(BoundaryFlowValue, BoundaryFlowUnits);
    case 103: return valueAndUnitsCells(BoundaryTemperature, BoundaryTemperatureUnits);
    case 104:
        return perPipeCells(&Parent, [this](int16_t i) { return number(K_In(i)) + ", " + number(K_Out(i)); });
    case 106: {
        std::vector<std::string> cells = perPipeCells(&Parent, [this](int16_t i) { return number(ElevationDelta(i)); });
        cells.push_back(CommonStrings::IsStringDefined(ElevationDeltaUnitsText) ? TextBasics::trimmed(ElevationDeltaUnitsText)
                                                                                 : std::string());
        return cells;
    }
    case 105: return {CommonStrings::IsStringDefined(Fluidname) ? TextBasics::trimmed(Fluidname) : std::string()};
    case 109:
    case 110: return {TransientSetVaries(static_cast<int16_t>(ParamNum - 109)) ? "Yes" : "No"};
    default: return sharedCells(*this, *this, ParamNum);
    }
}

std::vector<std::string> CJctBranch::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    if (Parent.SpecialCondition() == 1) lines.emplace_back("Special Condition: Closed");
    else if (Parent.SpecialCondition() == 0 && full) lines.emplace_back("Special Condition: None");
    if (CommonStrings::IsStringDefined(BoundaryFlowUnits))
        lines.push_back("Imposed Flow= " + number(BoundaryFlowValue) + " " + BoundaryFlowUnits);
    else if (full) lines.emplace_back("Imposed Flow= None");
    if (CommonStrings::IsStringDefined(BoundaryTemperatureUnits))
        lines.push_back("Imposed Flow Temperature= " + number(BoundaryTemperature) + " " + BoundaryTemperatureUnits);
    else if (full) lines.emplace_back("Imposed Flow Temperature= None");
    if (CommonStrings::IsStringDefined(Fluidname)) lines.push_back("Imposed Flow Fluid Name= " + Fluidname);
    else if (full) lines.emplace_back("Imposed Flow Fluid Name= None");
    if (full) lines.emplace_back("K Factor Data");
    optimizationLines(lines, OptimizeFlag, JctCostDBDesc);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

// ---- Assigned flow ----

std::string CJctFlowKnown::GetTransientTextData() const {
    return TransientListing(listingName(*this), TransientSpecialCondition,
                            flowColumnLine(FlowType, PctDependentValues, FlowUnits));
}

std::vector<JctEditGridRow> CJctFlowKnown::JctTypeGridRows(const CJctCommon& Parent) const {
    std::vector<JctEditGridRow> own;
    if (PositionCode == FlowKnownPosition::Inflow || PositionCode == FlowKnownPosition::Outflow)
        own.push_back(gridRow(102, "Flow Type", PositionCode == FlowKnownPosition::Inflow ? "Inflow" : "Outflow"));
    own.push_back(gridRow(106, "Fluid", CommonStrings::IsStringDefined(Fluidname) ? Fluidname.str() : std::string("Unspecified")));
    own.push_back(gridRow(103, "Flow Rate", valueOr(FlowValue, FlowUnits, "Unspecified")));
    own.push_back(gridRow(104, "Flow Temperature", valueOr(Temperature, TemperatureUnits, "Unspecified")));
    for (JctEditGridRow& row : ExtendedTimeGridRows(109, TransientSpecialCondition)) own.push_back(std::move(row));
    std::vector<JctEditGridRow> optional;
    const int16_t condition = Parent.SpecialCondition();
    if (condition == 0 || condition == 1)
        optional.push_back(gridRow(101, "Special Condition", condition == 1 ? "Flow Off" : "None"));
    optional.push_back(gridRow(105, "Loss Factor", LossValue > 0.0f ? number(LossValue) : std::string("0")));
    return JctTypeGridPattern(Parent, "Flow Model", std::move(own), std::move(optional), 107, OptimizeFlag);
}

std::vector<std::string> CJctFlowKnown::JctTypeMDHeadings(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return {"Type"};
    case 103: return {"Flow", heading("Flow", "Units")};
    case 104: return {"Temperature", heading("Temperature", "Units")};
    case 105: return {heading("Loss", "Factor")};
    case 106: return {"Fluid"};
    case 109: return {heading("First Transient", "Data")};
    case 110: return {heading("Second Transient", "Data")};
    default: return sharedHeadings(ParamNum);
    }
}

std::vector<std::string> CJctFlowKnown::JctTypeMDCells(const CJctCommon&, int16_t ParamNum) const {
    switch (ParamNum) {
    case 102:
        // Another code still fills its column, so the cells after it stay under their headings.
        return {PositionCode == FlowKnownPosition::Inflow    ? "Inflow"
                : PositionCode == FlowKnownPosition::Outflow ? "Outflow"
                                                             : ""};
    case 103: return valueAndUnitsCells(FlowValue, FlowUnits);
    case 104: return valueAndUnitsCells(Temperature, TemperatureUnits);
    case 105: return {number(LossValue)};
    case 106: return {CommonStrings::IsStringDefined(Fluidname) ? TextBasics::trimmed(Fluidname) : std::string()};
    case 109: return {TransientData(0) && TransientData(0)->NumDataPoints() > 0 ? "Yes" : "No"};
    case 110: return {TransientSetVaries(1) ? "Yes" : "No"};
    default: return sharedCells(*this, *this, ParamNum);
    }
}

std::vector<std::string> CJctFlowKnown::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    if (Parent.SpecialCondition() == 1) lines.emplace_back("Special Condition: Closed");
    else if (Parent.SpecialCondition() == 0 && full) lines.emplace_back("Special Condition: None");
    if (PositionCode == FlowKnownPosition::Inflow) lines.emplace_back("Flow Type: Inflow");
    else if (PositionCode == FlowKnownPosition::Outflow) lines.emplace_back("Flow Type: Outflow");
    if (CommonStrings::IsStringDefined(FlowUnits)) lines.push_back("Flow Rate: " + number(FlowValue) + " " + FlowUnits);
    else if (full) lines.emplace_back("Flow Rate: Unspecified");
    if (PositionCode == FlowKnownPosition::Inflow && CommonStrings::IsStringDefined(TemperatureUnits))
        lines.push_back("Flow Temperature: " + number(Temperature) + " " + TemperatureUnits);
    else if (full) lines.emplace_back("Flow Temperature: Unspecified");
    lines.push_back("Fluid= " + (CommonStrings::IsStringDefined(Fluidname) ? TextBasics::trimmed(Fluidname)
                                                                          : std::string("Unspecified")));
    if (LossValue > 0.0f) lines.push_back("Loss Factor= " + number(LossValue));
    else if (full) lines.emplace_back("Loss Factor= 0");
    optimizationLines(lines, OptimizeFlag, JctCostDBDesc);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}
