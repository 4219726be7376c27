// Changing the geometry of many objects at once: align, scale, flip, move, reverse pipes, pipe segments and
// snapping everything to the grid.
#include <algorithm>
#include <cmath>
#include <set>

#include "model/junctions/JunctionServices.h"
#include "foundation/ModelDocument.h"
#include "model/pipes/Preferences.h"
#include "workspace/CAnnotateMgr.h"
#include "files/Model.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceEditSupport.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"

namespace WORKMOD {

namespace {

// A count of zero or more gets a blank before its digits, so 3 gives "NumberOfJunctions= 3" and a
// CR LF. AlignSelectedObjects also uses the length of this line to find what it replaces, so the
// format must stay the same between the two calls.
std::string countLine(const std::string& key, int32_t count) {
    return key + "=" + (count >= 0 ? " " : "") + std::to_string(count) + "\r\n";
}

// The lists are 1-based: slot 0 is never looked at, and the search stops at count or at the end of
// the vector, whichever comes first. Entries beyond count are therefore ignored even when they
// hold the value.
bool inList(const std::vector<int16_t>& list, int16_t count, int16_t value) {
    for (int16_t i = 1; i <= count && static_cast<size_t>(i) < list.size(); ++i)
        if (list[static_cast<size_t>(i)] == value) return true;
    return false;
}

// The distance from an icon's corner to its centre. Junctions store their corner, while scaling
// and flipping work on centres.
float halfIcon(const Model& model, int16_t jctIndex) { return GetJctIconSize(model, jctIndex, kWorkspaceWindow, false) / 2; }

// Tells the user why nothing was done; the callers then return 0 before they have moved anything.
void refuse(const std::string& text) {
    platform::Beep();
    platform::MsgBox(text, platform::vbExclamation, Version::Texts().AppTitle);
}

const char* kOffHorizontal =
    "Cannot scale in horizontal direction because some pipes or junctions will locate off the Workspace.";
const char* kOffVertical =
    "Cannot scale in vertical direction because some pipes or junctions will locate off the Workspace.";

// Shared end of scaling, flipping and moving: all labels are updated first, then the workspace is
// sized to the new places. Without a window both steps are skipped, and the geometry stays
// changed.
void afterGeometryChange() {
    if (WorkspaceActions* a = edit::actions()) {
        a->UpdateObjectLabels(0, 0);
        a->SizeWorkspace();
    }
}

// Applies one point function to each listed pipe vertex and another to each listed junction
// centre, so scale, flip and shift differ only in the functions they pass. The lists are 1-based
// and must hold at least count + 1 entries, because their size is not checked here. Positions the
// model has no object for are skipped.
template <typename PipeMove, typename JctMove>
void moveListed(const Model& model, const std::vector<int16_t>& pipeList, int16_t numPipes, const std::vector<int16_t>& jctList,
                int16_t numJcts, PipeMove pipeMove, JctMove jctMove) {
    WorkspaceActions* a = edit::actions();
    for (int16_t i = 1; i <= numPipes; ++i) {
        CPipe* item = model.PipeAt(pipeList[static_cast<size_t>(i)]);
        if (!item) continue;
        for (int16_t v = 1; v <= item->NumVerticies(); ++v) {
            // Both coordinates are read before either is written, so the function works on the old
            // point even if setting one coordinate had an effect on the other.
            float x = item->Xwksp(v), y = item->Ywksp(v);
            pipeMove(x, y);
            item->Xwksp(v, x);
            item->Ywksp(v, y);
        }
        // The label is updated once per pipe, after its last vertex has moved, so it is placed
        // from the finished shape.
        item->UpdateLabel(model.WorkspacePrefs(), true);
    }
    for (int16_t i = 1; i <= numJcts; ++i) {
        const int16_t index = jctList[static_cast<size_t>(i)];
        CJctCommon* item = model.JunctionAt(index);
        if (!item) continue;
        // The icon keeps its size, so only its centre goes through the function and the corner is
        // derived again. With a half icon of 100, a corner at 1000 has its centre at 1100; scaled
        // by 0.5 the centre is 550 and the corner 450, not 500.
        const float h = halfIcon(model, index);
        float cx = item->ImageLeft() + h, cy = item->ImageTop() + h;
        jctMove(cx, cy);
        item->ImageLeft(cx - h);
        item->ImageTop(cy - h);
        item->UpdateJctLabel(model.WorkspacePrefs(), true);
        // The window holds its own picture of the icon, which has to follow the new corner.
        if (a) a->MoveJctPicture(index);
    }
}

}  // namespace

// Aligns the selection by junctions (basis 1), by pipes (basis 2) or by both (any other basis). It
// first writes the old positions into the undo text, then aligns, then pulls the ends of attached
// pipes after the moved junctions. The selection lives in the shared workspace state and its
// positions are looked up in the model handed, so the two must belong together.
void AlignSelectedObjects(const Model& model, int16_t alignKind, int16_t basis) {
    // The undo text must be built before anything moves, since its records are read from the
    // objects' present positions. Selected pipes are recorded for each basis, also when only
    // junctions are aligned.
    std::string undo = countLine("NumberOfJunctions", WORKMOD::WorkspaceState().NumSelectedJcts);
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) undo += BuildJctPositionRecord(model, WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]) + "\r\n";
    // Where the pipe count line starts. Pipes attached to selected junctions may be recorded
    // later, and the count is then rewritten at this place.
    const size_t pipeCountAt = undo.size();
    undo += countLine("NumberOfPipes", WORKMOD::WorkspaceState().NumSelectedPipes);
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i)
        undo += BuildPipePositionRecord(model, WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]) + "\r\n";

    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    bool locked = false;
    const std::vector<int16_t> none;
    if (basis == 2) {
        // The extents of just the objects being aligned form the box whose edges or middle they
        // are moved to.
        GetObjectsExtents(model, WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, none, 0, none, 0, 2, x1, x2, y1, y2, 0, true);
        AlignSelectedPipes(model, locked, alignKind, x1, x2, y1, y2);
    } else if (basis == 1) {
        GetObjectsExtents(model, none, 0, WORKMOD::WorkspaceState().SelectedJcts, WORKMOD::WorkspaceState().NumSelectedJcts, none, 0, 1, x1, x2, y1, y2, 0, true);
        AlignSelectedJcts(model, locked, alignKind, x1, x2, y1, y2);
    } else {
        GetObjectsExtents(model, WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, WORKMOD::WorkspaceState().SelectedJcts, WORKMOD::WorkspaceState().NumSelectedJcts, none, 0, 0, x1, x2, y1, y2, 0,
                          true);
        AlignSelectedJcts(model, locked, alignKind, x1, x2, y1, y2);
        // With AutoAdjust on, the pipes are not aligned on their own here; those attached to
        // selected junctions have their ends moved below.
        if (!model.WorkspacePrefs().AutoAdjust) AlignSelectedPipes(model, locked, alignKind, x1, x2, y1, y2);
    }

    // Aligned junctions would otherwise leave their pipes behind. This pass only collects pipes
    // and records the unselected ones; the ends move in the loop after it, so each record is
    // written before that loop touches the pipe.
    if (basis == 0 || basis == 1) {
        std::set<int16_t> added;
        std::vector<int16_t> attached;
        for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedJcts; ++i) {
            const CJctCommon* item = model.JunctionAt(WORKMOD::WorkspaceState().SelectedJcts[static_cast<size_t>(i)]);
            if (!item) continue;
            for (int16_t at = 1; at <= item->NumberOfPipes(); ++at) {
                const int16_t tag = item->PipeNumber(at);
                // A junction's pipe entry can be negative, hence the absolute value for the
                // lookup; 0 is an empty entry.
                if (tag == 0) continue;
                const int16_t p = PipeIndexByNumberIn(model.PipeList(), static_cast<int16_t>(std::abs(tag)));
                if (p <= 0) continue;
                // A pipe between two selected junctions is met twice, but the set lets its undo
                // record in only once. Selected pipes already have a record from the first part.
                if (!inList(WORKMOD::WorkspaceState().SelectedPipes, WORKMOD::WorkspaceState().NumSelectedPipes, p) && added.insert(p).second)
                    undo += BuildPipePositionRecord(model, p) + "\r\n";
                attached.push_back(p);
            }
        }
        for (int16_t p : attached) {
            // This flag is separate from the outer one, so a locked attached pipe does not by
            // itself bring up the closing message.
            bool pipeLocked = false;
            MovePipeEndsToSelectedJcts(model, p, pipeLocked, 0);
        }
        if (!added.empty()) {
            // The count must match the number of records that follow. One selected pipe and two
            // added ones turn "NumberOfPipes= 1" into "NumberOfPipes=3", this time without the
            // blank. The length replaced is that of the old line, which is rebuilt from the same
            // selection count.
            const std::string counted =
                "NumberOfPipes=" + std::to_string(WORKMOD::WorkspaceState().NumSelectedPipes + static_cast<int16_t>(added.size())) + "\r\n";
            undo.replace(pipeCountAt, countLine("NumberOfPipes", WORKMOD::WorkspaceState().NumSelectedPipes).size(), counted);
        }
    }
    // Annotations are not aligned, so their count is zero. This last line has no line end.
    undo += "NumberOfAnnotations= 0";
    // The undo is stored even when all the objects were locked and nothing moved.
    WORKMOD::WorkspaceState().UndoString = undo;
    WORKMOD::WorkspaceState().UndoFlag = 7;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    UpdateEditMenus();
    UpdateAllPipeConnections(model);
    if (WorkspaceActions* a = edit::actions()) a->SizeWorkspace();
    if (edit::showObjectStatus()) COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), true);
    edit::markModelChanged(model, true);
    edit::updateModelStatus();
    edit::redraw();
    // Shown last, so the user reads it over the redrawn result. Locked objects do not stop the
    // others from being aligned.
    if (locked) {
        const char* text = basis == 1   ? "Some junctions were not moved because they are locked."
                           : basis == 2 ? "Some pipes were not moved because they are locked."
                                        : "Some pipes or junctions were not moved because they are locked.";
        platform::MsgBox(text, platform::vbInformation, Version::Texts().AppTitle);
    }
}

