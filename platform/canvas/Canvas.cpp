// Recording of drawing on a surface: scale conversion, pen and brush state, XOR erasing.
#include "platform/canvas/Canvas.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/DrawControl.h"
#include "platform/canvas/TextMeasure.h"

namespace platform::canvas {

namespace {

// Twips per unit of each fixed scale mode; 0 for the user scale.
double twipsPerUnit(int mode) {
    switch (mode) {
    case kScaleTwips: return 1.0;
    case kScalePoints: return kTwipsPerPoint;
    case kScalePixels: return kTwipsPerPixel;
    case kScaleInches: return kTwipsPerInch;
    case kScaleMillimeters: return kTwipsPerInch / 25.4;
    case kScaleCentimeters: return kTwipsPerInch / 2.54;
    // Modes outside the enum, such as 4, end here too. ScaleMode(int) reads the 0 as a refusal, so
    // a fixed mode that gets stored has a unit above 0 and the divisions by it in setSize are
    // sound.
    default: return 0.0;
    }
}

}  // namespace

namespace {

// How many changes of each surface were drawing in an XOR mode. Held beside the surfaces: that drawing is rare (a
// drag's feedback), and the count concerns only a screen that keeps its picture.
std::map<const Canvas*, std::uint64_t>& overlayChanges() {
    // The map is made on first use and not deleted: a surface destroyed while the program exits
    // still calls forgetOverlayChanges, which needs it.
    static auto* counts = new std::map<const Canvas*, std::uint64_t>;
    return *counts;
}

}  // namespace

std::vector<std::string> splitTextLines(const std::string& text) {
    // Starting with one empty line means an empty text gives one line, not none, and a break at
    // the end gives an empty last line: "a\n" becomes "a" and "". TextHeight counts that line too.
    std::vector<std::string> lines(1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            // CR LF is stepped over as one break, while LF CR counts as two and leaves an empty
            // line between.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += c;
        }
    }
    return lines;
}

Canvas::Canvas(double widthTwips, double heightTwips)
    : width_(std::max(0.0, widthTwips)), height_(std::max(0.0, heightTwips)), scaleWidth_(width_), scaleHeight_(height_) {}

// The counts are keyed by address, so a surface made later at the same address would otherwise
// start with this one's count.
Canvas::~Canvas() { forgetOverlayChanges(*this); }

void Canvas::setSize(double widthTwips, double heightTwips) {
    if (!std::isfinite(widthTwips) || !std::isfinite(heightTwips)) return;
    width_ = std::max(0.0, widthTwips);
    height_ = std::max(0.0, heightTwips);
    ++changes_;
    // A user scale keeps its width and height in units, so resizing changes the size of a unit:
    // 100 units over 24000 twips are 240 twips each, and 120 after a resize to 12000. A fixed mode
    // keeps its unit and changes the extent instead. What is already recorded stays in its old
    // twips in both cases.
    if (scaleMode_ != kScaleUser) {
        scaleWidth_ = width_ / twipsPerUnit(scaleMode_);
        scaleHeight_ = height_ / twipsPerUnit(scaleMode_);
    }
}

void Canvas::ScaleMode(int mode) {
    if (mode == kScaleUser) {
        // Origin and extents stay as the former mode left them, so a surface with a size keeps its
        // units: in pixels the width was divided by the twips per pixel, and unitX gets that same
        // figure back from width_ / scaleWidth_.
        scaleMode_ = kScaleUser;
        return;
    }
    if (twipsPerUnit(mode) == 0.0) return;
    scaleMode_ = mode;
    scaleLeft_ = 0.0;
    scaleTop_ = 0.0;
    scaleWidth_ = width_ / twipsPerUnit(mode);
    scaleHeight_ = height_ / twipsPerUnit(mode);
}

