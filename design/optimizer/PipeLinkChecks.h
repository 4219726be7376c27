// The last set-up check before a cost or optimization run: linked pipes and range-set names, each kind of fault
// a section of the information window's list and a bit of the result.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Optimization {

// Bits of CheckPipeLinks, and the order their sections are written in.
enum PipeLinkFault : int16_t {
    kPipeNotLinkedToBasis = 1,
    kPipeWithoutRangeSet = 128,
    kDependentPipeLengthDiffers = 8,
};

// Checks the pipes listed (indexes in order of number): pipes linked to no valid link basis (a correctly linked
// pipe takes its basis's range set and, when its own size is not in that set, the basis's material, size and
// type), outside a goal seek run optimized pipes naming no range set, and, with dependent design cases enabled,
// dependent design case pipes whose total length is not their primary pipe's. The sections are appended to
// `lines` (three empty lines between sections); with `show` and a fault the list is shown as "Model
// Diagnostics". Returns the mask of the faults found.
int16_t CheckPipeLinks(const std::vector<int16_t>& pipeOrder, bool goalSeekRun, bool show,
                       std::vector<std::string>& lines);

}  // namespace Optimization
