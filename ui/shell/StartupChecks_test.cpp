/*
 * Tests the start-up's file, network, graphics library and screen checks, and the reading of
 * settings for a batch. Each test puts small files into the fixture's folders or sets the screen's
 * metrics, runs one step or the whole sequence, and reads back the files, questions and messages.
 * The settings path in the shared state links the steps: naming the files sets it, and the readers
 * then use it. The batch tests at the end need no StartForm and pass their readers as a callback.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "files/Model.h"
#include "files/settings/ProgramStartupSteps.h"
#include "files/settings/RecentFiles.h"
#include "files/settings/SettingsState.h"
#include "files/settings/StartupSettings.h"
#include "testsupport/TempFolder.h"
#include "ui/shell/ShellTestFixture.h"
#include "foundation/FoundationState.h"

namespace shell_test {
namespace {

using ::testing::HasSubstr;

// Names the program's paths before each test, since several tests use PathObjs without running any
// start-up step first. The base class's SetUp has to come first. settingsText reads the file anew
// at each call, so it shows what is on disk at that moment.
class StartupChecks : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        IOFILES::SetupGlobalPaths();
    }
    std::string settingsText() const { return testsupport::readWholeFile(IOFILES::SettingsState().PathObjs[5].FileNameAndPath()); }
};

TEST_F(StartupChecks, AMissingSettingsFileIsCreatedWithItsTitleLineAndTheDatabasesWithTheirs) {
    StartForm start;
    start.SetInitialFileNames();
    EXPECT_EQ(settingsText(), "CORVANE STRAVO 4.0 INI FILE\r\n");
    // Three places hold the settings file's path, and they must agree: the path object, the
    // shell's state and the settings state.
    EXPECT_EQ(SHELL::ShellState().INIFile, IOFILES::SettingsState().PathObjs[5].FileNameAndPath());
    EXPECT_EQ(IOFILES::SettingsState().SettingsFilePath, SHELL::ShellState().INIFile);
    EXPECT_EQ(testsupport::readWholeFile(SHELL::ShellState().DefInternalDBFile), "Corvane DEFAULT INTERNAL DATABASE\r\n");
    EXPECT_EQ(testsupport::readWholeFile(SHELL::ShellState().UserDataFile), "CORVANE STRAVO LOCAL USER DATABASE\r\n");
    EXPECT_EQ(FoundationState().HelpFilePath, (programFolder() / "STRAVO.CHM").string());

    // Files that exist are kept as they are.
    std::ofstream(SHELL::ShellState().INIFile, std::ios::binary) << "mine\r\n";
    // The second run finds a file without the title line and still leaves it alone: being there is
    // enough, its content is not examined.
    start.SetInitialFileNames();
    EXPECT_EQ(settingsText(), "mine\r\n");
}

// The settings and recent files an earlier version kept in the data folder: read there by whatever only names the
// files (a batch), copied to the configuration folder once by the window's start-up and read from there after.
TEST_F(StartupChecks, TheSettingsKeptInTheDataFolderMoveToTheConfigurationFolderOnce) {
    const std::filesystem::path earlier = temp.path() / "appdata" / "Corvane" / "Corvane Stravo" / "4.0" / "Stravo4.ini";
    const std::filesystem::path settings = temp.path() / "config" / "Corvane" / "Corvane Stravo" / "4.0" / "Stravo4.ini";
    const std::string mine = "CORVANE STRAVO 4.0 INI FILE\r\n[Last Files]\r\n1=/models/kept.svx\r\n";
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // next call looks for it.
    std::ofstream(earlier, std::ios::binary) << mine;
    // Naming alone picks the file in the data folder as long as the configuration folder has none.
    IOFILES::NameSettingsFiles();
    EXPECT_EQ(IOFILES::SettingsState().SettingsFilePath, earlier.string());
    EXPECT_FALSE(std::filesystem::exists(settings)) << "naming the files makes none";

    StartForm start;
    start.SetInitialFileNames();
    EXPECT_EQ(IOFILES::SettingsState().SettingsFilePath, settings.string());
    EXPECT_EQ(testsupport::readWholeFile(settings), mine);
    EXPECT_EQ(testsupport::readWholeFile(earlier), mine) << "the old file stays as it was";
    // Reads through the path set just above, so this shows that the copy is the file in use. The
    // key 1 of the section lands at index 1.
    IOFILES::ReadRecentFiles();
    EXPECT_EQ(IOFILES::SettingsState().RecentFiles[1], "/models/kept.svx");
    // The list is shared state, so it is emptied again.
    IOFILES::SettingsState().RecentFiles = {};

    // Once moved, the configuration folder's file is the one, whatever the old place holds.
    std::ofstream(earlier, std::ios::binary) << "CORVANE STRAVO 4.0 INI FILE\r\n";
    // The old file now lacks the recent files section. If the copy were made a second time, the
    // kept entry would vanish from the configuration folder's file.
    start.SetInitialFileNames();
    EXPECT_EQ(IOFILES::SettingsState().SettingsFilePath, settings.string());
    EXPECT_EQ(testsupport::readWholeFile(settings), mine);
}

TEST_F(StartupChecks, TheVersion3SettingsAreCarriedOverWithoutTheAdditionalLossDefaults) {
    // The version-3 file lies in the Windows folder, which is the program folder here.
    std::ofstream(programFolder() / "Stravo3.ini", std::ios::binary)
        << "CORVANE STRAVO 3.0 INI FILE\r\n"
        << "[General Preferences]\r\nAutoSave= 1\r\n\r\n"
        << "[Additional Loss Defaults]\r\nLoss= 3\r\nElevation Specified= 1\r\n   \r\n"
        << "[Parameters]\r\nElevation Specified= 1\r\nFlow= 2\r\n";
    // There is no version 4 file yet, so the old one is converted instead of a bare title line
    // being written. The title changes to 4.0, the loss section's heading, its Loss line and the
    // line of blanks go, and both "Elevation Specified" lines stay with the value 2. The empty
    // line after AutoSave and the Flow line pass unchanged.
    StartForm start;
    start.SetInitialFileNames();
    EXPECT_EQ(settingsText(), "CORVANE STRAVO 4.0 INI FILE\r\n"
                              "[General Preferences]\r\nAutoSave= 1\r\n\r\n"
                              "Elevation Specified=  2\r\n"
                              "[Parameters]\r\nElevation Specified=  2\r\nFlow= 2\r\n");
}

TEST_F(StartupChecks, ANetworkInstallationAsksWhetherToGoOnAndStopEndsTheProgram) {
    StartForm start;
    start.Questions = &questions;
    // Without Install.dat there is nothing to ask, and the start-up goes on.
    EXPECT_TRUE(start.CheckNetworkInstallation());
    EXPECT_TRUE(questions.asked.empty());

    std::ofstream(programFolder() / "Install.dat") << "\n";
    // One answer for each of the three calls below, as cancelled, option, remember. Option 0 stops
    // and option 1 continues; the third has option 1 but is cancelled, and cancelling wins.
    questions.answers = {{false, 0, false}, {false, 1, false}, {true, 1, false}};
    EXPECT_FALSE(start.CheckNetworkInstallation());
    ASSERT_EQ(questions.asked.size(), 1u);
    // A reference into the recorded questions, so it is read before the next check records another
    // one.
    const StartupQuestion& question = questions.asked.front();
    EXPECT_EQ(question.Caption, "Network Installation");
    EXPECT_EQ(question.HelpID, 566);
    EXPECT_FALSE(question.ShowCancel);
    EXPECT_FALSE(question.ShowRemember);
    EXPECT_EQ(question.Preselected, 0);
    ASSERT_EQ(question.Options.size(), 2u);
    EXPECT_EQ(question.Options[0], "Stop loading Corvane Stravo.");
    EXPECT_EQ(question.Options[1], "Continue loading Corvane Stravo.");
    EXPECT_THAT(question.Explanation, HasSubstr("This appears to be the first time Corvane Stravo has been run on this client."));
    EXPECT_THAT(question.Explanation, HasSubstr("\r\n\r\nWhat would you like to do?"));
    EXPECT_EQ(answers->beeps, 1);
    EXPECT_TRUE(start.CheckNetworkInstallation());
    // A cancelled window stops as well.
    EXPECT_FALSE(start.CheckNetworkInstallation());
}

TEST_F(StartupChecks, TheGraphicsLibraryInTheProgramFolderIsNoSecondCopy) {
    // The System and Windows folders are the program folder here.
    std::ofstream(programFolder() / "GSWDLL32.DLL") << "\n";
    StartForm start;
    start.Questions = &questions;
    // The copy found in the system folder is the program's own file, as the folders are the same.
    // So the check passes, asks nothing and leaves the file in place.
    EXPECT_TRUE(start.CheckGraphicsServer(OpenModel()));
    EXPECT_TRUE(questions.asked.empty());
    EXPECT_TRUE(std::filesystem::exists(programFolder() / "GSWDLL32.DLL"));
}

TEST_F(StartupChecks, TheScreenMustBeWiderThan800PixelsOr800WithSmallFonts) {
    // Twips are 1/1440 inch, so 15 per pixel means 96 pixels per inch (small fonts) and 12 means
    // 120. The font size matters at exactly 800 pixels: 800 at 12 fails while 1024 at 12 passes.
    const struct {
        int width;
        int twips;
        bool passes;
        const char* message;
    } cases[] = {
        {799, 15, false, "This application requires video resolution of SVGA (800x600) quality or better. Cannot load application."},
        {800, 15, true, ""},
        {800, 12, false, "Cannot load application. In 800x600 mode this application requires the use of Small Fonts."},
        {1024, 12, true, ""},
    };
    for (const auto& c : cases) {
        platform::ui::ScreenMetrics metrics;
        metrics.widthPixels = c.width;
        metrics.twipsPerPixelX = metrics.twipsPerPixelY = c.twips;
        platform::ui::screen().setMetrics(metrics);
        // Drops the message of the pass before, which would otherwise fail a case that must show
        // none.
        answers->messages.clear();
        StartForm start;
        EXPECT_EQ(start.CheckVGA(), c.passes) << c.width << " at " << c.twips;
        if (c.passes) {
            EXPECT_TRUE(answers->messages.empty());
        } else {
            EXPECT_THAT(answers->lastMessage(), HasSubstr(c.message));
            EXPECT_EQ(answers->messages.back().style, platform::vbCritical);
        }
    }
}

TEST_F(StartupChecks, TooSmallAScreenEndsTheStartUpBeforeTheMainWindowExists) {
    platform::ui::ScreenMetrics metrics;
    metrics.widthPixels = 640;
    platform::ui::screen().setMetrics(metrics);
    StartForm start;
    EXPECT_EQ(start.RunStartup(OpenModel()), StartupOutcome::Ended);
    // The screen check comes before the main window is loaded, so a refusal leaves no window
    // behind.
    EXPECT_EQ(SHELL::MainWindow(), nullptr);
    EXPECT_THAT(answers->lastMessage(), HasSubstr("SVGA (800x600)"));
}

TEST_F(StartupChecks, StopAtTheNetworkQuestionEndsTheStartUp) {
    std::ofstream(programFolder() / "Install.dat") << "\n";
    StartForm start;
    start.Questions = &questions;
    questions.answers = {{false, 0, false}};
    EXPECT_EQ(start.RunStartup(OpenModel()), StartupOutcome::Ended);
    EXPECT_EQ(SHELL::MainWindow(), nullptr);
    // One question in all: the sequence ended at the network check and did not reach a later step
    // that asks.
    EXPECT_EQ(questions.asked.size(), 1u);
}

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

TEST_F(StartupChecks, ABatchReadsTheUsersSettingsWithoutWritingThem) {
    const std::string settings = IOFILES::SettingsState().PathObjs[5].FileNameAndPath();
    // Set by hand because no start-up step runs here; ReadSettingsWithoutWriting starts from this
    // path and has to put it back afterwards.
    IOFILES::SettingsState().SettingsFilePath = settings;
    // No General Preferences section: its reader would write one with the defaults.
    const std::string mine = "CORVANE STRAVO 4.0 INI FILE\r\n[Highlight]\r\nHighlight= False\r\nHotSpot= 0\r\n";
    std::ofstream(settings, std::ios::binary) << mine;
    // The opposite of what the file says, so the False found later can only have come from reading
    // it.
    IOFILES::SettingsState().HighlightPrefs.Highlight = true;
    IOFILES::ReadSettingsWithoutWriting([] {
        IOFILES::ReadGeneralPreferences(1);
        IOFILES::ReadApplicationInitializationFile();
    });
    EXPECT_EQ(testsupport::readWholeFile(settings), mine);
    EXPECT_EQ(IOFILES::SettingsState().SettingsFilePath, settings);
    EXPECT_FALSE(IOFILES::SettingsState().HighlightPrefs.Highlight);
    IOFILES::SettingsState().HighlightPrefs = HighlightRecord{};

    // Without a settings file nothing is read and nothing is made.
    std::filesystem::remove(settings);
    bool ran = false;
    // The callback is not called at all without a file, so readers that would create one get no
    // chance to.
    IOFILES::ReadSettingsWithoutWriting([&ran] { ran = true; });
    EXPECT_FALSE(ran);
    EXPECT_FALSE(std::filesystem::exists(settings));
}

// The readers write to a copy of their own: a link planted in the temporary folder at any name known in advance
// is not followed, and the copy is gone however the readers end.
TEST_F(StartupChecks, ABatchsCopyOfTheSettingsFollowsNoPlantedLinkAndIsGoneAfterwards) {
    const std::string settings = IOFILES::SettingsState().PathObjs[5].FileNameAndPath();
    IOFILES::SettingsState().SettingsFilePath = settings;
    const std::string mine = "CORVANE STRAVO 4.0 INI FILE\r\n[Highlight]\r\nHighlight= False\r\n";
    std::ofstream(settings, std::ios::binary) << mine;
    testsupport::TempFolder temporary;
    const std::filesystem::path victim = temporary.write("victim.txt", "not the settings");
    std::filesystem::create_directory(temporary / "tmp");
    // The link carries the process number, a name that can be worked out beforehand. A copy
    // written under that name would go through the link and overwrite victim.txt.
    std::filesystem::create_symlink(victim, temporary / "tmp" / ("stravo-settings-" + std::to_string(::getpid()) + ".ini"));
    const char* old = std::getenv("TMPDIR");
    // Copied because setenv may invalidate the pointer getenv returned. After that the pointer is
    // just compared with null, which tells an unset variable from an empty one.
    const std::string oldTemporary = old != nullptr ? old : "";
    setenv("TMPDIR", (temporary / "tmp").c_str(), 1);
    std::string readFrom;
    // The path has to be noted inside the callback, since it names the copy only while the readers
    // run.
    IOFILES::ReadSettingsWithoutWriting([&readFrom] { readFrom = IOFILES::SettingsState().SettingsFilePath; });
    // The reader's exception must come through to the caller, yet the copy has to be removed and
    // the settings path restored on this way out too.
    EXPECT_THROW(IOFILES::ReadSettingsWithoutWriting([] { throw std::runtime_error("reader failed"); }), std::runtime_error);
    // Put back before the checks below, so the changed folder does not reach later tests.
    if (old != nullptr) setenv("TMPDIR", oldTemporary.c_str(), 1);
    else unsetenv("TMPDIR");
    EXPECT_NE(readFrom, settings);
    EXPECT_EQ(std::filesystem::path(readFrom).parent_path(), temporary / "tmp");
    EXPECT_EQ(testsupport::readWholeFile(victim), "not the settings");
    EXPECT_EQ(testsupport::readWholeFile(settings), mine);
    EXPECT_EQ(IOFILES::SettingsState().SettingsFilePath, settings);
    // Only the planted link is left.
    int left = 0;
    // is_symlink looks at the entry itself, not its target. A count of 1 shows that the copies of
    // both calls are gone, the one that ended normally and the one that threw.
    for (const auto& entry : std::filesystem::directory_iterator(temporary / "tmp")) {
        EXPECT_TRUE(entry.is_symlink()) << entry.path();
        ++left;
    }
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace shell_test
