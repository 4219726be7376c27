// The Model Data window's view of the model's goal seek variables and goals.
#pragma once

#include "files/Model.h"
#include "ui/modeldata/GoalSeekManager.h"

// Reads the model's goal-seek manager; with none the model has no variables and no goals.
class ModelGoalSeekManager : public GoalSeekManager {
public:
    explicit ModelGoalSeekManager(Model model) : model_(model) {}
    int16_t NumVariables() const override;
    int16_t NumGoals() const override;
    int16_t NumAppliedUniqueVariables(bool recount) override;
    int16_t NumAppliedGoals(bool recount) override;
    // The reference holds until the next call of the same kind: each call copies one record into the view.
    const CvqkVariable& VariableObj(int16_t i) const override;
    const CvqkGoal& GoalObj(int16_t i) const override;
    std::string GetVariableParameterName(int16_t objectType, int16_t parameterType) const override;
    std::string GetGoalParameterName(int16_t kind, int16_t parameterType) const override;

private:
    Model model_;
    // The window's record types differ from the manager's: the views are copies (see VariableObj).
    mutable CvqkVariable variable_;
    mutable CvqkGoal goal_;
};
