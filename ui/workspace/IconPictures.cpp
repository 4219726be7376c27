#include "ui/workspace/IconPictures.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace IconPictures {

namespace {

constexpr double kSide = 480.0;

// Type code and the number of icon variants drawn for it; types the program does not offer have none.
int16_t variantsOf(int16_t jctType) {
    switch (jctType) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 11: case 12: case 13:
    case 14: case 15: case 16: case 20: case 21: case 26: return 3;
    case 17: return 4;
    default: return 0;
    }
}

platform::canvas::Color colourOf(int16_t jctType) {
    // Spread the types over the hue circle so that neighbours in the toolbox differ.
    const int hue = (jctType * 47) % 360;
    const int sector = hue / 60, f = (hue % 60) * 255 / 60;
    switch (sector) {
    case 0: return platform::canvas::RGB(255, f, 0);
    case 1: return platform::canvas::RGB(255 - f, 255, 0);
    case 2: return platform::canvas::RGB(0, 255, f);
    case 3: return platform::canvas::RGB(0, 255 - f, 255);
    case 4: return platform::canvas::RGB(f, 0, 255);
    default: return platform::canvas::RGB(255, 0, 255 - f);
    }
}

void drawIcon(platform::canvas::Canvas& c, int16_t jctType, int16_t variant, int16_t rotation, bool largeSet) {
    const platform::canvas::Color fill = colourOf(jctType);
    c.ForeColor(platform::canvas::vbBlack);
    c.FillColor(fill);
    c.FillStyle(0);
    c.DrawWidth(largeSet ? 2 : 1);
    const double m = 40.0;
    if (variant % 3 == 1) c.Rectangle(m, m, kSide - m, kSide - m);
    else if (variant % 3 == 2) c.Ellipse(m, m, kSide - m, kSide - m);
    else c.RoundRect(m, m, kSide - m, kSide - m, 120, 120);
    // A pointer from the centre shows the quarter turn.
    const double mid = kSide / 2;
    const double ends[4][2] = {{kSide - m, mid}, {mid, kSide - m}, {m, mid}, {mid, m}};
    c.Line(mid, mid, ends[rotation & 3][0], ends[rotation & 3][1]);
    c.CurrentX(mid - 60);
    c.CurrentY(mid - 90);
    c.Print(std::to_string(jctType), false);
}

}  // namespace

int16_t VariantCount(int16_t jctType) { return variantsOf(jctType); }

std::string IconPictureKey(int16_t key) { return "icon:" + std::to_string(key); }

std::string ToolboxPictureKey(int16_t jctType) { return "toolbox:" + std::to_string(jctType); }

std::string Resources::IconPicture(int16_t key) {
    // The key is type, two digits of variant and the rotation digit (4 to 7 in the large set).
    const int16_t jctType = static_cast<int16_t>(key / 1000);
    const int16_t variant = static_cast<int16_t>((key / 10) % 100);
    const int16_t digit = static_cast<int16_t>(key % 10);
    if (variant < 1 || variant > variantsOf(jctType) || digit > 7) return {};
    return IconPictureKey(key);
}

platform::canvas::DisplayList Drawing(const std::string& picture) {
    platform::canvas::Canvas c(kSide, kSide);
    c.BackStyle(0);
    if (picture.rfind("icon:", 0) == 0) {
        const int key = std::atoi(picture.c_str() + 5);
        drawIcon(c, static_cast<int16_t>(key / 1000), static_cast<int16_t>((key / 10) % 100),
                 static_cast<int16_t>(key % 10 % 4), key % 10 >= 4);
    } else if (picture.rfind("toolbox:", 0) == 0) {
        drawIcon(c, static_cast<int16_t>(std::atoi(picture.c_str() + 8)), 1, 0, false);
    }
    return c.snapshot();
}

namespace {

// A graph curve's thickness 1 to 5 as its sample: a line that many pixels thick across the picture.
std::optional<platform::canvas::DisplayList> thicknessSample(const std::string& name) {
    constexpr double kWidth = 900, kHeight = 150;
    const std::string digits = name.substr(std::string("thickness").size());
    if (digits.size() != 1 || digits[0] < '1' || digits[0] > '5') return std::nullopt;
    platform::canvas::Canvas c(kWidth, kHeight);
    c.BackStyle(0);
    c.DrawWidth(digits[0] - '0');
    c.ForeColor(platform::canvas::vbBlack);
    c.Line(60, kHeight / 2, kWidth - 60, kHeight / 2);
    return c.snapshot();
}

}  // namespace

std::optional<platform::canvas::DisplayList> Names::drawing(const std::string& name) const {
    if (name.rfind("thickness", 0) == 0) return thicknessSample(name);
    if (name.rfind("icon:", 0) != 0 && name.rfind("toolbox:", 0) != 0) return std::nullopt;
    return Drawing(name);
}

}  // namespace IconPictures
