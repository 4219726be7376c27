// The About, contact information and tip of the day windows, in a program folder of the test's own.
#include "ui/common/AboutForm.h"
#include "files/settings/SettingsState.h"
#include "ui/common/SupportForm.h"
#include "ui/common/TipForm.h"

#include <gtest/gtest.h>

#include "files/settings/GeneralPreferences.h"
#include "foundation/Version.h"
#include "platform/system/Folders.h"
#include "platform/ui/TestScript.h"
#include "testsupport/TempFolder.h"

#include <set>

using namespace platform::ui;

namespace help_windows_test {

// Runs the help windows against a temporary program folder, so that each test decides which
// support and tips files exist by writing them before the form loads. The fixture points the
// program folder there and puts back both the folder and the tip preference afterwards, because
// these are shared by the whole test program. Message boxes and modal windows are answered by a
// TestScript, which has to be set up before the action that opens them.
class HelpWindows : public ::testing::Test {
protected:
    // The folder is redirected before a test creates its form, and the preference is remembered
    // before a test can change it.
    void SetUp() override {
        Version::SetVersionInfo();
        platform::system::setProgramFolder(folder.path().string());
        savedTipAtStartUp = IOFILES::SettingsState().GeneralPreferences.TipAtStartUp;
    }
    // Runs after a failed assertion too, so a test that stops halfway does not leave its folder or
    // preference to the next one.
    void TearDown() override {
        platform::system::resetProgramFolder();
        IOFILES::SettingsState().GeneralPreferences.TipAtStartUp = savedTipAtStartUp;
    }
    testsupport::TempFolder folder;
    int16_t savedTipAtStartUp = -1;
};

TEST_F(HelpWindows, AboutShowsTheVersionTextsAndTheProgramPicture) {
    AboutForm form;
    form.Show();
    EXPECT_EQ(form.caption(), "About Corvane Stravo");
    EXPECT_EQ(form.lblTitle.caption(), "Corvane Stravo Version 4.0");
    EXPECT_EQ(form.lblDescription.caption(), Version::GetDescriptionText());
    EXPECT_EQ(form.lblDisclaimer.caption(), Version::GetLegalWarningText());
    EXPECT_EQ(form.picIcon.picture(), "112");
    EXPECT_EQ(form.cmdOK.caption(), "&OK");
    EXPECT_EQ(form.cmdSysInfo.caption(), "&System Info...");
    EXPECT_EQ(form.BTN_Caution.caption(), "&Caution...");
    EXPECT_EQ(form.BTN_Credits.caption(), "Cre&dits...");
    // OK unloads the window rather than hiding it.
    form.cmdOK.user().click();
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(HelpWindows, CautionAndCreditsMessages) {
    // Both answers are queued before the clicks, in the order in which the buttons are pressed.
    // The second expectation names no text; the credits are checked from the recorded messages
    // below.
    TestScript script;
    script.expectMessage("CAUTION: Corvane Stravo is a sophisticated pipe flow design program designed for").answer(platform::vbOK);
    script.expectMessage().answer(platform::vbOK);
    AboutForm form;
    form.Show();
    form.BTN_Caution.user().click();
    form.BTN_Credits.user().click();
    ASSERT_EQ(script.messages().size(), 2u);
    const auto& caution = script.messages()[0];
    EXPECT_EQ(caution.title, "Caution");
    EXPECT_EQ(caution.style, platform::vbExclamation);
    // Matched character for character: the line break, the five-space indent and, in the next
    // check, the double space all count.
    EXPECT_NE(caution.text.find("verified with other engineering methods.\r\n     Corvane Stravo is designed to be used"),
              std::string::npos);
    EXPECT_NE(caution.text.find("in pipe flow analysis, and  has attended a formal training class offerred by Corvane"),
              std::string::npos);
    const std::string end = "\r\n     Corvane Stravo is intended to be used only within the boundaries of its engineering "
                            "assumptions. The user should consult the User's Guide for a discussion of all engineering "
                            "assumptions made by Corvane Stravo.";
    // Without this guard a shorter text would make the unsigned subtraction below wrap round and
    // substr throw.
    ASSERT_GT(caution.text.size(), end.size());
    EXPECT_EQ(caution.text.substr(caution.text.size() - end.size()), end);
    const auto& credits = script.messages()[1];
    EXPECT_EQ(credits.title, "Credits");
    EXPECT_EQ(credits.style, platform::vbInformation);
    EXPECT_NE(credits.text.find("\r\n\r\n\""), std::string::npos) << "two empty lines, then the quotation";
    // After both messages the focus is expected on OK, although the last button clicked was
    // Credits.
    EXPECT_TRUE(form.cmdOK.hasFocus());
    form.Unload();
}

TEST_F(HelpWindows, ContactTextIsNineLines) {
    const std::string text = SupportForm::GetContactText();
    int lines = 0;
    // Counts line ends, stepping over both characters of each CR LF. Nine line ends mean nine
    // lines only because the text also finishes with one, which the check after the count
    // confirms.
    for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2)) ++lines;
    EXPECT_EQ(lines, 9);
    EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
    EXPECT_NE(text.find("\r\n\r\nInternet: "), std::string::npos);
    EXPECT_NE(text.find("\r\n\r\nPhone: "), std::string::npos);
    EXPECT_NE(text.find(", Fax: "), std::string::npos);
    EXPECT_NE(text.find("\r\nMail: "), std::string::npos);
    EXPECT_NE(text.find("\r\n         "), std::string::npos);
}

