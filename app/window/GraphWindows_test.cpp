// The Graph Results window on a real display over the bundled gas network solved by the Run command: the animation
// panel in its row above the graph, the values of the point under the pointer, the zoom by the mouse and the wheel,
// and the two graph formatting windows of the Options menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/window/SolvedNetworkWindowsTesting.h"
#include "files/settings/OptionSections.h"
#include "files/settings/SettingsState.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Screen.h"
#include "ui/graphs/GraphForm.h"
#include "ui/graphs/GraphFormattingForm.h"

namespace StartUp {
namespace {

namespace testing = platform::desktop::testing;

class GraphWindows : public SolvedNetworkWindows {
public:
    // The Graph Results window brought forward with pressure drawn along a path.
    GraphForm& plotted() {
        GraphForm& graph = primary<GraphForm>(PrimaryWindow::Graph);
        bringForward(PrimaryWindow::Graph, graph);
        testing::keepForReview(testing::screenPictureOf(graph), "graph-results-empty");
        plotPressureAlongAPath(graph);
        return graph;
    }
    // The hot spot switched on or off as a person does it, by its entry in the Options menu.
    void hotSpot(bool on) {
        if (IOFILES::SettingsState().HighlightPrefs.GraphHotSpot != on) testing::chooseMenuEntry(*main_, IOFILES::kHotSpotTool);
        testing::settleScreen();
        ASSERT_EQ(IOFILES::SettingsState().HighlightPrefs.GraphHotSpot, on);
    }
    static double pixel() { return platform::ui::screen().twipsPerPixelX(); }
    // The screen pixel where a value of the graph as last drawn stands.
    static std::pair<int, int> pixelOf(const GraphForm& graph, double x, double y) {
        const platform::graph::AxisLayout& a = graph.GRA_Data.axes();
        const testing::ScreenRect box = testing::screenRectOf(graph.GRA_Data);
        const double tx = a.plot.left + (x - a.xMin) / (a.xMax - a.xMin) * a.plot.width();
        const double ty = a.plot.bottom - (y - a.yMin) / (a.yMax - a.yMin) * a.plot.height();
        return {box.x + static_cast<int>(std::floor(tx / pixel())), box.y + static_cast<int>(std::floor(ty / pixel()))};
    }
    // The graph on screen against the headless rendering of its picture.
    void expectDrawnAsHeadless(GraphForm& graph, const std::string& name) {
        testing::settleScreen();
        platform::desktop::settleFor(100);
        ASSERT_NE(graph.GRA_Data.Picture(), nullptr) << name;
        const testing::Picture screen = testing::screenPictureOf(graph.GRA_Data);
        const testing::Picture headless = testing::headlessPicture(*graph.GRA_Data.Picture(), folder_.path().string());
        testing::keepForReview(testing::screenPictureOf(graph), name);
        EXPECT_LE(testing::differingShare(screen, headless), 0.005) << name;
    }
};

// The wheel turned one notch at a point of the screen: away from the person (up) or towards.
void turnWheelAt(int x, int y, bool away) {
    const std::string command = "xdotool mousemove --sync " + std::to_string(x) + " " + std::to_string(y) + " click " + (away ? "4" : "5");
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    platform::desktop::settleFor(150);
    testing::settleScreen();
}

std::string rectText(const testing::ScreenRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height);
}

TEST_F(GraphWindows, TheAnimationPanelStandsInOneRowAboveTheGraph) {
    GraphForm& graph = plotted();
    const std::size_t complaintsBefore = testing::toolkitComplaintCount();
    graph.AnimationMode(1);
    testing::settleScreen();
    platform::desktop::settleFor(100);
    testing::keepForReview(testing::screenPictureOf(graph), "graph-results-animation-panel");
    // Each slider has the room its trough, thumb and marks take (the toolkit complains of a squeezed one).
    EXPECT_EQ(testing::toolkitComplaintsSince(complaintsBefore), std::vector<std::string>{});
    const testing::ScreenRect panel = testing::screenRectOf(graph.FRM_Animation);
    const testing::ScreenRect plot = testing::screenRectOf(graph.GRA_Data);
    ASSERT_GT(panel.width, 300) << rectText(panel);
    EXPECT_LE(panel.y + panel.height, plot.y) << rectText(panel) << " over " << rectText(plot);
    const platform::ui::Control* row[] = {&graph.BTN_StepBack, &graph.BTN_StepForward, &graph.BTN_Play, &graph.BTN_Pause,
                                          &graph.BTN_Stop, &graph.SLD_AnimateTime, &graph.LBL_TimeHeader, &graph.LBL_Time,
                                          &graph.LBL_TimeStepHeader, &graph.LBL_TimeStep, &graph.LBL_Slower,
                                          &graph.SLD_AnimateSpeed, &graph.LBL_Faster, &graph.BTN_DefaultSpeed};
    int right = panel.x;
    for (const platform::ui::Control* c : row) {
        const testing::ScreenRect r = testing::screenRectOf(*c);
        SCOPED_TRACE(c->name() + " at " + rectText(r));
        EXPECT_GT(r.width, 0);
        EXPECT_GE(r.x, right) << "over the control before it";
        EXPECT_GE(r.y, panel.y);
        EXPECT_LE(r.y + r.height, panel.y + panel.height);
        right = r.x + r.width;
    }
    EXPECT_LE(right, panel.x + panel.width);

    // Leaving the animation takes the panel away and gives its room back to the graph.
    graph.AnimationMode(5);
    testing::settleScreen();
    EXPECT_EQ(testing::screenRectOf(graph.BTN_Play).width, 0);
    EXPECT_LT(testing::screenRectOf(graph.GRA_Data).y, plot.y);
}

TEST_F(GraphWindows, APressOnAPointShowsItsValuesUnderThePointer) {
    GraphForm& graph = plotted();
    hotSpot(true);
    platform::graph::Graph& g = graph.GRA_Data;
    ASSERT_TRUE(g.HotHit);
    ASSERT_GT(g.NumPoints(), 3);
    const int point = g.NumPoints() / 3;
    g.ThisSet(1);
    g.ThisPoint(point);
    const auto [px, py] = pixelOf(graph, g.XPosData(), g.GraphData());
    std::string told;
    testing::whenMessageBoxShows([&told](const std::string& text) {
        told = text;
        testing::pressMessageBoxButton("OK");
    });
    testing::clickAt(px, py);
    testing::settleScreen();
    ASSERT_FALSE(told.empty()) << "no values shown for a press on point " << point;

    // Two lines: the y axis' title and the value, then the x axis' title and the value.
    const std::size_t cut = told.find('\n');
    ASSERT_NE(cut, std::string::npos) << told;
    const std::string yLine = told.substr(0, cut), xLine = told.substr(cut + 1);
    ASSERT_EQ(yLine.rfind(g.LeftTitle + " = ", 0), 0u) << told;
    ASSERT_EQ(xLine.rfind(g.BottomTitle + " = ", 0), 0u) << told;
    auto number = [](std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ','), text.end());
        return std::strtod(text.c_str(), nullptr);
    };
    const double shownY = number(yLine.substr(g.LeftTitle.size() + 3)), shownX = number(xLine.substr(g.BottomTitle.size() + 3));
    // They are the values of a drawn point within the hot spot of the press, as far as two decimals tell.
    auto near = [](double shown, double value) { return std::abs(shown - value) <= 0.0051 + 1e-6 * std::abs(value); };
    bool found = false;
    for (int s = 1; s <= g.NumSets() && !found; ++s) {
        g.ThisSet(s);
        for (int p = 1; p <= g.NumPoints() && !found; ++p) {
            g.ThisPoint(p);
            const auto [x, y] = pixelOf(graph, g.XPosData(), g.GraphData());
            const bool within = std::hypot(x - px, y - py) <= g.HotSpotSize + 1;
            found = within && near(shownX, g.XPosData()) && near(shownY, g.GraphData());
        }
    }
    EXPECT_TRUE(found) << told;
}

