// What the bend and the area change show outside their dialogs: global-edit rows, Model Data columns and pop-up
// lines.
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctAreaChange.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctElbow.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/junctions/JunctionsState.h"

#include <cstdio>

namespace {

// Values reach the grid rows, Model Data cells and pop-up lines through this one conversion, so a
// loss or an area reads the same in all three. Angles in the Model Data cells are the exception
// and go through angleText.
std::string fittingDisplayNumber(float value) { return CommonNumbers::textOfSingle(value); }

// An angle as "##0.###": up to three decimals, without trailing zeros.
std::string angleText(float value) {
    // 64 characters hold the longest result, since the largest float has 39 digits before the
    // point.
    char text[64];
    std::snprintf(text, sizeof text, "%.3f", static_cast<double>(value));
    std::string shown = text;
    while (!shown.empty() && shown.back() == '0') shown.pop_back();
    // Comes after the zeros are gone: 22.5 goes from "22.500" to "22.5", and 90 from "90.000" over
    // "90." to "90". The point stops the loop above, which is why the zero of 90 itself survives.
    if (!shown.empty() && shown.back() == '.') shown.pop_back();
    return shown;
}

// Sets just the three basic fields; a row that offers an action, such as the bend's constraints,
// gets its other fields from the caller.
JctEditGridRow gridRow(int16_t id, std::string name, std::string value) {
    JctEditGridRow row;
    row.Id = id;
    row.Name = std::move(name);
    row.Value = std::move(value);
    return row;
}

// The units tell whether a value was entered: without defined units the result is "Unspecified"
// whatever number is stored, while 2 with "in2" gives "2 in2".
std::string fittingDisplayValueAndUnits(float value, const std::string& units) {
    return CommonStrings::IsStringDefined(units) ? fittingDisplayNumber(value) + " " + units : std::string("Unspecified");
}

// The basis row of the grid (107); none for an unknown kind.
void basisRow(std::vector<JctEditGridRow>& rows, const JctFittingBase& fitting) {
    const int16_t kind = fitting.BaseAreaType();
    std::string value;
    switch (kind) {
    case FittingBaseArea::UpstreamPipe: value = "Upstream Pipe Area"; break;
    case FittingBaseArea::DownstreamPipe: value = "Downstream Pipe Area"; break;
    case FittingBaseArea::GivenArea:
    case FittingBaseArea::GivenDiameter: value = fittingDisplayNumber(fitting.BaseAreaValue()) + " " + fitting.BaseAreaUnits(); break;
    case FittingBaseArea::UpstreamPipeReduced: value = "Upstream Pipe Area Reduced"; break;
    case FittingBaseArea::DownstreamPipeReduced: value = "Downstream Pipe Area Reduced"; break;
    default: return;
    }
    // An unknown kind has returned by now, so no row with an empty value is added. Area and
    // diameter share the value text, and only this name tells them apart: 4 inches as a diameter
    // gives "Base Diameter" with "4 inches".
    rows.push_back(gridRow(107, kind == FittingBaseArea::GivenDiameter ? "Base Diameter" : "Base Area", value));
}

// Returns two cells for each kind, the unknown ones included, to match the two entries of
// basisHeadings. For a pipe basis the units column is blank or says "Reduced".
std::vector<std::string> basisCells(const JctFittingBase& fitting) {
    switch (fitting.BaseAreaType()) {
    case FittingBaseArea::UpstreamPipe: return {"Upstream Pipe", ""};
    case FittingBaseArea::DownstreamPipe: return {"Downstream Pipe", ""};
    case FittingBaseArea::GivenArea:
    case FittingBaseArea::GivenDiameter:
        return {fittingDisplayNumber(fitting.BaseAreaValue()), TextBasics::trimmed(fitting.BaseAreaUnits())};
    case FittingBaseArea::UpstreamPipeReduced: return {"Upstream Pipe", "Reduced"};
    case FittingBaseArea::DownstreamPipeReduced: return {"Downstream Pipe", "Reduced"};
    default: return {"", ""};
    }
}

void basisLine(std::vector<std::string>& lines, const JctFittingBase& fitting, bool full) {
    const int16_t kind = fitting.BaseAreaType();
    // The short form leaves out a kind below GivenArea or above DownstreamPipeReduced. The range
    // test relies on the numeric order of the FittingBaseArea values, so a new kind has to be
    // numbered with this in mind.
    if (!full && (kind < FittingBaseArea::GivenArea || kind > FittingBaseArea::DownstreamPipeReduced)) return;
    switch (kind) {
    case FittingBaseArea::UpstreamPipe: lines.emplace_back("Base Area= Upstream Pipe Area"); break;
    case FittingBaseArea::DownstreamPipe: lines.emplace_back("Base Area= Downstream Pipe Area"); break;
    case FittingBaseArea::GivenArea:
        lines.push_back("Base Area= " + fittingDisplayNumber(fitting.BaseAreaValue()) + " " + fitting.BaseAreaUnits());
        break;
    case FittingBaseArea::GivenDiameter:
        lines.push_back("Base Diameter= " + fittingDisplayNumber(fitting.BaseAreaValue()) + " " + fitting.BaseAreaUnits());
        break;
    case FittingBaseArea::UpstreamPipeReduced: lines.emplace_back("Base Area= Upstream Pipe Area Reduced"); break;
    case FittingBaseArea::DownstreamPipeReduced: lines.emplace_back("Base Area= Downstream Pipe Area Reduced"); break;
    default: break;
    }
}

// Undefined units give two blank cells, not the "Unspecified" of the grid row, and the count still
// matches cdaHeadings.
std::vector<std::string> cdaCells(const JctFittingBase& fitting) {
    if (CommonStrings::IsStringUndefined(fitting.RestrictedAreaUnits())) return {"", ""};
    return {fittingDisplayNumber(fitting.RestrictedArea()), TextBasics::trimmed(fitting.RestrictedAreaUnits())};
}

// A missing CdA is mentioned in the full form only; the short form drops the line.
void cdaLine(std::vector<std::string>& lines, const JctFittingBase& fitting, bool full) {
    if (CommonStrings::IsStringDefined(fitting.RestrictedAreaUnits()))
        lines.push_back("CdA= " + fittingDisplayNumber(fitting.RestrictedArea()) + " " + fitting.RestrictedAreaUnits());
    else if (full) lines.emplace_back("CdA= Unspecified");
}

// Zero and negative values, including the -1 that stands for an unspecified loss, give no line in
// the short form and "Loss Factor= 0" in the full one.
void lossLine(std::vector<std::string>& lines, float loss, bool full) {
    if (loss > 0.0f) lines.push_back("Loss Factor= " + fittingDisplayNumber(loss));
    else if (full) lines.emplace_back("Loss Factor= 0");
}

// The cost database line hangs on the level's text being other than "None", so a change to that
// wording in JctOptimizationLevelText would make the line appear for junctions without
// optimization.
void fittingDisplayOptimizationLines(std::vector<std::string>& lines, int16_t optimizeFlag, const std::string& costDescription) {
    const std::string level = JctOptimizationLevelText(optimizeFlag);
    lines.push_back("Optimization Level= " + level);
    if (level != "None") lines.push_back("Cost Database= " + costDescription);
}

// The number of headings must equal the number of cells from cdaCells, and that of basisHeadings
// the number from basisCells; change them in pairs.
std::vector<std::string> cdaHeadings() { return {"CdA", "CdA\r\nUnits"}; }
std::vector<std::string> basisHeadings() { return {"Base Area", "Base Area\r\nUnits"}; }

// Serves the grid and the pop-up; JctTypeMDCells keeps its own table of names. Type 3 and any
// value outside 0 to 2 fall to the default.
std::string bendTypeText(int16_t type) {
    switch (type) {
    case 0: return "Smooth Bend";
    case 1: return "Knee, Threaded";
    case 2: return "Mitre";
    default: return "User Specified";
    }
}

// The name is added for exactly one constraint, as in "1 (Budget)"; three give "3". Constraint
// names are numbered from 1.
std::string constraintsText(const CJctElbow& bend) {
    const int16_t count = bend.NumConstraints();
    return count == 1 ? "1 (" + bend.ConstraintName(1) + ")" : std::to_string(count);
}

}  // namespace

