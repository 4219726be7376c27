// The text columns of the compressor/fan, heat exchanger and tank summaries, one text per row.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct NetworkRun;

class OutputRowContext;

// rows[k - 1] is the junction of row k; rowMode >= 1 that row, -1 the multi-scenario rows, otherwise rows 1 to
// count. A row without a junction in the working model shows "N/A"; other parameters show "N/A" in every row.
void GetCompressorTextValues(const NetworkRun& run, const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                             std::vector<std::string>& texts, int16_t paramId, int16_t rowMode);
void GetHeatExchangerTextValues(const NetworkRun& run, const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                                std::vector<std::string>& texts, int16_t paramId, int16_t rowMode);
void GetTankTextValues(const NetworkRun& run, const OutputRowContext* list, int16_t count, const std::vector<int16_t>& rows,
                       std::vector<std::string>& texts, int16_t paramId, int16_t rowMode);

}  // namespace SOLVMOD
