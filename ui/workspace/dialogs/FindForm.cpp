// The Find and Jump window.
#include "ui/workspace/dialogs/FindForm.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "foundation/NumberText.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "workspace/CBookmark.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/Junction.h"
#include "ui/workspace/dialogs/DialogKeys.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

// "12\tInlet" gives "12". Without a tab, find returns npos and the whole text comes back.
std::string beforeTab(const std::string& text) { return text.substr(0, text.find('\t')); }

}  // namespace

FindForm::FindForm(Model model) : Form("FindForm", "Find"), model_(model) {
    Label1.setCaption("&Number:");
    OPT_Type[0].setCaption("P&ipe");
    OPT_Type[1].setCaption("Jun&ction");
    FRM_Search.setCaption("Sea&rch");
    LBL_Pipe.setCaption("&Pipes:");
    LBL_Junction.setCaption("&Junctions:");
    CMB_JunctionTypes.setStyle(vbComboDropdownList);
    OPT_Filter[0].setCaption("Show &All");
    OPT_Filter[1].setCaption("Show &Undefined");
    OPT_Filter[2].setCaption("Show &Special Conditions");
    FRM_Bookmarks.setCaption("&Bookmarks");
    BTN_AddBookmark.setCaption("A&dd");
    BTN_DelBookmark.setCaption("D&elete");
    BTN_ClearBookmarks.setCaption("C&lear All");
    BTN_Find.setCaption("&Find");
    BTN_Find.setDefault(true);
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    for (Control* c : std::initializer_list<Control*>{&LBL_Pipe, &LST_Pipes, &LBL_Junction, &LST_Junctions,
                                                      &CMB_JunctionTypes})
        c->setContainer(&FRM_Search);
    for (int i : {0, 1, 2}) OPT_Filter[i].setContainer(&FRM_Search);
    for (Control* c : std::initializer_list<Control*>{&LST_Bookmarks, &BTN_AddBookmark, &BTN_DelBookmark,
                                                      &BTN_ClearBookmarks})
        c->setContainer(&FRM_Bookmarks);
    // These first choices are made before the click handlers are attached below, so chooseFilter
    // does not run here, ahead of the filling that Load does.
    OPT_Type[0].setValue(true);
    OPT_Filter[0].setValue(true);

    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, 515);
    // The lists are filled on Load, not in the constructor, so a caller that wants to preset the
    // number has to load the form first.
    on(Event::Load, [this](EventArgs&) {
        LST_Pipes.setHorizontalExtent(500);
        LST_Junctions.setHorizontalExtent(500);
        Junction::FillJctTypeCombo(model_, CMB_JunctionTypes, true);
        // fillLists reads the filter, so it is reset beforehand.
        filter_ = 0;
        fillLists();
        // Making an entry current runs its click handler, so the window opens with that object's
        // number and kind already filled in. Junctions get their turn when there is no pipe.
        if (LST_Pipes.listCount() > 0) LST_Pipes.setListIndex(0);
        else if (LST_Junctions.listCount() > 0) LST_Junctions.setListIndex(0);
        fillBookmarks();
    });
    on(Event::Activate, [this](EventArgs&) {
        if (TXT_Number.text().empty()) return;
        TXT_Number.selectAll();
        TXT_Number.SetFocus();
    });
    on(Event::QueryUnload, [this](EventArgs& e) {
        // Only the window's own close box counts as cancelling here. An Unload from code, such as
        // the one that ends a successful find, must pass without setting the flag.
        if (e.mode != vbFormControlMenu) return;
        Cancelled = true;
        if (mode_ == 2) {
            // In Jump mode the caller still has to read the results from this form, so the unload
            // is refused and the window just hidden.
            e.cancel = true;
            Hide();
        }
    });
    LST_Pipes.on(Event::Click, [this](EventArgs&) { pickEntry(true); });
    LST_Junctions.on(Event::Click, [this](EventArgs&) { pickEntry(false); });
    LST_Pipes.on(Event::DblClick, [this](EventArgs&) { find(); });
    LST_Junctions.on(Event::DblClick, [this](EventArgs&) { find(); });
    LST_Bookmarks.on(Event::Click, [this](EventArgs&) { pickBookmark(); });
    LST_Bookmarks.on(Event::DblClick, [this](EventArgs&) { find(); });
    TXT_Number.on(Event::Change, [this](EventArgs&) { numberTyped(); });
    TXT_Number.on(Event::LostFocus, [this](EventArgs&) { numberLeft(); });
    // Changing the kind drops the highlight in the other kind's list but keeps the number, which
    // is then looked up among objects of the new kind.
    OPT_Type.on(Event::Click, [this](EventArgs& e) {
        (e.index == 0 ? LST_Junctions : LST_Pipes).setListIndex(-1);
    });
    OPT_Filter.on(Event::Click, [this](EventArgs& e) { chooseFilter(e.index); });
    CMB_JunctionTypes.on(Event::Click, [this](EventArgs&) { junctionTypeChosen(); });
    BTN_Find.on(Event::Click, [this](EventArgs&) { find(); });
    BTN_AddBookmark.on(Event::Click, [this](EventArgs&) { addBookmark(); });
    BTN_DelBookmark.on(Event::Click, [this](EventArgs&) { deleteBookmark(); });
    BTN_ClearBookmarks.on(Event::Click, [this](EventArgs&) { clearBookmarks(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) { cancel(); });
}

