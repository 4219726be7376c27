// Pipe drawing and vertex dragging on the Workspace window: the rubber-band segments, the right-angle rule and
// the end of a click or drag with its undo text.
#include "files/Model.h"
#include "ui/workspace/WorkspaceForm.h"

#include "ui/workspace/WorkspaceWindowShell.h"

#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "workspace/WorkspaceActions.h"
#include "workspace/WorkspaceModelLinks.h"
#include "workspace/WorkspaceModule.h"

#include "platform/Prompt.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"

#include <algorithm>
#include <cmath>

using namespace platform::ui;

namespace {

// Draws new pipes and moves pipe vertices with the mouse. StartPipeDrawing appends a pipe with one
// vertex, ShowPipeDrawing moves the rubber-band line with the mouse, and FinishPipePoint commits
// the point or calls abandonNewPipe. They share mode_ (1 draws a pipe, 2 drags a vertex), the
// neighbour vertices, the anchor and the last drawn point. Pipes are counted from 1, so
// Pipes[NumPipes] is the newest one.
WorkspaceActions* workspaceFormPipesActions() { return Link<WorkspaceActions>::get(); }

// Moves vertex v off every other vertex nearer than a quarter icon in both directions; false when one was near.
// Without `fix` only reports.
bool separateVertex(const Model& model, CPipe& pipe, int16_t v, bool fix) {
    const float near = WORKMOD::GetQuarterIconSize();
    const float step = std::max(static_cast<float>(WORKMOD::GetGridSpacing(model)), near);
    bool clear = true;
    // A move can bring the vertex near yet another one, so all are checked again after each move.
    // The cap ends the search for a vertex that keeps stepping to and fro at the edge.
    for (int guard = 0; guard < 1000; ++guard) {
        bool moved = false;
        for (int16_t i = 1; i <= pipe.NumVerticies(); ++i) {
            if (i == v) continue;
            if (std::fabs(pipe.Xwksp(v) - pipe.Xwksp(i)) < near && std::fabs(pipe.Ywksp(v) - pipe.Ywksp(i)) < near) {
                clear = false;
                if (!fix) return false;
                // Steps forward unless that reaches the limit, and otherwise back: with a width of
                // 1000 and a step of 100, 850 goes to 950 but 900 goes to 800.
                pipe.Xwksp(v, pipe.Xwksp(v) + step < WORKMOD::WorkspaceState().MaxWorkspaceWidth ? pipe.Xwksp(v) + step : pipe.Xwksp(v) - step);
                pipe.Ywksp(v, pipe.Ywksp(v) + step < WORKMOD::WorkspaceState().MaxWorkspaceHeight ? pipe.Ywksp(v) + step : pipe.Ywksp(v) - step);
                moved = true;
                break;
            }
        }
        if (!moved) break;
    }
    return clear;
}

}  // namespace

void WorkspaceForm::StartPipeDrawing(float x, float y) {
    if (!pipeLimitAllows()) {
        ToolboxPipeButtonState(0);
        return;
    }
    const int16_t number = WORKMOD::GetNextFreePipeNumber(model_, -1);
    const auto index = static_cast<int16_t>(model_.PipeList().NumPipes + 1);
    model_.PipeList().Pipes.emplace_back();
    model_.PipeList().NumPipes = index;
    CPipe& pipe = model_.PipeList().Pipes.back();
    pipe.PipeIndex = index;
    pipe.ScenarioName = WorkspaceModelLinks(model_).CurrentScenarioPathName();
    pipe.Number(model_.PipeList(), number);
    pipe.RemoveAllVertices();
    x = WORKMOD::SnapToGridX(model_, x, 0);
    y = WORKMOD::SnapToGridY(model_, y, 0);
    AnchorX = CurrentX = x;
    AnchorY = CurrentY = y;
    pipe.AddVertex(0, x, y, 0);
    // Vertex 1 is the only fixed end. NextNeighbour 0 means nothing follows the moving point, so
    // one segment is drawn and ForceVertHoriz works from the anchor.
    PreviousNeighbour = 1;
    NextNeighbour = 0;
    DraggedVertex = 2;
    ReleaseArmed = true;
}

