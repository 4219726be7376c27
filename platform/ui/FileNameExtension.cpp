// The file dialogs' rule for a name typed without an extension.
#include "platform/ui/FileNameExtension.h"

#include <cstddef>
#include <vector>

namespace platform::ui {

namespace {

// The parts of a filter "text|pattern|text|pattern", in order.
std::vector<std::string> filterParts(const std::string& filter) {
    std::vector<std::string> parts;
    for (std::size_t from = 0;;) {
        const std::size_t bar = filter.find('|', from);
        parts.push_back(filter.substr(from, bar == std::string::npos ? std::string::npos : bar - from));
        if (bar == std::string::npos) return parts;
        from = bar + 1;
    }
}

// The extension of a pattern that names one ("*.svx", ".svx" or "svx" give "svx"); empty for a pattern of several
// ("*.bmp;*.emf"), one with a wildcard in its extension ("*.*") or none.
std::string singleExtension(std::string pattern) {
    if (pattern.rfind("*.", 0) == 0) pattern.erase(0, 2);
    else if (!pattern.empty() && pattern.front() == '.') pattern.erase(0, 1);
    if (pattern.find_first_of("*?;. ") != std::string::npos) return {};
    return pattern;
}

}  // namespace

std::string extensionForPlainName(const std::string& filter, int filterIndex, const std::string& defaultExt) {
    const std::vector<std::string> parts = filterParts(filter);
    const std::size_t pattern = 2 * static_cast<std::size_t>(filterIndex > 0 ? filterIndex : 1) - 1;
    if (!filter.empty() && pattern < parts.size())
        if (std::string extension = singleExtension(parts[pattern]); !extension.empty()) return extension;
    return singleExtension(defaultExt);
}

}  // namespace platform::ui
