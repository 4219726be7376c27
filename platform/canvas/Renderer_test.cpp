// Tests of the renderers: real PNG, bitmap, SVG and PDF files, checked by reading them back.
#include "platform/canvas/Renderer.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>
#include <vector>

#include "platform/canvas/BoxPictureLayers.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/DrawControl.h"
#include "platform/canvas/Image.h"
#include "testsupport/TempFolder.h"

using namespace platform::canvas;
namespace fs = std::filesystem;

namespace {

Color colorAt(const Image& image, int x, int y) {
    std::uint32_t p = image.pixel(x, y);
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// The path of the named file in this program's scratch folder.
std::string scratchFile(const std::string& name) {
    static const testsupport::TempFolder folder("stravo-renderer");
    return (folder / name).string();
}

std::shared_ptr<const Image> load(const std::string& path) {
    PictureLoad loaded = LoadPicture(path);
    EXPECT_TRUE(loaded.image) << loaded.error;
    return loaded.image;
}

// A small scene with every kind of primitive, 200 x 150 pixels.
void drawScene(Canvas& c) {
    c.ScaleMode(kScalePixels);
    c.BackColor(RGB(250, 250, 240));
    c.FillStyle(kFillSolid);
    c.FillColor(RGB(255, 220, 0));
    c.ForeColor(vbBlack);
    c.DrawWidth(2);
    c.Rectangle(10, 10, 90, 60);
    c.FillColor(RGB(0, 160, 255));
    c.Ellipse(110, 10, 190, 60);
    c.FillStyle(kFillCross);
    c.FillColor(vbRed);
    c.RoundRect(10, 80, 90, 140, 20, 20);
    c.FillStyle(kFillSolid);
    c.FillColor(RGB(0, 180, 0));
    c.Polygon({{150, 80}, {190, 140}, {110, 140}});
    c.DrawWidth(1);
    c.DrawStyle(kPenDash);
    c.ForeColor(vbBlue);
    c.Line(0, 70, 200, 70);
    c.DrawStyle(kPenSolid);
    c.ForeColor(vbRed);
    c.Line(0, 149, 199, 0);
}

TEST(Renderer, PngHasTheSurfaceSizeAndTheDrawnColours) {
    Canvas c(200 * 15, 150 * 15);
    drawScene(c);
    SaveResult r = writePng(c.snapshot(), scratchFile("canvas_scene.png"));
    ASSERT_TRUE(r.ok) << r.message;
    auto image = load(scratchFile("canvas_scene.png"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 200);
    EXPECT_EQ(image->height(), 150);
    EXPECT_EQ(colorAt(*image, 30, 30), RGB(255, 220, 0));   // inside the yellow box
    EXPECT_EQ(colorAt(*image, 130, 25), RGB(0, 160, 255));  // inside the ellipse
    EXPECT_EQ(colorAt(*image, 150, 130), RGB(0, 180, 0));   // inside the triangle
    EXPECT_EQ(colorAt(*image, 5, 100), RGB(250, 250, 240));  // background
    EXPECT_EQ(colorAt(*image, 10, 35), vbBlack);              // the box's 2-pixel outline
}

// The clipboard's picture is made in memory, byte for byte the PNG the program writes to a file.
TEST(Renderer, PngBytesInMemoryAreThoseOfThePngFile) {
    Canvas c(200 * 15, 150 * 15);
    drawScene(c);
    ASSERT_TRUE(writePng(c.snapshot(), scratchFile("canvas_scene_bytes.png")).ok);
    const std::string bytes = pngBytes(c.snapshot());
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes, testsupport::readWholeFile(scratchFile("canvas_scene_bytes.png")));
}

TEST(Renderer, SceneMatchesTheReferenceImage) {
    Canvas c(200 * 15, 150 * 15);
    drawScene(c);
    c.ScaleMode(kScalePixels);
    c.ForeColor(vbBlack);
    c.FontName("DejaVu Sans");
    c.FontSize(9);
    c.CurrentX(100);
    c.CurrentY(62);
    c.Print("Stravo");
    ASSERT_TRUE(writePng(c.snapshot(), scratchFile("canvas_reference_scene.png")).ok);
    auto rendered = load(scratchFile("canvas_reference_scene.png"));
    auto reference = load(std::string(STRAVO_TESTDATA_DIR) + "/canvas/reference_scene.png");
    ASSERT_TRUE(rendered && reference);
    ASSERT_EQ(rendered->width(), reference->width());
    ASSERT_EQ(rendered->height(), reference->height());
    // Font rasterisers differ a little between machines: allow 1 % of the pixels to differ strongly.
    int differing = 0;
    for (int y = 0; y < rendered->height(); ++y)
        for (int x = 0; x < rendered->width(); ++x) {
            Color a = colorAt(*rendered, x, y), b = colorAt(*reference, x, y);
            int d = std::abs(redOf(a) - redOf(b)) + std::abs(greenOf(a) - greenOf(b)) + std::abs(blueOf(a) - blueOf(b));
            if (d > 96) ++differing;
        }
    EXPECT_LE(differing, rendered->width() * rendered->height() / 100);
}

TEST(Renderer, NotXorBandInvertsWhatIsUnderIt) {
    Canvas c(40 * 15, 20 * 15);
    c.ScaleMode(kScalePixels);
    c.Box(20, 0, 40, 20, vbBlack, true);  // right half black
    c.DrawMode(kDrawNotXorPen);
    c.ForeColor(vbBlack);
    c.DrawWidth(3);
    c.Line(0, 10, 40, 10);
    ASSERT_TRUE(writePng(c.snapshot(), scratchFile("canvas_xor.png")).ok);
    auto image = load(scratchFile("canvas_xor.png"));
    EXPECT_EQ(colorAt(*image, 10, 10), vbBlack);  // white inverted
    EXPECT_EQ(colorAt(*image, 30, 10), vbWhite);  // black inverted
    EXPECT_EQ(colorAt(*image, 10, 2), vbWhite);
}

TEST(Renderer, ClipCutsDrawingOff) {
    Canvas c(40 * 15, 40 * 15);
    c.ScaleMode(kScalePixels);
    c.setClip(0, 0, 20, 40);
    c.Box(0, 0, 40, 40, vbBlue, true);
    ASSERT_TRUE(writePng(c.snapshot(), scratchFile("canvas_clip.png")).ok);
    auto image = load(scratchFile("canvas_clip.png"));
    EXPECT_EQ(colorAt(*image, 10, 20), vbBlue);
    EXPECT_EQ(colorAt(*image, 30, 20), vbWhite);
}

TEST(Renderer, NestedPicturesAndChildrenAreScaledIntoTheirBoxes) {
    auto inner = std::make_shared<DisplayList>();
    inner->width = 100;
    inner->height = 100;
    inner->background = vbRed;
    Canvas c(60 * 15, 60 * 15);
    c.ScaleMode(kScalePixels);
    c.DrawPicture(inner, 0, 0, 20, 20);
    DrawControl& box = c.addChild("ANN_1");
    box.BackColor(vbGreen);
    box.Move(40 * 15, 40 * 15, 20 * 15, 20 * 15);
    c.Box(0, 20, 60, 40, vbBlue, true);
    DrawControl& clear = c.addChild("ANN_2");
    clear.BackStyle(0);
    clear.Move(0, 20 * 15, 60 * 15, 20 * 15);
    clear.ScaleMode(kScalePixels);
    clear.Box(0, 0, 10, 20, vbRed, true);
    ASSERT_TRUE(writePng(c.snapshot(), scratchFile("canvas_nested.png")).ok);
    auto image = load(scratchFile("canvas_nested.png"));
    EXPECT_EQ(colorAt(*image, 10, 10), vbRed);
    EXPECT_EQ(colorAt(*image, 30, 30), vbBlue);  // seen through the transparent box
    EXPECT_EQ(colorAt(*image, 5, 30), vbRed);
    EXPECT_EQ(colorAt(*image, 50, 50), vbGreen);
}

TEST(Renderer, SettingsThatAreNotNumbersDoNotSpoilThePicture) {
    const double nan = std::nan("");
    Canvas c(20 * 15, 20 * 15);
    c.PenWidthTwips(nan);
    c.FontAngle(nan);
    c.CurrentX(nan);
    c.setClip(nan, 0, 5, 5);
    c.ScaleWidth(nan);
    c.Scale(0, 0, nan, 1);
    c.setSize(nan, 5);
    c.RoundRect(0, 0, 300, 300, nan, nan);
    c.Print("x");
    c.Box(0, 0, 150, 300, vbBlue, true);
    ASSERT_TRUE(writePng(c.snapshot(), scratchFile("canvas_nan.png")).ok);
    auto image = load(scratchFile("canvas_nan.png"));
    EXPECT_EQ(image->width(), 20);
    EXPECT_EQ(colorAt(*image, 3, 15), vbBlue);
}

TEST(Renderer, BitmapRoundTripsThroughLoadPicture) {
    Canvas c(30 * 15, 10 * 15);
    c.ScaleMode(kScalePixels);
    c.Box(0, 0, 15, 10, RGB(10, 200, 30), true);
    SaveResult r = SavePicture(c.snapshot(), scratchFile("canvas_picture.BMP"));
    ASSERT_TRUE(r.ok) << r.message;
    auto image = load(scratchFile("canvas_picture.BMP"));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width(), 30);
    EXPECT_EQ(image->height(), 10);
    EXPECT_EQ(colorAt(*image, 5, 5), RGB(10, 200, 30));
    EXPECT_EQ(colorAt(*image, 25, 5), vbWhite);
}

TEST(Renderer, SvgAndPdfAreWrittenInPoints) {
    Canvas c(1440 * 2, 1440);  // 2 x 1 inches = 144 x 72 points
    c.Line(0, 0, 2880, 1440);
    c.TextOut(100, 100, "Hello");
    DisplayList list = c.snapshot();
    ASSERT_TRUE(SavePicture(list, scratchFile("canvas_picture.svg")).ok);
    std::string svg = testsupport::readWholeFile(scratchFile("canvas_picture.svg"));
    EXPECT_NE(svg.find("<svg"), std::string::npos);
    EXPECT_NE(svg.find("width=\"144pt\""), std::string::npos);
    ASSERT_TRUE(SavePicture(list, scratchFile("canvas_picture.pdf")).ok);
    std::string pdf = testsupport::readWholeFile(scratchFile("canvas_picture.pdf"));
    EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
    EXPECT_NE(pdf.find("/MediaBox [ 0 0 144 72 ]"), std::string::npos);
}

TEST(Renderer, MetafileRequestsWriteSvgBesideAndSaySo) {
    Canvas c(300, 300);
    c.Line(0, 0, 300, 300);
    for (const std::string& name : {scratchFile("canvas_picture.emf"), scratchFile("canvas_picture.WMF")}) {
        SaveResult r = SavePicture(c.snapshot(), name);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_EQ(r.path, name + ".svg");
        EXPECT_TRUE(fs::exists(r.path));
        EXPECT_FALSE(fs::exists(name));
        EXPECT_NE(r.message.find("SVG"), std::string::npos);
    }
}

TEST(Renderer, UnknownFormatsAndUnwritablePathsFail) {
    Canvas c(300, 300);
    SaveResult r = SavePicture(c.snapshot(), scratchFile("canvas_picture.xyz"));
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("png"), std::string::npos);
    for (const char* bad : {"/nonexistent-dir/x.png", "/nonexistent-dir/x.pdf", "/nonexistent-dir/x.svg", "/nonexistent-dir/x.bmp"}) {
        SaveResult w = SavePicture(c.snapshot(), bad);
        EXPECT_FALSE(w.ok) << bad;
        EXPECT_NE(w.message.find(bad), std::string::npos);
    }
}

