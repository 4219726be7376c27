// CJctSpray: connection and property checks, one-parameter global-edit changes, the pop-up lines and the Model
// Data cells.
#include "model/components/CJctSpray.h"

#include "foundation/CRawDataManager.h"
#include "foundation/ChangeCodes.h"
#include "foundation/NumberText.h"
#include "model/components/LossComponentType.h"
#include "model/components/LossCurveTitles.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionLinks.h"
#include "foundation/TextBasics.h"
#include "units/UnitsPressureTemperature.h"
#include "foundation/FoundationState.h"

#include <cstdlib>

using CommonStrings::IsStringDefined;

namespace {

std::string jctSprayChecksNumber(float v) { return CommonNumbers::textOfSingle(v); }

std::string joinedConstants(const ComponentLossData& loss) {
    return LossCurveTitles::JoinedConstants(loss, loss.NumCurveFitConsts);
}

}  // namespace

bool CJctSpray::JctConnectionsOK(CJctCommon& Parent) {
    // The parent's count is taken over even when it is out of range, because the per-pipe getters
    // and setters are bounded by NumJctTypePipes. The check then fails for 0 pipes or for 5.
    if (NumJctTypePipes != Parent.NumberOfPipes()) NumJctTypePipes = Parent.NumberOfPipes();
    const bool ok = Parent.NumberOfPipes() >= 1 && Parent.NumberOfPipes() <= kMaxPipes;
    AddDefinedItem("Pipe Connections", ok);
    return ok;
}

bool CJctSpray::JctPropertiesOK(CJctCommon& Parent, const CRawDataManager* rawData, bool /*AllowExtendedResults*/) {
    bool ok = true;
    // Lists an item and folds it into the result. There is no early exit, so one pass records the
    // state of each item that applies, even after the first one fails.
    auto item = [&](const std::string& text, bool defined) {
        AddDefinedItem(text, defined);
        ok = ok && defined;
    };
    // The solver reads an undefined unit text (empty, "(None)", "NA" as much as "None") as no exit state and
    // would discharge into 0 psia, so the checks use the same test.
    item("Exit Pressure", IsStringDefined(ExitPressureUnits));
    item("Exit Temperature", IsStringDefined(ExitTemperatureUnits));
    if (SprayType == SprayKind::Sparger) item("Number of Sparger Holes", SpargerHoles > 0);
    if (LossType == SprayLoss::DischargeCoefficient) {
        // Two items share one label: the coefficient must be positive and the flow area must have
        // units. Either one failing makes the junction incomplete.
        item("Loss Value", LossValue > 0.0f);
        item("Loss Value", IsStringDefined(FlowAreaUnits));
    } else if (LossType == SprayLoss::ResistanceCurve) {
        bool defined = false;
        // An interpolated curve is complete when its data set holds a curve. Otherwise one nonzero
        // constant is enough: 0, 0, 0.5 passes, while all zeros or a count of 0 fails.
        if (CurveFitType == 2) {
            defined = JctDataSetHasCurve(rawData, Parent.RawDataFileName);
        } else {
            for (int16_t i = 0; i < NumCurveFitConsts; ++i) defined = defined || CurveFitConstant(i) != 0.0f;
        }
        item("Loss Value", defined);
    } else {
        // Listed, but the loss of these models does not decide whether the junction is complete.
        AddDefinedItem("Loss Value", false);
    }
    // Event items come with their own state, where 0 means undefined, and they count towards the
    // result like the rest.
    for (const JctDefinedItem& e : EventDefinedItems()) item(e.Text, e.State != 0);
    return ok;
}

