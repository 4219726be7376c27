/*
 * Runs the workspace's duplicate operation on small models of tank icons and pipes, and checks
 * where the copies land, which numbers they get, what they connect to and when the request is
 * refused. Except in the last two tests, objects are placed, selected by index, duplicated, and
 * the copies read back at the indexes after the originals. Undo data and the junction limit live
 * in shared workspace state, so the fixture resets them around a test. The last two tests call the
 * placement step alone and shift existing numbers through a dialog.
 */
#include "files/Model.h"
#include "ui/workspace/WorkspaceAtWorkTestSupport.h"

#include "workspace/WorkspaceEdit.h"
#include "platform/ui/TestScript.h"
#include "ui/workspace/DupSpecialForm.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"

#include <gtest/gtest.h>

namespace {

using workspaceworktest::AtWorkTest;

class Duplicate : public AtWorkTest {
protected:
    Duplicate() { WORKMOD::ClearUndoState(); }
    // Runs after a failed ASSERT too, so the limit of 3 set by one test cannot refuse duplications
    // in a later one.
    ~Duplicate() override {
        WORKMOD::WorkspaceState().MaxJunctions = 9999;
        WORKMOD::ClearUndoState();
    }
    // Leaves just the given indexes selected. The Selected flags are set directly, so
    // BuildSelectionLists has to run last to bring the lists in line with them. The old selection
    // is dropped first, because a duplication leaves its copies selected.
    void selectOnly(std::initializer_list<int16_t> jcts, std::initializer_list<int16_t> pipes = {}) {
        WORKMOD::DeselectAllObjects(OpenModel(), 0);
        for (int16_t j : jcts) jct(j).Selected = true;
        for (int16_t p : pipes) pipe(p).Selected = true;
        WORKMOD::BuildSelectionLists(OpenModel());
    }
    // Returns the status the operation writes: 0 for a finished duplication, -1 for a refused one.
    int16_t duplicate(int16_t increment = 0) {
        int16_t status = 0;
        work.DuplicateSelection(false, increment, status);
        return status;
    }
    // 12 pixels of 15 twips.
    static constexpr float kTwelvePixels = 180;
};

TEST_F(Duplicate, TheCopyStandsAnIconAndTwelvePixelsRightAndBelowAndBecomesTheSelection) {
    const int16_t a = icon(code(JctTypeCode::Tank), 1, 1000, 2000);
    selectOnly({a});
    EXPECT_EQ(duplicate(), 0);
    ASSERT_EQ(model.JunctionList().NumJcts, 2);
    // The left edge goes from 1000 to 1000 + side + 180, which leaves a gap of 180 twips between
    // original and copy.
    EXPECT_FLOAT_EQ(jct(2).ImageLeft(), 1000 + side() + kTwelvePixels);
    EXPECT_FLOAT_EQ(jct(2).ImageTop(), 2000 + side() + kTwelvePixels);
    EXPECT_NE(jct(2).Number(), 1);
    EXPECT_TRUE(jct(2).Selected);
    EXPECT_FALSE(jct(1).Selected);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 6);
    EXPECT_EQ(tools.captions[WORKMOD::kToolDuplicate], "D&uplicate Again");
    WORKMOD::UndoLastOperation(OpenModel());
    EXPECT_EQ(model.JunctionList().NumJcts, 1);
}

TEST_F(Duplicate, WithSnappingTheCopysCentreLiesOnTheGrid) {
    model.PipeGroups().WorkspacePrefs.GridOn = true;
    model.PipeGroups().WorkspacePrefs.GridSize = 2;
    const int16_t a = icon(code(JctTypeCode::Tank), 1, 1000, 2000);
    selectOnly({a});
    duplicate();
    // The centre has to lie on the grid, not the corner. Lines are expected every 480 twips, so a
    // centre at 1440 passes and one at 1500 does not.
    const float centreX = jct(2).ImageLeft() + side() / 2, centreY = jct(2).ImageTop() + side() / 2;
    EXPECT_FLOAT_EQ(std::fmod(centreX, 480.0f), 0);
    EXPECT_FLOAT_EQ(std::fmod(centreY, 480.0f), 0);
}

TEST_F(Duplicate, NearTheRightEdgeTheCopyStopsAtTheEdge) {
    // Without a stop the copy's left edge would be at MaxWorkspaceWidth - side - 100 + side + 180,
    // which is 80 past the full width.
    const int16_t a = icon(code(JctTypeCode::Tank), 1, WORKMOD::WorkspaceState().MaxWorkspaceWidth - side() - 100, 2000);
    selectOnly({a});
    duplicate();
    EXPECT_FLOAT_EQ(jct(2).ImageLeft(), WORKMOD::WorkspaceState().MaxWorkspaceWidth - side());
}

TEST_F(Duplicate, AnIncrementAsksForSourcePlusIncrementAndATakenOneGetsTheRegistersNext) {
    const int16_t a = icon(code(JctTypeCode::Tank), 1, 1000, 1000);
    const int16_t b = icon(code(JctTypeCode::Tank), 2, 3000, 1000);
    selectOnly({a, b});
    duplicate(100);
    EXPECT_EQ(jct(3).Number(), 101);
    EXPECT_EQ(jct(4).Number(), 102);
    // Again from the first two, with 101 taken now.
    selectOnly({a, b});
    // Read before duplicating, because the first copy takes this number. The second copy, whose
    // 102 is taken as well, must then get yet another one.
    const int16_t next = WORKMOD::GetNextFreeJctNumber(OpenModel(), -1);
    duplicate(100);
    EXPECT_EQ(jct(5).Number(), next);
    EXPECT_NE(jct(6).Number(), 102);
    EXPECT_NE(jct(6).Number(), next);
}

