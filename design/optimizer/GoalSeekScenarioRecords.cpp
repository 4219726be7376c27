// Apply flags of the goal seek records by scenario.
#include "design/optimizer/GoalSeekScenarioRecords.h"

#include "design/goalseek/CvqkManager.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "model/junctions/JunctionList.h"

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

namespace {

constexpr int32_t kInputValue = 2;

std::string number(float value) { return CommonNumbers::NumberToFileText(CommonNumbers::textOfSingle(value)); }

std::string field(const std::string& entry, int32_t n) { return CommonStrings::GetListPart(n, entry, 0); }

CJctCommon* junctionOf(const CvqkVariable& variable) {
    return JunctionAt(WORKMOD::GetJctIndexByNumber(variable.ObjectTag));
}

}  // namespace

std::vector<std::string> ModelScenarioGoalSeekResults::VariableEntries() const {
    std::vector<std::string> entries;
    if (!VqkManager) return entries;
    for (int16_t i = 1; i <= VqkManager->NumVariables(); ++i) {
        const CvqkVariable& variable = *VqkManager->VariableObj(i);
        float solverValue = 0.0f;
        if (CJctCommon* jct = variable.Apply ? junctionOf(variable) : nullptr) {
            std::string units;
            jct->GetSolverValueInUserUnits(kInputValue, variable.ParameterType, units, solverValue);
        }
        entries.push_back(std::to_string(variable.VariableID) + "," + number(solverValue));
    }
    return entries;
}

std::vector<std::string> ModelScenarioGoalSeekResults::GoalEntries() const {
    std::vector<std::string> entries;
    if (!VqkManager) return entries;
    for (int16_t i = 1; i <= VqkManager->NumGoals(); ++i) {
        const CvqkGoal& goal = *VqkManager->GoalObj(i);
        entries.push_back(std::to_string(goal.GoalID) + "," + number(goal.GoalValue) + "," +
                          std::to_string(goal.MaxMinObjIndex));
    }
    return entries;
}

void ModelScenarioGoalSeekResults::UnarchiveVariable(const std::string& entry) {
    if (!VqkManager) return;
    CvqkVariable* variable =
        VqkManager->VariableObj(VqkManager->GetVariableIndexFromID(CommonNumbers::ParseLong(field(entry, 1))));
    if (variable == nullptr || !variable->Apply) return;
    if (CJctCommon* jct = junctionOf(*variable))
        jct->TransferYVRAndVQKValuesToSolver(kInputValue, variable->ParameterType,
                                             CommonNumbers::ParseSingle(field(entry, 2), true));
}

void ModelScenarioGoalSeekResults::UnarchiveGoal(const std::string& entry) {
    if (!VqkManager) return;
    CvqkGoal* goal = VqkManager->GoalObj(VqkManager->GetGoalIndexFromID(CommonNumbers::ParseLong(field(entry, 1))));
    if (goal != nullptr && goal->Apply) goal->MaxMinObjIndex = CommonNumbers::ParseInteger(field(entry, 3));
}

}  // namespace GoalSeek
