// Goal seek and control as the run driver steps it: the goal seek model set up and checked, the engine started
// in goal seek mode, and each trial's variables written and its goals scored.
#pragma once

#include "design/optimizer/OptimizationState.h"
#include "files/Model.h"
#include "solver/run/RunServices.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Optimization {

class GoalSeekTrials : public SOLVMOD::RunTrials {
public:
    explicit GoalSeekTrials(Model model) : model_(model) {}
    std::vector<std::string> SetupSolver() override;
    std::vector<std::string> CheckVariablesAndGoals() override;
    void ResetBestObjective(const SOLVMOD::ConnectionRun& run) override;
    void InitializeGoals(const SOLVMOD::ConnectionRun& run) override;
    int16_t StepContinuousOptimizer() override;
    void ApplyDesignVariables(const SOLVMOD::ConnectionRun& run) override;
    int32_t EvaluateTrial(const SOLVMOD::ConnectionRun& run, bool firstCall, int16_t failureCode) override;
    void UpdateFinalValues(const SOLVMOD::ConnectionRun& run) override;
    // Each applied variable's junction, input and value as the trial set it, in the input's own units.
    std::string TrialDescription() const override;

private:
    Model model_;
    void writeTrace(const SOLVMOD::ConnectionRun& run, bool firstCall);
    // The trials' state, kept in the module's state.
    static GoalSeekTrialState& trial() { return OptimizationState().GoalSeekTrial; }
};

}  // namespace Optimization
