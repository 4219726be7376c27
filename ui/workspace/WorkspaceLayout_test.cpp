#include "ui/workspace/WorkspaceAtWorkTestSupport.h"
#include "files/Model.h"
#include "workspace/WorkspaceState.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/views/PipeLabelScreen.h"
#include "workspace/WorkspaceModule.h"

#include <gtest/gtest.h>

namespace {

using workspaceworktest::AtWorkTest;

class Layout : public AtWorkTest {
protected:
    Layout() {
        form->Move(0, 0, 20000, 12000);
        form->HPageMax = 10;
        form->VPageMax = 10;
    }
    float pageWidth() const { return 28800.0f - static_cast<float>(form->PIC_ToolboxBckgrnd.width()); }
};

TEST_F(Layout, AnEmptyModelOnOnePageShowsNoBars) {
    work.SizeWorkspace();
    EXPECT_FALSE(form->HSC_Workspace.visible());
    EXPECT_FALSE(form->VSC_Workspace.visible());
    EXPECT_EQ(form->HSC_Workspace.value(), 0);
    EXPECT_NEAR(form->PIC_Workspace.width(), pageWidth(), 1);
    // 16200 twips of screen less the caption (23 pixels).
    EXPECT_NEAR(form->PIC_Workspace.height(), 16200 - 345, 1);
    EXPECT_TRUE(form->ReadyToUpdate);
}

TEST_F(Layout, HalfZoomShowsHalfAPageOnAGreySurround) {
    WORKMOD::WorkspaceState().WorkspaceView.Zoom = 0.5f;
    work.SizeWorkspace();
    EXPECT_EQ(form->backColor(), 8421504);
    EXPECT_NEAR(form->PIC_Workspace.width(), pageWidth() / 2, 1);
    WORKMOD::WorkspaceState().WorkspaceView.Zoom = 1.0f;
    work.SizeWorkspace();
    EXPECT_EQ(form->backColor(), form->PIC_Workspace.backColor());
}

TEST_F(Layout, AnObjectPastThePageAddsPagesUpToTheLargestCount) {
    line(1, {{1000, 1000}, {pageWidth() + 500, 1000}});
    work.SizeWorkspace();
    EXPECT_FLOAT_EQ(form->HPages, 2);
    EXPECT_TRUE(form->HSC_Workspace.visible());
    EXPECT_FALSE(form->VSC_Workspace.visible());
    form->HPageMax = 2;
    pipe(1).Xwksp(2, 3.5f * pageWidth());
    work.SizeWorkspace();
    EXPECT_FLOAT_EQ(form->HPages, 2);
}

TEST_F(Layout, BothBarsWhenTheModelGrowsBothWays) {
    line(1, {{1000, 1000}, {pageWidth() + 500, 30000}});
    work.SizeWorkspace();
    EXPECT_TRUE(form->HSC_Workspace.visible());
    EXPECT_TRUE(form->VSC_Workspace.visible());
    EXPECT_TRUE(form->PIC_FillCorner.visible());
    EXPECT_EQ(form->PIC_FillCorner.left(), form->VSC_Workspace.left());
}

TEST_F(Layout, AValueNearTheMaximumSnapsToIt) {
    line(1, {{1000, 1000}, {pageWidth() + 500, 1000}});
    work.SizeWorkspace();
    work.SizeWorkspace();  // the second run lays out the two pages it found
    const int maximum = form->HSC_Workspace.max();
    ASSERT_GT(maximum, 2);
    form->HSC_Workspace.setValue(maximum - 1);
    work.SizeWorkspace();
    EXPECT_EQ(form->HSC_Workspace.value(), maximum);
    EXPECT_FLOAT_EQ(WORKMOD::WorkspaceState().WorkspaceView.ScaleLeft, static_cast<float>(maximum) / WORKMOD::WorkspaceState().ScrollScale);
}

TEST_F(Layout, AMinimisedWindowKeepsItsPages) {
    line(1, {{1000, 1000}, {pageWidth() + 500, 1000}});
    form->setWindowState(platform::ui::vbMinimized);
    work.SizeWorkspace();
    EXPECT_FLOAT_EQ(form->HPages, 1);
}

TEST_F(Layout, APageScrollMovesTheViewByWhatTheWindowShows) {
    // A network several windows wide and high at every zoom below.
    line(1, {{1000, 1000}, {4 * pageWidth(), 80000}});
    struct Case {
        const char* what;
        float zoom;
        int key;
        bool down;   // the vertical bar, or across
        int pages;   // right or down positive
    };
    using namespace platform::ui;
    const Case cases[] = {
        {"Page Down at 100 %", 1.0f, vbKeyPageDown, true, 1},
        {"Page Up at 100 %", 1.0f, vbKeyPageUp, true, -1},
        {"Page Down at 50 %", 0.5f, vbKeyPageDown, true, 1},
        {"Page Up at 200 %", 2.0f, vbKeyPageUp, true, -1},
        {"End at 100 % goes a page right", 1.0f, vbKeyEnd, false, 1},
        {"Home at 200 % goes a page left", 2.0f, vbKeyHome, false, -1},
        {"End at 75 % goes a page right", 0.75f, vbKeyEnd, false, 1},
    };
    auto& view = WORKMOD::WorkspaceState().WorkspaceView;
    for (const Case& c : cases) {
        view.Zoom = c.zoom;
        work.SizeWorkspace();
        work.SizeWorkspace();  // the second run lays out the pages the first found
        ScrollBar& bar = c.down ? form->VSC_Workspace : form->HSC_Workspace;
        ASSERT_TRUE(bar.visible()) << c.what;
        bar.setValue(bar.max() / 2);
        ASSERT_GT(bar.max() / 2 - bar.largeChange(), 0) << c.what << ": the bar has room for a page either way";
        const float before = c.down ? view.ScaleTop : view.ScaleLeft;
        EXPECT_TRUE(work.WorkspaceKeyDown(static_cast<int16_t>(c.key), 0)) << c.what;
        const float after = c.down ? view.ScaleTop : view.ScaleLeft;
        // In twips of the window: the picture's height or width, within half a step of the bar (8 twips of the
        // workspace a step here) and half a pixel, where the view stops.
        const double window = c.down ? form->PIC_Workspace.height() : form->PIC_Workspace.width();
        const double step = c.zoom / WORKMOD::WorkspaceState().ScrollScale;
        EXPECT_NEAR((after - before) * c.zoom, c.pages * window, step / 2 + 7.5 + 0.01) << c.what;
    }
    view.Zoom = 1.0f;
}

TEST(PopupPlacement, TheFirstFittingPlaceWinsAndThePopupStaysOnTheScreen) {
    struct Case {
        float w, h, ax, ay, left, top;
    };
    // A 10000 by 8000 screen.
    const Case cases[] = {
        {2000, 1000, 5000, 4000, 4000, 3000},  // above, centred
        {2000, 1000, 5000, 500, 4000, 500},    // below, centred
        {2000, 1000, 500, 4000, 500, 3500},    // right, centred vertically
        {2000, 1000, 9500, 4000, 7500, 3500},  // left, centred vertically
        {2000, 7800, 500, 7900, 0, 100},       // above at the left edge
        {2000, 7800, 9500, 7900, 8000, 100},   // above at the right edge
        {2000, 7800, 500, 100, 0, 100},        // below at the left edge
        {2000, 7800, 9500, 100, 8000, 100},    // below at the right edge
        {12000, 9000, 5000, 4000, 0, 0},       // larger than the screen
    };
    for (const Case& c : cases) {
        float left = -1, top = -1;
        WorkspaceAtWork::PlacePopup(c.w, c.h, c.ax, c.ay, 10000, 8000, left, top);
        EXPECT_FLOAT_EQ(left, c.left) << c.ax << "," << c.ay;
        EXPECT_FLOAT_EQ(top, c.top) << c.ax << "," << c.ay;
    }
}

// An icon's pop-up stands off the icon's middle by the clearance given, on whichever side it goes, so the icon stays
// in view beside it.
TEST(PopupPlacement, AnIconsPopUpStandsClearOfTheIconOnEachSide) {
    struct Case {
        float ax, ay, left, top;
    };
    const Case cases[] = {
        {5000, 4000, 4000, 2700},  // above
        {5000, 500, 4000, 800},    // below
        {500, 4000, 800, 3500},    // right
        {9500, 4000, 7200, 3500},  // left
    };
    for (const Case& c : cases) {
        float left = -1, top = -1;
        WorkspaceAtWork::PlacePopup(2000, 1000, c.ax, c.ay, 10000, 8000, left, top, 300);
        EXPECT_FLOAT_EQ(left, c.left) << c.ax << "," << c.ay;
        EXPECT_FLOAT_EQ(top, c.top) << c.ax << "," << c.ay;
    }
}

}  // namespace