void Canvas::ScaleLeft(double value) {
    if (!std::isfinite(value)) return;
    scaleMode_ = kScaleUser;
    scaleLeft_ = value;
}
void Canvas::ScaleTop(double value) {
    if (!std::isfinite(value)) return;
    scaleMode_ = kScaleUser;
    scaleTop_ = value;
}
void Canvas::ScaleWidth(double value) {
    // An extent of 0 would leave the axis without a unit. A negative one is accepted and turns the
    // axis round.
    if (value == 0.0 || !std::isfinite(value)) return;
    scaleMode_ = kScaleUser;
    scaleWidth_ = value;
}
void Canvas::ScaleHeight(double value) {
    if (value == 0.0 || !std::isfinite(value)) return;
    scaleMode_ = kScaleUser;
    scaleHeight_ = value;
}

void Canvas::Scale(double x1, double y1, double x2, double y2) {
    // Only equal corners are refused; reversed ones give a negative extent, so y can grow upwards.
    // With Scale(0, 100, 200, 0) on a surface 3000 twips high, a unit of y is 3000 / -100 = -30
    // twips: y = 100 falls at 0 and y = 0 at 3000.
    if (x1 == x2 || y1 == y2 || !std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    scaleMode_ = kScaleUser;
    scaleLeft_ = x1;
    scaleTop_ = y1;
    scaleWidth_ = x2 - x1;
    scaleHeight_ = y2 - y1;
}

double Canvas::unitX() const {
    if (scaleMode_ != kScaleUser) return twipsPerUnit(scaleMode_);
    // A surface without width has no ratio to take; a unit of 1 twip keeps fromTwipsX from
    // dividing by 0.
    return (width_ > 0.0 && scaleWidth_ != 0.0) ? width_ / scaleWidth_ : 1.0;
}
double Canvas::unitY() const {
    if (scaleMode_ != kScaleUser) return twipsPerUnit(scaleMode_);
    return (height_ > 0.0 && scaleHeight_ != 0.0) ? height_ / scaleHeight_ : 1.0;
}

// Positions subtract the origin and keep the unit's sign, so they follow a reversed axis. The
// width and height conversions below leave out the origin and take the unit without its sign, so a
// size does not turn negative on such an axis.
double Canvas::toTwipsX(double x) const { return (x - scaleLeft_) * unitX(); }
double Canvas::toTwipsY(double y) const { return (y - scaleTop_) * unitY(); }
double Canvas::fromTwipsX(double twips) const { return twips / unitX() + scaleLeft_; }
double Canvas::fromTwipsY(double twips) const { return twips / unitY() + scaleTop_; }
double Canvas::toTwipsWidth(double w) const { return w * std::abs(unitX()); }
double Canvas::toTwipsHeight(double h) const { return h * std::abs(unitY()); }
double Canvas::fromTwipsWidth(double twips) const { return twips / std::abs(unitX()); }
double Canvas::fromTwipsHeight(double twips) const { return twips / std::abs(unitY()); }

void Canvas::FillStyle(int style) {
    if (style >= kFillSolid && style <= kFillDiagonalCross) fillStyle_ = style;
}

// The width is held in twips and rounded to the nearest pixel here, so a pen of 0 twips set
// through PenWidthTwips still reads as 1.
int Canvas::DrawWidth() const { return std::max(1, static_cast<int>(std::lround(penWidthTwips_ / kTwipsPerPixel))); }
void Canvas::DrawWidth(int pixels) { penWidthTwips_ = std::max(1, pixels) * kTwipsPerPixel; }

void Canvas::DrawStyle(int style) {
    if (style >= kPenSolid && style <= kPenInsideSolid) drawStyle_ = style;
}

bool Canvas::FontName(const std::string& name) {
    if (name.empty() || name.size() > 31) return false;
    font_.name = name;
    return true;
}

bool Canvas::FontSize(double points) {
    // Written as a negation so that a size that is not a number is refused as well; points <= 0.0
    // would let it through.
    if (!(points > 0.0) || points > 2048.0) return false;
    font_.size = points;
    return true;
}

void Canvas::setClip(double x1, double y1, double x2, double y2) {
    double l = toTwipsX(x1), r = toTwipsX(x2), t = toTwipsY(y1), b = toTwipsY(y2);
    if (!std::isfinite(l) || !std::isfinite(r) || !std::isfinite(t) || !std::isfinite(b)) return;
    // The corners are sorted because a reversed axis swaps left with right or top with bottom. The
    // clip is kept in twips, so a later change of scale does not convert it again.
    clip_ = Rect{std::min(l, r), std::min(t, b), std::max(l, r), std::max(t, b)};
}

void Canvas::Cls() {
    items_.clear();
    // An empty record belongs to the present origin and scale, which lets shiftView work again
    // after drawing at mixed ones. Pen, brush, font, clip and background picture are left as they
    // are.
    recordFrame_ = currentFrame();
    recordMixed_ = false;
    ++changes_;
    currentX_ = scaleLeft_;
    currentY_ = scaleTop_;
}

Pen Canvas::currentPen() const { return Pen{foreColor_, penWidthTwips_, drawStyle_}; }
Brush Canvas::currentBrush() const { return Brush{fillColor_, fillStyle_}; }

std::vector<Point> Canvas::toTwips(const std::vector<Point>& points) const {
    std::vector<Point> out;
    out.reserve(points.size());
    for (const Point& p : points) out.push_back({toTwipsX(p.x), toTwipsY(p.y)});
    return out;
}

// Pen, brush, mode and clip are copied into the shape, so changing them later affects only what is
// drawn next. The points must already be in twips; callers then override what does not apply to
// their kind of shape.
Primitive Canvas::shape(PrimitiveKind kind, std::vector<Point> twipsPoints) const {
    Primitive p;
    p.kind = kind;
    p.points = std::move(twipsPoints);
    p.pen = currentPen();
    p.brush = currentBrush();
    p.drawMode = drawMode_;
    p.clip = clip_;
    return p;
}

void Canvas::record(Primitive primitive) {
    // A shape with a point at infinity or not a number (a division by zero upstream) cannot be drawn;
    // it is dropped rather than spoiling the rest of the picture.
    for (const Point& p : primitive.points)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    // Counted before the XOR branch, so a shape that erases its twin is a change too: drawing a
    // rubber band and erasing it adds 2 here and 2 to the overlay count, which pictureChangeCount
    // takes off again.
    ++changes_;
    // The record can be empty without Cls, when an XOR pair has cancelled, so the first shape sets
    // the frame afresh.
    if (items_.empty()) {
        recordFrame_ = currentFrame();
        recordMixed_ = false;
    } else if (!recordMixed_ && !(recordFrame_ == currentFrame())) {
        // Once set, this lasts until the record is empty again: going back to the first origin
        // does not bring the shapes drawn at another one into line.
        recordMixed_ = true;
    }
    if (isXorMode(primitive.drawMode)) {
        ++overlayChanges()[this];
        // Drawing the same shape again in an XOR mode restores what was there: the pair cancels.
        for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
            if (*it == primitive) {
                // A reverse iterator's base() is the element after the one it refers to, so it is
                // advanced by one first; it.base() would name the wrong element, or the end for
                // the newest shape.
                items_.erase(std::next(it).base());
                return;
            }
        }
    }
    items_.push_back(std::move(primitive));
}

