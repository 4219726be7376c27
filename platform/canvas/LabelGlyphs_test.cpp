// Tests of labels drawn from kept glyphs: the pixels of cairo's own text drawing, redraw after redraw.
#include "platform/canvas/LabelGlyphs.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstring>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "platform/canvas/BoxPictureLayers.h"
#include "platform/canvas/DisplayList.h"
#include "platform/canvas/Renderer.h"

using namespace platform::canvas;

namespace {

struct Pixels {
    Pixels(int w, int h) : surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h)), cr(cairo_create(surface)) {}
    ~Pixels() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;
    // How many pixels differ from `other`'s.
    int differing(Pixels& other) {
        cairo_surface_flush(surface);
        cairo_surface_flush(other.surface);
        const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
        int count = 0;
        for (int y = 0; y < h; ++y) {
            const auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
            const auto* b = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(other.surface) +
                                                                   y * cairo_image_surface_get_stride(other.surface));
            for (int x = 0; x < w; ++x) count += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
        }
        return count;
    }
    int inked() {
        cairo_surface_flush(surface);
        const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
        int count = 0;
        for (int y = 0; y < h; ++y) {
            const auto* a = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface));
            for (int x = 0; x < w; ++x) count += (a[x] & 0xFFFFFF) != 0xFAFAEB;
        }
        return count;
    }
    cairo_surface_t* surface;
    cairo_t* cr;
};

// Labels of a network at places between pixels, some running off the device, in a few colours; crowded enough that
// labels overlap one another. Texts of many kinds: a junction's number, a glyph alone, spaces, letters whose
// outlines reach over their neighbours', and letters beyond ASCII.
DisplayList labels(double widthTwips, double heightTwips, const Font& font, unsigned seed) {
    DisplayList list;
    list.width = widthTwips;
    list.height = heightTwips;
    list.background = RGB(250, 250, 235);
    std::mt19937 random(seed);
    const auto at = [&](double lo, double hi) { return lo + (hi - lo) * (static_cast<double>(random()) / 4294967296.0); };
    const std::vector<std::string> kinds = {"i", "Jct 12 (fj)", "AVAWAY", "T.Y.V", "Kühler \xC3\x98st", "ff fi", "  9 "};
    for (int k = 0; k < 400; ++k) {
        Primitive text;
        text.kind = PrimitiveKind::Text;
        text.text = k % 4 == 0 ? kinds[static_cast<std::size_t>(k / 4) % kinds.size()] : "J" + std::to_string(k * 37 + 1);
        text.font = font;
        text.textColor = k % 3 == 0 ? RGB(0, 0, 128) : k % 3 == 1 ? vbBlack : RGB(200, 30, 0);
        text.points = {{at(-400, widthTwips), at(-300, heightTwips)}};
        list.items.push_back(text);
    }
    return list;
}

Font fontOf(const char* name, double points, bool bold, bool italic) {
    Font f;
    f.name = name;
    f.size = points;
    f.bold = bold;
    f.italic = italic;
    return f;
}

}  // namespace

// The reference is cairo's own drawing of the same list (cairo_show_text for every label); the raster rendering
// draws from kept glyphs, and its second drawing from what the first left.
TEST(LabelGlyphs, LabelsHaveThePixelsOfCairosOwnTextAtEverySizeAndPlace) {
    struct Case {
        const char* what;
        Font font;
        double twipsToDevice;
        double moveX, moveY;  // whole pixels user space is moved by, as a band's rows are
        bool clipped;         // to a part of whole pixels, as the strips a scroll uncovers are
    };
    const Case cases[] = {
        {"8 points", fontOf("DejaVu Sans", 8, false, false), 1.0 / 15, 0, 0, false},
        {"8 points, zoomed out", fontOf("DejaVu Sans", 8, false, false), 0.75 / 15, 0, 0, false},
        {"bold 11 points, moved up", fontOf("DejaVu Sans", 11, true, false), 1.0 / 15, 0, -37, false},
        {"italic 6 points, moved both ways", fontOf("DejaVu Serif", 6, false, true), 1.3 / 15, 5, -120, false},
        {"20 points", fontOf("DejaVu Sans Mono", 20, false, false), 1.0 / 15, -3, 11, false},
        {"8 points, clipped, moved", fontOf("DejaVu Sans", 8, false, false), 1.0 / 15, 4, -9, true},
    };
    for (const Case& c : cases) {
        const DisplayList list = labels(301 / c.twipsToDevice, 257 / c.twipsToDevice, c.font, 7);
        const auto place = [&](cairo_t* cr) {
            cairo_translate(cr, c.moveX, c.moveY);
            if (c.clipped) {
                cairo_rectangle(cr, 20, 30, 200, 150);
                cairo_clip(cr);
            }
        };
        Pixels cairos(301, 257);
        place(cairos.cr);
        renderDisplayList(cairos.cr, list, c.twipsToDevice);
        ASSERT_GT(cairos.inked(), c.clipped ? 1000 : 2000) << c.what;
        for (int redraw = 1; redraw <= 2; ++redraw) {
            Pixels kept(301, 257);
            place(kept.cr);
            renderOnRaster(kept.cr, list, c.twipsToDevice);
            EXPECT_EQ(kept.differing(cairos), 0) << c.what << ", redraw " << redraw;
        }
    }
}

