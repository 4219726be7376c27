// What the control valve shows and accepts outside its dialog: global-edit rows and their copy, Model Data columns
// and pop-up lines.
#include "foundation/ChangeCodes.h"
#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctGlobalEdit.h"
#include "model/junctions/JctTypeHelpers.h"
#include "model/valves/CJctControlValve.h"
#include "model/junctions/JunctionsState.h"

namespace {

// Turns every numeric value shown in this file into text, so the grid, the columns and the pop-up
// print the same digits for the same value.
std::string number(float value) { return CommonNumbers::textOfSingle(value); }

// Sets only these three members. A row that also needs an action, such as the constraints row,
// gets Action and ActionCode filled in afterwards.
JctEditGridRow gridRow(int16_t id, std::string name, std::string value) {
    JctEditGridRow row;
    row.Id = id;
    row.Name = std::move(name);
    row.Value = std::move(value);
    return row;
}

// Marks the two kinds whose setpoint is a pressure. Only these carry the static/stagnation wording
// and separate inlet and outlet failure actions.
bool pressureValve(int16_t type) { return type == ControlValveKind::PRV || type == ControlValveKind::PSV; }

// An unlisted type gives an empty string, which JctTypeGridRows takes as the sign to leave out the
// type and setpoint rows.
std::string kindText(int16_t type) {
    switch (type) {
    case ControlValveKind::PRV: return "Pressure Reducing (PRV)";
    case ControlValveKind::PSV: return "Pressure Sustaining (PSV)";
    case ControlValveKind::FCV: return "Flow Control (FCV)";
    case ControlValveKind::PDCV: return "Pressure Drop Control (PDCV)";
    default: return {};
    }
}

// A nonzero flag reads as static and zero as stagnation, which is the reverse of what the field
// name suggests. JctTypeMDCells uses the same mapping, so change both together.
std::string pressureKind(int16_t stagnation) { return stagnation != 0 ? " (static)" : " (stagnation)"; }

}  // namespace

// Builds the rows in two lists, the valve's own and the optional ones, and lets JctTypeGridPattern
// join them with the rows it adds itself. Except for 101, the ids used here are the ones
// CopyJctTypeDataFromGrid switches on, so a new row needs a matching case there.
std::vector<JctEditGridRow> CJctControlValve::JctTypeGridRows(const CJctCommon& Parent) const {
    std::vector<JctEditGridRow> own;
    if (const std::string kind = kindText(ValveType); !kind.empty()) {
        own.push_back(gridRow(102, "Valve Type", kind));
        // A setpoint without units has no meaning, so its row is dropped while the valve type row
        // stays.
        if (CommonStrings::IsStringDefined(ControlUnits)) {
            const std::string setting = number(ControlValue) + " " + ControlUnits;
            if (pressureValve(ValveType)) own.push_back(gridRow(103, "Control Pressure", setting + pressureKind(Stagnation)));
            else if (ValveType == ControlValveKind::FCV) own.push_back(gridRow(103, "Control Flow", setting));
            else own.push_back(gridRow(103, "Control Pressure Drop", setting));
        }
    }
    own.push_back(gridRow(130, "Always Control (add pressure if necessary)", AlwaysControl ? "Yes" : "No"));
    // With the default in force the stored inlet and outlet actions are not shown. Otherwise both
    // are joined in one row, for example inlet 1 and outlet 0 give "Close if insufficient
    // upstream/Open if excessive downstream".
    if (UseDefaultFailureAction) {
        own.push_back(gridRow(104, "Action if Setpoint Not Achievable", "Default"));
    } else {
        own.push_back(gridRow(104, "Control Failure Action",
                              std::string(FailureActionInlet != 0 ? "Close if insufficient upstream" : "Open if insufficient upstream") +
                                  (FailureActionOutlet != 0 ? "/Close if excessive downstream" : "/Open if excessive downstream")));
    }
    std::string loss;
    // Everything not listed, K included, falls to the default and prints as a K value.
    switch (LossType) {
    case ControlValveLoss::NoLoss: loss = "No Loss"; break;
    case ControlValveLoss::FromOpenPctTable: loss = "Cv from Table = " + number(FullOpenLoss); break;
    case ControlValveLoss::Cv: loss = "Cv= " + number(FullOpenLoss); break;
    default: loss = "K= " + number(FullOpenLoss); break;
    }
    own.push_back(gridRow(105, "Full Open Loss Type", loss));
    // The returned temporary lives until the loop ends, so its rows can be moved out instead of
    // copied.
    for (JctEditGridRow& row : ExtendedTimeGridRows(122, TransientSpecialCondition)) own.push_back(std::move(row));
    std::vector<JctEditGridRow> optional;
    static const char* const kConditions[] = {"None", "Closed", "Fully Open - No Control"};
    const int16_t condition = Parent.SpecialCondition();
    // The range check protects the array index. A condition outside 0 to 2 gets no row at all.
    if (condition >= 0 && condition <= 2) optional.push_back(gridRow(101, "Special Condition", kConditions[condition]));
    optional.push_back(gridRow(107, "Open Percentages", "Apply New Table"));
    std::vector<JctEditGridRow> rows =
        JctTypeGridPattern(Parent, "Control Valve Model", std::move(own), std::move(optional), 108, OptimizeFlag);
    // This table is program-wide state, not part of the valve. Building the rows puts the
    // constraint action back to the text for choice 0, so a choice stored there earlier does not
    // survive a new call.
    JunctionsProgramState().JctGlobalEditActions[kConstraintListAction] = CommonStrings::GetGlobalEditActionText(0);
    const int16_t count = NumConstraints();
    // A single constraint is named and several are only counted, so one called Flow1 shows "1
    // (Flow1)" and three show "3". Constraint names are numbered from 1.
    JctEditGridRow constraints =
        gridRow(110, "# Constraints", count == 1 ? "1 (" + ConstraintName(1) + ")" : std::to_string(count));
    constraints.Action = JunctionsProgramState().JctGlobalEditActions[kConstraintListAction];
    constraints.ActionCode = static_cast<int16_t>(kConstraintListAction);
    rows.push_back(constraints);
    return rows;
}