void Canvas::Line(double x1, double y1, double x2, double y2) { Line(x1, y1, x2, y2, foreColor_); }

void Canvas::Line(double x1, double y1, double x2, double y2, Color color) {
    Primitive p = shape(PrimitiveKind::Line, {{toTwipsX(x1), toTwipsY(y1)}, {toTwipsX(x2), toTwipsY(y2)}});
    p.pen.color = color;
    // A line has no inside, so the current fill is kept out of its record.
    p.brush = Brush{};
    record(std::move(p));
    // The current point is kept in the surface's scale, not in twips. LineTo starts from it, so
    // successive calls join up into a path.
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::LineTo(double x, double y) { Line(currentX_, currentY_, x, y); }

void Canvas::Box(double x1, double y1, double x2, double y2, Color color, bool filled) {
    Primitive p = shape(PrimitiveKind::Rectangle, {{toTwipsX(x1), toTwipsY(y1)}, {toTwipsX(x2), toTwipsY(y2)}});
    p.pen.color = color;
    // Without `filled` the brush stays the one shape() took from FillColor and FillStyle.
    if (filled) p.brush = Brush{color, kFillSolid};
    record(std::move(p));
    currentX_ = x2;
    currentY_ = y2;
}

void Canvas::Rectangle(double x1, double y1, double x2, double y2) {
    record(shape(PrimitiveKind::Rectangle, {{toTwipsX(x1), toTwipsY(y1)}, {toTwipsX(x2), toTwipsY(y2)}}));
}

void Canvas::RoundRect(double x1, double y1, double x2, double y2, double cornerWidth, double cornerHeight) {
    Primitive p = shape(PrimitiveKind::RoundRectangle, {{toTwipsX(x1), toTwipsY(y1)}, {toTwipsX(x2), toTwipsY(y2)}});
    // record() tests only the points, so a corner size that is not finite has to be dealt with
    // here; it becomes a square corner.
    p.cornerWidth = std::isfinite(cornerWidth) ? toTwipsWidth(std::abs(cornerWidth)) : 0.0;
    p.cornerHeight = std::isfinite(cornerHeight) ? toTwipsHeight(std::abs(cornerHeight)) : 0.0;
    record(std::move(p));
}

void Canvas::Ellipse(double x1, double y1, double x2, double y2) {
    record(shape(PrimitiveKind::Ellipse, {{toTwipsX(x1), toTwipsY(y1)}, {toTwipsX(x2), toTwipsY(y2)}}));
}

void Canvas::Polygon(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    record(shape(PrimitiveKind::Polygon, toTwips(points)));
}

void Canvas::Polyline(const std::vector<Point>& points) {
    if (points.size() < 2) return;
    Primitive p = shape(PrimitiveKind::Polyline, toTwips(points));
    p.brush = Brush{};
    record(std::move(p));
}

void Canvas::textLines(double x, double y, const std::string& text, double* endX, double* endY) {
    double xt = toTwipsX(x), yt = toTwipsY(y);
    double lastWidth = 0.0;
    // Most texts are one line: they are drawn as they are, without splitting.
    const bool oneLine = text.find_first_of("\r\n") == std::string::npos;
    const std::vector<std::string> lines = oneLine ? std::vector<std::string>{} : splitTextLines(text);
    const std::size_t count = oneLine ? 1 : lines.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& line = oneLine ? text : lines[i];
        // A line's height is the font's; only Print asks for a width, the last line's. Text drawn on a large
        // picture is then not shaped for nothing.
        const bool widthWanted = endX != nullptr && i + 1 == count;
        TextMetrics m = measureTextLine(font_, widthWanted ? line : std::string());
        // An empty line records nothing but still moves the next one down.
        if (!line.empty()) {
            Primitive p = shape(PrimitiveKind::Text, {{xt, yt}});
            p.pen = Pen{};
            p.brush = Brush{};
            // Text ignores DrawMode: drawn twice under an XOR mode, it is recorded twice and does
            // not cancel.
            p.drawMode = kDrawCopyPen;
            p.text = line;
            p.font = font_;
            p.textColor = foreColor_;
            record(std::move(p));
        }
        lastWidth = m.width;
        if (i + 1 < count) yt += m.height;
    }
    if (endX) *endX = xt + lastWidth;
    if (endY) *endY = yt;
}

