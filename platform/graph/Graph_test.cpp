// Tests of the graph as a form control: placement in a frame, size kept one with the graph, enabling
// and the mouse events with hot hits.
#include "platform/graph/Graph.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/NativeInput.h"

namespace {

using platform::graph::Graph;
namespace ui = platform::ui;

class GraphForm : public ui::Form {
public:
    GraphForm() : ui::Form("GraphForm") { GRA_Results.setContainer(&FRA_Graph); }
    ui::Frame FRA_Graph{this, "FRA_Graph"};
    Graph GRA_Results{this, "GRA_Results"};
};

TEST(Graph, IsAControlOfItsForm) {
    GraphForm form;
    EXPECT_STREQ(form.GRA_Results.kind(), "Graph");
    EXPECT_EQ(form.GRA_Results.form(), &form);
    EXPECT_EQ(form.GRA_Results.container(), &form.FRA_Graph);
    bool listed = false;
    for (ui::Control* c : form.controls()) listed = listed || c == &form.GRA_Results;
    EXPECT_TRUE(listed);
}

TEST(Graph, SizeIsKeptOneWithTheGraph) {
    GraphForm form;
    Graph& g = form.GRA_Results;
    EXPECT_EQ(g.width(), 7200);
    EXPECT_EQ(g.height(), 4320);
    g.Move(100, 200, 6000, 3000);
    EXPECT_DOUBLE_EQ(g.Width(), 6000.0);
    EXPECT_DOUBLE_EQ(g.Height(), 3000.0);
    g.setSize(5000.4, 2500.6);
    EXPECT_EQ(g.width(), 5000);
    EXPECT_EQ(g.height(), 2501);
    g.DrawMode(platform::graph::kDrawDraw);
    EXPECT_DOUBLE_EQ(g.Picture()->width, 5000.4);
}

TEST(Graph, APictureDrawnBeforeTheGraphWasPlacedIsDrawnAgainAtItsNewSize) {
    GraphForm form;
    Graph& g = form.GRA_Results;
    g.DrawMode(platform::graph::kDrawDraw);
    ASSERT_DOUBLE_EQ(g.Picture()->height, 4320.0);
    g.Move(0, 0, 4800, 3000);
    EXPECT_DOUBLE_EQ(g.Picture()->width, 4800.0);
    EXPECT_DOUBLE_EQ(g.Picture()->height, 3000.0) << "the axis titles at the foot would be cut";
}

TEST(Graph, DisabledWithItsFrameTheUserCannotClickIt) {
    GraphForm form;
    form.Show();
    form.GRA_Results.user().click();
    form.GRA_Results.setEnabled(false);
    EXPECT_FALSE(form.GRA_Results.isEffectivelyEnabled());
    EXPECT_THROW(form.GRA_Results.user().click(), ui::UserActionError);
    form.GRA_Results.setEnabled(true);
    form.FRA_Graph.setEnabled(false);
    EXPECT_FALSE(form.GRA_Results.isEffectivelyEnabled());
    EXPECT_THROW(form.GRA_Results.user().click(), ui::UserActionError);
}

TEST(Graph, APressRaisesMouseDownAndTheHotHit) {
    GraphForm form;
    form.Show();
    Graph& g = form.GRA_Results;
    g.NumPoints(3);
    for (int p = 1; p <= 3; ++p) {
        g.ThisPoint(p);
        g.XPosData(p);
        g.ThisPoint(p);
        g.GraphData(p * p);
    }
    g.DrawMode(platform::graph::kDrawDraw);
    g.HotHit = true;
    std::vector<std::string> events;
    g.on(ui::Event::MouseDown, [&](ui::EventArgs& a) { events.push_back("MouseDown " + std::to_string(a.button)); });
    g.on(ui::Event::Click, [&](ui::EventArgs&) { events.push_back("Click"); });
    g.on(ui::Event::DblClick, [&](ui::EventArgs&) { events.push_back("DblClick"); });
    g.onHotHit = [&](int set, int point) { events.push_back("HotHit " + std::to_string(set) + "," + std::to_string(point)); };
    g.onDblClick = [&] { events.push_back("graph double click"); };
    // Where point 2 (2, 4) is drawn.
    const auto& a = g.axes();
    ASSERT_TRUE(a.drawn);
    const auto x = static_cast<float>(a.plot.left + (2 - a.xMin) / (a.xMax - a.xMin) * a.plot.width());
    const auto y = static_cast<float>(a.plot.top + a.plot.height() - (4 - a.yMin) / (a.yMax - a.yMin) * a.plot.height());
    g.user().mouseDown(ui::vbLeftButton, x, y);
    EXPECT_EQ(events, (std::vector<std::string>{"HotHit 1,2", "MouseDown 1"}));
    events.clear();
    g.user().rightClick(x, y);
    EXPECT_EQ(events, (std::vector<std::string>{"MouseDown 2"}));  // no hot hit for the right button
    events.clear();
    g.user().doubleClick();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "graph double click");
    EXPECT_EQ(events.back(), "DblClick");
}

