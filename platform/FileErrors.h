// The numbers of the file errors that the program's messages and retries tell apart.
#pragma once

#include <string>

namespace platform {

// The system's own words for an error number (errno): "No space left on device", "Disk quota exceeded",
// "Permission denied", "Read-only file system", "File too large"; a failure is reported as what it is.
std::string SystemErrorText(int code);

enum FileErrorNumber : int {
    kFileOk = 0,
    kBadFileNameOrNumber = 52,
    kFileNotFound = 53,
    kBadFileMode = 54,
    kFileAlreadyOpen = 55,
    kFileAlreadyExists = 58,
    kBadRecordLength = 59,
    kDiskFull = 61,
    kInputPastEndOfFile = 62,
    kBadRecordNumber = 63,
    kTooManyFiles = 67,
    kPermissionDenied = 70,
    kPathFileAccessError = 75,
    kPathNotFound = 76,
};

}  // namespace platform
