// Run-wide state that the run driver keeps and other parts of the program read.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace SOLVMOD {

// Where an interrupted or failed run stands, and where Continue resumes.
enum class RunPhaseCode : int16_t { SolverLoop = 0, ContinuousOptimization = 1, DiscreteOptimization = 2 };

inline RunPhaseCode RunPhase = RunPhaseCode::SolverLoop;
// The run clock: seconds of the day at which the run started, moved on by pauses and set-up dialogs.
inline float RunStartTime = 0.0f;
// Run time in seconds when the run last stopped.
inline float ElapsedRunTime = 0.0f;
// Date and time of the run's start in the general date form.
inline std::string RunDateText;
// Lines the special junction state checks add during a run, and their count.
inline std::vector<std::string> SpecialStateMessages;
inline int16_t SpecialStateChangeCount = 0;
// Goal seek and control takes part in the run in progress.
inline bool GoalSeekActive = false;
// Set to 1 for goal seek, 0 for optimization; read by the trial evaluation.
inline int16_t GoalSeekEvaluationMode = 0;
// The flow relaxation and flow tolerance the network solve lowered itself to; -1 none.
inline float LoweredRelaxation = -1.0f;
inline float LoweredFlowTolerance = -1.0f;
// The last run was cancelled by the user (taken from the iteration window when it closes).
inline bool RunCancelled = false;
// The last run was stopped by a check that showed its own message (relief valve paths, reference pressures,
// compressor curves declined).
inline bool RunEndedQuietly = false;
// The solver's "Keep Iteration History" setting (1 keeps it; the History button is enabled then).
inline int16_t KeepIterationHistory = 0;

// Everything a run writes: the network view, the pipe-flow data, the network solve's data, the junction loss
// tables, the junction tables and hand-over counts, the run's constants, the run report and the progress
// display. While it lives it is the current run's: Network(), Flow(), NetSolve() and the other accessors answer
// from it (RunPart.h); at its end they answer from what was current before it.
class RunState {
public:
    RunState();
    ~RunState();
    RunState(const RunState&) = delete;
    RunState& operator=(const RunState&) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

// The start of a run (the Run command, steady or extended time): the state of the run before is dropped and a
// fresh one becomes the current run's. It stays current after the run ends, since the Output window, the batch
// output and Continue read it, until the next run starts.
void StartRunState();

// Adds a line to SpecialStateMessages and counts it.
inline void AddSpecialStateMessage(const std::string& line) {
    SpecialStateMessages.push_back(line);
    ++SpecialStateChangeCount;
}

}  // namespace SOLVMOD
