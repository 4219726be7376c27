// The data grid's cells, rows, columns, outline and selection; editing is in Grid_edit.cpp.
#include "platform/ui/Grid.h"

#include "platform/ui/Screen.h"
#include "platform/ui/TextLines.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

namespace platform::ui {

// Rows are made first with no cells, and setCols then widens each of them, so the grid starts as
// two rows of two cells.
Grid::Grid(Form* form, std::string name, int index) : Control(form, std::move(name), index) {
    setBackColor(vbWindowBackground);
    setForeColor(vbWindowText);
    setRows(2);
    setCols(2);
}

// Shared guard for methods that take a row index. It accepts 0 to rows() - 1, so -1 for "no row"
// is refused, and callers that allow it test for it first.
void Grid::checkRow(int row) const {
    if (row < 0 || row >= rows()) throw std::out_of_range(name() + ": row " + std::to_string(row) + " of " + std::to_string(rows()));
}

void Grid::checkCol(int col) const {
    if (col < 0 || col >= cols()) throw std::out_of_range(name() + ": column " + std::to_string(col) + " of " + std::to_string(cols()));
}

void Grid::checkCell(int row, int col) const {
    checkRow(row);
    checkCol(col);
}

// Common path for changes to a block of cells. The corners may come in either order, and a
// negative row2 or col2 means the same row or column as the first corner, so (3, 1, -1, -1)
// touches one cell. Both corners are checked before f runs, so a bad range changes nothing. Each
// row touched is turned into an owned row, because a change to a row still read from the source
// would have nowhere to stay.
template <class F>
void Grid::forRange(int row1, int col1, int row2, int col2, F f) {
    if (row2 < 0) row2 = row1;
    if (col2 < 0) col2 = col1;
    checkCell(row1, col1);
    checkCell(row2, col2);
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r)
        for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c)
            f(ownRowCells(r)[static_cast<std::size_t>(c)]);
    // Testing the top row of the block is enough to find heading rows: if the block reaches any of
    // them, its top row is one. The cached widths are dropped after the cells have changed, so the
    // next colWidth measures the new content.
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c)
        if (isHeading(std::min(row1, row2), c)) headingsChanged(c);
    notify("Cells", std::min(row1, row2), std::min(col1, col2));
}

// rows_ and cells_ run in parallel and must always be resized together. Growing keeps the row
// source: added rows are owned and blank, while earlier ones go on reading from it.
void Grid::setRows(int count) {
    if (count < 0) throw std::out_of_range(name() + ": negative row count");
    if (editing_) finishEditing(true);
    // A grid cut down is being filled again: the rows it keeps hold their cells, and the source goes.
    if (source_ && count < rows()) {
        // The cut comes before ownAllRows so that only the kept rows are read from the source.
        // Going from 10000 rows to 1 copies one row, not 10000.
        rows_.resize(static_cast<std::size_t>(count));
        cells_.resize(static_cast<std::size_t>(count));
        ownAllRows();
    }
    rows_.resize(static_cast<std::size_t>(count));
    cells_.resize(static_cast<std::size_t>(count), std::vector<GridCell>(cols_.size()));
    // A current row that was cut off moves to the last row left: with 5 rows left and 1 fixed, row
    // 9 becomes row 4. With no rows left it becomes -1, no current row.
    if (row_ >= count) row_ = rowSel_ = std::max(count - 1, fixedRows_ < count ? fixedRows_ : -1);
    if (topRow_ >= count) topRow_ = std::max(fixedRows_, 0);
    headingsChanged();
    notify("Rows");
}

// Changing the column count ends the use of a row source. Setting the count it already has leaves
// the source in place.
void Grid::setCols(int count) {
    if (count < 0) throw std::out_of_range(name() + ": negative column count");
    if (editing_) finishEditing(true);
    // This has to run while cols_ still has its old size, since ownRowCells sizes each copied row
    // by it. The loop below then cuts or widens the copies.
    if (count != cols()) ownAllRows();
    cols_.resize(static_cast<std::size_t>(count));
    for (auto& r : cells_) r.resize(static_cast<std::size_t>(count));
    if (col_ >= count) col_ = colSel_ = std::max(count - 1, fixedCols_ < count ? fixedCols_ : -1);
    if (leftCol_ >= count) leftCol_ = std::max(fixedCols_, 0);
    headingsChanged();
    notify("Cols");
}