TEST(Renderer, EmptyListRendersOnePixelAndTextWithBadBytesStillRenders) {
    DisplayList empty;
    ASSERT_TRUE(writePng(empty, scratchFile("canvas_empty.png")).ok);
    EXPECT_EQ(load(scratchFile("canvas_empty.png"))->width(), 1);
    Canvas c(600, 300);
    c.TextOut(0, 0, std::string("caf\xE9 \xFF"));  // Windows-1252 bytes, not UTF-8
    c.TextOut(0, 150, "after");
    ASSERT_TRUE(writePng(c.snapshot(), scratchFile("canvas_latin1.png")).ok);
    auto image = load(scratchFile("canvas_latin1.png"));
    int dark = 0;
    for (int y = 10; y < 20; ++y)
        for (int x = 0; x < 40; ++x) dark += redOf(colorAt(*image, x, y)) < 128;
    EXPECT_GT(dark, 0);  // the second line was drawn after the first
}

}  // namespace

namespace {

// Renders on an image surface of w by h pixels, the device's origin at (dx, dy) pixels of the list.
struct Raster {
    Raster(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)), cr(cairo_create(surface)) {
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
    }
    ~Raster() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Color at(int x, int y) {
        cairo_surface_flush(surface);
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) +
                                                                 static_cast<std::size_t>(y) * cairo_image_surface_get_stride(surface));
        const std::uint32_t p = row[x];
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // The share of pixels whose colours differ by more than a tenth in some channel.
    double differingShare(Raster& other) {
        const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
        int differing = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Color a = at(x, y), b = other.at(x, y);
                if (std::abs(redOf(a) - redOf(b)) > 25 || std::abs(greenOf(a) - greenOf(b)) > 25 || std::abs(blueOf(a) - blueOf(b)) > 25)
                    ++differing;
            }
        return static_cast<double>(differing) / (w * h);
    }
    cairo_surface_t* surface;
    cairo_t* cr;
};