// What a band keeps is looked up by the font at its size on the device: after the zoom, the surface or the number of
// bands changes, the next redraws must draw what cairo draws then, not what was kept before.
TEST(LabelGlyphs, RedrawsAfterTheZoomTheSizeOrTheBandsChangeDrawWhatCairoDraws) {
    struct Step {
        int width, height;
        double twipsToDevice;
        int bands;
    };
    const Step steps[] = {
        {301, 257, 1.0 / 15, 3}, {301, 257, 1.0 / 10, 3}, {301, 257, 1.0 / 10, 3}, {200, 333, 1.0 / 10, 7},
        {200, 333, 1.0 / 10, 7}, {200, 333, 1.0 / 15, 1}, {200, 333, 1.0 / 15, 16}, {301, 257, 1.0 / 15, 3},
    };
    const Font font = fontOf("DejaVu Sans", 8, false, false);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const Step& step = steps[i];
        BoxPictureLayers layers;
        layers.under.width = step.width / step.twipsToDevice;
        layers.under.height = step.height / step.twipsToDevice;
        layers.under.background = RGB(250, 250, 235);
        layers.over = labels(layers.under.width, layers.under.height, font, 11);
        layers.over.transparentBackground = true;
        Pixels cairos(step.width, step.height);
        renderDisplayList(cairos.cr, layers.under, step.twipsToDevice);
        renderDisplayList(cairos.cr, layers.over, step.twipsToDevice);
        Pixels banded(step.width, step.height);
        renderLayersOnImage(banded.surface, layers, step.twipsToDevice, ScreenLayer::Kept, step.bands);
        EXPECT_EQ(banded.differing(cairos), 0) << "step " << i + 1 << ": " << step.width << " x " << step.height << ", "
                                               << 1 / step.twipsToDevice << " twips a pixel, " << step.bands << " bands";
    }
}

TEST(LabelGlyphs, SuitsOnlyAnImageWithWholePixelMovesAndClips) {
    struct Case {
        const char* what;
        cairo_format_t format;
        double moveX, scale;
        double clipX;  // a clip from here to the right edge; negative for none
        bool suits;
    };
    const Case cases[] = {
        {"plain image", CAIRO_FORMAT_RGB24, 0, 1, -1, true},
        {"with alpha, moved 3 pixels, clipped at a pixel", CAIRO_FORMAT_ARGB32, 3, 1, 10, true},
        {"moved half a pixel", CAIRO_FORMAT_RGB24, 0.5, 1, -1, false},
        {"scaled", CAIRO_FORMAT_RGB24, 0, 2, -1, false},
        {"clipped between pixels", CAIRO_FORMAT_RGB24, 0, 1, 10.25, false},
        {"a mask of its own", CAIRO_FORMAT_A8, 0, 1, -1, false},
    };
    for (const Case& c : cases) {
        cairo_surface_t* surface = cairo_image_surface_create(c.format, 40, 30);
        cairo_t* cr = cairo_create(surface);
        cairo_translate(cr, c.moveX, 0);
        cairo_scale(cr, c.scale, c.scale);
        if (c.clipX >= 0) {
            cairo_rectangle(cr, c.clipX, 0, 40, 30);
            cairo_clip(cr);
        }
        EXPECT_EQ(LabelGlyphs::suits(cr), c.suits) << c.what;
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
    cairo_surface_t* vectors = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
    cairo_t* cr = cairo_create(vectors);
    EXPECT_FALSE(LabelGlyphs::suits(cr)) << "a recording";
    cairo_destroy(cr);
    cairo_surface_destroy(vectors);
}

// Each band learns its own rows' labels redraw after redraw; two drawings at once never share a memory.
TEST(LabelGlyphs, BandKIsLentTheSameMemoryEachTimeAndNeverTwiceAtOnce) {
    LabelGlyphs* band3 = nullptr;
    LabelGlyphs* band4 = nullptr;
    {
        LabelGlyphs::Lease three(3), four(4);
        band3 = &three.glyphs();
        band4 = &four.glyphs();
    }
    LabelGlyphs::Lease fourAgain(4);
    EXPECT_EQ(&fourAgain.glyphs(), band4);
    LabelGlyphs::Lease again(3);
    EXPECT_EQ(&again.glyphs(), band3);
    LabelGlyphs::Lease meanwhile(3);
    EXPECT_NE(&meanwhile.glyphs(), band3);
    LabelGlyphs::Lease whole(-1);
    EXPECT_NE(&whole.glyphs(), band3);
    EXPECT_NE(&whole.glyphs(), band4);
}
