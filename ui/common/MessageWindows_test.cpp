// The windows behind the lower layers' links, and the progress, search-result and pop-up windows, driven as a
// user drives them.
#include "ui/common/MessageWindows.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/AppGlobals.h"
#include "platform/canvas/ScreenTextMetrics.h"
#include "platform/ui/Screen.h"
#include "platform/ui/TestScript.h"
#include "platform/ui/Timer.h"
#include "solver/run/RunStatus.h"
#include "ui/common/CancelForm.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/common/InfoForm.h"
#include "ui/common/PopupDisplayForm.h"
#include "ui/common/SearchResultsForm.h"

using namespace platform::ui;

namespace message_windows_test {

// Collects the rows as the user sees them, so that one comparison covers texts, order and number.
// An empty entry shown by mistake at the top would fail it too.
std::vector<std::string> listed(const ListBox& list) {
    std::vector<std::string> lines;
    for (int i = 0; i < list.listCount(); ++i) lines.push_back(list.list(i));
    return lines;
}

TEST(MessageWindows, InfoListingShowsCaptionHeaderLinesAndAnswersOkOrCancel) {
    // The values after the lines are the OK/Cancel choice and the help topic; the question is left
    // out and stays empty.
    SOLVMOD::InfoListing listing{"Pre-Run Checks", "Warnings:", {"pipe 1", "pipe 2"}, true, 2520};
    for (bool ok : {true, false}) {
        TestScript script;
        // The handler is registered before Show is called, because that call blocks until the
        // handler has clicked a button. Each pass has its own script, so no handler is carried
        // over to the next.
        script.onModal<InfoForm>([&](InfoForm& form) {
            EXPECT_EQ(form.caption(), "Pre-Run Checks");
            EXPECT_EQ(form.LBL_Header.caption(), "Warnings:");
            // The shown rows equal the listing's own lines, which proves that the leading empty
            // entry passed to the form does not appear.
            EXPECT_EQ(listed(form.LST_Info), listing.Lines);
            EXPECT_EQ(form.HelpTopic, 2520);
            EXPECT_TRUE(form.BTN_OK.visible());
            (ok ? form.BTN_OK : form.BTN_Cancel).user().click();
        });
        MessageWindows::InfoListingWindow window;
        EXPECT_EQ(window.Show(listing), ok);
    }
    // The same listing without OK/Cancel opens with Close, and closing it counts as true.
    listing.OkCancel = false;
    TestScript script;
    script.onModal<InfoForm>([](InfoForm& form) {
        EXPECT_EQ(form.DisplayMode(), 1);
        form.BTN_Close.user().click();
    });
    MessageWindows::InfoListingWindow window;
    EXPECT_TRUE(window.Show(listing));
}

// A line wider than the list is broken at words into lines that each fit, the later ones indented, and together
// they give every word of it in order; a short line stays as it is.
TEST(MessageWindows, InfoListingBreaksALineTooWideForItsListAtWords) {
    const std::string refusal =
        "Compressor/Pump junction 2 has an input that goal seek cannot vary in this version. Cannot use as a VQK "
        "variable. Choose another input of the junction or another junction for the variable of this goal.";
    SOLVMOD::InfoListing listing{"Goal Seek and Control Inconsistencies", "", {"short", refusal}, false, 0};
    TestScript script;
    std::vector<std::string> shown;
    script.onModal<InfoForm>([&](InfoForm& form) {
        // The rows are copied out while the window is open, since the form is gone once Show has
        // returned.
        shown = listed(form.LST_Info);
        for (const std::string& line : shown)
            EXPECT_LE(screen().textWidth(line, form.LST_Info.font()), InfoForm::ListTextWidth()) << line;
        form.BTN_Close.user().click();
    });
    MessageWindows::InfoListingWindow window;
    window.Show(listing);
    // One row for the short line and at least two for the long one. With fewer, the loop below
    // would have no indented row to check.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[0], "short");
    std::string joined = shown[1];
    // Undoes the breaking: each later row must begin with the four spaces of indent, which are cut
    // off, and one space takes the place of the break. The result equals the original only if no
    // word was lost, repeated or moved.
    for (size_t i = 2; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].rfind("    ", 0), 0u) << shown[i];
        joined += " " + shown[i].substr(4);
    }
    EXPECT_EQ(joined, refusal);
}

