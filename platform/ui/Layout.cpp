// The layout engine: sizes of controls from their captions and lists, the declared structure measured and placed.
#include "platform/ui/Layout.h"
#include "platform/ui/TextLines.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TabHeader.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TreeView.h"

#include <algorithm>
#include <array>
#include <map>
#include <unordered_map>

namespace platform::ui {

using namespace spacing;

namespace {

// Null when the control is not a T, so callers can test the result directly. A class derived from
// T matches too, which makes the order of type tests in a chain matter.
template <class T>
const T* as(const Control& control) {
    return dynamic_cast<const T*>(&control);
}

// Either line-end character ends a line. A CR LF pair therefore gives one extra empty piece, which
// cannot raise the maximum. Empty text is still measured once, because the loop runs while start
// equals the size.
int widestLine(const Control& control, const std::string& text) {
    int widest = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        widest = std::max(widest, screen().textWidth(text.substr(start, end - start), control.font()));
        start = end + 1;
    }
    return widest;
}

// The lines a caption takes when each of its lines is broken at the width, with room for the words that do not fill
// a line.
int wrappedLineCount(const Control& control, const std::string& text, int width) {
    // The width must be above zero, as each line's width is divided by it. wrappedCaptionHeight
    // raises it to at least 1 and ownPreferredSize passes 5400 or 9000.
    int rows = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find_first_of("\n", start);
        if (end == std::string::npos) end = text.size();
        // Widens the measured text by a ninth to allow for the ragged ends of broken lines. Text
        // of 9000 in a width of 9000 becomes 10000 and so counts as two rows, not one.
        const int w = screen().textWidth(text.substr(start, end - start), control.font()) * 10 / 9;
        // Division rounded up, with an empty line still taking one row.
        rows += std::max(1, (w + width - 1) / width);
        start = end + 1;
    }
    return rows;
}

// A list box is measured with its tab columns spread out, other lists by their plain entry text.
// No entries gives 0; the empty case has to be caught before max_element's result is dereferenced.
int widestEntry(const ListControl& list) {
    if (const auto* box = dynamic_cast<const ListBox*>(&list)) {
        const std::vector<int> widths = shownEntryWidths(*box);
        return widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
    }
    int widest = 0;
    for (const auto& entry : list.entries()) widest = std::max(widest, screen().textWidth(entry.text, list.font()));
    return widest;
}

// The sample joins a capital with a letter that hangs below the baseline, so the height does not
// depend on the caption's own letters.
int lineHeight(const Control& control) { return screen().textHeight("Xg", control.font()); }

}  // namespace

// Gives one width per entry, in entry order. Entries are first split at their tabs, then each
// column's start is worked out from the column before it, and last each entry is measured to the
// end of its final part.
std::vector<int> shownEntryWidths(const ListBox& list) {
    const Font& font = list.font();
    std::vector<std::vector<std::string>> parts;
    std::size_t columns = 0;
    for (const auto& entry : list.entries()) {
        std::vector<std::string> split;
        std::size_t start = 0;
        for (std::size_t tab; (tab = entry.text.find('\t', start)) != std::string::npos; start = tab + 1)
            split.push_back(entry.text.substr(start, tab - start));
        split.push_back(entry.text.substr(start));
        columns = std::max(columns, split.size());
        parts.push_back(std::move(split));
    }
    std::vector<int> widths;
    // Covers both a list without tabs and an empty one, for which the result is empty.
    if (columns <= 1) {
        for (const auto& entry : list.entries()) widths.push_back(screen().textWidth(entry.text, font));
        return widths;
    }
    const std::string letters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // The average letter width of the list's own font is the base unit for its tab stops.
    const int averageChar = screen().textWidth(letters, font) / static_cast<int>(letters.size());
    const int gap = screen().textWidth("  ", font);
    std::vector<int> starts(columns, 0);
    for (std::size_t column = 1; column < columns; ++column) {
        // Tab stops count in quarters of the average letter: a stop of 40 with letters 90 wide
        // starts its column at 900. A column beyond the declared stops starts from 0 and is pushed
        // right by the texts before it.
        int start = column - 1 < list.tabStops().size() ? list.tabStops()[column - 1] * averageChar / 4 : 0;
        // Text that would run past the stop pushes the column along for the whole list. If the
        // stop is at 900 and the first column's widest text is 1000 with a gap of 100, the second
        // column starts at 1100. Entries that end before this column are left out, as nothing
        // follows them.
        for (const auto& entry : parts)
            if (entry.size() > column)
                start = std::max(start, starts[column - 1] + screen().textWidth(entry[column - 1], font) + gap);
        starts[column] = start;
    }
    for (const auto& entry : parts) widths.push_back(starts[entry.size() - 1] + screen().textWidth(entry.back(), font));
    return widths;
}

