// A fixture of the model folders (junctions, compressors, pipes) made on a model of the test's own: the fixture
// places its junctions and pipes in that model's lists, and the test hands `model` to the code under test, so
// that code reading the open model instead finds nothing of the fixture's. A test that links this links the
// document's library, where the pieces are made.
#pragma once

#include "testsupport/ModelOfItsOwn.h"
#include "units/UnitPreferences.h"

#include <memory>

namespace testsupport {

// Owns the model the fixture fills: a base before the fixture, so that the pieces are made before the fixture
// fills them and outlive the fixture's own clearing at its end.
class OwnsAModel {
protected:
    explicit OwnsAModel(ModelOfItsOwn* own) : own_(own) {}

    std::unique_ptr<ModelOfItsOwn> own_;
};

template <class Fixture>
class OnAModelOfItsOwn : private OwnsAModel, public Fixture {
protected:
    OnAModelOfItsOwn() : OnAModelOfItsOwn(new ModelOfItsOwn) {}

    // The test's model, whose pieces the fixture fills.
    ModelPieces& pieces() { return own_->pieces; }
    const Model model;

private:
    explicit OnAModelOfItsOwn(ModelOfItsOwn* own)
        : OwnsAModel(own), Fixture(Fixture::ListsOf(own->pieces)), model(own->model) {
        // Its unit families, which the forms handed the model list.
        Units::BuildUnitFamilies(own->pieces.Units);
    }
};

}  // namespace testsupport