// The count may equal rows(), which makes every row a heading. The cached widths go because
// headingWidth reads a different set of rows once this number changes.
void Grid::setFixedRows(int count) {
    if (count < 0 || count > rows()) throw std::out_of_range(name() + ": fixed rows " + std::to_string(count));
    fixedRows_ = count;
    headingsChanged();
    notify("FixedRows");
}

void Grid::setFixedCols(int count) {
    if (count < 0 || count > cols()) throw std::out_of_range(name() + ": fixed columns " + std::to_string(count));
    fixedCols_ = count;
    headingsChanged();
    notify("FixedCols");
}

// Builds the texts of the whole row to return one of them. A column the row gives no text for
// yields an empty string, as does a negative one.
std::string GridRowSource::cellText(int row, int col) const {
    std::vector<std::string> texts;
    rowTexts(row, texts);
    return col >= 0 && static_cast<std::size_t>(col) < texts.size() ? texts[static_cast<std::size_t>(col)] : std::string();
}

// Replaces the grid's whole content. Each row only remembers its number in the source, and its
// cells are made when first read or written. A null source, or one without rows, leaves the grid
// with no rows but with its present columns.
void Grid::setRowSource(std::shared_ptr<const GridRowSource> source) {
    if (editing_) finishEditing(true);
    const int count = source ? source->rows() : 0;
    rows_.assign(static_cast<std::size_t>(count), GridRow{});
    for (int r = 0; r < count; ++r) rows_[static_cast<std::size_t>(r)].sourceRow = r;
    cells_.assign(static_cast<std::size_t>(count), {});
    // The made rows are known by source row number alone, so row 5 of the previous source would
    // otherwise be taken for row 5 of the new one.
    forgetMadeRows();
    source_ = count > 0 ? std::move(source) : nullptr;
    cols_.resize(static_cast<std::size_t>(source_ ? source_->cols() : cols()));
    // The current cell and the scroll position are brought back inside the new size before anyone
    // is notified, so listeners do not meet an index past the end.
    if (row_ >= count) row_ = rowSel_ = std::max(count - 1, fixedRows_ < count ? fixedRows_ : -1);
    if (col_ >= cols()) col_ = colSel_ = std::max(cols() - 1, fixedCols_ < cols() ? fixedCols_ : -1);
    if (topRow_ >= count) topRow_ = std::max(fixedRows_, 0);
    if (leftCol_ >= cols()) leftCol_ = std::max(fixedCols_, 0);
    if (fixedRows_ > count) fixedRows_ = count;
    if (fixedCols_ > cols()) fixedCols_ = cols();
    headingsChanged();
    notify("Rows");
    notify("Cols");
}

// Read access to a row's cells. Owned rows come straight from cells_; a source row is made in a
// slot chosen by its source row number modulo kMadeRows, replacing what was there. The reference
// to a source row therefore holds only until another row with the same remainder is read, or the
// made rows are forgotten. Do not keep it across reads of other rows.
const std::vector<GridCell>& Grid::rowCells(int row) const {
    const auto index = static_cast<std::size_t>(row);
    const int32_t from = rows_[index].sourceRow;
    if (from < 0) return cells_[index];
    MadeRow& slot = made_[static_cast<std::size_t>(from) % kMadeRows];
    // The slot is matched by source row, not by grid row, so AddItem and RemoveItem can shift the
    // grid's rows without making the slots wrong.
    if (slot.sourceRow == from) return slot.cells;
    std::vector<std::string> texts;
    source_->rowTexts(from, texts);
    slot.sourceRow = from;
    slot.cells.assign(cols_.size(), GridCell{});
    // The row always gets one cell per column: surplus source texts are dropped, and missing ones
    // leave empty cells.
    for (std::size_t c = 0; c < texts.size() && c < slot.cells.size(); ++c) slot.cells[c].text = std::move(texts[c]);
    return slot.cells;
}

