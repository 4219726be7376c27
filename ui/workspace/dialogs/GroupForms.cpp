// The Group Manager and Select Group windows.
#include "ui/workspace/dialogs/GroupForms.h"

#include "platform/ui/Layout.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "fluids/dialogs/NameForm.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/views/PipeLists.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEditSupport.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"
#include "ui/common/Junction.h"
#include "ui/workspace/dialogs/DialogKeys.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"

using namespace platform::ui;

namespace {

// Runs two modal windows over the model's groups: one edits which pipes, junctions and subgroups
// belong to a group, the other sets the workspace selection from a group's members. The editing
// window writes each change straight into the model's group manager and keeps a copy taken at
// load, which Cancel or the window's close box puts back. List rows carry indexes into the model's
// lists, while groups store object numbers, so edits translate one into the other. Much of the
// work is driven by Click handlers: filling code raises updatingLists_ to silence them, and bulk
// selection leaves it down so that they do the writing.
constexpr int16_t kJcts = 1;
constexpr int16_t kPipes = 2;
constexpr int16_t kSubgroups = 3;
const char* const kNameExists = "That group name already exists. Please enter a new name.";

// Compares by object number, not by list index. Tags are read from 1 to count, and a kind other
// than kPipes is looked up among the junctions, so subgroups must not be passed here.
bool isMember(const CGroup& group, int16_t kind, int16_t number) {
    const int16_t count = kind == kPipes ? group.NumPipes() : group.NumJcts();
    for (int16_t i = 1; i <= count; ++i)
        if ((kind == kPipes ? group.PipeTag(i) : group.JctTag(i)) == number) return true;
    return false;
}

// Turns a row's item data, a 1-based index into the model's list, into the number a group stores.
// If the pipe at index 3 is numbered 12, the result is 12. An index below 1 or past the count
// gives 0, which callers treat as no object.
int16_t numberOf(const Model& model, int16_t kind, int32_t index) {
    if (kind == kPipes) return index >= 1 && index <= model.PipeList().NumPipes ? model.PipeList().Pipes[static_cast<size_t>(index)].Number() : int16_t{0};
    return index >= 1 && index <= model.JunctionList().NumJcts ? model.JunctionList().Junctions[static_cast<size_t>(index)]->Number() : int16_t{0};
}

}  // namespace

// --- Group Manager ---

