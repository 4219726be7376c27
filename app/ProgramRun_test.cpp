#include "app/ProgramRun.h"
#include "files/Model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/ProgramTestFolders.h"
#include "app/Startup.h"
#include "files/OutputControl.h"
#include "files/ModelFile.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/PathObjs.h"
#include "files/settings/SettingsFile.h"
#include "foundation/AppGlobals.h"
#include "platform/Clock.h"
#include "platform/Events.h"
#include "platform/system/Folders.h"
#include "platform/ui/Screen.h"
#include "testsupport/TempFolder.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/WORKMOD.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// The program started in a program folder and a user data folder of the test's own.
class HeadlessProgram : public ::testing::Test {
protected:
    void SetUp() override { screenBefore_ = platform::ui::screen().metrics(); }
    void TearDown() override { platform::ui::screen().setMetrics(screenBefore_); }
    fs::path settingsFile() const { return folder_.path() / "config" / "Corvane" / "Corvane Stravo" / "4.0" / "Stravo4.ini"; }

    ProgramTestFolders folder_{"stravo-program"};
    // The start-up's one-second wait passes as the window events are handled.
    std::shared_ptr<platform::ManualClock> clock_ = std::make_shared<platform::ManualClock>();
    platform::ScopedClock clockGuard_{clock_};
    platform::ScopedEventPump pumpGuard_{[clock = clock_] { clock->advance(0.1); }};
    std::ostringstream out, err;

private:
    platform::ui::ScreenMetrics screenBefore_;
};

TEST_F(HeadlessProgram, StartsUntitledPrintsItsTitleAndShutsDownLeavingASettingsFile) {
    EXPECT_EQ(RunProgram(OpenModel(), {}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "Corvane Stravo 4.0\nModel: Untitled\n");
    EXPECT_TRUE(WORKMOD::ProgramEnded());
    EXPECT_EQ(SHELL::MainWindow(), nullptr);
    ASSERT_TRUE(fs::exists(settingsFile()));
    const std::string settings = testsupport::readWholeFile(settingsFile());
    EXPECT_EQ(settings.rfind("CORVANE STRAVO 4.0 INI FILE\r\n", 0), 0u);
    EXPECT_THAT(settings, HasSubstr("[General Preferences]"));
    EXPECT_THAT(settings, HasSubstr("[Last Files]"));
}

// A layout that would give the main window no menu bar or no tool bar stops the start as a missing one does, naming
// the file; the layout the program ships passes.
TEST_F(HeadlessProgram, ADamagedToolBarLayoutIsAProblemOfTheProgramsFiles) {
    const fs::path program = folder_.path() / "program";
    std::ofstream(program / "Stravo4.dat") << "";
    const std::string shipped = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "data" / "Stravo4.tb");
    const size_t tools = shipped.find("[Tool]");
    const size_t helpBand = shipped.rfind("[Band]", shipped.find("Name=MenuHelp"));
    const size_t nextBand = shipped.find("[Band]", helpBand + 1);
    ASSERT_NE(tools, std::string::npos);
    ASSERT_NE(helpBand, std::string::npos);
    ASSERT_LT(nextBand, tools);
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"empty", "", "not a command bar layout"},
        {"foreign", "\x89PNG\r\n\x1a\n random bytes\n", "not a command bar layout"},
        {"cut within its tools", shipped.substr(0, shipped.size() / 2), "cut short"},
        // Without the help menu's band the menu bar's last entry opens nothing.
        {"a menu's band left out", shipped.substr(0, helpBand) + shipped.substr(nextBand), "band MenuHelp is missing"},
        {"cut within its bands", shipped.substr(0, helpBand) + shipped.substr(tools), "no band Common"},
        {"heading only", "StravoCommandBarLayout 1\n", "no band MainMenu"},
    };
    for (const Case& c : cases) {
        std::ofstream(program / "Stravo4.tb", std::ios::binary | std::ios::trunc) << c.text;
        const std::string problem = ProgramFilesProblem();
        EXPECT_THAT(problem, HasSubstr((program / "Stravo4.tb").string() + " cannot be used")) << c.what;
        EXPECT_THAT(problem, HasSubstr(c.reason)) << c.what;
    }
    std::ofstream(program / "Stravo4.tb", std::ios::binary | std::ios::trunc) << shipped;
    EXPECT_EQ(ProgramFilesProblem(), "");
}

