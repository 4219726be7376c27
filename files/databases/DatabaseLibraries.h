// The fluid library of the connected databases, beside the component, material and insulation libraries of the
// model layer (CustomJcts, PipeMaterials, Insulations).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fluids/CFluid.h"

int16_t NumUserFluids();
