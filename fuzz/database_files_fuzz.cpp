// Database files, connection records, directory files and the settings file's connection section, each given
// the input (after its first byte, which picks the reader) as the whole text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "ScratchFolder.h"
#include "files/databases/DatabaseConnections.h"
#include "files/databases/DatabaseDirectory.h"
#include "files/databases/DatabaseLinks.h"
#include "files/databases/DatabaseLoad.h"
#include "files/databases/Databases.h"
#include "files/settings/PathObjs.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/ModelDocument.h"
#include "platform/Link.h"
#include "foundation/Version.h"
#include "platform/Prompt.h"
#include "platform/system/Folders.h"
#include "files/databases/DatabasesState.h"
#include "files/Model.h"

namespace {

class SilentWindow final : public DatabaseInformationWindow {
public:
    void ShowInformation(const std::string&, const std::string&, int32_t, const std::vector<std::string>&) override {}
};

// One folder for the whole run: the program folder, the application-data folder and every file written.
const std::string& scratchFolder() {
    static const std::string folder = [] {
        const std::string path = fuzzing::scratchFolder("stravo-database-fuzz").string();
        platform::system::setProgramFolder(path);
        setenv("XDG_DATA_HOME", path.c_str(), 1);
        setenv("XDG_CONFIG_HOME", path.c_str(), 1);
        Version::SetVersionInfo();
        platform::setAnswerer(std::make_shared<platform::ScriptedAnswerer>());
        IOFILES::SetupGlobalPaths();
        IOFILES::SettingsState().SettingsFilePath = IOFILES::SettingsState().PathObjs[5].FileNameAndPath();
        OpenModel().Document().ModelFilePath = "Untitled";
        static ConnectedEngineeringDatabases engineering;
        static ConnectedFluidDatabases fluids;
        static CUSTOM::DirectoryFileLookup directory;
        static SilentWindow window;
        Link<EngineeringDatabases>::set(&engineering);
        Link<FluidDatabases>::set(&fluids);
        Link<DatabaseFileLookup>::set(&directory);
        Link<DatabaseInformationWindow>::set(&window);
        return path;
    }();
    return folder;
}

void writeWhole(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

void readDatabaseFile(const std::string& text) {
    const std::string path = scratchFolder() + "/fuzz.dat";
    writeWhole(path, text);
    CDatabaseObject db;
    db.ParseDBInfo("0,Fuzz,1,4,None,fuzz.dat,None", path);
    db.IsValidDBFile();
    db.FillDBSections(-1, {}, true);
    db.FillDBSections(-2, {}, false);
    db.CheckDBFileName(nullptr);
    CUSTOM::ReadDatabaseDescription(path);
    CDatabaseObject connected;
    connected.ParseDBInfo("10,1,1,2,1,3,1,11,1,12,1,13,1,15,1,16,1,20,1,21,1,Fuzz,1,4,None,fuzz.dat,None", path);
    DatabasesState().Databases.Clear();
    DatabasesState().Databases.Add(connected);
    ReadUserDataFile();
}

void readConnectionRecord(const std::string& text) {
    CDatabaseObject db;
    db.ParseDBInfo(text);
    CDatabaseObject again;
    again.ParseDBInfo(db.BuildDBString());
    again.BuildDBString();
}

void readDirectoryFiles(const std::string& text) {
    writeWhole(CUSTOM::SharedDatabaseListPath(), text);
    writeWhole(CUSTOM::UserDatabaseDirectoryPath(), text);
    DatabasesState().Databases.Clear();
    CUSTOM::ListAvailableDatabases(1);
    CUSTOM::ReadUserDatabaseList();
    CUSTOM::ListAvailableEnergyCostDatabases(1);
    CUSTOM::GetDatabaseFileName("Fuzz", nullptr);
}

void readSettingsSection(const std::string& text) {
    writeWhole(CUSTOM::SharedDatabaseListPath(), "");
    writeWhole(CUSTOM::UserDatabaseDirectoryPath(), "");
    writeWhole(IOFILES::SettingsState().SettingsFilePath, "[Database Connections]\r\n" + text);
    IOFILES::Read_INI_Database(nullptr);
    IOFILES::WriteDatabaseConnections();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    scratchFolder();
    if (size == 0 || size > 65536) return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 4) {
    case 0: readDatabaseFile(text); break;
    case 1: readConnectionRecord(text); break;
    case 2: readDirectoryFiles(text); break;
    default: readSettingsSection(text); break;
    }
    DatabasesState().Databases.Clear();
    return 0;
}
