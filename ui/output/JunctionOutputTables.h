// The junction tables of the Output window: the all-junction table and one table per junction type.
#pragma once

#include "ui/output/OutputForm.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

// One row of the junction row index, resolved.
struct JunctionOutputRow {
    int16_t JctIndex = 0;
    int16_t JctType = 0;  // of the current scenario's junction
    std::string Label;
    int32_t ScenarioColor = -1;  // multi-scenario output only
};

// Values and words for every row, in row order.
class JunctionTableSource {
public:
    virtual ~JunctionTableSource() = default;
    virtual std::vector<std::string> Texts(int16_t paramId) const = 0;
    virtual std::vector<double> Values(int16_t paramId, const std::string& unit) const = 0;
    // A species' mass (31) or mole (32) concentration as a fraction, species counted from 1; none by default.
    virtual std::vector<double> ComponentValues(int16_t, int) const { return {}; }
};

// The junction tables the optimization and cost subsystems fill: the constraint tables of set 17 (compressors
// and fans), 9 (control valves) and 0 (general junctions), and the cost database sources. order holds junction
// indexes in ascending junction number. A model without those subsystems registers none and shows none of them.
class JunctionConstraintAndCostTables {
public:
    virtual ~JunctionConstraintAndCostTables() = default;
    virtual bool HasJunctionConstraintSets(int16_t set) const = 0;
    virtual void FillJunctionConstraintTable(platform::ui::Grid& grid, int16_t set, const std::vector<int32_t>& order) = 0;
    virtual void FillJunctionCostTable(platform::ui::Grid& grid, const std::vector<int32_t>& order) = 0;
};

struct JunctionTableSettings {
    // Every junction of the model by ascending number, for the constraint and cost tables.
    std::vector<int32_t> JctOrder;
    bool Rebuild = true;
    int16_t Digits = 4;
    bool WrapHeaders = true;
    std::string StepTimeText;  // empty for the steady or final state
    std::vector<std::string> Components;  // the modelled species; fewer than two: no composition table
    // Several scenarios side by side: each row in its scenario's colour, a junction's rows one outline group.
    bool MultiScenario = false;
};

// Mass and mole concentrations go to the composition table, never to these.
std::vector<COutputParam*> JunctionTableColumns(const std::vector<COutputParam*>& order);

// Fills grid 0 and the grids of the rows' junction types, and for several species the composition table with
// the junction names and one concentration column per species. A row whose type has no table of its own (types
// the program does not offer, such as 18, 19, 22 to 25 and 27) is shown in the all-junction table only.
void BuildJunctionOutputTables(OutputForm& form, const std::vector<COutputParam*>& order,
                               const std::vector<JunctionOutputRow>& rows, const JunctionTableSource& source,
                               const JunctionTableSettings& settings);

}  // namespace SOLVMOD
