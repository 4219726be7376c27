// The main window after a model is opened in the program: a bundled example with its fluid, pipes and junctions
// defined is ready to run, and panel 1 says so; a model opened by File > Open is shown as the same model opened at the
// start is.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "app/Startup.h"
#include "document/DocumentRun.h"
#include "platform/ui/TestScript.h"
#include "ui/run/IterateForm.h"
#include "ui/shell/PRIMARY.h"
#include "ui/shell/ModelReadiness.h"
#include "ui/modeldata/ModelDataState.h"
#include "files/CScenarioManager.h"
#include "files/Model.h"
#include "files/FilesState.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/SettingsRecords.h"
#include "fluids/FluidsState.h"
#include "fluids/SystemProperties.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/PathObjs.h"
#include "files/settings/ProgramStartupSteps.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/Prompt.h"
#include "platform/canvas/DisplayList.h"
#include "platform/system/Folders.h"
#include "platform/ui/CommonDialog.h"
#include "testsupport/TempFolder.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/WORKMOD.h"
#include "ui/shell/WorkspaceWindowMain.h"
#include "ui/workspace/WorkspaceForm.h"
#include "workspace/WorkspaceState.h"
#include "model/junctions/JunctionsState.h"
#include "model/pipes/CPipe.h"
#include "foundation/FoundationState.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/ShownRunSolver.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;

class OpenedModelReadiness : public ::testing::Test {
protected:
    const Model model = OpenModel();
    // A copy of the bundled steam line, opened as the start-up opens a named model.
    bool openSteamLine() {
        const fs::path modelFile = folder_.path() / "steam_line.svx";
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx", modelFile);
        return WORKMOD::OpenProjectFile(model, testsupport::ShownRunSolver().get(), modelFile.string());
    }
    void SetUp() override {
        ConnectLayers();
        // The workspace as the program starts with it: nothing selected, whatever another test selected.
        WORKMOD::ResetWorkspaceModel();
        const char* old = std::getenv("XDG_DATA_HOME");
        if (old != nullptr) oldDataHome_ = old;
        fs::create_directories(folder_.path() / "program");
        fs::create_directories(folder_.path() / "appdata");
        platform::system::setProgramFolder((folder_.path() / "program").string());
        setenv("XDG_DATA_HOME", (folder_.path() / "appdata").string().c_str(), 1);
        configHome_.emplace("XDG_CONFIG_HOME", (folder_.path() / "config").string());
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
    }
    void TearDown() override {
        SHELL::ReleaseMainWindow();
        // A model run here leaves its fluid, its run's settings and its output's: the next test starts without them.
        model.SystemProperties() = savedProperties_;
        model.Files().SolutionControl = savedControl_;
        model.Files().OutputControl = savedOutput_;
        model.Files().VisualReportControl = savedReport_;
        model.Files().ScenarioManager = std::make_unique<CScenarioManager>(model);
        fs::current_path(previousFolder_);
        platform::system::resetProgramFolder();
        if (oldDataHome_) setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        configHome_.reset();
        IOFILES::SettingsState().PathObjs.clear();
        IOFILES::SettingsState().SettingsFilePath.clear();
        IOFILES::SettingsState().GeneralPreferences = GeneralPreferencesRecord{};
        OpenModel().Document().ModelName = FoundationState().UntitledName;
        OpenModel().Document().ModelFilePath.clear();
        ConnectLayers();
    }
    testsupport::TempFolder folder_{"stravo-readiness"};
    SystemPropertiesRecord savedProperties_ = model.SystemProperties();
    SolutionControlRecord savedControl_ = model.Files().SolutionControl;
    OutputControlRecord savedOutput_ = model.Files().OutputControl;
    VisualReportControlRecord savedReport_ = model.Files().VisualReportControl;

private:
    std::optional<std::string> oldDataHome_;
    std::optional<testsupport::ScopedEnvironment> configHome_;
    fs::path previousFolder_;
};

