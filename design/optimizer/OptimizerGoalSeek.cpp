// The engine's goal seek run: the applied, unlinked variables as scaled design variables written into the
// solve's boundary values, the single failed-solve constraint and the goal errors as objective.
#include "design/optimizer/OptimizerGoalSeek.h"

#include "design/goalseek/CvqkManager.h"
#include "design/goalseek/GoalSeekSolver.h"
#include "design/optimizer/OptimizerEngine.h"
#include "design/optimizer/OptimizerEngineSettings.h"
#include "foundation/NumberFormat.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/SetupNetwork.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Optimization {

namespace {

// Stands in for a bound the user did not set, large enough not to restrict the library.
constexpr double kNoBound = 1e30;
// Bounds at or below this count as unset.
constexpr float kUnsetKind0 = -0.1e30f;

// The junction's current solver input.
double solverInput(const Model& model, const GoalSeek::CvqkVariable& v) {
    double value = 0.0;
    std::string units;
    GoalSeek::ReadVariableInput(model, v, value, units);
    return value;
}

}  // namespace

// Works in two passes: the first numbers the variables that are free to move, the second gives
// linked ones the number of their basis, which may stand later in the list. The arrays are reset
// before the early returns, so a model without goal seek variables ends with none and not with
// those of an earlier run.
void CollectGoalSeekVariables(const Model& model) {
    OptimizerEngineState& e = Engine();
    e.NumDesignVariables = 0;
    e.DesignVariableValue.assign(1, 0.0);
    e.DesignVariableLowerBound.assign(1, 0.0);
    e.DesignVariableUpperBound.assign(1, 0.0);
    e.DesignVariableScale.assign(1, 0.0);
    if (!GoalSeek::GoalSeekOf(model).VqkManager) return;
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(model).VqkManager;
    if (m.NumAppliedUniqueVariables(0) == 0) return;
    const double s = GradientValue(model, 21);
    for (int16_t i = 1; i <= m.NumVariables(); ++i) {
        GoalSeek::CvqkVariable& v = *m.VariableObj(i);
        if (!v.Apply || v.LinkTag != 0) continue;
        ++e.NumDesignVariables;
        // This index is the only tie between the variable and the arrays; ApplyGoalSeekVariables
        // looks its value up by it.
        v.DesignVariableIndex = static_cast<int16_t>(e.NumDesignVariables);
        double lower = v.BoundLower > kUnsetKind0 ? v.BoundLowerSolver : -kNoBound;
        double upper = v.BoundUpper > kUnsetKind0 ? v.BoundUpperSolver : kNoBound;
        double value = solverInput(model, v);
        // Pressures: a negative lower bound becomes 0.
        if (lower < 0.0) lower = 0.0;
        // Scaled by the magnitude of the start: a negative start must not turn the bounds round.
        double scale = 1.0;
        // With s = 1 and a start of 200 the scale is 0.005, so the library sees 1, and an upper
        // bound of 500 becomes 2.5. A start of 0 cannot be divided by and takes s itself.
        if (s > 0.0) scale = value != 0.0 ? s / std::fabs(value) : s;
        value *= scale;
        if (v.BoundLower > kUnsetKind0) lower *= scale;
        // An unset upper bound keeps its 1e30; scaling it by 0.005 would bring it closer for no
        // reason.
        if (v.BoundUpper > kUnsetKind0) upper *= scale;
        // The four arrays grow together, so one index fits them all.
        e.DesignVariableValue.push_back(value);
        e.DesignVariableLowerBound.push_back(lower);
        e.DesignVariableUpperBound.push_back(upper);
        e.DesignVariableScale.push_back(scale);
    }
    // A linked variable follows the last applied, unlinked one of its junction, parameter and type.
    for (int16_t i = 1; i <= m.NumVariables(); ++i) {
        GoalSeek::CvqkVariable& v = *m.VariableObj(i);
        if (!v.Apply || v.LinkTag <= 0) continue;
        for (int16_t k = 1; k <= m.NumVariables(); ++k) {
            const GoalSeek::CvqkVariable& basis = *m.VariableObj(k);
            if (basis.Apply && basis.LinkTag == 0 && basis.ObjectTag == v.LinkTag && basis.ParameterType == v.ParameterType &&
                basis.ObjectType == v.ObjectType)
                v.DesignVariableIndex = basis.DesignVariableIndex;
        }
    }
}

