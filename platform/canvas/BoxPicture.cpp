// The picture a box shows, made of its surface and the small controls on it.
#include "platform/canvas/BoxPicture.h"

#include <algorithm>
#include <map>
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

void addImage(DisplayList& picture, const ui::Image& image, const PictureNames& names) {
    std::optional<DisplayList> drawing = names.drawing(image.picture());
    if (!drawing) return;
    const Rect r = boxOf(image);
    Primitive placed;
    placed.kind = PrimitiveKind::Picture;
    placed.points = {{r.left, r.top}, {r.right, r.bottom}};
    placed.picture = std::make_shared<const DisplayList>(std::move(*drawing));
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

DisplayList BoxPicture(const ui::Control& box, const PictureNames& names) {
    DisplayList picture;
    if (const Canvas* surface = surfaceOf(box)) {
        picture = surface->snapshot();
    } else {
        picture.width = box.width();
        picture.height = box.height();
        picture.background = ui::displayedColor(box.backColor());
    }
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
    if (!form) return picture;
    std::vector<const ui::Control*> held;
    for (const ui::Control* c : form->controls())
        if (c && c->container() == &box && c->visible()) held.push_back(c);
    std::stable_sort(held.begin(), held.end(), [](const ui::Control* a, const ui::Control* b) { return a->zOrder() < b->zOrder(); });
    for (const ui::Control* c : held) {
        if (const auto* image = dynamic_cast<const ui::Image*>(c)) addImage(picture, *image, names);
        else if (const auto* label = dynamic_cast<const ui::Label*>(c)) addLabel(picture, *label);
        else if (const auto* line = dynamic_cast<const ui::Line*>(c)) addLine(picture, *line);
        else if (const auto* shape = dynamic_cast<const ui::Shape*>(c)) addShape(picture, *shape);
    }
    return picture;
}

DisplayList BoxPicture(const ui::Control& box) { return BoxPicture(box, pictureNames()); }

std::uint64_t BoxChangeCount(const ui::Control& box) {
    const Canvas* surface = surfaceOf(box);
    return ui::Observable::changeCount() + (surface ? surface->changeCount() : 0);
}

}  // namespace platform::canvas
