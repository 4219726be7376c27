/*
 * Checks how moving, turning and band-selecting change junctions and pipes, through the resulting
 * coordinates, selection lists and undo state. Most tests place objects, select them, run one
 * operation of the work object and read the objects back. The selection lives twice: as a Selected
 * flag on the object and as index lists in the program-wide workspace state, so flags set by hand
 * need BuildSelectionLists before a move or a turn. Undo state and view settings are program-wide
 * too and outlast a single test.
 */
#include "files/Model.h"
#include "ui/workspace/WorkspaceAtWorkTestSupport.h"

#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceTestSupport.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JctType.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using workspaceworktest::AtWorkTest;

class Moves : public AtWorkTest {
protected:
    // The undo record is cleared on both sides of a test, so that no test can undo a step another
    // one left behind.
    Moves() {
        WORKMOD::ClearUndoState();
        WORKMOD::WorkspaceState().WorkspaceView.ScaleWidth = 20000;
        WORKMOD::WorkspaceState().WorkspaceView.ScaleHeight = 15000;
    }
    ~Moves() override { WORKMOD::ClearUndoState(); }
    // Replaces the selection: old flags are cleared first, so calling it with {a} and later with
    // {a, b} leaves exactly the second set. The lists are built last because they are gathered
    // from the flags.
    void select(std::initializer_list<int16_t> jcts, std::initializer_list<int16_t> pipes = {}) {
        WORKMOD::DeselectAllObjects(OpenModel(), 0);
        for (int16_t j : jcts) jct(j).Selected = true;
        for (int16_t p : pipes) pipe(p).Selected = true;
        WORKMOD::BuildSelectionLists(OpenModel());
    }
    // The move is the distance from the anchor to the target, not the target itself: an anchor of
    // 1100, 1100 and a target of 2100, 3100 take a junction at 1000, 1000 to 2000, 3000.
    void moveFrom(float x, float y, float toX, float toY, int16_t shift = 0) {
        form->AnchorX = x;
        form->AnchorY = y;
        work.MoveSelection(shift, toX, toY);
    }
};

TEST_F(Moves, TheSelectionStopsAtTheWorkspaceEdges) {
    const int16_t j = box(1, 1000, 1000);
    select({j});
    // A shift of -6100 would put the left side at -5100; the junction stops at 0 instead.
    moveFrom(1100, 1100, -5000, 1100);
    EXPECT_FLOAT_EQ(jct(j).ImageLeft(), 0);
    // The junction now stands at 0, so the anchor is 100 to lie inside it again. At the far end it
    // is the right side, left plus width, that meets the limit.
    moveFrom(100, 1100, WORKMOD::WorkspaceState().MaxWorkspaceWidth + 5000, 1100);
    EXPECT_FLOAT_EQ(jct(j).ImageLeft() + side(), WORKMOD::WorkspaceState().MaxWorkspaceWidth);
}

// A workspace window made for a model beside the one in use moves that model's selected junction; the model in
// use's junction at the same position stays where it was.
TEST_F(Moves, AWindowOfAModelBesideTheOneInUseMovesThatModelsJunction) {
    const int16_t inUse = box(1, 1000, 1000);
    workspacetest::SecondModel second;
    const int16_t beside = workspacetest::appendJct(second.junctions, 4, 1000, 1000, code(JctTypeCode::Branch));
    // Equal indexes give the test its force: the selection lists hold bare indexes, so a move that
    // looked one up in the wrong model would find a valid junction there and shift it.
    ASSERT_EQ(beside, inUse);
    WorkspaceForm window(second.held);
    WorkspaceAtWork besideWork(window, nullptr);
    WORKMOD::DeselectAllObjects(OpenModel(), 0);
    second.held.JunctionAt(beside)->Selected = true;
    // The lists are shared by both models, so they are emptied through the model in use and then
    // filled from the second one.
    WORKMOD::BuildSelectionLists(second.held);
    ASSERT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 1);
    window.AnchorX = 1100;
    window.AnchorY = 1100;
    besideWork.MoveSelection(0, 2100, 3100);
    EXPECT_FLOAT_EQ(second.held.JunctionAt(beside)->ImageLeft(), 2000);
    EXPECT_FLOAT_EQ(second.held.JunctionAt(beside)->ImageTop(), 3000);
    EXPECT_FLOAT_EQ(jct(inUse).ImageLeft(), 1000);
    EXPECT_FLOAT_EQ(jct(inUse).ImageTop(), 1000);
}

