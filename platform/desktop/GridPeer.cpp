// The data grid on screen: a wxGrid whose table reads the control's cells as it paints them (a table of ten thousand
// rows is not copied), and an editor shown over the cell while the control's own editing is open. The control keeps
// the editing's steps (begin, validate, finish or cancel); the editor only shows the text and the list it asks for
// and reports what the person did.
#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <cairo.h>

#include <wx/combobox.h>
#include <wx/graphics.h>
#include <wx/grid.h>
#include <wx/renderer.h>
#include <wx/weakref.h>

#include "platform/canvas/BoxPicture.h"
#include "platform/canvas/Renderer.h"
#include "platform/desktop/DesktopWindows.h"
#include "platform/desktop/MorePeers.h"
#include "platform/ui/Grid.h"
#include "platform/ui/NativeInput.h"

namespace platform::desktop {

// A grid scrolled along to show its current cell while it was narrow stays scrolled once it has room, and the
// columns left of the current one stood cut under the frozen ones (the Output window's names lost their first
// letters): the scroll goes back to the start when the current cell stands whole there.
void scrollBackWhereThereIsRoom(wxGrid& grid);

namespace {

int horizontalOf(int alignment) {
    if (alignment >= ui::flexAlignCenterTop && alignment <= ui::flexAlignCenterBottom) return wxALIGN_CENTRE;
    if (alignment >= ui::flexAlignRightTop && alignment <= ui::flexAlignRightBottom) return wxALIGN_RIGHT;
    return wxALIGN_LEFT;
}

// A check box that has a text: the box at the left of the cell and its text after it, as a list of named choices
// shows them (a box alone, without a text, stays in the middle of its cell).
class CheckAndTextRenderer : public wxGridCellStringRenderer {
public:
    CheckAndTextRenderer(wxString text, bool checked) : text_(std::move(text)), checked_(checked) {}
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col, bool selected) override {
        wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, selected);
        const wxSize box = wxRendererNative::Get().GetCheckBoxSize(&grid);
        const wxRect boxRect(rect.x + 2, rect.y + (rect.height - box.y) / 2, box.x, box.y);
        wxRendererNative::Get().DrawCheckBox(&grid, dc, boxRect, checked_ ? static_cast<int>(wxCONTROL_CHECKED) : 0);
        wxRect textRect = rect;
        textRect.x += box.x + 4;
        textRect.width -= box.x + 4;
        SetTextColoursAndFont(grid, attr, dc, selected);
        grid.DrawTextRectangle(dc, text_, textRect, wxALIGN_LEFT, wxALIGN_CENTRE);
    }
    wxGridCellRenderer* Clone() const override { return new CheckAndTextRenderer(text_, checked_); }

private:
    wxString text_;
    bool checked_;
};

// What a cell's picture name stands for on screen: a drawing the program's picture names give, or one of the marks
// the forms name without drawing them (an option's state, a list's drop-down button), which the toolkit draws in the
// theme's look.
enum class Mark { None, Drawing, OptionChosen, OptionFree, DropDown };

Mark markOf(const std::string& picture, bool drawn) {
    if (drawn) return Mark::Drawing;
    if (picture == "OptionSelected") return Mark::OptionChosen;
    if (picture == "OptionUnselected") return Mark::OptionFree;
    if (picture == "DropDown" || picture == "DropDownArrow") return Mark::DropDown;
    return Mark::None;
}

// A cell's look beyond its text: the picture at the side its alignment names with the text in the rest of the cell,
// and the lines the cell's border asks for at its edges over whatever the cell shows. The cell's own kind of drawing
// (a check box, wrapped text) is kept for a cell without a picture.
class CellLookRenderer : public wxGridCellStringRenderer {
public:
    CellLookRenderer(wxGridCellRenderer* inner, wxString text, Mark mark, std::shared_ptr<const canvas::DisplayList> drawing,
                     int pictureAlignment, const ui::CellBorder& border)
        : inner_(inner), text_(std::move(text)), mark_(mark), drawing_(std::move(drawing)), pictureAlignment_(pictureAlignment),
          border_(border) {}
    ~CellLookRenderer() override {
        if (inner_) inner_->DecRef();
    }
    void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col, bool selected) override {
        if (mark_ == Mark::None) {
            if (inner_) inner_->Draw(grid, attr, dc, rect, row, col, selected);
            else wxGridCellStringRenderer::Draw(grid, attr, dc, rect, row, col, selected);
        } else {
            wxGridCellRenderer::Draw(grid, attr, dc, rect, row, col, selected);
            const wxRect place = pictureRect(grid, rect);
            drawPicture(grid, dc, place);
            wxRect textRect = rect;
            const int h = horizontalOf(pictureAlignment_);
            if (h == wxALIGN_LEFT) {
                textRect.x = place.GetRight() + 3;
                textRect.width = rect.GetRight() - textRect.x + 1;
            } else if (h == wxALIGN_RIGHT) {
                textRect.width = place.x - rect.x - 1;
            }
            if (!text_.empty() && textRect.width > 0) {
                int horizontal = wxALIGN_LEFT, vertical = wxALIGN_CENTRE;
                attr.GetAlignment(&horizontal, &vertical);
                SetTextColoursAndFont(grid, attr, dc, selected);
                grid.DrawTextRectangle(dc, text_, textRect, horizontal, wxALIGN_CENTRE);
            }
        }
        drawBorder(dc, rect);
    }
    wxSize GetBestSize(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, int row, int col) override {
        return inner_ ? inner_->GetBestSize(grid, attr, dc, row, col) : wxGridCellStringRenderer::GetBestSize(grid, attr, dc, row, col);
    }
    wxGridCellRenderer* Clone() const override {
        return new CellLookRenderer(inner_ ? inner_->Clone() : nullptr, text_, mark_, drawing_, pictureAlignment_, border_);
    }

