// Check-list item 3, "Define All Pipes and Junctions", kept with the model's defined state, and the workspace
// redrawn when it shows the object status.
#pragma once

#include "files/Model.h"

namespace COMPDATA {

// changed: a change made the item stale (the model is marked changed; a done item is reset, or kept done with
// keepDone). Otherwise the item is evaluated afresh from the model's pipes and junctions, and keepDone redraws the
// workspace.
void UpdateChecklistStatus(const Model& model, bool changed, bool keepDone);

}  // namespace COMPDATA

namespace WORKMOD {

// When Show Object Status is checked: the item evaluated afresh for the model and the workspace redrawn.
void UpdateStatusIfShown(const Model& model);

}  // namespace WORKMOD
