// The fluid library of the connected databases, beside the component, material and insulation libraries of the
// model layer (CustomJcts, PipeMaterials, Insulations).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "fluids/CFluid.h"

// Positions 1..NumUserFluids(); position 0 unused.
inline std::vector<std::shared_ptr<CFluid>> UserFluids(1);

inline int16_t NumUserFluids() { return UserFluids.empty() ? int16_t{0} : static_cast<int16_t>(UserFluids.size() - 1); }