TEST_F(Duplicate, ACopiedPipeConnectsTheCopiedJunctions) {
    const int16_t a = icon(code(JctTypeCode::Tank), 1, 1000, 1000);
    const int16_t b = icon(code(JctTypeCode::Tank), 2, 4000, 1000);
    const float half = side() / 2;
    // The ends lie at the icon centres, so the update below joins the pipe to junctions 1 and 2
    // before it is copied.
    const int16_t p = line(1, {{1000 + half, 1000 + half}, {4000 + half, 1000 + half}});
    WORKMOD::UpdateAllPipeConnections(OpenModel());
    ASSERT_EQ(pipe(p).UpstreamJctLabel, 1);
    selectOnly({a, b}, {p});
    duplicate();
    ASSERT_EQ(model.PipeList().NumPipes, 2);
    EXPECT_EQ(pipe(2).UpstreamJctLabel, jct(3).Number());
    EXPECT_EQ(pipe(2).DownstreamJctLabel, jct(4).Number());
    EXPECT_EQ(pipe(1).UpstreamJctLabel, 1);
    EXPECT_FLOAT_EQ(pipe(2).Xwksp(1), jct(3).ImageLeft() + half);
}

TEST_F(Duplicate, OneJunctionTooManyIsRefusedAndNothingIsCopied) {
    const int16_t a = icon(code(JctTypeCode::Tank), 1, 1000, 1000);
    const int16_t b = icon(code(JctTypeCode::Tank), 2, 3000, 1000);
    selectOnly({a, b});
    // Two junctions and two copies make 4. The whole request is refused, not cut down to the one
    // copy that would still fit.
    WORKMOD::WorkspaceState().MaxJunctions = 3;
    EXPECT_EQ(duplicate(), -1);
    EXPECT_EQ(model.JunctionList().NumJcts, 2);
    EXPECT_EQ(answers->lastMessage(),
              "This duplication cannot be performed because it will result in more than the maximum allowed junctions on "
              "the Workspace (Max = 3).");
}

TEST_F(Duplicate, PlacementPrefersTheShorterOfRightAndDownElseTheDiagonal) {
    struct Case {
        std::vector<std::pair<float, float>> others;
        float dx, dy;
    };
    const float s = side();
    // Icons that only touch do not cover each other. In the third case a shift of s to the right
    // lands on the second icon and would need 2 * s, while s down is already clear, so down wins.
    const std::vector<Case> cases = {
        {{}, 0, 0},                                  // nothing covered: no shift
        {{{1000, 1000}}, s, s},                      // equal right and down shifts: the diagonal
        {{{1000, 1000}, {1000 + s, 1000}}, 0, s},    // the right is blocked a second time: down
        {{{1000, 1000}, {1000, 1000 + s}}, s, 0},    // the down is blocked a second time: right
        {{{1000 + s / 2, 1000 + s / 2}}, 2 * s, 2 * s},  // a half-covering icon needs two steps each way
    };
    int16_t number = 1;
    for (const Case& c : cases) {
        // Icons of the case before must not block this one, so the model and the image count start
        // afresh; only the junction numbers run on.
        reset();
        WORKMOD::WindowState().NumJctImages = 0;
        const int16_t copy = addJct(number++, 1000, 1000);
        for (const auto& [x, y] : c.others) addJct(number++, x, y);
        selectOnly({copy});
        bool moved = false;
        work.PlaceDuplicates(true, moved);
        EXPECT_EQ(moved, c.dx != 0 || c.dy != 0) << c.others.size();
        EXPECT_FLOAT_EQ(jct(copy).ImageLeft(), 1000 + c.dx) << c.others.size();
        EXPECT_FLOAT_EQ(jct(copy).ImageTop(), 1000 + c.dy) << c.others.size();
    }
}

TEST_F(Duplicate, IncrementedJunctionsIconPicturesCarryTheirNewNumbers) {
    const int16_t a = icon(code(JctTypeCode::Tank), 1, 1000, 2000);
    const int16_t b = icon(code(JctTypeCode::Tank), 2, 3000, 2000);
    const int16_t c = icon(code(JctTypeCode::Tank), 3, 5000, 2000);
    selectOnly({a, b});
    platform::ui::TestScript script;
    script.onModal<DupSpecialForm>([](DupSpecialForm& f) {
        f.CMB_Increment.user().type("10");
        f.BTN_OK.user().click();
    });
    DupSpecialForm dialog(OpenModel());
    dialog.ShowIncrPipeJct();
    // The window renumbers in place, so the indexes stay valid: 1 + 10 = 11 and 2 + 10 = 12. Each
    // picture is found through ImageIndex, and the unselected junction keeps its tag.
    EXPECT_EQ(jct(a).Number(), 11);
    EXPECT_EQ(jct(b).Number(), 12);
    EXPECT_EQ(form->IMG_Junction[jct(a).ImageIndex].tag(), "11");
    EXPECT_EQ(form->IMG_Junction[jct(b).ImageIndex].tag(), "12");
    EXPECT_EQ(form->IMG_Junction[jct(c).ImageIndex].tag(), "3");
}

}  // namespace
