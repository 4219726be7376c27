// A program folder and an application-data folder of the test's own, the path objects built over them
// and the settings file named from path object 5; messages are answered by script.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "files/settings/GeneralPreferences.h"
#include "files/settings/PathObjs.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "testsupport/ScopedEnvironment.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"

namespace settings_test {

// Gives each test its own folders and resets the program-wide state around it. The temporary
// folder is the first member that belongs to the object, so it is destroyed last, after whatever
// still refers to it.
class SettingsFixture : public ::testing::Test {
protected:
    // The order matters: folders and environment variables must stand before SetupGlobalPaths
    // builds the path objects from them, and the settings file's path can be taken only from the
    // finished path object 5.
    void SetUp() override {
        Version::SetVersionInfo();
        const char* old = std::getenv("XDG_DATA_HOME");
        // Copied at once, as the setenv below may invalidate the pointer. The optional stays
        // without a value when the variable was not set, which TearDown tells from a variable set
        // to empty text.
        if (old != nullptr) oldDataHome_ = old;
        std::filesystem::create_directories(temp.path() / "program");
        std::filesystem::create_directories(temp.path() / "appdata");
        platform::system::setProgramFolder((temp.path() / "program").string());
        setenv("XDG_DATA_HOME", (temp.path() / "appdata").string().c_str(), 1);
        configHome_.emplace("XDG_CONFIG_HOME", (temp.path() / "config").string());
        // Before the path set-up, so a level of 5 left by an earlier test writes no trace into the
        // new program folder.
        FoundationState().DebugLevel = 0;
        IOFILES::SettingsState().GeneralPreferences = GeneralPreferencesRecord{};
        IOFILES::SetupGlobalPaths();
        IOFILES::SettingsState().SettingsFilePath = IOFILES::SettingsState().PathObjs[5].FileNameAndPath();
    }
    // The settings state outlives the fixture; paths left in it would point into a deleted folder.
    void TearDown() override {
        platform::system::resetProgramFolder();
        if (oldDataHome_) setenv("XDG_DATA_HOME", oldDataHome_->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
        configHome_.reset();
        IOFILES::SettingsState().PathObjs.clear();
        IOFILES::SettingsState().SettingsFilePath.clear();
        IOFILES::SettingsState().GeneralPreferences = GeneralPreferencesRecord{};
        FoundationState().DebugLevel = 0;
    }

    std::string programFolder() const { return (temp.path() / "program").string(); }
    // The program's folder below the application-data folder (created by the path set-up).
    std::string appDataFolder() const { return IOFILES::SettingsState().PathObjs[1].DefaultPath; }
    // The program's folder below the configuration folder, where the settings file stands (created likewise).
    std::string settingsFolder() const { return IOFILES::SettingsState().PathObjs[5].DefaultPath; }
    // Binary keeps the line ends as given, and the temporary stream closes with the statement, so
    // the text is on disk when the call returns.
    void writeSettings(const std::string& text) const {
        std::ofstream(IOFILES::SettingsState().SettingsFilePath, std::ios::binary) << text;
    }
    std::string settingsText() const { return testsupport::readWholeFile(IOFILES::SettingsState().SettingsFilePath); }

    testsupport::TempFolder temp{"stravo-settings"};
    // Must be declared before answerGuard, which is initialised from it; the test keeps its own
    // share to read the messages.
    std::shared_ptr<platform::ScriptedAnswerer> answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer answerGuard{answers};
    Link<CommonFiles::SearchPaths>::Scoped searchPaths{&pathObjSearchPaths};

private:
    // Static, so it exists before searchPaths takes its address, although it is declared further
    // down.
    static inline IOFILES::PathObjSearchPaths pathObjSearchPaths;
    std::optional<std::string> oldDataHome_;
    std::optional<testsupport::ScopedEnvironment> configHome_;
};

}  // namespace settings_test
