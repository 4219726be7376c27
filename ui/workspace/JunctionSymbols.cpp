#include "ui/workspace/JunctionSymbols.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace JunctionSymbols {

namespace {

using platform::canvas::Color;
using platform::canvas::Point;
using platform::canvas::RGB;

// Symbols are drawn in a square of unit half-side about its centre, y down; the pipes of the first rotation come
// in from the left and leave to the right. A stub ends exactly on the edge (|u| or |v| = 1).
enum Side { Left, Right, Top, Bottom };

struct TypeSymbol {
    int16_t type;
    Color accent;
    std::vector<Side> stubs;  // in the order of the type's pipe positions
    bool upright = false;      // a vessel or a gauge stands upright; only its stubs turn with the icon
};

// Accents stay clear of red, which marks selected, undefined and closed objects, and of the workspace's grey pipes.
const std::vector<TypeSymbol>& symbols() {
    static const std::vector<TypeSymbol> table = {
        {1, RGB(70, 110, 170), {Left, Right, Top, Bottom}},   // branch
        {2, RGB(40, 150, 140), {Left, Right}, true},           // tank
        {3, RGB(60, 160, 70), {Left, Right}},                  // assigned flow
        {4, RGB(130, 90, 170), {Left, Right}, true},           // assigned pressure
        {5, RGB(90, 130, 160), {Left, Right}},                 // area change
        {6, RGB(90, 130, 160), {Left, Bottom}},                // bend
        {7, RGB(90, 130, 160), {Left, Right, Bottom}},         // tee or wye
        {8, RGB(225, 160, 40), {Left, Right}},                 // valve
        {9, RGB(225, 160, 40), {Left, Right}},                 // control valve
        {10, RGB(225, 160, 40), {Left, Right}},                // check valve
        {11, RGB(110, 110, 110), {Left}},                      // dead end
        {12, RGB(20, 150, 190), {Left, Right}},                // orifice
        {13, RGB(20, 150, 190), {Left, Right}},                // venturi
        {14, RGB(20, 150, 190), {Left, Right}},                // screen
        {15, RGB(230, 120, 30), {Left, Right}},                // heat exchanger
        {16, RGB(40, 130, 210), {Left}},                       // spray discharge
        {17, RGB(50, 90, 200), {Left, Right}},                 // compressor or fan
        {20, RGB(150, 120, 80), {Left, Right}},                // general component
        {21, RGB(225, 160, 40), {Left, Right}},                // relief valve
        {26, RGB(40, 150, 140), {Left, Top, Bottom}},          // separator
        {27, RGB(225, 160, 40), {Left, Right, Bottom}},        // three-way valve
    };
    return table;
}

const TypeSymbol* symbolOf(int16_t jctType) {
    for (const TypeSymbol& s : symbols())
        if (s.type == jctType) return &s;
    return nullptr;
}

Color mix(Color a, Color b, double share) {
    auto channel = [&](int shift) {
        const double x = ((a >> shift) & 0xFF) * share + ((b >> shift) & 0xFF) * (1.0 - share);
        return static_cast<int>(std::lround(x));
    };
    return RGB(channel(0), channel(8), channel(16));
}

Point onEdge(Side side) {
    switch (side) {
    case Left: return {-1, 0};
    case Right: return {1, 0};
    case Top: return {0, -1};
    default: return {0, 1};
    }
}

// Draws in unit coordinates, turned and scaled onto the canvas, with the look's pens and fills.
class Sketch {
public:
    // The body turns `turns` quarter turns and the stubs `stubTurns`.
    Sketch(platform::canvas::Canvas& c, int turns, int stubTurns, const Look& look, Color accent)
        : c_(c), turns_(((turns % 4) + 4) % 4), stubTurns_(((stubTurns % 4) + 4) % 4), look_(look), accent_(accent) {
        half_ = std::min(c.ScaleWidth(), c.ScaleHeight()) / 2;
        // About a pixel at 16 pixels, two at 32.
        stroke_ = half_ * 0.12;
    }

