// Tests of the recorded display list: scale modes, pens and brushes, shapes, text, XOR erasing, children.
#include "platform/canvas/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/DrawControl.h"

using namespace platform::canvas;

namespace {

TEST(Canvas, LineIsRecordedInTwipsWithPenAndMovesCurrentPoint) {
    Canvas c(3000, 2000);
    c.ForeColor(vbRed);
    c.DrawWidth(3);
    c.DrawStyle(kPenDash);
    c.Line(100, 200, 900, 700);
    ASSERT_EQ(c.items().size(), 1u);
    const Primitive& p = c.items()[0];
    EXPECT_EQ(p.kind, PrimitiveKind::Line);
    EXPECT_EQ(p.points, (std::vector<Point>{{100, 200}, {900, 700}}));
    EXPECT_EQ(p.pen, (Pen{vbRed, 45.0, kPenDash}));
    EXPECT_EQ(p.drawMode, kDrawCopyPen);
    EXPECT_DOUBLE_EQ(c.CurrentX(), 900);
    EXPECT_DOUBLE_EQ(c.CurrentY(), 700);
    c.LineTo(1000, 100);
    EXPECT_EQ(c.items()[1].points, (std::vector<Point>{{900, 700}, {1000, 100}}));
}

TEST(Canvas, ScaleModesConvertToTwips) {
    struct Case {
        int mode;
        double x, expectedTwips;
    } cases[] = {{kScaleTwips, 150, 150}, {kScalePixels, 10, 150}, {kScalePoints, 10, 200},
                 {kScaleInches, 1, 1440}, {kScaleCentimeters, 2.54, 1440}, {kScaleMillimeters, 25.4, 1440}};
    for (const Case& k : cases) {
        Canvas c(3000, 3000);
        c.ScaleMode(k.mode);
        c.Line(0, 0, k.x, k.x);
        EXPECT_NEAR(c.items()[0].points[1].x, k.expectedTwips, 1e-9) << "mode " << k.mode;
        EXPECT_NEAR(c.ScaleWidth(), 3000 * k.x / k.expectedTwips, 1e-9) << "mode " << k.mode;
    }
}

TEST(Canvas, UserScaleMapsWorkspaceUnitsDividedByZoom) {
    // A 6000-twip surface showing workspace units at zoom 2: 3000 units across.
    Canvas c(6000, 4000);
    const double zoom = 2.0;
    c.Scale(500, 100, 500 + 6000 / zoom, 100 + 4000 / zoom);
    EXPECT_EQ(c.ScaleMode(), kScaleUser);
    c.Rectangle(500, 100, 1000, 300);
    EXPECT_EQ(c.items()[0].points, (std::vector<Point>{{0, 0}, {1000, 400}}));
    EXPECT_DOUBLE_EQ(c.fromTwipsX(1000), 1000);
    // Back to twips puts the origin at the corner again.
    c.ScaleMode(kScaleTwips);
    EXPECT_DOUBLE_EQ(c.ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(c.toTwipsX(10), 10);
}

TEST(Canvas, UpwardUserScaleFlipsY) {
    Canvas c(1000, 1000);
    c.Scale(0, 10, 10, 0);  // y grows upwards
    c.Line(0, 0, 10, 10);
    EXPECT_EQ(c.items()[0].points, (std::vector<Point>{{0, 1000}, {1000, 0}}));
}

TEST(Canvas, BoxOutlinedUsesFillStyleAndFilledBoxUsesItsColour) {
    Canvas c(1000, 1000);
    c.FillColor(vbYellow);
    c.FillStyle(kFillSolid);
    c.Box(10, 10, 50, 60, vbBlue, false);
    c.Box(10, 10, 50, 60, vbGreen, true);
    EXPECT_EQ(c.items()[0].kind, PrimitiveKind::Rectangle);
    EXPECT_EQ(c.items()[0].pen.color, vbBlue);
    EXPECT_EQ(c.items()[0].brush, (Brush{vbYellow, kFillSolid}));
    EXPECT_EQ(c.items()[1].brush, (Brush{vbGreen, kFillSolid}));
    EXPECT_EQ(c.items()[1].pen.color, vbGreen);
}

TEST(Canvas, ShapesCarryPenAndBrush) {
    Canvas c(2000, 2000);
    c.ForeColor(vbBlue);
    c.FillColor(vbCyan);
    c.FillStyle(kFillDiagonalCross);
    c.DrawStyle(kPenInsideSolid);
    c.Rectangle(0, 0, 100, 100);
    c.Ellipse(100, 100, 300, 200);
    c.RoundRect(0, 0, 500, 300, 60, 40);
    c.Polygon({{0, 0}, {100, 0}, {50, 80}});
    ASSERT_EQ(c.items().size(), 4u);
    const PrimitiveKind kinds[] = {PrimitiveKind::Rectangle, PrimitiveKind::Ellipse, PrimitiveKind::RoundRectangle, PrimitiveKind::Polygon};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(c.items()[i].kind, kinds[i]);
        EXPECT_EQ(c.items()[i].pen, (Pen{vbBlue, 15.0, kPenInsideSolid}));
        EXPECT_EQ(c.items()[i].brush, (Brush{vbCyan, kFillDiagonalCross}));
    }
    EXPECT_DOUBLE_EQ(c.items()[2].cornerWidth, 60);
    EXPECT_DOUBLE_EQ(c.items()[2].cornerHeight, 40);
    EXPECT_EQ(c.items()[3].points.size(), 3u);
}

TEST(Canvas, InvalidStylesAreIgnored) {
    Canvas c;
    c.DrawStyle(9);
    c.FillStyle(-1);
    c.DrawWidth(0);
    EXPECT_EQ(c.DrawStyle(), kPenSolid);
    EXPECT_EQ(c.FillStyle(), kFillTransparent);
    EXPECT_EQ(c.DrawWidth(), 1);
    c.Polygon({{1, 1}});
    EXPECT_TRUE(c.items().empty());
}

TEST(Canvas, XorRubberBandDrawnTwiceIsErased) {
    for (int mode : {kDrawNotXorPen, kDrawXorPen, kDrawInvert}) {
        Canvas c(1000, 1000);
        c.Line(0, 0, 10, 10);
        c.DrawMode(mode);
        c.Rectangle(10, 10, 200, 100);  // the band at its first size
        ASSERT_EQ(c.items().size(), 2u);
        EXPECT_EQ(c.items()[1].drawMode, mode);
        c.Rectangle(10, 10, 200, 100);  // erased ...
        c.Rectangle(10, 10, 300, 150);  // ... and drawn at the new size
        ASSERT_EQ(c.items().size(), 2u) << "mode " << mode;
        EXPECT_EQ(c.items()[1].points[1], (Point{300, 150}));
        c.Rectangle(10, 10, 300, 150);
        EXPECT_EQ(c.items().size(), 1u);
    }
}

TEST(Canvas, ShapesWithPointsThatAreNotNumbersAreDropped) {
    Canvas c(1000, 1000);
    const double inf = std::numeric_limits<double>::infinity();
    c.Line(0, 0, inf, 5);
    c.Rectangle(std::nan(""), 0, 5, 5);
    c.Scale(0, 0, 0, 0);  // refused: the scale stays usable
    c.Line(0, 0, 10, 10);
    ASSERT_EQ(c.items().size(), 1u);
    EXPECT_EQ(c.items()[0].points[1], (Point{10, 10}));
}

TEST(Canvas, CopyModeShapesDrawnTwiceStayTwice) {
    Canvas c(1000, 1000);
    c.Line(0, 0, 10, 10);
    c.Line(0, 0, 10, 10);
    EXPECT_EQ(c.items().size(), 2u);
}

TEST(Canvas, PrintPlacesRunsAndMovesCurrentPoint) {
    Canvas c(5000, 5000);
    c.FontName("Arial");
    c.FontSize(10);
    c.CurrentX(100);
    c.CurrentY(200);
    c.ForeColor(vbRed);
    c.Print("Run one ", false);
    c.ForeColor(vbBlue);
    c.Print("two");
    ASSERT_EQ(c.items().size(), 2u);
    EXPECT_EQ(c.items()[0].text, "Run one ");
    EXPECT_EQ(c.items()[0].textColor, vbRed);
    EXPECT_EQ(c.items()[1].textColor, vbBlue);
    EXPECT_EQ(c.items()[0].points[0], (Point{100, 200}));
    EXPECT_NEAR(c.items()[1].points[0].x, 100 + c.TextWidth("Run one "), 1e-6);
    EXPECT_EQ(c.items()[1].font.size, 10);
    // The line break goes back to where the text started, one line lower.
    EXPECT_NEAR(c.CurrentX(), 100 + c.TextWidth("Run one "), 1e-6);
    EXPECT_NEAR(c.CurrentY(), 200 + c.TextHeight("A"), 1e-6);
}

TEST(Canvas, TextMeasureGrowsWithTextAndFontAndCountsLines) {
    Canvas c;
    c.FontSize(10);
    double narrow = c.TextWidth("i"), wide = c.TextWidth("WWWW");
    EXPECT_GT(narrow, 0);
    EXPECT_GT(wide, 3 * narrow);
    double h = c.TextHeight("A");
    // A 10-point font is about 10 points (200 twips) high from ascent to descent.
    EXPECT_GT(h, 150);
    EXPECT_LT(h, 300);
    EXPECT_NEAR(c.TextHeight("a\r\nb\nc"), 3 * h, 1e-9);
    EXPECT_NEAR(c.TextWidth("WWWW\r\ni"), wide, 1e-9);
    c.FontSize(20);
    EXPECT_NEAR(c.TextWidth("WWWW"), 2 * wide, wide * 0.02);
    c.ScaleMode(kScalePixels);
    EXPECT_NEAR(c.TextHeight("A"), 2 * h / 15, 1e-6);
}

TEST(Canvas, MultiLineTextBecomesOneRunPerLine) {
    Canvas c;
    c.TextOut(50, 60, "first\r\nsecond");
    ASSERT_EQ(c.items().size(), 2u);
    EXPECT_EQ(c.items()[1].text, "second");
    EXPECT_EQ(c.items()[1].points[0].x, 50);
    EXPECT_NEAR(c.items()[1].points[0].y, 60 + c.TextHeight("A"), 1e-9);
    EXPECT_DOUBLE_EQ(c.CurrentX(), 0);
}

TEST(Canvas, FontNameAndSizeMayBeRefused) {
    Canvas c;
    EXPECT_FALSE(c.FontName(""));
    EXPECT_FALSE(c.FontName(std::string(32, 'x')));
    EXPECT_EQ(c.FontName(), "Arial");
    EXPECT_TRUE(c.FontName("Courier New"));
    EXPECT_EQ(c.FontName(), "Courier New");
    EXPECT_FALSE(c.FontSize(0));
    EXPECT_FALSE(c.FontSize(-3));
    EXPECT_DOUBLE_EQ(c.FontSize(), 8.25);
}

TEST(Canvas, ClsErasesDrawingButKeepsChildren) {
    Canvas c(2000, 2000);
    c.Line(0, 0, 5, 5);
    c.addChild("ANN_1");
    c.Cls();
    EXPECT_TRUE(c.items().empty());
    EXPECT_EQ(c.children().size(), 1u);
    EXPECT_DOUBLE_EQ(c.CurrentX(), 0);
}

TEST(Canvas, ClipIsRecordedInTwips) {
    Canvas c(2000, 2000);
    c.ScaleMode(kScalePixels);
    c.setClip(10, 10, 2, 2);
    c.Line(0, 0, 100, 100);
    c.clearClip();
    c.Line(0, 0, 1, 1);
    ASSERT_TRUE(c.items()[0].clip.has_value());
    EXPECT_EQ(*c.items()[0].clip, (Rect{30, 30, 150, 150}));
    EXPECT_FALSE(c.items()[1].clip.has_value());
}

TEST(Canvas, PicturesAreRecordedWithTheirBoxes) {
    Canvas c(5000, 5000);
    auto image = std::make_shared<Image>(4, 2, std::vector<std::uint32_t>(8, 0xFF0000FFu));
    c.PaintPicture(image, 100, 100);
    c.PaintPicture(image, 0, 0, 600, 300);
    auto nested = std::make_shared<DisplayList>();
    nested->width = 100;
    nested->height = 100;
    c.DrawPicture(nested, 10, 20, 200, 400);
    EXPECT_EQ(c.items()[0].points[1], (Point{160, 130}));
    EXPECT_EQ(c.items()[1].points[1], (Point{600, 300}));
    EXPECT_EQ(c.items()[2].kind, PrimitiveKind::Picture);
    EXPECT_EQ(c.items()[2].points[1], (Point{210, 420}));
    c.PaintPicture(nullptr, 0, 0);
    EXPECT_EQ(c.items().size(), 3u);
}

TEST(Canvas, SnapshotPutsBackgroundFirstAndVisibleChildrenLast) {
    Canvas c(3000, 3000);
    c.BackColor(vbYellow);
    c.Picture(std::make_shared<Image>(2, 2, std::vector<std::uint32_t>(4, 0xFFFFFFFFu)));
    c.Line(0, 0, 10, 10);
    DrawControl& shown = c.addChild("ANN_1");
    shown.Move(100, 200, 500, 300);
    shown.Ellipse(0, 0, 500, 300);
    DrawControl& hidden = c.addChild("ANN_2");
    hidden.Visible(false);
    DisplayList list = c.snapshot();
    EXPECT_EQ(list.background, vbYellow);
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].kind, PrimitiveKind::Image);
    EXPECT_EQ(list.items[1].kind, PrimitiveKind::Line);
    EXPECT_EQ(list.items[2].kind, PrimitiveKind::Picture);
    EXPECT_EQ(list.items[2].points, (std::vector<Point>{{100, 200}, {600, 500}}));
    ASSERT_EQ(list.items[2].picture->items.size(), 1u);
    EXPECT_EQ(list.items[2].picture->items[0].kind, PrimitiveKind::Ellipse);
}

