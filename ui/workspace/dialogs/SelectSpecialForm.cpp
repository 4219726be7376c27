// The Select Special window's frame: the selection types, the restriction to one object kind, the two lists with
// their buttons and count labels, and the controls the criteria set up.
#include "ui/workspace/dialogs/SelectSpecialForm.h"

#include <algorithm>

#include "files/OutputControl.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/views/PipeLists.h"
#include "workspace/CBookmark.h"
#include "workspace/CGroup.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/Junction.h"
#include "ui/workspace/dialogs/DialogKeys.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

// "Range" beside the From box; a choice list's caption (From and To hidden) is given more.
constexpr int kRangeCaptionWidth = 600;

// Each row's item data is the pipe's position in the model's pipe list, which the code below uses
// to find the pipe again. Clearing the list index leaves no row current after a refill.
void fillPipes(const Model& model, ListBox& list) {
    PIPEMod::FillPipeListBox(model.PipeList(), list, false, false);
    list.setListIndex(-1);
}

// As for the pipes: the item data of a row is the junction's position in the junction list, not
// its number.
void fillJcts(const Model& model, ListBox& list) {
    Junction::FillJunctionList(model, list, 0, false, 0, false, false, true, false);
    list.setListIndex(-1);
}

}  // namespace

// Sets up captions, containers and positions first and attaches the handlers last. The lists are
// still empty when it returns; they are filled by the Load handler, so callers must call Load
// before they select rows or restrict the object kind.
SelectSpecialForm::SelectSpecialForm(Model model, SelectSpecialResults& results)
    : Form("SelectSpecialForm", "Select Special"), model_(model), results_(results) {
    LBL_SelectionType.setCaption("Selection T&ype:");
    CMB_SelectionType.setStyle(vbComboDropdownList);
    LBL_SubSelectionType.setCaption("Junction P&roperty:");
    CMB_SubSelectionType.setStyle(vbComboDropdownList);
    LBL_Range.setCaption("Range:");
    LBL_From.setCaption("&From:");
    LBL_To.setCaption("&To:");
    CMB_Units.setStyle(vbComboDropdownList);
    // The index of these buttons is also the object type passed on by their click: 1 for
    // junctions, 2 for pipes. Index 0 isn't used.
    BTN_Select[1].setCaption("v  &Select Junctions  v");
    BTN_Select[2].setCaption("v  Select &Pipes  v");
    BTN_Deselect[1].setCaption("Deselect &Junctions");
    BTN_Deselect[2].setCaption("&Deselect Pipes");
    FRA_ShowPipes.setCaption("Pipe Se&lections");
    FRA_ShowJcts.setCaption("J&unction Selections");
    OPT_DisplayPipes[0].setCaption("Show All Pipes");
    OPT_DisplayPipes[0].setToolTipText("Show All Pipes");
    OPT_DisplayPipes[1].setCaption("Only Show Pipes Currently Selected");
    OPT_DisplayPipes[1].setToolTipText("Only Show Pipes Currently Selected");
    OPT_DisplayJcts[0].setCaption("Show All Junctions");
    OPT_DisplayJcts[0].setToolTipText("Show All Junctions");
    OPT_DisplayJcts[1].setCaption("Only Show Junctions Currently Selected");
    OPT_DisplayJcts[1].setToolTipText("Only Show Junctions Currently Selected");
    BTN_SelectPipes[0].setCaption("&All");
    BTN_SelectPipes[1].setCaption("&None");
    BTN_SelectPipes[2].setCaption("&Invert");
    BTN_SelectJcts[0].setCaption("A&ll");
    BTN_SelectJcts[1].setCaption("Non&e");
    BTN_SelectJcts[2].setCaption("In&vert");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("&Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    // Selecting several rows from code depends on this: SelectItemsInListFromArray does nothing on
    // a single-select list.
    for (ListBox* list : {&LST_ShowPipes, &LST_ShowJcts}) list->setMultiSelect(vbMultiSelectSimple);

    // The frames hold their option buttons, selection buttons, list and count label.
    for (int i : {0, 1}) {
        OPT_DisplayPipes[i].setContainer(&FRA_ShowPipes);
        OPT_DisplayJcts[i].setContainer(&FRA_ShowJcts);
    }
    for (int i : {0, 1, 2}) {
        BTN_SelectPipes[i].setContainer(&FRA_ShowPipes);
        BTN_SelectJcts[i].setContainer(&FRA_ShowJcts);
    }
    LST_ShowPipes.setContainer(&FRA_ShowPipes);
    LBL_PipeCount.setContainer(&FRA_ShowPipes);
    LST_ShowJcts.setContainer(&FRA_ShowJcts);
    LBL_JctCount.setContainer(&FRA_ShowJcts);
    // Set before the click handlers are attached further down, so displayOption doesn't run while
    // the form is being built.
    OPT_DisplayPipes[0].setValue(true);
    OPT_DisplayJcts[0].setValue(true);

    // The fields share a right edge at 5175: 1560 + 3615 here, 4350 + 825 for the units list and
    // 120 + 5055 for the comment. SetRangeVisible computes the units position again from the other
    // fields, so moving one of them moves the units too.
    CMB_SelectionType.Move(1560, 120, 3615, 315);
    CMB_SubSelectionType.Move(1560, 540, 3615, 315);
    TXT_From.Move(1560, 960, 1095, 285);
    TXT_To.Move(3060, 960, 1095, 285);
    CMB_Units.Move(4350, 960, 825, 315);
    // Each caption stands left of its field, level with it.
    LBL_SelectionType.Move(120, 150, 1380, 255);
    LBL_SubSelectionType.Move(120, 570, 1380, 255);
    // Reaches from 120 to 720 and so ends before the From caption, which starts at 780.
    LBL_Range.Move(120, 990, kRangeCaptionWidth, 255);
    LBL_From.Move(780, 990, 720, 255);
    LBL_To.Move(2730, 990, 300, 255);
    // The longest explanations take two lines.
    LBL_Comment.Move(120, 1380, 5055, 480);

    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, 545);
    // The types come first because filling them selects a row and raises its click. The property
    // list and the range are hidden last, whatever that click did to them. This also puts the form
    // back to both object kinds, so a caller's own restriction has to come after Load.
    on(Event::Load, [this](EventArgs&) {
        fillSelectionTypes();
        AllowOnlyObjType(0);
        SetPropertyComboVisible(false);
        SetRangeVisible(false, false);
    });
    on(Event::Activate, [this](EventArgs&) {
        LST_ShowPipes.setListIndex(-1);
        LST_ShowJcts.setListIndex(-1);
    });
    // The close box leaves the caller's lists as they were, as Cancel does.
    on(Event::QueryUnload, [this](EventArgs& e) {
        // Counts as a cancel just when the user closes the window. An Unload from code, which the
        // callers do after OK, leaves the flag alone.
        if (e.mode == vbFormControlMenu) Cancelled = true;
    });
    // What a type means for the other controls is decided by the workspace actions, which get the
    // form itself. If none are linked, the click has no effect. Unlike the property handler below,
    // this one doesn't look at Busy.
    CMB_SelectionType.on(Event::Click, [this](EventArgs&) {
        if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->SelectSpecialTypeChosen(*this);
    });
    CMB_SubSelectionType.on(Event::Click, [this](EventArgs&) {
        // While Busy is set, a changed row comes from code and not from the user, so it isn't
        // passed on.
        if (Busy) return;
        if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->SelectSpecialPropertyChosen(*this);
    });
    BTN_Select.on(Event::Click, [this](EventArgs& e) { selectOrDeselect(static_cast<int16_t>(e.index), true); });
    BTN_Deselect.on(Event::Click, [this](EventArgs& e) { selectOrDeselect(static_cast<int16_t>(e.index), false); });
    BTN_SelectPipes.on(Event::Click, [this](EventArgs& e) { listButton(LST_ShowPipes, e.index); });
    BTN_SelectJcts.on(Event::Click, [this](EventArgs& e) { listButton(LST_ShowJcts, e.index); });
    OPT_DisplayPipes.on(Event::Click, [this](EventArgs& e) { displayOption(true, e.index); });
    OPT_DisplayJcts.on(Event::Click, [this](EventArgs& e) { displayOption(false, e.index); });
    // Clicking a row changes the number selected, so the labels are counted again.
    LST_ShowPipes.on(Event::Click, [this](EventArgs&) { UpdateCountLabels(); });
    LST_ShowJcts.on(Event::Click, [this](EventArgs&) { UpdateCountLabels(); });
    // Hides the form without unloading it: the caller still has to read the selected rows after
    // Show returns, and unloads it afterwards.
    BTN_OK.on(Event::Click, [this](EventArgs&) { Hide(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Hide();
    });
}

// Each entry carries its type code as item data, because some entries are left out and row numbers
// then shift. Code that looks for a type must go by this code and not by the row.
void SelectSpecialForm::fillSelectionTypes() {
    CMB_SelectionType.Clear();
    const auto add = [this](const char* text, SelectionType code) {
        CMB_SelectionType.AddItem(text);
        // newIndex is the row just added, so the code lands on the right entry wherever the combo
        // put it.
        CMB_SelectionType.setItemData(CMB_SelectionType.newIndex(), code);
    };
    add("Selected On Workspace", SelectedOnWorkspace);
    add("Closed In Model", ClosedInModel);
    add("Special Conditions Set", SpecialConditionsSet);
    add("Number Range", NumberRange);
    add("Junction Type", JunctionType);
    add("Pipe Input Properties", PipeInputProperties);
    // Output properties are offered if the model has output to compare; bookmarks and groups below
    // likewise need at least one to choose from.
    if (model_.Files().OutputControl.OutputExists != 0) {
        add("Pipe Output Properties", PipeOutputProperties);
        add("Junction Output Properties", JunctionOutputProperties);
    }
    add("Optimization Parameters", OptimizationParameters);
    if (WORKMOD::WorkspaceContentOf(model_).Bookmarks.NumBookmarks() > 0) add("Set As Bookmarks", SetAsBookmarks);
    if (WORKMOD::WorkspaceContentOf(model_).GroupManager.NumGroups() > 0) add("Groups", Groups);
    // Choosing the first row raises a click event, and Busy marks it as caused by code.
    Busy = true;
    CMB_SelectionType.setListIndex(0);
    Busy = false;
}

// Restricts the window to one object kind: 2 for pipes, 1 for junctions, 0 for both. The list of
// the other kind is emptied, so no stale rows can be read from it. Other values return early and
// change nothing, the stored restriction included.
void SelectSpecialForm::AllowOnlyObjType(int16_t value) {
    switch (value) {
    case 2: {
        // Must run before allowOnlyObjType_ is updated. With 2 already stored,
        // SetSelectButtonsEnabled would skip the junction buttons and leave them enabled.
        SetSelectButtonsEnabled(true, false);
        fillPipes(model_, LST_ShowPipes);
        LST_ShowJcts.Clear();
        CommonControls::SetFrameControlsEnabled(*this, FRA_ShowJcts, false, false, false);
        FRA_ShowJcts.setEnabled(false);
        // A junction type can't pick out pipes, so the entry goes. On a second call it is no
        // longer there, and the check on the row skips the removal.
        const int at = CommonControls::FindComboItemByData(CMB_SelectionType, JunctionType);
        if (at >= 0) CMB_SelectionType.RemoveItem(at);
        break;
    }
    case 1:
        SetSelectButtonsEnabled(false, true);
        LST_ShowPipes.Clear();
        CommonControls::SetFrameControlsEnabled(*this, FRA_ShowPipes, false, false, false);
        FRA_ShowPipes.setEnabled(false);
        fillJcts(model_, LST_ShowJcts);
        break;
    case 0:
        // Set directly and not through SetSelectButtonsEnabled, which would skip one kind if the
        // form had been restricted before.
        for (int i : {1, 2}) {
            BTN_Select[i].setEnabled(true);
            BTN_Deselect[i].setEnabled(true);
        }
        fillPipes(model_, LST_ShowPipes);
        fillJcts(model_, LST_ShowJcts);
        break;
    default: return;
    }
    // Stored after the switch because the button calls above still need the former value. The
    // labels come last since they count the refilled lists.
    allowOnlyObjType_ = value;
    UpdateCountLabels();
}

// Adds to the selection and doesn't clear rows that are already selected. Values are matched
// against item data, not row numbers. For example, {3, 0, 7} on a list holding items 1 to 3
// selects the row of item 3, skips 0 unless non-positive values are allowed, and passes over 7
// because it has no row.
void SelectSpecialForm::SelectItemsInListFromArray(ListBox& ListLocal, const std::vector<int32_t>& ItemArray,
                                                   int32_t NumItemArray, bool AllowSelectNonPositiveItemData) {
    if (NumItemArray <= 0 || ListLocal.multiSelect() == vbMultiSelectNone) return;
    // The stated count may be smaller or larger than the vector; the smaller of the two is used,
    // so the loop can't read past the end.
    const int32_t count = std::min<int32_t>(NumItemArray, static_cast<int32_t>(ItemArray.size()));
    for (int32_t k = 0; k < count; ++k) {
        const int32_t value = ItemArray[static_cast<size_t>(k)];
        if (value <= 0 && !AllowSelectNonPositiveItemData) continue;
        const int at = CommonControls::FindListIndexByData(ListLocal, value);
        if (at >= 0) ListLocal.setSelected(at, true);
    }
}

// The totals come from the model and not from the lists, since a filtered list holds fewer rows
// than the model has objects.
void SelectSpecialForm::UpdateCountLabels() {
    LBL_PipeCount.setCaption(CommonControls::GetSelectionCountText(LST_ShowPipes, model_.PipeList().NumPipes, "Selected:"));
    LBL_JctCount.setCaption(CommonControls::GetSelectionCountText(LST_ShowJcts, model_.JunctionList().NumJcts, "Selected:"));
}

// Shared by the All, None and Invert buttons of both lists. Their indexes 0, 1 and 2 are turned
// into the modes -1, 0 and 1 that SetListBoxSelection takes.
void SelectSpecialForm::listButton(ListBox& list, int index) {
    const bool wasVisible = list.visible();
    // Hidden while many rows change, so they aren't drawn one at a time. The earlier visibility is
    // put back below instead of simply showing the list.
    list.setVisible(false);
    CommonControls::SetListBoxSelection(index == 0 ? -1 : index == 1 ? 0 : 1, list, true);
    list.setListIndex(-1);
    list.setVisible(wasVisible);
    UpdateCountLabels();
}

// Option 1 drops the unselected rows from the list as it stands. Option 0 has to fill it again
// from the model, which loses the selection, so the chosen items are remembered first. During
// Busy, or with no objects of that kind in the model, the rows are left as they are.
void SelectSpecialForm::displayOption(bool pipes, int index) {
    ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
    if (index == 1) {
        CommonControls::RemoveUnselectedItems(list);
    } else if (!Busy && (pipes ? model_.PipeList().NumPipes : model_.JunctionList().NumJcts) > 0) {
        // Kept as item data and not as rows, because a row moves when the missing entries come
        // back around it.
        std::vector<int32_t> chosen;
        for (int i = 0; i < list.listCount(); ++i)
            if (list.selected(i)) chosen.push_back(list.itemData(i));
        if (pipes) fillPipes(model_, list);
        else fillJcts(model_, list);
        SelectItemsInListFromArray(list, chosen, static_cast<int32_t>(chosen.size()), false);
    }
    list.setListIndex(-1);
    UpdateCountLabels();
}

// The form doesn't know the criteria itself: it hands itself to the workspace actions, which apply
// the current one to the list of that object type. The hourglass lasts until the method returns,
// so it covers the counting as well.
void SelectSpecialForm::selectOrDeselect(int16_t objType, bool select) {
    HourglassPointer hourglass;
    if (WorkspaceActions* actions = WorkspaceActionsLink::get())
        actions->ApplySelectSpecialCriterion(*this, objType, select);
    UpdateCountLabels();
}

// Shows or hides the From and To fields with their captions, and the units list beside them. Units
// need both arguments true; asking for units with the range hidden leaves them hidden.
void SelectSpecialForm::SetRangeVisible(bool visible, bool unitsWanted) {
    // PlaceUnitsUnderPropertyCombo gives this label another caption and width, so both are put
    // back before the next use.
    LBL_Range.setCaption("Range");
    LBL_Range.setWidth(kRangeCaptionWidth);
    for (Control* control : std::initializer_list<Control*>{&LBL_Range, &LBL_From, &LBL_To, &TXT_From, &TXT_To}) {
        control->setVisible(visible);
        control->setEnabled(visible);
    }
    // Bounds typed for one type must not carry over to the next, so both boxes are emptied on
    // showing as well as on hiding.
    TXT_From.setText("");
    TXT_To.setText("");
    if (visible) TXT_From.SetFocus();
    // With the positions from the constructor this gives 3060 + 1095 + 195 = 4350, and the width
    // below is 1560 + 3615 - 4350 = 825, level with the right edge of the type list. It also
    // undoes the move made by PlaceUnitsUnderPropertyCombo. The lower limit of 0 prevents a
    // negative width.
    CMB_Units.setLeft(TXT_To.left() + TXT_To.width() + 195);
    CMB_Units.setWidth(std::max(0, CMB_SelectionType.left() + CMB_SelectionType.width() - CMB_Units.left()));
    const bool units = visible && unitsWanted;
    CMB_Units.setVisible(units);
    CMB_Units.setEnabled(units);
    if (!visible) CMB_Units.Clear();
}

// Hiding also empties the list, so entries of one type aren't left for another. Showing doesn't
// fill it; that is left to the caller.
void SelectSpecialForm::SetPropertyComboVisible(bool visible) {
    for (Control* control : std::initializer_list<Control*>{&LBL_SubSelectionType, &CMB_SubSelectionType}) {
        control->setVisible(visible);
        control->setEnabled(visible);
    }
    if (!visible) CMB_SubSelectionType.Clear();
}

// Turns the units list into a second choice list below the property list. SetRangeVisible must
// come first: it hides From and To but also resets the caption, the width and the units position,
// and so would undo the lines that follow.
void SelectSpecialForm::PlaceUnitsUnderPropertyCombo(const std::string& rangeCaption) {
    SetRangeVisible(false, true);
    LBL_Range.setCaption(rangeCaption);
    // With From and To hidden, the choice list's caption takes the whole room left of its list.
    LBL_Range.setWidth(1380);
    LBL_Range.setVisible(true);
    const int right = CMB_SubSelectionType.left() + CMB_SubSelectionType.width();
    // The left edges line up at 1560 and the width comes to 3615, the same as the property list.
    // The height on the form stays as it was, in the row of the hidden range fields.
    CMB_Units.setLeft(CMB_SubSelectionType.left());
    CMB_Units.setWidth(right - CMB_Units.left());
    CMB_Units.Clear();
    CMB_Units.setVisible(true);
    CMB_Units.setEnabled(true);
}

// A restriction outranks the criterion: with only junctions allowed, the pipe buttons are left
// alone whatever pipeState says, and the other way round for pipes. With 0 stored, both pairs
// follow the arguments.
void SelectSpecialForm::SetSelectButtonsEnabled(bool pipeState, bool jctState) {
    if (allowOnlyObjType_ != 1) {
        BTN_Select[2].setEnabled(pipeState);
        BTN_Deselect[2].setEnabled(pipeState);
    }
    if (allowOnlyObjType_ != 2) {
        BTN_Select[1].setEnabled(jctState);
        BTN_Deselect[1].setEnabled(jctState);
    }
}

// Rows outside the list are ignored, so a caller may pass a row that wasn't found, such as -1.
void SelectSpecialForm::SelectPipeEntry(int i, bool selected) {
    if (i >= 0 && i < LST_ShowPipes.listCount()) LST_ShowPipes.setSelected(i, selected);
}

void SelectSpecialForm::SelectJctEntry(int i, bool selected) {
    if (i >= 0 && i < LST_ShowJcts.listCount()) LST_ShowJcts.setSelected(i, selected);
}

// Lets the user choose objects of one kind, starting from the positions in indexes. Returns true
// on OK with indexes replaced by the new choice, which may be empty. On Cancel, the close box or
// another object type it returns false and leaves indexes untouched.
bool WORKMOD::SelectSpecialIndexes(const Model& model, SelectSpecialResults& results, int16_t objType,
                                   std::vector<int32_t>& indexes, Form* owner) {
    if (objType != 1 && objType != 2) return false;
    SelectSpecialForm form(model, results);
    form.Load();
    // Follows Load because the Load handler allows both kinds and fills both lists, which would
    // undo a restriction set earlier.
    form.AllowOnlyObjType(objType);
    ListBox& list = objType == 2 ? form.LST_ShowPipes : form.LST_ShowJcts;
    // Done after the lists are filled, since a refill drops the selection. Entries of 0 or less
    // are passed over.
    SelectSpecialForm::SelectItemsInListFromArray(list, indexes, static_cast<int32_t>(indexes.size()), false);
    form.UpdateCountLabels();
    // Waits here until OK or Cancel hides the form or it is closed.
    form.Show(vbModal, owner);
    const bool cancelled = form.Cancelled;
    if (!cancelled) {
        // A list showing only the selected entries still holds every chosen one.
        indexes.clear();
        for (int i = 0; i < list.listCount(); ++i)
            if (list.selected(i)) indexes.push_back(list.itemData(i));
    }
    // Comes after the rows are read, as the choice is held nowhere but in the list.
    form.Unload();
    return !cancelled;
}

// Works on the workspace selection itself: the Selected flags of pipes and junctions set the
// starting rows, and on OK the rows are written back to the flags. On Cancel the flags are not
// touched.
void WORKMOD::ShowSelectSpecialWindow(const Model& model, SelectSpecialResults& results) {
    SelectSpecialForm form(model, results);
    form.Load();
    form.AllowOnlyObjType(0);
    // Item data is the position in the pipe list, so it leads straight to the pipe. The window's
    // own filters work on rows and don't reach the model before OK.
    for (int i = 0; i < form.LST_ShowPipes.listCount(); ++i)
        if (model.PipeList().Pipes[static_cast<size_t>(form.LST_ShowPipes.itemData(i))].Selected) form.LST_ShowPipes.setSelected(i, true);
    for (int i = 0; i < form.LST_ShowJcts.listCount(); ++i)
        if (model.JunctionList().Junctions[static_cast<size_t>(form.LST_ShowJcts.itemData(i))]->Selected) form.LST_ShowJcts.setSelected(i, true);
    form.UpdateCountLabels();
    form.Show(vbModal, mainForm());
    if (!form.Cancelled) {
        // A list showing only the selected entries leaves the others deselected.
        for (int16_t p = 1; p <= model.PipeList().NumPipes; ++p) model.PipeList().Pipes[static_cast<size_t>(p)].Selected = false;
        // Model lists count from 1, so position 0 is left out. Clearing everything first means
        // that the loops below need to set just the chosen ones.
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) model.JunctionList().Junctions[static_cast<size_t>(j)]->Selected = false;
        for (int i = 0; i < form.LST_ShowPipes.listCount(); ++i)
            if (form.LST_ShowPipes.selected(i)) model.PipeList().Pipes[static_cast<size_t>(form.LST_ShowPipes.itemData(i))].Selected = true;
        for (int i = 0; i < form.LST_ShowJcts.listCount(); ++i)
            if (form.LST_ShowJcts.selected(i)) model.JunctionList().Junctions[static_cast<size_t>(form.LST_ShowJcts.itemData(i))]->Selected = true;
        // The flags were written directly, so the lists of selected objects no longer match them
        // and must be rebuilt before the workspace is redrawn.
        BuildSelectionLists(model);
        if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    }
    // OK and Cancel merely hide the form, but the close box may have unloaded it already, hence
    // the check.
    if (form.isLoaded()) form.Unload();
}