// A junction's icon: a ring in 300 twips.
std::shared_ptr<const DisplayList> ringIcon() {
    auto icon = std::make_shared<DisplayList>();
    icon->width = icon->height = 300;
    icon->transparentBackground = true;
    Primitive ring;
    ring.kind = PrimitiveKind::Ellipse;
    ring.points = {{15, 15}, {285, 285}};
    ring.pen.color = vbBlue;
    ring.pen.width = 30;
    ring.brush = Brush{RGB(255, 220, 0), kFillSolid};
    icon->items.push_back(ring);
    return icon;
}

// A small network: rows of icons (one shared drawing), lines between them and a label under each.
DisplayList network(int rows, int columns, double labelPoints) {
    const std::shared_ptr<const DisplayList> icon = ringIcon();
    Canvas c(columns * 900.0, rows * 900.0);
    c.FontName("DejaVu Sans");
    c.FontSize(labelPoints);
    for (int r = 0; r < rows; ++r)
        for (int k = 0; k < columns; ++k) {
            const double x = k * 900.0 + 300, y = r * 900.0 + 200;
            if (k + 1 < columns) c.Line(x + 300, y + 150, x + 900, y + 150);
            c.DrawPicture(icon, x, y, 300, 300);
            c.TextOut(x, y + 330, "J" + std::to_string(r * columns + k + 1));
        }
    return c.snapshot();
}

}  // namespace