GroupManagerForm::GroupManagerForm(Model model) : Form("GroupManagerForm", "Group Manager"), model_(model) {
    LBL_DefinedGroups.setCaption("E&xisting Groups:");
    BTN_CreateGroup.setCaption("Create &Group...");
    BTN_RenameGroup.setCaption("&Rename Group...");
    BTN_DeleteGroup.setCaption("&Delete Group");
    FRA_ShowPipes.setCaption("&Pipes in Group");
    OPT_DisplayPipes[0].setCaption("Show All Pipes");
    OPT_DisplayPipes[1].setCaption("Only Show Pipes Currently Selected");
    // The order of these captions must match the cases in selectionButton: 0 selects all, 1 none,
    // 2 inverts and 3 copies the workspace selection. Subgroups have no workspace selection, so
    // their array stops at 2.
    const char* const pipeButtons[] = {"&All", "&None", "&Invert", "&Workspace"};
    const char* const jctButtons[] = {"&All", "N&one", "In&vert", "Wor&kspace"};
    const char* const groupButtons[] = {"A&ll", "No&ne", "Inve&rt"};
    for (int i = 0; i < 4; ++i) {
        BTN_SelectPipes[i].setCaption(pipeButtons[i]);
        BTN_SelectJcts[i].setCaption(jctButtons[i]);
        BTN_SelectPipes[i].setContainer(&FRA_ShowPipes);
        BTN_SelectJcts[i].setContainer(&FRA_ShowJcts);
    }
    for (int i = 0; i < 3; ++i) {
        BTN_SelectGroups[i].setCaption(groupButtons[i]);
        BTN_SelectGroups[i].setContainer(&FRM_ShowGroups);
    }
    BTN_SelectSpecialPipes.setCaption("Spe&cial...");
    FRA_ShowJcts.setCaption("&Junctions in Group");
    OPT_DisplayJcts[0].setCaption("Show All Junctions");
    OPT_DisplayJcts[1].setCaption("Only Show Junctions Currently Selected");
    BTN_SelectSpecialJcts.setCaption("Spec&ial...");
    FRM_ShowGroups.setCaption("&Subgroups in Group");
    OPT_DisplaySubgroups[0].setCaption("Show All Subgroups");
    OPT_DisplaySubgroups[1].setCaption("Only Show Subgroups Currently Selected");
    FRM_Filters.setCaption("Filter Options");
    OPT_Filters[0].setCaption("All &Filters Change Together");
    OPT_Filters[1].setCaption("Fil&ters Work Independently");
    for (Label* label : {&LBL_PipeCount, &LBL_JctCount, &LBL_SubgroupCount}) label->setCaption("Selected:");
    BTN_OK.setCaption("&OK");
    BTN_OK.setDefault(true);
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    for (int i : {0, 1}) {
        OPT_DisplayPipes[i].setContainer(&FRA_ShowPipes);
        OPT_DisplayJcts[i].setContainer(&FRA_ShowJcts);
        OPT_DisplaySubgroups[i].setContainer(&FRM_ShowGroups);
        OPT_Filters[i].setContainer(&FRM_Filters);
    }
    LST_ShowPipes.setContainer(&FRA_ShowPipes);
    LST_ShowJcts.setContainer(&FRA_ShowJcts);
    LST_ShowGroups.setContainer(&FRM_ShowGroups);
    BTN_SelectSpecialPipes.setContainer(&FRA_ShowPipes);
    BTN_SelectSpecialJcts.setContainer(&FRA_ShowJcts);
    // Simple multi-select toggles one row per click and leaves listIndex on it; memberClicked
    // relies on this to find the row that changed.
    for (ListBox* list : {&LST_ShowPipes, &LST_ShowJcts, &LST_ShowGroups}) list->setMultiSelect(vbMultiSelectSimple);
    // The defaults are set before the Click handlers are attached below, so none of these
    // assignments reaches displayOption while no group is loaded.
    OPT_DisplayPipes[0].setValue(true);
    OPT_DisplayJcts[0].setValue(true);
    OPT_DisplaySubgroups[0].setValue(true);
    OPT_Filters[0].setValue(true);

    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, 523);
    on(Event::Load, [this](EventArgs&) { loadWindow(); });
    // Only the close box restores the backup here. An Unload called from code arrives with another
    // mode, which matters for OK: it has emptied the backup by then, and copying that back would
    // wipe out every group.
    on(Event::QueryUnload, [this](EventArgs& e) {
        if (e.mode == vbFormControlMenu) WORKMOD::WorkspaceContentOf(model_).GroupManager.CopyMeFrom(backupGroups_);
    });
    LST_DefinedGroups.on(Event::Click, [this](EventArgs&) { showGroup(); });
    LST_ShowPipes.on(Event::Click, [this](EventArgs&) { memberClicked(kPipes); });
    LST_ShowJcts.on(Event::Click, [this](EventArgs&) { memberClicked(kJcts); });
    LST_ShowGroups.on(Event::Click, [this](EventArgs&) { memberClicked(kSubgroups); });
    BTN_SelectPipes.on(Event::Click, [this](EventArgs& e) { selectionButton(kPipes, e.index); });
    BTN_SelectJcts.on(Event::Click, [this](EventArgs& e) { selectionButton(kJcts, e.index); });
    BTN_SelectGroups.on(Event::Click, [this](EventArgs& e) { selectionButton(kSubgroups, e.index); });
    OPT_DisplayPipes.on(Event::Click, [this](EventArgs& e) { displayOption(kPipes, e.index); });
    OPT_DisplayJcts.on(Event::Click, [this](EventArgs& e) { displayOption(kJcts, e.index); });
    OPT_DisplaySubgroups.on(Event::Click, [this](EventArgs& e) { displayOption(kSubgroups, e.index); });
    BTN_SelectSpecialPipes.on(Event::Click, [this](EventArgs&) { selectSpecial(true); });
    BTN_SelectSpecialJcts.on(Event::Click, [this](EventArgs&) { selectSpecial(false); });
    BTN_CreateGroup.on(Event::Click, [this](EventArgs&) { CreateNewGroup(); });
    BTN_RenameGroup.on(Event::Click, [this](EventArgs&) { renameGroup(); });
    BTN_DeleteGroup.on(Event::Click, [this](EventArgs&) { deleteGroup(); });
    // The edits are already in the group manager, so OK has nothing to copy. It marks the model as
    // changed and drops the backup.
    BTN_OK.on(Event::Click, [this](EventArgs&) {
        WORKMOD::edit::markModelChanged(model_, false);
        backupGroups_.ClearAllGroups();
        Unload();
    });
    // The copy must come before ClearAllGroups, since the backup is the only record of the groups
    // as they stood when the window loaded.
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        WORKMOD::WorkspaceContentOf(model_).GroupManager.CopyMeFrom(backupGroups_);
        backupGroups_.ClearAllGroups();
        Unload();
    });
}

