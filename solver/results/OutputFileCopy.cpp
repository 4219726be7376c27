// Results-file copies made when the scenario manager is saved.
#include "solver/results/OutputFileCopy.h"

#include "files/Model.h"
#include "files/OutputFileNames.h"
#include "foundation/CommonFiles.h"
#include "foundation/ModelDocument.h"
#include "platform/FileOperations.h"

namespace SOLVMOD {

std::string CopyOutputFile(const Model& model, const std::string& /*scenarioFileName*/,
                           const std::string& fullPath, bool deleteOriginal) {
    if (fullPath.empty() || !CommonFiles::FileExists(fullPath)) return {};
    const std::string name = OUTPUT::MakeTransientOutputFileName(model);
    if (name.empty()) return {};
    const std::string target = CommonFiles::ResolveModelFolderPath(name, model.Document().ModelFilePath);
    // A failed or killed copy must not cost the original results, nor the file that was at the target.
    if (platform::CopyIntoPlace(fullPath, target) != 0) return {};
    if (deleteOriginal) CommonFiles::DeleteFileIfExists(fullPath);
    return name;
}

}  // namespace SOLVMOD
