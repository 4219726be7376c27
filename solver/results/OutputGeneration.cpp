// Output build and scenario restore sequences.
#include "solver/results/OutputGeneration.h"

namespace SOLVMOD {

void GenerateOutput(bool restoring, bool archive, int32_t& step, OutputBuildSteps& steps) {
    if (steps.Steady()) step = -1;
    else if (step == -1) step = steps.OutputWindowStep();
    steps.BuildScenarioOutputList(step);
    steps.Prepare();
    steps.BuildRowIndexes();
    steps.WriteGeneralOutput();
    steps.WriteSummaries(step);
    // A restore shows what the archive already holds; archiving it again would only copy it onto itself.
    if (archive && !restoring) steps.ArchiveOutput();
    steps.WriteTables(step);
    if (!restoring) {
        steps.UpdateMenusForOutputWindow();
        steps.RestoreMinimizedOutputWindow();
    }
    steps.FinishWarnings();
    steps.CloseResultsFiles();
    steps.MarkOutputExists();
}

void RestoreScenarioOutput(ScenarioRestoreSteps& steps) {
    steps.SetSolverStatus(0);
    if (!steps.CurrentHasArchivedResults()) return;
    steps.ClearLocalIterationFailures();
    steps.UnarchiveOutput(false);
    if (steps.ModelHasControlValve()) {
        steps.UpdateModelStatusTwice();
        steps.UnarchiveOutput(true);
    }
    if (steps.SolverStatus() == kArchiveReadFailed) {
        steps.SetOutputExists(false);
        return;
    }
    steps.RebuildLegs();
    steps.SetOutputExists(true);
    steps.UnarchiveGoalSeekResults();
    if (steps.ModelHasChemicalComponents()) steps.SetupSpeciesAndCompressorData();
    steps.SetupObjectiveOutput();
    steps.SetSolverStatus(0);
    steps.GenerateOutput(true, false, -1);
    steps.ArrangeOutputWindow();
}

}  // namespace SOLVMOD
