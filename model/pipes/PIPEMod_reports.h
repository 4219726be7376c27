// PIPEMod's plain-text report of one pipe's detailed input data.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct PipeListModuleState;

namespace PIPEMod {

// Lines at positions 1..lineCount (position 0 unused).
void BuildPipeInputReport(const PipeListModuleState& pipes, int16_t pipeIndex, std::vector<std::string>& lines, int16_t& lineCount);

}  // namespace PIPEMod
