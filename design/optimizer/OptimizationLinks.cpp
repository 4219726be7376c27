// The optimization data's side of the model layers' links.
#include "design/optimizer/OptimizationLinks.h"

#include "design/goalseek/CvqkManager.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/GoalSeekScenarioRecords.h"
#include "files/SettingsRecords.h"

namespace Optimization {

int16_t JunctionConstraintSets::GetConstraintSetIndex(const std::string& name) const {
    return JctConstraintMgr.GetConstraintSetIndex(name);
}

bool JunctionConstraintSets::IsRelevantConstraintSet(int16_t setIndex, int16_t jctType) const {
    const CConstraintSet* set = JctConstraintMgr.ConstraintSet(setIndex);
    return set != nullptr && JctConstraintMgr.IsRelevantConstraintSet(jctType, *set);
}

void GoalSeekReferences::ChangeObjTag(ModelObjectType type, int16_t oldTag, int16_t newTag) {
    if (GoalSeek::VqkManager) GoalSeek::VqkManager->ChangeObjTag(static_cast<int16_t>(type), oldTag, newTag);
}

int32_t ControlRecordObjective::ObjectiveCategory() const { return OptimizationControl.ObjectiveCategory; }

void ConnectOptimizationData() {
    InitializeConstraintManagers();
    if (!GoalSeek::VqkManager) GoalSeek::VqkManager = std::make_unique<GoalSeek::CvqkManager>();
    static JunctionConstraintSets junctionSets;
    static GoalSeekReferences goalSeekReferences;
    static ControlRecordObjective objective;
    Link<JctConstraintManager>::set(&junctionSets);
    Link<GoalSeekTags>::set(&goalSeekReferences);
    Link<OptimizationObjective>::set(&objective);
    static GoalSeek::ModelScenarioGoalSeekRecords scenarioRecords;
    Link<ScenarioGoalSeekRecords>::set(&scenarioRecords);
}

}  // namespace Optimization