private:
    // Where the picture stands: a drawing at its own size (made smaller to fit the cell), a mark at the theme's size.
    wxRect pictureRect(wxGrid& grid, const wxRect& cell) const {
        wxSize size;
        if (mark_ == Mark::Drawing) {
            const double w = drawing_->width / canvas::kTwipsPerPixel, h = drawing_->height / canvas::kTwipsPerPixel;
            const double fit = std::min({1.0, w > 0 ? (cell.width - 2) / w : 1.0, h > 0 ? (cell.height - 2) / h : 1.0});
            size = wxSize(std::max(1, static_cast<int>(w * fit)), std::max(1, static_cast<int>(h * fit)));
        } else if (mark_ == Mark::DropDown) {
            const int side = std::max(1, cell.height - 2);
            size = wxSize(std::min(side, 18), side);
        } else {
            size = wxRendererNative::Get().GetCheckBoxSize(&grid);
            size.x = std::min(size.x, cell.width);
            size.y = std::min(size.y, cell.height);
        }
        const int h = horizontalOf(pictureAlignment_);
        const int x = h == wxALIGN_LEFT ? cell.x + 2 : h == wxALIGN_RIGHT ? cell.GetRight() - size.x : cell.x + (cell.width - size.x) / 2;
        return wxRect(wxPoint(x, cell.y + (cell.height - size.y) / 2), size);
    }
    void drawPicture(wxGrid& grid, wxDC& dc, const wxRect& place) const {
        switch (mark_) {
        case Mark::OptionChosen:
        case Mark::OptionFree:
            wxRendererNative::Get().DrawRadioBitmap(&grid, dc, place, mark_ == Mark::OptionChosen ? static_cast<int>(wxCONTROL_CHECKED) : 0);
            return;
        case Mark::DropDown:
            wxRendererNative::Get().DrawComboBoxDropButton(&grid, dc, place, 0);
            return;
        case Mark::Drawing: {
            wxGraphicsContext* context = dc.GetGraphicsContext();
            auto* cr = context ? static_cast<cairo_t*>(context->GetNativeContext()) : nullptr;
            if (!cr || drawing_->width <= 0 || drawing_->height <= 0) return;
            cairo_save(cr);
            cairo_rectangle(cr, place.x, place.y, place.width, place.height);
            cairo_clip(cr);
            cairo_translate(cr, place.x, place.y);
            canvas::renderDisplayList(cr, *drawing_, std::min(place.width / drawing_->width, place.height / drawing_->height));
            cairo_restore(cr);
            return;
        }
        case Mark::None:
            return;
        }
    }
    void drawBorder(wxDC& dc, const wxRect& r) const {
        const auto width = [](int pixels) { return std::clamp(pixels, 0, 2); };
        const int left = width(border_.left), top = width(border_.top), right = width(border_.right), bottom = width(border_.bottom);
        if (left + top + right + bottom == 0) return;
        const wxColour colour = screenColour(border_.color);
        dc.SetPen(*wxTRANSPARENT_PEN);
        dc.SetBrush(wxBrush(colour));
        if (left) dc.DrawRectangle(r.x, r.y, left, r.height);
        if (top) dc.DrawRectangle(r.x, r.y, r.width, top);
        if (right) dc.DrawRectangle(r.GetRight() - right + 1, r.y, right, r.height);
        if (bottom) dc.DrawRectangle(r.x, r.GetBottom() - bottom + 1, r.width, bottom);
    }

    wxGridCellRenderer* inner_;
    wxString text_;
    Mark mark_;
    std::shared_ptr<const canvas::DisplayList> drawing_;
    int pictureAlignment_;
    ui::CellBorder border_;
};

