// The cost data checks before a cost or optimization run: every part of the objective must be priced. The pipe
// check lists range-set sizes, pipes and (when the cost settings ask for it) fittings without cost data; the
// junction check first gives every costed junction its cost items, then lists those still lacking a cost type.
#pragma once

#include <cstdint>
#include <vector>

#include "files/Model.h"
#include "solver/run/InfoWindow.h"

namespace Optimization {

// Pipes in the order listed. In message mode the findings are asked about with OK and Cancel: -30 when
// cancelled, else 0. In list mode they are appended to the listing's lines and the result is 0. Changes nothing.
int16_t CheckPipeCostData(const Model& model, const std::vector<int16_t>& pipeOrder, bool messageMode,
                          SOLVMOD::InfoListing& listing);
// Junctions in the order listed; every junction with an optimization level gets its cost items (from the junction
// and energy cost databases, or the fixed energy cost of the cost settings) whatever the mode. In message mode
// -31 when cancelled; in list mode the block is set three empty lines apart from lines already listed.
int16_t CheckJunctionCostData(const Model& model, const std::vector<int16_t>& jctOrder, bool messageMode,
                              SOLVMOD::InfoListing& listing);

}  // namespace Optimization
