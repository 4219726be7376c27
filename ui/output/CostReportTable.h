// The cost report of the General section: the cost subsystem fills its grid, this places it behind its tab.
#pragma once

#include "platform/ui/Grid.h"
#include "solver/output/SolvedOutputText.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct GeneralOutputLists;

// Filled by the cost subsystem; orders hold pipe and junction indexes in ascending number. A model without the
// cost subsystem registers none and shows no cost report.
class CostReportTable {
public:
    virtual ~CostReportTable() = default;
    virtual void FillCostReport(platform::ui::Grid& grid, const std::vector<int32_t>& pipeOrder,
                                const std::vector<int32_t>& jctOrder) = 0;
};

inline constexpr const char* kCostReportKey = "Cost Report";

// Above cost level 1 the grid is filled; a grid of fewer than two rows or columns has nothing to report and is
// hidden without a tab. True when the "Cost Report" tab was added to the lists' General tabs.
bool WriteCostReport(platform::ui::Grid& grid, GeneralOutputLists& lists, int16_t costLevel,
                     const std::vector<int32_t>& pipeOrder, const std::vector<int32_t>& jctOrder);

// The cost report and the constraint and cost-source tables as text for output built without the Output window:
// each table is filled by the cost and optimization subsystems through their grid interfaces above (this one's
// CostReportTable, PipeConstraintAndCostTables and JunctionConstraintAndCostTables) into a grid of its own, and
// read back as text. A subsystem that is not there gives empty tables.
class GridCostTexts final : public OutputCostTexts {
public:
    static GridCostTexts& Instance();
    OutputTextTable CostReport(const std::vector<int32_t>& pipeOrder, const std::vector<int32_t>& jctOrder) override;
    bool HasPipeConstraintSets() const override;
    OutputTextTable PipeConstraintTable(const std::vector<int32_t>& order) override;
    OutputTextTable PipeCostTable(const std::vector<int32_t>& order) override;
    bool HasJunctionConstraintSets(int16_t set) const override;
    OutputTextTable JunctionConstraintTable(int16_t set, const std::vector<int32_t>& order) override;
    OutputTextTable JunctionCostTable(const std::vector<int32_t>& order) override;
};

}  // namespace SOLVMOD