TEST_F(OpenedModelReadiness, ABundledExampleIsReadyAndAModelWithoutPipesIsNot) {
    IOFILES::RunBatchStartup(OpenModel());
    MDI_Form& main = SHELL::CreateMainWindow();
    const fs::path modelFile = folder_.path() / "steam_line.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx", modelFile);
    ASSERT_TRUE(WORKMOD::OpenProjectFile(model, testsupport::ShownRunSolver().get(), modelFile.string()));
    EXPECT_EQ(main.CheckList_Status(2), -1) << "the fluid is complete";
    EXPECT_EQ(main.CheckList_Status(3), -1) << "every pipe and junction is defined";
    EXPECT_EQ(main.AnalysisType(), 1);
    EXPECT_EQ(main.ModelReady(), -1);
    EXPECT_EQ(main.SBR_StatusBar.panel(1).picture, "StatusBar16");

    // A new model: steady only, but nothing drawn and no fluid.
    WORKMOD::ClearAllModelObjects(model);
    WORKMOD::InitializeProjectObjects(model);
    WORKMOD::SetupNewProject(model, testsupport::ShownRunSolver().get());
    EXPECT_EQ(main.ModelReady(), 0);
    EXPECT_EQ(main.SBR_StatusBar.panel(1).picture, "StatusBar15");
    EXPECT_EQ(main.OnlyObjectsIncomplete(), 0) << "the system properties are open too";
}

// The status bar names the scenario of the model opened at start: the window's first layout, before any model, found
// no scenario to name, and the model's reading must name its own.
TEST_F(OpenedModelReadiness, TheStatusBarNamesTheScenarioOfTheModelOpened) {
    IOFILES::RunBatchStartup(OpenModel());
    MDI_Form& main = SHELL::CreateMainWindow();
    main.setWidth(20000);
    main.ShowCurrentScenario();
    const fs::path modelFile = folder_.path() / "steam_line.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx", modelFile);
    ASSERT_TRUE(WORKMOD::OpenProjectFile(model, testsupport::ShownRunSolver().get(), modelFile.string()));
    ASSERT_NE(model.Files().ScenarioManager, nullptr);
    const std::string scenario = model.Files().ScenarioManager->CurrentPathName();
    ASSERT_FALSE(scenario.empty());
    EXPECT_EQ(main.SBR_StatusBar.panel(9).text, "Scenario: " + scenario);

    // A scenario renamed names itself there as well.
    model.Files().ScenarioManager->RenameScenario(model.Files().ScenarioManager->CurrentNumber(), "Winter Peak", false, true);
    EXPECT_EQ(main.SBR_StatusBar.panel(9).text, "Scenario: " + model.Files().ScenarioManager->CurrentPathName());
    EXPECT_NE(model.Files().ScenarioManager->CurrentPathName(), scenario);
}

// Answers every open and save dialog with the file named last.
class NamedFile : public platform::ui::CancellingDialogs {
public:
    std::optional<platform::ui::FileAnswer> file(const platform::ui::FileRequest&) override {
        return platform::ui::FileAnswer{path, 0};
    }
    std::string path;
};

// What a person sees of the model open: the workspace's picture (its pipes, junction icons and labels) and the
// status bar's counts of pipes and junctions.
struct ShownModel {
    platform::canvas::DisplayList picture;
    std::string pipes, junctions;
};

ShownModel shownModel(const MDI_Form& main) {
    const WorkspaceForm* workspace = SHELL::WorkspaceWindow();
    EXPECT_NE(workspace, nullptr);
    return {workspace ? workspace->WorkspacePicture() : platform::canvas::DisplayList{}, main.SBR_StatusBar.panel(10).text,
            main.SBR_StatusBar.panel(11).text};
}

// Alike as a person sees them: a junction's icon is a picture of its own, made anew for each model opened, so
// pictures within the picture are alike by what they draw.
bool drawAlike(const platform::canvas::DisplayList& a, const platform::canvas::DisplayList& b);

bool drawAlike(const platform::canvas::Primitive& a, const platform::canvas::Primitive& b) {
    platform::canvas::Primitive withoutPicture = a;
    withoutPicture.picture = b.picture;
    if (!(withoutPicture == b)) return false;
    if ((a.picture == nullptr) != (b.picture == nullptr)) return false;
    return a.picture == nullptr || drawAlike(*a.picture, *b.picture);
}

