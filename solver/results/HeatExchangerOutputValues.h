// Heat exchanger output parameters for a list of heat exchanger junctions, from the solution or a results file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

class OutputRowContext;

// rows[k - 1] is the junction of row k; objIndex >= 1 that row, 0 rows 1 to count, -1 the multi-scenario heat
// exchanger rows. Every row of the range is "N/A" unless a value is found for it. convert -1 converts into units.
void GetHeatExchangerOutputValues(const NetworkRun& run,
                                  const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                                  std::vector<double>& values, int16_t paramId, const std::string& units,
                                  int16_t objIndex, int16_t convert, int32_t step, int16_t& fromResults);

// Btu in one kilowatt-hour: 3.6 MJ over the International Table Btu of 1055.05585262 J.
inline constexpr double kBtuPerKilowattHour = 3412.14163312794;

}  // namespace SOLVMOD
