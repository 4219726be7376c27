// The last set-up check before a cost or optimization run: linked pipes and range-set names, each kind of fault
// a section of the information window's list and a bit of the result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files/Model.h"
#include "solver/run/InfoWindow.h"

namespace Optimization {

// Bits of CheckPipeLinks, and the order their sections are written in.
enum PipeLinkFault : int16_t {
    kPipeNotLinkedToBasis = 1,
    kPipeWithoutRangeSet = 128,
    kJunctionNotInComponentDatabase = 2,
    kNoEnergyCostData = 4,
    kDependentPipeLengthDiffers = 8,
    kDependentJunctionConflicts = 16,
    kJunctionOutsideItsCostGroup = 32,
    kGroupCostGroupsDiffer = 64,
};

// Checks the pipes and junctions listed (indexes in order of number): pipes linked to no valid link basis (a
// correctly linked pipe takes its basis's range set and, when its own size is not in that set, the basis's
// material, size and type), outside a goal seek run optimized pipes naming no range set, junctions costed from
// a component the custom component database does not hold, an objective with operation cost but no energy cost
// data while a compressor or fan is costed, with dependent design cases enabled dependent design case pipes whose
// total length is not their primary pipe's and downstream junctions that conflict with the primary case's, and
// control valves, compressors and fans whose
// cost follows a group that is missing or does not hold them, and groups whose junctions of one type follow
// different cost groups. The sections are appended to the listing's lines
// (three empty lines between sections) and the first section's help topic becomes its topic when it has none;
// with `show` and a fault the listing is shown as "Model Diagnostics". Returns the mask of the faults found.
int16_t CheckPipeLinks(const Model& model, const std::vector<int16_t>& pipeOrder, const std::vector<int16_t>& jctOrder,
                       bool goalSeekRun, bool show, SOLVMOD::InfoListing& listing);

}  // namespace Optimization
