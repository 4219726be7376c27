// The picture a box shows, made of its surface and the small controls on it.
#include "platform/canvas/BoxPicture.h"

#include "platform/canvas/BoxPictureLayers.h"
#include "platform/canvas/DrawControl.h"
#include "platform/canvas/Image.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SystemColors.h"
#include "platform/ui/TextBox.h"

namespace platform::canvas {

namespace {

// Builds the drawing a box shows: the surface paired with the box or a plain background, then the
// printed text and the visible images, labels, lines and shapes in stacking order. The drawing
// comes whole or in layers that refer to the surface's items instead of copying them. For a part
// of the view, BoxPlaceIndex sorts reaches into PlaceGrid cells once, and layersWithin picks
// candidates from them until the surface no longer matches. Names, surfaces and shared drawings
// live in one process-wide state, and a count and a signature can be compared between paintings.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Stands in when no names are installed, so that the names pointer is never null and an image
// without a known drawing simply adds nothing.
class NoPictureNames : public PictureNames {
public:
    std::optional<DisplayList> drawing(const std::string&) const override { return std::nullopt; }
};

// Boxes, surfaces and controls are held here by address only and are not owned. An entry has to be
// taken out before its object goes, or a later object at the same address would inherit it.
struct BoxPictureState {
    std::shared_ptr<PictureNames> names = std::make_shared<NoPictureNames>();
    std::map<const ui::Control*, const Canvas*> surfaces;
    std::set<const ui::Control*> draggedAutomatically;
    // The drawings of the names asked for, once each, so that a box of thousands of icons shares a few drawings (and
    // a screen can keep each as pixels); forgotten when other names are installed.
    const PictureNames* drawingsOf = nullptr;
    std::map<std::string, std::shared_ptr<const DisplayList>, std::less<>> drawings;
};

// Never destroyed: windows kept in static storage let go of their boxes while the program exits.
BoxPictureState& state() {
    static auto* instance = new BoxPictureState;
    return *instance;
}

Font fontOf(const ui::Font& font) {
    Font f;
    f.name = font.name;
    f.size = font.size;
    f.bold = font.bold;
    f.italic = font.italic;
    f.underline = font.underline;
    return f;
}

Rect boxOf(const ui::Control& c) {
    return {static_cast<double>(c.left()), static_cast<double>(c.top()), static_cast<double>(c.left() + c.width()),
            static_cast<double>(c.top() + c.height())};
}

// Gives the shared drawing for a name, or null when the names have none. For the installed names
// the answer is remembered, so two images with the same name point at the same DisplayList.
std::shared_ptr<const DisplayList> drawingOf(const std::string& name, const PictureNames& names) {
    BoxPictureState& s = state();
    // Only the installed names' drawings are kept: another names object may live at the address of one gone.
    const bool installed = &names == s.names.get();
    if (installed) {
        if (s.drawingsOf != &names) {
            s.drawings.clear();
            s.drawingsOf = &names;
        }
        if (auto it = s.drawings.find(name); it != s.drawings.end()) return it->second;
    }
    std::optional<DisplayList> drawing = names.drawing(name);
    std::shared_ptr<const DisplayList> made = drawing ? std::make_shared<const DisplayList>(std::move(*drawing)) : nullptr;
    // A null answer is stored too, so a name without a drawing is looked up once and not again for
    // every image that carries it.
    if (installed) s.drawings.emplace(name, made);
    return made;
}

void addImage(DisplayList& picture, const ui::Image& image, const PictureNames& names) {
    std::shared_ptr<const DisplayList> drawing = drawingOf(image.picture(), names);
    if (!drawing) return;
    Rect r = boxOf(image);
    // The sizes are tested first because they are divided by below, and an empty drawing or box
    // has no proportion to keep.
    if (drawing->keepsProportions && drawing->width > 0 && drawing->height > 0 && r.width() > 0 && r.height() > 0) {
        // The smaller ratio makes the whole drawing fit. A drawing of 100 by 50 in a box of 300 by
        // 200 gets min(3, 4) = 3, becomes 300 by 150 and moves down by 25. Spare width is left on
        // the right, as only the height is centred.
        const double scale = std::min(r.width() / drawing->width, r.height() / drawing->height);
        const double top = r.top + (r.height() - drawing->height * scale) / 2;
        r = Rect{r.left, top, r.left + drawing->width * scale, top + drawing->height * scale};
    }
    Primitive placed;
    placed.kind = PrimitiveKind::Picture;
    placed.points = {{r.left, r.top}, {r.right, r.bottom}};
    // The drawing is shared and not copied, so each further icon of the same name costs one
    // primitive.
    placed.picture = std::move(drawing);
    picture.items.push_back(std::move(placed));
}

// A word-wrapped label's caption with a line break wherever the next word would run past the label's width.
std::string wrappedCaption(const ui::Label& label, double width) {
    std::string out, line;
    // Moves the collected line to the result without a break after it; the caller adds the break,
    // either the caption's own character or a '\n' for a wrap.
    const auto flush = [&] {
        out += line;
        line.clear();
    };
    const std::string& caption = label.caption();
    for (std::size_t at = 0; at < caption.size();) {
        // The caption's own breaks are copied one character at a time. For "\r\n" the second flush
        // finds an empty line and adds nothing, so the pair arrives unchanged.
        if (caption[at] == '\r' || caption[at] == '\n') {
            flush();
            out += caption[at++];
            continue;
        }
        std::size_t end = caption.find_first_of(" \r\n", at);
        if (end == std::string::npos) end = caption.size();
        const std::string word = caption.substr(at, end - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        // The whole candidate line is measured, not the sum of its words. A word that is too wide
        // by itself stays uncut on its own line, and the test for an empty line keeps a break from
        // being put before it.
        if (!line.empty() && ui::screen().textWidth(longer, label.font()) > width) {
            flush();
            out += '\n';
            line = word;
        } else {
            line = longer;
        }
        // Only one space is skipped. In "a  b" the second space yields an empty word, which turns
        // the line into "a " and then "a  b", so repeated spaces within a line survive.
        at = end < caption.size() && caption[end] == ' ' ? end + 1 : end;
    }
    flush();
    return out;
}

// A text is drawn as one line: a caption of several lines ("\r\n" or "\n" between them) becomes one text a line,
// each a line's height below the one before, so that no line break is drawn as a character.
void addLabel(DisplayList& picture, const ui::Label& label) {
    if (label.caption().empty()) return;
    const Rect r = boxOf(label);
    const std::string caption = label.wordWrap() ? wrappedCaption(label, r.right - r.left) : label.caption();
    // Measured only for a caption of several lines: asking the screen's fonts costs more than the rest of a label,
    // and a large network's thousands of one-line labels never need it.
    std::optional<double> lineHeight;
    double top = r.top;
    for (std::size_t start = 0; start <= caption.size();) {
        std::size_t end = caption.find_first_of("\r\n", start);
        if (end == std::string::npos) end = caption.size();
        // An empty line adds no primitive but still moves the next one down: in "A\r\n\r\nB" the
        // text B stands two line heights below A.
        if (end > start) {
            Primitive text;
            text.kind = PrimitiveKind::Text;
            text.text = caption.substr(start, end - start);
            text.font = fontOf(label.font());
            text.textColor = ui::displayedColor(label.foreColor());
            text.points = {{r.left, top}};
            picture.items.push_back(std::move(text));
        }
        if (end >= caption.size()) break;
        // "\r\n" is stepped over as one break and a lone CR or LF as one character; taking the
        // pair as two breaks would double the distance between lines.
        start = end + (caption[end] == '\r' && end + 1 < caption.size() && caption[end + 1] == '\n' ? 2 : 1);
        if (!lineHeight) lineHeight = ui::screen().textHeight("Xg", label.font());
        top += *lineHeight;
    }
}

void addLine(DisplayList& picture, const ui::Line& line) {
    Primitive p;
    p.kind = PrimitiveKind::Line;
    p.points = {{static_cast<double>(line.x1), static_cast<double>(line.y1)},
                {static_cast<double>(line.x2), static_cast<double>(line.y2)}};
    p.pen.color = ui::displayedColor(line.borderColor);
    // Border widths are counted in pixels while the drawing is in twips, so the pen is converted
    // here and likewise for shapes.
    p.pen.width = line.borderWidth * kTwipsPerPixel;
    picture.items.push_back(std::move(p));
}

void addShape(DisplayList& picture, const ui::Shape& shape) {
    const Rect r = boxOf(shape);
    Primitive p;
    const bool oval = shape.shape == ui::vbShapeOval || shape.shape == ui::vbShapeCircle;
    // Ovals and circles become an ellipse filling the control's box, and every shape value not
    // named here is drawn as a plain rectangle.
    p.kind = oval ? PrimitiveKind::Ellipse
                  : (shape.shape == ui::vbShapeRoundedRectangle ? PrimitiveKind::RoundRectangle : PrimitiveKind::Rectangle);
    p.points = {{r.left, r.top}, {r.right, r.bottom}};
    p.pen.color = ui::displayedColor(shape.borderColor);
    p.pen.width = shape.borderWidth * kTwipsPerPixel;
    p.brush.color = ui::displayedColor(shape.fillColor);
    p.brush.style = shape.filled ? kFillSolid : kFillTransparent;
    // The corners take a quarter of the shorter side, so a box of 800 by 400 gets corners of 100
    // both ways.
    if (p.kind == PrimitiveKind::RoundRectangle) p.cornerWidth = p.cornerHeight = std::min(r.width(), r.height()) / 4;
    picture.items.push_back(std::move(p));
}

}  // namespace

// Installs the names used from now on and gives back the ones before, so that a caller can restore
// them. Null installs the names that know no drawing.
std::shared_ptr<PictureNames> setPictureNames(std::shared_ptr<PictureNames> next) {
    if (!next) next = std::make_shared<NoPictureNames>();
    auto previous = state().names;
    state().names = std::move(next);
    // The remembered drawings came from the old names, and the same name may mean another drawing
    // under the new ones.
    state().drawings.clear();
    state().drawingsOf = nullptr;
    return previous;
}

const PictureNames& pictureNames() { return *state().names; }

// Pairs a box with the surface that paints it; a null surface ends the pairing. Neither is kept
// alive by this, so the pairing must end before the box or the surface is destroyed.
void paintBoxWith(const ui::Control& box, const Canvas* surface) {
    if (surface) state().surfaces[&box] = surface;
    else state().surfaces.erase(&box);
}

const Canvas* surfaceOf(const ui::Control& box) {
    const auto it = state().surfaces.find(&box);
    return it == state().surfaces.end() ? nullptr : it->second;
}

namespace {

// Only a PictureBox holds printed text. Each piece keeps its own place and colour, but all take
// the font the box has now.
void appendPrinted(const ui::Control& box, DisplayList& picture) {
    const auto* pictureBox = dynamic_cast<const ui::PictureBox*>(&box);
    if (!pictureBox) return;
    for (const auto& printed : pictureBox->printed()) {
        Primitive text;
        text.kind = PrimitiveKind::Text;
        text.text = printed.text;
        text.font = fontOf(box.font());
        text.textColor = ui::displayedColor(printed.color);
        text.points = {{static_cast<double>(printed.x), static_cast<double>(printed.y)}};
        picture.items.push_back(std::move(text));
    }
}

// Every visible control the box holds, in their stacking order.
std::vector<const ui::Control*> heldInOrder(const ui::Control& box) {
    std::vector<const ui::Control*> held;
    const ui::Form* form = box.form();
    if (!form) return held;
    for (const ui::Control* c : form->controls())
        if (c && c->container() == &box && c->visible()) held.push_back(c);
    // The sort is stable, so controls of equal zOrder keep the order in which the form lists them
    // and do not swap between two paintings.
    std::stable_sort(held.begin(), held.end(), [](const ui::Control* a, const ui::Control* b) { return a->zOrder() < b->zOrder(); });
    return held;
}

// Images and labels draw within their own place; lines and shapes are always drawn.
bool drawnWithinItsPlace(const ui::Control& c) {
    return dynamic_cast<const ui::Image*>(&c) || dynamic_cast<const ui::Label*>(&c);
}

// A control of any other type adds nothing to the drawing, so callers can pass whatever the box
// holds.
void appendControl(DisplayList& picture, const ui::Control& c, const PictureNames& names) {
    if (const auto* image = dynamic_cast<const ui::Image*>(&c)) addImage(picture, *image, names);
    else if (const auto* label = dynamic_cast<const ui::Label*>(&c)) addLabel(picture, *label);
    else if (const auto* line = dynamic_cast<const ui::Line*>(&c)) addLine(picture, *line);
    else if (const auto* shape = dynamic_cast<const ui::Shape*>(&c)) addShape(picture, *shape);
}

// The text printed into the box, then every visible image, label, line and shape it holds, in their stacking order.
void appendHeld(const ui::Control& box, const PictureNames& names, DisplayList& picture, const TwipsArea* within = nullptr) {
    appendPrinted(box, picture);
    // A control is left out only when it lies wholly beyond an edge; one that just touches the
    // edge is still drawn. Without an area nothing is left out.
    auto outside = [within](const ui::Control& c) {
        if (!within || !drawnWithinItsPlace(c)) return false;
        return c.left() > within->right || c.top() > within->bottom || c.left() + c.width() < within->left ||
               c.top() + c.height() < within->top;
    };
    for (const ui::Control* c : heldInOrder(box))
        if (!outside(*c)) appendControl(picture, *c, names);
}

// The background of a surface that has a size of its own, and its visible children over the picture.
DisplayList underLayer(const Canvas& surface) {
    DisplayList under;
    under.width = surface.Width();
    under.height = surface.Height();
    under.background = surface.BackColor();
    under.transparentBackground = surface.BackStyle() == 0;
    if (const auto& background = surface.Picture()) {
        Primitive p;
        p.kind = PrimitiveKind::Image;
        p.points = {{0.0, 0.0}, {background->widthTwips(), background->heightTwips()}};
        p.image = background;
        under.items.push_back(std::move(p));
    }
    return under;
}

void appendChildren(const Canvas& surface, DisplayList& over) {
    for (const auto& child : surface.children()) {
        if (!child->Visible()) continue;
        Primitive p;
        p.kind = PrimitiveKind::Picture;
        p.points = {{child->Left(), child->Top()}, {child->Left() + child->Width(), child->Top() + child->Height()}};
        // A child goes in as a snapshot taken now, so later changes to it show only when the
        // layers are built again.
        p.picture = std::make_shared<DisplayList>(child->snapshot());
        over.items.push_back(std::move(p));
    }
}

// Canvas sizes of zero mean that the surface does not say how large it is, and the layered forms
// depend on that size.
bool hasOwnSize(const Canvas* surface) { return surface && surface->Width() > 0.0 && surface->Height() > 0.0; }

}  // namespace

// A surface replaces the box's own size and colour with those of its snapshot; without one the
// drawing starts as an empty list in the box's size and background colour.
DisplayList BoxPicture(const ui::Control& box, const PictureNames& names) {
    DisplayList picture;
    if (const Canvas* surface = surfaceOf(box)) {
        picture = surface->snapshot();
    } else {
        picture.width = box.width();
        picture.height = box.height();
        picture.background = ui::displayedColor(box.backColor());
    }
    appendHeld(box, names, picture);
    return picture;
}

BoxPictureLayers BoxPictureInLayers(const ui::Control& box, const TwipsArea* within) {
    BoxPictureLayers layers;
    const Canvas* surface = surfaceOf(box);
    if (!hasOwnSize(surface)) {
        // Without a size of its own the picture's extent decides where the background goes: drawn whole.
        layers.under = BoxPicture(box);
        return layers;
    }
    // As Canvas::snapshot puts them: size, colours and background picture, the items, then the visible children.
    layers.under = underLayer(*surface);
    // Points at the surface's own list and copies nothing, so the layers may be used only while
    // the surface lives and its items stay as they are.
    layers.record = &surface->items();
    // The upper layer lies over the items, and a background of its own would hide them.
    layers.over.transparentBackground = true;
    appendChildren(*surface, layers.over);
    appendHeld(box, pictureNames(), layers.over, within);
    return layers;
}

namespace {

// Where an item may draw: its box widened by its pen and, for a text, by the most its line can take (as the raster
// rendering culls it); a text at an angle may draw anywhere (infinite).
Rect reachOf(const Primitive& p) {
    constexpr double kNowhere = std::numeric_limits<double>::quiet_NaN();
    // An item without points has no place. Comparisons with NaN are false, so the grid's left <=
    // right test drops it from both the cells and the list of items found everywhere.
    if (p.points.empty()) return {kNowhere, kNowhere, kNowhere, kNowhere};
    Rect b = p.bounds();
    if (p.kind == PrimitiveKind::Text) {
        if (p.font.angle != 0.0) return {-kInfinity, -kInfinity, kInfinity, kInfinity};
        const double em = p.font.size * kTwipsPerPoint;
        // Each byte of the text is allowed two font sizes of width: five bytes at 10 points widen
        // the box by 100 points to the right and 20 down. Too wide only costs a needless
        // candidate, while too narrow would lose visible text.
        b.right += 2.0 * em * static_cast<double>(p.text.size());
        b.bottom += 2.0 * em;
    }
    // A pixel more than the pen on every side: the renderer's own cull is the exact one.
    const double margin = std::max(p.pen.width, kTwipsPerPixel) + kTwipsPerPixel;
    return {b.left - margin, b.top - margin, b.right + margin, b.bottom + margin};
}

// Turns marked bits into indices in rising order, which is the drawing order again. Clearing the
// lowest set bit each round visits only marked ones: a first word of binary 10100 gives 2, then 4.
void appendMarked(const std::vector<std::uint64_t>& bits, std::size_t count, std::vector<std::uint32_t>& out) {
    for (std::size_t w = 0; w < bits.size(); ++w)
        for (std::uint64_t word = bits[w]; word != 0; word &= word - 1) {
            const std::size_t i = w * 64 + static_cast<std::size_t>(std::countr_zero(word));
            if (i < count) out.push_back(static_cast<std::uint32_t>(i));
        }
}

}  // namespace

// Sorts boxes into square cells in two passes, first counting and then filling, so that all cells
// share one array. Boxes with NaN edges are in no cell, while infinite or very large ones join the
// list that every search returns.
void PlaceGrid::build(const std::vector<Rect>& boxes, const std::vector<std::uint32_t>& always) {
    always_ = always;
    starts_.clear();
    entries_.clear();
    columns_ = rows_ = 0;
    // Starts inside out, so the first finite box sets all four edges. If none does, left stays
    // greater than right and the test below sees that there is no grid to make.
    Rect extent{kInfinity, kInfinity, -kInfinity, -kInfinity};
    for (const Rect& b : boxes) {
        if (!(b.left <= b.right) || !std::isfinite(b.left) || !std::isfinite(b.right) || !std::isfinite(b.top) || !std::isfinite(b.bottom))
            continue;
        extent = {std::min(extent.left, b.left), std::min(extent.top, b.top), std::max(extent.right, b.right), std::max(extent.bottom, b.bottom)};
    }
    if (!(extent.left <= extent.right)) {
        // Without a finite box there are no cells, but boxes reaching to infinity must still be
        // found, so they go to the list for every search.
        for (std::uint32_t i = 0; i < boxes.size(); ++i)
            if (boxes[i].left <= boxes[i].right) always_.push_back(i);
        return;
    }
    // Cells of 64 pixels at least, and at most 256 of them along either side.
    constexpr int kMostCells = 256;
    left_ = extent.left;
    top_ = extent.top;
    // An extent 25,600 pixels wide gives cells of 100 pixels, a small one gets the least size of
    // 64. The + 1 below keeps at least one column and row even when the extent has no width or
    // height.
    cell_ = std::max(64.0 * kTwipsPerPixel, std::max(extent.width(), extent.height()) / kMostCells);
    columns_ = std::min(kMostCells, static_cast<int>(extent.width() / cell_) + 1);
    rows_ = std::min(kMostCells, static_cast<int>(extent.height() / cell_) + 1);
    // An item across many cells (a long pipe) is listed once among those found everywhere.
    constexpr int kMostCellsListed = 64;
    starts_.assign(static_cast<std::size_t>(columns_) * rows_ + 1, 0);
    // Both passes go through this one walk, so they agree on which boxes are listed in cells. Were
    // they to differ, the filling would run past the room that was counted. A first column of -1
    // marks a box meant for every search.
    auto each = [&](auto&& visit) {
        for (std::uint32_t i = 0; i < boxes.size(); ++i) {
            int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
            if (!(boxes[i].left <= boxes[i].right)) continue;
            // A box across 8 by 8 cells is still listed in each of its 64 cells, one across 5 by
            // 13 goes to the common list. So does a box that starts exactly on the far edge of a
            // full grid, as cellsOf gives no cell for it.
            if (!std::isfinite(boxes[i].left) || !std::isfinite(boxes[i].right) || !std::isfinite(boxes[i].top) ||
                !std::isfinite(boxes[i].bottom) || !cellsOf(boxes[i], c1, r1, c2, r2) ||
                (c2 - c1 + 1) * (r2 - r1 + 1) > kMostCellsListed) {
                visit(i, -1, 0, 0, 0);
                continue;
            }
            visit(i, c1, r1, c2, r2);
        }
    };
    each([&](std::uint32_t i, int c1, int r1, int c2, int r2) {
        if (c1 < 0) {
            always_.push_back(i);
            return;
        }
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c) ++starts_[static_cast<std::size_t>(r) * columns_ + c + 1];
    });
    // Counts were written one place further on, so the running sum turns them into starts: cells
    // with 2, 0 and 1 entries give 0, 2, 2, 3, and cell k owns the entries from starts_[k] up to
    // starts_[k + 1].
    for (std::size_t k = 1; k < starts_.size(); ++k) starts_[k] += starts_[k - 1];
    entries_.resize(starts_.back());
    // A separate copy of the starts moves forward as the cells fill, since starts_ itself has to
    // stay as it is for mark.
    std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
    each([&](std::uint32_t i, int c1, int r1, int c2, int r2) {
        if (c1 < 0) return;
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c) entries_[next[static_cast<std::size_t>(r) * columns_ + c]++] = i;
    });
}

