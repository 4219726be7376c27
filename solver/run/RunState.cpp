// The owner of what a run writes.
#include "solver/run/RunState.h"

#include "solver/run/ModelConnectionRecord.h"
#include "solver/run/RunPreparation.h"

#include "solver/flow/FlowSolverData.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/JunctionLossTables.h"
#include "solver/setup/ModelRunSetup.h"
#include "solver/setup/RunReport.h"
#include "solver/setup/SetupNetwork.h"

#include <utility>

namespace SOLVMOD {

namespace {

// Holds one part of the state and keeps it current for its own life.
template <class T>
struct CurrentPart {
    T part;
    T* previous = RunPart<T>::point(&part);
    CurrentPart() = default;
    CurrentPart(const CurrentPart&) = delete;
    CurrentPart& operator=(const CurrentPart&) = delete;
    ~CurrentPart() { RunPart<T>::point(previous); }
};

std::unique_ptr<RunState>& currentRun() {
    static std::unique_ptr<RunState> run;
    return run;
}

// The flow part of a trial: fresh, with what passes from the trial before moved in.
FlowSolverData flowForTrial(FlowSolverData&& before) {
    FlowSolverData trial;
    trial.FluidComponentData = std::move(before.FluidComponentData);
    trial.Pipes = std::move(before.Pipes);
    trial.PipeLossFactors = std::move(before.PipeLossFactors);
    trial.Settings = std::move(before.Settings);
    trial.PipeSectionResults = std::move(before.PipeSectionResults);
    trial.PipeSectionCount = std::move(before.PipeSectionCount);
    trial.JunctionNumbers = std::move(before.JunctionNumbers);
    trial.upperTemperature = before.upperTemperature;
    trial.lowerTemperature = before.lowerTemperature;
    trial.upperPressure = before.upperPressure;
    trial.lowerPressure = before.lowerPressure;
    trial.rangeCheckOn = before.rangeCheckOn;
    trial.propertyCalls = before.propertyCalls;
    return trial;
}

// The network solve's part of a trial: fresh, with what passes from the trial before moved in.
NetworkSolveData solveForTrial(NetworkSolveData&& before) {
    NetworkSolveData trial;
    trial.Jcts = std::move(before.Jcts);
    trial.Settings = std::move(before.Settings);
    trial.PresAbsTolSolver = before.PresAbsTolSolver;
    trial.PresRelTolSolver = before.PresRelTolSolver;
    trial.FlowAbsTolSolver = before.FlowAbsTolSolver;
    trial.FlowRelTolSolver = before.FlowRelTolSolver;
    trial.EnthAbsTolSolver = before.EnthAbsTolSolver;
    trial.EnthRelTolSolver = before.EnthRelTolSolver;
    trial.ConsAbsTolSolver = before.ConsAbsTolSolver;
    trial.ConsRelTolSolver = before.ConsRelTolSolver;
    trial.PresAbsDisplayFactor = before.PresAbsDisplayFactor;
    trial.FlowAbsDisplayFactor = before.FlowAbsDisplayFactor;
    trial.EnthAbsDisplayFactor = before.EnthAbsDisplayFactor;
    trial.PresRelaxSolver = before.PresRelaxSolver;
    trial.FlowRelaxSolver = before.FlowRelaxSolver;
    trial.RelaxFixed = before.RelaxFixed;
    trial.SolverMaxIterations = before.SolverMaxIterations;
    trial.TotalIterations = before.TotalIterations;
    trial.TotalPressureIterations = before.TotalPressureIterations;
    trial.TotalEnergyIterations = before.TotalEnergyIterations;
    trial.TotalConcIterations = before.TotalConcIterations;
    // The user's method, which the run puts back at its end when a solve switched to the lumped method.
    trial.SavedSolutionMethod = before.SavedSolutionMethod;
    trial.SpecialStatesPossible = before.SpecialStatesPossible;
    trial.AllowValveStateChanges = before.AllowValveStateChanges;
    trial.CheckRelaxResistance = before.CheckRelaxResistance;
    trial.ResistanceTol = before.ResistanceTol;
    trial.OptimizerPhase = before.OptimizerPhase;
    trial.OptimizerIteration = before.OptimizerIteration;
    trial.OptimizationType = before.OptimizationType;
    trial.OptimizationMethod = before.OptimizationMethod;
    trial.GoalSeekInUse = before.GoalSeekInUse;
    trial.MinLegFlow = before.MinLegFlow;
    trial.AllPipesIsothermal = before.AllPipesIsothermal;
    trial.MinPressureSolver = before.MinPressureSolver;
    trial.IterationHistory = std::move(before.IterationHistory);
    trial.IterationHistoryIndex = before.IterationHistoryIndex;
    trial.RelaxationCaption = std::move(before.RelaxationCaption);
    trial.ClosedEndPressureDiff = std::move(before.ClosedEndPressureDiff);
    // The matrix pattern is keyed by the leg structure, so a trial with other legs analyses its own.
    trial.Pattern = std::move(before.Pattern);
    trial.DiagonalSlot = std::move(before.DiagonalSlot);
    trial.PatternKey = before.PatternKey;
    trial.PatternValid = before.PatternValid;
    trial.PatternAnalyses = before.PatternAnalyses;
    trial.SparsePatternReuses = before.SparsePatternReuses;
    trial.SparseFromEquations = before.SparseFromEquations;
    return trial;
}

}  // namespace

void StartTrialState() {
    // The parts a trial carries whole (set-up, tables, records, report) stay as they are; the two solve parts are
    // made anew around what passes, by moving, so a trial of a large network copies none of its tables.
    Flow() = flowForTrial(std::move(Flow()));
    NetSolve() = solveForTrial(std::move(NetSolve()));
    RunPart<IterationDisplayState>::current() = IterationDisplayState{};
    RunPart<PipeEndLossValues>::current() = PipeEndLossValues{};
}

struct RunState::Parts {
    CurrentPart<SetupNetwork> network;
    CurrentPart<FlowSolverData> flow;
    CurrentPart<NetworkSolveData> solve;
    CurrentPart<JunctionLossData> losses;
    CurrentPart<JunctionSolverTables> tables;
    CurrentPart<SolverHandOverState> handOver;
    CurrentPart<SolverConstants> constants;
    CurrentPart<RunReportRecord> report;
    CurrentPart<IterationDisplayState> progress;
    CurrentPart<RunDriverRecord> driver;
    CurrentPart<ModelConnectionRecord> connection;
    CurrentPart<StepJunctionsRecord> stepJunctions;
    CurrentPart<PipeEndLossValues> pipeEndLosses;
    CurrentPart<ObjectNumberOrder> numberOrder;
};

RunState::RunState() : parts_(std::make_unique<Parts>()) {}

RunState::~RunState() = default;

void StartRunState() {
    std::unique_ptr<RunState>& run = currentRun();
    // The old state goes first: its parts hand their accessors back before the new ones take them, and its
    // memory is free before the new run allocates.
    run.reset();
    run = std::make_unique<RunState>();
}

}  // namespace SOLVMOD
