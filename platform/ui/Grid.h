// The data grid: cells with text, data and style, rows and columns with data and sizes, outline rows,
// check-box cells, selection and in-cell editing with its events.
#pragma once

#include "platform/ui/Control.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {

// Alignment codes of cells and columns (left, centre, right; top, centre, bottom; general).
enum GridAlignment : int {
    flexAlignLeftTop = 0, flexAlignLeftCenter = 1, flexAlignLeftBottom = 2,
    flexAlignCenterTop = 3, flexAlignCenterCenter = 4, flexAlignCenterBottom = 5,
    flexAlignRightTop = 6, flexAlignRightCenter = 7, flexAlignRightBottom = 8, flexAlignGeneral = 9,
};
// Check-box states of a cell.
enum GridCheck : int { flexNoCheckbox = 0, flexChecked = 1, flexUnchecked = 2 };
// Outline state of a node row.
enum GridOutline : int { flexOutlineExpanded = 0, flexOutlineSubtotals = 1, flexOutlineCollapsed = 2 };

struct CellBorder {
    int left = 0, top = 0, right = 0, bottom = 0;  // pixels, 0 to 2
    int32_t color = vbBlack;
    bool operator==(const CellBorder&) const = default;
};

struct GridCell {
    std::string text;
    std::string data;  // cell data: a number (kept as its text) or a text
    int32_t backColor = -1;  // −1: the grid's colour
    int32_t foreColor = -1;
    bool bold = false;
    int alignment = -1;  // −1: the column's
    std::string picture;
    int pictureAlignment = flexAlignLeftCenter;
    CellBorder border;
    int check = flexNoCheckbox;
};

struct GridRow {
    int32_t data = 0;
    int height = -1;  // −1: the default height
    bool hidden = false;
    bool node = false;
    int outlineLevel = 0;
    int outline = flexOutlineExpanded;
    bool selected = false;
    // The row of the grid's row source whose texts the row shows while none of its cells was set; −1 for a row
    // that keeps its own cells.
    int32_t sourceRow = -1;
};

struct GridColumn {
    int32_t data = 0;
    int width = -1;  // −1: the default width
    bool hidden = false;
    int alignment = flexAlignGeneral;
    int fixedAlignment = -1;
    std::string comboList;
};

// A table that makes a row's texts when they are asked for, so that a grid of many rows need not hold every
// cell: the grid asks for the rows it draws, copies or measures, and keeps only a few of them at a time.
class GridRowSource {
public:
    virtual ~GridRowSource() = default;
    virtual int rows() const = 0;
    virtual int cols() const = 0;
    // The texts of columns 0..cols()−1 of the row; fewer leave the last cells empty.
    virtual void rowTexts(int row, std::vector<std::string>& texts) const = 0;
    // One cell's text, for a reader of a single column (a fixed column measured for its width); a source that can
    // make one cell without its row overrides it.
    virtual std::string cellText(int row, int col) const;
};

class GridUser;

class Grid : public Control {
public:
    Grid(Form* form, std::string name, int index = -1);
    const char* kind() const override { return "Grid"; }

    // Size. Growing keeps every cell; shrinking drops the last rows or columns (and a row source: the rows kept
    // hold their texts as cells of their own).
    int rows() const { return static_cast<int>(rows_.size()); }
    int cols() const { return static_cast<int>(cols_.size()); }
    void setRows(int count);
    void setCols(int count);
    int fixedRows() const { return fixedRows_; }
    int fixedCols() const { return fixedCols_; }
    void setFixedRows(int count);
    void setFixedCols(int count);

    // Cells. Positions outside the grid are std::out_of_range.
    const std::string& textMatrix(int row, int col) const;
    void setTextMatrix(int row, int col, std::string text);
    // The same text in every cell of a range.
    void setText(int row1, int col1, int row2, int col2, const std::string& text);
    int32_t cellData(int row, int col) const;
    const std::string& cellDataText(int row, int col) const;
    void setCellData(int row, int col, int32_t value);
    void setCellData(int row, int col, std::string text);
    const GridCell& cell(int row, int col) const;
    // The cell's look (colours, boldness, alignment, check, picture, border) without its texts: a row read from the
    // row source has the grid's look, and is not made to tell it.
    const GridCell& lookOf(int row, int col) const;

