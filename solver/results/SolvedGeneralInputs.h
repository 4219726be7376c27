// The General area's inputs of a steady run of one scenario, gathered from the run and the solved network.
#pragma once

#include "solver/results/GeneralOutput.h"
#include "solver/results/SolvedModelOverall.h"

#include <cstdint>
#include <string>

namespace SOLVMOD {

struct NetworkRun;
struct Species;

// The General area's inputs for a run of one scenario: the header from the run and the network's size; when
// the solve succeeded, the overall lines, the solution checks (relaxation, local iterations, flow balance at each
// junction, negative flow, pipe length against elevation), sonic choking, separators, compressors, the valve
// states and openings, set flows in standard volumes, the valve flow parameters, the special pipe loss models
// and the pipe end temperatures, fed from the solved network. Solution control and fluid records, the output
// settings and the run's stored state messages are left to the caller, who owns them.
// An extended-time run (steady false) reports its last step's solution.
GeneralOutputInputs GeneralInputsFromSolvedModel(const NetworkRun& parts, const std::vector<Species>& species,
                                                 const SolvedRunDescription& run, const OverallUnits& units,
                                                 bool steady = true);

}  // namespace SOLVMOD
