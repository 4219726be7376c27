// The tree of the Select Group window: each group of the model with its pipes, junctions and subgroups below it.
// Nodes are keyed by the group's position ("g3", "g3p0" the pipes heading, "g3p1" its first pipe, "j" junctions,
// "s" subgroups), which the window's Select button reads back; a heading comes only with a member under it.
#pragma once

#include "files/Model.h"
#include "platform/ui/TreeView.h"

namespace WORKMOD {

void LoadGroupTree(const Model& model, platform::ui::TreeView& tree);

}  // namespace WORKMOD
