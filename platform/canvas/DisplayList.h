// The recorded drawing of a surface: primitives in twips with their pens, brushes and fonts.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas/Color.h"

namespace platform::canvas {

class Image;
struct DisplayList;

constexpr double kTwipsPerInch = 1440.0;
constexpr double kTwipsPerPoint = 20.0;
// Twips per screen pixel at 96 pixels per inch.
constexpr double kTwipsPerPixel = 15.0;

// Pen styles (DrawStyle): how outlines are stroked.
enum PenStyle : int {
    kPenSolid = 0,
    kPenDash = 1,
    kPenDot = 2,
    kPenDashDot = 3,
    kPenDashDotDot = 4,
    kPenTransparent = 5,
    kPenInsideSolid = 6,
};

// Fill styles (FillStyle): how closed shapes are filled.
enum FillStyle : int {
    kFillSolid = 0,
    kFillTransparent = 1,
    kFillHorizontalLine = 2,
    kFillVerticalLine = 3,
    kFillUpwardDiagonal = 4,
    kFillDownwardDiagonal = 5,
    kFillCross = 6,
    kFillDiagonalCross = 7,
};

// Draw modes (DrawMode): how the pen combines with what is already drawn.
enum DrawModes : int {
    kDrawInvert = 6,
    kDrawXorPen = 7,
    kDrawNotXorPen = 10,
    kDrawCopyPen = 13,
};

// True for the modes that draw by combining with the picture, so that drawing twice erases.
bool isXorMode(int drawMode);

struct Point {
    double x = 0.0;
    double y = 0.0;
    bool operator==(const Point&) const = default;
};

struct Rect {
    double left = 0.0;
    double top = 0.0;
    double right = 0.0;
    double bottom = 0.0;
    bool operator==(const Rect&) const = default;
    double width() const { return right - left; }
    double height() const { return bottom - top; }
};

struct Pen {
    Color color = vbBlack;
    double width = 0.0;  // twips; 0 is the thinnest line the device draws
    int style = kPenSolid;
    bool operator==(const Pen&) const = default;
};

struct Brush {
    Color color = vbBlack;
    int style = kFillTransparent;
    bool operator==(const Brush&) const = default;
};

struct Font {
    std::string name = "Arial";
    double size = 8.25;  // points
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    double angle = 0.0;  // degrees, counter-clockwise, about the text's top-left corner
    bool operator==(const Font&) const = default;
};

enum class PrimitiveKind {
    Line,            // points[0] to points[1]
    Rectangle,       // corners points[0], points[1]
    RoundRectangle,  // corners, with cornerWidth and cornerHeight
    Ellipse,         // bounding box corners
    Polygon,         // closed, filled with the brush
    Polyline,        // open
    Text,            // top-left corner points[0]
    Image,           // raster picture stretched over corners points[0], points[1]
    Picture,         // a nested display list scaled into corners points[0], points[1]
};

struct Primitive {
    PrimitiveKind kind = PrimitiveKind::Line;
    std::vector<Point> points;
    Pen pen;
    Brush brush;
    int drawMode = kDrawCopyPen;
    double cornerWidth = 0.0;
    double cornerHeight = 0.0;
    std::string text;
    Font font;
    Color textColor = vbBlack;
    std::optional<Rect> clip;  // drawing outside is cut off
    std::shared_ptr<const Image> image;
    std::shared_ptr<const DisplayList> picture;

    bool operator==(const Primitive& other) const;
    // The box that the primitive covers (pen widths and text extents ignored).
    Rect bounds() const;
};

struct DisplayList {
    double width = 0.0;   // twips
    double height = 0.0;  // twips
    Color background = vbWhite;
    bool transparentBackground = false;
    // Placed into a box of other proportions at one scale across and down, at the box's left and middle, as text
    // must be: stretched, its letters were drawn squeezed or drawn out.
    bool keepsProportions = false;
    std::vector<Primitive> items;

    // The box covering every item; the surface itself when there is none.
    Rect extent() const;
};

}  // namespace platform::canvas
