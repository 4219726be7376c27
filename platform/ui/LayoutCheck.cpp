// The layout check of one form: overlaps, controls outside their container, clipped captions, oversize forms and
// controls nobody placed.
#include "platform/ui/LayoutCheck.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Tabs.h"
#include "platform/ui/TextBox.h"

#include <algorithm>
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
    return problems;
}

std::vector<std::string> gridHeadingProblems(const Form& form) {
    std::vector<std::string> problems;
    for (const Control* c : form.controls())
        if (const auto* grid = dynamic_cast<const Grid*>(c); grid && shownSomewhere(*grid))
            headingProblems(*grid, form.name() + ": ", problems);
    return problems;
}

}  // namespace platform::ui
