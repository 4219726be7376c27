// For the tests that start the whole program: a program folder and a user data folder of the test's own as the
// current folder, and the program's settings put back as they were when the test ends.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "app/Startup.h"
#include "files/FilesState.h"
#include "files/Model.h"
#include "files/ModelFile.h"
#include "files/OutputControl.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/PathObjs.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/system/Folders.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"

namespace StartUp {

class ProgramTestFolders {
public:
    explicit ProgramTestFolders(const std::string& name) : folder_(name) {
        namespace fs = std::filesystem;
        ConnectLayers();
        if (const char* old = std::getenv("XDG_DATA_HOME")) oldDataHome_ = old;
        fs::create_directories(folder_.path() / "program");
        fs::create_directories(folder_.path() / "appdata");
        platform::system::setProgramFolder((folder_.path() / "program").string());
        setenv("XDG_DATA_HOME", (folder_.path() / "appdata").string().c_str(), 1);
        configHome_.emplace("XDG_CONFIG_HOME", (folder_.path() / "config").string());
        previousFolder_ = fs::current_path();
        fs::current_path(folder_.path());
        outputControlBefore_ = OpenModel().Files().OutputControl;
    }
    ~ProgramTestFolders() {
        // The program's start reads its output preferences (a title, the summaries shown) into the output control.
        OpenModel().Files().OutputControl = outputControlBefore_;
        std::filesystem::current_path(previousFolder_);
        platform::system::resetProgramFolder();
        if (oldDataHome_) setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        configHome_.reset();
        IOFILES::SettingsState().PathObjs.clear();
        IOFILES::SettingsState().SettingsFilePath.clear();
        IOFILES::SettingsState().GeneralPreferences = GeneralPreferencesRecord{};
        // The general preferences the file code keeps apart: a later test opens models at their base scenario.
        FilesProgramState().SaveLastScenario = false;
        FilesProgramState().PromptForScenario = false;
        FilesProgramState().NumberOfBackups = 0;
        OpenModel().Document().ModelName = FoundationState().UntitledName;
        OpenModel().Document().ModelFilePath.clear();
        // The shutdown released the program's global objects: the next test gets them again.
        ConnectLayers();
    }
    ProgramTestFolders(const ProgramTestFolders&) = delete;
    ProgramTestFolders& operator=(const ProgramTestFolders&) = delete;

    const std::filesystem::path& path() const { return folder_.path(); }

private:
    testsupport::TempFolder folder_;
    std::optional<std::string> oldDataHome_;
    std::optional<testsupport::ScopedEnvironment> configHome_;
    std::filesystem::path previousFolder_;
    OutputControlRecord outputControlBefore_;
};

}  // namespace StartUp
