// The menu commands driven as the user drives them: zoom steps, the flow total, goal seek use, the run's
// readiness check, snap to grid, the output language, web pages and help documents.
#include "ui/shell/MenuCommands.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "files/databases/DatabaseLibraries.h"
#include "files/settings/SettingsState.h"
#include "fluids/CFluid.h"
#include "files/settings/OptionSections.h"
#include "fluids/SystemProperties.h"
#include "foundation/ModelDocument.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "workspace/WorkspaceEdit.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "platform/system/HtmlHelp.h"
#include "platform/system/Shell.h"
#include "platform/ui/TestScript.h"
#include "solver/run/InfoWindow.h"
#include "solver/run/RunServices.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "fluids/dialogs/NameForm.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/common/InfoForm.h"
#include "ui/databases/DataAddForm.h"
#include "ui/shell/CheckListForm.h"
#include "ui/shell/ClearResults.h"
#include "ui/shell/CommandTable.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/shell/ShellTestFixture.h"
#include "ui/workspace/dialogs/WorkspaceViewForms.h"
#include "ui/workspace/dialogs/GroupForms.h"
#include "ui/workspace/dialogs/SelectSpecialForm.h"
#include "ui/modeldata/InputPreferenceForm.h"
#include "ui/output/OutputControlForm.h"
#include "document/DocumentRun.h"
#include "solver/run/OpenModelRunTestSupport.h"
#include "solver/run/RunState.h"
#include "units/Units.h"
#include "model/pipes/PipesState.h"
#include "foundation/FoundationState.h"
#include "files/databases/DatabasesState.h"
#include "model/junctions/JunctionsState.h"
#include "fluids/FluidsState.h"

namespace shell_test {
namespace {

// The workspace's zoom as the Workspace window tells it, so that the tool states follow the zoom.
class ZoomAnswers : public SHELL::PrimaryWindowStates {
public:
    // Reads the shared state at each call, so a zoom that a test or a command has just set is what
    // the tools see.
    float WorkspaceZoom() const override { return WORKMOD::WorkspaceState().WorkspaceView.Zoom; }
};

// Starts each test with an empty model, the main window shown and the Workspace as the active
// window. The model, the workspace view and the preferences are shared state that outlives a test,
// so both SetUp and TearDown reset them.
class MenuCommands : public ShellFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The base set-up comes first, and the main window is created after the model has been
    // emptied, so it never sees objects of an earlier test.
    void SetUp() override {
        ShellFixture::SetUp();
        // Pipes and junctions count from 1. Slot 0 holds a placeholder, so an empty list has size
        // 1 and a count of 0.
        model.PipeList().Pipes.assign(1, CPipe());
        model.PipeList().NumPipes = 0;
        // The placeholder is a real object, not a null pointer, so code that touches slot 0 finds
        // something there.
        model.JunctionList().Junctions.assign(1, std::make_shared<CJctCommon>());
        model.JunctionList().NumJcts = 0;
        WORKMOD::WorkspaceState().WorkspaceView = WORKMOD::WindowView{};
        model.PipeGroups().WorkspacePrefs = WorkspacePreferences{};
        // A raw pointer to a window that CreateMainWindow hands out by reference; the fixture
        // doesn't delete it.
        main = &SHELL::CreateMainWindow();
        // The tools whose check or enabled state the tests read have to be on the bar. Those
        // already there are kept, so a tool isn't added twice.
        for (int32_t tool : {1208, 1211, 1230, 1231, 1232, 1233, 1234, 1235, 1340, 1341, 1350, 1351, 1706, 1801, 1802, 1803})
            if (!main->ABR_Main.hasTool(tool)) main->ABR_Main.addTool(tool, std::to_string(tool));
        main->Show();
        // 1 is the Workspace. Commands such as paste and global edit look at this number before
        // they do anything, so tests of other windows change it.
        main->PrimaryWindowActive = 1;
    }
    // Clears the shared state before the base class takes down its own part, the reverse of SetUp.
    void TearDown() override {
        model.PipeList().Pipes.assign(1, CPipe());
        model.PipeList().NumPipes = 0;
        model.JunctionList().Junctions.assign(1, std::make_shared<CJctCommon>());
        model.JunctionList().NumJcts = 0;
        model.PipeGroups().WorkspacePrefs = WorkspacePreferences{};
        WORKMOD::WorkspaceState().WorkspaceView = WORKMOD::WindowView{};
        ShellFixture::TearDown();
    }
    // The workspace at a zoom with one zoom entry checked.
    void zoomAt(int32_t percent, int16_t checkedEntry) {
        // The state holds a factor, not a percentage: 60 becomes 0.6.
        WORKMOD::WorkspaceState().WorkspaceView.Zoom = static_cast<float>(percent) / 100.0f;
        // Entries 0 to 3 are the presets 100, 75, 50 and 25 %, 4 is fit and 5 is custom, on tools
        // 1230 to 1235. Exactly one gets checked (-1) and the others are cleared, so a check left
        // by the step before can't mislead.
        for (int16_t i = 0; i <= 5; ++i) PRIMARY::SetToolCheck(1230 + i, i == checkedEntry ? -1 : 0);
    }
    // Compared as a whole percentage, which spares the tests the rounding of the float factor.
    int32_t zoom() const { return WORKMOD::ZoomPercent(WORKMOD::WorkspaceState().WorkspaceView.Zoom); }
    bool checked(int32_t tool) const { return PRIMARY::IsToolChecked(tool) != 0; }
    // Returns the position in the list, which is what JunctionAt takes. The number shown to the
    // user is separate: number 4 added to an empty model sits at position 1.
    int16_t addJunction(int16_t number, int16_t type) {
        auto junction = std::make_shared<CJctCommon>();
        // The load flag is up while type, index and number are set, and is taken down again before
        // the junction joins the list.
        junction->SetLoadFlagForObj(true);
        junction->InitializeJctType(type);
        junction->JctType = type;
        // The next free position: with no junctions yet this is 1, the slot push_back fills behind
        // the placeholder.
        junction->JctIndex(static_cast<int16_t>(model.JunctionList().NumJcts + 1));
        junction->Number(number);
        junction->SetLoadFlagForObj(false);
        model.JunctionList().Junctions.push_back(junction);
        // Raised after the push, so count, index and slot agree. The result is the new junction's
        // position.
        return ++model.JunctionList().NumJcts;
    }