// Scales (action 0) or flips (any other action) the listed objects in the chosen directions.
// Returns -1 when done and 0 when refused, in which case nothing has moved. The undo text and
// flags are not touched here.
int16_t ScaleOrFlipObjects(const Model& model, int16_t action, bool scaleHoriz, bool scaleVert, const std::vector<int16_t>& pipeList,
                           int16_t numPipes, const std::vector<int16_t>& jctList, int16_t numJcts,
                           const std::vector<int16_t>& annotationList, int16_t numAnnotations, bool skipBoundsCheck,
                           float scaleFactor) {
    // Written as a negated comparison so that a NaN factor is refused too. Flipping does not use
    // the factor.
    if (action == 0 && !(scaleFactor > 0)) {
        refuse("Scale factor must be larger than zero.");
        return 0;
    }
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // The extents serve two purposes: the far edges for the bounds test of a scaling, and the
    // middle of the box for a flip.
    GetObjectsExtents(model, pipeList, numPipes, jctList, numJcts, annotationList, numAnnotations, 13, x1, x2, y1, y2, 0, true);
    // Scaling is about the origin, so a factor of 1 or less cannot push the far edge outwards and
    // needs no test. With a far edge at 0.6 of the width, a factor of 2 gives 1.2 widths and is
    // refused.
    if (action == 0 && scaleFactor > 1 && !skipBoundsCheck) {
        if (x2 * scaleFactor > WORKMOD::WorkspaceState().MaxWorkspaceWidth) {
            refuse(kOffHorizontal);
            return 0;
        }
        if (y2 * scaleFactor > WORKMOD::WorkspaceState().MaxWorkspaceHeight) {
            refuse(kOffVertical);
            return 0;
        }
    }
    // Points are multiplied from the origin, not from the middle of the selection, so the group
    // also shifts as it grows or shrinks. A direction that is not chosen is neither scaled nor
    // snapped.
    if (action == 0) {
        moveListed(model,
            pipeList, numPipes, jctList, numJcts,
            [&](float& x, float& y) {
                if (scaleVert) y = SnapToGridY(model, y * scaleFactor, 0);
                if (scaleHoriz) x = SnapToGridX(model, x * scaleFactor, 0);
            },
            [&](float& cx, float& cy) {
                if (scaleVert) cy = SnapToGridY(model, cy * scaleFactor, 0);
                if (scaleHoriz) cx = SnapToGridX(model, cx * scaleFactor, 0);
            });
        for (int16_t i = 1; i <= numAnnotations; ++i)
            WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ScaleFlipAnotation(1, annotationList[static_cast<size_t>(i)], 0, scaleHoriz, scaleVert,
                                           scaleFactor, scaleFactor, 0, 0);
    } else {
        // A flip mirrors each point about the middle of the common box: x + 2 * (cx - x). In a box
        // from 1000 to 5000 the middle is 3000, so a point at 1000 goes to 5000 and one at 3000
        // stays.
        const float cx = x1 + (x2 - x1) / 2, cy = y1 + (y2 - y1) / 2;
        const auto flip = [&](float& x, float& y) {
            if (scaleVert) y = SnapToGridY(model, y + 2 * (cy - y), 0);
            if (scaleHoriz) x = SnapToGridX(model, x + 2 * (cx - x), 0);
        };
        moveListed(model, pipeList, numPipes, jctList, numJcts, flip, flip);
        for (int16_t i = 1; i <= numAnnotations; ++i)
            WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ScaleFlipAnotation(1, annotationList[static_cast<size_t>(i)], 1, scaleHoriz, scaleVert, cx, cy, 0,
                                           0);
    }
    afterGeometryChange();
    return -1;
}

