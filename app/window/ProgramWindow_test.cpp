// The program's main window on a real display: the bundled network on the workspace as the headless rendering
// draws it, the save question when the window is closed, and the command line's window, screenshot and no-display
// behaviour.
#include "app/window/ProgramWindow.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "app/ProgramTestFolders.h"
#include "app/window/ProgramWindowTesting.h"
#include "files/Model.h"
#include "foundation/ModelDocument.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/NativeInput.h"
#include "testsupport/TempFolder.h"
#include "model/pipes/CPipe.h"
#include "platform/canvas/Canvas.h"
#include "platform/ui/Form.h"
#include "platform/ui/Screen.h"
#include "ui/dialogs/pipe/PipeForm.h"
#include "foundation/Version.h"
#include "platform/ui/Layout.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/StartForm.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/IconPictures.h"
#include "ui/workspace/WorkspaceForm.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;
using platform::desktop::testing::DesktopEnvironment;

const auto* const desktopForAllTests = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);

// The program started in a program folder and a user data folder of the test's own, with its window.
class ProgramWindow : public ::testing::Test {
protected:
    void SetUp() override { previousNames_ = platform::canvas::setPictureNames(std::make_shared<IconPictures::Names>()); }
    void TearDown() override {
        if (SHELL::MainWindow()) EndProgramWindow(OpenModel(), err);
        platform::canvas::setPictureNames(previousNames_);
    }
    // Starts the program with its window; the tip of the day a new user gets at the start is closed by its close box.
    bool open(const std::string& model) {
        closeTheTipOfTheDayWhenItShows();
        return OpenProgramWindow(OpenModel(), {example(model).string()});
    }
    fs::path example(const std::string& name) {
        fs::create_directories(folder_.path() / "models");
        const fs::path copy = folder_.path() / "models" / name;
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / name, copy, fs::copy_options::overwrite_existing);
        return copy;
    }

    ProgramTestFolders folder_{"stravo-window"};
    std::ostringstream err;

private:
    std::shared_ptr<platform::canvas::PictureNames> previousNames_;
};

TEST_F(ProgramWindow, TheBundledNetworkStandsOnTheWorkspaceAsTheHeadlessRenderingDrawsIt) {
    ASSERT_TRUE(open("gas_network.svx"));
    MDI_Form* main = SHELL::MainWindow();
    ASSERT_NE(main, nullptr);
    WorkspaceForm* workspace = SHELL::WorkspaceWindow();
    ASSERT_NE(workspace, nullptr);
    platform::desktop::testing::settleScreen();
    const auto screen = platform::desktop::testing::screenPictureOf(workspace->PIC_Workspace);
    const auto headless = platform::desktop::testing::headlessPicture(workspace->WorkspacePicture(), folder_.path().string());
    platform::desktop::testing::keepForReview(platform::desktop::testing::screenPictureOf(*main), "main-window-gas-network");
    platform::desktop::testing::keepForReview(screen, "workspace-gas-network");
    platform::desktop::testing::keepForReview(headless, "workspace-gas-network-headless");
    ASSERT_GT(screen.width, 200);
    ASSERT_GT(screen.height, 150);
    // The network is drawn: the picture is not one colour.
    int coloured = 0;
    for (std::uint32_t pixel : screen.rgb) coloured += pixel != screen.rgb.front();
    EXPECT_GT(coloured, 500);
    // Only antialiasing may differ.
    EXPECT_LE(platform::desktop::testing::differingShare(screen, headless), 0.005);
}

