#include "files/Model.h"
#include "ui/workspace/WorkspaceFormTestSupport.h"
#include "ui/workspace/WorkspaceLabels.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/CPipe.h"
#include "ui/common/DialogLinks.h"
#include "workspace/WorkspaceModule.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace platform::ui;
using workspaceformtest::WorkspaceFormTest;
using PipeDrawing = WorkspaceFormTest;

class VertexDragging : public WorkspaceFormTest {
protected:
    // Selects the pipe and drags the handle of one vertex (0-based handle index) to a point.
    void dragVertex(int16_t p, int handle, float x, float y, int shift = 0) {
        WORKMOD::SelectSingleObject(OpenModel(), static_cast<int16_t>(-p), 0);
        Image& h = form->IMG_Handle[handle];
        // The handle stands centred on its vertex (the view at 100 %, its corner at the workspace's).
        h.Move(static_cast<int>(pipe(p).Xwksp(static_cast<int16_t>(handle + 1))) - WORKMOD::kHandleHalfTwips,
               static_cast<int>(pipe(p).Ywksp(static_cast<int16_t>(handle + 1))) - WORKMOD::kHandleHalfTwips);
        const float dx = x - static_cast<float>(h.left() + WORKMOD::kHandleHalfTwips),
                    dy = y - static_cast<float>(h.top() + WORKMOD::kHandleHalfTwips);
        press(h, 0, 0, shift);
        moveTo(h, dx / 2, dy / 2, shift);
        // The handle moved with the mouse: the release offset is measured from its new place.
        release(h, dx / 2, dy / 2, shift);
    }
};

TEST_F(PipeDrawing, AClickWithoutMovingCreatesNoPipeAndFreesItsNumber) {
    form->ToolboxPipeButtonState(1);
    press(form->PIC_Workspace, 2000, 2000);
    EXPECT_EQ(model.PipeList().NumPipes, 1);  // the pipe exists from the press on
    release(form->PIC_Workspace, 2000, 2000);
    EXPECT_EQ(model.PipeList().NumPipes, 0);
    EXPECT_EQ(model.PipeList().Pipes.size(), 1u);
    EXPECT_EQ(WORKMOD::GetNextFreePipeNumber(OpenModel(), -1), 1);
    EXPECT_EQ(form->ToolboxPipeButtonState(), 0);
    EXPECT_EQ(form->WorkspaceMode(), 0);
}

TEST_F(PipeDrawing, ShiftKeepsASegmentHorizontalOrVertical) {
    form->ToolboxPipeButtonState(2);
    drag(1000, 1000, 3000, 1300, vbShiftMask);
    drag(1000, 4000, 1100, 7000, vbShiftMask);
    ASSERT_EQ(model.PipeList().NumPipes, 2);
    EXPECT_FLOAT_EQ(pipe(1).Ywksp(2), 1000);
    EXPECT_FLOAT_EQ(pipe(1).Xwksp(2), 3000);
    EXPECT_FLOAT_EQ(pipe(2).Xwksp(2), 1000);
    EXPECT_FLOAT_EQ(pipe(2).Ywksp(2), 7000);
}

TEST_F(PipeDrawing, EscKeepsTheRubberBandUntilTheRelease) {
    form->ToolboxPipeButtonState(1);
    press(form->PIC_Workspace, 1000, 1000);
    form->user().key(vbKeyEscape);
    EXPECT_TRUE(form->DragCancel);
    const size_t before = form->Surface.items().size();
    moveTo(form->PIC_Workspace, 3000, 1000);
    EXPECT_GT(form->Surface.items().size(), before);
    release(form->PIC_Workspace, 3000, 1000);
    EXPECT_EQ(model.PipeList().NumPipes, 1);
}

TEST_F(VertexDragging, AMiddleVertexGoesToARightAngleCornerUnlessItsNeighboursStandOneAboveTheOther) {
    const int16_t p = line(1, {{0, 0}, {1000, 500}, {2000, 2000}});
    dragVertex(p, 1, 1000, 100, vbShiftMask);
    EXPECT_FLOAT_EQ(pipe(p).Xwksp(2), 2000);
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(2), 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 7);

    const int16_t q = line(2, {{5000, 0}, {6000, 1000}, {5000, 2000}});
    dragVertex(q, 1, 6400, 1200, vbShiftMask);
    EXPECT_FLOAT_EQ(pipe(q).Xwksp(2), 6400);
    EXPECT_FLOAT_EQ(pipe(q).Ywksp(2), 1200);
}

TEST_F(VertexDragging, AVertexDroppedOnItsNeighbourIsMovedOffAndOneBeyondTheEdgeIsClamped) {
    const int16_t p = line(1, {{1000, 1000}, {3000, 1000}});
    dragVertex(p, 1, 1000, 1000);
    EXPECT_GE(std::fabs(pipe(p).Xwksp(2) - 1000), WORKMOD::GetQuarterIconSize());
    EXPECT_GE(std::fabs(pipe(p).Ywksp(2) - 1000), WORKMOD::GetQuarterIconSize());

    const int16_t q = line(2, {{5000, 5000}, {8000, 5000}});
    dragVertex(q, 1, -600, 7000);
    EXPECT_FLOAT_EQ(pipe(q).Xwksp(2), 0);
    EXPECT_FLOAT_EQ(pipe(q).Ywksp(2), 7000);
}

