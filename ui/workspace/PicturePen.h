// Drawing a small picture in a 0..1 square on a canvas of 480 twips a side, strokes in fractions of the side: the
// toolbox's and the dialogs' pictures drawn by code.
#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"

#include <cmath>
#include <numbers>
#include <vector>

namespace PicturePen {

using platform::canvas::Canvas;
using platform::canvas::Color;
using platform::canvas::Point;

inline constexpr double kSide = 480.0;
inline constexpr Color kInk = platform::canvas::RGB(40, 40, 40);

// Keeps a reference to the canvas, which must outlive the pen. Each stroke sets its own colour and
// width first, so a drawing call does not depend on the one before it.
class Pen {
public:
    explicit Pen(Canvas& c) : c_(c) {}
    // The result is already in twips. The other methods scale their input themselves, so a point
    // from here must not be passed to them: 0.5 becomes 240 here and would become 115200 there.
    Point at(double x, double y) const { return {x * kSide, y * kSide}; }
    void line(double x1, double y1, double x2, double y2, Color colour = kInk, double width = 0.06) {
        set(colour, width);
        c_.Line(x1 * kSide, y1 * kSide, x2 * kSide, y2 * kSide, colour);
    }
    void polyline(const std::vector<Point>& points, Color colour = kInk, double width = 0.06) {
        set(colour, width);
        c_.Polyline(scaled(points));
    }
    void polygon(const std::vector<Point>& points, Color fill, Color outline = kInk, double width = 0.05) {
        set(outline, width);
        c_.FillStyle(platform::canvas::kFillSolid);
        c_.FillColor(fill);
        c_.Polygon(scaled(points));
        // Left transparent whatever it was before, so that shapes drawn later on this canvas are
        // not filled by accident.
        c_.FillStyle(platform::canvas::kFillTransparent);
    }
    void box(double x1, double y1, double x2, double y2, Color fill, Color outline = kInk, double width = 0.05) {
        polygon({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, fill, outline, width);
    }
    void circle(double x, double y, double r, Color fill, Color outline = kInk, double width = 0.06) {
        // 36 points run from 0 to 350 degrees; the polygon closes the last gap itself.
        polygon(round(x, y, r, 36), fill, outline, width);
    }
    void ring(double x, double y, double r, Color colour = kInk, double width = 0.06) {
        // A polyline is not closed, so a 37th point at 360 degrees comes back to the first.
        polyline(round(x, y, r, 37), colour, width);
    }

private:
    // The step is fixed at 10 degrees, so a smaller count gives a shorter arc and not a coarser
    // circle.
    static std::vector<Point> round(double x, double y, double r, int count) {
        std::vector<Point> points;
        for (int i = 0; i < count; ++i) {
            const double a = i * std::numbers::pi / 18;
            points.push_back({x + r * std::cos(a), y + r * std::sin(a)});
        }
        return points;
    }
    void set(Color colour, double width) {
        c_.ForeColor(colour);
        // The default width of 0.06 gives 28.8 twips.
        c_.PenWidthTwips(width * kSide);
    }
    static std::vector<Point> scaled(const std::vector<Point>& points) {
        std::vector<Point> out;
        for (const Point& p : points) out.push_back({p.x * kSide, p.y * kSide});
        return out;
    }
    Canvas& c_;
};

}  // namespace PicturePen
