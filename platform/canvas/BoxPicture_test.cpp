// Tests of a picture box's whole picture: its surface, what is printed into it and the small controls on it.
#include "platform/canvas/BoxPicture.h"
#include "platform/ui/Screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/canvas/DrawControl.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

using namespace platform::canvas;
namespace ui = platform::ui;

namespace {

// "dot" is a small square drawing; every other name is unknown.
class DotNames : public PictureNames {
public:
    // Each call draws on a new canvas and returns that canvas's snapshot, so two calls never give
    // the same object. The test that compares drawing addresses depends on this.
    std::optional<DisplayList> drawing(const std::string& name) const override {
        if (name != "dot") return std::nullopt;
        Canvas c(480, 480);
        c.Box(0, 0, 480, 480, vbBlue, true);
        return c.snapshot();
    }
};

// A form with a painted picture box, the starting point of most tests here. Five of its controls
// are put on the box; LBL_Outside stays on the form, so a picture of the box that showed it would
// be wrong.
class Window : public ui::Form {
public:
    // The controls are created with the form as parent and then handed to the box, because what
    // the box's picture includes is decided by the container.
    Window() : Form("Window") {
        LBL_Name.setContainer(&PIC_Box);
        IMG_Icon.setContainer(&PIC_Box);
        IMG_Unknown.setContainer(&PIC_Box);
        LBL_Hidden.setContainer(&PIC_Box);
        LIN_Edge.setContainer(&PIC_Box);
        // The box has the size of Surface, 6000 by 4000, so the numbers in the tests mean the same
        // place on both.
        PIC_Box.Move(0, 0, 6000, 4000);
        paintBoxWith(PIC_Box, &Surface);
    }
    // The pairing of box and surface is held outside both, so it is undone here, before the
    // members are destroyed. Without this it would go on pointing at a surface that no longer
    // exists.
    ~Window() override { paintBoxWith(PIC_Box, nullptr); }
    ui::PictureBox PIC_Box{this, "PIC_Box"};
    ui::Label LBL_Name{this, "LBL_Name"};
    ui::Image IMG_Icon{this, "IMG_Icon"};
    ui::Image IMG_Unknown{this, "IMG_Unknown"};
    ui::Label LBL_Hidden{this, "LBL_Hidden"};
    ui::Line LIN_Edge{this, "LIN_Edge"};
    ui::Label LBL_Outside{this, "LBL_Outside"};
    Canvas Surface{6000, 4000};
};

TEST(BoxPicture, TheSurfaceComesFirstThenTheVisibleControlsOnTheBoxInTheirStackingOrder) {
    Window w;
    w.Surface.Line(0, 0, 600, 600);
    w.LBL_Name.setCaption("P1");
    w.LBL_Name.Move(1000, 500, 600, 240);
    w.IMG_Icon.setPicture("dot");
    w.IMG_Icon.Move(2000, 1000, 480, 480);
    w.IMG_Unknown.setPicture("nothing known");
    w.LBL_Hidden.setCaption("hidden");
    w.LBL_Hidden.setVisible(false);
    w.LIN_Edge.x1 = 0;
    w.LIN_Edge.y1 = 3000;
    w.LIN_Edge.x2 = 6000;
    w.LIN_Edge.y2 = 3000;
    w.LBL_Outside.setCaption("not on the box");
    // The label is brought to the front: it comes last.
    w.LBL_Name.ZOrder(0);

    const DisplayList picture = BoxPicture(w.PIC_Box, DotNames());
    // Four items remain from the surface's line and the six controls: the line, the icon, the edge
    // and the label. The image with an unknown name, the hidden label and the label outside the
    // box add nothing.
    ASSERT_EQ(picture.items.size(), 4u);
    EXPECT_EQ(picture.items[0].kind, PrimitiveKind::Line);  // the surface's own line
    EXPECT_EQ(picture.items[1].kind, PrimitiveKind::Picture);
    // A picture is placed by two opposite corners: 2000 + 480 = 2480 and 1000 + 480 = 1480.
    EXPECT_EQ(picture.items[1].points, (std::vector<Point>{{2000, 1000}, {2480, 1480}}));
    EXPECT_EQ(picture.items[2].kind, PrimitiveKind::Line);
    EXPECT_EQ(picture.items[2].points, (std::vector<Point>{{0, 3000}, {6000, 3000}}));
    EXPECT_EQ(picture.items[3].kind, PrimitiveKind::Text);
    EXPECT_EQ(picture.items[3].text, "P1");
    EXPECT_EQ(picture.items[3].points, (std::vector<Point>{{1000, 500}}));
}

// A label of several lines is drawn line under line; no line break is drawn as a character.
TEST(BoxPicture, ALabelOfSeveralLinesIsDrawnOneTextALine) {
    Window w;
    // The caption mixes both kinds of line break and has an empty third line, so it covers five
    // lines of which four have text.
    w.LBL_Name.setCaption("Morph:\r\n     CTRL\r\n\r\nSplit Pipe:\nSHIFT");
    w.LBL_Name.Move(1000, 500, 1500, 1500);
    const DisplayList picture = BoxPicture(w.PIC_Box, DotNames());
    std::vector<std::string> texts;
    std::vector<double> tops;
    for (const Primitive& p : picture.items)
        if (p.kind == PrimitiveKind::Text) texts.push_back(p.text), tops.push_back(p.points[0].y);
    EXPECT_EQ(texts, (std::vector<std::string>{"Morph:", "     CTRL", "Split Pipe:", "SHIFT"}));
    // The line height is asked of the screen for the label's own font, so the expected places hold
    // for whatever font is in use.
    const double line = ui::screen().textHeight("Xg", w.LBL_Name.font());
    // The empty line gives no text but keeps its height: the tops step by 0, 1, 3 and 4 line
    // heights.
    EXPECT_EQ(tops, (std::vector<double>{500, 500 + line, 500 + 3 * line, 500 + 4 * line}));
}

TEST(BoxPicture, AWordWrappedLabelBreaksBetweenWordsWithinItsWidth) {
    Window w;
    const std::string caption = "Double-click a pipe or junction on the Workspace to open its window";
    w.LBL_Name.setCaption(caption);
    w.LBL_Name.setWordWrap(true);
    // The width is measured, not fixed: the first five words fit with 30 twips to spare, too
    // little for the next word, so the first break is known in advance.
    const int width = ui::screen().textWidth("Double-click a pipe or", w.LBL_Name.font()) + 30;
    w.LBL_Name.Move(300, 200, width, 1800);
    const DisplayList picture = BoxPicture(w.PIC_Box, DotNames());
    std::vector<std::string> lines;
    for (const Primitive& p : picture.items)
        if (p.kind == PrimitiveKind::Text) lines.push_back(p.text);
    ASSERT_GT(lines.size(), 2u);
    std::string joined;
    for (const std::string& line : lines) {
        EXPECT_LE(ui::screen().textWidth(line, w.LBL_Name.font()), width) << line;
        // The space at which a line was broken is put back here. The result equals the caption
        // only if no word was lost, repeated or split, and no line kept a space at its end.
        joined += (joined.empty() ? "" : " ") + line;
    }
    EXPECT_EQ(lines.front(), "Double-click a pipe or");
    EXPECT_EQ(joined, caption) << "every word once, none cut";
}

TEST(BoxPicture, ABoxNoSurfacePaintsShowsItsColourAndPrintedText) {
    ui::Form form("Form");
    ui::PictureBox box(&form, "PIC_Popup");
    box.Move(0, 0, 3000, 1000);
    box.setBackColor(0x00FFFF);  // yellow, as the forms number colours (blue, green, red)
    box.Print("Pipe 3");
    const DisplayList picture = BoxPicture(box, DotNames());
    EXPECT_EQ(picture.width, 3000);
    EXPECT_EQ(picture.height, 1000);
    EXPECT_EQ(picture.background, RGB(255, 255, 0));
    // The back colour is held in the picture's background and is not an item, so the printed text
    // stands alone.
    ASSERT_EQ(picture.items.size(), 1u);
    EXPECT_EQ(picture.items[0].text, "Pipe 3");
}

TEST(BoxPicture, ItsCountChangesWithTheSurfaceAndWithTheControlsOnIt) {
    Window w;
    // The count is taken again after every check, so each change is compared with the state just
    // before it. The tests ask for a different value, not a larger one.
    auto count = BoxChangeCount(w.PIC_Box);
    w.Surface.Line(0, 0, 10, 10);
    EXPECT_NE(BoxChangeCount(w.PIC_Box), count);
    count = BoxChangeCount(w.PIC_Box);
    w.LBL_Name.setCaption("J2");
    EXPECT_NE(BoxChangeCount(w.PIC_Box), count);
    count = BoxChangeCount(w.PIC_Box);
    DrawControl& note = w.Surface.addChild("note");
    EXPECT_NE(BoxChangeCount(w.PIC_Box), count);
    count = BoxChangeCount(w.PIC_Box);
    note.Visible(false);
    EXPECT_NE(BoxChangeCount(w.PIC_Box), count);
    count = BoxChangeCount(w.PIC_Box);
    w.Surface.Cls();
    EXPECT_NE(BoxChangeCount(w.PIC_Box), count);
    // Reading the picture changes nothing.
    count = BoxChangeCount(w.PIC_Box);
    (void)BoxPicture(w.PIC_Box, DotNames());
    // A screen that repaints when the count differs would never come to rest if making the picture
    // altered it.
    EXPECT_EQ(BoxChangeCount(w.PIC_Box), count);
}

}  // namespace

