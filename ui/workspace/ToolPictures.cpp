/*
 * Draws small symbols in code and hands each back as a display list that is looked up by name.
 * Drawing splits the name: the "command:" prefix leads to a table of drawing functions, the
 * "tool:" prefix to a button face with a symbol on top, and the shortcuts picture to a separate
 * keyboard routine. The helpers take a Pen and place shapes by fractions of a square, with y
 * growing downwards, so one helper can serve several symbols. Later shapes cover earlier ones, so
 * the order of calls inside a drawing matters. No canvas is kept between calls; the command table
 * and the list of its names are built once and kept.
 */
#include "ui/workspace/ToolPictures.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"
#include "ui/workspace/PicturePen.h"

#include <cmath>
#include <functional>
#include <map>
#include <numbers>

namespace ToolPictures {

namespace {

using platform::canvas::Canvas;
using platform::canvas::Color;
using platform::canvas::Point;
using platform::canvas::RGB;

using PicturePen::kInk;
using PicturePen::kSide;
// Opaque white, used as a fill: a shape in this colour hides what was drawn beneath it.
constexpr Color kPaper = platform::canvas::vbWhite;
constexpr Color kBlue = RGB(50, 100, 190);
constexpr Color kGreen = RGB(40, 150, 60);
constexpr Color kAmber = RGB(225, 160, 40);

using Pen = PicturePen::Pen;

// --- the toolbox tools ---

void selectionArrow(Pen& p) {
    p.polygon({{0.3, 0.18}, {0.3, 0.78}, {0.43, 0.65}, {0.53, 0.86}, {0.62, 0.82}, {0.52, 0.61}, {0.7, 0.61}}, kPaper, kInk, 0.05);
}

void pipeBetweenDots(Pen& p) {
    // Drawn before the dots so that they cover its ends; each end lies well inside a dot.
    p.line(0.26, 0.74, 0.74, 0.26, RGB(110, 110, 110), 0.08);
    p.circle(0.24, 0.76, 0.1, kInk, kInk, 0.02);
    p.circle(0.76, 0.24, 0.1, kInk, kInk, 0.02);
}

void magnifier(Pen& p) {
    // The handle starts under the lens: (0.56, 0.56) is about 0.2 from the lens centre, inside its
    // radius of 0.22. Drawing the lens second hides that end, so handle and rim join without a
    // gap.
    p.line(0.56, 0.56, 0.82, 0.82, kInk, 0.11);
    p.circle(0.42, 0.42, 0.22, RGB(215, 232, 250), kInk, 0.07);
}

void textMark(Pen& p) {
    // A capital A over a baseline with a text cursor beside it.
    p.polyline({{0.2, 0.74}, {0.4, 0.22}, {0.6, 0.74}}, kInk, 0.08);
    p.line(0.28, 0.54, 0.52, 0.54, kInk, 0.07);
    p.line(0.74, 0.2, 0.74, 0.8, kBlue, 0.05);
    p.line(0.66, 0.2, 0.82, 0.2, kBlue, 0.04);
    p.line(0.66, 0.8, 0.82, 0.8, kBlue, 0.04);
}

// A tool button: raised when off, sunken and tinted when in use.
void button(Pen& p, bool pressed) {
    // The raised and sunken looks differ by swapped edges: white at top and left with grey at
    // bottom and right looks raised, the reverse looks pressed. The symbol itself does not move.
    const Color face = pressed ? RGB(196, 214, 240) : RGB(244, 244, 244);
    const Color light = pressed ? RGB(120, 120, 120) : kPaper;
    const Color dark = pressed ? kPaper : RGB(120, 120, 120);
    p.box(0.02, 0.02, 0.98, 0.98, face, face, 0.0);
    p.polyline({{0.03, 0.97}, {0.03, 0.03}, {0.97, 0.03}}, light, 0.05);
    p.polyline({{0.03, 0.97}, {0.97, 0.97}, {0.97, 0.03}}, dark, 0.05);
}

// --- the program's commands ---

void page(Pen& p, double x1 = 0.18, double y1 = 0.1, double x2 = 0.82, double y2 = 0.9) { p.box(x1, y1, x2, y2, kPaper); }

// The header and the three rows below it are each 0.16 high (0.18, 0.34, 0.5, 0.66, 0.82). The
// header goes over the white box and before the column lines, which would otherwise lose their top
// part.
void table(Pen& p, Color header) {
    p.box(0.12, 0.18, 0.88, 0.82, kPaper);
    p.box(0.12, 0.18, 0.88, 0.34, header);
    for (double y : {0.5, 0.66}) p.line(0.12, y, 0.88, y, kInk, 0.03);
    for (double x : {0.37, 0.62}) p.line(x, 0.18, x, 0.82, kInk, 0.03);
}

void sliders(Pen& p) {
    // The first entry names std::pair to fix the element type of the list; the bare braces after
    // it convert to that type. Each pair is a track height and a knob centre: 0.3 and 0.35 give a
    // knob from 0.29 to 0.41 across and 0.22 to 0.38 down.
    for (auto [y, knob] : {std::pair{0.3, 0.35}, {0.5, 0.65}, {0.7, 0.45}}) {
        p.line(0.14, y, 0.86, y, kInk, 0.05);
        p.box(knob - 0.06, y - 0.08, knob + 0.06, y + 0.08, kAmber, kInk, 0.03);
    }
}

void network(Pen& p) {
    // Pipes first, since they run to the centres of the two boxes, which then cover the ends. The
    // two triangles meet tip to tip at (0.5, 0.3), where the upright pipe ends.
    p.line(0.2, 0.7, 0.8, 0.7, RGB(110, 110, 110), 0.05);
    p.line(0.5, 0.7, 0.5, 0.3, RGB(110, 110, 110), 0.05);
    p.box(0.1, 0.6, 0.3, 0.8, RGB(40, 150, 140));
    p.box(0.7, 0.6, 0.9, 0.8, RGB(40, 150, 140));
    p.polygon({{0.36, 0.18}, {0.5, 0.3}, {0.36, 0.42}}, kAmber, kInk, 0.035);
    p.polygon({{0.64, 0.18}, {0.5, 0.3}, {0.64, 0.42}}, kAmber, kInk, 0.035);
}

void graph(Pen& p) {
    p.polyline({{0.16, 0.14}, {0.16, 0.84}, {0.88, 0.84}}, kInk, 0.05);
    p.polyline({{0.2, 0.74}, {0.36, 0.56}, {0.52, 0.5}, {0.68, 0.34}, {0.84, 0.2}}, kBlue, 0.06);
}

// With stacked set, the divider lies flat at 0.56, halfway between the title bar's lower edge
// (0.26) and the bottom (0.86), giving one pane above the other. Otherwise it stands upright and
// starts at 0.26, so it does not cut the title bar.
void window(Pen& p, bool stacked) {
    p.box(0.1, 0.14, 0.9, 0.86, kPaper);
    p.box(0.1, 0.14, 0.9, 0.26, kBlue);
    if (stacked) p.line(0.1, 0.56, 0.9, 0.56, kInk, 0.05);
    else p.line(0.5, 0.26, 0.5, 0.86, kInk, 0.05);
}

void tree(Pen& p) {
    // The connectors start inside the root box and end inside the two lower boxes, so they must
    // come first. Their heights, 0.48 and 0.72, are the middles of those boxes; move a box and its
    // connector has to follow.
    p.polyline({{0.3, 0.3}, {0.3, 0.72}, {0.56, 0.72}}, kInk, 0.05);
    p.line(0.3, 0.48, 0.56, 0.48, kInk, 0.05);
    p.box(0.14, 0.12, 0.46, 0.32, kAmber);
    p.box(0.52, 0.38, 0.86, 0.58, kPaper);
    p.box(0.52, 0.62, 0.86, 0.82, kPaper);
}

// y is the middle line of the arrow, whose head reaches 0.14 above and below it. The tip is fixed
// at x 0.1 and the tail at 0.6; arrowRight is the mirror image about x 0.5.
void arrowLeft(Pen& p, double y, Color colour) {
    p.polygon({{0.1, y}, {0.3, y - 0.14}, {0.3, y - 0.05}, {0.6, y - 0.05}, {0.6, y + 0.05}, {0.3, y + 0.05}, {0.3, y + 0.14}}, colour, kInk, 0.025);
}

void arrowRight(Pen& p, double y, Color colour) {
    p.polygon({{0.9, y}, {0.7, y - 0.14}, {0.7, y - 0.05}, {0.4, y - 0.05}, {0.4, y + 0.05}, {0.7, y + 0.05}, {0.7, y + 0.14}}, colour, kInk, 0.025);
}

void tick(Pen& p, double x, double y, double s, Color colour) {
    p.polyline({{x, y}, {x + 0.35 * s, y + 0.35 * s}, {x + s, y - 0.45 * s}}, colour, 0.07);
}

// Unlike tick, this is centred on (x, y) and s is half the width, so the same s gives a mark twice
// as wide.
void cross(Pen& p, double x, double y, double s, Color colour) {
    p.line(x - s, y - s, x + s, y + s, colour, 0.07);
    p.line(x - s, y + s, x + s, y - s, colour, 0.07);
}

// The keys carry no "command:" prefix; Drawing strips it and CommandSymbols adds it. The table is
// built on the first call and shared by reference afterwards. A key entered twice would keep its
// first drawing and silently drop the second.
const std::map<std::string, std::function<void(Pen&)>>& commandDrawings() {
    static const std::map<std::string, std::function<void(Pen&)>> drawings = {
        {"run", [](Pen& p) { p.polygon({{0.24, 0.14}, {0.84, 0.5}, {0.24, 0.86}}, kGreen, kInk, 0.05); }},
        {"checklist", [](Pen& p) {
             page(p);
             // Each tick ends at x 0.4, which leaves a gap before the row's line at 0.48.
             for (double y : {0.3, 0.5, 0.7}) {
                 tick(p, 0.26, y, 0.14, kGreen);
                 p.line(0.48, y, 0.74, y, kInk, 0.04);
             }
         }},
        {"scenarios", [](Pen& p) { tree(p); }},
        {"last-scenario", [](Pen& p) {
             tree(p);
             arrowLeft(p, 0.88, kBlue);
         }},
        {"workspace", [](Pen& p) { network(p); }},
        {"model-data", [](Pen& p) { table(p, RGB(200, 200, 200)); }},
        {"output", [](Pen& p) { table(p, kBlue); }},
        {"graph-results", [](Pen& p) { graph(p); }},
        {"visual-report", [](Pen& p) {
             // The page must come before the network, as its white fill would otherwise blot it
             // out. It is wider than the default page because the network's boxes reach from 0.1
             // to 0.9.
             page(p, 0.1, 0.1, 0.9, 0.9);
             network(p);
         }},
        {"tile-horizontal", [](Pen& p) { window(p, true); }},
        {"tile-vertical", [](Pen& p) { window(p, false); }},
        {"output-control", [](Pen& p) {
             table(p, kBlue);
             sliders(p);
         }},
        {"model-data-control", [](Pen& p) {
             table(p, RGB(200, 200, 200));
             sliders(p);
         }},
        {"visual-report-control", [](Pen& p) {
             network(p);
             sliders(p);
         }},
        {"optimization-control", [](Pen& p) {
             graph(p);
             sliders(p);
         }},
        {"print-content", [](Pen& p) {
             page(p);
             for (double y : {0.3, 0.45, 0.6, 0.75}) p.line(0.3, y, 0.7, y, kInk, 0.04);
         }},
        {"duplicate", [](Pen& p) {
             p.box(0.12, 0.12, 0.6, 0.6, kPaper);
             p.box(0.4, 0.4, 0.88, 0.88, RGB(215, 232, 250));
             p.line(0.64, 0.5, 0.64, 0.78, kGreen, 0.07);
             p.line(0.5, 0.64, 0.78, 0.64, kGreen, 0.07);
         }},
        {"reverse", [](Pen& p) {
             // The heads span 0.2 to 0.48 and 0.52 to 0.8, so the two arrows stay apart by 0.04.
             arrowRight(p, 0.34, kBlue);
             arrowLeft(p, 0.66, kAmber);
         }},
        {"segment", [](Pen& p) {
             p.polyline({{0.12, 0.8}, {0.5, 0.24}, {0.88, 0.8}}, RGB(110, 110, 110), 0.07);
             p.box(0.42, 0.16, 0.58, 0.32, kBlue);
         }},
        {"special-conditions", [](Pen& p) {
             p.polygon({{0.14, 0.24}, {0.5, 0.5}, {0.14, 0.76}}, kInk);
             p.polygon({{0.86, 0.24}, {0.5, 0.5}, {0.86, 0.76}}, kInk);
         }},
        {"object-status", [](Pen& p) {
             tick(p, 0.1, 0.4, 0.34, kGreen);
             cross(p, 0.7, 0.66, 0.14, RGB(200, 40, 40));
         }},
        {"undefined-list", [](Pen& p) {
             page(p);
             for (double y : {0.3, 0.5, 0.7}) {
                 cross(p, 0.32, y, 0.06, RGB(200, 40, 40));
                 p.line(0.46, y, 0.72, y, kInk, 0.04);
             }
         }},
        {"open-object", [](Pen& p) {
             window(p, false);
             p.polygon({{0.2, 0.45}, {0.38, 0.55}, {0.2, 0.65}}, kAmber, kInk, 0.03);
         }},
        {"sort", [](Pen& p) {
             table(p, kBlue);
             p.polygon({{0.72, 0.4}, {0.86, 0.4}, {0.79, 0.56}}, kAmber, kInk, 0.03);
         }},
        {"transfer", [](Pen& p) {
             table(p, kBlue);
             arrowLeft(p, 0.9, kGreen);
         }},
        {"suggest-compressor", [](Pen& p) {
             p.ring(0.5, 0.5, 0.34);
             p.line(0.26, 0.26, 0.8, 0.38);
             p.line(0.26, 0.74, 0.8, 0.62);
         }},
        {"disconnected-scenario", [](Pen& p) {
             tree(p);
             // Sits on the lower of the tree's two branch boxes, and at 0.08 stays within its
             // edges.
             cross(p, 0.7, 0.72, 0.08, RGB(200, 40, 40));
         }},
        {"select-graph", [](Pen& p) {
             graph(p);
             tick(p, 0.5, 0.7, 0.2, kGreen);
         }},
        {"customize-graph", [](Pen& p) {
             graph(p);
             p.box(0.56, 0.56, 0.84, 0.7, kAmber);
         }},
        {"graph-formatting", [](Pen& p) {
             graph(p);
             p.line(0.3, 0.3, 0.7, 0.3, kGreen, 0.09);
         }},
        {"hot-spot", [](Pen& p) {
             graph(p);
             p.ring(0.52, 0.5, 0.12, RGB(200, 40, 40), 0.05);
         }},
        {"copy-data", [](Pen& p) {
             p.box(0.12, 0.12, 0.6, 0.6, kPaper);
             p.box(0.4, 0.4, 0.88, 0.88, kPaper);
             p.polyline({{0.46, 0.8}, {0.58, 0.62}, {0.7, 0.66}, {0.82, 0.48}}, kBlue, 0.05);
         }},
        {"legend", [](Pen& p) {
             page(p);
             for (auto [y, c] : {std::pair{0.3, kBlue}, {0.5, kGreen}, {0.7, kAmber}}) {
                 p.box(0.28, y - 0.06, 0.4, y + 0.06, c);
                 p.line(0.48, y, 0.72, y, kInk, 0.04);
             }
         }},
        {"annotation", [](Pen& p) { textMark(p); }},
        {"fonts", [](Pen& p) {
             textMark(p);
             p.line(0.18, 0.88, 0.62, 0.88, kBlue, 0.05);
         }},
        {"font-big", [](Pen& p) {
             textMark(p);
             // Together with the next line this forms a plus centred on (0.9, 0.38); font-small
             // draws just the flat stroke, in red, as a minus.
             p.line(0.82, 0.38, 0.98, 0.38, kGreen, 0.06);
             p.line(0.9, 0.3, 0.9, 0.46, kGreen, 0.06);
         }},
        {"font-small", [](Pen& p) {
             textMark(p);
             p.line(0.82, 0.38, 0.98, 0.38, RGB(200, 40, 40), 0.06);
         }},
        {"link-pipes", [](Pen& p) {
             p.line(0.1, 0.3, 0.9, 0.3, RGB(110, 110, 110), 0.07);
             p.line(0.1, 0.7, 0.9, 0.7, RGB(110, 110, 110), 0.07);
             p.ring(0.5, 0.5, 0.12, kBlue, 0.06);
             p.line(0.5, 0.3, 0.5, 0.7, kBlue, 0.05);
         }},
        {"select-linked", [](Pen& p) {
             p.line(0.1, 0.3, 0.9, 0.3, kBlue, 0.07);
             p.line(0.1, 0.7, 0.9, 0.7, kBlue, 0.07);
             p.line(0.5, 0.3, 0.5, 0.7, kBlue, 0.05);
         }},
        {"color-linked", [](Pen& p) {
             p.line(0.1, 0.3, 0.9, 0.3, kGreen, 0.07);
             p.line(0.1, 0.7, 0.9, 0.7, kAmber, 0.07);
             p.line(0.5, 0.3, 0.5, 0.7, kInk, 0.05);
         }},
        {"optimization-summary", [](Pen& p) {
             page(p);
             p.polyline({{0.3, 0.3}, {0.42, 0.6}, {0.56, 0.7}, {0.7, 0.72}}, kGreen, 0.06);
         }},
    };
    return drawings;
}

// The keyboard of the button that shows the workspace's keyboard shortcuts, three times as wide as high.
// Three keys of a keyboard as a person sees them from above: each a cap with a lighter face raised over its
// darker edge, a letter on the face. A whole keyboard at this size is a grey strip with dots.
platform::canvas::DisplayList keyboard() {
    // Positions here are absolute canvas units, not the fractions a Pen takes. The keys run to 705
    // across and 230 down, so a change of kSide means new numbers here.
    Canvas c(3 * kSide / 2, kSide / 2);
    c.BackStyle(0);
    c.FillStyle(platform::canvas::kFillSolid);
    // The font has to be set before the loop, because TextWidth and TextHeight measure the letters
    // with it.
    c.FontBold(true);
    c.FontSize(7);
    const char* letters[] = {"A", "S", "D"};
    for (int key = 0; key < 3; ++key) {
        // Caps are 220 wide with 15 between them: they start at 15, 250 and 485.
        const double left = 15 + key * 235, right = left + 220;
        c.ForeColor(RGB(70, 70, 70));
        c.PenWidthTwips(15);
        c.FillColor(RGB(150, 150, 150));
        c.RoundRect(left, 10, right, 230, 60, 60);
        c.ForeColor(RGB(120, 120, 120));
        c.FillColor(RGB(245, 245, 245));
        c.RoundRect(left + 30, 22, right - 30, 180, 40, 40);
        c.ForeColor(RGB(30, 30, 30));
        // Centres the letter on the face, not on the whole cap: the face runs from 22 to 180, so
        // its middle is 101, while the cap's is 120.
        c.CurrentX((left + right) / 2 - c.TextWidth(letters[key]) / 2);
        c.CurrentY(101 - c.TextHeight(letters[key]) / 2);
        c.Print(letters[key], false);
    }
    return c.snapshot();
}

}  // namespace

// Does not check the tool: "zoom" with pressed set gives "tool:zoom:down", and an unknown tool
// gives a name for which Drawing returns nothing.
std::string ToolPictureName(const std::string& tool, bool pressed) { return "tool:" + tool + (pressed ? ":down" : ":up"); }

// Follows the table's order, which is alphabetical by key. Each name returned is one that Drawing
// accepts, so a new table entry shows up here by itself.
const std::vector<std::string>& CommandSymbols() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, draw] : commandDrawings()) out.push_back("command:" + name);
        return out;
    }();
    return names;
}

