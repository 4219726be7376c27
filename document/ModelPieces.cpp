// The document's model pieces and the model in use.
#include "document/ModelPieces.h"

#include "files/Model.h"
#include "foundation/ModelPieceInUse.h"

#include <memory>
#include <type_traits>

namespace {

ModelPiecesInUse::Pointers pointersOf(ModelPieces& pieces) {
    return {&pieces.Document, &pieces.PipeList, &pieces.Pipes, &pieces.Junctions, &pieces.Files,
            &pieces.Foundation, &pieces.Fluids, &pieces.Mixture, &pieces.Results, &pieces.Units};
}

// Points every accessor at the pieces named; answers the pointers they held before.
ModelPiecesInUse::Pointers pointAt(const ModelPiecesInUse::Pointers& next) {
    return std::apply(
        [](auto*... piece) {
            return ModelPiecesInUse::Pointers{ModelPieceInUse<std::remove_pointer_t<decltype(piece)>>::set(piece)...};
        },
        next);
}

}  // namespace

ModelPieces::ModelPieces() { Foundation.RawDataModel = RawDataLink.Scenarios(); }

ModelPieces& DocumentPieces() {
    static ModelPieces pieces;
    static const bool inUse = (pointAt(pointersOf(pieces)), true);
    (void)inUse;
    return pieces;
}

void StartAsModelInUse(ModelPieces& pieces) {
    // Each piece's settings are copied whole, so a setting added to one cannot be forgotten here.
    static_cast<PipesModelSettings&>(pieces.Pipes) = PipesModelState();
    FilesModelModuleState& files = pieces.Files;
    static_cast<FilesModelSettings&>(files) = OpenModel().Files();
    files.ScenarioManager = std::make_unique<CScenarioManager>(ModelFromPieces(pieces));
    static_cast<FoundationModelSettings&>(pieces.Foundation) = FoundationModelState();
    pieces.Foundation.MakeRawDataManager();
    pieces.Fluids = FluidsModelState();
    pieces.Mixture = ChemLib::mixtureState();
    pieces.Units = Units::UnitsModelState();
}

ModelPiecesInUse::ModelPiecesInUse(ModelPieces& pieces) : previous_(pointAt(pointersOf(pieces))) {}

ModelPiecesInUse::~ModelPiecesInUse() { pointAt(previous_); }
