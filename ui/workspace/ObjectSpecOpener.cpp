#include "ui/workspace/ObjectSpecOpener.h"

#include "ui/common/DialogLinks.h"
#include "ui/dialogs/pipe/PipeForm.h"
#include "ui/workspace/JctSpecOpener.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "model/workspace/WorkspaceModule.h"

#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"

#include <memory>

namespace WORKMOD {

void ShowObjectSpecifications(float formPositionLeft, float formPositionTop, int32_t formUsage) {
    DialogLinks::Workspace& workspace = DialogLinks::workspace();
    WorkspaceWindowShell* shell = Link<WorkspaceWindowShell>::get();
    const bool workspaceActive = !shell || shell->WorkspaceIsActive();
    while (workspace.WorkspaceJctIndex() + workspace.WorkspacePipeIndex() > 0) {
        platform::ui::screen().setMousePointer(platform::ui::vbHourglass);
        if (workspace.WorkspaceJctIndex() > 0) {
            if (workspaceActive) SelectSingleObject(workspace.WorkspaceJctIndex(), 0);
            bool cancelled = false;
            ShowJctSpecForm(workspaceActive ? 0 : 1, cancelled, formUsage, 0);
            if (cancelled) {
                workspace.SetWorkspaceJctIndex(0);
                workspace.SetWorkspacePipeIndex(0);
            }
            continue;
        }
        const int16_t pipeIndex = workspace.WorkspacePipeIndex();
        if (pipeIndex < 1 || static_cast<size_t>(pipeIndex) >= Pipes.size()) {
            workspace.SetWorkspacePipeIndex(0);
            continue;
        }
        auto dialog = std::make_unique<PipeForm>();
        dialog->FormUsage(formUsage);
        dialog->CurrentPipeIndex = pipeIndex;
        if (workspaceActive) SelectSingleObject(static_cast<int16_t>(-pipeIndex), 0);
        workspace.SetOpeningSpecWindow(true);
        dialog->Load();
        dialog->PositionForm(formPositionLeft, formPositionTop);
        workspace.SetOpeningSpecWindow(false);
        platform::ui::screen().setMousePointer(platform::ui::vbDefault);
        dialog->Show(platform::ui::vbModal, platform::ui::mainForm());
        if (dialog->Cancelled) {
            workspace.SetWorkspaceJctIndex(0);
            workspace.SetWorkspacePipeIndex(0);
        } else {
            workspace.SetWorkspacePipeIndex(0);
            if (dialog->JumpToJctIndex > 0) workspace.SetWorkspaceJctIndex(dialog->JumpToJctIndex);
        }
        if (dialog->isLoaded()) dialog->Unload();
    }
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
}

}  // namespace WORKMOD
