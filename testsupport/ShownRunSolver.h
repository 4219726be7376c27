// The scenario side of the run the program shows, for a test that opens a model or loads a scenario as the person's
// command does (the command hands the document's run). A test that links this links the document's library and the
// solver's connections.
#pragma once

#include "document/DocumentRun.h"
#include "solver/connect/ScenarioSolverConnection.h"

#include <memory>

namespace testsupport {

// Made for the run the program shows now; handed as `ShownRunSolver().get()`, it lives to the end of the statement
// that hands it, so a later Run command's new run is never served by an old connection.
inline std::unique_ptr<SOLVMOD::ScenarioSolverConnection> ShownRunSolver() {
    return std::make_unique<SOLVMOD::ScenarioSolverConnection>(DocumentRun());
}

}  // namespace testsupport