// Drops the access key marks, which are not drawn as characters: "&Open" becomes "Open" and "A &&
// B" becomes "A & B". A lone mark at the end is dropped as well.
std::string shownCaption(const std::string& caption) {
    std::string shown;
    shown.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            // Skips the second mark of the pair, which would otherwise be read as the start of
            // another one.
            if (i + 1 < caption.size() && caption[i + 1] == '&') shown += '&', ++i;
            continue;
        }
        shown += caption[i];
    }
    return shown;
}

// The bare text width, without the room for borders or boxes that captionRoom adds.
int captionWidth(const Control& control, const std::string& caption) { return widestLine(control, shownCaption(caption)); }

// Uses the same 60 of extra height as ownPreferredSize gives a label, so both agree on a wrapped
// caption.
int wrappedCaptionHeight(const Control& label, const std::string& caption, int width) {
    return wrappedLineCount(label, shownCaption(caption), std::max(1, width)) * lineHeight(label) + 60;
}

// Returns 0 when the caption does not decide the width: no caption, a kind of control not listed
// here, or a button that shows a picture. Callers combine the result with a minimum through
// std::max, so 0 simply leaves the minimum in force.
int captionRoom(const Control& control) {
    const auto* captioned = as<CaptionedControl>(control);
    if (!captioned || captioned->caption().empty()) return 0;
    const int text = captionWidth(control, captioned->caption());
    if (as<Label>(control)) return text + 30;
    if (as<CheckBox>(control) || as<OptionButton>(control)) return text + 390;  // the box or circle and its gap
    if (as<Frame>(control)) return text + 360;
    if (const auto* button = as<CommandButton>(control); button && button->picture().empty()) return text + 300;
    return 0;
}

// Decided by type alone. Whether a control is hidden at the moment is a separate question,
// answered by collapsed().
bool takesNoRoom(const Control& control) {
    return as<Timer>(control) || as<CommonDialog>(control) || as<ImageList>(control) || as<CommandBar>(control) ||
           as<Line>(control) || as<Shape>(control) || as<Form>(control);
}

// The metric is in pixels and the layout in twips, hence the multiplication: 24 pixels at 15 twips
// each are 360. The constant is the lower limit.
int tabHeader() {
    return std::max(spacing::kTabHeader, screen().metrics().tabRowHeightPixels * screen().twipsPerPixelY());
}

// Tells a control that was never given a rectangle from one that was. All four values must match,
// so a control of this size at another position counts as placed and may keep its size in
// ownPreferredSize.
bool atDefaultRectangle(const Control& control) {
    return control.left() == 0 && control.top() == 0 && control.width() == 1215 && control.height() == 375;
}

// A label tall enough for two lines of its font counts as wrapping even when its wordWrap property
// is off.
bool wrapsCaption(const Label& label) { return label.wordWrap() || label.height() >= 2 * lineHeight(label); }

namespace {

// Keyed by the control's address, so an entry has to be removed when its control goes away; a
// later control at the same address would otherwise inherit the size.
std::unordered_map<const Control*, Size>& askedSizes() {
    static std::unordered_map<const Control*, Size> sizes;
    return sizes;
}

Size ownPreferredSize(const Control& c);

}  // namespace

// The form's height includes its title and borders while the control's position does not, so the
// difference is added back. With a height of 5000 and an inner height of 4600, 400 is added below
// the margin. The control's top is taken as measured from the form's inner area.
void fitHeightBelow(Form& form, const Control& lowest) {
    const int nonClient = form.height() - form.scaleHeight();
    form.setHeight(lowest.top() + lowest.height() + spacing::kMargin + nonClient);
}

// A negative width or height leaves that dimension to the control's own preference. A second call
// replaces both values of the first.
void askSize(const Control& control, int width, int height) { askedSizes()[&control] = {width, height}; }

void forgetAskedSize(const Control& control) {
    if (!askedSizes().empty()) askedSizes().erase(&control);
}

void forgetAskedSizes(const Form& form) {
    for (const Control* c : form.controls()) askedSizes().erase(c);
}