    MDI_Form* main = nullptr;
    ZoomAnswers zoomAnswers;
    // Declared after zoomAnswers, because members are destroyed in reverse order: the link has to
    // go before the object it points to.
    Link<SHELL::PrimaryWindowStates>::Scoped zoomAnswersLink{&zoomAnswers};
    platform::ui::TestScript script;
    // Types 1 and 3 need their makers so that TypedObject gives a branch or an assigned flow.
    // Without them the casts to those types in the flow total tests couldn't succeed.
    JctTypeFactory::Scoped branchMaker{1, &MakeJctBranch};
    JctTypeFactory::Scoped assignedFlowMaker{3, &MakeJctFlowKnown};
};

// Runs a table of single steps, each from its own zoom and checked entry, so one row doesn't
// depend on the one before.
TEST_F(MenuCommands, ZoomInAndOutStepBetweenPresetsAndBeyondThem) {
    struct Step {
        const char* what;
        int32_t from;
        int16_t checkedEntry;
        bool zoomIn;
        int32_t to;
        int32_t checkedAfter;  // 0: the check stays where it was
    };
    // The checked entry matters as well as the zoom. At 100 % a step in adds 25, while 60 % custom
    // goes up to the preset 75. From 190 a step of 25 would give 215, and the zoom stops at 200.
    // From 110 % fit, the way out leads to the preset 100 rather than to 85.
    const Step steps[] = {
        {"in from 190 % goes to the top", 190, 5, true, 200, 0},
        {"in from 60 % custom goes to the next preset", 60, 5, true, 75, 1231},
        {"in from 75 % preset goes to 100 %", 75, 1, true, 100, 1230},
        {"in from 100 % steps by 25", 100, 0, true, 125, 0},
        {"out from 110 % fit goes to the preset below", 110, 4, false, 100, 1230},
        {"out from 150 % steps by 25", 150, 5, false, 125, 0},
        {"out from 100 % preset goes to 75 %", 100, 0, false, 75, 1231},
    };
    for (const Step& step : steps) {
        // Sets zoom and check afresh for the row.
        zoomAt(step.from, step.checkedEntry);
        if (step.zoomIn) main->MNU_ViewZoomIn();
        else main->MNU_ViewZoomOut();
        EXPECT_EQ(zoom(), step.to) << step.what;
        // Rows with 0 don't look at the checks at all.
        if (step.checkedAfter != 0) {
            EXPECT_TRUE(checked(step.checkedAfter)) << step.what;
        }
    }
    // A step that still has room makes no sound, not even the one cut short at 200.
    EXPECT_EQ(script.beeps(), 0);
}

// Covers both ends of the range: at a limit the zoom stays where it is and the command beeps.
TEST_F(MenuCommands, ZoomInBeepsAtTwoHundredAndZoomOutWalksDownToTwoPercentThenBeeps) {
    zoomAt(200, 5);
    main->MNU_ViewZoomIn();
    EXPECT_EQ(zoom(), 200);
    EXPECT_EQ(script.beeps(), 1);
    // Starts at the smallest preset, so the steps that follow lie below all presets.
    zoomAt(25, 3);
    std::vector<int32_t> walked;
    // Seven steps: by 5 from 25 down to 5, then by 1 down to 2.
    for (int i = 0; i < 7; ++i) {
        main->MNU_ViewZoomOut();
        walked.push_back(zoom());
    }
    EXPECT_EQ(walked, (std::vector<int32_t>{20, 15, 10, 5, 4, 3, 2}));
    // Still the one beep from zooming in at 200; the seven steps out added none.
    EXPECT_EQ(script.beeps(), 1);
    // The eighth step finds the zoom at its lower limit.
    main->MNU_ViewZoomOut();
    EXPECT_EQ(zoom(), 2);
    EXPECT_EQ(script.beeps(), 2);
}

// Entry 5 opens the zoom window. After Cancel the check has to be on the 50 % entry, as it was,
// and not on the custom entry that was chosen.
TEST_F(MenuCommands, CancelledCustomZoomKeepsTheCheckAndTheZoom) {
    zoomAt(50, 2);
    script.onModal<ZoomForm>([](ZoomForm& form) { form.BTN_Cancel.user().click(); });
    main->MNU_ViewZoom(5);
    EXPECT_EQ(zoom(), 50);
    EXPECT_TRUE(checked(1232));
    EXPECT_FALSE(checked(1235));
}

TEST_F(MenuCommands, FitWithTheWorkspaceMinimizedDoesNothing) {
    platform::ui::Form workspace("WorkspaceStandIn");
    workspace.Show();
    workspace.setWindowState(platform::ui::vbMinimized);
    // Slot 1 is where the commands look for the Workspace window; a plain form is enough, as its
    // window state is what counts here.
    PRIMARY::PrimaryWindowForms()[1] = &workspace;
    zoomAt(60, 5);
    // Fit needs a visible window to measure. With a minimized one the command leaves both the zoom
    // and the check on custom.
    main->MNU_ViewZoom(4);
    EXPECT_EQ(zoom(), 60);
    EXPECT_TRUE(checked(1235));
    EXPECT_FALSE(checked(1234));
    // The form is local to this test, so the slot must be emptied before it is destroyed.
    PRIMARY::PrimaryWindowForms()[1] = nullptr;
}

// 2.0 flows in and 0.5 flows out, which gives 1.5. The text counts two junctions, as the third
// isn't selected.
TEST_F(MenuCommands, FlowTotalAddsInflowsAndTakesOffOutflowsInThePreferredUnit) {
    const int16_t branch = addJunction(1, 1);
    const int16_t outflow = addJunction(2, 3);
    addJunction(3, 1);  // not selected: not counted
    // TypedObject gives the junction as its own type; a cast to a reference throws if the type is
    // another, which ends the test at once.
    auto& source = dynamic_cast<CJctBranch&>(*model.JunctionAt(branch)->TypedObject(1));
    // Type 1 is a mass flow, to match the unit below; a volumetric flow has type 0.
    source.BoundaryFlowType = 1;
    source.BoundaryFlowValue = 2.0f;
    source.BoundaryFlowUnits = "lbm/sec";
    auto& sink = dynamic_cast<CJctFlowKnown&>(*model.JunctionAt(outflow)->TypedObject(3));
    sink.FlowType = 1;
    sink.FlowValue = 0.5f;
    sink.FlowUnits = "lbm/sec";
    // The position decides the sign: as an outflow the 0.5 is taken off instead of added.
    sink.PositionCode = FlowKnownPosition::Outflow;
    model.JunctionAt(branch)->Selected = true;
    model.JunctionAt(outflow)->Selected = true;
    // The total is shown as a mass flow, in the unit preferred for mass flows. As the inputs use
    // the same unit, no conversion enters the figure.
    model.PipeGroups().ParameterPrefs.DefaultFlowType = 1;
    Units::ActiveParameterPreferences().PreferredUnits[Units::MassFlowRateUnits] = "lbm/sec";
    // Expected before the command runs, because the script has to answer the box while the command
    // is still waiting in it.
    script.expectMessage("Total inflow for 2 currently selected flow junctions is:\r\n\r\n1.5 lbm/sec");
    main->MNU_ViewFlowTotal();
}

TEST_F(MenuCommands, FlowTotalWithoutAFlowJunctionSaysWhatOneIs) {
    // No boundary flow is set on it, which is what keeps the branch from counting.
    const int16_t branch = addJunction(1, 1);
    model.JunctionAt(branch)->Selected = true;  // a branch without a flow is not a flow junction
    script.expectMessage("No flow junctions are currently selected. A flow junction is either an Assigned Flow or a "
                         "Branch with a flow source or sink specified.");
    main->MNU_ViewFlowTotal();
}

// Help > Optimization Assistant runs the optimizer's own set-up checks and lists what it finds.
TEST_F(MenuCommands, OptimizationAssistantListsWhatKeepsTheOptimizationFromRunning) {
    // Kept to be put back at the end, since the optimization settings belong to the shared model.
    const OptimizationControlRecord saved = model.Files().OptimizationControl;
    // Level 0 means that no optimization is asked for, which is the first thing the assistant
    // reports.
    model.Files().OptimizationControl.Level = 0;
    SOLVMOD::Info::Recorded().clear();
    // Goes by the procedure name, so the entry in the menu table is tested together with the
    // method.
    main->RunProcedure("MNU_HelpOptimizationAssistant", 0, 0);
    // An assertion rather than an expectation: back() on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(SOLVMOD::Info::Recorded().size(), 1u);
    EXPECT_EQ(SOLVMOD::Info::Recorded().back().Caption, "Optimization Assistant");
    ASSERT_FALSE(SOLVMOD::Info::Recorded().back().Lines.empty());
    EXPECT_EQ(SOLVMOD::Info::Recorded().back().Lines.front(), "The model is not being optimized. ");
    SOLVMOD::Info::Recorded().clear();
    model.Files().OptimizationControl = saved;
}

// Global edit runs from the Workspace and Model Data windows only, through the menu's procedure names.
TEST_F(MenuCommands, GlobalEditOpensFromTheWorkspaceAndModelDataWindowsOnly) {
    // 3 is the output window. Neither command may open or say anything from there; an unexpected
    // window would fail the script.
    main->PrimaryWindowActive = 3;
    main->RunProcedure("MNU_EditGlobalPipes", 0, 0);
    main->RunProcedure("MNU_EditGlobalJunctions", 2, 0);
    main->PrimaryWindowActive = 1;
    // The empty model makes the refusal a sign that the command got past its window check, without
    // a need to drive the edit window itself.
    script.expectMessage("Cannot open global edit because there are no pipes in the model.");
    main->RunProcedure("MNU_EditGlobalPipes", 0, 0);
    // 2 is the Model Data window, the second place from which global edit is allowed.
    main->PrimaryWindowActive = 2;
    script.expectMessage("Cannot open global edit because there are no junctions in the model.");
    main->RunProcedure("MNU_EditGlobalJunctions", 2, 0);
    EXPECT_TRUE(script.done());
}

// Select Special, opened by its command or from the window a command opens, compares the results of the run the
// program shows: here its pipes' mass flows of 3.5 and 7 lbm/s, 12,600 and 25,200 lbm/hr.
TEST_F(MenuCommands, TheWindowsThatOpenSelectSpecialCompareTheRunTheProgramShows) {
    SOLVMOD::OpenModelRun documents;
    // Slot 0 is unused here too: size 3 gives pipes 1 and 2.
    documents.flow().Pipes.resize(3);
    documents.flow().Pipes[1].OutputFlowPipe = 3.5;
    documents.flow().Pipes[2].OutputFlowPipe = 7.0;
    // Makes these results the run the program shows for as long as the object lives. It comes
    // after the results it refers to, so it is also gone before them.
    const ShowDocumentRun shown{documents};
    constexpr int16_t kMassFlow = 4;
    std::vector<double> compared;
    // A failed assertion in here leaves the lambda, not the test. The list then stays empty, and
    // the size check in the loop stops the test.
    const auto read = [&compared](SelectSpecialResults* results) {
        compared.clear();
        ASSERT_NE(results, nullptr);
        results->PipeValues(compared, kMassFlow, "lbm/hr");
    };
    struct Case {
        const char* procedure;
        std::function<void()> answer;
    };
    // Each answer is stored as a function and set up just before its command, so the script holds
    // one window at a time. Select Special gives its results by reference; the other windows carry
    // a pointer that they hand on, which may be null and is checked in read.
    const std::vector<Case> cases = {
        {"MNU_EditSelectSpecial", [&] { script.onModal<SelectSpecialForm>([&](SelectSpecialForm& f) { read(&f.results()); f.BTN_Cancel.user().click(); }); }},
        {"MNU_ViewModelData", [&] { script.onModal<InputPreferenceForm>([&](InputPreferenceForm& f) { read(f.SpecialResults); f.BTN_Cancel.user().click(); }); }},
        {"MNU_AnalysisOutput", [&] { script.onModal<OutputPreferenceForm>([&](OutputPreferenceForm& f) { read(f.SpecialResults); f.BTN_Cancel.user().click(); }); }},
        {"MNU_EditGroupManager", [&] { script.onModal<GroupManagerForm>([&](GroupManagerForm& f) { read(f.SpecialResults); f.BTN_Cancel.user().click(); }); }},
        {"MNU_ViewDisplay", [&] { script.onModal<WorkspaceDisplayForm>([&](WorkspaceDisplayForm& f) { read(f.SpecialResults); f.BTN_Cancel.user().click(); }); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.procedure);
        // Emptied so that the values of the window before can't pass for this one's.
        compared.clear();
        c.answer();
        main->RunProcedure(c.procedure, 0, 0);
        EXPECT_TRUE(script.done());
        // Guards the two reads below; slot 0 is there but isn't compared.
        ASSERT_GE(compared.size(), 3u);
        // 3.5 lbm/s times 3600 is 12,600 lbm/hr, so the values have to be converted to the unit
        // asked for, not merely copied.
        EXPECT_NEAR(compared[1], 3.5 * 3600, 0.5);
        EXPECT_NEAR(compared[2], 7.0 * 3600, 0.5);
    }
}

TEST_F(MenuCommands, UsingGoalSeekTwiceAsksToClearTheResultsOnceAndCancelLeavesItAsItWas) {
    // The question needs this setting on and results that exist, so both are set.
    IOFILES::SettingsState().GeneralPreferences.ConfirmClear = -1;
    model.Files().OutputControl.OutputExists = -1;
    // Starts from the other choice, so that 1 is a real change.
    main->vqkAccess(2);
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) { form.BTN_Cancel.user().click(); });
    main->SetGoalSeekAccess(1);
    // Cancel has to come before the switch is stored, hence still 2.
    EXPECT_EQ(main->vqkAccess(), 2);
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) { form.BTN_OK.user().click(); });
    main->SetGoalSeekAccess(1);
    EXPECT_EQ(main->vqkAccess(), 1);
    EXPECT_TRUE(checked(1350));
    // Marked as existing again, so the unchanged choice is the one reason why no question comes
    // up.
    model.Files().OutputControl.OutputExists = -1;
    main->SetGoalSeekAccess(1);  // the same choice again asks nothing (the script would fail an unexpected window)
    EXPECT_EQ(main->vqkAccess(), 1);
    // Leaves no results marked for the tests that follow.
    model.Files().OutputControl.OutputExists = 0;
}

