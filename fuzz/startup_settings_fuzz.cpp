// The settings file as a batch reads it at start-up: the input is the whole file in the user's data folder, read
// by the start-up readers (controls, general preferences, the rest of the initialization file) over the private
// copy, which must be gone afterwards while the user's file stays byte for byte as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "ScratchFolder.h"
#include "app/Startup.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/OptionSections.h"
#include "files/settings/PathObjs.h"
#include "files/settings/ProgramStartupSteps.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "files/settings/StartupSettings.h"
#include "foundation/AppGlobals.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"

namespace {

namespace fs = std::filesystem;

const fs::path& scratchFolder() {
    static const fs::path folder = [] {
        const fs::path path = fuzzing::scratchFolder("stravo-startup-settings-fuzz");
        fs::create_directories(path / "data");
        fs::create_directories(path / "tmp");
        platform::system::setProgramFolder(path.string());
        setenv("XDG_DATA_HOME", (path / "data").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (path / "config").c_str(), 1);
        setenv("TMPDIR", (path / "tmp").c_str(), 1);
        Version::SetVersionInfo();
        StartUp::ConnectLayers();
        IOFILES::SetupGlobalPaths();
        return path;
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fs::path& folder = scratchFolder();
    auto answers = std::make_shared<platform::ScriptedAnswerer>();
    platform::ScopedAnswerer guard(answers);
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string settings = IOFILES::SettingsState().PathObjs.size() > 5 ? IOFILES::SettingsState().PathObjs[5].FileNameAndPath() : std::string();
    if (settings.empty()) return 0;
    fs::create_directories(fs::path(settings).parent_path());
    std::ofstream(settings, std::ios::binary | std::ios::trunc) << text;
    IOFILES::SettingsState().SettingsFilePath = settings;
    IOFILES::ReadSettingsWithoutWriting([] {
        IOFILES::Read_INI_INIControls();
        IOFILES::ReadGeneralPreferences(1);
        IOFILES::ReadApplicationInitializationFile();
    });
    std::ifstream again(settings, std::ios::binary);
    const std::string after{std::istreambuf_iterator<char>(again), std::istreambuf_iterator<char>()};
    if (after != text || IOFILES::SettingsState().SettingsFilePath != settings) std::abort();
    if (!fs::is_empty(folder / "tmp")) std::abort();
    return 0;
}