TEST(DrawControl, ChildAtFindsTopmostAndEventsReachHandlers) {
    Canvas c(3000, 3000);
    c.ScaleMode(kScalePixels);
    DrawControl& lower = c.addChild("ANN_1");
    lower.Move(0, 0, 1500, 1500);
    DrawControl& upper = c.addChild("ANN_2");
    upper.Move(750, 750, 1500, 1500);
    EXPECT_EQ(c.childAt(60, 60), &upper);
    EXPECT_EQ(c.childAt(10, 10), &lower);
    EXPECT_EQ(c.childAt(190, 190), nullptr);
    upper.Visible(false);
    EXPECT_EQ(c.childAt(60, 60), &lower);

    std::vector<std::string> seen;
    lower.onMouseDown = [&](int b, int s, double x, double y) { seen.push_back("down " + std::to_string(b) + std::to_string(s) + " " + std::to_string(int(x)) + "," + std::to_string(int(y))); };
    lower.onDblClick = [&] { seen.push_back("dbl"); };
    lower.onDragDrop = [&](const std::string& source, double, double) { seen.push_back("drop " + source); };
    lower.mouseDown(kLeftButton, kShiftMask, 5, 7);
    lower.mouseUp(kLeftButton, 0, 5, 7);  // no handler: ignored
    lower.dblClick();
    lower.dragDrop("ANN_2", 1, 1);
    EXPECT_EQ(seen, (std::vector<std::string>{"down 11 5,7", "dbl", "drop ANN_2"}));
    EXPECT_TRUE(c.removeChild(upper));
    EXPECT_FALSE(c.removeChild(upper));
    EXPECT_EQ(c.children().size(), 1u);
}

