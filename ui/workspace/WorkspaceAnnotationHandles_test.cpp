/*
 * Exercises annotations through the workspace's actions and the form's mouse release, then reads
 * back what the form shows and what the annotation stores. The tests that need an annotation
 * create it first in the open model's manager and address it as number 1. The expected places are
 * worked out from the annotation's stored corners and the border width in twips, so they follow
 * the same arithmetic as the drawing and handle code. Controls, handles and picture items are read
 * from the form that the action under test draws on.
 */
#include "ui/workspace/WorkspaceAtWorkTestSupport.h"
#include "workspace/WorkspaceState.h"

#include <gtest/gtest.h>

namespace {

using workspaceworktest::AtWorkTest;
using AnnotationHandles = AtWorkTest;

TEST_F(AnnotationHandles, CornersArePushedOutByHalfTheBorderAndTheLineEndsGetHandlesFourAndFive) {
    CAnnotation& note = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    note.OwnerForm = 1;
    note.X1 = 1000, note.Y1 = 2000, note.X2 = 3000, note.Y2 = 2600;
    note.LineX1 = 3000, note.LineY1 = 2600, note.LineX2 = 4000, note.LineY2 = 3600;
    note.ShowText = true;
    note.ShowTextBox = true;
    note.BorderThickness = 4;
    note.ShowLine = true;
    work.ShowAnnotationHandles(1);
    auto& handles = form->IMG_Handle;
    const int h = handles[0].width() / 2;
    // A border of 4 pixels at 15 twips each is 60 twips wide, so corner handles move out by 30.
    // The line ends have no such offset and only lose half a handle to centre it.
    const int o = 4 * 15 / 2;
    EXPECT_EQ(handles[0].left(), static_cast<int>(note.TrueX1(model)) - o - h);
    EXPECT_EQ(handles[2].top(), static_cast<int>(note.TrueY2(model)) + o - h);
    EXPECT_EQ(handles[4].left(), static_cast<int>(note.TrueLineX1(model)) - h);
    EXPECT_EQ(handles[5].top(), static_cast<int>(note.TrueLineY2(model)) - h);
    for (int i = 0; i <= 5; ++i) EXPECT_TRUE(handles[i].visible()) << i;
    EXPECT_FALSE(handles[6].visible());
    // Showing the handles also selects the annotation; no separate selection call was made above.
    EXPECT_TRUE(note.Selected);
}

TEST_F(AnnotationHandles, AMoveReleaseMovesTheSelectedAnnotationAndShowsItsHandles) {
    CAnnotation& note = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    note.OwnerForm = 1;
    note.X1 = 1000, note.Y1 = 2000, note.X2 = 3000, note.Y2 = 2600;
    note.ShowText = true;
    WORKMOD::AddAnnotationToSelection(OpenModel(), 1);
    // The drag is measured from the anchor to the release: 2000 - 1500 and 2600 - 2100 both give
    // 500, so the corner goes from (1000, 2000) to (1500, 2500).
    form->AnchorX = 1500;
    form->AnchorY = 2100;
    form->WorkspaceMode(7);
    release(form->PIC_Workspace, 2000, 2600);
    EXPECT_FLOAT_EQ(note.TrueX1(model), 1500);
    EXPECT_FLOAT_EQ(note.TrueY1(model), 2500);
    EXPECT_EQ(form->WorkspaceMode(), 0);
    EXPECT_TRUE(form->IMG_Handle[0].visible());
}

CAnnotation& boxNote() {
    CAnnotation& note = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(OpenModel());
    note.OwnerForm = 1;
    note.X1 = 1000, note.Y1 = 2000, note.X2 = 3000, note.Y2 = 2600;
    note.ShowTextBox = true;
    note.ShowText = true;
    note.Text = "Inlet";
    note.BorderThickness = 4;
    return note;
}

TEST_F(AnnotationHandles, TheDrawingControlStandsHalfABorderOutsideTheBoxAndAZeroBoxIsNotSeen) {
    CAnnotation& note = boxNote();
    note.ShowLine = true;
    note.LineX1 = 3000, note.LineY1 = 2600, note.LineX2 = 5000, note.LineY2 = 2600;
    work.DrawAnnotations(0, false);
    ASSERT_EQ(note.ImageIndex(1), 1);
    ASSERT_EQ(form->Surface.children().size(), 1u);
    const auto& control = *form->Surface.children()[0];
    const double b = 4 * 15;
    EXPECT_DOUBLE_EQ(control.Left(), 1000 - b / 2);
    EXPECT_DOUBLE_EQ(control.Top(), 2000 - b / 2);
    // 2000 for the box plus 60 for the border, less one pixel of 15, gives 2045.
    EXPECT_DOUBLE_EQ(control.Width(), 2000 + b - 15);
    EXPECT_TRUE(control.Visible());
    EXPECT_FALSE(control.items().empty());
    // The line and its end arrow are drawn on the picture: three strokes.
    int lines = 0;
    for (const auto& item : form->Surface.items()) lines += item.kind == platform::canvas::PrimitiveKind::Line;
    EXPECT_EQ(lines, 3);
    // With both X values equal the width is 0: the control is kept but sized to nothing.
    note.X2 = note.X1;
    work.DrawAnnotations(1, false);
    EXPECT_DOUBLE_EQ(form->Surface.children()[0]->Width(), 0);
}

TEST_F(AnnotationHandles, AHiddenAnnotationLosesItsControl) {
    CAnnotation& note = boxNote();
    work.DrawAnnotations(0, false);
    ASSERT_EQ(note.ImageIndex(1), 1);
    note.Hidden = true;
    work.DrawAnnotations(0, false);
    EXPECT_EQ(note.ImageIndex(1), 0);
    EXPECT_TRUE(form->Surface.children().empty());
    note.Hidden = false;
    // Showing it again hands out element 1 afresh, since the hidden annotation had given its
    // element back.
    work.DrawAnnotations(0, false);
    EXPECT_EQ(note.ImageIndex(1), 1);
}

TEST_F(AnnotationHandles, StretchingTheTopLeftCornerPastTheOtherSwapsTheCorners) {
    CAnnotation& note = boxNote();
    const size_t before = form->Surface.items().size();
    work.StretchAnnotation(1, 0, 2500, 1000, false);
    work.StretchAnnotation(1, 0, 2500, 1000, false);
    EXPECT_EQ(form->Surface.items().size(), before);  // drawn twice in exclusive-or: gone again
    // Only this call stores the drag. X1 becomes 1000 + 2500 = 3500, beyond X2 at 3000, so the two
    // are exchanged; Y1 becomes 3000, beyond 2600, and is exchanged likewise.
    work.StretchAnnotation(1, 0, 2500, 1000, true);
    EXPECT_FLOAT_EQ(note.X1, 3000);
    EXPECT_FLOAT_EQ(note.X2, 3500);
    EXPECT_FLOAT_EQ(note.Y1, 2600);
    EXPECT_FLOAT_EQ(note.Y2, 3000);
}

TEST_F(AnnotationHandles, AnotherWindowSetsTheSharedMouseModeThroughTheLink) {
    WorkspaceActions& shared = work;
    shared.SetWorkspaceMode(6);
    EXPECT_EQ(form->WorkspaceMode(), 6);
    shared.SetWorkspaceMode(3);
    EXPECT_EQ(form->WorkspaceMode(), 3);
}

}  // namespace
