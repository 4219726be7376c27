// The model file's graph sets section, answered by the model's GraphSets.
#include "ui/graphs/GraphSetsFileSection.h"

#include "ui/graphs/CGraphSet.h"
#include "ui/graphs/GraphsState.h"

void GraphSetsFileSection::SaveAllSets(std::ostream& file) { GraphsState().GraphSets.SaveAllSets(file); }

std::string GraphSetsFileSection::ReadAllSets() {
    std::string error;
    GraphsState().GraphSets.ReadAllSets(error);
    return error;
}

void GraphSetsFileSection::ClearGraphSets() { GraphsState().GraphSets.ClearAllSets(); }