TEST(RasterRendering, DrawsWhatTheFullRenderingDrawsWhereverTheDeviceLooks) {
    struct Case {
        const char* what;
        double dx, dy;  // pixels of the picture at the device's origin
    };
    const DisplayList picture = network(4, 5, 8);
    for (const Case& c : {Case{"the whole picture", 0, 0}, Case{"scrolled in part", 130, 70}, Case{"scrolled by a fraction", 47.5, 31.25}}) {
        Raster full(240, 180), raster(240, 180);
        for (Raster* r : {&full, &raster}) cairo_translate(r->cr, -c.dx, -c.dy);
        renderDisplayList(full.cr, picture, 1.0 / 15);
        renderOnRaster(raster.cr, picture, 1.0 / 15);
        // Icons are copied as pixels, filtered where they stand between pixels: only their antialiased rims differ,
        // a few pixels of each of the fifteen to twenty icons in view.
        EXPECT_LE(raster.differingShare(full), 0.03) << c.what;
    }
}

TEST(RasterRendering, TextsLowerThanFourPixelsAreLeftOutAndTheRestDrawn) {
    struct Case {
        double points;
        bool drawn;
    };
    // 2.25 points at 15 twips a pixel is 3 pixels; 3.75 points is 5.
    for (const Case& c : {Case{2.25, false}, Case{3.75, true}, Case{8, true}}) {
        Canvas canvas(60 * 15, 20 * 15);
        canvas.FontName("DejaVu Sans");
        canvas.FontSize(c.points);
        canvas.TextOut(15, 15, "WWWWWWWW");
        Raster raster(60, 20);
        renderOnRaster(raster.cr, canvas.snapshot(), 1.0 / 15);
        int dark = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x) dark += raster.at(x, y) != vbWhite;
        EXPECT_EQ(dark > 0, c.drawn) << c.points << " points";
        // The vector files keep every text.
        Raster full(60, 20);
        renderDisplayList(full.cr, canvas.snapshot(), 1.0 / 15);
        int darkFull = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x) darkFull += full.at(x, y) != vbWhite;
        EXPECT_GT(darkFull, 0) << c.points << " points";
    }
}

