// The defaults of a model's run records in one place.
#include "files/RunRecordDefaults.h"

#include "files/FilesState.h"
#include "files/Model.h"
#include "files/SettingsRecords.h"

namespace ScenarioRecordDefaults {

// Each SetOptimizationDefaults flag must stay with its record: false for OptimizationControl, true
// for VqkControl. The model is taken as const, yet the records reached through Files() are
// written, whatever they held before.
void SetRunRecordDefaults(const Model& model) {
    FilesModelModuleState& files = model.Files();
    COMPDATA::SetSolutionControlDefaults(files.SolutionControl);
    COMPDATA::SetTimeControlDefaults(files.TransientControl);
    SetCostSettingsDefaults(files.CostSettings);
    SetOptimizationDefaults(files.OptimizationControl, false);
    SetOptimizationDefaults(files.VqkControl, true);
    SetVisualReportDefaults(files.VisualReportControl, model.WorkspacePrefs());
}

}  // namespace ScenarioRecordDefaults