    // Rows and columns.
    const GridRow& row(int index) const;
    const GridColumn& column(int index) const;
    int32_t rowData(int row) const { return this->row(row).data; }
    void setRowData(int row, int32_t value);
    int32_t colData(int col) const { return column(col).data; }
    void setColData(int col, int32_t value);
    // A column is shown at least as wide as its headings need (headingWidth) and a heading row at least as tall as
    // its lines need (headingHeight), whatever width or height was set, so that no heading is cut in the screen's
    // font; a column or row set to 0 stays closed.
    int colWidth(int col) const;
    void setColWidth(int col, int twips);
    int rowHeight(int row) const;
    void setRowHeight(int row, int twips);
    // What a column's headings need: the widest text of its fixed rows and, in a fixed column, of every row, in the
    // grid's font with the cell margins; 0 when it has none. With word wrap the widest word is what must fit.
    int headingWidth(int col) const;
    // What a fixed row's texts need: its most lines in the grid's font with the cell margins; 0 for a body row.
    int headingHeight(int row) const;
    void setDefaultSizes(int colWidth, int rowHeight);
    bool colHidden(int col) const { return column(col).hidden; }
    void setColHidden(int col, bool on);
    bool rowHidden(int row) const { return this->row(row).hidden; }
    void setRowHidden(int row, bool on);
    void setColAlignment(int col, int alignment);
    void setFixedAlignment(int col, int alignment);
    // Per-column drop-down list ("a|b|c"), or "..." for a button cell; empty for a plain cell.
    void setColComboList(int col, std::string list);

    // Shows the source's rows and columns in place of every row and column the grid had (the columns keep their
    // widths and looks while the count stays); each row reads its texts from the source until one of its cells is
    // set, which gives the row cells of its own. Rows added afterwards keep their own cells.
    void setRowSource(std::shared_ptr<const GridRowSource> source);
    const std::shared_ptr<const GridRowSource>& rowSource() const { return source_; }

    // Whole rows: tab-separated texts from column 0; at −1 appends.
    void AddItem(const std::string& tabSeparated, int at = -1);
    void RemoveItem(int row);
    // Moves a column to another position (cells, data, width and look go with it).
    void setColPosition(int col, int position);
    // The texts of a range, columns separated by TAB and rows by CR LF; setting fills from the
    // top-left corner and ignores what falls outside the grid.
    std::string clip(int row1, int col1, int row2, int col2) const;
    void setClip(int row1, int col1, const std::string& text);

