// Unit lists of the dialogs: list and combo boxes filled with a family's shown units, the family list,
// and the module's small display routines.
#pragma once

#include <string>

namespace platform::ui {
class ListControl;
class ListBox;
class ComboBox;
}  // namespace platform::ui

namespace Units {

struct UnitsModelModuleState;

// Fills the control with the family's shown units (item data: the unit's position in its family) and selects
// the preferred unit, else the default of the unit-system preference, else the first entry.
void FillUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control, int family);

void FillLengthUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillAreaUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
platform::ui::ComboBox& FillVolumeUnitsList(const UnitsModelModuleState& units, platform::ui::ComboBox& combo);
void FillVelocityUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillVolumetricFlowUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillMassFlowUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillPressureUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillTemperatureUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillDensityUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillPowerUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillDiameterUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillPressureDifferentialUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillPressureAbsoluteUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillPressureGradientUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillHeatFluxUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillConductivityUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillSpecificHeatUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillConvectionCoefficientUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillResistanceUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillViscosityUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillMonetaryUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillEnthalpyUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillThermalResistanceUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillTimeUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillHeatRateUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillTemperatureDifferentialUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillWeightPerLengthUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillMassUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillEnergyUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillHeadGradientUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillValveCvUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);
void FillTimeLongUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control);

// Mode -1: "Percent" alone; any other mode: the Percent/Fractional family.
void FillEfficiencyUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control, int mode);
// One entry per active family of `units` (item data: the family index), with a tab and its preferred unit when
// asked.
void FillUnitFamilyList(const UnitsModelModuleState& units, platform::ui::ListControl& list, bool withPreferred);
// Every available unit of the family, the shown ones selected. `LoadingForm` is the owning form's flag that
// tells its handlers to ignore the selection events that filling raises.
void FillUnitsUsedList(const UnitsModelModuleState& units, bool& LoadingForm, platform::ui::ListBox& list,
                       int family);
// The hidden units of the family, each with its position as item data.
void FillHiddenUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control, int family);

// The family's shown unit names joined by "|"; "None" for the index -1.
std::string BuildUnitListString(const UnitsModelModuleState& units, int family);

// Makes sure the combo box offers the unit: selects it when present; otherwise adds it in order when it is a
// unit of the family (a hidden unit a value still uses). False when the text is undefined or not of the family.
bool ValidateUnitCombo(const UnitsModelModuleState& units, platform::ui::ComboBox& combo, int family,
                       const std::string& unit, bool select);

// Expresses an area measured in the square of a length unit in the preferred area unit.
void GetAreaUnitForLengthUnit(const std::string& lengthUnit, float& value, std::string& areaUnit);

// "Whole Units", "Hundreds", "Thousands", "Millions", "Billions (10^9)", "Trillions (10^12)" for the
// exponents 0, 2, 3, 6, 9 and 12; the empty text for any other.
std::string GetMagnitudeName(int exponent);

// Curve type 2: c1 / s, c2 / s², c3 / s^c4. Curve type 3: ci / s^i. Other types: unchanged.
void RescaleCurveCoefficients(int curveType, float scale, float& c1, float& c2, float& c3, float& c4);

}  // namespace Units
