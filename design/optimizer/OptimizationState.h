// The optimizer module's state in one place.
#pragma once

#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/PipeSizeRanges.h"

#include <vector>

namespace Optimization {

// The model's constraint managers (their tables made at start-up), pipe size range sets and component lists,
// emptied by ClearOptimizationSets; and the kind of the run under way.
struct OptimizationModuleState {
    CConstraintManager PipeConstraintMgr;
    CConstraintManager CompressorConstraintMgr;
    CConstraintManager ControlValveConstraintMgr;
    CConstraintManager JctConstraintMgr;
    std::vector<PipeSizeRangeSet> PipeSizeRanges;
    std::vector<ComponentList> ControlValveLists;
    std::vector<ComponentList> CompressorLists;
    std::vector<ComponentList> JunctionLists;
    // The run is a goal seek run: set when goal seek prepares its run, cleared when the run's output is closed.
    bool GoalSeekRunMode = false;
};
OptimizationModuleState& OptimizationState();

}  // namespace Optimization
