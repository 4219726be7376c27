// Small helpers shared by the files of the workspace at work: text headings compared without regard to case,
// the count lines of the selection text, a line cursor over a text, and the pointer shown during long work.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>

namespace workspacework {

inline bool startsWithNoCase(const std::string& text, const std::string& heading) {
    if (text.size() < heading.size()) return false;
    for (size_t i = 0; i < heading.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(heading[i])))
            return false;
    return true;
}

// "NumberOfPipes= 2" and CR LF: a blank before a count that is not negative.
inline std::string countLine(const std::string& heading, int32_t count) {
    return heading + "=" + (count >= 0 ? " " : "") + std::to_string(count) + "\r\n";
}

// Takes the next line of a text (up to CR LF, or the end) and removes it with its line break.
inline std::string takeLine(std::string& text) {
    const size_t end = text.find("\r\n");
    std::string line = text.substr(0, end);
    text.erase(0, end == std::string::npos ? std::string::npos : end + 2);
    return line;
}

// takeLine for a long text read line by line: the lines taken are cut from the front of the text once, when the
// reader goes, instead of the rest of the text being moved for every line.
class LineTaker {
public:
    explicit LineTaker(std::string& text) : text_(text) {}
    ~LineTaker() { text_.erase(0, taken_); }
    LineTaker(const LineTaker&) = delete;
    LineTaker& operator=(const LineTaker&) = delete;

    std::string take() {
        const size_t end = text_.find("\r\n", taken_);
        std::string line = text_.substr(taken_, end == std::string::npos ? std::string::npos : end - taken_);
        taken_ = end == std::string::npos ? text_.size() : end + 2;
        return line;
    }
    // No text left to take.
    bool empty() const { return taken_ >= text_.size(); }

private:
    std::string& text_;
    size_t taken_ = 0;
};

// The count after a heading's "=": blanks trimmed, anything not a whole number gives 0.
inline int32_t countAfterHeading(const std::string& line) {
    const size_t equals = line.find('=');
    if (equals == std::string::npos) return 0;
    std::string rest = line.substr(equals + 1);
    const size_t first = rest.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    rest = rest.substr(first, rest.find_last_not_of(' ') - first + 1);
    if (rest.empty() || rest.size() > 9) return 0;
    size_t i = rest[0] == '-' ? 1 : 0;
    if (i == rest.size()) return 0;
    for (; i < rest.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(rest[i]))) return 0;
    return std::stoi(rest);
}

}  // namespace workspacework
