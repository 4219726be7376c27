/*
 * Checks the Workspace window from both sides: how it is made, registered and released as models
 * are set up, and how the Output window's grid rows become text lines. The first fixture drives
 * the real start-up path, CreateMainWindow, InitializeProjectObjects, then SetupNewProject, and
 * reads the result through WorkspaceWindow and the links. The second needs no Workspace window: it
 * registers an OutputForm of its own, fills its grids by hand and calls WorkspaceWindowMain
 * directly. Both work on the open model and on program-wide tables, so what a test changes there
 * has to be put back.
 */
#include "ui/shell/WorkspaceWindowMain.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "files/OutputControl.h"
#include "files/settings/SettingsState.h"
#include "files/settings/ToolboxPreferences.h"

#include "workspace/CAnnotateMgr.h"
#include "workspace/WorkspaceActions.h"
#include "ui/output/OutputForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ShellLinks.h"
#include "ui/shell/ShellTestFixture.h"
#include "ui/shell/WORKMOD.h"
#include "ui/workspace/WorkspaceForm.h"
#include "workspace/WorkspaceState.h"
#include "files/FilesState.h"
#include "testsupport/ModelOfItsOwn.h"
#include "testsupport/ShownRunSolver.h"

namespace shell_test {
namespace {

// No main window is made here, because one test needs it absent; the others call CreateMainWindow
// first. The Workspace window is held in a function-level static, so a test that opens it also
// releases it, or the next test would start with it standing.
class WorkspaceWindowOpening : public ShellFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    void SetUp() override {
        ShellFixture::SetUp();
        IOFILES::SetupGlobalPaths();
        StartForm start;
        start.SetInitialFileNames();
    }
};

// The link is read before anything is opened, since opening replaces it and keeps the old value
// for the release to restore.
TEST_F(WorkspaceWindowOpening, TheFirstModelMakesTheWindowPrimaryWindowOneAndItsLinksGoWithIt) {
    WorkspaceActions* before = Link<WorkspaceActions>::get();
    SHELL::CreateMainWindow();
    WORKMOD::InitializeProjectObjects(OpenModel());
    WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
    WorkspaceForm* window = SHELL::WorkspaceWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(PRIMARY::GetPrimaryWindowForm(1), window);
    EXPECT_NE(Link<WorkspaceActions>::get(), before);
    EXPECT_EQ(window->caption(), "Workspace");
    // A second model keeps the one window.
    WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
    // SetupNewProject runs a second time, yet the pointer is the same: a form that already stands
    // is kept and shows the new model as a view of the document.
    EXPECT_EQ(SHELL::WorkspaceWindow(), window);
    SHELL::ReleaseWorkspaceWindow();
    EXPECT_EQ(SHELL::WorkspaceWindow(), nullptr);
    EXPECT_EQ(Link<WorkspaceActions>::get(), before);
    EXPECT_EQ(PRIMARY::GetPrimaryWindowForm(1), nullptr);
}

// The workspace shows the background picture of the model it shows; a model beside the open one neither changes it
// nor reads it.
TEST_F(WorkspaceWindowOpening, TheBackgroundPictureIsTheShownModelsOnly) {
    // The path is noted before the other model's picture is set, so the comparison holds whatever
    // picture the open model starts with.
    SHELL::CreateMainWindow();
    WORKMOD::InitializeProjectObjects(OpenModel());
    WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
    WorkspaceForm* window = SHELL::WorkspaceWindow();
    ASSERT_NE(window, nullptr);
    const std::string shown = window->BackgroundPicturePath();
    testsupport::ModelOfItsOwn beside;
    SHELL::ScenarioWorkspacePicture picture;
    picture.ShowBackgroundPicture(beside.model, "aside.png");
    EXPECT_EQ(window->BackgroundPicturePath(), shown) << "a model beside the open one changed the workspace's picture";
    EXPECT_FALSE(picture.ShownBackgroundPicture(beside.model).has_value());
    EXPECT_TRUE(picture.ShownBackgroundPicture(OpenModel()).has_value());
    SHELL::ReleaseWorkspaceWindow();
}

// Changing scenarios forgets the workspace's last view, and a new child shows the annotations its parent shows.
TEST_F(WorkspaceWindowOpening, TheScenarioManagerReachesTheWorkspaceAndItsAnnotations) {
    SHELL::CreateMainWindow();
    WORKMOD::InitializeProjectObjects(OpenModel());
    WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
    WorkspaceForm* window = SHELL::WorkspaceWindow();
    ASSERT_NE(window, nullptr);
    SHELL::ScenarioSurroundings surroundings;
    // A zoom of 1.5 is stored first, so the -1 read back below shows that ClearLastView replaced
    // it; the local starts at 0, so -1 also cannot be a value left unwritten.
    window->SetLastWorkspaceViewParameters(10, 20, 1.5f, 1, 1);
    surroundings.ClearLastView();
    float hsc = 0, vsc = 0, zoom = 0, hPages = 0, vPages = 0;
    window->GetWorkspaceViewParemeters(hsc, vsc, zoom, hPages, vPages);
    EXPECT_EQ(zoom, -1.0f);

    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.CreateNew(model);
    // With the all-scenarios flag off, the answers below rest on the scenario names each
    // annotation was given.
    for (int16_t i : {1, 2}) WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(i)->ShowInAllScenarios = false;
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->AddScenario("Base Scenario");
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(2)->AddScenario("Base Scenario/Other");
    // The new child comes before its parent in the arguments. Annotation 1 is listed for "Base
    // Scenario" and so gains "Base Scenario/Hot"; annotation 2 is listed just for the sibling
    // "Base Scenario/Other" and gains nothing.
    surroundings.SetShownAnnotSameAsScenario(OpenModel(), "Base Scenario/Hot", "Base Scenario");
    EXPECT_TRUE(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->IsAnnotationInScenario(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(1)->OwnerForm, "Base Scenario/Hot"));
    EXPECT_FALSE(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(2)->IsAnnotationInScenario(WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.Annotation(2)->OwnerForm, "Base Scenario/Hot"));
    WORKMOD::WorkspaceContentOf(OpenModel()).AnnotateMgr.ClearAllAnnotations();
    SHELL::ReleaseWorkspaceWindow();
}

TEST_F(WorkspaceWindowOpening, TheWindowsToolboxHoldsTheToolsOfTheToolboxPreferencesInTheirPlaces) {
    SHELL::CreateMainWindow();
    WORKMOD::InitializeProjectObjects(OpenModel());
    // The preferences must be set before SetupNewProject, as the tools are arranged when the
    // window first shows its model. Position -1 hides tool 2, and position 2 puts tool 3 on the
    // same row as tool 1, to its right.
    IOFILES::SettingsState().ToolboxTools.Tools[2].Position = -1;
    IOFILES::SettingsState().ToolboxTools.Tools[3].Position = 2;
    WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
    WorkspaceForm* window = SHELL::WorkspaceWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_FALSE(window->IMG_Toolbox[2].visible());
    EXPECT_FALSE(window->IMG_Toolbox[18].visible());
    ASSERT_TRUE(window->IMG_Toolbox[3].visible());
    EXPECT_EQ(window->IMG_Toolbox[3].top(), window->IMG_Toolbox[1].top());
    EXPECT_GT(window->IMG_Toolbox[3].left(), window->IMG_Toolbox[1].left());
    EXPECT_GT(window->IMG_Toolbox[1].top(), window->IMG_Toolbox_ZoomSelect[0].top());
    // The label sits directly under the lowest visible tool: with a lowest top of 300 and a tool
    // height of 30 it would stand at 330. Hidden tools are passed over.
    int lowest = 0;
    for (int i : window->IMG_Toolbox.indexes())
        if (window->IMG_Toolbox[i].visible()) lowest = std::max(lowest, window->IMG_Toolbox[i].top());
    EXPECT_EQ(window->LBL_Toolbox.top(), lowest + window->IMG_Toolbox[1].height());
    SHELL::ReleaseWorkspaceWindow();
    // The settings outlive the window, so the default record goes back for later tests.
    IOFILES::SettingsState().ToolboxTools = ToolboxToolsRecord{};
}

// OpenWorkspaceWindow returns before making a form when MainWindow is null, so there is nothing to
// release here.
TEST_F(WorkspaceWindowOpening, WithoutAMainWindowNoWindowIsMade) {
    WORKMOD::InitializeProjectObjects(OpenModel());
    WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
    EXPECT_EQ(SHELL::WorkspaceWindow(), nullptr);
}

}  // namespace
}  // namespace shell_test