TEST_F(HelpWindows, WithoutASupportFileTheDistributorAreaDisappearsAndTheWindowShrinks) {
    SupportForm form;
    // Taken before Show, as the full height against which the shrunken window is compared.
    const int fullHeight = form.height();
    form.Show();
    EXPECT_EQ(form.caption(), "Contact Information");
    EXPECT_EQ(form.LBL_Corvane.caption(), SupportForm::GetContactText());
    EXPECT_FALSE(form.LBL_2.visible());
    EXPECT_FALSE(form.LBL_Dist.visible());
    // Close moves up to stand 165 twips below the contact text, in the space the hidden
    // distributor labels leave.
    EXPECT_EQ(form.BTN_Close.top(), form.LBL_Corvane.top() + form.LBL_Corvane.height() + 165);
    EXPECT_EQ(form.scaleHeight(), form.BTN_Close.top() + form.BTN_Close.height() + 120) << "the usual margin below Close";
    EXPECT_LT(form.height(), fullHeight);
    form.BTN_Close.user().click();
    EXPECT_FALSE(form.isLoaded());
}

TEST_F(HelpWindows, ASupportFileFillsTheDistributorArea) {
    struct Case {
        std::string file;
        std::string shown;
    };
    // In the first case the three leading lines are dropped and only the fourth is shown. The
    // second has no address line, is kept whole, and its bare LF line ends come out as CR LF.
    const Case cases[] = {
        {"http://dist.example\r\nsecond\r\nthird\r\nLocal Office\r\n", "Local Office\r\n"},
        {"Local Office\nStreet 1\n", "Local Office\r\nStreet 1\r\n"},
        // Nothing worth showing after the third line: the whole text stays.
        {"http://dist.example\r\nsecond\r\nthird\r\n", "http://dist.example\r\nsecond\r\nthird\r\n"},
    };
    for (const Case& c : cases) {
        // Written before Load, under the same name for each case, so that every new form meets its
        // own case's text.
        folder.write("support.fil", c.file);
        SupportForm form;
        form.Load();
        EXPECT_TRUE(form.LBL_2.visible());
        EXPECT_TRUE(form.LBL_Dist.visible());
        EXPECT_EQ(form.LBL_Dist.caption(), c.shown) << c.file;
        form.Unload();
    }
}

TEST_F(HelpWindows, WithoutATipsFileTheStartUpShowsNoWindow) {
    TestScript script;  // a modal window would be a failure here
    TipForm form;
    // The start-up path with no tips must return without opening anything, unlike Show in the next
    // test, which opens the window and explains.
    form.ShowFromStartup();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_TRUE(form.Tips().empty());
}

