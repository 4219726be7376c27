// The layout of controls that declare none (in their order of declaration), and when a form is laid out.
#include "platform/ui/Layout.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabHeader.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>

namespace platform::ui {

using namespace spacing;

namespace {

std::string lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The place of a command button in the row that closes a dialog (OK, Cancel, Help in that order); -1 for any
// other button.
int closingRank(const Control& control) {
    const auto* button = dynamic_cast<const CommandButton*>(&control);
    if (!button) return -1;
    std::string key = lower(button->name());
    if (const auto cut = key.find('_'); cut != std::string::npos) key = key.substr(cut + 1);
    else if (key.rfind("cmd", 0) == 0 || key.rfind("btn", 0) == 0) key = key.substr(3);
    std::string caption = lower(shownCaption(button->caption()));
    for (const std::string& word : {key, caption}) {
        if (word == "ok" || word == "yes" || word == "done") return 0;
        if (word == "apply" || word == "no") return 1;
        if (word == "cancel" || word == "close") return 2;
        if (word == "help") return 3;
    }
    return -1;
}

bool isUnitList(const Control* control) {
    return control && dynamic_cast<const ComboBox*>(control) && lower(control->name()).find("unit") != std::string::npos;
}

bool isValueField(const Control* control) {
    if (!control) return false;
    if (const auto* box = dynamic_cast<const TextBox*>(control)) return !box->multiLine();
    return dynamic_cast<const ComboBox*>(control) != nullptr;
}

// The controls a container holds (on one tab of a tab dialog), in their order of declaration.
std::vector<Control*> childrenOf(const Form& form, const Control* container, int tab) {
    std::vector<Control*> children;
    const auto* dialog = dynamic_cast<const TabDialog*>(container);
    for (Control* c : form.controls()) {
        if (!c || c == &form || c->container() != container || takesNoRoom(*c)) continue;
        // A control in a tab dialog but on no tab of it stands on the first page.
        if (dialog && dialog->tabOf(*c) != tab && !(tab == 0 && dialog->tabOf(*c) < 0)) continue;
        children.push_back(c);
    }
    return children;
}

Size extentOfPlaced(const std::vector<Control*>& children) {
    Size extent;
    for (const Control* c : children)
        if (!atDefaultRectangle(*c)) {
            extent.width = std::max(extent.width, c->left() + c->width());
            extent.height = std::max(extent.height, c->top() + c->height());
        }
    return extent;
}

LayoutNode content(Form& form, Control* container, int tab, int heightLimit, std::vector<CommandButton*>* closing);

void putFoldersOnTheirTabs(Form& form);

// A frame or tab dialog with its unplaced controls in order.
LayoutNode containerNode(Form& form, Control& container, int heightLimit) {
    if (auto* dialog = dynamic_cast<TabDialog*>(&container)) {
        std::vector<LayoutNode> pages;
        for (int t = 0; t < dialog->tabs(); ++t) pages.push_back(content(form, dialog, t, kLargestFormHeight - 4800, nullptr));
        return tabs(*dialog, std::move(pages));
    }
    LayoutNode node;
    node.kind = LayoutNode::Kind::Frame;
    node.control = &container;
    // A frame as tall as a page wraps its own controls into columns.
    node.children.push_back(content(form, &container, -1, heightLimit > 0 ? heightLimit - kFrameCaption - kMargin : 0, nullptr));
    node.growX = true;
    return node;
}

// The unplaced controls in their order, joined where they belong together.
std::vector<LayoutNode> sequence(Form& form, const std::vector<Control*>& unplaced, int heightLimit,
                                 std::vector<CommandButton*>* closing) {
    std::vector<LayoutNode> items;
    auto at = [&](std::size_t i) -> Control* { return i < unplaced.size() ? unplaced[i] : nullptr; };
    for (std::size_t i = 0; i < unplaced.size(); ++i) {
        Control* c = unplaced[i];
        if (closing && closingRank(*c) >= 0) {
            closing->push_back(static_cast<CommandButton*>(c));
            continue;
        }
        if (dynamic_cast<Label*>(c) && isValueField(at(i + 1))) {
            Control* units = isUnitList(at(i + 2)) ? at(i + 2) : nullptr;
            items.push_back(field(*c, *at(i + 1), units));
            i += units ? 2 : 1;
            continue;
        }
        if ((dynamic_cast<TextBox*>(c) || dynamic_cast<CheckBox*>(c) || dynamic_cast<OptionButton*>(c)) &&
            (isUnitList(at(i + 1)) || (!dynamic_cast<TextBox*>(c) && isValueField(at(i + 1))))) {
            std::vector<LayoutNode> line{item(*c), item(*at(i + 1))};
            ++i;
            if (isUnitList(at(i + 1)) && !isUnitList(c)) line.push_back(item(*at(++i)));
            items.push_back(row(std::move(line)));
            continue;
        }
        if (dynamic_cast<CommandButton*>(c)) {
            std::vector<LayoutNode> line{item(*c)};
            while (line.size() < 4 && dynamic_cast<CommandButton*>(at(i + 1)) && !(closing && closingRank(*at(i + 1)) >= 0))
                line.push_back(item(*at(++i)));
            items.push_back(line.size() == 1 ? std::move(line.front()) : row(std::move(line)));
            continue;
        }
        if (dynamic_cast<Frame*>(c) || dynamic_cast<TabDialog*>(c)) {
            items.push_back(containerNode(form, *c, heightLimit));
            continue;
        }
        items.push_back(item(*c));
    }
    return items;
}

// Columns of at most the height, side by side.
std::vector<std::vector<LayoutNode*>> columnsOf(std::vector<LayoutNode>& items, const std::vector<int>& heights, int limit) {
    std::vector<std::vector<LayoutNode*>> columns(1);
    int height = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const int h = heights[i];
        if (h == 0 && height == 0 && !columns.back().empty()) {
            columns.back().push_back(&items[i]);
            continue;
        }
        if (height > 0 && height + kGap + h > limit) {
            columns.emplace_back();
            height = 0;
        }
        height += (height > 0 ? kGap : 0) + h;
        columns.back().push_back(&items[i]);
    }
    return columns;
}

// Columns side by side where one column would be taller than the limit; where that makes the columns wider than
// a form may be, the columns are let grow taller, up to the height a form may have.
std::vector<LayoutNode> wrapped(std::vector<LayoutNode> items, int heightLimit) {
    if (heightLimit <= 0) return items;
    std::vector<int> heights, widths;
    for (auto& node : items) {
        const Size s = measureLayout(node);
        heights.push_back(s.height);
        widths.push_back(s.width);
    }
    std::vector<std::vector<LayoutNode*>> columns;
    for (int limit = heightLimit;; limit += 600) {
        columns = columnsOf(items, heights, limit);
        int width = 0;
        for (const auto& list : columns) {
            int widest = 0;
            for (LayoutNode* node : list) widest = std::max(widest, widths[static_cast<std::size_t>(node - items.data())]);
            width += widest + kGap;
        }
        if (columns.size() == 1 || width <= kLargestFormWidth - 1200 || limit >= kLargestFormHeight - 2400) break;
    }
    if (columns.size() == 1) return items;
    std::vector<LayoutNode> side;
    for (auto& list : columns) {
        std::vector<LayoutNode> nodes;
        for (LayoutNode* node : list) nodes.push_back(std::move(*node));
        LayoutNode col = column(std::move(nodes));
        col.growX = false;
        side.push_back(std::move(col));
    }
    return {row(std::move(side))};
}

LayoutNode content(Form& form, Control* container, int tab, int heightLimit, std::vector<CommandButton*>* closing) {
    const std::vector<Control*> children = childrenOf(form, container, tab);
    std::vector<Control*> unplaced;
    for (Control* c : children)
        if (atDefaultRectangle(*c)) unplaced.push_back(c);
    std::vector<LayoutNode> items = wrapped(sequence(form, unplaced, heightLimit, closing), heightLimit);
    const Size placed = extentOfPlaced(children);
    // The placed controls keep their place; the others go below them.
    if (placed.height > 0) items.insert(items.begin(), space(placed.width, placed.height));
    return column(std::move(items));
}

// The automatic layout of a placed frame or tab dialog, from its corner.
struct Inside {
    Control* container;
    LayoutNode node;
    int left, top;
};

struct FormLayout {
    std::optional<LayoutNode> declared;
    std::optional<LayoutNode> automatic;
    std::vector<Inside> inside;
    bool resizing = false;
    bool listening = false;
    bool mayResize = true;
    bool done = false;
    // The size the layout gave the form: a form its own code sized since keeps that size.
    int givenWidth = 0, givenHeight = 0;
};

std::map<const Form*, FormLayout>& layouts() {
    // Kept to the end of the program: forms held in static storage are destroyed after every ordinary static.
    static auto* all = new std::map<const Form*, FormLayout>;
    return *all;
}

int borderWidth(const Form& form) { return form.width() - form.scaleWidth(); }
int borderHeight(const Form& form) { return form.height() - form.scaleHeight(); }

// Up to whole pixels: the window on screen is sized in pixels and tells the form its size back in them, and a size
// that came back smaller would read as the person's own, the form then kept narrower than its controls.
int wholePixels(int twips, int twipsPerPixel) {
    const int pixel = std::max(1, twipsPerPixel);
    return (twips + pixel - 1) / pixel * pixel;
}

void fitForm(Form& form, Size content, bool exactly) {
    const int width = wholePixels(content.width + 2 * kMargin + borderWidth(form), screen().twipsPerPixelX());
    const int height = wholePixels(content.height + 2 * kMargin + borderHeight(form), screen().twipsPerPixelY());
    if (exactly || width > form.width()) form.setWidth(width);
    if (exactly || height > form.height()) form.setHeight(height);
}

// Lays out the unplaced controls inside a placed frame or tab dialog and grows it to hold them.
void layOutInside(Form& form, Control& container, std::vector<Inside>& kept) {
    if (auto* dialog = dynamic_cast<TabDialog*>(&container)) {
        for (int t = 0; t < dialog->tabs(); ++t) {
            bool any = false;
            for (Control* c : childrenOf(form, dialog, t)) any = any || atDefaultRectangle(*c);
            if (!any) continue;
            LayoutNode page = content(form, dialog, t, kLargestFormHeight - 4200, nullptr);
            const Size s = measureLayout(page);
            placeLayout(page, dialog, kMargin, tabHeader() + kMargin, s.width, s.height);
            dialog->setWidth(std::max(dialog->width(), s.width + 2 * kMargin));
            dialog->setHeight(std::max(dialog->height(), s.height + tabHeader() + 2 * kMargin));
            kept.push_back({dialog, std::move(page), kMargin, tabHeader() + kMargin});
        }
        return;
    }
    bool any = false;
    for (Control* c : childrenOf(form, &container, -1)) any = any || atDefaultRectangle(*c);
    if (!any) return;
    LayoutNode inner = content(form, &container, -1, 0, nullptr);
    const Size s = measureLayout(inner);
    const auto* frame = dynamic_cast<const Frame*>(&container);
    const int top = frame && !frame->caption().empty() ? kFrameCaption : kMargin;
    placeLayout(inner, &container, kMargin, top, s.width, s.height);
    container.setWidth(std::max(container.width(), s.width + 2 * kMargin));
    container.setHeight(std::max(container.height(), s.height + top + kMargin));
    kept.push_back({&container, std::move(inner), kMargin, top});
}

int depth(const Control& control) {
    int d = 0;
    for (const Control* c = control.container(); c; c = c->container()) ++d;
    return d;
}

void controlsOf(const LayoutNode& node, std::vector<Control*>& out) {
    for (Control* c : {node.control, node.label, node.units})
        if (c) out.push_back(c);
    for (const auto& child : node.children) controlsOf(child, out);
}

void placeRoot(Form& form, FormLayout& layout);

// Lays the form out again at its size, as when it is resized.
void reflow(Form& form) {
    auto found = layouts().find(&form);
    if (found == layouts().end() || found->second.resizing) return;
    FormLayout& layout = found->second;
    if (form.width() != layout.givenWidth || form.height() != layout.givenHeight) layout.mayResize = false;
    layout.resizing = true;
    // A dialog grows to show what was opened in it; the person's own size is kept when it is larger.
    if (layout.mayResize && (layout.declared || layout.automatic)) {
        Size needed;
        for (auto* root : {layout.declared ? &*layout.declared : nullptr, layout.automatic ? &*layout.automatic : nullptr})
            if (root) {
                const Size s = measureLayout(*root);
                needed.width = std::max(needed.width, s.width);
                needed.height = std::max(needed.height, s.height);
            }
        fitForm(form, needed, false);
        layout.givenWidth = form.width();
        layout.givenHeight = form.height();
    }
    placeRoot(form, layout);
    layout.resizing = false;
}

// A control shown or hidden opens or closes the room it takes.
void watchVisibility(Form& form, FormLayout& layout) {
    std::vector<Control*> laid;
    if (layout.declared) controlsOf(*layout.declared, laid);
    if (layout.automatic) controlsOf(*layout.automatic, laid);
    for (const Inside& in : layout.inside) controlsOf(in.node, laid);
    std::sort(laid.begin(), laid.end());
    laid.erase(std::unique(laid.begin(), laid.end()), laid.end());
    for (Control* c : laid)
        c->subscribe([&form](const Change& change) {
            if (change.property == "Visible") reflow(form);
        });
}

void placeRoot(Form& form, FormLayout& layout) {
    for (Inside& in : layout.inside) {
        const Size s = measureLayout(in.node);
        placeLayout(in.node, in.container, in.left, in.top, s.width, s.height);
    }
    const int w = form.scaleWidth() - 2 * kMargin, h = form.scaleHeight() - 2 * kMargin;
    if (layout.declared) {
        const Size s = measureLayout(*layout.declared);
        placeLayout(*layout.declared, nullptr, kMargin, kMargin, std::max(w, s.width), layout.automatic ? s.height : std::max(h, s.height));
    }
    if (layout.automatic) {
        const Size s = measureLayout(*layout.automatic);
        placeLayout(*layout.automatic, nullptr, kMargin, kMargin, std::max(w, s.width), std::max(h, s.height));
    }
}

}  // namespace

