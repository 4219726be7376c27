// The copy-data chooser a junction dialog opens over itself: the user picks the groups of another junction (array
// index and number; fromParent: the parent scenario's junction) to copy into the scratch junction. The global-edit
// windows implement it and set Link<Junction::JctSameAsChooser> at start-up; without one a dialog copies nothing.
#pragma once

#include "platform/Link.h"

#include <cstdint>

class CJctCommon;
class Model;

namespace platform::ui {
class Form;
}

namespace Junction {

class JctSameAsChooser {
public:
    virtual ~JctSameAsChooser() = default;
    // Among the model's junctions, which the dialog edits. False when the user cancels.
    virtual bool ShowJctSameAs(const Model& model, platform::ui::Form& dialog, int16_t otherIndex, int16_t otherNumber,
                               bool fromParent, CJctCommon& scratch) = 0;
};

}  // namespace Junction