// Gives the first and last column and row a box touches, both included and cut to the grid. False,
// with the outputs untouched, means there is no grid or the box lies off it.
bool PlaceGrid::cellsOf(const Rect& box, int& c1, int& r1, int& c2, int& r2) const {
    if (columns_ == 0) return false;
    const double fromLeft = (box.left - left_) / cell_, fromTop = (box.top - top_) / cell_;
    const double toRight = (box.right - left_) / cell_, toBottom = (box.bottom - top_) / cell_;
    if (toRight < 0.0 || toBottom < 0.0 || fromLeft >= columns_ || fromTop >= rows_) return false;
    c1 = std::max(0, static_cast<int>(std::floor(fromLeft)));
    r1 = std::max(0, static_cast<int>(std::floor(fromTop)));
    c2 = std::min(columns_ - 1, static_cast<int>(std::floor(toRight)));
    r2 = std::min(rows_ - 1, static_cast<int>(std::floor(toBottom)));
    return true;
}

// Sets the bit of each candidate for an area. A box listed in several cells sets the same bit
// again, so nothing is found twice. Whole cells are taken, so some candidates may lie outside the
// area.
void PlaceGrid::mark(const Rect& area, std::vector<std::uint64_t>& bits) const {
    auto set = [&](std::uint32_t i) {
        if (i / 64 < bits.size()) bits[i / 64] |= std::uint64_t{1} << (i % 64);
    };
    for (std::uint32_t i : always_) set(i);
    int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
    if (!cellsOf(area, c1, r1, c2, r2)) return;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) {
            const std::size_t k = static_cast<std::size_t>(r) * columns_ + c;
            for (std::uint32_t e = starts_[k]; e < starts_[k + 1]; ++e) set(entries_[e]);
        }
}

