// For the tests that show a run reads the mixture its own model loaded: a decoy mixture put where the open model
// keeps its own.
#pragma once

#include "document/ModelPieces.h"
#include "fluids/chemlib/ChemLibState.h"

#include <utility>

namespace testsupport {

// The document's pieces are the model in use from the start, as the program's start makes them: what is put into
// them is what the accessors of the model in use answer.
inline const bool documentInUseFromTheStart = (DocumentPieces(), true);

// The open model's mixture taken by another for the scope.
class OpenModelMixtureTaken {
public:
    explicit OpenModelMixtureTaken(ChemLib::MixtureModuleState& decoy) : decoy_(decoy) {
        std::swap(decoy_, DocumentPieces().Mixture);
    }
    ~OpenModelMixtureTaken() { std::swap(decoy_, DocumentPieces().Mixture); }
    OpenModelMixtureTaken(const OpenModelMixtureTaken&) = delete;
    OpenModelMixtureTaken& operator=(const OpenModelMixtureTaken&) = delete;

private:
    ChemLib::MixtureModuleState& decoy_;
};

}  // namespace testsupport
