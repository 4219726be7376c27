/*
 * Drives a real main window with a small handmade command bar and a command table that records
 * tool ids instead of running them. The fixture creates the window, adds the tools and puts the
 * recorder in place; a test then calls Show or Load, which ends the initializing state in which
 * combo changes are ignored. Input comes through the simulated user of a control or by calling a
 * handler directly, and the tests read the outcome from the window's fields, its tools and the
 * recorder. Settings and shell state are shared by the whole program, so some tests put back what
 * they changed.
 */
#include "ui/shell/MDIForm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "files/settings/PrimarySettings.h"
#include "files/settings/SettingsState.h"
#include "foundation/ModelDocument.h"
#include "ui/shell/ShellTestFixture.h"
#include "files/Model.h"

namespace shell_test {
namespace {

using ::testing::ElementsAre;

// Stands in for the command table. It keeps the ids in the order they arrive, so a test can check
// both which command ran and that none did.
class RecordedCommands : public CommandTable {
public:
    void RunCommand(int32_t toolId) override { run.push_back(toolId); }
    std::vector<int32_t> run;
};

// A small layout: the File and Help menus, the five window bands, "Common", and the combos.
void addSmallLayout(platform::ui::CommandBar& bar, const std::string& version) {
    bar.addTool(1000, "&File", platform::ui::ToolKind::SubBand);
    bar.addTool(1001, "&New");
    bar.addTool(1101, "&Undo");
    bar.addTool(1305, "&Run Model");
    bar.addTool(1191, "Renumber Wizard");
    bar.addTool(2021, "Show All Tools");
    bar.addTool(1608, "Lock");
    // The tag is the version that load() compares. It is read only if the "MenuHelp" band below
    // exists too.
    bar.addTool(MainTools::kHelpAbout, "&About...").tag = version;
    // There is no Visual Report zoom combo in this layout, so setting up the combo of window 5
    // returns without doing anything.
    bar.addTool(MainTools::kWorkspaceZoomCombo, "Zoom", platform::ui::ToolKind::Combo);
    bar.addTool(MainTools::kModelDataShowCombo, "Show", platform::ui::ToolKind::Combo);
    bar.addTool(MainTools::kOutputShowCombo, "Show", platform::ui::ToolKind::Combo);
    // The five Show Data tools, 1240 to 1244, one for each entry of the Show lists.
    for (int32_t tool = MainTools::kShowDataFirst; tool <= MainTools::kShowDataFirst + 4; ++tool)
        bar.addTool(tool, "Show " + std::to_string(tool));
    // The order counts: "MenuFile" becomes band 0 and "MenuHelp" band 1, and a test below looks up
    // that index.
    bar.addBand("MenuFile").tools = {1001};
    bar.addBand("MenuHelp").tools = {MainTools::kHelpAbout};
    for (const char* band : {"Common", "Workspace", "ModelData", "Output", "GraphResults", "VisualReport", "Optimization"})
        bar.addBand(band);
    bar.addToolToBand("Workspace", MainTools::kWorkspaceZoomCombo);
    bar.addToolToBand("ModelData", MainTools::kModelDataShowCombo);
    bar.addToolToBand("Output", MainTools::kOutputShowCombo);
}

class MainWindow : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Fills the path list; tests below read entries 6 and 12 of it for the names of the layout
        // files.
        IOFILES::SetupGlobalPaths();
        main = &SHELL::CreateMainWindow();
        addSmallLayout(main->ABR_Main, "7");
        // Replaces the window's own table, so that a click is recorded and opens no dialog.
        main->Commands = &commands;
    }
    // Not an owner: the window belongs to the slot behind SHELL::CreateMainWindow.
    MDI_Form* main = nullptr;
    RecordedCommands commands;
};

