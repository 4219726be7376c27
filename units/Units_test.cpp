// The module-level queries over the unit families.
#include "units/Units.h"

#include <gtest/gtest.h>

#include "units/UnitsTestFixture.h"
#include "units/UnitsState.h"

namespace {

class UnitQueries : public UnitsTest {};

TEST_F(UnitQueries, FamilyNamesAndLookupByName) {
    EXPECT_EQ(Units::GetUnitFamilyName(25), "Heat Rate");
    EXPECT_EQ(Units::GetUnitFamilyName(37), "");
    EXPECT_EQ(Units::GetUnitFamilyName(-1), "");
    EXPECT_EQ(Units::FindUnitFamilyByName("Heat Rate"), 25);
    EXPECT_EQ(Units::FindUnitFamilyByName("Heat Rate Units"), -1);
    EXPECT_EQ(Units::FindUnitFamilyByName("length units"), -1);
}

TEST_F(UnitQueries, FamilyOfAUnitIsTheLowestFamilyHoldingIt) {
    const std::pair<const char*, int> cases[] = {
        {"feet", 0}, {"psia", 6}, {"PSIA", 6}, {"Btu/s", 9}, {"deg. F", 7}, {"days", 24}, {"psid", 11},
        {"gal/day", 4}, {"kip", 36}, {"nothing", -1}, {"", -1}};
    for (const auto& [unit, family] : cases) EXPECT_EQ(Units::FindUnitFamilyOfUnit(unit), family) << unit;
}

TEST_F(UnitQueries, IndexInFamilyDistinguishesNotAvailableFromAbsent) {
    EXPECT_EQ(Units::GetUnitIndexInFamily(4, "gal/day"), 0);
    EXPECT_EQ(Units::GetUnitIndexInFamily(4, "nothing"), -1);
    EXPECT_EQ(Units::GetUnitIndexInFamily(0, "METERS"), 5);
    EXPECT_EQ(Units::GetUnitIndexInFamily(0, "meters "), -1);
    EXPECT_EQ(Units::GetUnitIndexInFamily(40, "meters"), -1);
    EXPECT_TRUE(Units::IsUnitInFamily(4, "gal/day"));
    EXPECT_TRUE(Units::IsUnitInFamily(8, "s.g. AIR"));
    EXPECT_FALSE(Units::IsUnitInFamily(10, "km"));
}

TEST_F(UnitQueries, UnitNameAndStatusAtAPosition) {
    EXPECT_EQ(Units::GetUnitName(0, 1), "cm");
    EXPECT_EQ(Units::GetUnitName(0, 8), "mm");
    EXPECT_EQ(Units::GetUnitName(0, 0), "");
    EXPECT_EQ(Units::GetUnitName(0, 9), "None");
    EXPECT_EQ(Units::GetUnitName(0, -1), "None");
    EXPECT_EQ(Units::GetUnitName(37, 1), "None");
    EXPECT_EQ(Units::GetUnitTypeStatus(4, 20), 0);
    EXPECT_EQ(Units::GetUnitTypeStatus(4, 22), 1);
    EXPECT_EQ(Units::GetUnitTypeStatus(4, 99), 0);
}

TEST_F(UnitQueries, UnitSystemsOfAUnit) {
    EXPECT_TRUE(Units::IsEnglishUnit(0, "feet"));
    EXPECT_FALSE(Units::IsSIUnit(0, "feet"));
    EXPECT_TRUE(Units::IsSIUnit(0, "Meters"));
    EXPECT_TRUE(Units::IsEnglishUnit(6, "atm"));  // both systems
    EXPECT_TRUE(Units::IsSIUnit(6, "atm"));
    EXPECT_FALSE(Units::IsEnglishUnit(0, "parsec"));
    EXPECT_TRUE(Units::IsEnthalpyUnit("kJ/kg"));
    EXPECT_FALSE(Units::IsEnthalpyUnit("kJ"));
}

TEST_F(UnitQueries, RebuildingDiscardsCustomUnitsAndStatuses) {
    Units::UnitsModelState().UnitFamilies[20].AddUnitType("Euro", 0, 1, "", 1);
    Units::UnitsModelState().UnitFamilies[0].UnitType(1)->Status = 2;
    Units::BuildUnitFamilies();
    EXPECT_EQ(Units::UnitsModelState().UnitFamilies[20].NumUnits(), 1);
    EXPECT_EQ(Units::UnitsModelState().UnitFamilies[0].UnitType(1)->Status, 1);
    EXPECT_EQ(Units::UnitsModelState().UnitFamilies.size(), 37u);
}

TEST_F(UnitQueries, QueriesBeforeTheFamiliesAreBuiltAnswerNothingFound) {
    Units::UnitsModelState().UnitFamilies.clear();
    EXPECT_EQ(Units::FindUnitFamilyOfUnit("feet"), -1);
    EXPECT_EQ(Units::GetUnitIndexInFamily(0, "feet"), -1);
    EXPECT_EQ(Units::GetUnitName(0, 1), "None");
    EXPECT_EQ(Units::GetUnitFamilyName(0), "");
}

}  // namespace