TEST_F(GraphWindows, TheMouseZoomsIntoABandTheWheelZoomsAroundThePointerAndTheRightButtonShowsItAll) {
    GraphForm& graph = plotted();
    // With the hot spot off a press anywhere on the plot starts a band.
    hotSpot(false);
    platform::graph::Graph& g = graph.GRA_Data;
    const platform::graph::AxisLayout whole = g.axes();
    ASSERT_TRUE(whole.drawn);
    const double xSpan = whole.xMax - whole.xMin, ySpan = whole.yMax - whole.yMin;
    // From a quarter to three quarters of each axis.
    const double x1 = whole.xMin + 0.25 * xSpan, x2 = whole.xMin + 0.75 * xSpan;
    const double y1 = whole.yMin + 0.75 * ySpan, y2 = whole.yMin + 0.25 * ySpan;
    const auto [ax, ay] = pixelOf(graph, x1, y1);
    const auto [bx, by] = pixelOf(graph, x2, y2);
    testing::pressMouseAt(ax, ay);
    testing::moveMouseTo((ax + bx) / 2, (ay + by) / 2);
    testing::moveMouseTo(bx, by);
    testing::settleScreen();
    EXPECT_TRUE(g.zoomBandShown());
    testing::keepForReview(testing::screenPictureOf(graph), "graph-zoom-band");
    testing::releaseMouse();
    testing::settleScreen();
    ASSERT_TRUE(g.Zoomed());
    // The band's corners, as far as a pixel of the screen tells them.
    const double xPixel = xSpan / (whole.plot.width() / pixel()), yPixel = ySpan / (whole.plot.height() / pixel());
    EXPECT_NEAR(g.axes().xMin, x1, 1.5 * xPixel);
    EXPECT_NEAR(g.axes().xMax, x2, 1.5 * xPixel);
    EXPECT_NEAR(g.axes().yMin, y2, 1.5 * yPixel);
    EXPECT_NEAR(g.axes().yMax, y1, 1.5 * yPixel);
    expectDrawnAsHeadless(graph, "graph-zoomed-to-a-band");

    // A notch of the wheel away from the person shows a quarter more closely.
    const double zoomedSpan = g.axes().xMax - g.axes().xMin;
    const auto [cx, cy] = pixelOf(graph, (g.axes().xMin + g.axes().xMax) / 2, (g.axes().yMin + g.axes().yMax) / 2);
    turnWheelAt(cx, cy, true);
    EXPECT_NEAR(g.axes().xMax - g.axes().xMin, zoomedSpan / 1.25, zoomedSpan * 1e-6);
    expectDrawnAsHeadless(graph, "graph-zoomed-by-the-wheel");

    testing::rightClickAt(cx, cy);
    testing::settleScreen();
    EXPECT_FALSE(g.Zoomed());
    EXPECT_DOUBLE_EQ(g.axes().xMin, whole.xMin);
    EXPECT_DOUBLE_EQ(g.axes().xMax, whole.xMax);
    EXPECT_DOUBLE_EQ(g.axes().yMin, whole.yMin);
    EXPECT_DOUBLE_EQ(g.axes().yMax, whole.yMax);
    expectDrawnAsHeadless(graph, "graph-whole-again");
}

