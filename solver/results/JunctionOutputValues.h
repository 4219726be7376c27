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

// Several parameters of junctions first..last at once, in base units at the run's final state: the numbers
// GetJunctionOutputValues(run, nullptr, values, id, "", 0, 0, -1, 0, 3) gives one id at a time, with what a
// junction's parameters share (its restriction's state, its end temperatures) found once. ids[k]'s value of
// junction first + j at k * (last - first + 1) + j; "N/A" for an id without a value or a junction the run has not.
// Junction after junction, so a run whose mixture follows the concentrations (the mass flows make each
// junction's mixture current) takes GetJunctionOutputValues.
std::vector<double> JunctionBaseValues(const NetworkRun& run, const std::vector<int16_t>& paramIds, int32_t first,
                                       int32_t last);

}  // namespace SOLVMOD
