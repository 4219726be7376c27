// A model file held as a value beside its run and its output, so that a batch can take several models step by step
// in any order: open A, open B, run A, run B, write A, write B end as each model alone ends.
#pragma once

#include "app/batch/BatchOutputShell.h"
#include "foundation/ModelParts.h"
#include "platform/Link.h"
#include "platform/Prompt.h"
#include "solver/run/IterationWindow.h"
#include "solver/run/RunDriver.h"
#include "solver/run/RunState.h"
#include "solver/run/RunServices.h"
#include "solver/setup/IterationProgress.h"
#include "solver/setup/RunReport.h"

#include <memory>
#include <string>
#include <vector>

namespace StartUp {

// The pieces of the open model that the modules keep and a batch model reads or writes from its opening to its
// output: the document, the pipe and junction lists, the scenarios and the model's records and output
// catalogues, the scenario output lists, the fluid's system properties and mixture, and the gas densities the run's
// set-up leaves for the unit conversions. The program's preferences, libraries and windows stay shared. The
// results-file object a run writes through cannot be moved: a held model's run writes through one of its own.
std::vector<ModelParts::Kind> BatchModelKinds();

// What a windowless batch runs under, for its life: none of the program's windows (the core's iteration window
// instead, no output window, message list or progress boxes), after the core's start-up (settings read, never
// written).
class WindowlessBatchLinks {
public:
    WindowlessBatchLinks();

private:
    Link<SOLVMOD::RunShell>::Scoped noOutputWindow_{nullptr};
    SOLVMOD::HeadlessIterationWindow iterationWindow_;
    Link<SOLVMOD::IterationWindow>::Scoped iterationLink_{&iterationWindow_};
    Link<SOLVMOD::RunReportWindow>::Scoped noMessageList_{nullptr};
    Link<SOLVMOD::IterationProgressWindow>::Scoped noProgressBoxes_{nullptr};
};

// One model file with its own model pieces, its own run (with its iteration window and its results-file object)
// and its own output. Each step makes them the open model, the document's run and the output for its length, in
// batch mode, so nothing of another model's steps reaches it, even between its run's set-up and its solve.
class HeldModel {
public:
    explicit HeldModel(std::string path);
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

private:
    class Step;

    std::string path_;
    ModelParts parts_;
    SOLVMOD::RunState run_;
    BatchOutputShell output_;
    SOLVMOD::HeadlessIterationWindow window_;
    std::unique_ptr<SOLVMOD::RunResultsFile> resultsFile_;
    // The run between its set-up and its solve.
    std::unique_ptr<SOLVMOD::RunInSteps> steps_;
    // The model's last run left output to write.
    bool outputExists_ = false;
};

}  // namespace StartUp