// Two marks show whether the tools were updated after a command: MenuIndex goes from 0 to the
// active window 3, and the check on tool 1608 is cleared. For 1305, 1191 and 2021 both must stay
// as they were set.
TEST_F(MainWindow, EveryCommandButRunModelRenumberAndShowAllToolsBringsTheToolsUpToDate) {
    main->Show();
    const struct {
        int32_t tool;
        bool updates;
    } cases[] = {{1101, true}, {1001, true}, {4242, true}, {1305, false}, {1191, false}, {2021, false}};
    for (const auto& c : cases) {
        // The marks are set again for each case, as the one before may have changed them.
        main->PrimaryWindowActive = 3;
        main->MenuIndex = 0;
        main->ABR_Main.setChecked(1608, true);
        // The update of the case before may have hidden or disabled the tool in the Output window.
        if (main->ABR_Main.hasTool(c.tool)) {
            main->ABR_Main.setToolVisible(c.tool, true);
            main->ABR_Main.setToolEnabled(c.tool, true);
        }
        // Tool 4242 is not on the bar and cannot be clicked, so its id goes straight to the
        // handler. Its command must run and the tools must be updated all the same.
        if (main->ABR_Main.hasTool(c.tool)) main->ABR_Main.user().click(c.tool);
        else main->ABR_Main_Click(c.tool);
        EXPECT_EQ(commands.run.back(), c.tool);
        EXPECT_EQ(main->MenuIndex, c.updates ? 3 : 0) << c.tool;
        // An update clears this check, so the expected value is the opposite of updates.
        EXPECT_EQ(main->ABR_Main.tool(1608).checked, !c.updates) << c.tool;
    }
}

// A double-click on a panel of the status bar opens the dialog that completes its item; the readiness light opens
// nothing.
TEST_F(MainWindow, ADoubleClickedStatusPanelRunsTheCommandOfItsItem) {
    main->Show();
    const struct {
        int panel;
        int32_t tool;
    } cases[] = {{2, 1304}, {3, 1301}, {4, 1302}, {5, 1303}, {7, 1211}, {9, 1201}};
    for (const auto& c : cases) {
        // A hidden panel could not be double-clicked by a person, so its visibility is checked
        // first.
        ASSERT_TRUE(main->SBR_StatusBar.panel(c.panel).visible) << c.panel;
        // Cleared for each panel, so the comparison also fails if a second command runs.
        commands.run.clear();
        main->SBR_StatusBar.user().doubleClickPanel(c.panel);
        EXPECT_EQ(commands.run, std::vector<int32_t>{c.tool}) << "panel " << c.panel;
    }
    commands.run.clear();
    main->SBR_StatusBar.user().doubleClickPanel(1);
    EXPECT_TRUE(commands.run.empty());
}

TEST_F(MainWindow, MenusSetUpForAnotherWindowFollowTheActiveOneAndRememberTheirChoices) {
    main->Show();
    main->PrimaryWindowActive = 2;
    // MenuIndex is deliberately set to differ from the active window; opening a menu band has to
    // bring it to 2.
    main->MenuIndex = 1;
    main->ABR_Main.user().openBand("MenuFile");
    EXPECT_EQ(main->MenuIndex, 2);
    main->ABR_Main_MenuItemEnter(1651);
    EXPECT_EQ(main->AlignTarget, 1651);
    main->ABR_Main_MenuItemEnter(1952);
    EXPECT_EQ(main->HelpDocumentTool, 1952);
    // Tool 1101 belongs to neither group, so both remembered choices must survive it.
    main->ABR_Main_MenuItemEnter(1101);
    EXPECT_EQ(main->AlignTarget, 1651);
    EXPECT_EQ(main->HelpDocumentTool, 1952);
    // Opening the band resets the target from 1651 to 1650, and the lower-case name shows that
    // case does not matter.
    main->ABR_Main_BandOpen("align");
    EXPECT_EQ(main->AlignTarget, MainTools::kAlignPipesAndJunctions);
}

// The user's layout has version 6 and the window is designed for 7. As 6 < 7, loading must take
// the built-in file and delete the user's.
TEST_F(MainWindow, AnOlderUserLayoutIsReplacedByTheBuiltInOneAndDeleted) {
    const std::string userLayout = IOFILES::SettingsState().PathObjs[6].FileNameAndPath();
    const std::string builtIn = (programFolder() / IOFILES::SettingsState().PathObjs[12].FileName).string();
    {
        // Both layouts are written from bars of their own, so the main window's bar gets their
        // captions by loading and in no other way.
        platform::ui::Form holder("holder");
        platform::ui::CommandBar older(&holder, "older");
        addSmallLayout(older, "6");
        // The captions differ so that the test can tell which of the two files was loaded last.
        older.setCaption(1001, "&New (mine)");
        ASSERT_TRUE(older.saveLayout(userLayout));
        platform::ui::CommandBar design(&holder, "design");
        addSmallLayout(design, "7");
        design.setCaption(1001, "&New (built in)");
        ASSERT_TRUE(design.saveLayout(builtIn));
    }
    main->DesignLayoutVersion = 7;
    main->Load();
    EXPECT_EQ(main->ABR_Main.tool(1001).caption, "&New (built in)");
    EXPECT_FALSE(std::filesystem::exists(userLayout));
    // The flag is cleared at the very end of load(), so this shows that it ran through.
    EXPECT_FALSE(main->Initializing());
}

