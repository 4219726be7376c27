// The whole-file rewrite through a temporary file and a rename.
#include "platform/FileRewrite.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ostream>
#include <random>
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

namespace {
constexpr std::string_view kPartialCopyMarker = ".stravo-partial.";
constexpr std::size_t kUniqueTailLength = 6;

bool isUniqueTail(std::string_view tail) {
    return tail.size() == kUniqueTailLength &&
           std::all_of(tail.begin(), tail.end(), [](unsigned char c) { return std::isalnum(c) != 0; });
}

// The longest file name the folder's file system takes; POSIX's least when it does not say.
std::size_t longestNameIn(const std::filesystem::path& folder) {
    const long longest = ::pathconf(folder.c_str(), _PC_NAME_MAX);
    return longest > 0 ? static_cast<std::size_t>(longest) : std::size_t{255};
}
}  // namespace

std::string partialCopyPrefix(const std::string& finalName) { return "." + finalName + std::string(kPartialCopyMarker); }

std::string partialCopyPrefixIn(const std::filesystem::path& folder, const std::string& finalName) {
    std::string prefix = partialCopyPrefix(finalName);
    if (prefix.size() + kUniqueTailLength <= longestNameIn(folder)) return prefix;
    return std::string(kPartialCopyMarker);
}

std::string partialCopyPattern(const std::filesystem::path& folder, const std::string& finalName) {
    return (folder / (partialCopyPrefixIn(folder, finalName) + "XXXXXX")).string();
}

bool isPartialCopyOf(std::string_view name, std::string_view finalName) {
    const size_t head = 1 + finalName.size() + kPartialCopyMarker.size();
    if (name.size() != head + kUniqueTailLength || name[0] != '.' || name.substr(1, finalName.size()) != finalName ||
        name.substr(1 + finalName.size(), kPartialCopyMarker.size()) != kPartialCopyMarker)
        return false;
    return isUniqueTail(name.substr(head));
}

bool isShortPartialCopy(std::string_view name) {
    return name.size() == kPartialCopyMarker.size() + kUniqueTailLength && name.starts_with(kPartialCopyMarker) &&
           isUniqueTail(name.substr(kPartialCopyMarker.size()));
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

    NewFileBeside file;
    if (const int failedWith = file.open(target, exists ? (old.st_mode & 07777) : newFileMode())) return failureOfErrno(failedWith);
    // The contents go to the new file as they are made: a large output is never held whole. A writer that gives up
    // or throws leaves the new file to be dropped with `file`.
    DescriptorWriteBuffer buffer(file.descriptor(), file.writeName());
    std::ostream body(&buffer);
    const bool written = write(body);
    int failedWith = buffer.drain();
    if (!written && failedWith == 0) return failure(kFileOk, {});
    if (failedWith == 0) failedWith = file.putInPlace();
    if (failedWith != 0) return failureOfErrno(failedWith);
    return {true, kFileOk, {}};
}

namespace {

// Whether the open file is the one the name leads to now (not followed if a link).
bool sameFile(int fd, const std::filesystem::path& name) {
    struct stat opened {}, named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(name.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
           opened.st_ino == named.st_ino;
}

// Six characters for a partial copy's name, as mkstemp would choose them.
std::string uniqueTail() {
    static constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device random;
    std::string tail(kUniqueTailLength, 'X');
    for (char& c : tail) c = kCharacters[random() % kCharacters.size()];
    return tail;
}

std::filesystem::path folderOf(const std::filesystem::path& target) {
    std::filesystem::path folder = target.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

}  // namespace

void removeStalePartialCopies(const std::filesystem::path& target) {
    const std::string finalName = target.filename().string();
    if (finalName.empty()) return;
    std::error_code error;
    for (std::filesystem::directory_iterator it(folderOf(target), error), end; !error && it != end; it.increment(error)) {
        const std::filesystem::path& name = it->path();
        const std::string entry = name.filename().string();
        if (!isPartialCopyOf(entry, finalName) && !isShortPartialCopy(entry)) continue;
        const int fd = ::open(name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        // A writer holds its new file locked until it is in place; a copy no one holds was left by a write that was
        // killed. Only a regular file, and only while the name still leads to the file locked here.
        struct stat info {};
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && sameFile(fd, name))
            ::unlink(name.c_str());
        ::close(fd);
    }
}

NewFileBeside::~NewFileBeside() { discard(); }

int NewFileBeside::open(const std::filesystem::path& target, unsigned mode) {
    discard();
    target_ = target;
    const std::filesystem::path folder = folderOf(target);
    const std::string finalName = target.filename().string();
    writeName_ = folder / partialCopyPrefixIn(folder, finalName);
    removeStalePartialCopies(target);
    int fd = -1;
    // An unnamed file is linked in through /proc when whole: without /proc it could not be, and a named one is made.
    if (::access("/proc/self/fd", X_OK) == 0) fd = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd >= 0) {
        unnamed_ = true;
        ::flock(fd, LOCK_EX);
    }
    // A file system without unnamed files: a partial copy, locked at once. A write of the same file that removes
    // stale copies may have taken it for one before the lock; then the name is gone and another is made.
    for (int tries = 0; fd < 0 && tries < 100; ++tries) {
        std::string pattern = partialCopyPattern(folder, finalName);
        const int made = ::mkstemp(pattern.data());
        if (made < 0) return errno;
        if (::flock(made, LOCK_EX) == 0 && sameFile(made, pattern)) {
            fd = made;
            named_ = pattern;
            writeName_ = pattern;
        } else {
            ::close(made);
        }
    }
    if (fd < 0) return EEXIST;
    fd_ = fd;
    if (::fchmod(fd_, static_cast<mode_t>(mode)) != 0) {
        const int failedWith = errno;
        discard();
        return failedWith;
    }
    return 0;
}

int NewFileBeside::putInPlace() {
    if (fd_ < 0) return EBADF;
    int failedWith = ::fsync(fd_) != 0 ? errno : 0;
    // The whole file gets a partial copy's name of its own and is renamed over the target, which a link cannot
    // replace.
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    for (int tries = 0; failedWith == 0 && unnamed_ && named_.empty(); ++tries) {
        const std::filesystem::path folder = folderOf(target_);
        const std::filesystem::path name = folder / (partialCopyPrefixIn(folder, target_.filename().string()) + uniqueTail());
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0 ||
            (errno == ENOENT && ::linkat(fd_, "", AT_FDCWD, name.c_str(), AT_EMPTY_PATH) == 0))
            named_ = name;
        else if (errno != EEXIST || tries == 100)
            failedWith = errno;
    }
    if (failedWith == 0 && std::rename(named_.c_str(), target_.c_str()) != 0) failedWith = errno;
    if (failedWith != 0) {
        discard();
        return failedWith;
    }
    // In place: the lock goes with the descriptor, after the rename.
    named_.clear();
    ::close(fd_);
    fd_ = -1;
    unnamed_ = false;
    return 0;
}

void NewFileBeside::discard() {
    // The name goes while the file is still locked here, so that it is never another writer's.
    if (!named_.empty()) ::unlink(named_.c_str());
    named_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    unnamed_ = false;
}

}  // namespace platform
