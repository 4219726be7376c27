// Tests of drawing a part of a box's picture from the places of what it draws.
#include "platform/canvas/BoxPictureLayers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <cairo.h>

#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/TextBox.h"

using namespace platform::canvas;
namespace ui = platform::ui;

namespace {

bool boxesMeet(const Rect& a, const Rect& b) {
    return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}

std::vector<bool> markedIn(const PlaceGrid& grid, const Rect& area, std::size_t count) {
    std::vector<std::uint64_t> bits((count + 63) / 64, 0);
    grid.mark(area, bits);
    std::vector<bool> out(count);
    for (std::size_t i = 0; i < count; ++i) out[i] = (bits[i / 64] >> (i % 64)) & 1;
    return out;
}

TEST(PlaceGrid, APartFindsEveryBoxThatMeetsItAndFewOthers) {
    // A network-like spread: 60 x 60 small boxes 900 twips apart, a long box across all of it, one never drawn and
    // one always asked for.
    std::vector<Rect> boxes;
    for (int r = 0; r < 60; ++r)
        for (int c = 0; c < 60; ++c) boxes.push_back({c * 900.0, r * 900.0, c * 900.0 + 300, r * 900.0 + 200});
    const std::size_t longOne = boxes.size();
    boxes.push_back({0, 27000, 54000, 27030});
    const std::size_t never = boxes.size();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    boxes.push_back({nan, nan, nan, nan});
    const std::size_t always = boxes.size();
    boxes.push_back({nan, nan, nan, nan});
    PlaceGrid grid;
    grid.build(boxes, {static_cast<std::uint32_t>(always)});

    const struct {
        const char* what;
        Rect area;
        std::size_t atMost;  // boxes found, to show the rest were not visited
    } cases[] = {
        {"a strip across the top", {-100, -100, 60000, 1200}, 60 * 4 + 2},
        {"a strip down the middle", {26000, 0, 27500, 60000}, 60 * 4 + 2},
        {"a corner", {53000, 53000, 60000, 60000}, 16 + 2},
        {"the long box's row", {10000, 26900, 10100, 27100}, 16 + 2},
        {"outside everything", {-9000, -9000, -8000, -8000}, 2},
        {"everything", {-1e9, -1e9, 1e9, 1e9}, boxes.size()},
    };
    for (const auto& k : cases) {
        const std::vector<bool> found = markedIn(grid, k.area, boxes.size());
        std::size_t count = 0;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            count += found[i] ? 1 : 0;
            if (i == never) {
                EXPECT_FALSE(found[i]) << k.what;
            } else if (i == always || boxesMeet(boxes[i], k.area)) {
                EXPECT_TRUE(found[i]) << k.what << ": box " << i;
            }
        }
        EXPECT_LE(count, k.atMost) << k.what;
        if (k.area.top <= 27030 && k.area.bottom >= 27000) {
            EXPECT_TRUE(found[longOne]) << k.what;
        }
    }
}

// A box holding a grid of labels and icons over a surface of pipes, as a workspace at 100 %.
class NetworkWindow : public ui::Form {
public:
    static constexpr int kSide = 30;
    NetworkWindow() : Form("Window") {
        PIC_Box.Move(0, 0, kWidth, kHeight);
        paintBoxWith(PIC_Box, &Surface);
        for (int r = 0; r < kSide; ++r)
            for (int c = 0; c < kSide; ++c) {
                const int i = r * kSide + c;
                auto label = std::make_unique<ui::Label>(this, "LBL_Name", i);
                label->setContainer(&PIC_Box);
                label->setCaption("J" + std::to_string(i));
                label->Move(x(c) + 240, y(r) - 300, 600, 240);
                labels.push_back(std::move(label));
                Surface.Line(x(c), y(r), x(c) + 1500, y(r) + 600);
                Surface.Polygon({{x(c) + 700.0, y(r) + 240.0}, {x(c) + 850.0, y(r) + 330.0}, {x(c) + 640.0, y(r) + 380.0}});
            }
        // Drawn over the rest, wherever the part asked for is.
        LIN_Across.setContainer(&PIC_Box);
        LIN_Across.x1 = 0;
        LIN_Across.y1 = 7000;
        LIN_Across.x2 = kWidth;
        LIN_Across.y2 = 7300;
    }
    ~NetworkWindow() override { paintBoxWith(PIC_Box, nullptr); }
    // Moves the drawing and the labels by whole pixels with the view, as a workspace's scroll does.
    void scrollBy(int dxPixels, int dyPixels) {
        origin[0] -= dxPixels * 15.0;
        origin[1] -= dyPixels * 15.0;
        ASSERT_TRUE(Surface.shiftView(origin[0], origin[1]));
        for (auto& label : labels) label->Move(label->left() + dxPixels * 15, label->top() + dyPixels * 15, label->width(), label->height());
    }
    static double x(int c) { return 300.0 + c * 2100.0; }
    static double y(int r) { return 500.0 + r * 1800.0; }
    static constexpr int kWidth = 24000, kHeight = 16500;
    ui::PictureBox PIC_Box{this, "PIC_Box"};
    ui::Line LIN_Across{this, "LIN_Across"};
    Canvas Surface{kWidth, kHeight};
    std::vector<std::unique_ptr<ui::Label>> labels;
    double origin[2] = {0.0, 0.0};
};

