// What drags on the workspace end in: the rubber-band selection, the move of the whole selection with the pipes
// that follow its junctions, the quarter-turn rotation, and the undo and redo of moves and rotations from their
// compact position records.
#include "files/Model.h"
#include "ui/workspace/WorkspaceAtWork.h"

#include "ui/workspace/WorkspaceAtWorkSupport.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/workspace/WorkspaceWindowShell.h"

#include "files/CScenarioManager.h"
#include "foundation/Geometry.h"
#include "model/junctions/JunctionList.h"
#include "model/junctions/JunctionAdapters.h"
#include "model/junctions/JunctionServices.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceSnapping.h"
#include "platform/Prompt.h"
#include "platform/ui/Screen.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"

#include <algorithm>

using workspacework::countLine;

namespace {

// Without a shell there is no tool to ask, so the status counts as not shown and the callers skip
// the full connection update.
bool workspaceMovesShowObjectStatus(WorkspaceWindowShell* shell) {
    return shell && shell->IsToolChecked(WORKMOD::kToolShowObjectStatus);
}

// A model without a scenario manager gives an empty name instead of failing.
std::string currentScenario(const Model& model) {
    return model.Files().ScenarioManager ? model.Files().ScenarioManager->CurrentPathName() : std::string{};
}

// Kind 0 selects, 1 deselects and any other value flips the flag. It is applied to objects the box
// reaches, so the rest keep the flag they had.
void setSelected(bool& flag, int16_t kind) {
    if (kind == 0) flag = true;
    else if (kind == 1) flag = false;
    else flag = !flag;
}

}  // namespace

