// Drawing of display lists with cairo and writing of picture files.
#include "platform/canvas/Renderer.h"

#include "platform/canvas/BoxPictureLayers.h"

#include <cairo-pdf.h>
#include <cairo-svg.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <thread>
#include <tuple>
#include <vector>

#include "platform/FileRewrite.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/LabelGlyphs.h"
#include "platform/canvas/TextMeasure.h"

namespace platform::canvas {

namespace {

void setColor(cairo_t* cr, Color c) { cairo_set_source_rgb(cr, redOf(c) / 255.0, greenOf(c) / 255.0, blueOf(c) / 255.0); }

Color invertColor(Color c) { return RGB(255 - redOf(c), 255 - greenOf(c), 255 - blueOf(c)); }

// XOR modes are drawn as a colour difference: on white paper and black pens this inverts exactly,
// which is all that rubber bands need.
Color penColorForMode(int drawMode, Color c) {
    switch (drawMode) {
    case kDrawInvert: return vbWhite;
    case kDrawNotXorPen: return invertColor(c);
    default: return c;
    }
}

Rect normalized(const Point& a, const Point& b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

double lineWidthTwips(const Pen& pen) { return std::max(pen.width, kTwipsPerPixel); }

void setPen(cairo_t* cr, const Pen& pen, double s) {
    double w = lineWidthTwips(pen) * s;
    cairo_set_line_width(cr, w);
    double unit = kTwipsPerPixel * s * std::max(1.0, pen.width / kTwipsPerPixel);
    std::vector<double> dashes;
    switch (pen.style) {
    case kPenDash: dashes = {6 * unit, 2 * unit}; break;
    case kPenDot: dashes = {1 * unit, 2 * unit}; break;
    case kPenDashDot: dashes = {6 * unit, 2 * unit, 1 * unit, 2 * unit}; break;
    case kPenDashDotDot: dashes = {6 * unit, 2 * unit, 1 * unit, 2 * unit, 1 * unit, 2 * unit}; break;
    default: break;
    }
    cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), 0.0);
    cairo_set_line_cap(cr, dashes.empty() ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
}

// A small tile of hatch lines for the hatched fill styles.
cairo_pattern_t* hatchPattern(int style, Color color, double s) {
    int size = std::max(4, static_cast<int>(std::lround(8 * kTwipsPerPixel * s)));
    cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
    cairo_t* t = cairo_create(tile);
    setColor(t, color);
    cairo_set_line_width(t, std::max(1.0, kTwipsPerPixel * s));
    double n = size;
    auto line = [&](double x1, double y1, double x2, double y2) {
        cairo_move_to(t, x1, y1);
        cairo_line_to(t, x2, y2);
    };
    if (style == kFillHorizontalLine || style == kFillCross) line(0, n / 2, n, n / 2);
    if (style == kFillVerticalLine || style == kFillCross) line(n / 2, 0, n / 2, n);
    if (style == kFillUpwardDiagonal || style == kFillDiagonalCross) line(0, n, n, 0);
    if (style == kFillDownwardDiagonal || style == kFillDiagonalCross) line(0, 0, n, n);
    cairo_stroke(t);
    cairo_destroy(t);
    cairo_pattern_t* pattern = cairo_pattern_create_for_surface(tile);
    cairo_surface_destroy(tile);
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_REPEAT);
    return pattern;
}

// Fills (with the brush) and strokes (with the pen) the current path.
void fillAndStroke(cairo_t* cr, const Primitive& p, double s, bool closed) {
    if (closed && p.brush.style != kFillTransparent) {
        if (p.brush.style == kFillSolid) {
            setColor(cr, penColorForMode(p.drawMode, p.brush.color));
            cairo_fill_preserve(cr);
        } else {
            cairo_pattern_t* pattern = hatchPattern(p.brush.style, penColorForMode(p.drawMode, p.brush.color), s);
            cairo_set_source(cr, pattern);
            cairo_fill_preserve(cr);
            cairo_pattern_destroy(pattern);
        }
    }
    if (p.pen.style != kPenTransparent) {
        setColor(cr, penColorForMode(p.drawMode, p.pen.color));
        setPen(cr, p.pen, s);
        cairo_stroke(cr);
    }
    cairo_new_path(cr);
}

// The box of a closed shape; an inside-solid pen keeps its whole width within the box.
Rect shapeBox(const Primitive& p) {
    Rect r = normalized(p.points[0], p.points[1]);
    if (p.pen.style == kPenInsideSolid) {
        double half = lineWidthTwips(p.pen) / 2.0;
        r.left += half;
        r.top += half;
        r.right = std::max(r.left, r.right - half);
        r.bottom = std::max(r.top, r.bottom - half);
    }
    return r;
}

void ellipsePath(cairo_t* cr, double cx, double cy, double rx, double ry, double startAngle, double endAngle, bool newSubPath) {
    if (rx <= 0.0 || ry <= 0.0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    if (newSubPath) cairo_new_sub_path(cr);
    cairo_arc(cr, 0.0, 0.0, 1.0, startAngle, endAngle);
    cairo_restore(cr);
}

void drawText(cairo_t* cr, const Primitive& p, double s) {
    std::string text = toValidUtf8(p.text);
    selectFont(cr, p.font, s);
    TextMetrics m = measureTextLine(p.font, p.text);
    double x = p.points[0].x * s, baseline = (p.points[0].y + m.ascent) * s;
    if (p.font.angle != 0.0) {
        // Turned about the top-left corner: draw in a rotated frame whose origin is that corner.
        cairo_translate(cr, x, p.points[0].y * s);
        cairo_rotate(cr, -p.font.angle * 3.14159265358979323846 / 180.0);
        x = 0.0;
        baseline = m.ascent * s;
    }
    setColor(cr, p.textColor);
    cairo_move_to(cr, x, baseline);
    cairo_show_text(cr, text.c_str());
    cairo_new_path(cr);
    if (p.font.underline || p.font.strikethrough) {
        double thickness = std::max(p.font.size * kTwipsPerPoint / 14.0, kTwipsPerPixel) * s;
        cairo_set_line_width(cr, thickness);
        cairo_set_dash(cr, nullptr, 0, 0.0);
        double width = m.width * s;
        if (p.font.underline) {
            double y = baseline + (m.height - m.ascent) * s / 2.0;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + width, y);
        }
        if (p.font.strikethrough) {
            double y = baseline - m.ascent * s / 3.0;
            cairo_move_to(cr, x, y);
            cairo_line_to(cr, x + width, y);
        }
        cairo_stroke(cr);
    }
}

void drawImage(cairo_t* cr, const Primitive& p, double s) {
    const Image& image = *p.image;
    if (image.width() == 0 || image.height() == 0) return;
    Rect box = normalized(p.points[0], p.points[1]);
    if (box.width() <= 0.0 || box.height() <= 0.0) return;
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width(), image.height());
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height(); ++y)
        std::copy_n(image.pixels().data() + static_cast<std::size_t>(y) * image.width(), image.width(),
                    reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride));
    cairo_surface_mark_dirty(surface);
    cairo_save(cr);
    cairo_translate(cr, box.left * s, box.top * s);
    cairo_scale(cr, box.width() * s / image.width(), box.height() * s / image.height());
    cairo_set_source_surface(cr, surface, 0.0, 0.0);
    cairo_rectangle(cr, 0.0, 0.0, image.width(), image.height());
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

