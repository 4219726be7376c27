// The cost types the cost evaluation stores with each amount, and their names.
#pragma once

#include <cstdint>
#include <string>

namespace Optimization {

enum class CostType : int32_t {
    Material = 1,
    Installation = 2,
    Maintenance = 3,
    DowntimeRevenueLoss = 4,
    Operation = 9,
    FlowVolume = 11,
    PipeInnerSurfaceArea = 12,
    PipeWeight = 13,
    PipeAndFluidWeight = 14,
};

// The name of a cost type, empty for a code that names none. With the suffix flag the one-time costs (material,
// installation) end in " (NR)" and the recurring ones (maintenance, downtime, operation) in " (R)".
std::string GetCostTypeName(int32_t costType, int16_t suffixFlag);

}  // namespace Optimization
