// Rewriting a user's file whole: the new contents go to a temporary file beside it, which replaces the
// file by a rename, so a failure at any step leaves the old file as it was.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>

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

// True when `path` itself (not a target) is a symbolic link.
bool isSymbolicLink(const std::filesystem::path& path);

}  // namespace platform
