// The solver's side of loading a scenario and of its result archive: the loaded model set up as for a run
// without solving, its stored results put back into the objects and the output, and the solved network's
// legs and the last run's summaries handed to the archive.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/ScenarioLinks.h"
#include "solver/results/OutputGeneration.h"
#include "solver/run/ModelConnectionRecord.h"

namespace SOLVMOD {

// Made for one run and handed with a scenario's load or archive: it serves that run (the person's command makes
// one for the run the program shows, a held model for its own) and reads nothing of a run but that one, through
// its parts as they stand at each call (a run's trials replace parts of it). Valid while the run lives.
class ScenarioSolverConnection final : public ScenarioSolverServices, private ScenarioRestoreSteps {
public:
    explicit ScenarioSolverConnection(RunState& run) : run_(run) {}

    void SetConnectionData() override;
    std::string SetupModelForScenario() override;
    void UpdateModelStatus(bool noResults) override;
    int16_t GetNumLegs() const override;
    std::string ArchiveLegData(int16_t leg) const override;
    void UnarchiveLegData(int16_t leg, const std::string& text) override;
    std::vector<std::string> RunSummaryTexts() const override;
    void UnarchiveRunSummary(int16_t part, const std::string& text) override;
    void SetSolverStatus(int16_t status) override;
    void RestoreScenarioOutput() override;
    bool HasResults() const override;

private:
    // The steps of a restore (RestoreScenarioOutput of the results layer).
    void SetSolverStatus(int32_t status) override;
    int32_t SolverStatus() const override;
    bool CurrentHasArchivedResults() const override;
    void ClearLocalIterationFailures() override;
    void UnarchiveOutput(bool legsOnly) override;
    bool ModelHasControlValve() const override;
    void UpdateModelStatusTwice() override;
    void SetOutputExists(bool exists) override;
    void RebuildLegs() override;
    // The goal seek records take back their stored results (set 1).
    void UnarchiveGoalSeekResults() override;
    // The restored output's table set-up gives the junctions their mixtures and gas constants as a run's
    // does (GenerateOutput below), from the archived solved values: nothing is set up before it.
    bool ModelHasChemicalComponents() const override { return false; }
    void SetupSpeciesAndCompressorData() override {}
    // The optimizer's objective columns and units, as before an optimization run.
    void SetupObjectiveOutput() override;
    void GenerateOutput(bool restoring, bool archive, int32_t step) override;
    // The Output window's grids by its saved layout.
    void ArrangeOutputWindow() override;

    ConnectionRun connection() const { return ConnectionRunOf(run_); }

    RunState& run_;
};

}  // namespace SOLVMOD
