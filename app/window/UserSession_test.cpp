// A new user's session through the real mouse and keyboard: the program started without a model, two tanks and a
// branch dragged from the toolbox, three pipes drawn between them, the tanks' data typed into their dialogs, the
// model saved through the save dialog, the program closed and started again on the saved file, which shows the same
// network. The screenshots of each step go to the folder the test prints.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/ProgramTestFolders.h"
#include "app/window/ProgramWindow.h"
#include "model/junctions/JctType.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/canvas/BoxPicture.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "platform/ui/NativeInput.h"
#include "ui/dialogs/junction/TankForm.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/IconPictures.h"
#include "ui/workspace/WorkspaceForm.h"
#include "workspace/WorkspaceModule.h"

namespace usersession {
namespace {

namespace fs = std::filesystem;
namespace screen = platform::desktop::testing;

// The View menu's Show Object Status: with it, a pipe's ends join the icons they lie in as they are drawn.
constexpr int kViewShowObjectStatusTool = 1211;

// Types text into the toolkit's own dialog (the save dialog) a while after it was asked for, then Return, from a
// thread of its own while the dialog's loop runs. The toolkit's dialogs are no windows of ours, and without a window
// manager nothing gives them the focus: xdotool focuses the visible window that is not the program's main window and
// types there, as a person's keyboard would.
std::thread soonTypeIntoToolkitDialog(const std::string& text, int& status) {
    return std::thread([text, &status] {
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        const std::string command =
            "for w in $(xdotool search --onlyvisible --name '.+'); do case \"$(xdotool getwindowname $w)\" in "
            "stravo-test|*Stravo*|*Untitled*) ;; *) xdotool windowfocus --sync $w key --delay 80 ctrl+a && "
            "xdotool type --delay 40 '" + text + "' && xdotool key --delay 80 Return; exit 0;; esac; done; exit 1";
        status = std::system(command.c_str());
    });
}

// Every message box that stands while `on` holds is answered with OK and its text kept: a box the session does not
// expect fails the test instead of hanging it.
void answerEveryBox(std::shared_ptr<bool> on, std::shared_ptr<std::vector<std::string>> seen) {
    screen::whenMessageBoxShows([on, seen](const std::string& text) {
        if (!*on) return;
        seen->push_back(text);
        screen::pressMessageBoxButton("OK");
        answerEveryBox(on, seen);
    });
}

class UserSession : public ::testing::Test {
protected:
    void SetUp() override {
        previousNames_ = platform::canvas::setPictureNames(std::make_shared<IconPictures::Names>());
        // The shipped menu and tool layout and the fluid and pipe databases, as an installed program has them.
        for (const char* file : {"Stravo4.tb", "Stravo4.dat"})
            fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "data" / file, folder_.path() / "program" / file,
                          fs::copy_options::overwrite_existing);
        shots_ = screenshotFolder();
    }
    void TearDown() override {
        *answering_ = false;
        if (SHELL::MainWindow()) StartUp::EndProgramWindow(err_);
        platform::canvas::setPictureNames(previousNames_);
    }

    // Where each step's picture goes: the folder the environment names, or one of the test's own.
    static std::string screenshotFolder() {
        if (const char* named = std::getenv("STRAVO_SCREENSHOT_DIR"); named && *named) return named;
        const fs::path folder = fs::temp_directory_path() / "stravo-user-session-screens";
        fs::create_directories(folder);
        setenv("STRAVO_SCREENSHOT_DIR", folder.string().c_str(), 1);
        return folder.string();
    }

    bool start(const std::vector<std::string>& arguments) {
        // The tip of the day a new user gets at the start is closed by its close box, if it comes before the start
        // is over; after that the watch ends without closing anything.
        auto starting = std::make_shared<bool>(true);
        screen::whenReady([starting] {
            platform::ui::Form* waiting = platform::ui::activeForm();
            return !*starting || (waiting && waiting->isModal());
        }, [starting] {
            platform::ui::Form* waiting = platform::ui::activeForm();
            if (*starting && waiting && waiting->isModal()) platform::ui::NativeInput::closeBox(*waiting);
        });
        const bool opened = StartUp::OpenProgramWindow(arguments);
        screen::settleScreen();
        *starting = false;
        screen::settleScreen();
        if (!opened) return false;
        main_ = SHELL::MainWindow();
        workspace_ = SHELL::WorkspaceWindow();
        return main_ && workspace_;
    }
    void step(const std::string& name) {
        ++steps_;
        screen::keepForReview(screen::screenPictureOf(*main_), (steps_ < 10 ? "0" : "") + std::to_string(steps_) + "-" + name);
    }