// Its junction's connected pipe follows in that model; the model in use's pipe drawn the same way, joined to its own
// junction at the same place, stays.
TEST_F(Moves, AWindowOfAModelBesideTheOneInUseDragsThatModelsConnectedPipe) {
    const int16_t inUseJct = box(1, 1000, 1000);
    const float half = side() / 2;
    // The pipe's first vertex lies on the junction's centre, which lets UpdateAllPipeConnections
    // join the two; the asserts below make sure both models really have a connected pipe.
    const int16_t inUsePipe = line(1, {{1000 + half, 1000 + half}, {6000, 1000 + half}});
    WORKMOD::UpdateAllPipeConnections(OpenModel());
    workspacetest::SecondModel second;
    const int16_t beside = workspacetest::appendJct(second.junctions, 4, 1000, 1000, code(JctTypeCode::Branch));
    const int16_t besidePipe = workspacetest::appendPipe(second.pipes, 7, {{1000 + half, 1000 + half}, {6000, 1000 + half}});
    WORKMOD::UpdateAllPipeConnections(second.held);
    ASSERT_EQ(second.held.PipeAt(besidePipe)->UpstreamJctIndex, beside);
    ASSERT_EQ(pipe(inUsePipe).UpstreamJctIndex, inUseJct);
    WorkspaceForm window(second.held);
    WorkspaceAtWork besideWork(window, nullptr);
    WORKMOD::DeselectAllObjects(OpenModel(), 0);
    second.held.JunctionAt(beside)->Selected = true;
    WORKMOD::BuildSelectionLists(second.held);
    window.AnchorX = 1100;
    window.AnchorY = 1100;
    // Only y changes, by 2000, so the joined vertex goes from 1000 + half to 3000 + half.
    besideWork.MoveSelection(0, 1100, 3100);
    EXPECT_FLOAT_EQ(second.held.PipeAt(besidePipe)->Ywksp(1), 3000 + half);
    EXPECT_FLOAT_EQ(pipe(inUsePipe).Ywksp(1), 1000 + half) << "the model in use's pipe stays";
}

TEST_F(Moves, ConnectedPipesFollowWhenCtrlDiffersFromReverseCtrl) {
    struct Case {
        bool reverseCtrl;
        int16_t shift;
        bool follows;
    };
    // Pipes follow when the Ctrl state and ReverseCtrl differ. With ReverseCtrl on and shift 0
    // they differ, so the pipe follows; with shift 2 (Ctrl held) both are true and it stays.
    const Case cases[] = {{true, 0, true}, {true, 2, false}, {false, 0, false}, {false, 2, true}};
    const int16_t j = box(1, 1000, 1000);
    const float half = side() / 2;
    const int16_t p = line(1, {{1000 + half, 1000 + half}, {6000, 1000 + half}});
    for (const Case& c : cases) {
        model.PipeGroups().WorkspacePrefs.ReverseCtrl = c.reverseCtrl;
        // An earlier case may have moved the junction and the pipe's end, so both go back to their
        // start before the connections are worked out again.
        jct(j).ImageTop(1000);
        pipe(p).Ywksp(1, 1000 + half);
        WORKMOD::UpdateAllPipeConnections(OpenModel());
        jct(j).SetConnectedPipes(false);
        select({j});
        moveFrom(1100, 1100, 1100, 3100, c.shift);
        EXPECT_FLOAT_EQ(pipe(p).Ywksp(1), c.follows ? 3000 + half : 1000 + half) << c.reverseCtrl << c.shift;
        // Only the joined end is dragged; the far vertex keeps its place, and the pipe must not
        // end up selected for having followed.
        EXPECT_FLOAT_EQ(pipe(p).Ywksp(2), 1000 + half);
        EXPECT_FALSE(pipe(p).Selected);
    }
}

