#include "ui/workspace/DialogPictures.h"

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"
#include "ui/workspace/PicturePen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

namespace DialogPictures {

namespace {

using platform::canvas::Canvas;
using platform::canvas::Color;
using platform::canvas::RGB;
using PicturePen::kInk;
using PicturePen::kSide;

constexpr Color kPaper = platform::canvas::vbWhite;
constexpr Color kGrey = RGB(150, 150, 150);
constexpr Color kPale = RGB(225, 225, 225);
constexpr Color kTick = RGB(30, 140, 50);
constexpr Color kShape = RGB(80, 130, 200);
constexpr Color kMirror = RGB(190, 210, 240);

using PicturePen::Pen;

// A line with an arrowhead at each end.
void doubleArrow(Pen& p, double x1, double y1, double x2, double y2) {
    p.line(x1, y1, x2, y2, kInk, 0.05);
    const double dx = (x2 - x1) * 0.22, dy = (y2 - y1) * 0.22;
    p.polygon({{x1, y1}, {x1 + dx - dy * 0.6, y1 + dy + dx * 0.6}, {x1 + dx + dy * 0.6, y1 + dy - dx * 0.6}}, kInk, kInk,
              0.02);
    p.polygon({{x2, y2}, {x2 - dx - dy * 0.6, y2 - dy + dx * 0.6}, {x2 - dx + dy * 0.6, y2 - dy - dx * 0.6}}, kInk, kInk,
              0.02);
}

// The mirror's axis, a dashed line.
void dashed(Pen& p, double x1, double y1, double x2, double y2) {
    for (int i = 0; i < 5; ++i) {
        const double a = i / 5.0, b = a + 0.12;
        p.line(x1 + (x2 - x1) * a, y1 + (y2 - y1) * a, x1 + (x2 - x1) * b, y1 + (y2 - y1) * b, kGrey, 0.04);
    }
}

// A flag-like shape that shows which way it was mirrored, and its mirror image across x = 0.5 or y = 0.5.
void flagAcross(Pen& p) {
    p.polygon({{0.42, 0.2}, {0.42, 0.8}, {0.1, 0.8}}, kShape, kInk, 0.04);
    p.polygon({{0.58, 0.2}, {0.58, 0.8}, {0.9, 0.8}}, kMirror, kInk, 0.04);
    dashed(p, 0.5, 0.05, 0.5, 0.95);
}

void flagUpright(Pen& p) {
    p.polygon({{0.2, 0.42}, {0.8, 0.42}, {0.8, 0.1}}, kShape, kInk, 0.04);
    p.polygon({{0.2, 0.58}, {0.8, 0.58}, {0.8, 0.9}}, kMirror, kInk, 0.04);
    dashed(p, 0.05, 0.5, 0.95, 0.5);
}

// The program's own picture: a small network of pipes and junctions on a blue tile, the splash's growing logo and
// the About window's icon.
void programPicture(Pen& p) {
    constexpr Color kTile = RGB(40, 90, 160);
    constexpr Color kPipe = RGB(235, 240, 250);
    constexpr Color kNode = RGB(250, 190, 60);
    p.box(0.04, 0.04, 0.96, 0.96, kTile, RGB(20, 50, 100), 0.04);
    p.line(0.22, 0.7, 0.5, 0.3, kPipe, 0.07);
    p.line(0.5, 0.3, 0.78, 0.7, kPipe, 0.07);
    p.line(0.22, 0.7, 0.78, 0.7, kPipe, 0.07);
    for (const auto& [x, y] : {std::pair{0.22, 0.7}, {0.5, 0.3}, {0.78, 0.7}}) p.circle(x, y, 0.1, kNode, kPipe, 0.04);
}

// A pipe coming in from the left and turning up by the angle (degrees) on a bend of the radius (fractions of the
// picture) to its centre line: the pipe with its walls and its centre line; a radius of 0 is a mitre's sharp corner,
// with its weld across the corner.
void bend(Pen& p, double degrees, double radius) {
    using Point = platform::canvas::Point;
    const double turn = degrees * std::numbers::pi / 180.0;
    const Point start{0.42, 0.8};
    std::vector<Point> centre{{0.04, start.y}};
    const int steps = radius > 0 ? 16 : 0;
    for (int i = 0; i <= steps; ++i) {
        const double u = steps > 0 ? turn * i / steps : 0.0;
        centre.push_back({start.x + radius * std::sin(u), start.y - radius + radius * std::cos(u)});
    }
    const Point last = centre.back();
    const double across = std::cos(turn) > 1e-6 ? (0.96 - last.x) / std::cos(turn) : 1.0;
    const double length = std::min(across, (last.y - 0.04) / std::sin(turn));
    centre.push_back({last.x + length * std::cos(turn), last.y - length * std::sin(turn)});
    p.polyline(centre, kInk, 0.22);
    p.polyline(centre, kMirror, 0.17);
    p.polyline(centre, kGrey, 0.015);
    if (radius <= 0) {
        // The weld halves the angle between the two legs.
        const double dx = std::cos(turn) - 1.0, dy = -std::sin(turn), norm = std::hypot(dx, dy);
        const double reach = 0.11 / std::cos(turn / 2);
        p.line(start.x - dx / norm * reach, start.y - dy / norm * reach, start.x + dx / norm * reach,
               start.y + dy / norm * reach, kInk, 0.03);
    }
}

// The status bar's counts: a pipe between two junctions, or a junction with its pipes; red when they count the
// selection, as the workspace marks what is selected.
constexpr Color kSelected = RGB(210, 30, 30);

void pipesCount(Pen& p, Color colour) {
    p.line(0.2, 0.72, 0.8, 0.28, colour, 0.1);
    p.circle(0.18, 0.74, 0.13, kPaper, colour, 0.07);
    p.circle(0.82, 0.26, 0.13, kPaper, colour, 0.07);
}

void junctionsCount(Pen& p, Color colour) {
    p.line(0.04, 0.5, 0.96, 0.5, colour, 0.07);
    p.line(0.5, 0.5, 0.5, 0.96, colour, 0.07);
    p.circle(0.5, 0.5, 0.26, kMirror, colour, 0.08);
}

// The information window's question: a question mark on a blue disc, as the desktop's own question boxes show it.
void question(Pen& p) {
    constexpr Color kDisc = RGB(40, 100, 190);
    p.circle(0.5, 0.5, 0.44, kDisc, kDisc, 0.02);
    std::vector<PicturePen::Point> hook;
    for (int i = 0; i <= 12; ++i) {
        const double a = std::numbers::pi * (1.0 - 1.3 * i / 12.0);
        hook.push_back({0.5 + 0.15 * std::cos(a), 0.38 - 0.15 * std::sin(a)});
    }
    hook.push_back({0.5, 0.6});
    p.polyline(hook, kPaper, 0.09);
    p.circle(0.5, 0.75, 0.055, kPaper, kPaper, 0.01);
}

// A check-list item: an empty box while it is open, ticked once it is done.
void checkItem(Pen& p, bool done) {
    p.box(0.16, 0.16, 0.84, 0.84, kPaper, done ? kInk : kGrey, 0.07);
    if (done) p.polyline({{0.26, 0.5}, {0.44, 0.7}, {0.8, 0.24}}, kTick, 0.13);
}

const std::map<std::string, std::function<void(Pen&)>>& drawings() {
    static const std::map<std::string, std::function<void(Pen&)>> all = [] {
        std::map<std::string, std::function<void(Pen&)>> pictures = {
        {"CheckOn", [](Pen& p) {
             p.box(0.12, 0.12, 0.88, 0.88, kPaper, kInk, 0.06);
             p.polyline({{0.24, 0.5}, {0.42, 0.7}, {0.78, 0.26}}, kTick, 0.12);
         }},
        {"CheckOff", [](Pen& p) { p.box(0.12, 0.12, 0.88, 0.88, kPaper, kInk, 0.06); }},
        {"CheckDisabled", [](Pen& p) { p.box(0.12, 0.12, 0.88, 0.88, kPale, kGrey, 0.06); }},
        {"ScaleHorizontal", [](Pen& p) {
             p.box(0.3, 0.3, 0.7, 0.7, kMirror, kInk, 0.04);
             doubleArrow(p, 0.04, 0.5, 0.96, 0.5);
         }},
        {"ScaleVertical", [](Pen& p) {
             p.box(0.3, 0.3, 0.7, 0.7, kMirror, kInk, 0.04);
             doubleArrow(p, 0.5, 0.04, 0.5, 0.96);
         }},
        {"ScaleAll", [](Pen& p) {
             p.box(0.06, 0.06, 0.94, 0.94, kPaper, kGrey, 0.04);
             p.box(0.06, 0.56, 0.44, 0.94, kShape, kInk, 0.04);
             doubleArrow(p, 0.36, 0.64, 0.88, 0.12);
         }},
        {"112", programPicture},
        {"IMG_Stravo64", programPicture},
        {"AppIcon", programPicture},
        {"Question", question},
        // The status bar: the model ready to run (a green light) or not (red), the check list's items, the counts.
        {"StatusBar15", [](Pen& p) { p.circle(0.5, 0.5, 0.36, kSelected, kInk, 0.05); }},
        {"StatusBar16", [](Pen& p) { p.circle(0.5, 0.5, 0.36, kTick, kInk, 0.05); }},
        {"StatusBar17", [](Pen& p) { pipesCount(p, kInk); }},
        {"StatusBar18", [](Pen& p) { pipesCount(p, kSelected); }},
        {"StatusBar19", [](Pen& p) { junctionsCount(p, kInk); }},
        {"StatusBar20", [](Pen& p) { junctionsCount(p, kSelected); }},
        // The bend dialog's kinds: a smooth bend's wide radius, a standard elbow's tight one, a mitre's corner.
        {"IMG_Smooth90", [](Pen& p) { bend(p, 90, 0.3); }},
        {"IMG_Smooth45", [](Pen& p) { bend(p, 45, 0.3); }},
        {"IMG_Standard90", [](Pen& p) { bend(p, 90, 0.13); }},
        {"IMG_Standard45", [](Pen& p) { bend(p, 45, 0.13); }},
        {"IMG_Mitre90", [](Pen& p) { bend(p, 90, 0.0); }},
        {"IMG_Mitre45", [](Pen& p) { bend(p, 45, 0.0); }},
        {"FlipHorizontal", flagAcross},
        {"FlipVertical", flagUpright},
        {"Flip", [](Pen& p) {
             p.polygon({{0.42, 0.1}, {0.42, 0.42}, {0.1, 0.42}}, kShape, kInk, 0.04);
             p.polygon({{0.58, 0.1}, {0.58, 0.42}, {0.9, 0.42}}, kMirror, kInk, 0.04);
             p.polygon({{0.42, 0.9}, {0.42, 0.58}, {0.1, 0.58}}, kMirror, kInk, 0.04);
             dashed(p, 0.5, 0.05, 0.5, 0.95);
             dashed(p, 0.05, 0.5, 0.95, 0.5);
         }},
    };
        for (int item = 0; item < 7; ++item) {
            pictures["StatusBar" + std::to_string(2 * item + 1)] = [](Pen& p) { checkItem(p, false); };
            pictures["StatusBar" + std::to_string(2 * item + 2)] = [](Pen& p) { checkItem(p, true); };
        }
        return pictures;
    }();
    return all;
}

}  // namespace

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const auto& [name, draw] : drawings()) out.push_back(name);
        return out;
    }();
    return names;
}

std::optional<platform::canvas::DisplayList> Drawing(const std::string& name) {
    const auto it = drawings().find(name);
    if (it == drawings().end()) return std::nullopt;
    Canvas c(kSide, kSide);
    c.BackStyle(0);
    Pen pen(c);
    it->second(pen);
    return c.snapshot();
}

}  // namespace DialogPictures
