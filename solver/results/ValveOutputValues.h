// Valve output parameters for a list of valve junctions (valves, control, check, relief and three-way valves),
// from the solution or a results file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

// rows[k - 1] is the junction of row k; for a three-way valve a positive entry is its first split pipe
// (connection 2), a negative one its second (connection 3). objIndex >= 1 that row, 0 rows 1 to count, -1 the
// multi-scenario valve rows. Every row of the range is "N/A" unless a value is found for it.
void GetValveOutputValues(int16_t count, const std::vector<int16_t>& rows, std::vector<double>& values,
                          int16_t paramId, const std::string& units, int16_t objIndex, int16_t convert, int32_t step,
                          int16_t& fromResults);

}  // namespace SOLVMOD
