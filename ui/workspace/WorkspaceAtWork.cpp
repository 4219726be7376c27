// The workspace at work: the window's small services the model asks for (tools, status bar, handles, scroll
// position, icon pictures, labels and the dialogs the model opens) and the tools of one selected object.
#include "ui/workspace/WorkspaceAtWork.h"

#include "files/Model.h"
#include "ui/workspace/JctSpecOpener.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Clock.h"
#include "workspace/WorkspaceState.h"

#include <cmath>

// The form is held by reference and must outlive this object. The status pointer may be null, and
// is tested before use.
WorkspaceAtWork::WorkspaceAtWork(WorkspaceForm& form, WorkspaceModelStatus* modelStatus)
    : form_(form), model_(form.model()), modelStatus_(modelStatus) {}

// Looked up at each call rather than kept, so a shell installed or removed later is noticed. It
// may be null, and callers test for that.
WorkspaceWindowShell* WorkspaceAtWork::shell() const { return Link<WorkspaceWindowShell>::get(); }

// The replaceable clock wins when set, so tests can control the time between presses.
double WorkspaceAtWork::now() const { return Clock ? Clock() : platform::Timer(); }

// Without a window shell the request is dropped silently; the caption and status bar services
// behave the same way.
void WorkspaceAtWork::SetToolChecked(int32_t toolId, bool checked) {
    if (WorkspaceWindowShell* s = shell()) s->SetToolChecked(toolId, checked);
}

void WorkspaceAtWork::SetToolCaption(int32_t toolId, const std::string& caption) {
    if (WorkspaceWindowShell* s = shell()) s->SetToolCaption(toolId, caption);
}

void WorkspaceAtWork::UpdateStatusBarObjectInfo() {
    if (WorkspaceWindowShell* s = shell()) s->UpdateStatusBarObjectInfo();
}

void WorkspaceAtWork::UpdateEditMenus() {
    WORKMOD::UpdateEditMenus();
    // The selection may have changed under the mouse: Cut, Copy and their keys follow it at once, not only when the
    // Edit menu is next opened.
    WORKMOD::UpdateEditToolStates();
}

void WorkspaceAtWork::ShowPipeHandles(int16_t pipeIndex) { WORKMOD::ShowPipeHandles(model_, form_.IMG_Handle, pipeIndex); }

void WorkspaceAtWork::HidePipeHandles() { WORKMOD::HidePipeHandles(form_.IMG_Handle, true); }

// Carries the view the model has already computed over to the scroll bars and the surface. The old
// left and top are taken first, so that an unchanged view costs no redraw.
void WorkspaceAtWork::ScrollBarsChanged() {
    const auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    const double left = form_.Surface.ScaleLeft(), top = form_.Surface.ScaleTop();
    const bool ready = form_.ReadyToUpdate;
    // Lowered while the bars are set, so that their changes do not count as a form ready to
    // update. The earlier value is restored, not simply true: a call made while the form was not
    // ready leaves it so and draws nothing.
    form_.ReadyToUpdate = false;
    // A bar that the view does not show keeps its old value.
    if (view.HScroll.Visible) form_.HSC_Workspace.setValue(view.HScroll.Value);
    if (view.VScroll.Visible) form_.VSC_Workspace.setValue(view.VScroll.Value);
    form_.ReadyToUpdate = ready;
    form_.Surface.ScaleLeft(view.ScaleLeft);
    form_.Surface.ScaleTop(view.ScaleTop);
    // Both bars are set before the view is drawn once at its new place: the drawing, the icons and the labels stand
    // where the view now shows them, none left where the old view had them.
    if (ready && (form_.Surface.ScaleLeft() != left || form_.Surface.ScaleTop() != top)) fullRedraw();
}

void WorkspaceAtWork::UpdateModelStatus() {
    if (modelStatus_ != nullptr) modelStatus_->UpdateModelStatus();
}

void WorkspaceAtWork::MoveJctPicture(int16_t jctIndex) { form_.RefreshJctIcon(jctIndex); }

void WorkspaceAtWork::SetWorkspacePipeIndex(int16_t pipeIndex) { form_.WorkspacePipeIndexValue = pipeIndex; }

// Junction and pipe labels share one set, told apart by sign: pipe 7 has its label under -7,
// junction 7 under 7.
void WorkspaceAtWork::ReleaseObjectLabel(int16_t pipeIndex) {
    WORKMOD::ReleaseObjectLabel(model_, form_.LBL_Objects, static_cast<int16_t>(-pipeIndex));
}

