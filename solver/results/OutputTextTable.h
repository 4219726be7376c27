// Output as plain text, without any window: a table of cell texts (headings in row 0, row labels in column 0)
// and the layout the output text file (".dat") gives tables and lists. The Output window's grids show such
// tables; its text file is written from them through these routines.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace SOLVMOD {

// Row 0 holds the column headings (a heading's lines separated by line breaks), column 0 the row labels.
struct OutputTextTable {
    std::vector<std::vector<std::string>> Cells;  // [row][column]; a short row reads as empty cells

    int Rows() const { return static_cast<int>(Cells.size()); }
    int Cols() const;
    // The empty text outside the table.
    const std::string& Cell(int row, int column) const;
};

// The width of a text in the font a table is shown in (twips). The Output window measures with its grids' font;
// a table without a window brings its own measure.
class OutputTextMeasure {
public:
    virtual ~OutputTextMeasure() = default;
    virtual int TextWidth(const std::string& text) const = 0;
};

// The width a cell needs (twips): its widest trimmed line with a pad of two letters "A".
float MeasuredCellWidth(const std::string& cell, const OutputTextMeasure& measure);
// The same with the pad of two letters "A" (MeasuredCellPad) measured once for the many cells of a column.
float MeasuredCellWidth(const std::string& cell, const OutputTextMeasure& measure, float pad);
float MeasuredCellPad(const OutputTextMeasure& measure);
// The width a column needs: its heading's, and unless headingOnly the widest of its cells.
float MeasuredColumnWidth(const OutputTextTable& table, int column, bool headingOnly, const OutputTextMeasure& measure);

// One numeric column's cells: every result formatted with the significant digits within the magnitude range of
// the column's results (largest absolute value, smallest non-zero one); each marker as its text.
std::vector<std::string> FormatOutputColumn(const std::vector<double>& values, int16_t digits);

// The text split at line breaks (CR LF, CR or LF).
std::vector<std::string> SplitTextLines(const std::string& text);

// The widest trimmed heading line or cell of the column; 0 outside the table.
int TextColumnWidth(const OutputTextTable& table, int column);

// Every item in order, one per line, then one empty line.
void WriteListAsText(std::vector<std::string>& lines, const std::vector<std::string>& items);

// The table as right-aligned columns, the row labels repeated in front of blocks of at most five columns; each
// block starts with its headings (at most three lines each) and an empty line. A column without any text is
// left blank unless printIgnoreEmpty.
void WriteTableAsText(std::vector<std::string>& lines, const OutputTextTable& table, bool printIgnoreEmpty);
// The same lines, each handed to put as it is made: a large table is never held a second time as lines.
void WriteTableAsText(const std::function<void(std::string&&)>& put, const OutputTextTable& table,
                      bool printIgnoreEmpty);

}  // namespace SOLVMOD