// Answers per visible cell from the control.
class CellTable : public wxGridTableBase {
public:
    explicit CellTable(const ui::Grid* grid) : grid_(grid) {}
    void forget() { grid_ = nullptr; }
    int GetNumberRows() override { return grid_ ? grid_->rows() : 0; }
    int GetNumberCols() override { return grid_ ? grid_->cols() : 0; }
    bool IsEmptyCell(int row, int col) override { return !inside(row, col) || grid_->textMatrix(row, col).empty(); }
    wxString GetValue(int row, int col) override {
        if (!inside(row, col)) return {};
        const ui::GridCell& cell = grid_->cell(row, col);
        if (cell.check != ui::flexNoCheckbox) return cell.check == ui::flexChecked ? "1" : "";
        return fromUtf8(cell.text);
    }
    void SetValue(int, int, const wxString&) override {}
    bool CanHaveAttributes() override { return true; }
    wxGridCellAttr* GetAttr(int row, int col, wxGridCellAttr::wxAttrKind) override {
        if (!inside(row, col)) return nullptr;
        auto* attr = new wxGridCellAttr;
        // The look only: the toolkit asks for the look of every row of a column when the columns are frozen, and a
        // row read from a row source is not made for it.
        const ui::GridCell& cell = grid_->lookOf(row, col);
        attr->SetBackgroundColour(screenColour(grid_->cellBackColor(row, col)));
        attr->SetTextColour(screenColour(grid_->cellForeColor(row, col)));
        if (cell.bold || grid_->font().bold) {
            wxFont font = screenFont(grid_->font());
            font.SetWeight(wxFONTWEIGHT_BOLD);
            attr->SetFont(font);
        }
        const bool fixed = row < grid_->fixedRows() || col < grid_->fixedCols();
        int alignment = grid_->cellAlignment(row, col);
        if (fixed && grid_->column(col).fixedAlignment >= 0 && cell.alignment < 0) alignment = grid_->column(col).fixedAlignment;
        attr->SetAlignment(horizontalOf(alignment), wxALIGN_CENTRE);
        attr->SetReadOnly(true);
        if (cell.check != ui::flexNoCheckbox && !cell.text.empty()) {
            attr->SetRenderer(new CheckAndTextRenderer(fromUtf8(grid_->textMatrix(row, col)), cell.check == ui::flexChecked));
        } else if (cell.check != ui::flexNoCheckbox) {
            attr->SetRenderer(new wxGridCellBoolRenderer);
            attr->SetAlignment(wxALIGN_CENTRE, wxALIGN_CENTRE);
        }
        if (grid_->wordWrap()) attr->SetRenderer(new wxGridCellAutoWrapStringRenderer);
        const std::shared_ptr<const canvas::DisplayList> drawing = cell.picture.empty() ? nullptr : drawingNamed(cell.picture);
        // A check box keeps its own drawing; a picture beside it would have no room.
        const Mark mark = cell.check != ui::flexNoCheckbox || cell.picture.empty() ? Mark::None : markOf(cell.picture, drawing != nullptr);
        const ui::CellBorder& b = cell.border;
        if (mark != Mark::None || b.left > 0 || b.top > 0 || b.right > 0 || b.bottom > 0) {
            wxGridCellRenderer* inner = attr->HasRenderer() ? attr->GetRenderer(nullptr, row, col) : nullptr;
            attr->SetRenderer(new CellLookRenderer(inner, fromUtf8(grid_->textMatrix(row, col)), mark, drawing, cell.pictureAlignment, cell.border));
        }
        if (grid_->mergeCells() && row < grid_->fixedRows()) mergeInRow(*attr, row, col);
        return attr;
    }

private:
    // A picture's drawing by its name, made once per name while the program's picture names stay the same; null for
    // a name they do not know.
    std::shared_ptr<const canvas::DisplayList> drawingNamed(const std::string& name) {
        const canvas::PictureNames* names = &canvas::pictureNames();
        if (names != namesDrawn_) {
            drawings_.clear();
            namesDrawn_ = names;
        }
        auto found = drawings_.find(name);
        if (found == drawings_.end()) {
            std::shared_ptr<canvas::DisplayList> drawing;
            if (std::optional<canvas::DisplayList> made = names->drawing(name)) {
                drawing = std::make_shared<canvas::DisplayList>(std::move(*made));
                // The cell's colour (or the selection's) stays behind the picture.
                drawing->transparentBackground = true;
            }
            found = drawings_.emplace(name, std::move(drawing)).first;
        }
        return found->second;
    }

    bool inside(int row, int col) const { return grid_ && row >= 0 && col >= 0 && row < grid_->rows() && col < grid_->cols(); }
    // Neighbouring fixed cells of a heading row with the same text stand as one cell.
    void mergeInRow(wxGridCellAttr& attr, int row, int col) const {
        const std::string& text = grid_->textMatrix(row, col);
        if (text.empty()) return;
        int first = col;
        while (first > 0 && grid_->textMatrix(row, first - 1) == text) --first;
        if (first < col) {
            attr.SetSize(1, first - col);
            return;
        }
        int last = col;
        while (last + 1 < grid_->cols() && grid_->textMatrix(row, last + 1) == text) ++last;
        if (last > col) attr.SetSize(1, last - col + 1);
    }
    const ui::Grid* grid_;
    const canvas::PictureNames* namesDrawn_ = nullptr;
    std::map<std::string, std::shared_ptr<const canvas::DisplayList>> drawings_;
};