// Changes the selection flags of what the box reaches, then rebuilds the selection lists from the
// flags. Flags outside the box are not cleared, so a caller that wants a fresh selection has to
// clear them first. The corners must arrive in drag order, because the direction of x has a
// meaning.
void WorkspaceAtWork::SelectObjectsInBox(float x1, float y1, float x2, float y2, int16_t kind) {
    bool rightToLeft = false;
    // The direction has to be noted before the swap loses it. A drag from x 900 to 200 becomes x1
    // = 200 and x2 = 900 with rightToLeft set; both expressions belong to the if.
    if (x1 > x2) std::swap(x1, x2), rightToLeft = true;
    if (y1 > y2) std::swap(y1, y2);
    // Touching is enough when the box was drawn from right to left and the preference allows it.
    // Otherwise an object must lie wholly inside.
    const bool touching = rightToLeft && model_.WorkspacePrefs().ReverseSelectBehavior;
    bool lockedReached = false, specialReached = false;
    // Every object is visited once: its flag changes and it takes its place in the selection lists in the same
    // visit, so that a large model's objects are each read from memory once.
    WORKMOD::ClearSelectionLists();
    for (int16_t j = 1; j <= model_.JunctionList().NumJcts; ++j) {
        CJctCommon* jct = model_.JunctionAt(j);
        // The junction's own icon side without the zoom, as the press hit test measures it: positions are unscaled.
        const float size = WORKMOD::GetJctIconSize(model_, j, WORKMOD::kWorkspaceWindow, false);
        const float l = jct->ImageLeft(), t = jct->ImageTop();
        // The comparisons are strict, so an icon edge lying exactly on the box is outside. An icon
        // at 1000 with side 480 needs x1 below 1000 and x2 above 1480.
        bool in = l > x1 && l + size < x2 && t > y1 && t + size < y2;
        if (!in && touching)
            in = CommonNumbers::IsPointInRect(l, t, x1, x2, y1, y2, true) || CommonNumbers::IsPointInRect(l, t + size, x1, x2, y1, y2, true) ||
                 CommonNumbers::IsPointInRect(l + size, t, x1, x2, y1, y2, true) ||
                 CommonNumbers::IsPointInRect(l + size, t + size, x1, x2, y1, y2, true);
        if (in) {
            setSelected(jct->Selected, kind);
            lockedReached = lockedReached || jct->Locked;
            specialReached = specialReached || jct->SpecialCondition() > 0;
        }
        // Stands outside the if because the lists were emptied above: a junction selected earlier
        // and not reached by this box has to be listed again too.
        WORKMOD::NoteJctSelection(model_, j);
    }
    for (int16_t p = 1; p <= model_.PipeList().NumPipes; ++p) {
        CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        bool in = pipe.VerticesInBox(x1, x2, y1, y2);
        // The crossing test runs just when the vertex test has failed and touching counts. It
        // finds a long pipe that passes through the box with no vertex in it. Its segment and end
        // results are not needed here.
        if (!in && touching) {
            int16_t segment = 0, endInside = 0;
            in = CommonNumbers::PipeCrossesRect(x1, x2, y1, y2, p, false, segment, endInside);
        }
        if (in) {
            setSelected(pipe.Selected, kind);
            lockedReached = lockedReached || pipe.Locked;
        }
        WORKMOD::NotePipeSelection(model_, p);
    }
    const std::string scenario = currentScenario(model_);
    for (int16_t n = 1; n <= WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations(); ++n) {
        CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(n);
        // Annotations of another window or another scenario are passed over and keep their flag,
        // so a box cannot change what it does not show.
        if (!a || a->OwnerForm != WORKMOD::kWorkspaceWindow || !a->IsAnnotationInScenario(1, scenario)) continue;
        const bool boxShown = a->ShowText || a->ShowTextBox;
        const bool textIn = a->TrueX1(model_) > x1 && x2 > a->TrueX2(model_) && a->TrueY1(model_) > y1 && y2 > a->TrueY2(model_);
        const bool lineIn = a->TrueLineX1(model_) > x1 && x2 > a->TrueLineX2(model_) && a->TrueLineY1(model_) > y1 && y2 > a->TrueLineY2(model_);
        // What is shown decides what must be inside: box and line together need both, either alone
        // needs just itself, and an annotation showing neither cannot be enclosed.
        bool in = boxShown && a->ShowLine ? textIn && lineIn : boxShown ? textIn : a->ShowLine ? lineIn : false;
        if (!in && touching) {
            auto corner = [&](float x, float y) { return CommonNumbers::IsPointInRect(x, y, x1, x2, y1, y2, true); };
            in = corner(a->TrueX1(model_), a->TrueY1(model_)) || corner(a->TrueX2(model_), a->TrueY1(model_)) || corner(a->TrueX1(model_), a->TrueY2(model_)) ||
                 corner(a->TrueX2(model_), a->TrueY2(model_));
            if (!in && a->ShowLine)
                in = corner(a->TrueLineX1(model_), a->TrueLineY1(model_)) || corner(a->TrueLineX2(model_), a->TrueLineY1(model_)) ||
                     corner(a->TrueLineX1(model_), a->TrueLineY2(model_)) || corner(a->TrueLineX2(model_), a->TrueLineY2(model_));
        }
        if (!in) continue;
        setSelected(a->Selected, kind);
        lockedReached = lockedReached || a->Locked;
    }
    // A loop of its own, because the one above skips ahead for annotations it does not reach, and
    // those may still be selected and belong in the list.
    for (int16_t n = 1; n <= WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.NumAnnotations(); ++n) WORKMOD::NoteAnnotationSelection(model_, n);
    // The lock tool is only switched on here, not off, when nothing locked was reached. The
    // special conditions state is set either way.
    if (lockedReached) SetToolChecked(WORKMOD::kToolLock, true);
    WORKMOD::SetSpecialConditionsToolState(specialReached);
}