// Each dimension is overridden separately: asking for 3000 by -1 fixes the width and lets the
// height still follow from the content.
Size preferredSize(const Control& c) {
    Size size = ownPreferredSize(c);
    if (const auto asked = askedSizes().find(&c); asked != askedSizes().end()) {
        if (asked->second.width >= 0) size.width = asked->second.width;
        if (asked->second.height >= 0) size.height = asked->second.height;
    }
    return size;
}

namespace {

// The size that follows from the type, content and font, before any asked size. Types whose
// content says little about their size keep their present rectangle if they were placed, and get a
// fixed starting size otherwise.
Size ownPreferredSize(const Control& c) {
    const bool placed = !atDefaultRectangle(c);
    const int lines = lineHeight(c);
    if (const auto* label = as<Label>(c)) {
        const std::string shown = shownCaption(label->caption());
        const int text = std::max(240, captionRoom(c));
        // A long explanation would stretch its form across the screen: it is broken into lines of a readable
        // width instead.
        const int wrapWidth = label->wordWrap() ? 5400 : 9000;
        // The width is capped and the height grows instead. The test uses the widest single line,
        // so a caption of many short lines does not come here and is counted by its own line ends
        // below.
        if (text > wrapWidth) return {wrapWidth, wrappedLineCount(c, shown, wrapWidth) * lines + 60};
        return {text, std::max(255, textLineCount(shown) * lines + 60)};
    }
    if (as<CheckBox>(c) || as<OptionButton>(c)) return {std::max(600, captionRoom(c)), std::max(285, lines + 90)};
    if (const auto* button = as<CommandButton>(c)) {
        // A picture button keeps the size it was given, as its caption says nothing about the
        // picture.
        if (!button->picture().empty() && placed) return {c.width(), c.height()};
        return {std::max(1140, captionRoom(c)), kRowHeight + 30};
    }
    if (const auto* box = as<TextBox>(c)) {
        if (box->multiLine()) return {placed ? std::max(c.width(), 3600) : 4800, placed ? std::max(c.height(), 900) : 1200};
        return {1500, kRowHeight};
    }
    // The current text is measured along with the entries because it need not be one of them. A
    // widest text of 400 gives 1300, raised to 1500; one of 6000 is held to 5400.
    if (const auto* combo = as<ComboBox>(c)) return {std::clamp(std::max(widestEntry(*combo), screen().textWidth(combo->text(), c.font())) + 900, 1500, 5400), kRowHeight};
    if (const auto* list = as<ListBox>(c)) return {std::clamp(widestEntry(*list) + 600, 2400, 6000), 1500};
    if (as<Grid>(c)) return placed ? Size{c.width(), c.height()} : Size{6000, 2400};
    if (as<TreeView>(c) || as<ListView>(c)) return placed ? Size{c.width(), c.height()} : Size{3600, 2400};
    if (as<PictureBox>(c)) return placed ? Size{c.width(), c.height()} : Size{3600, 2400};
    if (as<Image>(c)) return placed ? Size{c.width(), c.height()} : Size{480, 480};
    if (as<StatusBar>(c)) return {3600, 300};
    if (const auto* strip = as<TabStrip>(c)) {
        int width = 0;
        // Tabs of a TabStrip count from 1, unlike those of a TabDialog, which measureShown counts
        // from 0.
        for (int t = 1; t <= strip->count(); ++t) width += captionWidth(c, strip->tab(t).caption) + kTabPadding;
        return {std::max(width, placed ? c.width() : 3600), placed ? c.height() : 1200};
    }
    if (as<Slider>(c)) return {2400, 450};
    if (as<ScrollBar>(c)) return placed ? Size{c.width(), c.height()} : Size{2400, 255};
    if (as<ProgressBar>(c)) return {3600, 255};
    // Other types keep the size they have now.
    return {c.width(), c.height()};
}

}  // namespace

// --- building declared layouts ---

LayoutNode item(Control& control) {
    LayoutNode node;
    node.control = &control;
    // These controls scroll or show more when larger, so they take spare room both ways. A status
    // bar takes it only across.
    const bool big = as<Grid>(control) || as<TreeView>(control) || as<ListView>(control) ||
                     (as<TextBox>(control) && static_cast<TextBox&>(control).multiLine());
    node.growX = big || as<StatusBar>(control);
    node.growY = big;
    return node;
}

