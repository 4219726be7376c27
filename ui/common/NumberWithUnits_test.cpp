/*
 * Checks the number-with-unit component on a small form with real controls. Each test builds its
 * own form, sets the box and list directly, calls the component and reads the controls back, so no
 * state passes from one test to the next. Showing, reading, offering again, offering and
 * withdrawing, and layout are covered in turn.
 */
#include "ui/common/NumberWithUnits.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"

namespace {

class PressureForm : public platform::ui::Form {
public:
    PressureForm() : Form("PressureForm") {
        LBL_Pressure.setCaption("Exit &Pressure:");
        // The order matters to the tests, which select by index: 0 is psia, 1 kPa and 2 bar.
        for (const char* unit : {"psia", "kPa", "bar"}) CMB_PressureUnits.AddItem(unit);
        LBL_Name.setCaption("Name:");
    }
    platform::ui::Label LBL_Pressure{this, "LBL_Pressure"};
    platform::ui::TextBox TXT_Pressure{this, "TXT_Pressure"};
    platform::ui::ComboBox CMB_PressureUnits{this, "CMB_PressureUnits"};
    platform::ui::Label LBL_Name{this, "LBL_Name"};
    platform::ui::TextBox TXT_Name{this, "TXT_Name"};
    // Works on the three controls above by reference, so what a test sets on them directly is what
    // the component sees.
    NumberWithUnits pressure{LBL_Pressure, TXT_Pressure, CMB_PressureUnits};
};

TEST(NumberWithUnits, ShowsAStoredValueOnlyInAUnitItsListHolds) {
    PressureForm form;
    const struct {
        float value;
        std::string unit, text, selected;
    } cases[] = {
        {101.5f, "bar", "101.5", "bar"},
        {14.7f, "PSIA", "14.7", "psia"},  // the stored unit's case is not the list's
        // No value stored, or a unit the list lacks: no number that could be misread, the unit choice left alone.
        {3.0f, "None", "", "kPa"},
        {3.0f, "furlongs", "", "kPa"},
    };
    for (const auto& c : cases) {
        // kPa is the unit of no case, so finding it selected afterwards proves that show left the
        // list alone.
        form.CMB_PressureUnits.setListIndex(1);
        // Leftover text that must go in every case, also where no number replaces it.
        form.TXT_Pressure.setText("old");
        form.pressure.show(c.value, c.unit);
        EXPECT_EQ(form.TXT_Pressure.text(), c.text) << c.unit;
        EXPECT_EQ(form.CMB_PressureUnits.text(), c.selected) << c.unit;
    }
}

TEST(NumberWithUnits, ReadsTheNumberInItsUnitAndAnEmptyBoxAsNoValue) {
    PressureForm form;
    // A start value that no read below should give, so a read that stores nothing is noticed.
    float value = -1;
    std::string unit;
    form.TXT_Pressure.setText("2.5");
    form.CMB_PressureUnits.setListIndex(2);
    form.pressure.read(value, unit);
    EXPECT_FLOAT_EQ(value, 2.5f);
    EXPECT_EQ(unit, "bar");
    // A box of blanks holds no value either: no number, and no unit that a later reader would take for one.
    for (const char* empty : {"", "   "}) {
        form.TXT_Pressure.setText(empty);
        form.pressure.read(value, unit);
        EXPECT_EQ(value, 0.0f) << '"' << empty << '"';
        EXPECT_EQ(unit, "None") << '"' << empty << '"';
        EXPECT_TRUE(form.pressure.empty());
    }
    // Blanks around a number are trimmed off. The list still stands on bar, as reading an empty
    // box reports "None" without touching the selection.
    form.TXT_Pressure.setText(" 4 ");
    form.pressure.read(value, unit);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(unit, "bar");
}

TEST(NumberWithUnits, OffersARefusedBoxAgainWithANegativeNumberTurnedPositive) {
    PressureForm form;
    const struct {
        float refused;
        std::string text;
    } cases[] = {{-2.5f, "2.5"}, {0.0f, ""}, {1e30f, ""}};
    for (const auto& c : cases) {
        form.TXT_Pressure.setText("stale");
        form.pressure.offerAgain(c.refused);
        EXPECT_EQ(form.TXT_Pressure.text(), c.text) << c.refused;
    }
    // A box that cannot take the focus is only refilled.
    form.TXT_Pressure.setEnabled(false);
    // With the box disabled the function returns before asking for the focus, but the sign is
    // turned all the same.
    form.pressure.offerAgain(-1.0f);
    EXPECT_EQ(form.TXT_Pressure.text(), "1");
}

TEST(NumberWithUnits, OfferedItFillsItsUnitsAndWithdrawnItEmptiesItsBox) {
    PressureForm form;
    form.TXT_Pressure.setText("7");
    // The lambda captures nothing, which lets it convert to the plain function pointer that offer
    // takes.
    form.pressure.offer(true, [](platform::ui::ListControl& list) { list.AddItem("Pa"); });
    EXPECT_EQ(form.CMB_PressureUnits.listCount(), 1) << "the list is filled anew, not added to";
    EXPECT_EQ(form.TXT_Pressure.text(), "7");
    // The same fill is passed but must not run: one call would leave a count of 1.
    form.pressure.offer(false, [](platform::ui::ListControl& list) { list.AddItem("Pa"); });
    EXPECT_EQ(form.CMB_PressureUnits.listCount(), 0);
    EXPECT_EQ(form.TXT_Pressure.text(), "");
    form.pressure.setEnabled(false);
    EXPECT_FALSE(form.LBL_Pressure.enabled() || form.TXT_Pressure.enabled() || form.CMB_PressureUnits.enabled());
}

TEST(NumberWithUnits, LaysItselfOutAsOneLineLinedUpWithTheFieldsOfItsColumn) {
    PressureForm form;
    using namespace platform::ui;
    // One line without units and one with them, in one column, so that the two boxes can be
    // compared.
    declareLayout(form, column({field(form.LBL_Name, form.TXT_Name), form.pressure.laidOut()}));
    form.Show();
    EXPECT_EQ(form.TXT_Pressure.left(), form.TXT_Name.left());
    // With whole-number positions, "greater than the right edge less 1" lets the box start exactly
    // at the caption's edge but not overlap it: a caption at 100, 50 wide, allows 150 and not 149.
    EXPECT_GT(form.TXT_Pressure.left(), form.LBL_Pressure.left() + form.LBL_Pressure.width() - 1);
    EXPECT_GT(form.CMB_PressureUnits.left(), form.TXT_Pressure.left() + form.TXT_Pressure.width() - 1);
    EXPECT_EQ(form.CMB_PressureUnits.top(), form.TXT_Pressure.top());
    form.Unload();
}

}  // namespace
