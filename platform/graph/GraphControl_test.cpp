// Tests of the graph control: data model, scaling rules on the drawn axes, styles, hot hits,
// draw actions and templates.
#include "platform/graph/GraphControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/canvas/Image.h"
#include "platform/canvas/PictureClipboard.h"
#include "platform/graph/GraphPalette.h"
#include "platform/print/PrintSystem.h"
#include "testsupport/TempFolder.h"

using namespace platform::graph;
using platform::canvas::DisplayList;
using platform::canvas::PrimitiveKind;
namespace fs = std::filesystem;

namespace {

// Fills set s with points (x, y).
void fill(GraphControl& g, int set, const std::vector<std::pair<double, double>>& points) {
    // The set and point must already exist: ThisSet and ThisPoint refuse a number beyond the
    // counts and leave the old one current, and their results are not looked at here. Callers
    // therefore raise NumSets and NumPoints first, or the values would land on another point.
    g.ThisSet(set);
    for (std::size_t i = 0; i < points.size(); ++i) {
        g.ThisPoint(static_cast<int>(i) + 1);
        g.XPosData(points[i].first);
        // Selecting the point again before its Y value makes the pair land on one point whatever
        // the X setter does to the current point. GraphData then moves on when AutoInc is set, so
        // each round names its point and nothing may be assumed about ThisPoint after the loop.
        g.ThisPoint(static_cast<int>(i) + 1);
        g.GraphData(points[i].second);
    }
}

// Keeps the drawing order and any repeats, so the same tick label on two axes appears twice.
std::vector<std::string> texts(const DisplayList& list) {
    std::vector<std::string> out;
    for (const auto& p : list.items)
        if (p.kind == PrimitiveKind::Text) out.push_back(p.text);
    return out;
}

bool hasText(const DisplayList& list, const std::string& text) {
    // Compares whole strings, not parts: a drawn "20" does not count as "0", which the axis tests
    // below rely on.
    auto all = texts(list);
    return std::find(all.begin(), all.end(), text) != all.end();
}

// Counts over the whole picture, so the background and the frame are included along with the
// shapes of the data.
int countKind(const DisplayList& list, PrimitiveKind kind) {
    return static_cast<int>(std::count_if(list.items.begin(), list.items.end(), [&](const auto& p) { return p.kind == kind; }));
}

TEST(GraphControl, CountsAndCurrentPointAreChecked) {
    GraphControl g;
    EXPECT_TRUE(g.NumSets(3));
    EXPECT_TRUE(g.NumPoints(10));
    EXPECT_FALSE(g.NumSets(0));
    EXPECT_FALSE(g.NumPoints(-1));
    EXPECT_FALSE(g.NumPoints(2000000));  // 3 x 2,000,000 points is beyond the table's limit
    // Refused counts must leave the earlier table in place: after -1 and 2,000,000 there are still
    // 3 sets of 10 points, and the range checks below are measured against those.
    EXPECT_EQ(g.NumPoints(), 10);
    EXPECT_FALSE(g.ThisSet(4));
    EXPECT_FALSE(g.ThisPoint(0));
    EXPECT_TRUE(g.ThisSet(2));
    EXPECT_TRUE(g.ThisPoint(10));
    g.NumPoints(5);  // the current point follows the smaller count
    EXPECT_EQ(g.ThisPoint(), 5);
}

TEST(GraphControl, AutoIncMovesThroughPointsAndSets) {
    GraphControl g;
    g.NumSets(2);
    g.NumPoints(2);
    // With 2 sets of 2 points the values go to (set 1, point 1), (1, 2), (2, 1) and (2, 2). The
    // fifth has no further point to go to and overwrites the 4.0, which is why 5.0 is read back
    // below.
    for (double y : {1.0, 2.0, 3.0, 4.0, 5.0}) g.GraphData(y);  // the fifth stays on the last point
    g.AutoInc = false;
    g.ThisSet(1);
    g.ThisPoint(2);
    EXPECT_DOUBLE_EQ(g.GraphData(), 2.0);
    g.ThisSet(2);
    g.ThisPoint(1);
    EXPECT_DOUBLE_EQ(g.GraphData(), 3.0);
    g.ThisPoint(2);
    EXPECT_DOUBLE_EQ(g.GraphData(), 5.0);
    g.GraphData(9.0);
    EXPECT_EQ(g.ThisPoint(), 2);
}

TEST(GraphControl, ValuesSurviveALargerCountAndDataResetClearsOneKind) {
    GraphControl g;
    g.AutoInc = false;
    g.NumSets(2);
    g.NumPoints(3);
    g.ThisSet(2);
    g.ThisPoint(3);
    g.GraphData(7);
    g.XPosData(70);
    g.LabelText("P3");
    g.LegendText("Second");
    g.ColorData(40);
    g.SymbolData(kSymbolCircle);
    // Growing from 3 to 6 points must keep set 2, point 3 where it was. Set and point are selected
    // again afterwards so that the check does not depend on what a resize does to the current
    // position.
    g.NumPoints(6);
    g.ThisSet(2);
    g.ThisPoint(3);
    EXPECT_DOUBLE_EQ(g.GraphData(), 7);
    // Each flag tells whether that property must read as cleared after the reset of this kind. A
    // false flag is checked as strictly as a true one: the other properties must keep the values
    // set below.
    struct Case {
        int kind;
        bool y, x, label, legend, color, symbol;
    } cases[] = {
        {kResetGraphData, true, false, false, false, false, false}, {kResetXPosData, false, true, false, false, false, false},
        {kResetLabelText, false, false, true, false, false, false}, {kResetLegendText, false, false, false, true, false, false},
        {kResetColorData, false, false, false, false, true, false}, {kResetSymbolData, false, false, false, false, false, true},
        {kResetAll, true, true, true, true, true, true},
    };
    for (const Case& k : cases) {
        // A new control for each kind, so that data cleared by one reset cannot make the next case
        // look right.
        GraphControl h;
        h.AutoInc = false;
        h.NumSets(2);
        h.ThisSet(2);
        h.GraphData(7);
        h.XPosData(70);
        h.LabelText("P1");
        h.LegendText("Second");
        h.ColorData(40);
        h.SymbolData(kSymbolCircle);
        h.DataReset(k.kind);
        EXPECT_EQ(h.GraphData() == 0, k.y) << k.kind;
        EXPECT_EQ(h.XPosData() == 0, k.x) << k.kind;
        EXPECT_EQ(h.LabelText().empty(), k.label) << k.kind;
        EXPECT_EQ(h.LegendText().empty(), k.legend) << k.kind;
        // A colour has no empty value, so the check is only that the 40 given above is gone; the
        // other properties are compared with 0, an empty text or kSymbolNone.
        EXPECT_EQ(h.ColorData() != 40, k.color) << k.kind;
        EXPECT_EQ(h.SymbolData() == kSymbolNone, k.symbol) << k.kind;
    }
}

TEST(GraphControl, StylesRefuseValuesOutOfRange) {
    GraphControl g;
    // Palette indexes end at 127, so 128 is the first one refused, and the set keeps its default
    // colour.
    g.ColorData(128);
    EXPECT_EQ(g.ColorData(), 1);  // the first default curve colour
    // Thickness is treated differently from colour and pattern: a value outside 1 to 5 is moved to
    // the nearer end, 9 to 5 and 0 to 1, instead of being ignored.
    g.ThickData(9);
    EXPECT_EQ(g.ThickData(), 5);
    g.ThickData(0);
    EXPECT_EQ(g.ThickData(), 1);
    g.PatternData(7);
    EXPECT_EQ(g.PatternData(), 0);
}

TEST(NiceScale, ChoosesWholeStepsAroundTheValues) {
    // For 3 to 47 a step of 5 would need ten intervals, so the step is 10 and the ends move out to
    // 0 and 50. For 20 to 40 the ends already lie on whole steps of 5 and stay. Two zeros are
    // first widened to -1 and 1, which gives steps of 0.5.
    struct Case {
        double lo, hi, min, max, step;
    } cases[] = {{3, 47, 0, 50, 10}, {0.12, 0.93, 0, 1, 0.2}, {-7, 12, -10, 15, 5}, {20, 40, 20, 40, 5}, {0, 0, -1, 1, 0.5}, {1e6, 3.2e6, 1e6, 3.5e6, 5e5}};
    for (const Case& k : cases) {
        NiceScale s = niceScale(k.lo, k.hi);
        // The tolerance is there because steps such as 0.2 have no exact binary form, so multiples
        // of them can differ in the last digits.
        EXPECT_NEAR(s.min, k.min, 1e-9) << k.lo << ".." << k.hi;
        EXPECT_NEAR(s.max, k.max, 1e-9) << k.lo << ".." << k.hi;
        EXPECT_NEAR(s.step, k.step, 1e-9) << k.lo << ".." << k.hi;
    }
    // Equal values must still give a range with some width, because a place on an axis is found by
    // dividing by max - min. Only that 5 lies strictly inside is checked, not the exact ends.
    NiceScale same = niceScale(5, 5);
    EXPECT_LT(same.min, 5);
    EXPECT_GT(same.max, 5);
}

TEST(GraphControl, AutomaticYScaleIsDrawnOnTheAxis) {
    GraphControl g;
    g.NumPoints(3);
    fill(g, 1, {{0, 20}, {1, 31}, {2, 40}});
    g.DrawMode(kDrawDraw);
    EXPECT_DOUBLE_EQ(g.axes().yMin, 20);
    EXPECT_DOUBLE_EQ(g.axes().yMax, 40);
    EXPECT_TRUE(hasText(*g.Picture(), "20"));
    EXPECT_TRUE(hasText(*g.Picture(), "40"));
    // An automatic scale must not pull in the origin when the data start at 20. The X positions do
    // start at 0, so this also needs the X axis not to print a bare "0" for its first tick.
    EXPECT_FALSE(hasText(*g.Picture(), "0"));
}

TEST(GraphControl, IncludeOriginAndUserScale) {
    GraphControl g;
    g.NumPoints(3);
    fill(g, 1, {{0, 20}, {1, 31}, {2, 40}});
    g.YAxisStyle = kAxisIncludeOrigin;
    g.DrawMode(kDrawDraw);
    // Including the origin stretches the data's 20 to 40 down to 0, while the upper end stays at
    // 40.
    EXPECT_DOUBLE_EQ(g.axes().yMin, 0);
    EXPECT_DOUBLE_EQ(g.axes().yMax, 40);
    EXPECT_TRUE(hasText(*g.Picture(), "0"));
    g.YAxisStyle = kAxisUser;
    g.YAxisMin = 15;
    g.YAxisMax = 45;
    g.DrawMode(kDrawDraw);
    EXPECT_DOUBLE_EQ(g.axes().yMin, 15);
    EXPECT_DOUBLE_EQ(g.axes().yMax, 45);
    // Negative values stay below an included origin.
    g.YAxisStyle = kAxisIncludeOrigin;
    fill(g, 1, {{0, -20}, {1, -31}, {2, -40}});
    g.DrawMode(kDrawDraw);
    // Here the origin is the upper end: data from -40 to -20 give an axis from -40 to 0, so
    // including 0 may extend either side.
    EXPECT_DOUBLE_EQ(g.axes().yMax, 0);
    EXPECT_DOUBLE_EQ(g.axes().yMin, -40);
}

TEST(GraphControl, FixedXRangeAndLabelFormat) {
    GraphControl g;
    g.NumPoints(3);
    fill(g, 1, {{10, 1}, {20, 2}, {30, 3}});
    g.DrawMode(kDrawDraw);
    EXPECT_DOUBLE_EQ(g.axes().xMin, 10);
    EXPECT_DOUBLE_EQ(g.axes().xMax, 30);
    g.XAxisStyle = kAxisUser;
    g.XAxisMin = 0;
    g.XAxisMax = 100;
    // The format asks for one decimal even on whole numbers, so the ends of the fixed range must
    // read "0.0" and "100.0".
    g.LabelXFormat = "#0.0";
    g.DrawMode(kDrawDraw);
    EXPECT_DOUBLE_EQ(g.axes().xMin, 0);
    EXPECT_DOUBLE_EQ(g.axes().xMax, 100);
    EXPECT_TRUE(hasText(*g.Picture(), "100.0"));
    EXPECT_TRUE(hasText(*g.Picture(), "0.0"));
    // The plot's right edge stands for 100: the point at x = 30 is 30 % across.
    const auto& plot = g.axes().plot;
    // The first polyline is the curve itself; the frame and axes are drawn with other kinds of
    // primitive. The assertion after it guards the dereference, since end() must not be read.
    auto line = std::find_if(g.Picture()->items.begin(), g.Picture()->items.end(), [](const auto& p) { return p.kind == PrimitiveKind::Polyline; });
    ASSERT_NE(line, g.Picture()->items.end());
    EXPECT_NEAR(line->points[2].x, plot.left + 0.3 * plot.width(), 1e-6);
}

TEST(GraphControl, PointsWithoutPositionsArePlacedByNumberAndLabelled) {
    GraphControl g;
    // GraphData is set before LabelText in the loop. With AutoInc on it would move to the next
    // point first, and "P12" would become the label of point 2.
    g.AutoInc = false;
    g.NumPoints(3);
    const char* labels[] = {"P12", "P14", "P20"};
    for (int i = 1; i <= 3; ++i) {
        g.ThisPoint(i);
        g.GraphData(i * 10.0);
        g.LabelText(labels[i - 1]);
    }
    g.DrawMode(kDrawDraw);
    // No XPosData call was made, so the points stand at 1, 2 and 3 and the tick texts come from
    // LabelText.
    EXPECT_FALSE(g.axes().xFromPositions);
    for (const char* l : labels) EXPECT_TRUE(hasText(*g.Picture(), l)) << l;
}

TEST(GraphControl, HiddenPointsBreakTheLine) {
    GraphControl g;
    g.NumPoints(5);
    g.GraphStyle = kStyleLines;
    fill(g, 1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}});
    g.DrawMode(kDrawDraw);
    EXPECT_EQ(countKind(*g.Picture(), PrimitiveKind::Polyline), 1);
    // The filling left another point current, so the middle one has to be selected before it is
    // hidden.
    g.ThisPoint(3);
    g.PointHidden(true);
    g.DrawMode(kDrawDraw);
    // Without point 3 the line falls into two runs, points 1 to 2 and points 4 to 5, each drawn as
    // a polyline of its own.
    EXPECT_EQ(countKind(*g.Picture(), PrimitiveKind::Polyline), 2);
    EXPECT_EQ(countKind(*g.Picture(), PrimitiveKind::Rectangle), 2);  // background and frame: no symbols
}

