// The component summaries of the General section: compressors and fans, valves, heat exchangers and tanks,
// one row per component (and output scenario), one column per chosen parameter.
#pragma once

#include "solver/results/SummaryOutputTable.h"
#include "ui/output/ComponentTransientTable.h"

#include <cstdint>
#include <string>
#include <vector>

class COutputParam;

namespace SOLVMOD {

// Shows the summary the core builds (BuildComponentSummaryTable, measured in the grid's font) in its grid; the
// extended-time companion is built by the caller through FillComponentTransientTable when the model is an extended-time
// one, or removed with RemoveTransientCompanion in a steady-state one.
void FillComponentSummary(OutputForm& form, SummaryMember member, const std::vector<COutputParam*>& columns,
                          const std::vector<SummaryRow>& rows, const SummarySource& source,
                          const SummarySettings& settings);
void RemoveTransientCompanion(OutputForm& form, SummaryMember member);

}  // namespace SOLVMOD
