// The model's database connections as the settings file keeps the user's defaults ("[Database Connections]")
// and as a scenario's connection list is handed over: reading a list into Databases, finding each database's
// file, and writing the current list back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Link.h"

// The information window of the layer above: a caption, a label, the help topic and the lines. Without one the
// lines are shown through the message service.
class DatabaseInformationWindow {
public:
    virtual ~DatabaseInformationWindow() = default;
    virtual void ShowInformation(const std::string& caption, const std::string& label, int32_t helpTopic,
                                 const std::vector<std::string>& lines) = 0;
};

class CScenarioManager;

namespace IOFILES {

inline constexpr const char* kDatabaseConnectionsHeading = "[Database Connections]";

// Reads the user's default connections from the settings file into Databases. The knowledge-base cost
// connection is the results file of the current scenario of `scenarios` (the model's; null: none), and a database
// is looked for in the folder of their model's file first (null, or a model never saved: in no model folder).
void Read_INI_Database(const CScenarioManager* scenarios);
// Builds Databases from the connection list in the loaded section table ("Number of Databases", "Database<k>"),
// the knowledge-base cost connection from the current scenario of `scenarios` as above.
// statusText comes back empty, or as the look-up text of the last missing key.
void CheckConnectedDatabases(const CScenarioManager* scenarios, std::string& statusText);
// Replaces the settings file's section with the connections after the default ones: engineering first, then
// cost, then energy cost. False when the file could not be written.
bool WriteDatabaseConnections();

}  // namespace IOFILES

namespace CUSTOM {

// Shows the information window, or its lines through the message service when no window is installed.
void ShowDatabaseInformation(const std::string& caption, const std::string& label, int32_t helpTopic,
                             const std::vector<std::string>& lines);
// The same lines as one message through the message service (a message box, or the batch log in a batch).
void ShowDatabaseInformationAsMessage(const std::string& caption, const std::string& label, int32_t helpTopic,
                                      const std::vector<std::string>& lines);

}  // namespace CUSTOM
