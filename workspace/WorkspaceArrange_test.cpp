/*
 * Checks the align, scale, flip, move, reverse, segment and snapping routines through their
 * effects on small networks. Each test builds junctions and pipes in the fixture's model, selects
 * them or passes 1-based lists, calls one routine and reads back positions, undo state, messages
 * and beeps. The selection and undo flags live in the shared workspace state, not in a model. The
 * tests with a second model rely on this: they select a position once and then hand the routine
 * the other model.
 */
#include <gtest/gtest.h>

#include "workspace/WorkspaceEditTestSupport.h"
#include "workspace/WorkspaceSnapping.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"

namespace {

using workspacetest::EditTest;

// Adds snapshots of the geometry, taken before and after a call, so a test can show that nothing
// moved without naming each coordinate.
class Arrange : public EditTest {
protected:
    float iconSize() const { return WORKMOD::GetJctIconSize(model, 1, WORKMOD::kWorkspaceWindow, false); }
    std::vector<std::pair<float, float>> corners() const {
        std::vector<std::pair<float, float>> result;
        for (int16_t j = 1; j <= model.JunctionList().NumJcts; ++j) result.emplace_back(jct(j).ImageLeft(), jct(j).ImageTop());
        return result;
    }
    // Flattens the pipe to x1, y1, x2, y2 and so on; a two-vertex pipe gives four numbers, with
    // the second point at places 2 and 3.
    std::vector<float> vertices(int16_t p) const {
        std::vector<float> result;
        for (int16_t v = 1; v <= pipe(p).NumVerticies(); ++v) {
            result.push_back(pipe(p).Xwksp(v));
            result.push_back(pipe(p).Ywksp(v));
        }
        return result;
    }
};

// Kind 1 lines up the centres horizontally. The box runs from 1000 to 5000 plus one icon, so its
// middle is 3000 plus half an icon, and each corner must land on 3000 whatever the icon size. The
// tops stay as they were.
TEST_F(Arrange, AlignCentersPutsEveryIconOnTheBoxMiddleAndRecordsAMoveUndo) {
    addTypedJct(1, 1000, 1000);
    addTypedJct(2, 3000, 4000);
    addTypedJct(3, 5000, 7000);
    for (int16_t j = 1; j <= 3; ++j) WORKMOD::AddJctToSelection(model, j);
    WORKMOD::AlignSelectedObjects(model, 1, 1);
    const float s = iconSize();
    const float middle = (1000 + 5000 + s) / 2;
    for (int16_t j = 1; j <= 3; ++j) EXPECT_FLOAT_EQ(jct(j).ImageLeft() + s / 2, middle) << j;
    EXPECT_FLOAT_EQ(jct(2).ImageTop(), 4000);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 7);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
    // The counts carry a blank before the number, and the text must end without a line break after
    // the annotation count.
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoString.rfind("NumberOfJunctions= 3\r\n", 0), 0u);
    EXPECT_NE(WORKMOD::WorkspaceState().UndoString.find("\r\nNumberOfPipes= 0\r\n"), std::string::npos);
    EXPECT_TRUE(WORKMOD::WorkspaceState().UndoString.ends_with("\r\nNumberOfAnnotations= 0"));
    // The undo text holds the old places.
    int16_t index = 0, number = 0, type = 0;
    float left = 0, top = 0;
    // Skips the count line, so the record parsed is that of junction 1.
    const size_t first = WORKMOD::WorkspaceState().UndoString.find("\r\n") + 2;
    ASSERT_TRUE(WORKMOD::ParseJctPositionRecord(
        WORKMOD::WorkspaceState().UndoString.substr(first, WORKMOD::WorkspaceState().UndoString.find("\r\n", first) - first), index, number, left, top,
        type));
    EXPECT_FLOAT_EQ(left, 1000);
    EXPECT_TRUE(answers->messages.empty());
}

// When all the icons share the same left edge, the box is one icon wide and its left, middle and
// right already coincide with theirs. None of the three horizontal kinds may then shift them, not
// even by rounding, which is why the comparison is exact.
TEST_F(Arrange, JunctionsInAOneIconWideBoxStayWhereTheyAre) {
    addTypedJct(1, 2000, 1000);
    addTypedJct(2, 2000, 5000);
    for (int16_t j = 1; j <= 2; ++j) WORKMOD::AddJctToSelection(model, j);
    const auto before = corners();
    for (int16_t kind : {0, 1, 2}) {
        WORKMOD::AlignSelectedObjects(model, kind, 1);
        EXPECT_EQ(corners(), before) << kind;
    }
}

