// Form layout without a toolkit: a form declares how its controls stand (rows, columns, caption-field-unit rows,
// frames, tab pages, a button row) and the layout computes each control's rectangle in twips from that structure
// and the screen's text measure. A container whose controls declare nothing is laid out from their order.
#pragma once

#include "platform/ui/Control.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <string>
#include <vector>

namespace platform::ui {

class Form;
class Frame;
class Label;
class ListBox;
class TabDialog;
class CommandButton;

// Spacing of a laid-out form, in twips (15 twips are one pixel at 96 dpi).
namespace spacing {
inline constexpr int kMargin = 120;      // between a container's edge and its controls
inline constexpr int kGap = 90;          // between neighbours in a row or a column
inline constexpr int kRowHeight = 345;   // a text box, combo box, button
inline constexpr int kFrameCaption = 270;  // the band a frame's caption takes above its controls
inline constexpr int kTabHeader = 390;   // the tabs above a tab dialog's page
inline constexpr int kTabPadding = 600;  // the room a theme draws around each tab's caption
// The largest form the screen must take: 1280 x 800 pixels.
inline constexpr int kLargestFormWidth = 1280 * 15;
inline constexpr int kLargestFormHeight = 800 * 15;
}  // namespace spacing

// A control's caption as the screen shows it: "&" marks the access key, "&&" is one ampersand.
std::string shownCaption(const std::string& caption);
// The width of a caption's longest line in the control's font, in twips, through the screen's text measure.
int captionWidth(const Control& control, const std::string& caption);
// The width the control needs to show its caption in full (the box of a check box, a button's edges ...); 0 for a
// control without a caption.
int captionRoom(const Control& control);
// The height a label needs to show the caption broken into lines at the width, in twips: a label whose caption
// changes is given the room of its longest one.
int wrappedCaptionHeight(const Control& label, const std::string& caption, int width);
// Whether a label breaks its caption into lines at its width: asked to, or standing tall enough for two lines (as a
// long explanation the layout gave a width of its own does).
bool wrapsCaption(const Label& label);
// The widths of a list's entries as the screen shows them, in twips: the part after a tab starts where the widest
// part before it in any entry ends, with a gap, and no earlier than the list's tab stop (dialog units, four to an
// average character).
std::vector<int> shownEntryWidths(const ListBox& list);
// The size the control asks for on its own, in twips.
struct Size {
    int width = 0;
    int height = 0;
};
Size preferredSize(const Control& control);
// The size the control asks for instead (-1 keeps that side's preferred one), in a form laid out from the order of
// its controls: a long list that must show more lines than a list's usual five. Forgotten with the form's layout.
void askSize(const Control& control, int width, int height);
void forgetAskedSizes(const Form& form);
// The size one control asked for, forgotten as the control goes: another made later where it stood asks for none.
void forgetAskedSize(const Control& control);
// Whether the control takes no room on a form (timers, common dialogs, image lists, the command bar) or is drawn by
// its container's code (lines, shapes).
bool takesNoRoom(const Control& control);
// Gives a form placed by its own coordinates the height whose client area holds `lowest` with a margin below it,
// whatever the screen's caption bar and borders take of the height: a form's height fixed in twips leaves its client
// area short under a taller caption bar than the one it was drawn for.
void fitHeightBelow(Form& form, const Control& lowest);
// A control that still stands where every control starts: the top left corner, 1215 by 375 twips.
bool atDefaultRectangle(const Control& control);

// One element of a declared layout. Build them with the functions below.
struct LayoutNode {
    enum class Kind { Item, Field, Row, Column, Frame, Tabs, Buttons, Space, Automatic };
    Kind kind = Kind::Item;
    Control* control = nullptr;        // Item, Frame (the frame), Tabs (the tab dialog)
    Control* label = nullptr;          // Field: the caption
    Control* units = nullptr;          // Field: the unit list after the field, or null
    std::vector<LayoutNode> children;  // Row, Column, Frame (one column), Tabs (one per page), Buttons (items)
    bool growX = false;                // takes the width a row or column has to spare
    bool growY = false;                // takes the height a column has to spare
    int width = -1, height = -1;       // a fixed size instead of the preferred one (-1: preferred)
    // Filled by the layout: the width of the caption column of the fields in a column.
    int labelColumn = 0;
};

LayoutNode item(Control& control);
// An item of a fixed size in twips (-1 keeps the preferred size of that side).
LayoutNode item(Control& control, int width, int height);
// A caption, its field and, where the value has units, the unit list after it, on one line; the captions of the
// fields of one column share one width so that the fields line up.
LayoutNode field(Control& label, Control& field, Control* units = nullptr);
LayoutNode row(std::vector<LayoutNode> items);
LayoutNode column(std::vector<LayoutNode> items);
// A frame around a column of items; the items become the frame's controls.
LayoutNode frame(Frame& frame, std::vector<LayoutNode> items);
// A tab dialog with one column of items per tab; the items are placed on their tab.
LayoutNode tabs(TabDialog& dialog, std::vector<LayoutNode> pages);
// Command buttons in a row at the right (OK, Cancel, Help in that order at the bottom of a dialog).
LayoutNode buttons(std::vector<CommandButton*> buttons);
// A frame or tab dialog whose controls are laid out from their order when the form is laid out (its lists and
// captions filled by then).
LayoutNode automatic(Control& container);
// The same laid out now: a frame or tab-dialog node of the container's unplaced controls; pages and frames taller
// than the limit (twips, 0 for none) wrap into columns.
LayoutNode automaticContainer(Control& container, int heightLimit);
// Empty room of a fixed size.
LayoutNode space(int width, int height);
// The node, stretched with its row or column when the form grows.
LayoutNode grow(LayoutNode node, bool x = true, bool y = true);

// The room a layout asks for, and its placing in a rectangle of the container (null: the form), twips.
Size measureLayout(LayoutNode& node);
void placeLayout(LayoutNode& node, Control* container, int x, int y, int width, int height);

// Declares the form's layout: it is applied when the form is shown the first time (its lists and captions filled
// by then) and again whenever the form is resized. Controls the layout does not name are laid out automatically
// below it.
void declareLayout(Form& form, LayoutNode root);
bool hasDeclaredLayout(const Form& form);
// Lays the form out now: its declared layout at its present size (grown to what it needs), then every container
// whose controls still stand at the default rectangle.
void layOut(Form& form);
// Lays out the controls of one container (the form itself when null) that stand at the default rectangle, in their
// order of declaration, below the controls that were placed; gives the room they take with the placed ones.
Size layOutUnplaced(Form& form, Control* container);
// The automatic layout of one container's unplaced controls as a declared layout would name them.
LayoutNode automaticLayout(Form& form, Control* container, int heightLimit);

// The rectangle (left, top, width, height) the layout last gave each control.
std::unordered_map<const Control*, std::array<int, 4>>& placedRectangles();

// Where the form's code set no tab order, the focus moves through the controls as a person reads the form: each
// container's controls line by line from the top and left to right within a line, a frame's or tab page's controls
// right after the frame or the tab dialog.
void orderTabsAsRead(Form& form);
// The form's first load lays it out once; a form that places controls itself when it is sized keeps its size. The
// form's end forgets its declared layout.
void layOutOnFirstShow(Form& form, bool placesItself);
void forgetLayout(const Form& form);

}  // namespace platform::ui
