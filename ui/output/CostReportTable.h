// The cost report of the General section: the cost subsystem fills its grid, this places it behind its tab.
#pragma once

#include "platform/ui/Grid.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct GeneralOutputLists;
struct NetworkRun;

// Filled by the cost subsystem; orders hold pipe and junction indexes in ascending number. A model without the
// cost subsystem registers none and shows no cost report.
class CostReportTable {
public:
    virtual ~CostReportTable() = default;
    // Fills the grid with the report of the run handed and gives the summary lines the report adds to the General
    // list.
    virtual std::vector<std::string> FillCostReport(platform::ui::Grid& grid, const NetworkRun& run,
                                                    const std::vector<int32_t>& pipeOrder,
                                                    const std::vector<int32_t>& jctOrder) = 0;
};

inline constexpr const char* kCostReportKey = "Cost Report";

// Above cost level 1 the grid is filled and its summary lines are added to the lists' General list; a grid of
// fewer than two rows or columns has nothing to report and is hidden without a tab. True when the "Cost Report"
// tab was added to the lists' General tabs.
bool WriteCostReport(platform::ui::Grid& grid, GeneralOutputLists& lists, int16_t costLevel, const NetworkRun& run,
                     const std::vector<int32_t>& pipeOrder, const std::vector<int32_t>& jctOrder);

}  // namespace SOLVMOD
