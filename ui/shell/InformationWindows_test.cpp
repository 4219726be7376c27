// The database and superfile reports in the information window, and a batch run's database reports in its log.
#include "ui/shell/InformationWindows.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/AppGlobals.h"
#include "platform/Link.h"
#include "platform/Prompt.h"
#include "platform/ui/FormCounts.h"
#include "platform/ui/TestScript.h"
#include "ui/common/InfoForm.h"
#include "ui/shell/ShellTestFixture.h"
#include "foundation/FoundationState.h"

namespace shell_test {
namespace {

// A copy of what the window showed, since its controls can't be relied on after it has closed. The
// help topic starts at -1, so a value that was never filled in differs from a topic of 0.
struct ShownWindow {
    std::string caption, header;
    int32_t helpTopic = -1;
    std::vector<std::string> lines;
};

class InformationWindows : public ShellFixture {
protected:
    // The window is closed by its Close button once it has been read.
    void expectWindow() {
        // Must be set up before the report is shown, because a modal window does not return until
        // it is closed. The handler therefore reads the contents first and then presses Close
        // itself.
        script.onModal<InfoForm>([this](InfoForm& info) {
            ShownWindow window{info.caption(), info.LBL_Header.caption(), info.HelpTopic, {}};
            for (int i = 0; i < info.LST_Info.listCount(); ++i) window.lines.push_back(info.LST_Info.list(i));
            shown.push_back(window);
            info.BTN_Close.user().click();
        });
    }
    void TearDown() override {
        // Batch mode is global state. Clearing it here, and not at the end of the test that sets
        // it, also covers a test that stops early on a failed ASSERT.
        FoundationState().BatchMode = false;
        ShellFixture::TearDown();
    }
    platform::ui::TestScript script;
    std::vector<ShownWindow> shown;
};

TEST_F(InformationWindows, ADatabaseReportStandsInTheWindowWithItsCaptionHeaderHelpAndLines) {
    expectWindow();
    SHELL::DatabaseInformationOnScreen window;
    // The free function below finds the window through this link, so the test covers the link as
    // well as the window.
    Link<DatabaseInformationWindow>::Scoped installed(&window);
    CUSTOM::ShowDatabaseInformation("Databases Added", "The following databases have been added:", 1512,
                                    {"Steam Lines (STEAM.DAT)", "Plant Air (AIR.DAT)"});
    // An ASSERT, because the lines after it index shown[0] and would read past an empty vector.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Databases Added");
    EXPECT_EQ(shown[0].header, "The following databases have been added:");
    EXPECT_EQ(shown[0].helpTopic, 1512);
    EXPECT_EQ(shown[0].lines, (std::vector<std::string>{"Steam Lines (STEAM.DAT)", "Plant Air (AIR.DAT)"}));
}

TEST_F(InformationWindows, ASuperfileExtractionReportStandsInTheWindow) {
    expectWindow();
    SHELL::SuperfileReportOnScreen window;
    Link<SuperfileReportWindow>::Scoped installed(&window);
    Link<SuperfileReportWindow>::get()->ShowInformation("Superfile Extraction Report",
                                                        "Database File Extraction Status:", {"PIPES.DAT extracted"});
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "Superfile Extraction Report");
    EXPECT_EQ(shown[0].header, "Database File Extraction Status:");
    EXPECT_EQ(shown[0].lines, std::vector<std::string>{"PIPES.DAT extracted"});
}

TEST_F(InformationWindows, ABatchRunsDatabaseReportGoesToItsLogAndLoadsNoWindow) {
    auto answerer = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer scoped(answerer);
    SHELL::DatabaseInformationOnScreen window;
    Link<DatabaseInformationWindow>::Scoped installed(&window);
    FoundationState().BatchMode = true;
    // The count of loaded forms is compared with its earlier value, so forms loaded by other tests
    // do not matter. It carries the proof here: no modal handler is set up, so the list of shown
    // windows would stay empty in any case.
    const int64_t loadedBefore = platform::ui::formCounts().loaded;
    CUSTOM::ShowDatabaseInformation("Databases Added", "The following databases have been added:", 1512,
                                    {"Plant Air (AIR.DAT)"});
    EXPECT_EQ(platform::ui::formCounts().loaded, loadedBefore);
    EXPECT_TRUE(shown.empty());
    // The whole report is one log entry, with the caption and the database line in the same text.
    ASSERT_EQ(answerer->loggedTexts.size(), 1u);
    EXPECT_NE(answerer->loggedTexts[0].find("Databases Added"), std::string::npos);
    EXPECT_NE(answerer->loggedTexts[0].find("Plant Air (AIR.DAT)"), std::string::npos);
}

}  // namespace
}  // namespace shell_test
