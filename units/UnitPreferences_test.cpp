// Custom units and shown/hidden choices: the "[UNIT PREFERENCES]" lines written, read back and applied.
#include "units/UnitPreferences.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/SectionReader.h"
#include "units/Units.h"
#include "units/UnitsTestFixture.h"
#include "units/UnitsState.h"

namespace {

// Every test gets its own freshly built families, so a unit hidden or added in one test never
// shows in another. The section text travels differently: loadSection gives it to the READMOD
// loader, and the Read functions take only the families and a message, so a load has to come
// before each read.
class UnitPreferencesTest : public UnitsTest {
protected:
    UnitPreferencesTest() { Units::BuildUnitFamilies(units_); }

    // The model's unit families the test writes, reads and changes: its own, not the model in use's.
    Units::UnitsModelModuleState units_;

    // The status of the unit type at a position of one of the test's families; 0 when there is none.
    int16_t statusAt(int family, int position) {
        // Only the position may be out of range. The family pointer is used unchecked, so the
        // family must lie in 0 to 36.
        const CUnitType* unit = Units::familyOf(units_, family)->UnitType(position);
        return unit ? unit->Status : int16_t{0};
    }
    // Finds catalogue units as well as custom ones. Positions count from 1: in family 0, "cm" is 1
    // and "feet" is 2.
    int indexOf(int family, const char* name) { return units_.UnitFamilies[family].GetCustomIndex(name); }

    // Loads the text as the body of a "[UNIT PREFERENCES]" section, as the settings reader does.
    static void loadSection(const std::string& body) {
        // The body must bring its own "\r\n" on every line; only the heading and the closing
        // "[END]" are supplied here.
        std::istringstream file("[UNIT PREFERENCES]\r\n" + body + "[END]\r\n");
        int32_t count = 0;
        READMOD::LoadFileSection(file, "[UNIT PREFERENCES]", count);
    }

    std::string writtenSection() {
        std::ostringstream file;
        Units::WriteCustomUnits(units_, file);
        Units::WriteUnitPreferences(units_, file);
        return file.str();
    }

    // Family n stands on line n + 1, hence the inclusive loop. getline removes "\n" but leaves
    // "\r", which is why the expected lines end in " \r".
    std::string familyLine(int family) {
        std::ostringstream file;
        Units::WriteUnitPreferences(units_, file);
        std::string line;
        std::istringstream lines(file.str());
        for (int i = 0; i <= family; ++i) std::getline(lines, line);
        return line;
    }

    // The name must be one the family holds, since the looked-up pointer is dereferenced without a
    // check.
    CUnitType& unitOf(int family, const char* name) {
        return *units_.UnitFamilies[family].UnitType(units_.UnitFamilies[family].GetCustomIndex(name));
    }

