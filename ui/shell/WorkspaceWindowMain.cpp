// The main window's side of the Workspace window.
#include "ui/shell/WorkspaceWindowMain.h"

#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "foundation/CommonStrings.h"
#include "ui/output/OutputForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"

#include "workspace/WorkspaceEdit.h"
#include "model/junctions/JunctionsState.h"
#include "files/FilesState.h"

namespace SHELL {

namespace {

// "header = value units" for every column of the object's row that shows a parameter of the catalogue; the cell
// text as the grid shows it. Empty when no row holds the object.
std::vector<std::string> rowLines(const platform::ui::Grid* grid, int32_t objectIndex,
                                  const OutputParamCatalogue& catalogue, bool& rowFound) {
    rowFound = false;
    std::vector<std::string> lines;
    if (grid == nullptr) return lines;
    int row = 1;
    while (row < grid->rows() && grid->rowData(row) != objectIndex) ++row;
    if (row >= grid->rows()) return lines;
    rowFound = true;
    for (int col = 1; col < grid->cols(); ++col) {
        for (int16_t id = 1; id <= catalogue.size(); ++id) {
            const COutputParam& p = *catalogue.param(id);
            if (p.GridColumn != col) continue;
            std::string line = CommonStrings::StripLineBreaks(p.HeaderNoUnits()) + " = " + grid->textMatrix(row, col);
            if (p.UsesUnits != 0) line += " " + p.Units;
            lines.push_back(std::move(line));
            break;
        }
    }
    return lines;
}

const OutputForm* outputWindow() {
    return dynamic_cast<const OutputForm*>(PRIMARY::GetPrimaryWindowForm(kOutputWindowCode));
}

}  // namespace

bool WorkspaceWindowMain::WorkspaceIsActive() {
    const MDI_Form* main = MainWindow();
    return !main || main->PrimaryWindowActive == 1;
}

void WorkspaceWindowMain::ShowPopupBand(float x, float y) {
    if (MDI_Form* main = MainWindow()) main->ABR_Main.PopupMenu("PopupBand", static_cast<int>(x), static_cast<int>(y));
}

void WorkspaceWindowMain::ZoomStep(bool in) {
    MDI_Form* main = MainWindow();
    if (!main) return;
    if (in) main->MNU_ViewZoomIn();
    else main->MNU_ViewZoomOut();
}

void WorkspaceWindowMain::SetAllToolsEnabled(bool enabled) { PRIMARY::SetAllToolsEnabled(enabled ? -1 : 0); }

void WorkspaceWindowMain::MarkModelChanged(const Model& model) {
    bool cancelled = false;
    if (WorkspaceEditShell* edits = WorkspaceEditShellLink::get()) edits->MarkModelChanged(model, true, true, cancelled);
}

bool WorkspaceWindowMain::IsToolChecked(int32_t toolId) { return PRIMARY::IsToolChecked(toolId) != 0; }

void WorkspaceWindowMain::SetToolChecked(int32_t toolId, bool checked) {
    PRIMARY::SetToolCheck(toolId, checked ? int16_t{-1} : int16_t{0});
}

void WorkspaceWindowMain::SetToolCaption(int32_t toolId, const std::string& caption) {
    PRIMARY::SetToolCaption(toolId, caption);
}

bool WorkspaceWindowMain::HandleShortcutKey(int16_t keyCode, int16_t shift) {
    MDI_Form* main = MainWindow();
    return main && main->ABR_Main.preHandleKey(keyCode, shift);
}

void WorkspaceWindowMain::UpdateStatusBarObjectInfo() {
    if (MDI_Form* main = MainWindow()) main->UpdateStatusBarObjectInfo();
}

void WorkspaceWindowMain::UpdateMenusForWorkspace() {
    // The workspace draws and hears of the model behind another window in front too: the menus stay that window's.
    MDI_Form* main = SHELL::MainWindow();
    if (main == nullptr || main->PrimaryWindowActive == 1) PRIMARY::UpdateMenusForWindow(1);
}

void WorkspaceWindowMain::WorkspaceActivated() { PRIMARY::SetPrimaryWindow(1); }

bool WorkspaceWindowMain::GoalSeekInUse() {
    const MDI_Form* main = MainWindow();
    return main && main->vqkAccess() == 1;
}

float WorkspaceWindowMain::MainInnerWidth() {
    const MDI_Form* main = MainWindow();
    return main ? static_cast<float>(main->scaleWidth()) : 0.0f;
}

float WorkspaceWindowMain::MainInnerHeight() {
    const MDI_Form* main = MainWindow();
    return main ? static_cast<float>(main->scaleHeight()) : 0.0f;
}

float WorkspaceWindowMain::StatusBarHeight() {
    const MDI_Form* main = MainWindow();
    return main && main->SBR_StatusBar.visible() ? static_cast<float>(main->SBR_StatusBar.height()) : 0.0f;
}

bool WorkspaceWindowMain::MainWindowMinimised() {
    const MDI_Form* main = MainWindow();
    return main && main->windowState() == platform::ui::vbMinimized;
}

}  // namespace SHELL

