#include "ui/workspace/LockMark.h"

#include "ui/workspace/WorkspaceAtWorkTestSupport.h"

#include "model/pipes/CPipe.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::canvas::Point;
using platform::canvas::PrimitiveKind;
using platform::canvas::Rect;
using workspaceworktest::AtWorkTest;

TEST(LockMarkPlace, APipesPadlockIsCentredAQuarterOfTheWayAlongTheDrawnLine) {
    constexpr float kPixel = 15;
    const struct {
        const char* what;
        std::vector<Point> vertices;
        double x, y;
    } cases[] = {
        {"one segment", {{1000, 1000}, {5000, 1000}}, 2000, 1000},
        {"two segments, the quarter on the first", {{0, 0}, {3000, 0}, {3000, 1000}}, 1000, 0},
        {"two segments, the quarter on the second", {{0, 0}, {0, 400}, {3600, 400}}, 600, 400},
        {"a segment of no length first", {{500, 500}, {500, 500}, {500, 4500}}, 500, 1500},
    };
    for (const auto& c : cases) {
        LockMark::Spot at{};
        ASSERT_TRUE(LockMark::onPipe(c.vertices, kPixel, at)) << c.what;
        EXPECT_NEAR(at.x + LockMark::kWidthPixels * kPixel / 2, c.x, 1e-3) << c.what;
        EXPECT_NEAR(at.y - LockMark::kHeightPixels * kPixel / 2, c.y, 1e-3) << c.what;
    }
    LockMark::Spot untouched{-1, -1};
    EXPECT_FALSE(LockMark::onPipe({{100, 100}}, kPixel, untouched));
    EXPECT_FALSE(LockMark::onPipe({}, kPixel, untouched));
    EXPECT_EQ(untouched.x, -1);
}

// The padlocks' bodies on the workspace: boxes filled in the padlock's colour.
std::vector<Rect> padlockBodies(const std::vector<platform::canvas::Primitive>& items) {
    std::vector<Rect> bodies;
    for (const auto& p : items)
        if (p.kind == PrimitiveKind::Rectangle && p.brush.style == platform::canvas::kFillSolid &&
            p.brush.color == LockMark::kBody)
            bodies.push_back(p.bounds());
    return bodies;
}

using LockMarks = AtWorkTest;

TEST_F(LockMarks, ALockedPipeAndJunctionShowAPadlockOfOneScreenSizeAtEveryZoomAndFreedOnesShowNone) {
    line(1, {{1000, 1000}, {5000, 1000}});
    line(2, {{1000, 3000}, {5000, 3000}});
    const int16_t locked = box(1, 1000, 5000);
    box(2, 4000, 5000);
    pipe(1).Locked = CPipe::kPipeLocked;
    // A lock of another kind is not the Lock Object command's and shows no padlock.
    pipe(2).Locked = 1;
    jct(locked).Locked = true;
    for (const float zoom : {1.0f, 0.5f}) {
        WORKMOD::WorkspaceState().WorkspaceView.Zoom = zoom;
        const float pixel = 15 / zoom;
        work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
        const auto bodies = padlockBodies(drawn());
        ASSERT_EQ(bodies.size(), 2u) << zoom;
        // The pipe's stands on its line a quarter of the way along.
        EXPECT_NEAR((bodies[0].left + bodies[0].right) / 2, 2000, 1) << zoom;
        EXPECT_LT(bodies[0].top, 1000);
        EXPECT_GT(bodies[0].bottom, 1000);
        EXPECT_NEAR(bodies[0].right - bodies[0].left, LockMark::kWidthPixels * pixel, 1e-3) << zoom;
        // The junction's stands two pixels right of its selection box, level with the box's top.
        const auto outline = WORKMOD::GetJctOutlineRect(model, locked, 2, 1, WORKMOD::GetJctIconSize(model, locked, 1, false));
        EXPECT_NEAR(bodies[1].left, outline[2] + 2 * pixel, 1e-3) << zoom;
        EXPECT_NEAR(bodies[1].top, outline[1], 1e-3) << zoom;
    }
    WORKMOD::WorkspaceState().WorkspaceView.Zoom = 1;
    jct(locked).Locked = false;
    pipe(1).Locked = 0;
    work.UpdateWorkspaceGraphics(0, 0, 0, true, false);
    EXPECT_TRUE(padlockBodies(drawn()).empty());
}

// A press and a release in quick succession can come with no move between them (the display server merges
// moves): the release drops the selection where the mouse let go, unless it is locked.
TEST_F(LockMarks, ALockedJunctionPressedAndReleasedElsewhereWithNoMoveBetweenStaysAndBeeps) {
    const int16_t free = icon(2, 1, 1000, 1000);
    const int16_t locked = icon(2, 2, 1000, 5000);
    jct(locked).Locked = true;
    const struct {
        int16_t jct;
        float expectedLeft, expectedTop;
        int beeps;
    } cases[] = {{free, 3000, 2000, 0}, {locked, 1000, 5000, 1}};
    for (const auto& c : cases) {
        platform::ui::Image& image = form->IMG_Junction[jct(c.jct).ImageIndex];
        const int beeps = answers->beeps;
        press(image, 100, 100);
        ASSERT_EQ(form->WorkspaceMode(), 3) << c.jct;
        release(image, 2100, 1100);
        EXPECT_EQ(form->WorkspaceMode(), 0) << c.jct;
        EXPECT_FLOAT_EQ(jct(c.jct).ImageLeft(), c.expectedLeft) << c.jct;
        EXPECT_FLOAT_EQ(jct(c.jct).ImageTop(), c.expectedTop) << c.jct;
        EXPECT_EQ(answers->beeps, beeps + c.beeps) << c.jct;
    }
    // A junction drawn as a box is pressed on the workspace itself, which finds it by its place.
    const int16_t boxed = box(3, 8000, 1000);
    jct(boxed).Locked = true;
    const float half = side() / 2;
    const int beeps = answers->beeps;
    press(form->PIC_Workspace, 8000 + half, 1000 + half);
    ASSERT_EQ(form->WorkspaceMode(), 3);
    release(form->PIC_Workspace, 9000 + half, 3000 + half);
    EXPECT_FLOAT_EQ(jct(boxed).ImageLeft(), 8000.0f);
    EXPECT_FLOAT_EQ(jct(boxed).ImageTop(), 1000.0f);
    EXPECT_EQ(answers->beeps, beeps + 1);
}

TEST_F(LockMarks, ALockedAnnotationShowsAPadlockBesideItsBoxAndAHiddenOneNone) {
    CAnnotation& note = WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    note.OwnerForm = 1;
    note.X1 = 1000, note.Y1 = 2000, note.X2 = 3000, note.Y2 = 2600;
    note.ShowText = true;
    note.ShowTextBox = true;
    note.Locked = true;
    work.DrawAnnotations(0, false);
    auto bodies = padlockBodies(drawn());
    ASSERT_EQ(bodies.size(), 1u);
    const float border = static_cast<float>(note.BorderThickness) * 15;
    EXPECT_NEAR(bodies[0].left, note.TrueX2(model) + border / 2 + 30, 1e-3);
    EXPECT_NEAR(bodies[0].top, note.TrueY1(model) - border / 2, 1e-3);
    form->Surface.Cls();
    note.Hidden = true;
    work.DrawAnnotations(0, false);
    EXPECT_TRUE(padlockBodies(drawn()).empty());
}

}  // namespace
