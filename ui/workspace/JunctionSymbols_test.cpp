// Every junction type's symbol, drawn headless at two sizes and four rotations: something is drawn, it is not any
// other type's symbol, it stays in its square and its stubs reach the edges exactly where the pipes meet it.
#include "ui/workspace/JunctionSymbols.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "files/settings/ToolboxPreferences.h"
#include "model/junctions/JctType.h"
#include "platform/canvas/Renderer.h"
#include "ui/common/Junction.h"
#include "ui/workspace/IconPictures.h"
#include "ui/workspace/ToolPictures.h"

namespace {

using platform::canvas::DisplayList;

constexpr double kSide = 480.0;  // twips, the icon drawings' square

// The junction types the program offers, and the three-way valve.
std::vector<int16_t> typesWithSymbols() {
    std::vector<int16_t> types;
    for (int16_t t = 1; t <= kMaxJctTypeCode; ++t)
        if (COMPDATA::NamesJctType(t)) types.push_back(t);
    return types;
}

// A drawing rendered on a transparent square of `pixels` side: each pixel's coverage and its grey level over white
// paper (0 black, 255 white), which is what tells shapes apart also in black and white.
struct Coverage {
    int side = 0;
    std::vector<uint8_t> alpha, grey;
    uint8_t at(int x, int y) const { return alpha[static_cast<size_t>(y * side + x)]; }
    int drawn() const {
        int n = 0;
        for (uint8_t a : alpha) n += a > 64;
        return n;
    }
};

Coverage render(const DisplayList& drawing, int pixels) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels, pixels);
    cairo_t* cr = cairo_create(surface);
    DisplayList clear = drawing;
    clear.transparentBackground = true;
    cairo_scale(cr, pixels / kSide, pixels / kSide);
    platform::canvas::renderDisplayList(cr, clear, 1.0);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    Coverage c;
    c.side = pixels;
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < pixels; ++y)
        for (int x = 0; x < pixels; ++x) {
            // Premultiplied: over white, each channel gains the part of the paper that shows through.
            const uint32_t argb = *reinterpret_cast<const uint32_t*>(data + y * stride + 4 * x);
            const int a = static_cast<int>(argb >> 24), paper = 255 - a;
            const int r = static_cast<int>((argb >> 16) & 0xFF) + paper, g = static_cast<int>((argb >> 8) & 0xFF) + paper,
                      b = static_cast<int>(argb & 0xFF) + paper;
            c.alpha.push_back(static_cast<uint8_t>(a));
            c.grey.push_back(static_cast<uint8_t>((299 * r + 587 * g + 114 * b) / 1000));
        }
    cairo_surface_destroy(surface);
    return c;
}

DisplayList symbolDrawing(int16_t jctType, int16_t rotation) {
    const int16_t key = Junction::GetJctIconKey(jctType, COMPDATA::BuiltInToolIcon(jctType), rotation, "s");
    return IconPictures::Drawing(IconPictures::IconPictureKey(key));
}

// Pixels whose grey levels differ by more than a quarter: what differs by the type's colour alone is not counted.
int pixelsThatDiffer(const Coverage& a, const Coverage& b) {
    int n = 0;
    for (size_t i = 0; i < a.grey.size(); ++i) n += std::abs(a.grey[i] - b.grey[i]) > 64;
    return n;
}

TEST(JunctionSymbols, EveryTypeTheProgramOffersHasOne) {
    for (int16_t t = 1; t <= kMaxJctTypeCode; ++t)
        EXPECT_EQ(JunctionSymbols::HasSymbol(t), COMPDATA::NamesJctType(t)) << COMPDATA::GetJunctionTypeName(t);
}

