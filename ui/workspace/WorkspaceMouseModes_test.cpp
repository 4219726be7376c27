/*
 * Plays mouse and keyboard input into the workspace form and checks the outcome in the model, in
 * the outlines drawn and in the dialogs that open. The tests share one fixture type under several
 * names; its helpers place junctions and pipes, and its recorders hold the surface calls and beeps
 * that the assertions read. Where a dialog is expected, a handler goes onto a TestScript before
 * the input that opens it, and that handler has to press a button so the modal call returns.
 * Values wanted from a dialog are copied out inside the handler and compared afterwards.
 */
#include "ui/workspace/WorkspaceFormTestSupport.h"

#include "files/Model.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/dialogs/junction/TankForm.h"
#include "ui/dialogs/pipe/PipeForm.h"
#include "ui/dialogs/valve/ValveForm.h"

#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/PipesState.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace platform::ui;
using workspaceformtest::WorkspaceFormTest;
using MouseModes = WorkspaceFormTest;
using Opening = WorkspaceFormTest;

// The smallest and largest x of the outlines drawn on the surface.
std::pair<double, double> drawnXRange(const platform::canvas::Canvas& surface) {
    // The limits start inverted, so the first point replaces both. With nothing drawn the result
    // stays 1e9 and -1e9, which fails a comparison with a real position instead of passing by
    // chance.
    double low = 1e9, high = -1e9;
    for (const auto& item : surface.items())
        for (const auto& point : item.points) {
            low = std::min(low, point.x);
            high = std::max(high, point.x);
        }
    return {low, high};
}

TEST_F(MouseModes, AMovedSelectionStopsAtTheLeftEdge) {
    const int16_t j = icon(2, 1, 100, 1000);
    Image& image = form->IMG_Junction[jct(j).ImageIndex];
    // The press at 240 in an icon at 100 puts the anchor at x 340. A free move to -2000 would
    // carry the outline to 100 - 2340 = -2240. The move's y of 1240 equals 1000 + 240, so the drag
    // is purely horizontal.
    press(image, 240, 240);
    EXPECT_EQ(form->WorkspaceMode(), 3);
    EXPECT_TRUE(jct(j).Selected);
    moveTo(form->PIC_Workspace, -2000, 1240);
    EXPECT_DOUBLE_EQ(drawnXRange(form->Surface).first, 0.0) << "the outline stops at the edge";
    release(form->PIC_Workspace, -2000, 1240);
}

TEST_F(MouseModes, PanningWithOnlyTheVerticalBarLimitsOnlyTheVerticalOffset) {
    icon(2, 1, 1000, 1000);
    form->VSC_Workspace.setVisible(true);
    form->VSC_Workspace.setMax(100);
    form->HSC_Workspace.setVisible(false);
    form->WorkspaceMode(10);
    // The drag is set up by hand instead of by a press. From 5000, 5000 to 1000, 9000 is 4000 left
    // and 4000 down, so an outline free in both directions would start at -3000, 5000.
    form->AnchorX = 5000;
    form->AnchorY = 5000;
    form->FirstMove = true;
    moveTo(form->PIC_Workspace, 1000, 9000);
    // The vertical bar at 0 cannot scroll up: no vertical offset; the horizontal one is free.
    EXPECT_DOUBLE_EQ(drawnXRange(form->Surface).first, 1000.0 - 4000.0);
    // The lowest y must still be the icon's own top of 1000, which shows that no part of the 4000
    // downwards was applied.
    double lowY = 1e9;
    for (const auto& item : form->Surface.items())
        for (const auto& point : item.points) lowY = std::min(lowY, point.y);
    EXPECT_DOUBLE_EQ(lowY, 1000.0);
}

TEST_F(MouseModes, TheLockToolBeepsOnTheFirstMoveAndEndsTheDrag) {
    const int16_t j = icon(2, 1, 1000, 1000);
    Image& image = form->IMG_Junction[jct(j).ImageIndex];
    press(image, 100, 100);
    // Set after the press, so that the drag has already begun and it is the move that meets the
    // lock.
    WORKMOD::WorkspaceState().LockToolState = 1;
    const int beeps = answers->beeps;
    moveTo(form->PIC_Workspace, 3000, 3000);
    EXPECT_EQ(answers->beeps, beeps + 1);
    EXPECT_EQ(form->WorkspaceMode(), 0);
    EXPECT_TRUE(surface.has("redraw 0 0 0 status"));
    // A failed EXPECT does not leave the test, so this line is reached either way and the lock
    // does not stay on in the shared state.
    WORKMOD::WorkspaceState().LockToolState = 0;
}

