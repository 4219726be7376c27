// The plain-text layout of output tables and lists.
#include "solver/results/OutputTextTable.h"

#include "solver/results/OutputTableRows.h"

#include "foundation/TextBasics.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace SOLVMOD {

namespace {

// Trims the line, adds the pad and rounds to a whole number, never below 0. In the default
// rounding mode nearbyint takes halves to the even neighbour: 10.5 gives 10 and 11.5 gives 12.
float measured(const std::string& text, const OutputTextMeasure& measure, float pad) {
    const double width = measure.TextWidth(TextBasics::trimmed(text)) + double{pad};
    return static_cast<float>(std::max(0.0, std::nearbyint(width)));
}

}  // namespace

// The room added to a cell's text is two letters "A" wide: a letter of width 6 gives a pad of 12.
float MeasuredCellPad(const OutputTextMeasure& measure) {
    static const std::string kLetter = "A";
    return 2.0f * static_cast<float>(measure.TextWidth(kLetter));
}

// Measures the pad anew on each call; a loop over many cells should take it once and use the form
// below, as MeasuredColumnWidth does.
float MeasuredCellWidth(const std::string& cell, const OutputTextMeasure& measure) {
    return MeasuredCellWidth(cell, measure, MeasuredCellPad(measure));
}

// The width of the widest line in the cell plus one pad, so an empty cell is still as wide as the
// pad. Only CR LF parts lines here, unlike SplitTextLines, which also breaks at a lone CR or LF.
float MeasuredCellWidth(const std::string& cell, const OutputTextMeasure& measure, float pad) {
    static const std::string kCrLf = "\r\n";
    // A large table measures every cell: one of one line with nothing to trim is measured as it stands.
    const std::string_view view = TextBasics::trimmedView(cell);
    if (view.find(kCrLf) == std::string_view::npos) {
        const double width = measure.TextWidth(view.size() == cell.size() ? cell : std::string(view)) + double{pad};
        return static_cast<float>(std::max(0.0, std::nearbyint(width)));
    }
    const std::string text(view);
    const size_t breakAt = text.find(kCrLf);
    float widest = measured(text.substr(0, breakAt), measure, pad);
    std::string rest = text.substr(breakAt + kCrLf.size());
    // With "P\r\n(psia)" the first line "P" is measured above and rest is "(psia)"; no break is
    // found, so it is measured to its end and the loop stops. After a break at the very end, from
    // equals the size of rest, which substr accepts and answers with an empty text.
    for (size_t from = 0;;) {
        const size_t next = rest.find(kCrLf, from);
        widest =
            std::max(widest, measured(rest.substr(from, next == std::string::npos ? next : next - from), measure, pad));
        if (next == std::string::npos) break;
        from = next + kCrLf.size();
    }
    return widest;
}

// Row 0 is the heading. A column outside the table, or a table without rows, gives 0 with no pad.
float MeasuredColumnWidth(const OutputTextTable& table, int column, bool headingOnly,
                          const OutputTextMeasure& measure) {
    if (column < 0 || column >= table.Cols() || table.Rows() < 1) return 0.0f;
    const float pad = MeasuredCellPad(measure);
    float width = MeasuredCellWidth(table.Cell(0, column), measure, pad);
    if (headingOnly) return width;
    for (int row = 1; row < table.Rows(); ++row)
        width = std::max(width, MeasuredCellWidth(table.Cell(row, column), measure, pad));
    return width;
}

std::vector<std::string> FormatOutputColumn(const std::vector<double>& values, int16_t digits) {
    // The range is taken over the whole column before any cell is formatted, so all cells are
    // written against the same range.
    const OutputColumnRange range = OutputColumnRangeOf(values);
    std::vector<std::string> cells;
    cells.reserve(values.size());
    for (double v : values) cells.push_back(FormatOutputCell(v, range, digits));
    return cells;
}

// The first row sets the count; cells that a later row has beyond it are not reached by loops that
// stop at Cols().
int OutputTextTable::Cols() const { return Cells.empty() ? 0 : static_cast<int>(Cells.front().size()); }

// Rows may be shorter than the first: a missing cell reads as the shared empty text, which is
// static so that the returned reference stays valid. Other references point into Cells and last
// only until the table changes.
const std::string& OutputTextTable::Cell(int row, int column) const {
    static const std::string none;
    if (row < 0 || row >= Rows() || column < 0) return none;
    const std::vector<std::string>& cells = Cells[static_cast<size_t>(row)];
    return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : none;
}

// Gives at least one part, even for an empty text. "a\n\nb" gives "a", "" and "b", and a break at
// the end adds an empty last part.
std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            // Steps over the LF of a CR LF pair, which would otherwise count as a second break.
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            parts.emplace_back();
        } else {
            parts.back() += ch;
        }
    }
    return parts;
}

// Counts bytes, not measured width. Only the heading is split into lines: "P\r\n(psia)" over
// "14.7" gives 6, from "(psia)".
int TextColumnWidth(const OutputTextTable& table, int column) {
    if (column < 0 || column >= table.Cols()) return 0;
    size_t width = 0;
    if (table.Rows() > 0)
        for (const std::string& part : SplitTextLines(table.Cell(0, column)))
            width = std::max(width, TextBasics::trimmed(part).size());
    for (int r = 1; r < table.Rows(); ++r) width = std::max(width, TextBasics::trimmed(table.Cell(r, column)).size());
    return static_cast<int>(width);
}

// An empty list still adds its one closing empty line.
void WriteListAsText(std::vector<std::string>& lines, const std::vector<std::string>& items) {
    lines.insert(lines.end(), items.begin(), items.end());
    lines.emplace_back();
}

void WriteTableAsText(std::vector<std::string>& lines, const OutputTextTable& table, bool printIgnoreEmpty) {
    WriteTableAsText([&lines](std::string&& line) { lines.push_back(std::move(line)); }, table, printIgnoreEmpty);
}

void WriteTableAsText(const std::function<void(std::string&&)>& put, const OutputTextTable& table,
                      bool printIgnoreEmpty) {
    // Read in place: the table is not copied to be written.
    class View : public OutputTableRows {
    public:
        explicit View(const OutputTextTable& table) : table_(table) {}
        int Rows() const override { return table_.Rows(); }
        int Cols() const override { return table_.Cols(); }
        void Row(int row, std::vector<std::string>& cells) const override {
            // The caller may pass the same vector for each row; every cell is overwritten, and
            // short rows are filled up with empty texts by Cell.
            cells.resize(static_cast<size_t>(table_.Cols()));
            for (int c = 0; c < table_.Cols(); ++c) cells[static_cast<size_t>(c)] = table_.Cell(row, c);
        }

    private:
        // Held by reference, so the table must outlive the view; the one made below lasts until
        // the call returns.
        const OutputTextTable& table_;
    };
    WriteTableRowsAsText(put, View(table), printIgnoreEmpty);
}

}  // namespace SOLVMOD
