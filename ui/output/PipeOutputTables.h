// The Output window's Pipes section: the pipe output table the core builds, shown in its grid, and the
// composition table.
#pragma once

#include "solver/results/PipeOutputTable.h"
#include "ui/output/OutputForm.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

struct NetworkRun;

// The pipe tables the optimization and cost subsystems fill: the constraint table of the run the window shows and
// the cost database sources. order holds pipe indexes in ascending pipe number. A model without those subsystems
// registers none and shows neither table.
class PipeConstraintAndCostTables {
public:
    virtual ~PipeConstraintAndCostTables() = default;
    virtual bool HasPipeConstraintSets(const Model& model) const = 0;
    virtual void FillPipeConstraintTable(platform::ui::Grid& grid, const NetworkRun& run,
                                         const std::vector<int32_t>& order) = 0;
    // The database sources of the model's pipes.
    virtual void FillPipeCostTable(const Model& model, platform::ui::Grid& grid, const std::vector<int32_t>& order) = 0;
};

// One row per pipe row after the grid's header: the label, then the row's tab-separated cells; the row's data is
// its pipe's index in the current scenario. In multi-scenario display the cells take the row's scenario colour
// and each pipe's first row opens an outline group under a thin top border.
void AddPipeTableRows(platform::ui::Grid& grid, const std::vector<PipeOutputRow>& rows,
                      const std::vector<std::string>& lines, bool multiScenario);
// The same marks (height, data, scenario colour and outline) for rows already in the grid, from row `first` on.
void MarkPipeTableRows(platform::ui::Grid& grid, int first, const std::vector<PipeOutputRow>& rows,
                       bool multiScenario);

// The pipe output table (built by BuildPipeOutputTable, measured in the grid's font) with its tabs, then the
// constraint table of the run shown, the cost and composition tables.
void FillPipeOutputTables(OutputForm& form, const NetworkRun& run, const std::vector<COutputParam*>& order,
                          const std::vector<PipeOutputRow>& rows, const PipeTableSource& source,
                          const PipeTableSettings& settings);

}  // namespace SOLVMOD