    Color ink() const { return platform::canvas::vbBlack; }
    Color paper() const { return platform::canvas::vbWhite; }
    // The body's fill as the look asks; black and white keeps bodies white.
    Color body() const {
        if (look_.blackAndWhite) return paper();
        switch (look_.fill) {
        case Fill::White: return paper();
        case Fill::Solid: return accent_;
        default: return mix(accent_, paper(), 0.45);
        }
    }
    // A detail in the accent colour (a liquid, a spray); solid ink in black and white.
    Color detail() const { return look_.blackAndWhite ? ink() : (look_.fill == Fill::Solid ? paper() : accent_); }
    // Ink that stands on the body: white on a solid body, black otherwise.
    Color onBody() const { return !look_.blackAndWhite && look_.fill == Fill::Solid ? paper() : ink(); }
    const Look& look() const { return look_; }
    Color accent() const { return accent_; }
    Color tile() const { return look_.blackAndWhite ? paper() : mix(accent_, paper(), 0.18); }

    Point at(double u, double v) const { return turned(u, v, turns_); }
    Point turned(double u, double v, int turns) const {
        for (int i = 0; i < turns; ++i) {
            const double turned = -v;
            v = u;
            u = turned;
        }
        return {half_ + u * half_, half_ + v * half_};
    }

    void line(double u1, double v1, double u2, double v2, Color colour, double weight = 1.0) {
        pen(colour, weight);
        const Point a = at(u1, v1), b = at(u2, v2);
        c_.Line(a.x, a.y, b.x, b.y, colour);
    }
    void polyline(const std::vector<Point>& unit, Color colour, double weight = 1.0) {
        pen(colour, weight);
        c_.Polyline(mapped(unit));
    }
    // A closed outline filled with `fill`; `outline` false draws the fill alone.
    void polygon(const std::vector<Point>& unit, Color fill, bool outline = true, double weight = 1.0) {
        pen(outline ? ink() : fill, outline ? weight : 0.0);
        c_.FillStyle(platform::canvas::kFillSolid);
        c_.FillColor(fill);
        if (!outline) c_.DrawStyle(platform::canvas::kPenTransparent);
        c_.Polygon(mapped(unit));
        c_.DrawStyle(platform::canvas::kPenSolid);
        c_.FillStyle(platform::canvas::kFillTransparent);
    }
    void circle(double u, double v, double r, Color fill, bool outline = true) { polygon(arc(u, v, r, r, 0, 360, 48), fill, outline); }
    void dot(double u, double v, double r, Color colour) { polygon(arc(u, v, r, r, 0, 360, 24), colour, false); }

    // Points along an elliptical arc, angles in degrees clockwise from the +u axis (y down).
    static std::vector<Point> arc(double u, double v, double ru, double rv, double from, double to, int steps) {
        std::vector<Point> points;
        for (int i = 0; i <= steps; ++i) {
            const double a = (from + (to - from) * i / steps) * std::numbers::pi / 180.0;
            points.push_back({u + ru * std::cos(a), v + rv * std::sin(a)});
        }
        return points;
    }

    void stub(Side side, double from) {
        const Point e = onEdge(side);
        pen(ink(), 1.0);
        const Point a = turned(e.x * from, e.y * from, stubTurns_), b = turned(e.x, e.y, stubTurns_);
        c_.Line(a.x, a.y, b.x, b.y, ink());
    }
    Point stubEnd(Side side) const {
        const Point e = onEdge(side);
        return turned(e.x, e.y, stubTurns_);
    }

private:
    void pen(Color colour, double weight) {
        c_.ForeColor(colour);
        c_.PenWidthTwips(c_.toTwipsWidth(stroke_ * weight));
    }
    std::vector<Point> mapped(const std::vector<Point>& unit) const {
        std::vector<Point> out;
        out.reserve(unit.size());
        for (const Point& p : unit) out.push_back(at(p.x, p.y));
        return out;
    }

