// The drawing surface's presses and releases: hit testing, single and Shift selection, the start of drags, new
// pipes, the rubber band, the zoom box, Ctrl-drag panning, new annotations, the renumber wizard's pipe click and
// the right-button pop-ups.
#include "files/Model.h"
#include "ui/workspace/WorkspaceAtWork.h"

#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "files/CScenarioManager.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace platform::ui;

namespace {

// A shift state is the sum of these bits and is compared for equality below, so Shift with Ctrl is
// 3 and matches neither key alone.
constexpr int16_t kShift = 1, kCtrl = 2, kAlt = 4;

// Press times from now() are compared in seconds, so a setting of 500 ms has to become 0.5.
double doubleClickSeconds() { return screen().metrics().doubleClickMilliseconds / 1000.0; }

// The scroll value for a workspace coordinate at the view's edge, kept within the bar.
int scrollValueFor(const ScrollBar& bar, double value) {
    // Limiting the value while it is still a double keeps a far-off coordinate away from the
    // conversion to int, where it might not fit.
    if (value > bar.max()) return bar.max();
    if (value < bar.min()) return bar.min();
    return static_cast<int>(std::lround(value));
}

}  // namespace

// Turns a press into a mode and an anchor from which the release later works. ReleaseArmed goes up
// first and comes down again if the press is swallowed. FirstMove starts low and is raised by the
// branches that can begin a drag. The cancel check and the right button come before the choice by
// mode.
void WorkspaceAtWork::WorkspaceMouseDown(int16_t button, int16_t shift, float x, float y) {
    WorkspaceForm& f = form_;
    f.ReleaseArmed = true;
    f.FirstMove = false;
    // Escape leaves DragCancel set. The press that finds it clears it, returns to mode 0 and
    // selects nothing, so a cancelled operation does not run on into a new one.
    if (f.DragCancel) {
        f.DragCancel = false;
        f.WorkspaceMode(0);
        f.ReleaseArmed = false;
        return;
    }
    const int16_t mode = f.WorkspaceMode();
    if (button == vbRightButton) {
        // Mode 9 belongs to the renumber wizard, so a right press shows no pop-up and leaves the
        // mode as it is.
        if (mode == 9) return;
        const int16_t pipe = f.FindPipeAtPoint(x, y);
        const int16_t jct = pipe == 0 ? f.FindJctAtPoint(x, y) : int16_t{0};
        if (pipe > 0) {
            // x and y are workspace coordinates and are scaled for the pop-up: at zoom 0.5 a press
            // at 2000 is passed on as 1000.
            f.ShowObjectPopup(true, pipe, shift, -1, x * f.Zoom(), y * f.Zoom());
            f.WorkspaceMode(0);
        } else if (jct > 0) {
            f.ShowObjectPopup(false, jct, shift, jct, 0, 0);
        } else {
            WorkspaceWindowShell* s = shell();
            // The band needs a shell, an active workspace, the Popup preference and a press that
            // did not come from a label. Mode 0 follows even when no band is shown.
            if ((!s || s->WorkspaceIsActive()) && !f.LabelRightPress && model_.WorkspacePrefs().Popup && s) s->ShowPopupBand(x, y);
            f.WorkspaceMode(0);
        }
        return;
    }
    if (button != vbLeftButton) return;
    HidePipeHandles();
    switch (mode) {
    case 0:
    case 5: {
        // Panning starts from mode 0 with Ctrl alone, and needs at least one visible scroll bar.
        // Otherwise a Ctrl press goes on as a plain press, because the tests further down look for
        // Shift alone.
        if (mode == 0 && shift == kCtrl && (f.HSC_Workspace.visible() || f.VSC_Workspace.visible())) {
            // The flag is up just around this call, so the view from before the pan is the one
            // handed over for saving.
            f.SaveLastViewFlag = true;
            f.SaveLastWorkspaceView(false);
            f.SaveLastViewFlag = false;
            f.WorkspaceMode(10);
            f.AnchorX = x;
            f.AnchorY = y;
            f.PIC_Workspace.setMousePointer(vbCustom);
            f.FirstMove = true;
            return;
        }
        const double pressedAt = now();
        // A press within a quarter of the double-click time after a pipe press moves the anchor
        // and nothing else. With 0.5 s the limit is 0.125 s, so 0.1 s after the first press the
        // selection and mode stay as they are. The recorded time is not renewed here, so the wait
        // still counts from the first press. Zero means that no pipe press is on record.
        if (f.LastPipePressTime > 0 && pressedAt - f.LastPipePressTime < doubleClickSeconds() / 4) {
            f.AnchorX = x;
            f.AnchorY = y;
            return;
        }
        f.AnchorX = x;
        f.AnchorY = y;
        // Pipes win over junctions and junctions over annotations. Each later search runs only if
        // the earlier ones found nothing, so at most one of the three numbers is nonzero.
        const int16_t pipe = f.FindPipeAtPoint(x, y);
        const int16_t jct = pipe == 0 ? f.FindJctAtPoint(x, y) : int16_t{0};
        int16_t annotation = 0;
        if (pipe == 0 && jct == 0) {
            annotation = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.FindAnnotationClick(model_, WORKMOD::kWorkspaceWindow, x, y);
            // The edit state is written only when the press missed pipes and junctions: 2 for an
            // annotation hit, 7 for empty space.
            WORKMOD::WorkspaceState().AnnotationEditState = annotation > 0 ? int16_t{2} : int16_t{7};
            if (CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(annotation)) a->LineClicked = true;
        }
        if (pipe == 0 && jct == 0 && annotation == 0) {
            // Shift on empty space keeps an existing selection and the current mode, so a near
            // miss while Shift selecting loses nothing. Any other press there clears the
            // selection.
            if (!(shift == kShift && WORKMOD::GetNumSelectedObjects() > 0)) {
                WORKMOD::DeselectAllObjects(model_, 0);
                f.WorkspaceMode(0);
            }
            return;
        }
        // The empty-space case has returned, so exactly one object was hit. SetMenuAndToolbar
        // receives its kind as 2 for a pipe, 1 for a junction and 4 for an annotation.
        const int16_t kind = pipe > 0 ? int16_t{2} : jct > 0 ? int16_t{1} : int16_t{4};
        const int16_t index = pipe > 0 ? pipe : jct > 0 ? jct : annotation;
        bool selected = false;
        if (pipe > 0) selected = model_.PipeList().Pipes[static_cast<size_t>(pipe)].Selected;
        else if (jct > 0) selected = model_.JunctionAt(jct)->Selected;
        else selected = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(annotation)->Selected;
        // A plain press ends in mode 3, whose release hands the selection to MoveSelection. Only
        // the Shift branch changes this value.
        int16_t newMode = 3;
        if (shift == kShift) {
            if (selected) {
                if (pipe > 0) WORKMOD::DeselectPipe(model_, pipe);
                else if (jct > 0) WORKMOD::DeselectJct(model_, jct);
                else WORKMOD::DeselectAnnotation(model_, annotation);
                // The count is read after the object has been taken out, so removing the last one
                // gives mode 0 and removing one of several keeps mode 5.
                newMode = WORKMOD::GetNumSelectedObjects() > 0 ? int16_t{5} : int16_t{0};
            } else {
                if (pipe > 0) WORKMOD::AddPipeToSelection(model_, pipe);
                else if (jct > 0) WORKMOD::AddJctToSelection(model_, jct);
                else WORKMOD::AddAnnotationToSelection(model_, annotation);
                newMode = 5;
            }
            SetMenuAndToolbar(kind, index, true);
        } else {
            // An object that is already selected leaves the selection untouched, so that several
            // objects can be dragged by pressing one of them. An unselected object replaces the
            // selection.
            if (!selected) {
                WORKMOD::DeselectAllObjects(model_, 0);
                if (pipe > 0) WORKMOD::AddPipeToSelection(model_, pipe);
                else if (jct > 0) WORKMOD::AddJctToSelection(model_, jct);
                else WORKMOD::AddAnnotationToSelection(model_, annotation);
            }
            SetMenuAndToolbar(kind, index, true);
            f.FirstMove = true;
            if (CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(annotation)) a->LineClicked = true;
        }
        if (newMode == 5) fullRedraw();
        if (pipe > 0) {
            // The second time is set 2 s ahead to mark that no release has been timed yet. The
            // default case of WorkspaceMouseUp reads the gap between the two.
            f.LastPipePressTime = pressedAt;
            f.LastPipePressTimePlus2 = pressedAt + 2;
        }
        f.WorkspaceMode(newMode);
        return;
    }
    case 1:
        f.Surface.AutoRedraw(false);
        // If no further pipe can be added, the tool is switched off before anything is drawn.
        if (WORKMOD::CanAddPipe(model_) == 0) {
            f.ToolboxPipeButtonState(0);
            return;
        }
        f.FirstMove = true;
        f.StartPipeDrawing(x, y);
        // The pen takes the anchor as it stands after StartPipeDrawing, not the raw x and y used
        // by the cases below.
        f.Surface.CurrentX(f.AnchorX);
        f.Surface.CurrentY(f.AnchorY);
        return;
    case 4:
    case 8:
        // The rubber band and the zoom box start alike; the mode decides at the release what the
        // box is used for.
        f.Surface.AutoRedraw(false);
        f.FirstMove = true;
        f.AnchorX = x;
        f.AnchorY = y;
        f.Surface.CurrentX(x);
        f.Surface.CurrentY(y);
        return;
    case 6:
        WORKMOD::WorkspaceState().AnnotationEditState = 1;
        f.AnchorX = x;
        f.AnchorY = y;
        f.Surface.CurrentX(x);
        f.Surface.CurrentY(y);
        return;
    default: return;
    }
}

