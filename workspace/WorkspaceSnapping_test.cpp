/*
 * Runs the two grid procedures on a small model and checks the resulting positions, beeps,
 * questions and redraws. One fixture sets the grid preferences, and the helpers it inherits add
 * objects and record what the user would see or be asked. Grid points lie at multiples of 480 and
 * a junction snaps by its icon's centre, so the expected left edges are a grid point less 240.
 */
#include "workspace/WorkspaceSnapping.h"

#include <gtest/gtest.h>

#include "workspace/WorkspaceTestSupport.h"
#include "model/pipes/PipesState.h"

namespace snapping_test {

using workspacetest::WorkspaceTest;

// Junctions with 480-unit icons; the 480 grid (GridSize 2).
class Snapping : public WorkspaceTest {
protected:
    Snapping() {
        model.WorkspacePrefs().GridSize = 2;
        model.WorkspacePrefs().GridOn = true;
    }
};

TEST_F(Snapping, IconCentresGoOnTheGridPipeEndsOnTheirJunctionsAndLockedObjectsStay) {
    const int16_t a = addJct(1, 1000, 1100);   // centre 1240, 1340 -> 1440, 1440
    const int16_t b = addJct(2, 5000, 1000);   // centre 5240, 1240 -> 5280, 1440
    const int16_t locked = addJct(3, 9000, 1000);
    jct(locked).Locked = true;
    // The middle vertex 3000, 1900 belongs to no junction and rounds by itself: 6.25 and 3.96 grid
    // steps give 2880, 1920.
    const int16_t p = addPipe(1, {{1240, 1340}, {3000, 1900}, {5240, 1240}});
    pipe(p).UpstreamJctIndex = a;
    pipe(p).DownstreamJctIndex = b;
    const int16_t loose = addPipe(2, {{700, 700}, {2000, 2000}});  // no junctions: its ends go on the grid

    WORKMOD::SnapSelectionToGrid(model, false, false);
    EXPECT_FLOAT_EQ(jct(a).ImageLeft() + 240, 1440);
    EXPECT_FLOAT_EQ(jct(a).ImageTop() + 240, 1440);
    EXPECT_FLOAT_EQ(jct(b).ImageLeft() + 240, 5280);
    EXPECT_FLOAT_EQ(jct(locked).ImageLeft(), 9000);
    EXPECT_EQ(answers->beeps, 1);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(1), 1440);
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(1), 1440);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(2), 2880);
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(2), 1920);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(3), 5280);
    EXPECT_FLOAT_EQ(pipe(loose).Xwksp(1), 480);
    EXPECT_FLOAT_EQ(pipe(loose).Ywksp(2), 1920);
    // The call passed redraw as false, so the moves must not draw anything.
    EXPECT_FALSE(actions.has("redraw 0 0 0"));

    // Snapping off: nothing moves.
    model.WorkspacePrefs().GridOn = false;
    // 1000 puts the centre at 1240, off the grid, so a snap would show even with includeLocked
    // set.
    jct(a).ImageLeft(1000);
    WORKMOD::SnapSelectionToGrid(model, true, true);
    EXPECT_FLOAT_EQ(jct(a).ImageLeft(), 1000);
}

// The current preferences stay at size 2 and on; each row varies only the previous ones. Snapping
// moves the centre from 1240 to 1440, hence the left edge 1200.
TEST_F(Snapping, ChangedGridPreferencesAskBeforeSnapping) {
    const int16_t a = addJct(1, 1000, 1100);
    struct Case {
        int16_t previousSize;
        bool previousOn;
        bool asked;
        platform::MsgBoxResult answer;
        float left;
    } cases[] = {
        {2, true, false, platform::vbYes, 1000},   // nothing changed
        {0, false, true, platform::vbNo, 1000},    // No keeps the positions
        {1, true, true, platform::vbYes, 1200},    // Yes snaps
    };
    for (const Case& c : cases) {
        jct(a).ImageLeft(1000);
        answers->messages.clear();
        if (c.asked) answers->answerMessage(c.answer);
        WorkspacePreferences previous = model.WorkspacePrefs();
        previous.GridSize = c.previousSize;
        previous.GridOn = c.previousOn;
        // Cleared so that the redraw found below belongs to this case; it is expected even when
        // nothing was asked.
        actions.calls.clear();
        WORKMOD::SnapAllToGrid(model, false, previous);
        ASSERT_EQ(answers->messages.size(), c.asked ? 1u : 0u) << c.previousSize;
        if (c.asked) {
            EXPECT_EQ(answers->lastMessage(), "Snap all current pipes and junctions to the grid?");
        }
        EXPECT_FLOAT_EQ(jct(a).ImageLeft(), c.left) << c.previousSize;
        EXPECT_TRUE(actions.has("redraw 0 0 0"));
    }
}

}  // namespace snapping_test
