/*
 * Exercises the drawing surface with simulated presses, drags and keys, and checks the mode,
 * selection, view and undo state that result. The fixture replaces the clock, so double-click
 * timing depends on a variable and not on the speed of the test. Several tests look at the state
 * between press and release, because the two halves set different things. Where a test sets
 * Selected by hand, it rebuilds the selection lists before sending input.
 */
#include "files/Model.h"
#include "ui/workspace/WorkspaceAtWorkTestSupport.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;
using workspaceworktest::AtWorkTest;

double surfaceClockNow = 100.0;
double surfaceClock() { return surfaceClockNow; }

// The time is kept outside the fixture, so the constructor puts it back to 100 and one test's
// steps do not carry over into the next.
class Surface : public AtWorkTest {
protected:
    Surface() {
        work.Clock = &surfaceClock;
        surfaceClockNow = 100.0;
    }
    void click(float x, float y, int shift = 0) {
        press(form->PIC_Workspace, x, y, shift);
        release(form->PIC_Workspace, x, y, shift);
    }
};

TEST_F(Surface, APipeIsHitBeforeABoxJunctionAndTheHigherPipeBeforeTheLower) {
    box(1, 1000, 1000);
    line(1, {{500, 1200}, {3000, 1200}});
    line(2, {{500, 1210}, {3000, 1210}});
    // The point lies exactly on pipe 1, 10 units from pipe 2 and inside the junction's square.
    // Pipe 2 still wins, so the higher number counts for more than the smaller distance.
    press(form->PIC_Workspace, 1200, 1200);
    EXPECT_TRUE(pipe(2).Selected);
    EXPECT_FALSE(pipe(1).Selected);
    EXPECT_FALSE(jct(1).Selected);
    EXPECT_EQ(form->WorkspaceMode(), 3);
}

TEST_F(Surface, AJunctionShownAsAnIconIsNotFoundByTheSurface) {
    const int16_t j = icon(code(JctTypeCode::Branch), 1, 1000, 1000);
    click(1100, 1100);
    // The press lands where the icon stands, but icons take presses on their own image and the
    // surface search passes them over.
    EXPECT_FALSE(jct(j).Selected);
    const int16_t b = box(2, 3000, 1000);
    click(3000, 1000);  // the square's edge counts
    EXPECT_TRUE(jct(b).Selected);
}

TEST_F(Surface, ShiftTogglesAndEmptyingTheSelectionLeavesModeZero) {
    const int16_t a = box(1, 1000, 1000);
    const int16_t b = box(2, 3000, 1000);
    click(1100, 1100);
    // Press and release are sent separately here so that mode 5 can be seen before the release
    // ends it.
    press(form->PIC_Workspace, 3100, 1100, vbShiftMask);
    EXPECT_EQ(form->WorkspaceMode(), 5);
    EXPECT_TRUE(jct(a).Selected && jct(b).Selected);
    release(form->PIC_Workspace, 3100, 1100, vbShiftMask);
    press(form->PIC_Workspace, 1100, 1100, vbShiftMask);
    EXPECT_FALSE(jct(a).Selected);
    EXPECT_EQ(form->WorkspaceMode(), 5);
    release(form->PIC_Workspace, 1100, 1100, vbShiftMask);
    press(form->PIC_Workspace, 3100, 1100, vbShiftMask);
    // The last object has been toggled off, so the press itself already returns to mode 0.
    EXPECT_EQ(WORKMOD::GetNumSelectedObjects(), 0);
    EXPECT_EQ(form->WorkspaceMode(), 0);
    release(form->PIC_Workspace, 3100, 1100, vbShiftMask);
    // Shift on empty space keeps a selection; a plain press there clears it.
    click(1100, 1100);
    click(9000, 9000, vbShiftMask);
    EXPECT_TRUE(jct(a).Selected);
    click(9000, 9000);
    EXPECT_FALSE(jct(a).Selected);
}

TEST_F(Surface, AQuickSecondPressOnAPipeOnlyRecordsThePoint) {
    line(1, {{500, 1200}, {3000, 1200}});
    press(form->PIC_Workspace, 1000, 1200);
    release(form->PIC_Workspace, 1000, 1200);
    // Clearing the selection by hand means that a Selected flag after the next press can come from
    // that press alone.
    WORKMOD::DeselectAllObjects(OpenModel(), 0);
    surfaceClockNow += 0.1;  // a quarter of the 0.5 s double-click time has not passed
    press(form->PIC_Workspace, 1000, 1200);
    EXPECT_FALSE(pipe(1).Selected);
    EXPECT_FLOAT_EQ(form->AnchorX, 1000);
    // The clock is now at 101.1. The quick press did not renew the recorded time of 100, so 1.1 s
    // have passed and the press selects again.
    surfaceClockNow += 1;
    press(form->PIC_Workspace, 1000, 1200);
    EXPECT_TRUE(pipe(1).Selected);
}

