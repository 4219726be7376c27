// The working model's pipes and junctions as the scenarios see them: their complete records, and new objects
// made from records when a scenario is loaded.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "files/ScenarioLinks.h"

class WorkingModelObjects : public ScenarioWorkingObjects {
public:
    std::vector<std::string> JunctionRecords() const override;
    std::vector<std::string> PipeRecords() const override;
    // The junctions first, in record order, then the pipes; on the first record that cannot be read the step
    // text of that object ("Reading Junction Data -- 3") and the objects made so far stay.
    std::string LoadObjects(std::span<const std::string> jctRecords,
                            std::span<const std::string> pipeRecords) override;
};