TEST(GraphControl, SetStylesReachTheDrawing) {
    GraphControl g;
    g.NumPoints(2);
    g.GraphStyle = kStyleLines;
    fill(g, 1, {{0, 0}, {1, 1}});
    g.ThisSet(1);
    g.ColorData(12);
    g.ThickData(3);
    g.PatternData(platform::canvas::kPenDash);
    g.SymbolData(kSymbolCircle);
    g.Palette = 0;
    g.Background = 7;
    g.DrawMode(kDrawDraw);
    const auto& items = g.Picture()->items;
    auto line = std::find_if(items.begin(), items.end(), [](const auto& p) { return p.kind == PrimitiveKind::Polyline; });
    ASSERT_NE(line, items.end());
    // Pen widths are in twips while ThickData is in pixels: 3 pixels of 15 twips make 45. Index 12
    // of palette 0 is the red expected here.
    EXPECT_EQ(line->pen, (platform::canvas::Pen{platform::canvas::vbRed, 45, platform::canvas::kPenDash}));
    // The lines-only style still draws symbols for a set that has one, so the two points give two
    // circles.
    EXPECT_EQ(countKind(*g.Picture(), PrimitiveKind::Ellipse), 2);
    EXPECT_EQ(g.Picture()->background, platform::canvas::RGB(192, 192, 192));
}