TEST_F(Surface, TheRubberBandSelectsDeselectsOrTogglesAndCtrlKeepsTheTool) {
    const int16_t a = box(1, 1000, 1000);
    const int16_t b = box(2, 3000, 1000);
    struct Step {
        int shift;
        bool aAfter, bAfter;
    };
    // The band holds both junctions; b starts selected.
    jct(b).Selected = true;
    // The flag was set directly, so the lists and counts have to be rebuilt from it.
    WORKMOD::BuildSelectionLists(OpenModel());
    // The steps build on each other. Alt turns a on and b off, which shows that it toggles; no key
    // selects both; Shift takes both out; Ctrl with Alt toggles both back on.
    const Step steps[] = {{vbAltMask, true, false}, {0, true, true}, {vbShiftMask, false, false}, {vbCtrlMask + vbAltMask, true, true}};
    for (const Step& s : steps) {
        // A band without Ctrl releases the button, so it is pressed again before each step.
        form->ToolboxSelectionButtonState(1);
        jct(b).Selected = s.shift == vbAltMask ? true : jct(b).Selected;
        drag(500, 500, 5000, 3000, s.shift);
        EXPECT_EQ(jct(a).Selected, s.aAfter) << s.shift;
        EXPECT_EQ(jct(b).Selected, s.bAfter) << s.shift;
    }
    form->ToolboxSelectionButtonState(1);
    // Ctrl alone keeps both the mode and the button, so the plain drag below needs no new button
    // press and then ends the tool.
    drag(500, 500, 5000, 3000, vbCtrlMask);
    EXPECT_EQ(form->WorkspaceMode(), 4);
    EXPECT_EQ(form->ToolboxSelectionButtonState(), 1);
    drag(500, 500, 5000, 3000, 0);
    EXPECT_EQ(form->WorkspaceMode(), 0);
    EXPECT_EQ(form->ToolboxSelectionButtonState(), 0);
}

TEST_F(Surface, TheZoomBoxSetsTheZoomFromTheBox) {
    struct Case {
        float x1, y1, x2, y2;
        int shift;
        int32_t percent;
    };
    // The picture measures 12000 by 9000. In the second case the ratios are 12 and 18, so the cap
    // decides. In the third the height gives 0.0918, which is below 1 and rounds to 9 %.
    const Case cases[] = {
        {1000, 1000, 7000, 5500, 0, 200},   // 12000/6000 and 9000/4500: 200 %
        {1000, 1000, 2000, 1500, 0, 200},   // capped at 200 %
        {1000, 1000, 1000, 99000, 0, 9},    // zero width: rx 1, ry 9000/98000
        {1000, 1000, 2000, 1500, vbShiftMask, 100},
    };
    for (const Case& c : cases) {
        // Zoom and picture size are put back for each case, since the expected percentages are
        // worked out from this size.
        WORKMOD::WorkspaceState().WorkspaceView.Zoom = 1.0f;
        form->PIC_Workspace.Move(0, 0, 12000, 9000);
        form->ToolboxZoomSelectButtonState(1);
        // If the button did not lead to mode 8, the drag would test something else, so the test
        // stops here.
        ASSERT_EQ(form->WorkspaceMode(), 8);
        drag(c.x1, c.y1, c.x2, c.y2, c.shift);
        EXPECT_EQ(WORKMOD::ZoomPercent(form->Zoom()), c.percent) << c.x2 << " " << c.y2;
        EXPECT_EQ(form->ToolboxZoomSelectButtonState(), 0);
    }
}

TEST_F(Surface, CtrlDragPansByTheDistance) {
    // Ctrl starts a pan only if a scroll bar is visible. The maximum is raised so that the result
    // of 1250 is not cut off.
    form->HSC_Workspace.setVisible(true);
    form->HSC_Workspace.setMax(5000);
    form->HSC_Workspace.setValue(1000);
    press(form->PIC_Workspace, 5000, 5000, vbCtrlMask);
    EXPECT_EQ(form->WorkspaceMode(), 10);
    release(form->PIC_Workspace, 3000, 5000, vbCtrlMask);
    // 2000 units to the right at 0.125 scroll units each.
    EXPECT_EQ(form->HSC_Workspace.value(), 1250);
    EXPECT_EQ(form->WorkspaceMode(), 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
}

TEST_F(Surface, CursorKeysNudgeByTheGridOrOnePixel) {
    const int16_t j = box(1, 2400, 2400);
    jct(j).Selected = true;
    WORKMOD::BuildSelectionLists(OpenModel());
    struct Case {
        bool gridOn;
        int16_t gridSize;
        float step;
    };
    // Without a grid the step is 15, one pixel in twips. Grid sizes 1, 2 and 3 stand for spacings
    // of 120, 480 and 960.
    const Case cases[] = {{false, 0, 15}, {true, 1, 120}, {true, 2, 480}, {true, 3, 960}};
    for (const Case& c : cases) {
        model.PipeGroups().WorkspacePrefs.GridOn = c.gridOn;
        model.PipeGroups().WorkspacePrefs.GridSize = c.gridSize;
        // This puts the centre at 9600, a multiple of all three spacings, so each case starts on a
        // grid point and one step leads to the next.
        jct(j).ImageLeft(9600 - side() / 2);
        jct(j).ImageTop(2400);
        const float before = jct(j).ImageLeft();
        form->user().key(vbKeyRight);
        if (!c.gridOn) EXPECT_FLOAT_EQ(jct(j).ImageLeft() - before, c.step);
        // On a grid the icon's centre lands on a grid point one step further on.
        else EXPECT_FLOAT_EQ(jct(j).ImageLeft() + side() / 2, 9600 + c.step) << c.gridSize;
        // A nudge goes through the same move as a drag and therefore leaves an undo entry.
        EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 7);
    }
}