TEST(Color, RgbAndStandardColours) {
    EXPECT_EQ(RGB(1, 2, 3), 0x030201u);
    EXPECT_EQ(RGB(300, -5, 255), 0xFF00FFu);
    EXPECT_EQ(redOf(RGB(10, 20, 30)), 10);
    EXPECT_EQ(blueOf(RGB(10, 20, 30)), 30);
    EXPECT_EQ(QBColor(0), vbBlack);
    EXPECT_EQ(QBColor(12), vbRed);
    EXPECT_EQ(QBColor(15), vbWhite);
    EXPECT_EQ(QBColor(1), RGB(0, 0, 128));
    EXPECT_EQ(QBColor(17), QBColor(1));
}



TEST(Canvas, ThePictureCountLeavesOutTheXorDrawingOfTheSurfaceButNotOfItsChildren) {
    Canvas c(600, 600);
    const auto picture = pictureChangeCount(c);
    const auto all = c.changeCount();
    c.DrawMode(kDrawXorPen);
    c.Line(0, 0, 100, 100);
    EXPECT_EQ(pictureChangeCount(c), picture);
    EXPECT_NE(c.changeCount(), all);
    c.Line(0, 0, 100, 100);  // erased again
    EXPECT_EQ(pictureChangeCount(c), picture);
    c.DrawMode(kDrawCopyPen);
    c.Line(0, 0, 100, 100);
    EXPECT_NE(pictureChangeCount(c), picture);
    // A child's stretch outline is part of the child's picture.
    DrawControl& child = c.addChild("note");
    const auto withChild = pictureChangeCount(c);
    child.DrawMode(kDrawXorPen);
    child.Line(0, 0, 10, 10);
    EXPECT_NE(pictureChangeCount(c), withChild);
}

