/*
 * Drives the number field through real controls on two small forms and checks what the box, the
 * list and the messages hold afterwards. PressureForm has a field without a family, for showing,
 * reading and layout; QuantityForm takes a family, for conversions, ranges and absolute zero. Most
 * tests run a table of cases and put the controls into a known state before each one, so that a
 * value left unchanged can be told from one written. Tests that expect messages install a scripted
 * answerer and clear its record before each case.
 */
#include "units/controls/NumberWithUnits.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/NumberText.h"
#include "platform/Prompt.h"
#include "platform/ui/Form.h"
#include "platform/ui/Layout.h"
#include "units/UnitsState.h"
#include "units/Units.h"

namespace {

// The list order matters to the tests, which select by position: 0 is psia, 1 is kPa and 2 is bar.
// The field is declared after the controls because it is built from references to them.
class PressureForm : public platform::ui::Form {
public:
    PressureForm() : Form("PressureForm") {
        LBL_Pressure.setCaption("Exit &Pressure:");
        for (const char* unit : {"psia", "kPa", "bar"}) CMB_PressureUnits.AddItem(unit);
        LBL_Name.setCaption("Name:");
    }
    platform::ui::Label LBL_Pressure{this, "LBL_Pressure"};
    platform::ui::TextBox TXT_Pressure{this, "TXT_Pressure"};
    platform::ui::ComboBox CMB_PressureUnits{this, "CMB_PressureUnits"};
    platform::ui::Label LBL_Name{this, "LBL_Name"};
    platform::ui::TextBox TXT_Name{this, "TXT_Name"};
    // No family is given, so it stays at -1 and this form's number is never converted.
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
        // Each case starts at "kPa" with "old" in the box, so that an untouched selection and an
        // emptied box both show up.
        form.CMB_PressureUnits.setListIndex(1);
        form.TXT_Pressure.setText("old");
        form.pressure.show(c.value, c.unit);
        EXPECT_EQ(form.TXT_Pressure.text(), c.text) << c.unit;
        EXPECT_EQ(form.CMB_PressureUnits.text(), c.selected) << c.unit;
    }
}

// A setting written in a default unit: the number is shown whatever its unit, which is selected only when listed.
TEST(NumberWithUnits, ShowsASettingsNumberWhateverItsUnit) {
    PressureForm form;
    const struct {
        float value;
        std::string unit, text, selected;
    } cases[] = {
        {101.5f, "bar", "101.5", "bar"},
        {14.7f, " PSIA ", "14.7", "psia"},
        {0.02f, "None", "0.02", "kPa"},
        {3.0f, "furlongs", "3", "kPa"},
    };
    for (const auto& c : cases) {
        // The same start as for show, but the outcome differs for unlisted units: "furlongs" still
        // writes 3, while the list stays at "kPa".
        form.CMB_PressureUnits.setListIndex(1);
        form.TXT_Pressure.setText("old");
        form.pressure.showWhateverUnit(c.value, c.unit);
        EXPECT_EQ(form.TXT_Pressure.text(), c.text) << c.unit;
        EXPECT_EQ(form.CMB_PressureUnits.text(), c.selected) << c.unit;
    }
}

TEST(NumberWithUnits, ReadsTheNumberInItsUnitAndAnEmptyBoxAsNoValue) {
    PressureForm form;
    // Starts at a value no case expects, so the zero read from an empty box must have been written
    // by read.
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
    // The blank boxes gave "None" without touching the list, so "bar" is still selected and is
    // read again once a number is there. The blanks around the 4 are dropped.
    form.TXT_Pressure.setText(" 4 ");
    form.pressure.read(value, unit);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(unit, "bar");
}

