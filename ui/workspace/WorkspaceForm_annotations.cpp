// The annotation boxes on the Workspace window: their drawing controls' presses, moves, releases, double-clicks
// and the drops they refuse.
#include "ui/workspace/WorkspaceForm.h"

#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"

#include "platform/Prompt.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/CPipe.h"

using namespace platform::ui;

namespace {
// Looked up anew at each call rather than kept, and tested for null by the callers, so the window
// also works while no workspace is linked.
WorkspaceActions* actions() { return Link<WorkspaceActions>::get(); }
void redrawAll() {
    if (auto* a = actions()) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}
}  // namespace

// The handlers keep the annotation's number, not a pointer, and look the annotation up at each
// event. If it has been removed the lookup gives null and the event is dropped. They also capture
// this, so the control must not raise events after the form is gone.
void WorkspaceForm::WireAnnotationControl(platform::canvas::DrawControl& control, int16_t number) {
    control.Tag = std::to_string(number);
    control.onMouseDown = [this, number](int button, int shift, double x, double y) {
        if (mode_ == 9) return;
        DragCancel = false;
        CAnnotation* note = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(number);
        if (button != vbLeftButton || !note) return;
        // Tells the first move of the drag to measure the selection and to draw without erasing an
        // earlier outline.
        FirstMove = true;
        // The move and release handlers form the point in the same way for mode 3. A release where
        // the press was therefore equals the anchor exactly, and no drop is made.
        const float px = note->TrueX1(model_) + static_cast<float>(x), py = note->TrueY1(model_) + static_cast<float>(y);
        if (mode_ == 0 || mode_ == 5) {
            // Shift toggles this annotation and leaves the rest of the selection alone. After
            // taking one out, mode 5 stays only while something is still selected.
            if (shift & vbShiftMask) {
                if (!note->Selected) {
                    WORKMOD::AddAnnotationToSelection(model_, number);
                    mode_ = 5;
                    AnchorX = px;
                    AnchorY = py;
                } else {
                    WORKMOD::DeselectAnnotation(model_, number);
                    mode_ = WORKMOD::GetNumSelectedObjects() > 0 ? int16_t{5} : int16_t{0};
                }
                WORKMOD::UpdateSelectionToolStates(model_, 4, number, false);
                redrawAll();
            } else {
                // Pressing an annotation that is already selected keeps the whole selection, so
                // that a group can be dragged by one of its members. Pressing one outside it
                // starts a new selection.
                if (!note->Selected) {
                    WORKMOD::DeselectAllObjects(model_, 0);
                    WORKMOD::AddAnnotationToSelection(model_, number);
                }
                AnchorX = px;
                AnchorY = py;
                WORKMOD::UpdateSelectionToolStates(model_, 4, number, false);
                note->LineClicked = false;
                mode_ = 3;
            }
        } else if (mode_ == 1) {
            // While pipes are drawn an annotation must not block the surface, so the press is
            // raised again there in workspace units. With the annotation at 100 and a zoom of 2, a
            // press 30 into the control becomes 115.
            EventArgs press;
            press.button = button;
            press.shift = shift;
            press.x = static_cast<float>(x) / Zoom() + note->TrueX1(model_);
            press.y = static_cast<float>(y) / Zoom() + note->TrueY1(model_);
            PIC_Workspace.raise(Event::MouseDown, press);
        }
    };
    control.onMouseMove = [this, number](int button, int shift, double x, double y) {
        if (mode_ == 9) {
            ToolboxState(0);
            return;
        }
        CAnnotation* note = AnnotationOf(number);
        // A move can carry several buttons, so the left one is tested as a bit.
        if (!(button & vbLeftButton) || !note) return;
        EventArgs moved;
        moved.button = button;
        moved.shift = shift;
        const bool pipes = mode_ == 1 || mode_ == 2;
        moved.x = (pipes ? static_cast<float>(x) / Zoom() : static_cast<float>(x)) + note->TrueX1(model_);
        moved.y = (pipes ? static_cast<float>(y) / Zoom() : static_cast<float>(y)) + note->TrueY1(model_);
        // In the remaining modes a move over an annotation has no effect.
        if (pipes || mode_ == 3) surfaceMouseMove(moved);
    };
    control.onMouseUp = [this, number](int button, int shift, double x, double y) {
        if (mode_ == 9) return;
        // Escape was pressed during the drag: nothing is dropped, the flag is cleared for the next
        // drag, and the redraw removes the outlines.
        if (DragCancel) {
            DragCancel = false;
            endDragWithRedraw();
            return;
        }
        CAnnotation* note = AnnotationOf(number);
        if (button != vbLeftButton || !note) return;
        if (mode_ == 1 || mode_ == 2) {
            // Mode 1 extends the pipe at the end of the list, mode 2 the single selected one. With
            // no pipe selected, or several, the index passed on is 0.
            const int16_t pipe = mode_ == 1 ? model_.PipeList().NumPipes : (WORKMOD::WorkspaceState().NumSelectedPipes == 1 ? WORKMOD::WorkspaceState().SelectedPipes[1] : int16_t{0});
            FinishPipePoint(shift, static_cast<float>(x) / Zoom() + note->TrueX1(model_), static_cast<float>(y) / Zoom() + note->TrueY1(model_), pipe);
            return;
        }
        if (mode_ == 3) {
            const float px = static_cast<float>(x) + note->TrueX1(model_), py = static_cast<float>(y) + note->TrueY1(model_);
            if (!(px == AnchorX && py == AnchorY))
                if (auto* a = actions()) a->DropMovedSelection(static_cast<int16_t>(shift), px, py);
        }
        // The first move of a drag switched this off, so it is switched back on before the redraw.
        Surface.AutoRedraw(true);
        redrawAll();
        // Comes last because it also settles the mode: after a move of the selection it returns to
        // 0.
        finishMenus(shift);
    };
    control.onDblClick = [this, number]() { AnnotationControlDblClick(number); };
    control.onDragDrop = [](const std::string& source, double, double) {
        if (source == "IMG_Toolbox") platform::MsgBox("You cannot drag a new junction on top of an annotation.", platform::vbExclamation);
        else if (source == "LBL_Objects") platform::MsgBox("You cannot drag a label on top of an annotation.", platform::vbExclamation);
    };
}

CAnnotation* WorkspaceForm::AnnotationOf(int16_t number) { return WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(number); }

void WorkspaceForm::AnnotationControlDblClick(int16_t number) {
    if (mode_ == 9) return;
    // A dialog can serve one annotation only, so a double-click does nothing while pipes,
    // junctions or several annotations are selected.
    if (WORKMOD::WorkspaceState().NumSelectedPipes > 0 || WORKMOD::WorkspaceState().NumSelectedJcts > 0 || WORKMOD::WorkspaceState().NumSelectedAnnotations > 1) return;
    switchAllToolsOff();
    // If one annotation is already selected, that one is opened. The control's own number counts
    // only when nothing is selected.
    int16_t chosen = WORKMOD::WorkspaceState().NumSelectedAnnotations == 1 ? WORKMOD::WorkspaceState().SelectedAnnotations[1] : int16_t{0};
    if (chosen == 0) {
        CAnnotation* note = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(number);
        if (!note) return;
        // The selection list gets the annotation itself, with its flag, so that whoever reads the entry finds it.
        WORKMOD::AddAnnotationToSelection(model_, number);
        note->Selected = true;
        chosen = number;
    }
    ShowAnnotationDialog(chosen);
}
