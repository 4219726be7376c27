// The layout check of one form: overlaps, controls outside their container, clipped captions, oversize forms and
// controls nobody placed.
#include "platform/ui/LayoutCheck.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"
#include "platform/ui/TreeView.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>

namespace platform::ui {

namespace {

std::string nameOf(const Control& control) {
    return control.index() >= 0 ? control.name() + "(" + std::to_string(control.index()) + ")" : control.name();
}

// Visible with every container up to the form, whatever tab is current.
bool shownSomewhere(const Control& control) {
    for (const Control* c = &control; c && c != control.form(); c = c->container())
        if (!c->visible()) return false;
    return true;
}

int tabOf(const Control& control) {
    const auto* dialog = dynamic_cast<const TabDialog*>(control.container());
    return dialog ? dialog->tabOf(control) : -1;
}

bool overlap(const Control& a, const Control& b) {
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() && a.top() < b.top() + b.height() &&
           b.top() < a.top() + a.height() && a.width() > 0 && a.height() > 0 && b.width() > 0 && b.height() > 0;
}

// A tab strip holds no controls of its own: the page behind the chosen tab is a control placed within the strip's
// client area, standing on the strip rather than over it.
bool onStripPage(const Control& control, const Control& other) {
    const auto* strip = dynamic_cast<const TabStrip*>(&other);
    if (!strip) return false;
    const int tolerance = screen().twipsPerPixelX();
    const int left = strip->left() + strip->clientLeft(), top = strip->top() + strip->clientTop();
    return control.left() >= left - tolerance && control.top() >= top - tolerance &&
           control.left() + control.width() <= left + strip->clientWidth() + tolerance &&
           control.top() + control.height() <= top + strip->clientHeight() + tolerance;
}

// A picture box's children are drawn by its owner's code, wherever the model puts them.
bool onPicture(const Control& control) { return dynamic_cast<const PictureBox*>(control.container()) != nullptr; }

// The widest line of a text in a font (with word wrap, its widest word).
int widestPiece(const std::string& text, const Font& font, bool wrap) {
    int widest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of(wrap ? " \r\n" : "\r\n", start);
        if (end == std::string::npos) end = text.size();
        if (end > start) widest = std::max(widest, screen().textWidth(text.substr(start, end - start), font));
        start = end + 1;
    }
    return widest;
}

// A heading cell (of a fixed row, or of a fixed column) whose text is wider than its open column or taller than its
// open row; a merged heading spans its equal neighbours and is left out. One finding per column and per row.
void headingProblems(const Grid& grid, const std::string& prefix, std::vector<std::string>& problems) {
    const auto shown = [&](const std::string& text) { return "\"" + text.substr(0, text.find_first_of("\r\n")) + "\""; };
    for (int col = 0; col < grid.cols(); ++col) {
        const int width = grid.colWidth(col);
        if (grid.colHidden(col) || width <= 0) continue;
        const int last = col < grid.fixedCols() ? grid.rows() : std::min(grid.fixedRows(), grid.rows());
        for (int row = 0; row < last; ++row) {
            const GridCell& cell = grid.cell(row, col);
            if (cell.text.empty() || (grid.mergeCells() && row < grid.fixedRows() &&
                                      ((col > 0 && grid.textMatrix(row, col - 1) == cell.text) ||
                                       (col + 1 < grid.cols() && grid.textMatrix(row, col + 1) == cell.text))))
                continue;
            Font font = grid.font();
            font.bold = font.bold || cell.bold;
            if (const int need = widestPiece(cell.text, font, grid.wordWrap()); need > width) {
                problems.push_back(prefix + "the heading " + shown(cell.text) + " of " + nameOf(grid) + " needs " +
                                   std::to_string(need) + " twips, its column " + std::to_string(col) + " is " +
                                   std::to_string(width) + " wide");
                break;
            }
        }
    }
    for (int row = 0; row < std::min(grid.fixedRows(), grid.rows()); ++row) {
        const int height = grid.rowHeight(row);
        if (grid.rowHidden(row) || height <= 0) continue;
        for (int col = 0; col < grid.cols(); ++col) {
            const GridCell& cell = grid.cell(row, col);
            if (cell.text.empty() || grid.colHidden(col)) continue;
            if (const int need = screen().textHeight(cell.text, grid.font()); need > height) {
                problems.push_back(prefix + "the heading " + shown(cell.text) + " of " + nameOf(grid) + " needs " +
                                   std::to_string(need) + " twips, its row " + std::to_string(row) + " is " +
                                   std::to_string(height) + " high");
                break;
            }
        }
    }
}

int right(const Control& c) { return c.left() + c.width(); }
int bottom(const Control& c) { return c.top() + c.height(); }

bool isNumber(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos) return false;
    const char* start = text.c_str() + first;
    char* end = nullptr;
    std::strtod(start, &end);
    if (end == start) return false;
    while (*end == ' ' || *end == '\t' || *end == '%') ++end;
    return *end == '\0';
}

