// The module-level queries over the unit families.
#include "units/Units.h"

#include <gtest/gtest.h>

#include "units/UnitsTestFixture.h"
#include "units/UnitPreferences.h"
#include "units/UnitsState.h"

namespace {

// Holds nothing of its own; gtest builds a new fixture for each test, so one test may change or
// clear `units` without the next one seeing it.
class UnitQueries : public UnitsTest {};

// Families are addressed 0 to 36, so 37 and -1 are the nearest positions outside on either side;
// both give an empty name instead of failing.
TEST_F(UnitQueries, FamilyNamesAndLookupByName) {
    EXPECT_EQ(Units::GetUnitFamilyName(25), "Heat Rate");
    EXPECT_EQ(Units::GetUnitFamilyName(37), "");
    EXPECT_EQ(Units::GetUnitFamilyName(-1), "");
    EXPECT_EQ(Units::FindUnitFamilyByName("Heat Rate"), 25);
    EXPECT_EQ(Units::FindUnitFamilyByName("Heat Rate Units"), -1);
    // Family names are matched in their exact case, unlike unit names: family 0 is "Length Units",
    // and the lower-case text finds nothing.
    EXPECT_EQ(Units::FindUnitFamilyByName("length units"), -1);
}

TEST_F(UnitQueries, FamilyOfAUnitIsTheLowestFamilyHoldingIt) {
    // Unit names match whatever their case ("psia" and "PSIA" both give 6). A unit that several
    // families hold is reported under the lowest index only, so a caller who knows the quantity
    // asks about that family directly.
    const std::pair<const char*, int> cases[] = {
        {"feet", 0}, {"psia", 6}, {"PSIA", 6}, {"Btu/s", 9}, {"deg. F", 7}, {"days", 24}, {"psid", 11},
        {"gal/day", 4}, {"kip", 36}, {"nothing", -1}, {"", -1}};
    for (const auto& [unit, family] : cases) EXPECT_EQ(Units::FindUnitFamilyOfUnit(units, unit), family) << unit;
}

TEST_F(UnitQueries, IndexInFamilyDistinguishesNotAvailableFromAbsent) {
    // Two results are not positions: 0 for a unit the family knows but does not make available, -1
    // for one it lacks. A test for an index above 0 would therefore miss "gal/day", which
    // IsUnitInFamily still reports as held.
    EXPECT_EQ(Units::GetUnitIndexInFamily(units, 4, "gal/day"), 0);
    EXPECT_EQ(Units::GetUnitIndexInFamily(units, 4, "nothing"), -1);
    EXPECT_EQ(Units::GetUnitIndexInFamily(units, 0, "METERS"), 5);
    // Case is ignored but blanks are not: a trailing blank makes the unit unknown, so text taken
    // from a control is trimmed before it is asked about.
    EXPECT_EQ(Units::GetUnitIndexInFamily(units, 0, "meters "), -1);
    EXPECT_EQ(Units::GetUnitIndexInFamily(units, 40, "meters"), -1);
    EXPECT_TRUE(Units::IsUnitInFamily(units, 4, "gal/day"));
    EXPECT_TRUE(Units::IsUnitInFamily(units, 8, "s.g. AIR"));
    EXPECT_FALSE(Units::IsUnitInFamily(units, 10, "km"));
}

TEST_F(UnitQueries, UnitNameAndStatusAtAPosition) {
    // Positions count from 1: family 0 runs from "cm" at 1 to "mm" at 8. Position 0 gives an empty
    // name, while a position or family outside the range gives "None".
    EXPECT_EQ(Units::GetUnitName(units, 0, 1), "cm");
    EXPECT_EQ(Units::GetUnitName(units, 0, 8), "mm");
    EXPECT_EQ(Units::GetUnitName(units, 0, 0), "");
    EXPECT_EQ(Units::GetUnitName(units, 0, 9), "None");
    EXPECT_EQ(Units::GetUnitName(units, 0, -1), "None");
    EXPECT_EQ(Units::GetUnitName(units, 37, 1), "None");
    EXPECT_EQ(Units::GetUnitTypeStatus(units, 4, 20), 0);
    EXPECT_EQ(Units::GetUnitTypeStatus(units, 4, 22), 1);
    // A position past the end answers 0, the same as the existing unit at 20, so a status of 0
    // alone does not prove that the unit exists.
    EXPECT_EQ(Units::GetUnitTypeStatus(units, 4, 99), 0);
}

TEST_F(UnitQueries, UnitSystemsOfAUnit) {
    EXPECT_TRUE(Units::IsEnglishUnit(units, 0, "feet"));
    EXPECT_FALSE(Units::IsSIUnit(units, 0, "feet"));
    EXPECT_TRUE(Units::IsSIUnit(units, 0, "Meters"));
    EXPECT_TRUE(Units::IsEnglishUnit(units, 6, "atm"));  // both systems
    EXPECT_TRUE(Units::IsSIUnit(units, 6, "atm"));
    // An unknown unit gets a plain false, so false from one system's query does not mean that the
    // unit belongs to the other system.
    EXPECT_FALSE(Units::IsEnglishUnit(units, 0, "parsec"));
    EXPECT_TRUE(Units::IsEnthalpyUnit("kJ/kg"));
    EXPECT_FALSE(Units::IsEnthalpyUnit("kJ"));
}

TEST_F(UnitQueries, RebuildingDiscardsCustomUnitsAndStatuses) {
    // Family 20 is built with one unit, so this makes two; the rebuild must bring it back to one,
    // reset the changed status from 2 to 1, and replace the families, not append another 37.
    units.UnitFamilies[20].AddUnitType("Euro", 0, 1, "", 1);
    units.UnitFamilies[0].UnitType(1)->Status = 2;
    Units::BuildUnitFamilies(units);
    EXPECT_EQ(units.UnitFamilies[20].NumUnits(), 1);
    EXPECT_EQ(units.UnitFamilies[0].UnitType(1)->Status, 1);
    EXPECT_EQ(units.UnitFamilies.size(), 37u);
}

TEST_F(UnitQueries, QueriesBeforeTheFamiliesAreBuiltAnswerNothingFound) {
    // With the vector empty even index 0 is out of range, so the queries have to check the actual
    // size and not just compare with NumberOfUnitFamilies.
    units.UnitFamilies.clear();
    EXPECT_EQ(Units::FindUnitFamilyOfUnit(units, "feet"), -1);
    EXPECT_EQ(Units::GetUnitIndexInFamily(units, 0, "feet"), -1);
    EXPECT_EQ(Units::GetUnitName(units, 0, 1), "None");
    // A family's name is the catalogue's, whichever model asks.
    EXPECT_EQ(Units::GetUnitFamilyName(0), "Length Units");
}

// A model's own unit is found in that model's families only: the catalogue queries, and every other model's
// families, know the built-in units alone.
TEST_F(UnitQueries, AModelsOwnUnitIsFoundInItsFamiliesOnly) {
    // Built separately and never given the new unit, so finding "cubits" here would mean that the
    // two models share family data.
    Units::UnitsModelModuleState other;
    Units::BuildUnitFamilies(other);
    units.UnitFamilies[Units::LengthUnits].AddUnitType("cubits", UnitSystemEnglish, UnitShown, "", UnitCustom);

    EXPECT_TRUE(Units::IsUnitInFamily(units, Units::LengthUnits, "Cubits"));
    EXPECT_EQ(Units::FindUnitFamilyOfUnit(units, "cubits"), Units::LengthUnits);
    EXPECT_TRUE(Units::IsEnglishUnit(units, Units::LengthUnits, "cubits"));
    // Goes from name to position and back, which holds only if the added unit got a position of
    // its own above 0.
    EXPECT_EQ(Units::GetUnitName(units, Units::LengthUnits, Units::GetUnitIndexInFamily(units, 0, "cubits")), "cubits");

    EXPECT_FALSE(Units::IsUnitInFamily(other, Units::LengthUnits, "cubits"));
    EXPECT_EQ(Units::FindUnitFamilyOfUnit(other, "cubits"), -1);
    EXPECT_FALSE(Units::IsBuiltInUnitOfFamily(Units::LengthUnits, "cubits"));
    EXPECT_EQ(Units::FindBuiltInUnitFamily("cubits"), -1);
    // The units the catalogue has are found by both, the lowest family first.
    EXPECT_TRUE(Units::IsBuiltInUnitOfFamily(Units::LengthUnits, "METERS"));
    EXPECT_EQ(Units::FindBuiltInUnitFamily("psid"), Units::FindUnitFamilyOfUnit(other, "psid"));
    EXPECT_FALSE(Units::IsBuiltInUnitOfFamily(-1, "feet"));
    EXPECT_FALSE(Units::IsBuiltInUnitOfFamily(37, "feet"));
}

// The catalogue's answer for the defaults is the one a built family gives, for every family and system.
TEST_F(UnitQueries, DefaultUnitsAreThoseOfABuiltFamily) {
    // Runs 37 families by 3 systems, 111 pairs; the fixture fills its preferred units from
    // GetDefaultUnit, so the two sources have to agree on each pair.
    for (int family = 0; family < Units::NumberOfUnitFamilies; ++family)
        for (int16_t system = 0; system <= 2; ++system)
            EXPECT_EQ(Units::GetDefaultUnit(family, system),
                      units.UnitFamilies[static_cast<size_t>(family)].DefaultUnits(system))
                << family << " " << system;
    EXPECT_EQ(Units::GetDefaultUnit(37, 1), "");
}

}  // namespace
