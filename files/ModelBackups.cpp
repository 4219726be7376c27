// The model's numbered backups, and what a save cut short leaves beside the model.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "files/ModelFile.h"
#include "files/FilesState.h"
#include "foundation/CommonFiles.h"
#include "foundation/Messages.h"
#include "foundation/ModelDocument.h"
#include "platform/FileErrors.h"
#include "platform/FileOperations.h"
#include "platform/FileRewrite.h"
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

// The system's reason when the backup could not be made; empty when it was.
std::string makeBackup(const std::string& model, int16_t count) {
    const std::string base = withoutExtension(model);
    std::string target;
    for (int32_t n = 1; n <= count; ++n) {
        if (!CommonFiles::FileExists(numbered(base, n))) {
            target = numbered(base, n);
            break;
        }
    }
    const auto unnamed = [](const std::string& reason) { return reason.empty() ? std::string("Path/File access error") : reason; };
    if (target.empty()) {
        if (platform::DeleteFile(numbered(base, 1)) != platform::kFileOk) return unnamed({});
        for (int32_t n = 2; n <= count; ++n)
            if (platform::RenameFile(numbered(base, n), numbered(base, n - 1)) != platform::kFileOk) return unnamed({});
        target = numbered(base, count);
    }
    std::string reason;
    return platform::CopyFile(model, target, &reason) == platform::kFileOk ? std::string() : unnamed(reason);
}

// A backup's partial copy: that of "<base>.<a backup number of three digits or more>".
bool isBackupPartialCopyOf(const std::string& name, const std::string& base) {
    const std::string head = "." + base + ".";
    if (!name.starts_with(head)) return false;
    const size_t digits = name.find_first_not_of("0123456789", head.size());
    if (digits == std::string::npos || digits - head.size() < 3) return false;
    return platform::isPartialCopyOf(name, name.substr(1, digits - 1));
}

void removeRegularFilesNamed(const std::filesystem::path& folder, const std::function<bool(const std::string&)>& stale) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder.empty() ? std::filesystem::path(".") : folder, error), end; !error && it != end;
         it.increment(error)) {
        // The entry's own kind, never a link's target's: a link of such a name is not ours.
        std::error_code entry;
        if (it->is_symlink(entry) || !it->is_regular_file(entry) || entry || !stale(it->path().filename().string())) continue;
        std::filesystem::remove(it->path(), entry);
    }
}

}  // namespace

std::string BackupModelFile(const std::string& model) {
    if (!CommonFiles::FileExists(model)) return {};
    return makeBackup(model, FilesProgramState().NumberOfBackups);
}

void RemoveStaleSaveCopies(const std::string& model) {
    namespace fs = std::filesystem;
    if (model.empty()) return;
    // The rewrite's copy is made beside the file a link leads to; the backups' beside the name the model is opened by.
    fs::path saved = model;
    std::error_code error;
    if (platform::isSymbolicLink(saved)) saved = fs::canonical(saved, error);
    if (error || saved.filename().empty()) return;
    const std::string savedName = saved.filename().string();
    removeRegularFilesNamed(saved.parent_path(), [&](const std::string& name) { return platform::isPartialCopyOf(name, savedName); });
    const fs::path base = withoutExtension(model);
    const std::string baseName = base.filename().string();
    removeRegularFilesNamed(base.parent_path(), [&](const std::string& name) { return isBackupPartialCopyOf(name, baseName); });
}

}  // namespace IOFILES