void drawPicture(cairo_t* cr, const Primitive& p, double s) {
    const DisplayList& nested = *p.picture;
    Rect box = normalized(p.points[0], p.points[1]);
    Rect own = renderBox(nested);
    if (box.width() <= 0.0 || box.height() <= 0.0 || own.width() <= 0.0 || own.height() <= 0.0) return;
    cairo_save(cr);
    cairo_rectangle(cr, box.left * s, box.top * s, box.width() * s, box.height() * s);
    cairo_clip(cr);
    cairo_translate(cr, box.left * s, box.top * s);
    cairo_scale(cr, box.width() / own.width(), box.height() / own.height());
    cairo_translate(cr, -own.left * s, -own.top * s);
    renderDisplayList(cr, nested, s);
    cairo_restore(cr);
}

// Lines, polylines, polygons, rectangles and ellipses, with the pen and brush.
void drawShape(cairo_t* cr, const Primitive& p, double s) {
    switch (p.kind) {
    case PrimitiveKind::Line:
    case PrimitiveKind::Polyline:
    case PrimitiveKind::Polygon:
        if (p.points.size() >= 2) {
            cairo_move_to(cr, p.points[0].x * s, p.points[0].y * s);
            for (std::size_t i = 1; i < p.points.size(); ++i) cairo_line_to(cr, p.points[i].x * s, p.points[i].y * s);
            bool closed = p.kind == PrimitiveKind::Polygon;
            if (closed) cairo_close_path(cr);
            fillAndStroke(cr, p, s, closed);
        }
        break;
    case PrimitiveKind::Rectangle: {
        if (p.points.size() < 2) break;
        Rect r = shapeBox(p);
        cairo_rectangle(cr, r.left * s, r.top * s, r.width() * s, r.height() * s);
        fillAndStroke(cr, p, s, true);
        break;
    }
    case PrimitiveKind::RoundRectangle: {
        if (p.points.size() < 2) break;
        Rect r = shapeBox(p);
        double rx = std::min(p.cornerWidth / 2.0, r.width() / 2.0) * s, ry = std::min(p.cornerHeight / 2.0, r.height() / 2.0) * s;
        double l = r.left * s, t = r.top * s, rr = r.right * s, b = r.bottom * s;
        if (rx <= 0.0 || ry <= 0.0) {
            cairo_rectangle(cr, l, t, rr - l, b - t);
        } else {
            const double pi = 3.14159265358979323846;
            cairo_new_sub_path(cr);
            ellipsePath(cr, rr - rx, t + ry, rx, ry, -pi / 2, 0.0, false);
            ellipsePath(cr, rr - rx, b - ry, rx, ry, 0.0, pi / 2, false);
            ellipsePath(cr, l + rx, b - ry, rx, ry, pi / 2, pi, false);
            ellipsePath(cr, l + rx, t + ry, rx, ry, pi, 3 * pi / 2, false);
            cairo_close_path(cr);
        }
        fillAndStroke(cr, p, s, true);
        break;
    }
    case PrimitiveKind::Ellipse: {
        if (p.points.size() < 2) break;
        Rect r = shapeBox(p);
        ellipsePath(cr, (r.left + r.right) / 2 * s, (r.top + r.bottom) / 2 * s, r.width() / 2 * s, r.height() / 2 * s, 0.0,
                    2 * 3.14159265358979323846, true);
        fillAndStroke(cr, p, s, true);
        break;
    }
    default: break;
    }
}

