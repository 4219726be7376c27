// The main window's check list after a model is opened in the program: a bundled example with its fluid, pipes and
// junctions defined is ready to run, and panel 1 says so.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Startup.h"
#include "files/CScenarioManager.h"
#include "files/FilesState.h"
#include "files/ModelFile.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/PathObjs.h"
#include "files/settings/ProgramStartupSteps.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/system/Folders.h"
#include "testsupport/TempFolder.h"
#include "ui/shell/MDIForm.h"
#include "ui/shell/WORKMOD.h"
#include "foundation/FoundationState.h"

namespace StartUp {
namespace {

namespace fs = std::filesystem;

class OpenedModelReadiness : public ::testing::Test {
protected:
    void SetUp() override {
        ConnectLayers();
        const char* old = std::getenv("XDG_DATA_HOME");
        if (old != nullptr) oldDataHome_ = old;
        fs::create_directories(folder_.path() / "program");
        fs::create_directories(folder_.path() / "appdata");
        platform::system::setProgramFolder((folder_.path() / "program").string());
        setenv("XDG_DATA_HOME", (folder_.path() / "appdata").string().c_str(), 1);
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
    }
    void TearDown() override {
        SHELL::ReleaseMainWindow();
        fs::current_path(previousFolder_);
        platform::system::resetProgramFolder();
        if (oldDataHome_) setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        IOFILES::SettingsState().PathObjs.clear();
        IOFILES::SettingsState().SettingsFilePath.clear();
        IOFILES::SettingsState().GeneralPreferences = GeneralPreferencesRecord{};
        Document().ModelName = FoundationState().UntitledName;
        Document().ModelFilePath.clear();
        ConnectLayers();
    }
    testsupport::TempFolder folder_{"stravo-readiness"};

private:
    std::optional<std::string> oldDataHome_;
    fs::path previousFolder_;
};

TEST_F(OpenedModelReadiness, ABundledExampleIsReadyAndAModelWithoutPipesIsNot) {
    IOFILES::RunBatchStartup();
    MDI_Form& main = SHELL::CreateMainWindow();
    const fs::path model = folder_.path() / "steam_line.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx", model);
    ASSERT_TRUE(WORKMOD::OpenProjectFile(model.string()));
    EXPECT_EQ(main.CheckList_Status(2), -1) << "the fluid is complete";
    EXPECT_EQ(main.CheckList_Status(3), -1) << "every pipe and junction is defined";
    EXPECT_EQ(main.AnalysisType(), 1);
    EXPECT_EQ(main.ModelReady(), -1);
    EXPECT_EQ(main.SBR_StatusBar.panel(1).picture, "StatusBar16");

    // A new model: steady only, but nothing drawn and no fluid.
    WORKMOD::ClearAllModelObjects();
    WORKMOD::InitializeProjectObjects();
    WORKMOD::SetupNewProject();
    EXPECT_EQ(main.ModelReady(), 0);
    EXPECT_EQ(main.SBR_StatusBar.panel(1).picture, "StatusBar15");
    EXPECT_EQ(main.OnlyObjectsIncomplete(), 0) << "the system properties are open too";
}

// The status bar names the scenario of the model opened at start: the window's first layout, before any model, found
// no scenario to name, and the model's reading must name its own.
TEST_F(OpenedModelReadiness, TheStatusBarNamesTheScenarioOfTheModelOpened) {
    IOFILES::RunBatchStartup();
    MDI_Form& main = SHELL::CreateMainWindow();
    main.setWidth(20000);
    main.ShowCurrentScenario();
    const fs::path model = folder_.path() / "steam_line.svx";
    fs::copy_file(fs::path(STRAVO_SOURCE_DIR) / "examples" / "steam_line.svx", model);
    ASSERT_TRUE(WORKMOD::OpenProjectFile(model.string()));
    ASSERT_NE(FilesState().ScenarioManager, nullptr);
    const std::string scenario = FilesState().ScenarioManager->CurrentPathName();
    ASSERT_FALSE(scenario.empty());
    EXPECT_EQ(main.SBR_StatusBar.panel(9).text, "Scenario: " + scenario);

    // A scenario renamed names itself there as well.
    FilesState().ScenarioManager->RenameScenario(FilesState().ScenarioManager->CurrentNumber(), "Winter Peak", false, true);
    EXPECT_EQ(main.SBR_StatusBar.panel(9).text, "Scenario: " + FilesState().ScenarioManager->CurrentPathName());
    EXPECT_NE(FilesState().ScenarioManager->CurrentPathName(), scenario);
}

}  // namespace
}  // namespace StartUp
