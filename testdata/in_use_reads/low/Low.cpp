// Reads: lines 8, 9, 10, 11 and 12; the rest is no read.
#include "low/Low.h"

struct Holder {
    ModelDocument& Document() const;
};
void reads(const Model& model) {
    use(OpenModel());
    return &Units::UnitsModelState();
    (&Document())->ModelName;
    ModelPieceInUse<Piece>::get();
    ChemLib::mixtureState().Count = 0;
    model.Document();
    holder->Document();
    // OpenModel() in a comment
    text("PipesModelState()");
}
ModelDocument& Holder::Document() const { return document; }
