// Snapping the whole model to the workspace grid.
#include "workspace/WorkspaceSnapping.h"

#include "files/Model.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModule.h"
#include "platform/Prompt.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"
#include "model/junctions/JunctionsState.h"

namespace WORKMOD {

namespace {

void redrawWorkspace() {
    if (WorkspaceActions* actions = Link<WorkspaceActions>::get()) actions->UpdateWorkspaceGraphics(0, 0, 0, false, false);
}

// A pipe end goes to its junction's icon centre, or onto the grid without a junction.
void snapPipeEnd(const Model& model, CPipe& pipe, int16_t vertex, int16_t jctIndex) {
    // The centre is the icon's corner plus half its size: left 100 and size 32 give 116. The
    // junction's current position is used, so junctions must be snapped before pipes.
    if (CJctCommon* jct = model.JunctionAt(jctIndex)) {
        const float half = jct->JctIconSize() / 2;
        pipe.Xwksp(vertex, jct->ImageLeft() + half);
        pipe.Ywksp(vertex, jct->ImageTop() + half);
    } else {
        pipe.Xwksp(vertex, SnapToGridX(model, pipe.Xwksp(vertex), 0));
        pipe.Ywksp(vertex, SnapToGridY(model, pipe.Ywksp(vertex), 0));
    }
}

// Vertices 2 .. n-1 that lie exactly on another vertex are dropped: snapping can bring two onto one point.
void removeDuplicateVertices(CPipe& pipe) {
    // Counting down keeps a removal from shifting vertices still to be checked. Starting at n-1
    // and stopping at 2 spares both ends; for A, B, B, C, vertex 3 goes and vertex 2 stays.
    for (int16_t t = static_cast<int16_t>(pipe.NumVerticies() - 1); t >= 2; --t) {
        for (int16_t i = 1; i <= pipe.NumVerticies(); ++i) {
            if (i == t || pipe.Xwksp(i) != pipe.Xwksp(t) || pipe.Ywksp(i) != pipe.Ywksp(t)) continue;
            pipe.RemoveVertex(t);
            break;
        }
    }
}

}  // namespace

// Covers the whole model, whatever the Selected flags say. With the grid off it returns before the
// redraw too.
void SnapSelectionToGrid(const Model& model, bool redraw, bool includeLocked) {
    if (!model.WorkspacePrefs().GridOn) return;
    bool skipped = false;
    for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) {
        CJctCommon* jct = model.JunctionAt(j);
        if (jct == nullptr) continue;
        if (jct->Locked && !includeLocked) {
            skipped = true;
            continue;
        }
        // ImageLeft and ImageTop are the icon's corner, not its centre, so half the size is passed
        // along; pipe vertices pass 0.
        const float half = jct->JctIconSize() / 2;
        jct->ImageLeft(SnapToGridX(model, jct->ImageLeft(), half));
        jct->ImageTop(SnapToGridY(model, jct->ImageTop(), half));
        // Done before the pipe loop, so that pipe ends copy the position left by this call.
        SeparateCoincidentJct(model, j, true, false);
    }
    // Pipes are 1-based, so index p needs a vector larger than p, whatever NumPipes says.
    for (int16_t p = 1; p <= model.PipeList().NumPipes && static_cast<size_t>(p) < model.PipeList().Pipes.size(); ++p) {
        CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
        if (pipe.Locked && !includeLocked) {
            skipped = true;
            continue;
        }
        const int16_t last = pipe.NumVerticies();
        if (last < 2) continue;
        snapPipeEnd(model, pipe, 1, pipe.UpstreamJctIndex);
        snapPipeEnd(model, pipe, last, pipe.DownstreamJctIndex);
        for (int16_t v = 2; v < last; ++v) {
            pipe.Xwksp(v, SnapToGridX(model, pipe.Xwksp(v), 0));
            pipe.Ywksp(v, SnapToGridY(model, pipe.Ywksp(v), 0));
        }
        // Runs last, once ends and inner vertices have their final positions.
        removeDuplicateVertices(pipe);
    }
    // One beep, however many locked objects were skipped.
    if (skipped) platform::Beep();
    if (redraw) redrawWorkspace();
}

// Asks only if the grid size or state changed, the grid is on with a nonzero size, and the model
// has a pipe or junction. Changing the size from 10 to 20 asks; switching the grid off only
// redraws. The snap is told not to redraw, because the redraw below happens whatever the answer.
void SnapAllToGrid(const Model& model, bool, const WorkspacePreferences& previous) {
    const bool gridChanged = model.WorkspacePrefs().GridSize != previous.GridSize || model.WorkspacePrefs().GridOn != previous.GridOn;
    if (gridChanged && model.WorkspacePrefs().GridSize != 0 && model.WorkspacePrefs().GridOn && (model.PipeList().NumPipes > 0 || model.JunctionList().NumJcts > 0) &&
        platform::MsgBox("Snap all current pipes and junctions to the grid?", platform::vbYesNo | platform::vbQuestion,
                         Version::Texts().AppTitle) == platform::vbYes)
        SnapSelectionToGrid(model, false, false);
    redrawWorkspace();
}

}  // namespace WORKMOD
