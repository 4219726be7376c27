// Labels drawn on an image from glyphs kept across redraws, with the pixels of cairo's own text drawing.
#include "platform/canvas/LabelGlyphs.h"

#include <pixman.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <utility>

namespace platform::canvas {

namespace {

// cairo keeps a point in 24.8 fixed point, rounded to the nearest (ties to even, as the processor rounds).
double toFixed(double v) { return std::nearbyint(v * 256.0); }

// cairo rounds a glyph's place to a pixel half up.
int roundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

// The boxes of a label's glyphs one by one: their union, and whether one met the union of those before it. Empty
// boxes neither grow the union nor meet it.
struct BoxesMet {
    bool any = false, meet = false;
    double left = 0, top = 0, right = 0, bottom = 0;
    void add(double l, double t, double r, double b) {
        if (l == r || t == b) return;
        if (!any) {
            left = l, top = t, right = r, bottom = b;
            any = true;
            return;
        }
        meet = meet || (r > left && l < right && b > top && t < bottom);
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    }
};

void showWithCairo(cairo_t* cr, const std::string& text, double x, double y) {
    cairo_move_to(cr, x, y);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
}

bool wholePixels(double v) { return v == std::floor(v) && std::abs(v) < 1e9; }

// Bounds of what is remembered: a window zooming through many sizes, or a list of ever new texts, starts over.
constexpr std::size_t kMostFonts = 16, kMostTexts = 100000;
// The memories kept: one per band up to the most bands a window draws in, and one for drawings in one piece.
constexpr int kKeptBands = 16;

struct SpareGlyphs {
    std::mutex mutex;
    std::unique_ptr<LabelGlyphs> kept[kKeptBands + 1];
};

SpareGlyphs& spareGlyphs() {
    static SpareGlyphs spare;
    return spare;
}

}  // namespace

LabelGlyphs::~LabelGlyphs() {
    finish();
    for (auto& [font, memory] : fonts_) cairo_scaled_font_destroy(memory.font);
}

void LabelGlyphs::begin(cairo_t* cr) {
    finish();
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target), h = cairo_image_surface_get_height(target);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    const bool unclipped = clip->status == CAIRO_STATUS_SUCCESS && clip->num_rectangles == 1 && clip->rectangles[0].x + m.x0 <= 0 &&
                           clip->rectangles[0].y + m.y0 <= 0 && clip->rectangles[0].x + m.x0 + clip->rectangles[0].width >= w &&
                           clip->rectangles[0].y + m.y0 + clip->rectangles[0].height >= h;
    cairo_rectangle_list_destroy(clip);
    if (!unclipped) return;
    const pixman_format_code_t format = cairo_image_surface_get_format(target) == CAIRO_FORMAT_RGB24 ? PIXMAN_x8r8g8b8 : PIXMAN_a8r8g8b8;
    // The image's pixels are about to change beneath cairo: it lets go of any copy it keeps of them first.
    cairo_surface_flush(target);
    cairo_surface_mark_dirty(target);
    pixels_ = pixman_image_create_bits(format, w, h, reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(target)),
                                       cairo_image_surface_get_stride(target));
    if (pixels_) target_ = cairo_surface_reference(target);
}

void LabelGlyphs::finish() {
    if (pixels_) pixman_image_unref(pixels_);
    pixels_ = nullptr;
    if (target_) {
        cairo_surface_mark_dirty(target_);
        cairo_surface_destroy(target_);
    }
    target_ = nullptr;
}

void LabelGlyphs::paint(cairo_t* cr, int left, int top, int width, int height, int stride, double moveX, double moveY) {
    double red = 0, green = 0, blue = 0, alpha = 1;
    if (pixels_ && cairo_pattern_get_rgba(cairo_get_source(cr), &red, &green, &blue, &alpha) == CAIRO_STATUS_SUCCESS && alpha == 1.0) {
        // The source colour as cairo hands it to pixman: sixteen bits a channel, rounded.
        const auto channel = [](double c) { return static_cast<std::uint16_t>(std::clamp(c, 0.0, 1.0) * 65535.0 + 0.5); };
        const pixman_color_t color{channel(red), channel(green), channel(blue), 0xFFFF};
        pixman_image_t* source = pixman_image_create_solid_fill(&color);
        pixman_image_t* coverage =
            pixman_image_create_bits(PIXMAN_a8, width, height, reinterpret_cast<std::uint32_t*>(mask_.data()), stride);
        pixman_image_composite32(PIXMAN_OP_OVER, source, coverage, pixels_, 0, 0, 0, 0, left, top, width, height);
        pixman_image_unref(coverage);
        pixman_image_unref(source);
        return;
    }
    cairo_surface_t* coverage = cairo_image_surface_create_for_data(mask_.data(), CAIRO_FORMAT_A8, width, height, stride);
    cairo_mask_surface(cr, coverage, left - moveX, top - moveY);
    cairo_surface_destroy(coverage);
}

