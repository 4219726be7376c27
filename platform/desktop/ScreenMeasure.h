// The display's real resolution and fonts behind the forms' screen metrics and text measure; the headless ones stay
// fixed for the tests without a display.
#pragma once

#include <memory>

#include "platform/ui/Screen.h"

namespace platform::desktop {

// Measures text in the font the screen shows for the form's font.
class ScreenTextMetrics : public ui::TextMetrics {
public:
    int textWidth(const std::string& text, const ui::Font& font) const override;
    int textHeight(const std::string& text, const ui::Font& font) const override;
};

// How many of the display's own pixels make one of the toolkit's pixels (2 under GDK_SCALE=2).
double displayScaleFactor();
// The display's size in the toolkit's pixels, twips per such pixel from its resolution, and the toolkit's caption,
// scroll bar and double-click.
ui::ScreenMetrics displayMetrics();
// Twips per pixel for a resolution in pixels per inch, kept within what a screen can have.
int twipsPerPixelAt(double pixelsPerInch);

}  // namespace platform::desktop