// Copies the ticked properties from the source valve into this one. The result is true when at
// least one transient data set was refused; false also covers a source that is no control valve or
// is this valve itself, so it does not prove that something was copied.
bool CJctControlValve::CopyJctTypeDataFromGrid(CRawDataManager* /*rawData*/, const CJctCommon& SourceJct,
                                               const std::vector<int16_t>& TickedIds) {
    // The type code is compared before the cast, so a junction of another type yields null and
    // nothing is touched.
    const auto* source = SourceJct.JctType == TypeCode()
                             ? dynamic_cast<const CJctControlValve*>(SourceJct.SpecificJunctionType())
                             : nullptr;
    if (!source || source == this) return false;
    bool refused = false;
    // Ids are handled in the order given, and this matters for transient data. If 102 or 103 comes
    // before 122, the unit check already sees the source's setpoint units; if it comes after, it
    // sees the old ones.
    for (const int16_t id : TickedIds) {
        switch (id) {
        // Type and setpoint travel as one set whichever of the two ids is ticked, because a value
        // such as 80 psig makes no sense on a flow control valve. Ticking both just repeats the
        // same assignments.
        case 102:
        case 103:
            ValveType = source->ValveType;
            ControlType = source->ControlType;
            Stagnation = source->Stagnation;
            ControlValue = source->ControlValue;
            ControlUnits = source->ControlUnits;
            break;
        case 106:
            RemoteJct = source->RemoteJct;
            RemoteJctInOut = source->RemoteJctInOut;
            break;
        case 130: AlwaysControl = source->AlwaysControl; break;
        case 104:
            UseDefaultFailureAction = source->UseDefaultFailureAction;
            FailureActionInlet = source->FailureActionInlet;
            FailureActionOutlet = source->FailureActionOutlet;
            // Called last so that it works on the flag and actions just copied rather than on the
            // old ones.
            ApplyDefaultFailureAction();
            break;
        case 105:
            // Only the loss type and its value are copied. FullOpenXt keeps the target's value,
            // and the grid copy test relies on that.
            LossType = source->LossType;
            FullOpenLoss = source->FullOpenLoss;
            break;
        case 107:
            // The clear is requested before looking at the source, so it takes place even when the
            // source has no open percentage table to copy.
            ClearAllOpenPctData(false);
            if (OpenPctInfo && source->OpenPctInfo) OpenPctInfo->CopyMeFrom(*source->OpenPctInfo);
            break;
        case 108: OptimizeFlag = source->OptimizeFlag; break;
        case 109: CVListName = source->CVListName; break;
        case 110:
            CopyConstraintsByGlobalEditAction(*this, source->ConstraintNames());
            break;
        case 122:
        case 123: {
            // Ids 122 and 123 stand for sets 0 and 1.
            const int16_t set = static_cast<int16_t>(id - 122);
            const CRawDataSet* from = source->TransientData(set);
            // A missing source set counts as having units "None", so it is refused unless the
            // target's own units are also "None".
            const std::string units = from ? from->YUnits(1) : std::string("None");
            // The units are compared as text and no conversion is done: psig data is refused by a
            // psia setpoint. Percent data is relative to the setpoint and fits whatever its units
            // are.
            if (units == ControlUnits || units == "Percent") {
                // Clearing happens only after the unit check has passed, so a refused copy leaves
                // the target's existing set alone.
                ClearAllTransientData(set, false);
                if (TransientData(set) && from) TransientData(set)->CopyMeFrom(*from);
                // One flag serves both sets, so copying either set also decides how the other is
                // read.
                PctDependentValues = source->PctDependentValues;
                break;
            }
            // Reached only when the units did not match. The loop goes on, so the remaining ticked
            // ids are still applied.
            refused = true;
            // The refusal is reported through the parent junction as three separate entries.
            // Without a parent, the return value is the only sign of it.
            if (CJctCommon* parent = ParentJunction()) {
                const std::string n = std::to_string(parent->Number());
                parent->AddStringToErrorArray("Junction J" + n + " - New transient data units (" + units +
                                              ") do not match original Control Setpoint units (" + ControlUnits + ").");
                parent->AddStringToErrorArray("  -- Set the transient data units for J" + n +
                                              " by selecting the correct Valve Type and Control Setpoint units");
                parent->AddStringToErrorArray("  -- on the Control Valve Model tab, or by applying changes to the J" + n +
                                              " Control Type and Setpoint");
            }
            break;
        }
        case 125: TransientSpecialCondition = source->TransientSpecialCondition; break;
        case 126:
            RepeatTransient(0, source->RepeatTransient(0) != 0);
            RepeatTransient(1, source->RepeatTransient(1) != 0);
            break;
        case 127: AbsoluteTime = source->AbsoluteTime; break;
        case 128:
        // The id offset gives the index: 128 is event 0 and 129 is event 1.
        case 129: Event[static_cast<size_t>(id - 128)] = source->Event[static_cast<size_t>(id - 128)]; break;
        default: break;
        }
    }
    return refused;
}

