// The values of a curve import file: one row per line, a fixed number of values per line, each value kept
// as its text when it is a number and empty otherwise. Header-only so that the readers' fuzz harness can use
// it without the window targets.
#pragma once

#include "foundation/Fields.h"
#include "foundation/NumberText.h"

#include <istream>
#include <string>
#include <vector>

namespace Junction {

struct DataFileRows {
    std::vector<std::vector<std::string>> rows;
    bool truncated = false;  // more lines than the row limit allows
};

inline DataFileRows ReadDataFileLines(std::istream& file, int separator, bool ignoreFirstLine, int valuesPerLine,
                                      int maxRows) {
    DataFileRows result;
    std::string line;
    if (ignoreFirstLine) std::getline(file, line);
    while (std::getline(file, line)) {
        if (static_cast<int>(result.rows.size()) >= maxRows) {
            result.truncated = true;
            break;
        }
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> values;
        for (int v = 1; v <= valuesPerLine; ++v) {
            std::string field = CommonStrings::GetListPart(v, line, separator);
            const size_t first = field.find_first_not_of(" \t");
            field = first == std::string::npos ? std::string()
                                               : field.substr(first, field.find_last_not_of(" \t") - first + 1);
            values.push_back(CommonNumbers::isNumericText(field) ? field : std::string());
        }
        result.rows.push_back(std::move(values));
    }
    return result;
}

// The rows of clipboard text for a table: rows end in a carriage return, a carriage return and line feed, or a
// line feed alone; cells are separated by tabs. At most maxRows rows are kept; the extra columns are the tabs of
// the first row.
struct ClipboardRows {
    std::vector<std::string> rows;
    int extraColumns = 0;
};

inline ClipboardRows SplitClipboardRows(const std::string& text, int maxRows) {
    ClipboardRows result;
    std::string row;
    bool open = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (static_cast<int>(result.rows.size()) < maxRows) result.rows.push_back(row);
            row.clear();
            open = false;
        } else {
            row += c;
            open = true;
        }
    }
    if (open && static_cast<int>(result.rows.size()) < maxRows) result.rows.push_back(row);
    if (!result.rows.empty())
        for (char c : result.rows.front()) result.extraColumns += c == '\t';
    return result;
}

}  // namespace Junction