// The same network-like drawing at a view's origin: a line, a filled box, a symbol and a polygon.
void drawScene(Canvas& c, double left, double top) {
    c.Scale(left, top, left + 6000, top + 4000);  // half a twip per unit, as a workspace zoomed to 50 %
    c.Cls();
    c.Line(100, 200, 2900, 700);
    c.Box(1000, 1000, 1600, 1400, vbBlue, true);
    c.TextOut(400, 300, "X");
    c.Polygon({{200, 200}, {260, 230}, {200, 260}});
}

TEST(Canvas, AViewMovedByWholePixelsMovesTheRecordToWhereANewDrawingAtTheNewOriginPutsIt) {
    // 60 units at half a twip each are 30 twips, two pixels; across and down, both ways.
    const struct {
        double left, top;
    } moves[] = {{60, 0}, {0, -90}, {-240, 300}};
    for (const auto& m : moves) {
        Canvas moved(3000, 2000), fresh(3000, 2000);
        drawScene(moved, 500, 500);
        const std::uint64_t pictureBefore = pictureChangeCount(moved), changesBefore = moved.changeCount();
        ASSERT_TRUE(moved.shiftView(500 + m.left, 500 + m.top)) << m.left << ", " << m.top;
        drawScene(fresh, 500 + m.left, 500 + m.top);
        EXPECT_DOUBLE_EQ(moved.ScaleLeft(), 500 + m.left);
        EXPECT_DOUBLE_EQ(moved.ScaleTop(), 500 + m.top);
        EXPECT_DOUBLE_EQ(moved.shiftedTwipsX(), -m.left / 2);
        EXPECT_DOUBLE_EQ(moved.shiftedTwipsY(), -m.top / 2);
        ASSERT_EQ(moved.items().size(), fresh.items().size());
        for (std::size_t i = 0; i < fresh.items().size(); ++i) {
            ASSERT_EQ(moved.items()[i].points.size(), fresh.items()[i].points.size());
            for (std::size_t k = 0; k < fresh.items()[i].points.size(); ++k) {
                EXPECT_NEAR(moved.items()[i].points[k].x, fresh.items()[i].points[k].x, 1e-9) << i;
                EXPECT_NEAR(moved.items()[i].points[k].y, fresh.items()[i].points[k].y, 1e-9) << i;
            }
        }
        // A screen is told that the view moved, not that the picture changed.
        EXPECT_GT(moved.changeCount(), changesBefore);
        EXPECT_EQ(pictureChangeCount(moved), pictureBefore);
        // What is drawn after the move is drawn at the new origin and moves with the rest next time.
        moved.Line(0, 0, 100, 100);
        EXPECT_TRUE(moved.shiftView(500, 500));
        EXPECT_NEAR(moved.items().back().points[0].x, moved.toTwipsX(0), 1e-9);
    }
}

