// The titles of a loss curve every junction type with a curve shows in its grids and pop-up lines.
#pragma once

#include <cstdint>
#include <string>

namespace Junction {
// Title of a loss curve: model 2 "K vs. ...", model 3 "Delta Pressure (units) vs. ..." or "Delta Head (...",
// model 5 "Cv vs. Delta ..."; the flow parameter with its units, or "Reynolds Number".
std::string GetCurveTitle(int16_t lossModel, int16_t pressureType, int16_t flowType, const std::string& pressureUnits,
                          const std::string& flowUnits);
// The same with "Variable: " before the model's part; any other model gives only the flow parameter.
std::string GetVariableCurveTitle(int16_t lossModel, int16_t pressureType, int16_t flowType,
                                  const std::string& pressureUnits, const std::string& flowUnits);
}  // namespace Junction