// A model value kept in double precision reads the number as typed, not its nearest single.
TEST(NumberWithUnits, ReadsADoubleAsTyped) {
    PressureForm form;
    double value = -1;
    std::string unit;
    form.TXT_Pressure.setText("14.7");
    form.CMB_PressureUnits.setListIndex(0);
    form.pressure.read(value, unit);
    // Compared exactly on purpose: a value that had passed through a single would be about
    // 14.6999998 and fail.
    EXPECT_EQ(value, 14.7);
    EXPECT_EQ(unit, "psia");
    form.TXT_Pressure.setText("  ");
    form.pressure.read(value, unit);
    EXPECT_EQ(value, 0.0);
    EXPECT_EQ(unit, "None");
}

TEST(NumberWithUnits, OffersARefusedBoxAgainWithANegativeNumberTurnedPositive) {
    PressureForm form;
    const struct {
        float refused;
        // Only a negative number is handed back, with its sign turned; zero and a large positive
        // number leave the box empty for a new entry.
        std::string text;
    } cases[] = {{-2.5f, "2.5"}, {0.0f, ""}, {1e30f, ""}};
    for (const auto& c : cases) {
        form.TXT_Pressure.setText("stale");
        form.pressure.offerAgain(c.refused);
        EXPECT_EQ(form.TXT_Pressure.text(), c.text) << c.refused;
    }
    // A box that cannot take the focus is only refilled.
    form.TXT_Pressure.setEnabled(false);
    // The disabled box still gets its text, because the refill happens before the check for the
    // focus.
    form.pressure.offerAgain(-1.0f);
    EXPECT_EQ(form.TXT_Pressure.text(), "1");
}

TEST(NumberWithUnits, OfferedItFillsItsUnitsAndWithdrawnItEmptiesItsBox) {
    PressureForm form;
    form.TXT_Pressure.setText("7");
    // The fill is handed the families it is offered with.
    Units::UnitsModelModuleState families;
    // One family serves as a mark: fill writes "Pa" only if it receives a vector of that size,
    // which shows that these families were passed on.
    families.UnitFamilies.resize(1);
    // Captures nothing, because offer takes a plain function pointer and a lambda with captures
    // would not convert to one.
    const auto fill = [](const Units::UnitsModelModuleState& units, platform::ui::ListControl& list) {
        list.AddItem(units.UnitFamilies.size() == 1 ? "Pa" : "other families");
    };
    form.pressure.offer(true, families, fill);
    EXPECT_EQ(form.CMB_PressureUnits.listCount(), 1) << "the list is filled anew, not added to";
    EXPECT_EQ(form.CMB_PressureUnits.list(0), "Pa");
    // Offering the field renews its units only; the number typed before stays in the box.
    EXPECT_EQ(form.TXT_Pressure.text(), "7");
    form.pressure.offer(false, families, fill);
    EXPECT_EQ(form.CMB_PressureUnits.listCount(), 0);
    EXPECT_EQ(form.TXT_Pressure.text(), "");
    form.pressure.setEnabled(false);
    // The three are joined with "or" under a single false, so one control left enabled is enough
    // to fail the check.
    EXPECT_FALSE(form.LBL_Pressure.enabled() || form.TXT_Pressure.enabled() || form.CMB_PressureUnits.enabled());
}

TEST(NumberWithUnits, LaysItselfOutAsOneLineLinedUpWithTheFieldsOfItsColumn) {
    PressureForm form;
    using namespace platform::ui;
    // Both fields stand in one column, which is what makes their boxes share a left edge although
    // the captions differ in length.
    declareLayout(form, column({field(form.LBL_Name, form.TXT_Name), form.pressure.laidOut()}));
    // Shown before any position is read, so that the declared layout has been applied to the
    // controls.
    form.Show();
    EXPECT_EQ(form.TXT_Pressure.left(), form.TXT_Name.left());
    // The one subtracted lets the box begin exactly where the label ends; the check asks for no
    // overlap, not for a gap.
    EXPECT_GT(form.TXT_Pressure.left(), form.LBL_Pressure.left() + form.LBL_Pressure.width() - 1);
    EXPECT_GT(form.CMB_PressureUnits.left(), form.TXT_Pressure.left() + form.TXT_Pressure.width() - 1);
    EXPECT_EQ(form.CMB_PressureUnits.top(), form.TXT_Pressure.top());
    form.Unload();
}