// The model checks write their findings as prose lines of up to some 75 characters: in the face the screen shows
// them in, each stands whole on a line of the list, not broken into a long line and a word left over.
TEST(MessageWindows, TheModelChecksLinesStandWholeInTheScreensFace) {
    // The metrics belong to the shared screen, so they also apply to the window opened below. They
    // have to be in place before Show, where the lines are measured and broken.
    screen().setTextMetrics(std::make_shared<platform::canvas::ScreenTextMetrics>());
    const std::vector<std::string> lines = {
        "The following relief valves do not have a constraint on maximum pressure",
        "set in the upstream pipe. Stravo will permit excess pressure upstream of",
        "these valves during the optimization search. A constraint should be added",
        "to the upstream pipe to avoid allowing this condition to exist as a final",
        "(e.g. Material, Installation, etc.). Costs are defined in one or more Cost Databases",
        "No objective has been set for the optimization. Please choose an objective from the",
        "Relief Valve 12 (RV)"};
    SOLVMOD::InfoListing listing{"Model Diagnostics", "The following problems were found with this model:", lines,
                                 false, 0};
    TestScript script;
    std::vector<std::string> shown;
    script.onModal<InfoForm>([&](InfoForm& form) {
        shown = listed(form.LST_Info);
        form.BTN_Close.user().click();
    });
    MessageWindows::InfoListingWindow window;
    window.Show(listing);
    // The fixed metrics are put back before the comparison, so the tests that follow measure with
    // them whatever its outcome.
    screen().setTextMetrics(std::make_shared<FixedTextMetrics>());
    // A broken line would add a row, so equality means that each text kept a row to itself.
    EXPECT_EQ(shown, lines);
}

TEST(MessageWindows, SearchResultsGiveTheChosenItemDataZeroWithoutAChoiceOrNothingWhenCancelled) {
    const std::vector<FLUID::SearchResult> results{{"Methane", 11}, {"Ethane", 12}};
    struct Case {
        std::string action;
        std::optional<int32_t> expected;
    };
    // "select" accepts the window with no row chosen and expects 0, which differs from the missing
    // value that both ways of cancelling give.
    const Case cases[] = {{"choose", 12}, {"select", 0}, {"cancel", std::nullopt}, {"close box", std::nullopt}};
    for (const Case& c : cases) {
        TestScript script;
        script.onModal<SearchResultsForm>([&](SearchResultsForm& form) {
            EXPECT_EQ(form.caption(), "Search Results");
            ASSERT_EQ(form.LST_Results.listCount(), 2);
            // This if stands apart from the chain below it: "choose" selects the row here and then
            // falls to the last branch, which clicks Select. The item data 12 belongs to Ethane.
            if (c.action == "choose") form.LST_Results.user().choose("Ethane");
            if (c.action == "cancel") form.BTN_Cancel.user().click();
            else if (c.action == "close box") form.user().close();
            else form.BTN_Select.user().click();
        });
        MessageWindows::SearchResultsChooser chooser;
        EXPECT_EQ(chooser.ChooseResult(results), c.expected) << c.action;
    }
}

TEST(MessageWindows, GeneralOptionsGivesTheChoiceOrMinusOneWhenCancelled) {
    struct Case {
        int click;  // -1 Cancel
        int expected;
    };
    // The option at index 2 is preselected, so Case{1, 1} shows that a click moves the choice and
    // Case{2, 2} that clicking the selected option keeps it.
    for (const Case& c : {Case{-1, -1}, Case{1, 1}, Case{2, 2}}) {
        TestScript script;
        script.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& form) {
            EXPECT_EQ(form.caption(), "Goal Seek & Control Parameter Adjustment");
            EXPECT_EQ(form.LBL_GeneralOptions.caption(), "Adjust?");
            EXPECT_TRUE(form.OPT_GeneralOptions[2].value()) << "the preselected option";
            EXPECT_TRUE(form.BTN_Cancel.visible());
            EXPECT_TRUE(form.BTN_Help.visible());
            EXPECT_FALSE(form.CHK_RememberSelection.visible());
            // Three options are passed, so the fourth button, index 3, must stay hidden.
            EXPECT_FALSE(form.OPT_GeneralOptions[3].visible());
            EXPECT_EQ(form.HelpID(), 580);
            if (c.click < 0) {
                form.BTN_Cancel.user().click();
                // Cancel ends this case; the clicks below belong to the cases that choose an
                // option.
                return;
            }
            form.OPT_GeneralOptions[c.click].user().click();
            form.BTN_OK.user().click();
        });
        EXPECT_EQ(MessageWindows::ShowGeneralOptions("Goal Seek & Control Parameter Adjustment", "Adjust?", 580,
                                                     {"Step", "Tolerances", "Both"}, 2),
                  c.expected);
    }
    TestScript script;
    // No option is clicked here: OK alone returns the preselected index 0. A help context of 0
    // also hides the Help button.
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) {
        EXPECT_FALSE(form.BTN_Help.visible()) << "no help context, no Help";
        form.BTN_OK.user().click();
    });
    EXPECT_EQ(MessageWindows::ShowGeneralOptions("Options", "Which?", 0, {"A", "B"}, 0), 0);
}