#include "document/DocumentViews.h"
#include "ui/common/DialogLinks.h"
#include "ui/common/PopupDisplayForm.h"
#include "ui/workspace/WorkspaceAtWork.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceWindowState.h"
#include "ui/workspace/WorkspaceToolboxLayout.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/CJctCommon.h"
#include "document/DocumentRun.h"
#include "solver/connect/ScenarioSolverConnection.h"

#include <memory>
#include <vector>

namespace SHELL {

namespace {

// The dialogs' workspace link with the window: its members answer from the window, the model's from the link
// the start-up installed.
class WorkspaceWindowDialogs : public DialogLinks::Workspace {
public:
    WorkspaceWindowDialogs(WorkspaceForm& window, DialogLinks::Workspace* model) : window_(window), model_(model) {}
    DialogLinks::Workspace* model() const { return model_; }

    int16_t WorkspaceJctIndex() override { return window_.WorkspaceJctIndex(); }
    void SetWorkspaceJctIndex(int16_t jctIndex) override { window_.SetWorkspaceJctIndex(jctIndex); }
    int16_t WorkspacePipeIndex() override { return window_.WorkspacePipeIndex(); }
    void SetWorkspacePipeIndex(int16_t pipeIndex) override { window_.SetWorkspacePipeIndex(pipeIndex); }
    void SetOpeningSpecWindow(bool opening) override { window_.SetOpeningSpecWindow(opening); }
    bool IsOpeningSpecWindow() override { return window_.IsOpeningSpecWindow(); }
    bool GetView(View& view) override { return window_.GetView(view); }
    void OpenObjectDialog(bool isPipe, int16_t index) override { window_.OpenObjectDialog(isPipe, index); }
    void ShowPipePopupData(int16_t pipeIndex, platform::ui::Control& near) override {
        window_.ShowPipePopupData(pipeIndex, near);
    }
    void HidePipePopupData() override { window_.HidePipePopupData(); }
    void ShowDataPopup(bool isPipe, int16_t index, float xTwips, float yTwips) override {
        window_.ShowDataPopup(isPipe, index, xTwips, yTwips);
    }
    void SelectSingleObject(int16_t jctIndex) override { window_.SelectSingleObject(jctIndex); }

