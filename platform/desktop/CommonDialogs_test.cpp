// The toolkit's dialogs behind the forms' common dialogs: the person's Cancel is the headless Cancel (the flag, or
// the cancel error when the form asked for it), OK gives the chosen file; a pop-up menu gives the chosen tool.
#include "platform/desktop/CommonDialogs.h"

#include <gtest/gtest.h>

#include <wx/timer.h>
#include <wx/uiaction.h>
#include <wx/wx.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "platform/desktop/Desktop.h"
#include "platform/desktop/testing/DesktopTesting.h"
#include "platform/ui/CommandBar.h"
#include "platform/ui/CommonDialog.h"
#include "platform/ui/Form.h"
#include "testsupport/TempFolder.h"

namespace platform::desktop {
namespace {

// Presses keys on the toolkit's dialog a while after it was asked for. The toolkit's dialogs are no windows of ours
// to find, and without a window manager (Xvfb) nothing gives them the focus: xdotool focuses the visible window that
// is none of the test's forms and presses the keys there, as a person's keyboard would.
void soonPress(const std::string& keys) {
    // On a loaded machine the dialog may stand only later: the timer looks again, from the loop that maps it.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto* timer = new wxTimer;
    timer->Bind(wxEVT_TIMER, [timer, keys, giveUp](wxTimerEvent&) {
        constexpr int kNoDialogYet = 3;
        const std::string command =
            "for w in $(xdotool search --onlyvisible --name '.+'); do case \"$(xdotool getwindowname $w)\" in "
            "Owner|Menus|Kinds|stravo-test) ;; *) xdotool windowfocus --sync $w key --delay 80 " + keys + "; exit 0;; esac; done; "
            "exit " + std::to_string(kNoDialogYet);
        const int status = std::system(command.c_str());
        if (WIFEXITED(status) && WEXITSTATUS(status) == kNoDialogYet && std::chrono::steady_clock::now() < giveUp) {
            timer->StartOnce(250);
            return;
        }
        wxTheApp->CallAfter([timer] { delete timer; });
        EXPECT_EQ(status, 0);
    });
    timer->StartOnce(1200);
}

class Owner : public ui::Form {
public:
    Owner() : Form("Owner", "Owner") { Move(0, 0, 4000, 3000); }
    ui::CommonDialog CDL_Files{this, "CDL_Files"};
};

TEST(CommonDialogs, ThePersonsCancelInEachToolkitDialogIsTheHeadlessCancel) {
    struct Case {
        const char* name;
        std::function<bool(ui::CommonDialog&)> show;
    };
    const Case cases[] = {
        {"open", [](ui::CommonDialog& d) { return d.ShowOpen(); }},
        {"save", [](ui::CommonDialog& d) { return d.ShowSave(); }},
        {"colour", [](ui::CommonDialog& d) { return d.ShowColor(); }},
        {"font", [](ui::CommonDialog& d) { return d.ShowFont(); }},
    };
    for (const Case& c : cases)
        for (const bool cancelError : {false, true}) {
            Owner owner;
            owner.Show();
            testing::settleScreen();
            ui::CommonDialog& dialog = owner.CDL_Files;
            dialog.Filter = "Models (*.svx)|*.svx|All files (*.*)|*.*";
            dialog.FileName = "kept.svx";
            dialog.Color = 0x123456;
            dialog.CancelError = cancelError;
            soonPress("Escape");
            if (cancelError) {
                try {
                    c.show(dialog);
                    ADD_FAILURE() << c.name << ": no cancel error";
                } catch (const ui::CommonDialogError& error) {
                    EXPECT_EQ(error.number(), ui::cdlCancel) << c.name;
                }
            } else {
                EXPECT_FALSE(c.show(dialog)) << c.name;
            }
            EXPECT_EQ(dialog.FileName, "kept.svx") << c.name;
            EXPECT_EQ(dialog.Color, 0x123456) << c.name;
            owner.Unload();
            testing::settleScreen();
        }
}

TEST(CommonDialogs, ASaveDialogConfirmedWithEnterGivesTheFileInTheFolderItOpenedIn) {
    testsupport::TempFolder folder("stravo-dialogs");
    Owner owner;
    owner.Show();
    testing::settleScreen();
    ui::CommonDialog& dialog = owner.CDL_Files;
    dialog.Filter = "Models (*.svx)|*.svx";
    dialog.InitDir = folder.path().string();
    dialog.FileName = "network.svx";
    soonPress("Return");
    ASSERT_TRUE(dialog.ShowSave());
    EXPECT_EQ(std::filesystem::path(dialog.FileName), folder.path() / "network.svx");
    EXPECT_EQ(dialog.FileTitle, "network.svx");
    EXPECT_EQ(dialog.FilterIndex, 1);
    owner.Unload();
    testing::settleScreen();
}

// A name typed over the proposed one replaces all of it, extension included, as in the forms' own dialogs: the
// toolkit selected the name without its extension, and "out.txt" typed over "steam_line.dat" saved out.txt.dat. A
// plain name typed gets the filter's extension.
TEST(CommonDialogs, ANameTypedOverTheProposedOneReplacesItWhole) {
    struct Case {
        const char* keys;
        const char* saved;
    };
    const Case cases[] = {{"o u t period t x t Return", "out.txt"}, {"o u t Return", "out.dat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        testsupport::TempFolder folder("stravo-typed-name");
        Owner owner;
        owner.Show();
        testing::settleScreen();
        ui::CommonDialog& dialog = owner.CDL_Files;
        dialog.Filter = "Output (*.dat)|*.dat";
        dialog.InitDir = folder.path().string();
        dialog.FileName = "steam_line.dat";
        soonPress(c.keys);
        ASSERT_TRUE(dialog.ShowSave());
        EXPECT_EQ(std::filesystem::path(dialog.FileName), folder.path() / c.saved);
        owner.Unload();
        testing::settleScreen();
    }
}

// A proposed name with a wildcard ("*.svx" for a model not named yet) is a filter, as the forms' common dialog takes
// it: the name box starts empty with the pattern's filter chosen, and the name the person types is the file.
// Off until the keys reach the save chooser whole: the name is typed but its Enter is not taken, and the chooser waits.
TEST(CommonDialogs, DISABLED_AProposedPatternChoosesItsFilterAndLeavesTheNameBoxEmpty) {
    testsupport::TempFolder folder("stravo-pattern");
    Owner owner;
    owner.Show();
    testing::settleScreen();
    ui::CommonDialog& dialog = owner.CDL_Files;
    dialog.Filter = "All files (*.*)|*.*|Models (*.svx)|*.svx";
    dialog.FilterIndex = 1;
    dialog.InitDir = folder.path().string();
    dialog.FileName = "*.svx";
    soonPress("p l a n Return");
    ASSERT_TRUE(dialog.ShowSave());
    EXPECT_EQ(std::filesystem::path(dialog.FileName), folder.path() / "plan");
    EXPECT_EQ(dialog.FilterIndex, 2);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "*.svx"));
    owner.Unload();
    testing::settleScreen();
}

// The printer chooser: Escape cancels; a person who picks the file printer (the only one without a print server) and
// presses Enter prints, to the PDF file the chooser names in the current folder.
TEST(CommonDialogs, ThePrinterChooserGivesThePrinterToFileAndItsFileOrNothingWhenCancelled) {
    testsupport::TempFolder folder("stravo-printer-chooser");
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(folder.path());
    Owner owner;
    owner.Show();
    testing::settleScreen();
    CommonDialogs dialogs;
    ui::PrinterRequest request;
    request.copies = 2;
    soonPress("Escape");
    EXPECT_FALSE(dialogs.printer(request).has_value());
    soonPress("Down Return");
    const std::optional<ui::PrinterRequest> answer = dialogs.printer(request);
    ASSERT_TRUE(answer.has_value());
    EXPECT_FALSE(answer->deviceName.empty());
    EXPECT_EQ(std::filesystem::path(answer->outputFile).parent_path(), folder.path());
    EXPECT_EQ(std::filesystem::path(answer->outputFile).extension(), ".pdf");
    EXPECT_EQ(answer->copies, 2);
    EXPECT_TRUE(std::filesystem::is_empty(folder.path())) << "the chooser writes nothing itself";
    owner.Unload();
    testing::settleScreen();
    std::filesystem::current_path(previous);
}

// The toolkit's own checks failed while `step` ran, counted where the desktop would log them.
int toolkitAssertionsDuring(const std::function<void()>& step) {
    static int failed = 0;
    failed = 0;
    const wxAssertHandler_t previous = wxSetAssertHandler(
        [](const wxString&, int, const wxString&, const wxString&, const wxString&) { ++failed; });
    step();
    wxSetAssertHandler(previous);
    return failed;
}

// A form may ask for a filter its list does not hold (the second of a list of one): the dialog shows the first, as
// the forms' own dialogs do, and the toolkit is never asked for a filter it has not got.
TEST(CommonDialogs, AFilterIndexBeyondTheListShowsTheFirstFilter) {
    struct Case {
        const char* filter;
        int asked;
        int shown;
    };
    const Case cases[] = {
        {"PDF Files (*.pdf)|*.pdf", 2, 1},
        {"PDF Files (*.pdf)|*.pdf", 0, 1},
        {"Models (*.svx)|*.svx|All files (*.*)|*.*", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " asked " + std::to_string(c.asked));
        testsupport::TempFolder folder("stravo-filters");
        Owner owner;
        owner.Show();
        testing::settleScreen();
        ui::CommonDialog& dialog = owner.CDL_Files;
        dialog.Filter = c.filter;
        dialog.FilterIndex = c.asked;
        dialog.InitDir = folder.path().string();
        dialog.FileName = "plan.pdf";
        soonPress("Return");
        bool chosen = false;
        EXPECT_EQ(toolkitAssertionsDuring([&] { chosen = dialog.ShowSave(); }), 0);
        EXPECT_TRUE(chosen);
        EXPECT_EQ(dialog.FilterIndex, c.shown);
        owner.Unload();
        testing::settleScreen();
    }
}

class Menus : public ui::Form {
public:
    Menus() : Form("Menus", "Menus") {
        Move(0, 0, 6000, 4000);
        Bar.addBand("Popup", ui::ddBTPopup);
        Bar.addTool(11, "&Copy");
        Bar.addTool(12, "&Paste");
        Bar.addTool(13, "&Delete");
        for (int id : {11, 12, 13}) Bar.addToolToBand("Popup", id);
        Bar.setToolEnabled(12, false);
        Bar.on(ui::Event::Click, [this](ui::EventArgs& e) { clicked.push_back(e.item); });
    }
    ui::CommandBar Bar{this, "Bar"};
    std::vector<int> clicked;
};

TEST(CommonDialogs, TheToolkitsPatternsIgnoreCaseAndAllFilesListsEveryFile) {
    EXPECT_EQ(toolkitFilter("Model Files (*.svx)|*.svx|All Files (*.*)|*.*"),
              "Model Files (*.svx)|*.[sS][vV][xX]|All Files (*.*)|*");
    EXPECT_EQ(toolkitFilter("Pictures (*.bmp;*.emf)|*.bmp;*.emf"), "Pictures (*.bmp;*.emf)|*.[bB][mM][pP];*.[eE][mM][fF]");
    EXPECT_EQ(toolkitFilter("Data (*.d2)|*.d2"), "Data (*.d2)|*.[dD]2");
}

TEST(CommonDialogs, APopupMenuGivesTheEntryThePersonChoseAndNothingWhenClosed) {
    struct Case {
        const char* name;
        std::string keys;
        int chosen;
    };
    // The disabled entry is passed over by the keys, as on any menu.
    const Case cases[] = {
        {"first entry", "Down Return", 11},
        {"past the disabled one", "Down Down Return", 13},
        {"closed", "Escape", 0},
    };
    for (const Case& c : cases) {
        Menus form;
        form.Show();
        testing::settleScreen();
        // The menu opens at the pointer.
        const testing::ScreenRect window = testing::screenRectOf(form);
        wxUIActionSimulator person;
        person.MouseMove(window.centerX(), window.centerY());
        testing::settleScreen();
        // The open menu holds the keyboard: the display server's keys reach it wherever the focus was.
        testing::whenPopupMenuShows([keys = c.keys] {
            EXPECT_EQ(std::system(("xdotool key --delay 80 " + keys).c_str()), 0);
        });
        EXPECT_EQ(form.Bar.PopupMenu("Popup", 0, 0), c.chosen) << c.name;
        EXPECT_EQ(form.clicked, c.chosen ? std::vector<int>{c.chosen} : std::vector<int>{}) << c.name;
        form.Unload();
        testing::settleScreen();
    }
}

}  // namespace
}  // namespace platform::desktop