TEST(GraphControl, TitlesLegendAndSecondAxisAreDrawn) {
    GraphControl g(9000, 6000);
    g.NumPoints(3);
    fill(g, 1, {{0, 1}, {50, 4}, {100, 2}});
    // A line break in the title splits it into separate text items, so the two lines are looked up
    // one by one below.
    g.GraphTitle = "Custom Pump: A\r\nOperating Pump: 7 J7";
    g.BottomTitle = "Mass Flow Rate (lbm/sec)";
    g.LeftTitle = "Pressure (psid)";
    g.RightTitle = "Efficiency (percent)";
    g.ThisSet(1);
    g.LegendText("dP");
    g.OverlayUsed = true;
    g.OverlayLegendText = "Eff.";
    g.AutoInc = false;
    for (int i = 1; i <= 3; ++i) {
        g.ThisPoint(i);
        // The three overlay points are (0, 70), (50, 80) and (100, 90). Their Y values alone make
        // the right-hand scale 70 to 90, apart from the main curve's 1 to 4.
        g.OverlayXPosData((i - 1) * 50.0);
        g.OverlayData(60.0 + 10 * i);
    }
    g.DrawMode(kDrawDraw);
    const DisplayList& list = *g.Picture();
    for (const char* t : {"Custom Pump: A", "Operating Pump: 7 J7", "Mass Flow Rate (lbm/sec)", "Pressure (psid)", "Efficiency (percent)", "dP", "Eff."})
        EXPECT_TRUE(hasText(list, t)) << t;
    EXPECT_TRUE(g.axes().overlay);
    EXPECT_DOUBLE_EQ(g.axes().y2Min, 70);
    EXPECT_DOUBLE_EQ(g.axes().y2Max, 90);
    auto left = std::find_if(list.items.begin(), list.items.end(), [](const auto& p) { return p.text == "Pressure (psid)"; });
    EXPECT_DOUBLE_EQ(left->font.angle, 90);
    testsupport::TempFolder folder("stravo-graph");
    ASSERT_TRUE(platform::canvas::writePng(list, (folder / "graph_compressor.png").string()).ok);
}