void FindForm::ShowFind(Form* ParentForm) {
    // Set before the modal Show, because the handlers that run while it is open decide by the mode
    // whether to unload or hide.
    mode_ = 1;
    setCaption("Find");
    BTN_Find.setCaption("&Find");
    Show(vbModal, ParentForm);
}

void FindForm::ShowJump(Form* ParentForm) {
    mode_ = 2;
    setCaption("Jump");
    BTN_Find.setCaption("&Jump");
    Show(vbModal, ParentForm);
}

// Rows are ordered by object number, while the item data keeps the index into the model's array,
// which counts from 1. Pipe 12 at index 1 and pipe 5 at index 2 give the rows 5 (data 2) and 12
// (data 1). Objects with equal numbers follow their index, the second half of the pair.
void FindForm::fillLists() {
    std::vector<std::pair<int16_t, int16_t>> pipes, jcts;  // number, index
    for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) pipes.emplace_back(model_.PipeList().Pipes[static_cast<size_t>(p)].Number(), p);
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) jcts.emplace_back(model_.JunctionList().Junctions[static_cast<size_t>(j)]->Number(), j);
    std::sort(pipes.begin(), pipes.end());
    std::sort(jcts.begin(), jcts.end());
    LST_Pipes.Clear();
    LST_Junctions.Clear();
    for (const auto& [number, index] : pipes) {
        const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(index)];
        // Filter 1 keeps objects that are not yet defined, filter 2 those whose special condition
        // is 1 or more; 0 skips nothing.
        if ((filter_ == 1 && pipe.Defined) || (filter_ == 2 && pipe.SpecialCondition() < 1)) continue;
        LST_Pipes.AddItem(std::to_string(number) + "\t" + pipe.Name());
        LST_Pipes.setItemData(LST_Pipes.newIndex(), index);
    }
    for (const auto& [number, index] : jcts) {
        const CJctCommon& jct = *model_.JunctionList().Junctions[static_cast<size_t>(index)];
        if ((filter_ == 1 && jct.Defined) || (filter_ == 2 && jct.SpecialCondition() < 1)) continue;
        LST_Junctions.AddItem(std::to_string(number) + "\t" + jct.Name());
        LST_Junctions.setItemData(LST_Junctions.newIndex(), index);
    }
}

// The row keeps the bookmark's position as item data, which pickBookmark and deleteBookmark pass
// back to the bookmark store. Refilling after an addition or deletion renews these positions.
void FindForm::fillBookmarks() {
    LST_Bookmarks.Clear();
    for (const auto& [text, position] : WORKMOD::WorkspaceContentOf(model_).Bookmarks.FillBookmarkList(model_)) {
        LST_Bookmarks.AddItem(text);
        LST_Bookmarks.setItemData(LST_Bookmarks.newIndex(), position);
    }
}