LayoutNode automaticContainer(Control& container, int heightLimit) {
    if (dynamic_cast<TabDialog*>(&container)) putFoldersOnTheirTabs(*container.form());
    return containerNode(*container.form(), container, heightLimit);
}

LayoutNode automaticLayout(Form& form, Control* container, int heightLimit) {
    std::vector<CommandButton*> closing;
    LayoutNode body = content(form, container, -1, heightLimit, container ? nullptr : &closing);
    if (closing.empty()) return body;
    std::stable_sort(closing.begin(), closing.end(),
                     [](const CommandButton* a, const CommandButton* b) { return closingRank(*a) < closingRank(*b); });
    body.growY = true;
    return column({std::move(body), buttons(std::move(closing))});
}

Size layOutUnplaced(Form& form, Control* container) {
    if (container) {
        layOutInside(form, *container, layouts()[&form].inside);
        return {container->width(), container->height()};
    }
    LayoutNode root = automaticLayout(form, nullptr, kLargestFormHeight - 2400);
    const Size s = measureLayout(root);
    placeLayout(root, nullptr, kMargin, kMargin, s.width, s.height);
    return s;
}

void declareLayout(Form& form, LayoutNode root) { layouts()[&form].declared = std::move(root); }

bool hasDeclaredLayout(const Form& form) {
    const auto found = layouts().find(&form);
    return found != layouts().end() && found->second.declared.has_value();
}

