// Apply flags of the goal seek records by scenario.
#include "design/optimizer/GoalSeekScenarioRecords.h"

#include "design/goalseek/CvqkManager.h"

namespace GoalSeek {

std::vector<int32_t> ModelScenarioGoalSeekRecords::AppliedVariableIDs() const {
    std::vector<int32_t> ids;
    if (!VqkManager) return ids;
    for (int16_t i = 1; i <= VqkManager->NumVariables(); ++i)
        if (VqkManager->VariableObj(i)->Apply) ids.push_back(VqkManager->VariableObj(i)->VariableID);
    return ids;
}

std::vector<int32_t> ModelScenarioGoalSeekRecords::AppliedGoalIDs() const {
    std::vector<int32_t> ids;
    if (!VqkManager) return ids;
    for (int16_t i = 1; i <= VqkManager->NumGoals(); ++i)
        if (VqkManager->GoalObj(i)->Apply) ids.push_back(VqkManager->GoalObj(i)->GoalID);
    return ids;
}

void ModelScenarioGoalSeekRecords::ApplyRecords(const std::vector<int32_t>& variableIDs,
                                                const std::vector<int32_t>& goalIDs) {
    if (!VqkManager) return;
    for (int16_t i = 1; i <= VqkManager->NumVariables(); ++i) VqkManager->VariableObj(i)->Apply = false;
    for (int16_t i = 1; i <= VqkManager->NumGoals(); ++i) VqkManager->GoalObj(i)->Apply = false;
    for (int32_t id : variableIDs)
        if (CvqkVariable* variable = VqkManager->VariableObj(VqkManager->GetVariableIndexFromID(id)))
            variable->Apply = true;
    for (int32_t id : goalIDs)
        if (CvqkGoal* goal = VqkManager->GoalObj(VqkManager->GetGoalIndexFromID(id))) goal->Apply = true;
}

void ModelScenarioGoalSeekRecords::SetObjectIndices() {
    if (VqkManager) VqkManager->SetObjectIndices();
}

}  // namespace GoalSeek
