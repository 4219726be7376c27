// Tank output parameters for a list of tank junctions, from the solution or a results file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

class OutputRowContext;

// rows[k - 1] is the junction of row k; rowSelection >= 1 that row, 0 rows 1 to count, -1 the multi-scenario
// tank rows. Every row of the range is "N/A" unless a value is found for it.
void GetTankOutputValues(const NetworkRun& run,
                         const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                         std::vector<double>& values, int16_t paramId, const std::string& units, int16_t rowSelection,
                         bool convert, int32_t step, bool fromResults);

}  // namespace SOLVMOD
