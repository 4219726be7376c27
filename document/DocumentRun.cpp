// The document's run and the runs shown in its place.
#include "document/DocumentRun.h"

#include "document/ModelPieces.h"
#include "files/Model.h"
#include "foundation/DocumentChanges.h"
#include "solver/run/RunState.h"
#include "solver/setup/SetupNetwork.h"

#include <memory>

namespace {

// The document's own run (the last one started), and which run a Show names, if any.
struct DocumentRuns {
    std::unique_ptr<SOLVMOD::RunState> started;
    SOLVMOD::RunState* shown = nullptr;
};

DocumentRuns& documentRuns() {
    static DocumentRuns runs;
    return runs;
}

}  // namespace

struct ShowDocumentRun::Previous {
    SOLVMOD::RunState* shown = nullptr;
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
    // The old run goes first: its memory is free before the new run allocates.
    runs.started.reset();
    runs.started = std::make_unique<SOLVMOD::RunState>();
    // The document's run is of the document's model, before any Run command sets it up: a scenario loaded, the
    // model status shown or a system curve drawn read the model through it; its output fills that model's lists, and
    // its property requests read that model's mixture.
    // With no document open (a lower layer's tests, a tool) the pieces in use are a stand-in no owner gave lists.
    GiveScenarioOutputs(PiecesInUse());
    runs.started->network().Source = OpenModel();
    return *runs.started;
}

// Results made are the document's to announce: the views show them. A run that ran and made none (cancelled,
// failed, its output not viewed) leaves none either: the results before were the run it replaced.
SOLVMOD::RunOutcome RunDocumentModel(const SOLVMOD::RunRequest& request) {
    const SOLVMOD::RunOutcome outcome = SOLVMOD::RunModel(StartDocumentRun(), OpenModel(), request);
    if (outcome.OutputExists) AnnounceDocumentChange(DocumentChange::ResultsMade);
    else if (outcome.Ran) AnnounceDocumentChange(DocumentChange::ResultsCleared);
    return outcome;
}

ShowDocumentRun::ShowDocumentRun(SOLVMOD::RunState& run) : previous_(std::make_unique<Previous>()) {
    previous_->shown = documentRuns().shown;
    documentRuns().shown = &run;
}

ShowDocumentRun::~ShowDocumentRun() { documentRuns().shown = previous_->shown; }