void drawPrimitive(cairo_t* cr, const Primitive& p, double s) {
    cairo_save(cr);
    if (p.clip) {
        cairo_rectangle(cr, p.clip->left * s, p.clip->top * s, p.clip->width() * s, p.clip->height() * s);
        cairo_clip(cr);
    }
    cairo_set_operator(cr, isXorMode(p.drawMode) ? CAIRO_OPERATOR_DIFFERENCE : CAIRO_OPERATOR_OVER);
    switch (p.kind) {
    case PrimitiveKind::Text:
        if (!p.points.empty()) drawText(cr, p, s);
        break;
    case PrimitiveKind::Image:
        if (p.image && p.points.size() >= 2) drawImage(cr, p, s);
        break;
    case PrimitiveKind::Picture:
        if (p.picture && p.points.size() >= 2) drawPicture(cr, p, s);
        break;
    default: drawShape(cr, p, s); break;
    }
    cairo_restore(cr);
}

// --- drawing on a raster device ---

// Nested pictures and raster images turned into pixels once per size, for the raster renderings. A redraw of a large
// network draws the same few icons thousands of times; drawing each as vectors cost more than the rest of the picture.
class PixelMemory {
public:
    // The picture drawn into a surface of w by h pixels, a reference the caller gives back.
    cairo_surface_t* picture(const std::shared_ptr<const DisplayList>& list, int w, int h) {
        const std::lock_guard lock(mutex_);
        const Key key{list.get(), w, h};
        if (auto it = pictures_.find(key); it != pictures_.end()) return cairo_surface_reference(it->second.surface);
        forgetWhenFull();
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        cairo_t* cr = cairo_create(surface);
        const Rect own = renderBox(*list);
        cairo_scale(cr, w / own.width(), h / own.height());
        cairo_translate(cr, -own.left, -own.top);
        renderDisplayList(cr, *list, 1.0);
        cairo_destroy(cr);
        cairo_surface_flush(surface);
        pictures_.emplace(key, Held{list, nullptr, surface});
        return cairo_surface_reference(surface);
    }
    cairo_surface_t* image(const std::shared_ptr<const Image>& image) {
        const std::lock_guard lock(mutex_);
        const Key key{image.get(), image->width(), image->height()};
        if (auto it = pictures_.find(key); it != pictures_.end()) return cairo_surface_reference(it->second.surface);
        forgetWhenFull();
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image->width(), image->height());
        cairo_surface_flush(surface);
        unsigned char* data = cairo_image_surface_get_data(surface);
        const int stride = cairo_image_surface_get_stride(surface);
        for (int y = 0; y < image->height(); ++y)
            std::copy_n(image->pixels().data() + static_cast<std::size_t>(y) * image->width(), image->width(),
                        reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride));
        cairo_surface_mark_dirty(surface);
        pictures_.emplace(key, Held{nullptr, image, surface});
        return cairo_surface_reference(surface);
    }
    ~PixelMemory() { clear(); }

private:
    using Key = std::tuple<const void*, int, int>;
    // The list or image is held with its pixels, so that its address names no other while it is remembered.
    struct Held {
        std::shared_ptr<const DisplayList> list;
        std::shared_ptr<const Image> image;
        cairo_surface_t* surface;
    };
    // A bounded memory: icons come in a few dozen kinds and sizes; a window that zooms through many sizes starts over.
    void forgetWhenFull() {
        if (pictures_.size() >= 512) clear();
    }
    void clear() {
        for (auto& [key, held] : pictures_) cairo_surface_destroy(held.surface);
        pictures_.clear();
    }
    std::map<Key, Held> pictures_;
    // The bands of one picture are drawn at once: each takes a reference to the pixels it copies, so that another
    // band filling the memory cannot free them under it.
    std::mutex mutex_;
};

PixelMemory& pixelMemory() {
    static PixelMemory memory;
    return memory;
}

// The state of one raster rendering: what the device shows, and the pen, operator and font last set on it, so that
// each item sets only what differs from the item before (no save and restore per item).
struct RasterPainter {
    cairo_t* cr;
    double s;
    ScreenLayer layer;
    // Device units of the list's space: what is drawn at all (visible) and, for one band of a picture drawn in bands,
    // what this band shows. Items are taken and held in runs as for the whole device, so that each band draws
    // exactly the pixels of a whole drawing; a band only leaves out what cannot reach it.
    Rect visible;
    Rect band;
    bool banded;
    bool plainDevice;  // user space is device space moved: pixels can be copied whole
    cairo_operator_t op = CAIRO_OPERATOR_OVER;
    bool fontSelected = false;
    Font font;
    double ascent = 0.0;  // twips, of the selected font
    // Lines and filled triangles of one solid pen (pipes and their flow arrows), held back to be filled and stroked a
    // few at a time as one path: each cairo_stroke's own setting up was a large part of a large network's redraw.
    // All in one colour, so the order within the run does not show. A few, not all: one path of thousands of
    // segments costs more to lay out than as many strokes (8 took about 30 % fewer instructions than one each, and
    // a path of everything several times more).
    static constexpr std::size_t kRunLength = 8;
    std::vector<const Primitive*> run;  // the run's items this band shows
    const Primitive* runFirst = nullptr;  // the run's first item, shown or not
    std::size_t runHeld = 0;
    bool runHasFills = false;
    // The band's kept glyphs, where labels on this device can be drawn from them.
    LabelGlyphs* glyphs = nullptr;

