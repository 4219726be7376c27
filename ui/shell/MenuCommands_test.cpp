// The menu commands driven as the user drives them: zoom steps, the flow total, goal seek use, the run's
// readiness check, snap to grid, the output language, web pages and help documents.
#include "ui/shell/MenuCommands.h"

#include <gtest/gtest.h>

#include "files/OutputControl.h"
#include "files/settings/OptionSections.h"
#include "fluids/SystemProperties.h"
#include "model/junctions/CJctBranch.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/CJctFlowKnown.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "model/pipes/Preferences.h"
#include "model/workspace/WorkspaceModule.h"
#include "platform/system/HtmlHelp.h"
#include "platform/system/Shell.h"
#include "platform/ui/TestScript.h"
#include "testsupport/UnitFamiliesBuilt.h"
#include "ui/common/GeneralOptionsForm.h"
#include "ui/shell/CheckListForm.h"
#include "ui/shell/ShellTestFixture.h"
#include "ui/workspace/dialogs/WorkspaceViewForms.h"
#include "units/Units.h"

namespace shell_test {
namespace {

// The workspace's zoom as the Workspace window tells it, so that the tool states follow the zoom.
class ZoomAnswers : public SHELL::PrimaryWindowStates {
public:
    float WorkspaceZoom() const override { return WORKMOD::WorkspaceView.Zoom; }
};

class MenuCommands : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        Pipes.assign(1, CPipe());
        NumPipes = 0;
        Junctions.assign(1, std::make_shared<CJctCommon>());
        NumJcts = 0;
        WORKMOD::WorkspaceView = WORKMOD::WindowView{};
        WorkspacePrefs = WorkspacePreferences{};
        main = &SHELL::CreateMainWindow();
        for (int32_t tool : {1208, 1211, 1230, 1231, 1232, 1233, 1234, 1235, 1340, 1341, 1350, 1351, 1706, 1801, 1802, 1803})
            if (!main->ABR_Main.hasTool(tool)) main->ABR_Main.addTool(tool, std::to_string(tool));
        main->Show();
        main->PrimaryWindowActive = 1;
    }
    void TearDown() override {
        Pipes.assign(1, CPipe());
        NumPipes = 0;
        Junctions.assign(1, std::make_shared<CJctCommon>());
        NumJcts = 0;
        WorkspacePrefs = WorkspacePreferences{};
        WORKMOD::WorkspaceView = WORKMOD::WindowView{};
        ShellFixture::TearDown();
    }
    // The workspace at a zoom with one zoom entry checked.
    void zoomAt(int32_t percent, int16_t checkedEntry) {
        WORKMOD::WorkspaceView.Zoom = static_cast<float>(percent) / 100.0f;
        for (int16_t i = 0; i <= 5; ++i) PRIMARY::SetToolCheck(1230 + i, i == checkedEntry ? -1 : 0);
    }
    int32_t zoom() const { return WORKMOD::ZoomPercent(WORKMOD::WorkspaceView.Zoom); }
    bool checked(int32_t tool) const { return PRIMARY::IsToolChecked(tool) != 0; }
    int16_t addJunction(int16_t number, int16_t type) {
        auto junction = std::make_shared<CJctCommon>();
        junction->SetLoadFlagForObj(true);
        junction->InitializeJctType(type);
        junction->JctType = type;
        junction->JctIndex(static_cast<int16_t>(NumJcts + 1));
        junction->Number(number);
        junction->SetLoadFlagForObj(false);
        Junctions.push_back(junction);
        return ++NumJcts;
    }

    MDI_Form* main = nullptr;
    ZoomAnswers zoomAnswers;
    Link<SHELL::PrimaryWindowStates>::Scoped zoomAnswersLink{&zoomAnswers};
    platform::ui::TestScript script;
    JctTypeFactory::Scoped branchMaker{1, &MakeJctBranch};
    JctTypeFactory::Scoped assignedFlowMaker{3, &MakeJctFlowKnown};
};

TEST_F(MenuCommands, ZoomInAndOutStepBetweenPresetsAndBeyondThem) {
    struct Step {
        const char* what;
        int32_t from;
        int16_t checkedEntry;
        bool zoomIn;
        int32_t to;
        int32_t checkedAfter;  // 0: the check stays where it was
    };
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
        zoomAt(step.from, step.checkedEntry);
        if (step.zoomIn) main->MNU_ViewZoomIn();
        else main->MNU_ViewZoomOut();
        EXPECT_EQ(zoom(), step.to) << step.what;
        if (step.checkedAfter != 0) {
            EXPECT_TRUE(checked(step.checkedAfter)) << step.what;
        }
    }
    EXPECT_EQ(script.beeps(), 0);
}