// A field of any quantity, its list holding the units the table below chooses between.
class QuantityForm : public platform::ui::Form {
public:
    // The family is set in the body because the field member has already been built by then, with
    // its default of -1.
    explicit QuantityForm(int family) : Form("QuantityForm") {
        LBL_Value.setCaption("Exit &Pressure:");
        for (const char* unit : {"inches", "mm", "meters", "feet", "bar", "kPa", "psia", "deg. C", "deg. F", "kg/sec",
                                 "lbm/sec"})
            CMB_ValueUnits.AddItem(unit);
        value.setFamily(family);
    }
    // Acts as a user does: the list changes first and the field is told afterwards, so unitChosen
    // finds the new unit in the list and the old one in its own record.
    void choose(const std::string& unit) {
        CMB_ValueUnits.setListIndex(CMB_ValueUnits.indexOf(unit));
        value.unitChosen(true);
    }
    platform::ui::Label LBL_Value{this, "LBL_Value"};
    platform::ui::TextBox TXT_Value{this, "TXT_Value"};
    platform::ui::ComboBox CMB_ValueUnits{this, "CMB_ValueUnits"};
    NumberWithUnits value{LBL_Value, TXT_Value, CMB_ValueUnits};
};

// The expected figures come from NIST SP 811 (1 ft = 0.3048 m, 1 in = 25.4 mm, 1 lb = 0.45359237 kg,
// 1 psi = 6.894757 kPa, 1 bar = 100 kPa) and the definitions of the temperature scales.
TEST(NumberWithUnits, AUnitChosenConvertsTheNumberShownAndTheSolverValueFollowsTheQuantity) {
    // Each row gives the number after the choice and the solver's value, which must not depend on
    // the unit shown. For instance 2 inches becomes 50.8 mm and is 2/12 foot either way; 100 deg.
    // C becomes 212 deg. F, and adding 459.67 gives 671.67 deg. R.
    const struct {
        int family;
        float stored;
        const char* storedUnit;
        const char* chosen;
        double shown, solver;  // solver units: feet, psia, deg. R, lbm/sec
    } cases[] = {
        {Units::DiameterUnits, 2.0f, "inches", "mm", 50.8, 2.0 / 12},
        {Units::LengthUnits, 1.0f, "meters", "feet", 1 / 0.3048, 1 / 0.3048},
        {Units::PressureUnits, 1.0f, "bar", "kPa", 100.0, 100 / 6.894757},
        {Units::PressureAbsoluteUnits, 50.0f, "psia", "bar", 50 * 6.894757 / 100, 50.0},
        {Units::TemperatureUnits, 100.0f, "deg. C", "deg. F", 212.0, 671.67},
        {Units::MassFlowRateUnits, 10.0f, "kg/sec", "lbm/sec", 10 / 0.45359237, 10 / 0.45359237},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.storedUnit) + " -> " + c.chosen);
        QuantityForm form(c.family);
        form.value.show(c.stored, c.storedUnit);
        // Stops the case here if the stored unit was not selected, since the conversion would then
        // start from the wrong unit.
        ASSERT_EQ(form.CMB_ValueUnits.text(), c.storedUnit);
        form.choose(c.chosen);
        EXPECT_EQ(form.CMB_ValueUnits.text(), c.chosen);
        // The tolerance is relative, about the precision of a single written as text. It is scaled
        // by the expected figure, so a row with a negative figure would need its absolute value
        // here.
        EXPECT_NEAR(CommonNumbers::ParseSingle(form.TXT_Value.text()), c.shown, c.shown * 2e-6);
        // Asserted before the next line reads through the optional, which must not be empty there.
        ASSERT_TRUE(form.value.inSolverUnit());
        EXPECT_NEAR(*form.value.inSolverUnit(), c.solver, c.solver * 2e-6);
        // What is read back is the number as shown in the unit chosen: the model keeps the user's own.
        float value = 0;
        std::string unit;
        form.value.read(value, unit);
        EXPECT_EQ(unit, c.chosen);
        // Compares texts, so reading the box and writing the number again must give the very same
        // digits.
        EXPECT_EQ(CommonNumbers::textOfSingle(value), form.TXT_Value.text());
    }
}

