// The unique pipes a cost or optimization run prices: the model's pipes grouped by material, size and type, with
// every size of a range set in use as a group of its own.
#pragma once

#include "files/Model.h"

namespace SOLVMOD {

// Rebuilds UniquePipeManager from the pipes and the range sets (PIPEMod::RebuildUniquePipes) and records on every
// range set the fitting identifiers of the pipes sized from it, gathered afresh each time.
void CollectUniquePipes(const Model& model);

}  // namespace SOLVMOD