// The check is set when the sub menu opens, from the analysis type at that moment: type 0 checks
// 1340 and leaves 1341 clear.
TEST_F(MenuCommands, TheAnalysisSubMenuChecksTheEntryOfTheCurrentType) {
    main->AnalysisType(0);
    main->MNU_AnalysisTypeMenu();
    EXPECT_TRUE(checked(1340));
    EXPECT_FALSE(checked(1341));
}

TEST_F(MenuCommands, RunningAModelThatIsNotReadyBeepsAndShowsTheTallChecklist) {
    // A steady model: its checklist has no transient control item to show.
    model.Files().AnalysisType = 1;
    // Nor a cost settings item: the model asks for no costs.
    main->CheckList_Status(6, -1);
    // 0 is not ready, -1 is ready. This sends the run command to the checklist instead of the run.
    main->ModelReady(0);
    int height = 0;
    // The height is read while the window is open, because the form may be gone once the command
    // returns.
    script.onModal<CheckListForm>([&](CheckListForm& form) {
        height = form.height();
        form.BTN_Close.user().click();
    });
    main->MNU_AnalysisRun();
    EXPECT_EQ(height, 3400);
    EXPECT_EQ(script.beeps(), 1);
    // The refused run must not leave the flag up.
    EXPECT_EQ(SHELL::ShellState().RunInProgress, 0);
}

// Three messages come up in this order: the offer to turn the grid on, a note on where to change
// it, and whether to snap what is there. Cancel in the last one spares the objects, but the grid
// stays on.
TEST_F(MenuCommands, SnapToGridWithoutAGridTurnsTheGridOnAndCancelInTheSnapQuestionStillSnaps) {
    addJunction(1, 1);
    script.expectMessage("Grid not enabled. Do you want to enabled the grid?").answer(platform::vbOK);
    script.expectMessage("In the future, the grid properties can be changed in the Workspace Preferences window.");
    script.expectMessage("Snap all current pipes and junctions to the grid?").answer(platform::vbCancel);
    main->MNU_OptionsSnapTo();
    // The size was 0, which stands for no grid; accepting the offer sets 2.
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.GridSize, 2);
    EXPECT_TRUE(model.PipeGroups().WorkspacePrefs.GridOn);
    EXPECT_TRUE(checked(1706));
    // Checked: the command switches snapping off without a question.
    main->MNU_OptionsSnapTo();
    EXPECT_FALSE(model.PipeGroups().WorkspacePrefs.GridOn);
    EXPECT_FALSE(checked(1706));
}

