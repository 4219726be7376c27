// A drawing surface (picture box) that records what is drawn on it as a display list.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas/DisplayList.h"
#include "platform/canvas/Image.h"

namespace platform::canvas {

class DrawControl;

// Units of a surface's coordinates (ScaleMode).
enum ScaleModes : int {
    kScaleUser = 0,
    kScaleTwips = 1,
    kScalePoints = 2,
    kScalePixels = 3,
    kScaleInches = 5,
    kScaleMillimeters = 6,
    kScaleCentimeters = 7,
};

// A surface of a given size in twips. Coordinates passed to it are in its scale: twips by default,
// pixels, or a user scale set with Scale (the workspace uses workspace units divided by the zoom).
// Everything drawn is recorded in twips; the renderers turn the record into files. Drawing in an
// XOR mode (rubber bands) twice with the same shape erases it, so the record holds what is seen.
class Canvas {
public:
    explicit Canvas(double widthTwips = 0.0, double heightTwips = 0.0);
    virtual ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // Size of the surface in twips.
    double Width() const { return width_; }
    double Height() const { return height_; }
    void setSize(double widthTwips, double heightTwips);

    // Scale. Setting a user scale (Scale, or any of the four Scale values) makes ScaleMode 0;
    // choosing another ScaleMode puts the origin back at the top left. Values that are not finite
    // numbers, and empty widths or heights, are ignored here and by every setter below.
    int ScaleMode() const { return scaleMode_; }
    void ScaleMode(int mode);
    double ScaleLeft() const { return scaleLeft_; }
    double ScaleTop() const { return scaleTop_; }
    double ScaleWidth() const { return scaleWidth_; }
    double ScaleHeight() const { return scaleHeight_; }
    void ScaleLeft(double value);
    void ScaleTop(double value);
    void ScaleWidth(double value);
    void ScaleHeight(double value);
    // (x1, y1) becomes the top-left corner and (x2, y2) the bottom-right one.
    void Scale(double x1, double y1, double x2, double y2);

    // Conversions between the surface's scale and twips.
    double toTwipsX(double x) const;
    double toTwipsY(double y) const;
    double fromTwipsX(double twips) const;
    double fromTwipsY(double twips) const;
    double toTwipsWidth(double w) const;
    double toTwipsHeight(double h) const;
    double fromTwipsWidth(double twips) const;
    double fromTwipsHeight(double twips) const;

    // Appearance of what is drawn next.
    Color ForeColor() const { return foreColor_; }
    void ForeColor(Color c) { foreColor_ = c; }
    Color BackColor() const { return backColor_; }
    void BackColor(Color c) { backColor_ = c; }
    // 1 opaque (the back colour fills the surface), 0 transparent (what lies beneath shows through).
    int BackStyle() const { return transparent_ ? 0 : 1; }
    void BackStyle(int style) { transparent_ = style == 0; }
    Color FillColor() const { return fillColor_; }
    void FillColor(Color c) { fillColor_ = c; }
    int FillStyle() const { return fillStyle_; }
    void FillStyle(int style);
    // Pen width in pixels (at least 1); PenWidthTwips sets it in twips for printed surfaces.
    int DrawWidth() const;
    void DrawWidth(int pixels);
    double PenWidthTwips() const { return penWidthTwips_; }
    void PenWidthTwips(double twips) { penWidthTwips_ = twips >= 0.0 && std::isfinite(twips) ? twips : 0.0; }
    int DrawStyle() const { return drawStyle_; }
    void DrawStyle(int style);
    // 13 copy pen, 10 not-XOR pen, 7 XOR pen, 6 invert; other values draw as copy.
    int DrawMode() const { return drawMode_; }
    void DrawMode(int mode) { drawMode_ = mode; }
    bool AutoRedraw() const { return autoRedraw_; }
    void AutoRedraw(bool on) { autoRedraw_ = on; }

