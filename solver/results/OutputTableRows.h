// An output table read row by row: the text file and the export pull each row's cell texts as they write it, so
// a large table need not be held as texts. A table of texts is one such source; the pipe and junction tables
// keep their numbers and make a row's texts when it is asked for.
#pragma once

#include "foundation/SignificantRange.h"
#include "solver/results/OutputTextTable.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace SOLVMOD {

// Row 0 the headings, column 0 the row labels, as in OutputTextTable.
class OutputTableRows {
public:
    virtual ~OutputTableRows() = default;
    virtual int Rows() const = 0;
    virtual int Cols() const = 0;
    // The texts of the row, exactly Cols() of them (empty outside the table).
    virtual void Row(int row, std::vector<std::string>& cells) const = 0;
    // The label (cell 0) and cells first..last of the row, for a writer that lays out a block of columns; the
    // other cells may be left empty. A source that makes its texts overrides it to make only those.
    virtual void RowPart(int row, int first, int last, std::vector<std::string>& cells) const {
        (void)first;
        (void)last;
        Row(row, cells);
    }
    // The widest trimmed data cell (rows 1..n) of each column, 0 for a column without text, where the source knows
    // them without making its rows again; false otherwise.
    virtual bool DataWidths(std::vector<int>& widths) const {
        (void)widths;
        return false;
    }
};

using SharedTableRows = std::shared_ptr<const OutputTableRows>;

// A table held as its cell texts.
class TextTableRows : public OutputTableRows {
public:
    explicit TextTableRows(OutputTextTable table) : table_(std::move(table)) {}
    int Rows() const override { return table_.Rows(); }
    int Cols() const override { return table_.Cols(); }
    void Row(int row, std::vector<std::string>& cells) const override;
    const OutputTextTable& Text() const { return table_; }

private:
    OutputTextTable table_;
};

// Where the rows of a numeric column sit in magnitude: the column's texts all show the same significant digits
// within this range, so a row's text can be made without the others once the range is known.
struct OutputColumnRange {
    double Largest = 0.0;
    double Smallest = 1e30;
    CommonNumbers::SignificantRange Significant = CommonNumbers::SignificantRangeOf(0.0, 1e30);
};
OutputColumnRange OutputColumnRangeOf(const std::vector<double>& values);
// One value of a numeric column as FormatOutputColumn shows it; a marker as its text.
std::string FormatOutputCell(double value, const OutputColumnRange& range, int16_t digits);

// A table kept as the numbers and words of its columns: a numeric column's texts are made per row, formatted
// within the column's range (or with a fixed mask), as the whole-column formatting would make them.
class KeptColumnTable : public OutputTableRows {
public:
    explicit KeptColumnTable(std::vector<std::string> labels);

    // A row of a numeric column that reads a text of its own in place of its number, by row (0 the first data row).
    using CellText = std::pair<int32_t, std::string>;
    // Columns are appended left to right after the labels; a short column reads "N/A" past its end. texts: the
    // rows that read a text of their own, in ascending row.
    void AddNumbers(std::vector<double> values, int16_t digits, std::vector<CellText> texts = {});
    void AddMasked(std::vector<double> values, std::string mask);
    void AddTexts(std::vector<std::string> texts);
    // Row 0: the corner above the labels and the heading of each column 1..n.
    void SetHeadings(std::vector<std::string> headings);

    int Rows() const override { return static_cast<int>(labels_.size()) + 1; }
    int Cols() const override { return static_cast<int>(columns_.size()) + 1; }
    void Row(int row, std::vector<std::string>& cells) const override;
    void RowPart(int row, int first, int last, std::vector<std::string>& cells) const override;
    // The data cells of one column (rows 1..n), e.g. for measuring it.
    std::vector<std::string> ColumnTexts(int column) const;
    // The column's data cells from now on, as ColumnTexts made them (columns 1..n): a table written more than once
    // formats its numbers once, and holds their texts in place of the numbers.
    void KeepColumnTexts(int column, const std::vector<std::string>& texts);
    // The widths DataWidths gives, kept by whoever measured the columns' texts (columns 0..n).
    void SetDataWidths(std::vector<int> widths) { widths_ = std::move(widths); }
    bool DataWidths(std::vector<int>& widths) const override;

private:
    struct Column {
        std::vector<double> Values;
        std::vector<std::string> Texts;  // a word column
        OutputColumnRange Range;
        int16_t Digits = 4;
        std::string Mask;  // a numeric column shown with a fixed mask
        std::vector<CellText> Own;
        bool Words = false;
        // The cells' texts where they were kept, each in a slot of the longest one's size, a shorter one ended by
        // a null character: no row needs an offset of its own.
        std::string Made;
        size_t Slot = 0;
    };
    std::string cellOf(const Column& column, size_t r) const;

    std::vector<std::string> labels_;
    std::vector<std::string> headings_;
    std::vector<Column> columns_;
    std::vector<int> widths_;
};

// Some rows of another table under headings of their own (a junction type's rows of the all-junction table).
class SelectedTableRows : public OutputTableRows {
public:
    // rows: the source's row numbers (1..n) in the order shown.
    SelectedTableRows(SharedTableRows source, std::vector<std::string> headings, std::vector<int32_t> rows);
    int Rows() const override { return static_cast<int>(rows_.size()) + 1; }
    int Cols() const override { return source_->Cols(); }
    void Row(int row, std::vector<std::string>& cells) const override;
    void RowPart(int row, int first, int last, std::vector<std::string>& cells) const override;

private:
    SharedTableRows source_;
    std::vector<std::string> headings_;
    std::vector<int32_t> rows_;
};

// The widest trimmed text among the cells.
int TrimmedTextWidth(const std::vector<std::string>& cells);

// Every row's texts made and kept, for a reader of cells.
OutputTextTable TableTextOf(const OutputTableRows& rows);

// WriteTableAsText of a row source: each row is asked for again for every block of columns it is written in,
// and dropped once written, so no more than one row is held at a time.
void WriteTableRowsAsText(const std::function<void(std::string&&)>& put, const OutputTableRows& table,
                          bool printIgnoreEmpty);

}  // namespace SOLVMOD
