// The spreadsheet change import's windows: the main window's file dialog and the change log.
#include "ui/shell/ChangeImportWindows.h"

#include <gtest/gtest.h>

#include "platform/ui/TestScript.h"
#include "ui/common/InfoForm.h"
#include "ui/shell/ShellTestFixture.h"

namespace shell_test {
namespace {

// Runs the import's windows against a main window, with a script answering dialogs in the user's
// place. The dialog tests give the script its answer before the call that opens the dialog, then
// check what came back or was displayed. The status test needs no answer and reads the panel
// directly.
class ChangeImport : public ShellFixture {
protected:
    // The main window must exist before the tests run: without it ShowOpenDialog returns
    // kDialogCancelled at once and StatusText writes nothing.
    void SetUp() override {
        ShellFixture::SetUp();
        SHELL::CreateMainWindow().Show();
    }
    SHELL::ChangeImportWindows windows{OpenModel()};
    platform::ui::TestScript script;
};

TEST_F(ChangeImport, TheFileDialogGivesTheChosenFileOrSaysCancelled) {
    std::string file, error;
    script.expectFileDialog("Excel Object Changes").cancel();
    EXPECT_EQ(windows.ShowOpenDialog("Excel Object Changes", "All (*.*)|*.*", ".xls", "*.xlsx", 0, file, error),
              COMPDATA::kDialogCancelled);
    // A cancel leaves the caller's file name as it was, here empty.
    EXPECT_TRUE(file.empty());
    script.expectFileDialog("Excel Object Changes").choose((workFolder() / "changes.xlsx").string());
    EXPECT_EQ(windows.ShowOpenDialog("Excel Object Changes", "All (*.*)|*.*", ".xls", "*.xlsx", 0, file, error), 0);
    EXPECT_EQ(file, (workFolder() / "changes.xlsx").string());
}

TEST_F(ChangeImport, TheLogShowsItsLinesUnderItsCaption) {
    std::vector<std::string> shown;
    std::string caption;
    script.onModal<InfoForm>([&](InfoForm& info) {
        caption = info.caption();
        for (int i = 0; i < info.LST_Info.listCount(); ++i) shown.push_back(info.LST_Info.list(i));
        // Closes the modal window so that ShowInformation can return.
        info.BTN_Close.user().click();
    });
    // The empty second entry must keep a row of its own, so three rows are expected.
    windows.ShowInformation("Object Change Log", {"The following change was made.", "", "P1 Length 10 -> 20"});
    EXPECT_EQ(caption, "Object Change Log");
    EXPECT_EQ(shown, (std::vector<std::string>{"The following change was made.", "", "P1 Length 10 -> 20"}));
}

TEST_F(ChangeImport, StatusTextStandsInTheScenarioPanel) {
    windows.StatusText("Opening the Excel File.");
    EXPECT_EQ(SHELL::MainWindow()->SBR_StatusBar.panel(9).text, "Opening the Excel File.");
}

}  // namespace
}  // namespace shell_test
