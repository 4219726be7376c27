// INI-file profile strings.
#include "platform/system/Profile.h"
#include "platform/FileRewrite.h"
#include "platform/LineReading.h"

#include "platform/system/Folders.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace platform::system {

namespace {

std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

bool equalIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::toupper(x) == std::toupper(y);
           });
}

// The section name of a heading line, or nothing when the line is not a heading.
std::optional<std::string> headingOf(const std::string& line) {
    const std::string text = trimmed(line);
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    return trimmed(text.substr(1, text.size() - 2));
}

// The file's lines (none when it is missing); nothing when it is no profile file: not a regular file, or
// a line beyond any a profile holds. Such a file is neither read nor rewritten.
std::optional<std::vector<std::string>> readLines(const std::string& file) {
    std::vector<std::string> lines;
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return lines;
    if (!platform::isRegularFile(file)) return std::nullopt;
    std::ifstream in = platform::openRegularFile(file);
    std::string line;
    try {
        while (platform::readBoundedLine(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            lines.push_back(line);
        }
    } catch (const platform::LineTooLong&) {
        return std::nullopt;
    }
    return lines;
}

bool hasLineBreak(const std::string& text) { return text.find_first_of("\r\n") != std::string::npos; }

}  // namespace

std::optional<std::string> readProfileString(const std::string& file, const std::string& section,
                                             const std::string& key) {
    const auto lines = readLines(file);
    if (!lines) return std::nullopt;
    bool inSection = false;
    for (const auto& line : *lines) {
        if (const auto heading = headingOf(line)) {
            inSection = equalIgnoringCase(*heading, trimmed(section));
            continue;
        }
        if (!inSection) continue;
        const auto equals = line.find('=');
        if (equals == std::string::npos) continue;
        if (equalIgnoringCase(trimmed(line.substr(0, equals)), trimmed(key))) return trimmed(line.substr(equals + 1));
    }
    return std::nullopt;
}

bool writeProfileString(const std::string& file, const std::string& section, const std::string& key,
                        const std::string& value) {
    if (file.empty() || trimmed(section).empty() || trimmed(key).empty()) return false;
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value) || key.find('=') != std::string::npos)
        return false;

    const auto read = readLines(file);
    if (!read) return false;
    std::vector<std::string> lines = *read;
    const std::string newLine = trimmed(key) + "=" + value;
    bool inSection = false;
    bool written = false;
    std::size_t sectionEnd = lines.size();  // where a missing key of a found section goes
    bool sectionFound = false;
    for (std::size_t i = 0; i < lines.size() && !written; ++i) {
        if (const auto heading = headingOf(lines[i])) {
            if (inSection) {
                sectionEnd = i;
                break;
            }
            inSection = equalIgnoringCase(*heading, trimmed(section));
            sectionFound = sectionFound || inSection;
            continue;
        }
        if (!inSection) continue;
        const auto equals = lines[i].find('=');
        if (equals != std::string::npos && equalIgnoringCase(trimmed(lines[i].substr(0, equals)), trimmed(key))) {
            lines[i] = newLine;
            written = true;
        }
    }
    if (!written) {
        if (sectionFound) {
            // Keep the new key before the blank lines that close the section.
            std::size_t at = sectionEnd;
            while (at > 0 && trimmed(lines[at - 1]).empty()) --at;
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), newLine);
        } else {
            lines.push_back("[" + trimmed(section) + "]");
            lines.push_back(newLine);
        }
    }

    return platform::rewriteFile(file, [&](std::ostream& out) {
        for (const auto& line : lines) out << line << '\n';
        return static_cast<bool>(out);
    }).ok;
}

std::string systemProfileFile() {
    const auto config = xdgConfigHome();
    if (!config) return {};
    return *config + "/Stravo/win.ini";
}

}  // namespace platform::system
