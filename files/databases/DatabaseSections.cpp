// Counted list sections of database and directory files.
#include "files/databases/DatabaseSections.h"

#include <fstream>

#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/TextBasics.h"
#include "platform/LineReading.h"

namespace CUSTOM {

bool ReadDatabaseLines(const std::string& path, std::vector<std::string>& lines, bool enciphered) {
    lines.clear();
    if (!CommonStrings::IsStringDefined(path) || !platform::isRegularFile(path)) return false;
    std::ifstream file = platform::openRegularFile(path);
    if (!file) return false;
    std::string line;
    try {
        for (;;) {
            if (enciphered) {
                int16_t status = 0;
                line = READMOD::ReadEncipheredLine(file, 1, status);
                if (status == 2) break;
            } else if (!platform::readBoundedLine(file, line)) {
                break;
            }
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    } catch (const platform::LineTooLong&) {
        // The lines before the overlong one are still read.
    }
    return true;
}

int32_t FindHeadingLine(const std::vector<std::string>& lines, const std::string& heading, size_t from) {
    for (size_t i = from; i < lines.size(); ++i)
        if (TextBasics::equalsIgnoringCase(TextBasics::trimmedView(lines[i]), heading)) return static_cast<int32_t>(i);
    return -1;
}

bool ParseCountLine(const std::string& line, int32_t& count) {
    const std::string_view text = TextBasics::trimmedView(line);
    if (text.substr(0, 6) != "Number") return false;
    const std::string_view rest = TextBasics::trimmedView(text.substr(6));
    if (rest.empty() || rest[0] != '=') return false;
    const auto value = CommonNumbers::longFromLocaleText(TextBasics::trimmedView(rest.substr(1)));
    count = value && *value > 0 ? *value : 0;
    return true;
}

std::vector<std::string> ReadListItems(const std::vector<std::string>& lines, const std::string& heading,
                                       bool& found) {
    std::vector<std::string> items;
    found = false;
    const int32_t at = FindHeadingLine(lines, heading);
    if (at < 0) return items;
    const size_t countLine = static_cast<size_t>(at) + 1;
    int32_t count = 0;
    if (countLine >= lines.size() || !ParseCountLine(lines[countLine], count)) return items;
    found = true;
    for (size_t i = countLine + 1; i < lines.size() && static_cast<int32_t>(items.size()) < count; ++i) {
        if (!lines[i].empty() && lines[i][0] == '[') break;
        items.push_back(lines[i]);
    }
    return items;
}

}  // namespace CUSTOM
