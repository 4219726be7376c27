// The word columns' view of the solved network's pipes.
#pragma once

#include "solver/results/PipeTextColumns.h"

#include <cstdint>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

// One text row per pipe index given (0 or an index outside the network gives a row that is not live).
std::vector<PipeTextRow> SolvedPipeTextRows(const NetworkRun& run, const std::vector<int32_t>& pipeIndexes);

}  // namespace SOLVMOD
