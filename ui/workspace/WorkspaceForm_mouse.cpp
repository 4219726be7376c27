// The Workspace window's mouse modes: moves over the drawing surface, the outlines of a moved selection and of
// panning, and what presses, moves, releases and drops on junction icons, labels and handles do. The surface's
// own press and release go to the workspace at work.
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceLabels.h"

#include "ui/workspace/WorkspaceWindowShell.h"

#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"

#include "platform/Clock.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>
#include <cstdlib>

using namespace platform::ui;

namespace {

WorkspaceActions* workspaceFormMouseActions() { return Link<WorkspaceActions>::get(); }
void workspaceFormMouseRedrawAll() {
    if (auto* a = workspaceFormMouseActions()) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}
// The system setting is in milliseconds and the clock it is compared with in seconds: 500 becomes
// 0.5.
double doubleClickSeconds() { return screen().metrics().doubleClickMilliseconds / 1000.0; }

// Lines the view moves per notch of the wheel, as a text window scrolls, each a line of text's height on screen: the
// same distance on screen at every zoom, and whole pixels, which the screen moves instead of drawing them again.
constexpr int kWheelLines = 3;
// One notch therefore moves the view by 3 * 20 = 60 pixels.
constexpr int kWheelLinePixels = 20;

// The wheel over the workspace: with Ctrl one zoom step per notch (in when turned away), about the point under the
// pointer, which stays where it was on screen; with Shift across, otherwise up and down. The scroll bar's Change
// moves the view as a drag of its thumb does.
void turnWheel(WorkspaceForm& form, const EventArgs& e) {
    if (e.shift & vbCtrlMask) {
        auto* shell = Link<WorkspaceWindowShell>::get();
        if (!shell) return;
        // A reference, not a copy: after the zoom steps, ScaleLeft and ScaleTop read through it
        // are the new ones, which the scroll distance below needs.
        const auto& view = WORKMOD::WorkspaceState().WorkspaceView;
        const float before = form.Zoom();
        // The pointer's place in the view, in twips from its top-left corner (e.x, e.y are workspace units).
        const double fromLeft = (e.x - view.ScaleLeft) * before, fromTop = (e.y - view.ScaleTop) * before;
        // The sign of e.item gives the direction and its size the number of steps, so -2 zooms out
        // twice.
        for (int i = 0; i < std::abs(e.item); ++i) shell->ZoomStep(e.item > 0);
        const float after = form.Zoom();
        // If the steps left the zoom as it was there is nothing to put back, and a zoom of 0 must
        // not reach the divisions.
        if (before > 0.0f && after > 0.0f && after != before) {
            // For example, left edge 1000, pointer at 3000, zoom from 1 to 2: the pointer is 2000
            // twips into the view, so the new left edge must be 3000 - 2000 / 2 = 2000. If the
            // zoom left the edge at 1000, that is 1000 units, or 2000 twips, to scroll: 133 pixels
            // at 15 twips each.
            const double wantedLeft = e.x - fromLeft / after, wantedTop = e.y - fromTop / after;
            form.scrollByPixels(true, static_cast<int>(std::lround((wantedLeft - view.ScaleLeft) * after / screen().twipsPerPixelX())));
            form.scrollByPixels(false, static_cast<int>(std::lround((wantedTop - view.ScaleTop) * after / screen().twipsPerPixelY())));
        }
    } else {
        // The minus sign makes a notch away from the user scroll back towards the top, or towards
        // the left with Shift.
        form.scrollByPixels((e.shift & vbShiftMask) != 0, -e.item * kWheelLines * kWheelLinePixels);
    }
    // The wheel is no command of the menus, which update the tools after each: the view it changed decides what
    // Last View and the zoom entries offer.
    if (auto* shell = Link<WorkspaceWindowShell>::get(); shell && shell->WorkspaceIsActive()) shell->UpdateMenusForWorkspace();
}

}  // namespace

