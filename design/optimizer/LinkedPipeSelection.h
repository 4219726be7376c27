// The Select Linked Pipes command: the workspace selection becomes the link groups of the selected pipes.
#pragma once

#include "files/Model.h"

namespace Optimization {

// Each selected pipe that belongs to a link group is replaced by its whole group (the link basis and every pipe
// linked to it); a selected pipe of no group ends up unselected. The selection lists are rebuilt and the
// workspace redrawn.
void SelectLinkedPipes(const Model& model);

}  // namespace Optimization