TEST(GraphControl, ValuesThatAreNotNumbersAreLeftOutAndTinyGraphsStillDraw) {
    GraphControl g;
    g.NumPoints(3);
    // The middle value is not a number and must affect neither the scale, which stays 1 to 3, nor
    // the line: the points left on either side have no neighbour to be joined to.
    fill(g, 1, {{0, 1}, {1, std::nan("")}, {2, 3}});
    g.YAxisStyle = kAxisUser;
    g.YAxisMin = std::nan("");  // an unusable user scale falls back to automatic
    g.DrawMode(kDrawDraw);
    EXPECT_DOUBLE_EQ(g.axes().yMin, 1);
    EXPECT_DOUBLE_EQ(g.axes().yMax, 3);
    EXPECT_EQ(countKind(*g.Picture(), PrimitiveKind::Polyline), 0);  // the missing middle breaks the line
    // A control without any size must still produce a picture, and one that can be turned into an
    // image file.
    GraphControl tiny(0, 0);
    tiny.DrawMode(kDrawDraw);
    ASSERT_TRUE(tiny.Picture());
    testsupport::TempFolder folder("stravo-graph");
    EXPECT_TRUE(platform::canvas::writePng(*tiny.Picture(), (folder / "graph_tiny.png").string()).ok);
}

TEST(GraphControl, HotHitReportsTheNearestPoint) {
    GraphControl g;
    g.NumSets(2);
    g.NumPoints(3);
    fill(g, 1, {{0, 0}, {1, 1}, {2, 2}});
    fill(g, 2, {{0, 2}, {1, 0}, {2, 1}});
    std::vector<std::pair<int, int>> hits;
    g.onHotHit = [&](int set, int point) { hits.emplace_back(set, point); };
    g.DrawMode(kDrawDraw);
    const auto& plot = g.axes().plot;
    double x1 = plot.left + plot.width() / 2, yTop = plot.top;  // set 1 point 2 at y 1 is the middle; set 2 point 1 at top-left
    EXPECT_FALSE(g.mouseDown(x1, plot.top + plot.height() / 2));  // hot hits off
    g.HotHit = true;
    // The press is 30 twips, or 2 pixels, off in each direction, about 2.8 pixels in all and so
    // within the default HotSpotSize of 6.
    EXPECT_TRUE(g.mouseDown(x1 + 30, plot.top + plot.height() / 2 - 30));
    EXPECT_TRUE(g.mouseDown(plot.left, yTop));
    // A quarter in from the top left stands for x 0.5 and y 1.5, where neither set has a point
    // nearby.
    EXPECT_FALSE(g.mouseDown(plot.left + plot.width() / 4, plot.top + plot.height() / 4));
    // Only the two successful presses may be listed; the one made while HotHit was off must not
    // have called the handler.
    EXPECT_EQ(hits, (std::vector<std::pair<int, int>>{{1, 2}, {2, 1}}));
    int dbl = 0;
    g.onDblClick = [&] { ++dbl; };
    g.dblClick();
    EXPECT_EQ(dbl, 1);
}

