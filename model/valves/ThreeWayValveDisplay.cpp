// What the three-way valve shows and accepts outside a dialog (it has none of its own): global-edit rows and their
// copy, Model Data columns and pop-up lines.
#include "foundation/ChangeCodes.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/valves/CJctThreeWayValve.h"
#include "model/junctions/JunctionsState.h"

namespace {

std::string threeWayValveDisplayNumber(float value) { return CommonNumbers::textOfSingle(value); }

JctEditGridRow threeWayValveDisplayGridRow(int16_t id, std::string name, std::string value) {
    JctEditGridRow row;
    row.Id = id;
    row.Name = std::move(name);
    row.Value = std::move(value);
    return row;
}

std::string conditionText(int16_t condition) {
    switch (condition) {
    case 0: return "None";
    case 1: return "All Pipes Closed";
    case 3: return "Split Pipe #1 Closed";
    case 4: return "Split Pipe #2 Closed";
    default: return {};
    }
}

}  // namespace

std::vector<JctEditGridRow> CJctThreeWayValve::JctTypeGridRows(const CJctCommon& Parent) const {
    std::vector<JctEditGridRow> own;
    own.push_back(threeWayValveDisplayGridRow(102, "Actual Percent Open", PctOpen < 0.0f ? std::string("Unspecified") : threeWayValveDisplayNumber(PctOpen)));
    own.push_back(threeWayValveDisplayGridRow(103, "Open Percentage Data", "Apply New Table"));
    std::vector<JctEditGridRow> transient = ExtendedTimeGridRows(110, TransientSpecialCondition);
    // This valve names its transient special condition row by the condition itself.
    for (JctEditGridRow& row : transient) {
        if (row.Id != 113) continue;
        row.Name = TransientSpecialCondition == 1 ? "Ignore Transient Data" : "No Transient Special Condition";
    }
    own.insert(own.end(), transient.begin(), transient.end());
    std::vector<JctEditGridRow> optional;
    if (const std::string condition = conditionText(Parent.SpecialCondition()); !condition.empty())
        optional.push_back(threeWayValveDisplayGridRow(101, "Special Condition", condition));
    std::vector<JctEditGridRow> rows = JctTypeGridPattern(Parent, "Loss Model", std::move(own), std::move(optional), 106, OptimizeFlag);
    JunctionsProgramState().JctGlobalEditActions[kConstraintListAction] = CommonStrings::GetGlobalEditActionText(0);
    const int16_t count = NumConstraints();
    JctEditGridRow constraints =
        threeWayValveDisplayGridRow(107, "# Constraints", count == 1 ? "1 (" + ConstraintName(1) + ")" : std::to_string(count));
    constraints.Action = JunctionsProgramState().JctGlobalEditActions[kConstraintListAction];
    constraints.ActionCode = static_cast<int16_t>(kConstraintListAction);
    rows.push_back(constraints);
    return rows;
}

bool CJctThreeWayValve::CopyJctTypeDataFromGrid(CRawDataManager* /*rawData*/, const CJctCommon& SourceJct,
                                                const std::vector<int16_t>& TickedIds) {
    const auto* source = SourceJct.JctType == TypeCode()
                             ? dynamic_cast<const CJctThreeWayValve*>(SourceJct.SpecificJunctionType())
                             : nullptr;
    if (!source || source == this) return false;
    bool openingCopied = false;
    for (const int16_t id : TickedIds) {
        switch (id) {
        case 102:
            PctOpen = source->PctOpen;
            openingCopied = true;
            break;
        case 103:
            ClearAllOpenPctData(false);
            if (OpenPctInfo && source->OpenPctInfo) OpenPctInfo->CopyMeFrom(*source->OpenPctInfo);
            openingCopied = true;
            break;
        case 106: OptimizeFlag = source->OptimizeFlag; break;
        case 107:
            CopyConstraintsByGlobalEditAction(*this, source->ConstraintNames());
            break;
        case 110:
        case 111: {
            const int16_t set = static_cast<int16_t>(id - 110);
            ClearAllTransientData(set, false);
            if (TransientData(set) && source->TransientData(set)) TransientData(set)->CopyMeFrom(*source->TransientData(set));
            PctDependentValues = source->PctDependentValues;
            break;
        }
        case 113: TransientSpecialCondition = source->TransientSpecialCondition; break;
        case 114:
            RepeatTransient(0, source->RepeatTransient(0) != 0);
            RepeatTransient(1, source->RepeatTransient(1) != 0);
            break;
        case 115: AbsoluteTime = source->AbsoluteTime; break;
        case 116:
        case 117: Event[static_cast<size_t>(id - 116)] = source->Event[static_cast<size_t>(id - 116)]; break;
        default: break;
        }
    }
    if (openingCopied && PctOpen >= 0.0f && OpenPctInfo && OpenPctInfo->NumDataPoints() > 0) {
        Cv1(OpenPctInfo->GetInterpolatedValue(PctOpen, ThreeWayOpenPctColumn::Cv1, true));
        Cv2(OpenPctInfo->GetInterpolatedValue(PctOpen, ThreeWayOpenPctColumn::Cv2, true));
        SetSpecialConditionFromCv();
    }
    return false;
}

