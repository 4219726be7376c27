// One model's pieces and the pieces in use.
#include "files/ModelPieces.h"

#include "foundation/ModelPieceInUse.h"


namespace {

ModelPieces*& inUse() {
    static ModelPieces* pieces = nullptr;
    return pieces;
}

ModelPieces& standIn() {
    static ModelPieces pieces;
    return pieces;
}

// The unit families' accessor answers the units of these pieces.
void pointEveryAccessorAt(ModelPieces& pieces) { ModelPieceInUse<Units::UnitsModelModuleState>::set(&pieces.Units); }

// A piece asked for with no model in use: the stand-in pieces become the model in use, unless a model already is (a
// piece of it that its owner did not make, its scenario output lists, answers that piece's own stand-in) or the
// stand-in is being made.
void makeStandInInUse() {
    static bool making = false;
    if (inUse() != nullptr || making) return;
    making = true;
    SetPiecesInUse(nullptr);
    making = false;
}

[[maybe_unused]] const bool standInMaker = (ModelPiecesStandInMaker() = &makeStandInInUse, true);

}  // namespace

ModelPieces::ModelPieces() { Foundation.RawDataModel = RawDataLink.Scenarios(); }

ModelPieces& PiecesInUse() {
    if (inUse() == nullptr) SetPiecesInUse(nullptr);
    return *inUse();
}

ModelPieces* SetPiecesInUse(ModelPieces* next) {
    ModelPieces* const previous = inUse();
    ModelPieces& pieces = next != nullptr ? *next : standIn();
    inUse() = &pieces;
    pointEveryAccessorAt(pieces);
    return previous;
}