// Write access to a row's cells. The first call for a source row copies its texts into cells_ and
// sets sourceRow to -1, after which the source is no longer asked about that row. Any change to a
// cell must go through here, because a change made in a slot would be lost when the slot is
// reused.
std::vector<GridCell>& Grid::ownRowCells(int row) {
    const auto index = static_cast<std::size_t>(row);
    GridRow& r = rows_[index];
    if (r.sourceRow >= 0) {
        std::vector<std::string> texts;
        source_->rowTexts(r.sourceRow, texts);
        auto& own = cells_[index];
        own.assign(cols_.size(), GridCell{});
        for (std::size_t c = 0; c < texts.size() && c < own.size(); ++c) own[c].text = std::move(texts[c]);
        r.sourceRow = -1;
    }
    return cells_[index];
}

// Needed before any change the source cannot follow, such as a new column count or order. It reads
// every source row, so its cost grows with the grid. The source is released last, since
// ownRowCells still needs it.
void Grid::ownAllRows() {
    if (!source_) return;
    for (int r = 0; r < rows(); ++r) ownRowCells(r);
    source_.reset();
    forgetMadeRows();
}

void Grid::forgetMadeRows() {
    for (MadeRow& m : made_) {
        m.sourceRow = -1;
        m.cells.clear();
    }
}

// Gets one text without making the row: it uses the slot if the row is already there and otherwise
// asks the source directly. A scan down one column thus leaves the made rows as they were. The
// indexes are not checked here.
std::string Grid::cellTextOf(int row, int col) const {
    const auto index = static_cast<std::size_t>(row);
    const int32_t from = rows_[index].sourceRow;
    if (from < 0) return cells_[index][static_cast<std::size_t>(col)].text;
    const MadeRow& made = made_[static_cast<std::size_t>(from) % kMadeRows];
    if (made.sourceRow == from) return made.cells[static_cast<std::size_t>(col)].text;
    return source_->cellText(from, col);
}

// For a source row the reference points into a slot, with the same short life as the result of
// rowCells.
const GridCell& Grid::cell(int row, int col) const {
    checkCell(row, col);
    return rowCells(row)[static_cast<std::size_t>(col)];
}

const std::string& Grid::textMatrix(int row, int col) const { return cell(row, col).text; }

void Grid::setTextMatrix(int row, int col, std::string text) {
    checkCell(row, col);
    // Writing the text a cell already has stops here, so it neither turns a source row into an
    // owned one nor notifies.
    if (cell(row, col).text == text) return;
    auto& target = ownRowCells(row)[static_cast<std::size_t>(col)].text;
    target = std::move(text);
    if (isHeading(row, col)) headingsChanged(col);
    notify("TextMatrix", row, col);
}

void Grid::setText(int row1, int col1, int row2, int col2, const std::string& text) {
    forRange(row1, col1, row2, col2, [&](GridCell& c) { c.text = text; });
}

// Data that does not start with a number reads as 0, and "12abc" reads as 12. Cells of a source
// row have empty data, so they read as 0 too.
int32_t Grid::cellData(int row, int col) const {
    return static_cast<int32_t>(std::strtol(cell(row, col).data.c_str(), nullptr, 10));
}

const std::string& Grid::cellDataText(int row, int col) const { return cell(row, col).data; }

void Grid::setCellData(int row, int col, int32_t value) { setCellData(row, col, std::to_string(value)); }

// The row becomes owned even if it came from the source, since the source supplies only texts. No
// notification is sent.
void Grid::setCellData(int row, int col, std::string text) {
    checkCell(row, col);
    ownRowCells(row)[static_cast<std::size_t>(col)].data = std::move(text);
}

const GridRow& Grid::row(int index) const {
    checkRow(index);
    return rows_[static_cast<std::size_t>(index)];
}

const GridColumn& Grid::column(int index) const {
    checkCol(index);
    return cols_[static_cast<std::size_t>(index)];
}

void Grid::setRowData(int row, int32_t value) {
    checkRow(row);
    rows_[static_cast<std::size_t>(row)].data = value;
}

void Grid::setColData(int col, int32_t value) {
    checkCol(col);
    cols_[static_cast<std::size_t>(col)].data = value;
}

