// Copying, deleting and renaming files, with the error numbers the program's messages tell apart.
#pragma once

#include <filesystem>
#include <string>

#include "platform/FileErrors.h"

namespace platform {

// Each gives a FileErrorNumber: kFileNotFound (no such source file), kPathNotFound (no such target
// folder), kFileAlreadyOpen (the file, or the copy's target, is open on a file number),
// kPathFileAccessError (a folder, no permission, a failed write).
// Replaces an existing target; a failed copy leaves the old target as it was. `reason`, when given, receives the
// system's words for a failure ("No space left on device").
int CopyFile(const std::filesystem::path& source, const std::filesystem::path& target, std::string* reason = nullptr);
// Copies a regular file over `target` whole or not at all: the copy is made beside the target (with no name until it
// is whole, where the file system allows), with the source's permission bits, and renamed over it. 0, or the error
// number of the step that failed (the target is then as it was, and nothing is left beside it).
int CopyIntoPlace(const std::filesystem::path& source, const std::filesystem::path& target);
// Copies a regular file to a new file in `folder`, named `prefix` and six characters that make the name unique,
// created exclusively (a name chosen in advance could be taken by a link planted there) with the source's
// permission bits. The new file's path, or the empty path when the copy could not be made (nothing is left);
// `failedWith`, when given, receives the error number of the step that failed.
std::filesystem::path CopyToNewFile(const std::filesystem::path& source, const std::filesystem::path& folder,
                                    const std::string& prefix, int* failedWith = nullptr);
int DeleteFile(const std::filesystem::path& path);
// Also kFileAlreadyExists: an existing target is never replaced.
int RenameFile(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace platform