int32_t CJctSpray::ChangeJctSpecificParams(int32_t PrameterID, int32_t ChangeCode, float NewSingleParam,
                                           int16_t NewIntParam, const std::string& /*NewStringParam*/) {
    // Only checks the requested condition and stores nothing here. The sign is dropped first, so
    // -1 is accepted just as 1 is, while 2 is refused.
    if (PrameterID == ComponentCommon::kSpecialConditionParam) {
        const int16_t condition = static_cast<int16_t>(std::abs(NewIntParam));
        return condition == 0 || condition == 1 ? ComponentCommon::kApplied : ComponentCommon::kInvalidValue;
    }
    bool handled = false;
    // The handled flag, not the status, tells whether the parameter was a common one. Without it a
    // status returned for an unknown id could be mistaken for a final answer.
    const int32_t common = ComponentCommon::ChangeCommonParam(*this, PrameterID, ChangeCode, NewIntParam, {0, 1}, handled);
    if (handled) return common;

    auto change = [&](float& field, auto accept) {
        return ComponentCommon::ChangeSingleValue(ChangeCode, NewSingleParam, field, accept);
    };
    switch (PrameterID) {
    case 1600:
        if (LossType != SprayLoss::DischargeCoefficient && LossType != SprayLoss::SprinklerK) return ComponentCommon::kConflict;
        // Zero is accepted for a sprinkler K but not for a discharge coefficient. The other two
        // loss types do not use LossValue, so they end in a conflict above.
        return change(LossValue, [&](float v) { return v > 0.0f || (v == 0.0f && LossType == SprayLoss::SprinklerK); });
    case 1601:
        if (LossType != SprayLoss::DischargeCoefficient) return ComponentCommon::kConflict;
        return change(FlowArea, [](float v) { return v > 0.0f; });
    case 1602: {
        // The hole count applies to a sparger with a discharge coefficient, and to a sprinkler K
        // whatever the spray type, where GlobalEditRows shows it as the number of sprinklers for a
        // sparger.
        const bool applies = (LossType == SprayLoss::DischargeCoefficient && SprayType == SprayKind::Sparger) ||
                             LossType == SprayLoss::SprinklerK;
        if (!applies) return ComponentCommon::kConflict;
        // The change is worked out on a copy, so a refused result leaves the stored count alone.
        // With 4 holes, a change that ends at 0 returns an invalid value and the spray keeps its
        // 4.
        int16_t value = SpargerHoles;
        int32_t status = ComponentCommon::kApplied;
        CommonNumbers::ApplyIntegerParamChange(ChangeCode, NewIntParam, value, status);
        if (status != ComponentCommon::kApplied) return status;
        if (value <= 0) return ComponentCommon::kInvalidValue;
        SpargerHoles = value;
        return ComponentCommon::kApplied;
    }
    case 1603:
        // A value at or below zero can still be a valid gauge pressure, so it is judged again as
        // an absolute one. With a 14.7 psia atmosphere, -5 psi gauge is 9.7 psia and passes, while
        // -20 fails. A positive value is accepted without conversion.
        return change(ExitPressure, [&](float v) { return v > 0.0f || Units::ConvertPressure(v, ExitPressureUnits, "psia") > 0.0f; });
    case 1604:
        // The same test on the absolute scale: -40 deg. F is about 419.7 deg. R and passes, while
        // -500 deg. F falls below zero and is refused.
        return change(ExitTemperature,
                      [&](float v) { return v > 0.0f || Units::ConvertTemperature(v, ExitTemperatureUnits, "deg. R") > 0.0f; });
    default:
        return ComponentCommon::kInvalidParameter;
    }
}