// Connects the controls to their handlers. Icons, labels and handles are control arrays with one
// handler for the whole array, and e.index tells which element was hit. Their handlers turn the
// position within the element into workspace units and mostly pass the event on to the surface.
void WorkspaceForm::wireSurfaceObjects() {
    PIC_Workspace.on(Event::MouseDown, [this](EventArgs& e) {
        // The flags are reset before the press is handed on, so the workspace finds them fresh. A
        // press that an icon or label raises again on the surface passes through here too, and so
        // clears FirstMove.
        ReleaseArmed = true;
        FirstMove = false;
        DragCancel = false;
        if (auto* a = workspaceFormMouseActions()) a->WorkspaceMouseDown(static_cast<int16_t>(e.button), static_cast<int16_t>(e.shift), e.x, e.y);
    });
    PIC_Workspace.on(Event::MouseMove, [this](EventArgs& e) { surfaceMouseMove(e); });
    PIC_Workspace.on(Event::MouseUp, [this](EventArgs& e) {
        if (auto* a = workspaceFormMouseActions()) a->WorkspaceMouseUp(static_cast<int16_t>(e.button), static_cast<int16_t>(e.shift), e.x, e.y);
        // Cleared only after the workspace has handled the release, which can therefore still read
        // it.
        ReleaseArmed = false;
    });
    PIC_Workspace.on(Event::DblClick, [this](EventArgs&) { surfaceDblClick(); });
    PIC_Workspace.on(Event::DragDrop, [this](EventArgs& e) { surfaceDragDrop(e); });
    PIC_Workspace.on(Event::Scroll, [this](EventArgs& e) { turnWheel(*this, e); });

    IMG_Junction.on(Event::MouseDown, [this](EventArgs& e) { iconMouseDown(e); });
    IMG_Junction.on(Event::MouseMove, [this](EventArgs& e) { iconMouseMove(e); });
    IMG_Junction.on(Event::MouseUp, [this](EventArgs& e) { iconMouseUp(e); });
    IMG_Junction.on(Event::DblClick, [this](EventArgs& e) { iconDblClick(e.index); });
    IMG_Junction.on(Event::DragDrop, [this](EventArgs& e) { iconDragDrop(e); });

    LBL_Objects.on(Event::MouseDown, [this](EventArgs& e) { labelMouseDown(e); });
    LBL_Objects.on(Event::MouseMove, [this](EventArgs& e) {
        if (mode_ == 9) {
            ToolboxState(0);
            return;
        }
        if (PopupFlag) return;
        Label& label = LBL_Objects[e.index];
        EventArgs moved = e;
        // A position within the label is in twips and has to be divided by the zoom before the
        // label's own place is added. At zoom 2, a point 40 into a label that stands at 500
        // becomes 520.
        moved.x = e.x / Zoom() + WORKMOD::WorkspaceUnitsX(static_cast<float>(label.left()));
        moved.y = e.y / Zoom() + WORKMOD::WorkspaceUnitsY(static_cast<float>(label.top()));
        surfaceMouseMove(moved);
    });
    LBL_Objects.on(Event::MouseUp, [this](EventArgs& e) { labelMouseUp(e); });
    LBL_Objects.on(Event::DblClick, [this](EventArgs& e) { labelDblClick(e.index); });
    LBL_Objects.on(Event::DragDrop, [this](EventArgs& e) { labelDragDrop(e); });

    IMG_Handle.on(Event::MouseDown, [this](EventArgs& e) { handleMouseDown(e); });
    IMG_Handle.on(Event::MouseMove, [this](EventArgs& e) { handleMouseMove(e); });
    IMG_Handle.on(Event::MouseUp, [this](EventArgs& e) { handleMouseUp(e); });

    // Moves over the window outside its controls put the toolbox back in mode 9, as moves over the
    // surface do.
    on(Event::MouseMove, [this](EventArgs&) {
        if (mode_ == 9) ToolboxState(0);
    });
    on(Event::MouseDown, [this](EventArgs& e) {
        if (e.button != vbRightButton || !model_.WorkspacePrefs().Popup) return;
        auto* shell = Link<WorkspaceWindowShell>::get();
        if (shell && shell->WorkspaceIsActive()) shell->ShowPopupBand(e.x, e.y);
    });
}

// Puts the last pipe press so far back that the next move does not count as following it closely:
// with a clock that does not run below 0, the time since then is at least 4 seconds.
void WorkspaceForm::ResetDoubleClickGuard() {
    LastPipePressTime = -4;
    LastPipePressTimePlus2 = -3;
}

// Draws in exclusive-or, so the same segment drawn a second time restores what was under it. The
// erasing in this window relies on that: the second call must have exactly the same ends and the
// same dotted setting.
void WorkspaceForm::xorSegment(float x1, float y1, float x2, float y2, bool dotted) {
    const int mode = Surface.DrawMode(), style = Surface.DrawStyle();
    const auto colour = Surface.ForeColor();
    Surface.DrawMode(7);
    Surface.DrawStyle(dotted ? 2 : 0);
    Surface.DrawWidth(1);
    Surface.ForeColor(platform::canvas::vbWhite);
    Surface.Line(x1, y1, x2, y2);
    Surface.ForeColor(colour);
    Surface.DrawStyle(style);
    Surface.DrawMode(mode);
}

void WorkspaceForm::surfaceMouseMove(EventArgs& e) {
    if (mode_ == 9) {
        ToolboxState(0);
        return;
    }
    if (allToolsOff()) LBL_Toolbox.setVisible(false);
    if (!(e.button & vbLeftButton)) return;
    switch (mode_) {
    case 1:
    case 2: {
        // Working on local copies keeps the event's own coordinates as they came.
        float x = e.x, y = e.y;
        const int16_t pipe = mode_ == 1 ? model_.PipeList().NumPipes : (WORKMOD::WorkspaceState().NumSelectedPipes == 1 ? WORKMOD::WorkspaceState().SelectedPipes[1] : int16_t{0});
        ShowPipeDrawing(e.shift, x, y, pipe);
        FirstMove = false;
        break;
    }
    case 3:
        // With AutoRedraw off the outlines go to the screen only and not into the kept picture.
        // The release or endDragWithRedraw switches it back on.
        if (FirstMove) Surface.AutoRedraw(false);
        DrawSelectionMove(e.x, e.y, FirstMove);
        FirstMove = false;
        break;
    case 4:
    case 6:
    case 8: {
        // The rubber band: the previous box is erased by drawing it again in exclusive-or.
        auto box = [this](float x2, float y2) {
            xorSegment(AnchorX, AnchorY, x2, AnchorY, true);
            xorSegment(x2, AnchorY, x2, y2, true);
            xorSegment(x2, y2, AnchorX, y2, true);
            xorSegment(AnchorX, y2, AnchorX, AnchorY, true);
        };
        // The old box has to go before its corner is overwritten, since the erasing needs the same
        // four lines. boxDrawn_ keeps the first move from erasing a box that was never drawn.
        if (boxDrawn_) box(boxCornerX_, boxCornerY_);
        box(e.x, e.y);
        boxCornerX_ = e.x;
        boxCornerY_ = e.y;
        boxDrawn_ = true;
        break;
    }
    case 10:
        if (FirstMove) Surface.AutoRedraw(false);
        DrawPanMove(e.x, e.y, FirstMove);
        FirstMove = false;
        break;
    case 0:
    case 5:
        // Falls back to mode 0 when the move follows a pipe press within half the double-click
        // time, 0.25 seconds at a setting of 500 milliseconds, or when the model has no pipes.
        if (platform::Timer() - LastPipePressTime < doubleClickSeconds() / 2 || model_.PipeList().NumPipes == 0) mode_ = 0;
        break;
    default: break;
    }
}