std::vector<JctMDGroup> CJctThreeWayValve::MDGroups() const {
    return {{101, "Special Condition"}, {102, "Open Pecentage"},     {104, "Cv Pipe #1"}, {105, "Cv Pipe #2"},
            {106, "Optimization Level"}, {107, "Constraint List"}, {109, "Cost Database"}};
}

std::vector<std::string> CJctThreeWayValve::JctTypeMDHeadings(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return {"Percent\r\nOpen"};
    case 104: return {"Cv\r\nPipe #1"};
    case 105: return {"Cv\r\nPipe #2"};
    case 106: return {"Optimization\r\nLevel"};
    case 107: return {"Constraints"};
    case 109: return {"Jct. Cost\r\nDatabase"};
    case 110: return {"First Transient\r\nData Exists"};
    case 111: return {"Second Transient\r\nData Exists"};
    case 112: return {"Absolute\r\nTransient Data"};
    case 113: return {"Transient\r\nSpecial Condition"};
    case 114: return {"Repeat\r\nTransient"};
    case 115: return {"Transient\r\nStart"};
    case 116: return {"First\r\nEvent"};
    case 117: return {"Second\r\nEvent"};
    default: return {};
    }
}

std::vector<std::string> CJctThreeWayValve::JctTypeMDCells(const CJctCommon&, int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return {PctOpen >= 0.0f ? threeWayValveDisplayNumber(PctOpen) : std::string()};
    case 104: return {Cv1() >= 0.0f ? threeWayValveDisplayNumber(Cv1()) : std::string()};
    case 105: return {Cv2() >= 0.0f ? threeWayValveDisplayNumber(Cv2()) : std::string()};
    case 106: return {JctOptimizationLevelText(OptimizeFlag)};
    case 107: {
        std::string names;
        for (int16_t i = 1; i <= NumConstraints(); ++i) names += (i > 1 ? ", " : "") + ConstraintName(i);
        return {names.empty() ? std::string("None") : names};
    }
    case 109: return {JctCostDBDesc};
    case 110:
    case 111: return {TransientSetVaries(static_cast<int16_t>(ParamNum - 110)) ? "Yes" : "No"};
    case 112: return {PctDependentValues != 0 ? "No" : "Yes"};
    // Another condition code still fills its column, so the cells after it stay under their headings.
    case 113: return {TransientSpecialCondition == 0 ? "None" : TransientSpecialCondition == 1 ? "Ignore Transient" : ""};
    case 114: return {RepeatTransient(0) ? "Yes" : "No"};
    case 115: return {AbsoluteTime != 0 ? "Event" : "Start Time"};
    case 116:
    case 117: return {Event[static_cast<size_t>(ParamNum - 116)].EventParameter >= 0 ? "Exists" : "Does Not Exist"};
    default: return {};
    }
}

std::vector<std::string> CJctThreeWayValve::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    const int16_t condition = Parent.SpecialCondition();
    if (condition == 1 || condition == 3 || condition == 4 || (condition == 0 && full))
        lines.push_back("Special Condition: " + conditionText(condition));
    if (PctOpen >= 0.0f) lines.push_back("Actual % Open= " + threeWayValveDisplayNumber(PctOpen));
    const bool anyEvent = Event[0].EventParameter >= 0 || Event[1].EventParameter >= 0;
    auto eventLine = [&](int16_t e, const char* which) {
        const int16_t parameter = Event[static_cast<size_t>(e)].EventParameter;
        if (parameter >= 0)
            lines.push_back(std::string(which) + " Event Defined " +
                            CommonStrings::Parenthesize(ValveEvents::GetEventParameterText(parameter)));
        else
            lines.push_back(full ? std::string(which) + " Event Undefined" : std::string());
    };
    if (full || (AbsoluteTime >= 1 && anyEvent)) eventLine(0, "First");
    if (full || (AbsoluteTime >= 2 && anyEvent)) eventLine(1, "Second");
    const bool varies = TransientSetVaries(0) || TransientSetVaries(1);
    if (full || varies) {
        static const char* const kStarts[] = {"Start Time", "Single Event", "Cyclic Dual Events", "Sequential Dual Events"};
        lines.push_back(AbsoluteTime >= 0 && AbsoluteTime <= 3 ? std::string("Transient Initiation: ") + kStarts[AbsoluteTime]
                                                              : std::string());
        lines.push_back(std::string("First Transient Data") + (TransientSetVaries(0) ? "" : " = None"));
        if (full || AbsoluteTime >= 2)
            lines.push_back(std::string("Second Transient Data") + (TransientSetVaries(1) ? "" : " = None"));
        if (full) lines.push_back(std::string("Repeat Transient= ") + (RepeatTransient(0) || RepeatTransient(1) ? "Yes" : "No"));
        if (TransientSpecialCondition == 1) lines.emplace_back("Ignore Transient Data");
        else if (TransientSpecialCondition == 0 && full) lines.emplace_back("No Transient Special Condition");
    }
    lines.push_back("Optimization Level= " + JctOptimizationLevelText(OptimizeFlag));
    const int16_t count = NumConstraints();
    lines.push_back("# Constraints= " + std::to_string(count) + (count == 1 ? " (" + ConstraintName(1) + ")" : std::string()));
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}
