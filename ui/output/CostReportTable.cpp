// The cost report grid of the General section.
#include "ui/output/CostReportTable.h"

#include "foundation/Link.h"
#include "foundation/OutputLanguage.h"
#include "platform/ui/Form.h"
#include "solver/results/GeneralOutputLists.h"
#include "ui/output/JunctionOutputTables.h"
#include "ui/output/PipeOutputTables.h"

namespace SOLVMOD {

bool WriteCostReport(platform::ui::Grid& grid, GeneralOutputLists& lists, int16_t costLevel,
                     const std::vector<int32_t>& pipeOrder, const std::vector<int32_t>& jctOrder) {
    CostReportTable* costs = Link<CostReportTable>::get();
    if (costLevel <= 1 || !costs) {
        grid.setVisible(false);
        return false;
    }
    grid.setRows(1);
    grid.setCols(1);
    costs->FillCostReport(grid, pipeOrder, jctOrder);
    if (grid.rows() < 2 || grid.cols() < 2) {
        grid.setVisible(false);
        return false;
    }
    lists.addGeneralTab(OutputLanguage::text(2, "Cost Report"), kCostReportKey);
    return true;
}

namespace {

// A grid filled by a subsystem, read back as text.
template <class Fill>
OutputTextTable filledText(Fill fill) {
    platform::ui::Form owner("FRM_CostTexts");
    platform::ui::Grid grid(&owner, "GRD_CostText");
    grid.setRows(1);
    grid.setCols(1);
    fill(grid);
    OutputTextTable table;
    for (int r = 0; r < grid.rows(); ++r) {
        std::vector<std::string>& row = table.Cells.emplace_back();
        for (int c = 0; c < grid.cols(); ++c) row.push_back(grid.textMatrix(r, c));
    }
    return table;
}

}  // namespace

GridCostTexts& GridCostTexts::Instance() {
    static GridCostTexts texts;
    return texts;
}

OutputTextTable GridCostTexts::CostReport(const std::vector<int32_t>& pipeOrder, const std::vector<int32_t>& jctOrder) {
    CostReportTable* costs = Link<CostReportTable>::get();
    if (!costs) return {};
    return filledText([&](platform::ui::Grid& grid) { costs->FillCostReport(grid, pipeOrder, jctOrder); });
}

bool GridCostTexts::HasPipeConstraintSets() const {
    const PipeConstraintAndCostTables* tables = Link<PipeConstraintAndCostTables>::get();
    return tables && tables->HasPipeConstraintSets();
}

OutputTextTable GridCostTexts::PipeConstraintTable(const std::vector<int32_t>& order) {
    PipeConstraintAndCostTables* tables = Link<PipeConstraintAndCostTables>::get();
    if (!tables) return {};
    return filledText([&](platform::ui::Grid& grid) { tables->FillPipeConstraintTable(grid, order); });
}

OutputTextTable GridCostTexts::PipeCostTable(const std::vector<int32_t>& order) {
    PipeConstraintAndCostTables* tables = Link<PipeConstraintAndCostTables>::get();
    if (!tables) return {};
    return filledText([&](platform::ui::Grid& grid) { tables->FillPipeCostTable(grid, order); });
}

bool GridCostTexts::HasJunctionConstraintSets(int16_t set) const {
    const JunctionConstraintAndCostTables* tables = Link<JunctionConstraintAndCostTables>::get();
    return tables && tables->HasJunctionConstraintSets(set);
}

OutputTextTable GridCostTexts::JunctionConstraintTable(int16_t set, const std::vector<int32_t>& order) {
    JunctionConstraintAndCostTables* tables = Link<JunctionConstraintAndCostTables>::get();
    if (!tables) return {};
    return filledText([&](platform::ui::Grid& grid) { tables->FillJunctionConstraintTable(grid, set, order); });
}

OutputTextTable GridCostTexts::JunctionCostTable(const std::vector<int32_t>& order) {
    JunctionConstraintAndCostTables* tables = Link<JunctionConstraintAndCostTables>::get();
    if (!tables) return {};
    return filledText([&](platform::ui::Grid& grid) { tables->FillJunctionCostTable(grid, order); });
}

}  // namespace SOLVMOD