TEST_F(HelpWindows, WithoutATipsFileTheWindowOpenedFromThePreferencesSaysWhyItShowsNoTip) {
    TipForm form;
    form.Show();
    EXPECT_NE(form.lblTipText.caption().find("TIPOFDAY_S4.TXT is not in the program folder"), std::string::npos);
    form.Unload();
}

TEST_F(HelpWindows, AOneLineTipsFileShowsThatLineOnEveryPick) {
    folder.write("TIPOFDAY_S4.TXT", "Press F2 to highlight.\r\n");
    TipForm form;
    form.Show();
    ASSERT_EQ(form.Tips().size(), 1u);
    for (int pick = 0; pick < 5; ++pick) {
        // Tip numbers start at 1, so with a single tip the number stays 1 however often Next is
        // clicked.
        EXPECT_EQ(form.CurrentTip(), 1);
        EXPECT_EQ(form.lblTipText.caption(), "Press F2 to highlight.");
        form.cmdNextTip.user().click();
    }
    form.Unload();
}

TEST_F(HelpWindows, TheLocalTipsFileComesFirstAndPicksStayWithinIt) {
    folder.write("TIPOFDAY_S4.TXT", "general\n");
    folder.write("TIPOFDAY_S4_L.TXT", "one\ntwo\nthree\n");
    TipForm form;
    form.Show();
    // The local file replaces the general one: "general" is not among the tips although both files
    // exist.
    ASSERT_EQ(form.Tips(), (std::vector<std::string>{"one", "two", "three"}));
    std::set<std::string> seen;
    // Sixty picks make a missed tip very unlikely: if each of the three were equally likely every
    // time, the chance would be about 3 * (2/3)^60, below one in a billion.
    for (int pick = 0; pick < 60; ++pick) {
        ASSERT_GE(form.CurrentTip(), 1);
        ASSERT_LE(form.CurrentTip(), 3);
        seen.insert(form.lblTipText.caption());
        form.cmdNextTip.user().click();
    }
    EXPECT_EQ(seen.size(), 3u) << "every tip comes up";
    form.Unload();
}

TEST_F(HelpWindows, TipBoxFollowsThePreferenceAndOkStoresIt) {
    folder.write("TIPOFDAY_S4.TXT", "tip\n");
    struct Case {
        bool fromStartup;
        bool untick;
        bool message;
    };
    // The message is expected only when the box is unticked in the window opened at start-up.
    // Leaving it ticked, or unticking it in a window opened with Show, gives none.
    for (const Case& c : {Case{true, true, true}, Case{true, false, false}, Case{false, true, false}}) {
        // Reset for each case, because the first one stores 0 and the next expects to find the box
        // ticked.
        IOFILES::SettingsState().GeneralPreferences.TipAtStartUp = -1;
        TestScript script;
        // Registered before the window opens: a modal show does not return until the window is
        // closed, so the clicks have to come from inside it.
        script.onModal<TipForm>([&](TipForm& form) {
            EXPECT_EQ(form.chkLoadTipsAtStartup.value(), vbChecked);
            if (c.untick) form.chkLoadTipsAtStartup.user().click();
            form.cmdOK.user().click();
        });
        if (c.message) script.expectMessage("The Tip of the Day feature can be enabled again in the General Preferences window.")
                           .answer(platform::vbOK);
        TipForm form;
        if (c.fromStartup) {
            form.ShowFromStartup();
        } else {
            form.Show(vbModal);
        }
        EXPECT_FALSE(form.isLoaded());
        // The preference is -1 for on and 0 for off, so unticking must store 0 and leaving the box
        // alone must keep -1.
        EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.TipAtStartUp, c.untick ? 0 : -1);
        EXPECT_EQ(script.messages().size(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(script.messages()[0].title, Version::Texts().AppTitle);
            EXPECT_EQ(script.messages()[0].style, platform::vbInformation);
        }
    }
}

}  // namespace help_windows_test
