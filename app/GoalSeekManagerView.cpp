// The goal-seek manager as the Model Data window lists it.
#include "app/GoalSeekManagerView.h"

#include "design/goalseek/CvqkManager.h"
#include "design/goalseek/GoalSeekParameters.h"
#include "foundation/NumberText.h"

namespace {

// Goal tags are text in the manager but numbers in the window's record, so "4" becomes 4.
int16_t tagNumber(const std::string& tag) { return static_cast<int16_t>(CommonNumbers::ParseInteger(tag)); }

}  // namespace

// The manager is looked up on each call and not kept, so the view follows at once when the model's
// manager is replaced or removed.
int16_t ModelGoalSeekManager::NumVariables() const {
    return GoalSeek::GoalSeekOf(model_).VqkManager ? GoalSeek::GoalSeekOf(model_).VqkManager->NumVariables() : int16_t{0};
}

int16_t ModelGoalSeekManager::NumGoals() const {
    return GoalSeek::GoalSeekOf(model_).VqkManager ? GoalSeek::GoalSeekOf(model_).VqkManager->NumGoals() : int16_t{0};
}

int16_t ModelGoalSeekManager::NumAppliedUniqueVariables(bool recount) {
    // The manager takes the recount flag as a number, with -1 for true and 0 for false.
    return GoalSeek::GoalSeekOf(model_).VqkManager ? GoalSeek::GoalSeekOf(model_).VqkManager->NumAppliedUniqueVariables(recount ? -1 : 0) : int16_t{0};
}

int16_t ModelGoalSeekManager::NumAppliedGoals(bool recount) {
    return GoalSeek::GoalSeekOf(model_).VqkManager ? GoalSeek::GoalSeekOf(model_).VqkManager->NumAppliedGoals(recount ? -1 : 0) : int16_t{0};
}

const CvqkVariable& ModelGoalSeekManager::VariableObj(int16_t i) const {
    // Clearing the record first means that a missing manager or a null look-up yields a default
    // record and not the one left from the previous call.
    variable_ = CvqkVariable{};
    // Unqualified CvqkVariable is the window's type and GoalSeek::CvqkVariable the manager's. The
    // fields are copied one by one, so a field added to both types stays at its default here until
    // it gets a line of its own.
    if (const GoalSeek::CvqkVariable* v = GoalSeek::GoalSeekOf(model_).VqkManager ? GoalSeek::GoalSeekOf(model_).VqkManager->VariableObj(i) : nullptr) {
        variable_.Apply = v->Apply;
        variable_.ObjectTag = v->ObjectTag;
        variable_.ObjectType = v->ObjectType;
        variable_.ParameterType = v->ParameterType;
        variable_.LinkTag = v->LinkTag;
    }
    return variable_;
}

const CvqkGoal& ModelGoalSeekManager::GoalObj(int16_t i) const {
    goal_ = CvqkGoal{};
    // A null here, from no manager or no such goal, skips the copy and leaves the cleared record
    // as the answer.
    if (const GoalSeek::CvqkGoal* g = GoalSeek::GoalSeekOf(model_).VqkManager ? GoalSeek::GoalSeekOf(model_).VqkManager->GoalObj(i) : nullptr) {
        goal_.Apply = g->Apply;
        goal_.Differential = g->Differential;
        goal_.ObjectType = g->ObjectType;
        // A group goal names its group; the window shows groups by their kind only.
        goal_.Object1Tag = g->ObjectType >= 0 ? tagNumber(g->Object1Tag) : int16_t{0};
        goal_.Object1Location = g->Object1Location;
        // The sign of ObjectType decides, as for the first tag: a negative type marks a group,
        // whose tag is never parsed. A group tagged "12 Loop" therefore gives 0, not a number
        // taken from its name.
        goal_.Object2Tag = g->ObjectType >= 0 ? tagNumber(g->Object2Tag) : int16_t{0};
        goal_.Object2Location = g->Object2Location;
        goal_.GroupMaxMinJctType = g->GroupMaxMinJctType;
        goal_.ParameterType = g->ParameterType;
        goal_.GoalOperator = g->GoalOperator;
        goal_.GoalValue = g->GoalValue;
        goal_.GoalValueUnits = g->GoalValueUnits;
    }
    return goal_;
}

std::string ModelGoalSeekManager::GetVariableParameterName(int16_t objectType, int16_t parameterType) const {
    // Parameter names depend only on the two codes, so this works even when the model has no
    // goal-seek manager.
    return Optimization::GetVariableParameterName(objectType, parameterType);
}

std::string ModelGoalSeekManager::GetGoalParameterName(int16_t kind, int16_t parameterType) const {
    return Optimization::GetGoalParameterName(kind, parameterType);
}
