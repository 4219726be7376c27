// A second model for a test: pieces of its own and the handle on them, made from nothing of the model in use, so
// that code handed this model and reading the model in use instead shows it. A test that links this links the
// document's library, where the pieces are made.
#pragma once

#include "document/ModelPieces.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"

#include <memory>

namespace testsupport {

struct ModelOfItsOwn {
    // An empty scenario tree and an empty raw-data manager of its own.
    ModelOfItsOwn();
    ModelOfItsOwn(const ModelOfItsOwn&) = delete;
    ModelOfItsOwn& operator=(const ModelOfItsOwn&) = delete;

    // A handle on pieces a test built by hand (or some of the open model's, to share them on purpose), whose other
    // pieces (the file, the pipe groups and preferences, the raw data, the units) are this model's.
    Model modelOf(PipeListModuleState& pipes, JunctionsModelModuleState& junctions, FilesModelModuleState& files,
                  SystemPropertiesRecord& systemProperties) {
        return Model(pipes, junctions, files, systemProperties, pieces.Document, pieces.Pipes, pieces.Foundation,
                     pieces.Units);
    }

    ModelPieces pieces;
    const Model model = ModelFromPieces(pieces);
};

inline ModelOfItsOwn::ModelOfItsOwn() {
    pieces.Files.ScenarioManager = std::make_unique<CScenarioManager>(model);
    pieces.Foundation.MakeRawDataManager();
}

}  // namespace testsupport