// Fits the dragged box into the view, or returns to 100 % if Shift is held. The old view is saved
// first. ReadyToUpdate and SaveLastViewFlag then stay down while zoom, scroll bars and origin are
// changed, and go up again before the resize and redraw, when these values agree.
void WorkspaceAtWork::zoomBoxRelease(int16_t shift, float x, float y) {
    WorkspaceForm& f = form_;
    f.SaveLastWorkspaceView(false);
    f.ReadyToUpdate = false;
    f.SaveLastViewFlag = false;
    const int32_t oldZoom = static_cast<int32_t>(std::lround(f.Zoom() * 100));
    int32_t newZoom = 100;
    if (shift != kShift) {
        const double spanX = std::fabs(static_cast<double>(f.AnchorX) - x), spanY = std::fabs(static_cast<double>(f.AnchorY) - y);
        // A box without width or height has no ratio, so that direction counts as 1. This avoids a
        // division by zero and also keeps a straight line from enlarging the view.
        const double rx = spanX == 0 ? 1.0 : f.PIC_Workspace.width() / spanX;
        const double ry = spanY == 0 ? 1.0 : f.PIC_Workspace.height() / spanY;
        // The smaller ratio wins so that the whole box fits. A 6000 by 4500 box in a 12000 by 9000
        // picture gives 2 and 2, hence 200 %. A 1000 by 500 box gives 12 and 18, and 1200 % is cut
        // to 200 %. The cap is a long because lround returns one and std::min needs matching
        // types.
        newZoom = static_cast<int32_t>(std::min(std::lround(std::min(rx, ry) * 100), 200L));
    }
    WORKMOD::SetWorkspaceZoom(model_, oldZoom, newZoom);
    // The smaller coordinates give the top left corner whichever way the box was dragged.
    const double hx = std::min(f.AnchorX, x), hy = std::min(f.AnchorY, y);
    f.HSC_Workspace.setVisible(true);
    // A corner left of zero goes to the start of the bar. Otherwise the corner is scaled into bar
    // units: with a ScrollScale of 0.125, 1000 lies 125 units past the minimum, and scrollValueFor
    // limits the result to the bar.
    f.HSC_Workspace.setValue(hx < 0 ? f.HSC_Workspace.min()
                                    : scrollValueFor(f.HSC_Workspace, f.HSC_Workspace.min() + hx * WORKMOD::WorkspaceState().ScrollScale));
    f.VSC_Workspace.setVisible(true);
    f.VSC_Workspace.setValue(hy < 0 ? f.VSC_Workspace.min()
                                    : scrollValueFor(f.VSC_Workspace, f.VSC_Workspace.min() + hy * WORKMOD::WorkspaceState().ScrollScale));
    // The origin is worked back from the bar's own value, after rounding and limiting, so the view
    // and the bars cannot drift apart.
    WORKMOD::WorkspaceState().WorkspaceView.ScaleLeft = static_cast<float>(f.HSC_Workspace.value()) / WORKMOD::WorkspaceState().ScrollScale;
    WORKMOD::WorkspaceState().WorkspaceView.ScaleTop = static_cast<float>(f.VSC_Workspace.value()) / WORKMOD::WorkspaceState().ScrollScale;
    f.SaveLastViewFlag = true;
    f.ReadyToUpdate = true;
    SizeWorkspace();
    fullRedraw();
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    UpdateEditMenus();
    f.ToolboxZoomSelectButtonState(0);
    WORKMOD::UpdateWorkspaceZoomCombo();
}