TEST(MessageWindows, YesNoCancelListPutsHeaderAboveTheLinesAndAsksTheQuestion) {
    struct Case {
        std::string button;
        int16_t expected;
    };
    // 6 and 7 are the values of vbYes and vbNo. The 0 for Cancel is this function's own and not
    // vbCancel, which is 2.
    for (const Case& c : {Case{"yes", 6}, Case{"no", 7}, Case{"cancel", 0}}) {
        TestScript script;
        script.onModal<InfoForm>([&](InfoForm& form) {
            EXPECT_EQ(form.caption(), "Undefined Handbook Valves");
            EXPECT_EQ(form.LBL_Header.caption(), "The following valves have undefinded handbook IDs.");
            EXPECT_EQ(form.LBL_Question.caption(), "Do you want to remove the valve IDs?");
            // The two lines arrive without the empty entry that the function puts in front of them
            // for the form.
            EXPECT_EQ(listed(form.LST_Info), (std::vector<std::string>{"J1", "J2"}));
            EXPECT_TRUE(form.BTN_Yes.visible() && form.BTN_No.visible());
            if (c.button == "yes") form.BTN_Yes.user().click();
            else if (c.button == "no") form.BTN_No.user().click();
            else form.BTN_Cancel.user().click();
        });
        EXPECT_EQ(MessageWindows::ShowYesNoCancelWithArray("Undefined Handbook Valves",
                                                           "The following valves have undefinded handbook IDs.",
                                                           "Do you want to remove the valve IDs?", {"J1", "J2"}),
                  c.expected);
    }
}

TEST(MessageWindows, StartupScenarioQuestionAnswersItselfAfterThirtySeconds) {
    // No script: the headless modal runner moves the virtual clock on until a timer closes the window.
    const int64_t start = virtualClock().now();
    // Starting from true makes the later check meaningful: false can only come from the call, as
    // nobody ticked the box.
    bool remember = true;
    EXPECT_EQ(MessageWindows::AskStartupScenario("/models/Base/Hot Day", remember), 1);
    EXPECT_FALSE(remember);
    // The difference is exact because the clock is virtual; the test does not wait thirty real
    // seconds. The answer 1 above is the preselected first option.
    EXPECT_EQ(virtualClock().now() - start, 30000);
}

TEST(MessageWindows, StartupScenarioQuestionTextsAndAnswers) {
    struct Case {
        int option;
        bool tick;
        int16_t expected;
    };
    // Each option index is paired with an answer one higher, and the tick varies so that both
    // values of remember are seen.
    for (const Case& c : {Case{0, true, 1}, Case{1, false, 2}, Case{2, true, 3}}) {
        TestScript script;
        script.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& form) {
            EXPECT_EQ(form.caption(), "Startup Scenario");
            EXPECT_EQ(form.LBL_GeneralOptions.caption(),
                      "The active scenario when the model was saved was:\r\n\r\n\"/models/Base/Hot Day\"\r\n\r\n"
                      "Which scenario would you like to load?");
            EXPECT_EQ(form.OPT_GeneralOptions[0].caption(), "Most Recent Active Scenario");
            EXPECT_EQ(form.OPT_GeneralOptions[1].caption(), "The Base Scenario");
            EXPECT_EQ(form.OPT_GeneralOptions[2].caption(), "Open Scenario Manager");
            EXPECT_TRUE(form.OPT_GeneralOptions[0].value());
            EXPECT_FALSE(form.BTN_Cancel.visible());
            EXPECT_TRUE(form.CHK_RememberSelection.visible());
            EXPECT_EQ(form.HelpID(), 567);
            // The timer is already running when the window opens. The handler answers at once, so
            // the choice comes from the clicks and not from the time running out.
            EXPECT_TRUE(form.TIM_Timer.isRunning());
            // The hourglass is set before the call, so a normal pointer here shows that the
            // function switched it for the time of the question.
            EXPECT_EQ(screen().mousePointer(), vbDefault);
            form.OPT_GeneralOptions[c.option].user().click();
            if (c.tick) form.CHK_RememberSelection.user().click();
            form.BTN_OK.user().click();
        });
        screen().setMousePointer(vbHourglass);
        // Starts as the opposite of the expected value, so a call that left it alone would fail
        // the check below.
        bool remember = !c.tick;
        EXPECT_EQ(MessageWindows::AskStartupScenario("/models/Base/Hot Day", remember), c.expected);
        EXPECT_EQ(remember, c.tick);
        EXPECT_EQ(screen().mousePointer(), vbHourglass) << "the caller's pointer comes back";
        // The pointer is state of the shared screen and is reset for the next pass and for later
        // tests.
        screen().setMousePointer(vbDefault);
    }
}

