// Text measured through cairo in the sans-serif face at the form font's size.
#include "platform/canvas/ScreenTextMetrics.h"

#include "platform/canvas/TextMeasure.h"

#include <algorithm>
#include <cmath>

namespace platform::canvas {

namespace {

Font screenFace(const ui::Font& font) {
    Font face;
    // The forms name an 8-point face of another system; the screen shows them in its own sans-serif face.
    face.name = "sans-serif";
    face.size = std::max(6.0f, font.size);
    face.bold = font.bold;
    face.italic = font.italic;
    return face;
}

}  // namespace

int ScreenTextMetrics::textWidth(const std::string& text, const ui::Font& font) const {
    const Font face = screenFace(font);
    double widest = 0.0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        widest = std::max(widest, measureTextLine(face, toValidUtf8(text.substr(start, end - start))).width);
        start = end + 1;
    }
    return static_cast<int>(std::ceil(widest));
}

int ScreenTextMetrics::textHeight(const std::string& text, const ui::Font& font) const {
    const double line = measureTextLine(screenFace(font), "Xg").height;
    const auto lines = 1 + std::count(text.begin(), text.end(), '\n');
    return static_cast<int>(std::ceil(line * static_cast<double>(lines)));
}

}  // namespace platform::canvas
