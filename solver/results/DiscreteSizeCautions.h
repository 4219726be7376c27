// What the output asks the sizing optimizer after the pipe tables: the violated pipe constraints, and caution lines
// for sizes that a discrete optimization left at an end of their range set. Installed as Link<SOLVMOD::DiscreteSizeCautions>; with none
// installed there are no such lines.
#pragma once

#include "platform/Link.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

class DiscreteSizeCautions {
public:
    virtual ~DiscreteSizeCautions() = default;
    // Pipe indexes in order of pipe number; the sizes are the final design of the run handed.
    virtual std::vector<std::string> RangeEndCautions(const NetworkRun& run, const std::vector<int32_t>& pipeOrder) = 0;
    // Critical warning lines of the pipe constraints the run handed violates.
    virtual std::vector<std::string> PipeConstraintWarnings(const NetworkRun& /*run*/, const std::vector<int32_t>& /*pipeOrder*/) {
        return {};
    }
    // The same for the junction constraints (compressors, control valves, then the general junctions).
    virtual std::vector<std::string> JunctionConstraintWarnings(const NetworkRun& /*run*/, const std::vector<int32_t>& /*jctOrder*/) {
        return {};
    }
};

}  // namespace SOLVMOD
