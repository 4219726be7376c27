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

struct UnitsModelModuleState;

// What the catalogue alone answers: a family's name, status and default units never differ between models.
// The family's name; the empty text for an index outside 0 to 36.
std::string GetUnitFamilyName(int family);
// The first family whose name equals the text; -1 when none.
int FindUnitFamilyByName(const std::string& familyName);
int16_t GetFamilyStatus(int family);
std::string GetDefaultUnit(int family, int16_t unitSystem);
// True when the catalogue's family holds the text (case ignored), whatever its status. A model's own units are not
// among them: the conversion routines, which read the catalogue's factors, would not know them either.
bool IsBuiltInUnitOfFamily(int family, const std::string& unit);
// The first catalogue family, from 0 up, that holds the text; -1 when none.
int FindBuiltInUnitFamily(const std::string& unit);
bool IsEnthalpyUnit(const std::string& unit);

// The queries over one model's families (`units`: the model's own, with its custom units and shown/hidden choices).
// True when some unit type of the family has the text as its name (case ignored), whatever its status.
bool IsUnitInFamily(const UnitsModelModuleState& units, int family, const std::string& unit);
// The first family, from 0 up, that holds the text; -1 when none.
int FindUnitFamilyOfUnit(const UnitsModelModuleState& units, const std::string& unit);
// Position of the first unit type with that name when its status is not 0; 0 when its status is 0;
// -1 when the family does not hold the text.
int16_t GetUnitIndexInFamily(const UnitsModelModuleState& units, int family, const std::string& unit);
// Name at a position; "None" for a family or position out of range; the empty text for position 0.
std::string GetUnitName(const UnitsModelModuleState& units, int family, int position);
// Status at a position; 0 when there is no unit type there.
int16_t GetUnitTypeStatus(const UnitsModelModuleState& units, int family, int position);
bool IsEnglishUnit(const UnitsModelModuleState& units, int family, const std::string& unit);
bool IsSIUnit(const UnitsModelModuleState& units, int family, const std::string& unit);

}  // namespace Units
