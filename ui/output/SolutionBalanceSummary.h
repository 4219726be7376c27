// The "Solution Balance Summary" tab, as the core builds it: per junction, the mass flow and flow energy each
// connected pipe carries into it, the flow in or out of the system there, and the totals.
#pragma once

#include "solver/results/SolutionBalanceText.h"
#include "ui/output/OutputForm.h"

#include <vector>

namespace SOLVMOD {

// The table (BuildSolutionBalanceText, measured in the grid's font) in its summary grid, with its tab. Junctions
// in ascending number order.
void FillSolutionBalanceSummary(OutputForm& form, const std::vector<BalanceJunction>& junctions,
                                const BalanceSummarySettings& settings);

}  // namespace SOLVMOD
