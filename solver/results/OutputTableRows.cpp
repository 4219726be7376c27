// Output tables read row by row, and their text layout made one row at a time.
#include "solver/results/OutputTableRows.h"

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/SignificantRange.h"
#include "foundation/TextBasics.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>

namespace SOLVMOD {

namespace {

// Results below this are markers ("N/A", "No Solution" and the like), not values.
constexpr double kSetThreshold = -0.15e30;

// A heading in at most three trimmed lines: the first, the second and the rest joined by blanks.
std::vector<std::string> headingLines(const std::string& heading) {
    std::vector<std::string> parts = SplitTextLines(heading);
    std::vector<std::string> lines;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string part = TextBasics::trimmed(parts[i]);
        // Parts past the third are appended to the third line, so "A", "B", "C", "D", "E" give
        // "A", "B", "C D E". The index test guarantees that lines[2] exists by the time the else
        // branch runs.
        if (i < 3) lines.push_back(part);
        else lines[2] += (lines[2].empty() ? "" : " ") + part;
    }
    return lines;
}

// Widths are counted in bytes of the string. A text as wide as the column or wider comes back
// whole, not cut.
std::string leftAligned(const std::string& text, int width) {
    const int pad = width - static_cast<int>(text.size());
    return pad > 0 ? text + std::string(static_cast<size_t>(pad), ' ') : text;
}

// The text right-aligned in `width` characters at the end of the line, without a text of its own: a table's rows
// are written cell by cell over every pipe and junction.
void appendRightAligned(std::string& line, std::string_view text, int width) {
    // The size is cast to int before the subtraction so that a text wider than the column gives a
    // negative pad. In size_t the difference would wrap to a huge count.
    const int pad = width - static_cast<int>(text.size());
    if (pad > 0) line.append(static_cast<size_t>(pad), ' ');
    line.append(text);
}

}  // namespace

void TextTableRows::Row(int row, std::vector<std::string>& cells) const {
    const int cols = table_.Cols();
    // The caller reuses one vector for row after row. Sizing it and then assigning all its cells
    // leaves nothing of the previous row.
    cells.resize(static_cast<size_t>(cols));
    for (int c = 0; c < cols; ++c) cells[static_cast<size_t>(c)] = table_.Cell(row, c);
}

// Markers and NaN fail the comparison and do not widen the range. For 1234.5678, 0.0012345, 0 and
// -0.9e30 the result is Largest 1234.5678 and Smallest 0.0012345. A column without values keeps
// the defaults, 0 and 1e30.
OutputColumnRange OutputColumnRangeOf(const std::vector<double>& values) {
    OutputColumnRange range;
    for (double v : values)
        if (v > kSetThreshold) {
            range.Largest = std::max(range.Largest, std::abs(v));
            // A zero has no magnitude to show digits for. Counted here, it would pull Smallest to
            // 0 and change the format of the whole column.
            if (v != 0.0) range.Smallest = std::min(range.Smallest, std::abs(v));
        }
    range.Significant = CommonNumbers::SignificantRangeOf(range.Largest, range.Smallest);
    return range;
}

// The range must come from the whole column, not from this value, or the rows of one column would
// show different numbers of decimals.
std::string FormatOutputCell(double value, const OutputColumnRange& range, int16_t digits) {
    return value > kSetThreshold ? CommonNumbers::FormatNumberSignificant(value, range.Significant, digits)
                                 : COMMON::GetOutputCellText(value);
}

// The labels fix the number of rows. Columns added later may be shorter or longer without changing
// Rows().
KeptColumnTable::KeptColumnTable(std::vector<std::string> labels) : labels_(std::move(labels)) {}

void KeptColumnTable::AddNumbers(std::vector<double> values, int16_t digits, std::vector<CellText> texts) {
    Column column;
    column.Own = std::move(texts);
    // The range has to be measured before the values are moved away in the next statement. Numbers
    // in rows that read a text of their own still count towards it.
    column.Range = OutputColumnRangeOf(values);
    column.Values = std::move(values);
    column.Digits = digits;
    columns_.push_back(std::move(column));
}

// No range is measured, because the mask alone decides the format. cellOf takes an empty Mask to
// mean a column formatted by its range, so the mask passed here must have text.
void KeptColumnTable::AddMasked(std::vector<double> values, std::string mask) {
    Column column;
    column.Values = std::move(values);
    column.Mask = std::move(mask);
    columns_.push_back(std::move(column));
}