// Must run before AnchorX or AnchorY change, because it redraws the box from the current anchor to
// the last corner. Clearing the flag makes a second call do nothing, where it would otherwise draw
// the box again.
void WorkspaceForm::EraseRubberBand() {
    if (!boxDrawn_) return;
    xorSegment(AnchorX, AnchorY, boxCornerX_, AnchorY, true);
    xorSegment(boxCornerX_, AnchorY, boxCornerX_, boxCornerY_, true);
    xorSegment(boxCornerX_, boxCornerY_, AnchorX, boxCornerY_, true);
    xorSegment(AnchorX, boxCornerY_, AnchorX, AnchorY, true);
    boxDrawn_ = false;
}

// Gives the distances from a point to the four edges of the box around the objects. With objects
// from 200 to 500 and x at 300, left is 100 and right is 200. Callers can then tell from the
// pointer alone where the edges of a moved group are.
void WorkspaceForm::GetObjectExtents(float x, float y, float& left, float& right, float& top, float& bottom,
                                     bool selectedOnly) const {
    // The minimum starts beyond any expected coordinate and the maximum at 0, which suits
    // coordinates that are not negative. If nothing is measured these values remain, left becomes
    // a huge negative number, and the limits in DrawSelectionMove leave the pointer as it is.
    float minX = 9999999, maxX = 0, minY = 9999999, maxY = 0;
    const float side = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false);
    // Junctions, pipes and vertices are counted from 1 up to and including their number.
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) {
        const CJctCommon* jct = model_.JunctionAt(j);
        if (!jct || (selectedOnly && !jct->Selected)) continue;
        minX = std::min(minX, jct->ImageLeft());
        maxX = std::max(maxX, jct->ImageLeft() + side);
        minY = std::min(minY, jct->ImageTop());
        maxY = std::max(maxY, jct->ImageTop() + side);
    }
    for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) {
        const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        if (selectedOnly && !pipe.Selected) continue;
        // The bends count as well as the ends, since a bend can reach further out than both ends.
        for (int16_t v = 1; v <= pipe.NumVerticies(); ++v) {
            minX = std::min(minX, pipe.Xwksp(v));
            maxX = std::max(maxX, pipe.Xwksp(v));
            minY = std::min(minY, pipe.Ywksp(v));
            maxY = std::max(maxY, pipe.Ywksp(v));
        }
    }
    left = x - minX;
    right = maxX - x;
    top = y - minY;
    bottom = maxY - y;
}

// Draws icons as squares and pipes as lines, shifted by the offset. A second call with the same
// offset erases them, which works only if the selection and the objects' places have not changed
// in between.
void WorkspaceForm::drawMovedOutlines(float dx, float dy, bool selectedOnly) {
    const float side = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false);
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) {
        const CJctCommon* jct = model_.JunctionAt(j);
        if (!jct || (selectedOnly && !jct->Selected)) continue;
        const float l = jct->ImageLeft() + dx, t = jct->ImageTop() + dy;
        xorSegment(l, t, l + side, t, true);
        xorSegment(l + side, t, l + side, t + side, true);
        xorSegment(l + side, t + side, l, t + side, true);
        xorSegment(l, t + side, l, t, true);
    }
    for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) {
        const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        if (selectedOnly && !pipe.Selected) continue;
        // Starts at 2 because a segment joins a vertex to the one before it; a pipe with a single
        // vertex draws nothing.
        for (int16_t v = 2; v <= pipe.NumVerticies(); ++v)
            xorSegment(pipe.Xwksp(static_cast<int16_t>(v - 1)) + dx, pipe.Ywksp(static_cast<int16_t>(v - 1)) + dy,
                       pipe.Xwksp(v) + dx, pipe.Ywksp(v) + dy, true);
    }
}

// Ends a drag without dropping anything. DragCancel is left as it is, so that the release that
// follows still sees it and clears it itself.
void WorkspaceForm::endDragWithRedraw() {
    Surface.AutoRedraw(true);
    mode_ = 0;
    workspaceFormMouseRedrawAll();
}

void WorkspaceForm::DrawSelectionMove(float x, float y, bool first) {
    // A locked workspace refuses the move at its first step. With mode 0 set, the later moves of
    // the same drag no longer come here.
    if (WORKMOD::WorkspaceState().LockToolState == 1) {
        Surface.AutoRedraw(true);
        workspaceFormMouseRedrawAll();
        platform::Beep();
        mode_ = 0;
        return;
    }
    // Measured once per drag, from the anchor. The objects themselves stay in place until the
    // drop, so the distances hold for the later moves.
    if (first) GetObjectExtents(AnchorX, AnchorY, extentLeft_, extentRight_, extentTop_, extentBottom_, true);
    // Keeps the group inside the workspace by moving the pointer's position, not the outline. With
    // the anchor at 300 and the group from 200 to 500, a pointer at 50 is set to 100, which gives
    // an offset of -200 and puts the group's left edge at 0. The right and bottom limits are
    // applied last and win if the group does not fit.
    if (x - extentLeft_ < 0) x = extentLeft_;
    if (x + extentRight_ > WORKMOD::WorkspaceState().MaxWorkspaceWidth) x = WORKMOD::WorkspaceState().MaxWorkspaceWidth - extentRight_;
    if (y - extentTop_ < 0) y = extentTop_;
    if (y + extentBottom_ > WORKMOD::WorkspaceState().MaxWorkspaceHeight) y = WORKMOD::WorkspaceState().MaxWorkspaceHeight - extentBottom_;
    const float dx = x - AnchorX, dy = y - AnchorY;
    // Erases the previous outline with the offset it was drawn with. On a cancelled drag nothing
    // new is drawn, so the screen is left without an outline.
    if (!first) drawMovedOutlines(lastOffsetX_, lastOffsetY_, true);
    if (!DragCancel) drawMovedOutlines(dx, dy, true);
    lastOffsetX_ = dx;
    lastOffsetY_ = dy;
    if (DragCancel) endDragWithRedraw();
}