// A negative value leaves that dimension to preferredSize, as measureItem applies only values from
// 0 up.
LayoutNode item(Control& control, int width, int height) {
    LayoutNode node = item(control);
    node.width = width;
    node.height = height;
    return node;
}

// The units control may be null; measuring and placing both test for it.
LayoutNode field(Control& label, Control& field, Control* units) {
    LayoutNode node;
    node.kind = LayoutNode::Kind::Field;
    node.label = &label;
    node.control = &field;
    node.units = units;
    return node;
}

// Growth is read from the children here, once. A child's flags must be set with grow() before it
// is handed over, as later changes do not reach the row.
LayoutNode row(std::vector<LayoutNode> items) {
    LayoutNode node;
    node.kind = LayoutNode::Kind::Row;
    node.children = std::move(items);
    for (const auto& child : node.children) node.growY = node.growY || child.growY;
    for (const auto& child : node.children) node.growX = node.growX || child.growX;
    return node;
}

// Takes the full width offered whatever its children do, but extra height only if a child can use
// it.
LayoutNode column(std::vector<LayoutNode> items) {
    LayoutNode node;
    node.kind = LayoutNode::Kind::Column;
    node.children = std::move(items);
    node.growX = true;
    for (const auto& child : node.children) node.growY = node.growY || child.growY;
    return node;
}

// The items are wrapped in one column, so a frame node has exactly one child; measuring and
// placing rely on children.front().
LayoutNode frame(Frame& frame, std::vector<LayoutNode> items) {
    LayoutNode node;
    node.kind = LayoutNode::Kind::Frame;
    node.control = &frame;
    node.children.push_back(column(std::move(items)));
    node.growX = true;
    node.growY = node.children.front().growY;
    return node;
}

LayoutNode tabs(TabDialog& dialog, std::vector<LayoutNode> pages) {
    LayoutNode node;
    node.kind = LayoutNode::Kind::Tabs;
    node.control = &dialog;
    // The position in the list becomes the tab number when placing, so pages must come in tab
    // order. A page that is not a column is wrapped in one.
    for (auto& page : pages) node.children.push_back(page.kind == LayoutNode::Kind::Column ? std::move(page) : column({std::move(page)}));
    node.growX = node.growY = true;
    return node;
}

LayoutNode buttons(std::vector<CommandButton*> list) {
    LayoutNode node;
    node.kind = LayoutNode::Kind::Buttons;
    // The children are plain items, which lets sharedButtonWidth and place use their controls
    // directly.
    for (CommandButton* button : list) node.children.push_back(item(*button));
    node.growX = true;
    return node;
}

// Has no children yet; measure() builds the one child on first use.
LayoutNode automatic(Control& container) {
    LayoutNode node;
    node.kind = LayoutNode::Kind::Automatic;
    node.control = &container;
    node.growX = true;
    node.growY = dynamic_cast<TabDialog*>(&container) != nullptr;
    return node;
}

LayoutNode space(int width, int height) {
    LayoutNode node;
    node.kind = LayoutNode::Kind::Space;
    node.width = width;
    node.height = height;
    return node;
}

// Sets both flags, so passing false also takes away growth that a builder gave the node.
LayoutNode grow(LayoutNode node, bool x, bool y) {
    node.growX = x;
    node.growY = y;
    return node;
}

// --- measuring and placing ---

