// A fixture of the model folders (junctions, compressors, pipes) made on the document's pieces, for the tests of
// code that is handed the open model (`OpenModel()`, the document's model): the fixture places its junctions and
// pipes in the lists of the model those tests hand on, not in lists of its own. A test that links this links the
// document's library, where the pieces are made.
#pragma once

#include "document/ModelPieces.h"
#include "units/UnitPreferences.h"

namespace testsupport {

template <class Fixture>
class OnTheDocumentsModel : public Fixture {
protected:
    // The document's unit families built afresh too, which the forms handed the open model list.
    OnTheDocumentsModel() : Fixture(Fixture::ListsOf(DocumentPieces())) { Units::BuildUnitFamilies(DocumentPieces().Units); }
};

}  // namespace testsupport