void WorkspaceAtWork::ReleaseJctLabel(int16_t jctIndex) { WORKMOD::ReleaseObjectLabel(model_, form_.LBL_Objects, jctIndex); }

void WorkspaceAtWork::ReleaseJctIconImage(int16_t jctIndex) { form_.ReleaseJctIconImage(jctIndex); }

// Without a dialog the answer is the same as a cancelled edit: false.
bool WorkspaceAtWork::EditAnnotation(int16_t annotationNumber) {
    auto* dialog = WorkspaceAnnotationDialogLink::get();
    return dialog && dialog->EditAnnotation(annotationNumber);
}

// The result tells whether an annotation was hit, not whether it was edited. A cancelled dialog
// still answers true, but skips the redraw.
bool WorkspaceAtWork::AnnotationDoubleClick(float x, float y) {
    const int16_t hit = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.FindAnnotationClick(model_, WORKMOD::kWorkspaceWindow, x, y);
    if (hit == 0) return false;
    if (EditAnnotation(hit)) fullRedraw();
    return true;
}

// The cancelled answer stays here; the caller is not told of it.
void WorkspaceAtWork::ShowJunctionForm(bool calledFromOutside, int16_t formUsage) {
    bool cancelled = false;
    WORKMOD::ShowJctSpecForm(model_, calledFromOutside ? 1 : 0, cancelled, formUsage, 0);
}

void WorkspaceAtWork::AssignJctIconImage(int16_t jctIndex, bool showMessage) {
    form_.AssignJctIconImage(jctIndex, showMessage, 0);
}

// The icon is found by the junction's ImageIndex, but its tag carries the junction's number. A
// junction without an icon, or whose picture does not exist, is passed over.
void WorkspaceAtWork::SetJctIconTag(int16_t jctIndex) {
    const CJctCommon* jct = model_.JunctionAt(jctIndex);
    if (jct && jct->ImageIndex > 0 && form_.IMG_Junction.exists(jct->ImageIndex))
        form_.IMG_Junction[jct->ImageIndex].setTag(std::to_string(jct->Number()));
}

// Object status is asked for only when a shell exists and its tool is checked; with no shell the
// label is made without it.
void WorkspaceAtWork::UpdateObjectLabelControl(int16_t object) {
    WORKMOD::UpdateObjectLabelControl(model_, form_.LBL_Objects, object,
                                      shell() && shell()->IsToolChecked(WORKMOD::kToolShowObjectStatus), this);
}

void WorkspaceAtWork::StoreLastView() { form_.SaveLastWorkspaceView(false); }

void WorkspaceAtWork::SetSaveLastViewFlag(bool on) { form_.SaveLastViewFlag = on; }

void WorkspaceAtWork::WorkspacePages(float& across, float& down, float& acrossMax, float& downMax) {
    across = form_.HPages;
    down = form_.VPages;
    acrossMax = form_.HPageMax;
    downMax = form_.VPageMax;
}

void WorkspaceAtWork::SetWorkspacePages(float across, float down) {
    form_.HPages = across;
    form_.VPages = down;
}

// With reset the tools show exactly this object's state. Without it they can only be turned on, so
// calls for several objects add up: a locked junction followed by an unlocked pipe leaves the lock
// checked.
void WorkspaceAtWork::SetMenuAndToolbar(int16_t objType, int16_t index, bool reset) {
    using WORKMOD::kToolLock;
    using WORKMOD::kToolSpecialConditions;
    if (index == 0) {
        WORKMOD::WorkspaceState().LockToolState = 0;
        SetToolChecked(kToolLock, false);
        SetToolChecked(kToolSpecialConditions, false);
        return;
    }
    // An index that finds no object keeps these values and is treated like an unlocked object with
    // no special condition.
    bool locked = false;
    int16_t special = 0;
    if (objType == 1) {
        if (const CJctCommon* jct = model_.JunctionAt(index)) locked = jct->Locked, special = jct->SpecialCondition();
    } else if (objType == 2) {
        if (const CPipe* pipe = model_.PipeAt(index)) locked = pipe->Locked, special = pipe->SpecialCondition();
    } else if (objType == 4) {
        if (const CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(index)) locked = a->Locked;
    }
    // The workspace moves and locks by the lock state it keeps, so the state follows the tool's check.
    if (locked || reset) {
        WORKMOD::WorkspaceState().LockToolState = locked ? 1 : 0;
        SetToolChecked(kToolLock, locked);
    }
    // Annotations take part in locking only, so the special conditions tool stays as it is for
    // them.
    if (objType != 1 && objType != 2) return;
    if (special >= 1) {
        SetToolChecked(kToolSpecialConditions, true);
        SetToolCaption(kToolSpecialConditions, objType == 1 ? "Specia&l Conditions (turn on)" : "Specia&l Conditions (open pipe)");
    } else if (reset) {
        SetToolChecked(kToolSpecialConditions, false);
        SetToolCaption(kToolSpecialConditions, objType == 1 ? "Specia&l Conditions (turn off)" : "Specia&l Conditions (close pipe)");
    }
}

