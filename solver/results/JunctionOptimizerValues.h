// Junction quantities that the sizing optimizer's junction constraints read and the output tables do not list
// under the constraint's code: open percentage, Cv, power, flow against the best efficiency point, speed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

// values[jct] (the array grows to hold it) starts at the unset marker of kind 3 and becomes the quantity of the
// constraint code in the unit text: 103/104 open percentage and 108/109 Cv of a control valve, 212 overall power,
// 218/219 percent of best-efficiency flow and 222/223 speed of a compressor or fan. Any other code, a junction of
// another type or a result the solution does not give (a closed valve, a stopped machine) stays unset.
void GetJunctionValuesForOptimizer(const NetworkRun& run,
                                   std::vector<double>& values, int16_t code, const std::string& units, int32_t jct);

}  // namespace SOLVMOD
