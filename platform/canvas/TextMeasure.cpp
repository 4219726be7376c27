// Text measurement through cairo's font machinery, with hinting off so that sizes scale exactly.
#include "platform/canvas/TextMeasure.h"

#include "platform/canvas/TextWidthMemory.h"

#include <mutex>

namespace platform::canvas {

namespace {

// A tiny surface that serves only to measure.
struct MeasuringContext {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1);
    cairo_t* cr = cairo_create(surface);
    ~MeasuringContext() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

cairo_t* measuringContext() {
    static MeasuringContext context;
    return context.cr;
}

bool isValidUtf8(const std::string& text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    while (i < n) {
        unsigned char c = byte(i);
        std::size_t follow;
        unsigned char low = 0x80, high = 0xBF;  // allowed range of the first continuation byte
        if (c < 0x80) follow = 0;
        else if (c >= 0xC2 && c <= 0xDF) follow = 1;
        else if (c == 0xE0) follow = 2, low = 0xA0;
        else if (c == 0xED) follow = 2, high = 0x9F;
        else if (c >= 0xE1 && c <= 0xEF) follow = 2;
        else if (c == 0xF0) follow = 3, low = 0x90;
        else if (c >= 0xF1 && c <= 0xF3) follow = 3;
        else if (c == 0xF4) follow = 3, high = 0x8F;
        else return false;
        if (i + follow >= n && follow > 0) return false;
        for (std::size_t k = 1; k <= follow; ++k) {
            unsigned char b = byte(i + k);
            if (k == 1 ? (b < low || b > high) : (b & 0xC0) != 0x80) return false;
        }
        i += follow + 1;
    }
    return true;
}

}  // namespace

std::string toValidUtf8(const std::string& text) {
    if (isValidUtf8(text)) return text;
    std::string out;
    out.reserve(text.size() * 2);
    for (char ch : text) {
        auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            out += ch;
        } else {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void selectFont(cairo_t* cr, const Font& font, double twipsToDevice) {
    cairo_select_font_face(cr, font.name.empty() ? "sans-serif" : font.name.c_str(),
                           font.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           font.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    double size = font.size > 0.0 ? font.size : 1.0;
    cairo_set_font_size(cr, size * kTwipsPerPoint * twipsToDevice);
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

TextMetrics measureTextLine(const Font& font, const std::string& text) {
    // Windows redraw thousands of labels in a handful of fonts, mostly the same texts each time: selecting the
    // font anew and shaping every text through cairo dominated a redraw, so the last font stays selected and the
    // widths measured in it are remembered (a bounded memory, forgotten when the font changes).
    struct Memory {
        bool selected = false;
        Font font;
        cairo_font_extents_t extents{};
        TextWidthMemory widths;
    };
    static Memory memory;
    // The bands of a picture are drawn at once, and each measures its fonts here.
    static std::mutex mutex;
    const std::lock_guard lock(mutex);

    cairo_t* cr = measuringContext();
    if (!memory.selected || !(memory.font == font)) {
        // Measured at one device unit per twip.
        selectFont(cr, font, 1.0);
        cairo_font_extents(cr, &memory.extents);
        memory.font = font;
        memory.selected = true;
        memory.widths.clear();
    }
    TextMetrics m;
    m.ascent = memory.extents.ascent;
    m.height = memory.extents.ascent + memory.extents.descent;
    if (!text.empty()) {
        if (const double* known = memory.widths.find(text)) {
            m.width = *known;
        } else {
            cairo_text_extents_t te;
            cairo_text_extents(cr, toValidUtf8(text).c_str(), &te);
            m.width = te.x_advance;
            memory.widths.remember(text, m.width);
        }
    }
    return m;
}

}  // namespace platform::canvas
