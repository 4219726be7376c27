// Run-wide state that the run driver keeps and other parts of the program read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SOLVMOD {

class RunResultsFile;
class IterationWindow;

// Where an interrupted or failed run stands, and where Continue resumes.
enum class RunPhaseCode : int16_t { SolverLoop = 0, ContinuousOptimization = 1, DiscreteOptimization = 2 };

// What the run driver records of its run: where it stands (Continue resumes there), how long it ran, its clock,
// date, goal-seek mode and end flags, and the lines the special junction state checks added with their count. A
// part of the run's state (RunState below): the iteration window reads it during the run, the output, the archive, the
// batch and Continue after it ends; the next run starts without any of it.
struct RunDriverRecord {
    RunPhaseCode Phase = RunPhaseCode::SolverLoop;
    // Run time in seconds when the run last stopped.
    float ElapsedTime = 0.0f;
    // The solves an optimization or a goal seek asked for; 0 for a plain run.
    int32_t OptimizationCalls = 0;
    std::vector<std::string> SpecialStateMessages;
    int16_t SpecialStateChangeCount = 0;
    // The run clock: seconds of the day at which the run started, moved on by pauses and set-up dialogs.
    float StartTime = 0.0f;
    // Date and time of the run's start in the general date form.
    std::string DateText;
    // Goal seek and control takes part in the run.
    bool GoalSeekActive = false;
    // 1 for goal seek, 0 for optimization; read by the trial evaluation.
    int16_t GoalSeekEvaluationMode = 0;
    // The run was cancelled by the user (taken from the iteration window when it closes).
    bool Cancelled = false;
    // The run was stopped by a check that showed its own message (relief valve paths, reference pressures,
    // compressor curves declined).
    bool EndedQuietly = false;
    // A run that met every test while a local iteration its answer rests on missed its tolerance: what missed,
    // naming the object. Its results stand, but the run is not called converged.
    std::string UnmetLocalIteration;
    // The solver's "Keep Iteration History" setting of the run (1 keeps it; the History button is enabled then).
    int16_t KeepIterationHistory = 0;
    // The run was requested as a batch item (RunRequest).
    bool Batch = false;
    // The results file the run writes through, as its request handed it; null: the program's.
    RunResultsFile* ResultsFile = nullptr;
    // The iteration window that shows the run, as its request handed it; null: the program's.
    IterationWindow* Window = nullptr;
};

struct SetupNetwork;
struct FlowSolverData;
struct NetworkSolveData;
struct NetworkRun;
struct SolvedRun;
struct RunSetupParts;
struct JunctionLossData;
struct JunctionSolverTables;
struct SolverHandOverState;
struct SolverConstants;
struct RunReportRecord;
struct IterationDisplayState;
struct ModelConnectionRecord;
struct StepJunctionsRecord;
struct PipeEndLossValues;
struct TrialParts;

// Everything a run writes: the network view, the pipe-flow data, the network solve's data, the junction loss
// tables, the junction tables and hand-over counts, the run's constants, the run report, the progress
// display, the driver's record, the model connections' record, the extended-time junctions and the pipe-end
// losses. A value: any number of runs can exist side by side, each with its own
// parts, and code is handed the run (or the parts of it) it reads and writes.
class RunState {
public:
    RunState();
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

    SetupNetwork& network();
    FlowSolverData& flow();
    NetworkSolveData& solve();
    JunctionLossData& losses();
    RunDriverRecord& driver();
    ModelConnectionRecord& connection();
    StepJunctionsRecord& stepJunctions();
    // The parts the network solve works on (network view, flow data, loss tables, solve data, junction tables,
    // progress display), to hand to it.
    NetworkRun solveParts();
    // The parts the set-up writes (network view, loss tables, junction tables, hand-over, constants).
    RunSetupParts setupParts();
    // The parts the output of the solved run reads (the solve's, the hand-over and the driver's record).
    SolvedRun solvedParts();
    // The parts a goal-seek or optimizer trial starts fresh.
    TrialParts trialParts();

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The start of one goal-seek or optimizer trial inside a run: the trial's state is made anew from what passes
// from one trial to the next, and nothing else of the trial before reaches it. What passes: the run's set-up (the
// network view with the trial's design as the driver applied it, the loss and junction tables, the hand-over, the
// constants, the model connections' records with the kept solution, the extended-time junctions), the carried
// halves of the flow and network solve data (FlowTrialCarried, NetworkSolveCarried), the driver's record and the
// run report. What starts fresh: the fresh halves of the two (FlowTrialFresh, NetworkSolveFresh), the progress
// display and the pipe-end losses derived from a solution (the run derives them again from the solution it keeps).
// The trial's run hands over the parts a trial starts fresh (RunState::trialParts()).
struct TrialParts {
    FlowSolverData& flow;
    NetworkSolveData& solve;
    IterationDisplayState& display;
    PipeEndLossValues& ends;
};
void StartTrialState(const TrialParts& trial);

// Adds a line to the record's special-state lines and counts it.
inline void AddSpecialStateMessage(RunDriverRecord& record, const std::string& line) {
    record.SpecialStateMessages.push_back(line);
    ++record.SpecialStateChangeCount;
}

}  // namespace SOLVMOD
