/*
 * Checks the window state answers in two settings. The first fixture works without the shell's
 * main window: tests write counts and zoom into the shared workspace state and put local graph and
 * report windows into the primary window table, then compare what the answers report. The second
 * builds the main window and a new project, for the tooltips, the background picture and the saved
 * picture that need a real Workspace window. Because state and window table are shared by the
 * whole process, both fixtures clean up after each test.
 */
#include "app/PrimaryWindowStateAnswers.h"

#include "app/PrintConnections.h"
#include "app/Startup.h"
#include "workspace/CAnnotateMgr.h"
#include "workspace/CBookmark.h"
#include "workspace/CGroup.h"
#include "workspace/WorkspaceModule.h"
#include "workspace/WorkspaceState.h"
#include "workspace/WorkspaceTestSupport.h"
#include "ui/report/PrinterMod.h"
#include "ui/report/VisualForm.h"
#include "platform/canvas/Canvas.h"
#include "platform/canvas/Image.h"
#include "platform/canvas/Renderer.h"
#include "ui/shell/ShellTestFixture.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/WorkspaceForm.h"
#include "ui/graphs/GraphForm.h"
#include "ui/shell/PRIMARY.h"
#include "testsupport/ShownRunSolver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Remembers the shared state a test is going to change and puts it back afterwards. The members
// below are initialised when the fixture is constructed, so they hold the values from before the
// test body runs.
class WindowStateAnswers : public ::testing::Test {
protected:
    void TearDown() override {
        // The counts are plain shared numbers that nothing here recomputes, so they are set back
        // to zero by hand for the next test.
        WORKMOD::WorkspaceState().NumSelectedPipes = 0;
        WORKMOD::WorkspaceState().NumSelectedJcts = 0;
        WORKMOD::WorkspaceState().NumSelectedAnnotations = 0;
        WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.ClearAllAnnotations();
        WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.ClearAllGroups();
        WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.ClearAllBookmarks();
        // Tests place the addresses of local windows in this table, and those windows end with the
        // test body. Putting the old entries back keeps a later lookup from following a pointer to
        // a destroyed form.
        PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::Graph)] = savedGraph_;
        PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::VisualReport)] = savedReport_;
        WORKMOD::WorkspaceState().WorkspaceView.Zoom = savedZoom_;
    }

    // Taken from the link before a test calls ConnectPrimaryWindowStates, which installs other
    // answers.
    Link<SHELL::PrimaryWindowStates>::Scoped savedStates_{Link<SHELL::PrimaryWindowStates>::get()};
    platform::ui::Form* savedGraph_ = PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::Graph)];
    platform::ui::Form* savedReport_ = PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::VisualReport)];
    float savedZoom_ = WORKMOD::WorkspaceState().WorkspaceView.Zoom;
};

// The shell reads the installed answers: the selection and the counts the workspace model keeps, so that tools
// such as Align and Go to Bookmark follow the model even before the workspace window exists.
TEST_F(WindowStateAnswers, TheShellReadsTheWorkspaceModelsSelectionAndCounts) {
    StartUp::ConnectPrimaryWindowStates(OpenModel());
    // Makes sure the link really holds this class, so the counts below are not read from some
    // other implementation.
    ASSERT_NE(dynamic_cast<StartUp::PrimaryWindowStateAnswers*>(Link<SHELL::PrimaryWindowStates>::get()), nullptr);
    const SHELL::PrimaryWindowStates& states = SHELL::WindowStates();
    // The starting point: the sum is zero before the test sets anything, so later numbers come
    // from the lines below.
    EXPECT_EQ(states.SelectedPipes() + states.SelectedJunctions() + states.SelectedAnnotations(), 0);

    // Three different values are used so that a mix-up between pipes, junctions and annotations
    // would show.
    WORKMOD::WorkspaceState().NumSelectedPipes = 2;
    WORKMOD::WorkspaceState().NumSelectedJcts = 1;
    WORKMOD::WorkspaceState().NumSelectedAnnotations = 3;
    const SHELL::WorkspaceSelectionCounts selected = SHELL::SelectedObjectCounts();
    EXPECT_EQ(selected.Pipes, 2);
    EXPECT_EQ(selected.Junctions, 1);
    EXPECT_EQ(selected.Annotations, 3);

    // The content is changed after the reference to the answers was taken, which shows that the
    // counts are read at the time of the call.
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(OpenModel());
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(OpenModel());
    ASSERT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).GroupManager.AddGroup("Suction side"));
    WORKMOD::WorkspaceContentOf(OpenModel()).Bookmarks.AddBookmark(4, 1);
    EXPECT_EQ(states.Annotations(), 2);
    EXPECT_EQ(states.Groups(), 1);
    EXPECT_EQ(states.Bookmarks(), 1);
}

