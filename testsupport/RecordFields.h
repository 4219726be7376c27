// The comma-separated fields of a record text, empty ones kept: what the record tests compare field by field.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> fieldsOf(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        out.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        if (comma == std::string::npos) return out;
        start = comma + 1;
    }
}

}  // namespace testsupport
