// Fills the solver's copy of the pipes from the model's pipes: the inputs the pipe-flow routines read.
#pragma once

#include "solver/flow/FlowSolverData.h"

namespace SOLVMOD {

// Sizes the solver tables for the model's pipes and copies each pipe's solver-basis geometry, roughness,
// design factors, heat-transfer inputs, fittings and its number; results already held are kept.
void LoadSolverPipesFromModel(const FlowRun& run);

}  // namespace SOLVMOD
