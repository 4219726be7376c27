// The cost report grid of the General section.
#include "ui/output/CostReportTable.h"

#include "platform/Link.h"
#include "foundation/OutputLanguage.h"
#include "solver/results/GeneralOutputLists.h"

namespace SOLVMOD {

// Lets the linked cost subsystem fill the grid and adds a tab only if the result has something to
// show. At cost level 1 or below, or with no subsystem linked, the grid is hidden and the lists
// stay unchanged.
bool WriteCostReport(platform::ui::Grid& grid, GeneralOutputLists& lists, int16_t costLevel, const NetworkRun& run,
                     const std::vector<int32_t>& pipeOrder, const std::vector<int32_t>& jctOrder) {
    CostReportTable* costs = Link<CostReportTable>::get();
    if (costLevel <= 1 || !costs) {
        grid.setVisible(false);
        return false;
    }
    // The size check below must see this report alone, so rows and columns of an earlier one are
    // dropped first.
    grid.setRows(1);
    grid.setCols(1);
    // The summary lines are kept even if the grid turns out too small for a tab.
    for (std::string& line : costs->FillCostReport(grid, run, pipeOrder, jctOrder))
        lists.GeneralOutput.push_back(std::move(line));
    if (grid.rows() < 2 || grid.cols() < 2) {
        grid.setVisible(false);
        return false;
    }
    lists.addGeneralTab(OutputLanguage::text(2, "Cost Report"), kCostReportKey);
    return true;
}

}  // namespace SOLVMOD
