// The picture a box shows, made of its surface and the small controls on it.
#include "platform/canvas/BoxPicture.h"

#include "platform/canvas/BoxPictureLayers.h"
#include "platform/canvas/DrawControl.h"
#include "platform/canvas/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/SystemColors.h"
#include "platform/ui/TextBox.h"

namespace platform::canvas {

namespace {

class NoPictureNames : public PictureNames {
public:
    std::optional<DisplayList> drawing(const std::string&) const override { return std::nullopt; }
};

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
    if (installed) s.drawings.emplace(name, made);
    return made;
}

void addImage(DisplayList& picture, const ui::Image& image, const PictureNames& names) {
    std::shared_ptr<const DisplayList> drawing = drawingOf(image.picture(), names);
    if (!drawing) return;
    const Rect r = boxOf(image);
    Primitive placed;
    placed.kind = PrimitiveKind::Picture;
    placed.points = {{r.left, r.top}, {r.right, r.bottom}};
    placed.picture = std::move(drawing);
    picture.items.push_back(std::move(placed));
}

void addLabel(DisplayList& picture, const ui::Label& label) {
    if (label.caption().empty()) return;
    const Rect r = boxOf(label);
    Primitive text;
    text.kind = PrimitiveKind::Text;
    text.text = label.caption();
    text.font = fontOf(label.font());
    text.textColor = ui::displayedColor(label.foreColor());
    text.points = {{r.left, r.top}};
    picture.items.push_back(std::move(text));
}

void addLine(DisplayList& picture, const ui::Line& line) {
    Primitive p;
    p.kind = PrimitiveKind::Line;
    p.points = {{static_cast<double>(line.x1), static_cast<double>(line.y1)},
                {static_cast<double>(line.x2), static_cast<double>(line.y2)}};
    p.pen.color = ui::displayedColor(line.borderColor);
    p.pen.width = line.borderWidth * kTwipsPerPixel;
    picture.items.push_back(std::move(p));
}

void addShape(DisplayList& picture, const ui::Shape& shape) {
    const Rect r = boxOf(shape);
    Primitive p;
    const bool oval = shape.shape == ui::vbShapeOval || shape.shape == ui::vbShapeCircle;
    p.kind = oval ? PrimitiveKind::Ellipse
                  : (shape.shape == ui::vbShapeRoundedRectangle ? PrimitiveKind::RoundRectangle : PrimitiveKind::Rectangle);
    p.points = {{r.left, r.top}, {r.right, r.bottom}};
    p.pen.color = ui::displayedColor(shape.borderColor);
    p.pen.width = shape.borderWidth * kTwipsPerPixel;
    p.brush.color = ui::displayedColor(shape.fillColor);
    p.brush.style = shape.filled ? kFillSolid : kFillTransparent;
    if (p.kind == PrimitiveKind::RoundRectangle) p.cornerWidth = p.cornerHeight = std::min(r.width(), r.height()) / 4;
    picture.items.push_back(std::move(p));
}

}  // namespace

std::shared_ptr<PictureNames> setPictureNames(std::shared_ptr<PictureNames> next) {
    if (!next) next = std::make_shared<NoPictureNames>();
    auto previous = state().names;
    state().names = std::move(next);
    state().drawings.clear();
    state().drawingsOf = nullptr;
    return previous;
}

const PictureNames& pictureNames() { return *state().names; }

void paintBoxWith(const ui::Control& box, const Canvas* surface) {
    if (surface) state().surfaces[&box] = surface;
    else state().surfaces.erase(&box);
}

const Canvas* surfaceOf(const ui::Control& box) {
    const auto it = state().surfaces.find(&box);
    return it == state().surfaces.end() ? nullptr : it->second;
}

