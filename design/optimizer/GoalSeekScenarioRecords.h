// The goal seek model's side of the scenarios: which variables and goals each scenario switches on.
#pragma once

#include "files/Model.h"
#include "files/ScenarioLinks.h"

namespace GoalSeek {

// Works on the model's goal seek manager; without one, nothing is applied and no ID is recorded.
class ModelScenarioGoalSeekRecords : public ScenarioGoalSeekRecords {
public:
    std::vector<int32_t> AppliedVariableIDs(const Model& model) const override;
    std::vector<int32_t> AppliedGoalIDs(const Model& model) const override;
    void ApplyRecords(const Model& model, const std::vector<int32_t>& variableIDs, const std::vector<int32_t>& goalIDs) override;
    // The records' object indices are looked up in the model's own objects.
    void SetObjectIndices(const Model& model) override;
};

// The goal seek records' entries in a scenario's stored results. A variable's entry is its ID and its final value
// in solver units; a restored applied variable takes that value and gives it back to its junction and the
// junction's solve data. A goal's entry is its ID, its target in solver units and the group member that held its
// maximum or minimum; a restored applied goal takes that member back and reads its reached value from the
// restored results.
// Each call works on the model it is handed (a restore: the model of the run handed), so one serves every model.
class ModelScenarioGoalSeekResults : public ScenarioGoalSeekResults {
public:
    std::vector<std::string> VariableEntries(const Model& model) const override;
    std::vector<std::string> GoalEntries(const Model& model) const override;
    void UnarchiveVariable(const SOLVMOD::ConnectionRun& run, const std::string& entry) override;
    void UnarchiveGoal(const SOLVMOD::ConnectionRun& run, const std::string& entry) override;
};

}  // namespace GoalSeek