TEST_F(MenuCommands, SnapToGridCancelledAtTheGridQuestionChangesNothing) {
    // The expected text is only the beginning of the question; the script accepts a part of the
    // message.
    script.expectMessage("Grid not enabled.").answer(platform::vbCancel);
    main->MNU_OptionsSnapTo();
    EXPECT_EQ(model.PipeGroups().WorkspacePrefs.GridSize, 0);
    EXPECT_FALSE(checked(1706));
}

// A grid size above 0 skips the offer, and with no pipes or junctions there is nothing to snap. No
// message is expected, so one that came up would fail the test.
TEST_F(MenuCommands, SnapToGridWithAGridAndAnEmptyModelSwitchesSnappingOn) {
    model.PipeGroups().WorkspacePrefs.GridSize = 1;
    main->MNU_OptionsSnapTo();
    EXPECT_TRUE(model.PipeGroups().WorkspacePrefs.GridOn);
    EXPECT_TRUE(checked(1706));
}

TEST_F(MenuCommands, OutputLanguagesBeyondTheBuiltInOnesAreTheUserLanguage) {
    // Tool 1749 lies past the built-in languages and is stored as 99, the user language. The other
    // two keep their own numbers, 6 and 0.
    const struct {
        int32_t tool;
        int16_t stored;
    } cases[] = {{1749, 99}, {1736, 6}, {1730, 0}};
    // The choice is written to the settings file, so the test points it to a temporary one.
    IOFILES::SettingsState().SettingsFilePath = (temp.path() / "appdata" / "settings.ini").string();
    std::ofstream(IOFILES::SettingsState().SettingsFilePath) << "[LANGUAGE]\r\n";
    // Each language keeps its number only while its file is there to read.
    for (const char* name : {"CHINESE.DAT", "mine.lng"})
        std::filesystem::copy_file(std::string(STRAVO_TESTDATA_DIR) + "/shell/language_sample.dat", programFolder() / name);
    IOFILES::SettingsState().Language.UserFileName = "mine.lng";
    for (const auto& c : cases) {
        // The argument is taken from the command table rather than written here, so the whole way
        // from tool to stored language is covered.
        main->RunProcedure("MNU_OptionsOutputLanguage", SHELL::FindCommand(c.tool)->Argument, 0);
        EXPECT_EQ(IOFILES::SettingsState().Language.OutputLanguage, c.stored) << c.tool;
    }
    // The language is shared by the whole program and has to go back to its default.
    IOFILES::SettingsState().Language = LanguageRecord{};
}

TEST_F(MenuCommands, WebPagesTakeTheFirstWordOfTheSupportFilesAddresses) {
    std::vector<std::string> opened;
    // Takes the place of the desktop's launcher. The address is the last argument, whichever
    // program comes before it.
    platform::system::ScopedLauncher launcher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    // The first two calls run with no support file, which gives the built-in addresses.
    main->MNU_HelpHomePage();
    main->MNU_HelpInternetSupport();
    // The first line holds the page and the third the mail address. Both carry words behind a
    // blank, which must be cut off.
    std::ofstream(programFolder() / "support.fil", std::ios::binary)
        << "HTTP://dist.example/home and more\r\nOur distributor\r\nmailto:help@dist.example ask us\r\n";
    main->MNU_HelpHomePage();
    main->MNU_HelpInternetSupport();
    // The reads below need all four entries, one for each call.
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0], "http://www.corvane.example");
    EXPECT_EQ(opened[1], "mailto:support@corvane.example");
    EXPECT_EQ(opened[2], "HTTP://dist.example/home");
    EXPECT_EQ(opened[3], "mailto:help@dist.example");
}

// Both units tools are used, 1960 and then 1961: for the examples they lead to the same folder.
TEST_F(MenuCommands, ShowExamplesListsTheShippedModelsOrSaysPlainlyThatNoneAreInstalled) {
    script.expectMessage("The example models are not installed with this copy of " + Version::Texts().AppTitle + " (" +
                         (programFolder() / "examples").string() + " holds none).");
    main->MNU_HelpDocument(1906, 1960);
    EXPECT_TRUE(script.done());
    std::filesystem::create_directories(programFolder() / "examples");
    // Written in reverse alphabetical order, together with a file that is no model, to test both
    // the sorting and the filter.
    for (const char* name : {"steam_line.svx", "gas_network.svx", "examples.lst"})
        std::ofstream(programFolder() / "examples" / name) << "model";
    std::vector<std::string> listed;
    // The lines are copied while the window is open, since the form isn't reachable after the
    // command.
    script.onModal<InfoForm>([&](InfoForm& info) {
        for (int i = 0; i < info.LST_Info.listCount(); ++i) listed.push_back(info.LST_Info.list(i));
        info.BTN_Close.user().click();
    });
    main->MNU_HelpDocument(1906, 1961);
    // A heading, a line this test doesn't look at, and the two models.
    ASSERT_GE(listed.size(), 4u);
    EXPECT_EQ(listed[0], "The example models are in " + (programFolder() / "examples").string() + ":");
    // The gas model comes first although it was written second: the list is sorted by name.
    EXPECT_EQ(listed[2], "   gas_network.svx");
    EXPECT_EQ(listed[3], "   steam_line.svx");
    for (const std::string& line : listed) EXPECT_EQ(line.find("examples.lst"), std::string::npos) << "only models";
}

TEST_F(MenuCommands, SwitchingToTheOutputWindowKeepsTheShowDataToolsEnabledState) {
    // Run with the tool disabled and enabled, so a switch that always set one of the two states
    // would be found out.
    for (const int16_t enabled : {0, -1}) {
        PRIMARY::SetToolEnabled(1208, enabled);
        main->MNU_WindowPrimary(3);
        EXPECT_EQ(main->PrimaryWindowActive, 3);
        EXPECT_EQ(PRIMARY::IsToolEnabled(1208), enabled);
        // The flag is up during the switch and has to be down again once the command returns.
        EXPECT_EQ(SHELL::ShellState().WindowSwitchInProgress, 0);
    }
}

TEST_F(MenuCommands, MinimizeAllMinimizesEveryPrimaryWindowEvenHiddenOnes) {
    // The second form is never shown, so it stands for a window the user has closed or hidden.
    platform::ui::Form shown("Shown"), hidden("Hidden");
    shown.Show();
    PRIMARY::PrimaryWindowForms()[2] = &shown;
    PRIMARY::PrimaryWindowForms()[3] = &hidden;
    // Argument 3 minimizes all windows; slots that are empty are passed over.
    main->MNU_ArrangePrimary(3);
    EXPECT_EQ(shown.windowState(), platform::ui::vbMinimized);
    EXPECT_EQ(hidden.windowState(), platform::ui::vbMinimized);
    // Both forms are local and mustn't stay in the shared slots.
    PRIMARY::PrimaryWindowForms()[2] = PRIMARY::PrimaryWindowForms()[3] = nullptr;
}


// The workspace at work as a recording: which paste, which key, which redraw.
class RecordedWorkspace : public workspacetest::RecordingActions {
public:
    // The texts name what the user would see. MNU_EditPaste ends in one of these two calls, and
    // the test tells them apart by the text.
    void PasteFromClipboard() override { calls.push_back("paste with new numbers"); }
    // The method that finishes a cut: pasting after a cut moves the same objects, so their numbers
    // stay.
    void CutSelection() override { calls.push_back("paste the cut objects"); }
    // Writes down the key code and the shift state, so a test can compare the exact call.
    bool WorkspaceKeyDown(int16_t keyCode, int16_t shift) override {
        calls.push_back("key " + std::to_string(keyCode) + " " + std::to_string(shift));
        return true;
    }
};

// Adds a linked workspace that records its calls. Redraws and key presses have a receiver here,
// where the plain fixture links none.
class MenuCommandsOnWorkspace : public MenuCommands {
protected:
    // Undo state is shared by the tests, so it is cleared first, while the model it may refer to
    // still stands.
    void TearDown() override {
        WORKMOD::ClearUndoState();
        WORKMOD::WorkspaceState().UndoFlag = WORKMOD::WorkspaceState().RedoFlag = 0;
        MenuCommands::TearDown();
    }
    RecordedWorkspace workspace;
    // After workspace, so that the link is taken down before the recorder is destroyed.
    Link<WorkspaceActions>::Scoped workspaceLink{&workspace};
};