// Works as DrawSelectionMove does, but outlines the whole model, selected or not, and is limited
// by the range of the scroll bars. It only draws; the bars are read here and not moved.
void WorkspaceForm::DrawPanMove(float x, float y, bool first) {
    if (first) GetObjectExtents(AnchorX, AnchorY, extentLeft_, extentRight_, extentTop_, extentBottom_, false);
    const float factor = WORKMOD::WorkspaceState().ScrollScale;
    if (HSC_Workspace.visible()) {
        // The value the bar would get from this pan; dragging to the right lowers it. With value
        // 100, maximum 150, scale 0.5 and anchor 400, a pointer at 200 would need 200, so x is set
        // back to 400 - 50 / 0.5 = 300, where the bar just reaches 150.
        const float value = static_cast<float>(HSC_Workspace.value()) + (AnchorX - x) * factor;
        if (value > static_cast<float>(HSC_Workspace.max())) x = AnchorX - (static_cast<float>(HSC_Workspace.max()) - static_cast<float>(HSC_Workspace.value())) / factor;
        else if (value < 0) x = AnchorX - (static_cast<float>(HSC_Workspace.min()) - static_cast<float>(HSC_Workspace.value())) / factor;
    }
    // A hidden bar sets no limit, so the outline then follows the pointer freely in that
    // direction.
    if (VSC_Workspace.visible()) {
        const float value = static_cast<float>(VSC_Workspace.value()) + (AnchorY - y) * factor;
        if (value > static_cast<float>(VSC_Workspace.max())) y = AnchorY - (static_cast<float>(VSC_Workspace.max()) - static_cast<float>(VSC_Workspace.value())) / factor;
        else if (value < 0) y = AnchorY - (static_cast<float>(VSC_Workspace.min()) - static_cast<float>(VSC_Workspace.value())) / factor;
    }
    const float dx = x - AnchorX, dy = y - AnchorY;
    if (!first) drawMovedOutlines(lastPanX_, lastPanY_, false);
    if (!DragCancel) drawMovedOutlines(dx, dy, false);
    lastPanX_ = dx;
    lastPanY_ = dy;
    if (DragCancel) endDragWithRedraw();
}

// --- junction icons ---

int16_t WorkspaceForm::jctOfIcon(int index) const {
    auto& self = const_cast<WorkspaceForm&>(*this);
    // An element that no longer exists gives 0, which is no junction's index, as they start at 1.
    if (!self.IMG_Junction.exists(index)) return 0;
    // The icon's tag holds the junction's number as text, while the model is addressed by index:
    // an icon tagged "12" gives 3 if junction 12 stands third in the list.
    return WORKMOD::JctIndexByNumberIn(model_.JunctionList(), static_cast<int16_t>(std::atoi(self.IMG_Junction[index].tag().c_str())));
}

// The mode decides what a press on an icon means: renumbering, selecting and moving, starting a
// pipe, or starting a selection box. The last two are passed to the surface, so they work the same
// over an icon as beside it.
void WorkspaceForm::iconMouseDown(EventArgs& e) {
    if (mode_ == 9) {
        if (e.button == vbLeftButton) {
            // Option 0 renumbers junctions; with the other setting only pipes are accepted, and
            // the click is refused with a message.
            if (renumberOption() == 0) RenumberJct(jctOfIcon(e.index));
            else {
                platform::Beep();
                platform::MsgBox("Only pipes can be selected. Please click on a pipe or change the object type in the Renumber Wizard area.",
                                 platform::vbExclamation);
            }
        }
        return;
    }
    DragCancel = false;
    // With an annotation tool switched on, a press on an icon only switches the tool off; it does
    // not select the junction as well.
    if (annotationTool_ != 0) {
        ToolboxAnnotationButtonState(0);
        return;
    }
    const int16_t j = jctOfIcon(e.index);
    CJctCommon* jct = model_.JunctionAt(j);
    if (!jct) return;
    // From twips within the icon to workspace units: 150 at a zoom of 1.5, on an icon at 1000,
    // gives 1100.
    const float x = e.x / Zoom() + jct->ImageLeft(), y = e.y / Zoom() + jct->ImageTop();
    if (e.button == vbRightButton) {
        // Placed from the icon's corner: the press point within the icon, in twips.
        popupForObject(false, j, e.shift, j, e.x, e.y);
        mode_ = 0;
        return;
    }
    if (e.button != vbLeftButton || PopupFlag) return;
    FirstMove = true;
    if (mode_ == 0 || mode_ == 5) {
        // Shift adds or removes this junction and keeps the others. No anchor is set and mode 3 is
        // not entered, so a Shift press does not start a move.
        if (e.shift & vbShiftMask) {
            if (!jct->Selected) {
                WORKMOD::AddJctToSelection(model_, j);
                mode_ = 5;
            } else {
                WORKMOD::DeselectJct(model_, j);
                mode_ = WORKMOD::GetNumSelectedObjects() > 0 ? int16_t{5} : int16_t{0};
            }
            WORKMOD::UpdateSelectionToolStates(model_, 1, j, false);
            workspaceFormMouseRedrawAll();
        } else {
            // A junction that is already selected keeps the whole selection, so that the group can
            // be dragged by any of its icons.
            if (!jct->Selected) WORKMOD::SelectSingleObject(model_, j, 0);
            AnchorX = x;
            AnchorY = y;
            WORKMOD::UpdateSelectionToolStates(model_, 1, j, false);
            mode_ = 3;
        }
    } else if (mode_ == 1) {
        float px = x, py = y;
        // With AutoAdjust a pipe starts at the centre of the icon, wherever within it the press
        // was. The release in iconMouseUp snaps the other end in the same way.
        if (model_.WorkspacePrefs().AutoAdjust) {
            px = jct->ImageCenterX();
            py = jct->ImageCenterY();
        }
        // A copy of the event, so that button and shift state reach the surface unchanged and only
        // the position differs.
        EventArgs press = e;
        press.x = px;
        press.y = py;
        PIC_Workspace.raise(Event::MouseDown, press);
    } else if (mode_ == 4 || mode_ == 8) {
        // A selection box starts at the exact point of the press, without snapping to the centre.
        EventArgs press = e;
        press.x = x;
        press.y = y;
        PIC_Workspace.raise(Event::MouseDown, press);
    }
}