// A kind that is neither kPipes nor kJcts yields the subgroup list.
ListBox& GroupManagerForm::listOf(int16_t kind) {
    return kind == kPipes ? LST_ShowPipes : kind == kJcts ? LST_ShowJcts : LST_ShowGroups;
}

// Group indexes start at 1, and 0 means that no group is chosen, which gives null. The pointer is
// looked up on each call, so use it for one operation and do not keep it across a delete or a
// restore.
CGroup* GroupManagerForm::current() { return currentGroup_ > 0 ? WORKMOD::WorkspaceContentOf(model_).GroupManager.Group(currentGroup_) : nullptr; }

// Fills the member lists, takes the backup, then lists the groups. The backup has to be taken
// before any group can be edited, because Cancel returns to exactly this state.
void GroupManagerForm::loadWindow() {
    CancelledFlag = false;
    CommonControls::CenterFormUpperThird(*this);
    updatingLists_ = true;
    PIPEMod::FillPipeListBox(model_.PipeList(), LST_ShowPipes, false, false);
    LST_ShowPipes.setListIndex(-1);
    Junction::FillJunctionList(model_, LST_ShowJcts, 0, false, 0, false, false, true, false);
    LST_ShowJcts.setListIndex(-1);
    backupGroups_.CopyMeFrom(WORKMOD::WorkspaceContentOf(model_).GroupManager);
    fillDefinedGroups();
    currentGroup_ = 0;
    updatingLists_ = false;
    // This runs after updatingLists_ is lowered because choosing the row is what calls showGroup,
    // and showGroup returns at once while the flag is up.
    if (LST_DefinedGroups.listCount() > 0 && LST_DefinedGroups.listIndex() < 0) LST_DefinedGroups.setListIndex(0);
    updateCountLabels();
}

// Each row keeps the manager's index for its name as item data, which showGroup reads back into
// currentGroup_. Creating, renaming or deleting a group can make those indexes stale, so the list
// is rebuilt after each of them.
void GroupManagerForm::fillDefinedGroups() {
    LST_DefinedGroups.Clear();
    for (const std::string& name : WORKMOD::WorkspaceContentOf(model_).GroupManager.FillGroupNameList(0)) {
        LST_DefinedGroups.AddItem(name);
        // newIndex is the position the row really took, which in a sorted list can differ from the
        // order of adding.
        LST_DefinedGroups.setItemData(LST_DefinedGroups.newIndex(), WORKMOD::WorkspaceContentOf(model_).GroupManager.GetGroupNameIndex(name));
    }
}

// Setting the index raises Click and so loads the group through showGroup; callers must have
// lowered updatingLists_ first. A name that is not listed leaves the choice as it was.
void GroupManagerForm::selectDefinedGroup(const std::string& name) {
    const int at = LST_DefinedGroups.indexOf(name);
    if (at >= 0) LST_DefinedGroups.setListIndex(at);
}

// Makes the clicked row the current group and rebuilds the member lists from it. Each list is
// filled in full first and only then cut down to its selected rows if its second display option is
// on, since the cut depends on the selection just set.
void GroupManagerForm::showGroup() {
    if (updatingLists_) return;
    // currentGroup_ still names the previous group here. Without the flag, clearing the rows could
    // reach memberClicked and take the members out of that group.
    updatingLists_ = true;
    CommonControls::SetListBoxSelection(0, LST_ShowPipes, true);
    CommonControls::SetListBoxSelection(0, LST_ShowJcts, true);
    updatingLists_ = false;
    const int at = LST_DefinedGroups.listIndex();
    currentGroup_ = at >= 0 ? static_cast<int16_t>(LST_DefinedGroups.itemData(at)) : int16_t{0};
    if (currentGroup_ == 0) return;
    ShowGroupPipes();
    if (OPT_DisplayPipes[1].value()) CommonControls::RemoveUnselectedItems(LST_ShowPipes);
    ShowGroupJcts();
    if (OPT_DisplayJcts[1].value()) CommonControls::RemoveUnselectedItems(LST_ShowJcts);
    ShowGroupSubgroups();
    if (OPT_DisplaySubgroups[1].value()) CommonControls::RemoveUnselectedItems(LST_ShowGroups);
    updateCountLabels();
}

// Refills the list with all pipes, which also brings back rows removed by the display option, then
// selects those whose number is in the group. The flag keeps these selections from being written
// back as edits. With no pipes or no current group the list is left alone.
void GroupManagerForm::ShowGroupPipes() {
    CGroup* group = current();
    if (updatingLists_ || model_.PipeList().NumPipes == 0 || !group) return;
    const bool was = updatingLists_;
    updatingLists_ = true;
    PIPEMod::FillPipeListBox(model_.PipeList(), LST_ShowPipes, false, false);
    for (int i = 0; i < LST_ShowPipes.listCount(); ++i)
        if (isMember(*group, kPipes, numberOf(model_, kPipes, LST_ShowPipes.itemData(i)))) LST_ShowPipes.setSelected(i, true);
    LST_ShowPipes.setListIndex(-1);
    updatingLists_ = was;
    updateCountLabels();
}

