// Reads: lines 8, 9, 10, 11, 12 and 13; the rest is no read.
#include "low/Low.h"

struct Holder {
    ModelDocument& Document() const;
};
void reads(const Model& model) {
    use(OpenModel());
    return &Units::TankModelState();
    (&Document())->ModelName;
    GasModelState().Count = 2;
    ChemLib::LibraryModelState().Count = 0;
    show(DocumentRun().network());
    model.Document();
    holder->Document();
    // OpenModel() in a comment
    text("PipeModelState()");
}
ModelDocument& Holder::Document() const { return document; }