struct PartRaster {
    PartRaster(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)), cr(cairo_create(surface)) {}
    ~PartRaster() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    cairo_surface_t* surface;
    cairo_t* cr;
};

// The part of the box drawn on a white raster of the box's size, clipped to it, from the whole layers or the index.
std::vector<std::uint32_t> drawPart(const ui::Control& box, const TwipsArea& part, BoxPlaceIndex* index, std::size_t* chosenCount = nullptr) {
    PartRaster raster(NetworkWindow::kWidth / 15, NetworkWindow::kHeight / 15);
    cairo_set_source_rgb(raster.cr, 1, 1, 1);
    cairo_paint(raster.cr);
    cairo_rectangle(raster.cr, part.left / 15, part.top / 15, (part.right - part.left) / 15, (part.bottom - part.top) / 15);
    cairo_clip(raster.cr);
    BoxPictureLayers layers;
    std::vector<std::uint32_t> chosen;
    if (index) {
        EXPECT_TRUE(index->layersWithin(box, part, layers, chosen));
        if (chosenCount) *chosenCount = chosen.size();
    } else {
        layers = BoxPictureInLayers(box);
    }
    renderOnRaster(raster.cr, layers.under, 1.0 / 15, ScreenLayer::Kept);
    if (layers.record && index) renderItemsOnRaster(raster.cr, *layers.record, chosen, 1.0 / 15, ScreenLayer::Kept);
    else if (layers.record) renderItemsOnRaster(raster.cr, *layers.record, 1.0 / 15, ScreenLayer::Kept);
    renderOnRaster(raster.cr, layers.over, 1.0 / 15, ScreenLayer::Kept);
    cairo_surface_flush(raster.surface);
    const int stride = cairo_image_surface_get_stride(raster.surface), h = cairo_image_surface_get_height(raster.surface);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(stride / 4) * h);
    std::memcpy(pixels.data(), cairo_image_surface_get_data(raster.surface), pixels.size() * 4);
    return pixels;
}

TEST(BoxPlaceIndex, AStripDrawnFromThePlacesShowsWhatTheWholePictureShowsThereAfterTheViewMoved) {
    const struct {
        const char* what;
        int dx, dy;  // the view's moves in pixels before the strip is drawn
        TwipsArea strip;
    } cases[] = {
        {"the top strip, not moved", 0, 0, {0, 0, 24000, 1500}},
        {"the bottom strip after a move up", 0, -100, {0, 15000, 24000, 16500}},
        {"the left strip after a move right", 40, 0, {0, 0, 600, 16500}},
        {"the top after a move across and down", -35, 25, {0, 0, 24000, 1200}},
        {"across the long line", 0, 7, {0, 6900, 24000, 7500}},
    };
    for (const auto& k : cases) {
        NetworkWindow w;
        BoxPlaceIndex index(w.PIC_Box);
        w.scrollBy(k.dx, k.dy);
        std::size_t chosen = 0;
        const auto fromPlaces = drawPart(w.PIC_Box, k.strip, &index, &chosen);
        const auto whole = drawPart(w.PIC_Box, k.strip, nullptr);
        EXPECT_TRUE(fromPlaces == whole) << k.what;
        // Only what is near the strip was visited: a fraction of the 1,800 items.
        EXPECT_LT(chosen, w.Surface.items().size() / 3) << k.what;
        // The strip shows something of the picture, or the comparison shows nothing.
        std::size_t notWhite = 0;
        for (std::uint32_t p : whole) notWhite += (p & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        EXPECT_GT(notWhite, 50u) << k.what;
    }
}

TEST(BoxPlaceIndex, ARecordChangedOtherwiseThanByTheViewIsNotDrawnFromTheOldPlaces) {
    NetworkWindow w;
    BoxPlaceIndex index(w.PIC_Box);
    w.Surface.Line(0, 0, 100, 100);
    BoxPictureLayers layers;
    std::vector<std::uint32_t> chosen;
    EXPECT_FALSE(index.layersWithin(w.PIC_Box, {0, 0, 24000, 1500}, layers, chosen));
    // Another surface on the box.
    Canvas other(NetworkWindow::kWidth, NetworkWindow::kHeight);
    BoxPlaceIndex before(w.PIC_Box);
    paintBoxWith(w.PIC_Box, &other);
    EXPECT_FALSE(before.layersWithin(w.PIC_Box, {0, 0, 24000, 1500}, layers, chosen));
}

}  // namespace
