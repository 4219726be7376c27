// The pipe optimization table of the Output window's Pipes section: the table the core builds
// (solver/results/PipeOptimizationText.h), laid out in its grid with its tab.
#pragma once

#include "solver/results/PipeOptimizationText.h"
#include "ui/output/OutputForm.h"
#include "ui/output/PipeOutputTables.h"

#include <cstdint>
#include <vector>

class COutputParam;

namespace SOLVMOD {

// Shows the table and adds its tab; nothing without an optimization, during or after a goal seek, without a
// chosen column or without a sized pipe. Headers wrap as the model's output control says.
void WritePipeOptimizationTable(const Model& model, OutputForm& form, const std::vector<COutputParam*>& order,
                                const std::vector<PipeOptimizationTableRow>& rows,
                                const OptimizedPipeSettings& settings, int16_t digits);

}  // namespace SOLVMOD