TEST_F(MouseModes, AReleaseAtThePressPointMovesNothingAnyOtherDropsTheSelection) {
    const int16_t j = icon(2, 1, 1000, 1000);
    Image& image = form->IMG_Junction[jct(j).ImageIndex];
    press(image, 100, 100);
    release(image, 100, 100);
    // rfind with position 0 matches at the start of the string, so this counts the calls that
    // begin with "drop".
    EXPECT_EQ(std::count_if(surface.calls.begin(), surface.calls.end(), [](const std::string& c) { return c.rfind("drop", 0) == 0; }), 0);
    EXPECT_EQ(form->WorkspaceMode(), 0);
    press(image, 100, 100);
    moveTo(image, 400, 300);
    release(image, 400, 300);
    // The release point is relative to the icon: 1000 + 400 and 1000 + 300 give 1400 1300 on the
    // surface.
    EXPECT_TRUE(surface.has("drop 1400 1300"));
}

TEST_F(MouseModes, EscThenReleaseMovesNothing) {
    const int16_t j = icon(2, 1, 1000, 1000);
    Image& image = form->IMG_Junction[jct(j).ImageIndex];
    press(image, 100, 100);
    moveTo(form->PIC_Workspace, 2000, 2000);
    form->user().key(vbKeyEscape);
    moveTo(form->PIC_Workspace, 2500, 2500);
    EXPECT_EQ(form->WorkspaceMode(), 0);
    // Relative to the icon at 1000, 1000 this release is at 2500, 2500, the point the drop would
    // name if the drag were still alive after Esc.
    release(image, 1500, 1500);
    EXPECT_FALSE(surface.has("drop 2500 2500"));
    EXPECT_FLOAT_EQ(jct(j).ImageLeft(), 1000);
}

// Adds a visible label to one junction. Element 1 of the label array is loaded by hand, and its
// tag "5" matches the second argument given to icon(), which ties the label to that junction.
class Labels : public WorkspaceFormTest {
protected:
    Labels() {
        j = icon(2, 5, 1000, 1000);
        form->LBL_Objects.load(1);
        label().setTag("5");
        label().Move(1000, 1600, 600, 200);
        label().setVisible(true);
    }
    Label& label() { return form->LBL_Objects[1]; }
    int16_t j = 0;
};

TEST_F(Labels, APlainPressTakesTheLabelUnlessShiftIsAskedFor) {
    press(label(), 100, 50);
    EXPECT_TRUE(jct(j).Selected);
    EXPECT_FALSE(surface.has("surface down 1 0"));
    // The first press left the junction selected. Without clearing that, the later check that a
    // plain press selects nothing could not hold.
    WORKMOD::DeselectAllObjects(OpenModel(), 0);

    // With this preference on, the roles change: a plain press passes through to the surface, and
    // Shift is needed to take the label.
    model.PipeGroups().WorkspacePrefs.UseShiftForLabels = true;
    press(label(), 100, 50);
    EXPECT_TRUE(surface.has("surface down 1 0")) << "the press goes to what lies under the label";
    EXPECT_FALSE(jct(j).Selected);
    press(label(), 100, 50, vbShiftMask);
    EXPECT_TRUE(jct(j).Selected);
}

TEST_F(Labels, ALabelDroppedOnItselfStaysAndOneDroppedOnTheSurfaceMoves) {
    press(label(), 100, 50);
    EventArgs onItself;
    // The drop is raised directly with the label as its source, at the same 100, 50 where it was
    // pressed, so the label has not travelled and keeps its default place.
    onItself.source = &label();
    onItself.x = 100;
    onItself.y = 50;
    label().raise(Event::DragDrop, onItself);
    EXPECT_TRUE(jct(j).WSLabelDefaultLocation);
    EXPECT_EQ(WORKMOD::GetNumSelectedObjects(), 0);
    EXPECT_EQ(shell.changes, 1);

    press(label(), 100, 50);
    EventArgs onSurface;
    onSurface.source = &label();
    onSurface.x = 3100;
    onSurface.y = 2050;
    form->PIC_Workspace.raise(Event::DragDrop, onSurface);
    EXPECT_FALSE(jct(j).WSLabelDefaultLocation);
    // The label was held at 100, 50, so a drop at 3100, 2050 puts its corner at 3000, 2000. The
    // stored position is relative to the junction at 1000, 1000, which leaves 2000 and 1000.
    EXPECT_FLOAT_EQ(jct(j).LabelX, 3000 - 1000);
    EXPECT_FLOAT_EQ(jct(j).LabelY, 2000 - 1000);
}

