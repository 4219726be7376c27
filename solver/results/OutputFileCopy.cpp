// Results-file copies made when the scenario manager is saved.
#include "solver/results/OutputFileCopy.h"

#include "files/OutputFileNames.h"
#include "foundation/CommonFiles.h"
#include "platform/FileOperations.h"
#include "platform/FileRewrite.h"

#include <filesystem>
#include <system_error>

namespace SOLVMOD {

std::string CopyOutputFile(const std::string& /*scenarioFileName*/, const std::string& fullPath, bool deleteOriginal) {
    if (fullPath.empty() || !CommonFiles::FileExists(fullPath)) return {};
    const std::string name = OUTPUT::MakeTransientOutputFileName();
    if (name.empty()) return {};
    const std::string target = CommonFiles::ResolveStandardPath(name, CommonFiles::kModelFolder);
    // A failed copy must not cost the original results, nor the file that was at the target: the copy is made
    // under a new name beside it and renamed over it.
    std::filesystem::path folder = std::filesystem::path(target).parent_path();
    if (folder.empty()) folder = ".";
    const std::filesystem::path copy =
        platform::CopyToNewFile(fullPath, folder, platform::partialCopyPrefix(std::filesystem::path(target).filename().string()));
    if (copy.empty()) return {};
    std::error_code error;
    std::filesystem::rename(copy, target, error);
    if (error) {
        std::filesystem::remove(copy, error);
        return {};
    }
    if (deleteOriginal) CommonFiles::DeleteFileIfExists(fullPath);
    return name;
}

}  // namespace SOLVMOD