    const Font& font() const { return font_; }
    void setFont(const Font& font) { font_ = font; }
    const std::string& FontName() const { return font_.name; }
    // Refuses (false, name kept) an empty name or one longer than the 31 characters a face name holds.
    bool FontName(const std::string& name);
    double FontSize() const { return font_.size; }
    // Refuses sizes not above 0 or above 2048 points.
    bool FontSize(double points);
    bool FontBold() const { return font_.bold; }
    void FontBold(bool on) { font_.bold = on; }
    bool FontItalic() const { return font_.italic; }
    void FontItalic(bool on) { font_.italic = on; }
    bool FontUnderline() const { return font_.underline; }
    void FontUnderline(bool on) { font_.underline = on; }
    // Text turned counter-clockwise by this many degrees (90: reading upwards).
    double FontAngle() const { return font_.angle; }
    void FontAngle(double degrees) {
        if (std::isfinite(degrees)) font_.angle = degrees;
    }

    double CurrentX() const { return currentX_; }
    void CurrentX(double x) {
        if (std::isfinite(x)) currentX_ = x;
    }
    double CurrentY() const { return currentY_; }
    void CurrentY(double y) {
        if (std::isfinite(y)) currentY_ = y;
    }

    // The area outside which drawing is cut off, in the surface's scale; none by default.
    void setClip(double x1, double y1, double x2, double y2);
    void clearClip() { clip_.reset(); }

    // Erases everything drawn (children stay) and puts CurrentX and CurrentY at the origin.
    void Cls();

    // A line in the pen colour, or in the colour given; CurrentX and CurrentY move to its end.
    void Line(double x1, double y1, double x2, double y2);
    void Line(double x1, double y1, double x2, double y2, Color color);
    // A line from (CurrentX, CurrentY).
    void LineTo(double x, double y);
    // A box outlined in the colour: filled with FillColor and FillStyle, or, with `filled`, solid in
    // the colour itself.
    void Box(double x1, double y1, double x2, double y2, Color color, bool filled);
    // Shapes outlined with the pen (ForeColor, DrawWidth, DrawStyle) and filled with the brush
    // (FillColor, FillStyle).
    void Rectangle(double x1, double y1, double x2, double y2);
    void RoundRect(double x1, double y1, double x2, double y2, double cornerWidth, double cornerHeight);
    void Ellipse(double x1, double y1, double x2, double y2);
    void Polygon(const std::vector<Point>& points);
    void Polyline(const std::vector<Point>& points);

    // Text in ForeColor and the font at (CurrentX, CurrentY), its top-left corner there. Each line of a
    // text with line breaks starts at the same x. With `lineBreak` CurrentX goes back to where it
    // started and CurrentY one line down; without it CurrentX moves past the text.
    void Print(const std::string& text, bool lineBreak = true);
    // Text with its top-left corner at (x, y); CurrentX and CurrentY are left alone.
    void TextOut(double x, double y, const std::string& text);
    // Width of the widest line and height of all lines, in the surface's scale.
    double TextWidth(const std::string& text) const;
    double TextHeight(const std::string& text) const;

    // A raster picture with its top-left corner at (x, y), stretched to w by h when they are given
    // (a size of 0 or less takes the picture's own).
    void PaintPicture(const std::shared_ptr<const Image>& image, double x, double y, double w = 0.0, double h = 0.0);
    // A recorded drawing scaled into the box from (x, y), w by h.
    void DrawPicture(const std::shared_ptr<const DisplayList>& picture, double x, double y, double w, double h);

    // The background picture, drawn at the top-left corner beneath everything; null for none.
    const std::shared_ptr<const Image>& Picture() const { return picture_; }
    void Picture(std::shared_ptr<const Image> picture) {
        picture_ = std::move(picture);
        ++changes_;
    }

    // Counts every record, clear, resize and background change of this surface and of its child controls: a
    // screen repaints when it differs from the count it last painted.
    std::uint64_t changeCount() const;