    static bool joinsRun(const Primitive& p) {
        // An exclusive-or drawing inverts twice where two of its lines cross: each keeps its own stroke.
        if (p.clip || isXorMode(p.drawMode) || p.pen.style != kPenSolid || p.points.size() < 2) return false;
        if (p.kind == PrimitiveKind::Line || p.kind == PrimitiveKind::Polyline) return true;
        // Triangles only (the arrows): always simple, so each turned the same way fills its own inside in one path.
        return p.kind == PrimitiveKind::Polygon && p.points.size() == 3 &&
               (p.brush.style == kFillTransparent || (p.brush.style == kFillSolid && p.brush.color == p.pen.color));
    }

    void hold(const Primitive& p, bool shown) {
        if (runFirst && (!(runFirst->pen == p.pen) || runFirst->drawMode != p.drawMode || runHeld >= kRunLength)) finishRun();
        if (!runFirst) runFirst = &p;
        ++runHeld;
        if (!shown) return;
        run.push_back(&p);
        runHasFills = runHasFills || (p.kind == PrimitiveKind::Polygon && p.brush.style == kFillSolid);
    }

    void tracePath(const Primitive& p) {
        cairo_move_to(cr, p.points[0].x * s, p.points[0].y * s);
        for (std::size_t i = 1; i < p.points.size(); ++i) cairo_line_to(cr, p.points[i].x * s, p.points[i].y * s);
        if (p.kind == PrimitiveKind::Polygon) cairo_close_path(cr);
    }

    // A triangle traced clockwise on the device whichever way it was given: under the non-zero rule two triangles
    // turned opposite ways would leave their overlap unfilled.
    void traceTurnedOneWay(const Primitive& p) {
        const Point& a = p.points[0];
        const Point& b = p.points[1];
        const Point& c = p.points[2];
        const bool clockwise = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) >= 0.0;
        cairo_move_to(cr, a.x * s, a.y * s);
        const Point& second = clockwise ? b : c;
        const Point& third = clockwise ? c : b;
        cairo_line_to(cr, second.x * s, second.y * s);
        cairo_line_to(cr, third.x * s, third.y * s);
        cairo_close_path(cr);
    }

    void finishRun() {
        runFirst = nullptr;
        runHeld = 0;
        if (run.empty()) return;
        const Primitive& first = *run.front();
        setOperator(first);
        setColor(cr, penColorForMode(first.drawMode, first.pen.color));
        if (runHasFills) {
            for (const Primitive* p : run)
                if (p->kind == PrimitiveKind::Polygon && p->brush.style == kFillSolid) traceTurnedOneWay(*p);
            cairo_fill(cr);
        }
        for (const Primitive* p : run) tracePath(*p);
        setPen(cr, first.pen, s);
        cairo_stroke(cr);
        run.clear();
        runHasFills = false;
    }

    bool wanted(const Primitive& p) const {
        const bool overlay = isXorMode(p.drawMode);
        if (layer == ScreenLayer::Kept && overlay) return false;
        if (layer == ScreenLayer::Overlay && !overlay) return false;
        return true;
    }

    // Whether any of the item can show: its box, widened by its pen (and for a text, its line), meets the device.
    static bool reaches(const Primitive& p, const Rect& visible, double s) {
        if (p.points.empty()) return false;
        Rect b = p.bounds();
        double margin = lineWidthTwips(p.pen);
        if (p.kind == PrimitiveKind::Text) {
            if (p.font.angle != 0.0) return true;
            // No character is wider than two of the font's ems, nor a line higher: measuring every text would cost
            // more than it saves.
            const double em = p.font.size * kTwipsPerPoint;
            b.right += 2.0 * em * static_cast<double>(p.text.size());
            b.bottom += 2.0 * em;
        }
        if (p.clip) {
            b.left = std::max(b.left, p.clip->left);
            b.top = std::max(b.top, p.clip->top);
            b.right = std::min(b.right, p.clip->right);
            b.bottom = std::min(b.bottom, p.clip->bottom);
            if (b.left > b.right || b.top > b.bottom) return false;
        }
        return (b.right + margin) * s >= visible.left && (b.left - margin) * s <= visible.right &&
               (b.bottom + margin) * s >= visible.top && (b.top - margin) * s <= visible.bottom;
    }

    void setOperator(const Primitive& p) {
        const cairo_operator_t wantedOp = isXorMode(p.drawMode) ? CAIRO_OPERATOR_DIFFERENCE : CAIRO_OPERATOR_OVER;
        if (wantedOp != op) {
            cairo_set_operator(cr, wantedOp);
            op = wantedOp;
        }
    }

    void text(const Primitive& p) {
        if (p.font.size * kTwipsPerPoint * s < kSmallestReadableTextPixels) return;
        if (p.font.angle != 0.0 || p.font.underline || p.font.strikethrough) {
            // Rare: the general drawing, in a saved state of its own.
            cairo_save(cr);
            drawText(cr, p, s);
            cairo_restore(cr);
            fontSelected = false;
            return;
        }
        if (!fontSelected || !(font == p.font)) {
            selectFont(cr, p.font, s);
            font = p.font;
            ascent = measureTextLine(p.font, std::string()).ascent;
            fontSelected = true;
        }
        setColor(cr, p.textColor);
        const double x = p.points[0].x * s, baseline = (p.points[0].y + ascent) * s;
        if (glyphs && op == CAIRO_OPERATOR_OVER && !p.clip) {
            glyphs->show(cr, toValidUtf8(p.text), x, baseline);
            return;
        }
        cairo_move_to(cr, x, baseline);
        cairo_show_text(cr, toValidUtf8(p.text).c_str());
        cairo_new_path(cr);
    }

    void picture(const Primitive& p) {
        const Rect box = normalized(p.points[0], p.points[1]);
        const Rect own = renderBox(*p.picture);
        if (box.width() <= 0.0 || box.height() <= 0.0 || own.width() <= 0.0 || own.height() <= 0.0) return;
        const double w = box.width() * s, h = box.height() * s;
        if (!plainDevice || w > 512.0 || h > 512.0 || w < 1.0 || h < 1.0) {
            cairo_save(cr);
            drawPicture(cr, p, s);
            cairo_restore(cr);
            fontSelected = false;
            return;
        }
        cairo_surface_t* pixels = pixelMemory().picture(p.picture, static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h)));
        // Placed where the vectors would be, a fraction of a pixel included: the copy is filtered, not shifted.
        const double x = box.left * s, y = box.top * s;
        cairo_set_source_surface(cr, pixels, x, y);
        cairo_rectangle(cr, x, y, cairo_image_surface_get_width(pixels), cairo_image_surface_get_height(pixels));
        cairo_fill(cr);
        // The source let go, so that the pattern holds no reference of its own to the memory's pixels.
        cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
        cairo_surface_destroy(pixels);
    }

    void image(const Primitive& p) {
        const Image& picture = *p.image;
        if (picture.width() == 0 || picture.height() == 0) return;
        const Rect box = normalized(p.points[0], p.points[1]);
        if (box.width() <= 0.0 || box.height() <= 0.0) return;
        cairo_surface_t* pixels = pixelMemory().image(p.image);
        cairo_save(cr);
        cairo_translate(cr, box.left * s, box.top * s);
        cairo_scale(cr, box.width() * s / picture.width(), box.height() * s / picture.height());
        cairo_set_source_surface(cr, pixels, 0.0, 0.0);
        cairo_rectangle(cr, 0.0, 0.0, picture.width(), picture.height());
        cairo_fill(cr);
        cairo_restore(cr);
        cairo_surface_destroy(pixels);
    }

    void draw(const Primitive& p) {
        if (!wanted(p) || !reaches(p, visible, s)) return;
        const bool shown = !banded || reaches(p, band, s);
        if (joinsRun(p)) {
            hold(p, shown);
            return;
        }
        finishRun();
        if (!shown) return;
        // A clip is rare (an annotation's text): the only item kept in a saved state.
        if (p.clip) {
            cairo_save(cr);
            cairo_rectangle(cr, p.clip->left * s, p.clip->top * s, p.clip->width() * s, p.clip->height() * s);
            cairo_clip(cr);
        }
        setOperator(p);
        switch (p.kind) {
        case PrimitiveKind::Text: text(p); break;
        case PrimitiveKind::Picture:
            if (p.picture && p.points.size() >= 2) picture(p);
            break;
        case PrimitiveKind::Image:
            if (p.image && p.points.size() >= 2) image(p);
            break;
        default: drawShape(cr, p, s); break;
        }
        if (p.clip) {
            cairo_restore(cr);
            // The restore put back the operator and font of the saved state.
            op = cairo_get_operator(cr);
            fontSelected = false;
        }
    }
};

