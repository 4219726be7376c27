// Data grid routines: outline rows and filtering, check-box columns, column removal, hit tests,
// sizing, list-cell pictures, global edit rows and change highlighting.
#include "foundation/controls/CommonControls.h"

#include "foundation/NumberText.h"
#include "platform/ui/Screen.h"

#include <algorithm>

namespace CommonControls {

using platform::ui::flexChecked;
using platform::ui::flexNoCheckbox;
using platform::ui::flexOutlineCollapsed;
using platform::ui::flexOutlineExpanded;
using platform::ui::flexUnchecked;
using platform::ui::screen;

namespace {

// No routine reports an error: a row or column outside the grid is passed over.
bool hasRow(const Grid& grid, int row) { return row >= 0 && row < grid.rows(); }
bool hasColumn(const Grid& grid, int column) { return column >= 0 && column < grid.cols(); }

}  // namespace

// Both settings are needed for an outline node: the subtotal mark makes the row one, and the level
// places it among the others.
void MakeGridOutlineRow(Grid& grid, int row, int level) {
    if (!hasRow(grid, row)) return;
    grid.setIsSubtotal(row, true);
    grid.setRowOutlineLevel(row, level);
}

void CollapseAllGridRows(Grid& grid) {
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) grid.setIsCollapsed(r, flexOutlineCollapsed);
}

// Besides opening the nodes, this drops the selection from every row below the fixed ones.
void ExpandAllGridRows(Grid& grid) {
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        grid.setIsCollapsed(r, flexOutlineExpanded);
        grid.setIsSelected(r, false);
    }
}

void SelectGridOutlineRow(int state, Grid& grid, int row) {
    if (!hasRow(grid, row)) return;
    const int level = grid.rowOutlineLevel(row);
    for (int r = row + 1; r < grid.rows(); ++r)
        if (grid.rowOutlineLevel(r) > level) grid.setIsCollapsed(r, state);
    // Clearing all body rows first leaves the given row as the only one of them selected.
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) grid.setIsSelected(r, false);
    grid.setIsSelected(row, true);
}

// Gives 1 for a match, 0 for a row to hide, and 2 for a row that stays visible without counting as
// a match. FilterOutlineGridLevel relies on that third answer to keep headings without making
// their group look filled.
int TestOutlineGridRow(const Grid& grid, int row, int matchType, int column, const std::string& text, int length) {
    switch (matchType) {
    case 1: return grid.cellCheck(row, column) == flexChecked ? 1 : 0;
    case 2: {
        const std::string data = std::to_string(grid.rowData(row));
        // Only the first length digits of the row's number are compared. For row data 1204 and
        // length 2, the text "12" goes on to the value test, while "13" gives 2. A negative length
        // is taken as 0.
        if (!text.empty() && data.substr(0, static_cast<std::size_t>(std::max(length, 0))) != text) return 2;
        return CommonNumbers::ParseLong(grid.textMatrix(row, column)) > 0 ? 1 : 0;
    }
    case 3: {
        const std::string& data = grid.cellDataText(row, column);
        // With no LossSources linked, the special letter cannot be asked for, and the cell goes
        // straight to the search below.
        const LossSources* sources = Link<LossSources>::get();
        if (sources != nullptr && data == sources->LossSourceLetter(-999)) return 2;
        // The cell's data is looked for inside text, so text acts as the list of accepted letters.
        return text.find(data) != std::string::npos ? 1 : 0;
    }
    default: return 2;
    }
}

