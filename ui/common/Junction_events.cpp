// The transient events of the junction dialogs: the names of event parameters, operators and valve states, the
// event panel arranged for a parameter, the time shift of a transient table and its graph.
#include "ui/common/Junction.h"

#include "files/Model.h"
#include "fluids/dialogs/NameForm.h"
#include "model/junctions/JunctionLinks.h"
#include "model/junctions/JunctionList.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"

#include "foundation/CommonStrings.h"
#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"

#include "platform/Prompt.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

namespace Junction {

namespace {

// One row per event parameter. The lists and the event panel are driven from these fields, so a
// new parameter is mostly a matter of adding a row.
struct EventParameter {
    int16_t code;
    const char* name;
    // False keeps the name available to GetEventParameterText while the parameter stays out of the
    // combo and the panel.
    bool offered;
    std::vector<int16_t> needsType;  // offered only when the model holds a junction of one of these types
    // The unit family handed to FillUnitsList for the value's unit combo.
    int family;                      // -1 no value
    const char* objectLabel;         // "" no object
    int16_t objects;                 // 0 none, 1 pipes, 2 junctions of needsType (or all), 3 first and second pipe
};

// Built on the first call and never changed afterwards, so pointers into it stay valid. Rows must
// be found by code and not by position: codes 20 and 21 have no row, so position 20 holds code 22.
const std::vector<EventParameter>& parameters() {
    static const std::vector<EventParameter> kTable = {
        {0, "Time Absolute", true, {}, Units::TimeUnits, "", 0},
        {1, "Pressure Static at Pipe", true, {}, Units::PressureUnits, "Pipe:", 1},
        {2, "Pressure Stagnation at Pipe", true, {}, Units::PressureUnits, "Pipe:", 1},
        {3, "Mass Flow Rate in Pipe", true, {}, Units::MassFlowRateUnits, "Pipe:", 1},
        {4, "Volumetric Flow Rate in Pipe", true, {}, Units::VolumetricFlowRateUnits, "Pipe:", 1},
        {5, "HGL at Pipe", false, {}, -1, "", 0},
        {6, "EGL at Pipe", false, {}, -1, "", 0},
        {7, "Compressor/Fan Speed", true, {17}, Units::PercentFractionalUnits, "Pump:", 2},
        {8, "Check Valve State", true, {10}, -1, "Junction:", 2},
        {9, "Relief Valve State", true, {21}, -1, "Junction:", 2},
        {10, "Control Valve State", true, {9}, -1, "Junction:", 2},
        {11, "Pressure Static Diff. at Junction", true, {}, Units::PressureDifferentialUnits, "Junction:", 2},
        {12, "Pressure Stag. Diff. at Junction", true, {}, Units::PressureDifferentialUnits, "Junction:", 2},
        {13, "HGL Diff. at Junction", false, {}, -1, "", 0},
        {14, "EGL Diff. at Junction", false, {}, -1, "", 0},
        {15, "Pressure Static Diff. Between Pipes", true, {}, Units::PressureDifferentialUnits, "First Pipe:", 3},
        {16, "Pressure Stag. Diff. Between Pipes", true, {}, Units::PressureDifferentialUnits, "First Pipe:", 3},
        {17, "HGL Diff. Between Pipes", false, {}, -1, "", 0},
        {18, "EGL Diff. Between Pipes", false, {}, -1, "", 0},
        {19, "Spray Discharge Outflow", true, {16}, Units::VolumetricFlowRateUnits, "Junction:", 2},
        {22, "Velocity in Pipe", true, {}, Units::VelocityUnits, "Pipe:", 1},
        {23, "Time Difference", true, {}, Units::TimeUnits, "", 0},
        {24, "Tank Pressure", true, {2}, Units::PressureUnits, "Junction:", 2},
        {25, "Valve Open Percent", true, {9, 8, 27}, Units::PercentFractionalUnits, "Junction:", 2},
    };
    return kTable;
}

// Null for a code without a row, such as 20 or 21, so callers have to test the result.
const EventParameter* parameterOf(int16_t code) {
    for (const EventParameter& p : parameters())
        if (p.code == code) return &p;
    return nullptr;
}

// Junctions are numbered from 1 up to and including NumJcts; an empty slot is skipped.
bool modelHasType(const Model& model, int16_t jctType) {
    for (int16_t i = 1; i <= model.JunctionList().NumJcts; ++i)
        if (const CJctCommon* jct = model.JunctionAt(i); jct && jct->JctType == jctType) return true;
    return false;
}

// The index picks one control among several of the same name, one set for each event panel. The
// result is null if it is missing or of another type.
template <class T>
T* junctionEventsNamed(platform::ui::Form& form, const char* name, int index) {
    return dynamic_cast<T*>(form.findControl(name, index));
}

void show(platform::ui::Control* control) {
    if (control) control->setVisible(true);
}

// Lists pipes by ascending number but stores the pipe index as item data. Numbers 30, 10, 20 at
// indexes 1, 2, 3 appear as 10, 20, 30 with data 2, 3, 1. Read the item data, not the text or list
// position, to get back to the pipe. No entry is selected.
void fillPipes(platform::ui::ComboBox& combo) {
    combo.Clear();
    JctPipeAccess& pipes = JctPipes();
    std::vector<std::pair<int16_t, int16_t>> numbers;
    for (int16_t i = 1; i <= pipes.NumPipes(); ++i) numbers.emplace_back(pipes.PipeNumber(i), i);
    std::sort(numbers.begin(), numbers.end());
    for (const auto& [number, index] : numbers) {
        combo.AddItem(std::to_string(number));
        combo.setItemData(combo.newIndex(), index);
    }
}

}  // namespace

// Empty for an unknown code. With onlyIfPresent it is also empty when the model has none of the
// needed junction types; one of them is enough, so code 25 is named if a junction of type 9, 8 or
// 27 exists. It does not look at the offered flag.
std::string GetEventParameterText(const Model& model, int16_t code, bool onlyIfPresent) {
    const EventParameter* p = parameterOf(code);
    if (!p) return "";
    if (onlyIfPresent && !p->needsType.empty() &&
        std::none_of(p->needsType.begin(), p->needsType.end(),
                     [&model](int16_t jctType) { return modelHasType(model, jctType); }))
        return "";
    return p->name;
}

bool IsEventParameterOffered(int16_t code) {
    const EventParameter* p = parameterOf(code);
    return p && p->offered;
}

// Code 5 has a name here but is not put in the list by FillEventOperatorCombo, which stops at 4.
std::string GetEventOperatorText(int16_t code) {
    static const char* const kNames[] = {"Greater Than", "Greater Than or Equal To", "Equal To",
                                         "Less Than or Equal To", "Less Than", "State Equal To"};
    return code >= 0 && code <= 5 ? kNames[code] : "";
}

// The same code means different states for the two kinds of valve: 4 is "Start Failing Open" for a
// control valve and "Valve Start Closing" for the others. Gaps in the numbering give an empty
// text, which FillValveStateCombo uses to skip them.
std::string GetValveStateText(int16_t code, bool controlValve) {
    if (controlValve) {
        switch (code) {
        case 0: return "Controlling";
        case 1: return "Failed Open";
        case 2: return "Failed Closed";
        case 4: return "Start Failing Open";
        case 5: return "Start Failing Closed";
        case 6: return "Re-Opening to Control";
        default: return "";
        }
    }
    switch (code) {
    case 0: return "Valve Open";
    case 1: return "Valve Closed";
    case 3: return "Valve Start Opening";
    case 4: return "Valve Start Closing";
    default: return "";
    }
}

void FillEventParameterCombo(const Model& model, platform::ui::ComboBox& combo) {
    combo.Clear();
    // The upper bound is the highest code in the parameter table, so a row with a higher code
    // would not be listed until this is raised as well.
    for (int16_t code = 0; code <= 25; ++code) {
        if (!IsEventParameterOffered(code) || GetEventParameterText(model, code, true).empty()) continue;
        combo.AddItem(GetEventParameterText(model, code, false));
        // Skipped codes make list position and code drift apart, so the code travels as item data.
        combo.setItemData(combo.newIndex(), code);
    }
    // Preselects "Pressure Static at Pipe", found by its code.
    const int at = CommonControls::FindComboItemByData(combo, 1);
    if (at >= 0) combo.setListIndex(at);
}

void FillEventOperatorCombo(platform::ui::ComboBox& combo) {
    // Remembers the chosen code before the list is cleared, so that a refill keeps the choice.
    // With no choice, -1 matches no entry and the first operator is selected.
    const int32_t before = combo.listIndex() >= 0 ? combo.itemData(combo.listIndex()) : -1;
    combo.Clear();
    for (int16_t code = 0; code <= 4; ++code) {
        combo.AddItem(GetEventOperatorText(code));
        combo.setItemData(combo.newIndex(), code);
    }
    const int at = CommonControls::FindComboItemByData(combo, before);
    combo.setListIndex(at >= 0 ? at : 0);
}

void FillValveStateCombo(platform::ui::ComboBox& combo, bool controlValve) {
    combo.Clear();
    // For ordinary valves the bound of 1 leaves just open and closed, although codes 3 and 4 have
    // names too. For control valves the range is wider and the unnamed codes drop out, leaving 0,
    // 1, 2, 4, 5 and 6.
    for (int16_t code = 0; code <= (controlValve ? 9 : 1); ++code) {
        const std::string name = GetValveStateText(code, controlValve);
        if (name.empty()) continue;
        combo.AddItem(name);
        combo.setItemData(combo.newIndex(), code);
    }
}

// Makes the combo visible itself, so the panel setup does not call show for the location combos.
// The item data is 1 for inlet and 2 for outlet, one above the list position.
void FillInletOutletCombo(platform::ui::ComboBox& combo) {
    combo.setVisible(true);
    combo.Clear();
    combo.AddItem("Inlet");
    combo.setItemData(combo.newIndex(), 1);
    combo.AddItem("Outlet");
    combo.setItemData(combo.newIndex(), 2);
    combo.setListIndex(0);
}

// Arranges event panel i for one parameter: everything in its frame is hidden, then the controls
// the parameter needs are filled and shown. Each control may be missing from a dialog, hence the
// null tests throughout.
void SetupTransientEventPanel(const Model& model, platform::ui::Form& dialog, int16_t code, int16_t i) {
    if (auto* frame = junctionEventsNamed<platform::ui::Frame>(dialog, "FRM_EventTab", i))
        CommonControls::HideControlsInFrame(dialog, *frame);
    show(junctionEventsNamed<platform::ui::Control>(dialog, "CMB_EventParameter", i));
    show(junctionEventsNamed<platform::ui::Control>(dialog, "LBL_EventParameter", i));
    auto* value = junctionEventsNamed<platform::ui::TextBox>(dialog, "TXT_EventValue", i);
    auto* units = junctionEventsNamed<platform::ui::ComboBox>(dialog, "CMB_EventValueUnits", i);
    auto* operators = junctionEventsNamed<platform::ui::ComboBox>(dialog, "CMB_EventOperator", i);
    // A value typed for the previous parameter is dropped, but the unit is remembered here, before
    // the unit list is refilled, and selected again at the end.
    if (value) value->setText("");
    const std::string unitBefore = units ? units->text() : std::string();
    const EventParameter* p = parameterOf(code);
    // An unknown or unoffered code leaves just the parameter combo and its label showing.
    if (!p || !p->offered) return;
    show(junctionEventsNamed<platform::ui::Control>(dialog, "LBL_Operator", i));
    show(operators);
    // For the three valve state parameters the operator combo holds states instead of comparisons,
    // and the value box and its units stay hidden because there is no number to compare.
    if (code == 8 || code == 9 || code == 10) {
        if (operators) {
            FillValveStateCombo(*operators, code == 10);
            // A relief valve (code 9) starts at state 0, "Valve Open". A check valve starts at
            // state 1, "Valve Closed", and a control valve at its own state 1, "Failed Open".
            const int at = CommonControls::FindComboItemByData(*operators, code == 9 ? 0 : 1);
            operators->setListIndex(at >= 0 ? at : 0);
        }
    } else {
        if (operators) FillEventOperatorCombo(*operators);
        show(junctionEventsNamed<platform::ui::Control>(dialog, "LBL_EventValue", i));
        show(value);
        show(units);
        if (units) Units::FillUnitsList(model.ModelUnits(), *units, p->family);
    }
    auto* firstLabel = junctionEventsNamed<platform::ui::Label>(dialog, "LBL_EventFirstObject", i);
    auto* firstObject = junctionEventsNamed<platform::ui::ComboBox>(dialog, "CMB_EventFirstObject", i);
    // Both pipe kinds use the first pipe combo with an inlet or outlet choice; kind 3 adds a
    // second pipe and location for the difference between the two.
    if (p->objects == 1 || p->objects == 3) {
        if (auto* location = junctionEventsNamed<platform::ui::ComboBox>(dialog, "CMB_EventFirstLocation", i))
            FillInletOutletCombo(*location);
        if (firstLabel) firstLabel->setCaption(p->objectLabel);
        show(firstLabel);
        show(firstObject);
        if (firstObject) fillPipes(*firstObject);
        if (p->objects == 3) {
            if (auto* location = junctionEventsNamed<platform::ui::ComboBox>(dialog, "CMB_EventSecondLocation", i))
                FillInletOutletCombo(*location);
            auto* secondLabel = junctionEventsNamed<platform::ui::Label>(dialog, "LBL_EventSecondObject", i);
            auto* secondObject = junctionEventsNamed<platform::ui::ComboBox>(dialog, "CMB_EventSecondObject", i);
            if (secondLabel) secondLabel->setCaption("Second Pipe:");
            show(secondLabel);
            show(secondObject);
            if (secondObject) fillPipes(*secondObject);
        }
    } else if (p->objects == 2) {
        if (firstLabel) firstLabel->setCaption(p->objectLabel);
        show(firstLabel);
        show(firstObject);
        if (firstObject) {
            // Cleared once, ahead of the loop, because several types can share one list: code 25
            // is filled from types 9, 8 and 27 in turn. An empty needsType makes a single call
            // with type 0 instead.
            firstObject->Clear();
            if (p->needsType.empty()) FillJunctionList(model, *firstObject, 0, false, 0, false, false, false, false);
            for (int16_t type : p->needsType)
                FillJunctionList(model, *firstObject, type, false, 0, false, false, false, false);
            // Unlike the pipe combos, the first junction is selected straight away, provided the
            // list has one.
            if (firstObject->listCount() > 0) firstObject->setListIndex(0);
        }
    }
    if (units && !unitBefore.empty()) SelectListedUnit(*units, unitBefore);
}

void AskTimeOffset(platform::ui::Grid& grid, platform::ui::Form* owner) {
    NameForm entry;
    entry.setCaption(" Time Offset ");
    entry.LBL_Header.setCaption("Time Offset (" + Units::ActiveParameterPreferences().PreferredUnits[Units::TimeUnits] + "):");
    entry.Show(platform::ui::vbModal, owner);
    // The answer is read into locals before the form is unloaded. Cancelling or leaving the box
    // empty counts as an offset of zero, which leaves the grid untouched.
    const bool taken = !entry.Cancelled && !entry.TXT_Name.text().empty();
    const double offset = taken ? CommonNumbers::ParseDouble(entry.TXT_Name.text()) : 0.0;
    entry.Unload();
    if (offset == 0.0) return;
    // Row 0 holds the headings, so the times start at row 1.
    for (int r = 1; r < grid.rows() && grid.cols() > 1; ++r) {
        const std::string time = grid.textMatrix(r, 1);
        // The first empty time ends the table; rows below it are not shifted, even if they hold
        // times.
        if (time.empty()) break;
        grid.setTextMatrix(r, 1, CommonNumbers::textOfSingle(static_cast<float>(CommonNumbers::ParseDouble(time) + offset)));
    }
}

void ShowTransientDataGraph(const Model& model, platform::ui::Form& dialog, const CRawDataSet* data,
                            const platform::ui::Grid& grid) {
    // Three columns are needed because the graph titles come from the headings of columns 1 and 2,
    // and at least one row because those headings are in row 0.
    if (!data || grid.cols() < 3 || grid.rows() < 1) return;
    // Headings may be broken over several lines in the grid; as titles they are joined into one.
    auto title = [&](int col) { return CommonStrings::ReplaceLineBreaksWithSpaces(grid.textMatrix(0, col)); };
    // Nothing happens if no graph window is linked.
    if (auto* window = Link<QuickGraphWindow>::get()) window->ShowTransientData(model, dialog, *data, title(1), title(2));
}

}  // namespace Junction