TEST(RasterRendering, TheKeptLayerLeavesOutTheXorDrawingAndTheOverlayDrawsOnlyIt) {
    Canvas c(40 * 15, 20 * 15);
    c.ScaleMode(kScalePixels);
    c.Box(20, 0, 40, 20, vbBlack, true);  // right half black
    c.DrawMode(kDrawXorPen);
    c.ForeColor(vbWhite);
    c.DrawWidth(3);
    c.Line(0, 10, 40, 10);
    const DisplayList picture = c.snapshot();
    struct Case {
        ScreenLayer layer;
        Color left, right;  // on the band, over white and over black
        Color leftOff;      // off the band on the white half
    };
    const Case cases[] = {
        {ScreenLayer::All, vbBlack, vbWhite, vbWhite},
        {ScreenLayer::Kept, vbWhite, vbBlack, vbWhite},
        // Over a device painted grey: no background, the band inverts what is there.
        {ScreenLayer::Overlay, RGB(127, 127, 127), RGB(127, 127, 127), RGB(128, 128, 128)},
    };
    for (const Case& k : cases) {
        Raster raster(40, 20);
        if (k.layer == ScreenLayer::Overlay) {
            cairo_set_source_rgb(raster.cr, 128 / 255.0, 128 / 255.0, 128 / 255.0);
            cairo_paint(raster.cr);
        }
        renderOnRaster(raster.cr, picture, 1.0 / 15, k.layer);
        EXPECT_EQ(raster.at(10, 10), k.left) << static_cast<int>(k.layer);
        EXPECT_EQ(raster.at(30, 10), k.right) << static_cast<int>(k.layer);
        EXPECT_EQ(raster.at(10, 2), k.leftOff) << static_cast<int>(k.layer);
    }
}

TEST(RasterRendering, ASharedIconIsDrawnLikeItsVectorsAtEverySize) {
    // Sizes within the pixel memory and one too large for it (drawn as vectors).
    for (double side : {300.0, 1500.0, 9000.0}) {
        Canvas c(side + 600, side + 600);
        auto icon = std::make_shared<DisplayList>();
        icon->width = icon->height = 100;
        Primitive square;
        square.kind = PrimitiveKind::Rectangle;
        square.points = {{0, 0}, {100, 100}};
        square.pen.style = kPenTransparent;
        square.brush = Brush{vbRed, kFillSolid};
        icon->items.push_back(square);
        c.DrawPicture(icon, 300, 300, side, side);
        const int pixels = static_cast<int>((side + 600) / 15);
        Raster raster(pixels, pixels);
        renderOnRaster(raster.cr, c.snapshot(), 1.0 / 15);
        EXPECT_EQ(raster.at(pixels / 2, pixels / 2), vbRed) << side;
        EXPECT_EQ(raster.at(5, 5), vbWhite) << side;
        EXPECT_EQ(raster.at(21, 21), vbRed) << side;
        EXPECT_EQ(raster.at(18, 18), vbWhite) << side;
    }
}