TEST_F(Moves, AMoveByNothingKeepsTheUndoState) {
    const int16_t j = box(1, 1000, 1000);
    select({j});
    // A real move sets the flag to 7, so a 2 that survives shows that the zero move recorded
    // nothing.
    WORKMOD::WorkspaceState().UndoFlag = 2;
    moveFrom(1100, 1100, 1100, 1100);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 2);
}

TEST_F(Moves, MoveUndoRedoUndoEndsWhereItBegan) {
    const int16_t a = box(1, 1000, 1000);
    const int16_t b = box(2, 4000, 1000);
    // The middle vertex is joined to nothing, so it shows that a selected pipe moves as a whole:
    // 2500, 2500 becomes 3500, 4500.
    const int16_t p = line(1, {{1240, 1240}, {2500, 2500}, {4240, 1240}});
    select({a, b}, {p});
    moveFrom(1100, 1100, 2100, 3100);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 7);
    EXPECT_FLOAT_EQ(jct(a).ImageLeft(), 2000);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(2), 3500);
    WORKMOD::UndoLastOperation(OpenModel());
    EXPECT_FLOAT_EQ(jct(a).ImageLeft(), 1000);
    EXPECT_FLOAT_EQ(jct(b).ImageTop(), 1000);
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(2), 2500);
    // Undoing an undo is a redo: the second call brings the moved places back and the third takes
    // them away again.
    WORKMOD::UndoLastOperation(OpenModel());
    EXPECT_FLOAT_EQ(jct(a).ImageLeft(), 2000);
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(2), 4500);
    WORKMOD::UndoLastOperation(OpenModel());
    EXPECT_FLOAT_EQ(jct(a).ImageLeft(), 1000);
    EXPECT_FLOAT_EQ(jct(b).ImageLeft(), 4000);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(3), 4240);
}

TEST_F(Moves, UndoAfterAnInsertedVertexRebuildsTheRecordedPipe) {
    const int16_t p = line(1, {{1000, 1000}, {3000, 1000}});
    select({}, {p});
    moveFrom(1000, 1000, 1000, 2000);
    // The new vertex becomes number 2 and pushes the old end to number 3. Writing the recorded
    // coordinates over the present vertices would leave three, so undo has to restore the count as
    // well.
    pipe(p).AddVertex(1, 2000, 2500, 0);
    ASSERT_EQ(pipe(p).NumVerticies(), 3);
    WORKMOD::UndoLastOperation(OpenModel());
    ASSERT_EQ(pipe(p).NumVerticies(), 2);
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(1), 1000);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(2), 3000);
}

TEST_F(Moves, TwoJunctionsSideBySideTurnedRightStandOneAboveTheOther) {
    const int16_t a = icon(code(JctTypeCode::Tank), 1, 2000, 3000);
    const int16_t b = icon(code(JctTypeCode::Tank), 2, 4000, 3000);
    select({a, b});
    const int16_t rotation = jct(a).IconRotation;
    work.RotateSelection(1);
    // After a quarter turn the horizontal distance of 2000 has become a vertical one and the left
    // sides agree.
    EXPECT_FLOAT_EQ(jct(a).ImageLeft(), jct(b).ImageLeft());
    EXPECT_LT(jct(a).ImageTop(), jct(b).ImageTop());  // the left one turns up on the screen
    EXPECT_FLOAT_EQ(jct(b).ImageTop() - jct(a).ImageTop(), 2000);
    // The icon turns with the group; the count of quarter turns wraps, so 3 is followed by 0.
    EXPECT_EQ(jct(a).IconRotation, (rotation + 1) % 4);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 8);
    WORKMOD::UndoLastOperation(OpenModel());
    EXPECT_FLOAT_EQ(jct(a).ImageLeft(), 2000);
    EXPECT_FLOAT_EQ(jct(b).ImageTop(), 3000);
}

