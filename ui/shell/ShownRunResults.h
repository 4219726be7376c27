// The results a command hands the Select Special window it opens on the open model, directly or through the window
// it opens: those of the run the program shows.
#pragma once

#include "document/DocumentRun.h"
#include "solver/run/RunState.h"
#include "ui/workspace/SelectSpecialCriteria.h"

// The output values of the run the program shows when the command starts. The command holds them while its
// window is shown; no run starts while a modal window stands.
inline SelectSpecial::RunResults ShownRunResults() { return SelectSpecial::RunResults(DocumentRun().solveParts()); }
