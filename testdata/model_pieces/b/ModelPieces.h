#pragma once

#include "a/State.h"

struct ModelPieces {
    ThingsModuleState Things;
    // A namespace's struct counts by its own name.
    Inner::ModuleState Inner;
};
