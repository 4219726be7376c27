/*
 * Builds the cost tables through the Fill functions and keeps only the text of their cells, so
 * alignment, bold type, borders and colours do not reach this output. The report costs the solved
 * run first, because the resulting design goes into the fill; the two source tables are filled
 * without costing anything.
 */
#include "design/cost/CostOutputTexts.h"

#include "design/cost/ModelCosts.h"
#include "design/cost/SolvedCostValues.h"
#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"

namespace Optimization {

SOLVMOD::OutputTextTable CostTableText(const CostTable& table) {
    SOLVMOD::OutputTextTable text;
    const size_t cols = table.header.size();
    text.Cells.reserve(1 + table.rows.size());
    text.Cells.push_back(table.header);
    for (const CostTableRow& row : table.rows) {
        std::vector<std::string>& cells = text.Cells.emplace_back(cols);
        // The new row starts as empty strings, so a row shorter than the header is padded and
        // surplus cells are dropped.
        for (size_t c = 0; c < cols && c < row.cells.size(); ++c) cells[c] = row.cells[c].text;
    }
    return text;
}

SOLVMOD::OutputCostReport CostOutputTexts::CostReport(const SOLVMOD::NetworkRun& run,
                                                      const std::vector<int32_t>& pipeOrder,
                                                      const std::vector<int32_t>& jctOrder) {
    const RunCosting costing(model_, run);
    Optimization::CostReport report = FillCostReport(model_, pipeOrder, jctOrder, costing.Design());
    return {CostTableText(report.table), std::move(report.summaryLines)};
}

SOLVMOD::OutputTextTable CostOutputTexts::PipeCostTable(const std::vector<int32_t>& order) {
    return CostTableText(FillPipeCostTable(model_, order));
}

SOLVMOD::OutputTextTable CostOutputTexts::JunctionCostTable(const std::vector<int32_t>& order) {
    return CostTableText(FillJunctionCostTable(model_, order));
}

}  // namespace Optimization