void Canvas::Print(const std::string& text, bool lineBreak) {
    double endX = 0.0, endY = 0.0;
    textLines(currentX_, currentY_, text, &endX, &endY);
    if (lineBreak) {
        currentY_ = fromTwipsY(endY + measureTextLine(font_, "").height);
    } else {
        currentX_ = fromTwipsX(endX);
        currentY_ = fromTwipsY(endY);
    }
}

void Canvas::TextOut(double x, double y, const std::string& text) { textLines(x, y, text, nullptr, nullptr); }

double Canvas::TextWidth(const std::string& text) const {
    double widest = 0.0;
    for (const std::string& line : splitTextLines(text)) widest = std::max(widest, measureTextLine(font_, line).width);
    return fromTwipsWidth(widest);
}

double Canvas::TextHeight(const std::string& text) const {
    return fromTwipsHeight(measureTextLine(font_, "").height * static_cast<double>(splitTextLines(text).size()));
}

void Canvas::PaintPicture(const std::shared_ptr<const Image>& image, double x, double y, double w, double h) {
    if (!image) return;
    double xt = toTwipsX(x), yt = toTwipsY(y);
    // The test is for above 0, so a size that is not a number also falls back to the image's own.
    double wt = w > 0.0 ? toTwipsWidth(w) : image->widthTwips();
    double ht = h > 0.0 ? toTwipsHeight(h) : image->heightTwips();
    Primitive p = shape(PrimitiveKind::Image, {{xt, yt}, {xt + wt, yt + ht}});
    p.drawMode = kDrawCopyPen;
    p.image = image;
    record(std::move(p));
}

