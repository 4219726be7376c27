// The solved values handed to the model's pipes and junctions, where the scenario's result archive reads them,
// and, when archived results are restored, handed back to the solver's tables, where the output reads them.
#pragma once

class Model;

namespace SOLVMOD {

struct NetworkRun;

// Every pipe of the solved network that has a model pipe at the same position gets, in the solver's units, its
// flow, the stagnation and static pressures and temperatures, stagnation enthalpy, sonic velocity, specific heat
// ratio, Mach number, gas constant, compressibility and static density at both ends, its concentrations, its
// choke status and its wall temperature profile. Every junction likewise gets its concentrations (its states
// come with StoreSolvedJunctionResults).
void StoreSolvedPipeResults(const NetworkRun& run);

// A new run starts with no results in the model's pipes: flows and end values 0 (concentrations and statuses
// stay, as a pipe's ClearOutput leaves them).
void ClearModelPipeResults(const Model& model);

// The reverse of the two stores, for results restored into the model's objects from a scenario's archive: the
// solver's pipes and junction states (sized by a set-up of the model) take the values the objects hold, so that
// the output built next shows them; a pipe's archived optimized design becomes the run's design of it. The static
// state of a pipe end the objects do not hold (the archive keeps none) is derived from its stagnation state.
// Objects beyond the solver's tables are passed over.
void LoadModelResultsIntoSolver(const NetworkRun& run);

}  // namespace SOLVMOD