// Works as ShowGroupPipes does, but matches junction numbers against the group's junction tags.
void GroupManagerForm::ShowGroupJcts() {
    CGroup* group = current();
    if (updatingLists_ || model_.JunctionList().NumJcts == 0 || !group) return;
    const bool was = updatingLists_;
    updatingLists_ = true;
    Junction::FillJunctionList(model_, LST_ShowJcts, 0, false, 0, false, false, true, false);
    for (int i = 0; i < LST_ShowJcts.listCount(); ++i)
        if (isMember(*group, kJcts, numberOf(model_, kJcts, LST_ShowJcts.itemData(i)))) LST_ShowJcts.setSelected(i, true);
    LST_ShowJcts.setListIndex(-1);
    updatingLists_ = was;
    updateCountLabels();
}

// Subgroups are held by name, so no number lookup is needed. The manager supplies the names
// offered for the current group along with a parallel vector telling which of them are already its
// subgroups.
void GroupManagerForm::ShowGroupSubgroups() {
    if (updatingLists_ || !current()) return;
    const bool was = updatingLists_;
    updatingLists_ = true;
    LST_ShowGroups.Clear();
    std::vector<bool> selected;
    const std::vector<std::string> names = WORKMOD::WorkspaceContentOf(model_).GroupManager.FillGroupNameList(currentGroup_, &selected);
    for (size_t i = 0; i < names.size(); ++i) {
        LST_ShowGroups.AddItem(names[i]);
        LST_ShowGroups.setItemData(LST_ShowGroups.newIndex(), WORKMOD::WorkspaceContentOf(model_).GroupManager.GetGroupNameIndex(names[i]));
        if (selected[i]) LST_ShowGroups.setSelected(LST_ShowGroups.newIndex(), true);
    }
    LST_ShowGroups.setListIndex(-1);
    updatingLists_ = was;
    updateCountLabels();
}

// Totals come from the model rather than from the rows, so they stay the same when a list is cut
// down to its selected rows.
void GroupManagerForm::updateCountLabels() {
    LBL_PipeCount.setCaption(CommonControls::GetSelectionCountText(LST_ShowPipes, model_.PipeList().NumPipes, "Selected:"));
    LBL_JctCount.setCaption(CommonControls::GetSelectionCountText(LST_ShowJcts, model_.JunctionList().NumJcts, "Selected:"));
    // A group is not counted as a possible subgroup of itself: 5 groups give a total of 4. The max
    // keeps a model without groups at 0 rather than -1.
    LBL_SubgroupCount.setCaption(CommonControls::GetSelectionCountText(
        LST_ShowGroups, std::max(0, WORKMOD::WorkspaceContentOf(model_).GroupManager.NumGroups() - 1), "Selected:"));
}

// Brings the group into line with the row at listIndex. It is the one place where list clicks
// become edits, and it compares before changing, so a Click that moved the index without altering
// the selection does nothing.
void GroupManagerForm::memberClicked(int16_t kind) {
    ListBox& list = listOf(kind);
    CGroup* group = current();
    const int at = list.listIndex();
    if (updatingLists_ || !group || at < 0) return;
    const bool selected = list.selected(at);
    if (kind == kSubgroups) {
        const std::string& name = list.list(at);
        if (selected) {
            // The name is added only if the group does not hold it yet, so repeated clicks cannot
            // store the same subgroup twice.
            bool present = false;
            for (int16_t i = 1; i <= group->NumSubGroups(); ++i) present = present || group->SubGroupName(i) == name;
            if (!present) group->AddSubGroup(name);
        } else {
            group->RemoveSubGroup(name);
        }
    } else {
        const int16_t number = numberOf(model_, kind, list.itemData(at));
        // Acts only when row and group disagree. A row selected for pipe 12 calls AddPipe(12) if
        // 12 is not a member, and nothing if it is; a number of 0 is skipped.
        if (number != 0 && selected != isMember(*group, kind, number)) {
            if (kind == kPipes) selected ? group->AddPipe(number) : group->RemovePipe(number);
            else selected ? group->AddJct(number) : group->RemoveJct(number);
        }
    }
    updateCountLabels();
}