// Writes three sections in a fixed order, junctions, pipes and annotations, with a count line
// before the records. UndoMoveOrRotation reads them back in that order, so the two must change
// together. Call it before anything moves. Pipes are passed in because a move can also shift pipes
// that are not selected; the other two come from the selection lists.
std::string WorkspaceAtWork::BuildPositionUndoText(const std::vector<int16_t>& pipeList) const {
    std::string text = countLine("NumberOfJunctions", WORKMOD::WorkspaceState().NumSelectedJcts);
    // The selection lists count from 1, so the loop starts there and includes the last count.
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
        text += WORKMOD::BuildJctPositionRecord(model_, WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]) + "\r\n";
    text += countLine("NumberOfPipes", static_cast<int32_t>(pipeList.size()));
    for (int16_t p : pipeList) text += WORKMOD::BuildPipePositionRecord(model_, p) + "\r\n";
    text += countLine("NumberOfAnnotations", WORKMOD::WorkspaceState().NumSelectedAnnotations);
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedAnnotations; ++i)
        if (const CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(i)]))
            text += a->BuildData() + "\r\n";
    return text;
}

// Moves the selection so that the anchor point lands on the target. The order matters: the target
// is limited, the shell may refuse, the undo text is taken, then the junctions move, and after
// them the pipes, whose ends are set from the junctions' new places. Annotations move last.
void WorkspaceAtWork::MoveSelection(int16_t shift, float targetX, float targetY) {
    WorkspaceForm& f = form_;
    // A press and release quick enough that no move came between them reaches here without the move's lock
    // check: a locked selection stays where it is all the same.
    if (WORKMOD::WorkspaceState().LockToolState == 1) {
        platform::Beep();
        fullRedraw();
        f.WorkspaceMode(0);
        return;
    }
    // A nudge with nothing selected moves nothing, and so neither changes the model nor asks to clear its results.
    if (WORKMOD::WorkspaceState().NumSelectedPipes + WORKMOD::WorkspaceState().NumSelectedJcts +
            WORKMOD::WorkspaceState().NumSelectedAnnotations == 0) {
        fullRedraw();
        return;
    }
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    WORKMOD::GetObjectsExtents(model_, WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, WORKMOD::WorkspaceState().SelectedJcts,
                               WORKMOD::WorkspaceState().NumSelectedJcts, WORKMOD::WorkspaceState().SelectedAnnotations, WORKMOD::WorkspaceState().NumSelectedAnnotations, 13,
                               minX, maxX, minY, maxY, 0, true);
    // Distances from the anchor to the four sides of the selection. With a selection from x 100 to
    // 580 and the anchor at 340, left and right are both 240. A target of -2000 is then raised to
    // 240, dx becomes -100, and the left side lands exactly on 0.
    const float left = f.AnchorX - minX, right = maxX - f.AnchorX, top = f.AnchorY - minY, bottom = maxY - f.AnchorY;
    if (targetX - left < 0) targetX = left;
    else if (targetX + right > WORKMOD::WorkspaceState().MaxWorkspaceWidth) targetX = WORKMOD::WorkspaceState().MaxWorkspaceWidth - right;
    if (targetY - top < 0) targetY = top;
    else if (targetY + bottom > WORKMOD::WorkspaceState().MaxWorkspaceHeight) targetY = WORKMOD::WorkspaceState().MaxWorkspaceHeight - bottom;
    const float dx = targetX - f.AnchorX, dy = targetY - f.AnchorY;
    // Checked after the limits, so pushing a selection further against an edge it already touches
    // is no move: the model is not marked as changed and the earlier undo text survives.
    if (dx == 0 && dy == 0) {
        fullRedraw();
        return;
    }
    platform::ui::screen().setMousePointer(platform::ui::vbDefault);
    bool cancelled = false;
    // Asked before any position or undo text changes, so a refusal needs nothing put back. Without
    // a shell nothing can cancel.
    if (WorkspaceEditShell* s = WorkspaceEditShellLink::get()) s->MarkModelChanged(model_, false, true, cancelled);
    if (cancelled) {
        fullRedraw();
        f.WorkspaceMode(0);
        return;
    }

    // Pipes connected to moved junctions follow at their ends when Ctrl differs from "Reverse CTRL".
    std::vector<int16_t> pipeList;
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) pipeList.push_back(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]);
    // Marks the border in pipeList: entries before it are selected pipes that move whole, entries
    // from here on are followers that move at their ends.
    const size_t ownPipes = pipeList.size();
    // Pipes follow with Ctrl held and the preference off, or with Ctrl not held and the preference
    // on. The test is for exactly 2, so Ctrl together with Shift does not count as Ctrl.
    const bool followers = (shift == 2) != model_.WorkspacePrefs().ReverseCtrl;
    if (followers) {
        std::vector<int16_t> moved;
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) moved.push_back(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
        // The result runs parallel to moved, which counts from 0 while the selection list counts
        // from 1, hence the i - 1 below. A junction that cannot be found still takes its place in
        // moved, so the two stay in step.
        const std::vector<std::vector<int16_t>> nearPipes = COMPDATA::PipesNearJctIcons(model_.JunctionList(), moved);
        const ModelJunctionLinks links(model_.PipeList(), model_.JunctionList(), model_.FoundationPiece());
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
            CJctCommon* jct = model_.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
            if (!jct) continue;
            jct->SetConnectedPipes(false, nearPipes[static_cast<size_t>(i - 1)]);
            for (int16_t leg = 1; leg <= jct->NumberOfPipes(); ++leg) {
                const int16_t p = jct->PipeIndex(leg);
                // A leg without a pipe gives an index below 1, and a selected pipe is in the list
                // already.
                if (p < 1 || model_.PipeList().Pipes[static_cast<size_t>(p)].Selected) continue;
                // A pipe between two moved junctions is met from both sides but must be listed
                // once, or it would be moved and recorded twice.
                if (std::find(pipeList.begin(), pipeList.end(), p) == pipeList.end()) pipeList.push_back(p);
            }
        }
    }
    // Taken when the list of pipes is complete and before the first junction moves; later it would
    // record new positions.
    WORKMOD::WorkspaceState().UndoString = BuildPositionUndoText(pipeList);

    // Only selected junctions move, so the others' places are indexed once.
    const WORKMOD::StillJctPositions still(model_);
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
        const int16_t j = WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)];
        CJctCommon* jct = model_.JunctionAt(j);
        if (!jct) continue;
        // The picture is hidden while its junction, pipes and labels are brought into place, and
        // shown again once they are done. Junctions without a loaded picture are skipped both
        // times.
        if (jct->ImageIndex > 0 && f.IMG_Junction.exists(jct->ImageIndex)) f.IMG_Junction[jct->ImageIndex].setVisible(false);
        const float half = WORKMOD::GetJctIconSize(model_, j, WORKMOD::kWorkspaceWindow, false) / 2;
        jct->ImageLeft(WORKMOD::SnapToGridX(model_, jct->ImageLeft() + dx, half));
        jct->ImageTop(WORKMOD::SnapToGridY(model_, jct->ImageTop() + dy, half));
        // Comes after the snap, which can put two junctions on the same point, and before the
        // picture and label are moved, so that these take the final place.
        WORKMOD::SeparateCoincidentJct(model_, j, true, still);
        MoveJctPicture(j);
        jct->UpdateJctLabel(model_.WorkspacePrefs(), true);
    }
    for (size_t k = 0; k < pipeList.size(); ++k) {
        const int16_t p = pipeList[k];
        CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        if (k < ownPipes) {
            for (int16_t v = 1; v <= pipe.NumVerticies(); ++v) {
                pipe.Xwksp(v, WORKMOD::SnapToGridX(model_, pipe.Xwksp(v) + dx, 0));
                pipe.Ywksp(v, WORKMOD::SnapToGridY(model_, pipe.Ywksp(v) + dy, 0));
            }
            // Vertices are snapped on their own and the junction may have been snapped or
            // separated differently, so the end is set back onto the icon's centre: a corner at
            // 1000 with side 480 gives 1240. A junction that is not selected has not moved, and
            // the end is then left where the pipe's own move put it.
            auto toCentre = [&](int16_t label, int16_t vertex) {
                const int16_t j = WORKMOD::JctIndexByNumberIn(model_.JunctionList(), label);
                CJctCommon* jct = model_.JunctionAt(j);
                if (!jct || !jct->Selected || vertex < 1) return;
                const float half = WORKMOD::GetJctIconSize(model_, j, WORKMOD::kWorkspaceWindow, false) / 2;
                pipe.Xwksp(vertex, jct->ImageLeft() + half);
                pipe.Ywksp(vertex, jct->ImageTop() + half);
            };
            if (pipe.UpstreamJctLabel > 0) toCentre(pipe.UpstreamJctLabel, 1);
            if (pipe.DownstreamJctLabel > 0) toCentre(pipe.DownstreamJctLabel, pipe.NumVerticies());
            // Snapping can bring neighbouring vertices together. Duplicates go after both ends are
            // set, because removing them changes which number the last vertex has.
            WORKMOD::RemoveDuplicateVertices(model_, p, true);
        } else {
            // A follower keeps its inner vertices and has just its ends brought to the moved
            // junctions. The locked result is not read.
            bool locked = false;
            WORKMOD::MovePipeEndsToSelectedJcts(model_, p, locked, 0);
        }
        pipe.UpdateLabel(model_.WorkspacePrefs(), true);
    }
    UpdateObjectLabels(0, 2);
    // A negative index stands for a pipe and a positive one for a junction, as in
    // UndoMoveOrRotation.
    for (int16_t p : pipeList) UpdateObjectLabels(static_cast<int16_t>(-p), 1);
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
        const CJctCommon* jct = model_.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
        if (jct && jct->ImageIndex > 0 && f.IMG_Junction.exists(jct->ImageIndex)) f.IMG_Junction[jct->ImageIndex].setVisible(true);
    }
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedAnnotations; ++i)
        WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.MoveAnnotation(model_, WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(i)], dx, dy);

    // Set once the move has been carried out; a rotation sets 8 instead. A new move also drops any
    // redo, which would belong to older positions.
    WORKMOD::WorkspaceState().UndoFlag = 7;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    // Runs when junctions and pipes have both reached their final places, since it would otherwise
    // connect from half-moved positions.
    WORKMOD::UpdateAllPipeConnections(model_);
    WORKMOD::UpdateJctModelStatus(model_, 0);
    if (workspaceMovesShowObjectStatus(shell())) COMPDATA::UpdateAllConnections(model_.PipeList(), model_.JunctionList(), model_.FoundationPiece(), true);
    UpdateModelStatus();
    fullRedraw();
    UpdateEditMenus();
    f.WorkspaceMode(0);
    SizeWorkspace();
}