class GridPeer : public ControlPeer {
public:
    GridPeer(FormWindow& window, ui::Grid& grid) : ControlPeer(window, grid) {
        auto* view = new wxGrid(parentWidgetOf(window, grid), wxID_ANY, placeOf(grid), wxDefaultSize, wxWANTS_CHARS);
        view_ = view;
        table_ = new CellTable(&grid);
        view_->SetTable(table_, true, wxGrid::wxGridSelectCells);
        view_->SetRowLabelSize(0);
        view_->SetColLabelSize(0);
        // The toolkit leaves a column narrower than 15 pixels at its default width: a marker column sized to its
        // one letter would stand four times as wide as it is.
        view_->SetColMinimalAcceptableWidth(1);
        view_->SetRowMinimalAcceptableHeight(1);
        view_->EnableEditing(false);
        view_->EnableDragGridSize(false);
        view_->DisableDragRowSize();
        view_->DisableDragColSize();
        view_->SetCellHighlightPenWidth(2);
        // A click makes the cell current as the control says: the grid's own cursor move and selection are not used.
        view_->Bind(wxEVT_GRID_CELL_LEFT_CLICK, [this](wxGridEvent& e) {
            const int row = e.GetRow(), col = e.GetCol();
            view_->SetFocus();
            dragFrom_ = {row, col};
            dragTo_ = dragFrom_;
            perform([row, col](ui::Grid& g) {
                if (g.cellCheck(row, col) != ui::flexNoCheckbox) g.user().toggleCheck(row, col);
                else g.user().click(row, col);
            });
        });
        view_->Bind(wxEVT_GRID_CELL_LEFT_DCLICK, [this](wxGridEvent& e) {
            const int row = e.GetRow(), col = e.GetCol();
            // The first press of the double click was a click already.
            perform([row, col](ui::Grid& g) {
                if (g.currentRow() != row || g.currentCol() != col) g.user().click(row, col);
                ui::EventArgs args;
                args.row = row;
                args.col = col;
                g.raise(ui::Event::DblClick, args);
            });
        });
        view_->Bind(wxEVT_GRID_CELL_RIGHT_CLICK, [this](wxGridEvent& e) {
            const int row = e.GetRow(), col = e.GetCol();
            perform([row, col](ui::Grid& g) { g.user().rightClickCell(row, col); });
        });
        // Keys go to the control (arrows move its current cell, F2 and F4 open its editor).
        view_->Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& e) {
            ui::Control* grid = control_;
            if (!grid) return;
            if (settingWidgets()) {
                e.Skip();
                return;
            }
            const int code = formKeyCode(e.GetKeyCode());
            if (code == 0 || code == ui::vbKeyBack) {
                e.Skip();
                return;
            }
            guarded([&] { ui::NativeInput::keyPressed(*grid, code, shiftOf(e)); });
            if (control_) sync();
        });
        view_->Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
            const wxChar c = e.GetUnicodeKey();
            if (settingWidgets()) {
                e.Skip();
                return;
            }
            if (!control_ || c == WXK_NONE || c >= 128 || c < 32) return;
            const bool wasEditing = static_cast<ui::Grid*>(control_)->isEditing();
            guarded([&] { ui::NativeInput::typed(*control_, static_cast<char>(c)); });
            if (control_) sync();
            // A character typed on the cell that opened its editor is in the editor's text already (the form put
            // it there): the next one follows it instead of replacing it.
            if (auto* box = dynamic_cast<wxTextCtrl*>(editor_.get()); box && !wasEditing) {
                fresh_ = false;
                box->SetInsertionPointEnd();
            }
        });
        view_->GetGridWindow()->Bind(wxEVT_SCROLLWIN_THUMBRELEASE, [](wxScrollWinEvent& e) { e.Skip(); });
        view_->GetGridWindow()->Bind(wxEVT_SIZE, [view = view_.get()](wxSizeEvent& e) {
            e.Skip();
            view->CallAfter([view] { scrollBackWhereThereIsRoom(*view); });
        });
    }
    ~GridPeer() override { released(); }
    void released() override {
        // The table belongs to the view, which may be gone already.
        if (view_) table_->forget();
    }
    wxWindow* widget() const override { return view_; }
    void changed(const ui::Change& change) override {
        const std::string& p = change.property;
        if (p == "Editing" || p == "EditText" || p == "DroppedDown") {
            showEditor();
            return;
        }
        if (p == "TopRow") topRowAsked_ = true;
        if (p == "TextMatrix" || p == "Cells" || p == "Selection" || p == "IsSelected" || p == "Redraw" || p == "InactiveLook" ||
            p == "BackColor" || p == "ForeColor" || p == "Font")
            repaint_ = true;
        else
            layout_ = true;
        // A heading's text sizes its column and row (the grid widens and heightens them to fit it).
        if (p == "Font" || ((p == "TextMatrix" || p == "Cells") && headingChanged(change))) layout_ = true;
        if (p == "Enabled" || p == "Visible" || p == "Left" || p == "Top" || p == "Width" || p == "Height" || p == "ToolTipText") syncCommon(view_);
    }
    void idle() override {
        if (layout_ || repaint_) sync();
    }
    void sync() override {
        auto* grid = static_cast<ui::Grid*>(control_);
        if (!grid || !view_) return;
        FormWindow::Applying applying(window_);
        syncCommon(view_);
        if (!grid->redraw()) return;
        const bool appeared = view_->IsShown() && !shownBefore_;
        shownBefore_ = view_->IsShown();
        if (appeared || layout_ || view_->GetNumberRows() != grid->rows() || view_->GetNumberCols() != grid->cols()) layOut(*grid);
        layout_ = repaint_ = false;
        showCurrent(*grid);
        if (topRowAsked_ && view_->IsShownOnScreen()) {
            topRowAsked_ = false;
            showTopRow(*grid);
        }
        view_->ForceRefresh();
        showEditor();
    }

