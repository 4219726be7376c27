// The toolbar style and tooltips: applied to the bands, and the window's OK, Cancel and Set as Default.
#include "ui/shell/ToolbarStyle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "platform/ui/TestScript.h"
#include "ui/shell/CommandTable.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/ShellTestFixture.h"

namespace shell_test {
namespace {

// Stands in for the workspace and keeps every tooltip call in order, so a test can check both the
// value sent and how many times it was sent.
class TooltipWorkspace : public SHELL::PrimaryWindowStates {
public:
    void SetToolboxTooltips(bool on) override { toolbox.push_back(on); }
    void SetJunctionTooltips(bool on) override { junctions.push_back(on); }
    std::vector<bool> toolbox, junctions;
};

// Gives each test a shown main window with the built-in bands and tools, whose names and numbers
// the tests use directly.
class ToolbarStyles : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        main = &SHELL::CreateMainWindow();
        SHELL::BuildBuiltInLayout(main->ABR_Main);
        main->Show();
    }
    MDI_Form* main = nullptr;
    TooltipWorkspace windows;
    // Declared after the recorder because it holds its address: members are built in this order
    // and destroyed in reverse, so the link ends before its target does.
    Link<SHELL::PrimaryWindowStates>::Scoped windowsLink{&windows};
    platform::ui::TestScript script;
};

TEST_F(ToolbarStyles, TextOnlyReachesEveryBandButTheMenuBandsAndToolsWithANegativeTag) {
    platform::ui::CommandBar& bar = main->ABR_Main;
    // Tags are read each time a style is applied, so setting this one before the style change is
    // enough to exempt the tool.
    bar.setTag(1002, "-1");
    main->SetToolbarsTextStyle(3);
    const std::array<int, 2> textOnly{1, 0};
    EXPECT_EQ(bar.bandToolDisplay("Common", 1004), textOnly);
    EXPECT_EQ(bar.bandToolDisplay("SubMenuView_Zoom", 1230), textOnly) << "sub-menu bands change too";
    EXPECT_EQ(bar.bandToolDisplay("PopupBand", 1105), textOnly);
    // Tool 1004 has just been seen changed in "Common"; here the same tool keeps its display
    // because it is looked up in a menu band.
    EXPECT_EQ(bar.bandToolDisplay("MenuFile", 1004), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(bar.bandToolDisplay("MainMenu", 1000), (std::array<int, 2>{0, 0}));
    EXPECT_EQ(bar.bandToolDisplay("Common", 1002), (std::array<int, 2>{0, 0})) << "a negative tag keeps its style";
    EXPECT_EQ(bar.bandToolDisplay("Workspace", 410), (std::array<int, 2>{0, 0})) << "labels keep theirs";
    main->SetToolbarsTextStyle(1);
    EXPECT_EQ(bar.bandToolDisplay("Common", 1004), (std::array<int, 2>{3, 4}));
    // The setter stores 7 unchecked; only the display falls back. The tool goes from {3, 4} to {0,
    // 0}, which shows that the default is really applied and not just left over.
    main->SetToolbarsTextStyle(7);
    EXPECT_EQ(bar.bandToolDisplay("Common", 1004), (std::array<int, 2>{0, 0})) << "an unknown style is the default";
}

TEST_F(ToolbarStyles, TooltipSwitchesReachTheBarAndTheWorkspace) {
    main->SetShowTooltipsOnToolbars(0);
    EXPECT_FALSE(main->ABR_Main.showToolTips());
    main->SetShowTooltipsOnToolbox(0);
    main->SetShowTooltipsOnJunctions(-1);
    // Comparing the whole list also shows that creating and showing the window sent no tooltip
    // call of its own.
    EXPECT_EQ(windows.toolbox, std::vector<bool>{false});
    EXPECT_EQ(windows.junctions, std::vector<bool>{true});
}

TEST_F(ToolbarStyles, OkStoresTheChoicesAndCancelKeepsTheSettings) {
    // The script is registered before the menu command because the modal window is handled inside
    // that call. The first two checks show that Form_Load brought the current settings into the
    // controls.
    script.onModal<ToolbarForm>([](ToolbarForm& form) {
        EXPECT_TRUE(form.OPT_IconDisplayType[0].value());
        EXPECT_EQ(form.CHK_TooltipsToolbox.value(), platform::ui::vbChecked);
        form.OPT_IconDisplayType[3].user().click();
        form.CHK_TooltipsToolbox.user().click();
        form.BTN_Cancel.user().click();
    });
    main->MNU_OptionsToolbarStyles();
    EXPECT_EQ(main->ToolbarsTextStyle, 0);
    // The box was unticked before Cancel, so -1 here means the click stayed in the dialog.
    EXPECT_EQ(main->ShowTooltipsOnToolbox, -1);
    script.onModal<ToolbarForm>([](ToolbarForm& form) {
        form.OPT_IconDisplayType[2].user().click();
        form.CHK_TooltipsToolbox.user().click();
        form.BTN_OK.user().click();
    });
    main->MNU_OptionsToolbarStyles();
    EXPECT_EQ(main->ToolbarsTextStyle, 2);
    EXPECT_EQ(main->ShowTooltipsOnToolbox, 0);
    // One entry for two dialogs: the cancelled one sent nothing, and OK sent the changed switch
    // once.
    EXPECT_EQ(windows.toolbox, std::vector<bool>{false});
}

// The dialog's choices must end up in the file while the fields and the bar return to their
// earlier state. Reading the file back is what tells the two apart.
TEST_F(ToolbarStyles, SetAsDefaultThenCancelWritesTheFileButKeepsTheProgramsSettings) {
    IOFILES::SetupGlobalPaths();
    StartForm start;
    start.SetInitialFileNames();
    SHELL::PrimaryWindows primaryWindows;
    Link<IOFILES::PrimaryWindowsTarget>::Scoped primaryLink(&primaryWindows);
    script.onModal<ToolbarForm>([](ToolbarForm& form) {
        form.OPT_IconDisplayType[3].user().click();
        form.CHK_TooltipsToolbar.user().click();
        // The window is still open after this click, which is why the script needs Cancel to end
        // it.
        form.BTN_SetDefault.user().click();
        form.BTN_Cancel.user().click();
    });
    // The answer has to be queued before the menu command, since the question appears while the
    // modal window is running.
    script
        .expectMessage("Setting current toolbar preferences as the default will erase all previous user default settings. "
                       "Are you sure you want to change the user defaults?")
        .answer(platform::vbYes);
    main->MNU_OptionsToolbarStyles();
    EXPECT_EQ(main->ToolbarsTextStyle, 0);
    EXPECT_EQ(main->ShowTooltipsOnToolbars, -1);
    // The bar itself is checked as well as the field, because storing the choices had switched its
    // tooltips off for the time of the write.
    EXPECT_TRUE(main->ABR_Main.showToolTips());
    std::ifstream in(IOFILES::SettingsState().SettingsFilePath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("ToolbarsTextStyle= 3"), std::string::npos) << text.str().substr(0, 400);
    EXPECT_NE(text.str().find("ShowToolbarTooltips= False"), std::string::npos);
}

}  // namespace
}  // namespace shell_test
