// The single source of pipe result numbers: one pipe output parameter for one pipe, all pipes or the rows of the
// multi-scenario pipe table, from the solved model or a results file, in base units or a unit text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

class OutputRowContext;

// values[row] for the rows of objIndex (>= 1 that pipe, 0 all pipes, -1 the multi-scenario rows); every row of
// the range is "N/A" unless a value is found for it; other elements keep their content (the array grows to
// hold the range). convert 0 leaves base units; step -1 the final or steady state; requester 5 the visual report.
void GetPipeOutputValues(const NetworkRun& run,
                         const OutputRowContext* rows, std::vector<double>& values, int16_t paramId,
                         const std::string& units, int16_t objIndex, int16_t ownGeometry, int16_t convert, int32_t step,
                         int16_t fromResults, int16_t requester);

// Several parameters of pipes first..last at once, in base units at the run's final state: the numbers
// GetPipeOutputValues(run, nullptr, values, id, "", 0, 0, 0, -1, 0, 3) gives one id at a time, with what a pipe's
// parameters share (its end states, speeds, densities) computed once for the pipe. The answer holds ids[k]'s value
// of pipe first + j at k * (last - first + 1) + j; "N/A" for an id without a value or a pipe the run has not.
// Pipe after pipe: a run whose mixture follows the pipes' concentrations makes each pipe's mixture current as its
// mass flow is asked, which the id-at-a-time order depends on, so such a run takes GetPipeOutputValues.
std::vector<double> PipeBaseValues(const NetworkRun& run, const std::vector<int16_t>& paramIds, int32_t first,
                                   int32_t last);

// The columns of GetPipeOutputValues(run, rows, values, id, units, 0, 0, convert, step, 0, requester) for several
// ids at once, each every pipe's value (element 0 unused), with what a pipe's parameters share computed once for
// the pipe. Empty where such a call reads a results file (a saved step of an extended-time run) or the mixture
// follows the concentrations, which takes the columns one at a time.
struct PipeColumnRequest {
    int16_t id = 0;
    std::string units;
    int16_t convert = 0;
};
std::vector<std::vector<double>> PipeSolutionColumns(const NetworkRun& run, const OutputRowContext* rows,
                                                     const std::vector<PipeColumnRequest>& columns, int32_t step,
                                                     int16_t requester);

}  // namespace SOLVMOD