// Filters one stretch of rows at the level of the starting row, calling itself for deeper rows.
// row is shared with the caller: it comes back on the first shallower row or past the end. The
// starting row has the level itself, so at least one row is always consumed, which lets the loop
// in FilterOutlineGrid end. The result says whether the stretch holds a match, which decides the
// fate of the node above it.
bool FilterOutlineGridLevel(Grid& grid, int& row, int matchType, int column, const std::string& text, int length) {
    const int level = grid.rowOutlineLevel(row);
    grid.setIsCollapsed(row, flexOutlineExpanded);
    bool showing = false;
    bool lastMatched = false;
    bool nextIsNode = true;
    // nodeRow is the row that opened the current run at this level. It is set on the first such
    // row and again after each nested stretch.
    int nodeRow = -1;
    while (row < grid.rows()) {
        const int rowLevel = grid.rowOutlineLevel(row);
        if (rowLevel == level) {
            const int outcome = TestOutlineGridRow(grid, row, matchType, column, text, length);
            if (outcome == 0) {
                grid.setRowHidden(row, true);
                lastMatched = false;
            } else {
                grid.setRowHidden(row, false);
                // For match type 3, a top level row that is kept counts as a match even when its
                // outcome is 2.
                const bool matched = outcome == 1 || (matchType == 3 && rowLevel == 1);
                if (matched) showing = true;
                lastMatched = matched;
            }
            if (nextIsNode) {
                nodeRow = row;
                nextIsNode = false;
            }
            ++row;
        } else if (rowLevel > level) {
            // The nested call moves row past its whole stretch. Suppose a level 1 heading gave 2
            // and its two level 2 rows gave 0: both are hidden, the call returns false, and the
            // heading is collapsed but stays visible.
            const bool nestedShowing = FilterOutlineGridLevel(grid, row, matchType, column, text, length);
            if (!nestedShowing && !lastMatched) {
                if (nodeRow >= 0) {
                    grid.setIsCollapsed(nodeRow, flexOutlineCollapsed);
                    // Level 1 rows are only collapsed at this point; deeper nodes disappear
                    // together with their empty stretch.
                    if (level != 1) grid.setRowHidden(nodeRow, true);
                }
            } else {
                // A match further down, or in the last row at this level, is passed up so that the
                // nodes above stay open.
                showing = true;
            }
            if (row < grid.rows() && grid.rowOutlineLevel(row) == level) nextIsNode = true;
        } else {
            // A shallower row belongs to the caller, so it is left unread with row pointing at it.
            break;
        }
    }
    return showing;
}

void FilterOutlineGrid(Grid& grid, int matchType, int column, const std::string& text, int length) {
    if (!hasColumn(grid, column)) return;
    // Row 0 is passed over. One call may stop early: with levels 2, 2, 1 the first call ends at
    // the third row, and the next one starts there at level 1.
    int row = 1;
    while (row < grid.rows()) FilterOutlineGridLevel(grid, row, matchType, column, text, length);
}

// Searches upwards from the bottom, so with duplicates the lowest row in the grid wins. startRow
// is the topmost row looked at, and -1 means nothing was found.
int FindLastGridRowByData(const Grid& grid, int32_t value, int startRow) {
    for (int r = grid.rows() - 1; r >= std::max(startRow, 0); --r)
        if (grid.rowData(r) == value) return r;
    return -1;
}

void RemoveCurrentGridColumn(Grid& grid) {
    const int col = grid.currentCol();
    if (col < 0 || col >= grid.cols()) return;
    // Reducing the column count drops columns from the right, so the current one is first moved to
    // the end.
    grid.setColPosition(col, grid.cols() - 1);
    grid.setCols(grid.cols() - 1);
}

void RemoveGridColumnsByData(Grid& grid, int32_t value) {
    int removed = 0;
    // Going from right to left keeps the indexes still to be visited unchanged, since a move
    // shifts only columns further right. With matches at 1 and 3 of five columns, the order
    // becomes 0, 2, 4, 3, 1, and cutting two leaves 0, 2, 4.
    for (int c = grid.cols() - 1; c >= 0; --c)
        if (grid.colData(c) == value) {
            grid.setColPosition(c, grid.cols() - 1);
            ++removed;
        }
    // The grid is cut once, after the loop, so that the moves can all use the same last position.
    grid.setCols(grid.cols() - removed);
}

void UncheckGridColumn(Grid& grid, int column) {
    if (!hasColumn(grid, column)) return;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) grid.setCellCheck(r, column, flexUnchecked);
}

int CountCheckedGridRows(const Grid& grid, int column) {
    int count = 0;
    if (!hasColumn(grid, column)) return 0;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        if (grid.cellCheck(r, column) == flexChecked) ++count;
    return count;
}