// Where a value of the graph as last drawn stands, in twips.
std::pair<double, double> placeOf(const GraphControl& g, double x, double y) {
    // Y is measured up from the bottom edge because twips grow downwards. The result holds only
    // for the axes as they are now: a redraw can change both the ranges and the plot area, so
    // places must be worked out again after a zoom. The graph must have been drawn, or the ranges
    // are zero and the division fails.
    const AxisLayout& a = g.axes();
    return {a.plot.left + (x - a.xMin) / (a.xMax - a.xMin) * a.plot.width(),
            a.plot.bottom - (y - a.yMin) / (a.yMax - a.yMin) * a.plot.height()};
}

// y = 10 x for x = 0 .. 10, on a second axis y2 = 1000 - 100 x: automatic scales 0..10, 0..100 and 0..1000.
void fillLine(GraphControl& g) {
    g.NumPoints(11);
    std::vector<std::pair<double, double>> points;
    for (int x = 0; x <= 10; ++x) points.emplace_back(x, 10.0 * x);
    fill(g, 1, points);
    g.OverlayUsed = true;
    // The overlay is addressed by ThisPoint, so point x + 1 carries position x. For x = 2 the main
    // curve stands at 20 and the overlay at 800.
    for (int x = 0; x <= 10; ++x) {
        g.ThisPoint(x + 1);
        g.OverlayXPosData(x);
        g.OverlayData(1000.0 - 100.0 * x);
    }
}

// Symbols laid over a curve are its table points: read on the curve's own axis, not on a second one of their own.
TEST(GraphControl, SymbolsOnlyOverlaySharesTheMainAxis) {
    for (const bool symbolsOnly : {false, true}) {
        SCOPED_TRACE(symbolsOnly ? "symbols only" : "a second curve");
        GraphControl g(9000, 6000);
        fillLine(g);
        g.OverlaySymbolsOnly = symbolsOnly;
        g.DrawMode(kDrawDraw);
        // The main line runs 0..100, the overlay 0..1000: one axis for both holds them all.
        EXPECT_DOUBLE_EQ(g.axes().yMax, symbolsOnly ? 1000 : 100);
        // Both lower ends are 0 with or without a shared axis, so the upper ends are what tell the
        // two cases apart.
        EXPECT_DOUBLE_EQ(g.axes().y2Min, g.axes().yMin);
        EXPECT_DOUBLE_EQ(g.axes().y2Max, symbolsOnly ? g.axes().yMax : 1000);
    }
}

TEST(GraphControl, AZoomShowsThePartOfTheGraphInsideARectangleAndResetShowsItAll) {
    GraphControl g(9000, 6000);
    fillLine(g);
    g.DrawMode(kDrawDraw);
    // The corners below are computed from these ranges, so the test stops here if the whole graph
    // is not 0 to 10 by 0 to 100.
    ASSERT_DOUBLE_EQ(g.axes().xMax, 10);
    ASSERT_DOUBLE_EQ(g.axes().yMax, 100);
    ASSERT_DOUBLE_EQ(g.axes().y2Max, 1000);
    const auto [x1, y1] = placeOf(g, 2, 60);
    const auto [x2, y2] = placeOf(g, 4, 20);
    // Corners given either way round.
    ASSERT_TRUE(g.ZoomToRectangle(x2, y2, x1, y1));
    EXPECT_TRUE(g.Zoomed());
    EXPECT_NEAR(g.axes().xMin, 2, 1e-9);
    EXPECT_NEAR(g.axes().xMax, 4, 1e-9);
    EXPECT_NEAR(g.axes().yMin, 20, 1e-9);
    EXPECT_NEAR(g.axes().yMax, 60, 1e-9);
    // The second axis shows the same share of its range: 20 % to 60 % of 0..1000.
    EXPECT_NEAR(g.axes().y2Min, 200, 1e-6);
    EXPECT_NEAR(g.axes().y2Max, 600, 1e-6);
    // The number of decimals in a tick label depends on the step chosen for the zoomed range, so
    // either spelling is accepted.
    EXPECT_TRUE(hasText(*g.Picture(), "3.0") || hasText(*g.Picture(), "3")) << "a tick inside the zoomed range";
    // The axis settings are untouched and come back whole.
    EXPECT_EQ(g.YAxisStyle, kAxisAuto);
    g.ZoomReset();
    EXPECT_FALSE(g.Zoomed());
    EXPECT_DOUBLE_EQ(g.axes().xMin, 0);
    EXPECT_DOUBLE_EQ(g.axes().yMax, 100);
    // A new drawing of new data starts whole again.
    ASSERT_TRUE(g.ZoomTo(1, 2, 10, 20));
    g.DrawMode(kDrawClear);
    g.DrawMode(kDrawDraw);
    EXPECT_FALSE(g.Zoomed());
    EXPECT_DOUBLE_EQ(g.axes().xMax, 10);
}