// What a person reads as a value and so needs a caption: a box to type in or a list to choose from, a progress bar,
// a label showing a bare number.
bool needsCaption(const Control& c) {
    if (dynamic_cast<const TextBox*>(&c) || dynamic_cast<const ListControl*>(&c) ||
        dynamic_cast<const TreeView*>(&c) || dynamic_cast<const ProgressBar*>(&c))
        return true;
    if (const auto* list = dynamic_cast<const ListView*>(&c)) return list->columnCount() == 0;
    if (const auto* label = dynamic_cast<const Label*>(&c)) return isNumber(label->caption());
    return false;
}

// A text a person reads as the caption of what stands beside it or below it.
bool isCaption(const Control& c) {
    if (const auto* label = dynamic_cast<const Label*>(&c))
        return !shownCaption(label->caption()).empty() && !isNumber(label->caption());
    return (dynamic_cast<const CheckBox*>(&c) || dynamic_cast<const OptionButton*>(&c)) &&
           !shownCaption(static_cast<const CaptionedControl&>(c).caption()).empty();
}

// How far a caption may stand from its field, twips: beside it (a caption column may be wide) and above it.
constexpr int kCaptionBeside = 3000, kCaptionAbove = 600;

class Captions {
public:
    explicit Captions(const std::vector<const Control*>& shown) {
        for (const Control* c : shown) places_[{c->container(), tabOf(*c)}].push_back(c);
    }

    bool captioned(const Control& field, int depth = 0) const {
        const int tolerance = screen().twipsPerPixelX();
        const auto& near = places_.at({field.container(), tabOf(field)});
        // A frame's caption names the first line of values it holds (one value with its unit list, or a row of
        // values): boxes standing below them each need a caption of their own.
        if (const auto* frame = dynamic_cast<const Frame*>(field.container()); frame && !shownCaption(frame->caption()).empty() &&
            std::none_of(near.begin(), near.end(), [&](const Control* c) { return needsCaption(*c) && bottom(*c) <= field.top(); }))
            return true;
        // A list of kinds with one of them chosen names the value standing right below it: the value of that kind.
        if (depth < 2)
            for (const Control* c : near) {
                const auto* kinds = dynamic_cast<const ComboBox*>(c);
                if (kinds && kinds != &field && kinds->listIndex() >= 0 && bottom(*c) <= field.top() + tolerance &&
                    field.top() - bottom(*c) <= kCaptionAbove && std::abs(c->left() - field.left()) <= tolerance &&
                    captioned(*c, depth + 1))
                    return true;
            }
        for (const Control* c : near) {
            if (c == &field) continue;
            const bool sameLine = c->top() < bottom(field) && field.top() < bottom(*c) && c->top() <= field.top() + spacing::kRowHeight;
            const bool besideLeft = right(*c) <= field.left() + tolerance && field.left() - right(*c) <= kCaptionBeside;
            const bool above = bottom(*c) <= field.top() + tolerance && field.top() - bottom(*c) <= kCaptionAbove &&
                               c->left() < right(field) && field.left() < right(*c);
            if (isCaption(*c) && ((sameLine && besideLeft && !between(near, *c, field)) || above)) return true;
            // A unit list stands after the value it belongs to, whose caption serves both; in a table the values
            // after a row's first one take their column's heading as well.
            if (depth < 2 && sameLine && besideLeft && field.left() - right(*c) <= 600 && needsCaption(*c) &&
                captioned(*c, depth + 1) && (dynamic_cast<const ListControl*>(&field) || headedColumn(field)))
                return true;
        }
        // The only value on its tab page is named by the tab, the only one on the form by its title.
        int values = 0;
        for (const Control* c : near) values += needsCaption(*c) ? 1 : 0;
        if (values == 1) {
            if (const auto* dialog = dynamic_cast<const TabDialog*>(field.container()))
                return !shownCaption(dialog->tab(dialog->tabOf(field)).caption).empty();
            // A frame without a caption that stands for the page (alone on it) holds it.
            if (const auto* page = dynamic_cast<const Frame*>(field.container()))
                if (const auto* dialog = dynamic_cast<const TabDialog*>(page->container());
                    dialog && shownCaption(page->caption()).empty() && places_.at({dialog, tabOf(*page)}).size() == 1)
                    return !shownCaption(dialog->tab(dialog->tabOf(*page)).caption).empty();
            if (!field.container() || field.container() == field.form()) return !field.form()->caption().empty();
        }
        // A tab strip's page is the control shown within it: the chosen tab names the only value standing there.
        for (const Control* c : near) {
            const auto* strip = dynamic_cast<const TabStrip*>(c);
            if (!strip || strip->count() == 0 || !onStripPage(field, *strip)) continue;
            const bool alone = std::none_of(near.begin(), near.end(), [&](const Control* other) {
                return other != &field && needsCaption(*other) && onStripPage(*other, *strip);
            });
            if (alone) return !shownCaption(strip->tab(std::max(1, strip->selectedItem())).caption).empty();
        }
        return false;
    }

