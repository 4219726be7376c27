// The "Custom Unit Edit" dialog driven as the parameter preferences window and a user drive it.
#include "ui/dialogs/units/CustomUnitForm.h"

#include <sstream>

#include "foundation/Version.h"
#include "platform/ui/TestScript.h"
#include "units/UnitPreferences.h"
#include "units/UnitsTestFixture.h"

using namespace platform::ui;

namespace {

// Everything a unit family holds, as one text, so that "nothing changed" can be checked whole.
std::string describeFamily(const Units::UnitsModelModuleState& units, int index) {
    const CUnitFamily& family = *Units::familyOf(units, index);
    std::ostringstream text;
    for (int i = 1; i <= family.NumUnits(); ++i) {
        const CUnitType& u = *family.UnitType(i);
        text << u.Name << '|' << u.Description << '|' << u.System << '|' << u.Status << '|' << u.Source << '|'
             << u.ConvertMultiply << '|' << u.ConvertAdd << '|' << u.UsesOffset << '\n';
    }
    return text.str();
}

class CustomUnitFormTest : public UnitsTest {
protected:
    // The opener's protocol: load, family and unit position, modal show, read Cancelled, unload.
    bool edit(int family, int position) {
        CustomUnitForm form(units);
        form.Load();
        form.FamilyType = static_cast<int16_t>(family);
        form.UnitIndex = static_cast<int16_t>(position);
        form.Show(vbModal);
        const bool cancelled = form.Cancelled;
        form.Unload();
        return cancelled;
    }
    CUnitFamily& monetary() { return *Units::familyOf(units, Units::MonetaryUnits); }
    // Adds a custom unit the way the unit preferences reader does, with an offset it may carry.
    int addCustom(const std::string& name, float multiply, float add) {
        monetary().AddUnitType(name, UnitSystemSI, UnitShown, "read from file", UnitCustom);
        CUnitType* unit = monetary().UnitType(monetary().NewUnitTypeIndex());
        unit->ConvertMultiply = multiply;
        unit->ConvertAdd = add;
        unit->UsesOffset = add != 0;
        return monetary().GetCustomIndex(name);
    }
};

TEST_F(CustomUnitFormTest, NewUnitShowsFamilyAndExampleAndIsAddedOnOk) {
    TestScript script;
    const std::string base = monetary().BaseUnit;
    script.onModal<CustomUnitForm>([&](CustomUnitForm& form) {
        EXPECT_EQ(form.caption(), "Custom Unit Edit");
        EXPECT_EQ(form.LBL_UnitType.caption(), Units::GetUnitFamilyName(Units::MonetaryUnits));
        EXPECT_EQ(form.LBL_BaseUnit.caption(), base);
        EXPECT_TRUE(form.TXT_UnitName.hasFocus());
        EXPECT_TRUE(form.OPT_UnitSystem[0].value());
        EXPECT_EQ(form.OPT_UnitSystem[0].caption(), "Both");
        EXPECT_FALSE(form.TXT_ConvertAdd.enabled());
        EXPECT_FALSE(form.LBL_ConvertAdd.enabled());
        EXPECT_EQ(form.LBL_Example.caption(), "Example: ");
        form.TXT_UnitName.user().type("Euro");
        EXPECT_EQ(form.LBL_Example.caption(), "Example: ");
        form.TXT_ConvertMultiply.user().type(" 1.1 ");
        EXPECT_EQ(form.LBL_Example.caption(), "Example: Euro x 1.1 --> " + base);
        form.TXT_Description.user().type("  European currency ");
        form.OPT_UnitSystem[2].user().click();
        form.BTN_OK.user().click();
    });
    EXPECT_FALSE(edit(Units::MonetaryUnits, 0));
    const int position = monetary().GetCustomIndex("Euro");
    ASSERT_GT(position, 0);
    const CUnitType& euro = *monetary().UnitType(position);
    EXPECT_EQ(euro.Description, "European currency");
    EXPECT_EQ(euro.System, UnitSystemSI);
    EXPECT_EQ(euro.Status, UnitShown);
    EXPECT_EQ(euro.Source, UnitCustom);
    EXPECT_FLOAT_EQ(euro.ConvertMultiply, 1.1f);
    EXPECT_EQ(euro.ConvertAdd, 0.0f);
    EXPECT_FALSE(euro.UsesOffset);
}

TEST_F(CustomUnitFormTest, RefusedEntriesKeepTheDialogOpenWithTheirMessage) {
    struct Case {
        std::string name, multiplier, message;
    };
    const Case cases[] = {
        {"", "2", "Please enter a valid name for the custom units."},
        {"  ", "2", "Please enter a valid name for the custom units."},
        {"Yen", "", "Please enter a valid 'multiply by' value."},
        {"Yen", "abc", "Please enter a valid 'multiply by' value."},
        {"Yen", "0", "Please enter a valid 'multiply by' value."},
        {"Yen", "-3", "Please enter a valid 'multiply by' value."},
        {"Yen", "1e99", "Please enter a valid 'multiply by' value."},
        {"Yen", "2 x", "Please enter a valid 'multiply by' value."},
    };
    const std::string before = describeFamily(units, Units::MonetaryUnits);
    for (const Case& c : cases) {
        TestScript script;
        script.onModal<CustomUnitForm>([&](CustomUnitForm& form) {
            if (!c.name.empty()) form.TXT_UnitName.user().type(c.name);
            if (!c.multiplier.empty()) form.TXT_ConvertMultiply.user().type(c.multiplier);
            script.expectMessage().answer(platform::vbOK);
            form.BTN_OK.user().click();
            EXPECT_TRUE(form.visible()) << c.name << "/" << c.multiplier;
            form.BTN_Cancel.user().click();
        });
        EXPECT_TRUE(edit(Units::MonetaryUnits, 0));
        ASSERT_EQ(script.messages().size(), 1u);
        EXPECT_EQ(script.messages()[0].text, c.message);
        EXPECT_EQ(script.messages()[0].style, platform::vbExclamation);
        EXPECT_EQ(script.messages()[0].title, Version::Texts().AppTitle);
    }
    EXPECT_EQ(describeFamily(units, Units::MonetaryUnits), before);
}

TEST_F(CustomUnitFormTest, NameOverTwoLinesIsStoredWithABlank) {
    TestScript script;
    script.onModal<CustomUnitForm>([](CustomUnitForm& form) {
        form.TXT_UnitName.setText("Swiss\r\nFranc");
        form.TXT_ConvertMultiply.user().type("0.9");
        form.BTN_OK.user().click();
    });
    EXPECT_FALSE(edit(Units::MonetaryUnits, 0));
    EXPECT_GT(monetary().GetCustomIndex("Swiss  Franc"), 0);
}

TEST_F(CustomUnitFormTest, ExistingUnitKeepsItsNameAndLosesItsOffset) {
    const int position = addCustom("Pound", 1.25f, 3.0f);
    TestScript script;
    script.onModal<CustomUnitForm>([](CustomUnitForm& form) {
        EXPECT_EQ(form.TXT_UnitName.text(), "Pound");
        EXPECT_TRUE(form.TXT_UnitName.locked());
        EXPECT_EQ(form.TXT_UnitName.backColor(), vbButtonFace);
        EXPECT_THROW(form.TXT_UnitName.user().type("Sterling"), UserActionError);
        EXPECT_TRUE(form.BTN_Cancel.hasFocus());
        EXPECT_EQ(form.TXT_Description.text(), "read from file");
        EXPECT_TRUE(form.OPT_UnitSystem[2].value());
        EXPECT_EQ(form.TXT_ConvertMultiply.text(), "1.25");
        EXPECT_EQ(form.TXT_ConvertAdd.text(), "");
        form.TXT_Description.user().type("British pound");
        form.OPT_UnitSystem[1].user().click();
        form.TXT_ConvertMultiply.user().type("1.3");
        form.BTN_OK.user().click();
    });
    EXPECT_FALSE(edit(Units::MonetaryUnits, position));
    const CUnitType& pound = *monetary().UnitType(position);
    EXPECT_EQ(pound.Name, "Pound");
    EXPECT_EQ(pound.Description, "British pound");
    EXPECT_EQ(pound.System, UnitSystemEnglish);
    EXPECT_FLOAT_EQ(pound.ConvertMultiply, 1.3f);
    EXPECT_EQ(pound.ConvertAdd, 0.0f);
    EXPECT_FALSE(pound.UsesOffset);
}

TEST_F(CustomUnitFormTest, NameAlreadyInTheFamilyIsRefusedAndNothingChanges) {
    addCustom("Pound", 1.25f, 0.0f);
    const std::string before = describeFamily(units, Units::MonetaryUnits);
    for (const std::string taken : {"Pound", "POUND"}) {
        TestScript script;
        script.onModal<CustomUnitForm>([&](CustomUnitForm& form) {
            form.TXT_UnitName.user().type(taken);
            form.TXT_ConvertMultiply.user().type("9");
            script.expectMessage("already used").answer(platform::vbOK);
            form.BTN_OK.user().click();
            EXPECT_TRUE(form.visible());
            EXPECT_TRUE(form.TXT_UnitName.hasFocus());
            form.user().close();
        });
        EXPECT_TRUE(edit(Units::MonetaryUnits, 0));
        EXPECT_EQ(script.messages().at(0).text,
                  "The unit name '" + taken + "' is already used in the " + monetary().FamilyName +
                      " units. Please enter another name.");
    }
    EXPECT_EQ(describeFamily(units, Units::MonetaryUnits), before);
}

TEST_F(CustomUnitFormTest, CancelAndCloseBoxChangeNothing) {
    const int position = addCustom("Pound", 1.25f, 3.0f);
    const std::string before = describeFamily(units, Units::MonetaryUnits);
    for (int way = 0; way < 3; ++way) {
        TestScript script;
        script.onModal<CustomUnitForm>([way](CustomUnitForm& form) {
            form.TXT_Description.user().type("changed");
            form.TXT_ConvertMultiply.user().type("7");
            if (way == 0) form.BTN_Cancel.user().click();
            if (way == 1) form.user().close();
            if (way == 2) form.user().pressEscape();
        });
        EXPECT_TRUE(edit(Units::MonetaryUnits, way == 0 ? position : 0)) << way;
    }
    EXPECT_EQ(describeFamily(units, Units::MonetaryUnits), before);
}

TEST_F(CustomUnitFormTest, HelpButtonDoesNothing) {
    TestScript script;
    script.onModal<CustomUnitForm>([](CustomUnitForm& form) {
        EXPECT_EQ(form.BTN_Help.caption(), "&Help");
        form.BTN_Help.user().click();
        form.user().key(vbKeyF1);
        EXPECT_TRUE(form.visible());
        form.BTN_Cancel.user().click();
    });
    EXPECT_TRUE(edit(Units::MonetaryUnits, 0));
}

}  // namespace
