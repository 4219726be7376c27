// The unit families of the program and the queries every other module asks of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "units/CUnitFamily.h"
#include "units/ParameterUnitPreferences.h"

namespace Units {

constexpr int NumberOfUnitFamilies = 37;

// Family indexes of the catalogue.
enum UnitFamilyIndex : int {
    LengthUnits = 0,
    AreaUnits = 1,
    VolumeUnits = 2,
    VelocityUnits = 3,
    VolumetricFlowRateUnits = 4,
    MassFlowRateUnits = 5,
    PressureUnits = 6,
    TemperatureUnits = 7,
    DensityUnits = 8,
    PowerUnits = 9,
    DiameterUnits = 10,
    PressureDifferentialUnits = 11,
    PressureAbsoluteUnits = 12,
    PressureGradientUnits = 13,
    HeatFluxUnits = 14,
    ConductivityUnits = 15,
    SpecificHeatUnits = 16,
    ConvectionCoefficientUnits = 17,
    ResistanceUnits = 18,
    ViscosityUnits = 19,
    MonetaryUnits = 20,
    EnthalpyUnits = 21,
    PercentFractionalUnits = 22,
    ThermalResistanceUnits = 23,
    TimeUnits = 24,
    HeatRateUnits = 25,
    TemperatureDifferentialUnits = 26,
    WeightPerLengthUnits = 27,
    MassUnits = 28,
    EnergyUnits = 29,
    HeadGradientUnits = 30,
    ValveCvUnits = 31,
    InertiaUnits = 32,
    TorqueUnits = 33,
    SpecificVolumeUnits = 34,
    TimeLongUnits = 35,
    ForceUnits = 36,
};

// Builds UnitFamilies afresh from the catalogue: every custom unit and shown/hidden choice is discarded.
void BuildUnitFamilies();

// The family's name; the empty text for an index outside 0 to 36.
std::string GetUnitFamilyName(int family);
// The first family whose name equals the text; -1 when none.
int FindUnitFamilyByName(const std::string& familyName);
int16_t GetFamilyStatus(int family);
// True when some unit type of the family has the text as its name (case ignored), whatever its status.
bool IsUnitInFamily(int family, const std::string& unit);
// The first family, from 0 up, that holds the text; -1 when none.
int FindUnitFamilyOfUnit(const std::string& unit);
// Position of the first unit type with that name when its status is not 0; 0 when its status is 0;
// -1 when the family does not hold the text.
int16_t GetUnitIndexInFamily(int family, const std::string& unit);
// Name at a position; "None" for a family or position out of range; the empty text for position 0.
std::string GetUnitName(int family, int position);
// Status at a position; 0 when there is no unit type there.
int16_t GetUnitTypeStatus(int family, int position);
std::string GetDefaultUnit(int family, int16_t unitSystem);
bool IsEnglishUnit(int family, const std::string& unit);
bool IsSIUnit(int family, const std::string& unit);
bool IsEnthalpyUnit(const std::string& unit);

// The family at an index, or nullptr outside 0 to 36 (also before the families are built).
CUnitFamily* familyAt(int family);

}  // namespace Units