TEST_F(GraphWindows, TheGraphFormattingWindowsOpenFromTheOptionsMenuAndChangeTheGraph) {
    GraphForm& graph = plotted();
    platform::graph::Graph& g = graph.GRA_Data;
    struct Case {
        const char* name;
        int tool;
        bool accept;
    };
    // Customize Graph opens the graph's own dialog, which is the same window for this graph.
    const Case cases[] = {{"auxiliary-graph-formatting", 1715, true}, {"customize-graph", 1705, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g.ThisSet(1);
        const int thicknessBefore = g.ThickData(), colourBefore = g.ColorData();
        bool shown = false;
        int chosenColour = -1;
        testing::whenReady([] {
            auto* window = dynamic_cast<GraphFormattingForm*>(platform::ui::activeForm());
            return window && testing::screenRectOf(window->BTN_OK).width > 0;
        }, [&] {
            auto& window = *dynamic_cast<GraphFormattingForm*>(platform::ui::activeForm());
            shown = true;
            testing::keepForReview(testing::screenPictureOf(window), c.name);
            const testing::ScreenRect table = testing::screenRectOf(window.GRD_LineData);
            const testing::ScreenRect colours = testing::screenRectOf(window.GRD_Colors);
            const testing::ScreenRect thickest = testing::screenRectOf(window.IMG_LineThickness[4]);
            const testing::ScreenRect ok = testing::screenRectOf(window.BTN_OK), cancel = testing::screenRectOf(window.BTN_Cancel);
            for (const testing::ScreenRect& r : {table, colours, thickest, ok, cancel}) EXPECT_GT(r.width, 0) << rectText(r);
            // Each swatch list, scrolled to its chosen colour (the curve's, the graph's background), shows its first
            // row in view whole: one colour from its top to its bottom, another below it.
            for (const platform::ui::Grid* swatches : {&window.GRD_Colors, &window.GRD_BackgroundColor}) {
                const testing::Picture picture = testing::screenPictureOf(*swatches);
                const int rowHeight = swatches->rowHeight(0) / static_cast<int>(pixel());
                const int x = std::min(picture.width / 2, 20);
                ASSERT_GT(picture.height, 2 * rowHeight);
                EXPECT_EQ(picture.at(x, 4), picture.at(x, rowHeight - 5)) << swatches->name() << ": the first row in view is cut";
                EXPECT_NE(picture.at(x, rowHeight - 5), picture.at(x, rowHeight + 4)) << swatches->name() << ": rows out of step";
            }
            if (!c.accept) {
                testing::clickAt(cancel.centerX(), cancel.centerY());
                return;
            }
            // Curve 1 is chosen when the window opens: the thickest line, the colour swatch below its present one.
            EXPECT_EQ(window.GRD_LineData.currentRow(), 1);
            testing::clickAt(thickest.centerX(), thickest.centerY());
            // The third swatch in view, which is not the present colour whichever row the list shows first.
            const int rowHeight = window.GRD_Colors.rowHeight(0) / static_cast<int>(pixel());
            testing::clickAt(colours.x + std::min(colours.width / 2, 20), colours.y + 2 * rowHeight + rowHeight / 2);
            platform::desktop::settleFor(100);
            chosenColour = window.GRD_Colors.currentRow();
            EXPECT_NE(chosenColour, colourBefore);
            EXPECT_EQ(window.RowColor(1), chosenColour);
            testing::keepForReview(testing::screenPictureOf(window), std::string(c.name) + "-chosen");
            testing::clickAt(ok.centerX(), ok.centerY());
        });
        testing::chooseMenuEntry(*main_, c.tool);
        testing::settleScreen();
        ASSERT_TRUE(shown);
        EXPECT_EQ(dynamic_cast<GraphFormattingForm*>(platform::ui::activeForm()), nullptr) << "the window stays";
        g.ThisSet(1);
        if (c.accept) {
            EXPECT_EQ(g.ThickData(), GraphFormattingForm::kMaxThickness);
            EXPECT_EQ(g.ColorData(), chosenColour);
        } else {
            EXPECT_EQ(g.ThickData(), thicknessBefore);
            EXPECT_EQ(g.ColorData(), colourBefore);
        }
        expectDrawnAsHeadless(graph, std::string(c.name) + "-graph");
    }
}

}  // namespace
}  // namespace StartUp
