// The model file's graph sets section, answered by the model's GraphSets.
#include "ui/graphs/GraphSetsFileSection.h"

#include "ui/graphs/CGraphSet.h"

void GraphSetsFileSection::SaveAllSets(std::ostream& file) { GraphSets.SaveAllSets(file); }

std::string GraphSetsFileSection::ReadAllSets() {
    std::string error;
    GraphSets.ReadAllSets(error);
    return error;
}

void GraphSetsFileSection::ClearGraphSets() { GraphSets.ClearAllSets(); }