TEST_F(HeadlessProgram, OpensTheModelNamedOnItsCommandLine) {
    fs::create_directories(folder_.path() / "models");
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx", folder_.path() / "models" / "steam_line.svx");
    EXPECT_EQ(RunProgram(OpenModel(), {"models/steam_line.svx"}, out, err), 0) << err.str();
    EXPECT_EQ(out.str(), "Corvane Stravo 4.0\nModel: steam_line.svx\n");
    EXPECT_EQ(err.str(), "");
}

// The picture the model names becomes the workspace's background as the model opens; one that cannot be read is
// said so once, naming the file.
TEST_F(HeadlessProgram, TheBackgroundPictureTheModelNamesIsLoadedWithIt) {
    const fs::path picture = folder_.path() / "plant.bmp";
    std::ofstream(picture, std::ios::binary) << "BM\x10";
    std::string text = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx");
    const size_t line = text.find("BackgroundPicturePath= ");
    ASSERT_NE(line, std::string::npos);
    text.insert(line + 23, picture.string());
    std::ofstream(folder_.path() / "pictured.svx", std::ios::binary) << text;
    EXPECT_EQ(RunProgram(OpenModel(), {"pictured.svx"}, out, err), 0) << err.str();
    const std::string said = err.str();
    const std::string refusal = "The following error occurred when loading the " + picture.string() + " picture file.";
    const size_t first = said.find(refusal);
    ASSERT_NE(first, std::string::npos) << said;
    EXPECT_EQ(said.find(refusal, first + 1), std::string::npos) << said;
    EXPECT_THAT(said, HasSubstr("unsupported bitmap header"));
}

TEST_F(HeadlessProgram, AnOlderFormatFileIsOpenedButNeitherRenamedNorSaved) {
    const fs::path model = folder_.path() / "brisel-3.1.bln";
    fs::copy_file(fs::path(STRAVO_TESTDATA_DIR) / "modelfiles" / "brisel-3.1.bln", model);
    const std::string before = testsupport::readWholeFile(model);
    EXPECT_EQ(RunProgram(OpenModel(), {"brisel-3.1.bln"}, out, err), 0) << err.str();
    EXPECT_THAT(err.str(), HasSubstr("Do you want to rename the file with .SVX extension?\nNo\n"));
    EXPECT_EQ(testsupport::readWholeFile(model), before);
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path()))
        EXPECT_NE(entry.path().extension(), ".svx") << entry.path();
}

TEST(HeadlessAnswer, QuestionsThatWouldChangeAFileAreAnsweredNoTheRestByTheirDefault) {
    struct Case {
        std::string text;
        int style;
        platform::MsgBoxResult answer;
    };
    const Case cases[] = {
        {"Save changes to 'a.svx'?", platform::vbYesNoCancel + platform::vbQuestion, platform::vbNo},
        {"When the file is saved it will be in the new format. Do you want to rename the file?", platform::vbYesNo, platform::vbNo},
        {"Do you want to try to open the file anyway?", platform::vbYesNoCancel, platform::vbYes},
        {"Do you want to save?", platform::vbOKCancel, platform::vbOK},  // no No to give
        {"File not found", platform::vbOKOnly, platform::vbOK},
        {"Continue?", platform::vbYesNo + platform::vbDefaultButton2, platform::vbNo},
    };
    for (const Case& c : cases) {
        platform::MessageRequest request;
        request.text = c.text;
        request.style = c.style;
        EXPECT_EQ(HeadlessAnswer(request), c.answer) << c.text;
    }
}

// ... and is no success: the status says the model named could not be read.
TEST_F(HeadlessProgram, AModelThatCannotBeReadLeavesAnUntitledModelAndSaysWhy) {
    EXPECT_EQ(RunProgram(OpenModel(), {"missing.svx"}, out, err), 2);
    EXPECT_EQ(out.str(), "Corvane Stravo 4.0\nModel: Untitled\n");
    EXPECT_THAT(err.str(), HasSubstr("File not found: " + (fs::current_path() / "missing.svx").string()));
    EXPECT_THAT(err.str(), HasSubstr("stravo: the model file 'missing.svx' could not be read"));
}

TEST_F(HeadlessProgram, ACheckThatEndsTheProgramExitsWithOneAndItsMessage) {
    platform::ui::ScreenMetrics metrics;
    metrics.widthPixels = 640;
    platform::ui::screen().setMetrics(metrics);
    EXPECT_EQ(RunProgram(OpenModel(), {}, out, err), 1);
    EXPECT_EQ(out.str(), "");
    EXPECT_THAT(err.str(), HasSubstr("This application requires video resolution of SVGA (800x600) quality or better."));
}