TEST_F(Opening, HitTestsAtZoomOneFindPipesWithinFourPixelsAndTheHigherIndexFirst) {
    line(1, {{0, 1000}, {4000, 1000}});
    // One pixel is 15 units here, so the limit of four pixels is 60: a point 45 below the pipe
    // hits it and one 75 below misses.
    EXPECT_EQ(form->FindPipeAtPoint(2000, 1000 + 3 * 15), 1);
    EXPECT_EQ(form->FindPipeAtPoint(2000, 1000 + 5 * 15), 0);
    // The second pipe crosses the first at 2000, 1000. Both are at distance zero there, so the
    // index decides, until pipe 2 is hidden and pipe 1 is found again.
    line(2, {{2000, 0}, {2000, 3000}});
    EXPECT_EQ(form->FindPipeAtPoint(2000, 1000), 2);
    pipe(2).ShowOnWorkspace = 0;
    EXPECT_EQ(form->FindPipeAtPoint(2000, 1000), 1);

    const int16_t boxed = addJct(3, 6000, 6000, 2);
    jct(boxed).ShowOnWorkspace = 9;
    // The box runs from 6000 to 6480 with both ends counted, so 6480 is the last hit and 6481 the
    // first miss.
    EXPECT_EQ(form->FindJctAtPoint(6480, 6480), boxed) << "edges included";
    EXPECT_EQ(form->FindJctAtPoint(6481, 6000), 0);
    jct(boxed).ShowOnWorkspace = 5;
    EXPECT_EQ(form->FindJctAtPoint(6100, 6100), 0) << "icon pictures answer their own events";
}

TEST_F(Opening, EnterWithAPipeAndAJunctionSelectedDoesNothing) {
    TestScript script;
    line(1, {{0, 1000}, {4000, 1000}});
    const int16_t j = icon(2, 1, 0, 0);
    // One pipe and one junction together leave no single object for Enter to open, so both
    // opened-index values stay 0.
    WORKMOD::AddPipeToSelection(model, 1);
    WORKMOD::AddJctToSelection(model, j);
    form->user().pressEnter();
    EXPECT_EQ(form->WorkspacePipeIndexValue, 0);
    EXPECT_EQ(form->WorkspaceJctIndexValue, 0);
    EXPECT_TRUE(script.done());
}

TEST_F(Opening, ThePipeDialogStandsAboveAPipeNearTheBottomAndEndsAtTheRightEdge) {
    // The forms' unit lists fill from the families of the model they are handed: the open one.
    Units::BuildUnitFamilies(OpenModel().ModelUnits());
    // Screen metrics are set for this scope, so the expected position does not hang on the machine
    // that runs the test.
    ScopedScreen screenMetrics(ScreenMetrics{});
    TestScript script;
    const Screen& s = screen();
    line(1, {{27000, 15000}, {29000, 15000}});
    int placedLeft = -1, placedTop = -1, width = 0, height = 0;
    script.onModal<PipeForm>([&](PipeForm& f) {
        placedLeft = f.left();
        placedTop = f.top();
        width = f.width();
        height = f.height();
        f.BTN_Cancel.user().click();
    });
    form->LIN_Pipe_DblClick(0, 0, 1);
    // At the size the dialog was laid out to, not at a size fixed beforehand.
    EXPECT_GT(width, 5000);
    EXPECT_GT(height, 3000);
    // The pipe lies too far right for the dialog to fit beside it, so the dialog is pushed back
    // until its right edge meets the screen's.
    EXPECT_EQ(placedLeft, s.width() - width);
    // The dialog's bottom edge stands one icon height above the pipe at y 15000.
    EXPECT_EQ(placedTop, 15000 - height - form->IMG_Junction[0].height());
    EXPECT_TRUE(script.done());
}

}  // namespace