// A negative stored width stands for the default. A positive width is raised to what the headings
// need: 300 set with a heading of 450 gives 450. Zero is returned as it is, so a column set to no
// width is not opened again by its heading.
int Grid::colWidth(int col) const {
    const int w = column(col).width;
    const int set = w < 0 ? defaultColWidth_ : w;
    return set <= 0 ? set : std::max(set, headingWidth(col));
}

void Grid::setColWidth(int col, int twips) {
    checkCol(col);
    cols_[static_cast<std::size_t>(col)].width = twips;
    notify("ColWidth", col);
}

// Follows the same rule as colWidth, but only fixed rows grow to fit their text; a body row keeps
// the height set for it.
int Grid::rowHeight(int row) const {
    const int h = this->row(row).height;
    const int set = h < 0 ? defaultRowHeight_ : h;
    return set <= 0 || row >= fixedRows_ ? set : std::max(set, headingHeight(row));
}

namespace {

// The cell draws its text a pixel inside its rectangle, and a grid line takes a pixel of each row; autoSize and the
// headings leave four pixels beside the text on each side.
constexpr int kTextInsetPixelsX = 8;
// The room a cell's check box or picture takes before its text.
constexpr int kCellMarkPixels = 26;
// One pixel above the text, one below it and one for the grid line.
constexpr int kTextInsetPixelsY = 3;

}  // namespace

// Refills headingWidths_ with -1, "not measured", when the text metrics object, the font or the
// number of columns differs from the last time. A cleared vector also fails the size test, which
// is how headingsChanged() makes every column be measured again.
void Grid::remeasureWhenTheFontChanged() const {
    const void* metrics = &screen().textMetrics();
    if (measuredWith_ == metrics && measuredFont_ == font() && headingWidths_.size() == cols_.size()) return;
    measuredWith_ = metrics;
    measuredFont_ = font();
    headingWidths_.assign(cols_.size(), -1);
}

// Marks cached heading widths as out of date; the measuring waits until headingWidth is next
// asked. A negative column drops them all, a valid one only its own.
void Grid::headingsChanged(int col) {
    // With merged cells a heading's neighbours may start or stop spanning with it.
    if (col < 0 || mergeCells_ || static_cast<std::size_t>(col) >= headingWidths_.size()) headingWidths_.clear();
    else headingWidths_[static_cast<std::size_t>(col)] = -1;
}

int Grid::measuredTextWidth(const GridCell& cell) const {
    Font f = font();
    f.bold = f.bold || cell.bold;
    // Each line on its own; a wrapping cell also breaks its lines at blanks, so its widest word is what must fit.
    const char* breaks = wordWrap_ ? " \r\n" : "\r\n";
    // For "Net price\r\nTotal" the pieces are "Net", "price" and "Total" when wrapping, otherwise
    // "Net price" and "Total". The empty piece between \r and \n is skipped by the end > start
    // test.
    int widest = 0;
    std::size_t start = 0;
    while (start < cell.text.size()) {
        std::size_t end = cell.text.find_first_of(breaks, start);
        if (end == std::string::npos) end = cell.text.size();
        if (end > start) widest = std::max(widest, screen().textWidth(cell.text.substr(start, end - start), f));
        start = end + 1;
    }
    return widest;
}