    std::string CurrentJunctionTypeName() override { return model_ ? model_->CurrentJunctionTypeName() : std::string{}; }
    void FindObject(bool isPipe, int16_t number) override {
        if (model_) model_->FindObject(isPipe, number);
    }
    void SelectObject(bool isPipe, int16_t index, bool selected) override {
        if (model_) model_->SelectObject(isPipe, index, selected);
    }
    bool ShowJump(platform::ui::Form& dialog, int16_t& jctIndex, int16_t& pipeIndex) override {
        return model_ && model_->ShowJump(dialog, jctIndex, pipeIndex);
    }
    void SetModelDataJumpTarget(int16_t jctIndex, int16_t pipeIndex) override {
        if (model_) model_->SetModelDataJumpTarget(jctIndex, pipeIndex);
    }
    void UpdateJctModelStatus(int16_t jctIndex) override {
        if (model_) model_->UpdateJctModelStatus(jctIndex);
    }
    void JctLabelsChanged(int16_t jctIndex) override {
        if (model_) model_->JctLabelsChanged(jctIndex);
    }
    void UpdateStatusIfShown() override {
        if (model_) model_->UpdateStatusIfShown();
    }
    bool ChooseJctIcon(platform::ui::Form& over, int16_t jctType, const std::string& currentPicture, std::string& iconChoice,
                       std::string& picture) override {
        return window_.ChooseJctIcon(over, jctType, currentPicture, iconChoice, picture);
    }

private:
    WorkspaceForm& window_;
    DialogLinks::Workspace* model_;
};

// The window as a view of the document: the icons it keeps go with the model they stood for, and the model now
// open is drawn whole.
class WorkspaceDocumentView final : public DocumentView {
public:
    WorkspaceDocumentView(WorkspaceForm& form, WorkspaceAtWork& work) : form_(form), work_(work) {}
    void DocumentChanged(const Model& model, DocumentChange change) override;

private:
    WorkspaceForm& form_;
    WorkspaceAtWork& work_;
};

// An edit's model status is that of the run the program shows when it is made: the window is the document's, and
// each Run command starts a new run while it stands.
class DocumentRunModelStatus final : public WorkspaceModelStatus {
public:
    void UpdateModelStatus() override { SOLVMOD::ScenarioSolverConnection(DocumentRun()).UpdateModelStatus(true); }
};

struct OpenWindow {
    DocumentRunModelStatus modelStatus;
    std::unique_ptr<WorkspaceForm> form;
    std::unique_ptr<WorkspaceAtWork> work;
    std::unique_ptr<WorkspaceWindowDialogs> dialogs;
    WorkspaceActions* previousActions = nullptr;
    JctIconManager* previousIcons = nullptr;
    JctIconPictures* previousPictures = nullptr;
    PopupDisplayOwner* previousPopupOwner = nullptr;
    std::unique_ptr<WorkspaceDocumentView> view;
    std::unique_ptr<DocumentViews::Shown> shown;
};

// Each junction of the model just read gets its icon picture, as reading a junction record gives it one: the
// window draws the model after it was read.
void showModel(const Model& model, WorkspaceForm& form, WorkspaceAtWork& work) {
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
        if (const CJctCommon* jct = model.JunctionAt(j); jct && jct->ImageIndex < 1 && jct->ShowOnWorkspace == 5)
            form.AssignJctIconImage(j, false, 0);
    // The toolbox scrolls by the lowest tool, so the tools take their places before the window is sized.
    WorkspaceToolboxLayout::Arrange(form);
    // The pages only grow to take in what is drawn: the model's own extent starts from one page at its top left,
    // never from the pages and scroll place of the model shown before.
    form.HPages = form.VPages = 1;
    form.HSC_Workspace.setValue(form.HSC_Workspace.min());
    form.VSC_Workspace.setValue(form.VSC_Workspace.min());
    WORKMOD::WorkspaceState().WorkspaceView.ScaleLeft = WORKMOD::WorkspaceState().WorkspaceView.ScaleTop = 0;
    work.SizeWorkspace();
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
}

// Every junction icon goes, with the pictures the icon manager keeps for them: the model they stood for is gone, and
// the next one's junctions are given icons from the first on.
void releaseAllJctIcons(const Model& model, WorkspaceForm& form) {
    std::vector<int> loaded;
    // Element 0 is the pattern the others are loaded from.
    for (const auto& element : form.IMG_Junction)
        if (element.first > 0) loaded.push_back(element.first);
    for (int index : loaded) form.IMG_Junction.unload(index);
    // A junction still listed (no parts of the document made anew) holds no icon of the window any more.
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j)
        if (CJctCommon* jct = model.JunctionAt(j)) jct->ImageIndex = 0;
    WORKMOD::WindowState().NumJctImages = 0;
    WorkspaceWindowState().IconManager.ClearAllImages();
}

void WorkspaceDocumentView::DocumentChanged(const Model&, DocumentChange change) {
    switch (change) {
    case DocumentChange::Closed: releaseAllJctIcons(form_.model(), form_); break;
    case DocumentChange::Opened:
    case DocumentChange::NewModel: showModel(form_.model(), form_, work_); break;
    default: break;
    }
}

OpenWindow& openWindow() {
    static OpenWindow window;
    return window;
}

}  // namespace

