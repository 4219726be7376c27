// The open document's run: the last Run command's, which the Output window, the graphs, the visual report, the
// batch output and Continue read after it ends, until the next run starts. The solver never reaches for it: whoever
// starts a run or installs a link that serves one hands the solver this run (or one of its own).
#pragma once

#include "solver/run/RunDriver.h"

#include <memory>

namespace SOLVMOD {
class RunState;
}

// The run the document shows: the one a Show names while it lasts, else the last one started; before the first
// run an empty one, which reads as a run with no results.
SOLVMOD::RunState& DocumentRun();

// The start of a run the Run command makes for the document: the run before goes first (its memory is free
// before the new one allocates) and the new one is the document's from now on. Answers the new run.
SOLVMOD::RunState& StartDocumentRun();

// The Run command: a complete run (RunModel) into a run started for the document, which the windows, the output
// and Continue read from now on; the run before is dropped as this one starts.
SOLVMOD::RunOutcome RunDocumentModel(const SOLVMOD::RunRequest& request = {});

// A run that is the document's for the life of this object (a model held aside while it takes a step); the
// document's run before comes back at its end. Shows nest: the inner one ends first.
class ShowDocumentRun {
public:
    explicit ShowDocumentRun(SOLVMOD::RunState& run);
    ~ShowDocumentRun();
    ShowDocumentRun(const ShowDocumentRun&) = delete;
    ShowDocumentRun& operator=(const ShowDocumentRun&) = delete;

private:
    struct Previous;
    std::unique_ptr<Previous> previous_;
};