// ---- Bend ----

std::vector<JctEditGridRow> CJctElbow::JctTypeGridRows(const CJctCommon& Parent) const {
    // Collects the bend's own rows in display order, which is not the order of their ids (110
    // comes before 107), and hands them to JctTypeGridPattern. The constraint row is appended to
    // its result and so ends the grid.
    std::vector<JctEditGridRow> own;
    own.push_back(gridRow(102, "Bend Type", bendTypeText(ElbowType())));
    if (ElbowType() == 0 && R_D() > 0.0f) own.push_back(gridRow(103, "r/D", fittingDisplayNumber(R_D())));
    own.push_back(gridRow(104, "Angle", fittingDisplayNumber(Angle())));
    // Only types above 2 show a loss row, and -1 is the mark for a loss not yet given.
    if (ElbowType() > 2)
        own.push_back(gridRow(105, "Loss Factor", LossValueUser() == -1.0f ? std::string("Unspecified") : fittingDisplayNumber(LossValueUser())));
    // The multipliers may be absent, so the pointer is tested before its point count is read.
    if (LossMultipliers() && LossMultipliers()->NumDataPoints() > 0)
        own.push_back(gridRow(110, "Loss Multipliers", "Losses Change with Diameter"));
    basisRow(own, *this);
    own.push_back(gridRow(106, "CdA", fittingDisplayValueAndUnits(RestrictedArea(), RestrictedAreaUnits())));
    std::vector<JctEditGridRow> rows = JctTypeGridPattern(Parent, "Bend Model", std::move(own), {}, 108, OptimizeFlag);
    // The constraint row offers its action list; the window starts it at "Replace With".
    JunctionsProgramState().JctGlobalEditActions[kConstraintListAction] = "Replace With";
    JctEditGridRow constraints = gridRow(109, "# Constraints", constraintsText(*this));
    constraints.Action = JunctionsProgramState().JctGlobalEditActions[kConstraintListAction];
    // The same index that picks the action text goes into the row, which keeps the code and the
    // text in step.
    constraints.ActionCode = static_cast<int16_t>(kConstraintListAction);
    rows.push_back(constraints);
    return rows;
}

