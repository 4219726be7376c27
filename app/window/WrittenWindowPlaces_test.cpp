// The main window's place and size kept in the settings file: moved and sized by the person, saved, closed, and
// found where it was saved at the next start.
#include "app/window/ProgramWindow.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/ProgramTestFolders.h"
#include "app/window/ProgramWindowTesting.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/Form.h"
#include "platform/ui/NativeInput.h"
#include "platform/ui/Screen.h"
#include "testsupport/TempFolder.h"
#include "ui/shell/MDIForm.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;
namespace screen = platform::desktop::testing;

class WrittenWindowPlaces : public ::testing::Test {
protected:
    void TearDown() override {
        if (SHELL::MainWindow()) EndProgramWindow(OpenModel(), err);
    }
    bool start() {
        closeTheTipOfTheDayWhenItShows();
        return OpenProgramWindow(OpenModel(), {model_.string()});
    }
    void SetUp() override {
        fs::create_directories(folder_.path() / "models");
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx", model_, fs::copy_options::overwrite_existing);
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

TEST_F(WrittenWindowPlaces, TheMainWindowStartsWhereItsPlaceWasLastSaved) {
    struct Case {
        const char* name;
        bool saveNow;
    };
    // Saved with "Save Current Window Positions Now", then moved again without saving: the second start after that
    // finds the window where it was saved, not where it was left.
    const Case cases[] = {{"saved", true}, {"moved without saving", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(start());
        MDI_Form* main = SHELL::MainWindow();
        ASSERT_NE(main, nullptr);
        const screen::ScreenRect first = screen::screenRectOf(*main);
        ASSERT_GT(first.width, 0);

        // The person drags the frame to another place and another size.
        const screen::ScreenRect moved{first.x + 90, first.y + 60, first.width - 300, first.height - 200};
        screen::placeWindowOf(*main, moved.x, moved.y, moved.width, moved.height);
        const screen::ScreenRect left = screen::screenRectOf(*main);
        ASSERT_TRUE(sameRect(left, moved)) << text(left);
        // The form knows where its window stands: what the settings file keeps.
        const int pixel = platform::ui::screen().twipsPerPixelX();
        EXPECT_EQ(main->left(), moved.x * pixel);
        EXPECT_EQ(main->top(), moved.y * pixel);
        if (c.saveNow) {
            std::string told;
            screen::whenMessageBoxShows([&told](const std::string& message) {
                told = message;
                screen::pressMessageBoxButton("OK");
            });
            main->MNU_ArrangeSavePositionsNow();
            EXPECT_EQ(told, "Primary windows position were saved.");
        }
        screen::keepForReview(screen::screenPictureOf(*main), std::string("main-window-moved-") + (c.saveNow ? "saved" : "unsaved"));
        EndProgramWindow(OpenModel(), err);
        ASSERT_EQ(SHELL::MainWindow(), nullptr);

        ASSERT_TRUE(start());
        main = SHELL::MainWindow();
        ASSERT_NE(main, nullptr);
        const screen::ScreenRect again = screen::screenRectOf(*main);
        const screen::ScreenRect expected = c.saveNow ? moved : first;
        EXPECT_TRUE(sameRect(again, expected)) << text(again) << " instead of " << text(expected);
        screen::keepForReview(screen::screenPictureOf(*main), std::string("main-window-restarted-") + (c.saveNow ? "saved" : "unsaved"));
        // Back where the program puts a window of its own, for whatever runs after in this process.
        screen::placeWindowOf(*main, first.x, first.y, first.width, first.height);
        EndProgramWindow(OpenModel(), err);
    }
}

}  // namespace
}  // namespace StartUp
