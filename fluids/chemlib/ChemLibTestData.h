// What the chemical library's tests share: the bundled data folder and the library numbers of the
// components they use.
#pragma once

#include <cstdint>
#include <string>

namespace chemlibtest {

inline const std::string kDataFolder = std::string(STRAVO_SOURCE_DIR) + "/data/ChemLib Data";

inline constexpr int16_t kMethane = 1, kEthane = 2, kPropane = 3, kNButane = 4, kIsobutane = 5, kNPentane = 6,
                         kIsopentane = 7, kNHexane = 9, kNHeptane = 10, kNOctane = 11, kNNonane = 12, kNDecane = 13,
                         kNitrogen = 14, kOxygen = 15, kArgon = 16, kHelium = 17, kAir = 18, kCarbonMonoxide = 19,
                         kCarbonDioxide = 20, kHydrogenSulfide = 21, kHydrogen = 37, kWater = 38;

}  // namespace chemlibtest
