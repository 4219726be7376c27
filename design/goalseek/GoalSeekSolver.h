// Goal seek for the solver: goals and variables turned into solver terms before a run, the value each goal
// reaches after a solve, the checks of goals and variables against the model, and the reached values after it.
#pragma once

#include "design/goalseek/CvqkManager.h"

#include <string>

class CJctCommon;

namespace SOLVMOD {
struct NetworkRun;
}

namespace GoalSeek {

// Every goal and variable prepared against the model, their problems appended to the text (cleared first); true
// when none.
bool SetupSolver(const Model& model, CvqkManager& manager, std::string& text);
bool SetupGoalSolver(const Model& model, CvqkGoal& goal, std::string& text);
bool SetupVariableSolver(const Model& model, CvqkVariable& variable, std::string& text);
// The applied variables' bounds in solver units.
void SetupBoundsSolver(const Model& model, CvqkManager& manager);
// The goal's value in the run's solution (solver units, or the goal's own units when compared so); 0 when none.
float GetCurrentSolverValue(CvqkGoal& goal, const SOLVMOD::NetworkRun& run);
void InitializeGoals(CvqkManager& manager, const SOLVMOD::NetworkRun& run);
void UpdateFinalValues(CvqkManager& manager, const SOLVMOD::NetworkRun& run);
// True when the value reached meets the goal; otherwise the message says what was reached.
bool CheckGoalResult(const CvqkGoal& goal, std::string& message);
// Goals whose objects in the model cannot give them and variables that their junction cannot vary; true when none.
bool CheckVariablesAndGoals(const Model& model, CvqkManager& manager, std::string& text);
// Whether a run can vary that input of the junction as it is modelled now: its type offers it, the junction's
// models make it an input and the solve takes it between trials. The Manager offers only these.
bool CanVaryInput(const CJctCommon& jct, int16_t parameter);
// The variable's input on its junction in solver units and its units text; false when the junction is missing
// or a run cannot vary that input.
bool ReadVariableInput(const Model& model, const CvqkVariable& variable, double& solverValue, std::string& units);
// Writes a value in solver units into the variable's input and into the run's solve set up from it; false when
// the junction is missing or a run cannot vary that input.
bool WriteVariableInput(const CvqkVariable& variable, double solverValue, const SOLVMOD::NetworkRun& run);
// Every applied variable's junction takes its input from the solver value (reset: puts back what it replaced).
void TransferSolverValuesToUser(const Model& model, CvqkManager& manager, bool reset);

}  // namespace GoalSeek
