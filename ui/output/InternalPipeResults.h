// The internal results table of the Output window: the core's table (solver/results/InternalPipeResults.h) for
// the pipe chosen in its combo box, laid out in its grid.
#pragma once

#include "solver/results/InternalPipeResults.h"

class Model;
class OutputForm;

namespace OUTPUT {

// Fills the form's internal grid for the pipe chosen in its combo box.
void FillPipeInternalGrid(const Model& model, OutputForm& form);

}  // namespace OUTPUT