TEST(NumberWithUnits, AUnitChosenWithoutConvertingKeepsTheNumberTypedAndItsMeaningChanges) {
    QuantityForm form(Units::DiameterUnits);
    // The 6 is recorded as inches here; the plain list change below does not alter that record,
    // only unitChosen does.
    form.value.show(6, "inches");
    form.CMB_ValueUnits.setListIndex(form.CMB_ValueUnits.indexOf("feet"));
    form.value.unitChosen(false);
    EXPECT_EQ(form.TXT_Value.text(), "6");
    // The same 6 now counts as feet, which is the solver's unit for lengths, so it comes back
    // unchanged and not as 0.5.
    EXPECT_NEAR(*form.value.inSolverUnit(), 6.0, 1e-6);
    // Converting later starts from the unit the number was left in, not the one it was shown in first.
    form.choose("inches");
    // 6 feet are 72 inches; a field still remembering inches would have left 6.
    EXPECT_NEAR(CommonNumbers::ParseSingle(form.TXT_Value.text()), 72.0, 1e-4);
}

TEST(NumberWithUnits, ANumberInAnUnknownUnitIsNotConvertedButEmptied) {
    QuantityForm form(Units::DiameterUnits);
    // Writing to the box directly records no unit, so the field cannot tell what the 3 is measured
    // in when "mm" is chosen.
    form.TXT_Value.setText("3");  // typed before any unit was chosen
    form.choose("mm");
    EXPECT_EQ(form.TXT_Value.text(), "");
    // An emptied box gives no value at all instead of 0, so a calculation can tell it from an
    // entered zero.
    EXPECT_FALSE(form.value.inSolverUnit());
}

TEST(NumberWithUnits, ACatalogueValueIsShownConvertedIntoTheUnitSelected) {
    QuantityForm form(Units::DiameterUnits);
    form.CMB_ValueUnits.setListIndex(form.CMB_ValueUnits.indexOf("mm"));
    form.value.showConverted(0.5f, "feet");
    // 0.5 foot times 304.8 mm is 152.4; the list keeps "mm", as the value's own unit is only the
    // source of the conversion.
    EXPECT_NEAR(CommonNumbers::ParseSingle(form.TXT_Value.text()), 152.4, 1e-3);
    // The number is now in millimetres: a later choice converts from there.
    form.choose("inches");
    // 152.4 / 25.4 = 6. Had "feet" been recorded as the unit shown, 152.4 would have been taken as
    // feet and the result would be far larger.
    EXPECT_NEAR(CommonNumbers::ParseSingle(form.TXT_Value.text()), 6.0, 1e-5);
}

TEST(NumberWithUnits, AMaskShapesEveryNumberShown) {
    QuantityForm form(Units::DiameterUnits);
    // The brackets make it visible whether a text went through the mask or was written as a plain
    // number.
    form.value.setMask([](double v) { return "<" + CommonNumbers::textOfNumber(v) + ">"; });
    form.value.show(1, "feet");
    EXPECT_EQ(form.TXT_Value.text(), "<1>");
    form.value.show(1, "furlongs");
    EXPECT_EQ(form.TXT_Value.text(), "") << "no number for a unit the list lacks, masked or not";
}