namespace {

using workspaceformtest::WorkspaceFormTest;
using OpeningRoutes = WorkspaceFormTest;

TEST_F(OpeningRoutes, EnterWithOneJunctionSelectedGoesToItsDialog) {
    TestScript script;
    const int16_t j = icon(8, 1, 0, 0);
    WORKMOD::SelectSingleObject(OpenModel(), j, 0);
    int16_t opened = 0;
    script.onModal<ValveForm>([&](ValveForm& f) {
        opened = f.CurrentJctIndex;
        f.BTN_Cancel.user().click();
    });
    form->user().pressEnter();
    EXPECT_TRUE(script.done()) << "the junction opener was reached for the selected valve";
    EXPECT_EQ(opened, j);
    EXPECT_EQ(form->WorkspaceJctIndexValue, 0);
}

TEST_F(OpeningRoutes, ADoubleClickOnTheSurfaceOpensThePipeUnderTheLastPress) {
    // The forms' unit lists fill from the families of the model they are handed: the open one.
    Units::BuildUnitFamilies(OpenModel().ModelUnits());
    TestScript script;
    line(1, {{1000, 1000}, {5000, 1000}});
    int16_t opened = 0;
    script.onModal<PipeForm>([&](PipeForm& f) {
        opened = f.CurrentPipeIndex;
        f.BTN_Cancel.user().click();
    });
    // The double-click below carries no position, so the pipe has to come from this press. It is
    // 30 units under the line at y 1000, which is two pixels and within reach.
    press(form->PIC_Workspace, 3000, 1030);
    release(form->PIC_Workspace, 3000, 1030);
    form->PIC_Workspace.raise(Event::DblClick);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(form->WorkspaceMode(), 0);
    EXPECT_TRUE(script.done());
}

TEST_F(OpeningRoutes, AMovedLabelAsksWhetherToOpenTheObjectOrPutTheLabelBack) {
    TestScript script;
    const int16_t j = icon(2, 5, 1000, 1000);
    // The question appears for a label that has been moved. The test sets the flag directly
    // instead of dragging the label first.
    jct(j).WSLabelDefaultLocation = false;
    form->LBL_Objects.load(1);
    form->LBL_Objects[1].setTag("5");
    form->LBL_Objects[1].setVisible(true);
    std::vector<std::string> options;
    script.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& f) {
        EXPECT_EQ(f.caption(), "Action");
        EXPECT_EQ(f.HelpID(), 564);
        options = {f.OPT_GeneralOptions[0].caption(), f.OPT_GeneralOptions[1].caption()};
        // Opening the object is the choice already marked, so the test has to pick the other one
        // before OK.
        EXPECT_TRUE(f.OPT_GeneralOptions[0].value());
        f.OPT_GeneralOptions[1].user().click();
        f.BTN_OK.user().click();
    });
    form->LBL_Objects[1].raise(Event::DblClick);
    EXPECT_EQ(options, (std::vector<std::string>{"Open Junction Specifications Window", "Move Junction Label to Default Location"}));
    EXPECT_TRUE(jct(j).WSLabelDefaultLocation);
    EXPECT_EQ(WORKMOD::GetNumSelectedObjects(), 0);
    EXPECT_TRUE(script.done());
}

TEST_F(OpeningRoutes, ClosingTheWindowOnlyMinimisesIt) {
    // The close is refused: the form stays loaded and goes to the minimised state instead.
    EXPECT_FALSE(form->user().close());
    EXPECT_TRUE(form->isLoaded());
    EXPECT_EQ(form->windowState(), vbMinimized);
}

}  // namespace

namespace {

TEST_F(OpeningRoutes, ADoubleClickOnATankIconOpensTheTankDialog) {
    // The forms' unit lists fill from the families of the model they are handed: the open one.
    Units::BuildUnitFamilies(OpenModel().ModelUnits());
    TestScript script;
    const int16_t j = icon(2, 6, 1000, 1000);
    int16_t opened = 0;
    script.onModal<TankForm>([&](TankForm& f) {
        opened = f.CurrentJctIndex;
        f.BTN_Cancel.user().click();
    });
    form->IMG_Junction[jct(j).ImageIndex].raise(Event::DblClick);
    EXPECT_EQ(opened, j);
    // After Cancel the opened index is back at 0 and the undo flag is still 0, so looking at a
    // tank leaves nothing to undo.
    EXPECT_EQ(form->WorkspaceJctIndexValue, 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    EXPECT_TRUE(script.done());
}

}  // namespace