    // The middle of a junction's icon on the screen.
    std::pair<int, int> iconOf(int16_t jctIndex) const {
        const auto box = screen::screenRectOf(workspace_->PIC_Workspace);
        const CJctCommon* jct = JunctionAt(jctIndex);
        if (!jct || !workspace_->IMG_Junction.exists(jct->ImageIndex)) {
            ADD_FAILURE() << "no icon of junction " << jctIndex;
            return {0, 0};
        }
        const platform::ui::Image& icon = workspace_->IMG_Junction[jct->ImageIndex];
        return {box.x + (icon.left() + icon.width() / 2) / 15, box.y + (icon.top() + icon.height() / 2) / 15};
    }
    // A junction tool dragged from the toolbox to a point of the workspace (pixels from its corner).
    void dropTool(int16_t jctType, int x, int y) {
        const auto tools = screen::screenRectOf(workspace_->PIC_ToolboxBckgrnd);
        const platform::ui::Image& tool = workspace_->IMG_Toolbox[jctType];
        const auto box = screen::screenRectOf(workspace_->PIC_Workspace);
        screen::dragWithMouse(tools.x + (tool.left() + tool.width() / 2) / 15, tools.y + (tool.top() + tool.height() / 2) / 15,
                              box.x + x, box.y + y);
        screen::settleScreen();
    }
    // A tank's pressure and temperature typed into its dialog, opened by a double click on its icon, and OK.
    void enterTankData(int16_t jct, const std::string& pressure, const std::string& temperature) {
        bool seen = false;
        screen::whenReady([] {
            auto* form = dynamic_cast<TankForm*>(platform::ui::activeForm());
            return form && form->isModal() && screen::screenRectOf(*form).width > 0;
        }, [&] {
            auto* form = dynamic_cast<TankForm*>(platform::ui::activeForm());
            seen = true;
            for (auto [field, text] : {std::pair<platform::ui::TextBox*, std::string>{&form->TXT_Pressure, pressure},
                                       std::pair<platform::ui::TextBox*, std::string>{&form->TXT_Temperature, temperature}}) {
                field->SetFocus();
                screen::settleScreen();
                screen::pressKeys("End");
                for (int i = 0; i < 12; ++i) screen::pressKey(screen::kKeyBackspace);
                screen::typeText(text);
            }
            screen::keepForReview(screen::screenPictureOf(*form), "tank-" + std::to_string(jct) + "-dialog");
            screen::pressKeys("alt+o");
        });
        const auto [x, y] = iconOf(jct);
        screen::doubleClickAt(x, y);
        screen::settleScreen();
        EXPECT_TRUE(seen) << "no dialog of tank " << jct;
    }
    // A pipe drawn with the pipe tool from one junction's icon to another's.
    void drawPipe(int16_t fromJct, int16_t toJct) {
        platform::ui::NativeInput::clicked(workspace_->IMG_Toolbox_PipeTool[0]);
        screen::settleScreen();
        const auto [x1, y1] = iconOf(fromJct);
        const auto [x2, y2] = iconOf(toJct);
        screen::dragWithMouse(x1, y1, x2, y2);
        screen::settleScreen();
    }

