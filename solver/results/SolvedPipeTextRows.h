// The word columns' view of the solved network's pipes.
#pragma once

#include "solver/results/PipeTextColumns.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

// One text row per pipe index given (0 or an index outside the network gives a row that is not live).
std::vector<PipeTextRow> SolvedPipeTextRows(const NetworkRun& run, const std::vector<int32_t>& pipeIndexes);

// The words of one text column for the pipes given, into cells[i] as GetPipeTextColumns gives them for
// SolvedPipeTextRows(run, pipeIndexes). The rows are resolved blockRows at a time, so that a column of a large
// network does not hold every pipe's words at once beside the table being built, and the average Reynolds
// number (the extractor's pass over every pipe) is taken only for its own column.
void FillSolvedPipeTextColumn(const NetworkRun& run, const std::vector<int32_t>& pipeIndexes,
                              std::vector<std::string>& cells, int16_t paramId, const PipeTextSettings& settings,
                              size_t blockRows = 512);

}  // namespace SOLVMOD
