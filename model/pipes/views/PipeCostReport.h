// The cost summary list of the pipe dialog: databases, multipliers and service duration of one pipe.
#pragma once

#include "model/pipes/CPipe.h"
#include "platform/ui/ListControls.h"

namespace PIPEMod {

void BuildPipeCostReport(platform::ui::ListBox& list, const CPipe& pipe);

}  // namespace PIPEMod