TEST(GraphControl, ZoomsThatShowNothingAreRefused) {
    GraphControl g(9000, 6000);
    fillLine(g);
    EXPECT_FALSE(g.ZoomToRectangle(0, 0, 5000, 5000)) << "not drawn yet";
    g.DrawMode(kDrawDraw);
    const double nan = std::nan(""), inf = HUGE_VAL;
    struct Case {
        const char* name;
        double xMin, xMax, yMin, yMax;
    };
    // The last case is neither empty nor reversed: near 1e6 doubles lie about 1e-10 apart, so the
    // ends do differ. It is refused because a width of 1e-6 is too small beside values of that
    // size for usable ticks and places.
    const Case cases[] = {{"reversed x", 4, 2, 0, 1}, {"empty y", 0, 1, 5, 5}, {"not a number", nan, 1, 0, 1},
                          {"infinite", 0, inf, 0, 1}, {"narrower than the numbers", 1e6, 1e6 + 1e-6, 0, 1}};
    for (const Case& c : cases) {
        EXPECT_FALSE(g.ZoomTo(c.xMin, c.xMax, c.yMin, c.yMax)) << c.name;
        EXPECT_FALSE(g.Zoomed()) << c.name;
    }
    // A band thinner than the least a person drags either way, and one outside the plot.
    const auto [x, y] = placeOf(g, 5, 50);
    // The least band is 4 pixels, 60 twips, so one side here is 30 twips and the other an ample
    // 2000. The next check swaps them, so each direction is tested by itself.
    EXPECT_FALSE(g.ZoomToRectangle(x, y, x + GraphControl::ZoomBandMinimum / 2, y + 2000));
    EXPECT_FALSE(g.ZoomToRectangle(x, y, x + 2000, y + GraphControl::ZoomBandMinimum / 2));
    EXPECT_FALSE(g.ZoomToRectangle(g.Width() - 10, 0, g.Width(), 10));
    EXPECT_FALSE(g.ZoomAround(x, y, 0.0));
    EXPECT_FALSE(g.ZoomAround(x, y, nan));
    EXPECT_FALSE(g.ZoomAround(g.Width() - 1, g.Height() - 1, 2.0)) << "outside the plot";
    EXPECT_FALSE(g.ZoomAround(x, y, 0.5)) << "the whole graph cannot be shown smaller";
    EXPECT_FALSE(g.Zoomed());
    EXPECT_DOUBLE_EQ(g.axes().xMax, 10);
}

// The share of the plot's width and height from its left and bottom where a value stands.
std::pair<double, double> shareOf(const GraphControl& g, double x, double y) {
    // A share does not depend on the size of the plot in twips, so unlike a place it can be
    // compared before and after a redraw.
    const AxisLayout& a = g.axes();
    return {(x - a.xMin) / (a.xMax - a.xMin), (y - a.yMin) / (a.yMax - a.yMin)};
}

TEST(GraphControl, ZoomAroundAPointKeepsThePointWhereItStands) {
    GraphControl g(9000, 6000);
    fillLine(g);
    g.DrawMode(kDrawDraw);
    const auto [x, y] = placeOf(g, 2, 70);
    const auto [shareX, shareY] = shareOf(g, 2, 70);
    ASSERT_TRUE(g.ZoomAround(x, y, 2.0));
    // Half the range either way, in proportion to the point's distances from the ends: x 2 - 2/2 .. 2 + 8/2.
    EXPECT_NEAR(g.axes().xMin, 1, 1e-9);
    EXPECT_NEAR(g.axes().xMax, 6, 1e-9);
    // The same rule as for x: 70 - 70/2 = 35 and 70 + 30/2 = 85.
    EXPECT_NEAR(g.axes().yMin, 35, 1e-9);
    EXPECT_NEAR(g.axes().yMax, 85, 1e-9);
    // The plot itself may move a little for the widths of the new tick labels.
    const auto [shareXAfter, shareYAfter] = shareOf(g, 2, 70);
    EXPECT_NEAR(shareXAfter, shareX, 1e-9);
    EXPECT_NEAR(shareYAfter, shareY, 1e-9);
    // Out again past the whole graph: the whole graph.
    ASSERT_TRUE(g.ZoomAround(x, y, 0.25));
    EXPECT_FALSE(g.Zoomed());
    EXPECT_DOUBLE_EQ(g.axes().xMax, 10);
}