// Each code must give as many headings here as JctTypeMDCells gives cells. Codes are local to the
// junction type: 109 is the constraints for a bend and the cost database for an area change.
std::vector<std::string> CJctElbow::JctTypeMDHeadings(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return {"Type"};
    case 103: return {"R/D"};
    case 104: return {"Angle\r\n(Degrees)"};
    case 105: return {"Loss\r\nFactor"};
    case 106: return cdaHeadings();
    case 107: return basisHeadings();
    case 108: return {"Optimization\r\nLevel"};
    case 109: return {"Constraints"};
    case 111: return {"Jct. Cost\r\nDatabase"};
    default: return {};
    }
}

std::vector<std::string> CJctElbow::JctTypeMDCells(const CJctCommon&, int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: {
        static const char* const kTypes[] = {"Smooth Bend", "Standard Elbow", "Mitre Bend", "Custom"};
        // The range test guards the four-entry table; a type outside 0 to 3 gives a blank cell.
        return {ElbowType() >= 0 && ElbowType() <= 3 ? kTypes[ElbowType()] : ""};
    }
    // An empty string still makes one cell, as the single heading requires; returning {} would
    // make none.
    case 103: return {ElbowType() == 0 && R_D() > 0.0f ? fittingDisplayNumber(R_D()) : std::string()};
    case 104: return {Angle() > 0.0f ? angleText(Angle()) : std::string()};
    // The bend type is not consulted here, unlike in the grid. A loss of 0 is shown and -1 leaves
    // the cell blank.
    case 105: return {LossValueUser() >= 0.0f ? fittingDisplayNumber(LossValueUser()) : std::string()};
    case 106: return cdaCells(*this);
    case 107: return basisCells(*this);
    case 108: return {JctOptimizationLevelText(OptimizeFlag)};
    case 109: {
        std::string names;
        // The separator goes in front of each name but the first, so two names A and B give "A, B"
        // with nothing to trim at the end.
        for (int16_t i = 1; i <= NumConstraints(); ++i) names += (i > 1 ? ", " : "") + ConstraintName(i);
        return {names.empty() ? std::string("None") : names};
    }
    case 111: return {JctCostDBDesc};
    default: return {};
    }
}

