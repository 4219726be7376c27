#include "ui/output/OutputForm.h"
#include "files/Model.h"

#include "document/ModelPieces.h"

#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "platform/Link.h"
#include "model/junctions/JctType.h"
#include "solver/results/GeneralOutputSections.h"
#include "units/UnitsTestFixture.h"
#include "files/FilesState.h"

#include <gtest/gtest.h>

namespace {

class OutputFormTest : public UnitsTest {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // Runs after every member is built, so the form already exists here although it is declared
    // further down. Tests therefore start with a window that has been shown.
    OutputFormTest() { form.Show(); }
    // Tests write straight into the model's records through the reference that Files() gives, even
    // though the model handle is const. Without this restore, a time format or output flag set by
    // one test would still be there for the next.
    ~OutputFormTest() override {
        model.Files().TransientControl = savedTransient;
        model.Files().OutputControl = savedOutput;
    }
    // These are copies, not references, and members initialise in declaration order: after the
    // model handle they read from, and before the form. Moving them below the form would save
    // whatever state its construction left.
    TransientControlRecord savedTransient = model.Files().TransientControl;
    OutputControlRecord savedOutput = model.Files().OutputControl;
    OutputForm form{OpenModel()};
};

// Checks which types have a grid at all: a type without one yields null, including a negative
// number, so callers must test the pointer. A grid's tag is 300 plus its type, for example 26
// gives "326".
TEST_F(OutputFormTest, JunctionGridsExistOnlyForOfferedTypes) {
    struct Case { int type; bool exists; std::string tag; };
    const Case cases[] = {{0, true, ""},    {1, true, "301"},  {17, true, "317"}, {18, false, ""},
                          {19, false, ""},  {22, false, ""},   {26, true, "326"}, {27, false, ""},
                          {28, false, ""},  {-1, false, ""}};
    for (const Case& c : cases) {
        platform::ui::Grid* grid = form.GRD_JunctionOutput(c.type);
        EXPECT_EQ(grid != nullptr, c.exists) << c.type;
        // Type 0 has a grid too, but it is left out of the tag and visibility checks, which apply
        // to positive types only.
        if (grid && c.type > 0) {
            EXPECT_EQ(grid->tag(), c.tag);
            EXPECT_FALSE(grid->visible());
        }
    }
    // Constraint grids carry the negative of the same sum, so type 17 gives "-317". The sign tells
    // them apart from the output grid of the same type, and the tab test below relies on it.
    EXPECT_EQ(form.GRD_JctConstraints(17)->tag(), "-317");
    EXPECT_EQ(form.GRD_JctConstraints(9)->tag(), "-309");
    EXPECT_EQ(form.GRD_JctConstraints(5), nullptr);
}

// Numbers with no table must give an empty string rather than fail. The last check builds its
// expected text from the junction type name, so it follows a change of that name.
TEST_F(OutputFormTest, GridTagsOutsideTheirRangesAreEmpty) {
    EXPECT_EQ(OutputForm::GridTagSummary(0), "");
    EXPECT_EQ(OutputForm::GridTagSummary(3), "Valve Summary");
    EXPECT_EQ(OutputForm::GridTagSummary(9), "");
    EXPECT_EQ(OutputForm::GridTagSummary(12), "");
    EXPECT_EQ(OutputForm::GridTagJctAll(27), "");
    EXPECT_EQ(OutputForm::GridTagJctAll(28), "");
    EXPECT_EQ(OutputForm::GridTagJctAll(18), "");
    EXPECT_EQ(OutputForm::GridTagJctAll(2), COMPDATA::GetJunctionTypeName(2) + " Output");
}

// A lower level must not hide a worse one reported earlier: 4 followed by 2 stays 4. Only the
// clearing call brings it back to 0.
TEST_F(OutputFormTest, WarningLevelOnlyRisesUntilCleared) {
    form.WarningLevel(4);
    form.WarningLevel(2);
    EXPECT_EQ(form.WarningLevel(), 4);
    form.ClearWarningLevel();
    EXPECT_EQ(form.WarningLevel(), 0);
}

// The time is the start plus the shown step times the step length, then converted to the unit: 10
// + 3 × 0.5 = 11.5 seconds, and 0 + 3 × 30 = 90 seconds, which is 1.5 minutes. The second argument
// decides whether the unit's name is appended.
TEST_F(OutputFormTest, CurrentTimeTextInATimeUnit) {
    model.Files().TransientControl.TimeStepSeconds = 0.5f;
    model.Files().TransientControl.StartTimeSeconds = 10.0f;
    model.Files().TransientControl.TimeDisplayMask = "0.0##";
    model.Files().OutputControl.TimeFormat = "seconds";
    EXPECT_EQ(form.CurrentTimeText(3, false), "11.5");
    EXPECT_EQ(form.CurrentTimeText(3, true), "11.5 seconds");
    EXPECT_EQ(form.CurrentTimeText(0, false), "10");
    model.Files().OutputControl.TimeFormat = "minutes";
    model.Files().TransientControl.StartTimeSeconds = 0.0f;
    model.Files().TransientControl.TimeStepSeconds = 30.0f;
    EXPECT_EQ(form.CurrentTimeText(3, true), "1.5 minutes");
}

// With the format "1" the text is a clock reading without a unit name, even when the second
// argument is true. The stop time decides how many fields appear: 7200 s gives hours, 90 s gives
// minutes, 10 s gives seconds alone. Step 61 of 60 s is 3660 s, hence "1:01:00", and step 5 of
// 0.25 s is 1.25 s, hence "0:01.25".
TEST_F(OutputFormTest, CurrentTimeTextInClockForm) {
    model.Files().TransientControl.TimeStepSeconds = 60.0f;
    model.Files().TransientControl.StartTimeSeconds = 0.0f;
    model.Files().TransientControl.StopTimeSeconds = 7200.0f;
    model.Files().OutputControl.TimeFormat = "1";
    // Up to ten decimals of a second, the needless zeros dropped.
    struct Case {
        float step, stop;
        int32_t shown;
        const char* text;
    };
    const Case cases[] = {{60.0f, 7200.0f, 61, "1:01:00"}, {1.0f, 10.0f, 2, "2"}, {1.0f, 10.0f, 0, "0"},
                          {0.5f, 10.0f, 3, "1.5"}, {0.25f, 90.0f, 5, "0:01.25"}};
    for (const Case& c : cases) {
        model.Files().TransientControl.TimeStepSeconds = c.step;
        model.Files().TransientControl.StopTimeSeconds = c.stop;
        EXPECT_EQ(form.CurrentTimeText(c.shown, true), c.text) << "step " << c.step << " s, shown " << c.shown;
    }
}

TEST_F(OutputFormTest, PipeNumbersAreListedInNumberOrderWithTheirIndexes) {
    // Each entry is index, pipe number, name and whether it is to be listed. Sorting is by numeric
    // value: as text, "12" would come before "3". Pipe 5 is left out because its flag is false.
    form.FillPipeNumbers(form.CMB_PipeInternal,
                         {{1, 12, "Main", true}, {2, 3, "Feed", true}, {3, 7, "Vent", true}, {4, 5, "Hidden", false}});
    ASSERT_EQ(form.CMB_PipeInternal.listCount(), 3);
    // Pairs of displayed number and the pipe's index. The index travels as item data because the
    // sorted position no longer matches it: pipe 12 has index 1 but stands last.
    const std::vector<std::pair<std::string, int>> expected = {{"3", 2}, {"7", 3}, {"12", 1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(form.CMB_PipeInternal.list(i), expected[static_cast<size_t>(i)].first);
        EXPECT_EQ(form.CMB_PipeInternal.itemData(i), expected[static_cast<size_t>(i)].second);
    }
    EXPECT_EQ(form.CMB_PipeInternal.listIndex(), 0);

    form.CMB_PipeInternal.setVisible(true);  // the internal-results tab shows it
    form.CMB_PipeInternal.user().choose("12");
    EXPECT_EQ(form.CMB_PipeInternal.toolTipText(), "Pipe: 12 (Main)");

    // Refilling replaces the earlier entries. When no pipe qualifies, the list ends up empty and
    // is hidden, although it was made visible above.
    form.FillPipeNumbers(form.CMB_PipeInternal, {{1, 12, "Main", false}});
    EXPECT_EQ(form.CMB_PipeInternal.listCount(), 0);
    EXPECT_FALSE(form.CMB_PipeInternal.visible());
}

TEST_F(OutputFormTest, GeneralTabShowsTheControlOfItsKeyAfterHidingEverySummary) {
    SOLVMOD::GeneralOutputLists lists;
    lists.GeneralOutput = {"Title: Plant"};
    lists.GeneralWarnings = {"***CAUTION*** x"};
    lists.addGeneralTab("Sonic Choking", "Sonic Choking");
    lists.Level = 2;
    form.ShowGeneralLists(lists);
    EXPECT_EQ(form.LST_GeneralOutput.list(0), "Title: Plant");
    EXPECT_EQ(form.WarningLevel(), 2);
    // Two of the tabs are the output and warnings lists; the third is the one added above for
    // sonic choking.
    ASSERT_EQ(form.TBS_OutputGeneral.count(), 3);
    EXPECT_FALSE(form.LBL_Directions.visible());

    // A fourth tab with the key "warnings" but another caption and position shows that the key
    // alone picks the control to display.
    form.TBS_OutputGeneral.Add(-1, "warnings", "Also warnings");
    // The two grids start visible and the warnings list hidden, the reverse of what is expected,
    // so the checks below can pass only if choosing the tab changed them.
    form.GRD_Summary(3)->setVisible(true);
    form.GRD_CostReport.setVisible(true);
    form.LST_GeneralWarnings.setVisible(false);
    form.TBS_OutputGeneral.user().choose(4);
    EXPECT_TRUE(form.LST_GeneralWarnings.visible());
    EXPECT_FALSE(form.GRD_Summary(3)->visible());
    EXPECT_FALSE(form.GRD_CostReport.visible());

    form.TBS_OutputGeneral.user().choose(3);
    EXPECT_TRUE(form.LST_SonicChoking.visible());
}

TEST_F(OutputFormTest, PipeAndJunctionTabsShowByTag) {
    form.TBS_OutputPipes.setVisible(true);
    form.TBS_OutputPipes.Add(-1, "a", "Pipes");
    form.TBS_OutputPipes.setTag(1, "-6");
    form.TBS_OutputPipes.Add(-1, "b", "Odd");
    // No pipe table answers to this tag, so selecting the tab must leave the heat transfer grid
    // hidden.
    form.TBS_OutputPipes.setTag(2, "-9");
    form.TBS_OutputPipes.user().choose(2);
    INPUTMOD::ShowSelectedPipeTab(form);
    EXPECT_FALSE(form.GRD_PipeHeatTransfer.visible());
    form.TBS_OutputPipes.user().choose(1);
    EXPECT_TRUE(form.GRD_PipeHeatTransfer.visible());

    form.TBS_OutputJunctions.setVisible(true);
    struct Case { const char* tag; platform::ui::Control* shown; };
    // Negative tags name special tables, a positive tag is the junction type whose grid is shown,
    // and an empty tag falls back to grid 0. "-317" is the constraint grid's own tag for type 17.
    const Case cases[] = {{"-7", &form.GRD_JunctionTransient},
                          {"-1", &form.GRD_JunctionLoss},
                          {"9", form.GRD_JunctionOutput(9)},
                          {"", form.GRD_JunctionOutput(0)},
                          {"-317", form.GRD_JctConstraints(17)}};
    for (const Case& c : cases) {
        form.TBS_OutputJunctions.Clear();
        form.TBS_OutputJunctions.Add(-1, "k", "Junctions");
        form.TBS_OutputJunctions.setTag(1, c.tag);
        // Hidden first, so that visibility afterwards comes from this call and not from an earlier
        // case.
        c.shown->setVisible(false);
        INPUTMOD::ShowSelectedJctTab(form);
        EXPECT_TRUE(c.shown->visible()) << c.tag;
    }
    // A tag for a junction type the program has no grid for shows nothing and touches nothing.
    form.TBS_OutputJunctions.setTag(1, "27");
    // Nothing is asserted afterwards: the step passes when the call copes with the null grid that
    // type 27 yields.
    INPUTMOD::ShowSelectedJctTab(form);
}

// Two reasons to do nothing: a strip that has a tab but is hidden, and a visible strip without
// tabs. In both cases the call must return before it hides or shows anything, or the controls set
// here would change.
TEST_F(OutputFormTest, HiddenOrEmptyTabStripsLeaveControlsAsTheyAre) {
    form.TBS_OutputPipes.setVisible(false);
    form.TBS_OutputPipes.Add(-1, "a", "Pipes");
    form.GRD_PipeOutput.setVisible(false);
    INPUTMOD::ShowSelectedPipeTab(form);
    EXPECT_FALSE(form.GRD_PipeOutput.visible());
    form.TBS_OutputGeneral.setVisible(true);
    form.GRD_Summary(1)->setVisible(true);
    INPUTMOD::ShowSelectedGeneralTab(form);  // no tabs
    EXPECT_TRUE(form.GRD_Summary(1)->visible());
}

TEST_F(OutputFormTest, ClearingAnAreaEmptiesAndHidesIt) {
    form.LST_GeneralOutput.AddItem("x");
    form.LST_GeneralOutput.setVisible(true);
    form.GRD_PipeOutput.setRows(5);
    form.GRD_PipeOutput.setVisible(true);
    form.GRD_JunctionOutput(0)->setRows(4);
    form.PIC_TimeStep.setVisible(true);
    // Area 2 is the pipe area. The general list and the junction grid, filled above, must keep
    // their contents.
    form.ClearOutputTables(2);
    // Clearing any area also hides the time bar.
    EXPECT_FALSE(form.PIC_TimeStep.visible());
    EXPECT_EQ(form.GRD_PipeOutput.rows(), 1);
    EXPECT_FALSE(form.GRD_PipeOutput.visible());
    EXPECT_EQ(form.LST_GeneralOutput.listCount(), 1);
    EXPECT_EQ(form.GRD_JunctionOutput(0)->rows(), 4);
    // Area 0 clears every area checked here, and this call also brings the directions back. A
    // cleared grid keeps one row rather than none.
    form.ClearOutputFormCtrls(model, 0);
    EXPECT_EQ(form.LST_GeneralOutput.listCount(), 0);
    EXPECT_FALSE(form.LST_GeneralOutput.visible());
    EXPECT_EQ(form.GRD_JunctionOutput(0)->rows(), 1);
    EXPECT_TRUE(form.LBL_Directions.visible());
}

TEST_F(OutputFormTest, DesignAlertCellsTurnYellowInsideThePipeTableOnly) {
    form.GRD_PipeOutput.setCols(4);
    form.GRD_PipeOutput.setRows(3);
    // Cells are row and column. With three rows and four columns, (2, 3) is the last cell and row
    // 7 lies outside, so that entry must be skipped. The colour value holds red in its low byte,
    // which makes 0x00FFFF yellow.
    form.MarkDesignAlertCells({{2, 3}, {7, 1}});
    EXPECT_EQ(form.GRD_PipeOutput.cellBackColor(2, 3), 0x00FFFF);
    EXPECT_EQ(form.GRD_PipeOutput.colData(0), 1);
}

TEST_F(OutputFormTest, WarningsColourTheListsAndSelectTheirTab) {
    SOLVMOD::GeneralOutputLists lists;
    SOLVMOD::StartGeneralOutput(lists);
    lists.raiseWarningLevel(SOLVMOD::WarningLevel::Warning);
    form.ShowGeneralLists(lists);
    EXPECT_TRUE(form.ColourWarnings(2));  // only the pipe section shown: switch to all three
    EXPECT_EQ(form.LST_GeneralWarnings.foreColor(), platform::ui::vbRed);
    EXPECT_EQ(form.TBS_OutputGeneral.selectedItem(), 2);

    // Once the level is cleared, the same call must undo the colouring and go back to the first
    // tab, so a run without warnings does not inherit the look of the previous one.
    form.ClearWarningLevel();
    EXPECT_FALSE(form.ColourWarnings(2));
    EXPECT_EQ(form.LST_GeneralOutput.foreColor(), platform::ui::vbWindowText);
    EXPECT_EQ(form.TBS_OutputGeneral.selectedItem(), 1);
    form.WarningLevel(2);
    // The argument matters as well as the level: with level 2 still set, 5 leaves the list in its
    // normal colour.
    EXPECT_FALSE(form.ColourWarnings(5));
    EXPECT_EQ(form.LST_GeneralOutput.foreColor(), platform::ui::vbWindowText);
}

TEST_F(OutputFormTest, DirectionsForSeveralScenariosAskForARunOfTheCurrentOne) {
    model.Files().OutputControl.MultiScenOutput = 1;
    form.ShowLabelDirections(model);
    EXPECT_NE(form.LBL_Directions.caption().find("current scenario must be run"), std::string::npos);
    form.HideLabelDirections();
    EXPECT_FALSE(form.LBL_Directions.visible());
    // Hiding also moves the label above the top of the window, so code that shows it again has to
    // place it as well.
    EXPECT_EQ(form.LBL_Directions.top(), -500);
}

// The window lives for the whole program and is handed the model whose directions it shows: another model's
// scenario output decides the wording, whatever the model in use shows.
TEST_F(OutputFormTest, TheDirectionsFollowTheScenarioOutputOfTheModelHanded) {
    ModelPieces other;
    StartAsModelInUse(other);
    const Model held(other);
    // The two models get opposite settings, so the wording reveals which one was read. The later
    // clearing calls swap the models to show that the text is worked out anew each time.
    model.Files().OutputControl.MultiScenOutput = 0;
    held.Files().OutputControl.MultiScenOutput = 1;
    form.ShowLabelDirections(held);
    EXPECT_TRUE(form.LBL_Directions.visible());
    EXPECT_NE(form.LBL_Directions.caption().find("current scenario must be run"), std::string::npos);
    form.ClearOutputFormCtrls(model, 1);
    EXPECT_EQ(form.LBL_Directions.caption().find("current scenario must be run"), std::string::npos);
    form.ClearOutputFormCtrls(held, 0);
    EXPECT_NE(form.LBL_Directions.caption().find("current scenario must be run"), std::string::npos);
}

// Records what the window asks of the main window; another primary window may take over on activation.
class RecordingShell : public OutputWindowShell {
public:
    int16_t PrimaryWindowActive() const override { return active; }
    // Storing 1 instead of the requested code imitates another window taking over, which the form
    // can notice only by asking PrimaryWindowActive() again after setting it.
    void SetPrimaryWindowActive(int16_t code) override { active = stealActivation ? int16_t{1} : code; }
    void UpdateMenusForWindow(int16_t code) override { calls.push_back("menus " + std::to_string(code)); }
    void UpdatePrimaryWindowTools() override { calls.push_back("tools"); }
    bool IsToolEnabled(int32_t toolId) const override { return toolId == kWindowLayoutTool && layoutTool; }
    void ShowHelpTopic(int32_t id) override { calls.push_back("help " + std::to_string(id)); }
    // The arrangement reads the view choice first.
    int16_t OutputViewChoice() const override {
        calls.push_back("arrange");
        return 0;
    }
    int16_t active = 0;
    bool stealActivation = false;
    bool layoutTool = true;
    // Mutable because the const view-choice query has to log its call too.
    mutable std::vector<std::string> calls;
};

TEST_F(OutputFormTest, ActivatingShowsOutputOrOnlyTheDirections) {
    RecordingShell shell;
    // Linked for the length of the test. It is declared after the shell and so is destroyed before
    // it, which keeps the link from outliving its target.
    Link<OutputWindowShell>::Scoped link(&shell);
    form.LST_GeneralOutput.setVisible(true);
    model.Files().OutputControl.OutputExists = 0;
    form.raise(platform::ui::Event::Activate);
    EXPECT_EQ(shell.active, kOutputWindowCode);
    EXPECT_FALSE(form.LST_GeneralOutput.visible());
    EXPECT_TRUE(form.LBL_Directions.visible());
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"menus 3", "tools"}));

    shell.calls.clear();
    // The flag for existing output is -1, not 1. With it set, the layout must come before the menu
    // and tool updates, as the order of the recorded calls shows.
    model.Files().OutputControl.OutputExists = -1;
    form.raise(platform::ui::Event::Activate);
    EXPECT_FALSE(form.LBL_Directions.visible());
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"arrange", "menus 3", "tools"}));

    // Another primary window took over meanwhile: its menus stay.
    shell.calls.clear();
    shell.stealActivation = true;
    // With the layout tool off there is no arranging to record, so an empty list proves that the
    // menu and tool updates were skipped.
    shell.layoutTool = false;
    form.raise(platform::ui::Event::Activate);
    EXPECT_TRUE(shell.calls.empty());
}