    // A box or circle without a caption of its own, named by a label on its line just after it or before it.
    bool labelled(const Control& box) const {
        for (const Control* c : places_.at({box.container(), tabOf(box)})) {
            if (c == &box || !dynamic_cast<const Label*>(c) || !isCaption(*c)) continue;
            const bool sameLine = c->top() < bottom(box) && box.top() < bottom(*c);
            if (sameLine && ((c->left() >= right(box) - 30 && c->left() - right(box) <= 600) ||
                             (right(*c) <= box.left() + 30 && box.left() - right(*c) <= 600)))
                return true;
        }
        return false;
    }

private:
    // Another control on the line between a caption and the field: the caption names that one.
    static bool between(const std::vector<const Control*>& near, const Control& caption, const Control& field) {
        return std::any_of(near.begin(), near.end(), [&](const Control* c) {
            return c != &caption && c != &field && c->left() >= right(caption) - 30 && right(*c) <= field.left() + 30 &&
                   c->top() < bottom(field) && field.top() < bottom(*c);
        });
    }
    // The rectangle in the form's coordinates.
    static std::array<int, 4> onForm(const Control& c) {
        int x = c.left(), y = c.top();
        for (const Control* box = c.container(); box && box != c.form(); box = box->container()) x += box->left(), y += box->top();
        return {x, y, c.width(), c.height()};
    }
    // A caption above the control in its own container or in one that holds it, on the page it stands on.
    bool headedColumn(const Control& field) const {
        const auto at = onForm(field);
        for (const Control* inner = &field; inner; inner = inner->container()) {
            const Control* box = inner->container();
            const auto place = places_.find({box, tabOf(*inner)});
            if (place != places_.end())
                for (const Control* c : place->second) {
                    if (!isCaption(*c)) continue;
                    const auto heading = onForm(*c);
                    if (heading[1] + heading[3] <= at[1] + screen().twipsPerPixelY() && heading[0] < at[0] + at[2] &&
                        at[0] < heading[0] + heading[2])
                        return true;
                }
            if (!box || box == field.form()) break;
        }
        return false;
    }
    std::map<std::pair<const Control*, int>, std::vector<const Control*>> places_;
};

int wrappedLines(const std::string& text, const Font& font, int width) {
    int lines = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Break at blanks as the screen does: as many words on a line as fit.
        int count = 1;
        std::string current;
        std::size_t at = 0;
        while (at < line.size()) {
            std::size_t blank = line.find(' ', at);
            if (blank == std::string::npos) blank = line.size();
            const std::string word = line.substr(at, blank - at);
            const std::string longer = current.empty() ? word : current + " " + word;
            if (!current.empty() && screen().textWidth(longer, font) > width) {
                ++count;
                current = word;
            } else {
                current = longer;
            }
            at = blank + 1;
        }
        lines += count;
        start = end + 1;
    }
    return lines;
}

