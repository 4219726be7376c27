/*
 * Checks placement, the enabled look, number entry and the smaller form helpers on forms built
 * inside each test. A shared entry form supplies a frame within a frame, so that calls on the
 * outer frame show what reaches the nested controls. Expected messages and menu picks are queued
 * on a script before the call that raises them. Some tests change the shared State() or the main
 * window and set them back at the end, because the routines read both on later calls.
 */
#include "foundation/controls/CommonControls.h"

#include "foundation/AppGlobals.h"
#include "platform/Locale.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"

#include <gtest/gtest.h>

namespace CommonControls {
namespace {

using namespace platform::ui;

// FRA_Outer holds five controls, one of them FRA_Inner, which in turn holds a text box and the
// graph. TXT_Angle is given no frame, so it shows what a frame call must leave alone.
class EntryForm : public Form {
public:
    EntryForm() : Form("EntryForm") {
        // The members are already constructed when this body runs, so their addresses can be used
        // here although they are declared further down.
        for (Control* c : std::initializer_list<Control*>{&CHK_On, &TXT_Value, &CMB_Units, &GRD_Data, &FRA_Inner})
            c->setContainer(&FRA_Outer);
        TXT_Inner.setContainer(&FRA_Inner);
        GRA_Curve.setContainer(&FRA_Inner);
        // Three by three leaves body cells such as (1, 1) beside the heading row 0, so a test can
        // tell cleared cells from kept ones.
        GRD_Data.setRows(3);
        GRD_Data.setCols(3);
    }
    Frame FRA_Outer{this, "FRA_Outer"};
    CheckBox CHK_On{this, "CHK_On"};
    TextBox TXT_Value{this, "TXT_Value"};
    ComboBox CMB_Units{this, "CMB_Units"};
    Grid GRD_Data{this, "GRD_Data"};
    Frame FRA_Inner{this, "FRA_Inner"};
    TextBox TXT_Inner{this, "TXT_Inner"};
    TextBox TXT_Angle{this, "TXT_Angle"};
    platform::graph::Graph GRA_Curve{this, "GRA_Curve"};
};

TEST(CommonControlsForms, AngleEntryChecksGiveTheStandardMessages) {
    TestScript script;
    EntryForm form;
    form.Show();
    const std::string name = "Area Change Angle";
    script.expectMessage("A Area Change Angle greater than 180 is not allowed. Please enter a new Area Change Angle.");
    form.TXT_Angle.setText("190");
    EXPECT_TRUE(ValidateNumericTextRange(form.TXT_Angle, name, 0, 0, 180, 0));
    // All three characters of "190" are selected, so typing replaces the entry.
    EXPECT_EQ(form.TXT_Angle.selLength(), 3);  // selected for correction
    EXPECT_TRUE(form.TXT_Angle.hasFocus());

    // This is only the opening of the message; the routine goes on to ask for a new value.
    script.expectMessage("A Area Change Angle less than 0 is not allowed.");
    form.TXT_Angle.setText("-5");
    EXPECT_TRUE(ValidateNumericTextRange(form.TXT_Angle, name, 0, 0, 180, 0));
    // The refused -5 has been replaced by its absolute value.
    EXPECT_EQ(form.TXT_Angle.text(), "5");

    // In mode 0 the limit itself is allowed, so 180 passes where 190 did not.
    form.TXT_Angle.setText("180");
    EXPECT_FALSE(ValidateNumericTextRange(form.TXT_Angle, name, 0, 0, 180, 0));
    form.TXT_Angle.setText("");
    EXPECT_FALSE(ValidateNumericTextRange(form.TXT_Angle, name, 0, 0, 180, 0));
    EXPECT_EQ(form.TXT_Angle.text(), "");
    form.TXT_Angle.setText("1e6");
    // The limit of 180 is still passed, but upper mode 2 matches neither comparison, so 1e6 is
    // accepted and rewritten in full.
    EXPECT_FALSE(ValidateNumericTextRange(form.TXT_Angle, name, 0, 0, 180, 2));  // upper side off
    EXPECT_EQ(form.TXT_Angle.text(), "1000000");

    script.expectMessage("Improper entry for Area Change Angle.");
    form.TXT_Angle.setText("12x");
    EXPECT_TRUE(ValidateNumericTextRange(form.TXT_Angle, name, 0, 0, 180, 0));
    script.expectMessage("A Area Change Angle less than or equal to 0 is not allowed.");
    form.TXT_Angle.setText("0");
    // Lower mode 1 refuses the limit itself, so 0 fails here although mode 0 would accept it.
    EXPECT_TRUE(ValidateNumericTextRange(form.TXT_Angle, name, 0, 1, 180, 1));
    // The four refusals are 190, -5, "12x" and 0. The accepted and empty entries made no sound.
    EXPECT_EQ(script.beeps(), 4);  // a beep before every warning
}

// A number that passes is written back as its general text, to the precision a double holds, in the user's locale:
// a count beyond seven digits or a decimal with more is kept as typed, not rounded to a single's seven digits.
// A failing negative number keeps its digits too when it becomes its absolute value.
TEST(CommonControlsForms, ANumberIsWrittenBackAsItsGeneralText) {
    struct Case {
        platform::Separators locale;
        const char* typed;
        const char* left;
    };
    // The decimal sign comes first and the grouping sign second, as the grouped cases show:
    // "1,234,567.125" under point and "1.234.567,125" under comma are the same number.
    const platform::Separators point{'.', ','}, comma{',', '.'};
    const Case cases[] = {
        {point, "123456789", "123456789"},
        {point, "1.23456789", "1.23456789"},
        {point, "2.50", "2.5"},
        {point, "1.5E-5", "1.5E-05"},
        {point, "2.5e3", "2500"},
        {point, "1,234,567.125", "1234567.125"},
        {comma, "1,23456789", "1,23456789"},
        {comma, "1.234.567,125", "1234567,125"},
        {point, "-123456789", "123456789"},  // refused: below 0, turned positive
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The locale has to be in place before the check runs, since it governs both how the text
        // is read and how it is written back.
        platform::ScopedLocale locale(c.locale);
        TestScript script;
        EntryForm form;
        form.Show();
        // The leading minus marks the one case that must fail, so only that case queues a message.
        const bool refused = c.typed[0] == '-';
        if (refused) script.expectMessage("A Count less than 0 is not allowed. Please enter a new Count.");
        form.TXT_Value.setText(c.typed);
        // Only the lower limit of 0 is active. Upper mode 2 switches the other side off, so its
        // limit of 0 does not refuse the positive counts.
        EXPECT_EQ(ValidateNumericTextRange(form.TXT_Value, "Count", 0, 0, 0, 2), refused);
        EXPECT_EQ(form.TXT_Value.text(), c.left);
        EXPECT_TRUE(script.done());
    }
}

TEST(CommonControlsForms, ExtendedCheckHandsTheMessageBackWhenNotShown) {
    std::string message;
    struct Case { double value; int lowerMode; int upperMode; const char* expected; };
    const Case cases[] = {
        {-1, 0, 2, "A negative Length is not allowed. Please enter a new Length that is non-negative."},
        {0, 1, 2, "The Length must be greater than zero. Please enter a new Length."},
        {100, 0, 1, "A Length greater or equal to 100 is not allowed. Please enter a new Length."},
        {50, 1, 1, ""},
    };
    for (const auto& c : cases) {
        // A passing value leaves message untouched, so without this the fourth case would still
        // hold the third one's text.
        message.clear();
        // The return value must be true exactly when a message is expected. The last case, 50,
        // lies strictly between 0 and 100 and passes both strict modes.
        EXPECT_EQ(ValidateNumericTextRangeEx(c.value, "Length", 0, c.lowerMode, 100, c.upperMode, false, message),
                  std::string(c.expected) != "");
        EXPECT_EQ(message, c.expected);
    }
}

// One call on the outer frame must reach the inner text box through the nested pass. The heading
// in row 0 is there to show that clearing stops at the fixed row.
TEST(CommonControlsForms, DisablingAFrameUnchecksClearsAndGreysItsControlsNestedOnesToo) {
    EntryForm form;
    form.CHK_On.setValue(vbChecked);
    form.TXT_Value.setText("12");
    form.TXT_Inner.setText("7");
    form.GRD_Data.setTextMatrix(1, 1, "x");
    form.GRD_Data.setTextMatrix(0, 1, "Heading");
    SetFrameControlsEnabled(form, form.FRA_Outer, false, true, true);
    EXPECT_EQ(form.CHK_On.value(), vbUnchecked);
    EXPECT_EQ(form.TXT_Value.text(), "");
    EXPECT_EQ(form.TXT_Value.backColor(), vbButtonFace);
    EXPECT_TRUE(form.TXT_Value.locked());
    EXPECT_TRUE(form.CMB_Units.locked());
    EXPECT_EQ(form.GRD_Data.textMatrix(1, 1), "");
    EXPECT_EQ(form.GRD_Data.textMatrix(0, 1), "Heading");
    EXPECT_FALSE(form.FRA_Inner.enabled());
    EXPECT_EQ(form.TXT_Inner.text(), "");
    EXPECT_EQ(form.TXT_Inner.backColor(), vbButtonFace);
    EXPECT_FALSE(form.FRA_Outer.enabled());

    // Ticked again because the disabling pass removed the tick; otherwise the check below would
    // hold without the enabling pass doing anything.
    form.CHK_On.setValue(vbChecked);
    SetFrameControlsEnabled(form, form.FRA_Outer, true, true, true);
    EXPECT_EQ(form.CHK_On.value(), vbUnchecked);  // enabling unchecks as well
    EXPECT_EQ(form.TXT_Inner.backColor(), vbWindowBackground);
    EXPECT_FALSE(form.TXT_Inner.locked());
    EXPECT_TRUE(form.TXT_Angle.enabled());  // outside the frame
}

TEST(CommonControlsForms, AGraphTakesItsBackgroundFromThePreferenceWhenEnabled) {
    EntryForm form;
    platform::graph::Graph& graph = form.GRA_Curve;
    // State() is shared between tests, so the old colour is kept for the last line to put back.
    const int16_t saved = State().graphBackgroundColor;
    State().graphBackgroundColor = 3;
    SetGraphEnabled(graph, false);
    EXPECT_EQ(graph.Background, 7);
    EXPECT_FALSE(graph.enabled());
    EXPECT_EQ(graph.Picture(), nullptr);  // a graph not drawn is not drawn by enabling it
    SetGraphEnabled(graph, true);
    EXPECT_EQ(graph.Background, 3);
    EXPECT_TRUE(graph.enabled());

    // A drawn graph shows its new background at once.
    graph.DrawMode(platform::graph::kDrawDraw);
    // The old picture has to be taken before the switch, as Picture() gives the new drawing
    // afterwards and the two backgrounds are compared.
    const auto enabledPicture = graph.Picture();
    SetGraphEnabled(graph, false);
    ASSERT_NE(graph.Picture(), nullptr);
    EXPECT_NE(graph.Picture()->background, enabledPicture->background);
    State().graphBackgroundColor = saved;
}

TEST(CommonControlsForms, AGraphInANestedFrameIsDisabledAndEnabledWithIt) {
    EntryForm form;
    const int16_t saved = State().graphBackgroundColor;
    // Any colour other than 7 would do: it must differ from the disabled background to show which
    // branch ran. The graph sits two levels down and is reached only through the inner frame's own
    // pass.
    State().graphBackgroundColor = 15;
    SetFrameControlsEnabled(form, form.FRA_Outer, false, true, true);
    EXPECT_FALSE(form.GRA_Curve.enabled());
    EXPECT_EQ(form.GRA_Curve.Background, 7);
    SetFrameControlsEnabled(form, form.FRA_Outer, true, true, true);
    EXPECT_TRUE(form.GRA_Curve.enabled());
    EXPECT_EQ(form.GRA_Curve.Background, 15);
    State().graphBackgroundColor = saved;
}

TEST(CommonControlsForms, TextBoxKeepsItsTextWhenDisabledWithoutClear) {
    EntryForm form;
    form.TXT_Value.setText("3");
    // With both options off, only the look and the lock change.
    SetTextBoxEnabled(form.TXT_Value, false, false, false);
    EXPECT_TRUE(form.TXT_Value.enabled());  // Enabled changes only with set-enabled
    EXPECT_EQ(form.TXT_Value.mousePointer(), vbArrow);
    EXPECT_EQ(form.TXT_Value.text(), "3");
}

TEST(CommonControlsForms, PlacementOverTheMainWindow) {
    Form main{"MDI_Form"};
    setMainForm(&main);
    main.Move(0, 0, 12000, 9000);
    Form dialog{"Dialog"};
    dialog.Move(0, 0, 3000, 1200);
    CenterFormUpperThird(dialog);
    // 9000 / 3 - 1200 / 2 = 2400, and across (12000 - 3000) / 2 = 4500.
    EXPECT_EQ(dialog.top(), 2400);
    EXPECT_EQ(dialog.left(), 4500);
    CenterFormOnMain(dialog);
    // Plain centring gives (9000 - 1200) / 2 = 3900.
    EXPECT_EQ(dialog.top(), 3900);
    // The setting turns the upper third call into plain centring, so 3900 is expected below
    // instead of 2400. It is reset straight after the call, before the check.
    State().alwaysCenterOwner = true;
    CenterFormUpperThird(dialog);
    State().alwaysCenterOwner = false;
    EXPECT_EQ(dialog.top(), 3900);

    main.Move(28000, 15000, 4000, 2000);  // partly off the 28800 x 16200 twip screen
    CenterFormOnMain(dialog);
    // Centring alone would give 28000 + 500 = 28500 and 15000 + 400 = 15400. Both run past the
    // screen, so the form is moved back to touch its right and bottom edges.
    EXPECT_EQ(dialog.left(), 28800 - 3000);
    EXPECT_EQ(dialog.top(), 16200 - 1200);
    Form other{"Other"};
    other.Move(100, 100, 1000, 1000);
    CenterFormOnForm(other, dialog);
    // 100 + (1000 - 3000) / 2 = -900.
    EXPECT_EQ(dialog.left(), 100 - 1000);  // no screen check here
    // main is a local variable, so the pointer must be withdrawn before it is destroyed; a later
    // placement would otherwise read a dead form.
    setMainForm(nullptr);
}

TEST(CommonControlsForms, UnloadHelpersAndCaptions) {
    auto dialog = std::make_unique<Form>("Choice", "Choose Fluid");
    dialog->Show();
    EXPECT_TRUE(IsFormCaptionOpen("Choose Fluid"));
    // Until Cancelled is set the helper leaves the dialog open and owned here. Afterwards it
    // empties the caller's pointer and the caption is no longer found.
    EXPECT_FALSE(UnloadIfCancelled(dialog));
    dialog->Cancelled = true;
    EXPECT_TRUE(UnloadIfCancelled(dialog));
    EXPECT_EQ(dialog, nullptr);
    EXPECT_FALSE(IsFormCaptionOpen("Choose Fluid"));
}

TEST(CommonControlsForms, FontDescriptionsAndWrappedLabelLines) {
    // 8.25 lies exactly between two tenths and is rounded up to 8.3.
    EXPECT_EQ(GetFontDescription(Font{"Arial", 8.25f, true, true}), "Arial 8.3 pt. Bold Italic");
    EXPECT_EQ(GetFontDescription(Font{"Arial", 10.5f}), "Arial 10.5 pt.");

    Form form{"F"};
    Label label{&form, "LBL"};
    label.setCaption("aaaa bbbb cccc");  // 82.5 twips a character at 8.25 pt
    label.setWidth(700);                 // 8 characters fit
    EXPECT_EQ(CountWrappedLabelLines(form, label), 1);  // no word wrap
    label.setWordWrap(true);
    // Eight characters take 660 twips and nine take 742.5, so "aaaa bbbb" does not fit in 700 and
    // each word gets its own line. At 2000 all fourteen, 1155 twips, fit on one.
    EXPECT_EQ(CountWrappedLabelLines(form, label), 3);
    label.setWidth(2000);
    EXPECT_EQ(CountWrappedLabelLines(form, label), 1);
    label.setWidth(100);
    label.setCaption("unbreakable");
    // The word has no blank, so one pass removes it whole and the closing + 1 makes 2.
    EXPECT_EQ(CountWrappedLabelLines(form, label), 2);  // a long word ends the count
}

TEST(CommonControlsForms, HidingAndPopupMenus) {
    TestScript script;
    EntryForm form;
    form.Move(1500, 1500);
    form.Show();
    HideControlsInFrame(form, form.FRA_Outer);
    EXPECT_FALSE(form.TXT_Value.visible());
    // FRA_Inner itself was hidden as a direct child, but the box inside it keeps its own flag.
    EXPECT_TRUE(form.TXT_Inner.visible());
    EXPECT_TRUE(form.TXT_Angle.visible());

    CommandBar bar{&form, "ABR_Local"};
    bar.addTool(7, "Paste");
    bar.addBand("Table", ddBTPopup).tools = {7};
    int clicked = 0;
    bar.on(Event::Click, [&](EventArgs& e) { clicked = e.item; });
    // The pick is queued before the menu opens, and the Click handler then receives the tool's
    // number, 7.
    script.expectPopup("Table").pick(7);
    ShowPopupMenuAt(form, bar, 300, 600, "Table");
    EXPECT_EQ(clicked, 7);
    // The band is looked up before the menu is opened, so an unknown name ends the call early and
    // needs no queued popup.
    ShowPopupMenuAt(form, bar, 300, 600, "Missing");  // nothing happens
    HideAllFormControls(form);
    EXPECT_FALSE(form.TXT_Angle.visible());
}

}  // namespace
}  // namespace CommonControls