// Results just built, before their owner marks them as existing: the window is laid out as with results, hiding
// the directions its activation without them showed, and the flag is left alone.
TEST_F(OutputFormTest, ActivatedWithResultsJustBuiltLaysThemOut) {
    RecordingShell shell;
    Link<OutputWindowShell>::Scoped link(&shell);
    model.Files().OutputControl.OutputExists = 0;
    form.raise(platform::ui::Event::Activate);
    // Makes sure the directions really are showing; otherwise the check that they disappear would
    // prove nothing.
    ASSERT_TRUE(form.LBL_Directions.visible());
    shell.calls.clear();
    form.ActivateWithResults(model);
    EXPECT_FALSE(form.LBL_Directions.visible());
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"arrange", "menus 3", "tools"}));
    EXPECT_EQ(model.Files().OutputControl.OutputExists, 0);
}

TEST_F(OutputFormTest, ResizingArrangesOnlyShownOutputOfANormalWindow) {
    RecordingShell shell;
    Link<OutputWindowShell>::Scoped link(&shell);
    struct Case { int16_t outputExists; bool layoutTool; platform::ui::WindowState state; bool arranged; };
    // Arranging needs all three conditions: output exists, the layout tool is enabled and the
    // window is not minimised. Each of the last three cases breaks just one of them.
    const Case cases[] = {
        {-1, true, platform::ui::vbNormal, true},
        {-1, true, platform::ui::vbMaximized, true},
        {0, true, platform::ui::vbNormal, false},
        {-1, false, platform::ui::vbNormal, false},
        {-1, true, platform::ui::vbMinimized, false},
    };
    for (const Case& c : cases) {
        model.Files().OutputControl.OutputExists = c.outputExists;
        shell.layoutTool = c.layoutTool;
        form.setWindowState(c.state);
        // Cleared after the state change, so that only calls caused by the resize event itself are
        // counted.
        shell.calls.clear();
        form.raise(platform::ui::Event::Resize);
        EXPECT_EQ(!shell.calls.empty(), c.arranged) << c.outputExists << " " << c.layoutTool << " " << c.state;
        form.setWindowState(platform::ui::vbNormal);
    }
}