std::vector<std::string> CJctSpray::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    // Every line is kept: the fullest pop-up has thirteen.
    std::vector<std::string> lines;
    // Flag 2 asks for the full pop-up, which also names what is undefined. Otherwise such lines
    // are left out.
    const bool all = TypeFlag == 2;
    if (Parent.SpecialCondition() == 1) lines.push_back("Special Condition: Closed");
    else if (Parent.SpecialCondition() == 0 && all) lines.push_back("Special Condition: None");

    if (LossType == SprayLoss::DischargeCoefficient) {
        lines.push_back("Cd= " + jctSprayChecksNumber(LossValue));
    } else if (LossType == SprayLoss::ResistanceCurve) {
        lines.push_back(Junction::GetVariableCurveTitle(3, PressureType, FlowType, PressureUnits, FlowUnits));
        // Fit types 1 and -2 are described by their constants and type 2 by its points. Any other
        // fit type adds no line beyond the title.
        if (CurveFitType == 1 || CurveFitType == -2) {
            const std::string constants = joinedConstants(*this);
            lines.push_back("Constants= " + (constants.empty() ? std::string("Unspecified") : constants));
        } else if (CurveFitType == 2) {
            lines.push_back("Loss Data: X-Y Interpolated");
        }
    }
    // The units decide whether a value counts as entered, not the number itself, so an exit
    // temperature of 0 with units is shown. Without units the line reads "Unspecified" in the full
    // pop-up and is absent from the short one.
    auto valueLine = [&](const std::string& label, const std::string& undefinedLabel, float value,
                         const std::string& units) {
        if (IsStringDefined(units)) lines.push_back(label + jctSprayChecksNumber(value) + " " + units);
        else if (all) lines.push_back(undefinedLabel + "Unspecified");
    };
    valueLine("Exit Pressure/HGL= ", "Exit Pressure/HGL== ", ExitPressure, ExitPressureUnits);
    valueLine("Exit Temperature= ", "Exit Temperature= ", ExitTemperature, ExitTemperatureUnits);
    if (SprayType == SprayKind::Sparger) {
        valueLine("Flow Area Per Hole= ", "Flow Area= ", FlowArea, FlowAreaUnits);
        // The hole count has no units to test, so it is listed even when it is 0.
        lines.push_back("Number of Sparger Holes= " + std::to_string(SpargerHoles));
    } else if (SprayType == SprayKind::Nozzle) {
        valueLine("Flow Area= ", "Flow Area= ", FlowArea, FlowAreaUnits);
    }
    if (all) {
        lines.push_back("K Factor Data");
        lines.push_back("Pipe Elevation Deltas");
    }
    valueLine("CdA= ", "CdA= ", ComponentLossData::RestrictedArea(), TextBasics::trimmed(ComponentLossData::RestrictedAreaUnits()));
    ComponentText::optimizationPopUpLines(lines, OptimizeFlag, JctCostDBDesc);
    ComponentText::constraintCountPopUpLine(lines, *this);
    // Taken after the last line has been added, including those appended by the ComponentText
    // helpers, so the stored count equals the number of lines returned.
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}