bool drawAlike(const platform::canvas::DisplayList& a, const platform::canvas::DisplayList& b) {
    if (a.width != b.width || a.height != b.height || a.background != b.background ||
        a.transparentBackground != b.transparentBackground || a.keepsProportions != b.keepsProportions ||
        a.items.size() != b.items.size())
        return false;
    for (size_t i = 0; i < a.items.size(); ++i)
        if (!drawAlike(a.items[i], b.items[i])) return false;
    return true;
}

void expectShownAlike(const ShownModel& shown, const ShownModel& expected) {
    EXPECT_EQ(shown.pipes, expected.pipes);
    EXPECT_EQ(shown.junctions, expected.junctions);
    EXPECT_EQ(shown.picture.width, expected.picture.width);
    EXPECT_EQ(shown.picture.height, expected.picture.height);
    EXPECT_EQ(shown.picture.items.size(), expected.picture.items.size());
    EXPECT_TRUE(drawAlike(shown.picture, expected.picture));
}

TEST_F(OpenedModelReadiness, AModelOpenedByFileOpenIsShownAsTheSameModelOpenedAtTheStart) {
    IOFILES::RunBatchStartup(OpenModel());
    MDI_Form& main = SHELL::CreateMainWindow();
    platform::ScopedAnswerer answering(std::make_shared<platform::ScriptedAnswerer>());
    const auto files = std::make_shared<NamedFile>();
    const std::shared_ptr<platform::ui::DialogAnswerer> previousDialogs = platform::ui::setDialogs(files);
    const auto copied = [&](const char* name) {
        fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / name, folder_.path() / name);
        return (folder_.path() / name).string();
    };
    const std::string gas = copied("gas_network.svx"), steam = copied("steam_line.svx");
    const std::string broken = (folder_.path() / "broken.svx").string();
    std::ofstream(broken) << "This is no model.\n";

    // Untitled as the start makes it: a model without objects, whatever another test opened before.
    WORKMOD::ClearAllModelObjects(model);
    WORKMOD::InitializeProjectObjects(model);
    WORKMOD::SetupNewProject(model, testsupport::ShownRunSolver().get());
    const ShownModel untitled = shownModel(main);
    ASSERT_TRUE(WORKMOD::OpenProjectFile(model, testsupport::ShownRunSolver().get(), gas));
    const ShownModel gasAtStart = shownModel(main);
    ASSERT_TRUE(WORKMOD::OpenProjectFile(model, testsupport::ShownRunSolver().get(), steam));
    const ShownModel steamAtStart = shownModel(main);
    ASSERT_NE(gasAtStart.pipes, steamAtStart.pipes);
    ASSERT_NE(gasAtStart.picture.items.size(), untitled.picture.items.size());

    // Over another model and from Untitled nothing of the model before stays; an open that fails keeps it whole.
    struct Step {
        const char* what;
        std::string file;
        const ShownModel& expected;
    };
    const Step steps[] = {{"the gas network over the steam line", gas, gasAtStart},
                          {"File > New", "", untitled},
                          {"the steam line over Untitled", steam, steamAtStart},
                          {"a file that is no model, which leaves the steam line", broken, steamAtStart}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        files->path = step.file;
        if (step.file.empty()) main.MNU_FileNew();
        else main.MNU_FileOpenProject();
        expectShownAlike(shownModel(main), step.expected);
    }
    platform::ui::setDialogs(previousDialogs);
}

