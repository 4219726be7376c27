// Outside input read safely: lines bounded in length, and only regular files opened (a FIFO or a device
// named like a model file would block the reader or feed it without end).
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <stdexcept>
#include <string>

namespace platform {

// Far longer than any line this program writes (a scenario's data string, a raw data table row).
inline constexpr std::size_t kMaxLineLength = std::size_t{1} << 20;

// Thrown by readBoundedLine; the text says what was refused.
class LineTooLong : public std::runtime_error {
public:
    explicit LineTooLong(std::size_t limit);
};

// std::getline with a bound: the line up to `delimiter` (dropped), false at the end of the input. A line
// longer than `limit` characters sets the stream's failbit and throws LineTooLong, so a reader never
// swallows a file without line breaks whole.
bool readBoundedLine(std::istream& in, std::string& line, char delimiter = '\n', std::size_t limit = kMaxLineLength);

// The same, for readers that fail as a whole: a line beyond the limit ends the reading (false) with
// `tooLong` set, so that the caller refuses the file instead of using part of it.
bool readBoundedLine(std::istream& in, std::string& line, bool& tooLong);

// True when `path` names a regular file (a link counts by its target). Otherwise false, with `reason`
// (when given) saying why: "File not found: <path>" or "<path> is not a regular file.".
bool isRegularFile(const std::filesystem::path& path, std::string* reason = nullptr);

// Every reader of a file that a user or the system names opens it through this: a stream open on the file when it
// is a regular file, otherwise one that did not open (a FIFO would block the opening, a device feed without end).
std::ifstream openRegularFile(const std::filesystem::path& path);

}  // namespace platform