TEST(Canvas, TheNearestWholePixelOriginIsCountedFromWhereTheRecordWasDrawn) {
    // Half a twip a unit: a pixel is 30 units from the drawing's origin at 500, 500, wherever the view went since.
    const struct {
        const char* what;
        double left, top, wantedLeft, wantedTop;
    } cases[] = {
        {"on a whole pixel already", 560, 470, 560, 470},
        {"a third of a pixel rounds down", 510, 500, 500, 500},
        {"two thirds of a pixel round up", 520, 480, 530, 470},
        {"far off, both ways", 500 + 30 * 1000 + 14, 500 - 30 * 77 - 16, 500 + 30 * 1000, 500 - 30 * 78},
    };
    for (const auto& k : cases) {
        Canvas c(3000, 2000);
        drawScene(c, 500, 500);
        ASSERT_TRUE(c.shiftView(530, 440)) << k.what;
        const auto [left, top] = c.nearestWholePixelOrigin(k.left, k.top);
        EXPECT_NEAR(left, k.wantedLeft, 1e-9) << k.what;
        EXPECT_NEAR(top, k.wantedTop, 1e-9) << k.what;
        EXPECT_TRUE(c.shiftView(left, top)) << k.what;
    }
    // After a change of zoom no origin moves the record: the one asked for is given back.
    Canvas c(3000, 2000);
    drawScene(c, 500, 500);
    c.ScaleWidth(3000);
    const auto [left, top] = c.nearestWholePixelOrigin(510, 500);
    EXPECT_DOUBLE_EQ(left, 510);
    EXPECT_DOUBLE_EQ(top, 500);
}