void FindForm::chooseFilter(int index) {
    static const char* const kPipeCaptions[] = {"&Pipes:", "Undefined &Pipes:", "&Pipes With Special Condition:"};
    static const char* const kJctCaptions[] = {"&Junctions:", "Undefined &Junctions:",
                                               "&Junctions With Special Condition:"};
    // Also keeps the index inside the two caption tables, which have three entries.
    if (index < 0 || index > 2) return;
    filter_ = static_cast<int16_t>(index);
    LBL_Pipe.setCaption(kPipeCaptions[index]);
    LBL_Junction.setCaption(kJctCaptions[index]);
    fillLists();
}

void FindForm::junctionTypeChosen() {
    const int16_t type = static_cast<int16_t>(CommonControls::GetComboItemData(CMB_JunctionTypes));
    Junction::FillJunctionList(model_, LST_Junctions, type, false, 0, false, false, true, false);
    LST_Junctions.setListIndex(-1);
    // The lists share one number box, so a current pipe takes precedence over the refilled
    // junction list. The first junction is picked only when no pipe is current.
    const int currentPipe = LST_Pipes.listIndex();
    if (currentPipe < 0) {
        if (LST_Junctions.listCount() > 0) LST_Junctions.setListIndex(0);
    } else {
        // Going to -1 and back makes this a real change of selection, so pickEntry runs again and
        // restores the pipe's number and kind.
        LST_Pipes.setListIndex(-1);
        LST_Pipes.setListIndex(currentPipe);
    }
}

// The flag tells numberTyped that the text comes from code. Without it, filling the box from a
// list would at once clear the selection that supplied the number.
void FindForm::setNumber(const std::string& text) {
    settingNumber_ = true;
    TXT_Number.setText(text);
    settingNumber_ = false;
}

void FindForm::pickEntry(bool pipe) {
    ListBox& list = pipe ? LST_Pipes : LST_Junctions;
    // Without a current row there is no text to read. The check also ends the chain when one
    // list's handler deselects the other and that raises a click in turn.
    if (list.listIndex() < 0) return;
    (pipe ? LST_Junctions : LST_Pipes).setListIndex(-1);
    LST_Bookmarks.setListIndex(-1);
    // A pipe or junction from the lists can be bookmarked, whereas deleting and clearing wait
    // until a bookmark is current.
    BTN_AddBookmark.setEnabled(true);
    BTN_DelBookmark.setEnabled(false);
    BTN_ClearBookmarks.setEnabled(false);
    OPT_Type[pipe ? 0 : 1].setValue(true);
    setNumber(beforeTab(list.list(list.listIndex())));
}

// The counterpart of pickEntry: the object lists are deselected, the bookmark buttons swap their
// states, and the bookmark's kind and number go into the shared controls, so Find and Jump work on
// it as on a typed number.
void FindForm::pickBookmark() {
    const int at = LST_Bookmarks.listIndex();
    if (at < 0) return;
    LST_Pipes.setListIndex(-1);
    LST_Junctions.setListIndex(-1);
    BTN_AddBookmark.setEnabled(false);
    BTN_DelBookmark.setEnabled(true);
    BTN_ClearBookmarks.setEnabled(true);
    const auto position = static_cast<int16_t>(LST_Bookmarks.itemData(at));
    // Type 1 is a junction and anything else is taken as a pipe, matching the 1 and 2 that
    // addBookmark stores.
    OPT_Type[WORKMOD::WorkspaceContentOf(model_).Bookmarks.BookmarkObjType(position) == 1 ? 1 : 0].setValue(true);
    setNumber(std::to_string(WORKMOD::WorkspaceContentOf(model_).Bookmarks.BookmarkTag(position)));
}

