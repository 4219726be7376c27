// Fluid, wall, insulation and ambient temperatures of a pipe's wall heat transfer at its inlet and outlet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

// The wall temperature profile of a pipe, deg. R: Profile[section][radial position], sections 0 (inlet)
// to NumSections (outlet); ResistanceOrder[k] the radial position of layer k (2 wall, 3 to 5 insulation
// layers 1 to 3, 6 the outside), -1 or below when the layer is absent.
struct PipeWallTemperatures {
    int16_t HeatTransferModel = 0;  // 2: through the wall and insulation
    int16_t SolutionStatus = 0;     // 8 none, 10 none at the inlet, 9 none at the outlet
    int32_t NumSections = 0;
    std::vector<std::vector<double>> Profile;
    int16_t ResistanceOrder[7] = {0, 0, 0, 0, 0, 0, 0};
};

// The value of heat transfer parameter id (2 to 20) in the unit text, or a marker: "N/A" for an id, layer
// or model without the value, "No Solution" on a side without solution.
double GetPipeHeatTransferValue(const PipeWallTemperatures& pipe, int16_t id, const std::string& unit);

}  // namespace SOLVMOD