namespace {

Size measure(LayoutNode& node);
Size measureShown(LayoutNode& node);

// A hidden control takes no room: the controls after it close up, and open again when it is shown.
bool collapsed(const LayoutNode& node) {
    using K = LayoutNode::Kind;
    switch (node.kind) {
    case K::Item: case K::Frame: case K::Tabs: case K::Automatic: return !node.control->visible();
    // A caption left shown beside a hidden box keeps its line.
    case K::Field: return !node.control->visible() && !node.label->visible();
    case K::Row: case K::Column: case K::Buttons:
        for (const auto& child : node.children)
            if (!collapsed(child)) return false;
        // A row with children, all of them hidden, closes up. One without children counts as shown
        // with no size of its own.
        return !node.children.empty();
    // A spacer is never hidden, so a row that holds one stays open even when its controls are all
    // hidden.
    case K::Space: return false;
    }
    return false;
}

// Precedence runs from the node's own size, to the size set through askSize, to what the control
// prefers.
Size measureItem(const LayoutNode& node) {
    Size size = preferredSize(*node.control);
    if (node.width >= 0) size.width = node.width;
    if (node.height >= 0) size.height = node.height;
    return size;
}

// Hidden buttons count too, so the others keep their width when one is shown or hidden.
int sharedButtonWidth(const LayoutNode& node) {
    int widest = 0;
    for (const auto& child : node.children) widest = std::max(widest, measureItem(child).width);
    return widest;
}

// A field given a width keeps the height its value needs: a box of several lines stays as tall as its lines.
Size fieldSize(const LayoutNode& node) {
    const Size preferred = preferredSize(*node.control);
    return node.width >= 0 ? Size{node.width, preferred.height} : preferred;
}

Size measureField(const LayoutNode& node) {
    const Size label = preferredSize(*node.label);
    const Size field = fieldSize(node);
    // labelColumn is set by the enclosing column before it measures this node. A caption of 900 in
    // a column whose widest is 1500 takes 1500, which lines up the boxes.
    int width = std::max(node.labelColumn, label.width) + kGap + field.width;
    int height = std::max(label.height, field.height);
    if (node.units) {
        const Size units = preferredSize(*node.units);
        width += kGap + units.width;
        height = std::max(height, units.height);
    }
    return {width, height};
}

Size measure(LayoutNode& node) {
    using K = LayoutNode::Kind;
    // Builds the child only once; later calls measure the same one. It happens before the hidden
    // test, so that place can count on the child being there even for a hidden container.
    if (node.kind == K::Automatic && node.children.empty()) {
        node.children.push_back(automaticContainer(*node.control, kLargestFormHeight - 4800));
        node.children.front().growX = node.growX;
        node.children.front().growY = node.growY;
    }
    return collapsed(node) ? Size{} : measureShown(node);
}

// The room the node takes while it is shown.
Size measureShown(LayoutNode& node) {
    using K = LayoutNode::Kind;
    switch (node.kind) {
    case K::Item: return measureItem(node);
    case K::Automatic: return measure(node.children.front());
    case K::Space: return {std::max(0, node.width), std::max(0, node.height)};
    case K::Field: return measureField(node);
    case K::Row: {
        Size size;
        for (auto& child : node.children) {
            const Size s = measure(child);
            if (collapsed(child)) continue;
            // The gap comes before each shown child except the first, so widths of 1000, a hidden
            // one and 500 add up to 1500 plus one gap.
            size.width += s.width + (size.width > 0 ? kGap : 0);
            size.height = std::max(size.height, s.height);
        }
        return size;
    }
    case K::Column: {
        // A row that starts with a field (a colour's caption, sample and buttons) lines its caption up with the
        // column's other fields.
        const auto fieldOf = [](LayoutNode& child) -> LayoutNode* {
            if (child.kind == K::Field) return &child;
            if (child.kind == K::Row && !child.children.empty() && child.children.front().kind == K::Field)
                return &child.children.front();
            return nullptr;
        };
        int labels = 0;
        // The widest caption has to be known before any field is measured, hence two passes.
        // Hidden fields do not widen the column.
        for (auto& child : node.children)
            if (LayoutNode* f = fieldOf(child); f && !collapsed(*f)) labels = std::max(labels, preferredSize(*f->label).width);
        Size size;
        for (auto& child : node.children) {
            // Hidden fields get the value as well, so they are placed in line with the rest. It
            // stays in the node, and place() reads it from there later.
            if (LayoutNode* f = fieldOf(child)) f->labelColumn = labels;
            const Size s = measure(child);
            if (collapsed(child)) continue;
            size.width = std::max(size.width, s.width);
            size.height += s.height + (size.height > 0 ? kGap : 0);
        }
        return size;
    }
    case K::Frame: {
        const Size inner = measure(node.children.front());
        const bool captioned = !static_cast<Frame*>(node.control)->caption().empty();
        const int top = captioned ? kFrameCaption : kMargin;
        // The caption may be wider than the content, so it sets a lower limit for the width.
        return {std::max(inner.width + 2 * kMargin, captionRoom(*node.control)), inner.height + top + kMargin};
    }
    case K::Tabs: {
        auto& dialog = static_cast<TabDialog&>(*node.control);
        Size size;
        for (auto& page : node.children) {
            const Size s = measure(page);
            // The pages share one area, so the widest and the tallest page set its size, even when
            // they are different pages.
            size.width = std::max(size.width, s.width);
            size.height = std::max(size.height, s.height);
        }
        int headers = 0;
        for (int t = 0; t < dialog.tabs(); ++t)
            if (dialog.tab(t).visible) headers += captionWidth(dialog, dialog.tab(t).caption) + kTabPadding;
        return {std::max(size.width + 2 * kMargin, headers + 120), size.height + tabHeader() + 2 * kMargin};
    }
    case K::Buttons: {
        const int each = sharedButtonWidth(node);
        int count = 0;
        for (const auto& child : node.children) count += collapsed(child) ? 0 : 1;
        // Two shown buttons with a shared width of 1300 take 2600 plus one gap; with none shown,
        // the node has no size.
        return {count * each + std::max(0, count - 1) * kGap, count ? kRowHeight + 30 : 0};
    }
    }
    return {};
}

}  // namespace