// Places handles 0 to 3 clockwise from the top left corner and 4 and 5 on the line's start and
// end. Handles of a part that is not shown are left as they stand, since nothing is hidden here.
void WorkspaceAtWork::ShowAnnotationHandles(int16_t annotationNumber) {
    CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(annotationNumber);
    if (!a) return;
    auto& handles = form_.IMG_Handle;
    // Handles are placed by their top left, so half their width is taken off to centre them on the
    // point. Height is taken to equal width.
    const float h = static_cast<float>(handles[0].width()) / 2;
    // Half the border in twips, matching the control's outer edge: thickness 4 gives 30. Without a
    // box there is no offset.
    const float o = a->ShowTextBox ? static_cast<float>(a->BorderThickness) * WORKMOD::kTwipsPerPixel / 2 : 0.0f;
    auto place = [&](int index, float x, float y) {
        if (!handles.exists(index)) return;
        handles[index].Move(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
        handles[index].setMousePointer(platform::ui::vbSizeAll);
        handles[index].setVisible(true);
        // Brings the handle to the front, as the annotation's drawing control lies over the
        // picture and could cover it.
        handles[index].ZOrder(0);
    };
    if (a->ShowTextBox || a->ShowText) {
        place(0, a->TrueX1(model_) - o - h, a->TrueY1(model_) - o - h);
        place(1, a->TrueX2(model_) + o - h, a->TrueY1(model_) - o - h);
        place(2, a->TrueX2(model_) + o - h, a->TrueY2(model_) + o - h);
        place(3, a->TrueX1(model_) - o - h, a->TrueY2(model_) + o - h);
    }
    if (a->ShowLine) {
        place(4, a->TrueLineX1(model_) - h, a->TrueLineY1(model_) - h);
        place(5, a->TrueLineX2(model_) - h, a->TrueLineY2(model_) - h);
    }
    WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.SelectAnnotation(WORKMOD::kWorkspaceWindow, annotationNumber);
}

// The selection lists count from 1, so the single selected object is at index 1. Pipe and
// annotation handles are the same controls, which is why hiding the pipe handles also clears those
// of an annotation.
void WorkspaceAtWork::showSelectionHandles() {
    const int16_t pipes = WORKMOD::WorkspaceState().NumSelectedPipes, jcts = WORKMOD::WorkspaceState().NumSelectedJcts, annotations = WORKMOD::WorkspaceState().NumSelectedAnnotations;
    if (pipes == 1 && jcts == 0 && annotations == 0) ShowPipeHandles(WORKMOD::WorkspaceState().SelectedPipes[1]);
    else if (annotations == 1 && pipes == 0 && jcts == 0)
        ShowAnnotationHandles(WORKMOD::WorkspaceState().SelectedAnnotations[1]);
    else HidePipeHandles();
}

// The visible width plus the distance the bar can still scroll, turned from bar units into
// workspace units: a maximum of 500 at scale 0.5 adds 1000. With the bar hidden, the visible width
// is the whole answer.
float WorkspaceAtWork::workspaceWidthInView() const {
    const auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    const auto& bar = form_.HSC_Workspace;
    return view.ScaleWidth + (bar.visible() ? static_cast<float>(bar.max()) / WORKMOD::WorkspaceState().ScrollScale : 0.0f);
}

// The same sum for the height, taken from the vertical bar; the two bars may be visible
// independently, so each is tested on its own.
float WorkspaceAtWork::workspaceHeightInView() const {
    const auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    const auto& bar = form_.VSC_Workspace;
    return view.ScaleHeight + (bar.visible() ? static_cast<float>(bar.max()) / WORKMOD::WorkspaceState().ScrollScale : 0.0f);
}
