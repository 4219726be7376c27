// The connected engineering databases as the pipe library reads them; the settings layer implements the list
// and registers it at start-up.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Link.h"

// Source types of a connected database.
enum class DBSourceType : int16_t {
    InternalDefault = 1,
    LocalUser = 2,
    Network = 3,
    OtherUserFile = 4,
};

// Section numbers a database can supply.
namespace DBSection {
inline constexpr int16_t PipeMaterials = 3;
inline constexpr int16_t CostData = 11;
inline constexpr int16_t PipeCostData = 12;
inline constexpr int16_t EnergyCostData = 15;
inline constexpr int16_t InsulationData = 16;
}  // namespace DBSection

// Databases 1..NumDatabases: 1 the internal default database, 2 the local user database.
class EngineeringDatabases {
public:
    virtual ~EngineeringDatabases() = default;
    virtual int16_t NumDatabases() const = 0;
    virtual std::string FileName(int16_t database) const = 0;
    virtual DBSourceType SourceType(int16_t database) const = 0;
    virtual bool IsDBFieldConnected(int16_t database, int16_t section) const = 0;
    // Called after a database file was rewritten, so the settings layer can copy it to the backup locations it
    // keeps; lists without backups leave it as it is.
    virtual void CopyToBackupLocations(int16_t /*database*/) const {}
    // The description the database is connected under; by default the first line of its file.
    virtual std::string Description(int16_t database) const;
    // Reads the libraries again from the connected databases after a failed edit, so that none shows an item the
    // files do not hold; by default the pipe materials and insulations.
    virtual void RebuildIndexes() const;
    // The local user database's file, connected or not; by default the file of position 2.
    virtual std::string LocalUserDatabaseFile() const { return NumDatabases() >= 2 ? FileName(2) : std::string{}; }
};

using EngineeringDatabasesLink = Link<EngineeringDatabases>;

// The heading of a database section: 3 "[Pipe Material List]", 16 "[INSULATION DATA]"; empty for others here.
std::string GetDBSectionHeader(int16_t section);

// The source type of a database; without a registered list database 1 is the internal one, 2 the local user
// database and any other a connected user file.
DBSourceType DatabaseSourceType(int16_t database);

// The description on a database file's first line; "UNTITLED DATABASE" when that line is empty, begins with "["
// or cannot be read.
std::string DatabaseFileDescription(const std::string& path);

// The first connected database whose description equals `description`, case ignored; 0 when none.
int16_t FindConnectedDatabaseByDescription(const std::string& description);
