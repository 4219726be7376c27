// The main window's place, size and state kept in the settings file: moved and sized by the person, closed, and
// found where it was left at the next start; a start without a kept layout takes the screen's working area.
#include "app/window/ProgramWindow.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/ProgramTestFolders.h"
#include "files/settings/PrimarySettings.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/Screen.h"
#include "testsupport/TempFolder.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/PRIMARY.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;
namespace screen = platform::desktop::testing;

class KeptWindowPlaces : public ::testing::Test {
protected:
    void TearDown() override {
        if (SHELL::MainWindow()) EndProgramWindow(err);
    }
    bool start() {
        // The tip of the day a new user gets at the start is closed by its close box.
        platform::desktop::whenIdle([] {
            if (platform::ui::Form* waiting = platform::ui::activeForm(); waiting && waiting->isModal())
                platform::ui::NativeInput::closeBox(*waiting);
        });
        return OpenProgramWindow({model_.string()});
    }
    void SetUp() override {
        fs::create_directories(folder_.path() / "models");
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx", model_, fs::copy_options::overwrite_existing);
        // The program's menus, so that the person can choose "Save Window Positions On Exit" in the Arrange menu.
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "data" / "Stravo4.tb", folder_.path() / "program" / "Stravo4.tb",
                      fs::copy_options::overwrite_existing);
    }
    ProgramTestFolders folder_{"stravo-window-places"};
    fs::path model_ = folder_.path() / "models" / "steam_line.svx";
    std::ostringstream err;
};

bool sameRect(const screen::ScreenRect& a, const screen::ScreenRect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
std::string text(const screen::ScreenRect& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.width) + "x" + std::to_string(r.height);
}

TEST_F(KeptWindowPlaces, TheMainWindowStartsWhereThePersonLeftItWhenPositionsAreSavedOnExit) {
    struct Case {
        const char* name;
        bool saveOnExit;
    };
    const Case cases[] = {{"saved on exit", true}, {"not saved on exit", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(start());
        MDI_Form* main = SHELL::MainWindow();
        ASSERT_NE(main, nullptr);
        const screen::ScreenRect first = screen::screenRectOf(*main);
        ASSERT_GT(first.width, 0);
        const bool checked = PRIMARY::IsToolChecked(IOFILES::kSaveWindowPositionsTool) != 0;
        if (checked != c.saveOnExit) screen::chooseMenuEntry(*main, IOFILES::kSaveWindowPositionsTool);
        ASSERT_EQ(PRIMARY::IsToolChecked(IOFILES::kSaveWindowPositionsTool) != 0, c.saveOnExit);

        // The person drags the frame to another place and another size.
        const screen::ScreenRect moved{first.x + 90, first.y + 60, first.width - 300, first.height - 200};
        screen::placeWindowOf(*main, moved.x, moved.y, moved.width, moved.height);
        const screen::ScreenRect left = screen::screenRectOf(*main);
        ASSERT_TRUE(sameRect(left, moved)) << text(left);
        // The form knows where its window stands: what the settings file keeps.
        const int pixel = platform::ui::screen().twipsPerPixelX();
        EXPECT_EQ(main->left(), moved.x * pixel);
        EXPECT_EQ(main->top(), moved.y * pixel);
        screen::keepForReview(screen::screenPictureOf(*main), std::string("main-window-moved-") + (c.saveOnExit ? "saved" : "unsaved"));
        EndProgramWindow(err);
        ASSERT_EQ(SHELL::MainWindow(), nullptr);

        ASSERT_TRUE(start());
        main = SHELL::MainWindow();
        ASSERT_NE(main, nullptr);
        const screen::ScreenRect again = screen::screenRectOf(*main);
        EXPECT_EQ(PRIMARY::IsToolChecked(IOFILES::kSaveWindowPositionsTool) != 0, c.saveOnExit) << "the choice is kept too";
        // Unsaved, the window stands where the settings file had it before (the first case's place), not where it
        // was left.
        const screen::ScreenRect expected = c.saveOnExit ? moved : first;
        EXPECT_TRUE(sameRect(again, expected)) << text(again) << " instead of " << text(expected);
        screen::keepForReview(screen::screenPictureOf(*main), std::string("main-window-restarted-") + (c.saveOnExit ? "saved" : "unsaved"));
        EndProgramWindow(err);
    }
}

}  // namespace
}  // namespace StartUp
