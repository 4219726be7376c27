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

}  // namespace Junction
