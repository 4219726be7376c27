// The command table: each click reaches the procedure of its entry, then the common steps; the built-in layout
// holds every tool and band of the table.
#include "ui/shell/CommandTable.h"

#include <gtest/gtest.h>

#include <set>

#include "ui/shell/ShellTestFixture.h"

namespace shell_test {
namespace {

// Records each call instead of carrying it out, so a test can see which procedure the dispatch
// chose and with which arguments. Runs accumulate in call order until a test clears them.
class SpyProcedures : public CommandProcedures {
public:
    void RunProcedure(const std::string& procedure, int32_t argument, int32_t second) override {
        runs.push_back({procedure, argument, second});
    }
    struct Run {
        std::string procedure;
        int32_t argument, second;
    };
    std::vector<Run> runs;
};

// Two routes are exercised here: commands.RunCommand reports to the spy, while calls on main go
// through the window's own event handlers. MainCommands keeps only a reference to its procedures,
// so spy is declared before commands and outlives it.
class CommandDispatch : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        main = &SHELL::CreateMainWindow();
        // The layout is built on the bar of the window just created, because BuildBuiltInLayout
        // expects an empty bar.
        SHELL::BuildBuiltInLayout(main->ABR_Main);
    }
    MDI_Form* main = nullptr;
    SpyProcedures spy;
    SHELL::MainCommands commands{spy};
};

TEST_F(CommandDispatch, EveryEntryReachesItsProcedureAndDropDownsRunNothing) {
    for (const SHELL::CommandEntry& entry : SHELL::CommandEntries()) {
        spy.runs.clear();
        commands.RunCommand(entry.Id);
        const std::string procedure = entry.Procedure;
        // An empty name marks a drop-down or label, which must leave the spy untouched. Names
        // starting with "@" pass through here unchecked, since their result depends on window
        // state; InPlaceEntries drives examples of them.
        if (procedure.empty()) {
            EXPECT_TRUE(spy.runs.empty()) << entry.Id;
        } else if (procedure.front() != '@') {
            // ASSERT rather than EXPECT, because runs[0] below must not be read from an empty
            // vector.
            ASSERT_EQ(spy.runs.size(), 1u) << entry.Id;
            EXPECT_EQ(spy.runs[0].procedure, procedure) << entry.Id;
            EXPECT_EQ(spy.runs[0].argument, entry.Argument) << entry.Id;
        }
    }
    // Ids that the table does not hold run nothing.
    spy.runs.clear();
    commands.RunCommand(4242);
    EXPECT_TRUE(spy.runs.empty());
}

// Several ids may share one procedure and differ only by argument: 1233 and 412 both reach
// MNU_ViewZoom, with 3 and 5. Expected values are written out here rather than read from the
// table, so an accidental edit to an entry shows up. Id 1212 covers a negative argument, -1.
TEST_F(CommandDispatch, SharedProceduresAndArguments) {
    const struct {
        int32_t id;
        const char* procedure;
        int32_t argument;
    } cases[] = {
        {1007, "MNU_FileSaveOutputAs", 0}, {1028, "MNU_FileSaveOutputAs", 0}, {1304, "MNU_AnalysisOptimization", 0},
        {1310, "MNU_AnalysisOptimization", 0}, {1023, "MNU_FilePrevious", 3}, {1152, "MNU_EditGlobalJunctions", 2},
        {1150, "MNU_EditGlobalJunctions", 0}, {1233, "MNU_ViewZoom", 3}, {412, "MNU_ViewZoom", 5},
        {700, "MNU_ViewZoom", 0}, {1243, "MNU_ViewShowData", 3}, {1341, "SetAnalysisType", 1},
        {1351, "SetGoalSeekAccess", 2}, {1749, "MNU_OptionsOutputLanguage", 19}, {1804, "MNU_WindowPrimary", 4},
        {1212, "MNU_ViewExtended", -1}, {1001, "MNU_FileNew", 0}, {1000, "MenuHook", 0},
    };
    for (const auto& c : cases) {
        spy.runs.clear();
        commands.RunCommand(c.id);
        ASSERT_EQ(spy.runs.size(), 1u) << c.id;
        EXPECT_EQ(spy.runs[0].procedure, c.procedure) << c.id;
        EXPECT_EQ(spy.runs[0].argument, c.argument) << c.id;
    }
}