void WorkspaceForm::iconMouseMove(EventArgs& e) {
    if (mode_ == 9) {
        ToolboxState(0);
        return;
    }
    if (PopupFlag || !(e.button & vbLeftButton)) return;
    const CJctCommon* jct = model_.JunctionAt(jctOfIcon(e.index));
    if (!jct) return;
    EventArgs moved = e;
    moved.x = e.x / Zoom() + jct->ImageLeft();
    moved.y = e.y / Zoom() + jct->ImageTop();
    // Only these modes take a drag that began on an icon. In the others, such as panning in mode
    // 10, moves over an icon are dropped.
    if (mode_ == 1 || mode_ == 2 || mode_ == 3 || mode_ == 4 || mode_ == 8) surfaceMouseMove(moved);
}

// Called at the end of a release to decide whether the tool stays in use. A tool in state 2, or
// Ctrl held down, keeps mode 1 or 4 for another pipe or box; otherwise the window goes back to its
// resting state.
void WorkspaceForm::finishMenus(int shift) {
    if (auto* a = workspaceFormMouseActions()) a->UpdateEditMenus();
    const bool ctrl = (shift & vbCtrlMask) != 0;
    if (mode_ == 1 && (pipeTool_ == 2 || ctrl)) return;
    if (mode_ == 4 && (selectionTool_ == 2 || ctrl)) return;
    // The pipe button has to be switched off along with its mode, so this is left to the toolbox
    // call instead of setting the mode here.
    if (mode_ == 1 && pipeTool_ != 0) {
        ToolboxPipeButtonState(0);
        return;
    }
    mode_ = 0;
}

void WorkspaceForm::iconMouseUp(EventArgs& e) {
    if (mode_ == 9) return;
    // Tested before the button and the mode, so that a drag cancelled with Escape drops nothing,
    // whatever it was doing.
    if (DragCancel) {
        DragCancel = false;
        endDragWithRedraw();
        return;
    }
    // The popup stays up only as long as the right button is held. Clearing PopupFlag lets left
    // presses and moves on the icons through again.
    if (e.button == vbRightButton) {
        PopupFlag = false;
        if (popup_.visible()) popup_.Hide();
        return;
    }
    if (e.button != vbLeftButton || PopupFlag) return;
    const CJctCommon* jct = model_.JunctionAt(jctOfIcon(e.index));
    if (!jct) return;
    float x = e.x / Zoom() + jct->ImageLeft(), y = e.y / Zoom() + jct->ImageTop();
    if (mode_ == 1 || mode_ == 2) {
        const float side = WORKMOD::GetJctIconSize(model_, jctOfIcon(e.index), WORKMOD::kWorkspaceWindow, false);
        // The release comes to the icon that was pressed, even if the pointer is over another by
        // now, so the junction under the pointer has to be looked for. The first match in the list
        // wins, its edges included.
        if (model_.WorkspacePrefs().AutoAdjust)
            for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) {
                CJctCommon* under = model_.JunctionAt(j);
                if (under && x >= under->ImageLeft() && x <= under->ImageLeft() + side && y >= under->ImageTop() &&
                    y <= under->ImageTop() + side) {
                    x = under->ImageCenterX();
                    y = under->ImageCenterY();
                    // Must stop here: x and y are now the centre of this icon, and going on would
                    // test that point against the remaining icons.
                    break;
                }
            }
        const int16_t pipe = mode_ == 1 ? model_.PipeList().NumPipes : (WORKMOD::WorkspaceState().NumSelectedPipes == 1 ? WORKMOD::WorkspaceState().SelectedPipes[1] : int16_t{0});
        FinishPipePoint(e.shift, x, y, pipe);
        // Leaves without finishMenus, so the mode after a pipe point is whatever FinishPipePoint
        // leaves.
        return;
    }
    if (mode_ == 4 || mode_ == 8) {
        EventArgs release = e;
        release.x = x;
        release.y = y;
        PIC_Workspace.raise(Event::MouseUp, release);
    } else if (mode_ == 3) {
        // Press and release convert the position in the same way, so a plain click gives exactly
        // the anchor and does not count as a move.
        if (!(x == AnchorX && y == AnchorY))
            if (auto* a = workspaceFormMouseActions()) a->DropMovedSelection(static_cast<int16_t>(e.shift), x, y);
        // The outlines were drawn with this off. It goes back on before the redraw, also when
        // nothing was dropped.
        Surface.AutoRedraw(true);
        workspaceFormMouseRedrawAll();
    } else {
        workspaceFormMouseRedrawAll();
    }
    finishMenus(e.shift);
}