// A list a person scrolls through a few lines at a time: fewer lines shown than it holds and than a reader needs to
// find the way in it.
constexpr int kFewestListLines = 4;

bool crampedList(const Control& c) {
    const auto* list = dynamic_cast<const ListBox*>(&c);
    if (!list) return false;
    const int lineHeight = screen().textHeight("Xg", c.font()) + screen().twipsPerPixelY() * 4;
    const int lines = std::max(0, c.height() - 90) / std::max(1, lineHeight);
    return lines < kFewestListLines && static_cast<int>(list->entries().size()) > lines;
}

// The text a control shows that does not fit it, with the room it needs; none when all of it shows.
std::pair<std::string, int> cutText(const Control& c) {
    const auto needs = [&](const std::string& text, int edges) { return screen().textWidth(text, c.font()) + edges; };
    if (const auto* box = dynamic_cast<const TextBox*>(&c); box && !box->multiLine() && !box->text().empty()) {
        if (const int room = needs(box->text(), 120); room > c.width()) return {box->text(), room};
    } else if (const auto* combo = dynamic_cast<const ComboBox*>(&c); combo && !combo->text().empty()) {
        if (const int room = needs(combo->text(), 450); room > c.width()) return {combo->text(), room};
    } else if (const auto* list = dynamic_cast<const ListBox*>(&c)) {
        const std::vector<int> widths = shownEntryWidths(*list);
        for (std::size_t i = 0; i < widths.size(); ++i)
            if (const int room = widths[i] + 360; room > c.width()) return {list->entries()[i].text, room};
    } else if (const auto* label = dynamic_cast<const Label*>(&c); label && wrapsCaption(*label)) {
        const std::string shown = shownCaption(label->caption());
        const int lineHeight = screen().textHeight("Xg", c.font());
        const int lines = wrappedLines(shown, c.font(), std::max(1, c.width() - 30));
        if (lines * lineHeight > c.height() + screen().twipsPerPixelY() * 2) return {shown, -lines * lineHeight};
    }
    return {};
}

// A data cell whose text is wider than its column: one finding per column.
void cellProblems(const Grid& grid, const std::string& prefix, std::vector<std::string>& problems) {
    for (int col = grid.fixedCols(); col < grid.cols(); ++col) {
        const int width = grid.colWidth(col);
        if (grid.colHidden(col) || width <= 0) continue;
        for (int row = grid.fixedRows(); row < grid.rows(); ++row) {
            if (grid.rowHidden(row)) continue;
            const GridCell& cell = grid.cell(row, col);
            if (cell.text.empty()) continue;
            if (grid.mergeCells() && ((col > 0 && grid.textMatrix(row, col - 1) == cell.text) ||
                                      (col + 1 < grid.cols() && grid.textMatrix(row, col + 1) == cell.text)))
                continue;
            Font font = grid.font();
            font.bold = font.bold || cell.bold;
            if (const int need = widestPiece(cell.text, font, grid.wordWrap()) + 8 * screen().twipsPerPixelX(); need > width) {
                problems.push_back(prefix + "the cell \"" + cell.text.substr(0, cell.text.find_first_of("\r\n")) + "\" of " +
                                   nameOf(grid) + " needs " + std::to_string(need) + " twips, its column " +
                                   std::to_string(col) + " is " + std::to_string(width) + " wide");
                break;
            }
        }
    }
}

// A control drawn with a border of its own: two of them pressed together read as one, and one pressed against the
// edge of its window or frame looks cut.
bool bordered(const Control& c) {
    return dynamic_cast<const TextBox*>(&c) || dynamic_cast<const ListControl*>(&c) || dynamic_cast<const CommandButton*>(&c) ||
           dynamic_cast<const Frame*>(&c) || dynamic_cast<const Grid*>(&c) || dynamic_cast<const TreeView*>(&c) ||
           dynamic_cast<const ListView*>(&c);
}

