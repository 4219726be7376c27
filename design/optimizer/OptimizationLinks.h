// What the model layers reach of the optimization and goal-seek data: the general junctions' constraint sets,
// the goal-seek references that follow renumbered objects, and the objective's category.
#pragma once

#include "files/Model.h"
#include "model/junctions/JctRunData.h"
#include "model/pipes/OptimizationObjectiveLink.h"
#include "model/pipes/PipeModelLinks.h"
#include "solver/setup/ModelNetwork.h"

namespace Optimization {

class JunctionConstraintSets : public JctConstraintManager {
public:
    explicit JunctionConstraintSets(Model model) : model_(model) {}
    int16_t GetConstraintSetIndex(const std::string& name) const override;
    bool IsRelevantConstraintSet(int16_t setIndex, int16_t jctType) const override;

private:
    Model model_;
};

class ControlRecordObjective : public OptimizationObjective {
public:
    explicit ControlRecordObjective(Model model) : model_(model) {}
    int32_t ObjectiveCategory() const override;

private:
    Model model_;
};

// A loaded scenario's costs: unique pipes collected and priced, every junction (in array order) given its items.
class ScenarioCosts : public SOLVMOD::ScenarioCostPreparation {
public:
    explicit ScenarioCosts(Model model) : model_(model) {}
    void SetPipeCosts() override;
    void SetJunctionCosts() override;

private:
    Model model_;
};

// Builds the four constraint managers' tables and makes the goal-seek manager; the model's lists reach its range
// sets, constraint sets and goal-seek records from then on. The objective and the scenarios' costs read a model: each model's own are
// made with it (ControlRecordObjective, ScenarioCosts); the scenarios' goal-seek records and results are handed the
// model they work on (GoalSeek::ModelScenarioGoalSeekRecords, GoalSeek::ModelScenarioGoalSeekResults).
void ConnectOptimizationData(const Model& model);

}  // namespace Optimization