void KeptColumnTable::AddTexts(std::vector<std::string> texts) {
    Column column;
    column.Texts = std::move(texts);
    // The flag, not the presence of Texts, marks a word column, so one given no texts at all still
    // reads as not applicable instead of falling through to the numbers.
    column.Words = true;
    columns_.push_back(std::move(column));
}

void KeptColumnTable::SetHeadings(std::vector<std::string> headings) { headings_ = std::move(headings); }

// Here r counts data rows from 0, one less than the table's row number. The order of the tests
// matters: kept texts come first because KeepColumnTexts empties the other sources, and a row's
// own text comes before its number.
std::string KeptColumnTable::cellOf(const Column& column, size_t r) const {
    if (column.Slot > 0) {
        // Made holds whole slots, so the division gives the number of cells kept.
        if (r >= column.Made.size() / column.Slot) return COMMON::GetNotApplicableText();
        const std::string_view slot(column.Made.data() + r * column.Slot, column.Slot);
        // A text that fills its slot has no null character. find then returns npos and substr
        // takes the whole slot.
        return std::string(slot.substr(0, slot.find('\0')));
    }
    if (column.Words) return r < column.Texts.size() ? column.Texts[r] : COMMON::GetNotApplicableText();
    if (!column.Own.empty()) {
        // The binary search relies on Own being in ascending row order, as AddNumbers asks for. It
        // runs before the length check, so a row past the end of Values can still have a text of
        // its own.
        const auto own = std::lower_bound(column.Own.begin(), column.Own.end(), static_cast<int32_t>(r),
                                          [](const CellText& cell, int32_t row) { return cell.first < row; });
        if (own != column.Own.end() && own->first == static_cast<int32_t>(r)) return own->second;
    }
    if (r >= column.Values.size()) return COMMON::GetNotApplicableText();
    const double v = column.Values[r];
    if (!column.Mask.empty())
        return v > kSetThreshold ? platform::formatWithMask(v, column.Mask) : COMMON::GetOutputCellText(v);
    return FormatOutputCell(v, column.Range, column.Digits);
}

void KeptColumnTable::Row(int row, std::vector<std::string>& cells) const {
    const auto cols = static_cast<size_t>(Cols());
    // Clearing all cells first lets the returns below leave a short heading list or a row outside
    // the table as empty texts.
    cells.assign(cols, std::string());
    if (row == 0) {
        for (size_t c = 0; c < cols && c < headings_.size(); ++c) cells[c] = headings_[c];
        return;
    }
    if (row < 0 || row >= Rows()) return;
    // Row 0 is the headings, so table row 1 is labels_[0] and the first entry of each column.
    const auto r = static_cast<size_t>(row - 1);
    cells[0] = labels_[r];
    for (size_t c = 1; c < cols; ++c) cells[c] = cellOf(columns_[c - 1], r);
}

void KeptColumnTable::RowPart(int row, int first, int last, std::vector<std::string>& cells) const {
    // Headings and rows outside the table cost no formatting, so Row handles them whole.
    if (row <= 0 || row >= Rows()) {
        Row(row, cells);
        return;
    }
    const auto cols = static_cast<size_t>(Cols());
    cells.resize(cols);
    const auto r = static_cast<size_t>(row - 1);
    cells[0] = labels_[r];
    // Cells outside first..last are emptied, not skipped, since the vector may still hold another
    // row's texts. Only the requested block is formatted.
    for (size_t c = 1; c < cols; ++c)
        cells[c] = static_cast<int>(c) >= first && static_cast<int>(c) <= last ? cellOf(columns_[c - 1], r)
                                                                                : std::string();
}