TEST(GraphControl, HotHitsInAZoomReachOnlyThePointsInView) {
    GraphControl g(9000, 6000);
    fillLine(g);
    g.HotHit = true;
    std::vector<int> hits;
    g.onHotHit = [&](int, int point) { hits.push_back(point); };
    g.DrawMode(kDrawDraw);
    ASSERT_TRUE(g.ZoomTo(2, 4, 20, 40));
    // Points are numbered from 1 and positions start at 0, so x = 3 is point 4, the number
    // expected in the hits.
    const auto [inX, inY] = placeOf(g, 3, 30);
    EXPECT_TRUE(g.mouseDown(inX, inY));
    // Point 9 (8, 80) lies far outside the plot now.
    const auto [outX, outY] = placeOf(g, 8, 80);
    EXPECT_FALSE(g.mouseDown(outX, outY));
    EXPECT_EQ(hits, std::vector<int>{4});
}

TEST(GraphControl, DrawActions) {
    GraphControl g;
    g.NumPoints(2);
    fill(g, 1, {{0, 0}, {1, 1}});
    g.DrawMode(kDrawCopy);
    // This compares pointers: the clipboard holds the very picture that the control shows, not an
    // equal copy.
    EXPECT_EQ(platform::canvas::clipboardPicture(), g.Picture());
    std::vector<double> printedWidths;
    struct WidthPrinter : platform::graph::GraphPrinter {
        explicit WidthPrinter(std::vector<double>& w) : widths(w) {}
        bool Print(const DisplayList& list) override {
            widths.push_back(list.width);
            return true;
        }
        std::vector<double>& widths;
    } printer(printedWidths);
    {
        // The handler is installed for this block only, and the printer object is declared outside
        // it so that it outlives the link.
        Link<platform::graph::GraphPrinter>::Scoped link(&printer);
        g.DrawMode(kDrawPrint);
    }
    // One entry means that the handler was called once, and its width is the control's own:
    // reducing to the page is not done before a program's handler gets the picture.
    EXPECT_EQ(printedWidths, (std::vector<double>{g.Width()}));
    testsupport::TempFolder folder("stravo-graph");
    g.ImageFile = (folder / "graph_export.bmp").string();
    g.DrawMode(kDrawWrite);
    EXPECT_TRUE(g.lastImageWrite().ok);
    auto image = platform::canvas::LoadPicture(folder / "graph_export.bmp").image;
    ASSERT_TRUE(image);
    // Pictures are written at 15 twips to a pixel, so the default width of 7200 twips gives 480
    // pixels.
    EXPECT_EQ(image->width(), static_cast<int>(g.Width() / 15));
    g.ImageFile = (folder / "graph_export.wmf").string();
    g.DrawMode(kDrawWrite);
    // The extension is added to the name and not exchanged, and the result reports the path really
    // written rather than ImageFile.
    EXPECT_EQ(g.lastImageWrite().path, (folder / "graph_export.wmf.svg").string());
    EXPECT_TRUE(fs::exists(folder / "graph_export.wmf.svg"));
    EXPECT_EQ(g.DrawMode(), kDrawWrite);
    g.DrawMode(kDrawClear);
    EXPECT_EQ(g.DrawMode(), kDrawClear);
    // After a clear the picture is a null pointer, so code that reads it needs a draw first.
    EXPECT_EQ(g.Picture(), nullptr);
    EXPECT_FALSE(g.axes().drawn);
    // An unknown mode must change nothing, not even the kept mode.
    g.DrawMode(42);  // not an action
    EXPECT_EQ(g.DrawMode(), kDrawClear);
}

TEST(GraphControl, PrintDrawModePrintsOnThePrinterWithoutAHandler) {
    testsupport::TempFolder spool("stravo-graph-spool");
    // No GraphPrinter is linked here, so the job goes to the one printer set up for this scope,
    // whose output lands in the spool folder.
    platform::print::ScopedPrintSystem system({{"Desk", {}}}, spool.path().string());
    GraphControl g(30000, 3000);  // wider than any paper: reduced to fit
    g.NumPoints(2);
    fill(g, 1, {{0, 0}, {1, 1}});
    g.DrawMode(kDrawPrint);
    EXPECT_TRUE(fs::exists(spool / "Document.pdf"));
    EXPECT_EQ(g.DrawMode(), kDrawPrint);
}

TEST(GraphControl, CustomizeDialogGoesThroughItsHandler) {
    GraphControl g;
    // With no handler installed the call answers false and leaves the graph as it is.
    EXPECT_FALSE(g.CustomizeDialog());
    struct TitleCustomizer : platform::graph::GraphCustomizer {
        bool Customize(GraphControl& graph) override {
            graph.GraphTitle = "Customised";
            return true;
        }
    } customizer;
    {
        Link<platform::graph::GraphCustomizer>::Scoped link(&customizer);
        EXPECT_TRUE(g.CustomizeDialog());
    }
    EXPECT_EQ(g.GraphTitle, "Customised");
}

