#include "ui/shell/WORKMOD.h"

#include <fstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "document/ModelPieces.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/settings/PreferenceGroups.h"
#include "files/settings/SettingsState.h"
#include "foundation/ModelDocument.h"
#include "foundation/controls/CommonControls.h"
#include "platform/matrix/MatrixLibFunctions.h"
#include "model/junctions/JunctionList.h"
#include "model/pipes/CPipe.h"
#include "platform/ui/TestScript.h"
#include "ui/shell/ShellLinks.h"
#include "ui/shell/ShellTestFixture.h"
#include "files/FilesState.h"
#include "model/junctions/JunctionsState.h"
#include "files/CScenario.h"
#include "testsupport/ShownRunSolver.h"
#include "workspace/WorkspaceState.h"
#include "testsupport/ModelOfItsOwn.h"

namespace shell_test {
namespace {

using ::testing::HasSubstr;

class ProjectLifeCycle : public ShellFixture {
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

TEST_F(ProjectLifeCycle, ANewProjectIsUntitledWithTheWorkspaceActiveSteadyOnlyAndTheBaseScenario) {
    MDI_Form& main = SHELL::CreateMainWindow();
    model.Files().AnalysisType = 0;
    OpenModel().Document().ModelName = "Plant.svx";
    SHELL::ShellState().LastOutputFileName = "Plant.out";
    WORKMOD::InitializeProjectObjects(OpenModel());
    WORKMOD::SetupNewProject(OpenModel(), testsupport::ShownRunSolver().get());
    EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
    EXPECT_EQ(OpenModel().Document().ModelFilePath, "Untitled");
    EXPECT_TRUE(SHELL::ShellState().LastOutputFileName.empty());
    EXPECT_EQ(main.PrimaryWindowActive, 1);
    EXPECT_EQ(main.MenuIndex, 1);
    // Steady only, in the main window and the base scenario, so that the check list can be completed.
    EXPECT_EQ(main.AnalysisType(), 1);
    EXPECT_EQ(model.Files().AnalysisType, 1);
    ASSERT_NE(model.Files().ScenarioManager->Scenario(1), nullptr);
    EXPECT_EQ(model.Files().ScenarioManager->Scenario(1)->AnalysisType, 1);
    EXPECT_EQ(main.caption(), "Untitled - Corvane Stravo");
    ASSERT_TRUE(model.Files().ScenarioManager);
    EXPECT_EQ(model.Files().ScenarioManager->CurrentPathName(), "Base Scenario");
    EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
}

TEST_F(ProjectLifeCycle, AModelWithoutPipesOrJunctionsIsDefined) {
    MDI_Form& main = SHELL::CreateMainWindow();
    main.ABR_Main.addTool(1211, "Show Object Status").checked = true;
    EXPECT_EQ(WORKMOD::AreAllObjectsDefined(model, -1), -1);
    EXPECT_EQ(main.CheckList_Status(3), -1);
    // The status display is as it was.
    EXPECT_TRUE(main.ABR_Main.tool(1211).checked);
}

TEST_F(ProjectLifeCycle, TheGraphHelpersTakeTheBackgroundOfTheGraphPreferences) {
    std::ofstream(SHELL::ShellState().INIFile, std::ios::app) << "[GRAPH PREFERENCES]\r\nBackgroundColor=3\r\n \r\n";
    const int16_t saved = CommonControls::State().graphBackgroundColor;
    WORKMOD::InitializeProjectObjects(OpenModel());
    EXPECT_EQ(IOFILES::SettingsState().GraphPreferences.BackgroundColor, 3);
    EXPECT_EQ(CommonControls::State().graphBackgroundColor, 3);
    CommonControls::State().graphBackgroundColor = saved;
    IOFILES::SettingsState().GraphPreferences = GraphPreferencesRecord{};
}

TEST_F(ProjectLifeCycle, UserDefaultsWithoutASettingsFileAreRefused) {
    std::filesystem::remove(SHELL::ShellState().INIFile);
    int16_t failed = 0;
    WORKMOD::CheckUserDefaultsFile(failed);
    EXPECT_EQ(failed, -1);
    EXPECT_EQ(answers->lastMessage(),
              SHELL::ShellState().INIFile + " file not found. Defaults must first be Set before they can be recalled as User defaults.");
    EXPECT_EQ(answers->beeps, 1);

    std::ofstream(SHELL::ShellState().INIFile) << "CORVANE STRAVO 4.0 INI FILE\r\n";
    WORKMOD::CheckUserDefaultsFile(failed);
    EXPECT_EQ(failed, 0);
}

TEST_F(ProjectLifeCycle, ReleaseBeforeTheGlobalObjectsExistReleasesOnlyThePathObjects) {
    SHELL::ForgetGlobalObjects();
    SHELL::MatrixLibrary() = platform::createMatrixLibrary();
    WORKMOD::ReleaseAllObjects(OpenModel());
    EXPECT_TRUE(IOFILES::SettingsState().PathObjs.empty());
    EXPECT_NE(SHELL::MatrixLibrary(), nullptr);

    IOFILES::SetupGlobalPaths();
    SHELL::RunCommonObjectSteps(OpenModel());
    ASSERT_TRUE(SHELL::GlobalObjectsMade());
    WORKMOD::ReleaseAllObjects(OpenModel());
    EXPECT_TRUE(IOFILES::SettingsState().PathObjs.empty());
    EXPECT_EQ(SHELL::MatrixLibrary(), nullptr);
    EXPECT_FALSE(SHELL::GlobalObjectsMade());
}

TEST_F(ProjectLifeCycle, TheStartUpModelIsFoundFromItsNameAsTheCommandLineGaveIt) {
    const std::string here = workFolder().string();
    const struct {
        const char* name;
        std::string path;
    } cases[] = {
        {"Plant.svx", here + "/Plant.svx"},
        {"Plant A.svx", here + "/Plant A.svx"},
        // Blanks at a name's ends are part of it: "Plant.svx " is another file than "Plant.svx".
        {" Plant.svx ", here + "/ Plant.svx "},
        {"sub/Plant.svx", here + "/sub/Plant.svx"},
        {"/srv/models/Plant.svx", "/srv/models/Plant.svx"},
    };
    for (const auto& c : cases) {
        answers->messages.clear();
        OpenModel().Document().ModelName = c.name;
        EXPECT_FALSE(WORKMOD::OpenStartupProject(OpenModel(), testsupport::ShownRunSolver().get())) << c.name;
        // The reader names the file it looked for; a file that cannot be read leaves an untitled model.
        EXPECT_THAT(answers->lastMessage(), HasSubstr("File not found: " + c.path)) << c.name;
        EXPECT_EQ(OpenModel().Document().ModelName, "Untitled");
        EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), -1);
    }
}

// A model other than the open one is emptied alone: its pipes, its junction counts by type and its scenario manager
// go; the open model keeps its pipes and its scenario manager.
TEST_F(ProjectLifeCycle, ClearingAModelHandedEmptiesThatModelAndLeavesTheOpenModel) {
    WORKMOD::InitializeProjectObjects(model);
    ModelPieces other;
    StartAsModelInUse(other);
    for (PipeListModuleState* pipes : {&model.PipeList(), &other.PipeList}) {
        pipes->Pipes.resize(3);
        pipes->NumPipes = 2;
    }
    ASSERT_TRUE(model.Files().ScenarioManager);
    ASSERT_TRUE(other.Files.ScenarioManager);
    other.Junctions.NumJctsOfType[2] = 1;
    const Model otherModel(other);
    WORKMOD::ClearAllModelObjects(otherModel);
    EXPECT_EQ(other.PipeList.NumPipes, 0);
    EXPECT_EQ(other.PipeList.Pipes.size(), 1u);
    EXPECT_EQ(other.Junctions.NumJctsOfType[2], 0);
    EXPECT_FALSE(other.Files.ScenarioManager);
    EXPECT_EQ(model.PipeList().NumPipes, 2);
    EXPECT_EQ(model.PipeList().Pipes.size(), 3u);
    EXPECT_TRUE(model.Files().ScenarioManager);
    model.PipeList().Pipes.resize(1);
    model.PipeList().NumPipes = 0;
}

// Releasing the open model's objects takes the workspace's selection with them, so that no selection names a pipe,
// junction or annotation that is gone.
TEST_F(ProjectLifeCycle, ClearingTheOpenModelsObjectsClearsTheWorkspaceSelection) {
    WORKMOD::InitializeProjectObjects(model);
    WORKMOD::WorkspaceModuleState& workspace = WORKMOD::WorkspaceState();
    const auto select = [&workspace] {
        workspace.SelectedPipes = {0, 1};
        workspace.NumSelectedPipes = 1;
        workspace.SelectedJcts = {0, 1, 2};
        workspace.NumSelectedJcts = 2;
        workspace.SelectedAnnotations = {0, 1};
        workspace.NumSelectedAnnotations = 1;
    };
    select();
    WORKMOD::ClearAllModelObjects(model);
    EXPECT_EQ(workspace.NumSelectedPipes, 0);
    EXPECT_EQ(workspace.NumSelectedJcts, 0);
    EXPECT_EQ(workspace.NumSelectedAnnotations, 0);
    EXPECT_TRUE(workspace.SelectedPipes.empty());
    EXPECT_TRUE(workspace.SelectedJcts.empty());
    EXPECT_TRUE(workspace.SelectedAnnotations.empty());
    WORKMOD::InitializeProjectObjects(model);
}

// The definedness asked of a model handed is that model's: its pipe without data leaves it undefined and takes
// the check list's item with it, while the empty model in use counts as defined.
TEST_F(ProjectLifeCycle, TheDefinednessOfAModelHandedIsThatModels) {
    MDI_Form& main = SHELL::CreateMainWindow();
    ModelPieces other;
    StartAsModelInUse(other);
    other.PipeList.Pipes.resize(2);
    other.PipeList.NumPipes = 1;
    const Model otherModel(other);
    EXPECT_EQ(WORKMOD::AreAllObjectsDefined(otherModel, -1), 0);
    EXPECT_EQ(main.CheckList_Status(3), 0);
    EXPECT_FALSE(other.PipeList.Pipes[1].Defined);
    EXPECT_EQ(WORKMOD::AreAllObjectsDefined(model, -1), -1);
    EXPECT_EQ(main.CheckList_Status(3), -1);
}

TEST_F(ProjectLifeCycle, AModelLargerThanTheWorkspaceHoldsIsRefusedOnlyWhereThereIsAWorkspace) {
    SHELL::ModelFileShell shell;
    const struct {
        int16_t junctions, pipes;
        const char* refusal;  // "" when the model fits
    } cases[] = {
        {9999, 9999, ""},
        {10000, 5, "This model cannot be opened because it has more than the maximum junctions on the Workspace (Max = 9999)."},
        {5, 10000, "This model cannot be opened because it has more than the maximum pipes on the Workspace (Max = 9999)."},
    };
    // A batch run has no workspace window: every size is read and run.
    model.JunctionList().NumJcts = 30000;
    model.PipeList().NumPipes = 29999;
    EXPECT_FALSE(shell.RefusedByWorkspace(model));
    EXPECT_TRUE(answers->messages.empty());
    SHELL::CreateMainWindow();
    for (const auto& c : cases) {
        answers->messages.clear();
        model.JunctionList().NumJcts = c.junctions;
        model.PipeList().NumPipes = c.pipes;
        EXPECT_EQ(shell.RefusedByWorkspace(model), *c.refusal != '\0') << c.junctions << " " << c.pipes;
        EXPECT_EQ(answers->lastMessage(), c.refusal);
    }
    model.JunctionList().NumJcts = 0;
    model.PipeList().NumPipes = 0;
}

// A model read beside the open one is refused for its own size: one too large is refused while the open model
// fits, and one that fits is not refused for a too large open model.
TEST_F(ProjectLifeCycle, TheWorkspaceRefusesTheModelReadNotTheOpenOne) {
    SHELL::ModelFileShell shell;
    SHELL::CreateMainWindow();
    testsupport::ModelOfItsOwn read;
    read.model.JunctionList().NumJcts = 10000;
    EXPECT_TRUE(shell.RefusedByWorkspace(read.model)) << "a model too large for the workspace was taken for the open one";
    read.model.JunctionList().NumJcts = 5;
    model.PipeList().NumPipes = 10000;
    answers->messages.clear();
    EXPECT_FALSE(shell.RefusedByWorkspace(read.model)) << "the model read was refused for the open model's size";
    EXPECT_TRUE(answers->messages.empty());
    model.PipeList().NumPipes = 0;
}

// The main window's file dialog is shared: a model's Save As and Open carry their own titles, not the last
// command's.
TEST_F(ProjectLifeCycle, TheModelFilesDialogIsTitledForItsCommandWhateverCameBefore) {
    MDI_Form& main = SHELL::CreateMainWindow();
    SHELL::ModelFileShell shell;
    for (const bool saving : {true, false}) {
        main.CMDialog.DialogTitle = "Save Output As";
        platform::ui::TestScript script;
        script.expectFileDialog(saving ? "Save As" : "Open").cancel();
        std::string error;
        EXPECT_EQ(shell.ChooseFile(saving, "*.svx", error), "");
        EXPECT_EQ(main.CMDialog.DialogTitle, saving ? "Save As" : "Open");
        // Open offers the superfiles and the sibling's models it reads; Save As writes this program's models only.
        EXPECT_EQ(main.CMDialog.Filter,
                  saving ? "Corvane Stravo (*.svx)|*.svx"
                         : "Corvane Stravo (*.svx)|*.svx|Stravo Superfile (*.zpk)|*.zpk|Corvane Brisel (*.bln)|*.bln|All (*.*)|*.*");
        EXPECT_EQ(error, "");
    }
}

TEST_F(ProjectLifeCycle, CancelAtTheSaveQuestionKeepsTheProgram) {
    MDI_Form& main = SHELL::CreateMainWindow();
    main.Load();
    OpenModel().Document().ModelName = "Plant.svx";
    OpenModel().Document().ModelSavedFlag(0);
    answers->answerMessage(platform::vbCancel);
    EXPECT_FALSE(main.user().close());
    EXPECT_EQ(answers->lastMessage(), "Save changes to 'Plant.svx'?");
    EXPECT_FALSE(WORKMOD::ProgramEnded());
    EXPECT_TRUE(main.isLoaded());
    EXPECT_NE(SHELL::MainWindow(), nullptr);
}

TEST_F(ProjectLifeCycle, AnUnchangedModelEndsWithTheShutdownSettingsAndTheBackups) {
    const std::filesystem::path backups = temp.path() / "backups";
    std::filesystem::create_directories(backups);
    SHELL::RunCommonObjectSteps(OpenModel());
    IOFILES::SettingsState().GeneralPreferences.NumBackupLocations = 1;
    IOFILES::SettingsState().GeneralPreferences.BackupLocations = {"", backups.string()};
    IOFILES::SettingsState().RecentFiles[1] = (workFolder() / "Plant.svx").string();
    MDI_Form& main = SHELL::CreateMainWindow();
    main.Load();
    OpenModel().Document().ModelSavedFlag(-1);

    EXPECT_TRUE(main.user().close());
    EXPECT_TRUE(answers->messages.empty()) << answers->lastMessage();
    EXPECT_TRUE(WORKMOD::ProgramEnded());
    EXPECT_FALSE(main.isLoaded());
    const std::string settings = testsupport::readWholeFile(SHELL::ShellState().INIFile);
    EXPECT_THAT(settings, HasSubstr("[General Preferences]"));
    EXPECT_THAT(settings, HasSubstr("[Last Files]"));
    EXPECT_THAT(settings, HasSubstr("[Highlight]"));
    EXPECT_TRUE(std::filesystem::exists(backups / "Stravo4.ini"));
    EXPECT_TRUE(std::filesystem::exists(backups / "Svx_User4.DAT"));
    EXPECT_FALSE(SHELL::GlobalObjectsMade());
    IOFILES::SettingsState().RecentFiles = {};
}

}  // namespace
}  // namespace shell_test
