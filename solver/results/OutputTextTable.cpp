// The plain-text layout of output tables and lists.
#include "solver/results/OutputTextTable.h"

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

// A heading in at most three trimmed lines: the first, the second and the rest joined by blanks.
std::vector<std::string> headingLines(const std::string& heading) {
    std::vector<std::string> parts = SplitTextLines(heading);
    std::vector<std::string> lines;
    for (size_t i = 0; i < parts.size(); ++i) {
        const std::string part = TextBasics::trimmed(parts[i]);
        if (i < 3) lines.push_back(part);
        else lines[2] += (lines[2].empty() ? "" : " ") + part;
    }
    return lines;
}

bool columnHasText(const OutputTextTable& table, int col) {
    for (int r = 1; r < table.Rows(); ++r)
        if (!TextBasics::trimmed(table.Cell(r, col)).empty()) return true;
    return false;
}

float measured(const std::string& text, const OutputTextMeasure& measure, float pad) {
    const double width = measure.TextWidth(TextBasics::trimmed(text)) + double{pad};
    return static_cast<float>(std::max(0.0, std::nearbyint(width)));
}

std::string rightAligned(const std::string& text, int width) {
    const int pad = width - static_cast<int>(text.size());
    return pad > 0 ? std::string(static_cast<size_t>(pad), ' ') + text : text;
}

std::string leftAligned(const std::string& text, int width) {
    const int pad = width - static_cast<int>(text.size());
    return pad > 0 ? text + std::string(static_cast<size_t>(pad), ' ') : text;
}

}  // namespace

float MeasuredCellWidth(const std::string& cell, const OutputTextMeasure& measure) {
    static const std::string kCrLf = "\r\n";
    const float pad = 2.0f * static_cast<float>(measure.TextWidth("A"));
    const std::string text = TextBasics::trimmed(cell);
    const size_t breakAt = text.find(kCrLf);
    if (breakAt == std::string::npos) return measured(text, measure, pad);
    float widest = measured(text.substr(0, breakAt), measure, pad);
    std::string rest = text.substr(breakAt + kCrLf.size());
    for (size_t from = 0;;) {
        const size_t next = rest.find(kCrLf, from);
        widest =
            std::max(widest, measured(rest.substr(from, next == std::string::npos ? next : next - from), measure, pad));
        if (next == std::string::npos) break;
        from = next + kCrLf.size();
    }
    return widest;
}

float MeasuredColumnWidth(const OutputTextTable& table, int column, bool headingOnly,
                          const OutputTextMeasure& measure) {
    if (column < 0 || column >= table.Cols() || table.Rows() < 1) return 0.0f;
    float width = MeasuredCellWidth(table.Cell(0, column), measure);
    if (headingOnly) return width;
    for (int row = 1; row < table.Rows(); ++row)
        width = std::max(width, MeasuredCellWidth(table.Cell(row, column), measure));
    return width;
}

std::vector<std::string> FormatOutputColumn(const std::vector<double>& values, int16_t digits) {
    constexpr double kSetThreshold = -0.15e30;
    double largest = 0.0, smallest = 1e30;
    for (double v : values)
        if (v > kSetThreshold) {
            largest = std::max(largest, std::abs(v));
            if (v != 0.0) smallest = std::min(smallest, std::abs(v));
        }
    std::vector<std::string> cells;
    cells.reserve(values.size());
    for (double v : values)
        cells.push_back(v > kSetThreshold ? CommonNumbers::FormatNumberSignificant(v, largest, smallest, digits)
                                          : COMMON::GetOutputCellText(v));
    return cells;
}

int OutputTextTable::Cols() const { return Cells.empty() ? 0 : static_cast<int>(Cells.front().size()); }

const std::string& OutputTextTable::Cell(int row, int column) const {
    static const std::string none;
    if (row < 0 || row >= Rows() || column < 0) return none;
    const std::vector<std::string>& cells = Cells[static_cast<size_t>(row)];
    return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : none;
}

std::vector<std::string> SplitTextLines(const std::string& text) {
    std::vector<std::string> parts(1);
    for (size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            parts.emplace_back();
        } else {
            parts.back() += ch;
        }
    }
    return parts;
}

int TextColumnWidth(const OutputTextTable& table, int column) {
    if (column < 0 || column >= table.Cols()) return 0;
    size_t width = 0;
    if (table.Rows() > 0)
        for (const std::string& part : SplitTextLines(table.Cell(0, column)))
            width = std::max(width, TextBasics::trimmed(part).size());
    for (int r = 1; r < table.Rows(); ++r) width = std::max(width, TextBasics::trimmed(table.Cell(r, column)).size());
    return static_cast<int>(width);
}

void WriteListAsText(std::vector<std::string>& lines, const std::vector<std::string>& items) {
    lines.insert(lines.end(), items.begin(), items.end());
    lines.emplace_back();
}

void WriteTableAsText(std::vector<std::string>& lines, const OutputTextTable& table, bool printIgnoreEmpty) {
    WriteTableAsText([&lines](std::string&& line) { lines.push_back(std::move(line)); }, table, printIgnoreEmpty);
}

void WriteTableAsText(const std::function<void(std::string&&)>& put, const OutputTextTable& table,
                      bool printIgnoreEmpty) {
    const int cols = table.Cols();
    const int rows = table.Rows();
    if (cols == 0 || rows == 0) return;
    std::vector<int> widths(static_cast<size_t>(cols), 0);
    std::vector<std::vector<std::string>> headings(static_cast<size_t>(cols));
    size_t headingCount = 0;
    for (int c = 0; c < cols; ++c) {
        if (printIgnoreEmpty || columnHasText(table, c)) {
            widths[static_cast<size_t>(c)] = TextColumnWidth(table, c);
            headings[static_cast<size_t>(c)] = headingLines(table.Cell(0, c));
        } else {
            headings[static_cast<size_t>(c)] = {""};
        }
    }
    for (int c = 0; c < cols; ++c) {
        const auto& h = headings[static_cast<size_t>(c)];
        // Trailing empty heading lines do not count.
        size_t n = h.size();
        while (n > 0 && h[n - 1].empty()) --n;
        headingCount = std::max(headingCount, n);
    }
    auto widthOf = [&](int c) { return widths[static_cast<size_t>(c)] + (c == 0 ? 1 : 2); };
    auto headingPart = [&](int c, size_t i) -> std::string {
        const auto& h = headings[static_cast<size_t>(c)];
        return i < h.size() ? h[i] : std::string();
    };

    // A table of row labels alone still shows them.
    const int blocks = cols > 1 ? (cols - 1 + 4) / 5 : 1;
    for (int b = 0; b < blocks; ++b) {
        const int first = 1 + b * 5;
        const int last = std::min(cols - 1, first + 4);
        for (size_t i = 0; i < headingCount; ++i) {
            std::string line = leftAligned(headingPart(0, i), widthOf(0));
            for (int c = first; c <= last; ++c) line += rightAligned(headingPart(c, i), widthOf(c));
            put(line + " ");
        }
        put(" ");
        for (int r = 1; r < rows; ++r) {
            std::string line = rightAligned(TextBasics::trimmed(table.Cell(r, 0)), widthOf(0));
            for (int c = first; c <= last; ++c) {
                const std::string cell =
                    widths[static_cast<size_t>(c)] > 0 ? TextBasics::trimmed(table.Cell(r, c)) : std::string();
                line += rightAligned(cell, widthOf(c));
            }
            put(line + " ");
        }
        put(std::string());
    }
}

}  // namespace SOLVMOD
