/*
 * Carries out the shared steps of the global edit windows, from choosing objects to applying,
 * accepting or cancelling a change. ApplyChanges and CancelChanges work as a pair through the
 * caller's backupTaken flag and the program-wide Backup: the first change saves a snapshot, and
 * cancelling restores and releases it. The workspace is reached through links that may be empty,
 * in which case its steps are skipped.
 */
#include "ui/dialogs/edit/GlobalEditSteps.h"

#include <algorithm>
#include <memory>

#include "files/Model.h"
#include "model/junctions/JunctionServices.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "platform/ui/Screen.h"
#include "ui/common/InfoForm.h"
#include "ui/workspace/ObjectStatusChecklist.h"
#include "ui/workspace/dialogs/DialogKeys.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "foundation/Version.h"
#include "foundation/controls/CommonControls.h"
#include "model/junctions/CBackup.h"
#include "model/junctions/JunctionsState.h"
#include "platform/Prompt.h"
#include "platform/ui/HourglassPointer.h"

namespace GlobalEdit {

void ListChangeProblems(const std::vector<std::string>& problems, const std::string& caption, const std::string& header,
                        int32_t helpTopic) {
    if (problems.empty()) return;
    // A caller may still be showing the hourglass, and the window below waits for the user.
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    // line 0 stays empty: the window lists from line 1
    std::vector<std::string> lines{std::string()};
    for (const std::string& line : problems)
        if (std::find(lines.begin() + 1, lines.end(), line) == lines.end()) lines.push_back(line);
    InfoForm info;
    info.Load();
    if (info.HelpTopic == 0) info.HelpTopic = helpTopic;
    info.setCaption(caption);
    info.LBL_Header.setCaption(header);
    info.ShowDataWithArray(lines, static_cast<int>(lines.size()) - 1, true, true);
    if (info.isLoaded()) info.Unload();
}

bool AcceptChanges(const Model& model) {
    if (WorkspaceEditShell* shell = WorkspaceEditShellLink::get()) {
        bool cancelled = false;
        shell->MarkModelChanged(model, false, true, cancelled);
        // Leaves before any status or drawing is refreshed, since the changes are not yet
        // accepted.
        if (cancelled) return false;
        if (shell->IsToolChecked(WORKMOD::kToolShowObjectStatus)) COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), true);
    }
    if (WorkspaceActions* actions = WorkspaceActionsLink::get()) {
        actions->UpdateModelStatus();
        actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    }
    return true;
}

void SelectSpecial(const Model& model, SelectSpecialResults* results, platform::ui::ListBox& list, int16_t objectType,
                   platform::ui::Form& owner) {
    // Declared before the window, so it outlives the window that is handed a reference to it.
    NoSelectSpecialResults none;
    auto special = std::make_unique<SelectSpecialForm>(model, results ? *results : none);
    platform::ui::ListBox& shown = objectType == 2 ? special->LST_ShowPipes : special->LST_ShowJcts;
    {
        platform::ui::HourglassPointer hourglass;
        special->Load();
        special->AllowOnlyObjType(objectType);
        // Rows are matched by item data, not position, so the two lists may differ in order or
        // content.
        for (int i = 0; i < list.listCount(); ++i) {
            if (!list.selected(i)) continue;
            const int at = CommonControls::FindListIndexByData(shown, list.itemData(i));
            if (at >= 0) shown.setSelected(at, true);
        }
        special->UpdateCountLabels();
    }
    special->Show(platform::ui::vbModal, &owner);
    // On cancel the caller's list has not been touched yet.
    if (CommonControls::UnloadIfCancelled(special)) return;
    list.setVisible(false);
    for (int i = 0; i < list.listCount(); ++i) {
        const int at = CommonControls::FindListIndexByData(shown, list.itemData(i));
        // A row without a counterpart in the window keeps its selection.
        if (at >= 0) list.setSelected(i, shown.selected(at));
    }
    list.setListIndex(-1);
    list.setVisible(true);
    CommonControls::UnloadFormSafe(special);
}

bool ApplyChanges(const Model& model, const platform::ui::ListBox& list, bool anyRowChecked, const std::string& objects, int16_t kind,
                  bool& backupTaken, const std::function<void()>& apply) {
    std::string refused;
    // The objects text must be singular, because the "s" is added here: "pipe" gives "No pipes are
    // selected."
    if (!CommonControls::IsAnyListItemSelected(list))
        refused = "No " + objects + "s are selected. First select at least one " + objects + " before making changes.";
    else if (!anyRowChecked)
        refused = "No parameters are selected. First select at least one parameter before making changes.";
    if (!refused.empty()) {
        WorkspaceDialogs::Warn(refused + " No changes were made.");
        return false;
    }
    // Asked only once the change can go ahead, and before the snapshot, so a refusal leaves
    // backupTaken as it was.
    if (WorkspaceEditShell* shell = WorkspaceEditShellLink::get(); shell && !shell->ConfirmClearResults(model)) return false;
    // Later changes must not save again: the snapshot would then hold the first change, and Cancel
    // could no longer undo it.
    if (!backupTaken) {
        backupTaken = true;
        JunctionsProgramState().Backup.SaveObjects(model.PipeList(), model.JunctionList(), kind);
    }
    {
        platform::ui::HourglassPointer hourglass;
        apply();
    }
    platform::MsgBox("Changes completed.", platform::vbInformation, Version::Texts().AppTitle);
    return true;
}

bool CancelChanges(const Model& model, const std::string& objects, int16_t kind, bool& backupTaken) {
    // With no snapshot nothing was changed, so the window may close without a question.
    if (!backupTaken) return true;
    if (!WorkspaceDialogs::AskYesNo("Are you sure you want to cancel all global changes to " + objects + "s?", false))
        return false;
    // Restoring must come before releasing, which gives up the snapshot. Clearing the flag lets
    // the next change take a new one.
    JunctionsProgramState().Backup.RestoreObjects(model.PipeList(), model.JunctionList(), model.RawData(), kind);
    JunctionsProgramState().Backup.ReleaseObjects(kind);
    backupTaken = false;
    // The labels and the picture drawn from the changed objects go back with them.
    if (WorkspaceActions* actions = WorkspaceActionsLink::get()) {
        actions->UpdateObjectLabels(0, 0);
        actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    }
    return true;
}

}  // namespace GlobalEdit