void HideUncheckedGridRows(Grid& grid, int column, bool hide) {
    if (!hasColumn(grid, column)) return;
    // Only rows with an unticked box are touched; rows without a box keep their state. Calling
    // again with hide false brings the same rows back while they are still unticked.
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        if (grid.cellCheck(r, column) == flexUnchecked) grid.setRowHidden(r, hide);
}

// Saves the ticks for a later IsProfileSelectionChanged with the same column and skipFirst. With
// nothing ticked, count is 0 and flags stays empty.
void SaveProfileSelection(const Grid& grid, int column, int& count, std::vector<bool>& flags, bool skipFirst) {
    flags.clear();
    count = 0;
    if (grid.rows() == 0 || (grid.rows() == 1 && skipFirst) || !hasColumn(grid, column)) return;
    count = CountCheckedGridRows(grid, column);
    if (count <= 0) return;
    // Row 0 gets an entry even when it is skipped, so that flags can be indexed directly by grid
    // row.
    for (int r = 0; r < grid.rows(); ++r) flags.push_back(!(r == 0 && skipFirst) && grid.cellCheck(r, column) == flexChecked);
}

bool IsProfileSelectionChanged(const Grid& grid, int column, int count, const std::vector<bool>& flags, bool skipFirst) {
    // Comparing the counts settles most changes early. Equal counts still need the row check: a
    // tick moved from row 2 to row 3 leaves the count at 1.
    if (CountCheckedGridRows(grid, column) != count) return true;
    if (count == 0 || !hasColumn(grid, column)) return false;
    for (int r = skipFirst ? 1 : 0; r < grid.rows(); ++r) {
        // A row beyond the saved flags counts as unticked, so ticking an added row shows up as a
        // change.
        const bool saved = static_cast<std::size_t>(r) < flags.size() && flags[static_cast<std::size_t>(r)];
        if ((grid.cellCheck(r, column) == flexChecked) != saved) return true;
    }
    return false;
}

namespace {

// Mode -1 ticks, 0 unticks and 1 reverses; with another mode the state stays as it was.
int applyCheckMode(int mode, int state) {
    if (mode == -1) return flexChecked;
    if (mode == 0) return flexUnchecked;
    if (mode == 1) return state == flexChecked ? flexUnchecked : flexChecked;
    return state;
}

}  // namespace

void SetGridColumnChecks(int mode, Grid& grid, int column, bool skipFirst) {
    if (!hasColumn(grid, column)) return;
    // The grid is hidden while its cells change and then gets back the visibility it had, so a
    // grid that was hidden is not brought up by this call.
    const bool wasVisible = grid.visible();
    const int row = grid.currentRow(), col = grid.currentCol();
    grid.setVisible(false);
    for (int r = skipFirst ? 1 : 0; r < grid.rows(); ++r) {
        const int state = grid.cellCheck(r, column);
        // Setting a state on a cell without a box would give it one, so such cells are left out.
        if (state != flexNoCheckbox) grid.setCellCheck(r, column, applyCheckMode(mode, state));
    }
    grid.select(row, col);
    grid.setVisible(wasVisible);
}

void SetAllGridChecks(int mode, Grid& grid) {
    for (int r = 0; r < grid.rows(); ++r) {
        for (int c = 0; c < grid.cols(); ++c) {
            const int state = grid.cellCheck(r, c);
            if (state != flexNoCheckbox) grid.setCellCheck(r, c, applyCheckMode(mode, state));
        }
        // Only ticking everything opens collapsed rows, so the newly ticked ones come into view;
        // unticking and reversing leave the outline alone.
        if (mode == -1 && grid.isCollapsed(r) != flexOutlineExpanded) grid.setIsCollapsed(r, flexOutlineExpanded);
    }
}

bool IsGridColumnFilled(const Grid& grid, int column, int firstRow, int lastRow, bool all) {
    // The range is cut to the grid at both ends. A range that is empty afterwards gives false,
    // even when all is set.
    const int last = std::min(lastRow, grid.rows() - 1);
    if (firstRow > last || !hasColumn(grid, column)) return false;
    for (int r = std::max(firstRow, 0); r <= last; ++r) {
        const bool filled = !grid.textMatrix(r, column).empty();
        if (all && !filled) return false;
        if (!all && filled) return true;
    }
    // Reaching this point means no exception was found: no empty cell when all is set, no filled
    // one otherwise. So the answer is all itself.
    return all;
}