// With one neighbour, the longer distance from the anchor wins: from (100, 100) the point (400,
// 160) becomes (400, 100), and a tie gives a horizontal line. With two, the point jumps to one of
// the two corners that join them by a vertical and a horizontal segment.
void WorkspaceForm::ForceVertHoriz(float& x, float& y, int16_t currentPipe) {
    if (NextNeighbour == 0 || currentPipe < 1 || currentPipe > model_.PipeList().NumPipes) {
        if (std::fabs(AnchorY - y) > std::fabs(AnchorX - x)) x = AnchorX;
        else y = AnchorY;
        return;
    }
    const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(currentPipe)];
    const float px = pipe.Xwksp(PreviousNeighbour), py = pipe.Ywksp(PreviousNeighbour);
    const float nx = pipe.Xwksp(NextNeighbour), ny = pipe.Ywksp(NextNeighbour);
    // Neighbours on one vertical line would make the slope divide by zero, so the point stays as
    // it came in.
    if (px == nx) return;
    const float slope = (py - ny) / (px - nx);
    // The corner chosen lies on the same side of the neighbours' line as the last drawn point. For
    // neighbours (0, 0) and (100, 50) and a last point (60, 10), the line is at y = 30 there, so
    // above is true and the corner is (100, 0).
    const bool above = py + (CurrentX - px) * slope > CurrentY;
    if ((above && py <= ny) || (!above && py > ny)) {
        x = nx;
        y = py;
    } else {
        x = px;
        y = ny;
    }
}

void WorkspaceForm::ShowPipeDrawing(int shift, float& x, float& y, int16_t currentPipe) {
    if (currentPipe < 1 || currentPipe > model_.PipeList().NumPipes) return;
    x = WORKMOD::SnapToGridX(model_, x, 0);
    y = WORKMOD::SnapToGridY(model_, y, 0);
    if (shift & vbShiftMask) ForceVertHoriz(x, y, currentPipe);
    const CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(currentPipe)];
    const bool dotted = mode_ == 2;
    // After a cancelled vertex drag the old segments are only erased.
    const bool drawNew = !DragCancel || mode_ == 1;
    auto redrawFrom = [&](int16_t vertex) {
        if (vertex < 1 || vertex > pipe.NumVerticies()) return;
        const float vx = pipe.Xwksp(vertex), vy = pipe.Ywksp(vertex);
        // Drawing a segment again in XOR removes it, so the old end point must be repeated
        // exactly.
        if (!FirstMove) xorSegment(vx, vy, CurrentX, CurrentY, dotted);
        if (drawNew) xorSegment(vx, vy, x, y, dotted);
    };
    redrawFrom(PreviousNeighbour);
    if (NextNeighbour > 0) redrawFrom(NextNeighbour);
    // Stored after both segments are redrawn, since each needs the old point to erase itself.
    CurrentX = x;
    CurrentY = y;
    if (DragCancel && mode_ == 2) {
        PIC_Workspace.setMousePointer(vbDefault);
        if (auto* a = workspaceFormPipesActions()) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    }
}

// Removes the last pipe in the list, so call it only while that is the one being drawn. The tag
// goes first because its number is read from the pipe that pop_back destroys.
void WorkspaceForm::abandonNewPipe() {
    const int16_t p = model_.PipeList().NumPipes;
    if (p >= 1) {
        WORKMOD::WorkspaceState().PipeTagRegister.DeleteTag(model_.PipeList().Pipes[static_cast<size_t>(p)].Number(),
                                           WorkspaceModelLinks(model_).CurrentScenarioPathName(), false);
        if (auto* a = workspaceFormPipesActions()) a->ReleaseObjectLabel(p);
        model_.PipeList().Pipes.pop_back();
        model_.PipeList().NumPipes = static_cast<int16_t>(p - 1);
    }
    FirstMove = false;
    Surface.AutoRedraw(true);
    if (auto* a = workspaceFormPipesActions()) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
}

