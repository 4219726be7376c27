// A model file held as a value beside its run and its output, so that a batch can take several models step by step
// in any order: open A, open B, run A, run B, write A, write B end as each model alone ends.
#pragma once

#include "app/batch/BatchOutputShell.h"
#include "app/batch/ModelLinks.h"
#include "files/Model.h"
#include "platform/Link.h"
#include "platform/Prompt.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunServices.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/RunReport.h"

#include <memory>

struct ModelPieces;
#include <string>
#include <vector>

namespace StartUp {

// What a windowless batch runs under, for its life: none of the program's windows (the core's iteration window
// instead, no output window, message list or progress boxes), after the core's start-up (settings read, never
// written).
class WindowlessBatchLinks {
public:
    explicit WindowlessBatchLinks(const Model& model);

private:
    Link<SOLVMOD::RunShell>::Scoped noOutputWindow_{nullptr};
    SOLVMOD::HeadlessIterationWindow iterationWindow_;
    Link<SOLVMOD::IterationWindow>::Scoped iterationLink_{&iterationWindow_};
    Link<SOLVMOD::RunReportWindow>::Scoped noMessageList_{nullptr};
    Link<SOLVMOD::IterationProgressWindow>::Scoped noProgressBoxes_{nullptr};
};

// One model file with its own model pieces, its own run (with its iteration window and its results-file object)
// and its own output. Each step hands the held model to what it calls, and the run its results file, its iteration
// window and its output with its request; nothing of it is made the model in use, the document's run or the
// program's output, so a model open beside it, or another held model, is neither read nor changed. Nothing of
// another model's steps reaches it, even between its run's set-up and its solve.
class HeldModel {
public:
    explicit HeldModel(std::string path);
    ~HeldModel();
    HeldModel(const HeldModel&) = delete;
    HeldModel& operator=(const HeldModel&) = delete;

    // Reads the model file into the holder; true when it was read and can run (what it misses goes to the log).
    bool open();
    // Sets the model's run up (its checks, the model's set-up and its results file opened): true when it waits for
    // its solve, false when it ended there (solve() then says how).
    bool setUp();
    // Solves the run set up (setting it up first when it was not) and ends it; its results file is written.
    SOLVMOD::RunOutcome solve();
    // setUp() then solve().
    SOLVMOD::RunOutcome run();
    // Builds the output of the model's last run from the model and that run, and writes it where outputs says;
    // false when the model has not run to an output or it could not be written.
    bool write(const SOLVMOD::BatchOutputs& outputs);

    // The held model, which each step hands to what it calls.
    Model model() const;
    // The held run, as its last step left it: its network (the model it was set up from, its scenario output
    // lists) and its record.
    SOLVMOD::RunState& lastRun() { return run_; }

private:
    class Step;

    std::string path_;
    // The model's own pieces (the program's libraries, templates and windows stay shared).
    std::unique_ptr<ModelPieces> pieces_;
    // The objects behind the links that read the model (its results source, run settings, optimizer, goal seek),
    // made with it when the program installed a maker.
    std::unique_ptr<ModelLinks> links_;
    SOLVMOD::RunState run_;
    BatchOutputShell output_;
    SOLVMOD::HeadlessIterationWindow window_;
    // The results file the held run writes through, not the program's: another held model's run may have its own
    // open at the same time.
    std::unique_ptr<SOLVMOD::RunResultsFile> resultsFile_;
    // The run between its set-up and its solve.
    std::unique_ptr<SOLVMOD::RunInSteps> steps_;
    // The model's last run left output to write.
    bool outputExists_ = false;
};

}  // namespace StartUp