// Shifts the listed objects by the two distances. Returns -1 when done, or 0 when the box would
// leave the workspace, before anything has moved. Both edges are tested in each direction, since a
// shift can go either way. As with scaling, the undo text and flags are left as they are.
int16_t MoveObjectsBy(const Model& model, float hMovement, float vMovement, const std::vector<int16_t>& pipeList, int16_t numPipes,
                      const std::vector<int16_t>& jctList, int16_t numJcts, const std::vector<int16_t>& annotationList,
                      int16_t numAnnotations, bool skipBoundsCheck) {
    if (!skipBoundsCheck) {
        float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        GetObjectsExtents(model, pipeList, numPipes, jctList, numJcts, annotationList, numAnnotations, 13, x1, x2, y1, y2, 0,
                          true);
        if (x2 + hMovement > WORKMOD::WorkspaceState().MaxWorkspaceWidth || x1 + hMovement < 0) {
            refuse(kOffHorizontal);
            return 0;
        }
        if (y2 + vMovement > WORKMOD::WorkspaceState().MaxWorkspaceHeight || y1 + vMovement < 0) {
            refuse(kOffVertical);
            return 0;
        }
    }
    const auto shift = [&](float& x, float& y) {
        // A direction with no movement is left out altogether, so a purely horizontal move does
        // not snap the objects vertically.
        if (hMovement != 0) x = SnapToGridX(model, x + hMovement, 0);
        if (vMovement != 0) y = SnapToGridY(model, y + vMovement, 0);
    };
    moveListed(model, pipeList, numPipes, jctList, numJcts, shift, shift);
    for (int16_t i = 1; i <= numAnnotations; ++i)
        WORKMOD::WorkspaceContentOf(model).AnnotateMgr.ScaleFlipAnotation(1, annotationList[static_cast<size_t>(i)], 2, true, true, 0, 0, hMovement,
                                       vMovement);
    afterGeometryChange();
    return -1;
}

