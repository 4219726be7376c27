#include "solver/results/SolvedResults.h"

#include "solver/network/NetworkSolveData.h"
#include "solver/results/JunctionResultValues.h"
#include "solver/results/PipeEndJunctionLosses.h"
#include "solver/results/SolvedJunctionResults.h"
#include "solver/results/SolvedPipeResults.h"

namespace SOLVMOD {

void ComputeSolvedResults(const NetworkRun& run) {
    // The junction losses read the junction states the model's junctions hold.
    StoreSolvedJunctionResults(run);
    // The scenario's result archive reads the solved values from the model's pipes.
    StoreSolvedPipeResults(run);
    ComputePipeEndJunctionLosses(run);
}

void ClearSolvedResults(const NetworkRun& run) {
    ClearModelPipeResults(ModelOf(run.net));
    run.ends = PipeEndLossValues{};
}

}  // namespace SOLVMOD
