// The extended-time companions of the component summaries, as the core builds them: per component one row per
// saved step, the components' histories collapsing under their first time.
#pragma once

#include "solver/results/ComponentTransientText.h"
#include "ui/output/OutputForm.h"

#include <vector>

namespace SOLVMOD {

// columns: the chosen parameters in order (the compressor/fan member leaves out ids 12 to 14 itself). The table
// (BuildComponentTransientText, measured in the grid's font) in the member's summary grid, with its tab.
void FillComponentTransientTable(OutputForm& form, TransientMember member, std::vector<COutputParam*> columns,
                                 const std::vector<TransientListedRow>& rows, const SavedStepLayout& layout,
                                 ComponentTransientSource& source, const ComponentTransientSettings& settings);

}  // namespace SOLVMOD
