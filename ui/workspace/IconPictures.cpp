#include "ui/workspace/IconPictures.h"

#include "files/settings/ToolboxPreferences.h"
#include "ui/workspace/DialogPictures.h"
#include "ui/workspace/ToolPictures.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"
#include "platform/ui/Screen.h"

#include <cstdlib>
#include <optional>
#include <string>

namespace IconPictures {

namespace {

constexpr double kSide = 480.0;
// Every type with a symbol comes in this many looks: three fills, across or upright, four backgrounds.
constexpr int16_t kVariants = 24;

}  // namespace

JunctionSymbols::Look LookOfVariant(int16_t jctType, int16_t variant, bool blackAndWhite) {
    // Index 1, where models without an icon of their own stand, and the type's built-in toolbox icon are both the
    // plain symbol; the other indexes step through the looks.
    const int k = variant == COMPDATA::BuiltInToolIcon(jctType) ? 0 : (((variant - 1) % kVariants) + kVariants) % kVariants;
    JunctionSymbols::Look look;
    constexpr JunctionSymbols::Fill fills[] = {JunctionSymbols::Fill::Tint, JunctionSymbols::Fill::White, JunctionSymbols::Fill::Solid};
    constexpr JunctionSymbols::Frame frames[] = {JunctionSymbols::Frame::None, JunctionSymbols::Frame::Tile, JunctionSymbols::Frame::Ring,
                                                 JunctionSymbols::Frame::Border};
    look.fill = fills[k % 3];
    look.vertical = (k / 3) % 2 == 1;
    look.frame = frames[(k / 6) % 4];
    look.blackAndWhite = blackAndWhite;
    return look;
}

int16_t VariantCount(int16_t jctType) { return JunctionSymbols::HasSymbol(jctType) ? kVariants : int16_t{0}; }

std::string IconPictureKey(int16_t key) { return "icon:" + std::to_string(key); }

std::string ToolboxPictureKey(int16_t jctType) { return "toolbox:" + std::to_string(jctType); }

std::string Resources::IconPicture(int16_t key) {
    // The key is type, two digits of variant and the rotation digit (4 to 7 in the printing set).
    const int16_t jctType = static_cast<int16_t>(key / 1000);
    const int16_t variant = static_cast<int16_t>((key / 10) % 100);
    const int16_t digit = static_cast<int16_t>(key % 10);
    if (variant < 1 || variant > VariantCount(jctType) || digit > 7) return {};
    return IconPictureKey(key);
}

platform::canvas::DisplayList Drawing(const std::string& picture) {
    platform::canvas::Canvas c(kSide, kSide);
    c.BackStyle(0);
    if (picture.rfind("icon:", 0) == 0) {
        // The printing set (rotation digits 4 to 7) is the black-and-white drawing of the same symbol.
        const int key = std::atoi(picture.c_str() + 5);
        const auto jctType = static_cast<int16_t>(key / 1000);
        JunctionSymbols::Draw(c, jctType, static_cast<int16_t>(key % 10 % 4),
                              LookOfVariant(jctType, static_cast<int16_t>((key / 10) % 100), key % 10 >= 4));
    } else if (picture.rfind("toolbox:", 0) == 0) {
        JunctionSymbols::Draw(c, static_cast<int16_t>(std::atoi(picture.c_str() + 8)), 0, JunctionSymbols::Look{});
    }
    return c.snapshot();
}

namespace {

// A handle: filled black, to its edges, whatever size its image is given.
platform::canvas::DisplayList handleSquare() {
    constexpr double kSide = 90;
    platform::canvas::Canvas c(kSide, kSide);
    c.BackStyle(0);
    c.Box(0, 0, kSide, kSide, platform::canvas::vbBlack, true);
    return c.snapshot();
}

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

// A curve's equation ("equation:dH = a + bQ + cQ^2") as a line of text in the dialog's font, a little larger, placed
// in its box at one scale so the letters keep their shape.
std::optional<platform::canvas::DisplayList> equation(const std::string& name) {
    const std::string text = name.substr(std::string("equation:").size());
    if (text.empty()) return std::nullopt;
    platform::ui::Font font;
    font.name = "Arial";
    font.size = 10;
    const double margin = 60;
    const double width = platform::ui::screen().textWidth(text, font), height = platform::ui::screen().textHeight(text, font);
    platform::canvas::DisplayList list;
    list.width = width + 2 * margin;
    list.height = height + 2 * margin;
    list.transparentBackground = true;
    list.keepsProportions = true;
    platform::canvas::Primitive line;
    line.kind = platform::canvas::PrimitiveKind::Text;
    line.text = text;
    line.font.name = font.name;
    line.font.size = font.size;
    line.textColor = platform::canvas::vbBlack;
    line.points = {{margin, margin}};
    list.items.push_back(std::move(line));
    return list;
}

}  // namespace

std::optional<platform::canvas::DisplayList> Names::drawing(const std::string& name) const {
    if (name == kHandlePicture) return handleSquare();
    if (name.rfind("thickness", 0) == 0) return thicknessSample(name);
    if (name.rfind("equation:", 0) == 0) return equation(name);
    if (std::optional<platform::canvas::DisplayList> tool = ToolPictures::Drawing(name)) return tool;
    if (std::optional<platform::canvas::DisplayList> dialog = DialogPictures::Drawing(name)) return dialog;
    if (name.rfind("icon:", 0) != 0 && name.rfind("toolbox:", 0) != 0) return std::nullopt;
    return Drawing(name);
}

}  // namespace IconPictures
