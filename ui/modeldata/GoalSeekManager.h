// What the Model Data window reads of goal seek and control: the variables and goals with their parameter names.
// The manager lives with goal seek itself; the window asks it through Link<GoalSeekManager>, and without one it
// lists no variable and no goal.
#pragma once

#include <cstdint>
#include <string>

struct CvqkVariable {
    bool Apply = false;
    int16_t ObjectTag = 0;  // junction number
    int16_t ObjectType = 0;
    int16_t ParameterType = 0;
    int16_t LinkTag = 0;  // number of a linked junction, below 1 for none
};

// Object types of a goal: a pipe, a junction type code (above 0), or a group.
enum class GoalObjectKind : int16_t { GroupMaxMin = -2, GroupSum = -1, Pipe = 0 };
// Operators of a goal: the value is reached at, above or below.
enum class GoalOperatorCode : int16_t { AtLeast = 1, Equal = 2, AtMost = 3 };

struct CvqkGoal {
    bool Apply = false;
    bool Differential = false;
    int16_t ObjectType = 0;
    int16_t Object1Tag = 0;
    int16_t Object1Location = 0;  // 0 none, 1 inlet, 2 outlet
    int16_t Object2Tag = 0;
    int16_t Object2Location = 0;
    int16_t GroupMaxMinJctType = 0;
    int16_t ParameterType = 0;
    int16_t GoalOperator = 0;
    float GoalValue = 0.0f;
    std::string GoalValueUnits;
};

class GoalSeekManager {
public:
    virtual ~GoalSeekManager() = default;
    virtual int16_t NumVariables() const = 0;
    virtual int16_t NumGoals() const = 0;
    // Applied variables counted once per object and parameter; recount asks for a fresh count.
    virtual int16_t NumAppliedUniqueVariables(bool recount) = 0;
    virtual int16_t NumAppliedGoals(bool recount) = 0;
    // 1..NumVariables and 1..NumGoals.
    virtual const CvqkVariable& VariableObj(int16_t i) const = 0;
    virtual const CvqkGoal& GoalObj(int16_t i) const = 0;
    virtual std::string GetVariableParameterName(int16_t objectType, int16_t parameterType) const = 0;
    virtual std::string GetGoalParameterName(int16_t kind, int16_t parameterType) const = 0;
};