// Data that is undefined or does not apply gives empty cells instead of fewer cells, because
// FillJctTypeMDGrid places the cells side by side and a missing one would shift the columns after
// it. An unknown parameter gives no cells at all.
std::vector<std::string> CJctSpray::MDCells(int16_t ParamNum, const CJctCommon* Parent) const {
    auto valueOrEmpty = [](float value, const std::string& units) -> std::vector<std::string> {
        if (!IsStringDefined(units)) return {"", ""};
        return {jctSprayChecksNumber(value), TextBasics::trimmed(units)};
    };
    // Without a parent the spray's own pipe count is used, and the pipe numbers appear as 0.
    const int16_t pipes = Parent ? Parent->NumberOfPipes() : NumJctTypePipes;
    auto pipeNumber = [&](int16_t i) {
        // Pipe numbers can be negative at the junction. Only the size is shown.
        return std::to_string(Parent ? std::abs(static_cast<int32_t>(Parent->PipeNumber(i))) : 0);
    };
    switch (ParamNum) {
    case 102: return {SprayType != 0 ? "Sparger" : "Nozzle"};
    case 103:
        switch (LossType) {
        // A coefficient of zero or less counts as not entered, so both this cell and the value
        // cell of 104 stay blank. A sprinkler K of 0 is shown, in line with what parameter 1600
        // accepts.
        case 0: return {LossValue > 0.0f ? "Cd Constant" : ""};
        case 1: return {"K Constant"};
        case 2: return {"K Variable"};
        case 3: return {"Resistance Curve"};
        default: return {""};
        }
    case 104:
        if (LossType == 0) return {LossValue > 0.0f ? jctSprayChecksNumber(LossValue) : ""};
        if (LossType == 1) return {jctSprayChecksNumber(LossValue)};
        if (LossType == 2 || LossType == 3) return {"Variable"};
        return {""};
    case 105: {
        // The constant models have no curve variables, so their four cells are blank. For the
        // others the flow cells come first, then the loss kind with its units. A K has no units
        // and shows "None".
        if (LossType == 0 || LossType == 1) return {"", "", "", ""};
        std::vector<std::string> cells = ComponentText::flowVariableCells(FlowType, FlowUnits);
        if (LossType == 3) cells.insert(cells.end(), {PressureType != 0 ? "Pressure Loss" : "Head Loss", PressureUnits});
        else if (LossType == 2) cells.insert(cells.end(), {"K", "None"});
        else cells.insert(cells.end(), {"", ""});
        return cells;
    }
    case 106: {
        if ((LossType == 2 || LossType == 3) && (CurveFitType == 1 || CurveFitType == -2)) {
            std::vector<std::string> cells;
            // Constants beyond the count are shown as "0", so the row has kMaxConsts cells
            // whatever the number in use.
            for (int16_t i = 0; i < kMaxConsts; ++i) cells.push_back(i < NumCurveFitConsts ? jctSprayChecksNumber(CurveFitConstant(i)) : "0");
            return cells;
        }
        // Interpolated data has no constants to show, so each of the five cells carries the marker
        // text.
        if ((LossType == 2 || LossType == 3) && CurveFitType == 2) return std::vector<std::string>(5, "XY-Data");
        return std::vector<std::string>(5, "");
    }
    case 107: return valueOrEmpty(ExitPressure, ExitPressureUnits);
    case 108: return valueOrEmpty(ExitTemperature, ExitTemperatureUnits);
    case 109: return valueOrEmpty(FlowArea, FlowAreaUnits);
    case 112: return {SprayType == SprayKind::Sparger ? std::to_string(SpargerHoles) : ""};
    case 113: {
        std::vector<std::string> cells;
        // Gives one cell for each possible position, blank above the pipe count. Pipe 12 with an
        // entrance K of 0.5 and an exit K of 0.25 reads "(P12) 0.5, 0.25".
        for (int16_t i = 1; i <= kMaxPipes; ++i)
            cells.push_back(i <= pipes ? "(P" + pipeNumber(i) + ") " + jctSprayChecksNumber(K_In(i)) + ", " + jctSprayChecksNumber(K_Out(i)) : "");
        return cells;
    }
    case 114: {
        std::vector<std::string> cells;
        for (int16_t i = 1; i <= kMaxPipes; ++i)
            cells.push_back(i <= pipes ? "(P" + pipeNumber(i) + ") " + jctSprayChecksNumber(ElevationDelta(i)) : "");
        // The units are shared by all pipes and take a fifth cell after the four positions.
        cells.push_back(IsStringDefined(ElevationDeltaUnitsText) ? ElevationDeltaUnitsText : "");
        return cells;
    }
    case 115: return {ComponentText::optimizationLevel(OptimizeFlag)};
    case 116: {
        if (ConstraintCount() == 0) return {"None"};
        std::string names;
        for (const std::string& name : ConstraintNames()) names += (names.empty() ? "" : ", ") + name;
        return {names};
    }
    case 117: return {JctCostDBDesc};
    case 118: return {TransientSetVaries(0) ? "Yes" : "No"};
    case 119: return {TransientSetVaries(1) ? "Yes" : "No"};
    // The sense is reversed: the nonzero value that InitializeJctType sets shows as "No".
    case 120: return {PctDependentValues != 0 ? "No" : "Yes"};
    case 121: return {TransientSpecialCondition == 1 ? "Ignore Transient" : "None"};
    case 122: return {RepeatTransient(0) ? "Yes" : "No"};
    case 123: return {AbsoluteTime != 0 ? "Event" : "Start Time"};
    // An event counts as present when its parameter is 0 or above. A negative parameter marks it
    // as undefined.
    case 124: return {Event[0].EventParameter >= 0 ? "Exists" : "Does Not Exist"};
    case 125: return {Event[1].EventParameter >= 0 ? "Exists" : "Does Not Exist"};
    case 126: return valueOrEmpty(ComponentLossData::RestrictedArea(), ComponentLossData::RestrictedAreaUnits());
    default: return {};
    }
}

void CJctSpray::FillJctTypeMDGrid(int16_t ParamNum, std::string& ClipString, const CJctCommon* Parent) const {
    // The tab goes before each cell, so the text can be appended to a row already begun. The cells
    // "14.7" and "psia" add "\t14.7\tpsia", and an empty cell still adds its tab.
    for (const std::string& cell : MDCells(ParamNum, Parent)) ClipString += "\t" + cell;
}

// ---------------------------------------------------------------- global edit grid

