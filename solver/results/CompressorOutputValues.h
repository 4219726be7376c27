// Compressor and fan output parameters for a list of compressor junctions, from the solution or a results file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

class OutputRowContext;

// rows[k - 1] is the junction of row k; objIndex >= 1 that row, 0 rows 1 to count, -1 the multi-scenario
// compressor rows. Every row of the range is "N/A" unless a value is found for it.
void GetCompressorOutputValues(const NetworkRun& run,
                               const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                               std::vector<double>& values, int32_t paramId, const std::string& units, int16_t objIndex,
                               int16_t convert, int32_t step, int16_t& fromResults);

}  // namespace SOLVMOD
