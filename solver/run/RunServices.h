// What the run driver asks of the layers around it. Each is registered through Link<…>: the network solve and
// the model set-up, the per-step junction updates of an extended-time run, the scenario's results file, goal
// seek, and the shell (model name, Save As, results clearing, output). A missing network solver fails the
// run with "General error."; the others have documented fallbacks.
#pragma once

#include "platform/Link.h"
#include "solver/run/PreRunChecks.h"

#include <cstdint>
#include <string>
#include <vector>

class Model;

namespace SOLVMOD {

// Settings read at the start of every driver call.
struct RunSettings {
    float StartTime = 0.0f;  // seconds
    float TimeStep = 0.0f;   // seconds
    int32_t NumberOfTimeSteps = 0;
    int32_t OutputFrequency = 1;
    bool TankIteration = false;
    int32_t MaxPassesPerStep = 10000;
    // 0 do not optimize, 2 calculate costs only, 4 continuous, 5 discrete.
    int16_t OptimizationType = 0;
    int16_t NumObjectiveCostTypes = 0;
    // Optimization method 1..9: 4 the Modern Penalty Method, 5..9 the genetic variants (6..9 start from a
    // continuous solution).
    int16_t OptimizationMethod = 1;
    // Goal seek and control is used by the model.
    bool GoalSeekUsed = false;
    bool AutoTransferResults = false;
    bool OutputToPrinter = false;
    bool OutputToFile = false;
    int16_t KeepIterationHistory = 0;
};

// A run-time error raised inside a service; the driver takes it as a positive status.
struct RunTimeError {
    int16_t Number = 0;
};

// The parts of a run the network solve and the junction updates work on (solver/run/ModelConnectionRecord.h).
struct ConnectionRun;
struct StepJunctionsRun;
struct SolvedRun;
struct NetworkRun;

// The network solve and the run set-up of the model. Every call that reads or writes a run is handed that run's
// parts, so the service keeps no run of its own and two runs can be solved side by side.
class NetworkSolver {
public:
    virtual ~NetworkSolver() = default;
    virtual RunSettings ReadRunSettings(const Model& model) = 0;
    // The model as the pre-run checks read it.
    virtual RunCheckModel CheckData(const Model& model) = 0;
    // The model's settings outside the ranges their fields can take, one line each naming the field, the value and
    // the range; nothing is set up for a run while there is one.
    virtual std::vector<std::string> SettingsProblems(const Model&) { return {}; }
    virtual void SetGravitationalConstant(const ConnectionRun& run) = 0;
    // kind 1 steady state, 0 extended time.
    virtual void SetupInitialSolverData(const ConnectionRun& run, int16_t kind, bool clearMessages) = 0;
    // Connections, inputs, compressor control, model and junction status; the status (-5 on failure).
    virtual int16_t SetupModel(const ConnectionRun& run, bool showSummary) = 0;
    // False when the check showed its own message and the run must stop quietly.
    virtual bool CheckReliefValvePaths(const ConnectionRun& run, bool showMessages) = 0;
    virtual bool CheckUndefinedPressures(const ConnectionRun& run, bool interactive) = 0;
    // The status of the initialisation ("Initializing model...").
    virtual int16_t InitializeModel(const ConnectionRun& run, bool showMessages) = 0;
    // Leg types, flow groups, matrix junctions without an equation dropped, concentration balance decided,
    // fixed-flow groups.
    virtual void SetupLegs(const ConnectionRun& run) = 0;
    virtual void RebuildLegs(const ConnectionRun& run) = 0;
    // The pipe and junction indexes sorted by number, for the optimizer's listings.
    virtual void SortObjectIndicesByNumber(const ConnectionRun& run) = 0;
    virtual void ClearRunData(const ConnectionRun& run) = 0;
    virtual void ResetValveStates(const ConnectionRun& run, bool clearClosedBy) = 0;
    virtual void ResetRelaxation(const ConnectionRun& run, bool trial) = 0;
    virtual void ResetChokeStatus(const ConnectionRun& run) = 0;
    virtual void ApplySetPressuresToJcts(const ConnectionRun& run) = 0;
    // One network solve; returns the status code.
    virtual int16_t SolveNetwork(const ConnectionRun& run, int32_t mode, int16_t& quietFailure, std::string& text,
                                 int32_t timeStep, int16_t& specialState) = 0;
    // True when a leg ended the last solve choked with choke status 4.
    virtual bool HasChokedLeg(const ConnectionRun& run) = 0;
    virtual void ComputePipeEndStateArrays(const ConnectionRun& run) = 0;
    // flag -1 the Edit Transfer command, 0 after a run.
    virtual void TransferResultsToInitialGuesses(const ConnectionRun& run, int16_t flag) = 0;
    virtual void ReapplyJunctionData(const ConnectionRun& run, int32_t junction, bool reset, bool skipRefresh) = 0;
    // Every object keeps (restores) its solved values: the last good solution of goal-seek trials.
    virtual void SaveAllRecentOutput(const ConnectionRun& run) = 0;
    virtual void RestoreAllRecentOutput(const ConnectionRun& run) = 0;
    // Every object keeps (takes back) the values a time step's first solve starts from, so that each goal-seek
    // trial of the step starts where a run without goal seek would, not from the solution of an earlier trial's
    // design (a machine that passed no flow at an earlier trial's speed then stayed at no flow). Without an
    // override a trial starts from the solution the trial before left.
    virtual void SaveTrialStart(const ConnectionRun& /*run*/) {}
    virtual void RestoreTrialStart(const ConnectionRun& /*run*/) {}
    // The iteration history buffer of the run: allocated (10000 records) before the window opens, erased after.
    virtual void AllocateIterationHistory(const ConnectionRun& run) = 0;
    virtual void EraseIterationHistory(const ConnectionRun& run) = 0;
    // Puts the user's solution method back when the solve switched to the lumped method to initialise.
    virtual void RestoreSolutionMethod(const ConnectionRun& run) = 0;
    // The silent extended model check, in the run's network, made before an attempt is repeated after a
    // run-time error 9.
    virtual void ExtendedModelCheck(const ConnectionRun& run) = 0;
};

// The junction updates around each solve of a run, each call on the run it is handed.
class StepJunctions {
public:
    virtual ~StepJunctions() = default;
    // Every control valve reviews its condition at the time (-1 steady state); a non-zero status fails the run.
    virtual int16_t ReviewControlValveConditions(const StepJunctionsRun& run, float time) = 0;
    virtual void SetupJunctionTransientData(const StepJunctionsRun& run) = 0;
    virtual bool HasVariableTanks(const StepJunctionsRun& run) = 0;
    virtual void ClampTankPressures(const StepJunctionsRun& run, int32_t junction) = 0;
    virtual bool CheckTankConvergence(const StepJunctionsRun& run) = 0;
    virtual void AccumulateTimeIntegrals(const StepJunctionsRun& run) = 0;
    virtual bool EventTestsNeeded(const StepJunctionsRun& run) = 0;
    virtual void CheckTransientEvents(const StepJunctionsRun& run, float time) = 0;
    // The special junction states for the next step; a non-zero status fails the run.
    virtual int16_t UpdateSpecialJunctionStates(const StepJunctionsRun& run, float time, int32_t step) = 0;
};

// The scenario's results file.
class RunResultsFile {
public:
    virtual ~RunResultsFile() = default;
    // The file of the run, with the static values of its solution as it stands.
    virtual bool CreateAndOpenFile(const NetworkRun& run) = 0;
    // The run's solution appended; false when it could not be written (the file is then gone).
    virtual bool WriteCurrentOutput(const NetworkRun& run) = 0;
    virtual void UpdateReservoirOutput(const NetworkRun& run, int32_t step) = 0;
    virtual void CloseFile() = 0;
    virtual void CloseAndDeleteFile() = 0;
    // The system's reason why the file could not be created or written ("No space left on device"), or empty.
    virtual std::string FailureReason() const { return {}; }
};

// Goal seek and control through its reverse-communication steps.
class RunTrials {
public:
    virtual ~RunTrials() = default;
    // Problem lines of the goal-seek set-up and of the consistency check (empty: none).
    virtual std::vector<std::string> SetupSolver() = 0;
    virtual std::vector<std::string> CheckVariablesAndGoals() = 0;
    // The trials of the step being solved start; the run's solve tolerances follow the trials' step.
    virtual void ResetBestObjective(const ConnectionRun& run) = 0;
    // The goals' values at the start, read from the run's solution.
    virtual void InitializeGoals(const ConnectionRun& run) = 0;
    // The next trial; a non-zero status ends the trials.
    virtual int16_t StepContinuousOptimizer() = 0;
    // The trial's variables written into the model and into the run's solve.
    virtual void ApplyDesignVariables(const ConnectionRun& run) = 0;
    // Scores the trial the run solved (failure code 0 a good trial, else the solve's status or 4 for a choked
    // leg) and returns the next action: above 0 another trial, 0 or below finished, 3 abort the run.
    virtual int32_t EvaluateTrial(const ConnectionRun& run, bool firstCall, int16_t failureCode) = 0;
    // The variables' and goals' final values, the goals' read from the run's solution.
    virtual void UpdateFinalValues(const ConnectionRun& run) = 0;
    // The values the trial just solved gave its variables, for the run's messages ("" when there is nothing to say).
    virtual std::string TrialDescription() const { return {}; }
};

// The sizing optimizer through its reverse-communication steps. Each step returns a status and sets the
// action: above 0 another trial, 0 or below finished, 3 abort the run.
class RunOptimizer {
public:
    virtual ~RunOptimizer() = default;
    // The set-up checks, each a status (0 passed): size ranges, pipe costs, junction costs; pipe links give
    // a non-zero result on problems.
    virtual int16_t CheckPipeSizeRanges() = 0;
    // Unique pipes collected and their costs prepared.
    virtual void PrepareUniquePipeCosts() = 0;
    virtual int16_t CheckPipeCostData() = 0;
    virtual int16_t CheckJunctionCostData() = 0;
    virtual int16_t CheckPipeLinks() = 0;
    virtual void CheckLinkedPipeStart() = 0;
    virtual void SetupObjectiveOutput() = 0;
    // Design variables and constraints of the optimizer once initialised.
    virtual int32_t InitOptimizer(const ConnectionRun& run) = 0;
    virtual int32_t NumConstraints() = 0;
    virtual bool ShouldAbortOptimization() = 0;
    virtual void ScaleObjectiveConvergence() = 0;
    // Failure code, constraints, objective and trace line of a trial the run solved.
    virtual void EvaluateTrial(const ConnectionRun& run, bool firstCall, int16_t failureCode) = 0;
    // Whether the design breaks a constraint; the run's phase says whether the tolerance pad counts.
    virtual bool IsDesignInfeasible(const ConnectionRun& run) = 0;
    // The objective in its display form (1 or 2) and its unit text.
    virtual std::string FormatObjectiveValue(int16_t form) = 0;
    // The best feasible objective's text of the phase (1 continuous, 2 discrete); empty until there is one.
    virtual std::string FormatBestCostText(int16_t /*phase*/) { return ""; }
    virtual std::string ObjectiveUnitText() = 0;
    // The initial design's cost, priced with the solved values of the run handed.
    virtual void CalcInitialCost(const ConnectionRun& run) = 0;
    virtual int16_t StepContinuousOptimizer(int32_t& action) = 0;
    // `continuousPartEnded` reports the end of the penalty method's continuous part (once).
    virtual int16_t StepDiscreteOptimizer(int32_t& action, bool& continuousPartEnded) = 0;
    virtual int16_t StepGeneticOptimizer(int32_t& action) = 0;
    virtual void SetupDiscreteSizes() = 0;
    virtual void SaveContinuousOptimum() = 0;
    // The trial's design written into the model, the run's pipe data prepared.
    virtual void ApplyTrialDesign(const ConnectionRun& run) = 0;
    // The final design applied, the pipes' optimized parameters and diameter ranges updated.
    virtual void ApplyFinalDesign(const ConnectionRun& run) = 0;
    virtual void CloseOptimizerOutput() = 0;
    // Every array of the last run released (results cleared after a change of the model).
    virtual void ClearOptimizerArrays() {}
};

// The shell around a run: the model's name, Save As, results clearing and the output.
class RunShell {
public:
    virtual ~RunShell() = default;
    // The name of the model handed (the one the run is of).
    virtual std::string ModelName(const Model& model) = 0;
    // The Save As dialog; false when the user cancelled.
    virtual bool SaveModelAs(const Model& model) = 0;
    // Undo and redo cleared, results cleared, unused tags dropped.
    virtual void PrepareModelForRun(const Model& model) = 0;
    // Builds the output of the run handed over (View Output) and archives its results in the current scenario;
    // true when output exists.
    virtual bool GenerateOutput(const SolvedRun& run) = 0;
    // Builds the output of results restored from the current scenario's archive into the run handed over,
    // archiving nothing; true when output exists. A shell without an archive of its own builds it as after a run.
    virtual bool GenerateRestoredOutput(const SolvedRun& run) { return GenerateOutput(run); }
    virtual void ClearOutput() = 0;
    // Shows the output window's grids by its saved layout; a shell without a window has nothing to arrange.
    virtual void ArrangeOutputWindow() {}
    // Exports the output of the model handed as comma-separated text to the file; false when it could not be
    // written.
    virtual bool ExportOutputToFile(const Model& model, const std::string& path) = 0;
    // False when nothing could be printed.
    virtual bool PrintOutput() = 0;
    // Saves the Output window's text of the model handed (or its PDF); false when it could not be saved.
    virtual bool SaveOutputText(const Model& model, const std::string& path) = 0;
    // Why the last SaveOutputText failed, in the system's words ("Read-only file system"); empty when it did not
    // fail or no reason is known.
    virtual std::string OutputTextProblem() { return {}; }
    virtual bool SaveOutputPdf(const std::string& path) = 0;
    // The model's active scenario's output file name ("" none), and a default name with the extension.
    virtual std::string ScenarioOutputFileName(const Model& model) = 0;
    virtual void SetScenarioOutputFileName(const Model& model, const std::string& name) = 0;
    virtual std::string DefaultOutputFileName(const Model& model, const std::string& extension) = 0;
    // The program's output file name of the interactive automatic output.
    virtual std::string ProgramOutputFileName() = 0;
    virtual void SetProgramOutputFileName(const std::string& name) = 0;
};

}  // namespace SOLVMOD
