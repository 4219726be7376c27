// The goal seek and control tables of the General section as plain text, built without any window: the "VQK
// Goals" table (each applied goal with the value asked for and reached) and the "VQK Variables" table (each applied
// variable with the junction and parameter it adjusts and the value the solution gave it). The Output window lays
// them out in its grids.
#pragma once

#include "solver/results/OutputTextTable.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

enum class GoalObjectType : int16_t { Pipe = 0, GroupSum = -1, GroupMaxMin = -2 };  // else a junction type code

// One goal as the table shows it; the object texts are resolved by number by the caller (empty when the
// object is missing).
struct GoalTableEntry {
    bool Apply = false;
    bool Differential = false;
    int16_t ObjectType = 0;
    std::string ObjectTypeName;   // "Pipe", the junction type name, "Group Sum" or "Group Max/Min"
    std::string Object1Text;      // "P3  (Main)", "J4  (Tool)" or a group goal's group name
    int16_t Object1Location = 0;  // 0 none, 1 inlet, 2 outlet
    std::string Object2Text;
    int16_t Object2Location = 0;
    std::string ParameterName;
    float GoalValue = 0.0f;
    std::string GoalValueUnits;
    double ActualValue = 0.0;     // reached value in GoalValueUnits at the shown step
    std::string MaxMinObjectText; // group max/min goals: the object that gave the extreme
};

struct GoalTableSettings {
    bool GoalSeekInUse = false;
    bool Rebuild = true;
    int16_t Digits = 4;
    std::string StepTimeText;  // empty in a steady model
};

// The goals table: row 0 the headings, one row per applied goal; the columns of the second object only when a
// goal is differential and that of the group's extreme object only with a group max/min goal. Per column its
// alignment code (1 left, 4 centre, 7 right), per row the goal's position (1-based) in the list. No rows at all
// while goal seek is not in use.
struct GoalSeekTableText {
    OutputTextTable Text;
    std::vector<int> Alignments;
    std::vector<int32_t> RowPositions;
};
GoalSeekTableText BuildGoalSeekGoalsText(const std::vector<GoalTableEntry>& goals, const GoalTableSettings& settings);

struct GoalVariableEntry {
    bool Apply = false;
    std::string JunctionTypeName;
    std::string JunctionText;   // "J4  (Regulator)"
    std::string ParameterName;
    double Value = 0.0;         // in VariableUserUnits, at the shown step
    std::string VariableUserUnits;
};

struct GoalVariablesSettings {
    bool GoalSeekInUse = false;
    bool Build = true;
    int16_t Digits = 4;
    std::string StepTimeText;  // empty in steady state
};

// The variables table: row 0 the headings, one row per applied variable; only the heading row when none is
// applied, no rows at all while goal seek is not in use.
GoalSeekTableText BuildGoalSeekVariablesText(const std::vector<GoalVariableEntry>& variables,
                                             const GoalVariablesSettings& settings);

}  // namespace SOLVMOD
