// The one clearing of results after a change: every change that makes the results stale comes here, asking
// first when the caller wants it and the general preference "ConfirmClear" is on.
#pragma once

#include <cstdint>

#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputControl.h"

namespace GRAPHICS {

// -1 when the user cancelled the change, 0 when it may go on. Asks only while the model's output exists (or
// askWithoutOutput is set) and "ConfirmClear" is on; ticking the box switches the question off.
int16_t ConfirmClearResults(const Model& model, int16_t askWithoutOutput);

// The model's results cleared. replacing: the current scenario's results are being replaced (before a run);
// clearArchives: the archived results go too; askFirst: ConfirmClearResults first, its answer in cancelled (-1:
// nothing was done); updateStatus: the model status of every object recomputed and the workspace redrawn at the end.
void ClearResultsAfterChange(const Model& model, int16_t replacing, int16_t clearArchives, int16_t askFirst,
                             int16_t& cancelled, int16_t updateStatus);

}  // namespace GRAPHICS
