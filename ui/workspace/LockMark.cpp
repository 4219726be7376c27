// The padlock beside a locked object on the workspace: its shape and where it stands.
#include "ui/workspace/LockMark.h"

#include "model/pipes/CPipe.h"

#include <cmath>

namespace LockMark {

void draw(platform::canvas::Canvas& surface, float left, float bottom, float pixel) {
    const platform::canvas::Color fore = surface.ForeColor(), fill = surface.FillColor();
    const int fillStyle = surface.FillStyle(), style = surface.DrawStyle(), width = surface.DrawWidth();
    const float right = left + kWidthPixels * pixel, top = bottom - kHeightPixels * pixel;
    // The body, the lower 7 pixels; the shackle an arch of 2-pixel strokes above it.
    const float bodyTop = bottom - 7 * pixel;
    surface.DrawStyle(0);
    surface.DrawWidth(2);
    surface.ForeColor(kOutline);
    const float shackleLeft = left + 2 * pixel, shackleRight = right - 2 * pixel;
    surface.Line(shackleLeft, bodyTop, shackleLeft, top + pixel, kOutline);
    surface.Line(shackleLeft, top + pixel, shackleRight, top + pixel, kOutline);
    surface.Line(shackleRight, top + pixel, shackleRight, bodyTop, kOutline);
    surface.DrawWidth(1);
    surface.FillColor(kBody);
    surface.FillStyle(0);
    surface.Rectangle(left, bodyTop, right, bottom);
    surface.ForeColor(fore);
    surface.FillColor(fill);
    surface.FillStyle(fillStyle);
    surface.DrawStyle(style);
    surface.DrawWidth(width);
}

Spot besideBox(float right, float top, float pixel) {
    // Two pixels clear of the box's right edge, its foot at the box's top edge plus the padlock's body height:
    // the body beside the box, the shackle above its corner.
    return {right + 2 * pixel, top + 7 * pixel};
}

bool onPipe(const std::vector<platform::canvas::Point>& vertices, float pixel, Spot& at) {
    if (vertices.size() < 2) return false;
    double length = 0;
    for (size_t i = 1; i < vertices.size(); ++i)
        length += std::hypot(vertices[i].x - vertices[i - 1].x, vertices[i].y - vertices[i - 1].y);
    double left = length / 4;
    platform::canvas::Point point = vertices.front();
    for (size_t i = 1; i < vertices.size(); ++i) {
        const double segment = std::hypot(vertices[i].x - vertices[i - 1].x, vertices[i].y - vertices[i - 1].y);
        if (segment >= left && segment > 0) {
            const double t = left / segment;
            point = {vertices[i - 1].x + t * (vertices[i].x - vertices[i - 1].x),
                     vertices[i - 1].y + t * (vertices[i].y - vertices[i - 1].y)};
            break;
        }
        left -= segment;
        point = vertices[i];
    }
    at = {static_cast<float>(point.x) - kWidthPixels * pixel / 2, static_cast<float>(point.y) + kHeightPixels * pixel / 2};
    return true;
}

std::vector<platform::canvas::Point> pipeVertices(const CPipe& pipe) {
    std::vector<platform::canvas::Point> points;
    for (int16_t v = 1; v <= pipe.NumVerticies(); ++v) points.push_back({pipe.Xwksp(v), pipe.Ywksp(v)});
    return points;
}

}  // namespace LockMark
