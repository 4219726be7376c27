// What the tee or wye, the separator and the dead end show outside their dialogs: global-edit rows, the tee's
// Model Data columns and their pop-up lines.
#include "foundation/CommonStrings.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctSimpleTypes.h"

#include <cstdlib>

namespace {

// Sets only these three fields; the rest of the row, such as its Group mark, keeps its default.
// The strings are taken by value so they can be moved into the row.
JctEditGridRow gridRow(int16_t id, std::string name, std::string value) {
    JctEditGridRow row;
    row.Id = id;
    row.Name = std::move(name);
    row.Value = std::move(value);
    return row;
}

// A code outside 0..3 gives an empty text, which the grid rows take as "no row" and the pop-up
// shows as a blank line.
std::string teeTypeText(int16_t type) {
    switch (type) {
    case 0: return "Tee - Sharp, Straight Run";
    case 1: return "Tee - Rounded, Straight Run";
    case 2: return "Tee - Sharp Area Change Run";
    case 3: return "Symmetrical Wye";
    default: return {};
    }
}

// The same geometry in a Model Data cell, where the column is narrow.
std::string teeTypeCellText(int16_t type) {
    switch (type) {
    case 0: return "Sharp Straight";
    case 1: return "Round Straight";
    case 2: return "Area Change";
    case 3: return "Sym. Wye";
    default: return {};
    }
}

// Callers test the result for empty to detect a code outside 0..2, so a new loss type needs its
// text here before its grid row appears.
std::string teeLossTypeText(int16_t lossType) {
    switch (lossType) {
    case 0: return "Noriel 2.0 (post-loss)";
    case 1: return "Detailed";
    case 2: return "Simple (no loss)";
    default: return {};
    }
}

// The choice rests on the level's text, not on the flag: flag 2 reads "Cost Report Only" and so
// brings the cost line with it, even when the description is empty. Both pop-ups end with these
// lines.
void simpleTypesDisplayOptimizationLines(std::vector<std::string>& lines, int16_t optimizeFlag, const std::string& costDescription) {
    const std::string level = JctOptimizationLevelText(optimizeFlag);
    lines.push_back("Optimization Level= " + level);
    if (level != "None") lines.push_back("Cost Database= " + costDescription);
}

}  // namespace

// Collects the tee's own rows, leaving out those without a value, and passes them to
// JctTypeGridPattern with 106 as the id of the optimization level row. The ids agree with the
// Model Data parameter numbers below; the pipes, 104, have no row here.
std::vector<JctEditGridRow> CJctTeeWye::JctTypeGridRows(const CJctCommon& Parent) const {
    std::vector<JctEditGridRow> own;
    if (const std::string type = teeTypeText(TYType); !type.empty()) own.push_back(gridRow(102, "Type", type));
    // An angle of 0 counts as not given and gets no row.
    if (Angle > 0) own.push_back(gridRow(103, "Angle", std::to_string(Angle) + " degrees"));
    if (const std::string loss = teeLossTypeText(LossType); !loss.empty()) own.push_back(gridRow(105, "Loss Type", loss));
    return JctTypeGridPattern(Parent, "Tee/Wye Model", std::move(own), {}, 106, OptimizeFlag);
}

// The parameter numbers must stay in step with JctTypeMDCells, which answers each one with a
// single cell. An unknown number gives an empty list, not a blank heading.
std::vector<std::string> CJctTeeWye::JctTypeMDHeadings(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return {"Tee/Wye\r\nType"};
    case 103: return {"Angle"};
    case 104: return {"Pipes\r\nA, B, C"};
    case 105: return {"Loss\r\nType"};
    case 106: return {"Optimization\r\nLevel"};
    case 107: return {"Jct. Cost\r\nDatabase"};
    default: return {};
    }
}

