// The "VQK Goals" tab: each applied goal of goal seek and control with the value asked for and reached.
#pragma once

#include "ui/output/OutputForm.h"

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

void BuildGoalSeekGoalsTable(OutputForm& form, const std::vector<GoalTableEntry>& goals,
                             const GoalTableSettings& settings);

}  // namespace SOLVMOD