namespace {

// A tab dialog's folder frames (the frames of one control array in it, by index) hold the pages: each is put on
// the tab of its index, so that the page of the current tab is the one seen.
void putFoldersOnTheirTabs(Form& form) {
    for (Control* c : form.controls()) {
        auto* frame = dynamic_cast<Frame*>(c);
        auto* dialog = frame ? dynamic_cast<TabDialog*>(frame->container()) : nullptr;
        if (dialog && frame->index() >= 0 && frame->index() < dialog->tabs() && dialog->tabOf(*frame) < 0)
            dialog->placeOnTab(*frame, frame->index());
    }
}

bool sameTab(const Control& a, const Control& b) {
    const auto* dialog = dynamic_cast<const TabDialog*>(a.container());
    return !dialog || dialog->tabOf(a) == dialog->tabOf(b);
}

bool overlapping(const Control& a, int left, int top, int width, int height) {
    return a.left() < left + width && left < a.left() + a.width() && a.top() < top + height && top < a.top() + a.height();
}

// Captions are measured in the screen's font, which the forms' own sizes did not know: a caption that does not fit
// its control widens it where the room beside it is free.
void widenClippedCaptions(Form& form) {
    for (Control* c : form.controls()) {
        // Buttons keep the places their form arranged (centred rows of buttons).
        if (!c || c == &form || takesNoRoom(*c) || dynamic_cast<PictureBox*>(c->container()) ||
            dynamic_cast<CommandButton*>(c))
            continue;
        const int room = captionRoom(*c);
        if (room <= c->width()) continue;
        if (const auto* label = dynamic_cast<Label*>(c); label && label->wordWrap() && c->height() >= 510) continue;
        const Control* box = c->container();
        const int limit = box ? box->width() : form.scaleWidth();
        if (c->left() + room > limit) continue;
        bool free = true;
        for (Control* other : form.controls()) {
            if (!other || other == c || other->container() != c->container() || takesNoRoom(*other) || !sameTab(*c, *other))
                continue;
            if (overlapping(*other, c->left(), c->top(), room, c->height()) &&
                !overlapping(*other, c->left(), c->top(), c->width(), c->height())) {
                free = false;
                break;
            }
        }
        if (free) c->setWidth(room);
    }
}

// A picture on a command button stands at its left, as tall as the button's face.
void placePicturesOnButtons(Form& form) {
    for (Control* c : form.controls()) {
        auto* button = c ? dynamic_cast<CommandButton*>(c->container()) : nullptr;
        if (!button || !atDefaultRectangle(*c)) continue;
        const int side = std::max(15, std::min(button->height(), button->width()) - 120);
        c->Move(60, (button->height() - side) / 2, side, side);
    }
}

}  // namespace

