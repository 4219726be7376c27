// The "Multiple Losses" tab: the stagnation pressure loss and loss factor between each connected pipe
// end and a junction that has more than one loss, as the core builds them.
#pragma once

#include "solver/results/JunctionLossText.h"
#include "ui/output/OutputForm.h"

#include <vector>

namespace SOLVMOD {

// The table (BuildJunctionLossText, measured in the grid's font) in its grid; without a listed junction its tab
// goes. Junctions in ascending number order.
void BuildJunctionLossTable(OutputForm& form, const std::vector<JunctionLossEntry>& junctions,
                            const JunctionLossColumns& columns);

}  // namespace SOLVMOD
