// The options window driven as its callers and a user drive it: layout, answers, the automatic OK and batch runs.
#include "ui/common/GeneralOptionsForm.h"

#include <gtest/gtest.h>

#include "foundation/AppGlobals.h"
#include "platform/system/HtmlHelp.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Timer.h"
#include "foundation/FoundationState.h"

using namespace platform::ui;

namespace options_form_test {

// Loaded as the callers load it: caption, switches, explanation, options and the preselected one, then arranged.
void prepare(GeneralOptionsForm& form, int numOptions, bool cancel, bool help, bool remember, int preselected = 0) {
    form.Load();
    form.setCaption("Reset Label Locations");
    form.SetShowCancel(cancel);
    form.SetShowHelp(help);
    form.SetShowRemember(remember);
    form.LBL_GeneralOptions.setCaption("Which?");
    form.NumOptions = static_cast<int16_t>(numOptions);
    for (int i = 0; i < numOptions; ++i) form.OPT_GeneralOptions[i].setCaption("Choice " + std::to_string(i + 1));
    // Without the range check a call with no options would still select index 0. With numOptions 0
    // the default preselected 0 fails 0 < 0, so no option is selected, which the test for OK
    // without a choice depends on.
    if (preselected >= 0 && preselected < numOptions) form.OPT_GeneralOptions[preselected].setValue(true);
    // Arranging comes last because it measures the captions and counts the options set above. A
    // caption changed afterwards needs another call, as the long-title test shows.
    form.ArrangeForm(false);
}

// Holds batch mode on for one scope, and the destructor ends it even when a failed ASSERT leaves
// the test early. It puts back false rather than the earlier value, so it fits code that starts
// with batch mode off.
struct BatchModeOn {
    BatchModeOn() { FoundationState().BatchMode = true; }
    ~BatchModeOn() { FoundationState().BatchMode = false; }
};

TEST(GeneralOptionsForm, DesignedTextsAndStateOnCreation) {
    GeneralOptionsForm form;
    EXPECT_EQ(form.caption(), "Options");
    EXPECT_EQ(form.OPT_GeneralOptions[0].caption(), "Option 1");
    EXPECT_EQ(form.OPT_GeneralOptions[4].caption(), "Option 5");
    EXPECT_EQ(form.CHK_RememberSelection.caption(), "Remember My Selection and Don't Show This Again");
    EXPECT_EQ(form.BTN_OK.caption(), "&OK");
    EXPECT_EQ(form.BTN_Cancel.caption(), "Cancel");
    EXPECT_EQ(form.BTN_Help.caption(), "&Help");
    EXPECT_TRUE(form.ShowHelp() && form.ShowCancel() && form.ShowRemember());
    EXPECT_TRUE(form.ShowExplanationLabel() && form.ShowSeparator());
    EXPECT_FALSE(form.CancelProp);
    // -1 stands for no choice, because 0 is the index of the first option.
    EXPECT_EQ(form.OptChosen, -1);
    EXPECT_FALSE(form.RememberChecked);
    // Creating the window starts no countdown; the caller asks for one with SetTimer.
    EXPECT_FALSE(form.TIM_Timer.isRunning());
}

// 15 twips per pixel: gap between buttons 120, OK 1095 wide; short captions leave the width at 4000 + 390 (the round
// button and its gap), and the window at that plus twice the options' left (240), 4870, so its middle is 2435.
TEST(GeneralOptionsForm, ArrangeFormPlacesNoneOneOrBothExtraButtonsAroundTheMiddle) {
    // Fixed screen metrics keep the expected twips the same whatever display the test runs on.
    ScopedScreen screenMetrics(ScreenMetrics{});
    struct Case {
        bool cancel, help;
        int ok, cancelLeft, helpLeft;  // -1: not placed
    };
    // One button: 2435 - 547.5 = 1887.5, expected as 1888. Two buttons: the pair is 2 x 1095 + 120
    // = 2310 wide, so it starts at 2435 - 1155 = 1280 and its second button at 1280 + 1215 = 2495.
    // Three buttons: the exact places are 672.5, 1887.5 and 3102.5, expected as 673, 1888 and
    // 3102. The last gap is thus one twip narrower than the first, so a change in the order of
    // rounding shows up here.
    const Case cases[] = {
        {false, false, 1888, -1, -1},
        {true, false, 1280, 2495, -1},
        {false, true, 1280, -1, 2495},
        {true, true, 673, 1888, 3102},
    };
    for (const Case& c : cases) {
        GeneralOptionsForm form;
        prepare(form, 3, c.cancel, c.help, false);
        EXPECT_EQ(form.width(), 4870);
        EXPECT_EQ(form.BTN_OK.left(), c.ok) << c.cancel << c.help;
        EXPECT_EQ(form.BTN_Cancel.visible(), c.cancel);
        EXPECT_EQ(form.BTN_Help.visible(), c.help);
        // The left edge of a hidden button is not part of the layout's promise, so it is compared
        // only when the button is shown.
        if (c.cancelLeft >= 0) {
            EXPECT_EQ(form.BTN_Cancel.left(), c.cancelLeft);
        }
        if (c.helpLeft >= 0) {
            EXPECT_EQ(form.BTN_Help.left(), c.helpLeft);
        }
        EXPECT_EQ(form.OPT_GeneralOptions[0].width(), 4390);
        EXPECT_EQ(form.LIN_Separator[0].x1, 240);
        // The separator starts at the options' left edge and ends at their right edge, 4630, which
        // leaves the same 240 free on both sides of the 4870 window.
        EXPECT_EQ(form.LIN_Separator[0].x2, 240 + 4390);
    }
}

// Margin 225 (15 pixels), option gap 90 as between a laid-out form's rows; one line of text is 198 twips high, an
// option or the remember box 288 (a line and room for the toolkit's round button or box), the caption bar 345.
TEST(GeneralOptionsForm, ArrangeFormStacksLabelLinesOptionsRememberBoxAndButtons) {
    ScopedScreen screenMetrics(ScreenMetrics{});
    for (bool remember : {true, false}) {
        GeneralOptionsForm form;
        prepare(form, 3, true, true, remember);
        EXPECT_EQ(form.LBL_GeneralOptions.top(), 225);
        // Margin, one text line and margin again: 225 + 198 + 225 = 648. The second line lies one
        // pixel (15) lower, and the options start 225 below the first line, at 873.
        EXPECT_EQ(form.LIN_Separator[0].top(), 648);
        EXPECT_EQ(form.LIN_Separator[1].top(), 663);
        EXPECT_EQ(form.OPT_GeneralOptions[0].top(), 873);
        EXPECT_EQ(form.OPT_GeneralOptions[1].top(), 873 + 288 + 90);
        EXPECT_EQ(form.OPT_GeneralOptions[2].top(), 873 + 2 * (288 + 90));
        EXPECT_EQ(form.OPT_GeneralOptions[2].height(), 288);
        // All five options are checked, because those from NumOptions on must be hidden as well as
        // left out of the height.
        for (int i = 0; i < 5; ++i) EXPECT_EQ(form.OPT_GeneralOptions[i].visible(), i < 3) << i;
        EXPECT_EQ(form.CHK_RememberSelection.visible(), remember);
        if (remember) {
            // The third option starts at 1629 and ends at 1917; with the margin of 225 that gives
            // 2142. Without the remember box the buttons move up to this same place.
            EXPECT_EQ(form.CHK_RememberSelection.top(), 2142);
            EXPECT_EQ(form.BTN_OK.top(), 2142 + 288 + 225);
            // Button top, button height 375, bottom margin and caption bar add up to 3600; without
            // the box the sum is 3087.
            EXPECT_EQ(form.height(), 2655 + 375 + 225 + 345);
        } else {
            EXPECT_EQ(form.BTN_OK.top(), 2142);
            EXPECT_EQ(form.height(), 2142 + 375 + 225 + 345);
        }
        EXPECT_EQ(form.BTN_Cancel.top(), form.BTN_OK.top());
        EXPECT_EQ(form.BTN_Help.top(), form.BTN_OK.top());
    }
}

TEST(GeneralOptionsForm, HiddenLabelAndSeparatorTakeNoRoomAndALongCaptionWidensTheWindow) {
    ScopedScreen screenMetrics(ScreenMetrics{});
    GeneralOptionsForm form;
    form.Load();
    // Both parts are hidden as soon as the setters run, before any arranging, which the two
    // visibility checks below rely on.
    form.SetShowExplanationLabel(false);
    form.SetShowSeparator(false);
    EXPECT_FALSE(form.LBL_GeneralOptions.visible());
    EXPECT_FALSE(form.LIN_Separator[1].visible());
    form.NumOptions = 2;
    // 60 characters at half an em (82.5 twips) each: 4950, wider than the 4000 of the design.
    form.OPT_GeneralOptions[1].setCaption(std::string(59, 'x') + "&y");
    form.ArrangeForm(true);
    EXPECT_EQ(form.OPT_GeneralOptions[0].top(), 225);
    // The caption has 61 characters, but the & only marks the access key and takes no width, so 60
    // count. The first option has a short caption and still gets the full width, since all options
    // share that of the widest.
    EXPECT_EQ(form.OPT_GeneralOptions[0].width(), 4950 + 390);
    EXPECT_EQ(form.width(), 4950 + 390 + 480);
    // The argument of ArrangeForm decides whether the window stays on top; the other tests pass
    // false.
    EXPECT_TRUE(form.topMost());
}

// A title of 41 characters at half an em (82.5 twips) each, 3383, a tenth wider in bold (3721) and again in the
// title bar's face (4093), beside the icon and three buttons with their margins (6 x 23 pixels, 2070): the window is
// 6163 wide, its options that less the margins.
TEST(GeneralOptionsForm, ALongTitleWidensTheWindowSoThatTheTitleBarShowsItWhole) {
    ScopedScreen screenMetrics(ScreenMetrics{});
    GeneralOptionsForm form;
    prepare(form, 2, true, true, true);
    // The shorter title set by prepare fits, so at first the options alone decide the width.
    EXPECT_EQ(form.width(), 4870);
    form.setCaption("Set Pipe and Junction Locations To Parent");
    form.ArrangeForm(false);
    EXPECT_EQ(form.width(), 6163);
    // The options stretch to 5683, although their own captions need only 4390.
    EXPECT_EQ(form.OPT_GeneralOptions[0].width(), 6163 - 480);
}

TEST(GeneralOptionsForm, OkTakesTheSelectedOptionAndTheRememberBox) {
    TestScript script;
    // The handler must be registered before Show(vbModal), because Show returns only after the
    // window has been answered. It plays the user while the window is open.
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) {
        form.OPT_GeneralOptions[2].user().click();
        form.CHK_RememberSelection.user().click();
        form.BTN_OK.user().click();
    });
    GeneralOptionsForm form;
    prepare(form, 3, true, true, true);
    form.Show(vbModal);
    // The answers stay in the form's public fields after Show returns, and the caller unloads the
    // window only after reading them.
    EXPECT_FALSE(form.CancelProp);
    EXPECT_EQ(form.OptChosen, 2);
    EXPECT_TRUE(form.RememberChecked);
    form.Unload();
}