// A person who starts the program sees the splash at its form's size with the product's name drawn whole.
TEST_F(ProgramWindow, TheSplashStandsAtItsSizeWithTheProductsNameOnIt) {
    namespace testing = platform::desktop::testing;
    const auto splash = [] {
        for (platform::ui::Form* form : platform::ui::loadedForms())
            if (form->name() == "StartForm" && form->visible() && testing::screenRectOf(*form).width > 0) return form;
        return static_cast<platform::ui::Form*>(nullptr);
    };
    struct Seen {
        bool shown = false;
        testing::ScreenRect client;
        int clientWidth = 0, clientHeight = 0;  // what the form asks for, in pixels
        std::string name;
        int nameWidth = 0;  // the name's width in the screen font, in pixels
        testing::Picture picture;
    } seen;
    testing::whenReady([&] { return splash() != nullptr; }, [&] {
        auto* form = dynamic_cast<StartForm*>(splash());
        ASSERT_NE(form, nullptr);
        testing::settleScreen();
        const int pixel = platform::ui::screen().twipsPerPixelX();
        seen.shown = true;
        seen.client = testing::clientRectOf(*form);
        seen.clientWidth = form->scaleWidth() / pixel;
        seen.clientHeight = form->scaleHeight() / pixel;
        seen.name = form->lblProductName.caption();
        seen.nameWidth = platform::ui::captionWidth(form->lblProductName, seen.name) / pixel;
        seen.picture = testing::screenPictureOf(form->lblProductName);
        testing::keepForReview(testing::screenPictureOf(*form), "splash");
    });
    ASSERT_TRUE(open("gas_network.svx"));
    ASSERT_TRUE(seen.shown) << "the splash never stood on the screen";
    EXPECT_NEAR(seen.client.width, seen.clientWidth, 2);
    EXPECT_NEAR(seen.client.height, seen.clientHeight, 2);
    EXPECT_GE(seen.clientWidth, 300);
    EXPECT_EQ(seen.name, Version::GetVersionText(5));
    // The name's ink runs across the width the name takes in the screen font: drawn, and not cut.
    ASSERT_GT(seen.picture.width, 0);
    const std::uint32_t back = seen.picture.at(seen.picture.width - 1, 0);
    const auto differs = [back](std::uint32_t c) {
        const auto channel = [](std::uint32_t v, int shift) { return static_cast<int>((v >> shift) & 0xFF); };
        for (int shift : {0, 8, 16})
            if (std::abs(channel(c, shift) - channel(back, shift)) > 100) return true;
        return false;
    };
    int first = -1, last = -1;
    for (int y = 0; y < seen.picture.height; ++y)
        for (int x = 0; x < seen.picture.width; ++x)
            if (differs(seen.picture.at(x, y))) {
                if (first < 0 || x < first) first = x;
                last = std::max(last, x);
            }
    ASSERT_GE(first, 0) << "nothing is drawn where the product's name stands";
    EXPECT_GE(last - first + 1, seen.nameWidth * 8 / 10);
    EXPECT_LT(last + 1, seen.picture.width);
}

TEST_F(ProgramWindow, ClosingWithUnsavedChangesAsksAndCancelKeepsTheWindowOpen) {
    ASSERT_TRUE(open("steam_line.svx"));
    MDI_Form* main = SHELL::MainWindow();
    ASSERT_NE(main, nullptr);
    OpenModel().Document().ModelSavedFlag(0);
    std::string asked;
    platform::desktop::testing::whenMessageBoxShows([&asked](const std::string& text) {
        asked = text;
        platform::desktop::testing::pressMessageBoxButton("Cancel");
    });
    platform::desktop::testing::closeWindowOf(*main);
    EXPECT_EQ(asked, "Save changes to 'steam_line.svx'?");
    EXPECT_TRUE(main->isLoaded());
    EXPECT_GT(platform::desktop::testing::screenRectOf(*main).width, 0);
    EXPECT_FALSE(WORKMOD::ProgramEnded());

    // No: the window closes and the model file is as it was.
    const std::string before = testsupport::readWholeFile(folder_.path() / "models" / "steam_line.svx");
    platform::desktop::testing::whenMessageBoxShows([](const std::string&) { platform::desktop::testing::pressMessageBoxButton("No"); });
    platform::desktop::testing::closeWindowOf(*main);
    EXPECT_TRUE(WORKMOD::ProgramEnded());
    EXPECT_EQ(testsupport::readWholeFile(folder_.path() / "models" / "steam_line.svx"), before);
}