// A file that is no model, or a model cut short, opened over a changed model by File > Open or the recent files:
// the open model stays as it was, drawn whole and still unsaved, and is not offered for saving since it stays.
TEST_F(OpenedModelReadiness, AFailedOpenLeavesTheOpenModelDrawnAsItWas) {
    IOFILES::RunBatchStartup(OpenModel());
    MDI_Form& main = SHELL::CreateMainWindow();
    const auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answering(answers);
    const auto files = std::make_shared<NamedFile>();
    const std::shared_ptr<platform::ui::DialogAnswerer> previousDialogs = platform::ui::setDialogs(files);
    const fs::path gas = folder_.path() / "gas_network.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "gas_network.svx", gas);
    const std::string whole = testsupport::readWholeFile(gas.string());
    const std::string broken = (folder_.path() / "broken.svx").string(), cut = (folder_.path() / "cut.svx").string();
    std::ofstream(broken) << "This is no model.\n";
    // Into the scenarios' records: the reader stops where the data stop.
    std::ofstream(cut, std::ios::binary) << whole.substr(0, whole.find("[SCENARIO MANAGER]") + 400);

    WORKMOD::InitializeProjectObjects(model);
    WORKMOD::SetupNewProject(model, testsupport::ShownRunSolver().get());
    ASSERT_TRUE(WORKMOD::OpenProjectFile(model, testsupport::ShownRunSolver().get(), gas.string()));
    const ShownModel before = shownModel(main);
    ASSERT_EQ(model.PipeList().NumPipes, 10);
    OpenModel().Document().ModelSavedFlag(0);
    const struct {
        const char* what;
        std::string file;
        bool recent;
        const char* why;
    } opens[] = {{"a file that is no model", broken, false, "is not an Corvane Stravo input file"},
                 {"a model cut short", cut, false, "An error occurred reading file into"},
                 {"a model cut short from the recent files", cut, true, "An error occurred reading file into"}};
    for (const auto& open : opens) {
        SCOPED_TRACE(open.what);
        answers->messages.clear();
        files->path = open.file;
        IOFILES::SettingsState().RecentFiles[1] = open.file;
        if (open.recent) main.MNU_FilePrevious(1);
        else main.MNU_FileOpenProject();
        EXPECT_EQ(OpenModel().Document().ModelName, "gas_network.svx");
        EXPECT_EQ(OpenModel().Document().ModelFilePath, gas.string());
        EXPECT_EQ(OpenModel().Document().ModelSavedFlag(), 0) << "the unsaved change is kept";
        EXPECT_EQ(model.PipeList().NumPipes, 10);
        EXPECT_EQ(model.JunctionList().NumJcts, 10);
        expectShownAlike(shownModel(main), before);
        ASSERT_FALSE(answers->messages.empty());
        bool said = false;
        for (const platform::MessageRequest& message : answers->messages) {
            EXPECT_EQ(message.text.find("Save changes"), std::string::npos) << message.text;
            said = said || message.text.find(open.why) != std::string::npos;
        }
        EXPECT_TRUE(said) << answers->lastMessage();
    }
    // A model that reads whole replaces it, after the question to save the changes, and its read's boxes are shown once.
    answers->messages.clear();
    answers->answerMessage(platform::vbNo);
    const fs::path steam = folder_.path() / "steam_line.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx", steam);
    files->path = steam.string();
    main.MNU_FileOpenProject();
    EXPECT_EQ(OpenModel().Document().ModelName, "steam_line.svx");
    EXPECT_EQ(model.PipeList().NumPipes, 4);
    ASSERT_EQ(answers->messages.size(), 1u) << answers->lastMessage();
    EXPECT_EQ(answers->messages[0].text, "Save changes to 'gas_network.svx'?");
    IOFILES::SettingsState().RecentFiles = {};
    platform::ui::setDialogs(previousDialogs);
}