    platform::canvas::Canvas& c_;
    int turns_, stubTurns_;
    Look look_;
    Color accent_;
    double half_ = 0, stroke_ = 0;
};

void bowTie(Sketch& s, double w, double h, Color fill) {
    s.polygon({{-w, -h}, {0, 0}, {-w, h}}, fill);
    s.polygon({{w, -h}, {0, 0}, {w, h}}, fill);
}

// A flange: a short bar across the pipe's end.
void flange(Sketch& s, double u, double v, bool across, double half = 0.3) {
    if (across) s.line(u, v - half, u, v + half, s.ink());
    else s.line(u - half, v, u + half, v, s.ink());
}

void drawBody(Sketch& s, int16_t jctType) {
    const Color body = s.body();
    switch (jctType) {
    case 1: {  // branch: the node where pipes join
        s.stub(Top, 0.3);
        s.stub(Bottom, 0.3);
        s.stub(Left, 0.3);
        s.stub(Right, 0.3);
        s.circle(0, 0, 0.38, body);
        s.dot(0, 0, 0.13, s.onBody());
        break;
    }
    case 2: {  // tank: an open vessel with its liquid
        s.stub(Left, 0.62);
        s.stub(Right, 0.62);
        s.polygon({{-0.62, -0.6}, {0.62, -0.6}, {0.62, 0.72}, {-0.62, 0.72}}, s.paper(), false);
        s.polygon({{-0.62, -0.15}, {0.62, -0.15}, {0.62, 0.72}, {-0.62, 0.72}}, body, false);
        std::vector<Point> wave;
        for (int i = 0; i <= 12; ++i) wave.push_back({-0.62 + 1.24 * i / 12, -0.15 + 0.07 * std::sin(i * std::numbers::pi / 3)});
        s.polyline(wave, s.detail(), 0.8);
        s.polyline({{-0.62, -0.75}, {-0.62, 0.72}, {0.62, 0.72}, {0.62, -0.75}}, s.ink(), 1.2);
        break;
    }
    case 3: {  // assigned flow: a boundary that feeds a flow, a bold arrow from a wall
        s.stub(Left, 0.72);
        s.stub(Right, 0.72);
        s.polygon({{-0.5, -0.17}, {0.1, -0.17}, {0.1, -0.48}, {0.72, 0}, {0.1, 0.48}, {0.1, 0.17}, {-0.5, 0.17}}, body);
        s.line(-0.72, -0.55, -0.72, 0.55, s.ink(), 1.5);
        break;
    }
    case 4: {  // assigned pressure: a pressure gauge on the line
        s.stub(Left, 0.55);
        s.stub(Right, 0.55);
        s.circle(0, 0, 0.55, body);
        for (double a = 150; a <= 390; a += 40) {
            const double r = a * std::numbers::pi / 180;
            s.line(0.38 * std::cos(r), 0.38 * std::sin(r), 0.5 * std::cos(r), 0.5 * std::sin(r), s.onBody(), 0.7);
        }
        s.line(0, 0, 0.3, -0.3, s.onBody(), 1.3);
        s.dot(0, 0, 0.1, s.onBody());
        break;
    }
    case 5: {  // area change: a reducer, wide to narrow
        s.stub(Left, 0.6);
        s.stub(Right, 0.6);
        s.polygon({{-0.6, -0.55}, {0.6, -0.24}, {0.6, 0.24}, {-0.6, 0.55}}, body);
        break;
    }
    case 6: {  // bend: a 90 degree elbow from the left down to the bottom
        s.stub(Left, 0.78);
        s.stub(Bottom, 0.78);
        std::vector<Point> outline = {{-0.78, -0.24}, {-0.3, -0.24}};
        for (const Point& p : Sketch::arc(-0.3, 0.3, 0.54, 0.54, -90, 0, 12)) outline.push_back(p);
        outline.push_back({0.24, 0.78});
        outline.push_back({-0.24, 0.78});
        for (const Point& p : Sketch::arc(-0.3, 0.3, 0.06, 0.06, 0, -90, 4)) outline.push_back(p);
        outline.push_back({-0.78, 0.24});
        s.polygon(outline, body);
        flange(s, -0.78, 0, true, 0.36);
        flange(s, 0, 0.78, false, 0.36);
        break;
    }
    case 7: {  // tee: a run with a branch off its side
        s.stub(Left, 0.78);
        s.stub(Right, 0.78);
        s.stub(Bottom, 0.78);
        s.polygon({{-0.78, -0.24}, {0.78, -0.24}, {0.78, 0.24}, {0.24, 0.24}, {0.24, 0.78}, {-0.24, 0.78}, {-0.24, 0.24}, {-0.78, 0.24}},
                  body);
        flange(s, -0.78, 0, true, 0.36);
        flange(s, 0.78, 0, true, 0.36);
        flange(s, 0, 0.78, false, 0.36);
        break;
    }
    case 8:  // valve: two triangles point to point
        s.stub(Left, 0.68);
        s.stub(Right, 0.68);
        bowTie(s, 0.68, 0.46, body);
        break;
    case 9: {  // control valve: the valve with its actuator's dome on a stem
        s.stub(Left, 0.68);
        s.stub(Right, 0.68);
        s.line(0, 0, 0, -0.42, s.ink());
        std::vector<Point> dome = Sketch::arc(0, -0.42, 0.38, 0.38, 180, 360, 16);
        s.polygon(dome, body);
        bowTie(s, 0.68, 0.42, body);
        break;
    }
    case 10:  // check valve: a triangle against a bar, flow one way only
        s.stub(Left, 0.6);
        s.stub(Right, 0.42);
        s.polygon({{-0.6, -0.5}, {0.3, 0}, {-0.6, 0.5}}, body);
        s.polygon({{0.3, -0.55}, {0.42, -0.55}, {0.42, 0.55}, {0.3, 0.55}}, s.ink());
        break;
    case 11: {  // dead end: the pipe closed by a blind flange
        s.stub(Left, 0.05);
        s.polygon({{0.05, -0.55}, {0.25, -0.55}, {0.25, 0.55}, {0.05, 0.55}}, body);
        for (double v = -0.45; v <= 0.46; v += 0.3) s.line(0.25, v, 0.5, v - 0.22, s.ink(), 0.8);
        break;
    }
    case 12:  // orifice: a plate between two flanges across the line
        s.stub(Left, 0.0);
        s.stub(Right, 0.0);
        s.polygon({{-0.13, -0.6}, {0.13, -0.6}, {0.13, -0.14}, {-0.13, -0.14}}, body, false);
        s.polygon({{-0.13, 0.14}, {0.13, 0.14}, {0.13, 0.6}, {-0.13, 0.6}}, body, false);
        s.line(-0.15, -0.62, -0.15, 0.62, s.ink(), 1.4);
        s.line(0.15, -0.62, 0.15, 0.62, s.ink(), 1.4);
        break;
    case 13:  // venturi: a pipe's inlet, a short cone to the throat and a long gentle one out, tapped at inlet and throat
        s.stub(Left, 0.78);
        s.stub(Right, 0.78);
        s.polygon({{-0.78, -0.34}, {-0.5, -0.34}, {-0.24, -0.13}, {0.0, -0.13}, {0.78, -0.34}, {0.78, 0.34}, {0.0, 0.13},
                   {-0.24, 0.13}, {-0.5, 0.34}, {-0.78, 0.34}},
                  body);
        s.polyline({{-0.64, -0.34}, {-0.64, -0.66}, {-0.12, -0.66}, {-0.12, -0.13}}, s.ink(), 0.8);
        break;
    case 14: {  // screen: a length of pipe between flanges with the screen slanted across it, a dashed line
        s.stub(Left, 0.62);
        s.stub(Right, 0.62);
        s.polygon({{-0.62, -0.3}, {0.62, -0.3}, {0.62, 0.3}, {-0.62, 0.3}}, body);
        flange(s, -0.62, 0, true, 0.45);
        flange(s, 0.62, 0, true, 0.45);
        for (int dash = 0; dash < 4; ++dash) {
            const double a = -0.3 + 0.6 * dash / 4, b = a + 0.09;
            s.line(a * 0.6, a, b * 0.6, b, s.onBody(), 1.2);
        }
        break;
    }
    case 15:  // heat exchanger: a circle crossed by a zigzag coil
        s.stub(Left, 0.6);
        s.stub(Right, 0.6);
        s.circle(0, 0, 0.6, body);
        s.polyline({{-0.6, 0}, {-0.4, 0}, {-0.27, -0.34}, {-0.09, 0.34}, {0.09, -0.34}, {0.27, 0.34}, {0.4, 0}, {0.6, 0}}, s.onBody(), 1.1);
        break;
    case 16: {  // spray discharge: a nozzle and its spray
        s.stub(Left, 0.45);
        s.polygon({{-0.45, -0.22}, {-0.05, -0.1}, {-0.05, 0.1}, {-0.45, 0.22}}, body);
        for (double a : {-40.0, -14.0, 14.0, 40.0}) {
            const double r = a * std::numbers::pi / 180;
            for (double d : {0.25, 0.55}) {
                const double u1 = -0.02 + d * std::cos(r), v1 = d * std::sin(r);
                s.line(u1, v1, u1 + 0.2 * std::cos(r), v1 + 0.2 * std::sin(r), s.look().blackAndWhite ? s.ink() : s.accent(), 1.1);
            }
        }
        break;
    }
    case 17: {  // compressor or fan: a trapezoid in a circle, wide at the suction
        s.stub(Left, 0.62);
        s.stub(Right, 0.62);
        // The casing light and the trapezoid in the body's colour, so that the trapezoid reads at 16 pixels.
        const bool solid = !s.look().blackAndWhite && s.look().fill == Fill::Solid;
        s.circle(0, 0, 0.62, solid ? body : s.paper());
        s.polygon({{-0.44, -0.44}, {0.58, -0.2}, {0.58, 0.2}, {-0.44, 0.44}}, solid ? s.paper() : body, true, 0.8);
        break;
    }
    case 20: {  // general component: a box holding its loss curve
        s.stub(Left, 0.64);
        s.stub(Right, 0.64);
        s.polygon({{-0.64, -0.48}, {0.64, -0.48}, {0.64, 0.48}, {-0.64, 0.48}}, body);
        std::vector<Point> curve;
        for (int i = 0; i <= 10; ++i) {
            const double x = i / 10.0;
            curve.push_back({-0.42 + 0.84 * x, 0.3 - 0.6 * x * x});
        }
        s.polyline(curve, s.onBody(), 1.1);
        break;
    }
    case 21: {  // relief valve: the valve held shut by a spring
        s.stub(Left, 0.68);
        s.stub(Right, 0.68);
        s.polyline({{0, 0}, {0, -0.25}, {-0.22, -0.33}, {0.22, -0.47}, {-0.22, -0.61}, {0.22, -0.75}, {0, -0.82}}, s.ink());
        s.line(-0.22, -0.84, 0.22, -0.84, s.ink());
        bowTie(s, 0.68, 0.42, body);
        break;
    }
    case 26: {  // separator: a vertical drum with its mist pad over the liquid it collects
        s.stub(Left, 0.38);
        s.stub(Top, 0.82);
        s.stub(Bottom, 0.82);
        std::vector<Point> drum = Sketch::arc(0, -0.5, 0.38, 0.32, 180, 360, 12);
        for (const Point& p : Sketch::arc(0, 0.5, 0.38, 0.32, 0, 180, 12)) drum.push_back(p);
        std::vector<Point> liquid = {{-0.38, 0.3}, {0.38, 0.3}};
        for (const Point& p : Sketch::arc(0, 0.5, 0.38, 0.32, 0, 180, 12)) liquid.push_back(p);
        s.polygon(drum, s.paper(), false);
        s.polygon(liquid, body, false);
        s.polygon({{-0.38, -0.5}, {0.38, -0.5}, {0.38, -0.3}, {-0.38, -0.3}}, s.paper());
        for (double u = -0.3; u < 0.3; u += 0.2) s.line(u, -0.5, u + 0.16, -0.3, s.ink(), 0.6);
        s.line(-0.38, 0.3, 0.38, 0.3, s.ink(), 0.6);
        drum.push_back(drum.front());
        s.polyline(drum, s.ink());
        break;
    }
    case 27:  // three-way valve: three triangles meeting at the plug
        s.stub(Left, 0.68);
        s.stub(Right, 0.68);
        s.stub(Bottom, 0.68);
        bowTie(s, 0.68, 0.42, body);
        s.polygon({{-0.42, 0.68}, {0, 0}, {0.42, 0.68}}, body);
        break;
    default: break;
    }
}

}  // namespace