// Applies one bulk button to the rows now in the list. It does not touch the group itself: each
// changed row raises Click, and memberClicked makes the edit. For that reason updatingLists_ stays
// down here.
void GroupManagerForm::selectionButton(int16_t kind, int index) {
    ListBox& list = listOf(kind);
    const bool wasVisible = list.visible();
    // The list is hidden during the loop so that it is not redrawn for every row, and gets its
    // earlier visibility back at the end.
    list.setVisible(false);
    for (int i = 0; i < list.listCount(); ++i) {
        // The index has to be moved before the selection changes, because memberClicked reads
        // listIndex to learn which row it is handling.
        list.setListIndex(i);
        bool wanted = list.selected(i);
        switch (index) {
        case 0: wanted = true; break;
        case 1: wanted = false; break;
        case 2: wanted = !wanted; break;
        // Takes over the workspace state in both directions, so members that are not selected
        // there are removed from the group. Item data serves directly as the 1-based index into
        // the model's list.
        case 3: {
            const auto at = static_cast<size_t>(list.itemData(i));
            if (kind == kPipes) wanted = model_.PipeList().Pipes[at].Selected;
            else if (kind == kJcts) wanted = model_.JunctionList().Junctions[at]->Selected;
            break;
        }
        default: break;
        }
        if (wanted != list.selected(i)) list.setSelected(i, wanted);
    }
    list.setListIndex(-1);
    list.setVisible(wasVisible);
    updateCountLabels();
}

// Option 0 rebuilds the full list from the group, while option 1 drops the unselected rows.
// Nothing is lost by dropping them, as membership lives in the group and not in the list.
void GroupManagerForm::displayOption(int16_t kind, int index) {
    if (!current()) return;
    ListBox& list = listOf(kind);
    if (index == 0) {
        if (kind == kPipes) ShowGroupPipes();
        else if (kind == kJcts) ShowGroupJcts();
        else ShowGroupSubgroups();
    } else {
        CommonControls::RemoveUnselectedItems(list);
    }
    // The bulk buttons work on the rows present, so they are enabled only while the list shows
    // everything.
    const bool enable = index == 0;
    if (kind == kPipes) {
        for (int i = 0; i < 4; ++i) BTN_SelectPipes[i].setEnabled(enable);
        BTN_SelectSpecialPipes.setEnabled(enable);
    } else if (kind == kJcts) {
        for (int i = 0; i < 4; ++i) BTN_SelectJcts[i].setEnabled(enable);
        BTN_SelectSpecialJcts.setEnabled(enable);
    } else {
        for (int i = 0; i < 3; ++i) BTN_SelectGroups[i].setEnabled(enable);
    }
    list.setListIndex(-1);
    // With linked filters the same option is set on the other lists, and their Click handlers lead
    // back into this method. The test on value ends the chain: once all three stand at the same
    // index, nothing more is set.
    if (OPT_Filters[0].value()) {
        for (auto* options : {&OPT_DisplaySubgroups, &OPT_DisplayJcts, &OPT_DisplayPipes})
            if (!(*options)[index].value()) (*options)[index].setValue(true);
    }
    updateCountLabels();
}

// Opens the special selection window on the rows selected here and carries its result back to both
// the list and the group. Cancelling leaves both unchanged.
void GroupManagerForm::selectSpecial(bool pipes) {
    ListBox& list = pipes ? LST_ShowPipes : LST_ShowJcts;
    // Declared before the window that is given a reference to it, so it is destroyed after that
    // window.
    NoSelectSpecialResults none;
    SelectSpecialForm special(model_, SpecialResults ? *SpecialResults : none);
    {
        // The inner block ends the hourglass before the modal window is shown; it covers only the
        // loading and preselecting.
        HourglassPointer hourglass;
        special.Load();
        special.AllowOnlyObjType(pipes ? kPipes : kJcts);
        std::vector<int32_t> chosen;
        for (int i = 0; i < list.listCount(); ++i)
            if (list.selected(i)) chosen.push_back(list.itemData(i));
        ListBox& there = pipes ? special.LST_ShowPipes : special.LST_ShowJcts;
        SelectSpecialForm::SelectItemsInListFromArray(there, chosen, static_cast<int32_t>(chosen.size()), false);
        special.UpdateCountLabels();
    }
    special.Show(vbModal, this);
    if (special.Cancelled) {
        if (special.isLoaded()) special.Unload();
        return;
    }
    ListBox& there = pipes ? special.LST_ShowPipes : special.LST_ShowJcts;
    const int16_t kind = pipes ? kPipes : kJcts;
    CGroup* group = current();
    const bool wasVisible = list.visible();
    list.setVisible(false);
    const bool was = updatingLists_;
    // The group is edited directly in this loop, so the flag keeps memberClicked from handling the
    // same rows with a listIndex that does not point at them.
    updatingLists_ = true;
    for (int i = 0; i < there.listCount(); ++i) {
        const int32_t index = there.itemData(i);
        const bool selected = there.selected(i);
        // A row missing from this list, for example one dropped by the display option, gives a
        // negative position. Its list step is skipped, but the group is still updated below.
        const int at = CommonControls::FindListIndexByData(list, index);
        if (at >= 0) list.setSelected(at, selected);
        const int16_t number = numberOf(model_, kind, index);
        if (!group || number == 0) continue;
        if (selected && !isMember(*group, kind, number)) pipes ? group->AddPipe(number) : group->AddJct(number);
        if (!selected && isMember(*group, kind, number)) pipes ? group->RemovePipe(number) : group->RemoveJct(number);
    }
    updatingLists_ = was;
    list.setListIndex(-1);
    list.setVisible(wasVisible);
    if (special.isLoaded()) special.Unload();
    updateCountLabels();
}