// Moves the view by the distance between anchor and release. WorkspaceMouseUp returns straight
// after this call and skips its common ending, so the pointer, the mode and ReleaseArmed have to
// be put back here.
void WorkspaceAtWork::panRelease(float x, float y) {
    WorkspaceForm& f = form_;
    f.ReadyToUpdate = false;
    f.SaveLastViewFlag = false;
    auto pan = [](ScrollBar& bar, double shiftBy, float& origin) {
        // A hidden bar means no scrolling in that direction, and its origin stays as it was.
        if (!bar.visible()) return;
        // Dragging left moves the view right. From 5000 to 3000 the shift is 2000, which at a
        // ScrollScale of 0.125 takes a bar from 1000 to 1250.
        const double value = bar.value() + shiftBy * WORKMOD::WorkspaceState().ScrollScale;
        bar.setValue(value > bar.max() ? bar.max() : value < 0 ? bar.min() : static_cast<int>(std::lround(value)));
        origin = static_cast<float>(bar.value()) / WORKMOD::WorkspaceState().ScrollScale;
    };
    pan(f.HSC_Workspace, static_cast<double>(f.AnchorX) - x, WORKMOD::WorkspaceState().WorkspaceView.ScaleLeft);
    pan(f.VSC_Workspace, static_cast<double>(f.AnchorY) - y, WORKMOD::WorkspaceState().WorkspaceView.ScaleTop);
    f.Surface.ScaleLeft(WORKMOD::WorkspaceState().WorkspaceView.ScaleLeft);
    f.Surface.ScaleTop(WORKMOD::WorkspaceState().WorkspaceView.ScaleTop);
    f.SaveLastViewFlag = true;
    f.ReadyToUpdate = true;
    f.Surface.AutoRedraw(true);
    fullRedraw();
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    UpdateEditMenus();
    f.PIC_Workspace.setMousePointer(vbDefault);
    f.WorkspaceMode(0);
    f.LBL_Toolbox.setVisible(false);
    f.ReleaseArmed = false;
}

