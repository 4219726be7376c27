// The pipe optimization table as plain text, built without any window: per sized pipe its optimized material,
// size, diameters, areas and duct dimensions, the continuous optimum, its link to a basis pipe and its cost. The
// Output window lays it out in its Pipes section; the output text file writes it.
#pragma once

#include "solver/results/OptimizedPipeValues.h"
#include "solver/results/OutputTextTable.h"
#include "solver/results/PipeOutputTable.h"

#include <cstdint>
#include <vector>

class COutputParam;

namespace SOLVMOD {

// One row: its label and scenario colour, and where its values come from.
struct PipeOptimizationTableRow {
    PipeOutputRow Shown;
    OptimizedPipeRow Values;
};

// Row 0 the headings, column 0 the row labels, one row per row given; no rows at all without an optimization,
// during or after a goal seek, without a chosen column or without a sized pipe. Columns holds the chosen
// parameters, each told its column.
struct PipeOptimizationText {
    OutputTextTable Text;
    std::vector<const COutputParam*> Columns;
    std::vector<int> ColumnWidths;  // columns 0..n, the label column without room for the multi-scenario outline
};
PipeOptimizationText BuildPipeOptimizationText(const std::vector<COutputParam*>& order,
                                               const std::vector<PipeOptimizationTableRow>& rows,
                                               const OptimizedPipeSettings& settings, int16_t digits, bool wrapHeaders,
                                               const OutputTextMeasure& measure);

}  // namespace SOLVMOD
