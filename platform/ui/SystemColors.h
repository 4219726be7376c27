// The system colours a form stores as high-bit indexes, as the screen shows them.
#pragma once

#include <cstdint>

namespace platform::ui {

// A colour as red in the low byte, then green, then blue; a system colour index becomes the colour it stands for
// in the light theme the program is drawn in.
std::uint32_t displayedColor(std::int32_t color);

}  // namespace platform::ui
