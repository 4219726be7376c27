// The document's part of the model's pieces: the open document's own, a new model's start and the scoped use that
// makes other pieces the ones OpenModel() answers.
#pragma once

#include "files/Model.h"
#include "files/ModelPieces.h"

// The open document's pieces, with scenario output lists of their own. The first call makes them the model in use;
// start-up makes it before anything reads the model.
ModelPieces& DocumentPieces();

// Starts a new model's pieces as the model in use's where the start-up and the settings file put values there
// (the preferences and static-pressure option, the output control, records and catalogues, the flow tolerance
// type, the system properties and the mixture, the unit families); the pipes, junctions, scenario
// differences, output lists and document start empty, and the scenario manager, raw-data manager and scenario
// output lists are new ones of its own, so no two models share an object.
void StartAsModelInUse(ModelPieces& pieces);

// Gives pieces that have no scenario output lists empty ones of their own (the results make them; the pieces, below
// the results, cannot): the document's, a held model's and whatever pieces a run of the document is set up on.
void GiveScenarioOutputs(ModelPieces& pieces);

// Makes a model's pieces the ones OpenModel() answers, for the life of this object, with scenario
// output lists of their own; the model in use before comes back at its end. Uses nest: the inner one ends first.
class ModelPiecesInUse {
public:
    explicit ModelPiecesInUse(ModelPieces& pieces);
    ~ModelPiecesInUse();
    ModelPiecesInUse(const ModelPiecesInUse&) = delete;
    ModelPiecesInUse& operator=(const ModelPiecesInUse&) = delete;

private:
    ModelPieces* previous_;
};
