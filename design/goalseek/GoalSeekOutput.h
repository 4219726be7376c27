// The goal seek records as the Output window lists them: the General section's goal checks and the rows of the
// goals and variables tables, from the values the last run (or restore) left on the records.
#pragma once

#include "files/Model.h"
#include "solver/results/GoalSeekOutputSource.h"

namespace GoalSeek {

// The goal seek records on the model's pipes and junctions.
class ModelGoalSeekOutput final : public SOLVMOD::GoalSeekOutputSource {
public:
    explicit ModelGoalSeekOutput(Model model) : model_(model) {}
    bool GoalSeekInUse() const override;
    std::vector<SOLVMOD::GoalResult> GoalResults() const override;
    std::vector<SOLVMOD::GoalTableEntry> GoalEntries() const override;
    std::vector<SOLVMOD::GoalVariableEntry> VariableEntries() const override;
    std::vector<int32_t> VariableIds(bool appliedOnly) const override;
    std::vector<int32_t> GoalIds(bool appliedOnly) const override;
    std::vector<double> VariableValues(const std::vector<int32_t>& ids) const override;
    std::vector<double> GoalValues(const std::vector<int32_t>& ids) const override;

private:
    Model model_;
};

}  // namespace GoalSeek
