/*
 * Turns the loss data of a valve based on CvLossValveType into grid rows, Model Data cells and
 * pop-up lines, and copies that data between valves. The functions keep no state of their own:
 * they read the valve and append to the caller's list or return new text, so callers decide where
 * the loss part stands among their other rows. LossType drives nearly everything: 0 is a constant
 * Cv, 1 a constant K, and 2, 3 and 5 are curves, for which CurveFitType then selects constants or
 * X-Y data. Two functions reach further: ConstraintsRow resets a program-wide action text, and
 * CopyLossModel moves the junction's raw data reference.
 */
#include "model/valves/CvLossValveDisplay.h"

#include "foundation/CRawDataManager.h"
#include "foundation/ChangeCodes.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/junctions/JunctionCurveTitles.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

namespace CvLossValveDisplay {

namespace {

// Where the decimal sign is a comma, a comma between numbers could not be told apart from it, so
// 1,5 and 2 are joined as "1,5:2" instead of "1,5,2".
std::string listSeparator() { return CommonNumbers::GetDecimalSeparator() == ',' ? ":" : ","; }

// Joins the constants without a trailing separator. No constants gives an empty string, so callers
// test the count first and print "Unspecified".
std::string joinedConstants(const CvLossValveType& valve) {
    std::string text;
    for (int16_t i = 0; i < valve.NumCurveFitConsts(); ++i)
        text += (i ? listSeparator() : std::string()) + Number(valve.CurveFitConstant(i));
    return text;
}

// The loss types whose value depends on flow or pressure. Code 4 is not among them and is treated
// like an unlisted type.
bool curveModel(int16_t lossType) { return lossType == 2 || lossType == 3 || lossType == 5; }

}  // namespace

JctEditGridRow Row(int16_t id, std::string name, std::string value) {
    JctEditGridRow row;
    row.Id = id;
    row.Name = std::move(name);
    row.Value = std::move(value);
    return row;
}

std::string Number(float value) { return CommonNumbers::textOfSingle(value); }

// Undefined units make the value meaningless, so the number is withheld as well.
std::string ValueAndUnits(float value, const std::string& units) {
    return CommonStrings::IsStringDefined(units) ? Number(value) + " " + units : std::string("Unspecified");
}

// The column version of ValueAndUnits: two cells in every case, blank instead of "Unspecified", so
// the columns stay aligned.
std::vector<std::string> ValueAndUnitsCells(float value, const std::string& units) {
    if (CommonStrings::IsStringUndefined(units)) return {"", ""};
    return {Number(value), TextBasics::trimmed(units)};
}

// Names the constraint only when there is exactly one; otherwise, zero included, just the count is
// given.
std::string ConstraintsText(const CvLossValveType& valve) {
    const int16_t count = valve.NumConstraints();
    return count == 1 ? "1 (" + valve.ConstraintName(1) + ")" : std::to_string(count);
}

// The row ids come from the caller through Numbers, so valve types with different numbering can
// share these rows. Rows without data to show are skipped rather than added empty.
void AppendLossRows(std::vector<JctEditGridRow>& rows, const CvLossValveType& valve, const Numbers& numbers) {
    const int16_t loss = valve.LossType;
    // A negative value means that no loss was entered, so no row is made. Zero passes and shows
    // "Cv = 0".
    if (loss == 0 && valve.LossValueUser() >= 0.0f)
        rows.push_back(Row(numbers.lossModel, "Constant Loss Type", "Cv = " + Number(valve.LossValueUser())));
    if (loss == 1 && valve.LossValueUser() >= 0.0f)
        rows.push_back(Row(numbers.lossModel, "Constant Loss Type", "K = " + Number(valve.LossValueUser())));
    if (curveModel(loss)) {
        rows.push_back(Row(numbers.lossModel, loss == 5 ? "Variable Cv Loss Type" : "Variable Loss Type",
                           Junction::GetCurveTitle(loss, valve.PressureType, valve.FlowType, valve.PressureUnits,
                                                   valve.FlowUnits)));
        // Type 5 is shown as interpolated data whatever its CurveFitType says. For types 2 and 3
        // the fit type decides, and an unlisted one adds no second row.
        if (loss == 5) {
            rows.push_back(Row(numbers.constants, "Values", "X-Y Interpolated"));
        } else if (valve.CurveFitType == 1 || valve.CurveFitType == -2) {
            rows.push_back(Row(numbers.constants, "Constants",
                               valve.NumCurveFitConsts() == 0 ? std::string("Unspecified") : joinedConstants(valve)));
        } else if (valve.CurveFitType == 2) {
            rows.push_back(Row(numbers.constants, "Values", "X-Y Interpolated"));
        }
    }
    if (valve.LossMultipliers && valve.LossMultipliers->NumDataPoints() > 0)
        rows.push_back(Row(numbers.multipliers, "Loss Multipliers", "Losses Change with Diameter"));
    // Types 2 and 3 share the same stored value and units; the type alone tells whether it is an
    // area or a diameter. An unlisted type adds no row.
    switch (valve.BaseAreaType()) {
    case 0: rows.push_back(Row(numbers.baseArea, "Base Area", "Upstream Pipe Area")); break;
    case 1: rows.push_back(Row(numbers.baseArea, "Base Area", "Downstream Pipe Area")); break;
    case 2: rows.push_back(Row(numbers.baseArea, "Base Area", Number(valve.BaseAreaValue()) + " " + valve.BaseAreaUnits())); break;
    case 3: rows.push_back(Row(numbers.baseArea, "Base Diameter", Number(valve.BaseAreaValue()) + " " + valve.BaseAreaUnits())); break;
    case 4: rows.push_back(Row(numbers.baseArea, "Base Area", "Upstream Pipe Area Reduced")); break;
    case 5: rows.push_back(Row(numbers.baseArea, "Base Area", "Downstream Pipe Area Reduced")); break;
    default: break;
    }
    rows.push_back(Row(numbers.cda, "CdA", ValueAndUnits(valve.RestrictedArea(), valve.RestrictedAreaUnits())));
}

JctEditGridRow ConstraintsRow(const CvLossValveType& valve, int16_t id) {
    // Puts the shared constraint action back to choice 0 before the row takes its text from it, so
    // the row and the program-wide table agree.
    JunctionsProgramState().JctGlobalEditActions[kConstraintListAction] = CommonStrings::GetGlobalEditActionText(0);
    JctEditGridRow row = Row(id, "# Constraints", ConstraintsText(valve));
    row.Action = JunctionsProgramState().JctGlobalEditActions[kConstraintListAction];
    row.ActionCode = static_cast<int16_t>(kConstraintListAction);
    return row;
}

// Each list must be as long as the one LossCells returns for the same group: one, one, four and
// five columns.
std::vector<std::string> LossHeadings(int16_t group) {
    switch (group) {
    case 102: return {"Loss\r\nModel"};
    case 103: return {"Loss\r\nValue"};
    case 104: return {"Independent\r\nVariable", "Ind. Variable\r\nUnits", "Dependent\r\nVariable", "Dep. Variable\r\nUnits"};
    case 105: {
        std::vector<std::string> headings;
        // Yields the five headings that end in a to e, matching the five constants in LossCells.
        for (char c = 'a'; c <= 'e'; ++c) headings.push_back(std::string("Loss\r\nConstant ") + c);
        return headings;
    }
    default: return {};
    }
}

// An unlisted loss type still returns the full number of cells, blank, so that later columns keep
// their place.
std::vector<std::string> LossCells(const CvLossValveType& valve, int16_t group) {
    const int16_t loss = valve.LossType;
    switch (group) {
    case 102:
        switch (loss) {
        // Here a Cv must be above zero to count as entered, and group 103 applies the same test,
        // so both columns are blank together.
        case 0: return {valve.LossValueUser() > 0.0f ? "Cv Constant" : ""};
        case 1: return {"K Constant"};
        case 2: return {"K Variable"};
        case 3: return {"Resistance Curve"};
        case 5: return {"Cv Variable"};
        default: return {""};
        }
    case 103:
        if (loss == 0) return {valve.LossValueUser() > 0.0f ? Number(valve.LossValueUser()) : std::string()};
        if (loss == 1) return {Number(valve.LossValueUser())};
        return {curveModel(loss) ? "Variable" : ""};
    case 104: {
        if (!curveModel(loss)) return {"", "", "", ""};
        const std::string pressureKind = valve.PressureType != 0 ? "Pressure Loss" : "Head Loss";
        // For a Cv curve the pressure loss is the independent variable and Cv the result, so the
        // flow type plays no part and the function returns before looking at it.
        if (loss == 5) return {pressureKind, TextBasics::trimmed(valve.PressureUnits), "Cv", "None"};
        std::vector<std::string> cells;
        switch (valve.FlowType) {
        case 0: cells = {"Vol. Flow Rate", TextBasics::trimmed(valve.FlowUnits)}; break;
        case 1: cells = {"Mass Flow Rate", TextBasics::trimmed(valve.FlowUnits)}; break;
        case 2: cells = {"Velocity", TextBasics::trimmed(valve.FlowUnits)}; break;
        default: cells = {"Reynolds No.", "None"}; break;
        }
        // The first two cells hold the flow side and this adds the result side. K has no units,
        // while the other remaining type, 3, gives a pressure or head loss with its units.
        if (loss == 2) cells.insert(cells.end(), {"K", "None"});
        else cells.insert(cells.end(), {pressureKind, TextBasics::trimmed(valve.PressureUnits)});
        return cells;
    }
    case 105: {
        // Starts with five blank cells, which is also the answer for constant losses and for fit
        // types not handled below.
        std::vector<std::string> cells(5);
        if (!curveModel(loss)) return cells;
        for (int16_t i = 0; i < 5; ++i) {
            if (valve.CurveFitType == 1 || valve.CurveFitType == -2)
                cells[static_cast<size_t>(i)] = i < valve.NumCurveFitConsts() ? Number(valve.CurveFitConstant(i)) : std::string("0");
            else if (valve.CurveFitType == 2)
                cells[static_cast<size_t>(i)] = "XY-Data";
        }
        return cells;
    }
    default: return {};
    }
}

std::vector<std::string> RestrictedAreaHeadings() { return {"Restricted\r\nArea", "Restricted\r\nArea Units"}; }
std::vector<std::string> BaseAreaHeadings() { return {"Base Area", "Base Area\r\nUnits"}; }

// Only types 2 and 3 have a number and units. The pipe-based types put their description in the
// first cell and leave the units blank.
std::vector<std::string> BaseAreaCells(const CvLossValveType& valve) {
    switch (valve.BaseAreaType()) {
    case 0: return {"Upstream Pipe", ""};
    case 1: return {"Downstream Pipe", ""};
    case 2:
    case 3: return {Number(valve.BaseAreaValue()), TextBasics::trimmed(valve.BaseAreaUnits())};
    case 4: return {"Upstream Pipe Reduced", ""};
    case 5: return {"Downstream Pipe Reduced", ""};
    default: return {"", ""};
    }
}

// Appends the pop-up lines in a fixed order: loss, multipliers, base area, the caller's own line,
// then CdA. The short text leaves out what is merely a default or unspecified.
void AppendLossLines(std::vector<std::string>& lines, const CvLossValveType& valve, bool full, const std::string& between) {
    const int16_t loss = valve.LossType;
    if (loss == 0) {
        if (valve.LossValueUser() >= 0.0f) lines.push_back("Cv= " + Number(valve.LossValueUser()));
        if (valve.RestrictedArea() >= 0.0f) lines.push_back("Xt= " + Number(valve.RestrictedArea()));
        if (full) {
            if (valve.FD >= 0.0f) lines.push_back("FD= " + Number(valve.FD));
            if (valve.FL >= 0.0f) lines.push_back("FL= " + Number(valve.FL));
            if (CommonStrings::IsStringDefined(valve.IDUnits()))
                lines.push_back("Valve Diameter= " + Number(valve.ID()) + " " + valve.IDUnits());
        }
    } else if (loss == 1) {
        if (valve.LossValueUser() >= 0.0f) lines.push_back("K= " + Number(valve.LossValueUser()));
    } else if (curveModel(loss)) {
        lines.push_back(Junction::GetVariableCurveTitle(loss, valve.PressureType, valve.FlowType, valve.PressureUnits,
                                                        valve.FlowUnits));
        // A curve takes two lines in every case, its title and this one. An unlisted fit type
        // therefore adds an empty line instead of none.
        if (valve.CurveFitType == 1 || valve.CurveFitType == -2)
            lines.push_back("Constants= " + (valve.NumCurveFitConsts() == 0 ? std::string("Unspecified") : joinedConstants(valve)));
        else if (valve.CurveFitType == 2)
            lines.emplace_back("Loss Data: X-Y Interpolated");
        else
            lines.emplace_back();
    }
    if (full && valve.LossMultipliers && valve.LossMultipliers->NumDataPoints() > 0)
        lines.emplace_back("Losses Change with Diameter");
    // The short text mentions the base area only when the user gave a value for it, as types 2 and
    // 3 do. The empty default line can therefore appear only in the full text.
    if (full || valve.BaseAreaType() == 2 || valve.BaseAreaType() == 3) {
        switch (valve.BaseAreaType()) {
        case 0: lines.emplace_back("Base Area= Upstream Pipe Area"); break;
        case 1: lines.emplace_back("Base Area= Downstream Pipe Area"); break;
        case 2: lines.push_back("Base Area= " + Number(valve.BaseAreaValue()) + " " + valve.BaseAreaUnits()); break;
        case 3: lines.push_back("Base Diameter= " + Number(valve.BaseAreaValue()) + " " + valve.BaseAreaUnits()); break;
        case 4: lines.emplace_back("Base Area= Upstream Pipe Area Reduced"); break;
        case 5: lines.emplace_back("Base Area= Downstream Pipe Area Reduced"); break;
        default: lines.emplace_back(); break;
        }
    }
    // Lets a valve type place one line of its own before CdA; an empty string adds nothing.
    if (!between.empty()) lines.push_back(between);
    if (CommonStrings::IsStringDefined(valve.RestrictedAreaUnits()))
        lines.push_back("CdA= " + Number(valve.RestrictedArea()) + " " + TextBasics::trimmed(valve.RestrictedAreaUnits()));
    else if (full)
        lines.emplace_back("CdA= Unspecified");
}

std::string ConstraintsLine(const CvLossValveType& valve) {
    const int16_t count = valve.NumConstraints();
    return "# Constraints= " + std::to_string(count) + (count == 1 ? " (" + valve.ConstraintName(1) + ")" : std::string());
}

// Copies the loss definition and then, if needed, moves the junction to the source's raw data set.
// Base area, restricted area, loss multipliers, FD and FL are not copied here and keep the
// target's values.
void CopyLossModel(CRawDataManager* rawData, CvLossValveType& valve, const CvLossValveType& source,
                   const CJctCommon& SourceJct) {
    valve.LossType = source.LossType;
    valve.PressureType = source.PressureType;
    valve.FlowType = source.FlowType;
    valve.PressureUnits = source.PressureUnits;
    valve.FlowUnits = source.FlowUnits;
    valve.MaxGraphX = source.MaxGraphX;
    valve.CurveFitType = source.CurveFitType;
    // The count is set before the constants are filled in, and the loop runs over the source's
    // count, so both valves end with the same number of them.
    valve.NumCurveFitConsts(source.NumCurveFitConsts());
    for (int16_t i = 0; i < source.NumCurveFitConsts(); ++i) valve.CurveFitConstant(i, source.CurveFitConstant(i));
    valve.LossValueUser(source.LossValueUser());
    CJctCommon* parent = valve.ParentJunction();
    // With the same data set on both sides the reference is left as it is. The loss fields above
    // have already been copied by then, so this return skips only the raw data part.
    if (!parent || parent == &SourceJct || parent->RawDataFileName == SourceJct.RawDataFileName) return;
    // The junction lets go of its own curve data set before it takes the source's.
    const JctScenarios* scenarios = Link<JctScenarios>::get();
    // The old name is the key for the release, so this has to run before the name is overwritten
    // below. An undefined name means there is no reference to give back, and without scenarios
    // index 0 is used.
    if (rawData && CommonStrings::IsStringDefined(parent->RawDataFileName))
        rawData->RemoveRawDataReference(parent->RawDataFileName, parent->Number(),
                                        scenarios ? scenarios->CurrentScenarioIndex() : 0);
    parent->RawDataFileName = SourceJct.RawDataFileName;
    // Runs after the name has changed, so the reference is registered for the new data set under
    // this junction's number.
    valve.UpdateRawDataRefs(rawData, parent->RawDataFileName, parent->Number());
}

// Hands over only the source's constraint names; how they are combined with the valve's own is
// left to the shared helper, which the control valve's copy uses too.
void CopyConstraints(CvLossValveType& valve, const CvLossValveType& source) {
    CopyConstraintsByGlobalEditAction(valve, source.ConstraintNames());
}

}  // namespace CvLossValveDisplay