std::vector<std::string> KeptColumnTable::ColumnTexts(int column) const {
    std::vector<std::string> texts;
    if (column < 0 || column >= Cols()) return texts;
    if (column == 0) return labels_;
    texts.reserve(labels_.size());
    const Column& kept = columns_[static_cast<size_t>(column - 1)];
    // Kept texts and words need no number format, so cellOf serves them directly.
    if (kept.Slot > 0 || kept.Words) {
        for (size_t r = 0; r < labels_.size(); ++r) texts.push_back(cellOf(kept, r));
        return texts;
    }
    // A numeric column's mask is read once for all its rows, as cellOf would format each.
    const std::optional<platform::NumberMask> mask =
        kept.Mask.empty() ? std::nullopt : std::optional<platform::NumberMask>(kept.Mask);
    const CommonNumbers::SignificantColumnFormat significant(kept.Range.Significant, kept.Digits);
    // Own is sorted by row, so one iterator moving forward beside r replaces the search that
    // cellOf makes per row.
    auto own = kept.Own.begin();
    for (size_t r = 0; r < labels_.size(); ++r) {
        while (own != kept.Own.end() && own->first < static_cast<int32_t>(r)) ++own;
        if (own != kept.Own.end() && own->first == static_cast<int32_t>(r)) {
            texts.push_back(own->second);
            continue;
        }
        if (r >= kept.Values.size()) {
            texts.push_back(COMMON::GetNotApplicableText());
            continue;
        }
        const double v = kept.Values[r];
        // The negated comparison sends NaN to GetOutputCellText too, just as cellOf does. Writing
        // it as v <= kSetThreshold would make the two disagree.
        if (!(v > kSetThreshold)) texts.push_back(COMMON::GetOutputCellText(v));
        else texts.push_back(mask ? mask->format(v) : significant.format(v));
    }
    return texts;
}

void KeptColumnTable::KeepColumnTexts(int column, const std::vector<std::string>& texts) {
    // Anything but one text per label for an existing data column is ignored, and the column goes
    // on formatting its numbers.
    if (column < 1 || column >= Cols() || texts.size() != labels_.size() || texts.empty()) return;
    size_t slot = 0;
    for (const std::string& text : texts) {
        // A text with a null character of its own could not be told from its padding: the numbers stay.
        if (text.find('\0') != std::string::npos) return;
        slot = std::max(slot, text.size());
    }
    // Slot 0 means that no texts are kept. When all texts are empty, a slot of one null character
    // keeps the column marked and its cells reading empty.
    if (slot == 0) slot = 1;
    Column& kept = columns_[static_cast<size_t>(column - 1)];
    // The texts "1.5", "12.25" and "" give a slot of 5 and 15 bytes in all, with row 1 starting at
    // byte 5. The null fill supplies the endings, because copy below writes none.
    kept.Made.assign(slot * texts.size(), '\0');
    for (size_t r = 0; r < texts.size(); ++r) texts[r].copy(kept.Made.data() + r * slot, texts[r].size());
    kept.Slot = slot;
    // Swapping with an empty temporary gives the memory back, where clear() would keep the
    // capacity.
    std::vector<double>().swap(kept.Values);
    std::vector<std::string>().swap(kept.Texts);
    std::vector<CellText>().swap(kept.Own);
}

bool KeptColumnTable::DataWidths(std::vector<int>& widths) const {
    // Widths count as known only while there is one for each column. A column added after
    // SetDataWidths makes this return false, and the caller's vector is left untouched.
    if (widths_.size() != static_cast<size_t>(Cols())) return false;
    widths = widths_;
    return true;
}

int TrimmedTextWidth(const std::vector<std::string>& cells) {
    size_t width = 0;
    for (const std::string& cell : cells) width = std::max(width, TextBasics::trimmedView(cell).size());
    return static_cast<int>(width);
}

SelectedTableRows::SelectedTableRows(SharedTableRows source, std::vector<std::string> headings,
                                     std::vector<int32_t> rows)
    : source_(std::move(source)), headings_(std::move(headings)), rows_(std::move(rows)) {}

// A row number here is an index into rows_: with rows_ holding 2 and 3, row 2 shows the source's
// row 3. Headings come from this table, since the source's row 0 belongs to the full table.
void SelectedTableRows::Row(int row, std::vector<std::string>& cells) const {
    const auto cols = static_cast<size_t>(Cols());
    if (row == 0) {
        cells.assign(cols, std::string());
        for (size_t c = 0; c < cols && c < headings_.size(); ++c) cells[c] = headings_[c];
        return;
    }
    if (row < 0 || row >= Rows()) {
        cells.assign(cols, std::string());
        return;
    }
    source_->Row(rows_[static_cast<size_t>(row - 1)], cells);
}

void SelectedTableRows::RowPart(int row, int first, int last, std::vector<std::string>& cells) const {
    if (row <= 0 || row >= Rows()) {
        Row(row, cells);
        return;
    }
    // Passing the column limits on lets a source that makes its texts format just the block being
    // written.
    source_->RowPart(rows_[static_cast<size_t>(row - 1)], first, last, cells);
}

OutputTextTable TableTextOf(const OutputTableRows& rows) {
    OutputTextTable table;
    // A negative row count would turn into a huge size in the cast, hence the lower bound of 0.
    table.Cells.resize(static_cast<size_t>(std::max(rows.Rows(), 0)));
    for (int r = 0; r < rows.Rows(); ++r) rows.Row(r, table.Cells[static_cast<size_t>(r)]);
    return table;
}

