// File copy, delete and rename.
#include "platform/FileOperations.h"

#include "platform/FileNumbers.h"
#include "platform/FileRewrite.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

bool isFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

int targetError(const fs::path& target) {
    std::error_code ec;
    const fs::path parent = target.parent_path();
    if (!parent.empty() && !fs::is_directory(parent, ec)) return kPathNotFound;
    if (fs::is_directory(target, ec)) return kPathFileAccessError;
    return kFileOk;
}

}  // namespace

int CopyFile(const fs::path& source, const fs::path& target, std::string* reason) {
    const auto failed = [reason](int error, int systemError) {
        if (reason != nullptr) *reason = systemError != 0 ? SystemErrorText(systemError) : std::string();
        return error;
    };
    if (!isFile(source)) return failed(kFileNotFound, ENOENT);
    if (const int error = targetError(target)) return failed(error, error == kPathNotFound ? ENOENT : EISDIR);
    if (IsPathOpen(source) || IsPathOpen(target)) return failed(kFileAlreadyOpen, EBUSY);
    std::error_code ec;
    if (fs::exists(target, ec) && fs::equivalent(source, target, ec)) return failed(kPathFileAccessError, EINVAL);
    // Copied beside the target first and renamed over it, so that a failed or killed copy leaves the old target as it
    // was and never a part of the source in its place.
    if (const int systemError = CopyIntoPlace(source, target)) return failed(kPathFileAccessError, systemError);
    return kFileOk;
}

namespace {

// The regular file `source` opened for reading and its status; -1 with `error` set otherwise (a FIFO is not waited on).
int openRegularSource(const fs::path& source, struct stat& info, int& error) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) {
        error = errno;
        return -1;
    }
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = EINVAL;
        ::close(in);
        return -1;
    }
    return in;
}

// Every byte of `in` written to `out`: 0, or the error number of the failed read or write.
int copyBytes(int in, int out, const fs::path& writeName) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return errno;
        if (got == 0) return 0;
        if (const int error = writeToDescriptor(out, std::string_view(buffer, static_cast<size_t>(got)), writeName))
            return error;
    }
}

}  // namespace

int CopyIntoPlace(const fs::path& source, const fs::path& target) {
    struct stat info {};
    int error = 0;
    const int in = openRegularSource(source, info, error);
    if (in < 0) return error;
    NewFileBeside copy;
    error = copy.open(target, info.st_mode & 07777);
    if (error == 0) error = copyBytes(in, copy.descriptor(), copy.writeName());
    ::close(in);
    if (error == 0) error = copy.putInPlace();
    return error;
}

fs::path CopyToNewFile(const fs::path& source, const fs::path& folder, const std::string& prefix, int* failedWith) {
    int error = 0;
    const auto failed = [&] {
        if (failedWith != nullptr) *failedWith = error;
        return fs::path();
    };
    struct stat info {};
    const int in = openRegularSource(source, info, error);
    if (in < 0) return failed();
    std::string name = (folder / (prefix + "XXXXXX")).string();
    const int out = ::mkstemp(name.data());
    if (out < 0) {
        error = errno;
        ::close(in);
        return failed();
    }
    if (::fchmod(out, info.st_mode & 07777) != 0) error = errno;
    if (error == 0) error = copyBytes(in, out, name);
    ::close(in);
    if (::close(out) != 0 && error == 0) error = errno;
    if (error != 0) {
        ::unlink(name.c_str());
        return failed();
    }
    return name;
}

int DeleteFile(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) return kPathFileAccessError;
    if (!isFile(path)) return targetError(path) ? kPathNotFound : kFileNotFound;
    if (IsPathOpen(path)) return kFileAlreadyOpen;
    return fs::remove(path, ec) && !ec ? kFileOk : kPathFileAccessError;
}

int RenameFile(const fs::path& from, const fs::path& to) {
    if (!isFile(from)) return kFileNotFound;
    if (const int error = targetError(to)) return error;
    std::error_code ec;
    if (fs::exists(to, ec)) return kFileAlreadyExists;
    if (IsPathOpen(from)) return kFileAlreadyOpen;
    fs::rename(from, to, ec);
    return ec ? kPathFileAccessError : kFileOk;
}

}  // namespace platform
