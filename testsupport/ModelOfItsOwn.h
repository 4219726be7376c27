// A second model for a test: pieces of its own and the handle on them, made from nothing of the model in use, so
// that code handed this model and reading the model in use instead shows it. A test that links this links the
// document's library, which brings the results that make the scenario output lists.
#pragma once

#include "document/ModelPieces.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/ModelPieces.h"
#include "solver/results/ResultsState.h"

#include <memory>

namespace testsupport {

struct ModelOfItsOwn {
    // An empty scenario tree, an empty raw-data manager and empty scenario output lists of its own. A test builds
    // its pipes, junctions and records into these pieces (or moves hand-built ones in).
    ModelOfItsOwn();
    ModelOfItsOwn(const ModelOfItsOwn&) = delete;
    ModelOfItsOwn& operator=(const ModelOfItsOwn&) = delete;

    ModelPieces pieces;
    const Model model{pieces};
};

inline ModelOfItsOwn::ModelOfItsOwn() {
    pieces.Files.ScenarioManager = std::make_unique<CScenarioManager>(model);
    pieces.Foundation.MakeRawDataManager();
    pieces.Results = SOLVMOD::MakeScenarioOutputs();
}

}  // namespace testsupport
