// The tools of the command bar as the active window and the model allow, the check list's readiness and the
// status bar that shows it.
#include <gtest/gtest.h>

#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "files/settings/SettingsState.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/ShellTestFixture.h"
#include "model/junctions/JunctionsState.h"
#include "foundation/FoundationState.h"
#include "files/FilesState.h"
#include "platform/system/Clipboard.h"
#include "workspace/WorkspaceEdit.h"

namespace shell_test {
namespace {

// A workspace of the test's own: what is selected, the zoom and what the other windows show.
class FakeWindowStates : public SHELL::PrimaryWindowStates {
public:
    // Queries without an override here, among them Annotations, Groups, Bookmarks, GraphDrawn and
    // ReportZoom, are answered by the base class, so a test that depends on one of them has to add
    // it to this fake first.
    int SelectedPipes() const override { return sp; }
    int SelectedJunctions() const override { return sj; }
    int SelectedAnnotations() const override { return sa; }
    float WorkspaceZoom() const override { return zoom; }
    bool WorkspaceHasLastView() const override { return lastView; }
    bool ReportDrawn() const override { return report; }
    int VisualReportLabels() const override { return labels; }
    void ClearVisualReport() override { ++reportClears; }
    void RedrawWorkspace() override { ++redraws; }
    void ResetOutputDisplays() override { ++displayResets; }
    // The counts go straight into the tables' conditions: sp = 1 and sj = 1 make two selected
    // objects, which greys tool 301 because it wants exactly one.
    int sp = 0, sj = 0, sa = 0, labels = 0;
    int reportClears = 0, redraws = 0, displayResets = 0;
    // At 1.0 the Workspace has tool 700 greyed and both 1219 and 1220 enabled, so a test of zoom
    // limits must move away from this value.
    float zoom = 1.0f;
    bool report = false, lastView = false;
};

// The workspace's side of its edit tools, set on the main window's bar as the program's does.
class BarEditShell : public WorkspaceEditShell {
public:
    // Keeps a reference only: the bar must outlive this object, and it must be the main window's
    // own bar for enabled() to see what is written.
    explicit BarEditShell(platform::ui::CommandBar& bar) : bar_(bar) {}
    // The answers up to MarkModelChanged let an edit go on without a question: clearing is
    // confirmed and cancelled is explicitly set to false, since the caller reads it as a result.
    bool ConfirmClearResults(const Model&) override { return true; }
    void ClearResultsAfterChange(const Model&) override {}
    void MarkModelChanged(const Model&, bool, bool, bool& cancelled) override { cancelled = false; }
    bool IsToolChecked(int32_t toolId) override { return bar_.hasTool(toolId) && bar_.tool(toolId).checked; }
    // The test bar carries a limited list of ids, so a tool that is not on it is passed over, just
    // as UpdateMenusForWindow does with hasTool.
    void SetToolEnabled(int32_t toolId, bool enabled) override {
        if (bar_.hasTool(toolId)) bar_.setToolEnabled(toolId, enabled);
    }
    bool IsWorkspaceActive() override { return true; }
    bool IsWorkspaceMinimised() override { return false; }
    bool SaveModel(const Model&) override { return true; }

private:
    platform::ui::CommandBar& bar_;
};

// Every tool the tables speak of, one band per menu.
void addToolsOfTheTables(platform::ui::CommandBar& bar) {
    // UpdateMenusForWindow skips ids the bar lacks. A test that reads a further tool must
    // therefore add its id here, or no state is ever written for it.
    const int32_t ids[] = {200,  301,  400,  410,  412,  700,  1001, 1006, 1007, 1010, 1012, 1013, 1016, 1017, 1027,
                           1102, 1103, 1104, 1105, 1107, 1109, 1218, 1130, 1151, 1152, 1171, 1177, 1207, 1219, 1220, 1230, 1250, 1251,
                           1307, 1308, 1309, 1340, 1341, 1350, 1351, 1406, 1501, 1602, 1605, 1608, 1612, 1640, 1660, 1801, 1802, 1803,
                           1804, 1805, 1215, 1004, 1005, 1025, 1000, 1950, 1110, 1202, 1203, 1204, 1610, 1630,
                           1631, 1632, 1633, 1670, 1671, 1672, 1673, 1709};
    bar.addBand("MenuFile");
    bar.addBand("MenuEdit");
    bar.addBand("MenuView");
    bar.addBand("MenuHelp");
    // These bands are looked up by the name GetToolCategoryName gives for a window code, for
    // instance Output for code 3. They start without tools, because the loop below fills only the
    // menu bands.
    for (const char* band : {"Common", "Workspace", "ModelData", "Output", "GraphResults", "VisualReport", "Optimization"})
        bar.addBand(band);
    for (int32_t id : ids) {
        bar.addTool(id, "Tool " + std::to_string(id));
        // The band follows from the id: 1105 goes to MenuEdit, 1207 to MenuView, 1950 to MenuHelp,
        // and the rest, such as 200 or 1801, to MenuFile. The placing matters to
        // SetAllToolsEnabled, which walks the bands and leaves out MenuHelp.
        const std::string band = id >= 1100 && id < 1200 ? "MenuEdit" : id >= 1200 && id < 1300 ? "MenuView" : id >= 1900 ? "MenuHelp" : "MenuFile";
        bar.addToolToBand(band, id);
    }
}

// Gives each test a main window with the listed tools, a model without pipes, junctions or output,
// and a fake for the window states. Tests change model and fake, call the update and read the
// result back from the bar. The model is a handle: what is written through it is what the update
// sees through ShownModel, although each holds its own Model object.
class ToolStates : public ShellFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The tools must be on the bar before the first update. The counts are zeroed one by one
    // because NumJcts and NumJctsOfType are separate values that the tables read independently.
    void SetUp() override {
        ShellFixture::SetUp();
        main = &SHELL::CreateMainWindow();
        addToolsOfTheTables(main->ABR_Main);
        model.Files().OutputControl.OutputExists = 0;
        model.PipeList().NumPipes = 0;
        model.JunctionList().NumJcts = 0;
        model.JunctionList().NumJctsOfType.fill(0);
        // A value other than 0 makes UpdateMenusForWindow return at once, and every expectation
        // about an update would then look at untouched tools.
        SHELL::ShellState().RunInProgress = 0;
    }
    // Undoes what the tests write into the model in use, including the analysis type and transient
    // control, before the base fixture takes down its own part.
    void TearDown() override {
        model.Files().OutputControl.OutputExists = 0;
        model.PipeList().NumPipes = 0;
        model.JunctionList().NumJcts = 0;
        model.JunctionList().NumJctsOfType.fill(0);
        model.Files().AnalysisType = 1;
        model.Files().TransientControl = TransientControlRecord{};
        ShellFixture::TearDown();
    }
    // Reads the state stored on the bar. The update writes -1 as on and 0 as off, but writes
    // nothing for a state of 1, so a tool with that state keeps whatever it had before.
    bool enabled(int32_t id) const { return main->ABR_Main.tool(id).enabled; }
    bool shown(int32_t id) const { return main->ABR_Main.tool(id).visible; }