bool HasSymbol(int16_t jctType) { return symbolOf(jctType) != nullptr; }

Color AccentOf(int16_t jctType) {
    const TypeSymbol* s = symbolOf(jctType);
    return s ? s->accent : RGB(128, 128, 128);
}

void Draw(platform::canvas::Canvas& canvas, int16_t jctType, int16_t rotation, const Look& look) {
    const TypeSymbol* symbol = symbolOf(jctType);
    if (!symbol) return;
    const int turns = rotation + (look.vertical ? 1 : 0);
    Sketch s(canvas, symbol->upright ? 0 : turns, turns, look, symbol->accent);
    switch (look.frame) {
    case Frame::Tile: s.polygon({{-0.96, -0.96}, {0.96, -0.96}, {0.96, 0.96}, {-0.96, 0.96}}, s.tile(), false); break;
    case Frame::Ring: s.circle(0, 0, 0.92, s.tile()); break;
    case Frame::Border: s.polyline({{-0.96, -0.96}, {0.96, -0.96}, {0.96, 0.96}, {-0.96, 0.96}, {-0.96, -0.96}}, s.ink(), 0.5); break;
    default: break;
    }
    drawBody(s, jctType);
}

std::vector<Point> ConnectionPoints(int16_t jctType, int16_t rotation, bool vertical, double side) {
    std::vector<Point> points;
    const TypeSymbol* symbol = symbolOf(jctType);
    if (!symbol) return points;
    platform::canvas::Canvas square(side, side);
    const int turns = rotation + (vertical ? 1 : 0);
    Sketch s(square, turns, turns, Look{}, symbol->accent);
    for (Side stub : symbol->stubs) points.push_back(s.stubEnd(stub));
    return points;
}