private:
    bool headingChanged(const ui::Change& change) const {
        const auto* grid = static_cast<const ui::Grid*>(control_);
        return grid && ((change.index >= 0 && change.index < grid->fixedRows()) ||
                        (change.index2 >= 0 && change.index2 < grid->fixedCols()));
    }

    template <class Step>
    void perform(Step step) {
        act<ui::Grid>([&](ui::Grid& g) { ui::NativeInput::performed(g, [&] { step(g); }); });
    }

    void layOut(const ui::Grid& grid) {
        // The table changed size: the view is told how (it reads the cells from the table, nothing is copied).
        const int rows = grid.rows(), cols = grid.cols(), haveRows = view_->GetNumberRows(), haveCols = view_->GetNumberCols();
        if (rows > haveRows) {
            wxGridTableMessage added(table_, wxGRIDTABLE_NOTIFY_ROWS_APPENDED, rows - haveRows);
            view_->ProcessTableMessage(added);
        } else if (rows < haveRows) {
            wxGridTableMessage removed(table_, wxGRIDTABLE_NOTIFY_ROWS_DELETED, rows, haveRows - rows);
            view_->ProcessTableMessage(removed);
        }
        if (cols > haveCols) {
            wxGridTableMessage added(table_, wxGRIDTABLE_NOTIFY_COLS_APPENDED, cols - haveCols);
            view_->ProcessTableMessage(added);
        } else if (cols < haveCols) {
            wxGridTableMessage removed(table_, wxGRIDTABLE_NOTIFY_COLS_DELETED, cols, haveCols - cols);
            view_->ProcessTableMessage(removed);
        }
        view_->SetDefaultRowSize(std::max(1, toPixels(240)), true);
        view_->SetDefaultColSize(std::max(1, toPixels(960)), true);
        for (int c = 0; c < grid.cols(); ++c) {
            if (grid.colHidden(c)) {
                if (view_->IsColShown(c)) view_->HideCol(c);
                continue;
            }
            if (view_->GetColSize(c) != toPixels(grid.colWidth(c))) view_->SetColSize(c, std::max(1, toPixels(grid.colWidth(c))));
        }
        for (int r = 0; r < grid.rows(); ++r) {
            if (!grid.isRowShown(r)) {
                if (view_->IsRowShown(r)) view_->HideRow(r);
                continue;
            }
            if (view_->GetRowSize(r) != toPixels(grid.rowHeight(r))) view_->SetRowSize(r, std::max(1, toPixels(grid.rowHeight(r))));
        }
        // Rows of one height scroll a whole row at a time, so that the first row in view is never cut.
        if (const int first = grid.fixedRows(); first < grid.rows()) {
            const int height = view_->GetRowSize(first);
            bool even = height > 0;
            for (int r = first + 1; r < grid.rows() && even; ++r) even = !view_->IsRowShown(r) || view_->GetRowSize(r) == height;
            if (even) view_->SetScrollLineY(height);
        }
        // The fixed rows and columns stay in place while the rest scrolls.
        if (grid.fixedRows() < grid.rows() && grid.fixedCols() < grid.cols()) view_->FreezeTo(grid.fixedRows(), grid.fixedCols());
        view_->SetDefaultCellBackgroundColour(screenColour(grid.backColor()));
        // The cells show the form's font, the one the grid sized its headings in (not the toolkit's larger default).
        if (const wxFont font = screenFont(grid.font()); view_->GetDefaultCellFont() != font) view_->SetDefaultCellFont(font);
        // Freezing makes the windows of the fixed parts: each one takes the range drag.
        for (wxWindow* part : {view_->GetGridWindow(), view_->GetFrozenRowGridWindow(), view_->GetFrozenColGridWindow(),
                               view_->GetFrozenCornerGridWindow()})
            if (part && std::find(dragParts_.begin(), dragParts_.end(), part) == dragParts_.end()) {
                dragParts_.push_back(part);
                part->Bind(wxEVT_MOTION, [this](wxMouseEvent& e) { dragMoved(e); });
                part->Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) { dragReleased(e); });
            }
    }

    // The cell under a point of a grid part, whichever part the point lies over (the part pressed keeps the mouse).
    wxGridCellCoords cellUnder(wxWindow& part, const wxPoint& at) const {
        const wxPoint inGrid = view_->ScreenToClient(part.ClientToScreen(at)) - wxPoint(view_->GetRowLabelSize(), view_->GetColLabelSize());
        const int frozenRows = view_->GetNumberFrozenRows(), frozenCols = view_->GetNumberFrozenCols();
        const int frozenHeight = frozenRows > 0 ? view_->CellToRect(frozenRows - 1, 0).GetBottom() + 1 : 0;
        const int frozenWidth = frozenCols > 0 ? view_->CellToRect(0, frozenCols - 1).GetRight() + 1 : 0;
        const wxPoint unscrolled = view_->CalcUnscrolledPosition(inGrid);
        const int x = inGrid.x < frozenWidth ? inGrid.x : unscrolled.x;
        const int y = inGrid.y < frozenHeight ? inGrid.y : unscrolled.y;
        int row = view_->YToRow(std::max(0, y), true), col = view_->XToCol(std::max(0, x), true);
        if (row == wxNOT_FOUND) row = view_->GetNumberRows() - 1;
        if (col == wxNOT_FOUND) col = view_->GetNumberCols() - 1;
        return {row, col};
    }

    // While the button is held the range shows on the view only; the control takes it once, at the release, as a
    // person's drag through user() gives it.
    void dragMoved(wxMouseEvent& e) {
        if (!e.LeftIsDown() || dragFrom_.GetRow() < 0 || !control_) {
            e.Skip();
            return;
        }
        auto* part = dynamic_cast<wxWindow*>(e.GetEventObject());
        if (!part) return;
        const wxGridCellCoords at = cellUnder(*part, e.GetPosition());
        if (at == dragTo_) return;
        dragTo_ = at;
        view_->ClearSelection();
        view_->SelectBlock(dragFrom_, dragTo_);
        view_->MakeCellVisible(dragTo_);
    }
    void dragReleased(wxMouseEvent& e) {
        e.Skip();
        const wxGridCellCoords from = dragFrom_, to = dragTo_;
        dragFrom_ = dragTo_ = wxGridCellCoords();
        if (from.GetRow() < 0 || from == to || !control_) return;
        perform([from, to](ui::Grid& g) {
            if (g.currentRow() == from.GetRow() && g.currentCol() == from.GetCol())
                g.select(from.GetRow(), from.GetCol(), to.GetRow(), to.GetCol());
        });
        if (control_) sync();
    }

    void showCurrent(const ui::Grid& grid) {
        const int row = grid.currentRow(), col = grid.currentCol();
        if (row < 0 || col < 0 || row >= grid.rows() || col >= grid.cols()) return;
        if (view_->GetGridCursorRow() != row || view_->GetGridCursorCol() != col) {
            view_->SetGridCursor(row, col);
            view_->MakeCellVisible(row, col);
        }
        view_->ClearSelection();
        if (grid.rowSel() != row || grid.colSel() != col)
            view_->SelectBlock(std::min(row, grid.rowSel()), std::min(col, grid.colSel()), std::max(row, grid.rowSel()),
                               std::max(col, grid.colSel()));
    }

    // The row the control asks to stand first stands right below the fixed rows (the end of the table stops it
    // short): making the current cell visible alone leaves it wherever the least scrolling puts it.
    void showTopRow(const ui::Grid& grid) {
        const int fixed = std::max(grid.fixedRows(), 0);
        if (fixed >= grid.rows() || grid.cols() <= 0) return;
        const int row = std::clamp(grid.topRow(), fixed, grid.rows() - 1);
        int unitX = 0, unitY = 0, startX = 0, startY = 0;
        view_->GetScrollPixelsPerUnit(&unitX, &unitY);
        if (unitY <= 0) return;
        view_->GetViewStart(&startX, &startY);
        // Scrolled by whole units, the row stands at the top or, between rows of other heights, just below it.
        view_->Scroll(startX, (view_->CellToRect(row, 0).GetTop() - view_->CellToRect(fixed, 0).GetTop()) / unitY);
    }

    // The editor stands over the current cell while the control's editing is open, with the text and list it has.
    void showEditor() {
        auto* grid = static_cast<ui::Grid*>(control_);
        if (!grid || !grid->isEditing()) {
            closeEditor();
            return;
        }
        const std::string& list = grid->comboList();
        const bool hasList = !list.empty() && list != "...";
        const bool wantsButton = list == "...";
        const int row = grid->currentRow(), col = grid->currentCol();
        if (editor_ && (editorRow_ != row || editorCol_ != col || hasCombo_ != hasList)) closeEditor();
        view_->MakeCellVisible(row, col);
        // The cell's own part of the grid: frozen rows and columns stand in windows of their own.
        wxWindow* cellWindow = nullptr;
        const wxRect cell = gridCellRect(*view_, row, col, cellWindow);
        FormWindow::Applying applying(window_);
        if (!editor_) {
            editorRow_ = row;
            editorCol_ = col;
            hasCombo_ = hasList;
            wxWindow* parent = cellWindow;
            if (hasList) {
                wxArrayString entries;
                for (const std::string& e : ui::Grid::listEntries(list)) entries.Add(fromUtf8(e));
                const bool typed = list[0] == '|';
                auto* combo = new wxComboBox(parent, wxID_ANY, fromUtf8(grid->editText()), cell.GetPosition(), cell.GetSize(), entries,
                                             typed ? 0 : wxCB_READONLY);
                combo->Bind(wxEVT_COMBOBOX, [this](wxCommandEvent& e) {
                    if (window_.applying()) return;
                    const std::string item = toUtf8(e.GetString());
                    const int r = editorRow_, c = editorCol_;
                    perform([r, c, item](ui::Grid& g) { g.user().chooseListItem(r, c, item); });
                });
                editor_ = combo;
            } else {
                editor_ = new wxTextCtrl(parent, wxID_ANY, fromUtf8(grid->editText()), cell.GetPosition(), cell.GetSize(),
                                         wxTE_PROCESS_ENTER | wxTE_PROCESS_TAB | wxBORDER_NONE);
            }
            bindEditorKeys(editor_);
            if (wantsButton) {
                const int side = cell.GetHeight();
                button_ = new wxButton(parent, wxID_ANY, "...", wxPoint(cell.GetRight() - side + 1, cell.GetTop()), wxSize(side, side),
                                       wxBU_EXACTFIT);
                button_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
                    const int r = editorRow_, c = editorCol_;
                    perform([r, c](ui::Grid& g) { g.user().clickCellButton(r, c); });
                });
            }
            editor_->SetFocus();
            if (auto* box = dynamic_cast<wxTextCtrl*>(editor_.get())) {
                box->SelectAll();
                fresh_ = true;
                // A click in the editor puts the caret where the person wants it.
                box->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& e) {
                    fresh_ = false;
                    e.Skip();
                });
            }
        }
        editor_->SetSize(cell);
        const wxString text = fromUtf8(grid->editText());
        if (auto* box = dynamic_cast<wxTextCtrl*>(editor_.get()); box && box->GetValue() != text) {
            long from = 0, to = 0;
            box->GetSelection(&from, &to);
            box->ChangeValue(text);
            box->SetSelection(std::min<long>(from, box->GetLastPosition()), std::min<long>(from, box->GetLastPosition()));
        }
        if (auto* combo = dynamic_cast<wxComboBox*>(editor_.get())) {
            if (combo->GetValue() != text) combo->ChangeValue(text);
            if (grid->droppedDown() && !droppedShown_) combo->Popup();
            if (!grid->droppedDown() && droppedShown_) combo->Dismiss();
            droppedShown_ = grid->droppedDown();
        }
    }

    void bindEditorKeys(wxWindow* editor) {
        // The editor is removed after the event under way and may still hear a key after the peer went.
        // While the peer writes the control's edit text into the editor, the keys the toolkit reports are that
        // text's echo (text written during a key's handling is taken for the input method's): the editor keeps it.
        editor->Bind(wxEVT_KEY_DOWN, [this, editor, life = std::weak_ptr<int>(life_)](wxKeyEvent& e) {
            if (life.expired()) return;
            if (settingWidgets()) {
                e.Skip();
                return;
            }
            const int code = formKeyCode(e.GetKeyCode());
            const bool editorKey = code == ui::vbKeyReturn || code == ui::vbKeyEscape || code == ui::vbKeyTab || code == ui::vbKeyUp ||
                                   code == ui::vbKeyDown || code == ui::vbKeyF4 || code == ui::vbKeyBack;
            if (!editorKey || !control_) {
                // A key that moves the caret or selects (End, Home, the arrows, Ctrl+A) is the person's own choice of
                // where the next character goes: it no longer replaces the whole text. Shift alone moves nothing.
                if (code != 0 || e.ControlDown() || e.AltDown()) fresh_ = false;
                // The toolkit drops the selection as it turns the key into its character: what the character
                // replaces is read now.
                if (auto* box = dynamic_cast<wxTextCtrl*>(editor)) {
                    box->GetSelection(&keyFrom_, &keyTo_);
                    selectionAtKey_ = true;
                }
                e.Skip();
                return;
            }
            const int shift = shiftOf(e);
            perform([code, shift](ui::Grid& g) {
                if (g.isEditing()) g.user().editorKey(code, shift);
            });
            if (control_ && !static_cast<ui::Grid*>(control_)->isEditing()) view_->SetFocus();
        });
        // Each typed character is offered to the form first (KeyPressEdit may swallow or replace it); the control's
        // edit text then changes once, with the character where the caret or the selection stands (the whole text is
        // selected when the editor opens, so the first key replaces it as the headless editor does).
        editor->Bind(wxEVT_CHAR, [this, editor, life = std::weak_ptr<int>(life_)](wxKeyEvent& e) {
            if (life.expired()) return;
            if (settingWidgets()) {
                e.Skip();
                return;
            }
            const wxChar c = e.GetUnicodeKey();
            auto* box = dynamic_cast<wxTextCtrl*>(editor);
            auto* grid = static_cast<ui::Grid*>(control_);
            if (!grid || !box || c == WXK_NONE || c < 32 || c >= 128) {
                e.Skip();
                return;
            }
            int keyAscii = static_cast<int>(c);
            long from = keyFrom_, to = keyTo_;
            if (!selectionAtKey_) box->GetSelection(&from, &to);
            selectionAtKey_ = false;
            // The first key replaces the whole text, whatever the toolkit did with the selection on focus.
            if (fresh_) {
                from = 0;
                to = std::numeric_limits<long>::max();
                fresh_ = false;
            }
            perform([&keyAscii, from, to](ui::Grid& g) {
                ui::EventArgs press;
                press.row = g.currentRow();
                press.col = g.currentCol();
                press.keyAscii = keyAscii;
                g.raise(ui::Event::KeyPressEdit, press);
                keyAscii = press.keyAscii;
                if (keyAscii == 0 || !g.isEditing()) return;
                std::string text = g.editText();
                const std::size_t a = std::min<std::size_t>(static_cast<std::size_t>(from), text.size());
                const std::size_t b = std::min<std::size_t>(static_cast<std::size_t>(to), text.size());
                text.replace(a, b - a, 1, static_cast<char>(keyAscii));
                g.setEditText(text);
            });
            if (!editor_) return;
            // The caret stands behind what was typed.
            const long caret = keyAscii == 0 ? to : from + 1;
            box->SetSelection(caret, caret);
        });
        editor->Bind(wxEVT_TEXT, [this, editor, life = std::weak_ptr<int>(life_)](wxCommandEvent&) {
            if (life.expired() || window_.applying()) return;
            wxString value;
            if (auto* box = dynamic_cast<wxTextCtrl*>(editor)) value = box->GetValue();
            else if (auto* combo = dynamic_cast<wxComboBox*>(editor)) value = combo->GetValue();
            const std::string text = toUtf8(value);
            perform([text](ui::Grid& g) { g.setEditText(text); });
        });
    }

    void closeEditor() {
        const bool hadFocus = editor_ && wxWindow::FindFocus() == editor_.get();
        // The editor may be closing inside its own key's handler: it goes once that event is over.
        for (wxWindow* w : {static_cast<wxWindow*>(editor_.get()), static_cast<wxWindow*>(button_.get())}) {
            if (!w) continue;
            w->Hide();
            wxTheApp->CallAfter([gone = wxWeakRef<wxWindow>(w)] {
                if (gone) gone->Destroy();
            });
        }
        editor_ = nullptr;
        button_ = nullptr;
        droppedShown_ = false;
        if (hadFocus) view_->SetFocus();
    }

    std::shared_ptr<int> life_ = std::make_shared<int>(0);
    wxWeakRef<wxGrid> view_;
    CellTable* table_;
    wxWeakRef<wxWindow> editor_;
    wxWeakRef<wxButton> button_;
    int editorRow_ = -1, editorCol_ = -1;
    bool hasCombo_ = false;
    bool droppedShown_ = false;
    bool fresh_ = false;
    // The editor's selection as its last key came down, until that key's character is taken.
    long keyFrom_ = 0, keyTo_ = 0;
    bool selectionAtKey_ = false;
    bool layout_ = true;
    bool repaint_ = true;
    bool shownBefore_ = false;
    bool topRowAsked_ = false;
    // The cell a press went to and the cell the mouse is over while the button is held; none when no drag goes on.
    wxGridCellCoords dragFrom_, dragTo_;
    std::vector<wxWindow*> dragParts_;
};

}  // namespace