    // Look over a range of cells.
    void setCellBackColor(int row1, int col1, int row2, int col2, int32_t color);
    void setCellForeColor(int row1, int col1, int row2, int col2, int32_t color);
    void setCellBold(int row1, int col1, int row2, int col2, bool on);
    void setCellAlignment(int row1, int col1, int row2, int col2, int alignment);
    void setCellBorder(int row1, int col1, int row2, int col2, const CellBorder& border);
    void setCellPicture(int row, int col, std::string picture, int alignment = flexAlignLeftCenter);
    // The colour actually shown: the cell's own or the grid's.
    int32_t cellBackColor(int row, int col) const;
    int32_t cellForeColor(int row, int col) const;
    int cellAlignment(int row, int col) const;
    void setCellCheck(int row, int col, int state);
    int cellCheck(int row, int col) const { return cell(row, col).check; }
    // Widens every column in the range to its widest text (and a margin).
    void autoSize(int col1, int col2);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) {
        wordWrap_ = on;
        headingsChanged();
        notify("WordWrap");
    }
    // Drawing paused (a front end repaints once at the end).
    bool redraw() const { return redraw_; }
    void setRedraw(bool on);
    // The disabled look (greyed, no current cell shown).
    bool inactiveLook() const { return inactiveLook_; }
    void setInactiveLook(bool on) { inactiveLook_ = on; notify("InactiveLook"); }
    bool mergeCells() const { return mergeCells_; }
    void setMergeCells(bool on) {
        mergeCells_ = on;
        headingsChanged();
        notify("MergeCells");
    }
    bool editable() const { return editable_; }
    void setEditable(bool on) { editable_ = on; }
    bool allowUserMoveColumns() const { return userMoveColumns_; }
    void setAllowUserMoveColumns(bool on) { userMoveColumns_ = on; }

    // Outline: node rows at a level; the rows after a node with a deeper level are its children.
    bool isSubtotal(int row) const { return this->row(row).node; }
    void setIsSubtotal(int row, bool on);
    int rowOutlineLevel(int row) const { return this->row(row).outlineLevel; }
    void setRowOutlineLevel(int row, int level);
    int isCollapsed(int row) const { return this->row(row).outline; }
    // Sets the state of a node row (no events: those are the user's).
    void setIsCollapsed(int row, int state);
    // Collapses every node deeper than the level and expands the others.
    void Outline(int level);
    bool isSelected(int row) const { return this->row(row).selected; }
    void setIsSelected(int row, bool on);
    // Whether a row is shown: not hidden and no collapsed node above it.
    bool isRowShown(int row) const;
    bool outlineBar() const { return outlineBar_; }
    void setOutlineBar(bool on) { outlineBar_ = on; notify("OutlineBar"); }

    // Current cell and selection; moving them raises SelChange.
    int currentRow() const { return row_; }
    int currentCol() const { return col_; }
    int rowSel() const { return rowSel_; }
    int colSel() const { return colSel_; }
    void setCurrentRow(int row);
    void setCurrentCol(int col);
    void select(int row, int col, int rowSel = -2, int colSel = -2);
    int topRow() const { return topRow_; }
    int leftCol() const { return leftCol_; }
    void setTopRow(int row);
    void setLeftCol(int col);
    int mouseRow() const { return mouseRow_; }
    int mouseCol() const { return mouseCol_; }
    // The current cell's text.
    std::string text() const;

    // Editing.
    bool isEditing() const { return editing_; }
    const std::string& editText() const { return editText_; }
    void setEditText(std::string text);
    // The list of the cell being edited (set in BeforeEdit for one cell) or of its column.
    const std::string& comboList() const { return comboList_; }
    // The entries of a list "a|b|c" (a leading "|" marks a list that also takes typed text).
    static std::vector<std::string> listEntries(const std::string& list);
    void setComboList(std::string list) { comboList_ = std::move(list); }
    // Opens the editor on the current cell, as the program does: BeforeEdit, StartEdit.
    bool EditCell();
    // Closes the editor: ValidateEdit (may keep it open) and AfterEdit, or just closes with cancel.
    bool finishEditing(bool cancel = false);
    // Whether the list of the cell being edited is shown open.
    bool droppedDown() const { return droppedDown_; }
    // Opens (or closes) the list of the cell being edited; a cell without a list stays as it is.
    // Asked for while the editing starts (StartEdit), the list opens as soon as the editor is open,
    // as a key sent from that event would.
    void dropDown(bool open = true);

    GridUser user();
    void keyAction(int keyCode, int shift) override;
    // A character typed on the current cell of an editable grid opens its editor with that character, as typing
    // into a cell does; a cell whose list takes no typed text opens its editor only.
    void characterAction(char character) override;

