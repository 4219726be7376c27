// The pipe output table and the composition table of the Output window's Pipes section.
#pragma once

#include "ui/output/OutputForm.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

struct PipeOutputRow {
    std::string Label;
    int32_t CurrentScenarioObjIndex = 0;
    int32_t ScenarioColor = -1;  // multi-scenario output only
};

// Words and values of every row, in row order; component values are in base units (fractions, deg. R).
class PipeTableSource {
public:
    virtual ~PipeTableSource() = default;
    virtual std::vector<std::string> Texts(int16_t paramId) const = 0;
    virtual std::vector<double> Values(int16_t paramId, const std::string& unit) const = 0;
    virtual std::vector<double> ComponentValues(int16_t paramId, int component) const = 0;
};

// The pipe tables the optimization and cost subsystems fill: the constraint table and the cost database
// sources. order holds pipe indexes in ascending pipe number. A model without those subsystems registers none
// and shows neither table.
class PipeConstraintAndCostTables {
public:
    virtual ~PipeConstraintAndCostTables() = default;
    virtual bool HasPipeConstraintSets() const = 0;
    virtual void FillPipeConstraintTable(platform::ui::Grid& grid, const std::vector<int32_t>& order) = 0;
    virtual void FillPipeCostTable(platform::ui::Grid& grid, const std::vector<int32_t>& order) = 0;
};

struct PipeTableSettings {
    // Every pipe of the model by ascending number, shown in output or not, for the constraint and cost tables.
    std::vector<int32_t> PipeOrder;
    int16_t Digits = 4;
    bool WrapHeaders = true;
    bool MultiScenario = false;
    std::vector<std::string> Components;  // the mixture's component names; fewer than two: no composition table
};

// One row per pipe row after the grid's header: the label, then the row's tab-separated cells; the row's data is
// its pipe's index in the current scenario. In multi-scenario display the cells take the row's scenario colour
// and each pipe's first row opens an outline group under a thin top border.
void AddPipeTableRows(platform::ui::Grid& grid, const std::vector<PipeOutputRow>& rows,
                      const std::vector<std::string>& lines, bool multiScenario);

// Concentrations and the composition-only ids get no column of the pipe output table.
std::vector<COutputParam*> PipeTableColumns(const std::vector<COutputParam*>& order);

void FillPipeOutputTables(OutputForm& form, const std::vector<COutputParam*>& order,
                          const std::vector<PipeOutputRow>& rows, const PipeTableSource& source,
                          const PipeTableSettings& settings);

}  // namespace SOLVMOD