    CUnitType& addCustomUnit(int family, const std::string& name, const std::string& description,
                                    int16_t system, float multiply) {
        CUnitFamily& unitFamily = units_.UnitFamilies[family];
        // The first 1 is the status (shown), the last 1 the source that marks a custom unit;
        // catalogue units have source 0.
        unitFamily.AddUnitType(name, system, 1, description, 1);
        // The new unit need not be the last one: "Euro" is listed ahead of "U.S. Dollars". Its
        // position is therefore asked for, not taken from NumUnits().
        CUnitType& unit = *unitFamily.UnitType(unitFamily.NewUnitTypeIndex());
        unit.ConvertMultiply = multiply;
        return unit;
    }
};

TEST_F(UnitPreferencesTest, CatalogueFamilyLinesListShownUnitsAndBeginWithACommaWhenTheFirstIsNotListed) {
    EXPECT_EQ(familyLine(0), "Length Units=cm,feet,inches,km,meters,microinches,miles,mm \r");
    // The separator before the second unit is written even though the first is left out, so the
    // line's first field is empty and a reader has to accept that.
    EXPECT_EQ(familyLine(4).substr(0, 42), "Volumetric Flow Rate Units=,cm3/hr,cm3/min");
    EXPECT_EQ(familyLine(8), "Density Units=gram/cm3,gram/liter,kg/cm3,kg/liter,kg/m3,lbm/ft3,lbm/gal,lbm/in3,slug/ft3 \r");
    EXPECT_EQ(familyLine(36), "Force Units=kgf,kip,kN,lbf,N \r");
}

TEST_F(UnitPreferencesTest, NoCustomUnitsGiveACountOfZeroAndReadingAddsNothing) {
    const std::string text = writtenSection();
    EXPECT_EQ(text.substr(0, 21), "NumberCustomUnits=0\r\n");
    EXPECT_EQ(text.find("CustomUnit1"), std::string::npos);
    loadSection(text);
    // A text put in beforehand shows that a successful read clears the message and does not merely
    // leave it alone.
    std::string message = "stale";
    Units::ReadCustomUnits(units_, message);
    EXPECT_EQ(message, "");
    EXPECT_EQ(units_.UnitFamilies[20].NumUnits(), 1);
}

TEST_F(UnitPreferencesTest, HiddenCustomUnitIsWrittenWithItsMarkAndFamily) {
    CUnitType& euro = addCustomUnit(20, "Euro", "European currency", 0, 1.1f);
    euro.Status = 2;
    EXPECT_EQ(familyLine(20), "Monetary Units=*Euro,U.S. Dollars \r");
    const std::string text = writtenSection();
    // The custom unit line carries family, name, description, system, multiplier and offset, but
    // no status. The hidden mark exists only in the family line, so both lines are needed to
    // restore the unit.
    EXPECT_NE(text.find("NumberCustomUnits=1\r\nCustomUnit1 = 20,Euro,European currency,0,1.1,0\r\n"),
              std::string::npos);
}

TEST_F(UnitPreferencesTest, SectionRoundTripKeepsCustomUnitsAndShownHiddenChoices) {
    // The description here and the name "Pound, sterling" below contain the character that
    // separates the fields, and Yen has an empty description, so the round trip covers the awkward
    // cases of splitting a line.
    addCustomUnit(20, "Euro", "European currency, since 1999", 0, 1.1f).Status = 2;
    addCustomUnit(20, "Yen", "", 2, 0.0091f).ConvertAdd = 0.25f;
    addCustomUnit(20, "Pound, sterling", "U.K.", 1, 1.27f);
    Units::HideUnitType(units_, 0, 2);                        // feet
    Units::HideUnitType(units_, 5, indexOf(5, "scfm"));
    Units::HideAllUnitsOfFamily(units_, 22);
    const std::string text = writtenSection();

    // Rebuilding discards the custom units and hidden choices, so whatever is found afterwards can
    // only have come from the text.
    Units::BuildUnitFamilies(units_);
    loadSection(text);
    std::string message;
    Units::RemoveAllCustomUnits(units_);
    // Custom units must be read before the family lines. A family line ignores names it cannot
    // find, so with the order reversed "*Euro" would be skipped and Euro would end up shown.
    Units::ReadCustomUnits(units_, message);
    Units::ReadUnitPreferences(units_, message);
    EXPECT_EQ(message, "");

    // The catalogue's dollar plus the three units added above.
    ASSERT_EQ(units_.UnitFamilies[20].NumUnits(), 4);
    const CUnitType& euro = unitOf(20, "Euro");
    EXPECT_EQ(euro.Description, "European currency, since 1999");
    EXPECT_EQ(euro.Status, 2);
    EXPECT_EQ(euro.Source, 1);
    // Exact equality is intended: the written text must hold enough digits for the same float to
    // come back.
    EXPECT_EQ(euro.ConvertMultiply, 1.1f);
    const CUnitType& yen = unitOf(20, "Yen");
    EXPECT_EQ(yen.Description, "");
    EXPECT_EQ(yen.System, 2);
    EXPECT_EQ(yen.Status, 1);
    EXPECT_EQ(yen.ConvertMultiply, 0.0091f);
    EXPECT_EQ(yen.ConvertAdd, 0.25f);
    EXPECT_FALSE(yen.UsesOffset);
    const CUnitType& pound = unitOf(20, "Pound, sterling");
    EXPECT_EQ(pound.ConvertMultiply, 1.27f);
    EXPECT_EQ(pound.System, 1);

    EXPECT_EQ(unitOf(0, "feet").Status, 2);
    EXPECT_EQ(unitOf(0, "cm").Status, 1);
    EXPECT_EQ(unitOf(5, "scfm").Status, 2);
    EXPECT_EQ(unitOf(22, "Decimal").Status, 2);
    EXPECT_EQ(unitOf(22, "Percent").Status, 2);
    EXPECT_EQ(unitOf(4, "gal/day").Status, 0);
    // Writing the restored families again must give the identical text, which also covers the
    // units not checked one by one.
    EXPECT_EQ(writtenSection(), text);
}

TEST_F(UnitPreferencesTest, FamilyLineHidesAndShowsOnlyTheUnitsItNames) {
    Units::HideUnitType(units_, 0, 1);  // cm
    Units::HideUnitType(units_, 0, 3);  // inches
    Units::HideUnitType(units_, 0, 4);  // km
    // "*FEET" shows that case is ignored. "km" is hidden beforehand and not named, so it must stay
    // hidden, while "cm" and "inches" are named without a mark and become shown.
    loadSection("Length Units=cm,*FEET,inches \r\n");
    std::string message;
    Units::ReadUnitPreferences(units_, message);
    EXPECT_EQ(unitOf(0, "cm").Status, 1);
    EXPECT_EQ(unitOf(0, "feet").Status, 2);
    EXPECT_EQ(unitOf(0, "inches").Status, 1);
    EXPECT_EQ(unitOf(0, "km").Status, 2);
    EXPECT_EQ(unitOf(0, "meters").Status, 1);
}

TEST_F(UnitPreferencesTest, FamilyLineFindsUnitsOutOfOrderAndIgnoresUnknownAndUnavailableOnes) {
    // The fields cover a name ahead of its catalogue order, an empty field, a unit of status 0, an
    // unknown name and a blank before the mark. None of them may stop the fields that follow from
    // being applied.
    loadSection("Volumetric Flow Rate Units=*m3/hr,,*gal/day,*nothing,*cm3/hr, *ft3/sec \r\n");
    std::string message;
    Units::ReadUnitPreferences(units_, message);
    EXPECT_EQ(unitOf(4, "m3/hr").Status, 2);
    EXPECT_EQ(unitOf(4, "gal/day").Status, 0);
    EXPECT_EQ(unitOf(4, "cm3/hr").Status, 2);
    EXPECT_EQ(unitOf(4, "ft3/sec").Status, 2);
    EXPECT_EQ(unitOf(4, "m3/sec").Status, 1);
}

TEST_F(UnitPreferencesTest, FamilyLineAppliesAtMostFortySixFields) {
    std::string line = "Mass Flow Rate Units=";
    // These fill fields 1 to 46, so "*kg/sec" is the 47th and has no effect.
    for (int i = 0; i < 46; ++i) line += "x,";
    line += "*kg/sec \r\n";
    loadSection(line);
    std::string message;
    Units::ReadUnitPreferences(units_, message);
    EXPECT_EQ(unitOf(5, "kg/sec").Status, 1);

    // The 90 commas are cut to 45, which makes 45 empty fields. "*kg/sec" is then the 46th, the
    // last one that counts.
    loadSection("Mass Flow Rate Units=" + std::string(45 * 2, ',').substr(0, 45) + "*kg/sec \r\n");
    Units::ReadUnitPreferences(units_, message);
    EXPECT_EQ(unitOf(5, "kg/sec").Status, 2);
}

TEST_F(UnitPreferencesTest, CustomUnitReaderSkipsMissingBadAndDuplicateLines) {
    // Five lines are announced: the second is missing, the third lacks its last field, the fourth
    // names a family beyond 36 and the fifth repeats a catalogue name. Only Euro is added.
    loadSection(
        "NumberCustomUnits=5\r\n"
        "CustomUnit1 = 20,Euro,European currency,0,1.1,0\r\n"
        "CustomUnit3 = 20,Franc,Swiss,0,1.2\r\n"
        "CustomUnit4 = 37,Lira,Old,0,0.0005,0\r\n"
        "CustomUnit5 = 20,U.S. Dollars,Clash,0,9,0\r\n");
    std::string message;
    Units::ReadCustomUnits(units_, message);
    // The message still names the missing line although others were read after it.
    EXPECT_EQ(message, "Can't find variable name CustomUnit2");
    EXPECT_EQ(units_.UnitFamilies[20].NumUnits(), 2);
    EXPECT_EQ(unitOf(20, "Euro").ConvertMultiply, 1.1f);
    const CUnitType& dollars = unitOf(20, "U.S. Dollars");
    EXPECT_EQ(dollars.Source, 0);
    EXPECT_EQ(dollars.ConvertMultiply, 1.0f);
    EXPECT_EQ(dollars.Description, "U.S. Dollars");
}

TEST_F(UnitPreferencesTest, AReadCustomUnitStartsShownUntilItsFamilyLineHidesIt) {
    loadSection(
        "NumberCustomUnits=1\r\n"
        "CustomUnit1 = 20,Euro,European currency,0,1.1,0\r\n"
        "Monetary Units=*Euro,U.S. Dollars \r\n");
    std::string message;
    Units::ReadCustomUnits(units_, message);
    EXPECT_EQ(unitOf(20, "Euro").Status, 1);
    Units::ReadUnitPreferences(units_, message);
    EXPECT_EQ(unitOf(20, "Euro").Status, 2);
}

TEST_F(UnitPreferencesTest, ShowAndHideChangeOnlyShownAndHiddenUnits) {
    // The unit two places before "gal/min" has status 0. Hiding the family and showing it by
    // system must both leave that status alone.
    const int galDay = indexOf(4, "gal/min") - 2;
    Units::HideAllUnitsOfFamily(units_, 4);
    EXPECT_EQ(statusAt(4, galDay), 0);
    EXPECT_EQ(statusAt(4, indexOf(4, "gal/min")), 2);
    Units::ShowSIUnits(units_, 4);
    EXPECT_EQ(unitOf(4, "m3/sec").Status, 1);
    EXPECT_EQ(unitOf(4, "ft3/sec").Status, 2);
    Units::ShowEnglishUnits(units_, 4);
    EXPECT_EQ(unitOf(4, "ft3/sec").Status, 1);
    EXPECT_EQ(statusAt(4, galDay), 0);
    Units::HideAllUnitsOfFamily(units_, 6);
    Units::ShowEnglishUnits(units_, 6);
    EXPECT_EQ(unitOf(6, "atm").Status, 1);  // both systems
    EXPECT_EQ(unitOf(6, "kPa").Status, 2);
    Units::ShowAllUnitsOfFamily(units_, 6);
    EXPECT_EQ(unitOf(6, "kPa").Status, 1);
    // A family or position that does not exist must be ignored; the test asks only that both calls
    // return.
    Units::HideUnitType(units_, 40, 1);
    Units::ShowUnitType(units_, 0, 99);
}

TEST_F(UnitPreferencesTest, PreferredUnitsOfActiveFamiliesAreMadeAvailable) {
    // "gal/day" has status 0 in the catalogue. Being preferred raises it to shown, which showing a
    // family's units does not do.
    preferences.PreferredUnits[4] = "gal/day";
    preferences.PreferredUnits[0] = "meters";
    preferences.PreferredUnits[32] = "kg-m2";
    Units::HideUnitType(units_, 0, 5);
    Units::HideUnitType(units_, 32, 1);
    Units::MakePreferredUnitsAvailable(units_);
    EXPECT_EQ(unitOf(4, "gal/day").Status, 1);
    EXPECT_EQ(unitOf(0, "meters").Status, 1);
    EXPECT_EQ(unitOf(32, "kg-m2").Status, 2);  // inactive family
}

TEST_F(UnitPreferencesTest, FamilyWithoutAShownUnit) {
    EXPECT_EQ(Units::FindFamilyWithNoShownUnit(units_, -1), -1);
    Units::HideAllUnitsOfFamily(units_, 32);  // inactive: not counted
    Units::HideAllUnitsOfFamily(units_, 7);
    Units::HideAllUnitsOfFamily(units_, 3);
    // The search goes from family 0 up, so 3 is found before 7 although 7 was hidden first.
    EXPECT_EQ(Units::FindFamilyWithNoShownUnit(units_, -1), 3);
    EXPECT_EQ(Units::FindFamilyWithNoShownUnit(units_, 7), 7);
    EXPECT_EQ(Units::FindFamilyWithNoShownUnit(units_, 0), -1);
    EXPECT_EQ(Units::FindFamilyWithNoShownUnit(units_, 32), -1);
}

TEST_F(UnitPreferencesTest, RemoveAllCustomUnitsLeavesTheCatalogue) {
    addCustomUnit(20, "Euro", "", 0, 1.1f);
    addCustomUnit(0, "cubits", "", 0, 1.5f);
    Units::RemoveAllCustomUnits(units_);
    EXPECT_EQ(units_.UnitFamilies[20].NumUnits(), 1);
    // The eight catalogue lengths, from "cm" to "mm"; "cubits" is gone.
    EXPECT_EQ(units_.UnitFamilies[0].NumUnits(), 8);
}

}  // namespace