// True when some body row has a usable number in valueColumn and, unless guardColumn is -1, a
// nonempty guard cell in the same row.
bool GridColumnHasValue(const Grid& grid, int valueColumn, int guardColumn) {
    if (!hasColumn(grid, valueColumn) || (guardColumn != -1 && !hasColumn(grid, guardColumn))) return false;
    for (int r = grid.fixedRows(); r < grid.rows(); ++r) {
        const std::string& text = grid.textMatrix(r, valueColumn);
        // A number at or below -1.5e29 is treated like an empty cell.
        if (text.empty() || CommonNumbers::ParseDouble(text) <= -1.5e29) continue;
        if (guardColumn == -1 || !grid.textMatrix(r, guardColumn).empty()) return true;
    }
    return false;
}

void ReplaceGridText(Grid& grid, const std::string& oldText, const std::string& newText) {
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        for (int c = grid.fixedCols(); c < grid.cols(); ++c)
            if (grid.textMatrix(r, c) == oldText) grid.setTextMatrix(r, c, newText);
}

void ClearNonNumericGridCells(Grid& grid) {
    for (int r = grid.fixedRows(); r < grid.rows(); ++r)
        for (int c = grid.fixedCols(); c < grid.cols(); ++c)
            if (!CommonNumbers::isNumericText(grid.textMatrix(r, c))) grid.setTextMatrix(r, c, "");
}

int GetGridColumnAtX(const Grid& grid, float x) {
    if (grid.cols() == 0) return 0;
    // Column 0 stays in view while the others scroll, so the sum starts with it and goes on from
    // leftCol. With widths of 500, leftCol 3 and x = 1200, the sums are 500, 1000 and 1500, which
    // gives column 4. An x past the last column gives 0.
    float sum = static_cast<float>(grid.colWidth(0));
    if (sum >= x) return grid.leftCol() - 1;
    for (int c = grid.leftCol(); c < grid.cols(); ++c) {
        sum += static_cast<float>(grid.colWidth(c));
        if (sum >= x) return c;
    }
    return 0;
}

int GetGridRowAtY(const Grid& grid, float y) {
    if (grid.rows() == 0) return 0;
    // Works down the rows as GetGridColumnAtX works across: row 0 first, then from topRow. A y
    // exactly on a row's lower edge still belongs to that row, and one below the last row gives 0.
    float sum = static_cast<float>(grid.rowHeight(0));
    if (sum >= y) return grid.topRow() - 1;
    for (int r = grid.topRow(); r < grid.rows(); ++r) {
        sum += static_cast<float>(grid.rowHeight(r));
        if (sum >= y) return r;
    }
    return 0;
}

void FitGridToContents(Grid& grid, bool fitHeight, int maxWidth, int maxHeight, bool addWidth, bool addHeight) {
    if (grid.cols() > 0) {
        const int pixel = screen().twipsPerPixelX();
        // Each shown column adds its width and one pixel for the grid line. Widths 1000, 500 and
        // 500 at 15 twips a pixel give 1000 + 515 + 515 + 15 = 2045, or 2330 with addWidth.
        // maxWidth is applied last and so limits the extra as well.
        int width = grid.colWidth(0);
        for (int c = 1; c < grid.cols(); ++c)
            if (!grid.colHidden(c)) width += grid.colWidth(c) + pixel;
        width += pixel;
        if (addWidth) width += 285;
        grid.setWidth(std::min(width, maxWidth));
    }
    if (fitHeight && grid.rows() > 0) {
        const int pixel = screen().twipsPerPixelY();
        int height = grid.rowHeight(0);
        // Rows not shown, such as those filtered out, add nothing, so the height has to be fitted
        // again after the filter or the outline changes.
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.isRowShown(r)) height += grid.rowHeight(r) + pixel;
        if (addHeight) height += 285;
        grid.setHeight(std::min(height, maxHeight));
    }
}

