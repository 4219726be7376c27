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
    std::istream::sentry ready(in, true);
    if (!ready) return false;
    std::streambuf* buffer = in.rdbuf();
    using Traits = std::char_traits<char>;
    bool extracted = false;
    for (;;) {
        Traits::int_type c = Traits::eof();
        // A failing buffer marks the stream bad, as std::getline does; the reader sees the end of its input.
        try {
            c = buffer->sbumpc();
        } catch (...) {
            in.setstate(std::ios::badbit);
            return false;
        }
        if (Traits::eq_int_type(c, Traits::eof())) {
            in.setstate(extracted ? std::ios::eofbit : std::ios::eofbit | std::ios::failbit);
            return extracted;
        }
        extracted = true;
        if (Traits::to_char_type(c) == delimiter) return true;
        if (line.size() >= limit) {
            in.setstate(std::ios::failbit);
            throw LineTooLong(limit);
        }
        line.push_back(Traits::to_char_type(c));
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