// Finishes what the press began, chosen by the mode at entry. Branches that break out of the
// switch share the ending, which redraws the handles, updates menus and drops to mode 0 unless the
// tool is kept. Branches that return early do their own clean-up.
void WorkspaceAtWork::WorkspaceMouseUp(int16_t button, int16_t shift, float x, float y) {
    WorkspaceForm& f = form_;
    const int16_t mode = f.WorkspaceMode();
    // After Escape the release is discarded, along with any band still on the surface. Modes 1 and
    // 9 are left out and go on to their own cases.
    if (f.DragCancel && mode != 9 && mode != 1) {
        f.DragCancel = false;
        if (mode == 10) f.PIC_Workspace.setMousePointer(vbDefault);
        f.EraseRubberBand();
        f.WorkspaceMode(0);
        f.ReleaseArmed = false;
        f.Surface.AutoRedraw(true);
        fullRedraw();
        return;
    }
    if (button == vbRightButton && mode != 9) {
        f.PopupFlag = false;
        if (f.Popup().visible()) f.Popup().Hide();
        f.FirstMove = false;
        f.ReleaseArmed = false;
        return;
    }
    // While a pop-up is flagged as open, releases that get this far are ignored; the right-button
    // branch above is what lowers the flag.
    if (f.PopupFlag) return;
    switch (mode) {
    case 1:
        if (f.ToolboxPipeButtonState() == 1 && shift != kCtrl && WORKMOD::GetNumSelectedObjects() > 0)
            WORKMOD::DeselectAllObjects(model_, 0);
        // The pipe being drawn is the last in the list. Without ReleaseArmed there was no valid
        // press, or Escape has already removed the pipe, so no point is added.
        if (f.ReleaseArmed) f.FinishPipePoint(shift, x, y, model_.PipeList().NumPipes);
        break;
    case 2:
        // The selection lists count from 1, so index 1 is the first selected pipe, and the count
        // is checked before it is read.
        if (WORKMOD::WorkspaceState().NumSelectedPipes >= 1) f.FinishPipePoint(shift, x, y, WORKMOD::WorkspaceState().SelectedPipes[1]);
        break;
    case 3:
        f.Surface.AutoRedraw(true);
        MoveSelection(shift, x, y);
        break;
    case 4: {
        // The keys choose what the box does to its contents: 0 selects them, 1 with Shift takes
        // them out, 2 with Alt toggles them. Adding Ctrl changes nothing here but keeps the tool
        // on.
        const int16_t kind = (shift == kShift || shift == kShift + kCtrl) ? int16_t{1}
                             : (shift == kAlt || shift == kCtrl + kAlt) ? int16_t{2}
                                                                          : int16_t{0};
        SelectObjectsInBox(f.AnchorX, f.AnchorY, x, y, kind);
        f.EraseRubberBand();
        f.Surface.AutoRedraw(true);
        fullRedraw();
        // Button state 1 stands for a single use and is released after one band unless Ctrl was
        // held, alone or with Shift or Alt. State 2 stays on.
        if (f.ToolboxSelectionButtonState() == 1 && shift != kCtrl && shift != kShift + kCtrl && shift != kCtrl + kAlt)
            f.ToolboxSelectionButtonState(0);
        break;
    }
    case 6:
        f.EraseRubberBand();
        f.PIC_Workspace.setMousePointer(vbDefault);
        f.Surface.AutoRedraw(true);
        if (auto* dialog = WorkspaceAnnotationDialogLink::get()) {
            // A new annotation takes the dragged box; the dialog fills in the rest.
            CAnnotation& made = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.CreateNew(f.model());
            // The corners are ordered so that X1 and Y1 are the smaller ones for any drag
            // direction.
            made.X1 = std::min(f.AnchorX, x), made.X2 = std::max(f.AnchorX, x);
            made.Y1 = std::min(f.AnchorY, y), made.Y2 = std::max(f.AnchorY, y);
            // The new annotation is the last one, so the count serves as its number for the
            // dialog, the deletion and the drawing.
            const int16_t number = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations();
            // Cancelling the dialog removes the annotation just created. The drawing object is
            // made after acceptance, so a cancelled annotation gets none from this branch.
            if (!dialog->EditAnnotation(number)) {
                WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.SwitchAndDeleteAnnotation(number, 0);
                f.FirstMove = false;
                f.ToolboxAnnotationButtonState(0);
                f.ReleaseArmed = false;
                return;
            }
            WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.CreateVSDrawObj(model_, WORKMOD::kWorkspaceWindow, number);
        }
        WORKMOD::WorkspaceState().AnnotationEditState = 0;
        f.ToolboxAnnotationButtonState(0);
        break;
    case 7: {
        f.Surface.AutoRedraw(true);
        // The annotation pressed is the one selected by the press.
        movingAnnotation_ = WORKMOD::WorkspaceState().NumSelectedAnnotations >= 1 ? WORKMOD::WorkspaceState().SelectedAnnotations[1] : int16_t{0};
        if (movingAnnotation_ > 0) {
            WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.MoveAnnotation(model_, movingAnnotation_, x - f.AnchorX, y - f.AnchorY);
            fullRedraw();
            ShowAnnotationHandles(movingAnnotation_);
            if (CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(movingAnnotation_)) a->LineClicked = false;
        }
        WORKMOD::WorkspaceState().RedoFlag = 0;
        f.ResetDoubleClickGuard();
        WORKMOD::WorkspaceState().AnnotationEditState = 3;
        break;
    }
    case 8:
        f.EraseRubberBand();
        zoomBoxRelease(shift, x, y);
        break;
    case 9: {
        // With option 0 chosen the wizard renumbers junctions only, so a click on the surface gets
        // a message and no pipe is changed.
        if (f.OPT_ObjectRenumber[0].value()) {
            platform::Beep();
            platform::MsgBox("Only junctions are being renumbered. Please click on a junction or change the object type in "
                             "the Renumber Wizard area.",
                             platform::vbExclamation);
            f.ReleaseArmed = false;
            return;
        }
        const int16_t pipe = f.FindPipeAtPoint(x, y);
        if (pipe > 0) {
            f.RenumberPipe(pipe);
            if (WorkspaceWindowShell* s = shell()) s->MarkModelChanged(model_);
        }
        // Mode 9 is kept on purpose, so that further pipes can be clicked one after another.
        f.ReleaseArmed = false;
        return;
    }
    case 10:
        panRelease(x, y);
        return;
    default: {
        const double releasedAt = now();
        // Directly after a pipe press the gap is 2 s, which is longer than a double-click time of
        // 0.5 s, so the branches below run. With one pipe selected, the second time then becomes
        // the release time. A press at 100 and a release at 100.1 leave a gap of 0.1 s, and the
        // next release that comes here resets the guard.
        if (doubleClickSeconds() > f.LastPipePressTimePlus2 - f.LastPipePressTime) {
            f.ResetDoubleClickGuard();
        } else if (WORKMOD::WorkspaceState().NumSelectedPipes == 1) {
            f.Surface.AutoRedraw(true);
            if (f.FirstMove) fullRedraw();
            f.LastPipePressTimePlus2 = releasedAt;
            WORKMOD::WorkspaceState().UndoFlag = 0;
            UpdateEditMenus();
        } else {
            f.Surface.AutoRedraw(true);
            fullRedraw();
            WORKMOD::WorkspaceState().UndoFlag = 0;
            UpdateEditMenus();
            SetMenuAndToolbar(0, 0, true);
        }
        break;
    }
    }
    showSelectionHandles();
    f.Surface.AutoRedraw(true);
    f.FirstMove = false;
    if (WorkspaceWindowShell* s = shell()) s->UpdateMenusForWorkspace();
    SetToolChecked(WORKMOD::kToolLock, WORKMOD::IsSelectionLocked(model_) != 0);
    const bool keepPipeTool = mode == 1 && (f.ToolboxPipeButtonState() == 2 || shift == kCtrl);
    const bool keepBand = mode == 4 && (f.ToolboxSelectionButtonState() == 2 || shift == kCtrl ||
                                        shift == kShift + kCtrl || shift == kCtrl + kAlt);
    // A mode that one of the calls above has already changed is left alone. The comparison with
    // the entry mode prevents overwriting it.
    if (!keepPipeTool && !keepBand && f.WorkspaceMode() == mode) {
        if (mode == 1 && f.ToolboxPipeButtonState() != 0) f.ToolboxPipeButtonState(0);
        f.WorkspaceMode(0);
    }
    f.ReleaseArmed = false;
}