// The length field of a pipe's line in a saved model (the seventh field of the line that starts with its number).
std::string savedPipeLength(const std::string& model, int pipe) {
    std::istringstream lines(model);
    std::string line;
    bool inPipes = false;
    while (std::getline(lines, line)) {
        if (line.rfind("[PIPES", 0) == 0) inPipes = true;
        else if (!line.empty() && line[0] == '[') inPipes = false;
        if (!inPipes || line.rfind(std::to_string(pipe) + ",", 0) != 0) continue;
        std::istringstream fields(line);
        std::string field;
        for (int i = 0; i < 7; ++i) std::getline(fields, field, ',');
        return field;
    }
    return {};
}

// A person double-clicks pipe 1 of the bundled network where the program draws it, types a new length into the
// pipe dialog and leaves the dialog with OK (or with Escape).
void editPipeOneLength(const std::string& length, bool confirm, bool& dialogSeen) {
    namespace testing = platform::desktop::testing;
    WorkspaceForm* workspace = SHELL::WorkspaceWindow();
    ASSERT_NE(workspace, nullptr);
    CPipe* pipe = OpenModel().PipeAt(1);
    ASSERT_NE(pipe, nullptr);
    const platform::canvas::Canvas* surface = platform::canvas::surfaceOf(workspace->PIC_Workspace);
    ASSERT_NE(surface, nullptr);
    // A third of the way along the pipe: its label stands at the middle and its junctions at the ends.
    const double x = pipe->Xwksp(1) + (pipe->Xwksp(2) - pipe->Xwksp(1)) / 3.0;
    const double y = pipe->Ywksp(1) + (pipe->Ywksp(2) - pipe->Ywksp(1)) / 3.0;
    const testing::ScreenRect box = testing::screenRectOf(workspace->PIC_Workspace);
    const int pixel = platform::ui::screen().twipsPerPixelX();
    const int screenX = box.x + static_cast<int>(surface->toTwipsX(x)) / pixel;
    const int screenY = box.y + static_cast<int>(surface->toTwipsY(y)) / pixel;
    testing::whenReady([] {
        auto* form = dynamic_cast<PipeForm*>(platform::ui::activeForm());
        return form && form->isModal() && testing::screenRectOf(*form).width > 0;
    }, [&dialogSeen, length, confirm] {
        auto* form = dynamic_cast<PipeForm*>(platform::ui::activeForm());
        dialogSeen = true;
        // The length field takes the focus as the person's Tab would put it there (where the dialog places its
        // fields is the layout's business); then the keys: End, the old length erased, the new one typed.
        form->TXT_Length.SetFocus();
        testing::settleScreen();
        testing::pressKeys("End");
        for (int i = 0; i < 12; ++i) testing::pressKey(testing::kKeyBackspace);
        testing::typeText(length);
        testing::keepForReview(testing::screenPictureOf(*form), confirm ? "pipe-dialog-new-length" : "pipe-dialog-before-escape");
        // OK by its access key, Cancel by Escape.
        testing::pressKeys(confirm ? "alt+o" : "Escape");
    });
    // The test's program folder has no pipe material database: the dialog says so first, and OK goes on.
    testing::whenMessageBoxShows([](const std::string& text) {
        EXPECT_THAT(text, HasSubstr("not found in pipe material database"));
        testing::pressMessageBoxButton("OK");
    });
    testing::doubleClickAt(screenX, screenY);
    testing::settleScreen();
}