// A tool dropped on an icon changes the type of that junction instead of adding another one. A
// label dropped on an icon is placed by its position relative to the icon.
void WorkspaceForm::iconDragDrop(EventArgs& e) {
    if (mode_ == 9 || !e.source) return;
    const int16_t target = jctOfIcon(e.index);
    const CJctCommon* jct = model_.JunctionAt(target);
    if (!jct) return;
    const float x = e.x / Zoom() + jct->ImageLeft(), y = e.y / Zoom() + jct->ImageTop();
    if (e.source->name() == "IMG_Toolbox") {
        morphJunction(static_cast<int16_t>(e.source->index()), target, x, y);
        return;
    }
    if (e.source->name() == "LBL_Objects") {
        Label& label = LBL_Objects[e.source->index()];
        (void)label;
        // Subtracting the grab point places the label's corner and not the pointer. A label held
        // 20 from its left edge and dropped 50 into an icon at 1000 gets its left edge at 1030.
        MoveObjectLabel(jct->ImageLeft() + (e.x / Zoom() - labelGrabX_), jct->ImageTop() + (e.y / Zoom() - labelGrabY_));
        WORKMOD::DeselectAllObjects(model_, 0);
        if (auto* shell = Link<WorkspaceWindowShell>::get()) shell->MarkModelChanged(model_);
    }
}

// --- drops on the surface ---

void WorkspaceForm::surfaceDragDrop(EventArgs& e) {
    if (mode_ == 9 || !e.source) return;
    if (e.source->name() == "IMG_Toolbox") {
        const auto jctType = static_cast<int16_t>(e.source->index());
        // A negative answer means the user keeps the results, so the drop is given up. Both flags
        // are cleared so that they do not affect the next drop.
        if (DialogLinks::shell().ConfirmClearResults(model_) < 0) {
            splitFlag_ = morphFlag_ = false;
            return;
        }
        dropJunctionImage(jctType, e.x, e.y);
        morphFlag_ = false;
        return;
    }
    if (e.source->name() == "LBL_Objects") {
        // The surface reports workspace units already, so there is no division by the zoom here,
        // unlike for drops on icons and labels.
        MoveObjectLabel(e.x - labelGrabX_, e.y - labelGrabY_);
        WORKMOD::DeselectAllObjects(model_, 0);
        if (auto* shell = Link<WorkspaceWindowShell>::get()) shell->MarkModelChanged(model_);
    }
}

// --- labels ---

void WorkspaceForm::labelMouseDown(EventArgs& e) {
    if (mode_ == 9) return;
    Label& label = LBL_Objects[e.index];
    // While a tool or another mode is in use a label must not get in the way, so the press goes to
    // the surface beneath it.
    if (mode_ != 0) {
        EventArgs press = e;
        press.x = e.x / Zoom() + WORKMOD::WorkspaceUnitsX(static_cast<float>(label.left()));
        press.y = e.y / Zoom() + WORKMOD::WorkspaceUnitsY(static_cast<float>(label.top()));
        PIC_Workspace.raise(Event::MouseDown, press);
        return;
    }
    const bool shift = (e.shift & vbShiftMask) != 0;
    // The preference decides which press takes hold of a label: with UseShiftForLabels on it is
    // one with Shift, with it off one without. The other kind goes through to the surface.
    const bool taken = model_.WorkspacePrefs().UseShiftForLabels ? shift : !shift;
    EventArgs press = e;
    press.x = e.x / Zoom() + WORKMOD::WorkspaceUnitsX(static_cast<float>(label.left()));
    press.y = e.y / Zoom() + WORKMOD::WorkspaceUnitsY(static_cast<float>(label.top()));
    if (!taken) {
        PIC_Workspace.raise(Event::MouseDown, press);
        return;
    }
    const int16_t tag = static_cast<int16_t>(std::atoi(label.tag().c_str()));
    if (e.button == vbRightButton) {
        // True only while the surface handles this press, so that the workspace can tell a right
        // press on a label from one on the open surface.
        LabelRightPress = true;
        PIC_Workspace.raise(Event::MouseDown, press);
        LabelRightPress = false;
        // The surface's own handling may already have opened the popup; a second one must not
        // follow.
        if (PopupFlag) return;
        // The sign of a label's tag gives its kind: -7 is the label of pipe number 7, and 7 that
        // of junction number 7. Both are numbers and have to be turned into an index.
        const int16_t index = tag < 0 ? WORKMOD::PipeIndexByNumberIn(model_.PipeList(), static_cast<int16_t>(-tag)) : WORKMOD::JctIndexByNumberIn(model_.JunctionList(), tag);
        // The position goes back from workspace units to twips, hence the multiplication by the
        // zoom. There is no icon to place the popup by, so -1 is passed where iconMouseDown passes
        // the junction.
        popupForObject(tag < 0, index, e.shift, -1, press.x * Zoom(), press.y * Zoom());
        return;
    }
    if (e.shift & vbCtrlMask) {
        PIC_Workspace.raise(Event::MouseDown, press);
        return;
    }
    if (PopupFlag) return;
    // Kept in workspace units, as the drop handlers subtract it from positions in those units.
    labelGrabX_ = e.x / Zoom();
    labelGrabY_ = e.y / Zoom();
    // Tells MoveObjectLabel which object's label is being dragged. The drop event only names the
    // control.
    draggedLabelTag_ = tag;
    // SelectSingleObject takes a pipe as a negative index and a junction as a positive one, so the
    // index found is negated here.
    if (tag < 0) WORKMOD::SelectSingleObject(model_, static_cast<int16_t>(-WORKMOD::PipeIndexByNumberIn(model_.PipeList(), static_cast<int16_t>(-tag))), 0);
    else if (tag > 0) WORKMOD::SelectSingleObject(model_, WORKMOD::JctIndexByNumberIn(model_.JunctionList(), tag), 0);
}

