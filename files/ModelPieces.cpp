// One model's pieces and the pieces in use.
#include "files/ModelPieces.h"

namespace {

ModelPieces*& inUse() {
    static ModelPieces* pieces = nullptr;
    return pieces;
}

// What the open model is where no document was made (a lower layer's tests, a tool).
ModelPieces& standIn() {
    static ModelPieces pieces;
    return pieces;
}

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
    return previous;
}
