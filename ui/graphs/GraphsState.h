// The graph module's state: the model's graph sets and the Graph Results window's profile paths.
#pragma once

#include "ui/graphs/CGraphSet.h"
#include "ui/graphs/cGraphTransient.h"

struct GraphsModuleState {
    // The model's graph sets, emptied with the model's other project objects.
    CGraphSet GraphSets;
    // The profile paths of the Graph Results window's graph.
    cGraphTransient TransientGraph;
};
GraphsModuleState& GraphsState();