std::vector<CompressorGridRow> CJctSpray::GlobalEditRows(const CJctCommon& Parent) const {
    // The code on each row is what CopyJctTypeDataFromGrid receives when the row is ticked.
    // Several rows can share a code, and ticking any of them takes the whole group behind it, so
    // the codes here and the cases there have to change together.
    std::vector<CompressorGridRow> rows;
    // A heading carries code 0, which matches no case in CopyJctTypeDataFromGrid.
    auto group = [&](const char* text) { rows.push_back({true, text, "", 0, ""}); };
    auto row = [&](int16_t id, std::string name, std::string value, std::string action = "") {
        rows.push_back({false, std::move(name), std::move(value), id, std::move(action)});
    };
    auto valueText = [](float value, const std::string& units) {
        return IsStringDefined(units) ? jctSprayChecksNumber(value) + " " + TextBasics::trimmed(units) : std::string("Unspecified");
    };

    group("Loss Model");
    switch (LossType) {
    case SprayLoss::SprinklerK:
        // Sprinkler rows use 111 instead of 103 because only 111 also takes the hole count, which
        // is the number of sprinklers in this model.
        row(111, "Constant Loss Type",
            "K Sprinkler = " + jctSprayChecksNumber(LossValue) + " (" + FlowUnits + " per square root " + PressureUnits + ")");
        break;
    case SprayLoss::ResistanceCurve:
        row(103, "Variable Loss Type", Junction::GetCurveTitle(3, PressureType, FlowType, PressureUnits, FlowUnits));
        if (CurveFitType == 1 || CurveFitType == -2) {
            const std::string constants = joinedConstants(*this);
            row(106, "Constants", NumCurveFitConsts == 0 ? "Unspecified" : constants);
        } else if (CurveFitType == 2) {
            row(106, "Values", "X-Y Interpolated");
        }
        break;
    case SprayLoss::DischargeCoefficient: row(103, "Constant Loss Type", "Cd = " + jctSprayChecksNumber(LossValue)); break;
    default: break;
    }
    row(107, "Exit Pressure/HGL", valueText(ExitPressure, ExitPressureUnits));
    row(108, "Exit Temperature", valueText(ExitTemperature, ExitTemperatureUnits));
    if (SprayType == SprayKind::Sparger && LossType == SprayLoss::SprinklerK) {
        // Shares 111 with the loss row, so the K and the number of sprinklers are always taken
        // over together.
        row(111, "Number of Sprinklers", std::to_string(SpargerHoles));
    } else if (SprayType == SprayKind::Sparger) {
        if (IsStringDefined(FlowAreaUnits)) row(109, "Flow Area Per Hole", valueText(FlowArea, FlowAreaUnits));
        else row(109, "Flow Area", "Unspecified");
        // The area per hole and the hole count both carry 109, since the total discharge area
        // depends on the two together.
        row(109, "Number of Sparger Holes", std::to_string(SpargerHoles));
    } else if (SprayType == SprayKind::Nozzle) {
        row(109, "Flow Area", valueText(FlowArea, FlowAreaUnits));
    }
    row(126, "CdA", valueText(ComponentLossData::RestrictedArea(), ComponentLossData::RestrictedAreaUnits()));

    group("Pipe Losses");
    row(110, "K Factor Data", "Apply New K Factor Data");
    row(114, "Pipe Elevation Deltas", "Apply New Pipe Elevation Deltas");

    group("Transient Data");
    auto eventText = [&](int16_t i) {
        const int16_t parameter = Event[static_cast<size_t>(i)].EventParameter;
        return parameter < 0 ? std::string("Undefined") : ValveEvents::GetEventParameterText(parameter);
    };
    row(124, "First Event", eventText(0));
    row(125, "Second Event", eventText(1));
    static const char* const kStarts[] = {"Start Time", "Single Event", "Cyclic Dual Events", "Sequential Dual Events"};
    // The range test protects the index into the four texts. A value outside 0 to 3 gives no row.
    if (AbsoluteTime >= 0 && AbsoluteTime <= 3) row(123, "Transient Initiation", kStarts[AbsoluteTime]);
    row(118, "First Transient Data", TransientSetVaries(0) ? "Apply New Transient Data" : "None");
    row(119, "Second Transient Data", TransientSetVaries(1) ? "Apply New Transient Data" : "None");
    row(122, "Repeat Transient", RepeatTransient(0) || RepeatTransient(1) ? "Yes" : "No");
    if (TransientSpecialCondition == 0) row(121, "Transient Special Condition", "None");
    else if (TransientSpecialCondition == 1) row(121, "Transient Special Condition", "Ignore Transient Data");

    group("Optional");
    AppendJctOptionalCommonRows(rows, Parent);
    if (Parent.SpecialCondition() == 0) row(101, "Special Condition", "None");
    else if (Parent.SpecialCondition() == 1) row(101, "Special Condition", "Closed");

    group("Optimization");
    row(115, "Optimization Level", ComponentText::optimizationLevel(OptimizeFlag));
    // Shows the bare count, except that a single constraint is named as well, as in "1 (name)".
    // ConstraintName counts from 1.
    std::string count = std::to_string(ConstraintCount());
    if (ConstraintCount() == 1) count += " (" + ConstraintName(1) + ")";
    // The text belongs to action 0, which in CopyJctTypeDataFromGrid replaces the whole constraint
    // list.
    row(116, "# Constraints", count, CommonStrings::GetGlobalEditActionText(0));
    return rows;
}

