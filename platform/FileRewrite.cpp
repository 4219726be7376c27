// The whole-file rewrite through a temporary file and a rename.
#include "platform/FileRewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ostream>
#include <sstream>
#include <streambuf>
#include <system_error>
#include <vector>

#include "platform/Link.h"

namespace platform {

std::string SystemErrorText(int code) { return std::generic_category().message(code); }

namespace {

RewriteResult failure(int error, std::string reason) { return {false, error, std::move(reason)}; }

// The error number and text of a failed system call.
RewriteResult failureOfErrno(int code) {
    switch (code) {
        case EACCES:
        case EPERM: return failure(kPermissionDenied, "Permission denied");
        case EROFS: return failure(kPermissionDenied, SystemErrorText(code));
        case ENOSPC: return failure(kDiskFull, "Disk full");
#ifdef EDQUOT
        case EDQUOT: return failure(kDiskFull, SystemErrorText(code));
#endif
        case EFBIG: return failure(kDiskFull, SystemErrorText(code));
        case ENOENT:
        case ENOTDIR: return failure(kPathNotFound, "Path not found");
        default: return failure(kPathFileAccessError, "Path/File access error");
    }
}

// The file a chain of links ends at (a link's relative target counts from the link's folder); the path
// itself when it is no link. Empty on a loop.
std::filesystem::path finalTarget(std::filesystem::path path) {
    std::error_code error;
    for (int hops = 0; hops < 40; ++hops) {
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
        const std::filesystem::path next = std::filesystem::read_symlink(path, error);
        if (error) return {};
        path = next.is_absolute() ? next : path.parent_path() / next;
    }
    return {};
}

// Writes the bytes to the file, to the disk, and closes it: 0, or the error number of the first step that failed
// (the file is closed either way).
int writeAllAndClose(int fd, const std::string& data, const std::filesystem::path& file) {
    int failedWith = writeToDescriptor(fd, data, file);
    if (failedWith == 0 && ::fsync(fd) != 0) failedWith = errno;
    if (::close(fd) != 0 && failedWith == 0) failedWith = errno;
    return failedWith;
}

// A stream's bytes written straight to a file descriptor through a buffer of its own, so that a large file is
// never held whole in memory (an output file is written as it is made). The first failed write stops it; the
// error number is kept.
class DescriptorWriteBuffer final : public std::streambuf {
public:
    DescriptorWriteBuffer(int fd, std::filesystem::path file) : fd_(fd), file_(std::move(file)), buffer_(std::size_t{1} << 16) {
        setp(buffer_.data(), buffer_.data() + buffer_.size());
    }
    int error() const { return error_; }
    // Writes what the buffer holds: 0, or the error number of the failed write.
    int drain() {
        sync();
        return error_;
    }

protected:
    int_type overflow(int_type c) override {
        if (!writeBuffered()) return traits_type::eof();
        if (!traits_type::eq_int_type(c, traits_type::eof())) {
            *pptr() = traits_type::to_char_type(c);
            pbump(1);
        }
        return traits_type::not_eof(c);
    }
    int sync() override { return writeBuffered() ? 0 : -1; }

private:
    bool writeBuffered() {
        if (error_ != 0) return false;
        error_ = writeToDescriptor(fd_, std::string_view(pbase(), static_cast<std::size_t>(pptr() - pbase())), file_);
        if (error_ != 0) return false;
        setp(buffer_.data(), buffer_.data() + buffer_.size());
        return true;
    }

    int fd_;
    std::filesystem::path file_;
    std::vector<char> buffer_;
    int error_ = 0;
};

mode_t newFileMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

}  // namespace

int writeToDescriptor(int fd, std::string_view bytes, const std::filesystem::path& file) {
    if (bytes.empty()) return 0;
    if (DiskWrites* disk = Link<DiskWrites>::get())
        if (const int failedWith = disk->failure(file)) return failedWith;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote < 0) return errno;
        if (wrote == 0) return EIO;
        done += static_cast<std::size_t>(wrote);
    }
    return 0;
}

AppendFile::~AppendFile() { close(); }

