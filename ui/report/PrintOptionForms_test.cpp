// The print option dialog's layout, page count, icon and window rules, and the print format dialog's exclusive
// internal-results sections and its export.
#include "ui/report/PrintOptionForms.h"

#include <gtest/gtest.h>

#include "files/Model.h"
#include "files/settings/PrinterFont.h"
#include "files/settings/SettingsState.h"
#include "platform/ui/TestScript.h"
#include "ui/filedialogs/FileDialogs.h"
#include "ui/report/PrintTestSupport.h"
#include "ui/report/PrinterForm.h"

namespace printoptionstest {

using platform::ui::vbChecked;

// Drives the real dialogs as a user would, through scripted clicks and typing, and compares what
// they show with what they store. For the print options dialog the results are read from the
// controls, from the setup PrinterMod keeps per window, and from the options of the loaded printer
// form. Those last two outlive a dialog, so they are cleared around each test. The print format
// dialog is built inside its own tests on a fake window that records sections, choices and
// exports, while scoped links put fakes in place of the font and file-saving services. File and
// font dialogs are answered by a script set up before the click that opens them.
class PrintOptionsTest : public ::testing::Test {
protected:
    void SetUp() override { PrinterMod::ResetWindowSetups(); }
    void TearDown() override {
        // The tests read the job through LoadPrinterForm after the click, so the loaded form keeps
        // its options between calls; unloading it keeps one test's job out of the next.
        PrinterMod::UnloadPrinterForm();
        PrinterMod::ResetWindowSetups();
    }
    // The dialog prepared for a mode and shown to the user (without blocking).
    void open(int16_t window, int16_t mode) {
        // Prepare takes a mode but no window, so the active window has to be in the surroundings
        // before it runs.
        around.active = window;
        dialog.Prepare(mode);
        dialog.Show();
    }
    // Declaration order matters: the link holds the address of the surroundings, and members are
    // destroyed in reverse, so the dialog goes first, then the link, then what it points to.
    printtest::FakeSurroundings around;
    Link<PrinterMod::PrintSurroundings>::Scoped link{&around};
    PrintSpecialForm dialog{OpenModel()};
};

TEST_F(PrintOptionsTest, AStoredFitToThreePagesOpensOnMultiplePagesAndFitOnOneStoresOne) {
    // Stored before the dialog is prepared: a count of 3 selects OPT_Type[2], fills the box with
    // "3" and gives the label "x 3".
    PrinterMod::WindowSetup(PrinterMod::kWorkspace).FitToPage = 3;
    open(PrinterMod::kWorkspace, 0);
    EXPECT_TRUE(dialog.OPT_Type[2].value());
    EXPECT_EQ(dialog.CMB_Pages.text(), "3");
    EXPECT_EQ(dialog.LBL_Pages.caption(), "x 3");
    EXPECT_TRUE(dialog.CMB_Pages.enabled());
    dialog.OPT_Type[1].user().click();
    EXPECT_FALSE(dialog.CMB_Pages.enabled());
    // Fitting on one page turns off the page count but leaves the centring-style choice
    // CHK_Horizontal usable.
    EXPECT_TRUE(dialog.CHK_Horizontal.enabled());
    dialog.BTN_Print.user().click();
    EXPECT_FALSE(dialog.Cancelled);
    // In the window setup FitToPage is a page count, here down from 3 to 1; in the job the same
    // name is a yes/no and the count is in FitPages.
    EXPECT_EQ(PrinterMod::WindowSetup(PrinterMod::kWorkspace).FitToPage, 1);
    const PrinterMod::PrintJobOptions& job = PrinterMod::LoadPrinterForm(OpenModel()).Options;
    EXPECT_TRUE(job.FitToPage);
    EXPECT_EQ(job.FitPages, 1);
    EXPECT_EQ(job.PrimaryWindow, PrinterMod::kWorkspace);
    EXPECT_FALSE(job.Preview);
}

TEST_F(PrintOptionsTest, TypedPageCountsBelowOneOrNotNumbersBecomeOne) {
    // Label and count part ways on bad input: "0" and "two" leave the label as "x " with no
    // number, yet 1 page is stored, whereas "7" gives "x 7" and 7.
    const struct {
        const char* typed;
        const char* label;
        int16_t pages;
    } cases[] = {{"0", "x ", 1}, {"two", "x ", 1}, {"2", "x 2", 2}, {"7", "x 7", 7}};
    for (const auto& c : cases) {
        open(PrinterMod::kWorkspace, 0);
        // The page count box is disabled under OPT_Type[1], and the previous pass may have stored
        // 1, so the multiple pages option is chosen before typing.
        dialog.OPT_Type[2].user().click();
        dialog.CMB_Pages.user().type(c.typed);
        EXPECT_EQ(dialog.LBL_Pages.caption(), c.label) << c.typed;
        dialog.BTN_Print.user().click();
        EXPECT_EQ(PrinterMod::LoadPrinterForm(OpenModel()).Options.FitPages, c.pages) << c.typed;
        EXPECT_EQ(PrinterMod::WindowSetup(PrinterMod::kWorkspace).FitToPage, c.pages) << c.typed;
    }
}

TEST_F(PrintOptionsTest, AllBlackAndWhiteForcesBlackAndWhiteIconsWhichTheNextOpeningShows) {
    open(PrinterMod::kVisualReport, 0);
    dialog.CHK_Monochrome.user().click();
    // One click on the monochrome box both moves the icon choice to option 1 and locks option 0,
    // so colour icons cannot be picked alongside it.
    EXPECT_TRUE(dialog.OPT_PrintIcons[1].value());
    EXPECT_FALSE(dialog.OPT_PrintIcons[0].enabled());
    dialog.BTN_Print.user().click();
    EXPECT_TRUE(PrinterMod::WindowSetup(PrinterMod::kVisualReport).PrintBWIcons);
    EXPECT_TRUE(PrinterMod::WindowSetup(PrinterMod::kVisualReport).AllBW);
    // A second dialog has none of the first one's control state, so its icon choice can come only
    // from the stored setup.
    PrintSpecialForm again{OpenModel()};
    again.Prepare(0);
    EXPECT_TRUE(again.OPT_PrintIcons[1].value());
}

TEST_F(PrintOptionsTest, TheGraphWindowChoosesOnlyItsOrientation) {
    open(PrinterMod::kGraphResults, 0);
    EXPECT_FALSE(dialog.BTN_PrintFormat.visible());
    EXPECT_FALSE(dialog.OPT_Type[1].enabled());
    EXPECT_FALSE(dialog.OPT_Type[2].enabled());
    EXPECT_FALSE(dialog.CHK_Monochrome.isEffectivelyEnabled());
    EXPECT_FALSE(dialog.CHK_Hidden.isEffectivelyEnabled());
    EXPECT_TRUE(dialog.OPT_Orient[1].isEffectivelyEnabled());
    dialog.OPT_Orient[1].user().click();
    dialog.BTN_Print.user().click();
    // Printing carries the orientation to two places, the window's setup and the printer control
    // of the loaded form.
    EXPECT_EQ(PrinterMod::WindowSetup(PrinterMod::kGraphResults).Orientation, 1);
    EXPECT_EQ(PrinterMod::LoadPrinterForm(OpenModel()).vsPrinter.Orientation(), 1);
    // The Output window offers its content choice.
    PrintSpecialForm output{OpenModel()};
    // The surroundings are shared with the first dialog, so the active window is switched only
    // once the graph checks are done.
    around.active = PrinterMod::kOutput;
    output.Prepare(0);
    EXPECT_TRUE(output.BTN_PrintFormat.visible());
}

TEST_F(PrintOptionsTest, CopyingTheVisualReportCannotBeLimitedToTheSelection) {
    open(PrinterMod::kVisualReport, 1);
    EXPECT_EQ(dialog.caption(), "Copy Graphic");
    EXPECT_FALSE(dialog.CHK_Selected.enabled());
    // The box must not merely be disabled: were it still checked, the copy would count as limited
    // to the selection.
    EXPECT_NE(dialog.CHK_Selected.value(), vbChecked);
    EXPECT_EQ(dialog.BTN_Print.caption(), "OK");
    PrintSpecialForm workspace{OpenModel()};
    // The same mode on another window shows that the limit comes from the visual report and not
    // from copying.
    around.active = PrinterMod::kWorkspace;
    workspace.Prepare(1);
    EXPECT_TRUE(workspace.CHK_Selected.enabled());
    EXPECT_EQ(workspace.CHK_Selected.value(), vbChecked);
    EXPECT_EQ(workspace.CHK_Selected.caption(), "Only Copy &Selected Pipes and Junctions");
}

// The Output window's sections for the print format dialog, with what it stores.
class FakeFormatWindow : public PrintFormatWindow {
public:
    FakeFormatWindow() {
        // The first argument is the section kind, and indexes count from 0 within a kind:
        // section(1, 1) is "Internal Pipe Results" and section(1, 2) is "All Internal Pipe
        // Results", matching entries 1 and 2 of LST_Pipes.
        window.addList(0, "General", {"a"});
        window.addGrid(1, "Pipes", {{"P", "Q"}, {"1", "2"}});
        window.addGrid(1, "Internal Pipe Results", {{"P", "Q"}, {"1", "2"}});
        window.addGrid(1, "All Internal Pipe Results", {{"P", "Q"}, {"1", "2"}});
    }
    bool IsOutput() const override { return true; }
    PrintSectionWindow& Sections() override { return window; }
    void SetSectionUse(int16_t kind, int index, bool use) override { window.section(kind, index).use = use; }
    bool PrintSectionNewPage() const override { return newPage; }
    bool PrintIgnoreEmpty() const override { return ignoreEmpty; }
    bool PrintModelDataExtra() const override { return false; }
    // The third choice is not kept; PrintModelDataExtra answers false whatever is passed here.
    void SetChoices(bool n, bool i, bool) override { newPage = n, ignoreEmpty = i; }
    bool ExportToFile(const std::string& path, const std::string& separator, const std::string& quote) override {
        // Nothing is written to disk; path, separator and quote are joined with bars so that one
        // string comparison covers all three.
        exports.push_back(path + "|" + separator + "|" + quote);
        return true;
    }
    printtest::FakeTableWindow window;
    bool newPage = false, ignoreEmpty = true;
    std::vector<std::string> exports;
};

TEST_F(PrintOptionsTest, ChoosingOneInternalResultsSectionClearsTheOther) {
    FakeFormatWindow target;
    PrintFormatForm format(OpenModel(), target);
    format.Show();
    ASSERT_EQ(format.LST_Pipes.listCount(), 3);
    // Filling the list leaves both internal results entries selected; the exclusion takes effect
    // when the user chooses one.
    EXPECT_TRUE(format.LST_Pipes.selected(1));
    EXPECT_TRUE(format.LST_Pipes.selected(2));
    // Entry 2 is cleared first so that the user's choice turns it on, which in turn clears entry
    // 1.
    format.LST_Pipes.setSelected(2, false);
    format.LST_Pipes.user().choose(2);  // the internal results of every pipe
    EXPECT_TRUE(format.LST_Pipes.selected(2));
    EXPECT_FALSE(format.LST_Pipes.selected(1));
    format.LST_Pipes.user().choose(1);
    EXPECT_TRUE(format.LST_Pipes.selected(1));
    EXPECT_FALSE(format.LST_Pipes.selected(2));
    format.CHK_NewPage.user().click();
    format.BTN_OK.user().click();
    EXPECT_TRUE(target.newPage);
    // The sections' use follows the final selection, so the last entry chosen wins.
    EXPECT_TRUE(target.window.section(1, 1).use);
    EXPECT_FALSE(target.window.section(1, 2).use);
}

TEST_F(PrintOptionsTest, CancellingTheExportFileDialogKeepsTheFormatDialogOpen) {
    FakeFormatWindow target;
    PrintFormatForm format(OpenModel(), target);
    // The form sets itself up for FormatType on load, so the type is assigned before Show.
    format.FormatType = 1;
    format.Show();
    EXPECT_EQ(format.caption(), "Export Output");
    EXPECT_TRUE(format.FRM_Format.visible());
    EXPECT_FALSE(format.FRA_Font.visible());
    platform::ui::TestScript script;
    script.expectFileDialog("Export Output As").cancel();
    format.BTN_OK.user().click();
    // A cancelled file dialog leaves the form up with nothing exported, so the second attempt
    // below can go on with the same form.
    EXPECT_TRUE(format.visible());
    EXPECT_TRUE(target.exports.empty());
    script.expectFileDialog("Export Output As").choose("/tmp/never-written.txt");
    // Option 3 yields a tab as separator and the quotes box a double quote, which gives the
    // recorded text path, tab, quote.
    format.OPT_Format[3].user().click();
    format.CHK_Quotes.user().click();
    format.BTN_OK.user().click();
    EXPECT_FALSE(format.visible());
    EXPECT_EQ(target.exports, (std::vector<std::string>{"/tmp/never-written.txt|\t|\""}));
}

// The printer layer as the program connects it: the font it applies is the one the settings keep.
class FontKeepingPrintWindow : public PrintWindowLink {
public:
    PrintWindowOptions options;
    void LoadPrintWindow() override {}
    void UnloadPrintWindow() override {}
    PrintWindowOptions& Options() override { return options; }
    void SetMainActivePrimaryWindow(PrimaryWindow) override {}
    void SetPrintPrimaryWindow(PrimaryWindow) override {}
    PictureWindowPrintSettings PictureWindowSettings(PrimaryWindow) override { return {}; }
    void SetExport(const std::string&, int16_t) override {}
    void SetPdfProperties() override {}
    void PrintPrimaryWindow(bool) override {}
    platform::ui::Font PrinterFont() override {
        // The settings hold bold and italic as integers, and any nonzero value reads as true, so
        // the -1 written by ApplyPrinterFont comes back as set.
        return platform::ui::Font{IOFILES::SettingsState().PrinterFontName, IOFILES::SettingsState().PrinterFontSize, IOFILES::SettingsState().PrinterFontBold != 0,
                                  IOFILES::SettingsState().PrinterFontItalic != 0};
    }
    void ApplyPrinterFont(const platform::ui::Font& font) override {
        IOFILES::SettingsState().PrinterFontName = font.name;
        IOFILES::SettingsState().PrinterFontSize = static_cast<float>(font.size);
        IOFILES::SettingsState().PrinterFontBold = font.bold ? -1 : 0;
        IOFILES::SettingsState().PrinterFontItalic = font.italic ? -1 : 0;
    }
};

TEST_F(PrintOptionsTest, TheFontsButtonChangesThePrinterFontAndItsLabelUnlessCancelled) {
    // The settings are shared by the whole test program, so the font is saved here and put back at
    // the end.
    const std::string savedName = IOFILES::SettingsState().PrinterFontName;
    const float savedSize = IOFILES::SettingsState().PrinterFontSize;
    const int16_t savedBold = IOFILES::SettingsState().PrinterFontBold, savedItalic = IOFILES::SettingsState().PrinterFontItalic;
    IOFILES::SettingsState().PrinterFontName = "Courier New", IOFILES::SettingsState().PrinterFontSize = 9, IOFILES::SettingsState().PrinterFontBold = 0, IOFILES::SettingsState().PrinterFontItalic = 0;
    FontKeepingPrintWindow printWindow;
    Link<PrintWindowLink>::Scoped printLink{&printWindow};
    FakeFormatWindow target;
    PrintFormatForm format(OpenModel(), target);
    format.Show();
    EXPECT_TRUE(format.FRA_Font.visible());
    EXPECT_EQ(format.LBL_Font.caption(), "Courier New 9 pt.");
    platform::ui::TestScript script;
    // The fractional size shows the label's rounding: 10.6 is stored as a float and displayed as
    // "11 pt.", with the bold and italic words appended.
    script.expectFontDialog().choose(platform::ui::Font{"Consolas", 10.6, true, true});
    format.BTN_Font.user().click();
    EXPECT_EQ(format.LBL_Font.caption(), "Consolas 11 pt., Bold, Italic");
    // Cancelling must leave the font from the previous choice, not return to Courier New.
    script.expectFontDialog().cancel();
    format.BTN_Font.user().click();
    EXPECT_EQ(format.LBL_Font.caption(), "Consolas 11 pt., Bold, Italic");
    EXPECT_TRUE(format.visible());
    IOFILES::SettingsState().PrinterFontName = savedName, IOFILES::SettingsState().PrinterFontSize = savedSize;
    IOFILES::SettingsState().PrinterFontBold = savedBold, IOFILES::SettingsState().PrinterFontItalic = savedItalic;
}

// Records the paths it is asked to save to and reports success without touching the disk; the
// window argument is ignored.
class RecordingWindowTexts : public WindowTextFiles {
public:
    PrimaryWindow ActiveWindow() override { return PrimaryWindow::Output; }
    bool SaveWindowTextToFile(const std::string& path, PrimaryWindow) override {
        saved.push_back(path);
        return true;
    }
    std::vector<std::string> saved;
};

TEST_F(PrintOptionsTest, SavingStoresTheChoicesThenWritesToTheLastFileOrToOneChosen) {
    RecordingWindowTexts texts;
    Link<WindowTextFiles>::Scoped textsLink{&texts};
    const std::string savedPath = DIALOG::FileDialogsState().OutputFilePath;
    // Mode 2 saves to this path without asking, while mode 3 takes the one picked in the file
    // dialog.
    DIALOG::FileDialogsState().OutputFilePath = "/tmp/last-output.dat";
    for (const int16_t mode : {2, 3}) {
        // A new target each pass starts with fresh sections, so the cleared use checked below
        // comes from this pass's OK click.
        FakeFormatWindow target;
        PrintFormatForm format(OpenModel(), target);
        format.FormatType = mode;
        format.Show();
        EXPECT_EQ(format.caption(), "Save Output");
        EXPECT_FALSE(format.FRA_Font.visible());
        EXPECT_FALSE(format.FRA_Format.visible());
        EXPECT_FALSE(format.FRM_Format.visible());
        platform::ui::TestScript script;
        if (mode == 3) script.expectFileDialog("Save Output As").choose("/tmp/chosen-output.dat");
        format.LST_General.setSelected(0, false);
        format.BTN_OK.user().click();
        EXPECT_FALSE(target.window.section(0, 0).use);
        EXPECT_FALSE(format.visible());
    }
    // The recorder lives outside the loop, so the list shows one save per mode, in order.
    EXPECT_EQ(texts.saved, (std::vector<std::string>{"/tmp/last-output.dat", "/tmp/chosen-output.dat"}));
    DIALOG::FileDialogsState().OutputFilePath = savedPath;
}

}  // namespace printoptionstest
