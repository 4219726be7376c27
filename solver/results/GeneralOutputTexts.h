// The General lines that say how the model was solved and with which fluid: solution method and
// tolerances, the fluid and its property source, and the property and solution options. The Output
// window's general list and the Model Data window's general list both use them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct SolutionControlRecord;
struct SystemPropertiesRecord;

namespace OUTPUT {

// loweredRelaxation and loweredTolerance: the flow relaxation and relative flow tolerance the solver
// lowered them to during the run, 0 or less when it did not.
void BuildSolutionMethodText(std::vector<std::string>& list, const SolutionControlRecord& control,
                             float loweredRelaxation, float loweredTolerance);

// The gas constant is written in specificHeatUnit, the preferred unit of the specific-heat family;
// btuPerLbmRToUnit converts Btu/lbm-R into it.
struct FluidTextUnits {
    std::string SpecificHeatUnit = "Btu/lbm-R";
    double BtuPerLbmRToUnit = 1.0;
    int16_t Digits = 4;
};
void BuildFluidPropertiesText(std::vector<std::string>& list, const SystemPropertiesRecord& properties,
                              const FluidTextUnits& units);

void BuildSolutionOptionsText(std::vector<std::string>& list, const SystemPropertiesRecord& properties, int16_t digits);

}  // namespace OUTPUT