// A user's close is refused and turned into minimising, so the form stays loaded with its
// contents. Unloading from code still succeeds.
TEST_F(OutputFormTest, TheCloseBoxOnlyMinimisesTheWindow) {
    EXPECT_FALSE(form.user().close());
    EXPECT_TRUE(form.isLoaded());
    EXPECT_EQ(form.windowState(), platform::ui::vbMinimized);
    EXPECT_TRUE(form.Unload(platform::ui::vbFormCode));
}

TEST_F(OutputFormTest, GeneralListLosesItsSelectionAndF1InWarningsOpensItsHelp) {
    RecordingShell shell;
    Link<OutputWindowShell>::Scoped link(&shell);
    form.LST_GeneralOutput.AddItem("Run header");
    form.LST_GeneralOutput.AddItem("Results");
    form.LST_GeneralOutput.setListIndex(1);
    // Losing the focus must clear both the current index and the selected mark of the row, since
    // the two are read separately.
    form.LST_GeneralOutput.raise(platform::ui::Event::LostFocus);
    EXPECT_EQ(form.LST_GeneralOutput.listIndex(), -1);
    EXPECT_FALSE(form.LST_GeneralOutput.selected(1));
    platform::ui::EventArgs f1;
    // 112 is the key code of F1.
    f1.keyCode = 112;
    form.LST_GeneralWarnings.raise(platform::ui::Event::KeyDown, f1);
    EXPECT_EQ(shell.calls, (std::vector<std::string>{"help 588"}));
}

}  // namespace