TEST_F(ProgramWindow, APipesLengthTypedInItsDialogThroughTheScreenIsSavedWithOK) {
    ASSERT_TRUE(open("gas_network.svx"));
    MDI_Form* main = SHELL::MainWindow();
    ASSERT_NE(main, nullptr);
    platform::desktop::testing::settleScreen();
    const fs::path model = folder_.path() / "models" / "gas_network.svx";
    ASSERT_EQ(savedPipeLength(testsupport::readWholeFile(model), 1), "500");
    bool dialogSeen = false;
    editPipeOneLength("750", true, dialogSeen);
    EXPECT_TRUE(dialogSeen);
    EXPECT_FLOAT_EQ(OpenModel().PipeAt(1)->LengthTotal(), 750.0f);
    // Saved by the File menu's command (the test's program folder holds no menu layout, so its bar has no entries).
    main->MNU_FileSave();
    const std::string saved = testsupport::readWholeFile(model);
    EXPECT_EQ(savedPipeLength(saved, 1), "750");
    // The material the test's databases do not hold is saved as it was stored, not dropped by the OK.
    EXPECT_THAT(saved, HasSubstr("\n1,Supply Line,")) << saved;
    EXPECT_THAT(saved.substr(saved.find("\n1,Supply Line,"), 400), HasSubstr(",Steel,8 inch,STD,"));
}

TEST_F(ProgramWindow, EscapeInThePipeDialogLeavesTheModelAndItsFileAsTheyWere) {
    ASSERT_TRUE(open("gas_network.svx"));
    platform::desktop::testing::settleScreen();
    const fs::path model = folder_.path() / "models" / "gas_network.svx";
    const std::string before = testsupport::readWholeFile(model);
    bool dialogSeen = false;
    editPipeOneLength("750", false, dialogSeen);
    EXPECT_TRUE(dialogSeen);
    EXPECT_FLOAT_EQ(OpenModel().PipeAt(1)->LengthTotal(), 500.0f);
    EXPECT_EQ(platform::ui::activeForm() ? platform::ui::activeForm()->name() : std::string(), SHELL::MainWindow()->name())
        << "the pipe dialog is closed";
    EXPECT_EQ(testsupport::readWholeFile(model), before);
}

