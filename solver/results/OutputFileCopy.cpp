// Results-file copies made when the scenario manager is saved.
#include "solver/results/OutputFileCopy.h"

#include "files/OutputFileNames.h"
#include "foundation/CommonFiles.h"

#include <filesystem>
#include <system_error>

namespace SOLVMOD {

std::string CopyOutputFile(const std::string& /*scenarioFileName*/, const std::string& fullPath, bool deleteOriginal) {
    if (fullPath.empty() || !CommonFiles::FileExists(fullPath)) return {};
    const std::string name = OUTPUT::MakeTransientOutputFileName();
    if (name.empty()) return {};
    const std::string target = CommonFiles::ResolveStandardPath(name, CommonFiles::kModelFolder);
    std::error_code error;
    std::filesystem::copy_file(fullPath, target, std::filesystem::copy_options::overwrite_existing, error);
    // A failed copy must not cost the original results.
    if (error) return {};
    if (deleteOriginal) CommonFiles::DeleteFileIfExists(fullPath);
    return name;
}

}  // namespace SOLVMOD