void Canvas::DrawPicture(const std::shared_ptr<const DisplayList>& picture, double x, double y, double w, double h) {
    if (!picture) return;
    // Both corners go through the scale, so here a size of 0 stays 0 instead of taking the
    // picture's own as PaintPicture does.
    Primitive p = shape(PrimitiveKind::Picture, {{toTwipsX(x), toTwipsY(y)}, {toTwipsX(x + w), toTwipsY(y + h)}});
    p.drawMode = kDrawCopyPen;
    p.picture = picture;
    record(std::move(p));
}

DisplayList Canvas::snapshot() const {
    DisplayList list;
    list.width = width_;
    list.height = height_;
    list.background = backColor_;
    list.transparentBackground = transparent_;
    if (picture_) {
        // The background goes first because later items cover earlier ones; the children follow
        // the surface's own items for the same reason.
        Primitive p;
        p.kind = PrimitiveKind::Image;
        p.points = {{0.0, 0.0}, {picture_->widthTwips(), picture_->heightTwips()}};
        p.image = picture_;
        list.items.push_back(std::move(p));
    }
    list.items.insert(list.items.end(), items_.begin(), items_.end());
    for (const auto& child : children_) {
        if (!child->Visible()) continue;
        Primitive p;
        p.kind = PrimitiveKind::Picture;
        p.points = {{child->Left(), child->Top()}, {child->Left() + child->Width(), child->Top() + child->Height()}};
        // The child's snapshot takes in its own visible children, so the nesting goes as deep as
        // the controls do. The result is a copy that later drawing does not change.
        p.picture = std::make_shared<DisplayList>(child->snapshot());
        list.items.push_back(std::move(p));
    }
    return list;
}

std::uint64_t Canvas::changeCount() const {
    std::uint64_t count = changes_;
    for (const auto& child : children_) count += child->changeCount();
    return count;
}