void EnsureGridRowHeightForPicture(Grid& grid, int row) {
    if (row >= grid.rows()) return;
    const int needed = State().dropDownPictureHeight + 2 * screen().twipsPerPixelY();
    // A negative row stands for the whole grid. Rows are only made higher, so one that already has
    // room keeps its height.
    const int first = row < 0 ? 0 : row;
    const int last = row < 0 ? grid.rows() - 1 : row;
    for (int r = first; r <= last; ++r)
        if (grid.rowHeight(r) < needed) grid.setRowHeight(r, needed);
}

void RefreshGridComboIcons(Grid& grid, int column, int row) {
    if (column >= grid.cols() || row >= grid.rows()) return;
    const int firstCol = column < 0 ? 0 : column, lastCol = column < 0 ? grid.cols() - 1 : column;
    const int firstRow = row < 0 ? 0 : row, lastRow = row < 0 ? grid.rows() - 1 : row;
    for (int r = firstRow; r <= lastRow; ++r)
        for (int c = firstCol; c <= lastCol; ++c) {
            // Data 1 puts the drop-down picture in the cell and 0 removes it. Another value leaves
            // the cell's picture as it is.
            const int32_t data = grid.cellData(r, c);
            if (data == 1) grid.setCellPicture(r, c, State().dropDownPicture, platform::ui::flexAlignRightCenter);
            else if (data == 0) grid.setCellPicture(r, c, "");
        }
    EnsureGridRowHeightForPicture(grid, row);
}

namespace {

void refreshChangeGridIcons(Grid& grid) {
    for (int r = 0; r < grid.rows(); ++r)
        for (int c = 0; c < grid.cols(); ++c)
            grid.setCellPicture(r, c, grid.cellData(r, c) != 0 ? State().dropDownPicture : std::string(),
                                platform::ui::flexAlignRightCenter);
    EnsureGridRowHeightForPicture(grid, -1);
}

}  // namespace

void RefreshJctChangeGridIcons(Grid& grid) { refreshChangeGridIcons(grid); }
void RefreshPipeChangeGridIcons(Grid& grid) { refreshChangeGridIcons(grid); }

int AddGlobalEditGroupRow(Grid& grid, const std::string& text, const std::string& marker, int32_t rowData) {
    // Tabs separate the columns, so the text lands in column 0 and columns 1 to 4 start empty. The
    // item is added at the end, which is why the new row is the last one.
    grid.AddItem(text + "\t\t\t\t");
    const int row = grid.rows() - 1;
    grid.setIsSubtotal(row, true);
    grid.setCellAlignment(row, 0, row, 0, platform::ui::flexAlignLeftCenter);
    grid.setCellBold(row, 0, row, 0, true);
    if (grid.cols() > 2) grid.setCellData(row, 2, marker);
    grid.setCellBackColor(row, 0, row, grid.cols() - 1, 14737632);
    grid.setRowData(row, rowData);
    return 0;
}

void AddGlobalEditParamRow(Grid& grid, const std::string& name, const std::string& valueText, const std::string& marker,
                           int32_t rowData, const std::string& column2Text) {
    // Three leading tabs leave columns 0 to 2 empty and put the name in column 3 and the value in
    // column 4.
    grid.AddItem("\t\t\t" + name + "\t" + valueText);
    const int row = grid.rows() - 1;
    grid.setIsSubtotal(row, false);
    grid.setRowOutlineLevel(row, 2);
    // Each column is used only if the grid has it, so a narrower grid just gets fewer of the
    // settings.
    if (grid.cols() > 1) {
        grid.setCellCheck(row, 1, flexUnchecked);
        grid.setCellPicture(row, 1, "", platform::ui::flexAlignCenterCenter);
        grid.setCellAlignment(row, 1, row, 1, platform::ui::flexAlignCenterCenter);
    }
    if (grid.cols() > 2) grid.setCellData(row, 2, marker);
    if (grid.cols() > 4) {
        const int32_t blue = 16711680;
        // Blue text would vanish on a background of the same blue, so such a cell gets the window
        // text colour instead.
        grid.setCellForeColor(row, 4, row, 4, grid.cellBackColor(row, 4) == blue ? platform::ui::vbWindowText : blue);
    }
    grid.setRowData(row, rowData);
    if (!column2Text.empty() && grid.cols() > 2) grid.setTextMatrix(row, 2, column2Text);
}

