// Text files on a binary file stream, so that positions are byte offsets and line ends are read as written.
#include "platform/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>
#include <system_error>

#include "platform/FileRewrite.h"
#include "platform/LineReading.h"

namespace platform {

TextFile::TextFile() = default;
TextFile::~TextFile() { close(); }

int TextFile::open(const std::filesystem::path& path, Mode mode) {
    if (isOpen()) return kFileAlreadyOpen;
    std::error_code ec;
    const auto parent = path.parent_path();
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) return kPathNotFound;
    if (std::filesystem::is_directory(path, ec)) return kPathFileAccessError;
    // A FIFO or a device would block the open or never end; an output name that is a link would write
    // over a file the run was not given.
    const auto status = std::filesystem::symlink_status(path, ec);
    if (mode != Mode::Input && std::filesystem::is_symlink(status)) return kPathFileAccessError;
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) return kPathFileAccessError;
    std::ios::openmode flags = std::ios::binary;
    switch (mode) {
        case Mode::Input:
            if (!std::filesystem::exists(path, ec)) return kFileNotFound;
            flags |= std::ios::in;
            break;
        case Mode::Output: {
            // A file without any write permission is read-only, as the rewrite of a whole file treats it.
            struct stat old {};
            const bool exists = ::stat(path.c_str(), &old) == 0;
            if (exists && ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(path.c_str(), W_OK) != 0))
                return kPathFileAccessError;
            // The replaced file's permissions stay; a new file gets what the umask allows.
            mode_t permissions = old.st_mode & 07777;
            if (!exists) {
                const mode_t mask = ::umask(0);
                ::umask(mask);
                permissions = static_cast<mode_t>(0666 & ~mask);
            }
            // The new file beside the target, made here (so opened with truncation safely) and reached by the stream
            // through its descriptor: it may have no name until it is whole.
            auto file = std::make_unique<NewFileBeside>();
            if (file->open(path, permissions) != 0) return kPathFileAccessError;
            stream_.open("/proc/self/fd/" + std::to_string(file->descriptor()), flags | std::ios::out | std::ios::trunc);
            if (!stream_.is_open()) return kPathFileAccessError;
            newFile_ = std::move(file);
            path_ = path;
            mode_ = mode;
            writeFailed_ = false;
            return kFileOk;
        }
        case Mode::Append: {
            // Opened as every log is (no link followed, no FIFO waited on, only a regular file), and the stream
            // then opened on that very file through its descriptor, so nothing planted since is reached.
            AppendFile opened;
            if (!opened.open(path)) return kPathFileAccessError;
            stream_.open("/proc/self/fd/" + std::to_string(opened.descriptor()), flags | std::ios::out | std::ios::app);
            if (!stream_.is_open()) return kPathFileAccessError;
            path_ = path;
            mode_ = mode;
            return kFileOk;
        }
    }
    stream_.open(path, flags);
    if (!stream_.is_open()) return kPathFileAccessError;
    path_ = path;
    mode_ = mode;
    return kFileOk;
}

bool TextFile::close() {
    bool closed = true;
    if (stream_.is_open()) {
        // A writer on stream() leaves its failure in the stream.
        if (newFile_ && !stream_) writeFailed_ = true;
        // An earlier read past the end must not pass for a failed close.
        stream_.clear();
        stream_.close();
        closed = !stream_.fail();
    }
    stream_.clear();
    if (newFile_) {
        closed = closed && !writeFailed_ && newFile_->putInPlace() == 0;
        newFile_.reset();
    }
    writeFailed_ = false;
    path_.clear();
    mode_ = Mode::Input;
    return closed;
}

bool TextFile::readLine(std::string& line) {
    line.clear();
    if (!isOpen() || mode_ != Mode::Input) return false;
    stream_.clear();
    std::streambuf* buffer = stream_.rdbuf();
    int c = buffer->sbumpc();
    if (c == std::char_traits<char>::eof()) return false;
    while (c != std::char_traits<char>::eof() && c != '\n' && c != '\r') {
        if (line.size() >= kMaxLineLength) throw LineTooLong(kMaxLineLength);
        line += static_cast<char>(c);
        c = buffer->sbumpc();
    }
    if (c == '\r' && buffer->sgetc() == '\n') buffer->sbumpc();
    return true;
}

bool TextFile::atEnd() {
    if (!isOpen() || mode_ != Mode::Input) return true;
    stream_.clear();
    return stream_.rdbuf()->sgetc() == std::char_traits<char>::eof();
}

int64_t TextFile::position() {
    if (!isOpen()) return -1;
    stream_.clear();
    return mode_ == Mode::Input ? static_cast<int64_t>(stream_.tellg()) : static_cast<int64_t>(stream_.tellp());
}

int64_t TextFile::size() {
    if (!isOpen()) return 0;
    stream_.flush();
    std::error_code ec;
    if (newFile_) {
        struct stat written {};
        return ::fstat(newFile_->descriptor(), &written) == 0 ? static_cast<int64_t>(written.st_size) : 0;
    }
    const auto bytes = std::filesystem::file_size(path_, ec);
    return ec ? 0 : static_cast<int64_t>(bytes);
}

bool TextFile::seek(int64_t offset) {
    if (!isOpen() || offset < 0 || offset > size()) return false;
    stream_.clear();
    if (mode_ == Mode::Input) stream_.seekg(offset);
    else stream_.seekp(offset);
    return static_cast<bool>(stream_);
}

bool TextFile::write(std::string_view text) {
    if (!isOpen() || mode_ == Mode::Input) return false;
    stream_.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (stream_) return true;
    stream_.clear();
    writeFailed_ = true;
    return false;
}

bool TextFile::writeLine(std::string_view text) { return write(text) && write("\r\n"); }

bool TextFile::flush() {
    if (!isOpen()) return false;
    stream_.flush();
    if (!stream_) writeFailed_ = true;
    return static_cast<bool>(stream_);
}

}  // namespace platform