// A graph counts as drawn from its first drawing until it is cleared; without a Graph Results window there is none.
TEST_F(WindowStateAnswers, TheGraphIsDrawnUntilItIsCleared) {
    const StartUp::PrimaryWindowStateAnswers states(OpenModel());
    // An empty slot stands for a Graph Results window that was not made yet.
    PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::Graph)] = nullptr;
    EXPECT_FALSE(states.GraphDrawn());

    GraphForm graphWindow{OpenModel()};
    // The lookup goes through the table, so the local window is found as soon as its address is
    // stored here.
    PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::Graph)] = &graphWindow;
    EXPECT_FALSE(states.GraphDrawn()) << "never drawn";
    graphWindow.GRA_Data.DrawMode(platform::graph::kDrawDraw);
    EXPECT_TRUE(states.GraphDrawn());
    graphWindow.GRA_Data.DrawMode(platform::graph::kDrawClear);
    EXPECT_FALSE(states.GraphDrawn());
}

// Zoom In/Out and the report tools follow the windows' own state; with no Visual Report window the report is
// the empty window's.
TEST_F(WindowStateAnswers, ZoomAndReportStateComeFromTheirWindows) {
    StartUp::PrimaryWindowStateAnswers states(OpenModel());
    // The first half runs without a report window and expects the neutral answers: zoom 1.0, not
    // drawn and no labels.
    PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::VisualReport)] = nullptr;
    // The workspace zoom lives in the shared state, so it can be checked with no Workspace window
    // in place.
    WORKMOD::WorkspaceState().WorkspaceView.Zoom = 0.02f;
    EXPECT_FLOAT_EQ(states.WorkspaceZoom(), 0.02f);
    EXPECT_FLOAT_EQ(states.ReportZoom(), 1.0f);
    EXPECT_FALSE(states.ReportDrawn());
    EXPECT_EQ(states.VisualReportLabels(), 0);
    states.ClearVisualReport();  // nothing to clear, nothing breaks

    VisualForm report{OpenModel()};
    PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::VisualReport)] = &report;
    report.Zoom = 1.5f;
    report.ContentExists(true);
    report.TextLabels.resize(4);  // the template and three labels
    EXPECT_FLOAT_EQ(states.ReportZoom(), 1.5f);
    EXPECT_TRUE(states.ReportDrawn());
    EXPECT_EQ(states.VisualReportLabels(), 3);

    states.ClearVisualReport();
    EXPECT_FALSE(states.ReportDrawn());
    // Zero fits an empty list as well as one that holds just the template, so this does not fix
    // which of the two clearing leaves.
    EXPECT_EQ(states.VisualReportLabels(), 0);
    EXPECT_TRUE(report.LBL_Directions.visible());
}

// Clearing results empties the graph and the report and the workspace is drawn again without them.
TEST_F(WindowStateAnswers, ResetOutputDisplaysEmptiesTheGraphAndTheReport) {
    StartUp::PrimaryWindowStateAnswers states(OpenModel());
    GraphForm graphWindow{OpenModel()};
    VisualForm report{OpenModel()};
    PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::Graph)] = &graphWindow;
    PRIMARY::PrimaryWindowForms()[static_cast<size_t>(PrimaryWindow::VisualReport)] = &report;
    graphWindow.GRA_Data.DrawMode(platform::graph::kDrawDraw);
    // Hidden first, so that finding the label visible afterwards proves the reset showed it.
    graphWindow.LBL_Directions.setVisible(false);
    report.ContentExists(true);
    // The template and one label, which would count as 1 before the reset.
    report.TextLabels.resize(2);

    states.ResetOutputDisplays();
    EXPECT_FALSE(states.GraphDrawn());
    EXPECT_TRUE(graphWindow.LBL_Directions.visible());
    EXPECT_FALSE(states.ReportDrawn());
    EXPECT_EQ(states.VisualReportLabels(), 0);

    // ResetOutputDisplays does not redraw the workspace itself, so the redraw is asked for
    // separately and caught by a recorder.
    workspacetest::RecordingActions workspace;
    // Has to be installed before the call, because RedrawWorkspace looks the link up at that
    // moment and does nothing when it is null.
    Link<WorkspaceActions>::Scoped installed{&workspace};
    states.RedrawWorkspace();
    // The three zeros are the first three arguments RedrawWorkspace passes on, and the comparison
    // also proves that exactly one call was made.
    EXPECT_EQ(workspace.calls, (std::vector<std::string>{"redraw 0 0 0 status"}));
}

// Gives each test a real Workspace window and a new project, since the answers tested here do
// nothing or return empty values without that window.
class WorkspaceWindowAnswers : public shell_test::ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        IOFILES::SetupGlobalPaths();
        StartForm start;
        start.SetInitialFileNames();
        SHELL::CreateMainWindow();
        WORKMOD::InitializeProjectObjects(OpenModel());
        WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
    }
    void TearDown() override {
        // The workspace window goes before the base fixture takes its own part down, the reverse
        // of the order in SetUp.
        SHELL::ReleaseWorkspaceWindow();
        ShellFixture::TearDown();
    }
};

