// The built-in catalogue: counts, order, defaults and statuses of every family.
#include "units/UnitCatalogue.h"

#include <gtest/gtest.h>

#include <cstring>
#include <numeric>
#include <string>

#include "foundation/TextBasics.h"
#include "units/Units.h"
#include "units/UnitsTestFixture.h"
#include "units/UnitsState.h"

namespace {

struct FamilyExpectation {
    const char* name;
    const char* base;
    const char* defaultEnglish;
    const char* defaultSI;
    int16_t status;
    int units;
};

constexpr FamilyExpectation kExpected[] = {
    {"Length Units", "feet", "feet", "meters", 1, 8},
    {"Area Units", "feet2", "feet2", "meters2", 1, 5},
    {"Volume Units", "feet3", "feet3", "meters3", 1, 11},
    {"Velocity Units", "feet/sec", "feet/sec", "meters/sec", 1, 19},
    {"Volumetric Flow Rate Units", "ft3/sec", "ft3/sec", "m3/sec", 1, 36},
    {"Mass Flow Rate Units", "lbm/sec", "lbm/sec", "kg/sec", 1, 46},
    {"Pressure Units", "psia", "psia", "MPa", 1, 33},
    {"Temperature Units", "deg. F", "deg. F", "deg. C", 1, 4},
    {"Density Units", "lbm/ft3", "lbm/ft3", "kg/m3", 1, 11},
    {"Power Units", "Btu/s", "hp", "kW", 1, 22},
    {"Diameter Units", "feet", "inches", "cm", 1, 6},
    {"Pressure Differential Units", "psid", "psid", "MPa", 1, 17},
    {"Pressure Absolute Units", "psia", "psia", "MPa", 1, 17},
    {"Pressure Gradient Units", "psi/ft", "psi/100 ft", "kPa/m", 1, 13},
    {"Heat Flux Units", "Btu/s-ft2", "Btu/s-ft2", "kW/m2", 1, 14},
    {"Conductivity Units", "Btu/hr-ft-R", "Btu/hr-ft-R", "W/m-K", 1, 8},
    {"Specific Heat Units", "Btu/lbm-R", "Btu/lbm-R", "kJ/kg-K", 1, 4},
    {"Convection Coefficient Units", "Btu/hr-ft2-R", "Btu/hr-ft2-R", "W/m2-K", 1, 4},
    {"Resistance Units", "sec2/ft5", "sec2/ft5", "sec2/m5", 1, 12},
    {"Viscosity Units", "lbm/s-ft", "lbm/hr-ft", "kg/sec-m", 1, 14},
    {"Monetary Units", "U.S. Dollars", "U.S. Dollars", "U.S. Dollars", 1, 1},
    {"Enthalpy Units", "Btu/lbm", "Btu/lbm", "kJ/kg", 1, 3},
    {"Percent/Fractional Units", "Decimal", "Percent", "Percent", 1, 2},
    {"Thermal Resistance Units", "hr-R/Btu", "hr-R/Btu", "K/W", 1, 4},
    {"Time Units", "seconds", "seconds", "seconds", 1, 5},
    {"Heat Rate", "Btu/s", "Btu/s", "kW", 1, 22},
    {"Temperature Differential Units", "deg. F", "deg. F", "deg. C", 1, 4},
    {"Weight per Length Units", "lbm/ft", "lbm/ft", "kg/m", 1, 4},
    {"Mass Units", "lbm", "lbm", "kg", 1, 5},
    {"Energy Units", "kW-hr", "kW-hr", "kW-hr", 1, 9},
    {"Head Gradient Units", "ft/100 ft", "ft/100 ft", "m/100 m", 1, 4},
    {"Valve Cv Units", "gpm/psid^0.5", "gpm/psid^0.5", "gpm/psid^0.5", 1, 1},
    {"Inertia Units", "lbm-ft2", "lbm-ft2", "kg-m2", 0, 3},
    {"Torque Units", "lbf-ft", "lbf-ft", "N-m", 0, 4},
    {"Specific Volume Units", "ft3/lbm", "ft3/lbm", "m3/kg", 1, 9},
    {"Time Long Units", "hours", "years", "years", 1, 5},
    {"Force Units", "lbf", "lbf", "N", 0, 5},
};

TEST(UnitCatalogue, HoldsThirtySevenFamiliesAndThreeHundredNinetyFourUnits) {
    const auto families = UnitCatalogue::Families();
    ASSERT_EQ(families.size(), 37u);
    std::size_t total = 0;
    for (const auto& family : families) total += family.Units.size();
    EXPECT_EQ(total, 394u);
}

TEST(UnitCatalogue, EveryFamilyHasItsNameBaseDefaultsStatusAndCount) {
    const auto families = UnitCatalogue::Families();
    for (int index = 0; index < 37; ++index) {
        SCOPED_TRACE(index);
        const auto& family = families[index];
        const FamilyExpectation& expected = kExpected[index];
        EXPECT_STREQ(family.FamilyName, expected.name);
        EXPECT_STREQ(family.BaseUnit, expected.base);
        EXPECT_STREQ(family.DefaultEnglish, expected.defaultEnglish);
        EXPECT_STREQ(family.DefaultSI, expected.defaultSI);
        EXPECT_EQ(family.FamilyStatus, expected.status);
        EXPECT_EQ(static_cast<int>(family.Units.size()), expected.units);
    }
}

// The rows stand in the order that sorted insertion gives, so the table is the order of every unit list;
// a strictly rising order also shows that no text repeats within a family, whatever its case.
TEST(UnitCatalogue, RowsAreStrictlyAscendingByUpperCasedText) {
    for (const auto& family : UnitCatalogue::Families()) {
        for (std::size_t i = 1; i < family.Units.size(); ++i) {
            EXPECT_LT(TextBasics::upperCased(family.Units[i - 1].Name), TextBasics::upperCased(family.Units[i].Name))
                << family.FamilyName << " at row " << i;
        }
    }
}

TEST(UnitCatalogue, SystemsAndStatusesAreValidAndNoUnitStartsHidden) {
    for (const auto& family : UnitCatalogue::Families()) {
        for (const auto& unit : family.Units) {
            SCOPED_TRACE(unit.Name);
            EXPECT_GE(unit.System, 0);
            EXPECT_LE(unit.System, 2);
            EXPECT_TRUE(unit.Status == 0 || unit.Status == 1);
            EXPECT_NE(std::string(unit.Description), "");
        }
    }
}

TEST(UnitCatalogue, BaseAndDefaultUnitsAreUnitsOfTheirFamily) {
    const auto families = UnitCatalogue::Families();
    for (int index = 0; index < 37; ++index) {
        const auto& family = families[index];
        SCOPED_TRACE(family.FamilyName);
        EXPECT_NE(UnitCatalogue::FindUnit(index, family.DefaultEnglish, std::strlen(family.DefaultEnglish)), nullptr);
        EXPECT_NE(UnitCatalogue::FindUnit(index, family.DefaultSI, std::strlen(family.DefaultSI)), nullptr);
        EXPECT_NE(UnitCatalogue::FindUnit(index, family.BaseUnit, std::strlen(family.BaseUnit)), nullptr);
    }
}

// Units that are known to conversions but never listed.
TEST(UnitCatalogue, NotAvailableUnitsAreExactlyTheDocumentedOnes) {
    std::vector<std::string> notAvailable;
    for (const auto& family : UnitCatalogue::Families())
        for (const auto& unit : family.Units)
            if (unit.Status == 0) notAvailable.push_back(unit.Name);
    const std::vector<std::string> expected = {
        "acre-ft/day", "acre-ft/hr", "acre-ft/min", "acre-ft/sec", "barrels/day", "barrels/hr", "barrels/min",
        "barrels/sec", "gal-UK/day", "gal-UK/hr", "gal-UK/min", "gal-UK/sec", "gal/day", "gal/hr",
        "S.G. air", "S.G. water"};
    EXPECT_EQ(notAvailable, expected);
}

TEST(UnitCatalogue, DescriptionsKeepTheirOwnSpacingAndSpelling) {
    auto description = [](int family, const char* unit) {
        return std::string(UnitCatalogue::FindUnit(family, unit, std::strlen(unit))->Description);
    };
    EXPECT_EQ(description(5, "lbm/day"), "Pounds Mass  per Day");
    EXPECT_EQ(description(5, "m-ton/sec"), "Metric Tons per Second");
    EXPECT_EQ(description(15, "kW/m-K"), "Kilowatts per mMeter per Degree Kelvin");
    EXPECT_EQ(description(12, "mm Hg"), "Milimeters of Mercury");
    EXPECT_EQ(description(6, "atm"), "Standard Earth Atmospheres (1 atm = 14.69598 psia = 0.10133 MPa)");
    EXPECT_EQ(description(8, "S.G. air"), "Specific Gravity of Air");
    EXPECT_EQ(description(5, "scfm"), "Cubic feet per minute at STP Conditions as defined in System Properties window");
}

class BuiltFamilies : public UnitsTest {};

TEST_F(BuiltFamilies, DefaultsPerUnitSystemFollowTheCatalogue) {
    for (int index = 0; index < 37; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Units::GetDefaultUnit(index, 0), kExpected[index].defaultEnglish);
        EXPECT_EQ(Units::GetDefaultUnit(index, 1), kExpected[index].defaultEnglish);
        EXPECT_EQ(Units::GetDefaultUnit(index, 2), kExpected[index].defaultSI);
        EXPECT_EQ(units.UnitFamilies[index].BaseUnit, kExpected[index].base);
        EXPECT_EQ(units.UnitFamilies[index].NumUnits(), kExpected[index].units);
        EXPECT_EQ(Units::GetFamilyStatus(index), kExpected[index].status);
    }
}

