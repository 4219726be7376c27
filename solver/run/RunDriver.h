// The Run command and the run driver: checks, set-up, one solve for a steady state or one per time step of an
// extended-time run, goal-seek trials around each solve, the results file, and one status at the end.
#pragma once

#include "files/Model.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SOLVMOD {

class RunState;
class RunResultsFile;
class RunShell;
class IterationWindow;

// Driver modes.
enum class RunMode : int32_t { Resume = 0, Fresh = 1, RebuildLegs = 2, Silent = 3 };

// How a run ended, for the batch driver.
struct RunOutcome {
    bool Ran = false;            // false: nothing ran (an untitled model whose Save As was cancelled)
    int32_t Status = 0;
    bool Cancelled = false;
    bool EndedQuietly = false;   // a check stopped the run after showing its own message
    bool LocalIterationMissed = false;  // the answer rests on a local iteration outside its tolerance
    bool OutputExists = false;
};

// What a run that asks for goal seek or optimization says when no goal seek or optimizer is built in; the run
// then fails without solving.
inline constexpr const char* kGoalSeekUnavailable =
    "This model asks for Goal Seek and Control, which this version of the program cannot do. The run was stopped "
    "without a solution: turn Goal Seek and Control off to solve the model with its own values.";
inline constexpr const char* kOptimizationUnavailable =
    "This model asks for an optimization, which this version of the program cannot do. The run was stopped "
    "without a solution: turn optimization off to solve the model as it stands.";

// What an extended-time run whose control gives no time steps says after it converged.
inline constexpr const char* kStartTimeOnly =
    "Only the start time was solved: the Transient Control gives no time steps (it needs a time step and a stop time "
    "after its start time), so no extended-time steps were run.";

// What starts a run: the Run command, or the batch driver for one of its items.
struct RunRequest {
    // A batch item's run waits for no one: its iteration window closes itself, a failure closes it too, and it
    // sends no output of its own (the batch driver sends the item's).
    bool Batch = false;
    // The results file of a caller that holds one per run (a held model's run, open from its set-up to the end of
    // its solve while other runs open theirs); null: the program's results file (Link<RunResultsFile>).
    RunResultsFile* ResultsFile = nullptr;
    // The iteration window and the shell (the model's name, the output) of a caller that holds its own for the
    // run; null: the program's (Link<IterationWindow>, Link<RunShell>).
    IterationWindow* Window = nullptr;
    RunShell* Shell = nullptr;
};

// The run driver on the run the caller hands it (called by the iteration window on its first activation with
// mode 1, by Continue with 0).
void RunSolver(RunState& run, int32_t mode, int16_t& errorFlag, std::string& text);
// The Run command: one complete interactive or batch run of the model the caller hands, as the request says, into the
// run the caller hands it (the program's Run command hands the document's run, document/DocumentRun.h, and the open
// model). The run's network records the model as its source, which its set-up, solve and output read. The run keeps
// the request in its record (RunDriverRecord::Batch), so nothing of it reaches the next run, and it keeps what the
// run wrote for the caller's output, archive or next trial. An interactive run sends the output its settings ask
// for; a batch item's output is the batch driver's.
RunOutcome RunModel(RunState& run, const Model& model, const RunRequest& request = {});

// The Run command for a batch item in two calls, so that a caller holding several runs can set each up before it
// solves any: the set-up (the checks, the model's set-up and its results file opened) and the solve (the solution,
// the results file written and closed, and the run's end, as RunModel(run) ends). The driver keeps what it found
// between the calls, among it the iteration window and the results file its request handed or the program linked at
// the set-up; each call makes the run current for its length. The calls run the driver themselves, as the headless
// window's activation does.
class RunInSteps {
public:
    RunInSteps(RunState& run, const Model& model, const RunRequest& request);
    ~RunInSteps();
    RunInSteps(const RunInSteps&) = delete;
    RunInSteps& operator=(const RunInSteps&) = delete;

    // True when the run is set up and waits for its solve; false when it ended in its set-up (or never started: an
    // untitled model whose Save As was cancelled). A second call answers the first's answer.
    bool setUp();
    // Solves the run set up (setting it up first when it was not), and ends it; the outcome says how it ended
    // either way. The run is finished: a later call answers that nothing ran.
    RunOutcome solve();

private:
    struct Steps;
    std::unique_ptr<Steps> steps_;
};

// Progress of an extended-time run at step k (0..number of steps).
void ShowTransientProgress(int32_t step, int32_t numberOfSteps);

// Where the output of each solved batch item goes.
struct BatchOutputs {
    bool ToPrinter = false;
    bool ToFile = false;
    bool ToPdf = false;
};

// The output of one batch item, the model handed; adds its status lines to the information lines. False when a
// file could not be written, or when printing was all that was asked and it could not print: the item failed.
bool SendBatchOutput(const Model& model, const BatchOutputs& outputs);
// The same through the output shell the caller holds for the model's run.
bool SendBatchOutput(const Model& model, RunShell& shell, const BatchOutputs& outputs);
// The output an interactive run sends when the output settings ask for it.
void SendAutomaticOutput(const Model& model, bool toPrinter, bool toFile);

// The comma-separated export's file: the model path with its extension replaced by ".TXT" (".TXT" added to a
// name without one).
std::string ExportFileNameFor(const std::string& modelPath);

}  // namespace SOLVMOD