// A control pressed against the right or bottom edge of the room holding it, nearer than `least`, while it stands
// clear of the opposite edge (a control placed to fill its room touches both): the room is smaller than what it holds
// needs.
std::string pressedAgainstEdge(const Control& c, int roomWidth, int roomHeight, int least) {
    if (c.left() >= least && roomWidth - right(c) < least) return "right";
    if (c.top() >= least && roomHeight - bottom(c) < least) return "bottom";
    return {};
}

// Two bordered siblings side by side or one above the other with less than a pixel between them.
bool pressedTogether(const Control& a, const Control& b) {
    if (!bordered(a) || !bordered(b)) return false;
    const int pixel = screen().twipsPerPixelX();
    const bool sameRows = a.top() < bottom(b) && b.top() < bottom(a);
    const bool sameColumns = a.left() < right(b) && b.left() < right(a);
    const auto close = [&](int gap) { return gap >= 0 && gap < pixel; };
    return (sameRows && (close(b.left() - right(a)) || close(a.left() - right(b)))) ||
           (sameColumns && (close(b.top() - bottom(a)) || close(a.top() - bottom(b))));
}

}  // namespace

std::vector<std::string> layoutProblems(const Form& form) {
    std::vector<std::string> problems;
    const std::string prefix = form.name() + ": ";
    const int tolerance = screen().twipsPerPixelX();
    // A dialog must fit the smallest screen the program is used on. The main window is sized by the screen, not by
    // what it holds, so it must fit the screen; its child windows are sized by it, so they must fit its client area.
    const Form* main = mainForm();
    int widest = spacing::kLargestFormWidth, tallest = spacing::kLargestFormHeight;
    std::string room = "1280 x 800";
    // A form that stands in for the main window, at its place and size (the print preview), is sized as it is.
    const bool standsInForMain = main && &form != main && form.left() == main->left() && form.top() == main->top() &&
                                 form.width() == main->width() && form.height() == main->height();
    if (&form == main || standsInForMain) {
        widest = screen().width();
        tallest = screen().height();
        room = "the screen";
    } else if (form.mdiChild() && main) {
        widest = main->scaleWidth() + form.width() - form.scaleWidth();
        tallest = main->scaleHeight() + form.height() - form.scaleHeight();
        room = "the main window's client area";
    }
    if (form.width() > widest || form.height() > tallest)
        problems.push_back(prefix + "the form is " + std::to_string(form.width() / 15) + " x " +
                           std::to_string(form.height() / 15) + " pixels, larger than " + room);
    std::vector<const Control*> shown;
    for (const Control* c : form.controls())
        if (c && c != &form && !takesNoRoom(*c) && shownSomewhere(*c)) shown.push_back(c);

    for (const Control* c : shown) {
        if (atDefaultRectangle(*c)) problems.push_back(prefix + nameOf(*c) + " still stands at the default rectangle");
        const Control* box = c->container();
        const int roomWidth = box ? box->width() : form.scaleWidth();
        const int roomHeight = box ? box->height() : form.scaleHeight();
        // A picture box scrolls what it holds and its owner draws the texts on it.
        if (onPicture(*c)) continue;
        if (c->left() < -tolerance || c->top() < -tolerance || c->left() + c->width() > roomWidth + tolerance ||
            c->top() + c->height() > roomHeight + tolerance)
            problems.push_back(prefix + nameOf(*c) + " leaves " + (box ? nameOf(*box) : std::string("the form")));
        else if (const bool dialog = &form != main && !standsInForMain && !form.mdiChild(); dialog && !box) {
            // A dialog keeps at least a gap's room round what it holds; a frame's own border is its margin.
            if (const std::string edge = pressedAgainstEdge(*c, roomWidth, roomHeight, spacing::kGap); !edge.empty())
                problems.push_back(prefix + nameOf(*c) + " stands against the " + edge +
                                   " edge of the form: the form is smaller than what it holds needs");
        } else if (dynamic_cast<const Frame*>(box)) {
            if (const std::string edge = pressedAgainstEdge(*c, roomWidth, roomHeight, 2 * tolerance); !edge.empty())
                problems.push_back(prefix + nameOf(*c) + " stands against the " + edge + " edge of " + nameOf(*box) +
                                   ": the frame is smaller than what it holds needs");
        }
        const int room = captionRoom(*c);
        const auto* label = dynamic_cast<const Label*>(c);
        if (room > c->width() + tolerance && !(label && wrapsCaption(*label)))
            problems.push_back(prefix + "the caption of " + nameOf(*c) + " needs " + std::to_string(room) +
                               " twips, the control is " + std::to_string(c->width()) + " wide");
    }
    const auto headings = gridHeadingProblems(form);
    problems.insert(problems.end(), headings.begin(), headings.end());
    std::map<std::pair<const Control*, int>, std::vector<const Control*>> siblings;
    for (const Control* c : shown)
        if (!onPicture(*c)) siblings[{c->container(), tabOf(*c)}].push_back(c);
    for (const auto& [place, group] : siblings)
        for (std::size_t i = 0; i < group.size(); ++i)
            for (std::size_t j = i + 1; j < group.size(); ++j)
                if (overlap(*group[i], *group[j]) && !onStripPage(*group[i], *group[j]) && !onStripPage(*group[j], *group[i]))
                    problems.push_back(prefix + nameOf(*group[i]) + " overlaps " + nameOf(*group[j]));
                else if (pressedTogether(*group[i], *group[j]))
                    problems.push_back(prefix + nameOf(*group[i]) + " touches " + nameOf(*group[j]));
    return problems;
}