// Gives the width, in twips, that the column's headings need, measured once and then cached. Zero
// is a valid cached answer, meaning no heading text asks for room; only -1 means unknown.
int Grid::headingWidth(int col) const {
    checkCol(col);
    remeasureWhenTheFontChanged();
    // This reference points into headingWidths_, so nothing called before the end of the method
    // may clear or resize that vector.
    int& known = headingWidths_[static_cast<std::size_t>(col)];
    if (known >= 0) return known;
    int widest = 0;
    // In a fixed column every row is a heading, so all rows are measured; in other columns only
    // the fixed rows are.
    const int last = col < fixedCols_ ? rows() : std::min(fixedRows_, rows());
    for (int r = 0; r < last; ++r) {
        // A body row of the source is read for this column only: its look is the grid's.
        if (r >= fixedRows_ && rows_[static_cast<std::size_t>(r)].sourceRow >= 0) {
            GridCell label;
            label.text = cellTextOf(r, col);
            if (!label.text.empty()) widest = std::max(widest, measuredTextWidth(label));
            continue;
        }
        const auto& cells = rowCells(r);
        const GridCell& cell = cells[static_cast<std::size_t>(col)];
        if (cell.text.empty()) continue;
        // A merged heading spans its equal neighbours: no one column of the run has to hold it.
        if (mergeCells_ && r < fixedRows_ &&
            ((col > 0 && cells[static_cast<std::size_t>(col) - 1].text == cell.text) ||
             (col + 1 < cols() && cells[static_cast<std::size_t>(col) + 1].text == cell.text)))
            continue;
        widest = std::max(widest, measuredTextWidth(cell));
    }
    // With a widest text of 600 twips and 15 twips per pixel this gives 600 + 8 * 15 = 720.
    // Without text no margin is added, so an empty heading does not widen its column.
    known = widest > 0 ? widest + kTextInsetPixelsX * screen().twipsPerPixelX() : 0;
    return known;
}

// Only the cell with the most line breaks is measured, and the first one wins a tie. Nothing is
// cached, so the row's cells are gone through on each call. A body row, or a heading row without
// text, gives 0.
int Grid::headingHeight(int row) const {
    checkRow(row);
    if (row >= fixedRows_) return 0;
    const GridCell* tallest = nullptr;
    int most = -1;
    const auto& cells = rowCells(row);
    for (const GridCell& cell : cells) {
        if (cell.text.empty()) continue;
        const int breaks = textLineCount(cell.text) - 1;
        if (breaks > most) {
            most = breaks;
            tallest = &cell;
        }
    }
    if (!tallest) return 0;
    Font f = font();
    f.bold = f.bold || tallest->bold;
    return screen().textHeight(tallest->text, f) + kTextInsetPixelsY * screen().twipsPerPixelY();
}

void Grid::setRowHeight(int row, int twips) {
    checkRow(row);
    rows_[static_cast<std::size_t>(row)].height = twips;
    notify("RowHeight", row);
}

// Reaches only the columns and rows whose own size is negative, as colWidth and rowHeight look the
// default up on each call.
void Grid::setDefaultSizes(int colWidth, int rowHeight) {
    defaultColWidth_ = colWidth;
    defaultRowHeight_ = rowHeight;
    notify("Sizes");
}

void Grid::setColHidden(int col, bool on) {
    checkCol(col);
    cols_[static_cast<std::size_t>(col)].hidden = on;
    notify("ColHidden", col);
}

void Grid::setRowHidden(int row, bool on) {
    checkRow(row);
    rows_[static_cast<std::size_t>(row)].hidden = on;
    notify("RowHidden", row);
}

void Grid::setColAlignment(int col, int alignment) {
    checkCol(col);
    cols_[static_cast<std::size_t>(col)].alignment = alignment;
    notify("ColAlignment", col);
}

void Grid::setFixedAlignment(int col, int alignment) {
    checkCol(col);
    cols_[static_cast<std::size_t>(col)].fixedAlignment = alignment;
    notify("FixedAlignment", col);
}

void Grid::setColComboList(int col, std::string list) {
    checkCol(col);
    cols_[static_cast<std::size_t>(col)].comboList = std::move(list);
}

namespace {

// Always returns at least one part: "a\t\tb" split on a tab gives "a", "" and "b", and an empty
// text gives one empty part. The separator must not be empty, or the search would never advance.
std::vector<std::string> splitOn(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
}

}  // namespace

