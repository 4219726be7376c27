// Goal seek and control's model: junction inputs that may be varied (variables), results that must reach
// given values (goals) and the goals' value tables over time, with the model file's "[VQK DATA]" section.
// Objects are referred to by number (tag); positions are 1-based.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "files/Model.h"
#include "model/pipes/PipeModelLinks.h"
#include "foundation/CRawDataSet.h"

namespace SOLVMOD {
struct NetworkRun;
}

namespace GoalSeek {

// The unset marker of a bound.
inline constexpr float kUnsetBound = -0.9e30f;
inline constexpr int32_t kLargestID = 2147483647;

// Goal object kinds beside the junction types 1..27 and pipes (0).
inline constexpr int16_t kGroupSumGoal = -1;
inline constexpr int16_t kGroupMaxMinGoal = -2;

class CvqkVariable {
public:
    int32_t VariableID = 0;
    int16_t ObjectType = 0;  // junction type
    int16_t ObjectTag = 0;  // junction number
    int16_t ParameterType = 0;
    int16_t LinkTag = 0;  // 0, or the junction whose variable this one follows
    float BoundLower = kUnsetBound, BoundUpper = kUnsetBound;
    bool Apply = false;
    int16_t ObjectIndex = 0, LinkIndex = 0, DesignVariableIndex = 0;
    // Run time: the bounds in solver units (the kind-3 marker when unset or without units).
    float BoundLowerSolver = kUnsetBound, BoundUpperSolver = kUnsetBound;

    // The input's value the last run or restore left, in solver and in the input's own units.
    float VariableValueSolver() const { return valueSolver_; }
    float VariableValueUser() const { return valueUser_; }
    const std::string& VariableUserUnits() const { return userUnits_; }
    // A run or a restore has given the values above.
    bool HasSolverValue() const { return hasValue_; }
    // Not forced: both values as the junction gives them now. Forced: the solver value given, the user value
    // converted from it into the input's units. Nothing when the junction is not found.
    void SetVariableValueSolver(const Model& model, float value, bool forced);

    // ID, type, tag, parameter, link tag and both bounds.
    std::string BuildData() const;
    // A missing or unreadable field keeps the current value; the bounds start unset.
    void ParseData(const std::string& record);
    // An applied variable's junction (and the junction it follows) by number; 0 when not found or not applied.
    void SetObjectIndices(const Model& model);

private:
    float valueSolver_ = 0.0f, valueUser_ = 0.0f;
    std::string userUnits_ = "None";
    bool hasValue_ = false;
};

class CvqkManager;

class CvqkGoal {
public:
    int32_t GoalID = 0;
    bool Differential = false;
    int16_t ObjectType = 0;
    std::string Object1Tag, Object2Tag;
    int16_t Object1Location = 0, Object2Location = 0;
    int16_t ParameterType = 0;
    int16_t GoalOperator = 2;  // 2 "=", 1 ">=", 3 "<="
    float GoalValue = 0.0f;
    std::string GoalValueUnits = "None";
    std::string TransientTableName = "None";
    float GoalWeighting = 1.0f;
    bool Apply = false;
    int16_t ObjectIndex1 = 0, ObjectIndex2 = 0;
    // A maximum or minimum goal over a group: the junction type the group's junctions share, 0 for pipes, or
    // the negative code of a group that cannot serve; 0 for every other goal.
    int16_t GroupMaxMinJctType = 0;
    // The group member that held the maximum or minimum in the last run.
    int16_t MaxMinObjIndex = 0;
    // Run time: the goal in solver units (or in its own units when compared so), the value at the run's first
    // solve and the value reached, in solver and in the goal's units.
    float GoalValueSolver = 0.0f;
    bool SolveGoalInUserUnits = false;
    float InitialValue = 0.0f;
    float GoalActualSolver = 0.0f, GoalActualUser = 0.0f;

    std::string BuildData() const;
    void ParseData(const std::string& record);
    // No table named: the goal holds one value throughout.
    bool GoalSteady() const { return steady_; }
    // The reached value: the one given when forced, else the run's solution's; in the goal's units too.
    void SetGoalValueSolver(float value, bool forced, const SOLVMOD::NetworkRun& run);
    // The goal in solver units at a time (seconds) of an extended-time run: its table's value there (extrapolated
    // beyond it), or GoalValueSolver for a steady goal, a steady-state run or a table that cannot be found.
    // The goal's tables are its manager's.
    float GetGoalSolverValue(CvqkManager& manager, float time, bool extendedTime) const;
    // An applied goal's objects: junctions or pipes by number, a group by name; 0 when not found or not applied.
    void SetObjectIndices(const Model& model);

private:
    bool steady_ = true;
};

class CvqkManager {
public:
    int16_t NumVariables() const { return static_cast<int16_t>(variables_.size()); }
    int16_t NumGoals() const { return static_cast<int16_t>(goals_.size()); }
    int16_t NumTransientTables() const { return static_cast<int16_t>(tables_.size()); }

