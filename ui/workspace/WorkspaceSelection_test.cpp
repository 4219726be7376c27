/*
 * Drives the form through presses, releases, moves and a deactivation, then reads back its mode,
 * its anchor and the shared WorkspaceState. Icon junctions receive events on their own image,
 * while the double-click guard is tested by moves over the surface picture. The mode is checked
 * together with the selection, because 5 means Shift selecting is under way and 0 means it has
 * ended.
 */
#include "ui/workspace/WorkspaceFormTestSupport.h"

#include "platform/Clock.h"
#include "workspace/WorkspaceState.h"

#include <gtest/gtest.h>

namespace {

using namespace platform::ui;
using workspaceformtest::WorkspaceFormTest;
using IconEvents = WorkspaceFormTest;

TEST_F(IconEvents, ShiftPressesToggleJunctionsInAndOutOfTheSelection) {
    const int16_t a = icon(2, 1, 0, 0);
    const int16_t b = icon(2, 2, 2000, 0);
    press(form->IMG_Junction[jct(a).ImageIndex], 5, 5, vbShiftMask);
    release(form->IMG_Junction[jct(a).ImageIndex], 5, 5, vbShiftMask);
    press(form->IMG_Junction[jct(b).ImageIndex], 5, 5, vbShiftMask);
    // The mode is read before the release, so it is the press itself that switches to Shift
    // selecting.
    EXPECT_EQ(form->WorkspaceMode(), 5);
    EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 2);
    release(form->IMG_Junction[jct(b).ImageIndex], 5, 5, vbShiftMask);
    press(form->IMG_Junction[jct(a).ImageIndex], 5, 5, vbShiftMask);
    EXPECT_FALSE(jct(a).Selected);
    EXPECT_EQ(form->WorkspaceMode(), 5) << "something stays selected";
    release(form->IMG_Junction[jct(a).ImageIndex], 5, 5, vbShiftMask);
    press(form->IMG_Junction[jct(b).ImageIndex], 5, 5, vbShiftMask);
    EXPECT_EQ(WORKMOD::GetNumSelectedObjects(), 0);
    EXPECT_EQ(form->WorkspaceMode(), 0);
}

TEST_F(IconEvents, AtHalfZoomTheIconStandsAtHalfItsPositionAndPressesFindTheWorkspacePoint) {
    WORKMOD::WorkspaceState().WorkspaceView.Zoom = 0.5f;
    const int16_t j = icon(2, 1, 2000, 1000);
    Image& image = form->IMG_Junction[jct(j).ImageIndex];
    EXPECT_EQ(image.left(), 1000);
    EXPECT_EQ(image.top(), 500);
    press(image, 60, 30);
    EXPECT_FLOAT_EQ(form->AnchorX, 2120);
    EXPECT_FLOAT_EQ(form->AnchorY, 1060);

    // A dialog moved the junction: refreshing its icon puts the picture on the new square.
    Link<JctIconPictures>::Scoped pictures(form.get());
    // Moving the junction does not count on the image following; the refresh does that, and 4000
    // at half zoom gives 2000.
    jct(j).ImageLeft(4000);
    Link<JctIconPictures>::get()->RefreshJctIcon(jct(j));
    EXPECT_EQ(image.left(), 2000);
    EXPECT_EQ(image.width(), static_cast<int>(WORKMOD::GetJctIconSize(model, j, WORKMOD::kWorkspaceWindow, true)));
}

TEST_F(IconEvents, TheDoubleClickGuardEndsShiftSelectingWhenAPipePressWasJustNow) {
    // The clock stands still, so no time passes between the recorded pipe press and the move.
    platform::ScopedClock clock(std::make_shared<platform::ManualClock>(platform::LocalTime{2026, 12, 14, 10, 0, 0}));
    line(1, {{0, 0}, {1000, 0}});
    form->WorkspaceMode(5);
    form->LastPipePressTime = platform::Timer();
    moveTo(form->PIC_Workspace, 500, 500);
    EXPECT_EQ(form->WorkspaceMode(), 0);
    form->WorkspaceMode(5);
    // With the guard reset, the same move at the same instant leaves mode 5 alone.
    form->ResetDoubleClickGuard();
    moveTo(form->PIC_Workspace, 500, 500);
    EXPECT_EQ(form->WorkspaceMode(), 5);
}

TEST_F(IconEvents, LosingActivationClearsTheUndoStateAndSwitchesTheToolsOff) {
    form->ToolboxSelectionButtonState(2);
    // Both flags start nonzero so that the zeros below prove they were cleared.
    WORKMOD::WorkspaceState().UndoFlag = 7;
    WORKMOD::WorkspaceState().RedoFlag = 1;
    form->raise(Event::Deactivate);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
    EXPECT_EQ(form->ToolboxSelectionButtonState(), 0);
    EXPECT_EQ(form->WorkspaceMode(), 0);
}

}  // namespace
