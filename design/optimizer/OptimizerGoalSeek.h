// The optimizer engine's part of a goal seek run (the engine state is that of OptimizerEngine.h).
#pragma once

#include <cstdint>

namespace SOLVMOD {
struct NetworkRun;
}

namespace Optimization {

// The applied variables' trial values written into the model and the run's solve.
void ApplyGoalSeekVariables(const SOLVMOD::NetworkRun& run);
// The goals' error in the run's solution as the objective.
void EvaluateGoalSeekObjective(const SOLVMOD::NetworkRun& run, bool first);
// The squared error of one goal (goal and value in solver units) by the weighting choice: 0 relative to a goal
// above 1 in size, 1 absolute, 2 weighted; any other choice adds nothing.
double GoalError(double goal, double value, double weight, int16_t weighting);

}  // namespace Optimization