std::optional<platform::canvas::DisplayList> Drawing(const std::string& name) {
    Canvas c(kSide, kSide);
    c.BackStyle(0);
    Pen pen(c);
    // rfind with position 0 can match only at the start, so this is a prefix test; 8 is the length
    // of "command:".
    if (name.rfind("command:", 0) == 0) {
        const auto it = commandDrawings().find(name.substr(8));
        if (it == commandDrawings().end()) return std::nullopt;
        it->second(pen);
        return c.snapshot();
    }
    // Must come before the tool branch: this name also starts with "tool:" but has no state after
    // a second colon, so the check below would reject it.
    if (name == kShortcutsPicture) return keyboard();
    if (name.rfind("tool:", 0) != 0) return std::nullopt;
    const size_t state = name.rfind(':');
    // The last colon is at 4 when there is no state, and at 5 when the tool name is empty, as in
    // "tool::up". For "tool:pipe:down" it is at 9, which gives "pipe" and "down".
    if (state <= 5) return std::nullopt;
    const std::string tool = name.substr(5, state - 5), look = name.substr(state + 1);
    if (look != "up" && look != "down") return std::nullopt;
    const std::map<std::string, void (*)(Pen&)> symbols = {
        {"selection", selectionArrow}, {"pipe", pipeBetweenDots}, {"zoom", magnifier}, {"annotation", textMark}};
    const auto it = symbols.find(tool);
    if (it == symbols.end()) return std::nullopt;
    // The face fills nearly the whole square, so it has to be drawn before the symbol.
    button(pen, look == "down");
    it->second(pen);
    return c.snapshot();
}

}  // namespace ToolPictures
