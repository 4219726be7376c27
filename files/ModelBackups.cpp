#include <cctype>
#include <cstdio>
#include <string>

#include "files/ModelFile.h"
#include "files/FilesState.h"
#include "foundation/CommonFiles.h"
#include "foundation/Messages.h"
#include "foundation/ModelDocument.h"
#include "platform/FileErrors.h"
#include "platform/FileOperations.h"
#include "platform/Prompt.h"

namespace IOFILES {

namespace {

std::string numbered(const std::string& base, int32_t n) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%03d", static_cast<int>(n));
    return base + "." + digits;
}

std::string withoutExtension(const std::string& path) {
    std::string upper = path;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const size_t at = upper.find(".SVX");
    return at == std::string::npos ? path : path.substr(0, at);
}

bool makeBackup(const std::string& model, int16_t count) {
    const std::string base = withoutExtension(model);
    std::string target;
    for (int32_t n = 1; n <= count; ++n) {
        if (!CommonFiles::FileExists(numbered(base, n))) {
            target = numbered(base, n);
            break;
        }
    }
    if (target.empty()) {
        if (platform::DeleteFile(numbered(base, 1)) != platform::kFileOk) return false;
        for (int32_t n = 2; n <= count; ++n)
            if (platform::RenameFile(numbered(base, n), numbered(base, n - 1)) != platform::kFileOk) return false;
        target = numbered(base, count);
    }
    return platform::CopyFile(model, target) == platform::kFileOk;
}

}  // namespace

void BackupModelFile() {
    const std::string model = Document().ModelFilePath;
    if (!CommonFiles::FileExists(model)) return;
    if (!makeBackup(model, FilesState().NumberOfBackups)) COMMON::ShowMessage(kModelBackupError, platform::vbExclamation);
}

}  // namespace IOFILES