    // Moves the view's origin (ScaleLeft, ScaleTop) to (left, top) by moving what is recorded instead of drawing it
    // again, when that gives the picture a new drawing would: everything since the last Cls was recorded at one
    // origin and scale, nothing is drawn in an XOR mode, there is no background picture and no visible child (these
    // stay where they are), and the move is a whole number of pixels (what is placed in whole pixels from the view's
    // corner, such as an arrow, then lands where a new drawing puts it). Gives false and changes nothing otherwise.
    bool shiftView(double left, double top);
    // The origin nearest (left, top) that lies a whole number of pixels from the one the record was drawn at, so
    // that a move there can be a shift of the record (a thumb dragged by a fraction of a pixel); (left, top) itself
    // once the scale changed since.
    std::pair<double, double> nearestWholePixelOrigin(double left, double top) const;
    // The twips by which shiftView has moved the record since the surface was made (right and down positive): a
    // screen keeping the picture as pixels moves them by the difference from the one it kept.
    double shiftedTwipsX() const { return shiftedX_; }
    double shiftedTwipsY() const { return shiftedY_; }
    // How many of the changes were such moves.
    std::uint64_t shiftCount() const { return shifts_; }

    const std::vector<Primitive>& items() const { return items_; }
    // The whole picture: background, items, and the visible children on top, each as a nested picture.
    DisplayList snapshot() const;

    // Child drawing controls (an annotation's box) placed on this surface, topmost last.
    DrawControl& addChild(const std::string& name);
    bool removeChild(const DrawControl& child);
    const std::vector<std::unique_ptr<DrawControl>>& children() const { return children_; }
    // The topmost visible child whose box holds the point (in this surface's scale), or null.
    DrawControl* childAt(double x, double y);

protected:
    void record(Primitive primitive);
    void markChanged() { ++changes_; }

private:
    double unitX() const;
    double unitY() const;
    Pen currentPen() const;
    Brush currentBrush() const;
    Primitive shape(PrimitiveKind kind, std::vector<Point> twipsPoints) const;
    std::vector<Point> toTwips(const std::vector<Point>& points) const;
    void textLines(double x, double y, const std::string& text, double* endX, double* endY);

    double width_;
    double height_;
    int scaleMode_ = kScaleTwips;
    double scaleLeft_ = 0.0;
    double scaleTop_ = 0.0;
    double scaleWidth_;
    double scaleHeight_;
    Color foreColor_ = vbBlack;
    Color backColor_ = vbWhite;
    bool transparent_ = false;
    Color fillColor_ = vbBlack;
    int fillStyle_ = kFillTransparent;
    double penWidthTwips_ = kTwipsPerPixel;
    int drawStyle_ = kPenSolid;
    int drawMode_ = kDrawCopyPen;
    bool autoRedraw_ = false;
    Font font_;
    double currentX_ = 0.0;
    double currentY_ = 0.0;
    std::optional<Rect> clip_;
    std::shared_ptr<const Image> picture_;
    std::vector<Primitive> items_;
    std::vector<std::unique_ptr<DrawControl>> children_;
    std::uint64_t changes_ = 0;
    // The origin and units the record since the last Cls was made at, and whether part of it was made at others.
    struct RecordFrame {
        double left = 0.0, top = 0.0, unitX = 1.0, unitY = 1.0;
        bool operator==(const RecordFrame&) const = default;
    };
    RecordFrame currentFrame() const { return {scaleLeft_, scaleTop_, unitX(), unitY()}; }
    RecordFrame recordFrame_;
    bool recordMixed_ = false;
    double shiftedX_ = 0.0;
    double shiftedY_ = 0.0;
    std::uint64_t shifts_ = 0;
};

// The lines of a text split at CR LF, LF or CR.
std::vector<std::string> splitTextLines(const std::string& text);

}  // namespace platform::canvas
