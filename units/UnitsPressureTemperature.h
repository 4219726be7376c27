// Conversions that a factor alone cannot do: gauge and absolute pressures, temperature scales, and the
// standard- and normal-volume mass-flow units that depend on reference densities.
#pragma once

#include <string>

namespace Units {

// Pressure between any two pressure texts; an empty text means "psia"; gauge texts are relative to the
// atmospheric pressure of the reference conditions. Unset values pass unchanged.
float ConvertPressure(float value, const std::string& sourceUnit, const std::string& targetUnit);
bool IsAbsolutePressureUnit(const std::string& unit);
// True when the text is a unit of the Pressure family and not absolute.
bool IsGaugePressureUnit(const std::string& unit);
// The gauge unit that belongs to a pressure text; the empty text when there is none.
std::string GetGaugePressureUnit(const std::string& unit);
// The absolute (differential) unit that belongs to a gauge text.
std::string GetDifferentialPressureUnit(const std::string& unit);
// The absolute equivalent of a value in a gauge unit; an absolute unit passes through.
void ConvertGaugeToAbsolute(float value, const std::string& unit, float& absoluteValue, std::string& absoluteUnit);

// Temperature between scales through degrees Rankine; an empty text means "deg. R". Unset values pass.
float ConvertTemperature(float value, const std::string& sourceUnit, const std::string& targetUnit);
// Temperature in the unit = slope × temperature in deg. R + offset; an unknown text leaves both as they were.
void GetTemperatureScaleFactors(const std::string& unit, float& slope, float& offset);

// True for the 24 mass-flow texts of standard or normal volume.
bool IsStandardFlowUnit(const std::string& unit);
// The factor of a standard- or normal-volume text to lbm/sec, in double, at the densities (lbm/ft3) of a gas at
// the standard state and at the normal state (0 deg. C) handed; 0 for any other text.
double standardFlowFactorToLbmPerSec(const std::string& unit, float standardDensity, float normalDensity);

// True for a text that the pressure conversion knows (trimmed, case ignored); the empty text is not one.
bool isPressureText(const std::string& unit);
// True for "deg. C", "deg. F", "deg. K" and "deg. R" (trimmed, case ignored).
bool isTemperatureText(const std::string& unit);

}  // namespace Units
