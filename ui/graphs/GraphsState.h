// The graph module's state: the model's graph sets and the Graph Results window's profile paths and
// the legends of the next graph.
#pragma once

#include <string>
#include <vector>

#include "ui/graphs/CGraphSet.h"
#include "ui/graphs/cGraphTransient.h"

// program-wide: the graph windows of the model the window shows; a held model draws no graph.
struct GraphsModuleState {
    // The model's graph sets, emptied with the model's other project objects.
    CGraphSet GraphSets;
    // The profile paths of the Graph Results window's graph.
    cGraphTransient TransientGraph;
    // One legend text per series of the next graph, 1-based (element 0 unused).
    std::vector<std::string> LegendStrings = std::vector<std::string>(1);
};
GraphsModuleState& GraphsState();
