// The settings file's section readers and the control file reader, each given the input as its whole file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "files/settings/GeneralPreferences.h"
#include "files/settings/OptionSections.h"
#include "files/settings/PrinterFont.h"
#include "files/settings/WindowLayout.h"
#include "files/settings/PathObjs.h"
#include "files/settings/RecentFiles.h"
#include "files/settings/SettingsFile.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"

namespace {

// One folder for the whole run: the program folder, the application-data folder and the settings file.
const std::string& scratchFolder() {
    static const std::string folder = [] {
        char pattern[] = "/tmp/stravo-settings-fuzz-XXXXXX";
        const char* made = mkdtemp(pattern);
        const std::string path = made != nullptr ? made : "/tmp";
        platform::system::setProgramFolder(path);
        setenv("XDG_DATA_HOME", path.c_str(), 1);
        Version::SetVersionInfo();
        platform::setAnswerer(std::make_shared<platform::ScriptedAnswerer>());
        return path;
    }();
    return folder;
}

void writeWhole(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string body(reinterpret_cast<const char*>(data), size);
    const std::string& folder = scratchFolder();

    writeWhole(folder + "/Control.corvane", body);
    IOFILES::SetupGlobalPaths();
    // The control file may switch the trace on; keep it from growing over the run.
    std::remove((folder + "/GeneralDebugFile.txt").c_str());

    IOFILES::SettingsFilePath = folder + "/Stravo4.ini";
    writeWhole(IOFILES::SettingsFilePath, body);
    IOFILES::ReadGeneralPreferences(1);
    writeWhole(IOFILES::SettingsFilePath, body);
    IOFILES::ReadRecentFiles();
    IOFILES::Read_INI_INIControls();
    IOFILES::ReadAdvancedFeatures();
    IOFILES::ReadHighlightPreferences();
    IOFILES::ReadLanguagePreferences();
    writeWhole(IOFILES::SettingsFilePath, body);
    IOFILES::ReadGraphicsServerSettings();
    IOFILES::ReadPrinterFont();
    IOFILES::ReadAnnotationDefaults();
    IOFILES::Read_INI_Layout();
    IOFILES::ReplaceSettingsSection("[Last Files]", {"1=x"}, true, IOFILES::SettingsWriteFailure::Silent);
    return 0;
}
