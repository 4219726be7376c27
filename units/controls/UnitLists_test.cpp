// Unit lists of the dialogs and the display routines.
#include "units/controls/UnitLists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/ui/ListControls.h"
#include "units/CUnitFamily.h"
#include "units/CUnitType.h"
#include "units/UnitPreferences.h"
#include "units/Units.h"
#include "units/UnitsTestFixture.h"
#include "units/UnitsState.h"

namespace {

using platform::ui::ComboBox;
using platform::ui::ListBox;

std::vector<std::string> textsOf(const platform::ui::ListControl& control) {
    std::vector<std::string> texts;
    for (int i = 0; i < control.listCount(); ++i) texts.push_back(control.list(i));
    return texts;
}

std::vector<int32_t> itemDataOf(const platform::ui::ListControl& control) {
    std::vector<int32_t> data;
    for (int i = 0; i < control.listCount(); ++i) data.push_back(control.itemData(i));
    return data;
}

class UnitLists : public UnitsTest {
protected:
    ComboBox combo{nullptr, "CMB_Units"};
    ListBox list{nullptr, "LST_Units"};
};

TEST_F(UnitLists, LengthListSelectsThePreferredUnit) {
    preferences.UnitSystem = 2;
    preferences.PreferredUnits[0] = "meters";
    Units::FillUnitsList(units, combo, Units::LengthUnits);
    EXPECT_EQ(textsOf(combo),
              (std::vector<std::string>{"cm", "feet", "inches", "km", "meters", "microinches", "miles", "mm"}));
    EXPECT_EQ(itemDataOf(combo), (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(combo.listIndex(), 4);
    EXPECT_EQ(combo.text(), "meters");
}

TEST_F(UnitLists, AUnitListOffersOnlyItsUnitsWhicheverWayItIsFilled) {
    preferences.UnitSystem = 1;
    preferences.PreferredUnits[0] = "feet";
    struct Case {
        const char* how;
        void (*fill)(const Units::UnitsModelModuleState&, ComboBox&);
    };
    const Case cases[] = {
        {"a family's list",
         [](const Units::UnitsModelModuleState& u, ComboBox& c) { Units::FillUnitsList(u, c, Units::LengthUnits); }},
        {"the efficiency's one unit",
         [](const Units::UnitsModelModuleState& u, ComboBox& c) { Units::FillEfficiencyUnitsList(u, c, -1); }},
        {"a unit offered for a value",
         [](const Units::UnitsModelModuleState& u, ComboBox& c) { Units::ValidateUnitCombo(u, c, 0, "feet", true); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ComboBox offered{nullptr, "CMB_Units"};
        c.fill(units, offered);
        EXPECT_TRUE(offered.onlyChosen());
        const std::string before = offered.text();
        ASSERT_FALSE(before.empty());
        // A digit typed into the list (the value's next key after a Tab too many) leaves the unit as it was.
        for (char typed : std::string("70")) offered.characterAction(typed);
        EXPECT_EQ(offered.text(), before);
    }
    ComboBox length{nullptr, "CMB_Length"};
    Units::FillUnitsList(units, length, Units::LengthUnits);
    length.characterAction('m');
    EXPECT_EQ(length.text(), "meters") << "a letter picks the next unit that begins with it";
}

// Keys typed one after the other spell the start of a unit: "kp" reaches kPa past kg/cm2, "mm" steps through the
// units that begin with m, and a key no unit goes on with starts again.
TEST_F(UnitLists, KeysTypedTogetherPickTheUnitTheyBegin) {
    struct Case {
        const char* typed;
        const char* picked;
    } cases[] = {
        {"kp", "kPa"},     {"k", "kg/cm2"}, {"kpa (", "kPa (g)"}, {"KP", "kPa"},
        {"mp", "MPa"},     {"mb", "mbar"},  {"ps", "psfa"},       {"kx", "kg/cm2"},
        {"m", "m H2O std."}, {"mm", "m H2O std. (g)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ComboBox pressure{nullptr, "CMB_Pressure"};
        Units::FillUnitsList(units, pressure, Units::PressureUnits);
        pressure.setListIndex(0);
        for (const char* key = c.typed; *key != '\0'; ++key) pressure.characterAction(*key);
        EXPECT_EQ(pressure.text(), c.picked);
    }
    // After a pause the next key begins again: "k", a pause, "p" is the first unit that begins with p.
    auto clock = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard{clock};
    ComboBox pressure{nullptr, "CMB_Pressure"};
    Units::FillUnitsList(units, pressure, Units::PressureUnits);
    pressure.setListIndex(0);
    pressure.characterAction('k');
    clock->advance(0.5);
    pressure.characterAction('p');
    EXPECT_EQ(pressure.text(), "kPa");
    clock->advance(3.0);
    pressure.characterAction('p');
    EXPECT_EQ(pressure.text(), "Pascals");
}

// Each named list offers the shown units of its own family in the families it is handed: a unit hidden there (and
// nowhere else) is not offered, and every other unit of the family is, in the family's order.
TEST_F(UnitLists, EachNamedListOffersTheShownUnitsOfItsFamilyInTheHandedFamilies) {
    using Fill = void (*)(const Units::UnitsModelModuleState&, platform::ui::ListControl&);
    struct Case {
        const char* name;
        Fill fill;
        int family;
    };
    const Case cases[] = {
        {"length", Units::FillLengthUnitsList, Units::LengthUnits},
        {"area", Units::FillAreaUnitsList, Units::AreaUnits},
        {"velocity", Units::FillVelocityUnitsList, Units::VelocityUnits},
        {"volumetric flow", Units::FillVolumetricFlowUnitsList, Units::VolumetricFlowRateUnits},
        {"mass flow", Units::FillMassFlowUnitsList, Units::MassFlowRateUnits},
        {"pressure", Units::FillPressureUnitsList, Units::PressureUnits},
        {"temperature", Units::FillTemperatureUnitsList, Units::TemperatureUnits},
        {"density", Units::FillDensityUnitsList, Units::DensityUnits},
        {"power", Units::FillPowerUnitsList, Units::PowerUnits},
        {"diameter", Units::FillDiameterUnitsList, Units::DiameterUnits},
        {"pressure differential", Units::FillPressureDifferentialUnitsList, Units::PressureDifferentialUnits},
        {"pressure absolute", Units::FillPressureAbsoluteUnitsList, Units::PressureAbsoluteUnits},
        {"pressure gradient", Units::FillPressureGradientUnitsList, Units::PressureGradientUnits},
        {"heat flux", Units::FillHeatFluxUnitsList, Units::HeatFluxUnits},
        {"conductivity", Units::FillConductivityUnitsList, Units::ConductivityUnits},
        {"specific heat", Units::FillSpecificHeatUnitsList, Units::SpecificHeatUnits},
        {"convection coefficient", Units::FillConvectionCoefficientUnitsList, Units::ConvectionCoefficientUnits},
        {"resistance", Units::FillResistanceUnitsList, Units::ResistanceUnits},
        {"viscosity", Units::FillViscosityUnitsList, Units::ViscosityUnits},
        {"monetary", Units::FillMonetaryUnitsList, Units::MonetaryUnits},
        {"enthalpy", Units::FillEnthalpyUnitsList, Units::EnthalpyUnits},
        {"thermal resistance", Units::FillThermalResistanceUnitsList, Units::ThermalResistanceUnits},
        {"time", Units::FillTimeUnitsList, Units::TimeUnits},
        {"heat rate", Units::FillHeatRateUnitsList, Units::HeatRateUnits},
        {"temperature differential", Units::FillTemperatureDifferentialUnitsList, Units::TemperatureDifferentialUnits},
        {"weight per length", Units::FillWeightPerLengthUnitsList, Units::WeightPerLengthUnits},
        {"mass", Units::FillMassUnitsList, Units::MassUnits},
        {"energy", Units::FillEnergyUnitsList, Units::EnergyUnits},
        {"head gradient", Units::FillHeadGradientUnitsList, Units::HeadGradientUnits},
        {"valve Cv", Units::FillValveCvUnitsList, Units::ValveCvUnits},
        {"long time", Units::FillTimeLongUnitsList, Units::TimeLongUnits},
        {"volume",
         [](const Units::UnitsModelModuleState& u, platform::ui::ListControl& c) {
             Units::FillVolumeUnitsList(u, dynamic_cast<ComboBox&>(c));
         },
         Units::VolumeUnits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CUnitFamily& family = units.UnitFamilies[static_cast<size_t>(c.family)];
        const bool hides = family.NumUnits() >= 2;  // a family of one unit keeps it shown
        if (hides) Units::HideUnitType(units, c.family, 1);
        std::vector<std::string> shown;
        for (int position = hides ? 2 : 1; position <= family.NumUnits(); ++position)
            if (family.UnitType(position)->Status == UnitShown) shown.push_back(family.UnitType(position)->Name);
        ASSERT_FALSE(shown.empty());
        ComboBox offered{nullptr, "CMB_Units"};
        c.fill(units, offered);
        EXPECT_EQ(textsOf(offered), shown);
    }
}

TEST_F(UnitLists, HiddenPreferredAndDefaultUnitsFallBackToTheFirstEntry) {
    preferences.UnitSystem = 2;
    preferences.PreferredUnits[0] = "meters";
    Units::HideUnitType(units, 0, 5);
    Units::FillUnitsList(units, list, Units::LengthUnits);
    EXPECT_EQ(list.listCount(), 7);
    EXPECT_EQ(list.indexOf("meters"), -1);
    EXPECT_EQ(list.listIndex(), 0);
    EXPECT_EQ(list.itemData(4), 6);  // microinches keeps its position in the family
}

TEST_F(UnitLists, PreferredUnitNotListedFallsBackToTheDefaultOfTheUnitSystem) {
    preferences.UnitSystem = 1;
    preferences.PreferredUnits[9] = "no such unit";
    Units::FillUnitsList(units, combo, Units::PowerUnits);
    EXPECT_EQ(combo.list(combo.listIndex()), "hp");
    preferences.UnitSystem = 2;
    Units::FillUnitsList(units, combo, 9);
    EXPECT_EQ(combo.list(combo.listIndex()), "kW");
}

TEST_F(UnitLists, OnlyShownUnitsAreListed) {
    Units::FillUnitsList(units, combo, Units::VolumetricFlowRateUnits);
    EXPECT_EQ(combo.listCount(), 22);
    EXPECT_EQ(combo.list(0), "cm3/hr");
    EXPECT_EQ(combo.itemData(0), 9);
    EXPECT_EQ(combo.list(combo.listIndex()), "ft3/sec");
    Units::FillUnitsList(units, combo, Units::DensityUnits);
    EXPECT_EQ(combo.indexOf("S.G. water"), -1);
    EXPECT_EQ(combo.indexOf("S.G. air"), -1);
}

TEST_F(UnitLists, FamilyOutOfRangeLeavesTheControlEmpty) {
    Units::FillUnitsList(units, combo, Units::LengthUnits);
    Units::FillUnitsList(units, combo, 37);
    EXPECT_EQ(combo.listCount(), 0);
    EXPECT_EQ(combo.listIndex(), -1);
    Units::HideAllUnitsOfFamily(units, 7);
    Units::FillUnitsList(units, combo, Units::TemperatureUnits);
    EXPECT_EQ(combo.listCount(), 0);
    EXPECT_EQ(combo.listIndex(), -1);
}

TEST_F(UnitLists, EfficiencyList) {
    Units::FillEfficiencyUnitsList(units, combo, -1);
    EXPECT_EQ(textsOf(combo), std::vector<std::string>{"Percent"});
    EXPECT_EQ(combo.itemData(0), 2);
    EXPECT_EQ(combo.listIndex(), 0);
    Units::FillEfficiencyUnitsList(units, combo, 0);
    EXPECT_EQ(textsOf(combo), (std::vector<std::string>{"Decimal", "Percent"}));
    EXPECT_EQ(combo.list(combo.listIndex()), "Percent");
}

TEST_F(UnitLists, FamilyListLeavesOutInactiveFamilies) {
    preferences.PreferredUnits[25] = "kW";
    Units::FillUnitFamilyList(units, list, true);
    EXPECT_EQ(list.listCount(), 34);
    for (int i = 0; i < list.listCount(); ++i) {
        const int32_t family = list.itemData(i);
        EXPECT_NE(family, 32);
        EXPECT_NE(family, 33);
        EXPECT_NE(family, 36);
    }
    EXPECT_EQ(list.list(25), "Heat Rate\tkW");
    Units::FillUnitFamilyList(units, list, false);
    EXPECT_EQ(list.list(0), "Length Units");
    EXPECT_EQ(list.itemData(33), 35);
}

TEST_F(UnitLists, UnitsUsedListSelectsShownUnitsWhileTheFormIsLoading) {
    list.setMultiSelect(platform::ui::vbMultiSelectExtended);
    Units::HideUnitType(units, 0, 2);
    bool loading = false;
    std::vector<bool> loadingDuringClicks;
    list.on(platform::ui::Event::Click,
                        [&](platform::ui::EventArgs&) { loadingDuringClicks.push_back(loading); });
    Units::FillUnitsUsedList(units, loading, list, 0);
    EXPECT_FALSE(loading);
    EXPECT_EQ(list.listCount(), 8);
    EXPECT_TRUE(list.selected(0));
    EXPECT_FALSE(list.selected(1));
    EXPECT_TRUE(list.selected(2));
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_FALSE(loadingDuringClicks.empty());
    for (bool flag : loadingDuringClicks) EXPECT_TRUE(flag);

    Units::FillUnitsUsedList(units, loading, list, 4);
    EXPECT_EQ(list.listCount(), 22);  // units not available are not offered
}

TEST_F(UnitLists, HiddenUnitsList) {
    Units::HideUnitType(units, 24, 1);
    Units::HideUnitType(units, 24, 5);
    Units::FillHiddenUnitsList(units, combo, 24);
    EXPECT_EQ(textsOf(combo), (std::vector<std::string>{"days", "years"}));
    EXPECT_EQ(itemDataOf(combo), (std::vector<int32_t>{1, 5}));
}

TEST_F(UnitLists, UnitListStrings) {
    EXPECT_EQ(Units::BuildUnitListString(units, 22), "Decimal|Percent");
        EXPECT_EQ(Units::BuildUnitListString(units, -1), "None");
    EXPECT_EQ(Units::BuildUnitListString(units, -2), "");
    EXPECT_EQ(Units::BuildUnitListString(units, 37), "");
    Units::HideUnitType(units, 22, 1);
    EXPECT_EQ(Units::BuildUnitListString(units, 22), "Percent");
    Units::HideUnitType(units, 22, 2);
    EXPECT_EQ(Units::BuildUnitListString(units, 22), "");
}

TEST_F(UnitLists, ValidateUnitComboOffersAHiddenUnitInOrder) {
    Units::HideUnitType(units, 10, 3);  // inches
    Units::FillUnitsList(units, combo, Units::DiameterUnits);
    ASSERT_EQ(combo.indexOf("inches"), -1);
    EXPECT_TRUE(Units::ValidateUnitCombo(units, combo, 10, "inches", true));
    EXPECT_EQ(textsOf(combo), (std::vector<std::string>{"cm", "feet", "inches", "meters", "microinches", "mm"}));
    EXPECT_EQ(combo.itemData(2), 3);
    EXPECT_EQ(combo.list(combo.listIndex()), "inches");

    combo.setListIndex(0);
    EXPECT_TRUE(Units::ValidateUnitCombo(units, combo, 10, "mm", false));  // present: selected whatever the flag
    EXPECT_EQ(combo.list(combo.listIndex()), "mm");
}

TEST_F(UnitLists, ValidateUnitComboRefusesUndefinedAndForeignTexts) {
    Units::FillUnitsList(units, combo, Units::DiameterUnits);
    const int count = combo.listCount();
    for (const char* text : {"", "None", "NA", "(None)", "psia", "km"})
        EXPECT_FALSE(Units::ValidateUnitCombo(units, combo, 10, text, true)) << text;
    EXPECT_EQ(combo.listCount(), count);
}

TEST_F(UnitLists, ValidateUnitComboAddsAfterEveryEntryAtTheEnd) {
    combo.AddItem("cm");
    EXPECT_TRUE(Units::ValidateUnitCombo(units, combo, 10, "MM", false));
    EXPECT_EQ(textsOf(combo), (std::vector<std::string>{"cm", "MM"}));
    EXPECT_EQ(combo.itemData(1), 6);
    EXPECT_EQ(combo.listIndex(), -1);
}

TEST_F(UnitLists, AreaOfALengthUnitInThePreferredAreaUnit) {
    preferences.PreferredUnits[1] = "feet2";
    float value = 10.0f;
    std::string area;
    Units::GetAreaUnitForLengthUnit("cm", value, area);
    EXPECT_FLOAT_EQ(value, static_cast<float>(10 * 0.0328084 * 0.0328084));
    EXPECT_EQ(area, "feet2");

    value = 10.0f;
    Units::GetAreaUnitForLengthUnit("km", value, area);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(area, "Sq. km");

    preferences.PreferredUnits[1] = "inches2";
    value = 10.0f;
    Units::GetAreaUnitForLengthUnit("inches", value, area);
    EXPECT_EQ(value, 10.0f);
    EXPECT_EQ(area, "inches2");

    value = 2.0f;
    Units::GetAreaUnitForLengthUnit("feet", value, area);
    EXPECT_NEAR(value, 288.0f, 1e-3f);
    EXPECT_EQ(area, "inches2");

    for (const char* undefined : {"None", ""}) {
        value = 5.0f;
        Units::GetAreaUnitForLengthUnit(undefined, value, area);
        EXPECT_EQ(value, 0.0f);
        EXPECT_EQ(area, "");
    }
    EXPECT_EQ(warnings(), 0);
}

TEST(UnitDisplay, MagnitudeNames) {
    const std::pair<int, const char*> cases[] = {{0, "Whole Units"},      {2, "Hundreds"},  {3, "Thousands"},
                                                 {6, "Millions"},         {9, "Billions (10^9)"},
                                                 {12, "Trillions (10^12)"}, {4, ""},       {-3, ""}};
    for (const auto& [exponent, name] : cases) EXPECT_EQ(Units::GetMagnitudeName(exponent), name) << exponent;
}

TEST(UnitDisplay, RescaleCurveCoefficients) {
    float c1 = 8, c2 = 8, c3 = 8, c4 = 3;
    Units::RescaleCurveCoefficients(2, 2.0f, c1, c2, c3, c4);
    EXPECT_EQ(c1, 4.0f);
    EXPECT_EQ(c2, 2.0f);
    EXPECT_EQ(c3, 1.0f);
    EXPECT_EQ(c4, 3.0f);
    c1 = c2 = c3 = c4 = 16;
    Units::RescaleCurveCoefficients(3, 2.0f, c1, c2, c3, c4);
    EXPECT_EQ(c1, 8.0f);
    EXPECT_EQ(c2, 4.0f);
    EXPECT_EQ(c3, 2.0f);
    EXPECT_EQ(c4, 1.0f);
    Units::RescaleCurveCoefficients(1, 2.0f, c1, c2, c3, c4);
    Units::RescaleCurveCoefficients(3, 0.0f, c1, c2, c3, c4);
    EXPECT_EQ(c1, 8.0f);
    EXPECT_EQ(c4, 1.0f);
}

}  // namespace