bool Canvas::shiftView(double left, double top) {
    if (!std::isfinite(left) || !std::isfinite(top) || recordMixed_ || picture_) return false;
    const RecordFrame now = currentFrame();
    if (now.unitX != recordFrame_.unitX || now.unitY != recordFrame_.unitY) return false;
    if (std::any_of(children_.begin(), children_.end(), [](const auto& child) { return child->Visible(); })) return false;
    if (std::any_of(items_.begin(), items_.end(), [](const Primitive& p) { return isXorMode(p.drawMode); })) return false;
    // The move in pixels must be whole; it is then made exactly whole, so that moves add up without drifting.
    const double pixelsX = (recordFrame_.left - left) * now.unitX / kTwipsPerPixel;
    // Moving the origin left or up moves the picture right or down, hence old minus new. At 15
    // twips a pixel and a unit of 1 twip, going from 0 to -30 gives 2 pixels, while going to -20
    // gives 1.33 and is refused.
    const double pixelsY = (recordFrame_.top - top) * now.unitY / kTwipsPerPixel;
    constexpr double kWhole = 1e-6;
    if (std::abs(pixelsX - std::round(pixelsX)) > kWhole || std::abs(pixelsY - std::round(pixelsY)) > kWhole) return false;
    const double dx = std::round(pixelsX) * kTwipsPerPixel, dy = std::round(pixelsY) * kTwipsPerPixel;
    // Nothing is written before this point, so each refusal above leaves the surface as it was.
    scaleMode_ = kScaleUser;
    scaleLeft_ = left;
    scaleTop_ = top;
    // The record now belongs to the new origin. With the old frame kept, the next shape would mark
    // the record as mixed and later shifts would be refused.
    recordFrame_ = currentFrame();
    if (dx == 0.0 && dy == 0.0) return true;
    for (Primitive& p : items_) {
        for (Point& point : p.points) {
            point.x += dx;
            point.y += dy;
        }
        // Each shape carries its own copy of the clip, which must move along or the shape would be
        // cut off at its old place.
        if (p.clip) {
            p.clip->left += dx;
            p.clip->right += dx;
            p.clip->top += dy;
            p.clip->bottom += dy;
        }
    }
    shiftedX_ += dx;
    shiftedY_ += dy;
    // Both counts go up together: changeCount shows the move, while pictureChangeCount subtracts
    // it.
    ++shifts_;
    ++changes_;
    return true;
}

std::pair<double, double> Canvas::nearestWholePixelOrigin(double left, double top) const {
    const RecordFrame now = currentFrame();
    if (now.unitX != recordFrame_.unitX || now.unitY != recordFrame_.unitY || now.unitX == 0.0 || now.unitY == 0.0 ||
        !std::isfinite(left) || !std::isfinite(top))
        return {left, top};
    // Worked in pixels from the record's origin and turned back into units below. With a unit of
    // 30 twips, 15 twips a pixel and a record made at 0, a left of 10.3 is 20.6 pixels, rounded to
    // 21, which gives 10.5.
    const double pixelsX = std::round((left - recordFrame_.left) * now.unitX / kTwipsPerPixel);
    const double pixelsY = std::round((top - recordFrame_.top) * now.unitY / kTwipsPerPixel);
    return {recordFrame_.left + pixelsX * kTwipsPerPixel / now.unitX, recordFrame_.top + pixelsY * kTwipsPerPixel / now.unitY};
}

// With 10 changes, of which 4 were the surface's own XOR drawing and 3 were shifts, the result is
// 3. Each of those also raised changes_ by one, so the subtraction does not go below 0.
std::uint64_t pictureChangeCount(const Canvas& surface) {
    const auto& overlays = overlayChanges();
    // find() is used because indexing the map would add an entry for each surface merely asked
    // about.
    const auto it = overlays.find(&surface);
    // A child's own drawing in an XOR mode (an annotation being stretched) is part of the child's picture, so only
    // the surface's own is left out; so are the moves of the view, which a screen follows by moving its pixels.
    return surface.changeCount() - (it == overlays.end() ? 0 : it->second) - surface.shiftCount();
}

void forgetOverlayChanges(const Canvas& surface) { overlayChanges().erase(&surface); }

DrawControl& Canvas::addChild(const std::string& name) {
    ++changes_;
    children_.push_back(std::make_unique<DrawControl>(name));
    // The child lives on the heap, so this reference stays valid when the vector grows, until
    // removeChild or the surface's end destroys the child.
    return *children_.back();
}

bool Canvas::removeChild(const DrawControl& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return false;
    // This destroys the child, so the caller's reference must not be used after a result of true.
    children_.erase(it);
    ++changes_;
    return true;
}

DrawControl* Canvas::childAt(double x, double y) {
    // Children are tested in twips, so the point is converted once; the search then runs from the
    // last child, which lies on top.
    double xt = toTwipsX(x), yt = toTwipsY(y);
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if ((*it)->Visible() && (*it)->containsTwips(xt, yt)) return it->get();
    return nullptr;
}

}  // namespace platform::canvas