TEST(CancelForm, CancelOnlyRaisesTheFlagWhileTheOperationGoesOn) {
    CancelForm form;
    EXPECT_EQ(form.caption(), "Sorting...");
    EXPECT_EQ(form.BTN_Cancel.caption(), "&Cancel");
    EXPECT_FALSE(form.Cancelled);
    EXPECT_TRUE(form.PrimeLabel.empty());
    EXPECT_EQ(form.ShowMode(), CancelForm::kPlainMode);
    form.setCaption("Generating Curve...");
    form.SetLabel("Please wait. Generating system curve.\r\n\r\n");
    // This Show is not modal: it returns at once, and the test goes on to click while the window
    // is open, as a running operation would.
    form.Show();
    EXPECT_EQ(form.LBL_Info.caption(), "Please wait. Generating system curve.\r\n\r\n");
    form.BTN_Cancel.user().click();
    EXPECT_TRUE(form.Cancelled);
    EXPECT_TRUE(form.visible()) << "the operation unloads the window when it stops";
    // Cancel has left the window open, so the test closes it itself.
    form.Unload();
}

TEST(CancelForm, KbaseValidationShowsModallyInItsOwnMode) {
    TestScript script;
    script.onModal<CancelForm>([](CancelForm& form) {
        EXPECT_EQ(form.ShowMode(), CancelForm::kKbaseValidateMode);
        // Unloading the form from inside the handler is what ends the modal call; no button is
        // clicked.
        form.Unload();
    });
    CancelForm form;
    form.setCaption("Validating Kbase Scenario...");
    form.PrimeLabel = "Please wait. Validating Kbase scenario.\r\n\r\n";
    form.SetLabel(form.PrimeLabel);
    form.ShowKbaseValidate();
    EXPECT_FALSE(form.isLoaded());
}

// Takes the place of the pop-up's owner and counts how often the window asks for its flag to be
// cleared.
class PopupFlag : public PopupDisplayOwner {
public:
    void ClearPopupFlag() override { ++cleared; }
    int cleared = 0;
};

TEST(PopupDisplayForm, PrintedTextStandsWhereItWasPrinted) {
    PopupDisplayForm form;
    form.Load();
    // Print ends the line by default: the next text starts one text height lower.
    form.Print("P1");
    // Only the horizontal position moves; the text that follows stays on the second line.
    form.setCurrentX(300);
    // With false the position stays behind the text, so "12.5" continues the same line at 300 plus
    // the width of "Flow ".
    form.Print("Flow ", false);
    form.Print("12.5");
    ASSERT_EQ(form.printed().size(), 3u);
    const int line = form.TextHeight("P1");
    EXPECT_EQ(form.printed()[1].x, 300);
    EXPECT_EQ(form.printed()[1].y, line);
    EXPECT_EQ(form.printed()[2].x, 300 + form.TextWidth("Flow "));
    // Two lines have been ended, by "P1" and by "12.5", so the position is two text heights down
    // although three texts were printed.
    EXPECT_EQ(form.currentY(), 2 * line);
    // Clearing removes the texts and also takes the position back to the origin.
    form.Cls();
    EXPECT_TRUE(form.printed().empty());
    EXPECT_EQ(form.currentX(), 0);
    EXPECT_EQ(form.currentY(), 0);
}