TEST(GeneralOptionsForm, OkWithNoOptionSelectedLeavesOptChosenAtMinusOne) {
    TestScript script;
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) { form.BTN_OK.user().click(); });
    GeneralOptionsForm form;
    prepare(form, 0, true, false, false);
    form.Show(vbModal);
    // OK without a choice differs from Cancel only in CancelProp, so a caller has to look at both
    // fields before using OptChosen as an index.
    EXPECT_EQ(form.OptChosen, -1);
    EXPECT_FALSE(form.CancelProp);
    form.Unload();
}

TEST(GeneralOptionsForm, CancelAndTheCloseBoxBothCancel) {
    for (bool closeBox : {false, true}) {
        TestScript script;
        script.onModal<GeneralOptionsForm>([closeBox](GeneralOptionsForm& form) {
            if (closeBox) form.user().close();
            else form.BTN_Cancel.user().click();
        });
        GeneralOptionsForm form;
        prepare(form, 2, true, false, false);
        // The countdown is started so that the check below can prove that both ways of cancelling
        // stop it.
        form.SetTimer();
        form.Show(vbModal);
        EXPECT_TRUE(form.CancelProp) << closeBox;
        EXPECT_TRUE(form.isLoaded()) << "the caller reads the answer before it unloads the window";
        EXPECT_FALSE(form.TIM_Timer.isRunning());
        form.Unload();
    }
}

