// The pieces of one model in one struct with one owner: the document owns the open model's, a held model its own, a
// test a second model's. A `Model` is a handle on one of these.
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
#include "units/UnitsState.h"

#include <memory>

// A model's scenario output lists belong to the results, above the files: the results make them for whoever owns
// the pieces (SOLVMOD::MakeScenarioOutputs) and hand the means to release them with them.
struct ResultsModelModuleState;
using ScenarioOutputsHolder = std::unique_ptr<ResultsModelModuleState, void (*)(ResultsModelModuleState*)>;

// A model's optimization sets and goal-seek data belong to the design layer, above the files: it makes them for the
// pieces the first time they are asked (Optimization::OptimizationOf, GoalSeek::GoalSeekOf), with the means to
// release them.
namespace Optimization {
struct OptimizationModelModuleState;
}
namespace GoalSeek {
struct GoalSeekModelModuleState;
}
using OptimizationSetsHolder =
    std::unique_ptr<Optimization::OptimizationModelModuleState, void (*)(Optimization::OptimizationModelModuleState*)>;
using GoalSeekDataHolder = std::unique_ptr<GoalSeek::GoalSeekModelModuleState, void (*)(GoalSeek::GoalSeekModelModuleState*)>;

// A model's annotations, bookmarks and groups belong to the workspace, above the files: it makes them for the pieces
// the first time they are asked (WORKMOD::WorkspaceContentOf).
namespace WORKMOD {
struct WorkspaceModelModuleState;
}
using WorkspaceContentHolder = std::unique_ptr<WORKMOD::WorkspaceModelModuleState, void (*)(WORKMOD::WorkspaceModelModuleState*)>;

struct ModelPieces {
    // The pieces link their raw-data manager to their own scenarios and junctions.
    ModelPieces();
    ModelPieces(const ModelPieces&) = delete;
    ModelPieces& operator=(const ModelPieces&) = delete;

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
    // The scenario output lists the last output build made; none until the pieces' owner has them made.
    ScenarioOutputsHolder Results{nullptr, nullptr};
    // The range sets, component lists and constraint sets; none until first asked.
    OptimizationSetsHolder Optimization{nullptr, nullptr};
    // The goal-seek variables, goals and tables; none until first asked.
    GoalSeekDataHolder GoalSeek{nullptr, nullptr};
    // The annotations, bookmarks and groups; none until first asked.
    WorkspaceContentHolder Workspace{nullptr, nullptr};
    // The unit families with the model's own units.
    Units::UnitsModelModuleState Units;
    // What the raw-data manager made for these pieces reads: their scenario tree and junctions.
    ModelRawDataLink RawDataLink{Files, Junctions, Pipes};
};

// The pieces in use: the ones the document layer last pointed at, or, before it points at any (a lower layer's own
// tests, a tool), a stand-in that lives as long as the program. OpenModel() is a handle on them.
ModelPieces& PiecesInUse();

// Points OpenModel() at these pieces (nullptr: the stand-in); answers what was in use
// before (nullptr when nothing was yet). Only the document layer calls it, through its scoped use.
ModelPieces* SetPiecesInUse(ModelPieces* next);
