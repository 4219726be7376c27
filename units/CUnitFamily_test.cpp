// A unit family: sorted insertion, removal, defaults kept in step, custom units and copies.
#include "units/CUnitFamily.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "units/Units.h"
#include "units/UnitPreferences.h"
#include "units/UnitsTestFixture.h"
#include "units/UnitsState.h"

namespace {

std::vector<std::string> namesOf(const CUnitFamily& family) {
    std::vector<std::string> names;
    for (int position = 1; position <= family.NumUnits(); ++position) names.push_back(family.UnitType(position)->Name);
    return names;
}

TEST(CUnitFamily, NewFamilyIsEmptyInactiveWithoutDefaults) {
    CUnitFamily family;
    EXPECT_EQ(family.FamilyStatus, 0);
    EXPECT_EQ(family.NumUnits(), 0);
    EXPECT_EQ(family.NewUnitTypeIndex(), 0);
    EXPECT_EQ(family.DefaultUnitIndex, (std::array<int16_t, 3>{0, 0, 0}));
    EXPECT_EQ(family.DefaultUnits(0), "None");
    EXPECT_EQ(family.UnitType(0), nullptr);
    EXPECT_EQ(family.UnitType(1), nullptr);
}

TEST(CUnitFamily, NewUnitTypeHasTheDocumentedInitialFields) {
    CUnitFamily family;
    family.AddUnitType("widgets", 2, 1, "Widgets", 1);
    const CUnitType& unit = *family.UnitType(1);
    EXPECT_EQ(unit.Name, "widgets");
    EXPECT_EQ(unit.Description, "Widgets");
    EXPECT_EQ(unit.System, 2);
    EXPECT_EQ(unit.Status, 1);
    EXPECT_EQ(unit.Source, 1);
    EXPECT_EQ(unit.ConvertMultiply, 1.0f);
    EXPECT_EQ(unit.ConvertAdd, 0.0f);
    EXPECT_FALSE(unit.UsesOffset);
    EXPECT_FALSE(unit.IsAbsloute);
    EXPECT_EQ(unit.AlternateUnit, "None");
}

// Upper-cased character codes decide: "-" before "/", digits before letters.
TEST(CUnitFamily, AddUnitTypeSortsByUpperCasedCharacterCodes) {
    CUnitFamily family;
    for (const char* name : {"Btu/hr-ft-R", "cm/sec", "Btu-in/s-ft2-R", "CM/HR", "cm/min", "a2", "aB", "A1"})
        family.AddUnitType(name, 0, 1, "", 0);
    EXPECT_EQ(namesOf(family), (std::vector<std::string>{"A1", "a2", "aB", "Btu-in/s-ft2-R", "Btu/hr-ft-R", "CM/HR",
                                                         "cm/min", "cm/sec"}));
}

// A settings file may list more custom units than 16-bit positions can count; the family stops taking them
// at 32767 and every position it reports stays a valid one.
TEST(CUnitFamily, AFullFamilyRefusesFurtherUnitTypes) {
    // Names in ascending order and of 64 lengths keep the filling quick: each is added at the end and is
    // compared in full only with the names of its own length.
    auto nameOf = [](int k) {
        const int group = k % 64;
        char number[8];
        std::snprintf(number, sizeof number, "%05d", k);
        return std::string(1, static_cast<char>('0' + group / 10)) + static_cast<char>('0' + group % 10) +
               std::string(static_cast<size_t>(group), 'x') + number;
    };
    std::vector<int> order(INT16_MAX);
    for (int k = 0; k < INT16_MAX; ++k) order[static_cast<size_t>(k)] = k;
    std::stable_sort(order.begin(), order.end(), [](int a, int b) { return a % 64 < b % 64; });
    CUnitFamily family;
    for (int k : order) family.AddUnitType(nameOf(k), 0, 1, "", 1);
    ASSERT_EQ(family.NumUnits(), INT16_MAX);
    const std::string last = nameOf(order.back());
    family.AddUnitType("zzz", 0, 1, "", 1);
    EXPECT_EQ(family.NumUnits(), INT16_MAX);
    EXPECT_EQ(family.GetCustomIndex("zzz"), 0);
    ASSERT_NE(family.UnitType(family.NewUnitTypeIndex()), nullptr);
    EXPECT_EQ(family.UnitType(family.NewUnitTypeIndex())->Name, last);
}

TEST(CUnitFamily, EqualUpperCasedNamesKeepTheirOrderOfAdding) {
    CUnitFamily family;
    family.AddUnitType("Euro", 0, 1, "first", 1);
    family.AddUnitType("EURO", 0, 1, "second", 1);
    family.AddUnitType("euro", 0, 1, "third", 1);
    EXPECT_EQ(namesOf(family), (std::vector<std::string>{"Euro", "EURO", "euro"}));
    EXPECT_EQ(family.NewUnitTypeIndex(), 3);
}

TEST(CUnitFamily, AddingAnExistingNameChangesNothing) {
    CUnitFamily family;
    family.AddUnitType("kPa", 2, 1, "Kilopascals", 0);
    family.AddUnitType("MPa", 2, 1, "Megapascals", 0);
    ASSERT_EQ(family.NewUnitTypeIndex(), 2);
    family.AddUnitType("kPa", 1, 2, "other", 1);
    EXPECT_EQ(family.NumUnits(), 2);
    EXPECT_EQ(family.NewUnitTypeIndex(), 2);
    EXPECT_EQ(family.UnitType(1)->Description, "Kilopascals");
    EXPECT_EQ(family.UnitType(1)->Source, 0);
}

TEST(CUnitFamily, InsertionKeepsEveryDefaultOnTheSameUnit) {
    CUnitFamily family;
    family.AddUnitType("U.S. Dollars", 0, 1, "U.S. Dollars", 0);
    family.SetDefaultUnitType("U.S. Dollars", -1);
    family.SetDefaultUnitType("U.S. Dollars", 2);
    ASSERT_EQ(family.DefaultUnitIndex, (std::array<int16_t, 3>{1, 1, 1}));

    family.AddUnitType("Euro", 0, 1, "European currency", 1);
    EXPECT_EQ(family.NewUnitTypeIndex(), 1);
    EXPECT_EQ(family.DefaultUnitIndex, (std::array<int16_t, 3>{2, 2, 2}));
    for (int16_t system = 0; system <= 2; ++system) EXPECT_EQ(family.DefaultUnits(system), "U.S. Dollars");

    family.AddUnitType("Yen", 0, 1, "Japanese currency", 1);
    EXPECT_EQ(family.NewUnitTypeIndex(), 3);
    EXPECT_EQ(family.DefaultUnitIndex, (std::array<int16_t, 3>{2, 2, 2}));
}

TEST(CUnitFamily, SetDefaultUnitTypeComparesExactlyAndNegativeSystemSetsBoth) {
    CUnitFamily family;
    family.AddUnitType("feet", 1, 1, "", 0);
    family.AddUnitType("meters", 2, 1, "", 0);
    family.SetDefaultUnitType("FEET", -1);
    EXPECT_EQ(family.DefaultUnitIndex, (std::array<int16_t, 3>{0, 0, 0}));
    family.SetDefaultUnitType("feet", -1);
    EXPECT_EQ(family.DefaultUnitIndex, (std::array<int16_t, 3>{1, 1, 0}));
    family.SetDefaultUnitType("meters", 2);
    EXPECT_EQ(family.DefaultUnitIndex, (std::array<int16_t, 3>{1, 1, 2}));
    family.SetDefaultUnitType("meters", 5);
    EXPECT_EQ(family.DefaultUnitIndex, (std::array<int16_t, 3>{1, 1, 2}));
    EXPECT_EQ(family.DefaultUnits(2), "meters");
    EXPECT_EQ(family.DefaultUnits(7), "feet");
}

TEST(CUnitFamily, DeleteUnitTypeShiftsLaterDefaultsAndLeavesAnEqualOneOnTheFollower) {
    CUnitFamily family;
    for (const char* name : {"a", "b", "c", "d"}) family.AddUnitType(name, 0, 1, "", 0);
    family.DefaultUnitIndex = {2, 3, 4};
    family.DeleteUnitType("B");  // exact comparison: nothing
    EXPECT_EQ(family.NumUnits(), 4);
    family.DeleteUnitType("b");
    EXPECT_EQ(namesOf(family), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(family.DefaultUnitIndex, (std::array<int16_t, 3>{2, 2, 3}));
    EXPECT_EQ(family.DefaultUnits(0), "c");
    EXPECT_EQ(family.DefaultUnits(2), "d");
}

TEST(CUnitFamily, DeletingTheLastUnitLeavesNoDanglingDefault) {
    CUnitFamily family;
    family.AddUnitType("a", 0, 1, "", 0);
    family.AddUnitType("b", 0, 1, "", 0);
    family.DefaultUnitIndex = {2, 2, 2};
    family.DeleteUnitType("b");
    EXPECT_EQ(family.DefaultUnits(0), "a");
    family.DeleteUnitType("a");
    EXPECT_EQ(family.DefaultUnits(0), "None");
}

TEST(CUnitFamily, GetCustomIndexCountsCaseAndFindsBuiltInUnitsToo) {
    CUnitFamily family;
    family.AddUnitType("U.S. Dollars", 0, 1, "", 0);
    family.AddUnitType("Euro", 0, 1, "", 1);
    EXPECT_EQ(family.GetCustomIndex("Euro"), 1);
    EXPECT_EQ(family.GetCustomIndex("U.S. Dollars"), 2);
    EXPECT_EQ(family.GetCustomIndex("euro"), 0);
    EXPECT_EQ(family.GetCustomIndex(""), 0);
}

TEST(CUnitFamily, MakePreferredUnitAvailableShowsAnyStatusButOnlyTheExactName) {
    CUnitFamily family;
    family.AddUnitType("gal/day", 1, 0, "", 0);
    family.AddUnitType("gal/min", 1, 2, "", 0);
    family.MakePreferredUnitAvailable("GAL/DAY");
    EXPECT_EQ(family.UnitType(1)->Status, 0);
    family.MakePreferredUnitAvailable("gal/day");
    family.MakePreferredUnitAvailable("gal/min");
    EXPECT_EQ(family.UnitType(1)->Status, 1);
    EXPECT_EQ(family.UnitType(2)->Status, 1);
}

TEST(CUnitFamily, UnitTypeSetReplacesOnlyValidPositions) {
    CUnitFamily family;
    family.AddUnitType("a", 0, 1, "", 0);
    CUnitType replacement;
    replacement.Name = "z";
    family.UnitType(0, replacement);
    family.UnitType(2, replacement);
    EXPECT_EQ(namesOf(family), std::vector<std::string>{"a"});
    family.UnitType(1, replacement);
    EXPECT_EQ(namesOf(family), std::vector<std::string>{"z"});
}

// The families of a model of the test's own, built from the catalogue.
class CUnitFamilyWithCatalogue : public UnitsTest {
protected:
    CUnitFamilyWithCatalogue() { Units::BuildUnitFamilies(units_); }
    Units::UnitsModelModuleState units_;
};

TEST_F(CUnitFamilyWithCatalogue, CatalogueOrderDoesNotDependOnTheOrderOfAdding) {
    EXPECT_EQ(namesOf(units_.UnitFamilies[3]).at(0), "cm/hr");
    EXPECT_EQ(namesOf(units_.UnitFamilies[3]).at(1), "cm/min");
    EXPECT_EQ(namesOf(units_.UnitFamilies[3]).at(2), "cm/sec");
    EXPECT_EQ(namesOf(units_.UnitFamilies[3]).at(3), "feet/day");

    CUnitFamily reversed;
    const std::vector<std::string> names = namesOf(units_.UnitFamilies[3]);
    for (auto it = names.rbegin(); it != names.rend(); ++it) reversed.AddUnitType(*it, 0, 1, "", 0);
    EXPECT_EQ(namesOf(reversed), names);
}

TEST_F(CUnitFamilyWithCatalogue, PercentFamilyListsDecimalFirstAndDefaultsToPercent) {
    EXPECT_EQ(units_.UnitFamilies[22].UnitType(1)->Name, "Decimal");
    EXPECT_EQ(units_.UnitFamilies[22].UnitType(2)->Name, "Percent");
    EXPECT_EQ(units_.UnitFamilies[22].DefaultUnits(0), "Percent");
}

TEST_F(CUnitFamilyWithCatalogue, RemoveCustomUnitsRestoresDefaultsAndMendsThePreferredUnit) {
    CUnitFamily& money = units_.UnitFamilies[20];
    money.AddUnitType("Euro", 0, 1, "European currency", 1);
    money.AddUnitType("Yen", 0, 1, "", 1);
    ASSERT_EQ(money.DefaultUnitIndex, (std::array<int16_t, 3>{2, 2, 2}));
    preferences.PreferredUnits[20] = "Euro";

    money.RemoveCustomUnits();
    EXPECT_EQ(namesOf(money), std::vector<std::string>{"U.S. Dollars"});
    EXPECT_EQ(money.DefaultUnitIndex, (std::array<int16_t, 3>{1, 1, 1}));
    EXPECT_EQ(preferences.PreferredUnits[20], "U.S. Dollars");
}

TEST_F(CUnitFamilyWithCatalogue, RemoveCustomUnitsWithoutCustomUnitsChangesNothing) {
    CUnitFamily& length = units_.UnitFamilies[0];
    length.DefaultUnitIndex = {0, 0, 0};
    preferences.PreferredUnits[0] = "no such unit";
    length.RemoveCustomUnits();
    EXPECT_EQ(length.DefaultUnitIndex, (std::array<int16_t, 3>{0, 0, 0}));
    EXPECT_EQ(preferences.PreferredUnits[0], "no such unit");
    EXPECT_EQ(length.NumUnits(), 8);
}

TEST_F(CUnitFamilyWithCatalogue, RemoveCustomUnitsKeepsAPreferredBuiltInUnit) {
    preferences.UnitSystem = 2;
    preferences.PreferredUnits[20] = "U.S. Dollars";
    units_.UnitFamilies[20].AddUnitType("Euro", 0, 1, "", 1);
    units_.UnitFamilies[20].RemoveCustomUnits();
    EXPECT_EQ(preferences.PreferredUnits[20], "U.S. Dollars");
}

TEST_F(CUnitFamilyWithCatalogue, CopyMeFromCopiesUnitsFieldsAndDefaults) {
    CUnitFamily& money = units_.UnitFamilies[20];
    money.AddUnitType("Euro", 0, 2, "European currency", 1);
    CUnitType& euro = *money.UnitType(money.NewUnitTypeIndex());
    euro.ConvertMultiply = 1.1f;
    euro.ConvertAdd = 0.5f;
    euro.UsesOffset = true;
    euro.IsAbsloute = true;
    euro.AlternateUnit = "U.S. Dollars";

    CUnitFamily copy;
    copy.AddUnitType("stale", 0, 1, "", 0);
    copy.CopyMeFrom(money);
    EXPECT_EQ(copy.FamilyName, "Monetary Units");
    EXPECT_EQ(copy.FamilyStatus, 1);
    EXPECT_EQ(copy.BaseUnit, "U.S. Dollars");
    EXPECT_EQ(namesOf(copy), (std::vector<std::string>{"Euro", "U.S. Dollars"}));
    const CUnitType& copied = *copy.UnitType(1);
    EXPECT_EQ(copied.Status, 2);
    EXPECT_EQ(copied.Source, 1);
    EXPECT_EQ(copied.Description, "European currency");
    EXPECT_EQ(copied.ConvertMultiply, 1.1f);
    EXPECT_EQ(copied.ConvertAdd, 0.5f);
    EXPECT_TRUE(copied.UsesOffset);
    EXPECT_TRUE(copied.IsAbsloute);
    EXPECT_EQ(copied.AlternateUnit, "U.S. Dollars");
    EXPECT_EQ(copy.DefaultUnitIndex, (std::array<int16_t, 3>{2, 2, 2}));

    // The working copy restores the family.
    money.RemoveCustomUnits();
    money.CopyMeFrom(copy);
    EXPECT_EQ(namesOf(money), (std::vector<std::string>{"Euro", "U.S. Dollars"}));
}

}  // namespace