void scrollBackWhereThereIsRoom(wxGrid& grid) {
    int unitX = 0, unitY = 0, startX = 0, startY = 0;
    grid.GetScrollPixelsPerUnit(&unitX, &unitY);
    grid.GetViewStart(&startX, &startY);
    if (unitX <= 0 || startX <= 0) return;
    const int frozenCols = grid.GetNumberFrozenCols();
    const int frozenWidth = frozenCols > 0 ? grid.CellToRect(0, frozenCols - 1).GetRight() + 1 : 0;
    // The scrolling part's own window may not have its new size yet when the grid's has.
    const int room = std::min(grid.GetGridWindow()->GetClientSize().x,
                              grid.GetClientSize().x - grid.GetRowLabelSize() - frozenWidth);
    // The scrolling part shows from the frozen columns' right edge on, scrolled by the view's start.
    int needed = 0;
    if (const int col = grid.GetGridCursorCol(); col >= frozenCols && col < grid.GetNumberCols())
        needed = std::max(0, grid.CellToRect(0, col).GetRight() + 1 - frozenWidth - room);
    // Only all the way back: a scroll part way, made while the toolkit still settles the parts' sizes, was undone
    // to another place.
    if (needed == 0) grid.Scroll(0, startY);
}

wxRect gridCellRect(const wxGrid& grid, int row, int col, wxWindow*& window) {
    const bool frozenRow = row < grid.GetNumberFrozenRows(), frozenCol = col < grid.GetNumberFrozenCols();
    window = frozenRow && frozenCol ? grid.GetFrozenCornerGridWindow()
             : frozenRow            ? grid.GetFrozenRowGridWindow()
             : frozenCol            ? grid.GetFrozenColGridWindow()
                                    : grid.GetGridWindow();
    const wxRect r = grid.CellToRect(row, col);
    // Each part scrolls only along the direction it is not frozen in, and stands at its own place in the grid.
    wxPoint at = grid.CalcScrolledPosition(r.GetPosition());
    if (frozenRow) at.y = r.y;
    if (frozenCol) at.x = r.x;
    at -= window->GetPosition() - wxPoint(grid.GetRowLabelSize(), grid.GetColLabelSize());
    return wxRect(at, r.GetSize());
}

std::unique_ptr<ControlPeer> makeGridPeer(FormWindow& window, ui::Control& control) {
    if (auto* grid = dynamic_cast<ui::Grid*>(&control)) return std::make_unique<GridPeer>(window, *grid);
    return nullptr;
}

}  // namespace platform::desktop
