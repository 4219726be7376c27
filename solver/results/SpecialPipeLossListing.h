// The General listing of pipes that use the special static-pressure and momentum-mixing loss models.
#pragma once

#include "solver/results/GeneralOutputLists.h"

#include <cstdint>
#include <vector>

namespace SOLVMOD {

// One pipe with the pipes that the paired-pipe search found at its ends (numbers, 0 or below none).
struct SpecialLossPipe {
    int16_t Number = 0;
    float StaticBoundaryAngle = -1.0f;            // 0 or above: static pressure at the upstream end
    float StaticBoundaryAngleDownstream = -1.0f;  // 0 or above: static pressure at the downstream end
    int16_t MomentumMixingLossUpstream = 0;       // -1: momentum mixing at the upstream end
    int16_t UpstreamMainPipe = 0;                 // mixing: the main pipe feeding the upstream junction
    int16_t UpstreamBranchPipe = 0;               // mixing: the branch pipe, 0 or below when not a single one
    int16_t UpstreamFeedingPipe = 0;              // static pressure: the pipe feeding the upstream junction
    int16_t DownstreamFeedingPipe = 0;            // the pipe that sets the downstream static pressure
    int16_t DownstreamCandidates = 0;             // 1 when more than one pipe could set it
};

// The model is only read: a pipe whose downstream end has no feeding pipe is left as the user set it.
void ListSpecialPipeLossModels(bool staticPressureOn, bool alternateMomentumMixing,
                               const std::vector<SpecialLossPipe>& pipes, GeneralOutputLists& lists);

}  // namespace SOLVMOD