    // Not owned here: it points to the window that CreateMainWindow returned and is valid from
    // SetUp on.
    MDI_Form* main = nullptr;
    FakeWindowStates windows;
    // Declared after the fake, so it is destroyed before it and the link does not outlast the
    // object it points to. As a member it also covers all of SetUp and TearDown.
    Link<SHELL::PrimaryWindowStates>::Scoped windowsLink{&windows};
};

// Runs one table of situations through the whole update instead of asking GetToolEnabledState, so
// the writing to the bar is tested as well.
TEST_F(ToolStates, EnabledToolsFollowTheWindowTheOutputAndTheSelection) {
    struct Case {
        const char* what;
        int16_t window;
        bool output;
        int sp, sj;
        float zoom;
        int32_t tool;
        bool expected;
    };
    // The zoom rows stand exactly on the limits, which are strict: 2.0 < 2.0 is false and greys
    // 1219, and 0.02f > 0.02f is false and greys 1220. The last row has output and still expects
    // 1308 greyed, because that id gets 0 without a look at the model.
    const Case cases[] = {
        {"Save Output without output", 3, false, 0, 0, 1, 1006, false},
        {"Export Output without output", 3, false, 0, 0, 1, 1010, false},
        {"Sort without output", 3, false, 0, 0, 1, 1602, false},
        {"Print without output", 3, false, 0, 0, 1, 1012, false},
        {"Copy without output", 3, false, 0, 0, 1, 1103, false},
        {"Save Output with output", 3, true, 0, 0, 1, 1006, true},
        {"Print with output", 3, true, 0, 0, 1, 1012, true},
        {"Copy with output", 3, true, 0, 0, 1, 1103, true},
        {"Align with nothing selected", 1, false, 0, 0, 1, 200, false},
        {"Nudge with nothing selected", 1, false, 0, 0, 1, 1612, false},
        {"Open Pipe/Jct with nothing selected", 1, false, 0, 0, 1, 301, false},
        {"Open Pipe/Jct with one selected", 1, false, 1, 0, 1, 301, true},
        {"Set Bookmark with one selected", 1, false, 0, 1, 1, 1250, true},
        {"Open Pipe/Jct with two selected", 1, false, 1, 1, 1, 301, false},
        {"Link Selected Pipes with two pipes", 1, false, 2, 0, 1, 1406, true},
        {"Link Selected Pipes with one pipe", 1, false, 1, 0, 1, 1406, false},
        {"Add Component with one junction", 1, false, 0, 1, 1, 1501, true},
        {"Add Component with a junction and a pipe", 1, false, 1, 1, 1, 1501, false},
        {"Add Component with two junctions", 1, false, 0, 2, 1, 1501, false},
        {"Zoom In at 200%", 1, false, 0, 0, 2.0f, 1219, false},
        {"Zoom In at 100%", 1, false, 0, 0, 1.0f, 1219, true},
        {"Zoom Out at 2%", 1, false, 0, 0, 0.02f, 1220, false},
        {"Zoom 100 at 100%", 1, false, 0, 0, 1.0f, 700, false},
        {"Zoom 100 at 200%", 1, false, 0, 0, 2.0f, 700, true},
        {"Transient Control never", 1, true, 0, 0, 1, 1308, false},
    };
    for (const Case& c : cases) {
        // All tools of the table are switched on before each case. Without this a tool greyed by
        // an earlier row could satisfy a later row that expects it greyed.
        for (int32_t id : {1006, 1010, 1602, 1012, 1103, 200, 1612, 301, 1250, 1406, 1501, 1219, 1220, 700, 1308})
            main->ABR_Main.setToolEnabled(id, true);
        // The flag is -1 for true, and the inputs test it only for being other than 0.
        model.Files().OutputControl.OutputExists = c.output ? -1 : 0;
        windows.sp = c.sp;
        windows.sj = c.sj;
        windows.zoom = c.zoom;
        PRIMARY::UpdateMenusForWindow(c.window);
        EXPECT_EQ(enabled(c.tool), c.expected) << c.what;
        // MenuIndex is the last thing the update writes, so this shows that it ran to its end and
        // did not return early.
        EXPECT_EQ(main->MenuIndex, c.window);
    }
}

TEST_F(ToolStates, TheWindowControlsAndGraphDataStayInTheirPlacesInEveryWindow) {
    // Tool 1202 needs at least one pipe or junction; one pipe is enough in any window.
    model.PipeList().NumPipes = 1;
    for (const bool output : {false, true}) {
        model.Files().OutputControl.OutputExists = output ? -1 : 0;
        for (int16_t window = 1; window <= 5; ++window) {
            PRIMARY::UpdateMenusForWindow(window);
            for (int32_t id : {1202, 1203, 1204}) EXPECT_TRUE(shown(id)) << id << " in window " << window;
            // 1203 has no condition of its own and gets state 1, so it stays enabled as the bar
            // had it, while 1202 is written as -1 because of the one pipe.
            for (int32_t id : {1202, 1203}) EXPECT_TRUE(enabled(id)) << id << " in window " << window;
            // Running first without and then with output makes the update write both states of
            // 1204: 0 in the first round, -1 in the second.
            EXPECT_EQ(enabled(1204), output) << "graph data are chosen from output, in window " << window;
        }
    }
    model.PipeList().NumPipes = 0;
    // With pipes and junctions both at 0 the sum is 0 and 1202 is greyed, though its row still
    // shows it in every window.
    PRIMARY::UpdateMenusForWindow(5);
    EXPECT_FALSE(enabled(1202)) << "a visual report of no pipes or junctions";
}

// No window sets an extended-time run up: Time Simulation, its Transient and Steady Only and Transient Control stand
// in no window, greyed, even for a model read with an extended-time analysis.
TEST_F(ToolStates, TheTimeSimulationAndTransientControlStandInNoWindow) {
    model.PipeList().NumPipes = 1;
    for (const int16_t analysisType : {int16_t{0}, int16_t{1}})
        for (int16_t window = 1; window <= 5; ++window) {
            model.Files().AnalysisType = analysisType;
            // Both states are switched on first, so the expectations hold only if the update
            // itself hides and greys the tools. Their rows have an empty window set, which no
            // window code matches.
            for (int32_t id : {1307, 1308, 1340, 1341}) {
                main->ABR_Main.setToolVisible(id, true);
                main->ABR_Main.setToolEnabled(id, true);
            }
            PRIMARY::UpdateMenusForWindow(window);
            for (int32_t id : {1307, 1308, 1340, 1341}) {
                EXPECT_FALSE(shown(id)) << id << " in window " << window << ", analysis type " << analysisType;
                EXPECT_FALSE(enabled(id)) << id << " in window " << window << ", analysis type " << analysisType;
            }
        }
}

// The Goal Seek & Control Manager asks the person to turn goal seeking on under the Analysis menu: its Use and
// Ignore stand there in every window, and Ignore turns it off again.
TEST_F(ToolStates, GoalSeekingIsTurnedOnAndOffUnderTheAnalysisMenuInEveryWindow) {
    model.PipeList().NumPipes = 1;
    for (int16_t window = 1; window <= 5; ++window) {
        // Starts from hidden and greyed, the reverse of what is expected, so the update has to
        // write -1 for both states.
        for (int32_t id : {1309, 1350, 1351}) {
            main->ABR_Main.setToolVisible(id, false);
            main->ABR_Main.setToolEnabled(id, false);
        }
        PRIMARY::UpdateMenusForWindow(window);
        // 1309 lies inside the range 1307 to 1310 that enabledState greys. It is enabled only
        // because its own check comes earlier; with the two swapped this loop would fail.
        for (int32_t id : {1309, 1350, 1351}) {
            EXPECT_TRUE(shown(id)) << id << " in window " << window;
            EXPECT_TRUE(enabled(id)) << id << " in window " << window;
        }
    }
}

TEST_F(ToolStates, CommandsOnTheSelectionAreGreyedWithoutOneAndPagesAreNeitherTiledNorMinimized) {
    struct Case {
        const char* what;
        int sp, sj;
        int32_t tool;
        bool expected;
    };
    // The rows from Cascade on have a pipe and a junction selected, to show that these tools stay
    // greyed whatever the selection is.
    const Case cases[] = {
        {"Cut, nothing selected", 0, 0, 1102, false},
        {"Cut, a pipe", 1, 0, 1102, true},
        {"Copy, nothing selected", 0, 0, 1103, false},
        {"Copy, a junction", 0, 1, 1103, true},
        {"Delete, nothing selected", 0, 0, 1105, false},
        {"Delete, a pipe and a junction", 1, 1, 1105, true},
        {"Special Conditions, nothing selected", 0, 0, 1110, false},
        {"Special Conditions, a junction", 0, 1, 1110, true},
        {"Lock Object, nothing selected", 0, 0, 1608, false},
        {"Lock Object, a pipe", 1, 0, 1608, true},
        {"Reverse Direction, a junction only", 0, 1, 1610, false},
        {"Reverse Direction, a pipe", 1, 0, 1610, true},
        {"Segment Add, no pipe", 0, 1, 1670, false},
        {"Segment Manager, a pipe", 1, 0, 1672, true},
        {"Cascade", 1, 1, 1630, false},
        {"Tile Horizontal", 1, 1, 1631, false},
        {"Tile Vertical", 1, 1, 1632, false},
        {"Minimize All", 1, 1, 1633, false},
        {"Customize Toolbars", 1, 1, 1709, false},
    };
    for (const Case& c : cases) {
        // Each tool starts in the opposite of the expected state, so a row cannot pass unless the
        // update writes to it.
        main->ABR_Main.setToolEnabled(c.tool, !c.expected);
        windows.sp = c.sp;
        windows.sj = c.sj;
        PRIMARY::UpdateMenusForWindow(1);
        EXPECT_EQ(enabled(c.tool), c.expected) << c.what;
    }
    // Outside the Workspace nothing is selected to act on.
    windows.sp = 1;
    // The fake still reports one selected pipe here. What greys 1610 and 1608 is their condition
    // on window 1, not an empty selection.
    PRIMARY::UpdateMenusForWindow(3);
    EXPECT_FALSE(shown(1610) && enabled(1610));
    EXPECT_FALSE(shown(1608) && enabled(1608));
}

// Tool 1104 has no condition in enabledState and gets state 1, which writes nothing. Its state
// comes from UpdateEditToolStates, which the additions of window 1 call and which reaches the bar
// through the linked edit shell.
TEST_F(ToolStates, PasteIsGreyedUnlessTheClipboardHoldsWhatTheWorkspaceCopied) {
    BarEditShell edits(main->ABR_Main);
    // The link comes after the shell it points to and so is gone before it at the end of the test.
    Link<WorkspaceEditShell>::Scoped editsLink{&edits};
    struct Case {
        const char* what;
        const char* clipboard;  // null: the clipboard is empty
        bool expected;
    };
    // The last two rows fix how the text is recognised: capitals do not matter, and a count of 0
    // junctions is still accepted as a copy of the workspace.
    const Case cases[] = {
        {"an empty clipboard", nullptr, false},
        {"another program's text", "Some other text", false},
        {"a copy of the workspace's selection", "NumberOfJunctions= 1\r\n", true},
        {"the same in other letters", "numberofjunctions= 0\r\n", true},
    };
    for (const Case& c : cases) {
        // Cleared for each row, so that the row with a null text finds an empty clipboard and not
        // the text of the row before.
        platform::system::clipboard().Clear();
        if (c.clipboard) platform::system::clipboard().SetText(c.clipboard);
        main->ABR_Main.setToolEnabled(1104, !c.expected);
        PRIMARY::UpdateMenusForWindow(1);
        EXPECT_EQ(enabled(1104), c.expected) << c.what;
    }
    // TearDown does not touch the clipboard, so the last text is removed here, before another test
    // can find it.
    platform::system::clipboard().Clear();
}

TEST_F(ToolStates, LastViewIsGreyedUntilTheWorkspaceKeepsAnEarlierView) {
    PRIMARY::UpdateMenusForWindow(1);
    EXPECT_FALSE(enabled(1218)) << "no earlier view";
    windows.lastView = true;
    PRIMARY::UpdateMenusForWindow(1);
    EXPECT_TRUE(enabled(1218)) << "after a zoom or a scroll";
    // lastView is still true, so it is the window that decides: the row of 1218 holds window 1
    // only, and its condition asks for window 1 too.
    PRIMARY::UpdateMenusForWindow(3);
    EXPECT_FALSE(shown(1218) && enabled(1218)) << "only the Workspace has views to go back to";
}

TEST_F(ToolStates, GlobalJunctionEditIsShownForTheTypesInTheModelAndThreeWayValvesNever) {
    // Set beside the counts by type because enabling also requires a junction in total; showing
    // looks only at the type's own count.
    model.JunctionList().NumJcts = 2;
    model.JunctionList().NumJctsOfType[1] = 1;
    // The tool id less 1150 is the junction type: 1151 asks for type 1, 1152 for type 2 and 1177
    // for type 27. Type 27 is given a junction so that the hiding of 1177 cannot come from a count
    // of 0.
    model.JunctionList().NumJctsOfType[27] = 1;
    PRIMARY::UpdateMenusForWindow(1);
    EXPECT_TRUE(shown(1151));
    EXPECT_TRUE(enabled(1151));
    EXPECT_FALSE(shown(1152)) << "no tank in the model";
    EXPECT_FALSE(shown(1177)) << "three-way valves are never offered";
    PRIMARY::UpdateMenusForWindow(3);
    EXPECT_FALSE(shown(1151)) << "only in the Workspace and Model Data";
    PRIMARY::UpdateMenusForWindow(2);
    EXPECT_TRUE(shown(1151));
}

TEST_F(ToolStates, DeleteIsCaptionedForTheVisualReportAndBackAndTheWindowEntryIsChecked) {
    // Window 5 goes first because the caption of 1105 is written only for windows 5 and 1; the
    // update for window 1 then has to put the other text back.
    PRIMARY::UpdateMenusForWindow(5);
    EXPECT_EQ(main->ABR_Main.tool(1105).caption, "&Delete Annotation");
    EXPECT_TRUE(main->ABR_Main.tool(1805).checked);
    PRIMARY::UpdateMenusForWindow(1);
    EXPECT_EQ(main->ABR_Main.tool(1105).caption, "&Delete");
    EXPECT_TRUE(main->ABR_Main.tool(1801).checked);
    // The update clears the entries 1801 to 1805 except 1800 plus the window code, and the
    // additions check that one, so one entry remains checked.
    EXPECT_FALSE(main->ABR_Main.tool(1805).checked);
}

TEST_F(ToolStates, NothingChangesDuringARun) {
    PRIMARY::UpdateMenusForWindow(1);
    EXPECT_TRUE(shown(1017));
    SHELL::ShellState().RunInProgress = -1;
    main->MenuIndex = 1;
    // Returns before the first write, so the bar and MenuIndex both keep what the update for
    // window 1 left.
    PRIMARY::UpdateMenusForWindow(3);
    EXPECT_EQ(main->MenuIndex, 1);
    EXPECT_TRUE(shown(1017)) << "Export As Picture stays as the Workspace had it";
    // Hidden by the first update, since 1006 belongs to window 3 only. It would be shown here if
    // the call during the run had done anything.
    EXPECT_FALSE(shown(1006));
    SHELL::ShellState().RunInProgress = 0;
    PRIMARY::UpdateMenusForWindow(3);
    EXPECT_FALSE(shown(1017));
    EXPECT_TRUE(shown(1006));
}

TEST_F(ToolStates, TheLockNeedsASelectionAndDisablingEverythingKeepsTheListedTools) {
    // Checked beforehand, so the refused lock must also take the check mark away.
    main->ABR_Main.setChecked(1608, true);
    PRIMARY::SetLockState(1);
    EXPECT_EQ(PRIMARY::LockState(), 0);
    EXPECT_FALSE(main->ABR_Main.tool(1608).checked);
    // A single annotation is enough: the count is pipes plus junctions plus annotations, here 0 +
    // 0 + 1.
    windows.sa = 1;
    PRIMARY::SetLockState(1);
    EXPECT_EQ(PRIMARY::LockState(), 1);
    EXPECT_TRUE(main->ABR_Main.tool(1608).checked);
    windows.sa = 0;
    // The lock is kept in the shell's and the workspace's state, not in the fixture, so it is
    // released before the test goes on.
    PRIMARY::SetLockState(0);

    PRIMARY::SetAllToolsEnabled(0);
    // These were greyed along with the rest and then enabled again from the fixed list that
    // SetAllToolsEnabled applies when it is called with 0.
    for (int32_t kept : {1000, 1004, 1005, 1025, 1207, 1219, 1220, 1230, 1215, 1251, 1250}) EXPECT_TRUE(enabled(kept)) << kept;
    for (int32_t off : {1001, 1006, 1103, 1406}) EXPECT_FALSE(enabled(off)) << off;
    EXPECT_TRUE(enabled(1950)) << "the Help menu is left alone";
    // With a value other than 0 the call ends after the bands, and the fixed list plays no part.
    PRIMARY::SetAllToolsEnabled(-1);
    EXPECT_TRUE(enabled(1001));
}

TEST_F(ToolStates, ShowAllToolsWorksOnlyOutsideTheErrorTolerantMode) {
    // ShowAllTools walks only the bands of the category codes 0 to 6. The setup put 1006 in
    // MenuFile, which is none of them, so the tool needs a place in Output to be reached.
    main->ABR_Main.addToolToBand("Output", 1006);
    main->ABR_Main.setToolVisible(1006, false);
    FoundationState().ExeMode = true;
    PRIMARY::ShowAllTools();
    EXPECT_FALSE(shown(1006));
    // Put back to false for the second call, which also leaves the shared flag off for whatever
    // runs next.
    FoundationState().ExeMode = false;
    PRIMARY::ShowAllTools();
    EXPECT_TRUE(shown(1006));
}

TEST_F(ToolStates, TheActiveWindowsBandIsHiddenAndShownByItsCode) {
    main->PrimaryWindowActive = 3;
    // The result is the code of the window whose band was hidden, meant to be handed to
    // ShowActiveWindowBand later. A result of 0, as in the second call, makes that function do
    // nothing.
    EXPECT_EQ(PRIMARY::HideActiveWindowBand(), 3);
    EXPECT_FALSE(main->ABR_Main.band("Output").visible);
    EXPECT_EQ(PRIMARY::HideActiveWindowBand(), 0) << "already hidden";
    // Code 2 differs from the active window 3, so the call returns before it looks for a band.
    PRIMARY::ShowActiveWindowBand(2);
    EXPECT_FALSE(main->ABR_Main.band("Output").visible) << "not the active window";
    PRIMARY::ShowActiveWindowBand(3);
    EXPECT_TRUE(main->ABR_Main.band("Output").visible);
}

TEST_F(ToolStates, TheCheckListItemsShowTheirPicturesOnTheirPanels) {
    for (int16_t item = 0; item < SHELL::kCheckListItems; ++item) {
        const int panel = SHELL::ChecklistPanelIndex(item);
        main->CheckList_Status(item, 0);
        // Each item has a pair of pictures, the odd one for open and the even one for done: item 3
        // uses StatusBar7 and StatusBar8. The pair after the seven items, 15 and 16, shows the
        // readiness on panel 1.
        EXPECT_EQ(main->SBR_StatusBar.panel(panel).picture, "StatusBar" + std::to_string(2 * item + 1)) << item;
        main->CheckList_Status(item, -1);
        EXPECT_EQ(main->SBR_StatusBar.panel(panel).picture, "StatusBar" + std::to_string(2 * item + 2)) << item;
    }
    // Item order and panel order differ: item 4 sits on panel 2 and item 5 on panel 8.
    const int panels[] = {3, 4, 5, 7, 2, 8, 6};
    for (int16_t item = 0; item < SHELL::kCheckListItems; ++item) EXPECT_EQ(SHELL::ChecklistPanelIndex(item), panels[item]);
    // The loop above left every item at -1, so the model counts as ready without further setup;
    // opening item 0 is enough to undo that.
    EXPECT_EQ(main->ModelReady(), -1);
    EXPECT_EQ(main->SBR_StatusBar.panel(1).picture, "StatusBar16");
    main->CheckList_Status(0, 0);
    EXPECT_EQ(main->ModelReady(), 0);
    EXPECT_EQ(main->SBR_StatusBar.panel(1).picture, "StatusBar15");
}

TEST_F(ToolStates, TheTransientItemCountsOnlyInTimeSimulation) {
    // Only item 5 is open, so the readiness below depends on nothing but whether the analysis type
    // lets that item count.
    for (int16_t item = 0; item < SHELL::kCheckListItems; ++item) main->CheckList_Status(item, item == 5 ? 0 : -1);
    main->AnalysisType(1);
    EXPECT_EQ(main->ModelReady(), -1);
    EXPECT_FALSE(main->SBR_StatusBar.panel(8).visible);
    // Time simulation with a transient control that was never set: item 5 is open and stops the model.
    model.Files().TransientControl = TransientControlRecord{};
    main->AnalysisType(0);
    EXPECT_EQ(model.Files().AnalysisType, 0);
    EXPECT_EQ(main->CheckList_Status(5), 0);
    EXPECT_EQ(main->ModelReady(), 0);
    EXPECT_TRUE(main->SBR_StatusBar.panel(8).visible);
    EXPECT_TRUE(main->ABR_Main.tool(1340).checked);
    EXPECT_FALSE(main->ABR_Main.tool(1341).checked);
    // A complete one: a positive step and the start before the stop.
    model.Files().TransientControl.TimeStep = 1;
    model.Files().TransientControl.StopTime = 10;
    // Called again with the same type because the record was changed directly; this call brings
    // item 5 up to date with it.
    main->AnalysisType(0);
    EXPECT_EQ(main->CheckList_Status(5), -1);
    EXPECT_EQ(main->ModelReady(), -1);
    // The next object information update hides panel 8 again.
    main->UpdateStatusBarObjectInfo();
    EXPECT_FALSE(main->SBR_StatusBar.panel(8).visible);
}

TEST_F(ToolStates, OnlyObjectsIncompleteIgnoresTheLaterItemsInSteadyMode) {
    std::array<int16_t, SHELL::kCheckListItems> statuses{-1, -1, -1, 0, 0, 0, 0};
    // Items 0 to 2 are done and 3 to 6 open. In steady mode that counts as only the objects
    // missing, in time simulation it does not; the next set has item 2 open as well and fails in
    // steady mode too.
    EXPECT_EQ(SHELL::OnlyObjectsIncompleteFor(statuses, 1), -1);
    EXPECT_EQ(SHELL::OnlyObjectsIncompleteFor(statuses, 0), 0);
    statuses = {-1, -1, 0, 0, -1, -1, -1};
    EXPECT_EQ(SHELL::OnlyObjectsIncompleteFor(statuses, 1), 0);
    statuses = {-1, -1, -1, -1, -1, 0, -1};
    // Item 5 alone is open: ready in steady mode, not ready in time simulation.
    EXPECT_EQ(SHELL::ModelReadyFor(statuses, 1), -1);
    EXPECT_EQ(SHELL::OnlyObjectsIncompleteFor(statuses, 1), 0) << "a ready model";
    EXPECT_EQ(SHELL::ModelReadyFor(statuses, 0), 0);
}

TEST_F(ToolStates, TheObjectPanelsCountTheSelectionOnTheWorkspaceOrTheModel) {
    model.PipeList().NumPipes = 4;
    model.JunctionList().NumJcts = 5;
    main->PrimaryWindowActive = 1;
    main->UpdateStatusBarObjectInfo();
    // The number is padded to three characters, hence the two spaces before a single digit.
    EXPECT_EQ(main->SBR_StatusBar.panel(10).text, "  4");
    EXPECT_EQ(main->SBR_StatusBar.panel(10).toolTip, "Pipes in Model = 4");
    EXPECT_EQ(main->SBR_StatusBar.panel(11).toolTip, "Junctions in Model = 5");
    EXPECT_EQ(main->SBR_StatusBar.panel(10).picture, "StatusBar17");
    windows.sp = 1;
    main->UpdateStatusBarObjectInfo();
    EXPECT_EQ(main->SBR_StatusBar.panel(10).text, "  1");
    EXPECT_EQ(main->SBR_StatusBar.panel(10).toolTip, "Selected Pipes on Workspace = 1");
    // One selected pipe turns both panels to the selection, so the junction panel shows 0 selected
    // and not the 5 of the model.
    EXPECT_EQ(main->SBR_StatusBar.panel(11).toolTip, "Selected Junctions on Workspace = 0");
    EXPECT_EQ(main->SBR_StatusBar.panel(10).picture, "StatusBar18");
    EXPECT_EQ(main->SBR_StatusBar.panel(11).picture, "StatusBar20");
    // In another window the model's numbers stand.
    main->PrimaryWindowActive = 3;
    main->UpdateStatusBarObjectInfo();
    EXPECT_EQ(main->SBR_StatusBar.panel(10).text, "  4");
    // The switches of the preferences.
    IOFILES::SettingsState().GeneralPreferences.ShowStatusBarChecklistInfo = false;
    main->UpdateStatusBarObjectInfo();
    for (int panel : {2, 3, 4, 5, 7}) EXPECT_FALSE(main->SBR_StatusBar.panel(panel).visible) << panel;
    IOFILES::SettingsState().GeneralPreferences.ShowStatusBar = false;
    main->UpdateStatusBarObjectInfo();
    EXPECT_FALSE(main->SBR_StatusBar.visible());
}

TEST_F(ToolStates, TheScenarioPanelTakesTheWidthLeftAndShortensTheNameFromTheLeft) {
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.Files().ScenarioManager->CurrentPathName("Base Scenario/Winter Peak/High Demand Case");
    const std::string path = model.Files().ScenarioManager->CurrentPathName();
    // The narrow panel below has room for 1440 / 90 = 16 characters. A path longer than 20 cannot
    // fit, so the shortening is sure to be needed.
    ASSERT_GT(path.size(), 20u);
    main->setWidth(40000);
    main->ShowCurrentScenario();
    EXPECT_EQ(main->SBR_StatusBar.panel(9).text, "Scenario: " + path);
    main->setWidth(1000);
    main->ShowCurrentScenario();
    const std::string& shortened = main->SBR_StatusBar.panel(9).text;
    // The panel does not shrink with the window below 1440, even though the window is set to only
    // 1000.
    EXPECT_EQ(main->SBR_StatusBar.panel(9).width, 1440);
    EXPECT_LE(shortened.size(), 1440u / 90u);
    EXPECT_EQ(shortened.rfind("Scenario: ...", 0), 0u) << shortened;
    // The prefix "Scenario: ..." takes 13 characters, so at the full 16 there is room for 3, and
    // these must be the last 3 of the path.
    EXPECT_EQ(path.substr(path.size() - (shortened.size() - 13)), shortened.substr(13));
    // The model's files own the manager and TearDown does not release it, so it is dropped here
    // and later tests start without one.
    model.Files().ScenarioManager.reset();
}

}  // namespace
}  // namespace shell_test