bool LabelGlyphs::suits(cairo_t* cr) {
    cairo_surface_t* target = cairo_get_target(cr);
    if (cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE) return false;
    const cairo_format_t format = cairo_image_surface_get_format(target);
    if (format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_ARGB32) return false;
    double offsetX = 0, offsetY = 0, scaleX = 1, scaleY = 1;
    cairo_surface_get_device_offset(target, &offsetX, &offsetY);
    cairo_surface_get_device_scale(target, &scaleX, &scaleY);
    if (offsetX != 0.0 || offsetY != 0.0 || scaleX != 1.0 || scaleY != 1.0) return false;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xx != 1.0 || m.yy != 1.0 || m.xy != 0.0 || m.yx != 0.0 || !wholePixels(m.x0) || !wholePixels(m.y0)) return false;
    // A clip of whole pixels cuts the mask exactly where it cuts the glyphs; any other clip would blend its edge.
    cairo_rectangle_list_t* clip = cairo_copy_clip_rectangle_list(cr);
    bool whole = clip->status == CAIRO_STATUS_SUCCESS;
    for (int i = 0; whole && i < clip->num_rectangles; ++i) {
        const cairo_rectangle_t& r = clip->rectangles[i];
        whole = wholePixels(r.x) && wholePixels(r.y) && wholePixels(r.width) && wholePixels(r.height);
    }
    cairo_rectangle_list_destroy(clip);
    return whole;
}

LabelGlyphs::FontMemory& LabelGlyphs::memoryOf(cairo_scaled_font_t* font) {
    if (last_ && last_->font == font) return *last_;
    auto it = fonts_.find(font);
    if (it == fonts_.end()) {
        if (fonts_.size() >= kMostFonts) {
            for (auto& [key, memory] : fonts_) cairo_scaled_font_destroy(memory.font);
            fonts_.clear();
        }
        it = fonts_.emplace(font, FontMemory{}).first;
        it->second.font = cairo_scaled_font_reference(font);
    }
    last_ = &it->second;
    return it->second;
}

const LabelGlyphs::GlyphPixels& LabelGlyphs::pixelsOf(FontMemory& memory, unsigned long index) {
    if (auto it = memory.pixels.find(index); it != memory.pixels.end()) return it->second;
    GlyphPixels glyph;
    cairo_glyph_t one{index, 0.0, 0.0};
    cairo_text_extents_t ink;
    cairo_scaled_font_glyph_extents(memory.font, &one, 1, &ink);
    glyph.inkLeft = ink.x_bearing;
    glyph.inkTop = ink.y_bearing;
    glyph.inkRight = ink.x_bearing + ink.width;
    glyph.inkBottom = ink.y_bearing + ink.height;
    // Drawn alone by cairo at a whole pixel, with room around its outline for the smoothing of its edges; should
    // its pixels still reach the border, again with more room.
    for (int margin = 3; margin <= 96; margin *= 2) {
        const int originX = margin - static_cast<int>(std::floor(ink.x_bearing));
        const int originY = margin - static_cast<int>(std::floor(ink.y_bearing));
        const int w = static_cast<int>(std::ceil(ink.width)) + 2 * margin + 2;
        const int h = static_cast<int>(std::ceil(ink.height)) + 2 * margin + 2;
        cairo_surface_t* alone = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
        cairo_t* cr = cairo_create(alone);
        cairo_set_scaled_font(cr, memory.font);
        one.x = originX;
        one.y = originY;
        cairo_show_glyphs(cr, &one, 1);
        cairo_destroy(cr);
        cairo_surface_flush(alone);
        const unsigned char* data = cairo_image_surface_get_data(alone);
        const int stride = cairo_image_surface_get_stride(alone);
        int x1 = w, y1 = h, x2 = -1, y2 = -1;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                if (data[static_cast<std::ptrdiff_t>(y) * stride + x]) {
                    x1 = std::min(x1, x);
                    x2 = std::max(x2, x);
                    y1 = std::min(y1, y);
                    y2 = std::max(y2, y);
                }
        const bool atBorder = x2 >= 0 && (x1 == 0 || y1 == 0 || x2 == w - 1 || y2 == h - 1);
        if (x2 >= 0 && (!atBorder || margin * 2 > 96)) {
            glyph.left = x1 - originX;
            glyph.top = y1 - originY;
            glyph.width = x2 - x1 + 1;
            glyph.height = y2 - y1 + 1;
            glyph.coverage.resize(static_cast<std::size_t>(glyph.width) * static_cast<std::size_t>(glyph.height));
            for (int y = 0; y < glyph.height; ++y)
                std::memcpy(glyph.coverage.data() + static_cast<std::size_t>(y) * glyph.width,
                            data + static_cast<std::ptrdiff_t>(y1 + y) * stride + x1, static_cast<std::size_t>(glyph.width));
        }
        cairo_surface_destroy(alone);
        if (!atBorder) break;
    }
    return memory.pixels.emplace(index, std::move(glyph)).first->second;
}