// Flags 1 and 0 stand for a fresh cut, 3 and -1 for one that is pasted again. Each of the other
// pairs gives new numbers, including 3 with 0 and 1 with -1, so neither flag decides alone.
TEST_F(MenuCommandsOnWorkspace, PasteAfterACutKeepsTheNumbersAndAfterACopyGivesNewOnes) {
    const struct {
        int16_t undo, redo;
        const char* paste;
    } cases[] = {{1, 0, "paste the cut objects"}, {3, -1, "paste the cut objects"}, {2, 0, "paste with new numbers"},
                 {3, 0, "paste with new numbers"}, {1, -1, "paste with new numbers"}};
    for (const auto& c : cases) {
        // Emptied for each row, or a paste recorded earlier would satisfy the check.
        workspace.calls.clear();
        WORKMOD::WorkspaceState().UndoFlag = c.undo;
        WORKMOD::WorkspaceState().RedoFlag = c.redo;
        main->MNU_EditPaste();
        EXPECT_TRUE(workspace.has(c.paste)) << c.undo << " " << c.redo;
    }
    // Only the Workspace pastes.
    workspace.calls.clear();
    // From the output window the command must not touch the workspace at all.
    main->PrimaryWindowActive = 3;
    main->MNU_EditPaste();
    EXPECT_TRUE(workspace.calls.empty());
}

// After No the command ends without a second message; the script has one answer and must be used
// up.
TEST_F(MenuCommandsOnWorkspace, ClearInitialGuessesAsksFirst) {
    script.expectMessage("Are you sure you want to clear all initial guesses?").answer(platform::vbNo);
    main->MNU_EditClearInitial();
    EXPECT_TRUE(script.done());
}

TEST_F(MenuCommandsOnWorkspace, TransferWithoutOptimizationOrGoalSeekAsksOneQuestionAndRedrawsEvenAfterCancel) {
    // 2 means that goal seek isn't in use. Together with no optimization this leaves the one plain
    // question.
    main->vqkAccess(2);
    script.expectMessage("Save the current results as the new initial guesses?").answer(platform::vbCancel);
    main->MNU_EditTransfer();
    // The redraw comes even after Cancel. The word at the end of the record shows that the status
    // bar is updated as well.
    EXPECT_TRUE(workspace.has("redraw 0 0 0 status"));
}

TEST_F(MenuCommandsOnWorkspace, NudgePassesTheCursorKeyToTheWorkspace) {
    // The key codes of up, down, left and right, in the order of directions 0 to 3.
    const int16_t keys[] = {38, 40, 37, 39};
    for (int16_t direction = 0; direction < 4; ++direction) {
        workspace.calls.clear();
        main->MNU_ArrangeNudgeItem(direction);
        // Compares the whole list, so exactly one key press with no shift state must arrive.
        EXPECT_EQ(workspace.calls, std::vector<std::string>{"key " + std::to_string(keys[direction]) + " 0"});
    }
}

TEST_F(MenuCommandsOnWorkspace, ResetLabelLocationsResetsAllOrTheSelectedLabelsAndRedrawsEitherWay) {
    const int16_t first = addJunction(1, 1);
    const int16_t second = addJunction(2, 1);
    // Both labels start away from their default place, so a reset can be seen on the flag.
    for (int16_t j : {first, second}) {
        model.JunctionAt(j)->WSLabelIndex = j;
        model.JunctionAt(j)->WSLabelDefaultLocation = false;
    }
    // The selected labels, with nothing selected: no label moves, the labels of the (empty) selection and the
    // workspace are still brought up to date.
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) {
        // Option 1 limits the reset to the selected labels; option 0 is preselected and takes them
        // all.
        form.OPT_GeneralOptions[1].user().click();
        form.BTN_OK.user().click();
    });
    main->MNU_ArrangeResetLabels();
    EXPECT_FALSE(model.JunctionAt(first)->WSLabelDefaultLocation);
    // The second figure tells the two choices apart: 2 for the selection here, 0 for all labels
    // further down.
    EXPECT_TRUE(workspace.has("labels 0 2"));
    EXPECT_TRUE(workspace.has("redraw 0 0 0 status"));
    workspace.calls.clear();
    // OK without a choice keeps the preselected option, all labels.
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) { form.BTN_OK.user().click(); });
    main->MNU_ArrangeResetLabels();
    EXPECT_TRUE(model.JunctionAt(first)->WSLabelDefaultLocation);
    EXPECT_TRUE(model.JunctionAt(second)->WSLabelDefaultLocation);
    EXPECT_TRUE(workspace.has("labels 0 0"));
    // One beep for each of the two completed resets, also for the one that found no label to move.
    EXPECT_EQ(script.beeps(), 2);
    // Cancel resets nothing and draws nothing.
    workspace.calls.clear();
    // Moved away again, or an unwanted reset after Cancel would go unseen.
    model.JunctionAt(first)->WSLabelDefaultLocation = false;
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) { form.BTN_Cancel.user().click(); });
    main->MNU_ArrangeResetLabels();
    EXPECT_FALSE(model.JunctionAt(first)->WSLabelDefaultLocation);
    EXPECT_TRUE(workspace.calls.empty());
}

TEST_F(MenuCommandsOnWorkspace, AligningUnderTheNudgeBandsTargetChangesNothing) {
    const int16_t first = addJunction(1, 1);
    const int16_t second = addJunction(2, 1);
    // The left edges lie far apart, so an alignment on either object would move the other.
    model.JunctionAt(first)->ImageLeft(100);
    model.JunctionAt(second)->ImageLeft(900);
    model.JunctionAt(first)->Selected = model.JunctionAt(second)->Selected = true;
    // Commands work on the selection lists, not on the Selected flags directly, so the lists are
    // built after the flags are set.
    WORKMOD::BuildSelectionLists(OpenModel());
    main->AlignTarget = 1612;
    // The target is the tool's distance from 1650: 1612 gives -38, which stands for no object and
    // leaves both in place.
    main->RunProcedure("AlignSelectedObjects", 0, main->AlignTarget - 1650);
    EXPECT_EQ(model.JunctionAt(first)->ImageLeft(), 100);
    EXPECT_EQ(model.JunctionAt(second)->ImageLeft(), 900);
}

TEST_F(MenuCommandsOnWorkspace, TheExtendedModelCheckEndsWithTheModelStatusARedrawAndItsMessage) {
    // An undo left over from before; the check has to drop it.
    WORKMOD::WorkspaceState().UndoFlag = 2;
    script.expectMessage("Extended Model Check Completed.");
    main->MNU_ViewExtended(-1);
    EXPECT_EQ(WORKMOD::WorkspaceState().UndoFlag, 0);
    // Asserted first, because the order test below looks for both calls and means little if one is
    // missing.
    ASSERT_TRUE(workspace.has("model status"));
    ASSERT_TRUE(workspace.has("redraw 0 0 0 status"));
    // Position of the first such call; a call that isn't there would give the length of the list.
    const auto at = [&](const std::string& call) {
        return std::find(workspace.calls.begin(), workspace.calls.end(), call) - workspace.calls.begin();
    };
    // The status has to be settled before the picture is drawn, or the redraw would show the old
    // one.
    EXPECT_LT(at("model status"), at("redraw 0 0 0 status"));
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0) << "the model counts as changed";
    // From the run it says nothing.
    main->MNU_ViewExtended(0);
}

