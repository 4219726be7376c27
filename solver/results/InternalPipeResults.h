// The internal results of a pipe as plain text, built without any window: the flow state at every computed
// point along the pipe. Its columns follow the pipe table's parameters, one column for each inlet/outlet/average
// family, in the order the families first appear there. The Output window shows it for the pipe chosen in its
// combo box; the output text file writes it for the pipe the window shows first.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/InternalResultColumns.h"
#include "platform/Link.h"
#include "solver/results/OutputTextTable.h"

class COutputParam;

namespace SOLVMOD {
struct NetworkRun;
}

namespace OUTPUT {

// What the per-point records do not hold: the pipe's mass flow in a unit and its solution status (0 solved).
// Without a registered one the values of the run handed are read.
class InternalPipeRunValues {
public:
    virtual ~InternalPipeRunValues() = default;
    virtual double MassFlow(const SOLVMOD::NetworkRun& run, int16_t pipe, const std::string& units) const = 0;
    virtual int16_t SolutionStatus(const SOLVMOD::NetworkRun& run, int16_t pipe) const = 0;
};

// The last computed point number of a pipe (points 0..last); -1 when the run recorded none.
int32_t PipeLastPointIndex(const SOLVMOD::NetworkRun& run, int16_t pipe);

// values(1 .. lastPoint + 1) := internal parameter internalId at points 0..lastPoint of the run's pipe, in units (an
// empty unit text leaves the solver's base units). Pressure losses come with their sign reversed so that a loss
// reads positive. An id outside 1..28 leaves values untouched.
void GetInternalResultValues(const SOLVMOD::NetworkRun& run, std::vector<double>& values, int16_t internalId,
                             const std::string& units, int16_t pipe, int32_t lastPoint);

// The table of the run's pipe (its index): row 0 "Point" and the headings, then one row per computed point numbered
// from 1; the columns in InternalColumnOrder with their parameters and ids. No point rows for a pipe the run
// recorded none for.
struct InternalPipeText {
    SOLVMOD::OutputTextTable Text;
    std::vector<const COutputParam*> Columns;
    std::vector<int16_t> ColumnIds;
    std::vector<int> ColumnWidths;  // columns 0..n (the point column's left 0)
};
InternalPipeText BuildInternalPipeText(const SOLVMOD::NetworkRun& run, int16_t pipe, int16_t digits, bool wrapHeaders,
                                       const SOLVMOD::OutputTextMeasure& measure);

}  // namespace OUTPUT
