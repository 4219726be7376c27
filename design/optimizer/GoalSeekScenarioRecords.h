// The goal seek model's side of the scenarios: which variables and goals each scenario switches on.
#pragma once

#include "files/ScenarioLinks.h"

namespace GoalSeek {

// Works on the model's goal seek manager; without one, nothing is applied and no ID is recorded.
class ModelScenarioGoalSeekRecords : public ScenarioGoalSeekRecords {
public:
    std::vector<int32_t> AppliedVariableIDs() const override;
    std::vector<int32_t> AppliedGoalIDs() const override;
    void ApplyRecords(const std::vector<int32_t>& variableIDs, const std::vector<int32_t>& goalIDs) override;
    void SetObjectIndices() override;
};

}  // namespace GoalSeek