TEST(Canvas, AViewIsNotMovedWhenTheMovedRecordWouldDifferFromANewDrawing) {
    const struct {
        const char* what;
        std::function<void(Canvas&)> before;
        double left, top;
    } cases[] = {
        {"a third of a pixel", [](Canvas&) {}, 510, 500},
        {"part drawn at another origin", [](Canvas& c) { c.ScaleLeft(530); c.Line(0, 0, 10, 10); }, 560, 500},
        {"a rubber band in XOR", [](Canvas& c) { c.DrawMode(kDrawXorPen); c.Line(0, 0, 10, 10); }, 560, 500},
        {"a background picture", [](Canvas& c) { c.Picture(std::make_shared<Image>(1, 1, std::vector<std::uint32_t>{0})); }, 560, 500},
        {"a visible child", [](Canvas& c) { c.addChild("note"); }, 560, 500},
        {"another zoom", [](Canvas& c) { c.ScaleWidth(3000); }, 560, 500},
        {"a number that is not finite", [](Canvas&) {}, std::numeric_limits<double>::infinity(), 500},
    };
    for (const auto& k : cases) {
        Canvas c(3000, 2000);
        drawScene(c, 500, 500);
        k.before(c);
        const std::vector<Primitive> items = c.items();
        const double left = c.ScaleLeft(), top = c.ScaleTop();
        EXPECT_FALSE(c.shiftView(k.left, k.top)) << k.what;
        EXPECT_EQ(c.items(), items) << k.what;
        EXPECT_DOUBLE_EQ(c.ScaleLeft(), left) << k.what;
        EXPECT_DOUBLE_EQ(c.ScaleTop(), top) << k.what;
        EXPECT_EQ(c.shiftedTwipsX(), 0.0) << k.what;
    }
    // A new drawing after Cls starts a record of one origin again.
    Canvas c(3000, 2000);
    drawScene(c, 500, 500);
    c.ScaleLeft(530);
    c.Line(0, 0, 10, 10);
    c.Cls();
    c.Line(0, 0, 10, 10);
    EXPECT_TRUE(c.shiftView(560, 500));
}

}  // namespace