TEST(GeneralOptionsForm, LeftAloneTheTimerPressesOkAfterThirtySecondsWithThePreselectedOption) {
    TestScript script;
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) {
        // The clock is virtual, so nothing really waits. The window is still open at 29999 ms and
        // closes at exactly 30000 ms.
        virtualClock().advance(29999);
        EXPECT_TRUE(form.visible());
        virtualClock().advance(1);
        EXPECT_FALSE(form.visible());
    });
    GeneralOptionsForm form;
    prepare(form, 3, false, true, true, 1);
    form.SetTimer();
    form.Show(vbModal);
    EXPECT_EQ(form.OptChosen, 1);
    EXPECT_FALSE(form.CancelProp);
    // The remember box was offered but not ticked, and the automatic OK takes it as it stands.
    EXPECT_FALSE(form.RememberChecked);
    form.Unload();
}

TEST(GeneralOptionsForm, AClickOnAnOptionOrTheBoxStopsTheCountdown) {
    for (bool onBox : {false, true}) {
        TestScript script;
        script.onModal<GeneralOptionsForm>([onBox](GeneralOptionsForm& form) {
            virtualClock().advance(10000);
            if (onBox) form.CHK_RememberSelection.user().click();
            else form.OPT_GeneralOptions[2].user().click();
            EXPECT_FALSE(form.TIM_Timer.isRunning());
            // Together with the first 10000 ms this makes 70000 ms, well past the limit of 30000,
            // so a countdown that was still running would have closed the window.
            virtualClock().advance(60000);
            EXPECT_TRUE(form.visible()) << "the window still waits for the user";
            form.BTN_OK.user().click();
        });
        GeneralOptionsForm form;
        prepare(form, 3, false, false, true, 0);
        form.SetTimer();
        form.Show(vbModal);
        // A click on the box leaves the preselected option 0 in force; a click on the third option
        // replaces it with 2.
        EXPECT_EQ(form.OptChosen, onBox ? 0 : 2);
        EXPECT_EQ(form.RememberChecked, onBox);
        form.Unload();
    }
}

