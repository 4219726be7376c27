// The warnings before a cost or optimization run: weak spots that let the run go on but may spoil its answer.
#pragma once

#include <cstdint>
#include <vector>

#include "files/Model.h"
#include "solver/run/InfoWindow.h"

namespace Optimization {

// Bits of CheckLinkedPipeStart, in the order their sections are written.
enum StartingValueWarning : int16_t {
    kLinkedPipeStartDiffers = 1,
    kRangeSetSizeWithoutFriction = 2,
    kEmptyConstraintSet = 4,
    kControlValveUnguarded = 8,
    kCheckValveWithoutMinimumFlow = 16,
    kReliefValveWithoutPressureLimit = 32,
};

// Warns of linked pipes whose starting material, size or type is not their link basis's, of range-set sizes whose
// catalogue type lacks the friction data set of an unlinked pipe sized from the set (each combination of set, size
// and friction data set named once, with the first pipe), of constraint sets
// without constraints, of open control valves (other than constant pressure drop) with no minimum pressure drop
// or maximum Cv or open percentage constraint, of open check valves with no minimum-flow constraint on either
// pipe, and of open internal or exit relief valves with no maximum outlet pressure on their upstream pipe. Changes nothing;
// the sections are appended to the listing as by CheckPipeLinks and shown as "Model Diagnostics" with `show`
// and a warning. Returns the mask of the warnings given.
int16_t CheckLinkedPipeStart(const Model& model, const std::vector<int16_t>& pipeOrder, const std::vector<int16_t>& jctOrder,
                             bool show, SOLVMOD::InfoListing& listing);

}  // namespace Optimization