// Turns round each selected pipe, then refreshes the junctions at its ends. With no pipe selected
// it only beeps.
void ReverseSelectedPipes(const Model& model) {
    if (WORKMOD::WorkspaceState().NumSelectedPipes == 0) {
        platform::Beep();
        return;
    }
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i)
        if (CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)])) item->ReverseFlow();
    // A second pass, so that a junction between two selected pipes is updated when both have
    // already been turned.
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) {
        const CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]);
        if (!item) continue;
        // An end may carry a negative index, so its absolute value is looked up; 0 means no
        // junction at that end.
        for (int16_t end : {item->UpstreamJctIndex, item->DownstreamJctIndex})
            if (CJctCommon* j = model.JunctionAt(static_cast<int16_t>(std::abs(end))); j && end != 0) j->UpdatePipeAreaForLoss(0);
    }
    WorkspaceActions* a = edit::actions();
    if (a) a->UpdateObjectLabels(-1, 2);
    // No undo text is written for a reversal, so any earlier undo or redo is dropped rather than
    // left to apply to turned pipes.
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    UpdateEditMenus();
    if (edit::showObjectStatus()) COMPDATA::UpdateAllConnections(model.PipeList(), model.JunctionList(), model.FoundationPiece(), true);
    edit::markModelChanged(model, true);
    edit::updateModelStatus();
    edit::redraw();
    // Handles are shown only when this one pipe is the whole selection.
    if (a && WORKMOD::WorkspaceState().NumSelectedPipes == 1 && WORKMOD::WorkspaceState().NumSelectedJcts == 0 && WORKMOD::WorkspaceState().NumSelectedAnnotations == 0)
        a->ShowPipeHandles(WORKMOD::WorkspaceState().SelectedPipes[1]);
}

