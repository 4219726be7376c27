// The document's model pieces and the model in use.
#include "document/ModelPieces.h"

#include "files/Model.h"
#include "solver/results/ResultsState.h"

#include <memory>

ModelPieces& DocumentPieces() {
    static ModelPieces pieces;
    // A static initialiser runs once, so later calls do not take the use back from pieces put in
    // use since. The lists come first, so OpenModel() never answers these pieces without them.
    static const bool inUse = (GiveScenarioOutputs(pieces), SetPiecesInUse(&pieces), true);
    (void)inUse;
    return pieces;
}

void GiveScenarioOutputs(ModelPieces& pieces) {
    if (!pieces.Results) pieces.Results = SOLVMOD::MakeScenarioOutputs();
}

void StartAsModelInUse(ModelPieces& pieces) {
    const Model open = OpenModel();
    // Each piece's settings are copied whole, so a setting added to one cannot be forgotten here.
    static_cast<PipesModelSettings&>(pieces.Pipes) = open.PipeGroups();
    FilesModelModuleState& files = pieces.Files;
    static_cast<FilesModelSettings&>(files) = open.Files();
    // The assignment above covers the settings part only; the manager is built on these pieces, so
    // it serves the new model.
    files.ScenarioManager = std::make_unique<CScenarioManager>(Model(pieces));
    static_cast<FoundationModelSettings&>(pieces.Foundation) = open.FoundationPiece();
    pieces.Foundation.MakeRawDataManager();
    pieces.Fluids = open.Fluids();
    pieces.Mixture = open.Mixture();
    pieces.Results = SOLVMOD::MakeScenarioOutputs();
    pieces.Units = open.ModelUnits();
}

// SetPiecesInUse answers the pieces used before, which the destructor puts back; that is why
// nested uses must end in reverse order.
ModelPiecesInUse::ModelPiecesInUse(ModelPieces& pieces) : previous_((GiveScenarioOutputs(pieces), SetPiecesInUse(&pieces))) {}

ModelPiecesInUse::~ModelPiecesInUse() { SetPiecesInUse(previous_); }
