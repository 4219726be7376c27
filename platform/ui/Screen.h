// The screen: size, twips per pixel, the global mouse pointer, deterministic text measurement, beep.
#pragma once

#include "platform/ui/Control.h"

#include <memory>
#include <string>

namespace platform::ui {

// Measures text in a font, in twips. The headless metric is fixed per font size so that layout
// arithmetic is testable; a front end installs one that asks the real fonts.
class TextMetrics {
public:
    virtual ~TextMetrics() = default;
    virtual int textWidth(const std::string& text, const Font& font) const = 0;
    virtual int textHeight(const std::string& text, const Font& font) const = 0;
};

// Every character is half an em wide (bold adds a tenth); a line is 1.2 em high; one point is 20 twips.
class FixedTextMetrics : public TextMetrics {
public:
    int textWidth(const std::string& text, const Font& font) const override;
    int textHeight(const std::string& text, const Font& font) const override;
};

struct ScreenMetrics {
    int widthPixels = 1920;
    int heightPixels = 1080;
    int twipsPerPixelX = 15;
    int twipsPerPixelY = 15;
    int captionHeightPixels = 23;
    int scrollBarWidthPixels = 17;
    // The row of a tab strip's tabs.
    int tabRowHeightPixels = 24;
    int doubleClickMilliseconds = 500;
};

class Screen {
public:
    int width() const { return metrics_.widthPixels * metrics_.twipsPerPixelX; }
    int height() const { return metrics_.heightPixels * metrics_.twipsPerPixelY; }
    int twipsPerPixelX() const { return metrics_.twipsPerPixelX; }
    int twipsPerPixelY() const { return metrics_.twipsPerPixelY; }
    const ScreenMetrics& metrics() const { return metrics_; }
    void setMetrics(const ScreenMetrics& metrics) { metrics_ = metrics; }

    // The pointer shown over every window (the hourglass during long work); vbDefault lets each
    // control show its own.
    int mousePointer() const { return pointer_; }
    void setMousePointer(int pointer) { pointer_ = pointer; }
    // The cursor position in pixels.
    int cursorX() const { return cursorX_; }
    int cursorY() const { return cursorY_; }
    void setCursor(int x, int y) { cursorX_ = x; cursorY_ = y; }

    const TextMetrics& textMetrics() const { return *metricsService_; }
    void setTextMetrics(std::shared_ptr<TextMetrics> metrics);
    int textWidth(const std::string& text, const Font& font) const { return metricsService_->textWidth(text, font); }
    int textHeight(const std::string& text, const Font& font) const { return metricsService_->textHeight(text, font); }

private:
    ScreenMetrics metrics_;
    int pointer_ = vbDefault;
    int cursorX_ = 0, cursorY_ = 0;
    std::shared_ptr<TextMetrics> metricsService_ = std::make_shared<FixedTextMetrics>();
};

Screen& screen();

// Restores the screen's metrics and pointer when a test ends.
class ScopedScreen {
public:
    explicit ScopedScreen(const ScreenMetrics& metrics) : previous_(screen().metrics()) { screen().setMetrics(metrics); }
    ~ScopedScreen() { screen().setMetrics(previous_); }
    ScopedScreen(const ScopedScreen&) = delete;
    ScopedScreen& operator=(const ScopedScreen&) = delete;

private:
    ScreenMetrics previous_;
};

}  // namespace platform::ui
