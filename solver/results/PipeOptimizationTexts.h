// Texts of the pipe optimization table: a pipe's link to its basis pipe and how many discrete sizes its
// result lies from the continuous optimum.
#pragma once

#include <cstdint>
#include <string>

namespace SOLVMOD {

// optimizeFlag 5 sized by the optimizer, 1 dependent; linkData -1 the basis pipe, 0 none, else the pipe linked to.
std::string GetPipeLinkText(int16_t optimizeFlag, int32_t linkData, int16_t optimizationLevel);

// "+n" above the continuous optimum, the count itself otherwise.
std::string DiscreteStepsFromContinuousText(int32_t steps);

}  // namespace SOLVMOD