namespace shell_test {
namespace {

// The Output window's rows behind the workspace's output pop-up.
class WorkspaceOutputRows : public ShellFixture {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    // The catalogues are copied before their columns are cleared. Lines are built from column 1
    // up, so a parameter at column 0 yields none, and just those a test places with showParameter
    // appear.
    void SetUp() override {
        ShellFixture::SetUp();
        savedPipes_ = model.Files().PipeOutputParams;
        savedJcts_ = model.Files().JctOutputParams;
        for (COutputParam& p : model.Files().PipeOutputParams.Params) p.GridColumn = 0;
        for (COutputParam& p : model.Files().JctOutputParams.Params) p.GridColumn = 0;
        PRIMARY::PrimaryWindowForms()[kOutputWindowCode] = &output;
        model.Files().OutputControl.OutputExists = -1;
    }
    // The window table holds the address of this fixture's own form, so the entry is cleared
    // before the form is destroyed.
    void TearDown() override {
        model.Files().OutputControl.OutputExists = 0;
        PRIMARY::PrimaryWindowForms()[kOutputWindowCode] = nullptr;
        model.Files().PipeOutputParams = savedPipes_;
        model.Files().JctOutputParams = savedJcts_;
        ShellFixture::TearDown();
    }
    // Without units the text is still set to "None", so a line that ends at its value proves that
    // UsesUnits decides, not the text.
    static void showParameter(OutputParamCatalogue& catalogue, int16_t id, int16_t column, const std::string& header,
                              const std::string& units) {
        COutputParam& p = *catalogue.param(id);
        p.GridColumn = column;
        p.HeaderText(header);
        p.UsesUnits = units.empty() ? 0 : -1;
        p.Units = units.empty() ? "None" : units;
    }
    // Rows 1.. hold the given objects (by index) with their cells' texts.
    static void fill(platform::ui::Grid& grid, const std::vector<std::pair<int32_t, std::vector<std::string>>>& rows) {
        // Row 0 is left for headers, so two objects need three rows. The row data carries the
        // object index by which a row is found; the text in column 0 plays no part in that.
        grid.setCols(3);
        grid.setRows(static_cast<int>(rows.size()) + 1);
        for (size_t r = 0; r < rows.size(); ++r) {
            const int row = static_cast<int>(r) + 1;
            grid.setRowData(row, rows[r].first);
            for (size_t c = 0; c < rows[r].second.size(); ++c)
                grid.setTextMatrix(row, static_cast<int>(c), rows[r].second[c]);
        }
    }
    OutputForm output{OpenModel()};
    SHELL::WorkspaceWindowMain shell;

private:
    OutputParamCatalogue savedPipes_{1}, savedJcts_{1};
};

TEST_F(WorkspaceOutputRows, APipesLinesComeFromTheRowHoldingItAlsoAfterASortAndNameEachShownParameter) {
    showParameter(model.Files().PipeOutputParams, 1, 1, "Mass\r\nFlow", "lbm/sec");
    showParameter(model.Files().PipeOutputParams, 2, 2, "Status", "");
    // Sorted by flow: pipe 3 stands above pipe 1.
    fill(output.GRD_PipeOutput, {{3, {"3", "20.5", "OK"}}, {1, {"1", "12.5", "Choked"}}});
    ASSERT_TRUE(shell.OutputExists(model));
    bool found = false;
    // Row 1 holds pipe 3, so the search goes on to row 2 and reads "12.5" and "Choked" there. The
    // header's line break comes out as one space. Part 0 reads the ordinary pipe grid; part 1
    // would read GRD_PipeOptOutput.
    EXPECT_EQ(shell.PipeOutputLines(model, 1, 0, found),
              (std::vector<std::string>{"Mass Flow = 12.5 lbm/sec", "Status = Choked"}));
    EXPECT_TRUE(found);
    EXPECT_TRUE(shell.PipeOutputLines(model, 2, 0, found).empty());
    EXPECT_FALSE(found);
}

TEST_F(WorkspaceOutputRows, AJunctionsLinesComeFromTheAllJunctionTable) {
    showParameter(model.Files().JctOutputParams, 1, 2, "P Static", "psia");
    // The row belongs to object 4 although its first cell reads "7", so a search by the displayed
    // number would fail. No parameter is placed at column 1, so its blank cell gives no line.
    fill(*output.GRD_JunctionOutput(0), {{4, {"7", "", "101.3"}}});
    EXPECT_EQ(shell.JctOutputLines(model, 4), std::vector<std::string>{"P Static = 101.3 psia"});
    EXPECT_TRUE(shell.JctOutputLines(model, 5).empty());
}

TEST_F(WorkspaceOutputRows, WithoutResultsOrWithoutTheWindowThereIsNoOutput) {
    // Each condition is broken alone: first the flag with the window registered, then the window
    // with the flag set.
    model.Files().OutputControl.OutputExists = 0;
    EXPECT_FALSE(shell.OutputExists(model));
    model.Files().OutputControl.OutputExists = -1;
    PRIMARY::PrimaryWindowForms()[kOutputWindowCode] = nullptr;
    EXPECT_FALSE(shell.OutputExists(model));
    // Starting from true shows that the call itself writes false when it returns early for want of
    // a window.
    bool found = true;
    EXPECT_TRUE(shell.PipeOutputLines(model, 1, 0, found).empty());
    EXPECT_FALSE(found);
}

}  // namespace
}  // namespace shell_test