TEST(GeneralOptionsForm, HelpStopsTheCountdownOpensTheWindowsTopicAndGivesOkTheFocus) {
    // Help requests are recorded outside the form and outlast it, so the list is emptied first to
    // let the count of one below mean this click alone.
    platform::system::clearHelpRequests();
    TestScript script;
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) {
        form.BTN_Help.user().click();
        EXPECT_FALSE(form.TIM_Timer.isRunning());
        EXPECT_TRUE(form.BTN_OK.hasFocus());
        form.BTN_OK.user().click();
    });
    GeneralOptionsForm form;
    prepare(form, 2, true, true, false);
    form.SetHelpID(564);
    form.SetTimer();
    form.Show(vbModal);
    EXPECT_EQ(form.OptChosen, 0);
    // ASSERT rather than EXPECT, because the next lines read element 0, which must exist.
    ASSERT_EQ(platform::system::helpRequests().size(), 1u);
    EXPECT_EQ(platform::system::helpRequests()[0].command, platform::system::HH_HELP_CONTEXT);
    EXPECT_EQ(platform::system::helpRequests()[0].data, 564);
    platform::system::clearHelpRequests();
}

TEST(GeneralOptionsForm, InABatchRunTheWindowTakesItsPreselectedOptionWithoutWaiting) {
    // Declared before the form, so batch mode lasts until after the form has been destroyed.
    BatchModeOn batch;
    TestScript script;  // a modal window that waited would be a failure here
    GeneralOptionsForm form;
    prepare(form, 3, true, false, true, 2);
    // No handler is registered: Show itself has to come back with the preselected option taken as
    // if OK had been pressed.
    form.Show(vbModal);
    EXPECT_FALSE(form.visible());
    EXPECT_EQ(form.OptChosen, 2);
    EXPECT_FALSE(form.CancelProp);
    form.Unload();
}

}  // namespace options_form_test