TEST_F(VertexDragging, TheUndoTextHoldsTheVertexBeforeTheDrag) {
    const int16_t p = line(1, {{1000, 1000}, {3000, 1000}});
    const std::string before = WORKMOD::BuildPipePositionRecord(model, p);
    dragVertex(p, 1, 3000, 4000);
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(2), 4000);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 7);
    EXPECT_EQ(WORKMOD::WorkspaceState().RedoFlag, 0);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoString, "NumberOfJunctions=0\r\nNumberOfPipes=1\r\n" + before + "\r\nNumberOfAnnotations= 0");
    EXPECT_NE(WORKMOD::BuildPipePositionRecord(model, p), before);
}

// A person who double-clicks the icon of a junction at an end of the selected pipe presses that end's handle first,
// which stands over the icon. A handle pressed and let go in place drags nothing: no question about the results, no
// undo step. Over an icon the click is the icon's: its junction alone is selected, so that the double-click that
// follows opens the junction; at a free end the pipe stays selected with its handles.
TEST_F(VertexDragging, AHandleClickedInPlaceAsksNothingAndOverAnIconSelectsThatJunction) {
    struct CountingShell : DialogLinks::Shell {
        int asked = 0;
        int16_t ConfirmClearResults(const Model&) override {
            ++asked;
            return 0;
        }
    } dialogShell;
    Link<DialogLinks::Shell>::Scoped link{&dialogShell};
    const float half = WORKMOD::GetJctIconSize(WORKMOD::kWorkspaceWindow, false) / 2;
    const int16_t tank = icon(code(JctTypeCode::Tank), 1, 1000, 1000);
    const int16_t fromTank = line(1, {{1000 + half, 1000 + half}, {5000, 1000 + half}});
    const int16_t loose = line(2, {{1000, 6000}, {5000, 6000}});
    struct Case {
        int16_t pipe;
        int handle;
        int16_t selectedJct;  // 0: the pipe stays selected
    };
    for (const Case& c : {Case{fromTank, 0, tank}, Case{fromTank, 1, 0}, Case{loose, 0, 0}}) {
        SCOPED_TRACE("pipe " + std::to_string(c.pipe) + ", handle " + std::to_string(c.handle));
        WORKMOD::WorkspaceState().UndoFlag = 2;
        const std::string before = WORKMOD::BuildPipePositionRecord(model, c.pipe);
        dragVertex(c.pipe, c.handle, pipe(c.pipe).Xwksp(static_cast<int16_t>(c.handle + 1)),
                   pipe(c.pipe).Ywksp(static_cast<int16_t>(c.handle + 1)));
        EXPECT_EQ(dialogShell.asked, 0);
        EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 2);
        EXPECT_EQ(WORKMOD::BuildPipePositionRecord(model, c.pipe), before);
        EXPECT_EQ(form->WorkspaceMode(), 0);
        if (c.selectedJct > 0) {
            EXPECT_TRUE(jct(c.selectedJct).Selected);
            EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 1);
            EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 0);
        } else {
            EXPECT_EQ(WORKMOD::WorkspaceState().NumSelectedJcts, 0);
            ASSERT_EQ(WORKMOD::WorkspaceState().NumSelectedPipes, 1);
            EXPECT_EQ(WORKMOD::WorkspaceState().SelectedPipes[1], c.pipe);
        }
    }
    // A handle dragged away still asks, and is a step to undo.
    dragVertex(loose, 1, 5000, 7000);
    EXPECT_EQ(dialogShell.asked, 1);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 7);
}

TEST_F(VertexDragging, ALockedPipeBeepsAndKeepsItsVertex) {
    const int16_t p = line(1, {{1000, 1000}, {3000, 1000}});
    pipe(p).Locked = CPipe::kPipeLocked;
    const int beeps = answers->beeps;
    dragVertex(p, 1, 3000, 4000);
    EXPECT_EQ(answers->beeps, beeps + 1);
    EXPECT_EQ(answers->lastMessage(), "This pipe is locked to the Workspace. To move the pipe first unlock it.");
    EXPECT_FLOAT_EQ(pipe(p).Ywksp(2), 1000);
    EXPECT_EQ(form->WorkspaceMode(), 0);
}

}  // namespace

namespace {

TEST_F(PipeDrawing, APipeStartedWhenTheWindowLosesActivationIsNotLeftHalfMade) {
    form->ToolboxPipeButtonState(1);
    press(form->PIC_Workspace, 2000, 2000);
    ASSERT_EQ(model.PipeList().NumPipes, 1);
    form->raise(Event::Deactivate);
    EXPECT_EQ(model.PipeList().NumPipes, 0);
    EXPECT_EQ(form->WorkspaceMode(), 0);
    release(form->PIC_Workspace, 4000, 2000);
    EXPECT_EQ(model.PipeList().NumPipes, 0);
    EXPECT_EQ(WORKMOD::GetNextFreePipeNumber(OpenModel(), -1), 1);
}

}  // namespace