// Notes the surface, its item count and its shift as they are now, since layersWithin compares
// with them later. Controls are kept as plain pointers, so the index must be dropped before a held
// control is destroyed.
BoxPlaceIndex::BoxPlaceIndex(const ui::Control& box) {
    const Canvas* surface = surfaceOf(box);
    surface_ = surface;
    if (hasOwnSize(surface)) {
        const std::vector<Primitive>& items = surface->items();
        itemCount_ = items.size();
        shiftX_ = surface->shiftedTwipsX();
        shiftY_ = surface->shiftedTwipsY();
        std::vector<Rect> reach;
        reach.reserve(items.size());
        // Every item gets a box, even one without a place, so that positions in the grid are
        // positions in the surface's item list.
        for (const Primitive& p : items) reach.push_back(reachOf(p));
        items_.build(reach, {});
    }
    held_ = heldInOrder(box);
    std::vector<Rect> places;
    std::vector<std::uint32_t> always;
    places.reserve(held_.size());
    for (std::uint32_t i = 0; i < held_.size(); ++i) {
        const ui::Control& c = *held_[i];
        if (drawnWithinItsPlace(c)) {
            places.push_back(boxOf(c));
        } else {
            constexpr double kNowhere = std::numeric_limits<double>::quiet_NaN();
            // The NaN box keeps the numbering equal to that of held_. The grid passes over it, and
            // the control is found through the always list instead, so it is not listed twice.
            places.push_back({kNowhere, kNowhere, kNowhere, kNowhere});
            always.push_back(i);
        }
    }
    heldPlaces_.build(places, always);
}