void WorkspaceForm::FinishPipePoint(int shift, float x, float y, int16_t pipeIndex) {
    if (pipeIndex <= 0 || pipeIndex > model_.PipeList().NumPipes || !ReleaseArmed) return;
    WorkspaceActions* a = workspaceFormPipesActions();
    const bool ctrl = (shift & vbCtrlMask) != 0;
    // A vertex drag asks before anything has changed, so a refusal needs just a redraw. A new pipe
    // asks further down, where a refusal removes the pipe.
    if (mode_ == 2 && DialogLinks::shell().ConfirmClearResults(model_) < 0) {
        Surface.AutoRedraw(true);
        if (a) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
        return;
    }
    if (DragCancel && mode_ == 2) {
        // Esc during a vertex drag: the vertex stays where it was.
        DragCancel = false;
        Surface.AutoRedraw(true);
        if (a) a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
        return;
    }
    x = std::clamp(WORKMOD::SnapToGridX(model_, x, 0), 0.0f, WORKMOD::WorkspaceState().MaxWorkspaceWidth);
    y = std::clamp(WORKMOD::SnapToGridY(model_, y, 0), 0.0f, WORKMOD::WorkspaceState().MaxWorkspaceHeight);
    if (shift & vbShiftMask) ForceVertHoriz(x, y, pipeIndex);
    CPipe& pipe = model_.PipeList().Pipes[static_cast<size_t>(pipeIndex)];
    if (mode_ == 2) {
        // Built before the vertex is written, so that the undo text holds the old position.
        WORKMOD::WorkspaceState().UndoString = "NumberOfJunctions=0\r\nNumberOfPipes=1\r\n" + WORKMOD::BuildPipePositionRecord(model_, pipeIndex) +
                     "\r\nNumberOfAnnotations= " + std::to_string(WORKMOD::WorkspaceState().NumSelectedAnnotations);
        WORKMOD::WorkspaceState().UndoFlag = 7;
        WORKMOD::WorkspaceState().RedoFlag = 0;
        if (a) a->UpdateEditMenus();
        pipe.Xwksp(DraggedVertex, x);
        pipe.Ywksp(DraggedVertex, y);
    } else if (mode_ == 1) {
        if (pipe.NumVerticies() < 11) pipe.AddVertex(pipe.NumVerticies(), x, y, 0);
        bool keep = DialogLinks::shell().ConfirmClearResults(model_) >= 0;
        // A press and release on one grid point gives two vertices at distance 0, which fails here
        // and drops the pipe.
        if (keep)
            for (int16_t v = 1; v <= pipe.NumVerticies() && keep; ++v) keep = separateVertex(model_, pipe, v, false);
        if (!keep || pipe.NumVerticies() < 2) {
            abandonNewPipe();
            if (!(pipeTool_ == 2 || (pipeTool_ == 1 && ctrl))) {
                // Cleared first: with mode_ 1 and ReleaseArmed still set, ToolboxPipeButtonState
                // would test the pipe that is now last for being half made.
                mode_ = 0;
                ToolboxPipeButtonState(0);
            }
            return;
        }
        if (auto* shell = Link<WorkspaceWindowShell>::get()) shell->MarkModelChanged(model_);
    }
    if (mode_ == 2) separateVertex(model_, pipe, DraggedVertex, true);
    pipe.Selected = mode_ == 2;
    WORKMOD::ReconnectPipes(model_, pipeIndex);
    pipe.IsPipeDefined(false);
    if (model_.WorkspacePrefs().AutoAdjust) WORKMOD::CentrePipeEnds(model_, pipeIndex);
    // The label's text and place follow the finished line; without this a drawn pipe had no label until reopened.
    pipe.UpdateLabel(model_.WorkspacePrefs(), true);
    if (WorkspaceModelLinks(model_).IsShowObjectStatusChecked()) WORKMOD::UpdateAllPipeConnections(model_);
    if (auto* shell = Link<WorkspaceWindowShell>::get()) shell->MarkModelChanged(model_);
    Surface.AutoRedraw(true);
    if (a) {
        a->UpdateModelStatus();
        // A pipe's index is passed negated, so pipe 3 goes in as -3.
        a->UpdateObjectLabels(static_cast<int16_t>(-pipeIndex), 1);
        a->SizeWorkspace();
        if (WORKMOD::WorkspaceState().NumSelectedPipes == 1 && WORKMOD::WorkspaceState().NumSelectedJcts == 0 && WORKMOD::WorkspaceState().NumSelectedAnnotations == 0)
            a->ShowPipeHandles(WORKMOD::WorkspaceState().SelectedPipes[1]);
        a->UpdateWorkspaceGraphics(0, 0, 0, true, false);
    }
    ResetDoubleClickGuard();
    // A new pipe has at least two vertices by now, so switching the tool off does not abandon it.
    if (pipeTool_ == 1 && !ctrl) ToolboxPipeButtonState(0);
}
