// The pipe heat transfer table of the Output window's Pipes section: the table the core builds
// (solver/results/PipeHeatTransferText.h), laid out in its grid.
#pragma once

#include "solver/results/PipeHeatTransferText.h"
#include "ui/output/OutputForm.h"

#include <cstdint>
#include <vector>

class COutputParam;

namespace SOLVMOD {

// Shows the table over the pipes shown in output, adding its tab when addTab is set. Without a chosen column
// the grid is left as it was; with every pipe hidden it collapses and is disabled. Headers wrap as the model's
// output control says.
void WritePipeHeatTransferTable(const Model& model, OutputForm& form, const std::vector<COutputParam*>& order,
                                const std::vector<PipeHeatTransferRow>& pipes, bool addTab, int16_t digits);

}  // namespace SOLVMOD