// Holds left, top, width and height of each control as the layout last left it. put() compares
// against this to notice a move made by other code.
std::unordered_map<const Control*, std::array<int, 4>>& placedRectangles() {
    // Kept to the end of the program, as forms in static storage are destroyed after it.
    static auto* rects = new std::unordered_map<const Control*, std::array<int, 4>>;
    return *rects;
}

namespace {

// Where the placed controls go: the container (null for the form) and, inside a tab dialog, the tab.
struct Place {
    Control* container = nullptr;
    int tab = -1;
};

void adopt(Control& control, const Place& place) {
    if (place.tab >= 0) {
        auto& dialog = static_cast<TabDialog&>(*place.container);
        // The tab is compared as well as the container, since a control can be in the right dialog
        // but on the wrong page.
        if (control.container() != &dialog || dialog.tabOf(control) != place.tab) dialog.placeOnTab(control, place.tab);
    } else if (control.container() != place.container) {
        control.setContainer(place.container);
    }
}

void put(Control& control, const Place& place, int left, int top, int width, int height) {
    // A control its form's code moved since the layout placed it stays where the code put it.
    auto& rects = placedRectangles();
    if (const auto found = rects.find(&control); found != rects.end()) {
        const auto& r = found->second;
        // Returning here leaves the old record in place, so later layouts find the same difference
        // and keep leaving the control alone.
        if (control.left() != r[0] || control.top() != r[1] || control.width() != r[2] || control.height() != r[3]) return;
    }
    adopt(control, place);
    if (control.left() != left || control.top() != top || control.width() != width || control.height() != height)
        control.Move(left, top, std::max(0, width), std::max(0, height));
    // Records what the control reports after the move, not what was asked. A control that settles
    // on another height would otherwise look as if code had moved it.
    rects[&control] = {control.left(), control.top(), control.width(), control.height()};
}

// Small single-line controls sit in the middle of their row; blocks hang from its top.
int middle(int top, int rowHeight, int height) { return height < rowHeight && height <= kRowHeight + 60 ? top + (rowHeight - height) / 2 : top; }

void place(LayoutNode& node, const Place& where, int x, int y, int w, int h);

// Works along one axis, rows across and columns down. The first pass measures the children and
// counts those that grow; the second hands out positions and spare room. Sizes are kept for hidden
// children too, so that both passes share the same index.
void placeSequence(std::vector<LayoutNode>& children, bool across, const Place& where, int x, int y, int w, int h) {
    std::vector<Size> sizes;
    int used = 0, growers = 0, shown = 0;
    for (auto& child : children) {
        sizes.push_back(measure(child));
        if (collapsed(child)) continue;
        used += (across ? sizes.back().width : sizes.back().height) + (shown++ > 0 ? kGap : 0);
        if (across ? child.growX : child.growY) ++growers;
    }
    // When the children need more than is offered, nothing shrinks; they run past the end.
    int spare = std::max(0, (across ? w : h) - used);
    int at = across ? x : y;
    for (std::size_t i = 0; i < children.size(); ++i) {
        LayoutNode& child = children[i];
        Size s = sizes[i];
        if (collapsed(child)) {
            // Where it would stand, at its own size, so that it is in a sensible place the moment it is shown.
            place(child, where, across ? at : x, across ? y : at, 0, 0);
            continue;
        }
        const bool grows = across ? child.growX : child.growY;
        int extra = 0;
        if (grows && growers > 0) {
            // Dividing what is left by the growers left loses no remainder: 100 among three gives
            // 33, 33 and 34.
            extra = spare / growers;
            spare -= extra;
            --growers;
        }
        if (across) {
            // A child that grows fills the row's height from its top; any other keeps its own
            // height and may be centred.
            const int height = child.growY ? h : s.height;
            place(child, where, at, child.growY ? y : middle(y, h, height), s.width + extra, height);
            at += s.width + extra + kGap;
        } else {
            const int width = child.growX ? w : s.width;
            place(child, where, x, at, width, s.height + extra);
            at += s.height + extra + kGap;
        }
    }
}

void place(LayoutNode& node, const Place& where, int x, int y, int w, int h) {
    using K = LayoutNode::Kind;
    if (w <= 0 && h <= 0 && (node.kind == K::Frame || node.kind == K::Tabs || node.kind == K::Automatic)) {
        // A hidden container is handed no size, but its content still needs a real area. measure()
        // builds an automatic child if needed, yet returns nothing for a hidden node, so the size
        // comes from measureShown.
        measure(node);
        const Size shown = measureShown(node);
        w = shown.width;
        h = shown.height;
    }
    switch (node.kind) {
    case K::Space: return;
    case K::Automatic:
        measure(node);
        place(node.children.front(), where, x, y, w, h);
        return;
    case K::Item: {
        const Size s = measureItem(node);
        // Without an offered size, as for a hidden control, even a growing one falls back to its
        // own.
        put(*node.control, where, x, y, node.growX && w > 0 ? w : s.width, node.growY && h > 0 ? h : s.height);
        return;
    }
    case K::Field: {
        const Size label = preferredSize(*node.label);
        const Size field = fieldSize(node);
        const int rowHeight = std::max(label.height, field.height);
        const int labelWidth = std::max(node.labelColumn, label.width);
        // The caption of a value of several lines stands beside its first line.
        const int captionLine = field.height > 2 * kRowHeight ? kRowHeight : rowHeight;
        put(*node.label, where, x, middle(y, captionLine, label.height) + 30, labelWidth, label.height);
        int fieldWidth = field.width;
        const Size units = node.units ? preferredSize(*node.units) : Size{};
        // A growing field takes what the caption, units and gaps leave, but never less than its
        // own width.
        if (node.growX) fieldWidth = std::max(field.width, w - labelWidth - kGap - (node.units ? units.width + kGap : 0));
        const int fieldLeft = x + labelWidth + kGap;
        put(*node.control, where, fieldLeft, y, fieldWidth, field.height);
        if (node.units) put(*node.units, where, fieldLeft + fieldWidth + kGap, y, units.width, units.height);
        return;
    }
    case K::Row: placeSequence(node.children, true, where, x, y, w, h); return;
    case K::Column: placeSequence(node.children, false, where, x, y, w, h); return;
    case K::Frame: {
        put(*node.control, where, x, y, w, h);
        const bool captioned = !static_cast<Frame*>(node.control)->caption().empty();
        const int top = captioned ? kFrameCaption : kMargin;
        // Positions inside are relative to the frame, so they start again from its margins and not
        // from x and y.
        place(node.children.front(), Place{node.control, -1}, kMargin, top, w - 2 * kMargin, h - top - kMargin);
        return;
    }
    case K::Tabs: {
        put(*node.control, where, x, y, w, h);
        for (std::size_t t = 0; t < node.children.size(); ++t)
            place(node.children[t], Place{node.control, static_cast<int>(t)}, kMargin, tabHeader() + kMargin,
                  w - 2 * kMargin, h - tabHeader() - 2 * kMargin);
        return;
    }
    case K::Buttons: {
        const int each = sharedButtonWidth(node);
        const Size s = measure(node);
        // The group is aligned to the right: a group 2800 wide in 6000 starts 3200 in. If it is
        // too wide, it starts at x.
        int at = x + std::max(0, w - s.width);
        for (auto& child : node.children) {
            put(*child.control, where, at, y, each, kRowHeight + 30);
            // A hidden button is put where the next shown one goes and does not move the position
            // on.
            if (!collapsed(child)) at += each + kGap;
        }
        return;
    }
    }
}

}  // namespace

// Call this before placeLayout: measuring a column stores the caption width in its fields, and
// placing a column measures its children but does not work that width out again.
Size measureLayout(LayoutNode& node) { return measure(node); }
// A null container means the form itself. Controls that are elsewhere are moved into the given
// container as they are placed.
void placeLayout(LayoutNode& node, Control* container, int x, int y, int w, int h) {
    place(node, Place{container, -1}, x, y, w, h);
}

}  // namespace platform::ui