// In mode 9 a label is handled on release, since labelMouseDown does nothing then, whereas icons
// are handled on the press. A label with tag 0 belongs to no object and is ignored.
void WorkspaceForm::labelMouseUp(EventArgs& e) {
    if (mode_ == 9) {
        const int16_t tag = static_cast<int16_t>(std::atoi(LBL_Objects[e.index].tag().c_str()));
        if (tag > 0) {
            if (renumberOption() == 0) RenumberJct(WORKMOD::JctIndexByNumberIn(model_.JunctionList(), tag));
            else {
                platform::Beep();
                platform::MsgBox("Only pipes can be selected. Please click on a pipe or change the object type in the Renumber Wizard area.",
                                 platform::vbExclamation);
            }
        } else if (tag < 0) {
            if (renumberOption() == 0) {
                platform::Beep();
                platform::MsgBox("Only junctions are being renumbered. Please click on a junction or change the object type in the Renumber Wizard area.",
                                 platform::vbExclamation);
            } else {
                RenumberPipe(WORKMOD::PipeIndexByNumberIn(model_.PipeList(), static_cast<int16_t>(-tag)));
            }
        }
        return;
    }
    Label& label = LBL_Objects[e.index];
    // In the other modes the release goes to the surface, just as the press mostly did.
    EventArgs release = e;
    release.x = e.x / Zoom() + WORKMOD::WorkspaceUnitsX(static_cast<float>(label.left()));
    release.y = e.y / Zoom() + WORKMOD::WorkspaceUnitsY(static_cast<float>(label.top()));
    PIC_Workspace.raise(Event::MouseUp, release);
}

void WorkspaceForm::labelDragDrop(EventArgs& e) {
    if (mode_ == 9 || !e.source) return;
    Label& target = LBL_Objects[e.index];
    if (e.source->name() == "IMG_Toolbox") {
        // A label is no junction to change, so a tool dropped on it adds a junction at that point
        // of the workspace.
        AddJctFromToolbox(static_cast<int16_t>(e.source->index()), WORKMOD::WorkspaceUnitsX(static_cast<float>(target.left())) + e.x / Zoom(),
                          WORKMOD::WorkspaceUnitsY(static_cast<float>(target.top())) + e.y / Zoom());
        return;
    }
    if (e.source->name() != "LBL_Objects") return;
    const float dropX = e.x / Zoom(), dropY = e.y / Zoom();
    // A label dropped on itself without moving stays where it is.
    if (!(e.source == &target && dropX == labelGrabX_ && dropY == labelGrabY_))
        MoveObjectLabel(WORKMOD::WorkspaceUnitsX(static_cast<float>(target.left())) + (dropX - labelGrabX_),
                        WORKMOD::WorkspaceUnitsY(static_cast<float>(target.top())) + (dropY - labelGrabY_));
    else draggedLabelTag_ = 0;
    WORKMOD::DeselectAllObjects(model_, 0);
    if (auto* shell = Link<WorkspaceWindowShell>::get()) shell->MarkModelChanged(model_);
}

void WorkspaceForm::MoveObjectLabel(float left, float top) {
    const int16_t tag = draggedLabelTag_;
    // The tag is used up at once, so a drop without a fresh press on a label moves nothing.
    draggedLabelTag_ = 0;
    if (tag < 0) {
        const int16_t p = WORKMOD::PipeIndexByNumberIn(model_.PipeList(), static_cast<int16_t>(-tag));
        if (p < 1) return;
        CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        const int16_t last = pipe.NumVerticies();
        // Stored relative to the point halfway between the pipe's ends, so the label keeps its
        // place beside the pipe when the pipe moves. With ends at 1000 and 3000, a label at 2100
        // is stored as 100.
        pipe.LabelX = left - (pipe.Xwksp(1) + pipe.Xwksp(last)) / 2;
        pipe.LabelY = top - (pipe.Ywksp(1) + pipe.Ywksp(last)) / 2;
        // From now on the label counts as placed by hand and not at its default location.
        pipe.WSLabelDefaultLocation = false;
        // Only pipes with bends ask for their label to be updated. The index is negative to mark a
        // pipe.
        if (last > 2)
            if (auto* a = workspaceFormMouseActions()) a->UpdateObjectLabels(static_cast<int16_t>(-p), 1);
    } else if (tag > 0) {
        const int16_t j = WORKMOD::JctIndexByNumberIn(model_.JunctionList(), tag);
        CJctCommon* jct = model_.JunctionAt(j);
        if (!jct) return;
        // Relative to the icon's corner, so the label follows the icon.
        jct->LabelX = left - jct->ImageLeft();
        jct->LabelY = top - jct->ImageTop();
        jct->WSLabelDefaultLocation = false;
    }
}

// --- the handles of the single selected pipe ---

void WorkspaceForm::handleMouseDown(EventArgs& e) {
    // Set first, so that each early return below leaves the handle dead: handleMouseMove does
    // nothing in mode 0, and handleMouseUp requires mode 2.
    mode_ = 0;
    DragCancel = false;
    if (e.button != vbLeftButton || WORKMOD::WorkspaceState().NumSelectedPipes != 1) return;
    const int16_t p = WORKMOD::WorkspaceState().SelectedPipes[1];
    CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
    if (pipe.Locked) {
        platform::Beep();
        platform::MsgBox("This pipe is locked to the Workspace. To move the pipe first unlock it.", platform::vbInformation);
        return;
    }
    FirstMove = true;
    if (auto* a = workspaceFormMouseActions()) a->HidePipeHandles();
    // In twips within the handle and not divided by the zoom, because the handle itself is moved
    // in twips.
    handleGrabX_ = e.x;
    handleGrabY_ = e.y;
    // Compared again in handleMouseUp to tell a click from a drag.
    handlePressLeft_ = IMG_Handle[e.index].left();
    handlePressTop_ = IMG_Handle[e.index].top();
    Surface.AutoRedraw(false);
    const int i = e.index;
    const int16_t last = pipe.NumVerticies();
    // Handles count from 0 and vertices from 1. On a pipe with 4 vertices, handle 0 has neighbour
    // 2, handle 3 has neighbour 3, and handle 1, which is vertex 2, lies between 1 and 3. An end
    // has one neighbour only, and NextNeighbour is then 0.
    if (i == 0) {
        PreviousNeighbour = 2;
        NextNeighbour = 0;
    } else if (i + 1 == last) {
        PreviousNeighbour = static_cast<int16_t>(last - 1);
        NextNeighbour = 0;
    } else {
        PreviousNeighbour = static_cast<int16_t>(i);
        NextNeighbour = static_cast<int16_t>(i + 2);
    }
    DraggedVertex = static_cast<int16_t>(i + 1);
    CurrentX = pipe.Xwksp(DraggedVertex);
    CurrentY = pipe.Ywksp(DraggedVertex);
    // The stretch being redrawn starts at the neighbour, which stays where it is, so that point is
    // the anchor. CurrentX and CurrentY begin at the vertex under the handle.
    AnchorX = pipe.Xwksp(PreviousNeighbour);
    AnchorY = pipe.Ywksp(PreviousNeighbour);
    // Set only when the neighbours and the anchor are ready, because from here on moves are drawn
    // from them.
    mode_ = 2;
    ReleaseArmed = true;
}

