// The screen and the fixed text metric.
#include "platform/ui/Screen.h"
#include "platform/ui/TextLines.h"

#include <cmath>

namespace platform::ui {

int FixedTextMetrics::textWidth(const std::string& text, const Font& font) const {
    const double character = font.size * 10.0 * (font.bold ? 1.1 : 1.0);
    std::size_t widest = 0, current = 0;
    for (char c : text) {
        if (c == '\r' || c == '\n') { current = 0; continue; }
        widest = std::max(widest, ++current);
    }
    return static_cast<int>(std::lround(character * static_cast<double>(widest)));
}

int FixedTextMetrics::textHeight(const std::string& text, const Font& font) const {
    return static_cast<int>(std::lround(font.size * 24.0)) * textLineCount(text);
}

void Screen::setTextMetrics(std::shared_ptr<TextMetrics> metrics) {
    metricsService_ = metrics ? std::move(metrics) : std::make_shared<FixedTextMetrics>();
}

Screen& screen() {
    static Screen instance;
    return instance;
}

}  // namespace platform::ui
