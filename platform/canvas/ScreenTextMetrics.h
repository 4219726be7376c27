// The text measure of the forms in the screen's sans-serif face, so that a laid-out caption fits what is shown.
#pragma once

#include "platform/ui/Screen.h"

namespace platform::canvas {

// Widths and heights in twips of text in the face the desktop shows every form's font in.
class ScreenTextMetrics : public ui::TextMetrics {
public:
    int textWidth(const std::string& text, const ui::Font& font) const override;
    int textHeight(const std::string& text, const ui::Font& font) const override;
};

}  // namespace platform::canvas