// Turns the selection a quarter about the centre of its extents, moves it back if it passes an
// edge, then snaps it once. Directions other than 1 and -1, and selections of fewer than two
// objects, are left alone. Unlike a move, it does not bring along pipes that are not selected.
void WorkspaceAtWork::RotateSelection(int16_t direction) {
    if (direction != 1 && direction != -1) return;
    if (WORKMOD::GetNumSelectedObjects() <= 1) return;
    WorkspaceForm& f = form_;
    const bool snapping = model_.WorkspacePrefs().GridOn;
    // Snapping is off until the turn and the shift are finished, so steps in between are not
    // rounded to the grid and the shape holds. No return may be added before the setting is put
    // back below.
    model_.WorkspacePrefs().GridOn = false;
    std::vector<int16_t> pipeList;
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) pipeList.push_back(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]);
    // Records the positions before the first point is turned.
    WORKMOD::WorkspaceState().UndoString = BuildPositionUndoText(pipeList);
    WORKMOD::WorkspaceState().UndoFlag = 8;
    WORKMOD::WorkspaceState().RedoFlag = 0;

    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    WORKMOD::GetObjectsExtents(model_, WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, WORKMOD::WorkspaceState().SelectedJcts,
                               WORKMOD::WorkspaceState().NumSelectedJcts, WORKMOD::WorkspaceState().SelectedAnnotations, WORKMOD::WorkspaceState().NumSelectedAnnotations, 13,
                               minX, maxX, minY, maxY, 0, true);
    const float cx = (minX + maxX) / 2, cy = (minY + maxY) / 2;
    const float width = workspaceWidthInView(), height = workspaceHeightInView();
    // Largest distance by which any turned point passes each side. They start at 0, so points
    // inside add nothing.
    float overLeft = 0, overRight = 0, overTop = 0, overBottom = 0;
    auto note = [&](float x, float y) {
        overLeft = std::max(overLeft, -x);
        overRight = std::max(overRight, x - width);
        overTop = std::max(overTop, -y);
        overBottom = std::max(overBottom, y - height);
    };
    // Both differences are taken before x is overwritten. About 1000, 1000 with direction 1, the
    // point 1300, 1000 has dx 300 and dy 0 and goes to 1000, 1300: clockwise, as y grows
    // downwards. Direction -1 takes it to 1000, 700.
    auto turn = [&](float& x, float& y) {
        const float dx = x - cx, dy = y - cy;
        x = cx - static_cast<float>(direction) * dy;
        y = cy + static_cast<float>(direction) * dx;
    };
    for (int16_t p : pipeList) {
        CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
        for (int16_t v = 1; v <= pipe.NumVerticies(); ++v) {
            float x = pipe.Xwksp(v), y = pipe.Ywksp(v);
            turn(x, y);
            pipe.Xwksp(v, x);
            pipe.Ywksp(v, y);
            note(x, y);
        }
    }
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
        CJctCommon* jct = model_.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
        if (!jct) continue;
        const float size = jct->JctIconSize();
        // The icon's centre is turned and the corner worked out from it, because the icon's square
        // stays upright. Turning the corner itself would shift the icon against the pipe ends.
        float x = jct->ImageCenterX(), y = jct->ImageCenterY();
        turn(x, y);
        jct->ImageLeft(x - size / 2);
        jct->ImageTop(y - size / 2);
        // Two opposite corners are enough to find how far an upright square passes any side.
        note(jct->ImageLeft(), jct->ImageTop());
        note(jct->ImageLeft() + size, jct->ImageTop() + size);
    }
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedAnnotations; ++i) {
        const int16_t n = WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(i)];
        CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(n);
        if (!a) continue;
        // The box keeps its shape; its centre turns about the selection's centre.
        float x = (a->X1 + a->X2) / 2, y = (a->Y1 + a->Y2) / 2;
        const float oldX = x, oldY = y;
        turn(x, y);
        // The annotation is moved by the difference between its turned and its old centre, so its
        // text box is not itself turned.
        WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.MoveAnnotation(model_, n, x - oldX, y - oldY);
        note(a->TrueX1(model_), a->TrueY1(model_));
        note(a->TrueX2(model_), a->TrueY2(model_));
        if (a->ShowLine) {
            note(a->TrueLineX1(model_), a->TrueLineY1(model_));
            note(a->TrueLineX2(model_), a->TrueLineY2(model_));
        }
    }
    if (overLeft > 0 || overRight > 0 || overTop > 0 || overBottom > 0) {
        // One shift for the whole selection keeps its parts in place relative to one another. If
        // the leftmost point is at -200 and nothing passes the right side, sx is 200 and that
        // point lands on 0.
        const float sx = overLeft - overRight, sy = overTop - overBottom;
        for (int16_t p : pipeList) {
            CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(p)];
            for (int16_t v = 1; v <= pipe.NumVerticies(); ++v) {
                pipe.Xwksp(v, pipe.Xwksp(v) + sx);
                pipe.Ywksp(v, pipe.Ywksp(v) + sy);
            }
        }
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i)
            if (CJctCommon* jct = model_.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)])) {
                jct->ImageLeft(jct->ImageLeft() + sx);
                jct->ImageTop(jct->ImageTop() + sy);
            }
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedAnnotations; ++i)
            WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.MoveAnnotation(model_, WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(i)], sx, sy);
    }
    model_.WorkspacePrefs().GridOn = snapping;
    // Snapping happens once, on the final places, and only if the grid was on before.
    if (snapping) WORKMOD::SnapSelectionToGrid(model_, false, false);
    if (WORKMOD::WorkspaceState().NumSelectedJcts > 0) {
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
            const int16_t j = WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)];
            // The icons are updated for the direction of the turn, and picture and label are
            // placed after the shift and the snap so that they follow the final position.
            f.UpdateJctIcon(j, direction);
            MoveJctPicture(j);
            if (CJctCommon* jct = model_.JunctionAt(j)) jct->UpdateJctLabel(model_.WorkspacePrefs(), true);
        }
        WORKMOD::UpdateAllPipeConnections(model_);
    }
    for (int16_t p : pipeList) model_.PipeList().Pipes[static_cast<size_t>(p)].UpdateLabel(model_.WorkspacePrefs(), true);
    WORKMOD::UpdateJctModelStatus(model_, 0);
    if (workspaceMovesShowObjectStatus(shell())) COMPDATA::UpdateAllConnections(model_.PipeList(), model_.JunctionList(), model_.FoundationPiece(), true);
    UpdateModelStatus();
    fullRedraw();
    UpdateEditMenus();
    SizeWorkspace();
}

