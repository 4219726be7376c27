// Apply flags of the goal seek records by scenario.
#include "design/optimizer/GoalSeekScenarioRecords.h"

#include "design/goalseek/CvqkManager.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunServices.h"
#include "solver/run/RunState.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"

namespace GoalSeek {

// Carries goal seek state between a model's manager and its scenarios in two forms: lists of the
// IDs whose Apply flag is set, and comma-separated result entries. Records are stored by ID and
// looked up again by ID, so a stored list or entry does not depend on a record's position in the
// manager. The restoring calls skip records whose Apply flag is off, so a scenario's flags have to
// be in place through ApplyRecords before its result entries are read back. Positions in the
// manager run from 1 up to and including the count.
std::vector<int32_t> ModelScenarioGoalSeekRecords::AppliedVariableIDs(const Model& model) const {
    std::vector<int32_t> ids;
    if (!GoalSeekOf(model).VqkManager) return ids;
    for (int16_t i = 1; i <= GoalSeekOf(model).VqkManager->NumVariables(); ++i)
        if (GoalSeekOf(model).VqkManager->VariableObj(i)->Apply) ids.push_back(GoalSeekOf(model).VqkManager->VariableObj(i)->VariableID);
    return ids;
}

std::vector<int32_t> ModelScenarioGoalSeekRecords::AppliedGoalIDs(const Model& model) const {
    std::vector<int32_t> ids;
    if (!GoalSeekOf(model).VqkManager) return ids;
    for (int16_t i = 1; i <= GoalSeekOf(model).VqkManager->NumGoals(); ++i)
        if (GoalSeekOf(model).VqkManager->GoalObj(i)->Apply) ids.push_back(GoalSeekOf(model).VqkManager->GoalObj(i)->GoalID);
    return ids;
}

// Replaces the whole selection instead of adding to it: with variables 3 and 5 applied and a list
// of only 3, variable 5 ends switched off. Two empty lists switch everything off.
void ModelScenarioGoalSeekRecords::ApplyRecords(const Model& model, const std::vector<int32_t>& variableIDs,
                                                const std::vector<int32_t>& goalIDs) {
    if (!GoalSeekOf(model).VqkManager) return;
    // Both kinds are cleared before any ID is set, since a later clear would wipe flags just taken
    // from the lists.
    for (int16_t i = 1; i <= GoalSeekOf(model).VqkManager->NumVariables(); ++i) GoalSeekOf(model).VqkManager->VariableObj(i)->Apply = false;
    for (int16_t i = 1; i <= GoalSeekOf(model).VqkManager->NumGoals(); ++i) GoalSeekOf(model).VqkManager->GoalObj(i)->Apply = false;
    // An ID for which the lookup yields no record is passed over, and the remaining IDs still
    // apply.
    for (int32_t id : variableIDs)
        if (CvqkVariable* variable = GoalSeekOf(model).VqkManager->VariableObj(GoalSeekOf(model).VqkManager->GetVariableIndexFromID(id)))
            variable->Apply = true;
    for (int32_t id : goalIDs)
        if (CvqkGoal* goal = GoalSeekOf(model).VqkManager->GoalObj(GoalSeekOf(model).VqkManager->GetGoalIndexFromID(id))) goal->Apply = true;
}

void ModelScenarioGoalSeekRecords::SetObjectIndices(const Model& model) {
    if (GoalSeekOf(model).VqkManager) GoalSeekOf(model).VqkManager->SetObjectIndices(model);
}

namespace {

constexpr int32_t kInputValue = 2;

std::string number(float value) { return CommonNumbers::NumberToFileText(CommonNumbers::textOfSingle(value)); }

// Parts count from 1, so part 1 of an entry is the ID.
std::string field(const std::string& entry, int32_t n) { return CommonStrings::GetListPart(n, entry, 0); }

}  // namespace

// Writes an entry for every variable, applied or not; the choice by Apply falls to
// UnarchiveVariable. The field order here must match the part numbers read there.
std::vector<std::string> ModelScenarioGoalSeekResults::VariableEntries(const Model& model) const {
    std::vector<std::string> entries;
    CvqkManager* manager = GoalSeekOf(model).VqkManager.get();
    if (!manager) return entries;
    for (int16_t i = 1; i <= manager->NumVariables(); ++i) {
        const CvqkVariable& variable = *manager->VariableObj(i);
        entries.push_back(std::to_string(variable.VariableID) + "," + number(variable.VariableValueSolver()));
    }
    return entries;
}

// The ID, target and member go out as parts 1, 2 and 3, and UnarchiveGoal reads them by those
// numbers.
std::vector<std::string> ModelScenarioGoalSeekResults::GoalEntries(const Model& model) const {
    std::vector<std::string> entries;
    CvqkManager* manager = GoalSeekOf(model).VqkManager.get();
    if (!manager) return entries;
    for (int16_t i = 1; i <= manager->NumGoals(); ++i) {
        const CvqkGoal& goal = *manager->GoalObj(i);
        entries.push_back(std::to_string(goal.GoalID) + "," + number(goal.GoalValueSolver) + "," +
                          std::to_string(goal.MaxMinObjIndex));
    }
    return entries;
}

void ModelScenarioGoalSeekResults::UnarchiveVariable(const SOLVMOD::ConnectionRun& run, const std::string& entry) {
    const Model model = ModelOf(run.net);
    CvqkManager* manager = GoalSeekOf(model).VqkManager.get();
    if (!manager) return;
    CvqkVariable* variable = manager->VariableObj(manager->GetVariableIndexFromID(CommonNumbers::ParseLong(field(entry, 1))));
    // A variable that has since been removed or switched off keeps its present value, and its
    // junction is left alone.
    if (variable == nullptr || !variable->Apply) return;
    const float value = CommonNumbers::ParseSingle(field(entry, 2), true);
    // The index is looked up afresh before its use below to find the junction and its solve data.
    variable->SetObjectIndices(model);
    // Comes before the junction test, so the record takes the restored value even when no junction
    // is found.
    variable->SetVariableValueSolver(model, value, true);
    CJctCommon* jct = model.JunctionAt(variable->ObjectIndex);
    if (jct == nullptr) return;
    // The junction's own input has to change first, because the solve data are reapplied from the
    // junction afterwards.
    jct->TransferYVRAndVQKValuesToSolver(kInputValue, variable->ParameterType, value);
    // The junction's solve data in the run whose results are restored follow the restored input, without
    // refreshing the model status.
    if (SOLVMOD::NetworkSolver* solver = Link<SOLVMOD::NetworkSolver>::get())
        solver->ReapplyJunctionData(run, variable->ObjectIndex, false, true);
}

// Part 2, the target, is not read back: the goal's target stays as the model has it.
void ModelScenarioGoalSeekResults::UnarchiveGoal(const SOLVMOD::ConnectionRun& run, const std::string& entry) {
    const Model model = ModelOf(run.net);
    CvqkManager* manager = GoalSeekOf(model).VqkManager.get();
    if (!manager) return;
    CvqkGoal* goal = manager->GoalObj(manager->GetGoalIndexFromID(CommonNumbers::ParseLong(field(entry, 1))));
    if (goal == nullptr || !goal->Apply) return;
    // The goal's objects are looked up before its reached value is read from the run's results.
    goal->SetObjectIndices(model);
    goal->MaxMinObjIndex = CommonNumbers::ParseInteger(field(entry, 3));
    // The reached value from the restored results of the run handed.
    goal->SetGoalValueSolver(0.0f, false, run);
}

}  // namespace GoalSeek