// The name comes back trimmed and is filled in even when the prompt was cancelled, so callers must
// test the result before using it. Both values are read before the prompt is unloaded.
bool GroupManagerForm::askName(const std::string& caption, const std::string& start, std::string& name) {
    NameForm prompt;
    prompt.Load();
    prompt.setCaption(caption);
    prompt.LBL_Header.setCaption("New Group Name");
    prompt.TXT_Name.setText(start);
    prompt.Show(vbModal, this);
    const bool cancelled = prompt.Cancelled;
    name = TextBasics::trimmed(prompt.TXT_Name.text());
    if (prompt.isLoaded()) prompt.Unload();
    return !cancelled;
}

int16_t GroupManagerForm::CreateNewGroup() {
    std::string name;
    // AddGroup returning false is taken as a name already in use: the user is warned and asked
    // again with an empty box. Only a cancelled prompt leaves without a group.
    while (true) {
        if (!askName("New Group", "", name)) return 0;
        HourglassPointer hourglass;
        if (WORKMOD::WorkspaceContentOf(model_).GroupManager.AddGroup(name)) break;
        WorkspaceDialogs::Warn(kNameExists);
    }
    HourglassPointer hourglass;
    updatingLists_ = true;
    fillDefinedGroups();
    // Cleared so that no edit can land in the previously shown group if the new name is not found
    // in the list. Selecting the name then sets the index again through showGroup.
    currentGroup_ = 0;
    updatingLists_ = false;
    selectDefinedGroup(name);
    // The new group gets its members by selecting rows, with memberClicked adding each one. This
    // needs the new group to be current already and the index to be set before the selection, as
    // in selectionButton.
    for (int i = 0; i < LST_ShowPipes.listCount(); ++i)
        if (model_.PipeList().Pipes[static_cast<size_t>(LST_ShowPipes.itemData(i))].Selected) {
            LST_ShowPipes.setListIndex(i);
            if (!LST_ShowPipes.selected(i)) LST_ShowPipes.setSelected(i, true);
        }
    for (int i = 0; i < LST_ShowJcts.listCount(); ++i)
        if (model_.JunctionList().Junctions[static_cast<size_t>(LST_ShowJcts.itemData(i))]->Selected) {
            LST_ShowJcts.setListIndex(i);
            if (!LST_ShowJcts.selected(i)) LST_ShowJcts.setSelected(i, true);
        }
    LST_ShowPipes.setListIndex(-1);
    LST_ShowJcts.setListIndex(-1);
    updateCountLabels();
    return -1;
}

void GroupManagerForm::DoCreateFromMenu() {
    CreatedFromMenu = true;
    // CreateNewGroup answers -1 for success, so any other value counts as cancelled. loadWindow
    // resets the flag, so the window must be loaded before this call and not after it.
    if (CreateNewGroup() != -1) CancelledFlag = true;
}

void GroupManagerForm::renameGroup() {
    CGroup* group = current();
    if (!group) return;
    // Copied because it is needed for each attempt of the loop and as the starting text of the
    // prompt, independently of what the rename does to the group.
    const std::string oldName = group->GroupName;
    std::string name;
    while (true) {
        if (!askName("Rename Group", oldName, name)) return;
        HourglassPointer hourglass;
        const int16_t result = WORKMOD::WorkspaceContentOf(model_).GroupManager.RenameGroup(oldName, name);
        // Result 1 asks for another name, 2 gives up with the group list untouched, and any other
        // value is taken as success.
        if (result == 1) {
            WorkspaceDialogs::Warn(kNameExists);
            continue;
        }
        if (result == 2) {
            WorkspaceDialogs::Warn("Error renaming group.");
            return;
        }
        break;
    }
    // The rebuilt list is matched to the new name, which makes the renamed group current again and
    // reloads its members.
    updatingLists_ = true;
    fillDefinedGroups();
    currentGroup_ = 0;
    updatingLists_ = false;
    selectDefinedGroup(name);
}