TEST(Graph, TheMouseZoomsToABandAndTheRightButtonTheWheelAndEscapeAnswer) {
    GraphForm form;
    form.Show();
    Graph& g = form.GRA_Results;
    g.setSize(9000, 6000);
    g.NumPoints(11);
    for (int p = 1; p <= 11; ++p) {
        g.ThisPoint(p);
        g.XPosData(p - 1);
        g.ThisPoint(p);
        g.GraphData(10.0 * (p - 1));
    }
    g.HotHit = true;
    int hotHits = 0;
    g.onHotHit = [&](int, int) { ++hotHits; };
    g.DrawMode(platform::graph::kDrawDraw);
    auto at = [&g](double x, double y) {
        const auto& a = g.axes();
        return std::pair<float, float>{static_cast<float>(a.plot.left + (x - a.xMin) / (a.xMax - a.xMin) * a.plot.width()),
                                       static_cast<float>(a.plot.bottom - (y - a.yMin) / (a.yMax - a.yMin) * a.plot.height())};
    };
    // From (6, 20) to (8, 40), off the line: a band while the button is down, then the zoom.
    const auto [x1, y1] = at(6, 20);
    const auto [x2, y2] = at(8, 40);
    const std::size_t before = g.Picture()->items.size();
    g.user().mouseDown(ui::vbLeftButton, x1, y1);
    g.user().mouseMove(ui::vbLeftButton, x2, y2);
    EXPECT_TRUE(g.zoomBandShown());
    EXPECT_GT(g.Picture()->items.size(), before) << "the band is drawn over the graph";
    g.user().mouseUp(ui::vbLeftButton, x2, y2);
    EXPECT_FALSE(g.zoomBandShown());
    ASSERT_TRUE(g.Zoomed());
    EXPECT_NEAR(g.axes().xMin, 6, 1e-3);
    EXPECT_NEAR(g.axes().yMax, 40, 1e-3);
    EXPECT_EQ(hotHits, 0);
    g.user().rightClick(x1, y1);
    EXPECT_FALSE(g.Zoomed());
    EXPECT_DOUBLE_EQ(g.axes().xMax, 10);

    // A wheel notch away from the person shows a quarter more closely; Escape shows it all.
    const auto [cx, cy] = at(5, 50);
    ASSERT_TRUE(ui::NativeInput::wheeled(g, 1, 0, cx, cy));
    ASSERT_TRUE(g.Zoomed());
    EXPECT_NEAR(g.axes().xMax - g.axes().xMin, 10 / 1.25, 1e-9);
    g.user().key(27);
    EXPECT_FALSE(g.Zoomed());
    // A press on a point is still its hot hit and starts no band.
    const auto [px, py] = at(3, 30);
    g.user().mouseDown(ui::vbLeftButton, px, py);
    EXPECT_EQ(hotHits, 1);
    EXPECT_FALSE(g.zoomBandShown());
}

}  // namespace