// Inserts a row before row at, or at the end for -1. The new row is owned, and source rows keep
// their source through the shift because each carries its own source row number. Texts beyond the
// last column are dropped.
void Grid::AddItem(const std::string& tabSeparated, int at) {
    if (at < -1 || at > rows()) throw std::out_of_range(name() + ": AddItem at row " + std::to_string(at));
    if (editing_) finishEditing(true);
    const int position = at < 0 ? rows() : at;
    rows_.insert(rows_.begin() + position, GridRow{});
    cells_.insert(cells_.begin() + position, std::vector<GridCell>(cols_.size()));
    const auto texts = splitOn(tabSeparated, "\t");
    for (std::size_t c = 0; c < texts.size() && c < cols_.size(); ++c)
        cells_[static_cast<std::size_t>(position)][c].text = texts[c];
    // Keeps the current cell on the same content when a row goes in at or above it: with row 3
    // current, inserting at 3 makes it row 4. A current row of -1 stays -1, as it is below any
    // position.
    if (row_ >= position && at >= 0) {
        ++row_;
        ++rowSel_;
    }
    // A row put among the fixed rows pushes another out of them, which can affect every column.
    // The fixed columns are measured over all rows, so they need measuring again wherever the row
    // went in.
    if (position < fixedRows_) headingsChanged();
    for (int c = 0; c < fixedCols_ && c < cols(); ++c) headingsChanged(c);
    notify("Rows", position);
}

void Grid::RemoveItem(int row) {
    checkRow(row);
    if (editing_) finishEditing(true);
    rows_.erase(rows_.begin() + row);
    cells_.erase(cells_.begin() + row);
    // Unless the current row now lies past the end, its index stays and so names the row that
    // moved up. Removing the last remaining row leaves -1.
    if (row_ >= rows()) row_ = rowSel_ = rows() - 1;
    if (row < fixedRows_) headingsChanged();
    for (int c = 0; c < fixedCols_ && c < cols(); ++c) headingsChanged(c);
    notify("Rows", row);
}

void Grid::setColPosition(int col, int position) {
    checkCol(col);
    checkCol(position);
    if (col == position) return;
    // The source gives its texts in its own column order, so the rows must be owned before their
    // cells can be reordered.
    ownAllRows();
    // The item is taken out before it is put back, so position is its final index: moving column 0
    // of A B C D to position 2 gives B C A D. The columns and every row's cells must go through
    // the same move to stay matched.
    auto moveOne = [&](auto& vector) {
        auto item = std::move(vector[static_cast<std::size_t>(col)]);
        vector.erase(vector.begin() + col);
        vector.insert(vector.begin() + position, std::move(item));
    };
    moveOne(cols_);
    for (auto& r : cells_) moveOne(r);
    headingsChanged();
    notify("ColPosition", col, position);
}

// Joins the block's texts with tabs between columns and \r\n between rows, with no line break
// after the last row. setClip reads this form back.
std::string Grid::clip(int row1, int col1, int row2, int col2) const {
    checkCell(row1, col1);
    checkCell(row2, col2);
    std::string result;
    for (int r = std::min(row1, row2); r <= std::max(row1, row2); ++r) {
        if (r != std::min(row1, row2)) result += "\r\n";
        for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) {
            if (c != std::min(col1, col2)) result += '\t';
            result += rowCells(r)[static_cast<std::size_t>(c)].text;
        }
    }
    return result;
}

// Writes tab-separated lines into the cells from the given corner on. Whatever would fall past the
// last row or column is dropped, and cells the text has no field for stay unchanged.
void Grid::setClip(int row1, int col1, const std::string& text) {
    checkCell(row1, col1);
    // Turns \r\n and a lone \r into \n, so one separator splits text with any of the three line
    // ends.
    std::string normalized;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text[i] != '\r') normalized += text[i];
        else if (i + 1 >= text.size() || text[i + 1] != '\n') normalized += '\n';
    auto lines = splitOn(normalized, "\n");
    // A final line break ends the last line and does not start another, so "a\tb\r\n" fills one
    // row. An empty text still counts as one empty line and so clears the corner cell.
    if (!lines.empty() && lines.back().empty() && lines.size() > 1) lines.pop_back();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int r = row1 + static_cast<int>(i);
        if (r >= rows()) break;
        const auto fields = splitOn(lines[i], "\t");
        for (std::size_t j = 0; j < fields.size(); ++j) {
            const int c = col1 + static_cast<int>(j);
            if (c >= cols()) break;
            ownRowCells(r)[static_cast<std::size_t>(c)].text = fields[j];
        }
    }
    headingsChanged();
    notify("Cells", row1, col1);
}

