// The General area's inputs of a steady run of one scenario, gathered from the run and the solved network.
#pragma once

#include "solver/results/GeneralOutput.h"
#include "solver/results/SolvedModelOverall.h"

#include <cstdint>
#include <string>

namespace SOLVMOD {

// The General area's inputs for a steady run of one scenario: the header from the run and the network's size;
// when the solve succeeded, the overall lines and the solution checks (relaxation, local iterations, flow
// balance at each junction, pipe length against elevation) fed from the solved network. Solution control and fluid records are left to the caller, who
// owns them.
GeneralOutputInputs GeneralInputsFromSolvedModel(const SolvedRunDescription& run, const OverallUnits& units);

}  // namespace SOLVMOD
