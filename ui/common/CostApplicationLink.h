// The Cost Application Manager as the pipe, junction and pipe optimization dialogs and the main window open it; it
// lies above them. Without one their cost application buttons open nothing.
#pragma once

#include <cstdint>

#include "platform/Link.h"

class Model;

class CostApplication {
public:
    virtual ~CostApplication() = default;
    // objectType 0 all pipes and junctions (index -1), 2 a pipe, 1 a junction (index 0: the scratch element of a
    // dialog's working object), 37 a pipe size range set (index from 1), of the model. Returns when the manager
    // closes.
    virtual void SetupForm(const Model& model, int32_t objectType, int16_t objectIndex) = 0;
};