namespace {

TEST(BoxPicture, ItsSignatureStaysWhileOnlyTheXorDrawingChanges) {
    Window w;
    w.LBL_Name.setCaption("J1");
    w.IMG_Icon.setPicture("dot");
    auto signature = BoxPictureSignature(w.PIC_Box);
    // A rubber band drawn and erased again.
    w.Surface.DrawMode(kDrawXorPen);
    w.Surface.Line(0, 0, 100, 100);
    EXPECT_EQ(BoxPictureSignature(w.PIC_Box), signature);
    // The same line drawn a second time in XOR mode erases the first. The surface has been drawn
    // on twice by now, yet the signature must still be the first one.
    w.Surface.Line(0, 0, 100, 100);
    EXPECT_EQ(BoxPictureSignature(w.PIC_Box), signature);
    // The first case below draws a line that must change the signature; left in XOR mode, it would
    // count as overlay drawing and leave it alone.
    w.Surface.DrawMode(kDrawCopyPen);
    struct Case {
        const char* what;
        std::function<void()> change;
    };
    // The cases run in this order on one window and build on each other: the icon gets its new
    // picture while it is still visible, and is hidden afterwards.
    const Case cases[] = {
        {"a line drawn", [&] { w.Surface.Line(0, 0, 10, 10); }},
        {"a label's caption", [&] { w.LBL_Name.setCaption("J2"); }},
        {"a label moved", [&] { w.LBL_Name.Move(200, 100, 600, 240); }},
        {"an icon's picture", [&] { w.IMG_Icon.setPicture("other"); }},
        {"an icon hidden", [&] { w.IMG_Icon.setVisible(false); }},
        {"an annotation added", [&] { w.Surface.addChild("note"); }},
        {"the surface cleared", [&] { w.Surface.Cls(); }},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_NE(BoxPictureSignature(w.PIC_Box), signature) << c.what;
        signature = BoxPictureSignature(w.PIC_Box);
    }
}

TEST(BoxPicture, IconsOfTheInstalledNamesShareOneDrawing) {
    Window w;
    w.IMG_Icon.setPicture("dot");
    w.IMG_Unknown.setPicture("dot");
    const auto previous = setPictureNames(std::make_shared<DotNames>());
    const DisplayList first = BoxPicture(w.PIC_Box);
    // The earlier names are put back before the first assertion, since a failing ASSERT leaves the
    // test at once and would let these names leak into later tests.
    setPictureNames(previous);
    std::vector<const DisplayList*> drawings;
    for (const Primitive& p : first.items)
        if (p.kind == PrimitiveKind::Picture) drawings.push_back(p.picture.get());
    ASSERT_EQ(drawings.size(), 2u);
    // Equal addresses show one drawing used twice, as DotNames would have made a separate one for
    // each request.
    EXPECT_EQ(drawings[0], drawings[1]);
}

TEST(BoxPicture, ControlsDraggedOnTheirOwnAreHeldUntilLetGo) {
    Window w;
    EXPECT_FALSE(isDraggedAutomatically(w.IMG_Icon));
    dragAutomatically(w.IMG_Icon, true);
    EXPECT_TRUE(isDraggedAutomatically(w.IMG_Icon));
    EXPECT_FALSE(isDraggedAutomatically(w.IMG_Unknown));
    // Letting go also leaves no entry behind for a control that is about to be destroyed with its
    // window.
    dragAutomatically(w.IMG_Icon, false);
    EXPECT_FALSE(isDraggedAutomatically(w.IMG_Icon));
}

TEST(ControlDrawing, ALineOnAFormTakesItsEndsAndItsPenAndIsDrawnFromThatCorner) {
    ui::Form form("Plain");
    ui::Line line(&form, "LIN_Rule");
    // The line runs from right to left, so its rectangle has to start at the smaller x, that of
    // the second end.
    line.x1 = 600;
    line.y1 = 900;
    line.x2 = 300;
    line.y2 = 900;
    line.borderWidth = 2;
    const auto drawn = DrawingOfControl(line, DotNames());
    ASSERT_TRUE(drawn);
    // Two pixels of pen on every side of the ends (15 twips a pixel).
    EXPECT_EQ(drawn->left, 300 - 30);
    EXPECT_EQ(drawn->top, 900 - 30);
    EXPECT_EQ(drawn->width, 300 + 60);
    // Both ends have the same y, so the height comes from the pen alone: 30 twips above and 30
    // below.
    EXPECT_EQ(drawn->height, 60);
    ASSERT_EQ(drawn->picture.items.size(), 1u);
    const auto& points = drawn->picture.items[0].points;
    // The points keep the order of the ends and count from the corner at 270, 870: 600 - 270 = 330
    // for the first, 300 - 270 = 30 for the second.
    EXPECT_EQ(points[0].x, 330);
    EXPECT_EQ(points[0].y, 30);
    EXPECT_EQ(points[1].x, 30);
}

TEST(ControlDrawing, AnImageOrShapeTakesItsRectangleAndOtherControlsDrawNothingOfTheirOwn) {
    ui::Form form("Plain");
    ui::Frame frame(&form, "FRM_Group");
    ui::Shape shape(&form, "SHP_Mark");
    ui::Image image(&form, "IMG_Icon");
    ui::Label label(&form, "LBL_Name");
    // With the shape in a frame, the expected 240 and 360 are distances from the frame's corner,
    // not the form's.
    shape.setContainer(&frame);
    shape.Move(240, 360, 900, 600);
    shape.filled = true;
    image.setPicture("dot");
    image.Move(1200, 1200, 480, 480);
    const auto drawnShape = DrawingOfControl(shape, DotNames());
    ASSERT_TRUE(drawnShape);
    EXPECT_EQ(std::vector<int>({drawnShape->left, drawnShape->top, drawnShape->width, drawnShape->height}),
              std::vector<int>({240, 360, 900, 600}));
    ASSERT_EQ(drawnShape->picture.items.size(), 1u);
    // The far corner is at the shape's width, 900, and not at 240 + 900 = 1140, because the
    // drawing starts from the rectangle's own corner.
    EXPECT_EQ(drawnShape->picture.items[0].points[1].x, 900);
    EXPECT_EQ(drawnShape->picture.items[0].brush.style, kFillSolid);
    const auto drawnImage = DrawingOfControl(image, DotNames());
    ASSERT_TRUE(drawnImage);
    ASSERT_EQ(drawnImage->picture.items.size(), 1u);
    EXPECT_EQ(drawnImage->picture.items[0].points[0].x, 0);
    EXPECT_FALSE(DrawingOfControl(label, DotNames()));
}

}  // namespace
