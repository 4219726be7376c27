// The constraint tables of the output: a row per constrained pipe or junction, a column per parameter of every
// constraint set in use, each cell the constrained quantity's current value with its status, and a critical
// warning line per violated constraint.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {
struct NetworkRun;
}

namespace Optimization {

// -1 not applicable (empty), 0 satisfied, 1 active, 2 violated, 3 satisfied now but active or violated at the
// continuous optimum of a discrete optimization.
struct ConstraintTableCell {
    double Value = -1e30;
    int16_t Status = -1;
    std::string Text;
};

struct ConstraintTable {
    std::vector<std::string> Headers;                      // columns 0..N, lines joined by CR LF
    std::vector<std::string> RowLabels;                    // the object's number (and special-condition symbol)
    std::vector<std::vector<ConstraintTableCell>> Cells;   // [row][column - 1]
    std::vector<std::string> WarningLines;
    bool Empty() const { return RowLabels.empty() || Headers.size() <= 1; }
};

// Pipes in the given order (pipe indexes by pipe number), against the pipe constraint manager's sets; the
// values are the run's.
ConstraintTable BuildPipeConstraintTable(const SOLVMOD::NetworkRun& run, const std::vector<int32_t>& order);
// Junctions in the given order (junction indexes by number): 17 compressors and fans, 9 control valves, any other
// kind the general junctions, each against its own manager.
ConstraintTable BuildJunctionConstraintTable(const SOLVMOD::NetworkRun& run, int16_t kind,
                                             const std::vector<int32_t>& order);
// The background colour of a cell status (red + 256 green + 65536 blue); -1 none.
int32_t ConstraintStatusColour(int16_t status);

}  // namespace Optimization