namespace {

// The text printed into the box, then every visible image, label, line and shape it holds, in their stacking order.
void appendHeld(const ui::Control& box, const PictureNames& names, DisplayList& picture, const TwipsArea* within = nullptr) {
    if (const auto* pictureBox = dynamic_cast<const ui::PictureBox*>(&box)) {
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
    const ui::Form* form = box.form();
    if (!form) return;
    std::vector<const ui::Control*> held;
    // Images and labels draw within their own place; lines and shapes are always drawn.
    auto outside = [within](const ui::Control& c) {
        if (!within || (!dynamic_cast<const ui::Image*>(&c) && !dynamic_cast<const ui::Label*>(&c))) return false;
        return c.left() > within->right || c.top() > within->bottom || c.left() + c.width() < within->left ||
               c.top() + c.height() < within->top;
    };
    for (const ui::Control* c : form->controls())
        if (c && c->container() == &box && c->visible() && !outside(*c)) held.push_back(c);
    std::stable_sort(held.begin(), held.end(), [](const ui::Control* a, const ui::Control* b) { return a->zOrder() < b->zOrder(); });
    for (const ui::Control* c : held) {
        if (const auto* image = dynamic_cast<const ui::Image*>(c)) addImage(picture, *image, names);
        else if (const auto* label = dynamic_cast<const ui::Label*>(c)) addLabel(picture, *label);
        else if (const auto* line = dynamic_cast<const ui::Line*>(c)) addLine(picture, *line);
        else if (const auto* shape = dynamic_cast<const ui::Shape*>(c)) addShape(picture, *shape);
    }
}

}  // namespace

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
    if (!surface || !(surface->Width() > 0.0 && surface->Height() > 0.0)) {
        // Without a size of its own the picture's extent decides where the background goes: drawn whole.
        layers.under = BoxPicture(box);
        return layers;
    }
    // As Canvas::snapshot puts them: size, colours and background picture, the items, then the visible children.
    DisplayList& under = layers.under;
    under.width = surface->Width();
    under.height = surface->Height();
    under.background = surface->BackColor();
    under.transparentBackground = surface->BackStyle() == 0;
    if (const auto& background = surface->Picture()) {
        Primitive p;
        p.kind = PrimitiveKind::Image;
        p.points = {{0.0, 0.0}, {background->widthTwips(), background->heightTwips()}};
        p.image = background;
        under.items.push_back(std::move(p));
    }
    layers.record = &surface->items();
    layers.over.transparentBackground = true;
    for (const auto& child : surface->children()) {
        if (!child->Visible()) continue;
        Primitive p;
        p.kind = PrimitiveKind::Picture;
        p.points = {{child->Left(), child->Top()}, {child->Left() + child->Width(), child->Top() + child->Height()}};
        p.picture = std::make_shared<DisplayList>(child->snapshot());
        layers.over.items.push_back(std::move(p));
    }
    appendHeld(box, pictureNames(), layers.over, within);
    return layers;
}

DisplayList BoxPicture(const ui::Control& box) { return BoxPicture(box, pictureNames()); }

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
    for (Primitive& item : picture.items)
        for (auto& point : item.points) {
            point.x -= drawn.left;
            point.y -= drawn.top;
        }
    picture.width = drawn.width;
    picture.height = drawn.height;
    const ui::Control* behind = control.container() ? control.container() : control.form();
    picture.background = ui::displayedColor(behind ? behind->backColor() : ui::vbButtonFace);
    return drawn;
}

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
        add(text.size());
        add(static_cast<std::uint64_t>(std::hash<std::string_view>{}(text)));
    }
};

}  // namespace

std::uint64_t BoxPictureSignature(const ui::Control& box) {
    Signature sig;
    const Canvas* surface = surfaceOf(box);
    sig.add(reinterpret_cast<std::uintptr_t>(surface));
    if (surface) {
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
            sig.add(static_cast<std::uint64_t>(label->font().size * 100) << 8 | (label->font().bold ? 1 : 0) |
                    (label->font().italic ? 2 : 0) | (label->font().underline ? 4 : 0));
        } else if (const auto* line = dynamic_cast<const ui::Line*>(c)) {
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

void dragAutomatically(const ui::Control& control, bool on) {
    if (on) state().draggedAutomatically.insert(&control);
    else state().draggedAutomatically.erase(&control);
}

bool isDraggedAutomatically(const ui::Control& control) { return state().draggedAutomatically.count(&control) > 0; }

}  // namespace platform::canvas
