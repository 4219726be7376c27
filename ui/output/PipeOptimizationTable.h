// The pipe optimization table of the Output window's Pipes section: per sized pipe its optimized material,
// size, diameters, areas and duct dimensions, the continuous optimum, its link to a basis pipe and its cost.
#pragma once

#include "solver/results/OptimizedPipeValues.h"
#include "ui/output/OutputForm.h"
#include "ui/output/PipeOutputTables.h"

#include <cstdint>
#include <vector>

class COutputParam;

namespace SOLVMOD {

// One row: its label and scenario colour, and where its values come from.
struct PipeOptimizationTableRow {
    PipeOutputRow Shown;
    OptimizedPipeRow Values;
};

// Builds the table and adds its tab; nothing without an optimization, during or after a goal seek, without
// a chosen column or without a sized pipe. Headers wrap as the output control says.
void WritePipeOptimizationTable(OutputForm& form, const std::vector<COutputParam*>& order,
                                const std::vector<PipeOptimizationTableRow>& rows,
                                const OptimizedPipeSettings& settings, int16_t digits);

}  // namespace SOLVMOD
