// The "VQK Variables" tab: each applied goal seek variable with the junction and parameter it adjusts and
// the value the solution gave it.
#pragma once

#include "ui/output/OutputForm.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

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

void WriteGoalSeekVariablesTable(OutputForm& form, const std::vector<GoalVariableEntry>& variables,
                                 const GoalVariablesSettings& settings);

}  // namespace SOLVMOD