void Grid::setCellBackColor(int row1, int col1, int row2, int col2, int32_t color) {
    forRange(row1, col1, row2, col2, [&](GridCell& c) { c.backColor = color; });
}

void Grid::setCellForeColor(int row1, int col1, int row2, int col2, int32_t color) {
    forRange(row1, col1, row2, col2, [&](GridCell& c) { c.foreColor = color; });
}

void Grid::setCellBold(int row1, int col1, int row2, int col2, bool on) {
    forRange(row1, col1, row2, col2, [&](GridCell& c) { c.bold = on; });
}

void Grid::setCellAlignment(int row1, int col1, int row2, int col2, int alignment) {
    forRange(row1, col1, row2, col2, [&](GridCell& c) { c.alignment = alignment; });
}

void Grid::setCellBorder(int row1, int col1, int row2, int col2, const CellBorder& border) {
    forRange(row1, col1, row2, col2, [&](GridCell& c) { c.border = border; });
}

void Grid::setCellPicture(int row, int col, std::string picture, int alignment) {
    forRange(row, col, row, col, [&](GridCell& c) {
        // The move is sound because the range is exactly one cell, so the function runs once. Over
        // several cells only the first would get the name.
        c.picture = std::move(picture);
        c.pictureAlignment = alignment;
    });
}

// Serves colours and alignment, which a source does not supply. A row still read from the source
// gets the shared default cell, so asking for its look reads no texts and replaces no slot. Do not
// use it for a cell's text.
const GridCell& Grid::lookOf(int row, int col) const {
    checkCell(row, col);
    // A row read from the source has the grid's look: its texts need not be made to tell it.
    static const GridCell plain;
    if (rows_[static_cast<std::size_t>(row)].sourceRow >= 0) return plain;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)];
}

int32_t Grid::cellBackColor(int row, int col) const {
    const auto& c = lookOf(row, col);
    // -1 means the cell has no colour of its own. It then follows the grid, with button colours in
    // fixed rows and columns.
    if (c.backColor != -1) return c.backColor;
    return (row < fixedRows_ || col < fixedCols_) ? vbButtonFace : backColor();
}

int32_t Grid::cellForeColor(int row, int col) const {
    const auto& c = lookOf(row, col);
    if (c.foreColor != -1) return c.foreColor;
    return (row < fixedRows_ || col < fixedCols_) ? vbButtonText : foreColor();
}

// The cell's own alignment comes first, then the column's fixed alignment in heading rows, then
// the column's general one. Body rows of a fixed column use the general one.
int Grid::cellAlignment(int row, int col) const {
    const auto& c = lookOf(row, col);
    if (c.alignment >= 0) return c.alignment;
    const auto& column = cols_[static_cast<std::size_t>(col)];
    if (row < fixedRows_ && column.fixedAlignment >= 0) return column.fixedAlignment;
    return column.alignment;
}

void Grid::setCellCheck(int row, int col, int state) {
    forRange(row, col, row, col, [&](GridCell& c) { c.check = state; });
}

// Fits each column in the range to its widest cell, over all rows, hidden ones included. Each
// width is stored through setColWidth, so each column notifies on its own.
void Grid::autoSize(int col1, int col2) {
    checkCol(col1);
    checkCol(col2);
    // A check box or a picture stands before the cell's text, in room of its own.
    const int markRoom = kCellMarkPixels * screen().twipsPerPixelX();
    for (int c = std::min(col1, col2); c <= std::max(col1, col2); ++c) {
        int widest = 0;
        for (int r = 0; r < rows(); ++r) {
            const auto& cl = rowCells(r)[static_cast<std::size_t>(c)];
            Font f = font();
            f.bold = f.bold || cl.bold;
            const bool marked = cl.check != flexNoCheckbox || !cl.picture.empty();
            // At 15 twips per pixel a text of 900 beside a check box needs 900 + 26 * 15 = 1290,
            // and the margin below makes the column 1410.
            widest = std::max(widest, screen().textWidth(cl.text, f) + (marked ? markRoom : 0));
        }
        // A margin of four pixels on each side of the text.
        setColWidth(c, widest + 8 * screen().twipsPerPixelX());
    }
}