// Returns true if the key was used. The shell's shortcuts come first, then Escape, then scrolling,
// and last the cursor keys that move the selection.
bool WorkspaceAtWork::WorkspaceKeyDown(int16_t keyCode, int16_t shift) {
    WorkspaceForm& f = form_;
    if (WorkspaceWindowShell* s = shell(); s && s->HandleShortcutKey(keyCode, shift)) return true;
    if (keyCode == vbKeyEscape) {
        // The flag outlives this call and makes the next press or release end the operation
        // instead of completing it.
        f.DragCancel = true;
        if (f.WorkspaceMode() == 1 && f.ReleaseArmed && model_.PipeList().NumPipes > 0) {
            // The pipe under construction goes, and its number is free again.
            const int16_t number = model_.PipeList().Pipes[static_cast<size_t>(model_.PipeList().NumPipes)].Number();
            // The number is read and its tag deleted while the pipe still exists, because
            // RemovePipe takes away the object that holds it.
            WORKMOD::WorkspaceState().PipeTagRegister.DeleteTag(number, model_.Files().ScenarioManager ? model_.Files().ScenarioManager->CurrentPathName() : std::string{}, false);
            WORKMOD::RemovePipe(model_, model_.PipeList().NumPipes);
            f.ReleaseArmed = false;
        }
        f.SwitchAllToolsOff();
        f.Surface.AutoRedraw(true);
        fullRedraw();
        return true;
    }
    ScrollBar& hsc = f.HSC_Workspace;
    ScrollBar& vsc = f.VSC_Workspace;
    // The four cursor key codes are consecutive, so a range test covers them. With any modifier
    // held they fall through to the default below and are reported as unused.
    const bool cursorKey = keyCode >= vbKeyLeft && keyCode <= vbKeyDown;
    if (shift != 0 || !cursorKey) {
        switch (keyCode) {
        case vbKeyPageUp:
            // The page keys count as used even if the bar is hidden. The result is limited to the
            // bar, so paging near an end stops there.
            if (vsc.visible()) vsc.setValue(std::max(vsc.value() - vsc.largeChange(), vsc.min()));
            return true;
        case vbKeyPageDown:
            if (vsc.visible()) vsc.setValue(std::min(vsc.value() + vsc.largeChange(), vsc.max()));
            return true;
        case vbKeyHome:
            // Shift+Home goes to the start in both directions, while Home alone goes one large
            // step left. With other modifiers nothing scrolls, yet the key still counts as used.
            // End mirrors this.
            if (shift == kShift) {
                if (hsc.visible()) hsc.setValue(hsc.min());
                if (vsc.visible()) vsc.setValue(vsc.min());
            } else if (shift == 0 && hsc.visible()) {
                hsc.setValue(std::max(hsc.value() - hsc.largeChange(), hsc.min()));
            }
            return true;
        case vbKeyEnd:
            if (shift == kShift) {
                if (hsc.visible()) hsc.setValue(hsc.max());
                if (vsc.visible()) vsc.setValue(vsc.max());
            } else if (shift == 0 && hsc.visible()) {
                hsc.setValue(std::min(hsc.value() + hsc.largeChange(), hsc.max()));
            }
            return true;
        default: return false;
        }
    }
    // A nudge is a normal move of the selection from the origin, with its undo text.
    const float stepX = model_.WorkspacePrefs().GridOn && WORKMOD::GetGridSpacing(model_) > 0 ? static_cast<float>(WORKMOD::GetGridSpacing(model_))
                                                                               : static_cast<float>(screen().twipsPerPixelX());
    const float stepY = model_.WorkspacePrefs().GridOn && WORKMOD::GetGridSpacing(model_) > 0 ? static_cast<float>(WORKMOD::GetGridSpacing(model_))
                                                                               : static_cast<float>(screen().twipsPerPixelY());
    // Only cursor keys get this far, so exactly one of the two directions is nonzero.
    const float dirX = keyCode == vbKeyLeft ? -1.0f : keyCode == vbKeyRight ? 1.0f : 0.0f;
    const float dirY = keyCode == vbKeyUp ? -1.0f : keyCode == vbKeyDown ? 1.0f : 0.0f;
    // With the anchor at zero, the point passed to MoveSelection is the distance itself: Right on
    // a grid of 120 passes 120 and 0.
    f.AnchorX = 0;
    f.AnchorY = 0;
    MoveSelection(0, stepX * dirX, stepY * dirY);
    return true;
}
