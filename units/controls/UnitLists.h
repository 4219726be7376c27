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
// The same from the families of the model in use, for the forms that are not yet handed their model.
void FillUnitsList(platform::ui::ListControl& control, int family);

void FillLengthUnitsList(platform::ui::ListControl& control);
void FillAreaUnitsList(platform::ui::ListControl& control);
platform::ui::ComboBox& FillVolumeUnitsList(platform::ui::ComboBox& combo);
void FillVelocityUnitsList(platform::ui::ListControl& control);
void FillVolumetricFlowUnitsList(platform::ui::ListControl& control);
void FillMassFlowUnitsList(platform::ui::ListControl& control);
void FillPressureUnitsList(platform::ui::ListControl& control);
void FillTemperatureUnitsList(platform::ui::ListControl& control);
void FillDensityUnitsList(platform::ui::ListControl& control);
void FillPowerUnitsList(platform::ui::ListControl& control);
void FillDiameterUnitsList(platform::ui::ListControl& control);
void FillPressureDifferentialUnitsList(platform::ui::ListControl& control);
void FillPressureAbsoluteUnitsList(platform::ui::ListControl& control);
void FillPressureGradientUnitsList(platform::ui::ListControl& control);
void FillHeatFluxUnitsList(platform::ui::ListControl& control);
void FillConductivityUnitsList(platform::ui::ListControl& control);
void FillSpecificHeatUnitsList(platform::ui::ListControl& control);
void FillConvectionCoefficientUnitsList(platform::ui::ListControl& control);
void FillResistanceUnitsList(platform::ui::ListControl& control);
void FillViscosityUnitsList(platform::ui::ListControl& control);
void FillMonetaryUnitsList(platform::ui::ListControl& control);
void FillEnthalpyUnitsList(platform::ui::ListControl& control);
void FillThermalResistanceUnitsList(platform::ui::ListControl& control);
void FillTimeUnitsList(platform::ui::ListControl& control);
void FillHeatRateUnitsList(platform::ui::ListControl& control);
void FillTemperatureDifferentialUnitsList(platform::ui::ListControl& control);
void FillWeightPerLengthUnitsList(platform::ui::ListControl& control);
void FillMassUnitsList(platform::ui::ListControl& control);
void FillEnergyUnitsList(platform::ui::ListControl& control);
void FillHeadGradientUnitsList(platform::ui::ListControl& control);
void FillValveCvUnitsList(platform::ui::ListControl& control);
void FillTimeLongUnitsList(platform::ui::ListControl& control);

// Mode -1: "Percent" alone; any other mode: the Percent/Fractional family.
void FillEfficiencyUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control, int mode);
void FillEfficiencyUnitsList(platform::ui::ListControl& control, int mode);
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
std::string BuildUnitListString(int family);
std::string BuildActiveUnitListString(int family);

// Makes sure the combo box offers the unit: selects it when present; otherwise adds it in order when it is a
// unit of the family (a hidden unit a value still uses). False when the text is undefined or not of the family.
bool ValidateUnitCombo(const UnitsModelModuleState& units, platform::ui::ComboBox& combo, int family,
                       const std::string& unit, bool select);
bool ValidateUnitCombo(platform::ui::ComboBox& combo, int family, const std::string& unit, bool select);

// Expresses an area measured in the square of a length unit in the preferred area unit.
void GetAreaUnitForLengthUnit(const std::string& lengthUnit, float& value, std::string& areaUnit);

// "Whole Units", "Hundreds", "Thousands", "Millions", "Billions (10^9)", "Trillions (10^12)" for the
// exponents 0, 2, 3, 6, 9 and 12; the empty text for any other.
std::string GetMagnitudeName(int exponent);

// Curve type 2: c1 / s, c2 / s², c3 / s^c4. Curve type 3: ci / s^i. Other types: unchanged.
void RescaleCurveCoefficients(int curveType, float scale, float& c1, float& c2, float& c3, float& c4);

}  // namespace Units