std::vector<std::string> CJctElbow::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon&) {
    // TypeFlag 2 asks for the full form, which also states what is unspecified or zero; any other
    // value gives the short form.
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    lines.push_back("Bend Type: " + bendTypeText(ElbowType()));
    if (ElbowType() == 0 && R_D() > 0.0f) lines.push_back("r/D= " + fittingDisplayNumber(R_D()));
    lines.push_back("Angle= " + fittingDisplayNumber(Angle()));
    lossLine(lines, LossValueUser(), full);
    if (full && LossMultipliers() && LossMultipliers()->NumDataPoints() > 0) lines.emplace_back("Losses Change with Diameter");
    basisLine(lines, *this, full);
    cdaLine(lines, *this, full);
    fittingDisplayOptimizationLines(lines, OptimizeFlag, JctCostDBDesc);
    lines.push_back("# Constraints= " + std::to_string(NumConstraints()) +
                    (NumConstraints() == 1 ? " (" + ConstraintName(1) + ")" : std::string()));
    // Stored for use outside this method, so it has to follow the last line added. It is also why
    // the method is not const.
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

// ---- Area change ----

std::vector<JctEditGridRow> CJctAreaChange::JctTypeGridRows(const CJctCommon& Parent) const {
    std::vector<JctEditGridRow> own;
    own.push_back(gridRow(102, "Geometry", ACType == 0 ? "Conical" : ACType == 1 ? "Abrupt" : "User Specified"));
    // The row needs an angle above zero; the -1 of an area change without an angle hides it.
    if (Angle > 0.0f) own.push_back(gridRow(103, "Angle", fittingDisplayNumber(Angle) + " degrees"));
    if (ACType > 1)
        own.push_back(gridRow(104, "Loss Factor", LossValueUser() == -1.0f ? std::string("Unspecified") : fittingDisplayNumber(LossValueUser())));
    basisRow(own, *this);
    own.push_back(gridRow(106, "CdA", fittingDisplayValueAndUnits(RestrictedArea(), RestrictedAreaUnits())));
    // Row 105 is not among these: the contraction or expansion appears in the Model Data cells and
    // the pop-up. No constraint row is added after the pattern either.
    return JctTypeGridPattern(Parent, "Area Change Model", std::move(own), {}, 108, OptimizeFlag);
}

std::vector<std::string> CJctAreaChange::JctTypeMDHeadings(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return {"Type"};
    case 103: return {"Angle"};
    case 104: return {"Loss\r\nFactor"};
    case 105: return {"Geometry"};
    case 106: return cdaHeadings();
    case 107: return basisHeadings();
    case 108: return {"Optimization\r\nLevel"};
    case 109: return {"Jct. Cost\r\nDatabase"};
    default: return {};
    }
}

std::vector<std::string> CJctAreaChange::JctTypeMDCells(const CJctCommon&, int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return {ACType == 0 ? "Conical" : ACType == 1 ? "Abrupt" : "Custom"};
    // An angle of 0 is shown as "0" here, while the grid and the pop-up leave it out; a negative
    // one gives a blank cell.
    case 103: return {Angle >= 0.0f ? angleText(Angle) : std::string()};
    case 104: return {LossValueUser() >= 0.0f ? fittingDisplayNumber(LossValueUser()) : std::string()};
    case 105:
        return {Transition == AreaChangeTransition::Contraction ? "Contraction"
                : Transition == AreaChangeTransition::Expansion ? "Expansion"
                                                                : "Unspecified"};
    case 106: return cdaCells(*this);
    case 107: return basisCells(*this);
    case 108: return {JctOptimizationLevelText(OptimizeFlag)};
    case 109: return {JctCostDBDesc};
    default: return {};
    }
}

std::vector<std::string> CJctAreaChange::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon&) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    const bool contraction = Transition == AreaChangeTransition::Contraction;
    const bool expansion = Transition == AreaChangeTransition::Expansion;
    // Stays in place unless the type is 0 or 1 and the transition is known, because the texts
    // below need both parts: type 1 with a contraction gives "Abrupt Contraction".
    std::string geometry = "User Specified";
    if (ACType == 0 && (contraction || expansion)) geometry = contraction ? "Conical Contraction" : "Conical Expansion";
    if (ACType == 1 && (contraction || expansion)) geometry = contraction ? "Abrupt Contraction" : "Abrupt Expansion";
    lines.push_back("Geometry: " + geometry);
    if (Angle > 0.0f) lines.push_back("Angle= " + fittingDisplayNumber(Angle) + " degrees");
    lossLine(lines, LossValueUser(), full);
    basisLine(lines, *this, full);
    cdaLine(lines, *this, full);
    fittingDisplayOptimizationLines(lines, OptimizeFlag, JctCostDBDesc);
    // Taken after the last line is added, so the count always equals the size of the list
    // returned.
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}
