// The run's status code and its words: the one table of solver messages, the iteration window's message list,
// the information lines of batch runs, and the end-of-run display.
#pragma once

#include "solver/flow/FlowSolverData.h"
#include "solver/run/IterationWindow.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

struct RunDriverRecord;
struct RunReportRecord;

// Status codes the run itself sets (the others come from the network solve and the property routines).
enum class RunStatusCode : int16_t {
    Ok = 0,
    Cancelled = -3,
    GeneralError = -5,
    CustomFluidReference = -22,
    SteadyTransientInconsistent = -27,
    PipeCostsMissing = -30,
    JunctionCostsMissing = -31,
    OptimizationSetup = -32,
    ModelTooLarge = -33,
    PipeMaterialMissing = -35,
    GoalSeekSetup = -40,
    TankPassesExhausted = -51,
    ResultsFileNotWritable = -54,
    NoReferencePressure = -56,
    SolutionControlError = -57,
    ContinuousInfeasible = -105,
    DiscreteInfeasible = -205,
};
constexpr int16_t code(RunStatusCode s) { return static_cast<int16_t>(s); }

// Run-time error numbers the driver itself raises or retries on.
inline constexpr int16_t kErrorSubscriptOutOfRange = 9;
inline constexpr int16_t kErrorInvalidArgument = 5;

// The message for a status code: empty for 0 and -3, the run-time error's description for a positive code,
// the table's text for a listed negative code and "Unknown error." for any other.
std::string GetSolverErrorText(int32_t status);
// The text of a results file that could not be written, in the system's words when it gave a reason (a full
// disk is not a permissions problem): "Could not write to the .out file: No space left on device."
std::string ResultsFileErrorText(const std::string& reason);
// The readable description of a run-time error number.
std::string RunTimeErrorDescription(int32_t errorNumber);

// A line of the iteration window's message list (recorded, when no window is up, in the run's report record
// handed; none: the window alone).
void AddIterationMessage(RunReportRecord* report, const std::string& text);

// The information lines: status lines of a batch run and the findings of checks made in batch mode. They
// belong to the batch, which empties them when it starts and shows them when its last run has ended, so they
// outlive each run of the batch on purpose.
void AddInfoLine(const std::string& text);
std::vector<std::string>& InfoLines();

// End-of-run display in the iteration window from the run's status and the driver's record (phase, state
// changes, history setting); its lines are recorded, when no window is up, in the run's report record handed
// (none: the lines are only shown).
void ShowRunResult(IterationWindow& window, int32_t status, const RunDriverRecord& record, RunReportRecord* report);
void ShowConvergedResult(IterationWindow& window, const RunDriverRecord& record, RunReportRecord* report);
// Where the optimum is taken into the model, as the end of an optimization run and the optimizer's windows say.
inline constexpr const char* kOptimumTransferHint =
    "The model keeps its own pipe sizes: Edit > Transfer Results to Initial Guesses > \"Optimized Pipe Sizes Only\" "
    "puts the optimum into it.";

}  // namespace SOLVMOD
