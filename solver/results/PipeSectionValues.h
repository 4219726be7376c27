// The largest or smallest velocity, volumetric flow, Reynolds or Mach number along a solved pipe, over every
// computation section point, for the sizing optimizer's "overall" constraints.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

// The optimizer's pipe constraint types answered here.
enum class PipeSectionConstraint : int16_t {
    VelocityMaximum = 1,
    VelocityMinimum = 2,
    VolumetricFlowrateMaximum = 7,
    VolumetricFlowrateMinimum = 8,
    ReynoldsNumberOverallMaximum = 38,
    ReynoldsNumberOverallMinimum = 39,
    MachNumberOverallMaximum = 44,
    MachNumberOverallMinimum = 45,
};

// values[pipe] of the run's solution for pipe 1 and above (only that pipe), else for every pipe 1 to the pipe
// count; the array grows to hold them. Each entry of the range is "N/A" unless the code is one of the constraint types above.
void GetPipeSectionValues(const NetworkRun& run, std::vector<double>& values, int16_t code, const std::string& units,
                          int32_t pipe);

}  // namespace SOLVMOD