// Junction 2 goes up from 3000 to 1000. Pipe 1 joins both selected junctions and pipe 2 only the
// second, so pipe 1 is met twice but must be counted once: 0 selected and 2 added give a count of
// 2.
TEST_F(Arrange, AligningBothWithAutoAdjustMovesPipeEndsAndCountsTheAddedPipes) {
    buildChain({1, 2, 3}, {10, 11});
    jct(2).ImageTop(3000);
    WORKMOD::AddJctToSelection(model, 1);
    WORKMOD::AddJctToSelection(model, 2);
    model.WorkspacePrefs().AutoAdjust = true;
    WORKMOD::AlignSelectedObjects(model, 3, 0);  // tops
    EXPECT_FLOAT_EQ(jct(2).ImageTop(), 1000);
    // Both pipes of junction 2 follow it; neither was selected, so both are counted, without the blank.
    EXPECT_FLOAT_EQ(pipe(1).Ywksp(2), 1000 + iconSize() / 2);
    EXPECT_FLOAT_EQ(pipe(2).Ywksp(1), 1000 + iconSize() / 2);
    EXPECT_NE(WORKMOD::WorkspaceState().UndoString.find("\r\nNumberOfPipes=2\r\n"), std::string::npos);
}

// Locked objects are left alone, yet the undo is still recorded and the message comes up, so a
// caller cannot take the undo flag as proof that something moved.
TEST_F(Arrange, AnAlignOfOnlyLockedObjectsRecordsTheMoveAndSaysSo) {
    addTypedJct(1, 1000, 1000);
    addTypedJct(2, 3000, 4000);
    jct(1).Locked = jct(2).Locked = true;
    WORKMOD::AddJctToSelection(model, 1);
    WORKMOD::AddJctToSelection(model, 2);
    const auto before = corners();
    WORKMOD::AlignSelectedObjects(model, 0, 1);
    EXPECT_EQ(corners(), before);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 7);
    EXPECT_EQ(answers->lastMessage(), "Some junctions were not moved because they are locked.");
}

// Junction 2 stands at 0.6 of the width. Doubled, that is 1.2 widths, so the scaling is refused
// and both corners must be unchanged.
TEST_F(Arrange, ScalingIsBoundedByTheWorkspaceAndNeedsAPositiveFactor) {
    addTypedJct(1, 1000, 1000);
    addTypedJct(2, WORKMOD::WorkspaceState().MaxWorkspaceWidth * 0.6f, 1000);
    // Slot 0 is a filler, since the routines read their lists from 1; the count passed leaves it
    // out.
    const std::vector<int16_t> jcts{0, 1, 2}, none;
    const auto before = corners();
    EXPECT_EQ(WORKMOD::ScaleOrFlipObjects(model, 0, true, true, none, 0, jcts, 2, none, 0, false, 2.0f), 0);
    EXPECT_EQ(answers->lastMessage(),
              "Cannot scale in horizontal direction because some pipes or junctions will locate off the Workspace.");
    EXPECT_EQ(corners(), before);
    // The factor is tested before the bounds, so zero gets its own message.
    EXPECT_EQ(WORKMOD::ScaleOrFlipObjects(model, 0, true, true, none, 0, jcts, 2, none, 0, false, 0.0f), 0);
    EXPECT_EQ(answers->lastMessage(), "Scale factor must be larger than zero.");
    // A factor of 1 or less never fails the test; the centres scale about the origin.
    EXPECT_EQ(WORKMOD::ScaleOrFlipObjects(model, 0, true, false, none, 0, jcts, 2, none, 0, false, 0.5f), -1);
    const float h = iconSize() / 2;
    // The centre is halved, not the corner, and only horizontally, so the top keeps its 1000.
    EXPECT_FLOAT_EQ(jct(1).ImageLeft() + h, (1000 + h) * 0.5f);
    EXPECT_FLOAT_EQ(jct(1).ImageTop(), 1000);
}

// Mirroring twice about the same middle must give back each point. The comparison at the end is
// exact, so it would also show any snapping on the way. The added bend makes the pipe differ from
// its mirror image.
TEST_F(Arrange, FlippingTwiceRestoresThePlacesWithoutSnapping) {
    buildChain({1, 2, 3}, {10, 11});
    pipe(1).AddVertex(1, 3000, 2500, 0);
    const std::vector<int16_t> jcts{0, 1, 2, 3}, pipes{0, 1, 2}, none;
    const auto before = corners();
    const auto pipeBefore = vertices(1);
    WORKMOD::ScaleOrFlipObjects(model, 1, true, true, pipes, 2, jcts, 3, none, 0, false, 1.0f);
    EXPECT_NE(vertices(1), pipeBefore);
    EXPECT_FLOAT_EQ(jct(1).ImageLeft(), 6000);  // the ends of the box change places
    WORKMOD::ScaleOrFlipObjects(model, 1, true, true, pipes, 2, jcts, 3, none, 0, false, 1.0f);
    EXPECT_EQ(corners(), before);
    EXPECT_EQ(vertices(1), pipeBefore);
}

