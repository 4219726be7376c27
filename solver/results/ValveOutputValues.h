// Valve output parameters for a list of valve junctions (valves, control, check, relief and three-way valves),
// from the solution or a results file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

class OutputRowContext;

// rows[k - 1] is the junction of row k; for a three-way valve a positive entry is its first split pipe
// (connection 2), a negative one its second (connection 3). objIndex >= 1 that row, 0 rows 1 to count, -1 the
// multi-scenario valve rows. Every row of the range is "N/A" unless a value is found for it.
void GetValveOutputValues(const NetworkRun& run,
                          const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                          std::vector<double>& values, int16_t paramId, const std::string& units, int16_t objIndex,
                          int16_t convert, int32_t step, int16_t& fromResults);

// The operating Cv of a valve or control valve read off its open-percentage table at the solved flow: each
// row's Cv passes a flow at the solved pressures (the row's own xT), and the Cv is interpolated between the
// two rows whose flows enclose the first pipe's solved flow; below the first row between the shut valve (no
// Cv, no flow) and that row; beyond the last row the valve is wide open and the last row's Cv stands. 0 when
// the table has fewer than two rows with a Cv, -1 when the pressures cannot be evaluated.
double GetValveCvAtFlow(const NetworkRun& run, int32_t jct);

}  // namespace SOLVMOD