TEST_F(BuiltFamilies, FamiliesHoldTheCatalogueRowsInOrderWithSourceBuiltIn) {
    const auto families = UnitCatalogue::Families();
    int total = 0;
    for (int index = 0; index < 37; ++index) {
        const CUnitFamily& family = units.UnitFamilies[index];
        for (int position = 1; position <= family.NumUnits(); ++position) {
            const CUnitType& unit = *family.UnitType(position);
            const auto& row = families[index].Units[position - 1];
            EXPECT_EQ(unit.Name, row.Name);
            EXPECT_EQ(unit.System, row.System);
            EXPECT_EQ(unit.Status, row.Status);
            EXPECT_EQ(unit.Description, row.Description);
            EXPECT_EQ(unit.Source, 0);
            ++total;
        }
    }
    EXPECT_EQ(total, 394);
}

TEST_F(BuiltFamilies, VolumetricFlowFamilyShowsOnlyItsDocumentedUnits) {
    EXPECT_EQ(Units::GetUnitIndexInFamily(units, 4, "gal/min"), 22);
    EXPECT_EQ(Units::GetUnitIndexInFamily(units, 4, "gal/sec"), 23);
    for (const char* unit : {"gal/hr", "gal/day", "gal-UK/min", "acre-ft/day", "barrels/sec"})
        EXPECT_EQ(Units::GetUnitIndexInFamily(units, 4, unit), 0) << unit;
    EXPECT_EQ(Units::GetDefaultUnit(4, 1), "ft3/sec");
}

TEST_F(BuiltFamilies, MassFlowFamilyShowsAllTwentyFourStandardVolumeUnits) {
    int shown = 0;
    for (const auto& row : UnitCatalogue::Families()[5].Units)
        if (row.Kind == UnitCatalogue::FactorKind::StandardFlow) {
            EXPECT_GT(Units::GetUnitIndexInFamily(units, 5, row.Name), 0) << row.Name;
            ++shown;
        }
    EXPECT_EQ(shown, 24);
}

}  // namespace