// Switching the toolbox tooltips off empties every offered junction icon's and the tool images' texts; on gives
// back the type names and the tools' captions.
TEST_F(WorkspaceWindowAnswers, ToolboxTooltipsFollowTheSwitch) {
    WorkspaceForm* workspace = SHELL::WorkspaceWindow();
    ASSERT_NE(workspace, nullptr);
    StartUp::PrimaryWindowStateAnswers states(OpenModel());
    // Off comes first, so the texts found after switching on must have been written by the second
    // call.
    states.SetToolboxTooltips(false);
    int offered = 0;
    for (int type : workspace->IMG_Toolbox.indexes()) {
        // Uses the same filter as the method, because types that are not offered keep their text
        // and would fail the check for an empty one.
        if (!Version::IsJctTypeAvailable(static_cast<int16_t>(type))) continue;
        ++offered;
        EXPECT_EQ(workspace->IMG_Toolbox[type].toolTipText(), "") << type;
    }
    // Without this the loop could pass having checked no icon at all.
    ASSERT_GT(offered, 0);
    EXPECT_EQ(workspace->IMG_Shortcuts.toolTipText(), "");
    EXPECT_EQ(workspace->IMG_Toolbox_PipeTool[1].toolTipText(), "");

    states.SetToolboxTooltips(true);
    // These checks sample both image indexes, 0 and 1, since the method sets the two in a loop.
    EXPECT_EQ(workspace->IMG_Toolbox[1].toolTipText(), COMPDATA::GetJunctionTypeName(1));
    EXPECT_EQ(workspace->IMG_Shortcuts.toolTipText(), "Shows Workspace Keyboard Shortcuts");
    EXPECT_EQ(workspace->IMG_Toolbox_ZoomSelect[1].toolTipText(), "Zoom Select Tool");
    EXPECT_EQ(workspace->IMG_Toolbox_Annotation[0].toolTipText(), "Annotation Tool");
}

// File > Load Background Picture reaches the window, and unloading it removes it.
TEST_F(WorkspaceWindowAnswers, TheBackgroundPictureIsTheWorkspaceWindows) {
    StartUp::PrimaryWindowStateAnswers states(OpenModel());
    EXPECT_EQ(states.BackgroundPicturePath(), "");
    // A real picture file is written first, so the window has something it can load.
    platform::canvas::Canvas drawing(300, 150);
    drawing.Box(0, 0, 300, 150, platform::canvas::RGB(0, 0, 200), true);
    const std::string picture = (temp.path() / "Plant.png").string();
    ASSERT_TRUE(platform::canvas::writePng(drawing.snapshot(), picture).ok);

    states.SetBackgroundPicturePath(picture);
    EXPECT_TRUE(SHELL::WorkspaceWindow()->BackgroundPictureExists());
    EXPECT_EQ(states.BackgroundPicturePath(), picture);
    // An empty path is how the picture is unloaded, and both the picture and its path must be gone
    // afterwards.
    states.SetBackgroundPicturePath("");
    EXPECT_FALSE(SHELL::WorkspaceWindow()->BackgroundPictureExists());
    EXPECT_EQ(states.BackgroundPicturePath(), "");
}

// Export As Picture writes the Workspace's picture as printing draws it; a metafile name gets its SVG beside it.
// A window without a picture writes nothing.
TEST_F(WorkspaceWindowAnswers, SavePictureWritesTheWorkspacePictureAndNothingForATableWindow) {
    // Installs the print surroundings and the other printing links before a picture is asked for.
    StartUp::ConnectPrinting(OpenModel());
    StartUp::PrimaryWindowStateAnswers states(OpenModel());
    const std::string table = (workFolder() / "table.emf").string();
    // Code 3 is neither of the two picture windows, so SavePicture returns before it writes
    // anything.
    EXPECT_FALSE(states.SavePicture(OpenModel(), 3, table));
    EXPECT_FALSE(std::filesystem::exists(table + ".svg"));
    const std::string plan = (workFolder() / "plan.emf").string();
    EXPECT_TRUE(states.SavePicture(OpenModel(), 1, plan));
    std::ifstream in(plan + ".svg");
    // Filled with zero characters, so if the file is missing or too short the comparison below
    // fails.
    std::string head(5, '\0');
    in.read(head.data(), 5);
    EXPECT_EQ(head, "<?xml");
    // Saving a picture must not leave a print window loaded.
    EXPECT_EQ(PrinterMod::LoadedPrinterForm(), nullptr);
}

}  // namespace
