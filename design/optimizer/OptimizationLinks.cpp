// The optimization data's side of the model layers' links.
#include "design/optimizer/OptimizationLinks.h"

#include "design/goalseek/CvqkManager.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/CostDataChecks.h"
#include "design/optimizer/GoalSeekScenarioRecords.h"
#include "design/optimizer/RangeSetCosts.h"
#include "design/optimizer/UniquePipeCollection.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionList.h"
#include "files/SettingsRecords.h"
#include "design/optimizer/OptimizationState.h"
#include "model/junctions/JunctionsState.h"

namespace Optimization {

int16_t JunctionConstraintSets::GetConstraintSetIndex(const std::string& name) const {
    return OptimizationOf(model_).JctConstraintMgr.GetConstraintSetIndex(name);
}

bool JunctionConstraintSets::IsRelevantConstraintSet(int16_t setIndex, int16_t jctType) const {
    const CConstraintSet* set = OptimizationOf(model_).JctConstraintMgr.ConstraintSet(setIndex);
    return set != nullptr && OptimizationOf(model_).JctConstraintMgr.IsRelevantConstraintSet(jctType, *set);
}

int32_t ControlRecordObjective::ObjectiveCategory() const { return model_.Files().OptimizationControl.ObjectiveCategory; }

void ScenarioCosts::SetPipeCosts() {
    SOLVMOD::CollectUniquePipes(model_);
    PrepareUniquePipeCosts(model_);
}

void ScenarioCosts::SetJunctionCosts() {
    std::vector<int16_t> order;
    for (int16_t i = 1; i <= model_.JunctionList().NumJcts; ++i) order.push_back(i);
    SOLVMOD::InfoListing unused;  // the findings are a run's business; only the items are wanted here
    CheckJunctionCostData(model_, order, false, unused);
}

void ConnectOptimizationData(const Model& model) {
    // the model's pipes and junctions reach its range sets and constraint sets once its optimization sets are made
    OptimizationOf(model);
    if (!GoalSeek::GoalSeekOf(model).VqkManager) GoalSeek::GoalSeekOf(model).VqkManager = std::make_unique<GoalSeek::CvqkManager>();
}

}  // namespace Optimization