namespace {

// Labels "J1" onwards at 8 points on a transparent layer, every `boldEvery`th (0: none) bold at 11 points, each where
// `place` puts it.
template <class Place>
void addLabels(DisplayList& over, int count, int boldEvery, Place place) {
    over.transparentBackground = true;
    for (int k = 0; k < count; ++k) {
        Primitive text;
        text.kind = PrimitiveKind::Text;
        text.text = "J" + std::to_string(k + 1);
        text.font.name = "DejaVu Sans";
        const bool bold = boldEvery > 0 && k % boldEvery == 0;
        text.font.size = bold ? 11 : 8;
        text.font.bold = bold;
        text.points = {place()};
        over.items.push_back(text);
    }
}

// Layers of w by h pixels at 15 twips a pixel on a pale paper, nothing drawn yet.
BoxPictureLayers paperOf(int w, int h) {
    BoxPictureLayers layers;
    layers.under.width = w * 15.0;
    layers.under.height = h * 15.0;
    layers.under.background = RGB(250, 250, 235);
    return layers;
}

// Long pipes of one pen crossing one another and the whole picture, short ones among them, their arrows, pipes of
// another pen breaking the runs, icons and labels, some of it outside the device: what a large network's redraw
// holds. Seeded, so that every run draws the same.
// The surface's record is written into `record`, which the layers point to.
BoxPictureLayers crossingNetwork(int w, int h, std::vector<Primitive>& record) {
    BoxPictureLayers layers = paperOf(w, h);
    record.clear();
    const std::shared_ptr<const DisplayList> icon = ringIcon();
    std::mt19937 random(20261230);
    const auto at = [&](double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(random()) / 4294967296.0); };
    for (int k = 0; k < 600; ++k) {
        Primitive line;
        line.kind = PrimitiveKind::Line;
        const double x = at(-300, w * 15.0 + 300), y = at(-300, h * 15.0 + 300);
        const double reach = k % 3 == 0 ? 200.0 : w * 15.0;
        line.points = {{x, y}, {x + at(-reach, reach), y + at(-reach, reach)}};
        line.pen.color = k % 13 == 0 ? vbRed : RGB(0, 0, 128);
        line.pen.width = k % 13 == 0 ? 30 : 15;
        record.push_back(line);
        if (k % 4 == 0) {
            Primitive arrow;
            arrow.kind = PrimitiveKind::Polygon;
            const Point& a = line.points[0];
            arrow.points = {{a.x, a.y}, {a.x + 90, a.y + 40}, {a.x + 20, a.y + 100}};
            arrow.pen = line.pen;
            arrow.brush = Brush{line.pen.color, kFillSolid};
            record.push_back(arrow);
        }
        if (k % 5 == 0) {
            Primitive placed;
            placed.kind = PrimitiveKind::Picture;
            placed.points = {{x, y}, {x + 225, y + 225}};
            placed.picture = icon;
            record.push_back(placed);
        }
    }
    layers.record = &record;
    // Names at a second size and weight among the numbers: each band keeps the glyphs of both.
    addLabels(layers.over, 200, 5, [&] { return Point{at(-200, w * 15.0), at(-200, h * 15.0)}; });
    return layers;
}

// A tree's picture as the window draws it zoomed out: its work crowded into the top rows (long pipes fanning out
// from the root and the labels of the leaves under them), the rows below nearly empty.
BoxPictureLayers crowdedAtTheTop(int w, int h, std::vector<Primitive>& record) {
    BoxPictureLayers layers = paperOf(w, h);
    record.clear();
    std::mt19937 random(20261231);
    const auto at = [&](double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(random()) / 4294967296.0); };
    const double top = h * 15.0 / 5;
    for (int k = 0; k < 400; ++k) {
        Primitive line;
        line.kind = PrimitiveKind::Line;
        line.points = {{w * 15.0 / 2, 30}, {at(0, w * 15.0), at(0, top)}};
        line.pen.color = RGB(0, 0, 128);
        line.pen.width = 15;
        record.push_back(line);
    }
    layers.record = &record;
    addLabels(layers.over, 300, 0, [&] { return Point{at(0, w * 15.0), at(0, top)}; });
    return layers;
}

bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    cairo_surface_flush(a);
    cairo_surface_flush(b);
    const int h = cairo_image_surface_get_height(a), bytes = cairo_image_surface_get_width(a) * 4;
    for (int y = 0; y < h; ++y)
        if (std::memcmp(cairo_image_surface_get_data(a) + static_cast<std::size_t>(y) * cairo_image_surface_get_stride(a),
                        cairo_image_surface_get_data(b) + static_cast<std::size_t>(y) * cairo_image_surface_get_stride(b), bytes) != 0)
            return false;
    return true;
}

}  // namespace

// A screen draws a full redraw in bands of rows at once; the pixels must be those of one drawing over the whole, the
// runs of lines stroked together included (a run cut differently in a band blends its crossings differently).
TEST(RasterRendering, APictureDrawnInBandsHasThePixelsOfOneDrawing) {
    const int w = 301, h = 257;
    std::vector<Primitive> record;
    using Picture = BoxPictureLayers (*)(int, int, std::vector<Primitive>&);
    for (const auto& [what, picture] : {std::pair<const char*, Picture>{"crossing network", crossingNetwork},
                                        std::pair<const char*, Picture>{"crowded at the top", crowdedAtTheTop}}) {
        const BoxPictureLayers layers = picture(w, h, record);
        Raster whole(w, h);
        renderOnRaster(whole.cr, layers.under, 1.0 / 15, ScreenLayer::Kept);
        renderItemsOnRaster(whole.cr, *layers.record, 1.0 / 15, ScreenLayer::Kept);
        renderOnRaster(whole.cr, layers.over, 1.0 / 15, ScreenLayer::Kept);
        for (int bands : {1, 2, 3, 7, 0, 16, 400}) {
            Raster banded(w, h);
            renderLayersOnImage(banded.surface, layers, 1.0 / 15, ScreenLayer::Kept, bands);
            EXPECT_TRUE(samePixels(banded.surface, whole.surface)) << what << ", " << bands << " bands";
        }
    }
}

// Bands of equal rows left a tree's redraw waiting on the one band that held its root's long pipes.
TEST(RasterRendering, BandsAreSplitByTheirWorkAndNeverThinnerThanSixteenRows) {
    struct Case {
        const char* what;
        int height, bands;
        bool crowded;       // the work in the top fifth of the rows
        int lastTopAtLeast, lastTopAtMost;  // the last band's first row
        int firstRowsAtMost;
    };
    const Case cases[] = {
        {"evenly spread work", 257, 4, false, 257 * 3 / 4 - 20, 257 * 3 / 4 + 20, 257 / 4 + 20},
        {"work in the top fifth", 257, 4, true, 16 * 3, 257 / 5 + 10, 20},
        // The work of the top rows in bands as thin as they may be; the empty rows below in the last few.
        {"work in the top fifth, many bands", 257, 12, true, 16 * 11, 257 - 16, 16},
        {"more bands than rows allow", 100, 50, false, 100 - 32, 100 - 16, 100 / 6 + 4},
    };
    std::vector<Primitive> record;
    for (const Case& c : cases) {
        const BoxPictureLayers layers = c.crowded ? crowdedAtTheTop(301, c.height, record) : crossingNetwork(301, c.height, record);
        const std::vector<int> tops = rowsOfBands(layers, 1.0 / 15, c.height, c.bands);
        ASSERT_GE(tops.size(), 2u) << c.what;
        EXPECT_EQ(tops.front(), 0) << c.what;
        EXPECT_EQ(tops.back(), c.height) << c.what;
        EXPECT_EQ(static_cast<int>(tops.size()) - 1, std::min(c.bands, c.height / 16)) << c.what;
        for (std::size_t k = 1; k < tops.size(); ++k) EXPECT_GE(tops[k] - tops[k - 1], 16) << c.what << ", band " << k;
        const int lastTop = tops[tops.size() - 2];
        EXPECT_LE(lastTop, c.lastTopAtMost) << c.what;
        EXPECT_GE(lastTop, c.lastTopAtLeast) << c.what;
        EXPECT_LE(tops[1], c.firstRowsAtMost) << c.what;
    }
}
