// The pieces of one model in one struct with one owner: the document owns the open model's, a held model its own.
// While a model is in use the modules' accessors (PipesModelState(), FoundationModelState(), ...) and OpenModel()
// answer its pieces.
#pragma once

#include "files/FilesState.h"
#include "files/Model.h"
#include "files/WorkingModelObjects.h"
#include "fluids/FluidsState.h"
#include "fluids/chemlib/ChemLibState.h"
#include "foundation/FoundationState.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/PipesState.h"
#include "solver/results/ResultsState.h"
#include "units/UnitsState.h"

#include <tuple>

struct ModelPieces {
    // The pieces link their raw-data manager to their own scenarios and junctions.
    ModelPieces();

    // The model's file: its path, name and saved flag.
    ModelDocument Document;
    PipeListModuleState PipeList;
    // The pipe groups, the static-pressure option and the preference records the model's file chooses.
    PipesModelModuleState Pipes;
    JunctionsModelModuleState Junctions;
    // The scenarios, the output and solution control, the settings records and the output catalogues chosen.
    FilesModelModuleState Files;
    // The flow tolerance type and the raw data sets.
    FoundationModelModuleState Foundation;
    FluidsModelModuleState Fluids;
    // The mixture the model's fluid loaded into the property library.
    ChemLib::MixtureModuleState Mixture;
    // The scenario output lists the last output build made.
    ResultsModelModuleState Results;
    // The unit families with the model's own units, and the densities of the gas being converted.
    Units::UnitsModelModuleState Units;
    // What the raw-data manager made for these pieces reads: their scenario tree and junctions.
    ModelRawDataLink RawDataLink{Files, Junctions, Pipes};
};

// The open document's pieces. The first call makes them the model in use; start-up makes it before anything reads
// the model.
ModelPieces& DocumentPieces();

// The handle on these pieces that code handed a model reads.
inline Model ModelFromPieces(ModelPieces& pieces) {
    return Model(pieces.PipeList, pieces.Junctions, pieces.Files, pieces.Fluids.SystemProperties, pieces.Document,
                 pieces.Pipes, pieces.Foundation, pieces.Units);
}

// Starts a new model's pieces as the model in use's where the start-up and the settings file put values there
// (the preferences and static-pressure option, the output control, records and catalogues, the flow tolerance
// type, the system properties and the mixture, the unit families and densities); the pipes, junctions, scenario
// differences, output lists and document start empty, and the scenario manager and raw-data manager are new ones of
// its own, so no two models share an object.
void StartAsModelInUse(ModelPieces& pieces);

// Makes a model's pieces the ones every accessor answers, for the life of this object; the model in use before
// comes back at its end. Uses nest: the inner one ends first.
class ModelPiecesInUse {
public:
    explicit ModelPiecesInUse(ModelPieces& pieces);
    ~ModelPiecesInUse();
    ModelPiecesInUse(const ModelPiecesInUse&) = delete;
    ModelPiecesInUse& operator=(const ModelPiecesInUse&) = delete;

    // One pointer per piece, in the order of ModelPieces.
    using Pointers = std::tuple<ModelDocument*, PipeListModuleState*, PipesModelModuleState*, JunctionsModelModuleState*,
                                FilesModelModuleState*, FoundationModelModuleState*, FluidsModelModuleState*,
                                ChemLib::MixtureModuleState*, ResultsModelModuleState*, Units::UnitsModelModuleState*>;

private:
    Pointers previous_;
};