TEST_F(CommandDispatch, InPlaceEntries) {
    // The help documents open only after a help entry was entered.
    commands.RunCommand(1960);
    EXPECT_TRUE(spy.runs.empty());
    // Entering 1951 is what lets the next help click through; the clicked id itself, 1961, then
    // arrives as the argument.
    main->ABR_Main_MenuItemEnter(1951);
    commands.RunCommand(1961);
    ASSERT_EQ(spy.runs.size(), 1u);
    EXPECT_EQ(spy.runs[0].procedure, "MNU_HelpUsersGuide");
    EXPECT_EQ(spy.runs[0].argument, 1961);
    // Groups opens the manager while the model has none.
    spy.runs.clear();
    commands.RunCommand(1111);
    ASSERT_EQ(spy.runs.size(), 1u);
    EXPECT_EQ(spy.runs[0].procedure, "MNU_EditGroupManager");
    // Align by the target the Align drop-down set.
    spy.runs.clear();
    // The drop-down entry sets state that the later click uses: after entering 1652, click 1643
    // yields argument 3 and second 2.
    main->ABR_Main_MenuItemEnter(1652);
    commands.RunCommand(1643);
    ASSERT_EQ(spy.runs.size(), 1u);
    EXPECT_EQ(spy.runs[0].procedure, "AlignSelectedObjects");
    EXPECT_EQ(spy.runs[0].argument, 3);
    EXPECT_EQ(spy.runs[0].second, 2);
    commands.RunCommand(600);
    EXPECT_EQ(main->AlignTarget, 1612);
}

TEST_F(CommandDispatch, ClicksOfTheMainWindowRunTheCommonStepsButForRunRenumberWizardAndShowAllTools) {
    main->Show();
    for (const SHELL::CommandEntry& entry : SHELL::CommandEntries()) {
        // Ids 1305, 1191 and 2021 are checked for the opposite result in the loop below; 1025 is
        // left out of both loops.
        if (entry.Id == 1025 || entry.Id == 1305 || entry.Id == 1191 || entry.Id == 2021) continue;
        const std::string procedure = entry.Procedure;
        // rfind with position 0 can match only at the start, so this is a prefix test.
        if (procedure.rfind("MNU_File", 0) == 0) continue;  // the File commands are driven in their own tests
        // Zero serves as a marker: a nonzero value after the click shows the common steps ran.
        // Both fields are reset each round because an earlier click may have changed the active
        // window.
        main->MenuIndex = 0;
        main->PrimaryWindowActive = 1;
        main->ABR_Main_Click(entry.Id);
        // The window commands make their window the active one; the menus follow whichever is active.
        EXPECT_NE(main->MenuIndex, 0) << entry.Id;
        EXPECT_EQ(main->MenuIndex, main->PrimaryWindowActive) << entry.Id;
    }
    for (int32_t skipped : {1305, 1191, 2021}) {
        main->MenuIndex = 0;
        main->ABR_Main_Click(skipped);
        // MenuIndex still at zero means the common steps did not run.
        EXPECT_EQ(main->MenuIndex, 0) << skipped;
    }
}

TEST_F(CommandDispatch, TheBuiltInLayoutHoldsEveryToolOfTheTableAndItsBands) {
    const platform::ui::CommandBar& bar = main->ABR_Main;
    for (const SHELL::CommandEntry& entry : SHELL::CommandEntries()) {
        ASSERT_TRUE(bar.hasTool(entry.Id)) << entry.Id;
        EXPECT_EQ(bar.tool(entry.Id).caption, entry.Caption) << entry.Id;
    }
    EXPECT_EQ(bar.band("MenuFile").tools.front(), 1001);
    EXPECT_EQ(bar.band("MenuFile").tools.back(), 1025);
    EXPECT_EQ(bar.tool(1207).subBand, "SubMenuView_Zoom");
    EXPECT_EQ(bar.tool(1000).subBand, "MenuFile");
    EXPECT_EQ(bar.tool(1801).kind, platform::ui::ToolKind::Button) << "a Window menu entry as well";
    EXPECT_EQ(PRIMARY::GetToolTag(MainTools::kHelpAbout, "MenuHelp"), std::to_string(SHELL::kBuiltInLayoutVersion));
    // Every band a tool opens exists.
    for (const SHELL::BandEntry& band : SHELL::CommandBands())
        for (const SHELL::BandTool& tool : band.Tools) {
            ASSERT_TRUE(bar.hasTool(tool.Id)) << band.Name << " " << tool.Id;
            // Tests the first character, so an empty name means no drop-down; SubBand must
            // therefore never be null.
            if (*tool.SubBand != 0) {
                EXPECT_NE(bar.findBand(tool.SubBand), nullptr) << tool.SubBand;
            }
        }
    // Ids are unique and ordered, so the lookup finds each.
    std::set<int32_t> ids;
    // insert returns false in second for an id already present, so a duplicate is reported by its
    // number.
    for (const SHELL::CommandEntry& entry : SHELL::CommandEntries()) EXPECT_TRUE(ids.insert(entry.Id).second) << entry.Id;
    EXPECT_EQ(SHELL::FindCommand(1168), nullptr);
}

}  // namespace
}  // namespace shell_test
