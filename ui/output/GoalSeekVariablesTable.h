// The "VQK Variables" tab: the core's variables table (solver/results/GoalSeekText.h) laid out in its grid.
#pragma once

#include "solver/results/GoalSeekText.h"
#include "ui/output/OutputForm.h"

#include <vector>

namespace SOLVMOD {

void WriteGoalSeekVariablesTable(OutputForm& form, const std::vector<GoalVariableEntry>& variables,
                                 const GoalVariablesSettings& settings);

}  // namespace SOLVMOD