// Serves undo and redo alike by exchanging positions: the recorded text is read, the present
// positions take its place, and the old ones are applied. kind becomes the new undo flag.
// Junctions and annotations in the new text come from the current selection lists, the pipes from
// the records read.
void WorkspaceAtWork::UndoMoveOrRotation(int16_t kind) {
    WorkspaceForm& f = form_;
    // A copy, because taking lines uses it up and the shared string is overwritten before the
    // records are applied.
    std::string old = WORKMOD::WorkspaceState().UndoString;
    std::string line = workspacework::takeLine(old);
    // Text that does not begin with this heading is not a position record, and leaving here keeps
    // the flag and the text as they were.
    if (!workspacework::startsWithNoCase(line, "NumberOfJunctions")) return;
    const int32_t jctCount = workspacework::countAfterHeading(line);
    std::vector<std::string> jctRecords;
    // Stops at the count or at the end of the text, so a short text gives fewer records and not
    // empty ones.
    for (int32_t i = 0; i < jctCount && !old.empty(); ++i) jctRecords.push_back(workspacework::takeLine(old));
    line = workspacework::takeLine(old);
    const int32_t pipeCount = workspacework::startsWithNoCase(line, "NumberOfPipes") ? workspacework::countAfterHeading(line) : 0;
    std::vector<std::string> pipeRecords;
    std::vector<int16_t> pipeList;
    for (int32_t i = 0; i < pipeCount && !old.empty(); ++i) {
        pipeRecords.push_back(workspacework::takeLine(old));
        int16_t index = 0, number = 0, count = 0;
        std::vector<float> xs, ys;
        // Only pipes that still exist and whose record can be read enter the new undo text. The
        // record itself is kept regardless and checked again when it is applied.
        if (WORKMOD::ParsePipePositionRecord(pipeRecords.back(), index, number, count, xs, ys) && model_.PipeAt(index))
            pipeList.push_back(index);
    }
    WORKMOD::WorkspaceState().UndoFlag = kind;
    // The present positions become the text the next call restores.
    WORKMOD::WorkspaceState().UndoString = BuildPositionUndoText(pipeList);

    for (const std::string& record : jctRecords) {
        int16_t index = 0, number = 0, type = 0;
        float left = 0, top = 0;
        // An unreadable record or a junction that is gone is skipped, and the remaining ones are
        // still restored.
        if (!WORKMOD::ParseJctPositionRecord(record, index, number, left, top, type)) continue;
        CJctCommon* jct = model_.JunctionAt(index);
        if (!jct) continue;
        jct->ImageLeft(left);
        jct->ImageTop(top);
        MoveJctPicture(index);
        jct->UpdateJctLabel(model_.WorkspacePrefs(), true);
        UpdateObjectLabels(index, 1);
    }
    for (const std::string& record : pipeRecords) {
        int16_t index = 0, number = 0, count = 0;
        std::vector<float> xs, ys;
        if (!WORKMOD::ParsePipePositionRecord(record, index, number, count, xs, ys)) continue;
        CPipe* pipe = model_.PipeAt(index);
        if (!pipe || count < 1) continue;
        // The count can differ because a move removes duplicate vertices. With an equal count the
        // coordinates are written in place; otherwise the vertices are rebuilt below. The parsed
        // coordinates count from 1, like the vertices.
        if (pipe->NumVerticies() == count) {
            for (int16_t v = 1; v <= count; ++v) {
                pipe->Xwksp(v, xs[static_cast<size_t>(v)]);
                pipe->Ywksp(v, ys[static_cast<size_t>(v)]);
            }
        } else {
            // The ends stay as the first and last vertex; the recorded inner points go in between, in order.
            pipe->RemoveAllVertices();
            while (pipe->NumVerticies() < 2) pipe->AddVertex(pipe->NumVerticies(), xs[1], ys[1], 0);
            pipe->Xwksp(1, xs[1]);
            pipe->Ywksp(1, ys[1]);
            pipe->Xwksp(2, xs[static_cast<size_t>(count)]);
            pipe->Ywksp(2, ys[static_cast<size_t>(count)]);
            // With four recorded points, 1 and 4 are already set as the ends; point 2 then goes in
            // after vertex 1 and point 3 after vertex 2, which gives 1, 2, 3, 4.
            for (int16_t v = 2; v < count; ++v)
                pipe->AddVertex(static_cast<int16_t>(v - 1), xs[static_cast<size_t>(v)], ys[static_cast<size_t>(v)], 0);
            // A record with one point has used it for both ends, so the second vertex is taken
            // away again.
            if (count == 1 && pipe->NumVerticies() == 2) pipe->RemoveVertex(2);
        }
        pipe->UpdateLabel(model_.WorkspacePrefs(), true);
        UpdateObjectLabels(static_cast<int16_t>(-index), 1);
    }
    WORKMOD::UpdateJctModelStatus(model_, 0);
    line = workspacework::takeLine(old);
    if (workspacework::startsWithNoCase(line, "NumberOfAnnotations")) {
        const int32_t count = workspacework::countAfterHeading(line);
        // Records are matched to annotations by their place in the selection list, and the loop
        // ends at whichever runs out first: the count, the selection or the text.
        for (int32_t k = 1; k <= count && k <= WORKMOD::WorkspaceState().NumSelectedAnnotations && !old.empty(); ++k) {
            const std::string record = workspacework::takeLine(old);
            if (CAnnotation* a = WORKMOD::WorkspaceContentOf(model_).AnnotateMgr.Annotation(WORKMOD::WorkspaceState().SelectedAnnotations[static_cast<size_t>(k)])) {
                // Reading a record fills the annotation from stored data, so the present selection
                // flag is kept aside and put back; undoing a move does not change what is
                // selected.
                const bool selected = a->Selected;
                a->ParseData(record);
                a->Selected = selected;
            }
        }
    }
    // Connections are worked out again after junctions and pipes have both been restored, as they
    // depend on where both stand.
    WORKMOD::UpdateAllPipeConnections(model_);
    if (workspaceMovesShowObjectStatus(shell())) COMPDATA::UpdateAllConnections(model_.PipeList(), model_.JunctionList(), model_.FoundationPiece(), true);
    fullRedraw();
    showSelectionHandles();
    (void)f;
}