bool CJctSpray::CopyJctTypeDataFromGrid(CRawDataManager* rawData, CJctCommon& Parent, const CJctCommon& SourceJct,
                                        const std::vector<int16_t>& TickedCodes, int16_t ConstraintAction) {
    const auto* source = dynamic_cast<const CJctSpray*>(SourceJct.SpecificJunctionType());
    // Copying from itself has to stop here, because the constraint and transient cases clear the
    // target before they read the source. Returning false only means that no data set was refused.
    if (!source || source == this) return false;
    bool refused = false;
    const int16_t pipes = std::min(NumJctTypePipes, kMaxPipes);
    const bool samePipes = SourceJct.NumberOfPipes() == NumJctTypePipes;
    // With equal pipe counts each position takes its counterpart. Otherwise every position takes
    // the source's first pipe: a source with 2 pipes and a spray with 3 ends with the same values
    // at all three.
    auto fromPosition = [&](int16_t i) { return samePipes ? i : int16_t{1}; };
    // Codes are applied in the order given, and an earlier one can affect a later one through
    // FlowAreaUnits. Codes without a case are passed over.
    for (int16_t code : TickedCodes) {
        switch (code) {
        // The loss type, its value, the curve and the flow area are taken as one unit, since a
        // loss type without its matching data would be incomplete. The hole count is added only
        // for 111.
        case 103: case 106: case 111: {
            SprayType = source->SprayType;
            LossType = source->LossType;
            LossValue = source->LossValue;
            copyLossCurveFrom(*source);
            FlowArea = source->FlowArea;
            FlowAreaUnits = source->FlowAreaUnits;
            if (code == 111) SpargerHoles = source->SpargerHoles;
            // The old reference is released before its name is overwritten. The new name is kept
            // only if a reference to it is obtained, so without rawData it ends as "None". When
            // both junctions already name the same data set, the reference is left as it is.
            if (Parent.RawDataFileName != SourceJct.RawDataFileName) {
                // The same fallback to scenario 0 as currentScenario, which is local to
                // CJctSpray.cpp and cannot be called from here.
                const int16_t scenario = [] {
                    const JctScenarios* s = Link<JctScenarios>::get();
                    return s ? s->CurrentScenarioIndex() : int16_t{0};
                }();
                if (rawData && IsStringDefined(Parent.RawDataFileName))
                    rawData->RemoveRawDataReference(Parent.RawDataFileName, Parent.Number(), scenario);
                Parent.RawDataFileName = SourceJct.RawDataFileName;
                if (IsStringDefined(Parent.RawDataFileName) &&
                    (!rawData || rawData->AddRawDataReference(Parent.RawDataFileName, Parent.Number(), scenario, 1) < 1))
                    Parent.RawDataFileName = "None";
            }
            break;
        }
        case 107:
            ExitPressureType = source->ExitPressureType;
            ExitPressure = source->ExitPressure;
            ExitPressureUnits = source->ExitPressureUnits;
            break;
        case 108:
            ExitTemperature = source->ExitTemperature;
            ExitTemperatureUnits = source->ExitTemperatureUnits;
            break;
        case 109:
            // The spray type comes along because it decides whether the area is that of one hole
            // or of the whole nozzle. The loss type stays as it was.
            SprayType = source->SprayType;
            FlowArea = source->FlowArea;
            FlowAreaUnits = source->FlowAreaUnits;
            SpargerHoles = source->SpargerHoles;
            break;
        case 110:
            // The range is this spray's own pipe count, so each write falls within what the
            // setters accept.
            for (int16_t i = 1; i <= pipes; ++i) {
                K_In(i, source->K_In(fromPosition(i)));
                K_Out(i, source->K_Out(fromPosition(i)));
            }
            break;
        case 114:
            for (int16_t i = 1; i <= pipes; ++i) ElevationDelta(i, source->ElevationDelta(fromPosition(i)));
            ElevationDeltaUnitsText = source->ElevationDeltaUnitsText;
            break;
        case 126:
            ComponentLossData::RestrictedArea(source->ComponentLossData::RestrictedArea());
            // The overriding units setter comes last, so the ft2 area and the parent's CdA are
            // settled from the new value and units together.
            RestrictedAreaUnits(TextBasics::trimmed(source->ComponentLossData::RestrictedAreaUnits()));
            break;
        case 115: OptimizeFlag = source->OptimizeFlag; break;
        case 116:
            // Action 0 replaces the list, 2 adds the names not yet present, and 4 removes the
            // names the source has. With A and B here and B and C in the source, the results are B
            // and C, then A, B and C, then A alone. Any other action leaves the list unchanged.
            if (ConstraintAction == 0) {
                ClearConstraints();
                for (const std::string& name : source->ConstraintNames()) AddConstraint(name);
            } else if (ConstraintAction == 2) {
                int16_t at = 0;
                for (const std::string& name : source->ConstraintNames())
                    if (!FindConstraint(name, at)) AddConstraint(name);
            } else if (ConstraintAction == 4) {
                for (const std::string& name : source->ConstraintNames()) {
                    int16_t at = 0;
                    // FindConstraint supplies the position that RemoveConstraint needs, so it is
                    // looked up afresh for each name after the list has shrunk.
                    if (FindConstraint(name, at)) RemoveConstraint(name, at);
                }
            }
            break;
        case 118: case 119: {
            const int16_t set = code == 118 ? 0 : 1;
            const CRawDataSet* from = source->TransientData(set);
            const std::string units = from ? from->YUnits(1) : std::string("None");
            // The set must be in this spray's own flow area units or in percent. With ft2 in the
            // source and in2 here it is refused, unless 109 or a loss code came earlier in the
            // list and has already brought the source's units over. A source without a set is
            // refused too.
            if (from && (units == FlowAreaUnits || units == "Percent")) {
                ClearAllTransientData(set, false);
                TransientData(set)->CopyMeFrom(*from);
                // One flag serves both sets, so taking either set also changes how the other one
                // is described.
                PctDependentValues = source->PctDependentValues;
            } else {
                // Holds the junction number as text and hides the number helper of the same name
                // inside this branch.
                const std::string jctSprayChecksNumber = std::to_string(Parent.Number());
                Parent.AddStringToErrorArray("Junction J" + jctSprayChecksNumber + " - New transient data units (" + units +
                                             ") do not match original Flow Area units (" + FlowAreaUnits + ").");
                Parent.AddStringToErrorArray("  -- Set the transient data units for J" + jctSprayChecksNumber +
                                             " by selecting the correct Flow Area units");
                Parent.AddStringToErrorArray("  -- on the Loss Model tab, or by applying changes to the J" + jctSprayChecksNumber +
                                             " Flow Area.");
                // The refusal is remembered and the loop goes on, so the remaining ticked codes
                // are still applied.
                refused = true;
            }
            break;
        }
        case 121: TransientSpecialCondition = source->TransientSpecialCondition; break;
        case 122:
            // One row stands for both transients, so both repeat flags are taken together.
            RepeatTransient(0, source->RepeatTransient(0) != 0);
            RepeatTransient(1, source->RepeatTransient(1) != 0);
            break;
        case 123: AbsoluteTime = source->AbsoluteTime; break;
        case 124: case 125: {
            // Events are matched by position: 124 takes the source's first event and 125 its
            // second. Their order is never exchanged.
            const size_t i = code == 124 ? 0 : 1;
            const TransientEvent& e = source->Event[i];
            TransientEvent& mine = Event[i];
            mine.EventParameter = e.EventParameter;
            mine.EventOperator = e.EventOperator;
            mine.EventValue = e.EventValue;
            mine.EventValueUnits = e.EventValueUnits;
            mine.EventFirstLocation = e.EventFirstLocation;
            mine.EventFirstObject = e.EventFirstObject;
            mine.EventSecondLocation = e.EventSecondLocation;
            mine.EventSecondObject = e.EventSecondObject;
            break;
        }
        default: break;
        }
    }
    return refused;
}