TEST(PopupDisplayForm, LeavingTheWindowClearsTheWorkspaceFlagAndHidesIt) {
    PopupFlag flag;
    // The link holds for this scope only. It is declared after the flag and so is destroyed before
    // it, which keeps it from outliving the object it points to.
    Link<PopupDisplayOwner>::Scoped linked(&flag);
    PopupDisplayForm form;
    form.Show();
    form.user().mouseUp(vbLeftButton, 10, 10);
    EXPECT_EQ(flag.cleared, 1);
    EXPECT_TRUE(form.visible()) << "a left button only clears the flag";
    // The right button clears the flag like the left one but also hides the window.
    form.user().mouseUp(vbRightButton, 10, 10);
    EXPECT_EQ(flag.cleared, 2);
    EXPECT_FALSE(form.visible());
    form.Show();
    form.user().click();
    EXPECT_FALSE(form.visible());
    // The click must clear the flag at least once more after the two counted calls; the exact
    // number is left open.
    EXPECT_GE(flag.cleared, 3);
}

// Another window stands between the main window and the one unloaded, so only the unloading window's own step
// brings the main window forward.
template <class W>
bool mainWindowComesBackAfterUnloading() {
    Form main("MainForTest", "Main");
    Form other("OtherForTest", "Other");
    // The main form has to be known before the window is unloaded, since that is the one to be
    // brought forward.
    setMainForm(&main);
    main.Show();
    // Shown after the main form, so that this one and not the main form is next in line when the
    // tested window goes.
    other.Show();
    W window;
    window.Show();
    window.Unload();
    // Read before the clean-up, because unloading the other form could itself make the main one
    // active.
    const bool mainIsActive = activeForm() == &main;
    // The main form is a local, so the global pointer is cleared before the form goes away.
    setMainForm(nullptr);
    other.Unload();
    main.Unload();
    return mainIsActive;
}

// The helper is run for one window class at a time, with fresh forms on each call, so a failure
// names the class concerned.
TEST(MessageWindows, EveryWindowBringsTheMainWindowForwardWhenItUnloads) {
    EXPECT_TRUE(mainWindowComesBackAfterUnloading<InfoForm>());
    EXPECT_TRUE(mainWindowComesBackAfterUnloading<GeneralOptionsForm>());
    EXPECT_TRUE(mainWindowComesBackAfterUnloading<CancelForm>());
    EXPECT_TRUE(mainWindowComesBackAfterUnloading<SearchResultsForm>());
    EXPECT_TRUE(mainWindowComesBackAfterUnloading<PopupDisplayForm>());
}

}  // namespace message_windows_test

namespace message_windows_test {

TEST(MessageWindows, InfoListingQuestionsAnswerYesNoOrCancel) {
    // The last text is the question, which Ask puts above its buttons. The false before the help
    // topic is the OK/Cancel choice, which Ask does not read.
    SOLVMOD::InfoListing listing{"Range Set Cost Data Not Available", "The following range sets have unavailable cost databases:",
                                 {"Steel"}, false, 2517, "Do you want to remove the unavailable databases for these items?"};
    struct Case {
        std::string button;
        SOLVMOD::InfoAnswer expected;
    };
    // The close box is its own case: with neither Yes nor No clicked, it must count as Cancel.
    for (const Case& c : {Case{"yes", SOLVMOD::InfoAnswer::Yes}, Case{"no", SOLVMOD::InfoAnswer::No},
                          Case{"cancel", SOLVMOD::InfoAnswer::Cancel}, Case{"close", SOLVMOD::InfoAnswer::Cancel}}) {
        TestScript script;
        script.onModal<InfoForm>([&](InfoForm& form) {
            EXPECT_EQ(form.caption(), listing.Caption);
            EXPECT_EQ(form.LBL_Header.caption(), listing.Header);
            EXPECT_EQ(form.LBL_Question.caption(), listing.Question);
            EXPECT_EQ(listed(form.LST_Info), listing.Lines);
            EXPECT_EQ(form.HelpTopic, 2517);
            if (c.button == "yes") form.BTN_Yes.user().click();
            else if (c.button == "no") form.BTN_No.user().click();
            else if (c.button == "cancel") form.BTN_Cancel.user().click();
            else form.user().close();
        });
        MessageWindows::InfoListingWindow window;
        EXPECT_EQ(window.Ask(listing), c.expected) << c.button;
    }
}

}  // namespace message_windows_test
