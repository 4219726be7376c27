// The single source of junction result numbers: one junction output parameter for one junction, all junctions
// or the rows of the multi-scenario junction table, from the solved model or a results file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

class OutputRowContext;

// values[row] for objIndex >= 1 (that junction), 0 (every junction) or -1 (the multi-scenario rows); every row of
// the range is "N/A" unless a value is found for it. convert 0 leaves base units; step -1 the final or steady
// state; requester 5 the visual report.
void GetJunctionOutputValues(const NetworkRun& run,
                             const OutputRowContext* rows, std::vector<double>& values, int16_t paramId,
                             const std::string& units, int16_t objIndex, int16_t convert, int32_t step,
                             int16_t fromResults, int16_t requester);

}  // namespace SOLVMOD
