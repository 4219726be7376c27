// The "VQK Goals" tab: the core's goals table (solver/results/GoalSeekText.h) laid out in its grid.
#pragma once

#include "solver/results/GoalSeekText.h"
#include "ui/output/OutputForm.h"

#include <vector>

namespace SOLVMOD {

void BuildGoalSeekGoalsTable(OutputForm& form, const std::vector<GoalTableEntry>& goals,
                             const GoalTableSettings& settings);

}  // namespace SOLVMOD
