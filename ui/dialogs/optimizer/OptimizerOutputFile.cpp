// The optimizer's printed output file, shown to the user on request.
#include "ui/dialogs/optimizer/OptimizerOutputFile.h"

#include "files/Model.h"
#include "foundation/CommonFiles.h"
#include "foundation/ModelDocument.h"

namespace Optimization {

// Worked out afresh each time: the model may have been saved to another folder since the last run.
std::string OptimizerOutputPath(const Model& model) {
    return CommonFiles::ResolveModelFolderPath("opt_qzk.txt", model.Document().ModelFilePath);
}

void ViewOptimizerOutputFile(const Model& model) { CommonFiles::OpenInNotepad(OptimizerOutputPath(model)); }

}  // namespace Optimization
