// The junction tables of the Output window: the all-junction table and one table per junction type.
#pragma once

#include "solver/results/JunctionOutputTable.h"
#include "ui/output/OutputForm.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

struct NetworkRun;

// The junction tables the optimization and cost subsystems fill: the constraint tables of set 17 (compressors
// and fans), 9 (control valves) and 0 (general junctions) of the run the window shows, and the cost database
// sources. order holds junction indexes in ascending junction number. A model without those subsystems registers
// none and shows none of them.
class JunctionConstraintAndCostTables {
public:
    virtual ~JunctionConstraintAndCostTables() = default;
    virtual bool HasJunctionConstraintSets(const Model& model, int16_t set) const = 0;
    virtual void FillJunctionConstraintTable(platform::ui::Grid& grid, const NetworkRun& run, int16_t set,
                                             const std::vector<int32_t>& order) = 0;
    // The database sources of the model's junctions.
    virtual void FillJunctionCostTable(const Model& model, platform::ui::Grid& grid, const std::vector<int32_t>& order) = 0;
};

// Shows the all-junction table the core builds (BuildJunctionOutputTable, measured in the grid's font) in grid 0
// and its rows in the grids of the rows' junction types, and for several species the composition table with
// the junction names and one concentration column per species. A row whose type has no table of its own (types
// the program does not offer, such as 18, 19, 22 to 25 and 27) is shown in the all-junction table only. The
// constraint tables are those of the run shown.
void BuildJunctionOutputTables(OutputForm& form, const NetworkRun& run, const std::vector<COutputParam*>& order,
                               const std::vector<JunctionOutputRow>& rows, const JunctionTableSource& source,
                               const JunctionTableSettings& settings);

}  // namespace SOLVMOD
