#include "ui/workspace/WorkspaceAtWorkTestSupport.h"

#include <gtest/gtest.h>

namespace {

using workspaceworktest::AtWorkTest;
using AnnotationHandles = AtWorkTest;

TEST_F(AnnotationHandles, CornersArePushedOutByHalfTheBorderAndTheLineEndsGetHandlesFourAndFive) {
    CAnnotation& note = AnnotateMgr.CreateNew();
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
    const int o = 4 * 15 / 2;
    EXPECT_EQ(handles[0].left(), static_cast<int>(note.TrueX1()) - o - h);
    EXPECT_EQ(handles[2].top(), static_cast<int>(note.TrueY2()) + o - h);
    EXPECT_EQ(handles[4].left(), static_cast<int>(note.TrueLineX1()) - h);
    EXPECT_EQ(handles[5].top(), static_cast<int>(note.TrueLineY2()) - h);
    for (int i = 0; i <= 5; ++i) EXPECT_TRUE(handles[i].visible()) << i;
    EXPECT_FALSE(handles[6].visible());
    EXPECT_TRUE(note.Selected);
}

TEST_F(AnnotationHandles, AMoveReleaseMovesTheSelectedAnnotationAndShowsItsHandles) {
    CAnnotation& note = AnnotateMgr.CreateNew();
    note.OwnerForm = 1;
    note.X1 = 1000, note.Y1 = 2000, note.X2 = 3000, note.Y2 = 2600;
    note.ShowText = true;
    WORKMOD::AddAnnotationToSelection(1);
    form->AnchorX = 1500;
    form->AnchorY = 2100;
    form->WorkspaceMode(7);
    release(form->PIC_Workspace, 2000, 2600);
    EXPECT_FLOAT_EQ(note.TrueX1(), 1500);
    EXPECT_FLOAT_EQ(note.TrueY1(), 2500);
    EXPECT_EQ(form->WorkspaceMode(), 0);
    EXPECT_TRUE(form->IMG_Handle[0].visible());
}

}  // namespace