void WriteTableRowsAsText(const std::function<void(std::string&&)>& put, const OutputTableRows& table,
                          bool printIgnoreEmpty) {
    const int cols = table.Cols();
    const int rows = table.Rows();
    if (cols == 0 || rows == 0) return;
    // One pass for the widths: a column's width is its widest trimmed heading line or cell, and a column without
    // any text stays blank unless printIgnoreEmpty.
    std::vector<std::string> cells;
    std::vector<int> widths(static_cast<size_t>(cols), 0);
    if (!table.DataWidths(widths) || widths.size() != static_cast<size_t>(cols)) {
        // A source may have filled the vector with another number of columns before being turned
        // down, so it is reset before measuring.
        widths.assign(static_cast<size_t>(cols), 0);
        // Headings are left out of this pass because hasText below must tell whether the data has
        // any text.
        for (int r = 1; r < rows; ++r) {
            table.Row(r, cells);
            for (size_t c = 0; c < static_cast<size_t>(cols); ++c)
                widths[c] = std::max(widths[c], static_cast<int>(TextBasics::trimmedView(cells[c]).size()));
        }
    }
    // This has to be recorded before heading widths are merged in. Afterwards a column with a
    // heading but no data would look filled.
    std::vector<bool> hasText(static_cast<size_t>(cols), false);
    for (size_t c = 0; c < static_cast<size_t>(cols); ++c) hasText[c] = widths[c] > 0;
    table.Row(0, cells);
    std::vector<std::vector<std::string>> headings(static_cast<size_t>(cols));
    for (size_t c = 0; c < static_cast<size_t>(cols); ++c) {
        if (printIgnoreEmpty || hasText[c]) {
            for (const std::string& part : SplitTextLines(cells[c]))
                widths[c] = std::max(widths[c], static_cast<int>(TextBasics::trimmed(part).size()));
            headings[c] = headingLines(cells[c]);
        } else {
            widths[c] = 0;
            // A blank column gets one empty heading line, which the count below trims to none. The
            // column still takes the two blanks of its gap.
            headings[c] = {""};
        }
    }
    size_t headingCount = 0;
    for (const auto& h : headings) {
        // Trailing empty heading lines do not count.
        size_t n = h.size();
        while (n > 0 && h[n - 1].empty()) --n;
        headingCount = std::max(headingCount, n);
    }
    // The gap in front of a column is part of its width: one blank for the labels, two for the
    // others. Labels 4 wide and a column 2 wide take 5 and 4 characters.
    auto widthOf = [&](int c) { return widths[static_cast<size_t>(c)] + (c == 0 ? 1 : 2); };
    auto headingPart = [&](int c, size_t i) -> std::string {
        const auto& h = headings[static_cast<size_t>(c)];
        return i < h.size() ? h[i] : std::string();
    };

    // A table of row labels alone still shows them.
    const int blocks = cols > 1 ? (cols - 1 + 4) / 5 : 1;
    // Seven columns make (6 + 4) / 5 = 2 blocks, columns 1 to 5 and column 6. With labels alone,
    // last is 0 and first is 1, so the column loops do not run.
    for (int b = 0; b < blocks; ++b) {
        const int first = 1 + b * 5;
        const int last = std::min(cols - 1, first + 4);
        for (size_t i = 0; i < headingCount; ++i) {
            std::string line = leftAligned(headingPart(0, i), widthOf(0));
            for (int c = first; c <= last; ++c) appendRightAligned(line, headingPart(c, i), widthOf(c));
            put(line + " ");
        }
        put(" ");
        for (int r = 1; r < rows; ++r) {
            // The row is made again for each block, which costs time but avoids holding the
            // table's texts.
            table.RowPart(r, first, last, cells);
            std::string line;
            // Labels are right-aligned in the data rows although their heading is left-aligned.
            appendRightAligned(line, TextBasics::trimmedView(cells[0]), widthOf(0));
            for (int c = first; c <= last; ++c) {
                const std::string_view cell = widths[static_cast<size_t>(c)] > 0
                                                  ? TextBasics::trimmedView(cells[static_cast<size_t>(c)])
                                                  : std::string_view();
                appendRightAligned(line, cell, widthOf(c));
            }
            line += ' ';
            put(std::move(line));
        }
        put(std::string());
    }
}

}  // namespace SOLVMOD