TEST_F(MenuCommandsOnWorkspace, TheExtendedModelCheckPutsLabelsLostAboveTheOriginBackInTheirPlaces) {
    const int16_t lost = addJunction(1, 1);
    const int16_t placed = addJunction(2, 1);
    for (const int16_t j : {lost, placed}) {
        // Label places count from their junction: 1200 - 1500 is -300, above the origin, while
        // 1200 - 1000 is 200 and still visible. So the first label goes back to its default place
        // and the second keeps the one the user gave it.
        model.JunctionAt(j)->ImageTop(1200);
        model.JunctionAt(j)->WSLabelDefaultLocation = false;
        model.JunctionAt(j)->LabelX = 0;
    }
    model.JunctionAt(lost)->LabelY = -1500;  // 300 above the origin
    model.JunctionAt(placed)->LabelY = -1000;
    // 0 is the silent form, so no message is expected.
    main->MNU_ViewExtended(0);
    EXPECT_TRUE(model.JunctionAt(lost)->WSLabelDefaultLocation);
    EXPECT_FALSE(model.JunctionAt(placed)->WSLabelDefaultLocation);
    EXPECT_FLOAT_EQ(model.JunctionAt(placed)->LabelY, -1000.0f);
}

TEST_F(MenuCommands, TheDisconnectedScenarioIsRefusedAfterAnArchivedTimeSimulationAndNeedsADefinedName) {
    main->AnalysisType(0);
    // The refusal needs both this flag and analysis type 0; the flag goes back to 0 for the steps
    // below.
    model.Files().OutputFromArchive = -1;
    script.expectMessage("Cannot create disconnected scenario. When running YVR simulation, a disconnected scenario can "
                         "only be created after the YVR run.");
    main->MNU_ViewDisconnectedScenario();
    model.Files().OutputFromArchive = 0;
    std::string offered;
    script.onModal<NameForm>([&](NameForm& form) {
        offered = form.TXT_Name.text();
        // The blanks around the word mustn't let it pass as a name.
        form.TXT_Name.setText(" None ");
        form.BTN_OK.user().click();
    });
    script.expectMessage("Not a valid name. Disconnected scenario was not created.");
    main->MNU_ViewDisconnectedScenario();
    EXPECT_EQ(offered, "Disconnected Scenario");
    // Cancel ends the command without any message; one that came up would fail the test.
    script.onModal<NameForm>([](NameForm& form) { form.BTN_Cancel.user().click(); });
    main->MNU_ViewDisconnectedScenario();
    EXPECT_TRUE(script.done());
}

// Reinitialize Databases reads every connected library's lists afresh: with none connected, a fluid list left
// from an earlier reading is emptied.
TEST_F(MenuCommands, ReinitializeDatabasesReadsTheLibraryListsAgain) {
    // The click goes by tool id, so command table, procedure name and method are covered together.
    constexpr int32_t kReinitializeDatabases = 1511;
    if (!main->ABR_Main.hasTool(kReinitializeDatabases)) main->ABR_Main.addTool(kReinitializeDatabases, "&Reinitialize Databases");
    auto stale = std::make_shared<CFluid>();
    stale->Fluidname = "Fluid of a library since disconnected";
    // Slot 0 is empty and fluids start at 1, so this is a list with a single fluid.
    DatabasesState().UserFluids = {nullptr, stale};
    main->ABR_Main.user().click(kReinitializeDatabases);
    // Size 1 is the empty list, with slot 0 alone.
    EXPECT_EQ(DatabasesState().UserFluids.size(), 1u);
    // The procedure that ran is kept with its argument in brackets.
    EXPECT_EQ(main->LastProcedure, "MNU_DatabaseReindex(0)");
}

TEST_F(MenuCommands, AddComponentToDatabaseRefusesAJunctionLackingDataAndOpensForADefinedOne) {
    const int16_t assigned = addJunction(4, 3);  // an assigned flow without its flow
    model.JunctionAt(assigned)->Selected = true;
    WORKMOD::BuildSelectionLists(OpenModel());
    script.expectMessage("This junction cannot be the reference for a database component because it is lacking "
                         "required data.");
    main->MNU_DatabaseAdd();
    EXPECT_TRUE(script.done());
    // Set directly, with the flow still missing: the command goes by this flag and doesn't look at
    // the data again.
    model.JunctionAt(assigned)->Defined = true;
    bool opened = false;
    int16_t reference = 0;
    std::string number;
    // The values are taken while the window is up, and Hide then ends the modal wait.
    script.onModal<DataAddForm>([&](DataAddForm& form) {
        opened = true;
        reference = form.ReferenceJct;
        number = form.LBL_JctNumber.caption();
        form.Hide();
    });
    main->MNU_DatabaseAdd();
    EXPECT_TRUE(opened);
    // The window is about the selected junction: it shows it and would save it.
    EXPECT_EQ(reference, assigned);
    EXPECT_EQ(number, std::to_string(model.JunctionAt(assigned)->Number()));
    // The selection lists are shared and would otherwise still name a junction that TearDown
    // removes.
    WORKMOD::ClearSelectionState();
}

TEST_F(MenuCommands, KeyboardShortcutsOpenAtTheirDefaultPlaceOrWhereTheWorkspaceAsks) {
    // A negative corner asks for the default place, any other is taken as it is.
    for (const float corner : {-1.0f, 1200.0f}) {
        int left = 0, top = 0, entries = 0;
        std::string caption;
        script.onModal<InfoForm>([&](InfoForm& info) {
            left = info.left();
            top = info.top();
            caption = info.caption();
            entries = info.LST_Info.listCount();
            info.BTN_Close.user().click();
        });
        main->MNU_HelpKeyboard(corner, corner);
        EXPECT_EQ(caption, "Keyboard Shortcuts");
        EXPECT_GT(entries, 0);
        if (corner >= 0) {
            EXPECT_EQ(left, 1200);
            EXPECT_EQ(top, 1200);
        } else {
            // A new form that is loaded but not shown has the default place, which saves writing
            // that place down here.
            InfoForm fresh;
            fresh.Load();
            EXPECT_EQ(left, fresh.left());
            fresh.Unload();
        }
    }
}

TEST_F(MenuCommands, HelpDocumentsFollowTheLastHelpToolEnteredAndTheUnitsChosen) {
    // The file names of the guides begin with this text, so it is fixed for the test.
    Version::Texts().ProductNameWithVersion = "Stravo 1";
    // Documents and units are chosen by separate tools. 1910 and 1952 both lead to the Quick Start
    // guide, and the SI choice adds SI to the end of the file name.
    const struct {
        int32_t documentTool, unitsTool;
        const char* file;
        const char* title;
    } cases[] = {{1910, 1960, "Stravo 1 Quick Start.pdf", "Quick Start Guide (English units)"},
                 {1952, 1961, "Stravo 1 Quick Start SI.pdf", "Quick Start Guide (SI units)"},
                 {1951, 1960, "Stravo 1 Users Guide.pdf", "User's Guide (English units)"},
                 {1953, 1961, "Stravo 1 Modules Guide SI.pdf", "Modules Guide (SI units)"}};
    std::vector<std::vector<std::string>> started;
    platform::system::ScopedLauncher launcher([&](const std::vector<std::string>& argv) {
        started.push_back(argv);
        return true;
    });
    for (const auto& c : cases) {
        // Entering a help entry notes it as the last one; the units command that follows has no
        // other way to know which document is meant.
        main->ABR_Main_MenuItemEnter(c.documentTool);
        script.expectMessage(std::string("The ") + c.title + " is not installed with this copy of " +
                             Version::Texts().AppTitle + ". Help > Contents and Index shows the program's own help.");
        // With no file on disk the command names the guide in a message and starts nothing.
        SHELL::MainCommands(*main).RunCommand(c.unitsTool);
        EXPECT_TRUE(script.done()) << c.file;
        // Installed, the guide opens in the desktop's viewer.
        std::ofstream(programFolder() / c.file) << "%PDF";
        // The same command again, now with the file in place.
        SHELL::MainCommands(*main).RunCommand(c.unitsTool);
        // Protects back() below from an empty list.
        ASSERT_FALSE(started.empty()) << c.file;
        EXPECT_EQ(started.back(), (std::vector<std::string>{"xdg-open", (programFolder() / c.file).string()}));
    }
    // One start for each case, so the runs without a file started no viewer.
    EXPECT_EQ(started.size(), std::size(cases));
}

