// Labels drawn on an image from glyphs kept across redraws, with the pixels of cairo's own text drawing.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <cairo.h>

union pixman_image;

namespace platform::canvas {

// cairo draws a text on an image under locks that every thread drawing text shares (its one copy of a font at a size
// while the text becomes glyphs, and one cache of glyph pixels while they are composited), so the bands of a picture
// drawn at once drew their thousands of labels one band at a time. A LabelGlyphs is one band's own memory of the
// glyphs of the texts it has drawn and of each glyph's pixels, kept from one redraw to the next: a label then takes
// no lock of cairo's. A label is composited as cairo composites one whose glyphs may touch (its glyphs added into
// one coverage mask, the mask painted with the source), from the same pen position and the same rounding, so the
// pixels are those of cairo_show_text.
class LabelGlyphs {
public:
    LabelGlyphs() = default;
    LabelGlyphs(const LabelGlyphs&) = delete;
    LabelGlyphs& operator=(const LabelGlyphs&) = delete;
    ~LabelGlyphs();

    // Whether labels can be drawn on `cr` this way: an image surface, whole-pixel moves of user space only, no clip
    // or a clip of whole pixels. Asked once per drawing, before the first label.
    static bool suits(cairo_t* cr);
    // Labels drawn on `cr` (which suits) from now until finish(): where nothing clips the image, a label's mask is
    // painted on the image's pixels directly, without cairo's setting up of a mask drawing for each.
    void begin(cairo_t* cr);
    void finish();
    // Draws `text` (valid UTF-8) in the context's font and solid source colour with its baseline starting at (x, y)
    // in user space, as cairo_move_to and cairo_show_text would, with the OVER operator. The current path is left
    // empty. Between begin(cr) and finish().
    void show(cairo_t* cr, const std::string& text, double x, double y);

    // One band's memory, lent from those kept for the next redraw and given back when the band is drawn. Band k of
    // every picture drawn in bands is lent the same memory, which so learns only the labels of its rows; a drawing
    // in one piece (band -1) has one of its own. While a memory is lent, the same band elsewhere is given a new one,
    // let go with the lease; so are bands past the kept ones.
    class Lease {
    public:
        explicit Lease(int band);
        ~Lease();
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        LabelGlyphs& glyphs() { return *glyphs_; }

    private:
        std::unique_ptr<LabelGlyphs> glyphs_;
        int slot_;
    };

private:
    // A glyph's coverage, whole pixels from its origin rounded to a pixel, and its outline's box in the glyph's
    // space (what cairo compares to tell whether glyphs may touch).
    struct GlyphPixels {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<std::uint8_t> coverage;
        double inkLeft = 0, inkTop = 0, inkRight = 0, inkBottom = 0;
    };
    // A glyph of a text and what cairo adds to the pen after it.
    struct Placed {
        const GlyphPixels* pixels;
        double advanceX, advanceY;
    };
    using Shaped = std::vector<Placed>;
    struct FontMemory {
        cairo_scaled_font_t* font = nullptr;  // referenced while remembered, so that its address names no other
        std::unordered_map<unsigned long, GlyphPixels> pixels;
        std::unordered_map<std::string, Shaped> texts;
    };
    FontMemory& memoryOf(cairo_scaled_font_t* font);
    const Shaped& shape(FontMemory& memory, const std::string& text);
    const GlyphPixels& pixelsOf(FontMemory& memory, unsigned long index);

    void paint(cairo_t* cr, int left, int top, int width, int height, int stride, double moveX, double moveY);

    std::map<cairo_scaled_font_t*, FontMemory> fonts_;
    // The image's pixels as pixman sees them while labels are painted on them directly; null otherwise.
    union pixman_image* pixels_ = nullptr;
    cairo_surface_t* target_ = nullptr;
    FontMemory* last_ = nullptr;
    // The label's glyphs placed, and its coverage mask: kept between labels so that a label allocates nothing.
    std::vector<int> placedX_, placedY_;
    std::vector<std::uint8_t> mask_;
};

}  // namespace platform::canvas