std::string lowerExtension(const std::string& path) {
    auto slash = path.find_last_of("/\\");
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// A picture replaces a file of that name whole or not at all, as every file the user names is written.
SaveResult writePictureFile(const std::string& path, const std::string& bytes) {
    const RewriteResult written = rewriteFile(path, [&](std::ostream& out) {
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        return static_cast<bool>(out);
    });
    if (!written) return {false, path, "Cannot write '" + path + "': " + written.reason};
    return {true, path, {}};
}

// cairo's writer of a picture's bytes into a text in memory.
cairo_status_t appendBytes(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

SaveResult finishSurface(cairo_surface_t* surface, const std::string& path, const std::string& bytes) {
    cairo_surface_finish(surface);
    cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) return {false, path, "Cannot write '" + path + "': " + cairo_status_to_string(status)};
    return writePictureFile(path, bytes);
}

// Renders into an image surface of the list's size at the given resolution; null when too large.
cairo_surface_t* rasterize(const DisplayList& list, double twipsPerPixel, cairo_format_t format) {
    Rect box = renderBox(list);
    double s = 1.0 / twipsPerPixel;
    double wd = std::ceil(box.right * s), hd = std::ceil(box.bottom * s);
    if (!(wd >= 0.0 && hd >= 0.0) || wd > 32767.0 || hd > 32767.0) return nullptr;
    int w = std::max(1, static_cast<int>(wd)), h = std::max(1, static_cast<int>(hd));
    cairo_surface_t* surface = cairo_image_surface_create(format, w, h);
    cairo_t* cr = cairo_create(surface);
    renderOnRaster(cr, list, s);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace

Rect renderBox(const DisplayList& list) {
    if (list.width > 0.0 && list.height > 0.0) return {0.0, 0.0, list.width, list.height};
    Rect e = list.extent();
    return {0.0, 0.0, std::max(e.right, 1.0), std::max(e.bottom, 1.0)};
}

void renderDisplayList(cairo_t* cr, const DisplayList& list, double twipsToDevice) {
    const double s = twipsToDevice;
    if (!list.transparentBackground) {
        Rect box = renderBox(list);
        cairo_save(cr);
        setColor(cr, list.background);
        cairo_rectangle(cr, box.left * s, box.top * s, box.width() * s, box.height() * s);
        cairo_fill(cr);
        cairo_restore(cr);
    }
    for (const Primitive& p : list.items) drawPrimitive(cr, p, s);
}

namespace {

bool hasLabels(const std::vector<Primitive>& items) {
    return std::any_of(items.begin(), items.end(), [](const Primitive& p) { return p.kind == PrimitiveKind::Text; });
}

// `whole`, for band `band` of a picture drawn in bands: the whole device, in the band's user space.
void rasterize(cairo_t* cr, const DisplayList* list, const std::vector<Primitive>& items, double s, ScreenLayer layer,
               const std::vector<std::uint32_t>* chosen = nullptr, const Rect* whole = nullptr, int band = -1) {
    cairo_save(cr);
    double x1 = 0.0, y1 = 0.0, x2 = 0.0, y2 = 0.0;
    cairo_clip_extents(cr, &x1, &y1, &x2, &y2);
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    const bool plainDevice = m.xx == 1.0 && m.yy == 1.0 && m.xy == 0.0 && m.yx == 0.0;
    const Rect clip{x1, y1, x2, y2};
    RasterPainter painter{cr, s, layer, whole ? *whole : clip, clip, whole != nullptr, plainDevice, CAIRO_OPERATOR_OVER,
                          false, Font{}, 0.0, {}, nullptr, 0, false};
    std::optional<LabelGlyphs::Lease> lease;
    if (hasLabels(items) && LabelGlyphs::suits(cr)) {
        painter.glyphs = &lease.emplace(band).glyphs();
        painter.glyphs->begin(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    if (list && !list->transparentBackground && layer != ScreenLayer::Overlay) {
        Rect box = renderBox(*list);
        setColor(cr, list->background);
        cairo_rectangle(cr, box.left * s, box.top * s, box.width() * s, box.height() * s);
        cairo_fill(cr);
    }
    if (chosen) {
        for (std::uint32_t i : *chosen)
            if (i < items.size()) painter.draw(items[i]);
    } else {
        for (const Primitive& p : items) painter.draw(p);
    }
    painter.finishRun();
    if (painter.glyphs) painter.glyphs->finish();
    cairo_restore(cr);
}

}  // namespace

void renderOnRaster(cairo_t* cr, const DisplayList& list, double twipsToDevice, ScreenLayer layer) {
    rasterize(cr, &list, list.items, twipsToDevice, layer);
}

void renderItemsOnRaster(cairo_t* cr, const std::vector<Primitive>& items, double twipsToDevice, ScreenLayer layer) {
    rasterize(cr, nullptr, items, twipsToDevice, layer);
}

void renderItemsOnRaster(cairo_t* cr, const std::vector<Primitive>& items, const std::vector<std::uint32_t>& chosen,
                         double twipsToDevice, ScreenLayer layer) {
    rasterize(cr, nullptr, items, twipsToDevice, layer, &chosen);
}

namespace {

// What drawing an item costs, spread over the device rows it covers (about nanoseconds on this machine's cairo): a
// stroke's rows are rasterised in proportion to its length, a label or an icon costs about the same wherever it is.
// Measured in plain cairo: 10,000 lines of 300 px took 361 ms and as many of 4 px 41 ms; a label 3 us; an icon's
// copy 2 us.
constexpr double kWorkPerStrokedPixel = 110.0, kWorkPerSegment = 600.0, kWorkPerLabel = 3000.0, kWorkPerIcon = 2000.0;

class RowWork {
public:
    explicit RowWork(int height) : height_(height), change_(static_cast<std::size_t>(height) + 1, 0.0) {}
    // `work` spread evenly over the rows from `top` to `bottom` (device pixels, clipped to the device).
    void spread(double top, double bottom, double work) {
        // Coordinates that are not numbers, or far off the device, reach no row.
        if (!(bottom >= 0.0) || !(top < height_) || !(work > 0.0) || !std::isfinite(work)) return;
        const int first = static_cast<int>(std::clamp(std::floor(top), 0.0, height_ - 1.0));
        const int last = static_cast<int>(std::clamp(std::floor(bottom), static_cast<double>(first), height_ - 1.0));
        // The whole of it on the rows it shows on: what lies outside the device is clipped away and costs little.
        const double covered = std::max(1.0, bottom - top);
        const double perRow = work / covered;
        change_[static_cast<std::size_t>(first)] += perRow;
        change_[static_cast<std::size_t>(last) + 1] -= perRow;
    }
    void add(const Primitive& p, double s) {
        if (p.points.empty()) return;
        switch (p.kind) {
        case PrimitiveKind::Line:
        case PrimitiveKind::Polyline:
        case PrimitiveKind::Polygon: {
            const double pen = lineWidthTwips(p.pen) * s;
            const std::size_t n = p.points.size();
            for (std::size_t i = 0; i + 1 < n + (p.kind == PrimitiveKind::Polygon ? 1 : 0); ++i) {
                const Point& a = p.points[i];
                const Point& b = p.points[(i + 1) % n];
                const double length = std::hypot(b.x - a.x, b.y - a.y) * s + pen;
                spread(std::min(a.y, b.y) * s - pen, std::max(a.y, b.y) * s + pen,
                       kWorkPerSegment + kWorkPerStrokedPixel * length);
            }
            break;
        }
        case PrimitiveKind::Text:
            if (p.font.size * kTwipsPerPoint * s >= kSmallestReadableTextPixels)
                spread(p.points[0].y * s, (p.points[0].y + p.font.size * kTwipsPerPoint) * s, kWorkPerLabel);
            break;
        case PrimitiveKind::Picture:
        case PrimitiveKind::Image: {
            const Rect b = p.bounds();
            spread(b.top * s, b.bottom * s, kWorkPerIcon);
            break;
        }
        default: {
            const Rect b = p.bounds();
            const double w = b.width() * s, h = b.height() * s;
            const bool filled = p.brush.style != kFillTransparent;
            spread(b.top * s, b.bottom * s, kWorkPerSegment + kWorkPerStrokedPixel * (2.0 * (w + h) + (filled ? w * h / 8.0 : 0.0)));
            break;
        }
        }
    }
    // The first row of each band and, last, the device's height: each band about the same work and at least
    // `fewestRows` high.
    std::vector<int> bandTops(int bands, int fewestRows) const {
        std::vector<double> upTo(static_cast<std::size_t>(height_) + 1, 0.0);
        double perRow = 0.0;
        for (int r = 0; r < height_; ++r) {
            perRow += change_[static_cast<std::size_t>(r)];
            upTo[static_cast<std::size_t>(r) + 1] = upTo[static_cast<std::size_t>(r)] + std::max(0.0, perRow);
        }
        const double total = upTo.back();
        std::vector<int> tops(static_cast<std::size_t>(bands) + 1, height_);
        tops[0] = 0;
        int row = 0;
        for (int k = 1; k < bands; ++k) {
            int top = static_cast<int>(static_cast<long long>(height_) * k / bands);
            if (total > 0.0) {
                const double wanted = total * k / bands;
                while (row < height_ && upTo[static_cast<std::size_t>(row)] < wanted) ++row;
                top = row;
            }
            tops[static_cast<std::size_t>(k)] =
                std::clamp(top, tops[static_cast<std::size_t>(k) - 1] + fewestRows, height_ - fewestRows * (bands - k));
        }
        return tops;
    }

private:
    int height_;
    std::vector<double> change_;  // per row, how much the work per row grows there
};

// Bands of a row or two composited text differently in places; sixteen rows and more draw what one drawing does.
constexpr int kFewestRowsAsked = 16;

int bandsFor(const BoxPictureLayers& layers, int height) {
    // A thread's start costs about what a few hundred items do; a band of a few rows buys nothing. Past four bands a
    // 9,999-junction tree's long pipes still drew faster (eight: 150 ms against 185 on a busy 15-core machine).
    constexpr std::size_t kItemsWorthBands = 2000;
    constexpr int kMostBands = 8, kFewestRows = 64;
    const std::size_t items = layers.under.items.size() + (layers.record ? layers.record->size() : 0) + layers.over.items.size();
    if (items < kItemsWorthBands) return 1;
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(std::min(cores, height / kFewestRows), 1, kMostBands);
}

}  // namespace

std::vector<int> rowsOfBands(const BoxPictureLayers& layers, double twipsToDevice, int height, int bands) {
    if (height <= 0 || bands <= 1) return {0, std::max(0, height)};
    bands = std::clamp(bands, 1, std::max(1, height / kFewestRowsAsked));
    RowWork work(height);
    for (const Primitive& p : layers.under.items) work.add(p, twipsToDevice);
    if (layers.record)
        for (const Primitive& p : *layers.record) work.add(p, twipsToDevice);
    for (const Primitive& p : layers.over.items) work.add(p, twipsToDevice);
    return work.bandTops(bands, kFewestRowsAsked);
}

void renderLayersOnImage(cairo_surface_t* image, const BoxPictureLayers& layers, double twipsToDevice, ScreenLayer layer,
                         int bands) {
    const int width = cairo_image_surface_get_width(image), height = cairo_image_surface_get_height(image);
    const int stride = cairo_image_surface_get_stride(image);
    const cairo_format_t format = cairo_image_surface_get_format(image);
    if (width <= 0 || height <= 0) return;
    if (bands <= 0) bands = bandsFor(layers, height);
    bands = std::clamp(bands, 1, std::max(1, height / kFewestRowsAsked));
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const Rect whole{0.0, 0.0, static_cast<double>(width), static_cast<double>(height)};
    // Each band its own surface over its rows of the image: no two threads share a cairo object.
    const std::vector<int> tops = rowsOfBands(layers, twipsToDevice, height, bands);
    auto drawBand = [&](int k) {
        const int top = tops[static_cast<std::size_t>(k)], bottom = tops[static_cast<std::size_t>(k) + 1];
        cairo_surface_t* rows = cairo_image_surface_create_for_data(data + static_cast<std::ptrdiff_t>(top) * stride, format,
                                                                    width, bottom - top, stride);
        cairo_t* cr = cairo_create(rows);
        // Whole rows down: every coordinate moves by a whole number of pixels, which leaves each pixel as it was.
        cairo_translate(cr, 0.0, -top);
        const Rect wholeHere = whole;
        rasterize(cr, &layers.under, layers.under.items, twipsToDevice, layer, nullptr, &wholeHere, k);
        if (layers.record) rasterize(cr, nullptr, *layers.record, twipsToDevice, layer, nullptr, &wholeHere, k);
        rasterize(cr, &layers.over, layers.over.items, twipsToDevice, layer, nullptr, &wholeHere, k);
        cairo_destroy(cr);
        cairo_surface_flush(rows);
        cairo_surface_destroy(rows);
    };
    std::vector<std::exception_ptr> failures(static_cast<std::size_t>(bands));
    std::vector<std::thread> others;
    for (int k = 1; k < bands; ++k)
        others.emplace_back([&, k] {
            try {
                drawBand(k);
            } catch (...) {
                failures[static_cast<std::size_t>(k)] = std::current_exception();
            }
        });
    try {
        drawBand(0);
    } catch (...) {
        failures[0] = std::current_exception();
    }
    for (std::thread& t : others) t.join();
    cairo_surface_mark_dirty(image);
    for (const std::exception_ptr& failure : failures)
        if (failure) std::rethrow_exception(failure);
}

namespace {

// The PNG bytes, or why there are none.
std::string encodePng(const DisplayList& list, double twipsPerPixel, std::string& failure) {
    cairo_surface_t* surface = rasterize(list, twipsPerPixel, CAIRO_FORMAT_ARGB32);
    if (!surface) {
        failure = "the picture is too large";
        return {};
    }
    std::string bytes;
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, appendBytes, &bytes);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) {
        failure = cairo_status_to_string(status);
        return {};
    }
    return bytes;
}

}  // namespace

std::string pngBytes(const DisplayList& list) {
    std::string failure;
    return encodePng(list, kTwipsPerPixel, failure);
}

SaveResult writePng(const DisplayList& list, const std::string& path, double twipsPerPixel) {
    if (!(twipsPerPixel > 0.0)) return {false, path, "Cannot write '" + path + "': the resolution must be positive"};
    std::string failure;
    const std::string bytes = encodePng(list, twipsPerPixel, failure);
    if (!failure.empty()) return {false, path, "Cannot write '" + path + "': " + failure};
    return writePictureFile(path, bytes);
}

SaveResult writeBmp(const DisplayList& list, const std::string& path, double twipsPerPixel) {
    if (!(twipsPerPixel > 0.0)) return {false, path, "Cannot write '" + path + "': the resolution must be positive"};
    cairo_surface_t* surface = rasterize(list, twipsPerPixel, CAIRO_FORMAT_RGB24);
    if (!surface) return {false, path, "Cannot write '" + path + "': the picture is too large"};
    int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    std::uint32_t rowBytes = (static_cast<std::uint32_t>(w) * 3 + 3) & ~3u;
    std::uint32_t imageBytes = rowBytes * static_cast<std::uint32_t>(h);
    std::vector<unsigned char> out(54 + imageBytes, 0);
    auto put16 = [&](std::size_t at, std::uint32_t v) { out[at] = v & 0xFF; out[at + 1] = (v >> 8) & 0xFF; };
    auto put32 = [&](std::size_t at, std::uint32_t v) { put16(at, v & 0xFFFF); put16(at + 2, v >> 16); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, 54 + imageBytes);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    put16(26, 1);
    put16(28, 24);
    put32(34, imageBytes);
    put32(38, 3780);  // 96 pixels per inch in pixels per metre
    put32(42, 3780);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride);
        unsigned char* dst = out.data() + 54 + static_cast<std::size_t>(h - 1 - y) * rowBytes;
        for (int x = 0; x < w; ++x) {
            dst[x * 3] = row[x] & 0xFF;
            dst[x * 3 + 1] = (row[x] >> 8) & 0xFF;
            dst[x * 3 + 2] = (row[x] >> 16) & 0xFF;
        }
    }
    cairo_surface_destroy(surface);
    return writePictureFile(path, std::string(reinterpret_cast<const char*>(out.data()), out.size()));
}