// From 100, a shift of -200 would put the edge at -100, which is refused in either direction. The
// allowed move of 500 and 50 then starts from the untouched corner and ends at 600 and 150.
TEST_F(Arrange, MovingPastAnEdgeIsRefused) {
    addTypedJct(1, 100, 100);
    const std::vector<int16_t> jcts{0, 1}, none;
    EXPECT_EQ(WORKMOD::MoveObjectsBy(model, -200, 0, none, 0, jcts, 1, none, 0, false), 0);
    EXPECT_EQ(WORKMOD::MoveObjectsBy(model, 0, -200, none, 0, jcts, 1, none, 0, false), 0);
    EXPECT_EQ(answers->lastMessage(),
              "Cannot scale in vertical direction because some pipes or junctions will locate off the Workspace.");
    EXPECT_EQ(WORKMOD::MoveObjectsBy(model, 500, 50, none, 0, jcts, 1, none, 0, false), -1);
    EXPECT_FLOAT_EQ(jct(1).ImageLeft(), 600);
    EXPECT_FLOAT_EQ(jct(1).ImageTop(), 150);
}

// One pipe goes through the modes in turn: 2 vertices, then 3, 4 and back to 2. The undo flag
// starts at 5, so that its reset to 0 can be seen after a real change.
TEST_F(Arrange, SegmentModesStraightenToggleAndAddUpToElevenVertices) {
    buildChain({1, 2}, {10});
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::WorkspaceState().UndoFlag = 5;
    WORKMOD::AddPipeBendPoints(model, 1);
    EXPECT_EQ(pipe(1).NumVerticies(), 3);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    EXPECT_TRUE(fake.has("handles 1"));
    WORKMOD::AddPipeBendPoints(model, 2);
    EXPECT_EQ(pipe(1).NumVerticies(), 4);
    WORKMOD::AddPipeBendPoints(model, 1);
    EXPECT_EQ(pipe(1).NumVerticies(), 2);
    WORKMOD::AddPipeBendPoints(model, 0);  // straight already: nothing changes
    EXPECT_EQ(pipe(1).NumVerticies(), 2);
    while (pipe(1).NumVerticies() < 11) pipe(1).AddVertex(1, 0, 0, 0);
    const auto full = vertices(1);
    // The flag is set again so that an add on a full pipe can be told from a change: with 11
    // vertices nothing is added, and the 5 must survive.
    WORKMOD::WorkspaceState().UndoFlag = 5;
    WORKMOD::AddPipeBendPoints(model, 2);
    EXPECT_EQ(vertices(1), full);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 5);
}

// Gives the tests a second model, held, with its own pipe list and document beside the fixture's
// model.
class ArrangeInASecondModel : public Arrange, protected workspacetest::SecondModel {};

TEST_F(ArrangeInASecondModel, ASegmentAddedThereBendsThatModelsPipeAndMarksOnlyItsFileUnsaved) {
    // Pipe 10 at position 1 of both models, straight in each.
    buildChain({1, 2}, {10});
    // The second model's pipe must stand at the same list position as the first one's, because the
    // selection stores positions only.
    workspacetest::appendPipe(pipes, 10, {{0, 0}, {1000, 0}});
    WORKMOD::AddPipeToSelection(model, 1);
    const int16_t openFlag = model.Document().ModelSavedFlag();
    // Sets the second document to a value other than 0, so that the 0 expected later can only come
    // from the call.
    document.ModelSavedFlag(-1);
    WORKMOD::AddPipeBendPoints(held, 1);
    EXPECT_EQ(pipes.Pipes[1].NumVerticies(), 3);
    EXPECT_EQ(pipe(1).NumVerticies(), 2);
    EXPECT_EQ(document.ModelSavedFlag(), 0);
    EXPECT_EQ(model.Document().ModelSavedFlag(), openFlag);
}

