#include "model/pipes/CostTypes.h"

namespace Optimization {

std::string GetCostTypeName(int32_t costType, int16_t suffixFlag) {
    const char* name = nullptr;
    const char* suffix = "";
    switch (static_cast<CostType>(costType)) {
    case CostType::Material: name = "Material"; suffix = " (NR)"; break;
    case CostType::Installation: name = "Installation"; suffix = " (NR)"; break;
    case CostType::Maintenance: name = "Maintenance"; suffix = " (R)"; break;
    case CostType::DowntimeRevenueLoss: name = "Downtime Revenue Loss"; suffix = " (R)"; break;
    case CostType::Operation: name = "Operation"; suffix = " (R)"; break;
    case CostType::FlowVolume: name = "Flow Volume"; break;
    case CostType::PipeInnerSurfaceArea: name = "Pipe Inner Surface Area"; break;
    case CostType::PipeWeight: name = "Pipe Weight"; break;
    case CostType::PipeAndFluidWeight: name = "Pipe and Fluid Weight"; break;
    default: return {};
    }
    return suffixFlag != 0 ? std::string(name) + suffix : std::string(name);
}

}  // namespace Optimization