void GroupManagerForm::deleteGroup() {
    CGroup* group = current();
    if (!group) return;
    // The name must be copied, since the group it belongs to is gone once DeleteGroup has run.
    const std::string name = group->GroupName;
    if (!WorkspaceDialogs::AskYesNo("Are you sure you want to delete the group '" + name + "'", false)) return;
    WORKMOD::WorkspaceContentOf(model_).GroupManager.DeleteGroup(name);
    updatingLists_ = true;
    fillDefinedGroups();
    // No group is current after a deletion until the user picks one. Until then current() gives
    // null, and clicks in the member lists change nothing.
    currentGroup_ = 0;
    CommonControls::SetListBoxSelection(0, LST_ShowPipes, true);
    CommonControls::SetListBoxSelection(0, LST_ShowJcts, true);
    LST_ShowGroups.Clear();
    updatingLists_ = false;
    updateCountLabels();
}

// --- Select Group ---

GroupSelectForm::GroupSelectForm(Model model) : Form("GroupSelectForm", "Select Group"), model_(model) {
    LBL_CurrentGroups.setCaption("Currently Defined &Groups:");
    FRM_SelectionOptions.setCaption("S&election Options");
    OPT_SelectionOptions[0].setCaption("&Add Items to Currently Selected Pipes and Junctions");
    OPT_SelectionOptions[1].setCaption("Select These Pipes and Juncti&ons Only");
    OPT_SelectionOptions[2].setCaption("&Deselect These Pipes and Junctions");
    for (int i : {0, 1, 2}) OPT_SelectionOptions[i].setContainer(&FRM_SelectionOptions);
    OPT_SelectionOptions[0].setValue(true);
    LBL_NoGroups.setCaption("No groups are defined in this model: the Group Manager makes them.");
    LBL_NoGroups.setVisible(false);
    declareLayout(*this, column({item(LBL_CurrentGroups), item(TVW_CurrentGroups, 4800, 2400), item(LBL_NoGroups),
                                 frame(FRM_SelectionOptions, {item(OPT_SelectionOptions[0]), item(OPT_SelectionOptions[1]),
                                                              item(OPT_SelectionOptions[2])}),
                                 row({item(BTN_Select)}), buttons({&BTN_Cancel, &BTN_Help})}));
    BTN_Select.setCaption("&Select");
    BTN_Select.setDefault(true);
    BTN_Cancel.setCaption("Cancel");
    BTN_Cancel.setCancel(true);
    BTN_Help.setCaption("&Help");
    WorkspaceDialogs::AttachKeys(*this, &BTN_Help, 523);
    on(Event::Load, [this](EventArgs&) {
        fillTree();
        CommonControls::CenterFormUpperThird(*this);
    });
    // Option 2 is the one that select() reads as deselecting, so the button's caption follows it.
    OPT_SelectionOptions.on(Event::Click, [this](EventArgs& e) {
        BTN_Select.setCaption(e.index == 2 ? "De&select" : "&Select");
    });
    BTN_Select.on(Event::Click, [this](EventArgs&) { select(); });
    BTN_Cancel.on(Event::Click, [this](EventArgs&) {
        Cancelled = true;
        Unload();
    });
}

// Builds one root per group with a branch for each kind of member that it has. Keys encode the
// path: group 3 is g3, its pipes branch g3_p and its first pipe g3_p_1. select() parses the root
// key, so changing this format means changing it there too.
void GroupSelectForm::fillTree() {
    TVW_CurrentGroups.Clear();
    for (int16_t g = 1; g <= WORKMOD::WorkspaceContentOf(model_).GroupManager.NumGroups(); ++g) {
        const CGroup& group = *WORKMOD::WorkspaceContentOf(model_).GroupManager.Group(g);
        const std::string key = "g" + std::to_string(g);
        TVW_CurrentGroups.Add("", tvwLast, key, group.GroupName);
        const auto branch = [&](const std::string& letter, const std::string& title, int16_t count,
                                const std::function<std::string(int16_t)>& member) {
            // A kind without members gets no branch, rather than one showing a count of 0.
            if (count <= 0) return;
            const std::string branchKey = key + "_" + letter;
            TVW_CurrentGroups.Add(key, tvwChild, branchKey, title + " (" + std::to_string(count) + ")");
            for (int16_t i = 1; i <= count; ++i)
                TVW_CurrentGroups.Add(branchKey, tvwChild, branchKey + "_" + std::to_string(i), member(i));
        };
        branch("p", "Pipes", group.NumPipes(), [&](int16_t i) { return "P" + std::to_string(group.PipeTag(i)); });
        branch("j", "Junctions", group.NumJcts(), [&](int16_t i) { return "J" + std::to_string(group.JctTag(i)); });
        branch("s", "Subgroups", group.NumSubGroups(), [&](int16_t i) { return group.SubGroupName(i); });
    }
    // Starts on the first group, so Select works without a click in the tree.
    if (!TVW_CurrentGroups.roots().empty()) TVW_CurrentGroups.setSelectedItem(TVW_CurrentGroups.roots().front());
    // An empty tree shows as blank room: without groups the window says so instead.
    const bool none = TVW_CurrentGroups.roots().empty();
    LBL_CurrentGroups.setVisible(!none);
    TVW_CurrentGroups.setVisible(!none);
    LBL_NoGroups.setVisible(none);
}