TEST_F(MenuCommands, ZoomInBeepsAtTwoHundredAndZoomOutWalksDownToTwoPercentThenBeeps) {
    zoomAt(200, 5);
    main->MNU_ViewZoomIn();
    EXPECT_EQ(zoom(), 200);
    EXPECT_EQ(script.beeps(), 1);
    zoomAt(25, 3);
    std::vector<int32_t> walked;
    for (int i = 0; i < 7; ++i) {
        main->MNU_ViewZoomOut();
        walked.push_back(zoom());
    }
    EXPECT_EQ(walked, (std::vector<int32_t>{20, 15, 10, 5, 4, 3, 2}));
    EXPECT_EQ(script.beeps(), 1);
    main->MNU_ViewZoomOut();
    EXPECT_EQ(zoom(), 2);
    EXPECT_EQ(script.beeps(), 2);
}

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
    PRIMARY::PrimaryWindowForms()[1] = &workspace;
    zoomAt(60, 5);
    main->MNU_ViewZoom(4);
    EXPECT_EQ(zoom(), 60);
    EXPECT_TRUE(checked(1235));
    EXPECT_FALSE(checked(1234));
    PRIMARY::PrimaryWindowForms()[1] = nullptr;
}

TEST_F(MenuCommands, FlowTotalAddsInflowsAndTakesOffOutflowsInThePreferredUnit) {
    const int16_t branch = addJunction(1, 1);
    const int16_t outflow = addJunction(2, 3);
    addJunction(3, 1);  // not selected: not counted
    auto& source = dynamic_cast<CJctBranch&>(*JunctionAt(branch)->TypedObject(1));
    source.BoundaryFlowType = 1;
    source.BoundaryFlowValue = 2.0f;
    source.BoundaryFlowUnits = "lbm/sec";
    auto& sink = dynamic_cast<CJctFlowKnown&>(*JunctionAt(outflow)->TypedObject(3));
    sink.FlowType = 1;
    sink.FlowValue = 0.5f;
    sink.FlowUnits = "lbm/sec";
    sink.PositionCode = FlowKnownPosition::Outflow;
    JunctionAt(branch)->Selected = true;
    JunctionAt(outflow)->Selected = true;
    ParameterPrefs.DefaultFlowType = 1;
    Units::ActiveParameterPreferences().PreferredUnits[Units::MassFlowRateUnits] = "lbm/sec";
    script.expectMessage("Total inflow for 2 currently selected flow junctions is:\r\n\r\n1.5 lbm/sec");
    main->MNU_ViewFlowTotal();
}

TEST_F(MenuCommands, FlowTotalWithoutAFlowJunctionSaysWhatOneIs) {
    const int16_t branch = addJunction(1, 1);
    JunctionAt(branch)->Selected = true;  // a branch without a flow is not a flow junction
    script.expectMessage("No flow junctions are currently selected. A flow junction is either an Assigned Flow or a "
                         "Branch with a flow source or sink specified.");
    main->MNU_ViewFlowTotal();
}

TEST_F(MenuCommands, UsingGoalSeekTwiceAsksToClearTheResultsOnceAndCancelLeavesItAsItWas) {
    IOFILES::GeneralPreferences.ConfirmClear = -1;
    OutputControl.OutputExists = -1;
    main->vqkAccess = 2;
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) { form.BTN_Cancel.user().click(); });
    main->SetGoalSeekAccess(1);
    EXPECT_EQ(main->vqkAccess, 2);
    script.onModal<GeneralOptionsForm>([](GeneralOptionsForm& form) { form.BTN_OK.user().click(); });
    main->SetGoalSeekAccess(1);
    EXPECT_EQ(main->vqkAccess, 1);
    EXPECT_TRUE(checked(1350));
    OutputControl.OutputExists = -1;
    main->SetGoalSeekAccess(1);  // the same choice again asks nothing (the script would fail an unexpected window)
    EXPECT_EQ(main->vqkAccess, 1);
    OutputControl.OutputExists = 0;
}

TEST_F(MenuCommands, TheAnalysisSubMenuChecksTheEntryOfTheCurrentType) {
    main->AnalysisType(0);
    main->MNU_AnalysisTypeMenu();
    EXPECT_TRUE(checked(1340));
    EXPECT_FALSE(checked(1341));
}

TEST_F(MenuCommands, RunningAModelThatIsNotReadyBeepsAndShowsTheTallChecklist) {
    main->ModelReady(0);
    int height = 0;
    script.onModal<CheckListForm>([&](CheckListForm& form) {
        height = form.height();
        form.BTN_Close.user().click();
    });
    main->MNU_AnalysisRun();
    EXPECT_EQ(height, 3400);
    EXPECT_EQ(script.beeps(), 1);
    EXPECT_EQ(SHELL::RunInProgress, 0);
}