// Fills the layers for a part of the view, with the items to draw given as indices into record. On
// false neither layers nor chosen has been touched, and the index no longer fits the surface.
bool BoxPlaceIndex::layersWithin(const ui::Control& box, const TwipsArea& within, BoxPictureLayers& layers,
                                 std::vector<std::uint32_t>& chosen) {
    const Canvas* surface = surfaceOf(box);
    if (surface != surface_ || !hasOwnSize(surface) || surface->items().size() != itemCount_) return false;
    // Everything kept its place against the view: the part asked for, moved back to where the index found things.
    const double dx = surface->shiftedTwipsX() - shiftX_, dy = surface->shiftedTwipsY() - shiftY_;
    // If the drawing has shifted by 300 twips since the index was built, a view from 1000 to 2000
    // is looked up from 700 to 1700. This lets a scrolled view use the index without building it
    // again.
    const Rect area{within.left - dx, within.top - dy, within.right - dx, within.bottom - dy};
    layers.under = underLayer(*surface);
    layers.record = &surface->items();
    chosen.clear();
    // Rounds up to whole words, so 65 items take two. Assigning clears the marks of the previous
    // search while keeping the memory.
    bits_.assign((itemCount_ + 63) / 64, 0);
    items_.mark(area, bits_);
    appendMarked(bits_, itemCount_, chosen);
    // The caller may pass the same layers again, so what an earlier call put here is removed
    // first.
    layers.over = DisplayList{};
    layers.over.transparentBackground = true;
    appendChildren(*surface, layers.over);
    appendPrinted(box, layers.over);
    bits_.assign((held_.size() + 63) / 64, 0);
    heldPlaces_.mark(area, bits_);
    std::vector<std::uint32_t> heldChosen;
    appendMarked(bits_, held_.size(), heldChosen);
    // The indices rise and held_ is sorted by stacking order, so the chosen controls are drawn in
    // the right order without another sort.
    for (std::uint32_t i : heldChosen) appendControl(layers.over, *held_[i], pictureNames());
    return true;
}

