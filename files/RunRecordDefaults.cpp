// The defaults of a model's run records in one place.
#include "files/RunRecordDefaults.h"

#include "files/SettingsRecords.h"

namespace ScenarioRecordDefaults {

void SetRunRecordDefaults(FilesModuleState& files) {
    COMPDATA::SetSolutionControlDefaults(files.SolutionControl);
    COMPDATA::SetTimeControlDefaults(files.TransientControl);
    SetCostSettingsDefaults(files.CostSettings);
    SetOptimizationDefaults(files.OptimizationControl, false);
    SetOptimizationDefaults(files.VqkControl, true);
    SetVisualReportDefaults(files.VisualReportControl);
}

}  // namespace ScenarioRecordDefaults