// The run's shell at its first question: it notes whether the run command was in progress and stops the run.
class RunInProgressProbe : public SOLVMOD::RunShell {
public:
    // The flag's value at each question; an empty list would mean that the run never got that far.
    std::vector<int16_t> seen;
    // A model with this name has not been saved yet, so the run first asks to save it, which is
    // where the probe looks.
    std::string ModelName(const Model&) override { return "Untitled"; }
    bool SaveModelAs(const Model&) override {
        seen.push_back(SHELL::ShellState().RunInProgress);
        // A refused save ends the run here, so the calls below aren't needed and just return empty
        // answers.
        return false;
    }
    void PrepareModelForRun(const Model&) override {}
    bool GenerateOutput(const SOLVMOD::SolvedRun&) override { return false; }
    void ClearOutput() override {}
    bool ExportOutputToFile(const Model&, const std::string&) override { return false; }
    bool PrintOutput() override { return false; }
    bool SaveOutputText(const Model&, const std::string&) override { return false; }
    bool SaveOutputPdf(const std::string&) override { return false; }
    std::string ScenarioOutputFileName(const Model&) override { return {}; }
    void SetScenarioOutputFileName(const Model&, const std::string&) override {}
    std::string DefaultOutputFileName(const Model&, const std::string&) override { return {}; }
    std::string ProgramOutputFileName() override { return {}; }
    void SetProgramOutputFileName(const std::string&) override {}
};

TEST_F(MenuCommands, RunInProgressIsSetOnlyWhileAReadyModelRuns) {
    RunInProgressProbe probe;
    Link<SOLVMOD::RunShell>::Scoped probeLink{&probe};
    // Ready, so the command skips the checklist and starts the run.
    main->ModelReady(-1);
    main->MNU_AnalysisRun();
    // Up (-1) at the single question and down again after the command, although the run was broken
    // off.
    EXPECT_EQ(probe.seen, std::vector<int16_t>{-1});
    EXPECT_EQ(SHELL::ShellState().RunInProgress, 0);
    EXPECT_EQ(script.beeps(), 0);
}

TEST_F(MenuCommands, TheRenumberWizardTogglesAndInAChildScenarioAsksFirst) {
    main->ABR_Main.addTool(1191, "Wi&zard...");
    // Marked as saved, so that the change made by opening the wizard shows as 0.
    OpenModel().Document().ModelSavedFlag(-1);
    main->RunProcedure("MNU_EditRenumberWizard", 0, 0);
    EXPECT_TRUE(checked(1191));
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0);
    main->RunProcedure("MNU_EditRenumberWizard", 0, 0);  // closing asks nothing
    EXPECT_FALSE(checked(1191));

    // A child scenario inherits from its parent, so renumbering there is asked about first. The
    // manager is made for this test and removed at its end.
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    model.Files().ScenarioManager->AddScenario("Child", "Base Scenario/Child", "Base Scenario", "", false, false);
    model.Files().ScenarioManager->CurrentPathName("Base Scenario/Child");
    // The child must be the current scenario, or the question wouldn't come up.
    ASSERT_EQ(model.Files().ScenarioManager->CurrentNumber(), 2);
    std::string caption;
    // Cancel is one of the options here instead of a button. OK on the preselected option
    // therefore opens nothing.
    script.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& options) {
        caption = options.caption();
        EXPECT_TRUE(options.OPT_GeneralOptions[0].value()) << "Cancel is preselected";
        EXPECT_FALSE(options.BTN_Cancel.visible());
        options.BTN_OK.user().click();
    });
    main->RunProcedure("MNU_EditRenumberWizard", 0, 0);
    EXPECT_EQ(caption, "Renumber Options");
    EXPECT_FALSE(checked(1191));
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& options) {
        // Option 2 goes on with the wizard in the child scenario.
        options.OPT_GeneralOptions[2].user().click();
        options.BTN_OK.user().click();
    });
    main->RunProcedure("MNU_EditRenumberWizard", 0, 0);
    EXPECT_TRUE(checked(1191));
    // Taken out again, because other tests count on a model without scenarios.
    model.Files().ScenarioManager.reset();
}

TEST_F(MenuCommands, DeveloperSwitchesFollowTheirTools) {
    for (int32_t tool : {2001, 2006, 2016, 2017}) main->ABR_Main.addTool(tool, std::to_string(tool));
    // The switch turns whatever it finds, so the start value is kept and the result is compared
    // with its opposite.
    const bool exeMode = FoundationState().ExeMode;
    main->RunProcedure("MNU_Dev_EXEMode", 0, 0);
    EXPECT_EQ(FoundationState().ExeMode, !exeMode);
    EXPECT_EQ(checked(2006), FoundationState().ExeMode);
    main->RunProcedure("MNU_DevIndex", 0, 0);
    EXPECT_TRUE(checked(2001));
    // Tools 2016 and 2017 set the debug level to 1 and 2.
    main->RunProcedure("MNU_Dev2016", 0, 0);
    EXPECT_EQ(FoundationState().DebugLevel, 1);
    main->RunProcedure("MNU_Dev2017", 0, 0);
    EXPECT_EQ(FoundationState().DebugLevel, 2);
    // Both switches act on the whole program, so they are put back.
    FoundationState().ExeMode = exeMode;
    FoundationState().DebugLevel = 0;
}

TEST_F(MenuCommands, TheVisualReportToolsBeepWithoutTheReportControlAndOtherwiseChangeTheReportSettings) {
    for (int32_t tool : {471, 1202}) main->ABR_Main.addTool(tool, std::to_string(tool));
    // The whole record is kept, since the tools below change the font size, the colour map options
    // and the show options.
    const VisualReportControlRecord saved = model.Files().VisualReportControl;
    model.Files().VisualReportControl.DataFont.Size = 8.0f;
    model.Files().VisualReportControl.ColorMapOptions = 1;
    // Tool 1202 is the gate: while it is disabled the report tools beep and change nothing.
    PRIMARY::SetToolEnabled(1202, 0);
    for (int32_t tool : {471, 473, 474}) main->MNU_VisualReportTool(tool);
    EXPECT_EQ(script.beeps(), 3);
    EXPECT_EQ(model.Files().VisualReportControl.DataFont.Size, 8.0f);
    EXPECT_FALSE(checked(471));
    PRIMARY::SetToolEnabled(1202, -1);
    // Two steps up and one down from 8 give 9, so a step is one point.
    main->MNU_VisualReportTool(473);
    main->MNU_VisualReportTool(473);
    main->MNU_VisualReportTool(474);
    EXPECT_EQ(model.Files().VisualReportControl.DataFont.Size, 9.0f);
    // Shows the legend in three places at once, the tool's check, the options and ShowOptions[3],
    // and they have to agree.
    main->MNU_VisualReportTool(471);
    EXPECT_TRUE(checked(471));
    EXPECT_EQ(model.Files().VisualReportControl.ColorMapOptions, 1 + 4) << "bit 3 set";
    EXPECT_EQ(model.Files().VisualReportControl.ShowOptions[3], -1);
    // The second click takes off the 4 and leaves the 1 that was there before: 5 goes back to 1.
    main->MNU_VisualReportTool(471);
    EXPECT_EQ(model.Files().VisualReportControl.ColorMapOptions, 1);
    EXPECT_EQ(model.Files().VisualReportControl.ShowOptions[3], 0);
    // A cancelled font window keeps the size reached above.
    script.expectFontDialog().cancel();
    main->MNU_VisualReportTool(472);
    EXPECT_EQ(model.Files().VisualReportControl.DataFont.Size, 9.0f);
    EXPECT_EQ(script.beeps(), 3);
    model.Files().VisualReportControl = saved;
}