// Vertices 1 and 2 coincide and vertex 3 is only 10 and 5 away, so there is one exact duplicate
// and one close neighbour. Removal takes the duplicate and leaves 3 vertices; the close one has to
// be moved instead.
TEST_F(Arrange, CoincidentAndDuplicateVerticesAreFoundAndMovedOrRemoved) {
    const int16_t p = addPipe(1, {{1000, 1000}, {1000, 1000}, {1010, 1005}, {5000, 1000}});
    // Starts as true, so the false below comes from the call.
    bool apart = true;
    WORKMOD::SnapPipeVerticesToGrid(model, apart, p, 0, false);
    EXPECT_FALSE(apart);
    EXPECT_TRUE(WORKMOD::RemoveDuplicateVertices(model, p, true));
    EXPECT_EQ(pipe(p).NumVerticies(), 3);
    // A fixing call still reports false, since it found a close pair. Only the check after it
    // shows that the vertices are now apart.
    WORKMOD::SnapPipeVerticesToGrid(model, apart, p, 0, true);
    EXPECT_FALSE(apart);
    WORKMOD::SnapPipeVerticesToGrid(model, apart, p, 0, false);
    EXPECT_TRUE(apart);
    EXPECT_FALSE(WORKMOD::RemoveDuplicateVertices(model, p, false));
}

// All three icons stand off round positions. With the grid off, nothing may move and no beep may
// sound; with it on, junction 1 snaps and the two locked ones stay, with a single beep for both.
TEST_F(Arrange, SnappingEverythingSkipsLockedObjectsWithOneBeep) {
    buildChain({1, 2, 3}, {10});
    jct(1).ImageLeft(2013);
    jct(2).ImageLeft(4013);
    jct(3).ImageLeft(6013);
    jct(2).Locked = jct(3).Locked = true;
    model.WorkspacePrefs().GridOn = false;
    WORKMOD::SnapSelectionToGrid(model, true, false);
    EXPECT_FLOAT_EQ(jct(1).ImageLeft(), 2013);
    EXPECT_EQ(answers->beeps, 0);
    model.WorkspacePrefs().GridOn = true;
    model.WorkspacePrefs().GridSize = 1;
    // Without a spacing above zero, the snapping checks below would prove nothing.
    ASSERT_GT(WORKMOD::GetGridSpacing(model), 0);
    WORKMOD::SnapSelectionToGrid(model, true, false);
    EXPECT_EQ(answers->beeps, 1);
    EXPECT_FLOAT_EQ(jct(2).ImageLeft(), 4013);
    const float h = iconSize() / 2;
    // The centre is what lands on the grid, so the expected place is computed from the centre and
    // not from the corner.
    EXPECT_FLOAT_EQ(jct(1).ImageLeft() + h, WORKMOD::SnapToGridX(model, 2013 + h, 0));
    // The pipe's ends sit on its junctions' centres.
    EXPECT_FLOAT_EQ(pipe(1).Xwksp(1), jct(1).ImageLeft() + h);
}

// With nothing selected, the call only beeps. With one pipe, its two points change places, the
// upstream junction becomes number 2, and the handles are shown because that pipe is the whole
// selection.
TEST_F(Arrange, ReversingPipesNeedsAPipe) {
    WORKMOD::ReverseSelectedPipes(model);
    EXPECT_EQ(answers->beeps, 1);
    buildChain({1, 2}, {10});
    WORKMOD::AddPipeToSelection(model, 1);
    const auto before = vertices(1);
    WORKMOD::ReverseSelectedPipes(model);
    EXPECT_EQ(vertices(1), (std::vector<float>{before[2], before[3], before[0], before[1]}));
    EXPECT_EQ(pipe(1).UpstreamJctLabel, 2);
    EXPECT_TRUE(shell.has("model changed reset"));
    EXPECT_TRUE(fake.has("handles 1"));
}

}  // namespace

namespace {

// As above, a second model beside the fixture's, here for reversing.
class ArrangeASecondModel : public Arrange, protected workspacetest::SecondModel {};

// The selection's indexes name the pipes of the model handed: its pipe turns round, the model in use's stays.
TEST_F(ArrangeASecondModel, ReversingPipesTurnsThoseOfTheModelHanded) {
    buildChain({1, 2}, {10});
    const auto inUse = vertices(1);
    // This pipe has different coordinates from the first model's pipe, so the result shows which
    // of the two was turned.
    workspacetest::appendPipe(pipes, 10, {{0, 0}, {100, 50}});
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::ReverseSelectedPipes(held);
    const CPipe& turned = pipes.Pipes[1];
    ASSERT_EQ(turned.NumVerticies(), 2);
    // The points (0, 0) and (100, 50) must come back in the opposite order, while the first
    // model's pipe keeps its vertices.
    EXPECT_EQ((std::vector<float>{turned.Xwksp(1), turned.Ywksp(1), turned.Xwksp(2), turned.Ywksp(2)}),
              (std::vector<float>{100, 50, 0, 0}));
    EXPECT_EQ(vertices(1), inUse);
}

}  // namespace
