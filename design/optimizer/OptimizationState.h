// The optimizer module's state in one place.
#pragma once

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/PipeSizeRanges.h"

#include <cstdint>
#include <memory>
#include <vector>

class Model;

namespace Optimization {

// The optimizer's run under way: its steps, its initial design and the solves it asked for; set again when a
// run initializes the optimizer.
struct OptimizerRunState {
    bool FirstStep = true;
    bool GradientMode = false;
    int32_t MemberCounter = 0;
    double InitialCost = 0.0;
    bool InitialFeasible = false;
    double InitialObjective = 0.0;
    double InitialDesignCost = 0.0;
    int32_t SolverCalls = 0;
};

// Goal seek's trials in the run under way; set again when a goal seek run sets up its solver.
struct GoalSeekTrialState {
    bool Started = false;
    int32_t SolverCalls = 0;
    bool TraceStarted = false;
    int32_t Step = -1;
    int32_t Igoto = 0;
    bool GradientMode = false;
};

// A model's optimization sets: its constraint managers (their tables made with them), pipe size range sets and
// component lists, emptied by ClearOptimizationSets. A piece of the model (ModelPieces::Optimization), which the
// design layer makes for the model the first time it is asked (OptimizationOf).
struct OptimizationModelModuleState {
    OptimizationModelModuleState();
    CConstraintManager PipeConstraintMgr;
    CConstraintManager CompressorConstraintMgr;
    CConstraintManager ControlValveConstraintMgr;
    CConstraintManager JctConstraintMgr;
    std::vector<PipeSizeRangeSet> PipeSizeRanges;
    std::vector<ComponentList> ControlValveLists;
    std::vector<ComponentList> CompressorLists;
    std::vector<ComponentList> JunctionLists;
};
// The model's optimization sets, made empty for it when first asked; its pipe list reaches its range sets from then
// on (PipeListModuleState::RangeSets).
OptimizationModelModuleState& OptimizationOf(const Model& model);

// The kind of the run under way and its optimizer's and goal seek's steps.
// program-wide: the run under way, which the program runs one at a time; the model's sets are its piece above.
struct OptimizationModuleState {
    // The run is a goal seek run: set when goal seek prepares its run, cleared when the run's output is closed.
    bool GoalSeekRunMode = false;
    OptimizerRunState OptimizerRun;
    GoalSeekTrialState GoalSeekTrial;
};
OptimizationModuleState& OptimizationState();

}  // namespace Optimization