// The program itself, as a person starts it from a shell.
int runProgram(const std::string& arguments, const fs::path& folder, std::string& output, const std::string& environment = "") {
    // A fresh home folder; a run that never ends is stopped (status 124) rather than holding up the tests.
    const std::string command = "cd '" + folder.string() + "' && HOME='" + folder.string() + "' XDG_DATA_HOME='" +
                                (folder / "appdata").string() + "' timeout -k 5 120 " + environment + " '" +
                                STRAVO_PROGRAM + "' " + arguments + " > run.txt 2>&1";
    const int status = std::system(command.c_str());
    output = testsupport::readWholeFile(folder / "run.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(ProgramWindow, TheScreenshotOptionWritesAPictureOfTheMainWindowAndClosesWithoutSaving) {
    const fs::path model = example("gas_network.svx");
    const std::string before = testsupport::readWholeFile(model);
    std::string output;
    EXPECT_EQ(runProgram("models/gas_network.svx --screenshot shot.png", folder_.path(), output), 0) << output;
    ASSERT_TRUE(fs::exists(folder_.path() / "shot.png")) << output;
    EXPECT_GT(fs::file_size(folder_.path() / "shot.png"), 10'000u);
    EXPECT_EQ(testsupport::readWholeFile(model), before);
}

TEST_F(ProgramWindow, WithoutADisplayTheProgramSaysSoUnlessHeadlessAndTheBatchNeedsNone) {
    const fs::path model = example("steam_line.svx");
    std::string output;
    EXPECT_EQ(runProgram("models/steam_line.svx", folder_.path(), output, "env -u DISPLAY -u WAYLAND_DISPLAY"), 2);
    EXPECT_EQ(output, std::string(kNoDisplayMessage) + "\n");
    EXPECT_EQ(runProgram("--headless models/steam_line.svx", folder_.path(), output, "env -u DISPLAY -u WAYLAND_DISPLAY"), 0)
        << output;
    EXPECT_THAT(output, HasSubstr("Model: steam_line.svx"));
    // The batch opens no display: one that cannot be reached changes nothing.
    EXPECT_EQ(runProgram("--batch models/steam_line.svx", folder_.path(), output, "env DISPLAY=:99 WAYLAND_DISPLAY="), 0) << output;
    EXPECT_THAT(output, HasSubstr("All batch runs completed without errors!"));
    EXPECT_EQ(runProgram("--batch models/steam_line.svx", folder_.path(), output, "env -u DISPLAY -u WAYLAND_DISPLAY"), 0) << output;
}

// A display number that nothing on this machine serves.
std::string unservedDisplay() {
    for (int n = 98; n > 20; --n)
        if (!fs::exists("/tmp/.X11-unix/X" + std::to_string(n))) return ":" + std::to_string(n);
    return "garbage";
}

TEST_F(ProgramWindow, ADisplayThatCannotBeOpenedGivesTheNoDisplayMessage) {
    example("steam_line.svx");
    const std::string environments[] = {
        "env WAYLAND_DISPLAY= DISPLAY=" + unservedDisplay(),
        "env WAYLAND_DISPLAY= DISPLAY=garbage",
        "env -u DISPLAY WAYLAND_DISPLAY=stravo-no-compositor XDG_RUNTIME_DIR=" + folder_.path().string(),
    };
    for (const std::string& environment : environments) {
        std::string output;
        EXPECT_EQ(runProgram("models/steam_line.svx", folder_.path(), output, environment), 2) << environment << output;
        EXPECT_EQ(output, std::string(kNoDisplayMessage) + "\n") << environment;
    }
}

TEST_F(ProgramWindow, TheScreenshotReplacesOnlyAPictureItWrote) {
    const fs::path model = example("gas_network.svx");
    const std::string before = testsupport::readWholeFile(model);
    std::string output;
    EXPECT_EQ(runProgram("models/gas_network.svx --screenshot models/gas_network.svx", folder_.path(), output), 2);
    EXPECT_THAT(output, HasSubstr("'models/gas_network.svx' exists and is not a picture this program wrote"));
    EXPECT_TRUE(testsupport::readWholeFile(model) == before) << "the model is left as it was";
    const fs::path otherPicture = folder_.path() / "photo.png";
    std::ofstream(otherPicture, std::ios::binary) << std::string("\x89PNG\r\n\x1a\n", 8) << "someone else's";
    EXPECT_EQ(runProgram("--screenshot photo.png", folder_.path(), output), 2) << output;
    EXPECT_EQ(testsupport::readWholeFile(otherPicture), std::string("\x89PNG\r\n\x1a\n", 8) + "someone else's");
    // The program's own picture is replaced by the next.
    ASSERT_EQ(runProgram("--screenshot shot.png", folder_.path(), output), 0) << output;
    const fs::path shot = folder_.path() / "shot.png";
    fs::resize_file(shot, fs::file_size(shot) - 1);
    EXPECT_EQ(runProgram("--screenshot shot.png", folder_.path(), output), 0) << output;
    EXPECT_EQ(testsupport::readWholeFile(shot).substr(fs::file_size(shot) - 8), std::string("IEND\xae\x42\x60\x82", 8));
}

// A start-up that shows a message box (a model that does not read or holds more than the workspace draws, a settings
// line too long) still takes its picture and ends: the message goes to standard error, answered as without a window.
// A model that could not be read is no success: the status is 2, as for the command line's other unusable models.
TEST_F(ProgramWindow, TheScreenshotOfAStartUpWithAMessageIsWrittenAndTheProgramEnds) {
    const std::string model = testsupport::readWholeFile(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx");
    fs::create_directories(folder_.path() / "models" / "folder.svx");
    ASSERT_EQ(::mkfifo((folder_.path() / "models" / "fifo.svx").c_str(), 0600), 0);
    std::string utf16 = "\xff\xfe";
    for (const char c : model.substr(0, 400)) utf16 += std::string{c, '\0'};
    // One pipe more than the workspace draws: the model's last pipe repeated under new numbers.
    std::string tooMany = model;
    {
        const std::string count = "NumberOfPipes= 10\r\n";
        const std::size_t pipes = tooMany.find(count);
        const std::size_t lastPipe = tooMany.find("\r\n10,", pipes) + 2;
        const std::size_t end = tooMany.find("\r\n", lastPipe);
        const std::string rest = tooMany.substr(tooMany.find(',', lastPipe), end - tooMany.find(',', lastPipe));
        std::string added;
        for (int pipe = 11; pipe <= 10000; ++pipe) added += "\r\n" + std::to_string(pipe) + rest;
        tooMany.insert(end, added);
        tooMany.replace(pipes, count.size(), "NumberOfPipes= 10000\r\n");
    }
    struct Case { const char* name; std::string content; bool write; const char* said = ""; };
    const Case cases[] = {
        {"cut.svx", model.substr(0, model.size() / 2), true},
        {"binary.svx", std::string("\x7f" "ELF", 4) + std::string(60, '\0'), true},
        {"utf16.svx", utf16, true},
        {"empty.svx", "", true},
        {"fifo.svx", "", false},
        {"folder.svx", "", false},
        {"missing.svx", "", false},
        {"many.svx", tooMany, true, "more than the maximum pipes on the Workspace (Max = 9999)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.write) std::ofstream(folder_.path() / "models" / c.name, std::ios::binary) << c.content;
        fs::remove(folder_.path() / "shot.png");
        std::string output;
        EXPECT_EQ(runProgram(std::string("models/") + c.name + " --screenshot shot.png", folder_.path(), output), 2) << output;
        EXPECT_TRUE(fs::exists(folder_.path() / "shot.png")) << output;
        EXPECT_NE(output, "") << "the start-up's message is printed";
        EXPECT_THAT(output, HasSubstr(c.said));
        EXPECT_THAT(output, HasSubstr(std::string("the model file 'models/") + c.name + "' could not be read"));
    }
    // A settings file with a line over 1 MiB.
    const fs::path settings = folder_.path() / "appdata" / "Corvane" / "Corvane Stravo" / "4.0" / "Stravo4.ini";
    fs::create_directories(settings.parent_path());
    std::ofstream(settings, std::ios::binary) << "CORVANE STRAVO 4.0 INI FILE\r\n[Last Files]\r\nFile1= "
                                              << std::string((1 << 20) + 10, 'x') << "\r\n";
    fs::remove(folder_.path() / "shot.png");
    std::string output;
    EXPECT_EQ(runProgram("--screenshot shot.png", folder_.path(), output), 0) << output;
    EXPECT_TRUE(fs::exists(folder_.path() / "shot.png")) << output;
}

// A model whose file name is not UTF-8 opens, and its recent-files entry shows the name with replacement characters
// at every later start instead of stopping it with the toolkit's complaint about an empty menu label.
TEST_F(ProgramWindow, AFileNameThatIsNotUtf8IsShownWithReplacementCharacters) {
    const fs::path model = folder_.path() / "r\xe9seau.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx", model);
    std::string output;
    ASSERT_EQ(runProgram("'r\xe9seau.svx' --screenshot first.png", folder_.path(), output), 0) << output;
    const fs::path settings = folder_.path() / "config" / "Corvane" / "Corvane Stravo" / "4.0" / "Stravo4.ini";
    ASSERT_THAT(testsupport::readWholeFile(settings), HasSubstr("r\xe9seau.svx")) << "the real bytes are kept for opening";
    EXPECT_EQ(runProgram("--screenshot second.png", folder_.path(), output), 0) << output;
    EXPECT_THAT(output, Not(HasSubstr("non-stock menu item")));
    EXPECT_TRUE(fs::exists(folder_.path() / "second.png"));
}

}  // namespace
}  // namespace StartUp