TEST_F(MenuCommands, SnapToGridWithoutAGridTurnsTheGridOnAndCancelInTheSnapQuestionStillSnaps) {
    addJunction(1, 1);
    script.expectMessage("Grid not enabled. Do you want to enabled the grid?").answer(platform::vbOK);
    script.expectMessage("In the future, the grid properties can be changed in the Workspace Preferences window.");
    script.expectMessage("Snap all current pipes and junctions to the grid?").answer(platform::vbCancel);
    main->MNU_OptionsSnapTo();
    EXPECT_EQ(WorkspacePrefs.GridSize, 2);
    EXPECT_TRUE(WorkspacePrefs.GridOn);
    EXPECT_TRUE(checked(1706));
    // Checked: the command switches snapping off without a question.
    main->MNU_OptionsSnapTo();
    EXPECT_FALSE(WorkspacePrefs.GridOn);
    EXPECT_FALSE(checked(1706));
}

TEST_F(MenuCommands, SnapToGridCancelledAtTheGridQuestionChangesNothing) {
    script.expectMessage("Grid not enabled.").answer(platform::vbCancel);
    main->MNU_OptionsSnapTo();
    EXPECT_EQ(WorkspacePrefs.GridSize, 0);
    EXPECT_FALSE(checked(1706));
}

TEST_F(MenuCommands, SnapToGridWithAGridAndAnEmptyModelSwitchesSnappingOn) {
    WorkspacePrefs.GridSize = 1;
    main->MNU_OptionsSnapTo();
    EXPECT_TRUE(WorkspacePrefs.GridOn);
    EXPECT_TRUE(checked(1706));
}

TEST_F(MenuCommands, OutputLanguagesBeyondTheBuiltInOnesAreTheUserLanguage) {
    const struct {
        int32_t tool;
        int16_t stored;
    } cases[] = {{1749, 99}, {1736, 6}, {1730, 0}};
    IOFILES::SettingsFilePath = (temp.path() / "appdata" / "settings.ini").string();
    std::ofstream(IOFILES::SettingsFilePath) << "[LANGUAGE]\r\n";
    for (const auto& c : cases) {
        main->RunProcedure("MNU_OptionsOutputLanguage", SHELL::FindCommand(c.tool)->Argument, 0);
        EXPECT_EQ(IOFILES::Language.OutputLanguage, c.stored) << c.tool;
    }
    IOFILES::Language = LanguageRecord{};
}

TEST_F(MenuCommands, WebPagesTakeTheFirstWordOfTheSupportFilesAddresses) {
    std::vector<std::string> opened;
    platform::system::ScopedLauncher launcher([&](const std::vector<std::string>& argv) {
        opened.push_back(argv.back());
        return true;
    });
    main->MNU_HelpHomePage();
    main->MNU_HelpInternetSupport();
    std::ofstream(programFolder() / "support.fil", std::ios::binary)
        << "HTTP://dist.example/home and more\r\nOur distributor\r\nmailto:help@dist.example ask us\r\n";
    main->MNU_HelpHomePage();
    main->MNU_HelpInternetSupport();
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0], "http://www.corvane.example");
    EXPECT_EQ(opened[1], "mailto:support@corvane.example");
    EXPECT_EQ(opened[2], "HTTP://dist.example/home");
    EXPECT_EQ(opened[3], "mailto:help@dist.example");
}

TEST_F(MenuCommands, AMissingExamplesFileIsReportedAndAFoundOneOpensAtItsTopic) {
    script.expectMessage("Could not find StravoExamples.chm file.");
    main->MNU_HelpDocument(1906, 1960);
    std::filesystem::create_directories(programFolder() / "Examples");
    std::ofstream(programFolder() / "Examples" / "StravoExamples.chm") << "help";
    platform::system::clearHelpRequests();
    main->MNU_HelpDocument(1906, 1961);
    ASSERT_EQ(platform::system::helpRequests().size(), 1u);
    EXPECT_EQ(platform::system::helpRequests()[0].data, 4001);
    EXPECT_NE(platform::system::helpRequests()[0].file.find("Examples"), std::string::npos);
}

TEST_F(MenuCommands, SwitchingToTheOutputWindowKeepsTheShowDataToolsEnabledState) {
    for (const int16_t enabled : {0, -1}) {
        PRIMARY::SetToolEnabled(1208, enabled);
        main->MNU_WindowPrimary(3);
        EXPECT_EQ(main->PrimaryWindowActive, 3);
        EXPECT_EQ(PRIMARY::IsToolEnabled(1208), enabled);
        EXPECT_EQ(SHELL::WindowSwitchInProgress, 0);
    }
}

TEST_F(MenuCommands, MinimizeAllMinimizesEveryPrimaryWindowEvenHiddenOnes) {
    platform::ui::Form shown("Shown"), hidden("Hidden");
    shown.Show();
    PRIMARY::PrimaryWindowForms()[2] = &shown;
    PRIMARY::PrimaryWindowForms()[3] = &hidden;
    main->MNU_ArrangePrimary(3);
    EXPECT_EQ(shown.windowState(), platform::ui::vbMinimized);
    EXPECT_EQ(hidden.windowState(), platform::ui::vbMinimized);
    PRIMARY::PrimaryWindowForms()[2] = PRIMARY::PrimaryWindowForms()[3] = nullptr;
}

}  // namespace
}  // namespace shell_test
