// Unit lists of the dialogs and the module's display routines.
#include "units/controls/UnitLists.h"

#include <cmath>

#include "foundation/controls/CommonControls.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "platform/ui/ListControls.h"
#include "units/UnitCatalogue.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"
#include "units/UnitsState.h"

namespace Units {

namespace {

// The first entry whose text equals the trimmed text, case counting; -1 when none.
int entryOfText(const platform::ui::ListControl& control, const std::string& text) {
    // The base class is not enough for the search, because combo boxes and list boxes have
    // separate lookup helpers, so the control's runtime type decides which one is called.
    if (const auto* combo = dynamic_cast<const platform::ui::ComboBox*>(&control))
        return CommonControls::FindComboIndexByText(*combo, text, false, false);
    if (const auto* list = dynamic_cast<const platform::ui::ListBox*>(&control))
        return CommonControls::FindListIndexByText(*list, text, false, false);
    // A control that is neither kind counts as having no match, so FillUnitsList moves on to its
    // next choice instead of failing.
    return -1;
}

// Adds one entry and ties a number to it. newIndex() refers to the latest insertion, so it has to
// be read directly after AddItem, before anything else is added to the control.
void addEntry(platform::ui::ListControl& control, const std::string& text, int32_t itemData) {
    control.AddItem(text);
    control.setItemData(control.newIndex(), itemData);
}

// A unit is chosen, never typed: a digit typed into an editable unit list joined the unit's name ("feet70") and
// the value's unit was then unknown. The list keeps its style, so the forms' own handling of its text stays.
void offerOnlyTheEntries(platform::ui::ListControl& control) {
    // Only a combo box has a text part to lock; for any other control the cast gives null and
    // nothing changes.
    if (auto* combo = dynamic_cast<platform::ui::ComboBox*>(&control)) combo->setOnlyChosen(true);
}

}  // namespace

// Item data and list index are different numbers once a unit is left out. If a family's three
// units are shown, hidden and shown, the list has entries 0 and 1, with item data 1 and 3. Code
// that needs the unit must therefore read the item data, not the selected index.
void FillUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control, int family) {
    offerOnlyTheEntries(control);
    // Clearing comes before the family lookup, so an unknown family leaves an empty list rather
    // than the entries of the previous one.
    control.Clear();
    const CUnitFamily* unitFamily = familyOf(units, family);
    if (!unitFamily) return;
    // Positions within a family run from 1 to NumUnits() inclusive, unlike the zero-based list and
    // family indexes.
    for (int position = 1; position <= unitFamily->NumUnits(); ++position) {
        const CUnitType& unit = *unitFamily->UnitType(position);
        if (unit.Status == UnitShown) addEntry(control, unit.Name, position);
    }

    const ParameterUnitPreferences& preferences = ActiveParameterPreferences();
    // PreferredUnits is indexed by family only after familyOf has accepted that index. The
    // preferred unit can be missing from the list, since hidden units were not added; the search
    // then gives a negative result.
    int entry = entryOfText(control, preferences.PreferredUnits[family]);
    if (entry < 0) entry = entryOfText(control, unitFamily->DefaultUnits(preferences.UnitSystem));
    // With no shown units the list is empty and entry stays negative, so no selection is attempted
    // below.
    if (entry < 0 && control.listCount() > 0) entry = 0;
    if (entry >= 0) control.setListIndex(entry);
}

// This wrapper and those that follow, down to FillTimeLongUnitsList, only fix the family index;
// filling, selection and the handling of an empty family are all done by FillUnitsList.
void FillLengthUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, LengthUnits);
}
void FillAreaUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, AreaUnits);
}
// Hands back the same combo box it was given, so a caller can go on using it in one expression.
platform::ui::ComboBox& FillVolumeUnitsList(const UnitsModelModuleState& units, platform::ui::ComboBox& combo) {
    FillUnitsList(units, combo, VolumeUnits);
    return combo;
}
void FillVelocityUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, VelocityUnits);
}
void FillVolumetricFlowUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, VolumetricFlowRateUnits);
}
void FillMassFlowUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, MassFlowRateUnits);
}
void FillPressureUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, PressureUnits);
}
void FillTemperatureUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, TemperatureUnits);
}
void FillDensityUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, DensityUnits);
}
void FillPowerUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, PowerUnits);
}
void FillDiameterUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, DiameterUnits);
}
void FillPressureDifferentialUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, PressureDifferentialUnits);
}
void FillPressureAbsoluteUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, PressureAbsoluteUnits);
}
void FillPressureGradientUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, PressureGradientUnits);
}
void FillHeatFluxUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, HeatFluxUnits);
}
void FillConductivityUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, ConductivityUnits);
}
void FillSpecificHeatUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, SpecificHeatUnits);
}
void FillConvectionCoefficientUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, ConvectionCoefficientUnits);
}
void FillResistanceUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, ResistanceUnits);
}
void FillViscosityUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, ViscosityUnits);
}
void FillMonetaryUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, MonetaryUnits);
}
void FillEnthalpyUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, EnthalpyUnits);
}
void FillThermalResistanceUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, ThermalResistanceUnits);
}
void FillTimeUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, TimeUnits);
}
void FillHeatRateUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, HeatRateUnits);
}
// Differences need a family apart from temperature readings: a difference of 10 °C is 18 °F, while
// a reading of 10 °C is 50 °F.
void FillTemperatureDifferentialUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, TemperatureDifferentialUnits);
}
void FillWeightPerLengthUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, WeightPerLengthUnits);
}
void FillMassUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, MassUnits);
}
void FillEnergyUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, EnergyUnits);
}
void FillHeadGradientUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, HeadGradientUnits);
}
void FillValveCvUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, ValveCvUnits);
}
void FillTimeLongUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control) {
    FillUnitsList(units, control, TimeLongUnits);
}

void FillEfficiencyUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control, int mode) {
    if (mode != -1) {
        FillUnitsList(units, control, PercentFractionalUnits);
        return;
    }
    offerOnlyTheEntries(control);
    control.Clear();
    // The item data is looked up by name so that it has the same meaning as in FillUnitsList, the
    // position in the family, although this entry is added by hand.
    addEntry(control, "Percent", GetUnitIndexInFamily(units, PercentFractionalUnits, "Percent"));
    // The sole entry is selected at once; the preferred unit is not consulted in this mode.
    control.setListIndex(control.newIndex());
}

// Item data here is the zero-based family index, not a one-based unit position. Skipped families
// make it differ from the list index: if family 1 of 0, 1 and 2 is inactive, entries 0 and 1 carry
// 0 and 2.
void FillUnitFamilyList(const UnitsModelModuleState& units, platform::ui::ListControl& list, bool withPreferred) {
    list.Clear();
    const ParameterUnitPreferences& preferences = ActiveParameterPreferences();
    for (int family = 0; family < static_cast<int>(units.UnitFamilies.size()); ++family) {
        const CUnitFamily& unitFamily = units.UnitFamilies[static_cast<size_t>(family)];
        if (unitFamily.FamilyStatus != 1) continue;
        std::string text = unitFamily.FamilyName;
        if (withPreferred) text += "\t" + preferences.PreferredUnits[family];
        addEntry(list, text, family);
    }
}

void FillUnitsUsedList(const UnitsModelModuleState& units, bool& LoadingForm, platform::ui::ListBox& list,
                       int family) {
    // The flag goes up before Clear and comes down after the last selection change, so the whole
    // refill is covered. It ends false whatever its value was on entry.
    LoadingForm = true;
    list.Clear();
    if (const CUnitFamily* unitFamily = familyOf(units, family)) {
        for (int position = 1; position <= unitFamily->NumUnits(); ++position) {
            const CUnitType& unit = *unitFamily->UnitType(position);
            // Hidden units stay in this list, unselected; only unavailable ones are left out.
            if (unit.Status == UnitNotAvailable) continue;
            addEntry(list, unit.Name, position);
            if (unit.Status == UnitShown) list.setSelected(list.newIndex(), true);
        }
    }
    list.setListIndex(-1);
    LoadingForm = false;
}

// Unlike FillUnitsList, this makes no selection and leaves a combo box's editing mode as it was.
void FillHiddenUnitsList(const UnitsModelModuleState& units, platform::ui::ListControl& control, int family) {
    control.Clear();
    const CUnitFamily* unitFamily = familyOf(units, family);
    if (!unitFamily) return;
    for (int position = 1; position <= unitFamily->NumUnits(); ++position) {
        const CUnitType& unit = *unitFamily->UnitType(position);
        if (unit.Status == UnitHidden) addEntry(control, unit.Name, position);
    }
}

// Index -1 gives a visible word, while another index without a family gives empty text, as does a
// family with no shown units.
std::string BuildUnitListString(const UnitsModelModuleState& units, int family) {
    if (family == -1) return "None";
    const CUnitFamily* unitFamily = familyOf(units, family);
    if (!unitFamily) return {};
    std::string text;
    for (int position = 1; position <= unitFamily->NumUnits(); ++position) {
        const CUnitType& unit = *unitFamily->UnitType(position);
        if (unit.Status != UnitShown) continue;
        // The separator is written only once a name is present, so skipped units leave no stray
        // bars: shown "feet", a hidden unit, then shown "meters" give "feet|meters".
        if (!text.empty()) text += '|';
        text += unit.Name;
    }
    return text;
}

