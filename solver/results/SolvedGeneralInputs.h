// The General area's inputs of a steady run of one scenario, gathered from the run and the solved network.
#pragma once

#include "solver/results/GeneralOutput.h"
#include "solver/results/SolvedModelOverall.h"

#include <cstdint>
#include <string>

namespace SOLVMOD {

// The General area's inputs for a steady run of one scenario: the header from the run and the network's size,
// the overall lines when the solve succeeded. Solution control and fluid records are left to the caller, who
// owns them.
GeneralOutputInputs GeneralInputsFromSolvedModel(const SolvedRunDescription& run, const OverallUnits& units);

}  // namespace SOLVMOD