SaveResult writeSvg(const DisplayList& list, const std::string& path) {
    Rect box = renderBox(list);
    const double s = 1.0 / kTwipsPerPoint;
    std::string bytes;
    cairo_surface_t* surface = cairo_svg_surface_create_for_stream(appendBytes, &bytes, box.right * s, box.bottom * s);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return finishSurface(surface, path, bytes);
    cairo_t* cr = cairo_create(surface);
    renderDisplayList(cr, list, s);
    cairo_destroy(cr);
    return finishSurface(surface, path, bytes);
}

SaveResult writePdf(const DisplayList& list, const std::string& path) {
    Rect box = renderBox(list);
    const double s = 1.0 / kTwipsPerPoint;
    std::string bytes;
    cairo_surface_t* surface = cairo_pdf_surface_create_for_stream(appendBytes, &bytes, box.right * s, box.bottom * s);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return finishSurface(surface, path, bytes);
    cairo_t* cr = cairo_create(surface);
    renderDisplayList(cr, list, s);
    cairo_destroy(cr);
    return finishSurface(surface, path, bytes);
}

SaveResult SavePicture(const DisplayList& list, const std::string& path) {
    std::string ext = lowerExtension(path);
    if (ext == "png") return writePng(list, path);
    if (ext == "bmp" || ext == "dib") return writeBmp(list, path);
    if (ext == "svg") return writeSvg(list, path);
    if (ext == "pdf") return writePdf(list, path);
    if (ext == "emf" || ext == "wmf") {
        SaveResult result = writeSvg(list, path + ".svg");
        if (result.ok)
            result.message = "Metafiles cannot be written on this platform; the picture was saved as SVG in '" + result.path + "'.";
        return result;
    }
    return {false, path, "Cannot write '" + path + "': pictures can be saved as png, bmp, svg, pdf, emf or wmf"};
}

}  // namespace platform::canvas
