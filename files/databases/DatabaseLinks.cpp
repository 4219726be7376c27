// The connected databases answered for the layers below.
#include "files/databases/DatabaseLinks.h"

#include "files/ScenarioKeyLines.h"
#include "files/databases/DatabaseConnections.h"
#include "files/databases/DatabaseDirectory.h"
#include "files/databases/DatabaseLoad.h"
#include "files/databases/Databases.h"
#include "files/settings/SettingsFile.h"
#include "foundation/SectionReader.h"
#include "files/databases/DatabasesState.h"

int16_t ConnectedEngineeringDatabases::NumDatabases() const { return DatabasesState().Databases.Count(); }

std::string ConnectedEngineeringDatabases::FileName(int16_t database) const {
    return DatabasesState().Databases.IsPosition(database) ? DatabasesState().Databases(database).FileName : std::string();
}

DBSourceType ConnectedEngineeringDatabases::SourceType(int16_t database) const {
    // Before the list is built, positions 1 and 2 are still the two default databases.
    if (!DatabasesState().Databases.IsPosition(database)) {
        if (database == 1) return DBSourceType::InternalDefault;
        return database == 2 ? DBSourceType::LocalUser : DBSourceType::OtherUserFile;
    }
    const int16_t source = DatabasesState().Databases(database).DBSourceType;
    return source >= DatabaseSource::InternalDefault && source <= DatabaseSource::UserAdded
               ? static_cast<DBSourceType>(source)
               : DBSourceType::OtherUserFile;
}

bool ConnectedEngineeringDatabases::IsDBFieldConnected(int16_t database, int16_t section) const {
    return DatabasesState().Databases.IsPosition(database) && DatabasesState().Databases(database).IsDBFieldConnected(section);
}

void ConnectedEngineeringDatabases::CopyToBackupLocations(int16_t database) const {
    if (DatabasesState().Databases.IsPosition(database) && DatabasesState().Databases(database).DBSourceType == DatabaseSource::LocalUser)
        IOFILES::CopyToBackupLocations(1);
}

std::string ConnectedEngineeringDatabases::Description(int16_t database) const {
    return DatabasesState().Databases.IsPosition(database) ? DatabasesState().Databases(database).Description : std::string();
}

std::string ConnectedEngineeringDatabases::LocalUserDatabaseFile() const { return CUSTOM::LocalUserDatabasePath(); }

void ConnectedEngineeringDatabases::RebuildIndexes() const { ::RebuildIndexes(); }

std::string ConnectedFluidDatabases::DatabaseFileName(int16_t dbSourceNum) const {
    return DatabasesState().Databases.IsPosition(dbSourceNum) ? DatabasesState().Databases(dbSourceNum).FileName : std::string();
}

int16_t ConnectedCostDatabaseDescriptions::FindDatabaseByDescription(const std::string& description) const {
    return CUSTOM::FindDatabaseByDescription(description);
}

std::vector<std::string> ConnectedModelDatabases::ModelConnectionTexts() const {
    std::vector<std::string> texts;
    for (int16_t i = DatabasesState().NumDefaultDatabases + 1; i <= DatabasesState().Databases.Count(); ++i) texts.push_back(DatabasesState().Databases(i).BuildDBString());
    return texts;
}

std::string ConnectedModelDatabases::ConnectDatabases(const CScenarioManager* scenarios,
                                                      const ScenarioKeyLines& section) {
    READMOD::SetSectionArrays(section.Count, section.Keys, section.Values);
    std::string statusText;
    IOFILES::CheckConnectedDatabases(scenarios, statusText);
    return statusText;
}

void ConnectedModelDatabases::RebuildIndexes() { ::RebuildIndexes(); }

void ConnectedModelDatabases::ReadDefaultConnections(const CScenarioManager* scenarios) {
    IOFILES::Read_INI_Database(scenarios);
}

bool ConnectedJctCostDatabases::IsDatabaseConnected(const std::string& description, int16_t section) const {
    return CUSTOM::IsDatabaseSectionConnected(description, section);
}
