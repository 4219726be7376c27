// The fluid library of the connected databases, beside the component, material and insulation libraries of the
// model layer (CustomJcts, PipeMaterials, Insulations).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fluids/CFluid.h"

// The fluids of the connected databases, positions 1..NumUserFluids(); position 0 holds none.
extern std::vector<std::shared_ptr<CFluid>> UserFluids;
int16_t NumUserFluids();