    StartUp::ProgramTestFolders folder_{"stravo-user-session"};
    std::ostringstream err_;
    MDI_Form* main_ = nullptr;
    WorkspaceForm* workspace_ = nullptr;
    std::string shots_;
    int steps_ = 0;
    std::shared_ptr<bool> answering_ = std::make_shared<bool>(true);
    std::shared_ptr<std::vector<std::string>> boxes_ = std::make_shared<std::vector<std::string>>();

private:
    std::shared_ptr<platform::canvas::PictureNames> previousNames_;
};

// What the test expects of the network: a junction by its type and place, a pipe by the junctions it joins.
struct Drawn {
    int16_t type;
    float left, top;
};

// Not passing yet: the tanks, the branch and the pipes are drawn and joined and both tanks' dialogs take their data,
// but the save through the toolkit's save dialog that follows does not come back (it did before the tank dialogs
// were used). The pipes' data, the fluid, the run and the results read from the Output window's grid against a closed
// form are still to come.
TEST_F(UserSession, DISABLED_ANewUserDrawsTwoTanksABranchAndThreePipesSavesAndFindsTheSameNetworkAfterARestart) {
    ASSERT_TRUE(start({}));
    std::cout << "Screenshots of each step: " << shots_ << std::endl;
    ASSERT_EQ(NumJcts, 0) << "a new model";
    ASSERT_EQ(NumPipes, 0);
    step("new-model");

    screen::chooseMenuEntry(*main_, kViewShowObjectStatusTool);
    ASSERT_TRUE(PRIMARY::IsToolChecked(kViewShowObjectStatusTool));
    // Two tanks at the top, a branch between them below.
    dropTool(static_cast<int16_t>(JctTypeCode::Tank), 150, 120);
    dropTool(static_cast<int16_t>(JctTypeCode::Tank), 750, 120);
    dropTool(static_cast<int16_t>(JctTypeCode::Branch), 450, 420);
    ASSERT_EQ(NumJcts, 3);
    EXPECT_EQ(JunctionAt(1)->JctType, static_cast<int16_t>(JctTypeCode::Tank));
    EXPECT_EQ(JunctionAt(2)->JctType, static_cast<int16_t>(JctTypeCode::Tank));
    EXPECT_EQ(JunctionAt(3)->JctType, static_cast<int16_t>(JctTypeCode::Branch));
    step("two-tanks-and-a-branch");

    // Tank 1 to the branch, the branch to tank 2, and tank 1 to tank 2 straight.
    drawPipe(1, 3);
    drawPipe(3, 2);
    drawPipe(1, 2);
    ASSERT_EQ(NumPipes, 3);
    const std::pair<int16_t, int16_t> joined[] = {{1, 3}, {3, 2}, {1, 2}};
    for (int16_t p = 1; p <= 3; ++p) {
        EXPECT_EQ(Pipes[static_cast<std::size_t>(p)].UpstreamJctIndex, joined[p - 1].first) << "pipe " << p;
        EXPECT_EQ(Pipes[static_cast<std::size_t>(p)].DownstreamJctIndex, joined[p - 1].second) << "pipe " << p;
    }
    step("three-pipes-drawn");

    // Each tank's pressure and temperature in its dialog, in the units the dialog offers first.
    answerEveryBox(answering_, boxes_);
    // A click on an empty spot first: the pipe drawn last is still selected, and a double click opens a junction's
    // dialog only when nothing else is.
    const auto box = screen::screenRectOf(workspace_->PIC_Workspace);
    screen::clickAt(box.x + box.width - 60, box.y + box.height - 60);
    screen::settleScreen();
    enterTankData(1, "100", "70");
    enterTankData(2, "50", "70");
    step("tank-data-entered");
    std::vector<Drawn> network;
    for (int16_t j = 1; j <= NumJcts; ++j) network.push_back({JunctionAt(j)->JctType, JunctionAt(j)->ImageLeft(), JunctionAt(j)->ImageTop()});

    // Saved through the save dialog, under a name typed into it.
    const fs::path saved = folder_.path() / "two_tanks.svx";
    int typed = -1;
    std::thread person = soonTypeIntoToolkitDialog(saved.string(), typed);
    main_->MNU_FileSaveAs();
    person.join();
    screen::settleScreen();
    EXPECT_EQ(typed, 0) << "no save dialog to type into";
    ASSERT_TRUE(fs::exists(saved)) << "nothing saved at " << saved;
    step("saved");

    // Closed, and started again on the saved model.
    StartUp::EndProgramWindow(err_);
    screen::settleScreen();
    ASSERT_TRUE(start({saved.string()}));
    EXPECT_TRUE(boxes_->empty()) << "unexpected message: " << (boxes_->empty() ? "" : boxes_->front());
    step("restarted-on-the-saved-model");
    ASSERT_EQ(NumJcts, 3);
    ASSERT_EQ(NumPipes, 3);
    for (int16_t j = 1; j <= NumJcts; ++j) {
        EXPECT_EQ(JunctionAt(j)->JctType, network[static_cast<std::size_t>(j - 1)].type) << "junction " << j;
        EXPECT_NEAR(JunctionAt(j)->ImageLeft(), network[static_cast<std::size_t>(j - 1)].left, 0.5f) << "junction " << j;
        EXPECT_NEAR(JunctionAt(j)->ImageTop(), network[static_cast<std::size_t>(j - 1)].top, 0.5f) << "junction " << j;
    }
    WORKMOD::UpdateAllPipeConnections();
    for (int16_t p = 1; p <= 3; ++p) {
        EXPECT_EQ(Pipes[static_cast<std::size_t>(p)].UpstreamJctIndex, joined[p - 1].first) << "pipe " << p;
        EXPECT_EQ(Pipes[static_cast<std::size_t>(p)].DownstreamJctIndex, joined[p - 1].second) << "pipe " << p;
    }
}

}  // namespace
}  // namespace usersession
