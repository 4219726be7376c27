// What an output build of the working model takes from the model and its last run: the columns the output
// control chose, the run's description and figures, and the warnings of fields that did not read; and the
// summary line a batch prints for each run whose output it built. The Output window's shell and the batch's
// windowless output share them.
#pragma once

#include "files/Model.h"
#include "solver/output/SolvedOutputText.h"
#include "solver/run/SolvedRun.h"

#include <iosfwd>
#include <string>
#include <vector>

class COutputParam;
struct OutputOrderList;
struct OutputParamCatalogue;

namespace StartUp {

// The catalogue's parameters in the order list's column order; an empty list gives the built-in default
// columns (the parameters with a default position, in that order). Each listed parameter gets a unit of its
// own family.
std::vector<COutputParam*> OutputColumnsFor(const Units::UnitsModelModuleState& units, const OutputOrderList& order,
                                            OutputParamCatalogue& catalogue);

// The output settings of the run handed over, with the titles, columns and controls of the model handed (the one
// the run was set up from). afterRun: the run's figures are recorded as the last run's and its results archived;
// otherwise the figures restored with the archive are shown.
SOLVMOD::SolvedOutputSettings ModelOutputSettings(const Model& model, const SOLVMOD::SolvedRun& run, bool afterRun);

// The model's file, the run's status text and, for a converged run, its overall results in the units given.
void WriteBatchRunSummary(std::ostream& out, const Model& model, const SOLVMOD::SolvedRun& run,
                          const SOLVMOD::OverallUnits& units);

}  // namespace StartUp