TEST(JunctionSymbols, EachIsDrawnStaysInsideItsSquareAndDiffersFromEveryOther) {
    const std::vector<int16_t> types = typesWithSymbols();
    for (int pixels : {16, 32}) {
        for (int16_t rotation = 0; rotation < 4; ++rotation) {
            std::vector<Coverage> drawn;
            for (int16_t t : types) {
                const DisplayList drawing = symbolDrawing(t, rotation);
                for (const auto& item : drawing.items)
                    for (const auto& p : item.points) {
                        EXPECT_GE(p.x, 0.0) << COMPDATA::GetJunctionTypeName(t);
                        EXPECT_LE(p.x, kSide) << COMPDATA::GetJunctionTypeName(t);
                        EXPECT_GE(p.y, 0.0) << COMPDATA::GetJunctionTypeName(t);
                        EXPECT_LE(p.y, kSide) << COMPDATA::GetJunctionTypeName(t);
                    }
                drawn.push_back(render(drawing, pixels));
                EXPECT_GT(drawn.back().drawn(), pixels * pixels / 10)
                    << COMPDATA::GetJunctionTypeName(t) << " at " << pixels << " px, rotation " << rotation;
            }
            // Two symbols a person could mistake for each other at this size differ in only a few pixels.
            for (size_t i = 0; i < types.size(); ++i)
                for (size_t j = i + 1; j < types.size(); ++j)
                    EXPECT_GT(pixelsThatDiffer(drawn[i], drawn[j]), pixels * pixels / 25)
                        << COMPDATA::GetJunctionTypeName(types[i]) << " and " << COMPDATA::GetJunctionTypeName(types[j])
                        << " at " << pixels << " px, rotation " << rotation;
        }
    }
}

TEST(JunctionSymbols, StubsReachTheEdgesWherePipesMeetItAndNowhereElse) {
    constexpr int kPixels = 32;
    const platform::canvas::Point middles[] = {{0, kSide / 2}, {kSide, kSide / 2}, {kSide / 2, 0}, {kSide / 2, kSide}};
    for (int16_t t : typesWithSymbols()) {
        for (int16_t rotation = 0; rotation < 4; ++rotation) {
            const std::vector<platform::canvas::Point> connections = JunctionSymbols::ConnectionPoints(t, rotation, false, kSide);
            ASSERT_FALSE(connections.empty()) << COMPDATA::GetJunctionTypeName(t);
            const Coverage drawn = render(symbolDrawing(t, rotation), kPixels);
            for (const platform::canvas::Point& edge : middles) {
                bool isConnection = false;
                for (const auto& c : connections) isConnection = isConnection || (c == edge);
                // The pixel on the square's edge at the edge's middle.
                const int x = std::min(kPixels - 1, static_cast<int>(edge.x / kSide * kPixels));
                const int y = std::min(kPixels - 1, static_cast<int>(edge.y / kSide * kPixels));
                EXPECT_EQ(drawn.at(x, y) > 64, isConnection)
                    << COMPDATA::GetJunctionTypeName(t) << ", rotation " << rotation << ", edge at " << edge.x << "," << edge.y;
            }
            for (const auto& c : connections)
                EXPECT_TRUE(c.x == 0 || c.x == kSide || c.y == 0 || c.y == kSide) << COMPDATA::GetJunctionTypeName(t);
        }
    }
}

TEST(JunctionSymbols, PipePositionsTurnWithTheIcon) {
    // A bend's pipes come from the left and leave at the bottom; a quarter turn brings them to the top and left.
    const auto turned = JunctionSymbols::ConnectionPoints(code(JctTypeCode::Bend), 1, false, kSide);
    ASSERT_EQ(turned.size(), 2u);
    EXPECT_EQ(turned[0], (platform::canvas::Point{kSide / 2, 0}));
    EXPECT_EQ(turned[1], (platform::canvas::Point{0, kSide / 2}));
    EXPECT_EQ(JunctionSymbols::ConnectionPoints(code(JctTypeCode::DeadEnd), 0, true, kSide),
              (std::vector<platform::canvas::Point>{{kSide / 2, 0}}));
}

TEST(JunctionSymbols, ThePrintingSetIsBlackAndWhiteOnly) {
    for (int16_t t : typesWithSymbols())
        for (int16_t variant : {int16_t{1}, COMPDATA::BuiltInToolIcon(t), int16_t{24}}) {
            const DisplayList drawing =
                IconPictures::Drawing(IconPictures::IconPictureKey(Junction::GetJctIconKey(t, variant, 2, "p")));
            for (const auto& item : drawing.items) {
                EXPECT_TRUE(item.pen.color == platform::canvas::vbBlack || item.pen.color == platform::canvas::vbWhite)
                    << COMPDATA::GetJunctionTypeName(t) << " variant " << variant;
                if (item.brush.style == platform::canvas::kFillSolid) {
                    EXPECT_TRUE(item.brush.color == platform::canvas::vbBlack || item.brush.color == platform::canvas::vbWhite)
                        << COMPDATA::GetJunctionTypeName(t) << " variant " << variant;
                }
            }
        }
}

