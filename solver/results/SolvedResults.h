// The values derived from a solution that the results file, the output text and the Output window all read:
// the solved junction states in the model's junctions, the solved pipe values in the model's pipes and the
// pressure and enthalpy changes between each pipe end and its junction. The run makes them once the solve ends, before anything is written, so every reader
// sees the same numbers and none sees another run's.
#pragma once

namespace SOLVMOD {

struct NetworkRun;

// From the solution now in the network and the solver's pipes.
void ComputeSolvedResults(const NetworkRun& run);

// A new run starts with no derived values: until its solve ends every pipe-end loss and every model pipe's
// flow and end values read 0.
void ClearSolvedResults(const NetworkRun& run);

}  // namespace SOLVMOD
