// The junction output parameters that are texts: type, connected pipes, name and status, one text per row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

class OutputRowContext;

// Junction output parameter ids answered here.
inline constexpr int16_t kJctTypeTextId = 37;
inline constexpr int16_t kJctConnectingPipesId = 39;
inline constexpr int16_t kJctNameId = 40;
inline constexpr int16_t kJctStatusId = 41;
// The archived model status code that the status text is read from for rows without a junction.
inline constexpr int16_t kJctModelStatusId = 59;

// texts[row] for objIndex >= 1 (that row), -1 (the multi-scenario junction rows) or any other value (every
// junction); the array grows to hold the range. Other parameters leave the texts alone. The step argument is
// not used: extended-time output reads the Output window's step.
void GetJunctionStatusValues(const NetworkRun& run,
                             const OutputRowContext* rows, std::vector<std::string>& texts, int16_t paramId,
                             int16_t objIndex, int32_t step);
// The junction's connected pipes in connection order, "3,-7": negative for a pipe that starts at the junction.
std::string GetConnectedPipesText(const NetworkRun& run, int32_t jct);
// "J12J15" shows as "J12+": the text before the second object named in it.
std::string ShortenClosedByText(const std::string& text);
// The status word of a model status code; codes 3 and 4 name the closing object, or "Another Object".
std::string JunctionStatusText(int16_t code, const std::string& closedBy);

}  // namespace SOLVMOD
