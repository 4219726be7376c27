// The composition tables of a mixture's output as plain text, built without any window: per pipe (junction) row the
// name and, for each chosen concentration and for the pipes' mass flow, one column per species. The Output window
// lays them out in its Pipes and Junctions sections; the output text file writes them.
#pragma once

#include "solver/results/JunctionOutputTable.h"
#include "solver/results/OutputTextTable.h"
#include "solver/results/PipeOutputTable.h"

#include <cstdint>
#include <vector>

class COutputParam;

namespace SOLVMOD {

// Row 0 the headings (column 0 the corner), one row per row given; the parameter id of each column 1..n. No rows
// at all for fewer than two species, without rows or without a column to show.
struct CompositionText {
    OutputTextTable Text;
    std::vector<int16_t> ColumnIds;
};

// The pipes': the name, the mass flow in total and per species, and per species the mass and mole fractions and
// the saturation and superheat temperatures at either end.
CompositionText BuildPipeCompositionText(const std::vector<COutputParam*>& order, const std::vector<PipeOutputRow>& rows,
                                         const PipeTableSource& source, const PipeTableSettings& settings);
// The junctions': the name and the mass and mole concentrations per species, under the junction table's corner.
CompositionText BuildJunctionCompositionText(const std::vector<COutputParam*>& order,
                                             const std::vector<JunctionOutputRow>& rows,
                                             const JunctionTableSource& source, const JunctionTableSettings& settings);

}  // namespace SOLVMOD