void FindForm::numberTyped() {
    // Past this point the user has typed, so the number no longer stands for a highlighted row and
    // the selections are dropped.
    if (settingNumber_) return;
    LST_Pipes.setListIndex(-1);
    LST_Junctions.setListIndex(-1);
    LST_Bookmarks.setListIndex(-1);
    BTN_AddBookmark.setEnabled(true);
    BTN_DelBookmark.setEnabled(false);
    BTN_ClearBookmarks.setEnabled(false);
}

// An empty box stays empty: there is nothing to check until a number is typed.
void FindForm::numberLeft() {
    if (TXT_Number.text().empty()) return;
    const double value = CommonNumbers::leadingNumber(TXT_Number.text());
    // The clamp comes before the conversion because a double too large for the integer type has no
    // defined result. The fraction is cut towards zero: 12.7 becomes 12, and 0.5 becomes 0, which
    // the range check below then judges.
    const double whole = std::trunc(std::clamp(value, -1.0e9, 1.0e9));
    setNumber(std::to_string(static_cast<int64_t>(whole)));
    // The upper bound is the largest int16_t, the type that object numbers have here.
    CommonControls::ValidateNumericTextRange(TXT_Number, "Object Number", 1, 0, 32767, 0);
}

// Reports the kind through isPipe even when nothing is found. The array index it returns starts at
// 1, which leaves 0 free to mean failure.
int16_t FindForm::lookUp(bool& isPipe) {
    isPipe = OPT_Type[0].value();
    const std::string text = TXT_Number.text();
    const double value = CommonNumbers::leadingNumber(text);
    int16_t index = 0;
    // The test precedes the cast so the value fits an int16_t. A value of 40000 skips the search,
    // leaves the index at 0 and ends in the same warning as an unused number.
    if (value >= 1 && value <= 32767) {
        const auto number = static_cast<int16_t>(value);
        index = isPipe ? WORKMOD::PipeIndexByNumberIn(model_.PipeList(), number) : WORKMOD::JctIndexByNumberIn(model_.JunctionList(), number);
    }
    if (index <= 0) {
        WorkspaceDialogs::Warn((isPipe ? "Pipe " : "Junction ") + text + " not found.");
        return 0;
    }
    return index;
}

void FindForm::find() {
    // Handled before lookUp, which would otherwise warn about an object with no number in its
    // text.
    if (TXT_Number.text().empty()) {
        platform::Beep();
        return;
    }
    bool isPipe = true;
    const int16_t index = lookUp(isPipe);
    if (index == 0) return;
    if (mode_ == 2) {
        // One of the two is the index and the other 0, so the caller can tell the kind from which
        // one is set. The workspace receives the same pair.
        JumpToPipeIndex = isPipe ? index : int16_t{0};
        JumpToJctIndex = isPipe ? int16_t{0} : index;
        DialogLinks::Workspace& workspace = DialogLinks::workspace();
        workspace.SetWorkspacePipeIndex(JumpToPipeIndex);
        workspace.SetWorkspaceJctIndex(JumpToJctIndex);
        // Hiding ends the modal Show but keeps the form loaded for ShowJumpWindow to read.
        Hide();
        return;
    }
    // One signed index carries both kinds: a pipe goes in negated, a junction as it is. The pipe
    // at index 2 is passed as -2.
    WORKMOD::SelectSingleObject(model_, isPipe ? static_cast<int16_t>(-index) : index, 0);
    WorkspaceActions* actions = WorkspaceActionsLink::get();
    // No workspace window may be linked; the selection and the centring then go ahead without the
    // stored view.
    if (actions) {
        // The view is stored while it is still the old one, and the flag stays off until the
        // centring is done.
        actions->StoreLastView();
        actions->SetSaveLastViewFlag(false);
    }
    WORKMOD::CenterViewOnObjects(model_, 1);
    if (actions) actions->SetSaveLastViewFlag(true);
    Unload();
}