void layOut(Form& form, bool mayResize) {
    putFoldersOnTheirTabs(form);
    FormLayout& layout = layouts()[&form];
    // A form that chose its own size keeps it; a declared layout sizes its form.
    const bool sizedItself = form.width() != 4800 || form.height() != 3600;
    mayResize = mayResize && (layout.declared || !sizedItself);
    layout.mayResize = mayResize;
    bool anyPlacedAtRoot = false;
    for (Control* c : childrenOf(form, nullptr, -1)) anyPlacedAtRoot = anyPlacedAtRoot || !atDefaultRectangle(*c);

    Size needed;
    if (layout.declared) {
        needed = measureLayout(*layout.declared);
        placeLayout(*layout.declared, nullptr, kMargin, kMargin, needed.width, needed.height);
    }
    // Placed frames and tab dialogs first, innermost first, so that each has its final size before its own
    // container is laid out.
    std::vector<Control*> containers;
    for (Control* c : form.controls())
        if (c && c != &form && !atDefaultRectangle(*c) && (dynamic_cast<Frame*>(c) || dynamic_cast<TabDialog*>(c)))
            containers.push_back(c);
    std::stable_sort(containers.begin(), containers.end(), [](Control* a, Control* b) { return depth(*a) > depth(*b); });
    for (Control* c : containers) layOutInside(form, *c, layout.inside);

    bool anyUnplaced = false;
    for (Control* c : childrenOf(form, nullptr, -1)) anyUnplaced = anyUnplaced || atDefaultRectangle(*c);
    if (anyUnplaced) {
        layout.automatic = automaticLayout(form, nullptr, kLargestFormHeight - 2400);
        const Size s = measureLayout(*layout.automatic);
        placeLayout(*layout.automatic, nullptr, kMargin, kMargin, s.width, s.height);
        needed.width = std::max(needed.width, s.width);
        needed.height = std::max(needed.height, s.height);
    } else if (!layout.declared) {
        widenClippedCaptions(form);
        placePicturesOnButtons(form);
        if (!layout.inside.empty() && !layout.listening) {
            layout.listening = true;
            watchVisibility(form, layout);
        }
        return;
    }
    // Growing the form raises its Resize between the width and the height: that is the layout's own size, not the
    // person's.
    layout.resizing = true;
    if (mayResize) fitForm(form, needed, !anyPlacedAtRoot);
    layout.resizing = false;
    layout.givenWidth = form.width();
    layout.givenHeight = form.height();
    placeRoot(form, layout);
    widenClippedCaptions(form);
    placePicturesOnButtons(form);
    if (!layout.listening) {
        layout.listening = true;
        form.on(Event::Resize, [&form](EventArgs&) { reflow(form); });
        watchVisibility(form, layout);
    }
}