TEST_F(MenuCommandsOnWorkspace, LocationsToParentSkipObjectsWithoutAParentRecordAndStillRedraw) {
    // The manager has just been made and has no parent record for the junction, so there is no
    // place to copy from.
    model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
    const int16_t junction = addJunction(5, 1);
    model.JunctionAt(junction)->WSLabelIndex = 1;
    model.JunctionAt(junction)->ImageLeft(500);
    model.JunctionAt(junction)->LabelX = 40;
    std::string caption;
    script.onModal<GeneralOptionsForm>([&](GeneralOptionsForm& form) {
        caption = form.caption();
        form.BTN_OK.user().click();
    });
    main->MNU_ArrangeLocationsToParent();
    EXPECT_EQ(caption, "Set Pipe and Junction Locations To Parent");
    // With no parent record the junction keeps its own place instead of going to 0.
    EXPECT_EQ(model.JunctionAt(junction)->ImageLeft(), 500);
    EXPECT_EQ(model.JunctionAt(junction)->LabelX, 40);
    EXPECT_TRUE(workspace.has("redraw 0 0 0 status"));
    model.Files().ScenarioManager.reset();
}

// The Workspace's selection as the window tells it: the lock needs one.
class SelectionAnswers : public ZoomAnswers {
public:
    // The counts come from the selection lists, so BuildSelectionLists has to run before a command
    // asks for them.
    int SelectedPipes() const override { return WORKMOD::WorkspaceState().NumSelectedPipes; }
    int SelectedJunctions() const override { return WORKMOD::WorkspaceState().NumSelectedJcts; }
    int SelectedAnnotations() const override { return WORKMOD::WorkspaceState().NumSelectedAnnotations; }
};

TEST_F(MenuCommandsOnWorkspace, LockObjectLocksThenFreesTheSelectionRedrawsAndItsToolShowsTheLockAfterTheCommand) {
    SelectionAnswers selection;
    // Takes the place of the fixture's link for this test and is released first, as it is local.
    Link<SHELL::PrimaryWindowStates>::Scoped selectionLink{&selection};
    if (!main->ABR_Main.hasTool(1608)) main->ABR_Main.addTool(1608, "Loc&k Object");
    const int16_t chosen = addJunction(1, 1);
    const int16_t other = addJunction(2, 1);
    // Two pipes behind the placeholder in slot 0.
    model.PipeList().Pipes.resize(3);
    model.PipeList().NumPipes = 2;
    // Pipe 2 is held by a lock of another kind, which the command leaves alone.
    model.PipeList().Pipes[2].Locked = 4;
    model.JunctionAt(chosen)->Selected = model.PipeList().Pipes[1].Selected = model.PipeList().Pipes[2].Selected = true;
    WORKMOD::BuildSelectionLists(OpenModel());

    // Clicked on the bar rather than run by name, because it is ABR_Main_Click that updates the
    // lock tool after the command.
    main->ABR_Main_Click(1608);
    EXPECT_TRUE(model.JunctionAt(chosen)->Locked);
    EXPECT_FALSE(model.JunctionAt(other)->Locked);
    EXPECT_EQ(model.PipeList().Pipes[1].Locked, CPipe::kPipeLocked);
    EXPECT_EQ(model.PipeList().Pipes[2].Locked, 4);
    EXPECT_TRUE(checked(1608)) << "the tool and its menu entry show the selection locked";
    // Recorded without the status bar part, unlike the redraws of the label commands.
    EXPECT_TRUE(workspace.has("redraw 0 0 0"));

    workspace.calls.clear();
    main->ABR_Main_Click(1608);
    EXPECT_FALSE(model.JunctionAt(chosen)->Locked);
    EXPECT_EQ(model.PipeList().Pipes[1].Locked, 0);
    EXPECT_EQ(model.PipeList().Pipes[2].Locked, 4);
    // Pipe 2 is still selected and holds its other lock of 4, yet the tool is clear: that kind
    // doesn't count as locked here.
    EXPECT_FALSE(checked(1608));
    EXPECT_TRUE(workspace.has("redraw 0 0 0"));

    // Another command keeps the tool in step with the selection: checked while a selected object is locked.
    model.JunctionAt(chosen)->Locked = true;
    // Any other command would do; what matters is the update that follows it.
    main->ABR_Main_Click(1218);
    EXPECT_TRUE(checked(1608));
    // The junction stays locked and merely leaves the selection, so the tool has to go by the
    // selection.
    model.JunctionAt(chosen)->Selected = false;
    WORKMOD::BuildSelectionLists(OpenModel());
    main->ABR_Main_Click(1218);
    EXPECT_FALSE(checked(1608)) << "the locked junction is no longer selected";
}

TEST_F(MenuCommands, FlowTotalConvertsVolumetricFlowsWithTheSystemDensity) {
    // 1 m3/s of a fluid of 8 kg/m3 is 8 kg/s; back in volumetric units it is 1 m3/s again.
    const SystemPropertiesRecord savedProperties = model.SystemProperties();
    // The preferred units are shared by the whole program, so they are kept and put back like the
    // properties.
    const ParameterUnitPreferences savedUnits = Units::ActiveParameterPreferences();
    const int16_t savedFlowType = model.PipeGroups().ParameterPrefs.DefaultFlowType;
    model.SystemProperties().FluidDensity = 8.0f;
    model.SystemProperties().FluidDensityUnits = "kg/m3";
    const int16_t branch = addJunction(1, 1);
    auto& source = dynamic_cast<CJctBranch&>(*model.JunctionAt(branch)->TypedObject(1));
    // Type 0 is a volumetric flow, which needs the density of the system to become a mass flow.
    source.BoundaryFlowType = 0;
    source.BoundaryFlowValue = 1.0f;
    source.BoundaryFlowUnits = "m3/sec";
    model.JunctionAt(branch)->Selected = true;
    Units::ActiveParameterPreferences().PreferredUnits[Units::MassFlowRateUnits] = "kg/sec";
    Units::ActiveParameterPreferences().PreferredUnits[Units::VolumetricFlowRateUnits] = "m3/sec";
    // The default flow type decides the unit of the total: 1 gives 1 x 8 = 8 kg/s, 0 divides by 8
    // again and gives 1 m3/s.
    const struct {
        int16_t flowType;
        const char* unit;
        double expected;
    } cases[] = {{1, " kg/sec", 8.0}, {0, " m3/sec", 1.0}};
    for (const auto& c : cases) {
        model.PipeGroups().ParameterPrefs.DefaultFlowType = c.flowType;
        script.expectMessage("Total inflow for 1 currently selected flow junction is:");
        main->MNU_ViewFlowTotal();
        // The figure is taken from the recorded message, since its number of digits isn't fixed
        // here.
        const std::string text = script.messages().back().text;
        const size_t at = text.find("\r\n\r\n");
        ASSERT_NE(at, std::string::npos);
        // Skips the four characters of the blank line, which leaves the number and its unit.
        const std::string shown = text.substr(at + 4);
        // stod reads up to the blank before the unit. The tolerance goes with the size: 0.0008 for
        // the value 8.
        EXPECT_NEAR(std::stod(shown), c.expected, 1e-4 * c.expected) << shown;
        // Compares the end of the text, blank included, so a longer unit that merely ends alike
        // doesn't pass.
        EXPECT_EQ(shown.substr(shown.size() - std::string(c.unit).size()), c.unit);
    }
    model.SystemProperties() = savedProperties;
    Units::ActiveParameterPreferences() = savedUnits;
    model.PipeGroups().ParameterPrefs.DefaultFlowType = savedFlowType;
}
}  // namespace
}  // namespace shell_test