const LabelGlyphs::Shaped& LabelGlyphs::shape(FontMemory& memory, const std::string& text) {
    if (auto it = memory.texts.find(text); it != memory.texts.end()) return it->second;
    if (memory.texts.size() >= kMostTexts) memory.texts.clear();
    Shaped shaped;
    cairo_glyph_t* glyphs = nullptr;
    int count = 0;
    if (cairo_scaled_font_text_to_glyphs(memory.font, 0.0, 0.0, text.c_str(), static_cast<int>(text.size()), &glyphs, &count,
                                         nullptr, nullptr, nullptr) == CAIRO_STATUS_SUCCESS) {
        for (int i = 0; i < count; ++i) {
            // A glyph's advance alone: what cairo adds to the pen after it.
            cairo_glyph_t one{glyphs[i].index, 0.0, 0.0};
            cairo_text_extents_t extents;
            cairo_scaled_font_glyph_extents(memory.font, &one, 1, &extents);
            shaped.push_back({&pixelsOf(memory, glyphs[i].index), extents.x_advance, extents.y_advance});
        }
    }
    cairo_glyph_free(glyphs);
    return memory.texts.emplace(text, std::move(shaped)).first->second;
}

void LabelGlyphs::show(cairo_t* cr, const std::string& text, double x, double y) {
    cairo_new_path(cr);
    if (text.empty()) return;
    FontMemory& memory = memoryOf(cairo_get_scaled_font(cr));
    const Shaped& shaped = shape(memory, text);
    const std::size_t count = shaped.size();
    if (count == 0) return;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // Far off any image: cairo's own drawing, which keeps to the device's pixels whatever the place.
    if (!(std::abs(x + m.x0) < 1e6 && std::abs(y + m.y0) < 1e6)) return showWithCairo(cr, text, x, y);
    // The pen where cairo_move_to leaves it: on the device in fixed point, read back in user space.
    double penX = toFixed(x + m.x0) / 256.0 - m.x0, penY = toFixed(y + m.y0) / 256.0 - m.y0;
    placedX_.resize(count);
    placedY_.resize(count);
    // cairo adds the glyphs into one mask first when their outlines' boxes (in fixed point on the device) meet;
    // otherwise it composites one glyph after another, which differs from the mask only where their pixels meet.
    BoxesMet ink, pixels;
    for (std::size_t i = 0; i < count; ++i) {
        const GlyphPixels& g = *shaped[i].pixels;
        const double deviceX = penX + m.x0, deviceY = penY + m.y0;
        ink.add(toFixed(deviceX) + toFixed(g.inkLeft), toFixed(deviceY) + toFixed(g.inkTop), toFixed(deviceX) + toFixed(g.inkRight),
                toFixed(deviceY) + toFixed(g.inkBottom));
        placedX_[i] = roundHalfUp(deviceX) + g.left;
        placedY_[i] = roundHalfUp(deviceY) + g.top;
        pixels.add(placedX_[i], placedY_[i], placedX_[i] + g.width, placedY_[i] + g.height);
        penX += shaped[i].advanceX;
        penY += shaped[i].advanceY;
    }
    if (!pixels.any) return;
    // Glyphs whose smoothed edges share pixels though their outlines do not meet: rare, and drawn by cairo.
    if (pixels.meet && !ink.meet) return showWithCairo(cr, text, x, y);
    const int left = static_cast<int>(pixels.left), top = static_cast<int>(pixels.top);
    const int w = static_cast<int>(pixels.right) - left, h = static_cast<int>(pixels.bottom) - top;
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_A8, w);
    // Rows of whole 32-bit words, as pixman reads a mask.
    mask_.assign(static_cast<std::size_t>(stride) * static_cast<std::size_t>(h), 0);
    for (std::size_t i = 0; i < count; ++i) {
        const GlyphPixels& g = *shaped[i].pixels;
        for (int row = 0; row < g.height; ++row) {
            std::uint8_t* to = mask_.data() + static_cast<std::ptrdiff_t>(placedY_[i] - top + row) * stride + (placedX_[i] - left);
            const std::uint8_t* from = g.coverage.data() + static_cast<std::size_t>(row) * g.width;
            for (int c = 0; c < g.width; ++c) to[c] = static_cast<std::uint8_t>(std::min(255, to[c] + from[c]));
        }
    }
    paint(cr, left, top, w, h, stride, m.x0, m.y0);
}

LabelGlyphs::Lease::Lease(int band) : slot_(band < 0 ? kKeptBands : band) {
    if (slot_ < kKeptBands + 1) {
        SpareGlyphs& spare = spareGlyphs();
        const std::lock_guard lock(spare.mutex);
        glyphs_ = std::move(spare.kept[slot_]);
    }
    if (!glyphs_) glyphs_ = std::make_unique<LabelGlyphs>();
}

LabelGlyphs::Lease::~Lease() {
    // Past the bands kept (a picture drawn in hundreds of bands is a test's, not a window's): let go.
    if (slot_ >= kKeptBands + 1) return;
    SpareGlyphs& spare = spareGlyphs();
    const std::lock_guard lock(spare.mutex);
    if (!spare.kept[slot_]) spare.kept[slot_] = std::move(glyphs_);
}

}  // namespace platform::canvas
