// The optimizer's printed output file, shown to the user on request.
#include "ui/dialogs/optimizer/OptimizerOutputFile.h"

#include "foundation/CommonFiles.h"

namespace Optimization {

// Worked out afresh each time: the model may have been saved to another folder since the last run.
std::string OptimizerOutputPath() { return CommonFiles::ResolveStandardPath("opt_qzk.txt", CommonFiles::kModelFolder); }

void ViewOptimizerOutputFile() { CommonFiles::OpenInNotepad(OptimizerOutputPath()); }

}  // namespace Optimization