void layOut(Form& form) { layOut(form, true); }

namespace {

// Controls that stand above one another with nothing across the gap between them: the bands a horizontal line
// can part without crossing a control, from the top (or, `across`, the columns a vertical line can part, from the
// left).
std::vector<std::vector<Control*>> partedBands(std::vector<Control*> controls, bool across) {
    const auto start = [across](const Control* c) { return across ? c->left() : c->top(); };
    const auto end = [across](const Control* c) { return (across ? c->left() + c->width() : c->top() + c->height()); };
    std::stable_sort(controls.begin(), controls.end(), [&](Control* a, Control* b) { return start(a) < start(b); });
    std::vector<std::vector<Control*>> bands;
    int bandEnd = 0;
    for (Control* c : controls) {
        if (bands.empty() || start(c) >= bandEnd) {
            bands.emplace_back();
            bandEnd = start(c);
        }
        bands.back().push_back(c);
        bandEnd = std::max(bandEnd, end(c));
    }
    return bands;
}

// Where no line parts the controls (they overlap every way): line by line from the top, controls whose heights
// overlap the shortest one of a line standing on that line, each line from the left.
std::vector<Control*> lineByLine(std::vector<Control*> controls) {
    std::stable_sort(controls.begin(), controls.end(), [](Control* a, Control* b) { return a->top() < b->top(); });
    std::vector<Control*> ordered;
    for (std::size_t start = 0; start < controls.size();) {
        int lineBottom = controls[start]->top() + std::max(1, controls[start]->height());
        std::size_t end = start + 1;
        while (end < controls.size() && controls[end]->top() < lineBottom) {
            lineBottom = std::min(lineBottom, controls[end]->top() + std::max(1, controls[end]->height()));
            ++end;
        }
        std::vector<Control*> line(controls.begin() + static_cast<std::ptrdiff_t>(start),
                                   controls.begin() + static_cast<std::ptrdiff_t>(end));
        std::stable_sort(line.begin(), line.end(), [](Control* a, Control* b) { return a->left() < b->left(); });
        ordered.insert(ordered.end(), line.begin(), line.end());
        start = end;
    }
    return ordered;
}

// A person reads a container from the top, band by band, and each band from the left. A band that a tall control
// (a frame beside two lines of fields) holds together is read column by column, so that the fields at the frame's
// left come before it and those at its right after it; columns whose lines stand level (captions and their boxes)
// are read together, line by line, a caption just before its box.
std::vector<Control*> inReadingOrder(std::vector<Control*> controls) {
    if (controls.size() <= 1) return controls;
    std::vector<Control*> ordered;
    const auto append = [&ordered](const std::vector<Control*>& part) { ordered.insert(ordered.end(), part.begin(), part.end()); };
    if (auto bands = partedBands(controls, false); bands.size() > 1) {
        for (const auto& band : bands) append(inReadingOrder(band));
        return ordered;
    }
    const auto columns = partedBands(controls, true);
    if (columns.size() == 1) return lineByLine(std::move(controls));
    std::vector<Control*> group;
    for (const auto& column : columns) {
        std::vector<Control*> joined = group;
        joined.insert(joined.end(), column.begin(), column.end());
        if (group.empty() || partedBands(joined, false).size() > 1) {
            group = std::move(joined);
            continue;
        }
        append(inReadingOrder(group));
        group = column;
    }
    append(inReadingOrder(group));
    return ordered;
}

void numberInReadingOrder(const Form& form, const Control* container, int tab, int& next) {
    for (Control* c : inReadingOrder(childrenOf(form, container, tab))) {
        c->setTabIndex(next++);
        if (auto* dialog = dynamic_cast<TabDialog*>(c)) {
            for (int t = 0; t < dialog->tabs(); ++t) numberInReadingOrder(form, dialog, t, next);
        } else if (dynamic_cast<Frame*>(c) || dynamic_cast<PictureBox*>(c)) {
            numberInReadingOrder(form, c, -1, next);
        }
    }
}

}  // namespace

void orderTabsAsRead(Form& form) {
    // A form whose code chose its tab order keeps it.
    for (const Control* c : form.controls())
        if (c && c != &form && c->tabIndex() != 0) return;
    int next = 0;
    numberInReadingOrder(form, nullptr, -1, next);
}

void layOutOnFirstShow(Form& form, bool placesItself) {
    if (layouts()[&form].done) return;
    layouts()[&form].done = true;
    layOut(form, !placesItself);
    orderTabsAsRead(form);
}

void forgetLayout(const Form& form) {
    layouts().erase(&form);
    forgetAskedSizes(form);
}

}  // namespace platform::ui
