// The document's run and the runs shown in its place.
#include "document/DocumentRun.h"

#include "solver/run/RunState.h"

#include <memory>
#include <optional>

namespace {

// The document's own run (the last one started), and which run a Show names, if any. The started run is also the
// one the solver's old accessors answer from, for the code not yet handed a run; a Show points them at its run
// for its life.
struct DocumentRuns {
    std::unique_ptr<SOLVMOD::RunState> started;
    std::unique_ptr<SOLVMOD::RunState::Use> startedUse;
    SOLVMOD::RunState* shown = nullptr;
};

DocumentRuns& documentRuns() {
    static DocumentRuns runs;
    return runs;
}

}  // namespace

struct ShowDocumentRun::Previous {
    SOLVMOD::RunState* shown = nullptr;
    // The shown run's parts answer the solver's accessors as well, for the code not yet handed a run.
    std::optional<SOLVMOD::RunState::Use> use;
};

SOLVMOD::RunState& DocumentRun() {
    DocumentRuns& runs = documentRuns();
    if (runs.shown != nullptr) return *runs.shown;
    if (runs.started) return *runs.started;
    // Before the first run an empty one, which reads as a run with no results.
    return StartDocumentRun();
}

SOLVMOD::RunState& StartDocumentRun() {
    DocumentRuns& runs = documentRuns();
    // The old run goes first: its parts hand the accessors back before the new one takes them, and its memory is
    // free before the new run allocates.
    runs.startedUse.reset();
    runs.started.reset();
    runs.started = std::make_unique<SOLVMOD::RunState>();
    runs.startedUse = std::make_unique<SOLVMOD::RunState::Use>(*runs.started);
    return *runs.started;
}

SOLVMOD::RunOutcome RunDocumentModel(const SOLVMOD::RunRequest& request) {
    return SOLVMOD::RunModel(StartDocumentRun(), request);
}

ShowDocumentRun::ShowDocumentRun(SOLVMOD::RunState& run) : previous_(std::make_unique<Previous>()) {
    previous_->shown = documentRuns().shown;
    previous_->use.emplace(run);
    documentRuns().shown = &run;
}

ShowDocumentRun::~ShowDocumentRun() { documentRuns().shown = previous_->shown; }