// With 7 against 7 the user's layout is not older, so it stays loaded and its file stays on disk.
TEST_F(MainWindow, AUserLayoutOfTheDesignVersionIsKept) {
    const std::string userLayout = IOFILES::SettingsState().PathObjs[6].FileNameAndPath();
    {
        platform::ui::Form holder("holder");
        platform::ui::CommandBar mine(&holder, "mine");
        addSmallLayout(mine, "7");
        mine.setCaption(1001, "&New (mine)");
        ASSERT_TRUE(mine.saveLayout(userLayout));
    }
    main->DesignLayoutVersion = 7;
    main->Load();
    EXPECT_EQ(main->ABR_Main.tool(1001).caption, "&New (mine)");
    EXPECT_TRUE(std::filesystem::exists(userLayout));
}

TEST_F(MainWindow, ComboChangesAreIgnoredWhileInitializingOrWhileTheProgramSetsTheCombo) {
    // Fills the lists first, so that the indexes used below exist.
    main->SetupAllToolbarCombos();
    main->ABR_Main.setComboIndex(MainTools::kOutputShowCombo, 2);
    // The handler is called directly while the window is still initializing, and it must return
    // before it notes the tool.
    main->ABR_Main_ComboSelChange(MainTools::kOutputShowCombo);
    EXPECT_TRUE(main->Initializing());
    EXPECT_EQ(main->LastComboCommandTool, 0);
    main->Show();
    // The program's own choice moves the list to entry 3, but it must not count as a command.
    main->SetToolComboIndex(MainTools::kOutputShowCombo, 3);
    EXPECT_EQ(main->LastComboCommandTool, 0);
    EXPECT_EQ(main->ABR_Main.tool(MainTools::kOutputShowCombo).listIndex, 3);
    // The same list changed by the simulated user passes both guards and is noted.
    main->ABR_Main.user().chooseCombo(MainTools::kOutputShowCombo, 2);
    EXPECT_EQ(main->LastComboCommandTool, MainTools::kOutputShowCombo);
    // The Show list lays its window out; the command of its tool (a click on the list) would choose its first entry.
    EXPECT_TRUE(commands.run.empty());
    EXPECT_EQ(main->ABR_Main.tool(MainTools::kOutputShowCombo).listIndex, 2);
    // The View > Show Data entries follow the choice.
    EXPECT_TRUE(main->ABR_Main.tool(MainTools::kShowDataFirst + 2).checked);
    // Only the tool of the chosen entry is checked: entry 2 checks 1242 and leaves 1243 clear.
    EXPECT_FALSE(main->ABR_Main.tool(MainTools::kShowDataFirst + 3).checked);
}

// View > Show Data chooses the entry of the Show list of the page in front as a person's choice would, so that the
// page is laid out anew; with no such page in front it leaves both lists as they are.
TEST_F(MainWindow, ShowDataChoosesTheEntryOfTheShowListOfThePageInFront) {
    main->SetupAllToolbarCombos();
    main->Show();
    const struct {
        int16_t window;
        int32_t combo;
    } pages[] = {{2, MainTools::kModelDataShowCombo}, {3, MainTools::kOutputShowCombo}};
    for (const auto& page : pages)
        for (int16_t entry : {1, 2, 3, 4, 0}) {
            main->PrimaryWindowActive = page.window;
            // Cleared before each choice, so a value from the previous step cannot pass for a new
            // one.
            main->LastComboCommandTool = 0;
            main->MNU_ViewShowData(entry);
            EXPECT_EQ(main->ABR_Main.tool(page.combo).listIndex, entry) << "window " << page.window;
            EXPECT_EQ(main->LastComboCommandTool, page.combo) << "window " << page.window << " entry " << entry;
            for (int16_t other = 0; other <= 4; ++other)
                EXPECT_EQ(main->ABR_Main.tool(MainTools::kShowDataFirst + other).checked, other == entry)
                    << "window " << page.window << " entry " << entry;
        }
    // The Workspace has no Show list, so nothing may be noted and both lists must stay at entry 0.
    main->PrimaryWindowActive = 1;
    main->LastComboCommandTool = 0;
    main->MNU_ViewShowData(2);
    EXPECT_EQ(main->LastComboCommandTool, 0);
    EXPECT_EQ(main->ABR_Main.tool(MainTools::kModelDataShowCombo).listIndex, 0);
    EXPECT_EQ(main->ABR_Main.tool(MainTools::kOutputShowCombo).listIndex, 0);
}