TEST_F(Moves, ARotationPastTheLeftEdgeShiftsTheGroupBackAndOneObjectIsNotTurned) {
    const int16_t a = box(1, 0, 0);
    const int16_t b = box(2, 0, 4000);
    select({a});
    work.RotateSelection(1);
    EXPECT_FLOAT_EQ(jct(a).ImageLeft(), 0);  // a single object stays
    select({a, b});
    // Turned about its middle, a column 4000 high would reach 2000 past the left edge. The whole
    // group is shifted back, so the distance of 4000 is kept rather than one junction being
    // clamped alone.
    work.RotateSelection(1);
    const float left = std::min(jct(a).ImageLeft(), jct(b).ImageLeft());
    EXPECT_FLOAT_EQ(left, 0);
    EXPECT_FLOAT_EQ(std::fabs(jct(a).ImageLeft() - jct(b).ImageLeft()), 4000);
    EXPECT_FLOAT_EQ(jct(a).ImageTop(), jct(b).ImageTop());
}

TEST_F(Moves, TheRubberBandMeasuresJunctionsWithoutTheZoom) {
    const int16_t j = box(1, 1000, 1000);
    for (float zoom : {0.5f, 1.0f, 2.0f}) {
        WORKMOD::WorkspaceState().WorkspaceView.Zoom = zoom;
        WORKMOD::DeselectAllObjects(OpenModel(), 0);
        // The band is given in workspace units and clears the junction by 100 on each side, so the
        // answer must be the same at every zoom.
        work.SelectObjectsInBox(900, 900, 1000 + side() + 100, 1000 + side() + 100, 0);
        EXPECT_TRUE(jct(j).Selected) << zoom;
        WORKMOD::DeselectAllObjects(OpenModel(), 0);
        // The right side of the band falls 10 short of the junction's, and a band drawn left to
        // right takes only what it wholly encloses.
        work.SelectObjectsInBox(900, 900, 1000 + side() - 10, 1000 + side() + 100, 0);
        EXPECT_FALSE(jct(j).Selected) << zoom;
    }
    // Zoom belongs to the program-wide state and the constructor here does not set it, so it is
    // put back by hand.
    WORKMOD::WorkspaceState().WorkspaceView.Zoom = 1.0f;
}

TEST_F(Moves, ARightToLeftBandAlsoTakesWhatItTouches) {
    const int16_t j = box(1, 1000, 1000);
    const int16_t p = line(1, {{500, 5000}, {9000, 5000}});
    model.PipeGroups().WorkspacePrefs.ReverseSelectBehavior = true;
    // The band spans x 800 to 1200. The pipe runs from 500 to 9000 and has no vertex inside, so it
    // is taken for crossing the band; the junction is only partly covered.
    work.SelectObjectsInBox(1200, 900, 800, 6000, 0);
    EXPECT_TRUE(jct(j).Selected);
    EXPECT_TRUE(pipe(p).Selected);
    WORKMOD::DeselectAllObjects(OpenModel(), 0);
    work.SelectObjectsInBox(800, 900, 1200, 6000, 0);  // left to right: only what lies wholly inside
    EXPECT_FALSE(jct(j).Selected);
    EXPECT_FALSE(pipe(p).Selected);
}

