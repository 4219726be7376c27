// The model file's graph sets section, answered by the model's GraphSets.
#pragma once

#include <iosfwd>
#include <string>

#include "files/ModelFile.h"

class GraphSetsFileSection : public DIALOG::ModelGraphSections {
public:
    void SaveAllSets(std::ostream& file) override;
    std::string ReadAllSets() override;
    void ClearGraphSets() override;
};