TEST_F(MainWindow, TheZoomComboShowsAPercentOfItsListOrAsACustomEntry) {
    // Loading fills the zoom list; SetToolbarText does nothing while the list is empty.
    main->Load();
    main->SetToolbarText(1, 63);
    // One reference is used for both zooms, so the checks see the tool as each call leaves it.
    const platform::ui::Tool& combo = main->ABR_Main.tool(MainTools::kWorkspaceZoomCombo);
    EXPECT_EQ(combo.list.back(), "(63%) Custom...");
    EXPECT_EQ(combo.text, "(63%) Custom...");
    // 75% is in the list at index 1. Choosing it must also remove the "(63%)" that the call before
    // wrote into the last entry.
    main->SetToolbarText(1, 75);
    EXPECT_EQ(combo.list.back(), "Custom...");
    EXPECT_EQ(combo.text, "75%");
    EXPECT_EQ(combo.listIndex, 1);
    // Showing a zoom must not run the zoom command, although the selected entry changed twice.
    EXPECT_TRUE(commands.run.empty());
}

TEST_F(MainWindow, ThePrimaryWindowsBandsFollowTheActiveWindow) {
    main->Load();
    platform::ui::Form output("OutputForm");
    // The index is the window code, so this plain form now stands for the Output window, code 3.
    PRIMARY::PrimaryWindowForms()[3] = &output;
    EXPECT_EQ(PRIMARY::GetPrimaryWindowForm(PrimaryWindow::Output), &output);
    // Code 1 has no form here and code 6 lies beyond the five windows; both must give null.
    EXPECT_EQ(PRIMARY::GetPrimaryWindowForm(1), nullptr);
    EXPECT_EQ(PRIMARY::GetPrimaryWindowForm(6), nullptr);
    PRIMARY::SetPrimaryWindow(3);
    EXPECT_EQ(main->PrimaryWindowActive, 3);
    EXPECT_EQ(main->MenuIndex, 3);
    for (const char* band : {"Workspace", "ModelData", "GraphResults", "VisualReport"})
        EXPECT_FALSE(main->ABR_Main.band(band).visible) << band;
    // "Common" and "Optimization" stay visible beside the band of the active window.
    for (const char* band : {"Output", "Common", "Optimization"}) EXPECT_TRUE(main->ABR_Main.band(band).visible) << band;
    // The same window again changes nothing.
    main->MenuIndex = 0;
    // MenuIndex was set to 0 just before and would be 3 again if the call had updated the menus.
    PRIMARY::SetPrimaryWindow(3);
    EXPECT_EQ(main->MenuIndex, 0);
}