DisplayList BoxPicture(const ui::Control& box) { return BoxPicture(box, pictureNames()); }

// Draws one image, line or shape by itself, with its place given beside the drawing; any other
// control gives nullopt. An image whose name has no drawing still gives a result, only without
// items.
std::optional<ControlDrawing> DrawingOfControl(const ui::Control& control, const PictureNames& names) {
    ControlDrawing drawn;
    DisplayList& picture = drawn.picture;
    if (const auto* image = dynamic_cast<const ui::Image*>(&control)) {
        addImage(picture, *image, names);
    } else if (const auto* line = dynamic_cast<const ui::Line*>(&control)) {
        addLine(picture, *line);
    } else if (const auto* shape = dynamic_cast<const ui::Shape*>(&control)) {
        addShape(picture, *shape);
    } else {
        return std::nullopt;
    }
    if (const auto* line = dynamic_cast<const ui::Line*>(&control)) {
        // The ends, with room for the pen on every side.
        const int pen = std::max(1, line->borderWidth) * kTwipsPerPixel;
        // A line may run in any direction, so the smaller end is the left. Ends at 300 and 100
        // give a left of 100 less the pen and a width of 200 plus two pens.
        drawn.left = std::min(line->x1, line->x2) - pen;
        drawn.top = std::min(line->y1, line->y2) - pen;
        drawn.width = std::abs(line->x2 - line->x1) + 2 * pen;
        drawn.height = std::abs(line->y2 - line->y1) + 2 * pen;
    } else {
        drawn.left = control.left();
        drawn.top = control.top();
        drawn.width = control.width();
        drawn.height = control.height();
    }
    // The items were made in the container's coordinates and are moved so that the drawing starts
    // at 0, 0. Only the points of the outer items move; a shared icon drawing inside one is left
    // alone.
    for (Primitive& item : picture.items)
        for (auto& point : item.points) {
            point.x -= drawn.left;
            point.y -= drawn.top;
        }
    picture.width = drawn.width;
    picture.height = drawn.height;
    // The control is drawn on the colour of what lies behind it: its container, else its form,
    // else the button face when it has neither.
    const ui::Control* behind = control.container() ? control.container() : control.form();
    picture.background = ui::displayedColor(behind ? behind->backColor() : ui::vbButtonFace);
    return drawn;
}

