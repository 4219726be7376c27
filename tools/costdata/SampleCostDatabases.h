// The sample cost database and energy cost database shipped in "data/Cost Databases".
#pragma once

#include <string>

namespace CostData {

inline constexpr const char* kCostDatabaseFile = "Sample Costs.kzq";
inline constexpr const char* kEnergyCostDatabaseFile = "Sample Energy Costs.ecd";

// The whole text of each file.
std::string SampleCostDatabaseText();
std::string SampleEnergyCostDatabaseText();

// Writes both files into the folder; false when one cannot be written.
bool WriteSampleCostDatabases(const std::string& folder);

}  // namespace CostData
