// Fills the solver's copy of the pipes from the model's pipes: the inputs the pipe-flow routines read.
#pragma once

#include "solver/flow/FlowSolverData.h"

class CPipe;

namespace SOLVMOD {

// Sizes the solver tables for the model's pipes and copies each pipe's geometry, roughness, design factors,
// heat-transfer inputs, fittings and its number; the run's section of each pipe starts as the pipe's own.
void LoadSolverPipesFromModel(const FlowRun& run);
// The solver pipe's diameter, area and perimeters from the run's section of its model pipe.
void LoadSolverPipeSection(const CPipe& model, const PipeSection& section, SolverPipe& s);

}  // namespace SOLVMOD
