// File copy, delete and rename.
#include "platform/FileOperations.h"

#include "platform/FileNumbers.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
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

int CopyFile(const fs::path& source, const fs::path& target) {
    if (!isFile(source)) return kFileNotFound;
    if (const int error = targetError(target)) return error;
    if (IsPathOpen(source) || IsPathOpen(target)) return kFileAlreadyOpen;
    std::error_code ec;
    if (fs::exists(target, ec) && fs::equivalent(source, target, ec)) return kPathFileAccessError;
    // Copied beside the target first and renamed over it, so that a failed copy leaves the old target as
    // it was and never a part of the source in its place.
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const fs::path partial = CopyToNewFile(source, folder, "." + target.filename().string() + ".");
    if (partial.empty()) return kPathFileAccessError;
    fs::rename(partial, target, ec);
    if (ec) {
        fs::remove(partial, ec);
        return kPathFileAccessError;
    }
    return kFileOk;
}

fs::path CopyToNewFile(const fs::path& source, const fs::path& folder, const std::string& prefix) {
    const int in = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (in < 0) return {};
    struct stat info {};
    if (::fstat(in, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(in);
        return {};
    }
    std::string name = (folder / (prefix + "XXXXXX")).string();
    const int out = ::mkstemp(name.data());
    if (out < 0) {
        ::close(in);
        return {};
    }
    bool ok = ::fchmod(out, info.st_mode & 07777) == 0;
    char buffer[65536];
    while (ok) {
        const ssize_t got = ::read(in, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        for (ssize_t done = 0; ok && done < got;) {
            const ssize_t wrote = ::write(out, buffer + done, static_cast<size_t>(got - done));
            if (wrote < 0 && errno == EINTR) continue;
            ok = wrote > 0;
            if (ok) done += wrote;
        }
    }
    ::close(in);
    if (::close(out) != 0) ok = false;
    if (!ok) {
        ::unlink(name.c_str());
        return {};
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