void Grid::setRedraw(bool on) {
    redraw_ = on;
    notify("Redraw");
}

void Grid::setIsSubtotal(int row, bool on) {
    checkRow(row);
    rows_[static_cast<std::size_t>(row)].node = on;
    notify("Outline", row);
}

void Grid::setRowOutlineLevel(int row, int level) {
    checkRow(row);
    rows_[static_cast<std::size_t>(row)].outlineLevel = level;
    notify("Outline", row);
}

void Grid::setIsCollapsed(int row, int state) {
    checkRow(row);
    rows_[static_cast<std::size_t>(row)].outline = state;
    notify("Outline", row);
}

// Closes every node at the given level or deeper and opens those above it: Outline(1) leaves level
// 0 nodes open and closes those from level 1 on. Rows that are not nodes are untouched.
void Grid::Outline(int level) {
    for (auto& r : rows_)
        if (r.node) r.outline = r.outlineLevel >= level ? flexOutlineCollapsed : flexOutlineExpanded;
    notify("Outline");
}

void Grid::setIsSelected(int row, bool on) {
    checkRow(row);
    rows_[static_cast<std::size_t>(row)].selected = on;
    notify("IsSelected", row);
}

// Walks upwards from the row through its ancestors. The nearest row above with a smaller level is
// the parent, and its level becomes the new limit, so siblings and deeper rows are passed over. A
// level 2 row under a collapsed level 1 node is not shown, even if the level 0 node above is open.
// The walk stops at level 0 or at the fixed rows.
bool Grid::isRowShown(int row) const {
    if (this->row(row).hidden) return false;
    int limit = rows_[static_cast<std::size_t>(row)].outlineLevel;
    for (int k = row - 1; k >= fixedRows_ && limit > 0; --k) {
        const auto& above = rows_[static_cast<std::size_t>(k)];
        if (above.outlineLevel >= limit) continue;
        if (above.node && above.outline != flexOutlineExpanded) return false;
        limit = above.outlineLevel;
    }
    return true;
}

void Grid::moveCurrent(int row, int col) { select(row, col, row, col); }

void Grid::setCurrentRow(int row) { select(row, col_, row, col_); }
void Grid::setCurrentCol(int col) { select(row_, col, row_, col); }

// All changes of the current cell through moveCurrent, setCurrentRow and setCurrentCol end here. A
// rowSel or colSel of -2 means the same as row or col, while -1 means none.
void Grid::select(int row, int col, int rowSel, int colSel) {
    if (rowSel == -2) rowSel = row;
    if (colSel == -2) colSel = col;
    // −1 leaves no cell current, as the program asks before redrawing a grid.
    if (row != -1) checkRow(row);
    if (col != -1) checkCol(col);
    if (rowSel != -1) checkRow(rowSel);
    if (colSel != -1) checkCol(colSel);
    // Selecting what is already selected does nothing: an edit in progress goes on and no event is
    // raised.
    if (row == row_ && col == col_ && rowSel == rowSel_ && colSel == colSel_) return;
    // The edit is ended while row_ and col_ still name the cell being edited. The new selection is
    // then stored in full before the notification and SelChange, so a handler that reads it gets
    // the new values.
    if (editing_) finishEditing(false);
    row_ = row;
    col_ = col;
    rowSel_ = rowSel;
    colSel_ = colSel;
    notify("Selection");
    raise(Event::SelChange);
}

void Grid::setTopRow(int row) {
    checkRow(row);
    // The fixed rows do not scroll, so the first scrolling row is never above them: with one fixed
    // row, asking for row 0 gives 1.
    topRow_ = std::max(row, fixedRows_);
    notify("TopRow");
}

void Grid::setLeftCol(int col) {
    checkCol(col);
    leftCol_ = std::max(col, fixedCols_);
    notify("LeftCol");
}

// Gives the current cell's text, or an empty string when no cell is current, where textMatrix
// would throw.
std::string Grid::text() const {
    if (row_ < 0 || col_ < 0 || row_ >= rows() || col_ >= cols()) return {};
    return textMatrix(row_, col_);
}

GridUser Grid::user() { return GridUser(*this); }

}  // namespace platform::ui
