// Text files read line by line with positions that can be saved and returned to, and written in lines.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>

#include "platform/FileErrors.h"

namespace platform {

class NewFileBeside;

class TextFile {
public:
    enum class Mode { Input, Output, Append };

    TextFile();
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    // Input needs an existing file; Output replaces the file, Append adds to it (both create a missing one).
    // Output is written to a new file beside it that replaces the file when it is closed, and only when every
    // write succeeded: a failed write (a full disk) leaves the old file as it was, or none, never a cut one.
    // Gives a FileErrorNumber: kFileNotFound, kPathNotFound, kPathFileAccessError (also a name that is no
    // regular file, and for Output and Append a name that is a symbolic link), kFileAlreadyOpen.
    int open(const std::filesystem::path& path, Mode mode);
    // False when closing failed: text still buffered could not be written, or (Output) a write failed and the
    // file was left as it was.
    bool close();
    bool isOpen() const { return stream_.is_open(); }
    Mode mode() const { return mode_; }
    const std::filesystem::path& path() const { return path_; }

    // The next line without its end; CR LF, LF and a lone CR each end a line, and a last line without an
    // end is read too. False (and the empty text) at the end of the file. A line longer than
    // kMaxLineLength (LineReading.h) throws LineTooLong.
    bool readLine(std::string& line);
    bool atEnd();
    // The byte offset of the next read (or write) from the start of the file, -1 when not open; seek
    // returns to a saved offset (false beyond the end of the file or for a negative offset).
    int64_t position();
    bool seek(int64_t offset);
    // Bytes in the file.
    int64_t size();

    // Written text goes out as it is; writeLine ends it with CR LF. False when not open for writing or
    // on a write error.
    bool write(std::string_view text);
    bool writeLine(std::string_view text = {});
    bool flush();

    // The open stream, for readers and writers that work on streams (the section reader).
    std::fstream& stream() { return stream_; }

private:
    std::fstream stream_;
    std::filesystem::path path_;
    std::unique_ptr<NewFileBeside> newFile_;  // Output: the new file, until it replaces path_
    bool writeFailed_ = false;
    Mode mode_ = Mode::Input;
};

}  // namespace platform