TEST_F(Moves, TheRubberBandListsEverySelectedObjectOnceInIndexOrder) {
    // Junctions 1 and 3 and pipes 1 and 3 lie in the band; junction 2 and pipe 2 lie outside it, already selected.
    const int16_t j1 = box(1, 1000, 1000), j2 = box(2, 9000, 1000), j3 = box(3, 2000, 1000);
    const int16_t p1 = line(1, {{1000, 3000}, {2000, 3000}});
    const int16_t p2 = line(2, {{9000, 3000}, {9500, 3000}});
    const int16_t p3 = line(3, {{1000, 3500}, {2500, 3600}});
    jct(j2).Selected = true;
    pipe(p2).Selected = true;
    struct Case {
        int16_t kind;
        bool hideInside;  // junction 3 and pipe 3 are not on the workspace
        std::vector<int16_t> jcts, pipes;
    };
    // Each case starts from the selection the one before it left. Kind 0 adds what lies inside,
    // kind 2 flips it and kind 1 takes it out; the objects outside stay selected throughout.
    const Case cases[] = {
        {0, false, {j1, j2, j3}, {p1, p2, p3}},
        {2, false, {j2}, {p2}},  // the second band takes back what the first one gave
        {2, false, {j1, j2, j3}, {p1, p2, p3}},
        {1, false, {j2}, {p2}},
        {0, true, {j1, j2}, {p1, p2}},
    };
    for (const Case& c : cases) {
        jct(j3).ShowOnWorkspace = c.hideInside ? 0 : 8;
        pipe(p3).ShowOnWorkspace = c.hideInside ? 0 : 5;
        work.SelectObjectsInBox(500, 500, 5000, 5000, c.kind);
        // The lists count from 1, so the first slot is skipped. The separate counters are compared
        // below because they must agree with the lists.
        const std::vector<int16_t> jcts(WORKMOD::WorkspaceState().SelectedJcts.begin() + 1, WORKMOD::WorkspaceState().SelectedJcts.end());
        const std::vector<int16_t> pipes(WORKMOD::WorkspaceState().SelectedPipes.begin() + 1, WORKMOD::WorkspaceState().SelectedPipes.end());
        EXPECT_EQ(jcts, c.jcts) << c.kind << c.hideInside;
        EXPECT_EQ(pipes, c.pipes) << c.kind << c.hideInside;
        EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, static_cast<int16_t>(c.jcts.size()));
        EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, static_cast<int16_t>(c.pipes.size()));
        // A hidden object must not keep its flag either, or the next BuildSelectionLists could
        // bring it back.
        EXPECT_FALSE(c.hideInside && (jct(j3).Selected || pipe(p3).Selected));
    }
}

TEST_F(Moves, TheRubberBandSeesAPipeWhereItWasLastMovedTo) {
    const int16_t p = line(1, {{1000, 1000}, {2000, 1000}});
    struct Case {
        const char* change;
        std::function<void()> apply;
        bool inBand;  // the band over 500..3000 x 500..3000
    };
    // The changes build on each other, so their order matters. The move adds 5000 to x, taking the
    // pipe to 6000..7000; the last case undoes that same move, so the bands drawn in between must
    // leave the undo record alone.
    const Case cases[] = {
        {"vertex set outside", [&] { pipe(p).Xwksp(2, 4000); }, false},
        {"vertex set back", [&] { pipe(p).Xwksp(2, 2000); }, true},
        {"vertex added outside", [&] { pipe(p).AddVertex(1, 1500, 3500, 0); }, false},
        {"vertex removed", [&] { pipe(p).RemoveVertex(2); }, true},
        {"moved away", [&] { WORKMOD::DeselectAllObjects(OpenModel(), 0), pipe(p).Selected = true, WORKMOD::BuildSelectionLists(OpenModel()),
                             moveFrom(1000, 1000, 6000, 1000); }, false},
        {"move undone", [&] { WORKMOD::UndoLastOperation(OpenModel()); }, true},
    };
    for (const Case& c : cases) {
        WORKMOD::DeselectAllObjects(OpenModel(), 0);
        work.SelectObjectsInBox(500, 500, 3000, 3000, 0);  // the pipe's box is known before the change
        c.apply();
        WORKMOD::DeselectAllObjects(OpenModel(), 0);
        // The same band again: an answer drawn from the pipe's earlier extent would now be wrong.
        work.SelectObjectsInBox(500, 500, 3000, 3000, 0);
        EXPECT_EQ(pipe(p).Selected, c.inBand) << c.change;
        EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, c.inBand ? 1 : 0) << c.change;
    }
}

}  // namespace