TEST_F(HeadlessProgram, ABatchFromTheCommandLineWritesNoSettingsFile) {
    fs::create_directories(folder_.path() / "examples");
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx", folder_.path() / "examples" / "steam_line.svx");
    const std::string command = "cd '" + folder_.path().string() + "' && XDG_DATA_HOME='" +
                                (folder_.path() / "appdata").string() + "' '" + STRAVO_PROGRAM +
                                "' --batch examples/steam_line.svx > batch.txt 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << testsupport::readWholeFile(folder_.path() / "batch.txt");
    EXPECT_THAT(testsupport::readWholeFile(folder_.path() / "batch.txt"), HasSubstr("All batch runs completed without errors!"));
    EXPECT_TRUE(fs::exists(folder_.path() / "examples" / "steam_line_1.dat"));
    EXPECT_FALSE(fs::exists(settingsFile()));
    // The path set-up makes the program's folders there; no file is written into them.
    for (const char* folder : {"appdata", "config"})
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_.path() / folder))
            EXPECT_FALSE(entry.is_regular_file()) << entry.path();

}

// The Output Control's number choices, saved with the model, shape the numbers of the output its batch writes.
// The example's total stagnation pressure drops (1.0602, 0.1997, 2.2632 psid) and mass flow (1.837 lbm/s) are
// shown by default aligned on the column's smallest decade.
TEST_F(HeadlessProgram, TheModelsNumberChoicesShapeTheNumbersItsBatchWrites) {
    struct Case {
        const char* chosen;  // the model file's line, in place of its default
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"Column Alignment= 0", {R"(\n +1 +0\.03917 +1\.0602 )", R"(\n +2 +0\.03921 +0\.1997 )"}},
        {"Column Alignment= 1", {R"(\n +1 +0\.03917 +1\.060 )", R"(\n +2 +0\.03921 +0\.1997 )"}},
        {"Use Exponential= 1", {R"(\n +1 +Header Run +1\.837E\+00 )", R"(\n +1 +3\.917E-02 +1\.060E\+00 )"}},
    };
    const std::string model = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx");
    for (const Case& c : cases) {
        const std::string key = std::string(c.chosen).substr(0, std::string(c.chosen).find('=') + 1);
        const std::size_t at = model.find(key + " 0");
        ASSERT_NE(at, std::string::npos) << key;
        std::string chosen = model;
        chosen.replace(at, key.size() + 2, c.chosen);
        fs::remove_all(folder_.path() / "examples");
        fs::create_directories(folder_.path() / "examples");
        std::ofstream(folder_.path() / "examples" / "steam_line.svx", std::ios::binary) << chosen;
        const std::string command = "cd '" + folder_.path().string() + "' && XDG_DATA_HOME='" +
                                    (folder_.path() / "appdata").string() + "' '" + STRAVO_PROGRAM +
                                    "' --batch examples/steam_line.svx > batch.txt 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << testsupport::readWholeFile(folder_.path() / "batch.txt");
        const std::string output = testsupport::readWholeFile(folder_.path() / "examples" / "steam_line_1.dat");
        for (const std::string& shown : c.shown)
            EXPECT_TRUE(std::regex_search(output, std::regex(shown))) << c.chosen << ": " << shown;
    }
}

// The program itself opens the file the shell named: a quote inside the name is part of it, not a separator.
TEST_F(HeadlessProgram, AModelNameWithAQuoteOpensThatFileAndNoOther) {
    const fs::path examples = fs::path(STRAVO_SOURCE_DIR) / "examples";
    fs::copy_file(examples / "steam_line.svx", folder_.path() / "a\"b.svx");
    fs::copy_file(examples / "gas_network.svx", folder_.path() / "ab.svx");
    const std::string command = "cd '" + folder_.path().string() + "' && HOME='" + folder_.path().string() +
                                "' XDG_DATA_HOME='" + (folder_.path() / "appdata").string() + "' '" + STRAVO_PROGRAM +
                                "' --headless 'a\"b.svx' > run.txt 2> err.txt";
    ASSERT_EQ(std::system(command.c_str()), 0) << testsupport::readWholeFile(folder_.path() / "err.txt");
    EXPECT_EQ(testsupport::readWholeFile(folder_.path() / "run.txt"), "Corvane Stravo 4.0\nModel: a\"b.svx\n");
}

}  // namespace
}  // namespace StartUp
