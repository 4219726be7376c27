// Rewriting a user's file whole: the new contents go to a temporary file beside it, which replaces the
// file by a rename, so a failure at any step leaves the old file as it was.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>

#include "platform/FileErrors.h"

namespace platform {

// What a rewrite does when the name is a symbolic link: a saved document is written to the link's target
// (the link stays); an output file is refused, so a run never overwrites a file it was not given.
enum class LinkAtPath { FollowToTarget, Refuse };

struct RewriteResult {
    bool ok = false;
    // A FileErrorNumber: kPermissionDenied (a read-only file or folder), kDiskFull, kPathNotFound,
    // kPathFileAccessError (a link refused, not a regular file, any other failure); kFileOk when the
    // writer itself gave up.
    int error = kFileOk;
    // The error's description, as the program's messages show it ("Permission denied").
    std::string reason;
    explicit operator bool() const { return ok; }
};

// `write` fills the new contents; false from it stops the rewrite. An existing file keeps its mode; a
// new one gets the mode that the umask allows (0666 less the umask). A file without any write permission
// is refused as read-only, even for a user whom the system would let write it.
RewriteResult rewriteFile(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& write,
                          LinkAtPath links = LinkAtPath::FollowToTarget);

// Creates a file where nothing is, whole or not at all: refused with kFileAlreadyExists when anything is at the
// name (a file, a link, a FIFO), so that making a missing file never writes into or replaces what is there.
RewriteResult createNewFile(const std::filesystem::path& path, const std::function<bool(std::ostream&)>& write);

// A log or trace that grows line by line: opened without following a link at the name and without waiting on a
// FIFO, and refused unless it is a regular file, so that a name planted there neither blocks the program nor sends
// its lines to another file. A missing file is created (with the mode the umask allows).
class AppendFile {
public:
    AppendFile() = default;
    ~AppendFile();
    AppendFile(const AppendFile&) = delete;
    AppendFile& operator=(const AppendFile&) = delete;

    // Refused with kPathFileAccessError for a link, a FIFO, a device or a folder at the name.
    RewriteResult open(const std::filesystem::path& path);
    bool isOpen() const { return fd_ >= 0; }
    // The open file's descriptor, -1 when none is open.
    int descriptor() const { return fd_; }
    // Adds the bytes at the end of the file; the first failure is kept and every write after it fails too.
    RewriteResult write(std::string_view text);
    // Closes the file: the first failure of a write or of the close.
    RewriteResult close();

private:
    int fd_ = -1;
    std::filesystem::path path_;
    int failedWith_ = 0;
};

// Opens, adds the text, closes: the file is on disk after every line even when the program ends abnormally.
RewriteResult appendToFile(const std::filesystem::path& path, std::string_view text);

// Writes all the bytes to an open file, retried after an interruption: 0, or the error number of the failed write.
// `file` names the file for the disk's stand-in in tests.
int writeToDescriptor(int fd, std::string_view bytes, const std::filesystem::path& file);

// A stand-in for the disk in tests: asked before each write that the program's writers make (with the name of the
// file written, a rewrite's temporary included), it may fail that write with an error number, ENOSPC for a full
// disk; 0 lets the write go.
class DiskWrites {
public:
    virtual ~DiskWrites() = default;
    virtual int failure(const std::filesystem::path& file) = 0;
};

// A file's new contents, made beside it and put in its place only when whole. Where the file system allows, the new
// file has no name until then (an unnamed temporary file, linked in when whole), so a process killed while writing
// leaves nothing; elsewhere it is a hidden partial copy (partialCopyPrefix) that the next write of the same file
// removes. Either way the new file is locked while it is written: a partial copy whose writer still runs is never
// taken for a stale one.
class NewFileBeside {
public:
    NewFileBeside() = default;
    // Discards the new file unless it was put in place.
    ~NewFileBeside();
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;

    // Makes the new file for `target` (the file it will replace, which need not exist) with the given mode, after
    // removing the stale partial copies of `target` that killed writes left: 0, or the system's error number.
    int open(const std::filesystem::path& target, unsigned mode);
    // The new file's descriptor, -1 when none is open.
    int descriptor() const { return fd_; }
    // The name the new file's writes go under for the disk's stand-in (DiskWrites): the partial copy's.
    const std::filesystem::path& writeName() const { return writeName_; }
    // Pushes the new file to the disk and puts it in the target's place: 0, or the system's error number (the new
    // file is gone then and the target as it was).
    int putInPlace();
    // Drops the new file; the target stays as it was.
    void discard();

private:
    int fd_ = -1;
    bool unnamed_ = false;
    std::filesystem::path target_;
    std::filesystem::path named_;  // a partial copy's name, once it has one
    std::filesystem::path writeName_;
};

// Removes, beside `target`, the partial copies of it (partialCopyPrefix) that no running writer holds: those a write
// killed before it was whole left.
void removeStalePartialCopies(const std::filesystem::path& target);

// The start of the name of the hidden partial copy that a rewrite or a copy writes beside `finalName` before renaming
// it into place; six unique characters follow. The marker in it lets a later save tell a copy that a killed save left
// behind from a user's own hidden file: a bare six-character tail (".Plant.svx.backup") would not.
std::string partialCopyPrefix(const std::string& finalName);
// The start of the partial copy's name that `folder` takes: partialCopyPrefix where that name (with its six
// characters) fits the file system's longest name, else the marker alone (".stravo-partial."), so that every name
// the file system takes can be rewritten. Such a short copy names no file: the next write of any file in the folder
// removes it once no running writer holds it.
std::string partialCopyPrefixIn(const std::filesystem::path& folder, const std::string& finalName);
// The same as a mkstemp pattern in `folder`.
std::string partialCopyPattern(const std::filesystem::path& folder, const std::string& finalName);
// True when `name` is a partial copy of `finalName` made through partialCopyPrefix.
bool isPartialCopyOf(std::string_view name, std::string_view finalName);
// True when `name` is a short partial copy, the marker and six characters.
bool isShortPartialCopy(std::string_view name);

// True when `path` itself (not a target) is a symbolic link.
bool isSymbolicLink(const std::filesystem::path& path);

}  // namespace platform