std::vector<std::string> gridHeadingProblems(const Form& form) {
    std::vector<std::string> problems;
    for (const Control* c : form.controls())
        if (const auto* grid = dynamic_cast<const Grid*>(c); grid && shownSomewhere(*grid))
            headingProblems(*grid, form.name() + ": ", problems);
    return problems;
}

std::vector<std::string> readingProblems(const Form& form) {
    std::vector<std::string> problems;
    const std::string prefix = form.name() + ": ";
    std::vector<const Control*> shown;
    for (const Control* c : form.controls())
        if (c && c != &form && !takesNoRoom(*c) && shownSomewhere(*c) && c->width() > 0 && c->height() > 0) shown.push_back(c);
    if (shown.empty()) problems.push_back(prefix + "the form shows nothing");
    const Captions captions(shown);
    for (const Control* c : shown) {
        if (onPicture(*c)) continue;
        if (needsCaption(*c) && !captions.captioned(*c))
            problems.push_back(prefix + nameOf(*c) + " has no caption beside it or above it");
        if (const auto* button = dynamic_cast<const CommandButton*>(c);
            button && shownCaption(button->caption()).empty() && button->picture().empty())
            problems.push_back(prefix + nameOf(*c) + " shows neither a caption nor a picture");
        if ((dynamic_cast<const CheckBox*>(c) || dynamic_cast<const OptionButton*>(c)) &&
            shownCaption(static_cast<const CaptionedControl*>(c)->caption()).empty() && !captions.labelled(*c))
            problems.push_back(prefix + nameOf(*c) + " has no caption beside it");
        if (const auto [text, need] = cutText(*c); !text.empty())
            problems.push_back(prefix + "the text \"" + text + "\" of " + nameOf(*c) +
                               (need > 0 ? " needs " + std::to_string(need) + " twips, the control is " + std::to_string(c->width()) + " wide"
                                         : " needs " + std::to_string(-need) + " twips, the control is " + std::to_string(c->height()) + " high"));
        if (crampedList(*c))
            problems.push_back(prefix + nameOf(*c) + " shows fewer than " + std::to_string(kFewestListLines) +
                               " of its lines at once: the window is smaller than its list needs");
        if (const auto* grid = dynamic_cast<const Grid*>(c)) cellProblems(*grid, prefix, problems);
        if (const auto* dialog = dynamic_cast<const TabDialog*>(c))
            for (int tab = 0; tab < dialog->tabs(); ++tab) {
                if (!dialog->tab(tab).visible) continue;
                const bool holds = std::any_of(shown.begin(), shown.end(), [&](const Control* other) {
                    return other->container() == dialog && dialog->tabOf(*other) == tab;
                });
                if (!holds) problems.push_back(prefix + "the page \"" + shownCaption(dialog->tab(tab).caption) + "\" of " +
                                               nameOf(*dialog) + " is empty");
            }
    }
    return problems;
}

}  // namespace platform::ui
