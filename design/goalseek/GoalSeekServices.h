// What the model and the scenarios ask of goal seek: whether it is in use, which junction inputs it varies, and
// the transfer of a run's final values (goal seek inputs, optimum pipe sizes) into the model's inputs and back.
#pragma once

#include "files/ScenarioLinks.h"
#include "model/junctions/JctRunData.h"

#include <set>
#include <utility>
#include <vector>

namespace GoalSeek {

class ModelGoalSeekServices : public JctGoalSeek, public ScenarioDesignResults {
public:
    static ModelGoalSeekServices& Instance();

    // In use when the goal seek settings say so.
    bool GoalSeekInUse() const override;
    std::vector<std::pair<int16_t, int16_t>> AppliedJunctionVariables() const override;
    void ApplyOptimumPipeSizes(bool undo) override;
    // Each applied variable's input takes the final value of the last run (or restore) in the input's units; undo
    // puts back the values it replaced.
    void ApplyGoalSeekValues(bool undo) override;

private:
    std::set<std::pair<int16_t, int16_t>> replaced_;  // (junction number, parameter) of the inputs replaced
};

}  // namespace GoalSeek