// Edit > Duplicate adds to the model: the status bar counts the copies, which are what is selected, with the
// Workspace in front, and the model's new numbers with another page in front.
TEST_F(OpenedModelReadiness, TheStatusBarCountsWhatADuplicateAdded) {
    IOFILES::RunBatchStartup(OpenModel());
    MDI_Form& main = SHELL::CreateMainWindow();
    platform::ScopedAnswerer answering(std::make_shared<platform::ScriptedAnswerer>());
    ASSERT_TRUE(openSteamLine());
    const int pipes = model.PipeList().NumPipes, junctions = model.JunctionList().NumJcts;
    ASSERT_GT(pipes, 0);
    struct Step {
        int16_t page;
        std::string pipesTip, junctionsTip;
    };
    const Step steps[] = {
        {1, "Selected Pipes on Workspace = " + std::to_string(pipes), "Selected Junctions on Workspace = " + std::to_string(junctions)},
        {2, "Pipes in Model = " + std::to_string(3 * pipes), "Junctions in Model = " + std::to_string(3 * junctions)},
    };
    main.MNU_WindowPrimary(1);
    main.MNU_EditSelectAll();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.page);
        main.MNU_WindowPrimary(step.page);
        main.MNU_EditDuplicate();
        EXPECT_EQ(main.SBR_StatusBar.panel(10).toolTip, step.pipesTip);
        EXPECT_EQ(main.SBR_StatusBar.panel(11).toolTip, step.junctionsTip);
    }
    EXPECT_EQ(model.PipeList().NumPipes, 3 * pipes);
}

// View Visual Report... on the iteration window of a converged run: the Visual Report page, with the run's results,
// is the page in front once the run's output is built.
TEST_F(OpenedModelReadiness, ViewVisualReportOnTheIterationWindowBringsTheVisualReportToTheFront) {
    IOFILES::RunBatchStartup(OpenModel());
    MDI_Form& main = SHELL::CreateMainWindow();
    platform::ScopedAnswerer answering(std::make_shared<platform::ScriptedAnswerer>());
    ASSERT_TRUE(openSteamLine());
    main.MNU_WindowPrimary(1);
    platform::ui::TestScript script;
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewVisualResults.user().click(); });
    const SOLVMOD::RunOutcome outcome = RunDocumentModel();
    EXPECT_TRUE(script.done());
    ASSERT_TRUE(outcome.OutputExists);
    EXPECT_EQ(main.PrimaryWindowActive, 5);
    const platform::ui::Form* report = PRIMARY::GetPrimaryWindowForm(5);
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->visible());
    EXPECT_TRUE(report->isActive());
    const platform::ui::Form* output = PRIMARY::GetPrimaryWindowForm(3);
    ASSERT_NE(output, nullptr);
    EXPECT_FALSE(output->isActive());
}

// A child scenario's run drew its results on the Visual Report; loading the base scenario, which has none, leaves
// no report of the child's results, and the Model Data page lists the scenario loaded.
TEST_F(OpenedModelReadiness, AScenarioWithoutResultsLeavesNoOtherScenariosReport) {
    IOFILES::RunBatchStartup(OpenModel());
    MDI_Form& main = SHELL::CreateMainWindow();
    platform::ScopedAnswerer answering(std::make_shared<platform::ScriptedAnswerer>());
    ASSERT_TRUE(openSteamLine());
    CScenarioManager& scenarios = *model.Files().ScenarioManager;
    const std::string base = scenarios.CurrentPathName();
    scenarios.UpdateCurrentScenario(model, true);
    const std::string childPath = base + "/Child";
    ASSERT_NE(scenarios.AddScenario("Child", childPath, base, "", false, false), -1);
    std::string child = childPath;
    scenarios.LoadNewScenario(model, testsupport::ShownRunSolver().get(), child, false);
    ASSERT_EQ(scenarios.CurrentPathName(), childPath);
    platform::ui::TestScript script;
    script.onModal<IterateForm>([](IterateForm& f) { f.BTN_ViewVisualResults.user().click(); });
    ASSERT_TRUE(RunDocumentModel().OutputExists);
    ASSERT_TRUE(SHELL::WindowStates().ReportDrawn());
    main.MNU_WindowPrimary(2);

    std::string loading = base;
    scenarios.LoadNewScenario(model, testsupport::ShownRunSolver().get(), loading, false);
    ASSERT_EQ(scenarios.CurrentPathName(), base);
    ASSERT_EQ(model.Files().OutputControl.OutputExists, 0);
    EXPECT_FALSE(SHELL::WindowStates().ReportDrawn());
    EXPECT_FALSE(ModelDataState().ModelDataRefreshNeeded) << "the page in front lists the scenario loaded at once";
}

}  // namespace
}  // namespace StartUp
