// The title texts of a component's loss curve as the global-edit grid and the pop-up show them, and the joined
// curve constants.
#pragma once

#include <cstdint>
#include <string>

namespace LossCurveTitles {

// Loss model 3 "Delta Head (units) vs. " or "Delta Pressure (units) vs. ", model 2 "K vs. ", followed by the flow
// parameter ("Volumetric Flow Rate (units)", "Mass Flow Rate (units)", "Velocity (units)", "Reynolds Number").
std::string CurveTitle(int16_t lossModel, int16_t pressureType, int16_t flowType, const std::string& pressureUnits,
                       const std::string& flowUnits);
// The same with "Variable: " before the dependent variable.
std::string VariableCurveTitle(int16_t lossModel, int16_t pressureType, int16_t flowType,
                               const std::string& pressureUnits, const std::string& flowUnits);
// The list separator of joined constants: "," or ":" where the decimal separator is ",".
std::string ListSeparator();

}  // namespace LossCurveTitles
