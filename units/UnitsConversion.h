// Conversion of values between the unit texts of a family by factors to and from the family's base unit.
#pragma once

#include <string>

namespace Units {

struct ReferenceDensities;  // units/ReferenceDensities.h
struct UnitsModelModuleState;

// The factor from the source unit to the target unit of one family (value in target = value × factor).
// Money converts by the dollar alone here: a model's own currencies need its families, handed to the overload.
float GetUnitConversionFactor(int family, const std::string& sourceUnit, const std::string& targetUnit);
float GetUnitConversionFactor(const UnitsModelModuleState& units, int family, const std::string& sourceUnit,
                              const std::string& targetUnit);

// A value of a family from one unit text into another: the pressure families with their gauge offsets, temperature
// with its scale offsets, every other family by the ratio of its factors.
float ConvertValue(int family, float value, const std::string& sourceUnit, const std::string& targetUnit);
float ConvertValue(const UnitsModelModuleState& units, int family, float value, const std::string& sourceUnit,
                   const std::string& targetUnit);
// The unit the solver works in for a family: its base unit, degrees Rankine for temperatures; the empty text for
// an index outside the families.
std::string SolverUnit(int family);

// Factor routines: a unit text in, the factor to or from the family's base unit out. A text the routine does
// not know is reported with a beep and a warning, and the factor is 1.
float GetLengthFactorToFeet(const std::string& unit);
float GetLengthFactorFromFeet(const std::string& unit);
float GetAreaFactorToSquareFeet(const std::string& unit);
float GetAreaFactorFromSquareFeet(const std::string& unit);
float GetVolumeFactorToCubicFeet(const std::string& unit);
float GetVolumeFactorFromCubicFeet(const std::string& unit);
float GetVelocityFactorToFeetPerSec(const std::string& unit);
float GetVelocityFactorFromFeetPerSec(const std::string& unit);
float GetVolumetricFlowFactorToCubicFeetPerSec(const std::string& unit);
float GetVolumetricFlowFactorFromCubicFeetPerSec(const std::string& unit);
float GetMassFlowFactorToLbmPerSec(const std::string& unit);
float GetMassFlowFactorFromLbmPerSec(const std::string& unit);
// The same for a value of a run, whose standard- and normal-volume texts convert at the densities of its gas;
// without a run (above) those texts are refused, since no gas gives them a mass.
float GetMassFlowFactorToLbmPerSec(const std::string& unit, const ReferenceDensities& densities);
float GetMassFlowFactorFromLbmPerSec(const std::string& unit, const ReferenceDensities& densities);
float GetDensityFactorToLbmPerCubicFoot(const std::string& unit);
float GetDensityFactorFromLbmPerCubicFoot(const std::string& unit);
float GetPowerFactorToBtuPerSec(const std::string& unit);
float GetPowerFactorFromBtuPerSec(const std::string& unit);
float GetPressureDifferenceFactorToPsid(const std::string& unit);
float GetPressureDifferenceFactorFromPsid(const std::string& unit);
float GetPressureFactorToPsi(const std::string& unit);
float GetPressureFactorFromPsi(const std::string& unit);
float GetPressureGradientFactorToPsiPerFoot(const std::string& unit);
float GetPressureGradientFactorFromPsiPerFoot(const std::string& unit);
float GetHeatFluxFactorToBtuPerSecSqFt(const std::string& unit);
float GetHeatFluxFactorFromBtuPerSecSqFt(const std::string& unit);
float GetConductivityFactorToBtuPerHrFtR(const std::string& unit);
float GetConductivityFactorFromBtuPerHrFtR(const std::string& unit);
float GetSpecificHeatFactorToBtuPerLbmR(const std::string& unit);
float GetSpecificHeatFactorFromBtuPerLbmR(const std::string& unit);
float GetConvectionCoefficientFactorToBase(const std::string& unit);
float GetConvectionCoefficientFactorFromBase(const std::string& unit);
float GetResistanceFactorToBase(const std::string& unit);
float GetResistanceFactorFromBase(const std::string& unit);
float GetViscosityFactorToLbmPerSecFt(const std::string& unit);
float GetViscosityFactorFromLbmPerSecFt(const std::string& unit);
// The dollar, or a currency of the model whose families are handed.
float GetMonetaryFactorToDollars(const UnitsModelModuleState& units, const std::string& unit);
float GetMonetaryFactorFromDollars(const UnitsModelModuleState& units, const std::string& unit);
float GetEnthalpyFactorToBtuPerLbm(const std::string& unit);
float GetEnthalpyFactorFromBtuPerLbm(const std::string& unit);
float GetPercentFactorToDecimal(const std::string& unit);
float GetPercentFactorFromDecimal(const std::string& unit);
float GetThermalResistanceFactorToBase(const std::string& unit);
float GetThermalResistanceFactorFromBase(const std::string& unit);
float GetTimeFactorToSeconds(const std::string& unit);
float GetTimeFactorFromSeconds(const std::string& unit);
// The temperature-difference routines compare the text untrimmed.
float GetTemperatureDifferenceFactorToDegF(const std::string& unit);
float GetTemperatureDifferenceFactorFromDegF(const std::string& unit);
float GetWeightPerLengthFactorToLbmPerFoot(const std::string& unit);
float GetWeightPerLengthFactorFromLbmPerFoot(const std::string& unit);
float GetMassFactorToLbm(const std::string& unit);
float GetMassFactorFromLbm(const std::string& unit);
float GetEnergyFactorToKilowattHour(const std::string& unit);
float GetEnergyFactorFromKilowattHour(const std::string& unit);
// Relative to a dimensionless gradient ("ft/ft" 1, "ft/100 ft" 0.01).
float GetHeadGradientFactorToBase(const std::string& unit);
float GetHeadGradientFactorFromBase(const std::string& unit);
float GetSpecificVolumeFactorToCubicFeetPerLbm(const std::string& unit);
float GetSpecificVolumeFactorFromCubicFeetPerLbm(const std::string& unit);
float GetTimeLongFactorToHours(const std::string& unit);
float GetTimeLongFactorFromHours(const std::string& unit);
float GetForceFactorToLbf(const std::string& unit);

// A converted value or factor kept finite: beyond the range of a 32-bit float it takes the largest float of its
// sign (a plain cast would be undefined there).
float singleInRange(double value);

// The beep and warning for a unit text a conversion routine does not know; `word` names the quantity.
void reportUnknownUnit(const std::string& word, const std::string& unitText);
// The warning text itself.
std::string unknownUnitMessage(const std::string& word, const std::string& unitText);

}  // namespace Units