// A cheap number to compare, made without looking at any control. The first count is not tied to
// this box, so changes elsewhere can move it as well.
std::uint64_t BoxChangeCount(const ui::Control& box) {
    const Canvas* surface = surfaceOf(box);
    return ui::Observable::changeCount() + (surface ? surface->changeCount() : 0);
}

namespace {

// A whole word folded in at a time (a multiply and a shift mix it), and a text through the library's hash: the
// signature is taken over tens of thousands of controls on every scroll, and byte-wise hashing was most of its cost.
struct Signature {
    std::uint64_t value = 1469598103934665603ull;
    void add(std::uint64_t v) {
        value = (value ^ v) * 0x9E3779B97F4A7C15ull;
        value ^= value >> 29;
    }
    void add(const std::string& text) {
        // The length goes in ahead of the hash, so texts of different length differ in what is
        // folded in even if their hashes were equal.
        add(text.size());
        add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(text)));
    }
};

}  // namespace

// Folds what the box shows into one number without building any drawing. Controls are taken in the
// form's order and not sorted, which is why each one's zOrder is folded in as well.
std::uint64_t BoxPictureSignature(const ui::Control& box) {
    Signature sig;
    const Canvas* surface = surfaceOf(box);
    sig.add(reinterpret_cast<std::uintptr_t>(surface));
    if (surface) {
        // With a surface the size and background come from it, so its change count stands for them
        // and the box's own values are left out.
        sig.add(pictureChangeCount(*surface));
    } else {
        sig.add(static_cast<std::uint64_t>(box.width()));
        sig.add(static_cast<std::uint64_t>(box.height()));
        sig.add(static_cast<std::uint64_t>(box.backColor()));
    }
    // What stands on the box is taken where it stands against the surface's drawing: when the view moved the drawing
    // and nothing else moved, the signature changes, since a screen moving its pixels would move the rest too.
    const std::int64_t shiftX = surface ? static_cast<std::int64_t>(std::llround(surface->shiftedTwipsX())) : 0;
    const std::int64_t shiftY = surface ? static_cast<std::int64_t>(std::llround(surface->shiftedTwipsY())) : 0;
    auto place = [&](std::int64_t x, std::int64_t y) {
        // With a shift of 300 a control at 500 counts as 200, and still does when both have moved
        // on by 300. The x fills the upper half and y the lower; making y a 32-bit value keeps a
        // negative one from spilling into the upper half.
        sig.add(static_cast<std::uint64_t>(x - shiftX) << 32 ^ static_cast<std::uint32_t>(y - shiftY));
    };
    if (const auto* pictureBox = dynamic_cast<const ui::PictureBox*>(&box)) {
        sig.add(pictureBox->printed().size());
        for (const auto& printed : pictureBox->printed()) {
            sig.add(printed.text);
            place(printed.x, printed.y);
        }
        sig.add(box.font().name);
        sig.add(static_cast<std::uint64_t>(box.font().size * 100));
    }
    // The same picture name can lead to another drawing under other names, so the installed names
    // are part of the signature.
    sig.add(reinterpret_cast<std::uintptr_t>(state().names.get()));
    const ui::Form* form = box.form();
    if (!form) return sig.value;
    for (const ui::Control* c : form->controls()) {
        if (!c || c->container() != &box || !c->visible()) continue;
        sig.add(reinterpret_cast<std::uintptr_t>(c));
        place(c->left(), c->top());
        sig.add(static_cast<std::uint64_t>(c->width()) << 32 ^ static_cast<std::uint32_t>(c->height()));
        sig.add(static_cast<std::uint64_t>(c->zOrder()));
        if (const auto* image = dynamic_cast<const ui::Image*>(c)) {
            sig.add(image->picture());
        } else if (const auto* label = dynamic_cast<const ui::Label*>(c)) {
            sig.add(label->caption());
            sig.add(static_cast<std::uint64_t>(label->foreColor()));
            sig.add(label->font().name);
            // The size is kept in hundredths, so 8.25 counts as 825, and is moved up by eight bits
            // to leave the low ones free for bold, italic and underline.
            sig.add(static_cast<std::uint64_t>(label->font().size * 100) << 8 | (label->font().bold ? 1 : 0) |
                    (label->font().italic ? 2 : 0) | (label->font().underline ? 4 : 0));
        } else if (const auto* line = dynamic_cast<const ui::Line*>(c)) {
            // The ends are taken relative to the shift like the control's corner, so a line that
            // moves along with the drawing leaves the signature unchanged.
            place(line->x1, line->y1);
            place(line->x2, line->y2);
            sig.add(static_cast<std::uint64_t>(line->borderColor) << 8 ^ static_cast<std::uint64_t>(line->borderWidth));
        } else if (const auto* shape = dynamic_cast<const ui::Shape*>(c)) {
            sig.add(static_cast<std::uint64_t>(shape->shape) << 40 ^ static_cast<std::uint64_t>(shape->borderColor) << 8 ^
                    static_cast<std::uint64_t>(shape->borderWidth));
            sig.add(static_cast<std::uint64_t>(shape->fillColor) << 1 | (shape->filled ? 1 : 0));
        }
    }
    return sig.value;
}

// Remembers the control by address only. It has to be switched off before the control is
// destroyed, or a later control at that address would count as dragged; switching off one that was
// never on does nothing.
void dragAutomatically(const ui::Control& control, bool on) {
    if (on) state().draggedAutomatically.insert(&control);
    else state().draggedAutomatically.erase(&control);
}

bool isDraggedAutomatically(const ui::Control& control) { return state().draggedAutomatically.count(&control) > 0; }

}  // namespace platform::canvas