namespace {

using PipeLabels = workspaceworktest::AtWorkTest;

// A pipe just drawn carries its label at once, as a reopened model does.
TEST_F(PipeLabels, ADrawnPipeShowsItsLabelAtOnce) {
    form->ToolboxPipeButtonState(2);
    drag(1000, 1000, 4000, 1000);
    ASSERT_EQ(model.PipeList().NumPipes, 1);
    const int16_t index = pipe(1).WSLabelIndex;
    ASSERT_GT(index, 0);
    ASSERT_TRUE(form->LBL_Objects.exists(index));
    EXPECT_NE(form->LBL_Objects[index].caption().find("P1"), std::string::npos) << form->LBL_Objects[index].caption();
    EXPECT_TRUE(form->LBL_Objects[index].visible());
}

// At every zoom a horizontal pipe's label stands wholly above its line and a vertical one's wholly beside it, in
// screen twips, where the text keeps its size.
TEST_F(PipeLabels, ALabelStandsBesideItsLineAtEveryZoom) {
    PipeLabelScreen measure;
    Link<PipeLabelSurface>::Scoped measuring{&measure};
    const int16_t across = line(1, {{2000, 3000}, {8000, 3000}});
    const int16_t down = line(2, {{12000, 1000}, {12000, 7000}});
    for (const int16_t p : {across, down}) pipe(p).UpdateLabel(model.WorkspacePrefs(), true);  // placed as an opened model's are, at 100%
    for (const int percent : {25, 50, 100, 200}) {
        WORKMOD::SetWorkspaceZoom(OpenModel(), 100, percent);
        for (const int16_t p : {across, down}) {
            const CPipe& pipe = model.PipeList().Pipes[static_cast<size_t>(p)];
            const int16_t index = pipe.WSLabelIndex;
            ASSERT_GT(index, 0);
            const platform::ui::Label& label = form->LBL_Objects[index];
            const PipeLabelFont font{pipe.WSLabelFontName, pipe.WSLabelFontSize, pipe.WSLabelFontBold, pipe.WSLabelFontItalic};
            const float height = measure.TextHeight(label.caption(), font), width = measure.TextWidth(label.caption(), font);
            if (p == across) {
                EXPECT_LE(static_cast<float>(label.top()) + height, static_cast<float>(WORKMOD::ControlTwipsY(3000)) + 1)
                    << percent << "%: the label runs over its line";
            } else {
                const float lineX = static_cast<float>(WORKMOD::ControlTwipsX(12000));
                const float left = static_cast<float>(label.left());
                EXPECT_TRUE(left >= lineX - 1 || left + width <= lineX + 1) << percent << "%: the label runs over its line";
            }
        }
    }
}

}  // namespace
