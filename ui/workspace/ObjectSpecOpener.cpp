#include "ui/workspace/ObjectSpecOpener.h"

#include "files/Model.h"
#include "ui/common/DialogLinks.h"
#include "ui/dialogs/pipe/PipeForm.h"
#include "ui/workspace/JctSpecOpener.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "workspace/WorkspaceModule.h"

#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "model/pipes/CPipe.h"

#include <memory>

namespace WORKMOD {

namespace {

// A fixed place whatever the size; 0 0 asks for the dialog's own place, as -1 -1 does.
DialogPlacement atPlace(float left, float top) {
    if (left == 0 && top == 0) left = top = -1;
    return [left, top](float, float) { return std::pair{left, top}; };
}

}  // namespace

void ShowObjectSpecifications(const Model& model, float formPositionLeft, float formPositionTop, int32_t formUsage) {
    ShowObjectSpecifications(model, atPlace(formPositionLeft, formPositionTop), formUsage);
}

void ShowObjectSpecifications(const Model& model, const DialogPlacement& placePipeDialog, int32_t formUsage) {
    DialogLinks::Workspace& workspace = DialogLinks::workspace();
    WorkspaceWindowShell* shell = Link<WorkspaceWindowShell>::get();
    const bool workspaceActive = !shell || shell->WorkspaceIsActive();
    while (workspace.WorkspaceJctIndex() + workspace.WorkspacePipeIndex() > 0) {
        platform::ui::screen().setMousePointer(platform::ui::vbHourglass);
        if (workspace.WorkspaceJctIndex() > 0) {
            if (workspaceActive) SelectSingleObject(model, workspace.WorkspaceJctIndex(), 0);
            bool cancelled = false;
            ShowJctSpecForm(model, workspaceActive ? 0 : 1, cancelled, formUsage, 0);
            if (cancelled) {
                workspace.SetWorkspaceJctIndex(0);
                workspace.SetWorkspacePipeIndex(0);
            }
            continue;
        }
        const int16_t pipeIndex = workspace.WorkspacePipeIndex();
        if (pipeIndex < 1 || static_cast<size_t>(pipeIndex) >= model.PipeList().Pipes.size()) {
            workspace.SetWorkspacePipeIndex(0);
            continue;
        }
        auto dialog = std::make_unique<PipeForm>(model);
        dialog->FormUsage(formUsage);
        dialog->CurrentPipeIndex = pipeIndex;
        if (workspaceActive) SelectSingleObject(model, static_cast<int16_t>(-pipeIndex), 0);
        workspace.SetOpeningSpecWindow(true);
        dialog->Load();
        const auto [left, top] = placePipeDialog(static_cast<float>(dialog->width()), static_cast<float>(dialog->height()));
        dialog->PositionForm(left, top);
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

namespace {

// Keeps the two object indexes and the opening flag; everything else goes to the services it stands in front of.
class IndexKeepingWorkspace : public DialogLinks::Workspace {
public:
    explicit IndexKeepingWorkspace(DialogLinks::Workspace& outer) : outer_(outer) {}
    int16_t WorkspaceJctIndex() override { return jct_; }
    void SetWorkspaceJctIndex(int16_t jctIndex) override { jct_ = jctIndex; }
    int16_t WorkspacePipeIndex() override { return pipe_; }
    void SetWorkspacePipeIndex(int16_t pipeIndex) override { pipe_ = pipeIndex; }
    void SetOpeningSpecWindow(bool opening) override { outer_.SetOpeningSpecWindow(opening); }
    bool IsOpeningSpecWindow() override { return outer_.IsOpeningSpecWindow(); }
    bool GetView(View& view) override { return outer_.GetView(view); }
    std::string CurrentJunctionTypeName() override { return outer_.CurrentJunctionTypeName(); }
    void OpenObjectDialog(bool isPipe, int16_t index) override { outer_.OpenObjectDialog(isPipe, index); }
    void FindObject(bool isPipe, int16_t number) override { outer_.FindObject(isPipe, number); }
    void SelectObject(bool isPipe, int16_t index, bool selected) override { outer_.SelectObject(isPipe, index, selected); }
    bool ShowJump(platform::ui::Form& dialog, int16_t& jctIndex, int16_t& pipeIndex) override {
        return outer_.ShowJump(dialog, jctIndex, pipeIndex);
    }
    void SelectSingleObject(int16_t jctIndex) override { outer_.SelectSingleObject(jctIndex); }
    void SetModelDataJumpTarget(int16_t jctIndex, int16_t pipeIndex) override {
        outer_.SetModelDataJumpTarget(jctIndex, pipeIndex);
    }
    void ShowPipePopupData(int16_t pipeIndex, platform::ui::Control& near) override {
        outer_.ShowPipePopupData(pipeIndex, near);
    }
    void HidePipePopupData() override { outer_.HidePipePopupData(); }
    void ShowDataPopup(bool isPipe, int16_t index, float xTwips, float yTwips) override {
        outer_.ShowDataPopup(isPipe, index, xTwips, yTwips);
    }
    void UpdateJctModelStatus(int16_t jctIndex) override { outer_.UpdateJctModelStatus(jctIndex); }
    void JctLabelsChanged(int16_t jctIndex) override { outer_.JctLabelsChanged(jctIndex); }
    void UpdateStatusIfShown() override { outer_.UpdateStatusIfShown(); }
    bool ChooseJctIcon(platform::ui::Form& over, int16_t jctType, const std::string& currentPicture,
                       std::string& iconChoice, std::string& picture) override {
        return outer_.ChooseJctIcon(over, jctType, currentPicture, iconChoice, picture);
    }

private:
    DialogLinks::Workspace& outer_;
    int16_t jct_ = 0, pipe_ = 0;
};

}  // namespace

void ShowObjectSpecificationsFrom(const Model& model, int16_t& jctIndex, int16_t& pipeIndex, float formPositionLeft,
                                  float formPositionTop, int32_t formUsage) {
    ShowObjectSpecificationsFrom(model, jctIndex, pipeIndex, atPlace(formPositionLeft, formPositionTop), formUsage);
}

void ShowObjectSpecificationsFrom(const Model& model, int16_t& jctIndex, int16_t& pipeIndex,
                                  const DialogPlacement& placePipeDialog, int32_t formUsage) {
    DialogLinks::Workspace& workspace = DialogLinks::workspace();
    workspace.SetWorkspaceJctIndex(jctIndex);
    workspace.SetWorkspacePipeIndex(pipeIndex);
    if (workspace.WorkspaceJctIndex() == jctIndex && workspace.WorkspacePipeIndex() == pipeIndex) {
        ShowObjectSpecifications(model, placePipeDialog, formUsage);
        jctIndex = workspace.WorkspaceJctIndex();
        pipeIndex = workspace.WorkspacePipeIndex();
        return;
    }
    IndexKeepingWorkspace keeper(workspace);
    keeper.SetWorkspaceJctIndex(jctIndex);
    keeper.SetWorkspacePipeIndex(pipeIndex);
    {
        Link<DialogLinks::Workspace>::Scoped scope(&keeper);
        ShowObjectSpecifications(model, placePipeDialog, formUsage);
    }
    jctIndex = keeper.WorkspaceJctIndex();
    pipeIndex = keeper.WorkspacePipeIndex();
}

void OpenObjectSpecifications(const Model& model, bool isPipe, int16_t index, int32_t formUsage) {
    if (index < 1) return;
    int16_t jct = isPipe ? int16_t{0} : index, pipe = isPipe ? index : int16_t{0};
    ShowObjectSpecificationsFrom(model, jct, pipe, -1, -1, formUsage);
}

}  // namespace WORKMOD
