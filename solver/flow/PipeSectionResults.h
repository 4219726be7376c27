// The section records of a run as one whole: what the internal results and the profiles along a path read belongs
// to the results shown, so a restore of results kept without their records clears them.
#pragma once

#include "solver/flow/FlowSolverData.h"

namespace SOLVMOD {

// No pipe of the run has a record; the tables keep their size.
void ClearPipeSectionRecords(FlowSolverData& flow);

// The pipe's records take no more room than the points they hold, once a march that took more sections than
// any before it has grown them (by doubling, as it went).
void FitPipeSectionRecords(FlowSolverData& flow, int32_t pipe);

}  // namespace SOLVMOD
