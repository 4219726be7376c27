// The "Junction Deltas" tab: differences of one quantity between two junction sides, as the core builds them.
#pragma once

#include "solver/results/JunctionDeltasText.h"
#include "ui/output/OutputForm.h"

namespace SOLVMOD {

// The table (BuildJunctionDeltasText, measured in the grid's font) in the General section's delta grid, with its
// tab; nothing for an empty list.
void BuildJunctionDeltasTable(OutputForm& form, const JctDeltaList& deltas, const JunctionDeltaValues& values);

}  // namespace SOLVMOD
