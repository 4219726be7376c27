// The workspace edits' shell services.
#include "ui/workspace/WorkspaceEditLinks.h"

#include "files/Model.h"
#include "files/ModelFile.h"
#include "workspace/WorkspaceModule.h"
#include "platform/ui/CommandBar.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/ModelChange.h"

// Passes the workspace's edit requests on to the dialogs' shell services, the model-change routine
// and the save dialog, and turns their answers into plain booleans. It holds no state, so the
// shell and its command bar are fetched anew on each call.
bool WorkspaceEditLinks::ConfirmClearResults(const Model& model) {
    return DialogLinks::shell().ConfirmClearResults(model) != -1;
}

void WorkspaceEditLinks::ClearResultsAfterChange(const Model& model) { DialogLinks::shell().ClearResultsAfterChange(model); }

void WorkspaceEditLinks::MarkModelChanged(const Model& model, bool resetCheckList, bool ask, bool& cancelled) {
    COMPDATA::MarkModelChanged(model, resetCheckList, ask, cancelled);
}

bool WorkspaceEditLinks::IsToolChecked(int32_t toolId) {
    platform::ui::CommandBar* bar = DialogLinks::shell().MainCommandBar();
    // A missing bar or unknown tool counts as unchecked; hasTool is tested first so that tool() is
    // asked only for an id the bar has.
    return bar != nullptr && bar->hasTool(toolId) && bar->tool(toolId).checked;
}

void WorkspaceEditLinks::SetToolEnabled(int32_t toolId, bool enabled) {
    platform::ui::CommandBar* bar = DialogLinks::shell().MainCommandBar();
    if (bar != nullptr && bar->hasTool(toolId)) bar->setToolEnabled(toolId, enabled);
}

bool WorkspaceEditLinks::IsWorkspaceActive() {
    return DialogLinks::shell().PrimaryWindowActive() == WORKMOD::kWorkspaceWindow;
}

bool WorkspaceEditLinks::SaveModel(const Model& model) {
    // SaveModel reports through this flag; only -1 makes the result false.
    int16_t flag = 0;
    DIALOG::SaveModel(model, flag);
    return flag != -1;
}