// Changes the segments of the selected pipes. Mode 0 straightens, mode 1 toggles between straight
// and bent, and mode 2 adds a vertex. From 2 vertices, mode 1 gives 3, mode 2 then gives 4, and
// mode 1 again goes back to 2.
void AddPipeBendPoints(const Model& model, int16_t mode) {
    bool changed = false;
    for (int16_t i = 1; i <= WORKMOD::WorkspaceState().NumSelectedPipes; ++i) {
        CPipe* item = model.PipeAt(WORKMOD::WorkspaceState().SelectedPipes[static_cast<size_t>(i)]);
        if (!item) continue;
        const int16_t count = item->NumVerticies();
        if ((count == 2 && mode > 0) || (count > 2 && mode == 2)) {
            item->AddVertex(1, 0, 0, 0);
        } else if (count > 2 && mode < 2) {
            item->RemoveAllVertices();
        } else {
            // A straight pipe in mode 0 has nothing to remove.
            continue;
        }
        // AddVertex may leave the pipe as it was, for example when it is full. Comparing the
        // counts keeps such a pipe from counting as a change.
        if (item->NumVerticies() == count) continue;
        item->UpdateLabel(model.WorkspacePrefs(), true);
        changed = true;
    }
    // When no pipe changed, the undo state, the handles and the saved flag all stay as they were.
    if (!changed) return;
    WORKMOD::WorkspaceState().UndoFlag = 0;
    WORKMOD::WorkspaceState().RedoFlag = 0;
    UpdateEditMenus();
    WorkspaceActions* a = edit::actions();
    if (a && WORKMOD::WorkspaceState().NumSelectedPipes == 1) a->ShowPipeHandles(WORKMOD::WorkspaceState().SelectedPipes[1]);
    edit::redraw();
    model.Document().ModelSavedFlag(0);
}

// Finds vertices that lie within a quarter icon of another vertex in both directions and, with
// fix, moves them away. A vertexNum above 0 examines that vertex alone, otherwise all are examined
// from last to first. The result is false as soon as a close pair is met, even if it is then moved
// apart, so a caller must check again to learn the outcome. A missing pipe gives true.
void SnapPipeVerticesToGrid(const Model& model, bool& result, int16_t pipeIndex, int16_t vertexNum, bool fix) {
    result = true;
    CPipe* item = model.PipeAt(pipeIndex);
    if (!item) return;
    const float t = GetQuarterIconSize();
    // A step is at least the closeness limit, so a single move is enough to clear the neighbour
    // that caused it, even on a fine grid or with no spacing.
    const float step = std::max(static_cast<float>(GetGridSpacing(model)), t);
    const int16_t count = item->NumVerticies();
    std::vector<int16_t> examined;
    if (vertexNum > 0) examined.push_back(vertexNum);
    else
        for (int16_t v = count; v >= 1; --v) examined.push_back(v);
    for (int16_t v : examined) {
        if (v > count) continue;
        // Each move goes a full step, so a vertex leaves every neighbour within a bounded number of moves.
        for (int32_t guard = 0; guard < 4 * count + 4; ++guard) {
            bool near = false;
            for (int16_t i = 1; i <= count && !near; ++i)
                if (i != v && std::fabs(item->Xwksp(v) - item->Xwksp(i)) < t &&
                    std::fabs(item->Ywksp(v) - item->Ywksp(i)) < t)
                    near = true;
            if (!near) break;
            result = false;
            // For a mere check, the first close pair settles the answer.
            if (!fix) return;
            const float x = item->Xwksp(v), y = item->Ywksp(v);
            // The move goes right and down by a step, or back where that would reach the
            // workspace's edge, decided for each direction on its own.
            item->Xwksp(v, x + step < WORKMOD::WorkspaceState().MaxWorkspaceWidth ? x + step : x - step);
            item->Ywksp(v, y + step < WORKMOD::WorkspaceState().MaxWorkspaceHeight ? y + step : y - step);
        }
    }
}

// Reports whether an inner vertex has exactly the same coordinates as any other vertex,
// neighbouring or not, and removes such vertices when asked. A missing pipe gives false.
bool RemoveDuplicateVertices(const Model& model, int16_t pipeIndex, bool remove) {
    CPipe* item = model.PipeAt(pipeIndex);
    if (!item) return false;
    bool found = false;
    // Runs downwards, so a removal shifts only vertices already examined. The first and last
    // vertices are never candidates, which keeps the pipe's ends; a pipe of two vertices skips the
    // loop.
    for (int16_t t = static_cast<int16_t>(item->NumVerticies() - 1); t >= 2; --t) {
        bool same = false;
        for (int16_t i = 1; i <= item->NumVerticies() && !same; ++i)
            if (i != t && item->Xwksp(i) == item->Xwksp(t) && item->Ywksp(i) == item->Ywksp(t)) same = true;
        if (!same) continue;
        found = true;
        if (remove) item->RemoveVertex(t);
    }
    return found;
}

}  // namespace WORKMOD