RewriteResult AppendFile::open(const std::filesystem::path& path) {
    if (isOpen()) close();
    if (path.empty()) return failure(kBadFileNameOrNumber, "Bad file name or number");
    // O_NOFOLLOW: a link at the name fails the open (ELOOP) rather than lead elsewhere, a dangling one included, so
    // no file is made at a link's target. O_NONBLOCK: a FIFO without a reader fails at once (ENXIO) and one with a
    // reader opens without waiting, to be refused below like any other file that is not regular.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == ELOOP) return failure(kPathFileAccessError, path.string() + " is a symbolic link: it is not written through.");
        if (errno == ENXIO || errno == EISDIR) return failure(kPathFileAccessError, path.string() + " is not a regular file.");
        return failureOfErrno(errno);
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        ::close(fd);
        return failure(kPathFileAccessError, path.string() + " is not a regular file.");
    }
    fd_ = fd;
    path_ = path;
    failedWith_ = 0;
    return {true, kFileOk, {}};
}

RewriteResult AppendFile::write(std::string_view text) {
    if (!isOpen()) return failure(kBadFileNameOrNumber, "Bad file name or number");
    if (failedWith_ == 0) failedWith_ = writeToDescriptor(fd_, text, path_);
    return failedWith_ == 0 ? RewriteResult{true, kFileOk, {}} : failureOfErrno(failedWith_);
}

RewriteResult AppendFile::close() {
    if (!isOpen()) return {true, kFileOk, {}};
    if (::close(fd_) != 0 && failedWith_ == 0) failedWith_ = errno;
    fd_ = -1;
    path_.clear();
    const int failedWith = failedWith_;
    failedWith_ = 0;
    return failedWith == 0 ? RewriteResult{true, kFileOk, {}} : failureOfErrno(failedWith);
}

RewriteResult appendToFile(const std::filesystem::path& path, std::string_view text) {
    AppendFile file;
    if (RewriteResult opened = file.open(path); !opened) return opened;
    const RewriteResult wrote = file.write(text);
    const RewriteResult closed = file.close();
    return wrote ? closed : wrote;
}

bool isSymbolicLink(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, error));
}

RewriteResult createNewFile(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& write) {
    if (path.empty() || !write) return failure(kBadFileNameOrNumber, "Bad file name or number");
    struct stat existing {};
    if (::lstat(path.c_str(), &existing) == 0) return failure(kFileAlreadyExists, "File already exists");
    std::ostringstream body;
    if (!write(body)) return failure(kFileOk, {});
    const std::string data = body.str();
    // Made only where no name is: whatever appeared there since the check is neither opened nor changed.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) return failure(kFileAlreadyExists, "File already exists");
        return failureOfErrno(errno);
    }
    const int failedWith = writeAllAndClose(fd, data, path);
    if (failedWith != 0) {
        std::remove(path.c_str());
        return failureOfErrno(failedWith);
    }
    return {true, kFileOk, {}};
}

RewriteResult rewriteFile(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& write,
                          LinkAtPath links) {
    if (path.empty() || !write) return failure(kBadFileNameOrNumber, "Bad file name or number");
    std::filesystem::path target = path;
    if (isSymbolicLink(path)) {
        if (links == LinkAtPath::Refuse)
            return failure(kPathFileAccessError, path.string() + " is a symbolic link: output is not written through a link.");
        target = finalTarget(path);
        if (target.empty()) return failure(kPathFileAccessError, "Path/File access error");
    }
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (!S_ISREG(old.st_mode)) return failure(kPathFileAccessError, target.string() + " is not a regular file.");
        if ((old.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(target.c_str(), W_OK) != 0)
            return failure(kPermissionDenied, "Permission denied");
    }

    std::filesystem::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    std::string pattern = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return failureOfErrno(errno);
    int failedWith = ::fchmod(fd, exists ? (old.st_mode & 07777) : newFileMode()) != 0 ? errno : 0;
    if (failedWith == 0) {
        // The contents go to the temporary file as they are made: a large output is never held whole.
        DescriptorWriteBuffer buffer(fd, pattern);
        std::ostream body(&buffer);
        bool written = false;
        try {
            written = write(body);
        } catch (...) {
            ::close(fd);
            std::remove(pattern.c_str());
            throw;
        }
        failedWith = buffer.drain();
        if (!written && failedWith == 0) {
            ::close(fd);
            std::remove(pattern.c_str());
            return failure(kFileOk, {});
        }
    }
    if (failedWith == 0) failedWith = writeAllAndClose(fd, {}, pattern);
    else ::close(fd);
    if (failedWith == 0 && std::rename(pattern.c_str(), target.c_str()) != 0) failedWith = errno;
    if (failedWith != 0) {
        std::remove(pattern.c_str());
        return failureOfErrno(failedWith);
    }
    return {true, kFileOk, {}};
}

}  // namespace platform