TEST(JunctionSymbols, TheBuiltInIconIsThePlainSymbolAndTheVariantsAllDiffer) {
    for (int16_t t : typesWithSymbols()) {
        const DisplayList plain = symbolDrawing(t, 0);
        EXPECT_EQ(plain.items, IconPictures::Drawing(IconPictures::ToolboxPictureKey(t)).items)
            << COMPDATA::GetJunctionTypeName(t) << ": the toolbox shows the type's built-in icon";
        const int16_t variants = IconPictures::VariantCount(t);
        ASSERT_GE(variants, COMPDATA::BuiltInToolIcon(t)) << COMPDATA::GetJunctionTypeName(t);
        // Index 1 is the plain symbol too (models that never chose an icon); every other index is a look of its own.
        std::vector<std::vector<platform::canvas::Primitive>> seen;
        for (int16_t v = 1; v <= variants; ++v) {
            const auto items = IconPictures::Drawing(IconPictures::IconPictureKey(Junction::GetJctIconKey(t, v, 0, "s"))).items;
            if (v == 1 || v == COMPDATA::BuiltInToolIcon(t)) {
                EXPECT_EQ(items, plain.items) << COMPDATA::GetJunctionTypeName(t) << " variant " << v;
                if (v != 1) continue;
            }
            for (const auto& earlier : seen) EXPECT_NE(items, earlier) << COMPDATA::GetJunctionTypeName(t) << " variant " << v;
            seen.push_back(items);
        }
    }
}

TEST(ToolPictures, EveryToolHasARaisedAndAPressedPictureThatDiffer) {
    std::vector<Coverage> raised;
    for (const char* tool : {"selection", "pipe", "zoom", "annotation"}) {
        const auto up = ToolPictures::Drawing(ToolPictures::ToolPictureName(tool, false));
        const auto down = ToolPictures::Drawing(ToolPictures::ToolPictureName(tool, true));
        ASSERT_TRUE(up && down) << tool;
        EXPECT_NE(up->items, down->items) << tool << ": the tool in use shows pressed";
        raised.push_back(render(*up, 24));
    }
    for (size_t i = 0; i < raised.size(); ++i)
        for (size_t j = i + 1; j < raised.size(); ++j) EXPECT_GT(pixelsThatDiffer(raised[i], raised[j]), 24) << i << " and " << j;
    const auto keyboard = ToolPictures::Drawing(ToolPictures::kShortcutsPicture);
    ASSERT_TRUE(keyboard);
    EXPECT_GT(render(*keyboard, 24).drawn(), 24 * 24 / 4) << "the shortcuts button";
    // Keys a person knows as keys: caps with a letter on each, not a strip of dots.
    int caps = 0, letters = 0;
    for (const auto& item : keyboard->items) {
        caps += item.kind == platform::canvas::PrimitiveKind::RoundRectangle ? 1 : 0;
        letters += item.kind == platform::canvas::PrimitiveKind::Text && !item.text.empty() ? 1 : 0;
    }
    EXPECT_GE(letters, 1) << "the shortcuts button";
    EXPECT_GE(caps, 2 * letters) << "each letter on a cap's raised face";
    EXPECT_FALSE(ToolPictures::Drawing("tool:eraser:up"));
    EXPECT_FALSE(ToolPictures::Drawing("tool:pipe:sideways"));
}

TEST(ToolPictures, TheCommandSymbolsAreDrawnAndDistinct) {
    std::vector<std::vector<platform::canvas::Primitive>> seen;
    for (const std::string& name : ToolPictures::CommandSymbols()) {
        const auto drawing = ToolPictures::Drawing(name);
        ASSERT_TRUE(drawing) << name;
        EXPECT_GT(render(*drawing, 24).drawn(), 24 * 24 / 10) << name;
        for (const auto& earlier : seen) EXPECT_NE(drawing->items, earlier) << name;
        seen.push_back(drawing->items);
    }
    EXPECT_FALSE(ToolPictures::Drawing("command:no-such-command"));
}

}  // namespace
