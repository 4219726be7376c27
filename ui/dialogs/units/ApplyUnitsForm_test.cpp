// The "Use Preferred Units" dialog driven as the output control and preferences windows drive it.
#include "ui/dialogs/units/ApplyUnitsForm.h"

#include <algorithm>
#include <vector>

#include "platform/ui/TestScript.h"
#include "units/UnitsTestFixture.h"

using namespace platform::ui;

namespace {

class ApplyUnitsFormTest : public UnitsTest {
protected:
    // The opener: load, fill, modal show; the chosen family indexes, or nothing when cancelled.
    std::optional<std::vector<int>> choose() {
        ApplyUnitsForm form;
        form.Load();
        form.LoadPreferredUnits();
        form.Show(vbModal);
        if (form.Cancelled) {
            form.Unload();
            return std::nullopt;
        }
        std::vector<int> families;
        for (int i = 0; i < form.LST_Units.listCount(); ++i)
            if (form.LST_Units.selected(i)) families.push_back(form.LST_Units.itemData(i));
        form.Unload();
        return families;
    }
    std::vector<int> activeFamilies() const {
        std::vector<int> result;
        for (int f = 0; f < Units::NumberOfUnitFamilies; ++f)
            if (Units::GetFamilyStatus(f) == 1) result.push_back(f);
        return result;
    }
};

TEST_F(ApplyUnitsFormTest, ListsActiveFamiliesByNameEachSelectedWithItsPreferredUnit) {
    // An inactive family of the catalogue, which no model lists.
    ASSERT_EQ(Units::GetFamilyStatus(Units::ForceUnits), 0);
    preferences.PreferredUnits[Units::LengthUnits] = "meters";
    ApplyUnitsForm form;
    form.Load();
    form.LoadPreferredUnits();
    EXPECT_EQ(form.caption(), "Use Preferred Units");
    EXPECT_EQ(form.LBL_Header.caption(), "&Units to Apply:");
    const int expected = static_cast<int>(activeFamilies().size());
    ASSERT_EQ(form.LST_Units.listCount(), expected);
    EXPECT_EQ(form.LST_Units.listIndex(), -1);
    std::vector<int> listed;
    for (int i = 0; i < form.LST_Units.listCount(); ++i) {
        const int family = form.LST_Units.itemData(i);
        listed.push_back(family);
        EXPECT_TRUE(form.LST_Units.selected(i));
        EXPECT_EQ(form.LST_Units.list(i),
                  Units::GetUnitFamilyName(family) + " (" + preferences.PreferredUnits[family] + ") ");
        if (i > 0) {
            EXPECT_LT(Units::GetUnitFamilyName(form.LST_Units.itemData(i - 1)), Units::GetUnitFamilyName(family));
        }
    }
    EXPECT_EQ(std::count(listed.begin(), listed.end(), Units::ForceUnits), 0);
    const int length = form.LST_Units.indexOf(Units::GetUnitFamilyName(Units::LengthUnits) + " (meters) ");
    EXPECT_GE(length, 0);
    form.Unload();
}

TEST_F(ApplyUnitsFormTest, NoneThenOneEntryReturnsThatFamily) {
    TestScript script;
    script.onModal<ApplyUnitsForm>([](ApplyUnitsForm& form) {
        form.BTN_Select[1].user().click();
        EXPECT_EQ(form.LST_Units.selCount(), 0);
        form.LST_Units.user().choose(2);
        form.BTN_OK.user().click();
    });
    const auto chosen = choose();
    ASSERT_TRUE(chosen);
    ASSERT_EQ(chosen->size(), 1u);
}

TEST_F(ApplyUnitsFormTest, InvertAndAll) {
    TestScript script;
    const size_t active = activeFamilies().size();
    script.onModal<ApplyUnitsForm>([&](ApplyUnitsForm& form) {
        EXPECT_EQ(form.BTN_Select[0].caption(), "&All");
        EXPECT_EQ(form.BTN_Select[2].caption(), "&Invert");
        form.LST_Units.user().choose(0);  // deselects the first entry
        form.BTN_Select[2].user().click();
        EXPECT_EQ(form.LST_Units.selCount(), 1);
        EXPECT_TRUE(form.LST_Units.selected(0));
        EXPECT_TRUE(form.LST_Units.visible());
        form.BTN_Select[0].user().click();
        EXPECT_EQ(form.LST_Units.selCount(), static_cast<int>(active));
        form.BTN_OK.user().click();
    });
    const auto chosen = choose();
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->size(), active);
}

TEST_F(ApplyUnitsFormTest, OkWithNothingSelectedGivesAnEmptySelection) {
    TestScript script;
    script.onModal<ApplyUnitsForm>([](ApplyUnitsForm& form) {
        form.BTN_Select[1].user().click();
        form.BTN_OK.user().click();
    });
    const auto chosen = choose();
    ASSERT_TRUE(chosen);
    EXPECT_TRUE(chosen->empty());
}

TEST_F(ApplyUnitsFormTest, CancelAndCloseBoxReportCancelled) {
    for (bool closeBox : {false, true}) {
        TestScript script;
        script.onModal<ApplyUnitsForm>([closeBox](ApplyUnitsForm& form) {
            if (closeBox) form.user().close();
            else form.BTN_Cancel.user().click();
        });
        EXPECT_FALSE(choose().has_value());
    }
}

}  // namespace
