// The padlock drawn beside a locked pipe, junction or annotation on the workspace, and where it stands: a lock
// otherwise shows only while a locked object is selected, as the Lock Object tool pressed.
#pragma once

#include "platform/canvas/Canvas.h"
#include "platform/canvas/Color.h"

#include <vector>

class CPipe;

namespace LockMark {

// The padlock's size in screen pixels, whatever the zoom: it is a mark, not part of the drawing.
inline constexpr float kWidthPixels = 9.0f;
inline constexpr float kHeightPixels = 12.0f;
inline constexpr platform::canvas::Color kBody = platform::canvas::RGB(232, 176, 40);
inline constexpr platform::canvas::Color kOutline = platform::canvas::RGB(110, 72, 0);

struct Spot {
    float x, y;
};

// The padlock with its lower-left corner at (left, bottom); `pixel` is one screen pixel in the canvas's units.
void draw(platform::canvas::Canvas& surface, float left, float bottom, float pixel);

// Where a junction's or an annotation's padlock stands (its lower-left corner): beside the top right corner of its
// selection box, clear of the box, so that the icon and the box stay whole.
Spot besideBox(float right, float top, float pixel);

// Where a pipe's padlock stands (its lower-left corner): centred on the point a quarter of the way along the drawn
// line, away from the flow arrows at the segments' middles and from the end junctions; nothing for a pipe of fewer
// than two vertices.
bool onPipe(const std::vector<platform::canvas::Point>& vertices, float pixel, Spot& at);

// The vertices of a pipe as drawn.
std::vector<platform::canvas::Point> pipeVertices(const CPipe& pipe);

}  // namespace LockMark