WorkspaceForm* WorkspaceWindow() { return openWindow().form.get(); }

void MergeIntoWorkspace() {
    if (WorkspaceAtWork* work = openWindow().work.get()) work->MergeModelFile();
}

// Made, the window is a view of the document, which shows it every model opened or made new from then on; the model
// open as it is made it shows at once. A window that stands already is left as it is.
void OpenWorkspaceWindow(const Model& model) {
    OpenWindow& w = openWindow();
    if (!MainWindow()) return;
    if (!w.form) {
        w.form = std::make_unique<WorkspaceForm>(model);
        w.work = std::make_unique<WorkspaceAtWork>(*w.form, &w.modelStatus);
        w.dialogs = std::make_unique<WorkspaceWindowDialogs>(*w.form, Link<DialogLinks::Workspace>::get());
        w.previousActions = Link<WorkspaceActions>::set(w.work.get());
        w.previousIcons = Link<JctIconManager>::set(w.form.get());
        w.previousPictures = Link<JctIconPictures>::set(w.form.get());
        w.previousPopupOwner = Link<PopupDisplayOwner>::set(w.form.get());
        Link<DialogLinks::Workspace>::set(w.dialogs.get());
        PRIMARY::PrimaryWindowForms()[1] = w.form.get();
        w.work->LoadWorkspaceForm();
        w.form->Show();
        w.view = std::make_unique<WorkspaceDocumentView>(*w.form, *w.work);
        w.shown = std::make_unique<DocumentViews::Shown>(*w.view);
        // From now on the window hears of every model opened; the one open now it shows at once.
        showModel(model, *w.form, *w.work);
    }
}

void ReleaseWorkspaceWindow() {
    OpenWindow& w = openWindow();
    if (!w.form) return;
    w.shown.reset();
    w.view.reset();
    if (Link<WorkspaceActions>::get() == w.work.get()) Link<WorkspaceActions>::set(w.previousActions);
    if (Link<JctIconManager>::get() == w.form.get()) Link<JctIconManager>::set(w.previousIcons);
    if (Link<JctIconPictures>::get() == w.form.get()) Link<JctIconPictures>::set(w.previousPictures);
    if (Link<PopupDisplayOwner>::get() == w.form.get()) Link<PopupDisplayOwner>::set(w.previousPopupOwner);
    if (Link<DialogLinks::Workspace>::get() == w.dialogs.get()) Link<DialogLinks::Workspace>::set(w.dialogs->model());
    if (PRIMARY::PrimaryWindowForms()[1] == w.form.get()) PRIMARY::PrimaryWindowForms()[1] = nullptr;
    w.work.reset();
    w.dialogs.reset();
    if (w.form->isLoaded()) w.form->Unload(platform::ui::vbFormCode);
    w.form.reset();
}

bool WorkspaceWindowMain::OutputExists(const Model& model) {
    return model.Files().OutputControl.OutputExists != 0 && outputWindow() != nullptr;
}

std::vector<std::string> WorkspaceWindowMain::PipeOutputLines(const Model& model, int16_t pipeIndex, int16_t part,
                                                              bool& rowFound) {
    const OutputForm* window = outputWindow();
    if (window == nullptr) {
        rowFound = false;
        return {};
    }
    const FilesModelModuleState& files = model.Files();
    if (part == 1) return rowLines(&window->GRD_PipeOptOutput, pipeIndex, files.OptPipeOutputParams, rowFound);
    return rowLines(&window->GRD_PipeOutput, pipeIndex, files.PipeOutputParams, rowFound);
}

std::vector<std::string> WorkspaceWindowMain::JctOutputLines(const Model& model, int16_t jctIndex) {
    const OutputForm* window = outputWindow();
    bool found = false;
    return window ? rowLines(window->GRD_JunctionOutput(0), jctIndex, model.Files().JctOutputParams, found)
                  : std::vector<std::string>{};
}

int16_t WorkspaceWindowMain::OptimizationModeCode(const Model& model) { return model.Files().OptimizationControl.Level; }

}  // namespace SHELL