TEST(GraphControl, TemplateRoundTripsThroughAFileAndKeepsOtherSections) {
    testsupport::TempFolder folder("stravo-graph");
    const std::string path = (folder / "graph_template.gsp").string();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        // The file starts with an older section of the same name, which must be replaced, and a
        // foreign one, which must survive. Binary mode keeps the line ends exactly as written, so
        // they can be compared later.
        out << "[Other]\r\nKey=1\r\n[Graph]\r\nPalette=3\r\n";
    }
    GraphControl g;
    g.NumSets(2);
    // The template holds one "Key=Value" per line, so a title with line breaks and a backslash
    // comes back whole only if writing and reading agree on how to encode them.
    g.GraphTitle = "Two\r\nlines \\ and a backslash";
    g.LeftTitle = "Pressure (psia)";
    g.Palette = 5;
    g.Background = 15;
    g.YAxisStyle = kAxisUser;
    g.YAxisMin = -1.5;
    g.YAxisMax = 2.25;
    g.LabelXFormat = "###,###,##0";
    g.ThisSet(2);
    g.ColorData(44);
    g.ThickData(4);
    g.SymbolData(kSymbolDiamond);
    g.PatternData(2);
    g.Member(38, 1);
    g.Member(84, 2.5);
    ASSERT_TRUE(g.WriteTemplate(path, "Graph"));
    GraphControl h;
    // The reading control gets as many sets as the writing one, so that the style of set 2 has a
    // set to go to and the two template texts cover the same sets.
    h.NumSets(2);
    // The section was written as "Graph" and is asked for as "graph": the name is matched without
    // regard to case.
    ASSERT_TRUE(h.ReadTemplate(path, "graph"));
    // Comparing the complete texts checks every stored setting at once, including those that have
    // no check of their own below.
    EXPECT_EQ(h.templateText(), g.templateText());
    EXPECT_EQ(h.GraphTitle, g.GraphTitle);
    EXPECT_DOUBLE_EQ(h.Member(84), 2.5);
    h.ThisSet(2);
    EXPECT_EQ(h.ColorData(), 44);
    std::stringstream file;
    file << std::ifstream(path, std::ios::binary).rdbuf();
    EXPECT_NE(file.str().find("[Other]\r\nKey=1\r\n"), std::string::npos);
    // The old value must be gone, which shows that the section was replaced and not added a second
    // time.
    EXPECT_EQ(file.str().find("Palette=3"), std::string::npos);
    EXPECT_FALSE(h.ReadTemplate(path, "Missing"));
    EXPECT_FALSE(h.ReadTemplate("no_such_template.gsp", "Graph"));
}

TEST(GraphControl, TemplateSkipsUnreadableValues) {
    GraphControl g;
    // Each bad entry fails in its own way: not a number, an index beyond the palette, a value too
    // large for a double, a negative size, too few fields for a set's style, and a line without
    // "=". The valid GraphType stands after most of them to show that a bad line does not stop the
    // reading.
    g.applyTemplateText("Palette=abc\nBackground=999\nYAxisMax=1e999\nFontSize=-2\nSet1=1,2\nGraphType=9\nNoise");
    EXPECT_EQ(g.Palette, 0);
    EXPECT_EQ(g.Background, 15);
    EXPECT_DOUBLE_EQ(g.YAxisMax, 1);
    EXPECT_DOUBLE_EQ(g.FontSize, 8.25);
    EXPECT_EQ(g.ColorData(), 1);
    EXPECT_EQ(g.GraphType, kGraphScatter);
}

TEST(GraphPalette, ColoursOfEachPaletteKind) {
    using platform::canvas::RGB;
    EXPECT_EQ(paletteColor(0, 12), RGB(255, 0, 0));
    EXPECT_EQ(paletteColor(1, 0), RGB(63, 63, 63));
    EXPECT_EQ(paletteColor(2, 0), RGB(16, 16, 16));
    EXPECT_EQ(paletteColor(2, 15), RGB(255, 255, 255));
    EXPECT_EQ(paletteColor(0, 20), RGB(0, 0, 0));
    EXPECT_EQ(paletteColor(3, 20), RGB(128, 63, 63));   // pastel set at 16 to 31
    EXPECT_EQ(paletteColor(3, 80), RGB(128, 128, 128));  // 127.5 rounds to even
    EXPECT_EQ(paletteColor(3, 32), RGB(0, 0, 0));
    EXPECT_EQ(paletteColor(4, 32 + 16 + 8), RGB(128, 255, 128));  // block 1, shade 8: v = 127.5 -> 128
    // From 32 on the index is a block of 16 shades plus a shade: 32 + 3 x 16 + 15 is the last and
    // strongest shade of block 3.
    EXPECT_EQ(paletteColor(5, 32 + 3 * 16 + 15), RGB(0, 255, 255));
    EXPECT_EQ(paletteColor(6, 32), RGB(255, 0, 0));       // c(16), c(0), 0
    EXPECT_EQ(paletteColor(6, 32 + 7), RGB(255, 223, 0));  // c(23) = 255, c(7) = 223.125 -> 223
    EXPECT_EQ(paletteColor(6, 80), RGB(128, 0, 0));       // colour 32 halved: 127.5 -> 128
    EXPECT_EQ(paletteColor(9, 127), RGB(0, 0, 252));      // 95 x 255 / 96 = 252.3
    EXPECT_EQ(paletteColor(13, 40), RGB(0, 0, 0));
    // Arguments outside the tables give black instead of failing: 128 is one past the last index,
    // and there is no palette -1.
    EXPECT_EQ(paletteColor(0, 128), RGB(0, 0, 0));
    EXPECT_EQ(paletteColor(-1, 3), RGB(0, 0, 0));
}

}  // namespace
