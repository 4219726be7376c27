// The optimizer engine: the state of one optimization run and the reverse-communication steps that drive the
// continuous optimization library, with the design variables, constraints and objective of each trial.
#pragma once

#include "design/cost/ModelCosts.h"
#include "files/Model.h"
#include "model/pipes/PipeSection.h"
#include "platform/optim/OptimizerLibrary.h"

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace SOLVMOD {
struct NetworkRun;
struct FlowRun;
struct ConnectionRun;
}

namespace Optimization {

// Best values at or below this are unset.
inline constexpr float kUnsetObjective = -0.9e30f;
inline constexpr double kWorstObjective = 1e30;

// Constraint code of the maximum initial cost and the object kinds of the constraint records.
inline constexpr int16_t kInitialCostConstraint = 401;
enum class ConstraintObjectKind : int16_t { InitialCost = -2, Pipe = -1, GeneralJunction = 0, ControlValve = 9, Compressor = 17 };

struct ConstraintRecord {
    int16_t ConstraintObjectIndex = 0;
    int16_t ConstraintCode = 0;
    double ConstraintLimit = 0.0;
    std::string ConstraintLimitUnits;
    int16_t ConstraintObjectKind = 0;
    int16_t ConstraintSetNumber = 0;
    int16_t ConstraintParamNumber = 0;
};

// Everything the engine keeps from the start of a run to the next start or clearing. Arrays are 1-based with a
// scratch element 0, as the library's callers number them.
struct OptimizerEngineState {
    int32_t NumDesignVariables = 0;
    int32_t NumConstraints = 0;
    std::vector<double> DesignVariableValue{0.0};
    std::vector<double> DesignVariableLowerBound{0.0};
    std::vector<double> DesignVariableUpperBound{0.0};
    std::vector<double> ConstraintValue{0.0, 0.0};
    double Objective = 0.0;
    std::array<int32_t, 21> IPRM{};
    std::array<double, 21> RPRM{};
    std::vector<double> WK{0.0};
    std::vector<int32_t> IWK{0};
    int32_t NRWK = 0;
    int32_t NRIWK = 0;
    int32_t LibraryMethod = 0;
    int32_t IPRINT = 0;
    int32_t MinMax = 0;
    std::array<int32_t, 8> OptimizerControlArray{};  // 1..7
    std::array<int32_t, 21> InitialIPRM{}, PhaseIPRM{};
    std::array<double, 21> InitialRPRM{}, PhaseRPRM{};
    bool OptimizerOutputRedirected = false;
    std::string OptimizerOutputPath;
    int16_t SavedMethod = 0;
    int32_t IterationDesignCount = 0;
    int16_t PenaltyDiscretePhase = 0;
    bool GeneticSolveFailed = false;
    std::vector<double> GradientBaseConstraints{0.0};
    platform::optim::GradientState GradientState;
    // Run-time fields of the optimization record kept here: the objective's divisor and the iteration mark.
    float ObjectiveScale = 1.0f;
    bool DiscreteDesignFlag = false;

    // Design variables.
    std::vector<int16_t> DesignVariablePipe{0};
    std::vector<int16_t> PipeLinkBasis{0};
    // The duct sides a pipe's range set lists only once: fixed at that size in every trial (pipe index, size).
    std::vector<std::pair<int16_t, PipeTrialSize>> FixedDuctSides;
    int16_t NumDiscreteDesignVariables = 0;
    std::vector<double> DesignVariableScale{0.0};
    float MaxSizeIncreaseFraction = -1.0f;
    float MaxSizeDecreaseFraction = -1.0f;

    // Constraints and the last solve's failure code (0 a good solve).
    std::vector<ConstraintRecord> Constraints{ConstraintRecord{}, ConstraintRecord{}};
    int16_t SolveFailureCode = 0;

    // Objectives.
    float BestContinuousObjective = kUnsetObjective;
    float BestDiscreteObjective = kUnsetObjective;
    double ContinuousObjective = 0.0;
    double LastObjectiveTotal = 0.0;  // unscaled, unsigned total of the last evaluation

    platform::optim::OptimizerLibrary Library;
};

OptimizerEngineState& Engine();

// Start, steps and end of a run.
void InitOptimizer(const Model& model);
// The start of a goal seek run: the applied, unlinked goal seek variables as design variables.
void InitOptimizerGoalSeek(const Model& model);
// One reverse-communication step; returns the run status it sets (0, or -101..-104).
int16_t StepContinuousOptimizer(const Model& model, int32_t& IGOTO, bool& GradientMode);
void CloseOptimizerOutput(const Model& model);
void ClearOptimizerArrays();
int32_t GetNumDesignVariables();
int32_t GetNumConstraints();
int32_t GetDiscreteDesignCount();
bool IsGeneticMethod(const Model& model);
bool IsGeneticStartContinuous(const Model& model);
bool ShouldAbortOptimization();
// After each library step: the iteration mark and the library's error code as a run status.
int16_t IterationBookkeeping();
// Method actually used by the run and the library's code for it.
int32_t LibraryMethodFor(int16_t method);

// Design variables.
void CollectDesignVariables(const Model& model);
void CollectGoalSeekVariables(const Model& model);
// The trial's sizes into the run's pipe sections (goal seek: its values into the model and the run's solve).
void ApplyDesignVariables(const SOLVMOD::NetworkRun& run);
// The fixed duct sides into the run's sections, as the starting design has them.
void ApplyFixedDuctSides(const Model& model, const SOLVMOD::FlowRun& run);
bool AreSizesDiscrete(const Model& model, int16_t n);
struct DiscreteClass {
    bool onList = false;
    double nextAbove = -1.0;
    double nextBelow = -1.0;
};
DiscreteClass ClassifyDiscreteValue(const Model& model, int32_t i, double value);
void LimitDesignVariableChange(const Model& model, const std::vector<double>& before);

// Constraints.
void CollectConstraints(const Model& model);
// The value of one constraint in the run's solution: g (withG) or the measured value; status 0 satisfied,
// 1 active, 2 violated. design: the trial design the initial cost constraint prices (by default the pipes as the
// model holds them), with the solved values of the run handed unless it names its own.
double CalcConstraintValue(const SOLVMOD::NetworkRun& run, int16_t code, int16_t objectIndex, double limit,
                           const std::string& units, bool withG, int16_t& status, bool pad, const CostedDesign& design = {});
// g of a measured value against its limit (above 0 violated) and its status: 0 satisfied, 1 active, 2 violated.
double ConstraintG(double measured, double limit, bool minimum);
int16_t ConstraintStatus(const Model& model, double g, bool pad);
// Every constraint's value in the trial the run solved; in the continuous phase of a discrete optimization the
// objects keep their statuses.
void EvaluateConstraints(const SOLVMOD::ConnectionRun& run);
bool IsDesignInfeasible(const Model& model, float& largest, bool pad);
float GetViolatedConstraintTolerance(const Model& model, bool pad);
float GetActiveConstraintTolerance(const Model& model);
// The initial cost (material and installation) of the run's model: the design handed, priced with the solved
// values it names, else with those of the run handed.
double CalcInitialCost(const SOLVMOD::NetworkRun& run, CostedDesign design = {});

// Objective.
// The objective of the trial the run solved (a goal seek's from the goals' values in its solution), priced in the
// run's phase.
void EvaluateObjective(const SOLVMOD::ConnectionRun& run, bool first);
void ResetBestObjective();
void ScaleObjectiveConvergence(const Model& model);

}  // namespace Optimization