// Code 105 is listed twice because its columns hold both the loss and Xt, so either entry leads to
// the same three columns.
std::vector<JctMDGroup> CJctControlValve::MDGroups() const {
    return {{101, "Special Condition"}, {102, "Control Valve Type"}, {103, "Control Setting"}, {130, "Always Control"},
            {104, "Action On Failure"}, {105, "Fully Open Loss"},    {105, "Fully Open Xt"},   {107, "Open Percentage"},
            {121, "Valve Diameter"},    {108, "Optimization Level"}, {110, "Constraint List"}};
}

// The number of headings for a code must equal the number of cells JctTypeMDCells returns for it,
// otherwise values slide under the wrong column. The line breaks split a heading over two lines.
std::vector<std::string> CJctControlValve::JctTypeMDHeadings(int16_t ParamNum) const {
    switch (ParamNum) {
    case 102: return {"Valve\r\nType"};
    case 103: return {"Control\r\nSetting", "Control\r\nUnits", "Pressure/\r\nHead Type"};
    case 104: return {"Inlet\r\nFailure Type", "Outlet\r\nFailure Type"};
    case 105: return {"Full Open\r\nLoss Type", "Full Open\r\nLoss", "Full Open\r\nXt"};
    case 107: return {"Open Pct.\r\nData Exists"};
    case 108: return {"Optimization\r\nLevel"};
    case 109: return {"Control Valve\r\nList"};
    case 110: return {"Constraints"};
    case 121: return {"Valve Diam.", "Valve Diam.\r\nUnits"};
    case 122: return {"First Transient\r\nData Exists"};
    case 123: return {"Second Transient\r\nData Exists"};
    case 124: return {"Absolute\r\nTransient Data"};
    case 125: return {"Transient\r\nSpecial Condition"};
    case 126: return {"Transient\r\nRepeat"};
    case 127: return {"Transient\r\nStart"};
    case 128: return {"First\r\nEvent"};
    case 129: return {"Second\r\nEvent"};
    case 130: return {"Always\r\nControl"};
    default: return {};
    }
}