    // Nothing outside 1..count.
    CvqkVariable* VariableObj(int16_t i);
    CvqkGoal* GoalObj(int16_t i);
    CRawDataSet* TransientTable(int16_t i);
    // The table of that name; null when none has it.
    CRawDataSet* TransientTableByName(const std::string& name);

    // A new record at the end; its position, 0 when the list is full.
    int16_t AddVariable();
    int16_t AddGoal();
    int16_t AddTransientTable();
    // The last record takes the removed one's place.
    void RemoveVariable(int16_t i);
    void RemoveGoal(int16_t i);
    void RemoveTransientTable(int16_t i);
    // Empties the lists; the ID counters stay.
    void ClearAllData();

    // The next ID, advanced unless it is already the largest.
    int32_t GetNextVaraibleIDToUse();
    int32_t GetNextGoalIDToUse();
    int16_t GetVariableIndexFromID(int32_t id) const;
    int16_t GetGoalIndexFromID(int32_t id) const;

    // Recount with recalc -1; otherwise the counts stored by the last solver set-up.
    int16_t NumAppliedGoals(int16_t recalc) const;
    int16_t NumAppliedVariables(int16_t recalc) const;
    int16_t NumAppliedUniqueVariables(int16_t recalc) const;
    void StoreAppliedCounts(int16_t goals, int16_t variables, int16_t uniqueVariables);

    // The first applied variable on that junction with that parameter (and type); 0 when none.
    int16_t ActiveVariableIndex(int16_t jctType, int16_t jctNumber, int16_t parameter) const;
    int16_t GetVarIndexForJunction(int16_t jctNumber, int16_t parameter) const;

    // The object positions of every record and the workspace marks on the model's objects: an applied variable
    // marks its junction, an applied goal on one junction or pipe marks it (difference and group goals mark
    // nothing).
    void SetObjectIndices(const Model& model);
    // Removes the variables and goals whose objects no scenario has any more (by the scenarios' tag register);
    // goals on groups stay. Without a tag register nothing is removed.
    void ClearAllUnusedTags();

    // Renumbers a pipe (kind 2) or junction (kind 1): goals' object tags, variables' junctions and the link
    // tags that follow the junction.
    void ChangeObjTag(int16_t objectKind, int16_t oldTag, int16_t newTag);

    // The "[VQK DATA]" section, with the blank line before its heading.
    void SaveAllData(std::ostream& file) const;
    // From the section loaded by READMOD.LoadFileSection; replaces the lists. The error text names the last
    // key not found.
    void ReadAllData(std::string& errorText);

    int32_t NextVariableID = 1;
    int32_t NextGoalID = 1;
    // The time (seconds) of the run's step whose goals are sought; 0 in a steady run.
    float RunTime = 0.0f;

private:
    std::vector<std::unique_ptr<CvqkVariable>> variables_;
    std::vector<std::unique_ptr<CvqkGoal>> goals_;
    std::vector<std::unique_ptr<CRawDataSet>> tables_;
    int16_t appliedGoals_ = 0, appliedVariables_ = 0, appliedUniqueVariables_ = 0;
};

// A model's goal-seek data: its manager, made with the model objects and made again empty when the optimization
// data is cleared. A piece of the model (ModelPieces::GoalSeek), made for the model the first time it is asked.
struct GoalSeekModelModuleState final : GoalSeekTags {
    std::unique_ptr<CvqkManager> VqkManager;
    // (junction number, parameter) of the inputs a run's final values replaced, which undo gives back.
    std::set<std::pair<int16_t, int16_t>> ReplacedInputs;
    // The model's pipes and junctions renumbered: the records follow, when there is a manager. The model's lists
    // reach the records through their GoalSeekReferences.
    void ChangeObjTag(ModelObjectType type, int16_t oldTag, int16_t newTag) override;
};
// The model's goal-seek data, made empty for it when first asked.
GoalSeekModelModuleState& GoalSeekOf(const Model& model);

}  // namespace GoalSeek