void FillShowSummaryGrid(int mode, Grid& grid, int column, bool heading) {
    // A mode outside -1 to 1 changes nothing at all, not even the visibility.
    if (!hasColumn(grid, column) || mode < -1 || mode > 1) return;
    const bool wasVisible = grid.visible();
    const int row = grid.currentRow(), col = grid.currentCol(), rowSel = grid.rowSel(), colSel = grid.colSel();
    grid.setVisible(false);
    for (int r = heading ? 1 : 0; r < grid.rows(); ++r) {
        const int check = grid.cellCheck(r, column);
        if (check == flexNoCheckbox) continue;
        // Mode -1 ticks every box, 0 unticks every box, and 1 ticks just those that are unticked
        // and unticks the rest.
        const bool on = mode == -1 || (mode == 1 && check == flexUnchecked);
        grid.setCellCheck(r, column, on ? flexChecked : flexUnchecked);
    }
    // The cell position and the selected range are restored only if the changes moved them, which
    // spares a needless select.
    if (grid.currentRow() != row || grid.currentCol() != col || grid.rowSel() != rowSel || grid.colSel() != colSel)
        grid.select(row, col, rowSel, colSel);
    grid.setVisible(wasVisible);
}

// The marking by the controls' own change settings, for windows without model data preferences of their own.
void HighlightChangedGridCells(Grid& grid, int row, int32_t resetColor) {
    MarkChangedGridCells(grid, row, resetColor, static_cast<int16_t>(State().mdChangeType), State().mdChangeColor);
}

namespace {

constexpr int kGroupBorderPixels = 2;

// The border is built afresh each time, so taking the change frame off must put the group's lower
// line back. A row with positive row data ends a group and keeps a bottom line of 2 pixels, except
// the last row of the grid.
void setChangeBorder(Grid& grid, int row, int col, bool on) {
    platform::ui::CellBorder border;
    if (on) border.left = border.top = border.right = border.bottom = 1;
    if (grid.rowData(row) > 0 && row < grid.rows() - 1) border.bottom = kGroupBorderPixels;
    grid.setCellBorder(row, col, row, col, border);
}

}  // namespace

// Marks each cell that differs from the one directly above it in the same group: 5, 5, 7, 7, 5
// marks the third and fifth rows. Type 1 uses colour, 2 a border, 3 both. A row of 0 or less means
// the whole grid.
void MarkChangedGridCells(Grid& grid, int row, int32_t resetColour, int16_t changeType, int32_t changeColour) {
    const int16_t type = changeType;
    const bool colour = type == 1 || type == 3;
    const bool border = type == 2 || type == 3;
    int first = 1;
    const int last = grid.rows() - 1;
    int end = last;
    const bool oneRow = row > 0;
    if (oneRow) {
        // There is nothing to compare with in row 1 or in the first row after a group's end, so
        // the call stops there.
        if (row == 1 || row > last || grid.rowData(row - 1) > 0) return;
        // The row above is read only to have its text to compare with; it is never marked itself,
        // being the start of the run.
        first = row - 1;
        end = row;
    }
    for (int col = 1; col < grid.cols(); ++col) {
        std::string remembered;
        bool groupStart = true;
        for (int r = first; r <= end; ++r) {
            const std::string& text = grid.textMatrix(r, col);
            if (text == remembered || groupStart) {
                // Marks are removed only when a single row is refreshed. A pass over the whole
                // grid only adds them, and cells that match keep the look they have.
                if (oneRow && r == row) {
                    if (colour) grid.setCellBackColor(r, col, r, col, resetColour);
                    if (border) setChangeBorder(grid, r, col, false);
                }
            } else {
                if (colour) grid.setCellBackColor(r, col, r, col, changeColour);
                if (border) setChangeBorder(grid, r, col, true);
            }
            remembered = text;
            groupStart = false;
            // Positive row data closes the group, so the next row starts afresh and is not
            // compared across the boundary.
            if (grid.rowData(r) > 0) {
                remembered.clear();
                groupStart = true;
            }
        }
    }
    grid.select(-1, -1, -1, -1);
}

}  // namespace CommonControls