TEST_F(MainWindow, ToolOperationsWorkByIdAndAnswerZeroForAToolThatIsNotThere) {
    // Flags are passed and returned as -1 for yes and 0 for no.
    PRIMARY::SetToolCheck(1101, -1);
    EXPECT_EQ(PRIMARY::IsToolChecked(1101), -1);
    PRIMARY::ToggleToolCheck(1101);
    EXPECT_EQ(PRIMARY::IsToolChecked(1101), 0);
    PRIMARY::SetToolEnabled(1101, 0);
    EXPECT_EQ(PRIMARY::IsToolEnabled(1101), 0);
    PRIMARY::SetToolCaption(1101, "&Redo Move");
    EXPECT_EQ(main->ABR_Main.tool(1101).caption, "&Redo Move");
    EXPECT_EQ(PRIMARY::GetToolTag(MainTools::kHelpAbout, "MenuHelp"), "7");
    PRIMARY::SetBandToolGroupStart("MenuFile", 1001, -1);
    EXPECT_TRUE(main->ABR_Main.tool(1001).separator);
    // Tool 9999 is not on the bar. The questions answer 0, and hiding it must simply do nothing.
    EXPECT_EQ(PRIMARY::IsToolEnabled(9999), 0);
    EXPECT_EQ(PRIMARY::IsToolChecked(9999), 0);
    PRIMARY::SetToolVisible(9999, 0);
    // The band name is found regardless of case, and -1 means that there is no such band.
    EXPECT_EQ(PRIMARY::FindBandIndexByName("menuhelp"), 1);
    EXPECT_EQ(PRIMARY::FindBandIndexByName("Nowhere"), -1);
    // The same function takes tool group numbers as well as window codes: 1900 gives the Help
    // menu, and the unknown 7 an empty name.
    EXPECT_EQ(PRIMARY::GetToolCategoryName(1900), "MenuHelp");
    EXPECT_EQ(PRIMARY::GetToolCategoryName(7), "");
    EXPECT_EQ(PRIMARY::IsMenuBandName("MainMenu"), -1);
    EXPECT_EQ(PRIMARY::IsMenuBandName("MenuDeveloper"), -1);
    EXPECT_EQ(PRIMARY::IsMenuBandName("Primary"), 0);
    EXPECT_EQ(PRIMARY::GetPrimaryWindowTitle(4), "Graph Results");
    EXPECT_EQ(PRIMARY::GetPrimaryWindowTitle(0), "");
}

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

TEST_F(MainWindow, TheAutoSaveTimerSavesAChangedModelAfterThePreferredMinutes) {
    main->Show();
    IOFILES::SettingsState().GeneralPreferences.AutoSaveEnabled = -1;
    ASSERT_NE(SHELL::AutoSave(), nullptr);
    // Two minutes between saves: the first tick of the virtual clock must not write the file, the
    // second must.
    SHELL::AutoSave()->SetInterval(2);
    SHELL::AutoSave()->StartAutoSave();
    const std::filesystem::path model = workFolder() / "Plant.svx";
    OpenModel().Document().ModelName = "Plant.svx";
    OpenModel().Document().ModelFilePath = model.string();
    // 0 marks the model as changed; the save has to set the flag back to -1.
    OpenModel().Document().ModelSavedFlag(0);
    platform::ui::virtualClock().advance(60000);
    EXPECT_FALSE(std::filesystem::exists(model));
    platform::ui::virtualClock().advance(60000);
    EXPECT_TRUE(std::filesystem::exists(model));
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);

    // Switched off in the preferences, the minutes do not count.
    std::filesystem::remove(model);
    OpenModel().Document().ModelSavedFlag(0);
    IOFILES::SettingsState().GeneralPreferences.AutoSaveEnabled = 0;
    // Five ticks pass, more than the two that led to a save above, so a missing file shows that
    // none was counted.
    platform::ui::virtualClock().advance(5 * 60000);
    EXPECT_FALSE(std::filesystem::exists(model));
    // Takes the path away from the shared open model, which is still marked as changed.
    OpenModel().Document().ModelFilePath.clear();
}

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

TEST_F(MainWindow, TheCustomizeDialogMarksTheLayoutCustomizedAndOffersTheDropDownBands) {
    // The small layout lacks these three bands, so they are added for this test.
    for (const char* band : {"Primary", "Nudge", "Align"}) main->ABR_Main.addBand(band);
    main->Show();
    // Both marks are cleared first, so that finding them set proves the handler did it.
    SHELL::ShellState().LayoutCustomized = 0;
    IOFILES::SettingsState().ToolbarCustomized = false;
    main->ABR_Main_PreCustomizeMenu();
    for (const char* band : {"Primary", "Nudge", "Align"}) EXPECT_EQ(main->ABR_Main.band(band).type, 2) << band;
    EXPECT_EQ(SHELL::ShellState().LayoutCustomized, -1);
    EXPECT_TRUE(IOFILES::SettingsState().ToolbarCustomized);
    // Opened from the bar, they are drop-downs again.
    main->ABR_Main_BandOpen("primary");
    EXPECT_EQ(main->ABR_Main.band("Primary").type, 0);
    // These marks outlive the window, so they are put back for the tests that follow.
    SHELL::ShellState().LayoutCustomized = 0;
    IOFILES::SettingsState().ToolbarCustomized = false;
}

}  // namespace
}  // namespace shell_test