int16_t RotationToward(int16_t jctType, bool vertical, const std::vector<Point>& directions, int16_t current) {
    const TypeSymbol* symbol = symbolOf(jctType);
    std::vector<Point> pipes;
    for (const Point& d : directions)
        if (const double length = std::hypot(d.x, d.y); length > 0) pipes.push_back({d.x / length, d.y / length});
    if (!symbol || pipes.empty()) return current;
    // How well a rotation serves: the stubs handed out to the pipes one each, the best hand-out's summed cosines.
    auto fit = [&](int rotation) {
        std::vector<Point> stubs;
        for (Side side : symbol->stubs) {
            Point e = onEdge(side);
            for (int i = 0; i < (rotation + (vertical ? 1 : 0)) % 4; ++i) e = {-e.y, e.x};
            stubs.push_back(e);
        }
        std::vector<size_t> order(stubs.size());
        for (size_t i = 0; i < order.size(); ++i) order[i] = i;
        double best = -1e9;
        do {
            double sum = 0;
            for (size_t i = 0; i < std::min(pipes.size(), stubs.size()); ++i)
                sum += pipes[i].x * stubs[order[i]].x + pipes[i].y * stubs[order[i]].y;
            best = std::max(best, sum);
        } while (std::next_permutation(order.begin(), order.end()));
        return best;
    };
    const int kept = ((current % 4) + 4) % 4;
    int chosen = kept;
    double chosenFit = fit(kept);
    for (int rotation = 0; rotation < 4; ++rotation)
        if (const double f = fit(rotation); f > chosenFit + 1e-6) {
            chosen = rotation;
            chosenFit = f;
        }
    return chosen == kept ? current : static_cast<int16_t>(chosen);
}

}  // namespace JunctionSymbols