// A known parameter without a value still gives one blank cell, so the cell count matches the
// heading count; only an unknown number gives an empty list.
std::vector<std::string> CJctTeeWye::JctTypeMDCells(const CJctCommon& Parent, int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return {teeTypeCellText(TYType)};
    case 103: return {Angle > 0 ? std::to_string(Angle) : std::string()};
    case 104: {
        // Legs in their fixed positions, numbers without their signs; an empty leg shows "None".
        std::string legs;
        // Pipes 4 and -6 with nothing on the third leg give "4, 6, None"; the separator goes in
        // before legs 2 and 3 only.
        for (int16_t leg = 1; leg <= 3; ++leg) {
            const int16_t number = Parent.PipeNumber(leg);
            if (leg > 1) legs += ", ";
            legs += number == 0 ? std::string("None") : std::to_string(std::abs(number));
        }
        return {legs};
    }
    case 105: return {teeLossTypeText(LossType)};
    case 106: return {JctOptimizationLevelText(OptimizeFlag)};
    case 107: return {JctCostDBDesc};
    default: return {};
    }
}

// Not const, since it also stores the number of lines it returns. The pipe lines are added for
// TypeFlag 0 alone.
std::vector<std::string> CJctTeeWye::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    std::vector<std::string> lines;
    // Added even when empty: an unknown type leaves a blank first line, and an unknown loss type
    // likewise keeps its own blank line below.
    lines.push_back(teeTypeText(TYType));
    if (Angle >= 1) lines.push_back("Angle= " + std::to_string(Angle) + " degrees");
    const std::string loss = teeLossTypeText(LossType);
    lines.push_back(loss.empty() ? std::string() : "Loss Type= " + loss);
    if (TypeFlag == 0) {
        static const char* const kLegs[] = {"Pipe A: ", "Pipe B: ", "Pipe C: "};
        for (int16_t leg = 1; leg <= 3; ++leg) {
            const int16_t number = Parent.PipeNumber(leg);
            // The label follows the leg's position, not the count of lines so far: with leg 2
            // empty, legs 1 and 3 still read "Pipe A" and "Pipe C". Legs count from 1, the label
            // array from 0.
            if (number != 0) lines.push_back(kLegs[leg - 1] + std::to_string(std::abs(number)));
        }
    }
    simpleTypesDisplayOptimizationLines(lines, OptimizeFlag, JctCostDBDesc);
    // Taken after the last line is added, so blank lines count too.
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

// Unlike the tee, the separator keeps its own two rows when they have no value and shows "None" in
// them.
std::vector<JctEditGridRow> CJctSeparator::JctTypeGridRows(const CJctCommon& Parent) const {
    std::vector<JctEditGridRow> own;
    own.push_back(gridRow(104, "Number of Species", NumSpecies() < 1 ? std::string("None") : std::to_string(NumSpecies())));
    own.push_back(gridRow(103, "Flowrate Units", CommonStrings::IsStringDefined(FlowrateUnits) ? FlowrateUnits : std::string("None")));
    std::vector<JctEditGridRow> optional;
    const int16_t condition = Parent.SpecialCondition();
    // Any condition other than 0 or 1 gets no row at all.
    if (condition == 0 || condition == 1)
        optional.push_back(gridRow(101, "Special Condition", condition == 1 ? "No Separation" : "None"));
    return JctTypeGridPattern(Parent, "Separator Model", std::move(own), std::move(optional), 105, OptimizeFlag);
}

// TypeFlag 2 asks for the full form, which spells out unset values; any other flag drops those
// lines. A separator with nothing set gives four lines in the full form and only the optimization
// level otherwise.
std::vector<std::string> CJctSeparator::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    if (Parent.SpecialCondition() == 1) lines.emplace_back("Special Condition: No Separation");
    else if (Parent.SpecialCondition() == 0 && full) lines.emplace_back("Special Condition: None");
    if (NumSpecies() >= 1) lines.push_back("Number of Species= " + std::to_string(NumSpecies()));
    else if (full) lines.emplace_back("Number of Species= 0");
    if (CommonStrings::IsStringDefined(FlowrateUnits)) lines.push_back("Flowrate Units= " + FlowrateUnits);
    else if (full) lines.emplace_back("Flowrate Units= None");
    simpleTypesDisplayOptimizationLines(lines, OptimizeFlag, JctCostDBDesc);
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

// With an empty model name and no rows of its own, the dead end adds just the optimization part,
// its level row having id 102.
std::vector<JctEditGridRow> CJctDeadEnd::JctTypeGridRows(const CJctCommon& Parent) const {
    return JctTypeGridPattern(Parent, "", {}, {}, 102, OptimizeFlag);
}