TEST(NumberWithUnits, ANumberOutsideItsRangeIsRefusedWithAMessageNamedAfterTheCaption) {
    // Collects the messages in place of a user, so the test can read each one after the field has
    // shown it.
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped(answers);
    // The rows cover both bound modes: with {0, 0, 100, 1} a 0 is allowed because mode 0 includes
    // the bound, and 100 is refused because mode 1 excludes it. A refused -4 comes back as 4,
    // while the other refused texts stay as typed.
    const struct {
        NumberRange range;
        const char* name;  // set in place of the caption's
        const char* typed;
        const char* message;  // empty: accepted
        const char* left;     // the box's text afterwards
    } cases[] = {
        {kAboveZero, "", "2.50", "", "2.5"},
        {kAboveZero, "", "", "", ""},
        {kAboveZero, "", "0",
         "A Exit Pressure less than or equal to 0 is not allowed. Please enter a new Exit Pressure.", "0"},
        {kAboveZero, "", "-4",
         "A Exit Pressure less than or equal to 0 is not allowed. Please enter a new Exit Pressure.", "4"},
        {kAboveZero, "", "abc", "Improper entry for Exit Pressure.", "abc"},
        {{0, 0, 100, 1}, "Scaling Factor", "100",
         "A Scaling Factor greater or equal to 100 is not allowed. Please enter a new Scaling Factor.", "100"},
        {{0, 0, 100, 1}, "Scaling Factor", "0", "", "0"},
        {{1, 0, 5, 0}, "", "5.5",
         "A Exit Pressure greater than 5 is not allowed. Please enter a new Exit Pressure.", "5.5"},
        {{1, 0, 5, 0}, "", "0.5",
         "A Exit Pressure less than 1 is not allowed. Please enter a new Exit Pressure.", "0.5"},
        {{}, "", "-7.25", "", "-7.25"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        QuantityForm form(Units::PressureUnits);
        // An empty name here leaves the caption in charge, so the messages of those rows say "Exit
        // Pressure".
        form.value.setRange(c.range, c.name);
        form.TXT_Value.setText(c.typed);
        answers->messages.clear();
        // One column carries both expectations: a message whose first character is the terminating
        // zero is empty and means accepted.
        EXPECT_EQ(form.value.refused(), *c.message != 0);
        EXPECT_EQ(answers->lastMessage(), c.message);
        EXPECT_EQ(form.TXT_Value.text(), c.left);
    }
}

// Absolute zero from the scales' definitions (0 deg. R = -459.67 deg. F = -273.15 deg. C) and 1 psi = 6.894757 kPa
// (NIST SP 811); a gauge pressure is over the standard atmosphere, 14.696 psia.
TEST(NumberWithUnits, APressureOrTemperatureBelowAbsoluteZeroInItsOwnUnitIsRefused) {
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped(answers);
    const char* pressureMessage =
        "Negative absolute pressures are not physically possible.\n Please enter a new pressure for the Exit Pressure.";
    const char* temperatureMessage =
        "Negative absolute temperatures are not physically possible. Please enter a new temperature.";
    // Numbers below absolute zero empty the box, while improper text stays for correction. Size is
    // judged before sign: -1e39 deg. F exceeds a single and is therefore called improper, not
    // below absolute zero. A box of blanks is accepted before anything is written, so its blanks
    // remain, whereas "3.50" is written back as "3.5".
    const struct {
        int family;
        const char* unit;
        const char* typed;
        const char* message;  // empty: accepted
        const char* left;     // the box's text afterwards
    } cases[] = {
        {Units::PressureUnits, "psia", "3.50", "", "3.5"},
        {Units::PressureUnits, "psia", "", "", ""},
        {Units::PressureUnits, "psia", "   ", "", "   "},
        {Units::PressureUnits, "kPa", "-5", pressureMessage, ""},
        {Units::PressureUnits, "kPa", "101.325", "", "101.325"},
        {Units::PressureUnits, "psig", "-10", "", "-10"},
        {Units::PressureUnits, "psig", "-15", pressureMessage, ""},
        // 1 bar = 14.50377 psi: -1 barG is 0.19 psia, -1.02 barG -0.10 psia.
        {Units::PressureUnits, "barG", "-1", "", "-1"},
        {Units::PressureUnits, "barG", "-1.02", pressureMessage, ""},
        // -101 kPa (g) is 0.047 psia, -101.4 kPa (g) -0.011 psia.
        {Units::PressureUnits, "kPa (g)", "-101", "", "-101"},
        {Units::PressureUnits, "kPa (g)", "-101.4", pressureMessage, ""},
        {Units::PressureAbsoluteUnits, "bar", "-0.01", pressureMessage, ""},
        {Units::PressureAbsoluteUnits, "bar", "0", "", "0"},
        {Units::TemperatureUnits, "deg. C", "-273", "", "-273"},
        {Units::TemperatureUnits, "deg. C", "-273.5", temperatureMessage, ""},
        {Units::TemperatureUnits, "deg. F", "-459", "", "-459"},
        {Units::TemperatureUnits, "deg. F", "-460", temperatureMessage, ""},
        // Text that is no number, whole, is improper: taken as its leading number or as 0 it would pass unseen.
        {Units::PressureUnits, "kPa", "12 kPa", "Improper entry for pressure.", "12 kPa"},
        {Units::PressureUnits, "kPa", "abc", "Improper entry for pressure.", "abc"},
        {Units::TemperatureUnits, "deg. F", "warm", "Improper entry for temperature.", "warm"},
        {Units::PressureUnits, "psia", "1e39", "Improper entry for pressure.", "1e39"},
        {Units::TemperatureUnits, "deg. C", "-300 C", "Improper entry for temperature.", "-300 C"},
        {Units::TemperatureUnits, "deg. F", "-1e39", "Improper entry for temperature.", "-1e39"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.typed) + " " + c.unit);
        QuantityForm form(c.family);
        // The shared list holds absolute pressures only, so the gauge units these rows need are
        // added to this form.
        for (const char* gauge : {"psig", "barG", "kPa (g)"}) form.CMB_ValueUnits.AddItem(gauge);
        form.CMB_ValueUnits.setListIndex(form.CMB_ValueUnits.indexOf(c.unit));
        // Makes sure the row's unit was really selected; otherwise the number would be judged in
        // some other unit.
        ASSERT_EQ(form.CMB_ValueUnits.text(), c.unit);
        form.TXT_Value.setText(c.typed);
        // Cleared for each row, since an accepted entry must leave no message and an earlier row's
        // would still be the last.
        answers->messages.clear();
        EXPECT_EQ(form.value.refusedBelowAbsoluteZero(), *c.message != 0);
        EXPECT_EQ(answers->lastMessage(), c.message);
        EXPECT_EQ(form.TXT_Value.text(), c.left);
    }
}