// Undoes the scaling: a library value of 1 with a scale of 0.005 is written as 200. Linked
// variables share their basis's index and so receive the same value.
void ApplyGoalSeekVariables(const SOLVMOD::NetworkRun& run) {
    OptimizerEngineState& e = Engine();
    const Model model = ModelOf(run.net);
    if (!GoalSeek::GoalSeekOf(model).VqkManager || e.NumDesignVariables == 0) return;
    GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(model).VqkManager;
    for (int16_t i = 1; i <= m.NumVariables(); ++i) {
        const GoalSeek::CvqkVariable& v = *m.VariableObj(i);
        // A negative index turns into a huge unsigned number, which the size check below rejects
        // along with 0 and indices past the end.
        const auto d = static_cast<size_t>(v.DesignVariableIndex);
        if (!v.Apply || d < 1 || d >= e.DesignVariableValue.size()) continue;
        GoalSeek::WriteVariableInput(v, e.DesignVariableValue[d] / e.DesignVariableScale[d], run);
    }
}

void EvaluateGoalSeekObjective(const SOLVMOD::NetworkRun& run, bool first) {
    const Model model = ModelOf(run.net);
    OptimizerEngineState& e = Engine();
    double S = 0.0;
    const long weighting = CommonNumbers::RoundToLong(GradientValue(model, 24), true);
    // Clamped before the cast, since 65536 would otherwise wrap to 0 and pick a valid weighting.
    const auto k = static_cast<int16_t>(std::clamp<long>(weighting, std::numeric_limits<int16_t>::min(), std::numeric_limits<int16_t>::max()));
    if (GoalSeek::GoalSeekOf(model).VqkManager) {
        GoalSeek::CvqkManager& m = *GoalSeek::GoalSeekOf(model).VqkManager;
        for (int16_t i = 1; i <= m.NumGoals(); ++i) {
            GoalSeek::CvqkGoal& goal = *m.GoalObj(i);
            if (!goal.Apply) continue;
            // A goal given by a table over time is sought at the time of the step being solved.
            S += GoalError(goal.GetGoalSolverValue(m, m.RunTime, run.net.AnalysisType == 0), GoalSeek::GetCurrentSolverValue(goal, run), goal.GoalWeighting, k);
        }
    }
    // The root of the summed squares: goal errors of 3 and 4 give 5.
    const double R = std::sqrt(std::fabs(S));
    // The scale is fixed at the first evaluation so later trials stay comparable. R = 5 with a
    // desired value of 0.5 gives 10 and an objective of 0.5. A zero R or desired value gives 1,
    // which avoids dividing by zero.
    if (first) {
        const double desired = GradientValue(model, 17);
        const double quotient = desired > 0.0 ? R / desired : 0.0;
        e.ObjectiveScale = quotient > 0.0 ? static_cast<float>(quotient) : 1.0f;
    }
    e.Objective = R / e.ObjectiveScale;
    e.LastObjectiveTotal = R;
    const auto objective = static_cast<float>(e.Objective);
    // The unset mark is far below any real objective, so it has to be tested first or no trial
    // would ever replace it.
    if (e.BestContinuousObjective <= -0.1e30f || objective < e.BestContinuousObjective) e.BestContinuousObjective = objective;
}

// For a goal of 200, a value of 210 and a weight of 2, weighting 0 gives 0.05 squared, 1 gives 10
// squared and 2 gives 0.1 squared. Squaring keeps errors of opposite sign from cancelling.
double GoalError(double goal, double value, double weight, int16_t weighting) {
    double error = 0.0;
    // Goals of magnitude 1 or less use the plain difference, as dividing by a goal near 0 would
    // blow the error up.
    const bool large = std::fabs(goal) > 1.0;
    switch (weighting) {
        case 0: error = large ? (value - goal) / goal : value - goal; break;
        case 1: error = value - goal; break;
        case 2: error = large ? (value - goal) * weight / goal : (value - goal) * weight; break;
        default: return 0.0;
    }
    return error * error;
}

}  // namespace Optimization
