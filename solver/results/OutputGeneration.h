// The order of an output build and of restoring a scenario's archived output. The steps themselves belong
// to the run driver, the scenario code and the Output window, which implement these interfaces.
#pragma once

#include <cstdint>

namespace SOLVMOD {

class OutputBuildSteps {
public:
    virtual ~OutputBuildSteps() = default;
    virtual bool Steady() const = 0;
    virtual int32_t OutputWindowStep() const = 0;  // the step the Output window shows
    virtual void BuildScenarioOutputList(int32_t step) = 0;
    virtual void Prepare() = 0;                    // warning level cleared, end losses, order arrays
    virtual void BuildRowIndexes() = 0;
    virtual void WriteGeneralOutput() = 0;
    virtual void WriteSummaries(int32_t step) = 0;
    virtual void ArchiveOutput() = 0;              // into the current scenario
    virtual void WriteTables(int32_t step) = 0;
    virtual void UpdateMenusForOutputWindow() = 0;
    virtual void RestoreMinimizedOutputWindow() = 0;
    virtual void FinishWarnings() = 0;
    virtual void CloseResultsFiles() = 0;
    virtual void MarkOutputExists() = 0;
};

// restoring: called by a scenario restore; archive: after a run, the fresh results go into the scenario.
// step (in and out): -1 the steady or final state; in steady state it always comes back -1, in extended
// time -1 becomes the step the Output window shows.
void GenerateOutput(bool restoring, bool archive, int32_t& step, OutputBuildSteps& steps);

class ScenarioRestoreSteps {
public:
    virtual ~ScenarioRestoreSteps() = default;
    virtual void SetSolverStatus(int32_t status) = 0;
    virtual int32_t SolverStatus() const = 0;
    virtual bool CurrentHasArchivedResults() const = 0;
    virtual void ClearLocalIterationFailures() = 0;
    virtual void UnarchiveOutput(bool legsOnly) = 0;  // archive set 1; sets status -34 when it fails
    virtual bool ModelHasControlValve() const = 0;
    virtual void UpdateModelStatusTwice() = 0;
    virtual void SetOutputExists(bool exists) = 0;
    virtual void RebuildLegs() = 0;
    virtual void UnarchiveGoalSeekResults() = 0;
    virtual bool ModelHasChemicalComponents() const = 0;
    virtual void SetupSpeciesAndCompressorData() = 0;
    virtual void SetupObjectiveOutput() = 0;
    virtual void GenerateOutput(bool restoring, bool archive, int32_t step) = 0;
    virtual void ArrangeOutputWindow() = 0;
};

inline constexpr int32_t kArchiveReadFailed = -34;

void RestoreScenarioOutput(ScenarioRestoreSteps& steps);

}  // namespace SOLVMOD