TEST(NumberWithUnits, TheNameIsTheCaptionWithoutItsAccessKeyAndColon) {
    QuantityForm form(Units::LengthUnits);
    const struct {
        // The doubled ampersand yields one in the name, a single one disappears, and an empty
        // caption gives an empty name.
        const char* caption;
        const char* name;
    } cases[] = {{"Exit &Pressure:", "Exit Pressure"},
                 {"Flo&w Area:", "Flow Area"},
                 {"Fittings && Losses", "Fittings & Losses"},
                 {"  Duct Width :  ", "Duct Width"},
                 {"", ""}};
    for (const auto& c : cases) {
        // One form serves all the rows, because the name is worked out from the caption at each
        // call and not kept.
        form.LBL_Value.setCaption(c.caption);
        EXPECT_EQ(form.value.name(), c.name) << c.caption;
    }
    form.value.setRange(kAboveZero, "Pipe Diameter");
    // A name that was set wins over the caption, even though the label is still there.
    EXPECT_EQ(form.value.name(), "Pipe Diameter");
    // Declared before the field that refers to them, so the controls are destroyed after it.
    platform::ui::TextBox box{&form, "TXT_Length"};
    platform::ui::ComboBox units{&form, "CMB_Length"};
    // A text as the first argument selects the constructor without a label, so name() has only
    // this text to return.
    const NumberWithUnits uncaptioned("Pipe Length", box, units, Units::LengthUnits, kAboveZero);
    EXPECT_EQ(uncaptioned.name(), "Pipe Length");
}

}  // namespace