// A root's parent is 0, which ends the climb; with nothing selected the first root is used. From
// g3_p_1 the path is g3_p, then g3.
void GroupSelectForm::SelectTopParent() {
    if (TVW_CurrentGroups.nodeCount() == 0) return;
    int node = TVW_CurrentGroups.selectedItem();
    if (node <= 0) node = TVW_CurrentGroups.roots().front();
    while (TVW_CurrentGroups.parent(node) != 0) {
        node = TVW_CurrentGroups.parent(node);
        TVW_CurrentGroups.setSelectedItem(node);
    }
    TVW_CurrentGroups.setSelectedItem(node);
}

// Applies the chosen group to the Selected flags of pipes and junctions, then refreshes what
// depends on them. With no groups it just closes and leaves the selection alone.
void GroupSelectForm::select() {
    if (TVW_CurrentGroups.nodeCount() == 0) {
        Unload();
        return;
    }
    // Needed before the key is parsed: only a root key such as g3 leaves a plain number, 3, after
    // its first letter. A member key would leave 3_p_1.
    SelectTopParent();
    const std::string& key = TVW_CurrentGroups.node(TVW_CurrentGroups.selectedItem()).key;
    const auto group = static_cast<int16_t>(CommonNumbers::ParseInteger(key.substr(1)));
    const bool deselect = OPT_SelectionOptions[2].value();
    // Clearing first is what makes option 1 exclusive. The loops below write only to objects found
    // in the group, so the others keep the state they have at this point.
    if (OPT_SelectionOptions[1].value()) WORKMOD::DeselectAllObjects(model_, 0);
    for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) {
        CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        // A nonzero index means the pipe was found. Members become selected under options 0 and 1
        // and deselected under option 2.
        if (WORKMOD::WorkspaceContentOf(model_).GroupManager.GetObjIndexInGroup(group, 2, pipe.Number(), true, true) != 0) pipe.Selected = !deselect;
    }
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) {
        CJctCommon& jct = *model_.JunctionList().Junctions[static_cast<size_t>(j)];
        if (WORKMOD::WorkspaceContentOf(model_).GroupManager.GetObjIndexInGroup(group, 1, jct.Number(), true, true) != 0) jct.Selected = !deselect;
    }
    // The selection lists are rebuilt once all flags are final, and the drawing is updated after
    // that. The drawing step is skipped when no workspace actions are linked.
    WORKMOD::BuildSelectionLists(model_);
    if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    Unload();
}

// --- the main window's commands ---

void WORKMOD::ShowGroupManager(const Model& model) {
    GroupManagerForm form(model);
    form.Show(vbModal, mainForm());
    // The window's own buttons unload it, so it is unloaded here only if it is still loaded.
    if (form.isLoaded()) form.Unload();
}

void WORKMOD::ShowCreateGroup(const Model& model) {
    if (model.PipeList().NumPipes == 0 && model.JunctionList().NumJcts == 0) {
        WorkspaceDialogs::Warn("There are no pipes or junctions for a group.");
        return;
    }
    GroupManagerForm form(model);
    // Loading comes first because DoCreateFromMenu picks the members from the rows that loading
    // puts into the lists. It also takes the backup before the new group exists, so Cancel in the
    // window shown afterwards removes that group again.
    form.Load();
    form.DoCreateFromMenu();
    if (!form.CancelledFlag) form.Show(vbModal, mainForm());
    if (form.isLoaded()) form.Unload();
}

// The new group stays in the model, since unloading from code does not restore the backup. If the
// name prompt is cancelled, no group is added.
void WORKMOD::CreateGroupFromSelection(const Model& model) {
    GroupManagerForm form(model);
    form.Load();
    form.DoCreateFromMenu();
    if (form.isLoaded()) form.Unload();
}

void WORKMOD::ShowSelectGroup(const Model& model) {
    GroupSelectForm form(model);
    form.Show(vbModal, mainForm());
    if (form.isLoaded()) form.Unload();
}
