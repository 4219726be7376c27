// The database verification window and the scenario loader's check windows.
#include "ui/databases/DatabaseVerificationForm.h"

#include <algorithm>
#include <map>

#include "files/Model.h"
#include "files/databases/CustomComponents.h"
#include "files/databases/DatabaseEdits.h"
#include "foundation/AppGlobals.h"
#include "foundation/Messages.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionCustomLossItem.h"
#include "model/junctions/JunctionList.h"
#include "platform/ui/HourglassPointer.h"
#include "platform/ui/Screen.h"
#include "ui/common/InfoForm.h"
#include "ui/databases/DatabaseWindowLinks.h"
#include "ui/databases/DatabaseWindowSupport.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;

namespace {

constexpr int32_t kDatabaseVerificationFormHelpTopic = 584;
// The back colour of fields the user may edit.
constexpr int32_t kEditableColor = 255 + 256 * 255 + 65536 * 192;
// The grid splits these lists at the bars. Each choice must be spelled exactly as in
// GetActionName, because BTN_OK_Click turns the chosen text back into a code.
constexpr const char* kNotFoundChoices = "Add To Database|Disconnect|Keep Name";
constexpr const char* kChangedChoices = "Update Junction|Disconnect";

// Junction indexes start at 1 and slot 0 is not a junction: with four slots, 1 to 3 are valid. An
// index outside that range and an empty slot both give null, so callers test the result before
// use.
CJctCommon* junctionAt(const Model& model, int16_t index) {
    if (index < 1 || static_cast<size_t>(index) >= model.JunctionList().Junctions.size()) return nullptr;
    return model.JunctionList().Junctions[static_cast<size_t>(index)].get();
}

}  // namespace

// These texts are what the grid cells and both combo boxes hold. A code outside the enum gives an
// empty text.
std::string DatabaseVerificationForm::GetActionName(int16_t code) {
    switch (code) {
        case Disconnect: return "Disconnect";
        case KeepName: return "Keep Name";
        case UpdateJunction: return "Update Junction";
        case AddToDatabase: return "Add To Database";
        default: return {};
    }
}

int16_t DatabaseVerificationForm::GetActionCode(const std::string& text) {
    // Walks the codes from 0 to 3 and compares whole texts, case included: "Update Junction" is
    // reached at 2.
    for (int16_t code = Disconnect; code <= AddToDatabase; ++code)
        if (GetActionName(code) == text) return code;
    return 0;
}

