// The joined curve constants of a component's loss curve as the pop-up and the global-edit grid show them. The
// curve's titles are `Junction::GetCurveTitle` and `Junction::GetVariableCurveTitle` (model/junctions/JunctionCurveTitles.h).
#pragma once

#include <cstdint>
#include <string>

class ComponentLossData;

namespace LossCurveTitles {

// The list separator of joined constants: "," or ":" where the decimal separator is ",".
std::string ListSeparator();
// The first `count` curve constants joined by the list separator; empty when there are none.
std::string JoinedConstants(const ComponentLossData& loss, int16_t count);

}  // namespace LossCurveTitles