std::vector<std::string> CJctControlValve::JctTypeMDCells(const CJctCommon&, int16_t ParamNum) const {
    const bool pdcv = ValveType == ControlValveKind::PDCV;
    auto actionText = [](int16_t action) { return action != 0 ? std::string("Close") : std::string("Fully Open"); };
    // Unlisted valve types, loss types and conditions still fill their columns (empty), so later columns keep their
    // place under their headings.
    switch (ParamNum) {
    case 102: {
        static const char* const kKinds[] = {"PRV", "PSV", "FCV", "PDCV"};
        // The names are indexed by the stored type, so their order must follow the codes 0 to 3.
        // The check keeps other codes from reading past the array.
        return {ValveType >= 0 && ValveType <= 3 ? kKinds[ValveType] : ""};
    }
    case 103:
        // Without units the value is hidden too, and all three columns stay blank.
        if (CommonStrings::IsStringUndefined(ControlUnits)) return {"", "", ""};
        return {number(ControlValue), TextBasics::trimmed(ControlUnits),
                pressureValve(ValveType) ? (Stagnation != 0 ? "Static" : "Stagnation") : "N/A"};
    case 104:
        if (pressureValve(ValveType)) return {actionText(FailureActionInlet), actionText(FailureActionOutlet)};
        // A flow control valve has a single failure action, which is kept in the inlet field, so
        // the outlet column does not apply.
        if (ValveType == ControlValveKind::FCV) return {actionText(FailureActionInlet), "N/A"};
        if (pdcv) return {"N/A", "N/A"};
        return {"", ""};
    case 105:
        // Tested before the loss type, so a loss stored on a pressure drop valve is not shown
        // here.
        if (pdcv) return {"N/A", "N/A", "N/A"};
        switch (LossType) {
        case ControlValveLoss::NoLoss: return {"None", "N/A", "N/A"};
        case ControlValveLoss::K: return {"K", number(FullOpenLoss), "N/A"};
        case ControlValveLoss::Cv: return {"Cv", number(FullOpenLoss), number(FullOpenXt)};
        case ControlValveLoss::FromOpenPctTable: {
            const bool table = OpenPctInfo && OpenPctInfo->NumDataPoints() > 0;
            // The loss is read from the table at 100 percent open, not taken from FullOpenLoss as
            // the grid row and the pop-up do. An empty table gives "N/A".
            return {"CV Table", table ? number(OpenPctInfo->GetInterpolatedValue(100.0f, 1, true)) : std::string("N/A"),
                    number(FullOpenXt)};
        }
        default: return {"", "", ""};
        }
    case 107:
        if (pdcv) return {"N/A"};
        return {OpenPctInfo && OpenPctInfo->NumDataPoints() > 0 ? "Yes" : "No"};
    case 108: return {JctOptimizationLevelText(OptimizeFlag)};
    // The valve list matters only at optimization level 5, so a name left from an earlier setting
    // is hidden at other levels.
    case 109: return {OptimizeFlag == 5 ? CVListName : "N/A"};
    case 110: {
        std::string names;
        // Counts from 1, and the separator is added from the second name on, giving for example
        // "A, B".
        for (int16_t i = 1; i <= NumConstraints(); ++i) names += (i > 1 ? ", " : "") + ConstraintName(i);
        return {names.empty() ? std::string("None") : names};
    }
    case 121:
        // The diameter is shown only for a Cv loss with defined units. Both cells are still
        // returned when blank, to match the two headings.
        if (LossType == ControlValveLoss::Cv && CommonStrings::IsStringDefined(IDUnits()))
            return {number(ID()), TextBasics::trimmed(IDUnits())};
        return {"", ""};
    case 122:
    case 123: return {TransientSetVaries(static_cast<int16_t>(ParamNum - 122)) ? "Yes" : "No"};
    // The flag says that values are percentages, so zero means absolute data and answers "Yes".
    case 124: return {PctDependentValues == 0 ? "Yes" : "No"};
    case 125: return {TransientSpecialCondition == 0 ? "None" : TransientSpecialCondition == 1 ? "Ignore Transient" : ""};
    // Only the first transient set's repeat flag is shown, although the copy handles both.
    case 126: return {RepeatTransient(0) ? "Yes" : "No"};
    case 127: return {AbsoluteTime != 0 ? "Event" : "Start Time"};
    case 128:
    // A negative EventParameter marks an event that is not set; zero already counts as existing.
    case 129: return {Event[static_cast<size_t>(ParamNum - 128)].EventParameter >= 0 ? "Exists" : "Does Not Exist"};
    case 130: return {pdcv ? "N/A" : AlwaysControl ? "Yes" : "No"};
    default: return {};
    }
}