void FindForm::addBookmark() {
    if (TXT_Number.text().empty()) return;
    bool isPipe = true;
    const int16_t index = lookUp(isPipe);
    if (index == 0) return;
    // The number is read back from the object found, since the box may hold other text for it,
    // such as a fraction that lookUp cut off.
    const int16_t number = isPipe ? model_.PipeList().Pipes[static_cast<size_t>(index)].Number()
                                  : model_.JunctionList().Junctions[static_cast<size_t>(index)]->Number();
    WORKMOD::WorkspaceContentOf(model_).Bookmarks.AddBookmark(number, isPipe ? 2 : 1);
    fillBookmarks();
    // The refill left no row current. The new bookmark comes last in the list, so the last row is
    // made current.
    if (LST_Bookmarks.listCount() > 0) LST_Bookmarks.setListIndex(LST_Bookmarks.listCount() - 1);
    BTN_AddBookmark.setEnabled(false);
}

void FindForm::deleteBookmark() {
    const int at = LST_Bookmarks.listIndex();
    if (at < 0) return;
    // Passes the stored position, not the row, which counts from 0.
    WORKMOD::WorkspaceContentOf(model_).Bookmarks.RemoveBookmark(static_cast<int16_t>(LST_Bookmarks.itemData(at)), 0);
    fillBookmarks();
    BTN_DelBookmark.setEnabled(false);
    // Clear All remains available while bookmarks are left; Delete waits for a new choice.
    if (LST_Bookmarks.listCount() == 0) BTN_ClearBookmarks.setEnabled(false);
}

void FindForm::clearBookmarks() {
    if (platform::MsgBox("Do you want to clear all bookmarks?", platform::vbOKCancel + platform::vbQuestion,
                         "Clear Bookmarks") != platform::vbOK)
        return;
    WORKMOD::WorkspaceContentOf(model_).Bookmarks.ClearAllBookmarks();
    LST_Bookmarks.Clear();
    BTN_DelBookmark.setEnabled(false);
    BTN_ClearBookmarks.setEnabled(false);
}

// Leaves the jump indexes as they were, so a caller has to look at Cancelled as well.
void FindForm::cancel() {
    Cancelled = true;
    if (mode_ == 2) Hide();
    else Unload();
}

void WORKMOD::ShowFindWindow(const Model& model) {
    FindForm form(model);
    {
        HourglassPointer hourglass;
        form.Load();
    }
    form.ShowFind(mainForm());
    // A find or a cancel has already unloaded the form in this mode.
    if (form.isLoaded()) form.Unload();
}

bool WORKMOD::ShowJumpWindow(const Model& model, Form& dialog, int16_t& jctIndex, int16_t& pipeIndex) {
    FindForm form(model);
    // Must come before the start object is set, because the Load handler puts the first entry's
    // number into the box.
    form.Load();
    // The indexes are checked against the model's counts before they reach the arrays. If both are
    // valid the junction wins.
    const bool startAtJct = jctIndex > 0 && jctIndex <= model.JunctionList().NumJcts;
    const bool startAtPipe = !startAtJct && pipeIndex > 0 && pipeIndex <= model.PipeList().NumPipes;
    if (startAtJct || startAtPipe) {
        form.OPT_Type[startAtJct ? 1 : 0].setValue(true);
        // Set as if typed, not through setNumber, so a changed text also drops the row that Load
        // had made current.
        form.TXT_Number.setText(std::to_string(startAtJct ? model.JunctionList().Junctions[static_cast<size_t>(jctIndex)]->Number()
                                                          : model.PipeList().Pipes[static_cast<size_t>(pipeIndex)].Number()));
    }
    form.JumpToJctIndex = 0;
    form.JumpToPipeIndex = 0;
    form.ShowJump(&dialog);
    // Both conditions count: the window was not cancelled, and a find really left an index behind.
    const bool chosen = !form.Cancelled && (form.JumpToJctIndex > 0 || form.JumpToPipeIndex > 0);
    // After a cancel the caller's indexes keep their values.
    if (chosen) {
        jctIndex = form.JumpToJctIndex;
        pipeIndex = form.JumpToPipeIndex;
    }
    // Jump mode only hides the form, so it is unloaded here, after the results have been copied
    // out.
    if (form.isLoaded()) form.Unload();
    return chosen;
}