// Sets captions and connects events only; the combo boxes and the grid are filled by Form_Load.
// The form keeps its own Model object, yet changes made to junctions through it are seen by others
// who hold the same model.
DatabaseVerificationForm::DatabaseVerificationForm(Model model)
    : Form("DatabaseVerificationForm", "Database Verification"),
      model_(model) {
    LBL_Header.setCaption("The Following Items Were Not Found In or Were Different Than the Database:");
    FRM_SetAllNoFound.setCaption("Items Not Found In Database");
    LBL_SetAllNotFound.setCaption("Set All Items To:");
    BTN_SetAllNotFound.setCaption("&Apply");
    FRM_SetAllChanged.setCaption("Items Different Than Database");
    LBL_SetAllChanged.setCaption("Set All Items To:");
    // The access key is P here because the other Apply button already uses A.
    BTN_SetAllChanged.setCaption("A&pply");
    BTN_OK.setCaption("&Perform Action");
    BTN_Cancel.setCaption("&Cancel Load");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    for (Control* c : {static_cast<Control*>(&LBL_SetAllNotFound), static_cast<Control*>(&CMB_SetAllNotFound),
                       static_cast<Control*>(&BTN_SetAllNotFound)})
        c->setContainer(&FRM_SetAllNoFound);
    for (Control* c : {static_cast<Control*>(&LBL_SetAllChanged), static_cast<Control*>(&CMB_SetAllChanged),
                       static_cast<Control*>(&BTN_SetAllChanged)})
        c->setContainer(&FRM_SetAllChanged);
    // A drop-down list accepts no typed text, so applyToAll can copy only known action names into
    // the grid.
    CMB_SetAllNotFound.setStyle(vbComboDropdownList);
    CMB_SetAllChanged.setStyle(vbComboDropdownList);
    GRD_Objects.setEditable(true);
    DatabaseWindows::AttachWindowBehaviour(*this, BTN_Help, kDatabaseVerificationFormHelpTopic);
    on(Event::Load, [this](EventArgs&) { Form_Load(); });
    // The unload is stopped and the form only hidden, so the form stays loaded and the caller can
    // still read Cancelled once Show returns.
    on(Event::QueryUnload, [this](EventArgs& e) {
        // Closing from the control menu is the same as Cancel Load.
        if (e.mode == vbFormControlMenu) {
            e.cancel = true;
            Cancelled = true;
            Hide();
        }
    });
    // The second argument is the CustomJctStatusFlag whose rows are set: 2 for junctions not found
    // in the database, 1 for those whose data differ.
    BTN_SetAllNotFound.on(Event::Click, [this](EventArgs&) { applyToAll(CMB_SetAllNotFound, 2); });
    BTN_SetAllChanged.on(Event::Click, [this](EventArgs&) { applyToAll(CMB_SetAllChanged, 1); });
    BTN_OK.on(Event::Click, [this](EventArgs&) { BTN_OK_Click(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
    // Only the action column below the heading row can be edited. The choices are set anew for
    // each edit, since the grid has one combo list while the rows differ in status.
    GRD_Objects.on(Event::BeforeEdit, [this](EventArgs& e) {
        if (e.col != 0 || e.row < 1) {
            e.cancel = true;
            return;
        }
        const CJctCommon* jct = junctionAt(model_, rowJunction(e.row));
        GRD_Objects.setComboList(jct != nullptr && jct->CustomJctStatusFlag == 1 ? kChangedChoices : kNotFoundChoices);
        GRD_Objects.setCellBackColor(e.row, 0, e.row, 0, kEditableColor);
    });
    GRD_Objects.on(Event::AfterEdit, [this](EventArgs& e) {
        if (e.row >= 1) GRD_Objects.setCellBackColor(e.row, 0, e.row, 0, kEditableColor);
    });
}

// The row data, set by fillGrid, is the junction's index in the junction list and not the number
// shown in the "Jct #" column.
int16_t DatabaseVerificationForm::rowJunction(int row) const {
    return static_cast<int16_t>(GRD_Objects.rowData(row));
}

void DatabaseVerificationForm::Form_Load() {
    CommonControls::CenterFormUpperThird(*this);
    CMB_SetAllNotFound.Clear();
    for (int16_t code : {AddToDatabase, Disconnect, KeepName}) {
        CMB_SetAllNotFound.AddItem(GetActionName(code));
        CMB_SetAllNotFound.setItemData(CMB_SetAllNotFound.newIndex(), code);
    }
    // Item 2 is "Keep Name", the same action that fillGrid gives to rows not in the database. The
    // changed list likewise starts on "Update Junction" below, so pressing Apply at once resets
    // rows to their defaults.
    CMB_SetAllNotFound.setListIndex(2);
    CMB_SetAllChanged.Clear();
    for (int16_t code : {UpdateJunction, Disconnect}) {
        CMB_SetAllChanged.AddItem(GetActionName(code));
        CMB_SetAllChanged.setItemData(CMB_SetAllChanged.newIndex(), code);
    }
    CMB_SetAllChanged.setListIndex(0);
    fillGrid();
    screen().setMousePointer(vbDefault);
}

void DatabaseVerificationForm::fillGrid() {
    GRD_Objects.setFixedCols(0);
    GRD_Objects.setFixedRows(1);
    GRD_Objects.setCols(6);
    // Cutting the grid down to its heading row drops rows from an earlier fill, so loading again
    // does not list a junction twice.
    GRD_Objects.setRows(1);
    const char* const headings[] = {"Action", "Status", "Custom\nName", "Jct #", "Jct\nType", "Jct\nName"};
    for (int c = 0; c < 6; ++c) GRD_Objects.setTextMatrix(0, c, headings[c]);
    // Holds indexes of the junctions with a nonzero status. They are sorted by junction number,
    // and equal numbers keep their index order. With index 1 as J9 and index 3 as J2, the order
    // becomes 3, 1. BTN_OK_Click relies on this order when it picks the junction that supplies a
    // new component.
    std::vector<int16_t> order;
    for (int16_t i = 1; i <= model_.JunctionList().NumJcts; ++i)
        if (const CJctCommon* jct = junctionAt(model_, i); jct != nullptr && jct->CustomJctStatusFlag != 0) order.push_back(i);
    std::stable_sort(order.begin(), order.end(),
                     [this](int16_t a, int16_t b) { return junctionAt(model_, a)->Number() < junctionAt(model_, b)->Number(); });
    for (int16_t index : order) {
        const CJctCommon& jct = *junctionAt(model_, index);
        const bool changed = jct.CustomJctStatusFlag == 1;
        // AddItem takes one row as text with a tab between columns, in the order of the headings.
        GRD_Objects.AddItem(GetActionName(changed ? UpdateJunction : KeepName) + "\t" +
                            (changed ? "Data Changed" : "Not In Database") + "\t" + jct.CustomName + "\tJ" +
                            std::to_string(jct.Number()) + "\t" + COMPDATA::GetJunctionTypeName(jct.JctType) + "\t" + jct.Name());
        GRD_Objects.setRowData(GRD_Objects.rows() - 1, index);
    }
    GRD_Objects.setRowHeight(0, 425);
    GRD_Objects.setColWidth(0, 1700);
    // Column 0 keeps its fixed width, which leaves space for the longest action; the others are
    // fitted to their contents.
    if (GRD_Objects.cols() > 1) GRD_Objects.autoSize(1, GRD_Objects.cols() - 1);
    // With no marked junction there is only the heading row, and the range from row 1 would be
    // empty.
    if (GRD_Objects.rows() > 1) GRD_Objects.setCellBackColor(1, 0, GRD_Objects.rows() - 1, 0, kEditableColor);
}

// Writes the combo's text into the action cell of the rows with the given status, so a row never
// receives an action its own list does not offer. Nothing but the grid changes until BTN_OK_Click
// runs.
void DatabaseVerificationForm::applyToAll(const ComboBox& combo, int16_t status) {
    if (combo.listIndex() < 0) return;
    for (int r = 1; r < GRD_Objects.rows(); ++r)
        if (const CJctCommon* jct = junctionAt(model_, rowJunction(r)); jct != nullptr && jct->CustomJctStatusFlag == status)
            GRD_Objects.setTextMatrix(r, 0, combo.text());
}

// Works in three steps: sort the rows by action, ask about the results if data will be updated,
// then change the junctions. Only the first two may end without effect, so no junction may be
// touched before the question is answered.
void DatabaseVerificationForm::BTN_OK_Click() {
    screen().setMousePointer(vbHourglass);
    std::vector<int16_t> disconnected;
    std::vector<std::pair<std::string, std::vector<int16_t>>> groups;  // in order of first appearance
    bool clearResults = false;
    for (int r = 1; r < GRD_Objects.rows(); ++r) {
        const int16_t index = rowJunction(r);
        CJctCommon* jct = junctionAt(model_, index);
        if (jct == nullptr) continue;
        const int16_t code = GetActionCode(GRD_Objects.textMatrix(r, 0));
        if (code == Disconnect) {
            disconnected.push_back(index);
        } else if (code == UpdateJunction || code == AddToDatabase) {
            // Only an update copies new data into a junction, so it alone raises the question
            // about results. Disconnecting or adding to the database does not.
            if (code == UpdateJunction) clearResults = true;
            // Names are matched without regard to case, so "Pump X" on J3 and "pump x" on J7 form
            // one group. The group keeps the spelling of its first row, "Pump X", and its members
            // in grid order.
            const std::string key = TextBasics::upperCased(jct->CustomName);
            auto group = std::find_if(groups.begin(), groups.end(), [&key](const auto& g) {
                return TextBasics::upperCased(g.first) == key;
            });
            if (group == groups.end()) groups.push_back({jct->CustomName, {index}});
            else group->second.push_back(index);
        }
    }
    // The question comes before any junction changes, so that a cancel leaves every junction as it was.
    DatabaseWindowSurroundings& shell = DatabaseWindows::surroundings();
    if (clearResults) {
        screen().setMousePointer(vbDefault);
        // Refusal returns with the window still open and the choices intact, so the user can
        // change them and press the button again. The pointer was already set back above.
        if (!shell.ConfirmClearResults(model_)) return;
        shell.ClearResultsAfterChange(model_);
        screen().setMousePointer(vbHourglass);
    }
    // Only the name and the mark are reset; the junction keeps the data it has.
    for (int16_t index : disconnected) {
        CJctCommon* jct = junctionAt(model_, index);
        jct->CustomName = "None";
        jct->CustomJctStatusFlag = 0;
    }
    Hide();
    // One call covers all changes. Adding components to the database does not by itself mark the
    // model as changed.
    if (clearResults || !disconnected.empty()) shell.MarkModelChanged(model_);
    for (const auto& [name, members] : groups) {
        // An existing component is applied to all members of the group, whichever of the two
        // actions they chose. Without one, the first member, which has the lowest junction number,
        // is saved as the new component.
        const int16_t component = CUSTOM::FindCustomJunctionByName(name);
        int16_t err = 0;
        if (component > 0) {
            CUSTOM::ApplyCustomComponentToJunction(model_, component, members, 0, true, err);
        } else {
            CUSTOM::SaveJunctionAsCustomComponent(model_, 2, members.front(), name, false, err);
        }
        // After an error the members keep their mark, and the remaining groups are still handled.
        if (err != 0) continue;
        for (int16_t index : members)
            if (CJctCommon* jct = junctionAt(model_, index)) jct->CustomJctStatusFlag = 0;
    }
    // VerifyCustomJunctions returns this value, so false lets the load go on.
    Cancelled = false;
    screen().setMousePointer(vbDefault);
}

// Returns 0 when the user cancels, otherwise the window's yes or no response.
int16_t DatabaseLoadCheckWindows::ShowYesNoCancelWithArray(const std::string& caption, const std::string& upperLabel,
                                                           const std::string& lowerLabel,
                                                           const std::vector<std::string>& lines) {
    InfoForm info;
    info.Load();
    info.setCaption(caption);
    info.LBL_Header.setCaption(upperLabel);
    info.LBL_Question.setCaption(lowerLabel);
    // The array starts with an empty element so that the lines count from 1. Two lines give three
    // elements, while the count passed on is 2.
    std::vector<std::string> numbered{std::string{}};
    numbered.insert(numbered.end(), lines.begin(), lines.end());
    info.ShowYesNoCancelWithArray(numbered, static_cast<int>(lines.size()), true);
    const int16_t answer = info.Cancelled ? 0 : info.ResponseYesorNo;
    info.Unload();
    return answer;
}

// Returns true when the load is to stop. A batch run has no one to ask, so it reports each
// junction and returns false. Otherwise the form finds the marked junctions itself from their
// status flags, and jctIndexes is read only in the batch branch.
bool DatabaseLoadCheckWindows::VerifyCustomJunctions(const Model& model, const std::vector<int16_t>& jctIndexes) {
    if (FoundationState().BatchMode) {
        for (int16_t index : jctIndexes) {
            const CJctCommon* jct = junctionAt(model, index);
            if (jct == nullptr) continue;
            COMMON::ShowMessage("Junction " + jct->NumberAndName(true, 1, false) + " database component \"" +
                                jct->CustomName + "\" " +
                                (jct->CustomJctStatusFlag == 1 ? "differs from the connected databases"
                                                               : "is not in the connected databases") +
                                "; the junction was left as it is.");
        }
        return false;
    }
    DatabaseVerificationForm form(model);
    form.Load();
    form.Show(vbModal);
    // The answer is taken before the form is unloaded; the modal Show returns as soon as the form
    // is hidden.
    const bool cancelled = form.Cancelled;
    form.Unload();
    return cancelled;
}