void WorkspaceForm::handleMouseMove(EventArgs& e) {
    if (!(e.button & vbLeftButton) || WORKMOD::WorkspaceState().NumSelectedPipes != 1 || mode_ <= 0) return;
    Image& handle = IMG_Handle[e.index];
    // e.x is measured within the handle, which moves along, so the difference from the grab point
    // is the step since the last move, not the whole distance.
    handle.Move(handle.left() + static_cast<int>(e.x - handleGrabX_), handle.top() + static_cast<int>(e.y - handleGrabY_));
    // The vertex lies at the middle of the handle, so half its size is added to the corner before
    // converting.
    float x = WORKMOD::WorkspaceUnitsX(static_cast<float>(handle.left() + WORKMOD::kHandleHalfTwips));
    float y = WORKMOD::WorkspaceUnitsY(static_cast<float>(handle.top() + WORKMOD::kHandleHalfTwips));
    ShowPipeDrawing(e.shift, x, y, WORKMOD::WorkspaceState().SelectedPipes[1]);
    FirstMove = false;
}

void WorkspaceForm::handleMouseUp(EventArgs& e) {
    if (e.button != vbLeftButton || WORKMOD::WorkspaceState().NumSelectedPipes != 1 || mode_ != 2) return;
    Image& handle = IMG_Handle[e.index];
    // Takes in the last step that no move event reported, so the test below and the new vertex use
    // the final position.
    handle.Move(handle.left() + static_cast<int>(e.x - handleGrabX_), handle.top() + static_cast<int>(e.y - handleGrabY_));
    const int16_t p = WORKMOD::WorkspaceState().SelectedPipes[1];
    if (handle.left() == handlePressLeft_ && handle.top() == handlePressTop_) {
        handleClickedInPlace(p);
        return;
    }
    FinishPipePoint(e.shift, WORKMOD::WorkspaceUnitsX(static_cast<float>(handle.left() + WORKMOD::kHandleHalfTwips)),
                    WORKMOD::WorkspaceUnitsY(static_cast<float>(handle.top() + WORKMOD::kHandleHalfTwips)), p);
    // The mode is put back before the handles are shown again at the pipe's new shape.
    mode_ = 0;
    if (auto* a = workspaceFormMouseActions()) a->ShowPipeHandles(p);
}

// A press and release of a handle in one place moves no vertex: nothing to ask about results that stay right, and
// nothing to undo. The handle of a pipe's end stands over the icon of the junction there, which is what the person
// sees and clicks: the click selects that junction as a click on its icon does, so that a double-click there opens
// the junction's dialog, not a question about the pipe.
void WorkspaceForm::handleClickedInPlace(int16_t pipeIndex) {
    mode_ = 0;
    FirstMove = false;
    // The press switched this off, so it has to come back on although nothing was dragged.
    Surface.AutoRedraw(true);
    const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(pipeIndex)];
    int16_t under = 0;
    // Only the ends of a pipe can stand on a junction's icon in this sense; a click on a bend just
    // brings the handles back.
    if (DraggedVertex == 1 || DraggedVertex == pipe.NumVerticies()) {
        const float x = pipe.Xwksp(DraggedVertex), y = pipe.Ywksp(DraggedVertex);
        const float side = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false);
        for (int16_t j = 1; j <= model_.JunctionList().NumJcts && under == 0; ++j) {
            const CJctCommon* jct = model_.JunctionAt(j);
            // Hidden junctions are passed over, as no icon is there to be clicked. The edges count
            // as inside, and the loop stops at the first match.
            if (jct && jct->ShowOnWorkspace != 0 && x >= jct->ImageLeft() && x <= jct->ImageLeft() + side &&
                y >= jct->ImageTop() && y <= jct->ImageTop() + side)
                under = j;
        }
    }
    if (under > 0) {
        WORKMOD::SelectSingleObject(model_, under, 0);
        WORKMOD::UpdateSelectionToolStates(model_, 1, under, false);
    }
    workspaceFormMouseRedrawAll();
    // The press hid the handles, so they are shown again after the redraw, but only if the pipe is
    // still the selection. Once a junction has been selected instead, they stay hidden.
    if (auto* a = workspaceFormMouseActions(); a && under == 0) a->ShowPipeHandles(pipeIndex);
}

// --- keys ---

void WorkspaceForm::formKeyDown(EventArgs& e) {
    // The workspace gets the key first. Setting the code to 0 marks a key it has used as done.
    if (auto* a = workspaceFormMouseActions(); a && a->WorkspaceKeyDown(static_cast<int16_t>(e.keyCode), static_cast<int16_t>(e.shift))) {
        e.keyCode = 0;
        return;
    }
    // Escape only sets the flag. The drag ends at its next move or at the release, which test it,
    // and a new press clears it, so Escape outside a drag has no lasting effect.
    if (e.keyCode == vbKeyEscape) DragCancel = true;
    // Return is passed straight to the key press handler, with the same event.
    if (e.keyCode == vbKeyReturn) formKeyPress(e);
}
