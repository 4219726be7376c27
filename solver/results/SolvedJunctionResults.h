// The solved junction states handed to the model's junctions, where the output extractors read them.
#pragma once

namespace SOLVMOD {

struct NetworkRun;

// For every junction of the solved network that has a model junction at the same position: its stagnation and
// static pressure and temperature, stagnation enthalpy and gas constant. Junctions without a model object
// are left out.
void StoreSolvedJunctionResults(const NetworkRun& run);

}  // namespace SOLVMOD
