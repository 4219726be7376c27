// The sizing optimizer as the run driver steps it: the pre-run checks, the engine's start, steps and end, and
// each trial design written into the model and the solver's view of the pipes.
#pragma once

#include "design/cost/ModelCosts.h"
#include "design/optimizer/OptimizationState.h"
#include "files/Model.h"
#include "solver/run/RunServices.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {
struct FlowRun;
}

namespace Optimization {

// The run's copies of every pipe's diameter, area and perimeters refreshed from the run's sections after a trial
// design went into them, so that the next solve marches the trial's sizes.
void PrepareTrialPipeData(const SOLVMOD::FlowRun& run);

// Also the optimizer's state as the cost evaluation and the cost report read it. The steps the run driver takes
// without a run in hand (the checks, the engine's start and steps) read the model it was made for.
class ModelOptimizer : public SOLVMOD::RunOptimizer, public OptimizerState {
public:
    explicit ModelOptimizer(Model model) : model_(model) {}

    int16_t CheckPipeSizeRanges() override;
    void PrepareUniquePipeCosts() override;
    int16_t CheckPipeCostData() override;
    int16_t CheckJunctionCostData() override;
    int16_t CheckPipeLinks() override;
    void CheckLinkedPipeStart() override;
    void SetupObjectiveOutput() override;
    int32_t InitOptimizer(const SOLVMOD::ConnectionRun& solving) override;
    int32_t NumConstraints() override;
    bool ShouldAbortOptimization() override;
    void ScaleObjectiveConvergence() override;
    void EvaluateTrial(const SOLVMOD::ConnectionRun& run, bool firstCall, int16_t failureCode) override;
    bool IsDesignInfeasible(const SOLVMOD::ConnectionRun& run) override;
    std::string FormatObjectiveValue(int16_t form) override;
    std::string FormatBestCostText(int16_t phase) override;
    std::string ObjectiveUnitText() override;
    void CalcInitialCost(const SOLVMOD::ConnectionRun& solved) override;
    int16_t StepContinuousOptimizer(int32_t& action) override;
    int16_t StepDiscreteOptimizer(int32_t& action, bool& continuousPartEnded) override;
    int16_t StepGeneticOptimizer(int32_t& action) override;
    void SetupDiscreteSizes() override;
    void SaveContinuousOptimum() override;
    void ApplyTrialDesign(const SOLVMOD::ConnectionRun& run) override;
    void ApplyFinalDesign(const SOLVMOD::ConnectionRun& run) override;
    void CloseOptimizerOutput() override;
    void ClearOptimizerArrays() override;

    bool InitialDesignFeasible() const override { return run().InitialFeasible; }
    double GetObjectiveValue(int16_t which) const override;
    double BestContinuousObjective() const override;

    double InitialCost() const { return run().InitialCost; }
    // The initial design's objective in display units.
    double InitialDesignCost() const { return run().InitialDesignCost; }
    int32_t SolverCalls() const { return run().SolverCalls; }

private:
    Model model_;
    // The model's pipes and junctions in order of number.
    static std::vector<int16_t> pipeOrder(const Model& model);
    static std::vector<int16_t> junctionOrder(const Model& model);
    // The run's state, kept in the module's state.
    static OptimizerRunState& run() { return OptimizationState().OptimizerRun; }
};

}  // namespace Optimization
