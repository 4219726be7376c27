// Before a cost or optimization run: range sets, pipes and junctions lose the cost databases that can no longer
// price them (after a question), and every unique pipe receives the cost items that apply to it.
#pragma once

#include "files/Model.h"

#include <cstdint>
#include <string>

namespace Optimization {

// A pipe sized by the optimizer or following a link (levels 1 and 5) names the set.
bool IsPipeSizeRangeUsed(const Model& model, int16_t set);
// The set of that name exists, is of the material and holds an entry of the size and type (exact comparisons).
bool IsSizeInPipeSizeRange(const Model& model, const std::string& material, const std::string& size, const std::string& type,
                           const std::string& setName);
// True when the set names a database that is not connected or is connected without its pipe cost section; the
// scan ends at "%ALL%". Without checkOnly every such name is removed. In both modes a set left with no name gets
// "%ALL%".
bool RemoveDisconnectedRangeSetDBs(const Model& model, int16_t set, bool checkOnly);
// Asks, for the range sets in use, the report-only pipes and the costed junctions that name such databases,
// whether to remove those names. 0 to go on; -30 when cancelled at the range sets or pipes, -31 at the junctions.
// An engineering-parameter objective asks nothing.
int16_t CheckPipeSizeRanges(const Model& model);
// Attaches to every unique pipe the items of the pipe material and fitting cost databases that apply to it (just
// after the unique pipes are collected). An engineering-parameter objective attaches none.
void PrepareUniquePipeCosts(const Model& model);

}  // namespace Optimization