// A cursor key with nothing selected moves nothing: the model stays as saved and the undo state as it was.
TEST_F(Surface, ACursorKeyWithNothingSelectedChangesNothing) {
    const int16_t j = box(1, 2400, 2400);
    WORKMOD::BuildSelectionLists(OpenModel());
    const float left = jct(j).ImageLeft(), top = jct(j).ImageTop();
    WORKMOD::WorkspaceState().UndoFlag = 0;
    // The model is marked as saved first, so a move that changed nothing but still marked it would
    // show up.
    OpenModel().Document().ModelSavedFlag(-1);
    for (int key : {vbKeyRight, vbKeyDown, vbKeyLeft, vbKeyUp}) form->user().key(key);
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    EXPECT_FLOAT_EQ(jct(j).ImageLeft(), left);
    EXPECT_FLOAT_EQ(jct(j).ImageTop(), top);
}

TEST_F(Surface, EscRemovesThePipeUnderConstructionAndFreesItsNumber) {
    // The number is noted before the pipe exists and compared after Escape, which shows that the
    // tag was released along with the pipe.
    const int16_t number = WORKMOD::GetNextFreePipeNumber(OpenModel(), -1);
    form->ToolboxPipeButtonState(1);
    // The press alone already creates the pipe, so Escape arrives while it is under construction
    // and before any release.
    press(form->PIC_Workspace, 1000, 1000);
    ASSERT_EQ(model.PipeList().NumPipes, 1);
    form->user().key(vbKeyEscape);
    EXPECT_EQ(model.PipeList().NumPipes, 0);
    EXPECT_EQ(form->ToolboxPipeButtonState(), 0);
    EXPECT_EQ(WORKMOD::GetNextFreePipeNumber(OpenModel(), -1), number);
    // The next press ends the cancelled operation and is otherwise ignored.
    press(form->PIC_Workspace, 2000, 2000);
    EXPECT_FALSE(form->DragCancel);
    EXPECT_EQ(form->WorkspaceMode(), 0);
}

TEST_F(Surface, RightPressesShowPopupsOrTheMenuBand) {
    box(1, 1000, 1000);
    press(form->PIC_Workspace, 1100, 1100, 0, vbRightButton);
    EXPECT_TRUE(form->PopupFlag);
    EXPECT_TRUE(form->Popup().visible());
    release(form->PIC_Workspace, 1100, 1100, 0, vbRightButton);
    EXPECT_FALSE(form->PopupFlag);
    EXPECT_FALSE(form->Popup().visible());
    // Far from the junction nothing is hit, so the shell is asked for its menu band and the test
    // tools record the call.
    press(form->PIC_Workspace, 9000, 9000, 0, vbRightButton);
    EXPECT_EQ(tools.popupBands.size(), 1u);
    model.PipeGroups().WorkspacePrefs.Popup = false;
    press(form->PIC_Workspace, 9000, 9000, 0, vbRightButton);
    // The count stays at 1 because the preference now suppresses the band.
    EXPECT_EQ(tools.popupBands.size(), 1u);
}

TEST_F(Surface, ReleasesReturnToTheModesOfTheTransitionTable) {
    const int16_t j = box(1, 1000, 1000);
    struct Case {
        int16_t mode;
        int shift;
        int16_t after;
    };
    // Modes 2, 5, 6 and 8 end in 0; the wizard stays.
    const Case cases[] = {{5, 0, 0}, {6, 0, 0}, {2, 0, 0}, {9, 0, 9}};
    for (const Case& c : cases) {
        // The mode is set directly and no press is sent, so the result comes from the release
        // alone.
        form->WorkspaceMode(c.mode);
        // Choosing option 1 avoids the branch for option 0, which would show a message box.
        if (c.mode == 9) form->OPT_ObjectRenumber[1].setValue(true);
        release(form->PIC_Workspace, 8000, 8000, c.shift);
        EXPECT_EQ(form->WorkspaceMode(), c.after) << c.mode;
    }
    (void)j;
}

}  // namespace
