// Bounded line reading and the regular-file check for outside input.
#include "platform/LineReading.h"

#include <sys/stat.h>

#include <istream>

namespace platform {

LineTooLong::LineTooLong(std::size_t limit)
    : std::runtime_error("A line of the file is longer than " + std::to_string(limit) +
                         " characters: the file is not one this program wrote.") {}

bool readBoundedLine(std::istream& in, std::string& line, char delimiter, std::size_t limit) {
    line.clear();
    if (!in.good()) {
        in.setstate(std::ios::failbit);
        return false;
    }
    // In pieces, each found by the stream's own scan for the delimiter: a character at a time was most of the time
    // of reading a model of long lines.
    constexpr std::streamsize kPiece = 4096;
    char piece[kPiece];
    bool extracted = false;
    for (;;) {
        in.getline(piece, kPiece, delimiter);
        // A failing buffer marks the stream bad, as std::getline does; the reader sees the end of its input.
        if (in.bad()) return false;
        const std::streamsize got = in.gcount();
        const bool atEnd = in.eof();
        const bool pieceFull = in.fail() && !atEnd;
        const std::size_t stored = static_cast<std::size_t>(pieceFull || atEnd ? got : got - 1);
        if (got > 0) extracted = true;
        if (line.size() + stored > limit) {
            in.setstate(std::ios::failbit);
            throw LineTooLong(limit);
        }
        line.append(piece, stored);
        if (pieceFull) {
            in.clear(in.rdstate() & ~std::ios::failbit);
            continue;
        }
        if (atEnd) {
            // The last line ends with the input; only an input with nothing left fails.
            in.clear(extracted ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
            return extracted;
        }
        return true;
    }
}

bool readBoundedLine(std::istream& in, std::string& line, bool& tooLong) {
    tooLong = false;
    try {
        return readBoundedLine(in, line);
    } catch (const LineTooLong&) {
        tooLong = true;
        return false;
    }
}

std::ifstream openRegularFile(const std::filesystem::path& path) {
    std::ifstream file;
    if (!path.empty() && isRegularFile(path)) file.open(path, std::ios::binary);
    else file.setstate(std::ios::failbit);
    return file;
}

bool isRegularFile(const std::filesystem::path& path, std::string* reason) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (reason) *reason = "File not found: " + path.string();
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        if (reason) *reason = path.string() + " is not a regular file.";
        return false;
    }
    return true;
}

}  // namespace platform
