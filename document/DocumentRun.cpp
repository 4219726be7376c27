// The document's run and the runs shown in its place.
#include "document/DocumentRun.h"

#include "solver/run/RunState.h"

#include <optional>

namespace {

// Which run a Show names, if any.
struct ShownRuns {
    SOLVMOD::RunState* shown = nullptr;
};

ShownRuns& shownRuns() {
    static ShownRuns runs;
    return runs;
}

}  // namespace

struct ShowDocumentRun::Previous {
    SOLVMOD::RunState* shown = nullptr;
    // The shown run's parts answer the solver's accessors as well, for the code not yet handed a run.
    std::optional<SOLVMOD::RunState::Use> use;
};

SOLVMOD::RunState& DocumentRun() {
    if (SOLVMOD::RunState* shown = shownRuns().shown) return *shown;
    if (SOLVMOD::RunState* run = SOLVMOD::ProcessRunState()) return *run;
    return SOLVMOD::StartRunState();
}

SOLVMOD::RunState& StartDocumentRun() { return SOLVMOD::StartRunState(); }

ShowDocumentRun::ShowDocumentRun(SOLVMOD::RunState& run) : previous_(std::make_unique<Previous>()) {
    previous_->shown = shownRuns().shown;
    previous_->use.emplace(run);
    shownRuns().shown = &run;
}

ShowDocumentRun::~ShowDocumentRun() {
    shownRuns().shown = previous_->shown;
}