private:
    friend class GridUser;
    void checkCell(int row, int col) const;
    void checkRow(int row) const;
    void checkCol(int col) const;
    template <class F> void forRange(int row1, int col1, int row2, int col2, F f);
    std::string currentList() const;
    void moveCurrent(int row, int col);
    bool isHeading(int row, int col) const { return row < fixedRows_ || col < fixedCols_; }
    // Forgets what the headings of one column (or of all, at −1) were measured to need.
    void headingsChanged(int col = -1);
    int measuredTextWidth(const GridCell& cell) const;
    void remeasureWhenTheFontChanged() const;
    // A row's cells to read: its own, or the source's texts made into a few rows kept for reading, each source row
    // in the place its number gives, so that a screenful of rows read a column at a time is made once. A reference
    // stays good until another source row of the same place is read.
    const std::vector<GridCell>& rowCells(int row) const;
    // A row's own cells to change: a source row is made into cells of its own first.
    std::vector<GridCell>& ownRowCells(int row);
    // Every row its own cells (before the columns are moved or their number changes).
    void ownAllRows();
    // The text of one cell without making the rest of its source row.
    std::string cellTextOf(int row, int col) const;
    void forgetMadeRows();

    std::vector<std::vector<GridCell>> cells_;  // empty for a row read from the source
    std::shared_ptr<const GridRowSource> source_;
    struct MadeRow {
        int32_t sourceRow = -1;
        std::vector<GridCell> cells;
    };
    static constexpr std::size_t kMadeRows = 64;
    mutable std::array<MadeRow, kMadeRows> made_;
    std::vector<GridRow> rows_;
    std::vector<GridColumn> cols_;
    int fixedRows_ = 1, fixedCols_ = 1;
    int defaultColWidth_ = 960, defaultRowHeight_ = 240;
    int row_ = 1, col_ = 1, rowSel_ = 1, colSel_ = 1;
    int topRow_ = 1, leftCol_ = 1;
    int mouseRow_ = -1, mouseCol_ = -1;
    bool wordWrap_ = false, redraw_ = true, inactiveLook_ = false, mergeCells_ = false;
    bool editable_ = false, userMoveColumns_ = false, outlineBar_ = false;
    bool editing_ = false;
    bool editorFromList_ = false;
    bool startingEdit_ = false, dropPending_ = false, droppedDown_ = false;
    std::string editText_;
    std::string comboList_;
    // The widths the headings of each column need, −1 until measured; measured in this font with these metrics.
    mutable std::vector<int> headingWidths_;
    mutable Font measuredFont_;
    mutable const void* measuredWith_ = nullptr;
};

// A person at the grid.
class GridUser : public ControlUser {
public:
    explicit GridUser(Grid& grid) : ControlUser(grid), grid_(grid) {}
    // Clicks a cell: it becomes current (SelChange), then MouseDown, MouseUp, Click.
    void click(int row, int col);
    void doubleClick(int row, int col);
    // Right-clicks a cell: a click on it with the left button first, then the right one's press and release at
    // the cell's middle, where a menu it opens stands.
    void rightClickCell(int row, int col);
    // Selects a range with the mouse.
    void drag(int row1, int col1, int row2, int col2);
    // Types a new text into a cell and presses Enter: BeforeEdit, StartEdit, ChangeEdit per key,
    // KeyDownEdit, ValidateEdit, AfterEdit. Gives false when the edit was refused (the editor
    // stays open after a cancelled ValidateEdit; nothing happens after a cancelled BeforeEdit).
    bool edit(int row, int col, const std::string& text);
    // Opens the cell's list (F4) and picks an entry: ChangeEdit, ComboCloseUp, ValidateEdit, AfterEdit.
    bool chooseListItem(int row, int col, const std::string& item);
    // Clicks the "..." button of a button cell: CellButtonClick.
    void clickCellButton(int row, int col);
    // Clicks a check-box cell: BeforeEdit, the state flips, AfterEdit.
    bool toggleCheck(int row, int col);
    // Clicks the outline mark of a node: BeforeCollapse (may cancel), the state, AfterCollapse.
    bool collapse(int row);
    bool expand(int row);
    // Drags a column to another position: AfterMoveColumn.
    void moveColumn(int col, int position);
    // A key in the open editor (KeyDownEdit first; Enter, Tab and arrows commit, Esc cancels).
    void editorKey(int keyCode, int shift = 0);

private:
    bool setOutline(int row, int state);
    Grid& grid_;
};

}  // namespace platform::ui
