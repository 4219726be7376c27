// The check list's defined-objects item.
#include "ui/workspace/ObjectStatusChecklist.h"

#include "model/junctions/JunctionServices.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceEdit.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/ModelChange.h"

namespace {

constexpr int kDefineAllItem = 3;

// Without an edit shell the status counts as not shown, so callers skip their work.
bool showObjectStatus() {
    WorkspaceEditShell* shell = WorkspaceEditShellLink::get();
    return shell && shell->IsToolChecked(WORKMOD::kToolShowObjectStatus);
}

void redraw() {
    if (WorkspaceActions* actions = WorkspaceActionsLink::get()) actions->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}

}  // namespace

namespace COMPDATA {

void UpdateChecklistStatus(const Model& model, bool changed, bool keepDone) {
    DialogLinks::Shell& shell = DialogLinks::shell();
    if (changed) {
        if (!shell.CheckListStatus(kDefineAllItem)) {
            MarkModelChanged(model, false);
        } else {
            // Marking the change resets a done item, so keepDone has to set it again afterwards;
            // set before the call, it would be lost.
            MarkModelChanged(model, true);
            if (keepDone) shell.SetCheckListStatus(kDefineAllItem, true);
        }
        if (showObjectStatus()) redraw();
        return;
    }
    // The fresh result can turn a done item off as well as on.
    shell.SetCheckListStatus(kDefineAllItem, AreAllObjectsDefined(model.PipeList(), model.JunctionList()));
    if (keepDone) redraw();
}

}  // namespace COMPDATA

namespace WORKMOD {

void UpdateStatusIfShown(const Model& model) {
    // keepDone is true here for the redraw it brings in this branch; it does not hold the item as
    // done.
    if (showObjectStatus()) COMPDATA::UpdateChecklistStatus(model, false, true);
}

}  // namespace WORKMOD
