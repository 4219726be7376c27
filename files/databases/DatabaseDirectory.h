// The two default connections, the directory files that list the databases available for connection (the shared
// database list beside the program and the user database directory), and the look-ups of a database's file and
// position by its description.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "files/DatabaseObject.h"

class CScenarioManager;

// One available database as the directory files and the default connections give it. Kind: 1 internal default,
// 2 local user database, 3 named in the shared database list, 4 named in the user database directory.
struct AvailableDatabaseEntry {
    std::string Path;
    std::string Description;
    int16_t Kind = 4;
    int16_t Category = DatabaseCategory::Engineering;  // cost entries: 2 or 3
    std::string ParentFile;                            // cost entries only
    std::string ParentDescription;                     // cost entries only

    bool operator==(const AvailableDatabaseEntry&) const = default;
};

namespace CUSTOM {

inline constexpr const char* kUserDirectoryTitle = "Corvane User Database Directory";
inline constexpr const char* kKbaseCostDescription = "Kbase Cost Information";

// The files of the path objects: internal default database, local user database, shared list, user directory.
std::string InternalDatabasePath();
std::string LocalUserDatabasePath();
std::string SharedDatabaseListPath();
std::string UserDatabaseDirectoryPath();

// Databases becomes the internal default and the local user database, each created when missing.
void ResetToDefaultDatabases();

// The engineering databases available from the level on (1 with the internal default database, 2 from the local
// user database, 3 from the shared list, 4 the user directory only).
std::vector<AvailableDatabaseEntry> ListAvailableDatabases(int16_t level);
// The cost databases of both directory files (outside construction-cost files are left out).
std::vector<AvailableDatabaseEntry> ReadUserDatabaseList();
std::vector<AvailableDatabaseEntry> ListAvailableEnergyCostDatabases(int16_t level);
// Rewrites the user database directory with the entries of kind 4 of each list; false when it cannot be written.
bool WriteUserDatabaseList(const std::vector<AvailableDatabaseEntry>& engineering,
                           const std::vector<AvailableDatabaseEntry>& cost,
                           const std::vector<AvailableDatabaseEntry>& energyCost);
// Appends the databases (each by its Category: 1 engineering, 5 energy cost, other cost) to the user directory.
bool AddToUserDatabaseDirectory(const std::vector<AvailableDatabaseEntry>& added);

// The file of the database of that description, or "None". The knowledge-base cost output is the current
// scenario's of the scenarios handed (the model's); without them there is none.
std::string GetDatabaseFileName(const std::string& description, const CScenarioManager* scenarios);
bool IsDatabaseConnected(const std::string& description, const CScenarioManager* scenarios);
// Position in Databases, 0 when none; descriptions compared without regard to case.
int16_t FindDatabaseByDescription(const std::string& description);
bool IsDatabaseSectionConnected(const std::string& description, int16_t section);
// The description of the connected database with that file, or the empty text.
std::string GetCostDatabaseDescription(const std::string& fileName);

// The entries of the database choosers, each a description with the database's position as item data.
std::vector<std::pair<std::string, int16_t>> FillEditableDatabaseCombo(int16_t section, bool includeLocalDatabase);
std::vector<std::pair<std::string, int16_t>> FillEditableEnergyDatabaseCombo(int16_t section,
                                                                            bool includeLocalDatabase);
// "All Cost Databases" (item data 0), then the connected cost databases that supply the section (all when 0).
std::vector<std::pair<std::string, int16_t>> FillCostDatabaseCombo(int16_t section);
std::string BuildCostDatabaseListText(int16_t section);

// The directory layer's answer to a connection record's parent look-up, installed as Link<DatabaseFileLookup>.
class DirectoryFileLookup final : public DatabaseFileLookup {
public:
    std::string GetDatabaseFileName(const std::string& description, const CScenarioManager* scenarios) const override;
};

}  // namespace CUSTOM