// TypeFlag 2 asks for the full text, and any other value gives the short one. The method also
// stores the line count in the valve, which is why it cannot be const.
std::vector<std::string> CJctControlValve::FillJctTypePopUp(int16_t TypeFlag, const CJctCommon& Parent) {
    const bool full = TypeFlag == 2;
    std::vector<std::string> lines;
    switch (Parent.SpecialCondition()) {
    case 1: lines.emplace_back("Special Condition: Failed Closed"); break;
    case 2: lines.emplace_back("Special Condition: Failed Open"); break;
    case 0:
        // This line appears only in the full text and moves the rest down by one: the setpoint is
        // at index 1 in the short text and at index 2 in the full one.
        if (full) lines.emplace_back("Special Condition: None");
        break;
    default: break;
    }
    lines.push_back("Valve Type: " + kindText(ValveType));
    if (CommonStrings::IsStringDefined(ControlUnits)) {
        const std::string setting = number(ControlValue) + " " + ControlUnits;
        switch (ValveType) {
        case ControlValveKind::PRV: lines.push_back("Control Pressure: " + setting + pressureKind(Stagnation)); break;
        case ControlValveKind::PSV: lines.push_back("Control Pressure= " + setting + pressureKind(Stagnation)); break;
        case ControlValveKind::FCV: lines.push_back("Control Flow= " + setting); break;
        case ControlValveKind::PDCV: lines.push_back("Control Pressure Drop= " + setting); break;
        default: break;
        }
    }
    if (ValveType != ControlValveKind::PDCV) {
        // The short text mentions this only when it is switched on; the full text also states the
        // "No".
        if (AlwaysControl) lines.emplace_back("Always Control (add pressure if necessary): Yes");
        else if (full) lines.emplace_back("Always Control (add pressure if necessary): No");
    }
    auto action = [](int16_t code) { return code != 0 ? std::string("Close") : std::string("Open Fully"); };
    if (pressureValve(ValveType)) {
        lines.push_back("Action if Unachievable Upstream Pressure: " + action(FailureActionInlet));
        lines.push_back("Action if Unachievable Downstream Pressure: " + action(FailureActionOutlet));
    } else if (ValveType == ControlValveKind::FCV) {
        lines.push_back("Action if Insufficient Pressure: " + action(FailureActionInlet));
    }
    switch (LossType) {
    case ControlValveLoss::NoLoss: lines.emplace_back("No Loss When Fully Open"); break;
    case ControlValveLoss::FromOpenPctTable: lines.push_back("Full Open Cv from Table = " + number(FullOpenLoss)); break;
    case ControlValveLoss::Cv:
        lines.push_back("Full Open Cv= " + number(FullOpenLoss));
        if (full) lines.push_back("Xt= " + number(FullOpenXt));
        break;
    default: lines.push_back("Full Open K= " + number(FullOpenLoss)); break;
    }
    if (full) {
        // The diameter needs defined units but, unlike in the columns, does not depend on the loss
        // type.
        if (CommonStrings::IsStringDefined(IDUnits())) lines.push_back("Valve Diameter= " + number(ID()) + " " + IDUnits());
        lines.emplace_back("Open Percentages");
    }
    lines.push_back("Optimization Level= " + JctOptimizationLevelText(OptimizeFlag));
    const int16_t count = NumConstraints();
    lines.push_back("# Constraints= " + std::to_string(count) + (count == 1 ? " (" + ConstraintName(1) + ")" : std::string()));
    // Set after the last line has been added. A line appended below this point would not be
    // counted.
    NumJctTypePopUpLines = static_cast<int16_t>(lines.size());
    return lines;
}
