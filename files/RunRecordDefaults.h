// The defaults of a model's run records (solution and time control, costs, optimization, goal seek, visual
// report), as a new model and the document's reset both start from them.
#pragma once

#include "files/FilesState.h"

namespace ScenarioRecordDefaults {

void SetRunRecordDefaults(FilesModuleState& files);

}  // namespace ScenarioRecordDefaults
