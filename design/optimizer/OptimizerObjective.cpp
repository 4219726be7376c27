// The objective of an optimization run: the model's total of the objective's cost types, scaled once per run and
// signed for the library, and the best feasible totals of the run.
#include "design/optimizer/OptimizerEngine.h"

#include "design/cost/ModelCosts.h"
#include "design/cost/SolvedCostValues.h"
#include "design/optimizer/OptimizerDiscrete.h"
#include "design/optimizer/OptimizerEngineSettings.h"
#include "files/SettingsRecords.h"
#include "design/optimizer/OptimizerGoalSeek.h"
#include "design/optimizer/OptimizationState.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunState.h"
#include "solver/setup/SetupNetwork.h"

#include <algorithm>

namespace Optimization {

namespace {

bool unset(float value) { return value <= -0.1e30f; }

}  // namespace

void ResetBestObjective() {
    OptimizerEngineState& e = Engine();
    if (OptimizationState().GoalSeekRunMode) {
        e.BestContinuousObjective = 0.9e30f;
        return;
    }
    e.BestContinuousObjective = kUnsetObjective;
    e.BestDiscreteObjective = kUnsetObjective;
}

void EvaluateObjective(const SOLVMOD::ConnectionRun& run, bool first) {
    const Model model = ModelOf(run.net);
    OptimizerEngineState& e = Engine();
    if (OptimizationState().GoalSeekRunMode) {
        EvaluateGoalSeekObjective(run, first);
        return;
    }
    const OptimizationControlRecord& r = RunRecord(model);
    if (r.Level == 0) return;
    // A failed design gets the worst objective for a library that minimises what it is handed: +1e30 also when
    // maximising, since the objective handed over is already signed (-1e30 would be the best value of all).
    if (e.GeneticSolveFailed) {
        e.Objective = kWorstObjective;
        e.GeneticSolveFailed = false;
        return;
    }
    if (e.SolveFailureCode != 0) {
        e.Objective = kWorstObjective;
        return;
    }
    const bool continuous = run.driver.Phase == SOLVMOD::RunPhaseCode::ContinuousOptimization;
    const SolvedCostValues solved(run);
    const double c = CalcModelCosts(model, CostTypeList(r.NumObjectiveCostTypes, r.ObjectiveCostTypes.data()), false,
                                    false, CostedDesign{&run.flow.Sections, continuous, &solved});
    e.LastObjectiveTotal = c;
    if (first) {
        const double desired = GradientValue(model, 17);
        e.ObjectiveScale = desired > 0.0 && c > desired && r.Method != 5 ? static_cast<float>(c / desired) : 1.0f;
    }
    e.Objective = (r.MinMaxFlag == 1 ? -c : c) / static_cast<double>(e.ObjectiveScale);

    float largest = 0.0f;
    if (IsDesignInfeasible(model, largest, true)) return;
    const bool maximizing = r.MinMaxFlag == 1;
    const auto cost = static_cast<float>(c);
    const bool continuousPhase = (r.Level == 4 && r.Method == 4) ||
                                 (e.ContinuousObjective == 0.0 && (r.Method < 4 || (r.Method >= 6 && r.Method <= 9))) ||
                                 (r.Level == 5 && r.Method == 4 && e.PenaltyDiscretePhase < 2);
    if (continuousPhase) {
        if (unset(e.BestContinuousObjective)) e.BestContinuousObjective = cost;
        else e.BestContinuousObjective = maximizing ? std::max(e.BestContinuousObjective, cost) : std::min(e.BestContinuousObjective, cost);
        return;
    }
    if (AreSizesDiscrete(model, 0)) {
        const bool better = unset(e.BestDiscreteObjective) || (maximizing ? cost > e.BestDiscreteObjective : cost < e.BestDiscreteObjective);
        if (better) {
            e.BestDiscreteObjective = cost;
            RecordBestDiscreteDesign(model);
        }
    }
}

void ScaleObjectiveConvergence(const Model& model) {
    OptimizerEngineState& e = Engine();
    const double absolute = GradientValue(model, 7);
    if (absolute <= 0.0) return;
    // A failed initial design leaves the worst objective: the entered convergence stands, since 1e30 times it
    // would let the library stop at once and call that success.
    if (e.Objective >= kWorstObjective) return;
    e.RPRM[3] = absolute * e.Objective;
    e.RPRM[12] = e.RPRM[3];
}

}  // namespace Optimization
