// The program's network solver with every call handed on: a benchmark that times or measures some of the calls
// overrides those and leaves the rest to this.
#pragma once

#include <cstdint>
#include <string>

#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunServices.h"

namespace bench {

class ForwardingNetworkSolver : public SOLVMOD::NetworkSolver {
public:
    explicit ForwardingNetworkSolver(SOLVMOD::NetworkSolver& real) : real_(real) {}
    SOLVMOD::RunSettings ReadRunSettings(const Model& model) override { return real_.ReadRunSettings(model); }
    SOLVMOD::RunCheckModel CheckData(const Model& model) override { return real_.CheckData(model); }
    void SetGravitationalConstant(const SOLVMOD::ConnectionRun& run) override { real_.SetGravitationalConstant(run); }
    void SetupInitialSolverData(const SOLVMOD::ConnectionRun& run, int16_t kind, bool clear) override { real_.SetupInitialSolverData(run, kind, clear); }
    int16_t SetupModel(const SOLVMOD::ConnectionRun& run, bool show) override { return real_.SetupModel(run, show); }
    bool CheckReliefValvePaths(const SOLVMOD::ConnectionRun& run, bool show) override { return real_.CheckReliefValvePaths(run, show); }
    bool CheckUndefinedPressures(const SOLVMOD::ConnectionRun& run, bool interactive) override { return real_.CheckUndefinedPressures(run, interactive); }
    int16_t InitializeModel(const SOLVMOD::ConnectionRun& run, bool show) override { return real_.InitializeModel(run, show); }
    void SetupLegs(const SOLVMOD::ConnectionRun& run) override { real_.SetupLegs(run); }
    void RebuildLegs(const SOLVMOD::ConnectionRun& run) override { real_.RebuildLegs(run); }
    void SortObjectIndicesByNumber(const SOLVMOD::ConnectionRun& run) override { real_.SortObjectIndicesByNumber(run); }
    void ClearRunData(const SOLVMOD::ConnectionRun& run) override { real_.ClearRunData(run); }
    void ResetValveStates(const SOLVMOD::ConnectionRun& run, bool clear) override { real_.ResetValveStates(run, clear); }
    void ResetRelaxation(const SOLVMOD::ConnectionRun& run, bool trial) override { real_.ResetRelaxation(run, trial); }
    void ResetChokeStatus(const SOLVMOD::ConnectionRun& run) override { real_.ResetChokeStatus(run); }
    void ApplySetPressuresToJcts(const SOLVMOD::ConnectionRun& run) override { real_.ApplySetPressuresToJcts(run); }
    int16_t SolveNetwork(const SOLVMOD::ConnectionRun& run, int32_t mode, int16_t& quiet, std::string& text, int32_t step,
                         int16_t& special) override {
        return real_.SolveNetwork(run, mode, quiet, text, step, special);
    }
    bool HasChokedLeg(const SOLVMOD::ConnectionRun& run) override { return real_.HasChokedLeg(run); }
    void ComputePipeEndStateArrays(const SOLVMOD::ConnectionRun& run) override { real_.ComputePipeEndStateArrays(run); }
    void TransferResultsToInitialGuesses(const SOLVMOD::ConnectionRun& run, int16_t flag) override { real_.TransferResultsToInitialGuesses(run, flag); }
    void ReapplyJunctionData(const SOLVMOD::ConnectionRun& run, int32_t j, bool reset, bool skip) override { real_.ReapplyJunctionData(run, j, reset, skip); }
    void SaveAllRecentOutput(const SOLVMOD::ConnectionRun& run) override { real_.SaveAllRecentOutput(run); }
    void RestoreAllRecentOutput(const SOLVMOD::ConnectionRun& run) override { real_.RestoreAllRecentOutput(run); }
    void SaveTrialStart(const SOLVMOD::ConnectionRun& run) override { real_.SaveTrialStart(run); }
    void RestoreTrialStart(const SOLVMOD::ConnectionRun& run) override { real_.RestoreTrialStart(run); }
    void AllocateIterationHistory(const SOLVMOD::ConnectionRun& run) override { real_.AllocateIterationHistory(run); }
    void EraseIterationHistory(const SOLVMOD::ConnectionRun& run) override { real_.EraseIterationHistory(run); }
    void RestoreSolutionMethod(const SOLVMOD::ConnectionRun& run) override { real_.RestoreSolutionMethod(run); }
    void ExtendedModelCheck(const SOLVMOD::ConnectionRun& run) override { real_.ExtendedModelCheck(run); }

protected:
    SOLVMOD::NetworkSolver& real_;
};

}  // namespace bench
