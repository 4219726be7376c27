// The light theme's system colours.
#include "platform/ui/SystemColors.h"

#include <array>

namespace platform::ui {

namespace {

constexpr std::uint32_t rgb(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) | (static_cast<std::uint32_t>(b) << 16);
}

// Indexes 0 to 24 of the system colours, in the classic light scheme that the forms were designed with.
constexpr std::array<std::uint32_t, 25> kSystemColors = {
    rgb(200, 200, 200),  // 0 scroll bars
    rgb(58, 110, 165),   // 1 desktop
    rgb(10, 36, 106),    // 2 active title bar
    rgb(128, 128, 128),  // 3 inactive title bar
    rgb(240, 240, 240),  // 4 menu bar
    rgb(255, 255, 255),  // 5 window background
    rgb(0, 0, 0),        // 6 window frame
    rgb(0, 0, 0),        // 7 menu text
    rgb(0, 0, 0),        // 8 window text
    rgb(255, 255, 255),  // 9 active title bar text
    rgb(212, 208, 200),  // 10 active border
    rgb(212, 208, 200),  // 11 inactive border
    rgb(128, 128, 128),  // 12 application workspace
    rgb(10, 36, 106),    // 13 highlight
    rgb(255, 255, 255),  // 14 highlight text
    rgb(240, 240, 240),  // 15 button face
    rgb(160, 160, 160),  // 16 button shadow
    rgb(128, 128, 128),  // 17 grey text
    rgb(0, 0, 0),        // 18 button text
    rgb(212, 208, 200),  // 19 inactive title bar text
    rgb(255, 255, 255),  // 20 3-D highlight
    rgb(64, 64, 64),     // 21 3-D dark shadow
    rgb(227, 227, 227),  // 22 3-D light
    rgb(0, 0, 0),        // 23 tool tip text
    rgb(255, 255, 225),  // 24 tool tip background
};

}  // namespace

std::uint32_t displayedColor(std::int32_t color) {
    const auto bits = static_cast<std::uint32_t>(color);
    if ((bits & 0x80000000u) == 0) return bits & 0xFFFFFFu;
    const std::uint32_t index = bits & 0xFFu;
    return index < kSystemColors.size() ? kSystemColors[index] : rgb(0, 0, 0);
}

}  // namespace platform::ui