// The select argument matters only for a unit that has to be added; one already in the list is
// selected even when select is false.
bool ValidateUnitCombo(const UnitsModelModuleState& units, platform::ui::ComboBox& combo, int family,
                       const std::string& unit, bool select) {
    offerOnlyTheEntries(combo);
    if (CommonControls::ListOrComboContainsText(combo, unit)) {
        CommonControls::SelectComboItemByText(combo, unit, false, false, false);
        return true;
    }
    if (CommonStrings::IsStringUndefined(unit) || !IsUnitInFamily(units, family, unit)) return false;

    // Comparing upper-cased names keeps letter case from affecting the place. The scan stops at
    // the first entry that sorts after the unit: adding "inches" to "feet", "meters" passes FEET,
    // stops at METERS and inserts at index 1.
    const std::string key = TextBasics::upperCased(unit);
    int at = 0;
    while (at < combo.listCount() && TextBasics::upperCased(combo.list(at)) <= key) ++at;
    combo.AddItem(unit, at);
    const int16_t position = GetUnitIndexInFamily(units, family, unit);
    // The entry gets the same item data as the ones FillUnitsList adds, so readers of the
    // selection need not tell them apart. Positions start at 1, so zero or less is not stored.
    if (position > 0) combo.setItemData(combo.newIndex(), position);
    if (select) combo.setListIndex(combo.newIndex());
    return true;
}

// The value is taken as already being in the square of lengthUnit and is changed in place, with
// areaUnit naming the unit it ends up in. Callers must use both results together.
void GetAreaUnitForLengthUnit(const std::string& lengthUnit, float& value, std::string& areaUnit) {
    const std::string preferredArea = ActiveParameterPreferences().PreferredUnits[AreaUnits];
    // Square inches are already the preferred unit here, so the value is left untouched and no
    // rounding from conversion factors creeps in.
    if (TextBasics::equalsIgnoringCase(lengthUnit, "inches") && TextBasics::equalsIgnoringCase(preferredArea, "inches2")) {
        areaUnit = preferredArea;
        return;
    }
    // Any undefined length unit, not only "None": the empty text would otherwise match the first area unit.
    if (CommonStrings::IsStringUndefined(lengthUnit)) {
        value = 0.0f;
        areaUnit.clear();
        return;
    }
    // The area is converted by the catalogue's factors, so only a built-in area unit can stand for it.
    const auto areas = UnitCatalogue::Families()[AreaUnits].Units;
    // The match is by substring, the length unit's name inside the area unit's name, as "inches"
    // is inside "inches2". The first hit in catalogue order is kept, so that order decides between
    // several candidates.
    const UnitCatalogue::CatalogueUnit* match = nullptr;
    for (const UnitCatalogue::CatalogueUnit& area : areas)
        if (!match && TextBasics::findIgnoringCase(area.Name, lengthUnit) != std::string::npos) match = &area;
    if (!match) {
        // Without a catalogue match there is no factor to apply, so the value stays as it is and
        // the unit name is composed instead: "rods" would become "Sq. rods".
        areaUnit = "Sq. " + lengthUnit;
        return;
    }
    // Square feet are the common step between the two units. With factors of 1/144 into square
    // feet and 1 out of them, 288 becomes 2.
    value = value * GetAreaFactorToSquareFeet(match->Name) * GetAreaFactorFromSquareFeet(preferredArea);
    areaUnit = preferredArea;
}

std::string GetMagnitudeName(int exponent) {
    switch (exponent) {
        case 0: return "Whole Units";
        case 2: return "Hundreds";
        case 3: return "Thousands";
        case 6: return "Millions";
        case 9: return "Billions (10^9)";
        case 12: return "Trillions (10^12)";
        // Exponents in between are not rounded to a neighbour; 4, for example, gives empty text.
        default: return {};
    }
}

// Dividing the coefficient of each power by the same power of the scale keeps the curve's result
// when its input is multiplied by that scale. With c1 = 6 and scale 2, c1 becomes 3, and an input
// of 5 that is now written as 10 still contributes 30.
void RescaleCurveCoefficients(int curveType, float scale, float& c1, float& c2, float& c3, float& c4) {
    // The powers are formed in double because they could overflow a float: a scale of 1e10 to the
    // fourth is 1e40, beyond the float limit of about 3.4e38.
    const double s = scale;
    // A zero or non-finite scale has no meaning for a curve and would leave infinite coefficients.
    if (!std::isfinite(s) || s == 0.0) return;
    if (curveType == 2) {
        c1 = singleInRange(c1 / s);
        c2 = singleInRange(c2 / (s * s));
        // For this type c4 is the exponent of the third term, so it is read but not rescaled. With
        // scale 4, c4 = 0.5 and c3 = 8, the divisor is 2 and c3 becomes 4.
        c3 = singleInRange(c3 / std::pow(s, static_cast<double>(c4)));
    } else if (curveType == 3) {
        c1 = singleInRange(c1 / s);
        c2 = singleInRange(c2 / (s * s));
        c3 = singleInRange(c3 / (s * s * s));
        // Here c4 is an ordinary fourth-power coefficient and is scaled like the others: with
        // scale 2, 32 becomes 2.
        c4 = singleInRange(c4 / (s * s * s * s));
    }
}

}  // namespace Units
