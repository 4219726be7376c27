// Reading and writing the model's database connection list.
#include "files/databases/DatabaseConnections.h"

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/ModelFile.h"
#include "files/databases/DatabaseDirectory.h"
#include "files/databases/Databases.h"
#include "files/settings/GeneralPreferences.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/Messages.h"
#include "foundation/ModelDocument.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "files/databases/DatabasesState.h"
#include "foundation/FoundationState.h"

namespace {

constexpr const char* kLineEnd = "\r\n";
constexpr int32_t kDatabaseHelpTopic = 511;

// The file of the model whose scenarios are handed; no scenarios, no model and no file.
const ModelDocument* documentOf(const CScenarioManager* scenarios) {
    // No scenarios gives a null document, which the functions below treat like an untitled model.
    return scenarios ? &scenarios->OwnModel().Document() : nullptr;
}

bool isUntitledModel(const ModelDocument* document) {
    // The null test comes first because the other two read the document. An undefined path and the
    // name "Untitled", in any case, both count as a model without a file.
    return document == nullptr || !CommonStrings::IsStringDefined(document->ModelFilePath) ||
           TextBasics::equalsIgnoringCase(document->ModelFilePath, "Untitled");
}

std::string untitledHint(const ModelDocument* document) {
    if (!isUntitledModel(document)) return {};
    // Begins with two line ends so that callers can append it straight to their sentence; for a
    // model with a file the result is empty and the message stays as it is.
    return std::string(kLineEnd) + kLineEnd + "To eliminate this warning message" +
           " set a new User Default on the Available Databases Tab in Database Manager window.";
}

void inform(const std::string& text) {
    platform::answerer().beep();
    COMMON::ShowMessage(text, platform::vbInformation);
}

std::string joinFolder(const std::string& folder, const std::string& name) {
    // An empty folder gives the bare name, and a separator is added just where it is missing:
    // "/data" and "/data/" with "a.dat" both give "/data/a.dat".
    if (folder.empty()) return name;
    const char last = folder.back();
    return last == '/' || last == '\\' ? folder + name : folder + "/" + name;
}

// The model's folder (while the model has a file) and then the user's database folders.
std::vector<std::string> searchFolders(const ModelDocument* document) {
    std::vector<std::string> folders;
    if (!isUntitledModel(document)) {
        // A model named without a folder lies in the current folder.
        const std::string modelFolder = CommonFiles::GetFolderFromPath(document->ModelFilePath);
        folders.push_back(modelFolder.empty() ? std::string(".") : modelFolder);
    }
    const GeneralPreferencesRecord& preferences = IOFILES::SettingsState().GeneralPreferences;
    // Locations are numbered from 1, and the size test protects against a stored count larger than
    // the list.
    for (int16_t i = 1; i <= preferences.NumDatabaseLocations; ++i)
        if (static_cast<size_t>(i) < preferences.DatabaseLocations.size())
            folders.push_back(TextBasics::trimmed(preferences.DatabaseLocations[static_cast<size_t>(i)]));
    return folders;
}

// Gives the full path as the result and the bare file name through fileName; without a current
// scenario both are empty.
std::string currentKbaseOutput(const CScenarioManager* scenarios, std::string& fileName) {
    fileName.clear();
    if (!scenarios) return {};
    const CScenario* scenario = scenarios->Scenario(scenarios->CurrentNumber());
    if (!scenario) return {};
    fileName = CommonFiles::GetFileNameFromPath(scenario->KBaseOutputFileNameFullPath());
    return scenario->KBaseOutputFileNameFullPath();
}

// Adds the connection at the end of Databases; a cost database whose engineering database is not available is
// refused (checkParent), with the message naming the parent.
void addConnection(const std::string& record, const std::string& path, bool checkParent, const ModelDocument* document) {
    // The connection is added first and judged afterwards. Since Add puts it at the end,
    // RemoveLast takes back exactly this one when a cost database turns out to have no parent
    // file.
    CDatabaseObject connection;
    connection.ParseDBInfo(record, path);
    DatabasesState().Databases.Add(connection);
    if (!checkParent || connection.DBCategory != DatabaseCategory::Cost || connection.DBParentFileName != "None")
        return;
    inform(std::string("Could not connect to database.") + kLineEnd + kLineEnd + connection.Description +
           " cost database does not have an available engineering database." + kLineEnd +
           "It was looking for the following database description." + kLineEnd + std::string(10, ' ') +
           connection.DBParentDesc + untitledHint(document));
    DatabasesState().Databases.RemoveLast();
}

}  // namespace

namespace CUSTOM {

void ShowDatabaseInformation(const std::string& caption, const std::string& label, int32_t helpTopic,
                             const std::vector<std::string>& lines) {
    // A linked window shows the lines; without one the same content goes out as a single message.
    if (DatabaseInformationWindow* window = Link<DatabaseInformationWindow>::get()) {
        window->ShowInformation(caption, label, helpTopic, lines);
        return;
    }
    ShowDatabaseInformationAsMessage(caption, label, helpTopic, lines);
}

void ShowDatabaseInformationAsMessage(const std::string& caption, const std::string& label, int32_t helpTopic,
                                      const std::vector<std::string>& lines) {
    std::string text = caption + kLineEnd + label;
    for (const std::string& line : lines) text += kLineEnd + line;
    COMMON::ShowMessage(text, platform::vbInformation, helpTopic);
}

}  // namespace CUSTOM

namespace IOFILES {

void CheckConnectedDatabases(const CScenarioManager* scenarios, std::string& statusText) {
    statusText.clear();
    const ModelDocument* document = documentOf(scenarios);
    CUSTOM::ResetToDefaultDatabases();
    // Must be read right after the reset, while the list holds just the defaults.
    // WriteDatabaseConnections uses this count to tell them from the user's connections.
    DatabasesState().NumDefaultDatabases = DatabasesState().Databases.Count();
    // Stays 0 unless the settings supply a number, and then the loop does not run.
    int16_t count = 0;
    SettingsInteger("Number of Databases", count, statusText);
    std::vector<AvailableDatabaseEntry> found;
    for (int32_t j = 1; j <= count; ++j) {
        std::string record;
        // A record that cannot be read is skipped and the remaining ones are still connected; the
        // trouble is gathered in statusText for the caller to show.
        if (!SettingsText("Database" + std::to_string(j), record, statusText)) continue;
        CDatabaseObject stored;
        // Parsed here without a path, to learn category, description and file name; addConnection
        // parses the record again once the path is known.
        stored.ParseDBInfo(record);
        if (stored.DBCategory == DatabaseCategory::KnowledgeBaseCost) {
            std::string outputName;
            std::string path = currentKbaseOutput(scenarios, outputName);
            // The path becomes "None" when the stored name differs from the current scenario's
            // output and that output does not exist. With equal names the path is kept even if the
            // file has not been written yet.
            if (!TextBasics::equalsIgnoringCase(stored.FileName, outputName) && !CommonFiles::FileExists(path))
                path = "None";
            addConnection(record, path.empty() ? std::string("None") : path, true, document);
            continue;
        }
        // A description that is already known supplies its own file, so the folders are not
        // searched.
        if (CUSTOM::IsDatabaseConnected(stored.Description, scenarios)) {
            addConnection(record, CUSTOM::GetDatabaseFileName(stored.Description, scenarios), true, document);
            continue;
        }
        std::string path;
        for (const std::string& folder : searchFolders(document)) {
            const std::string candidate = joinFolder(folder, stored.FileName);
            // The name is tested as well as the file, because an undefined one would turn the
            // candidate into little more than the folder.
            if (CommonStrings::IsStringDefined(stored.FileName) && CommonFiles::FileExists(candidate)) {
                path = candidate;
                break;
            }
        }
        // A database that is not found is reported and left out, both of the connections and of
        // the list of added databases.
        if (path.empty()) {
            inform(stored.Description + " - is not an available database." + " Could not connect to database." +
                   untitledHint(document));
            continue;
        }
        AvailableDatabaseEntry entry{path, stored.Description, DatabaseSource::UserAdded, 1, {}, {}};
        if (stored.DBCategory == DatabaseCategory::Engineering || stored.DBCategory == DatabaseCategory::EnergyCost) {
            entry.Category = stored.DBCategory;
        } else {
            // For the remaining categories the path decides and not the stored category: one
            // containing ".mcd", in any case, makes an outside construction cost database, any
            // other a cost database. These entries also carry their parent.
            entry.Category = TextBasics::findIgnoringCase(path, ".mcd") != std::string::npos
                                 ? DatabaseCategory::OutsideConstructionCost
                                 : DatabaseCategory::Cost;
            entry.ParentFile = stored.DBParentFileName;
            entry.ParentDescription = stored.DBParentDesc;
        }
        found.push_back(entry);
        // The parent is not checked on this path, so a cost database found in a folder is
        // connected even if its engineering database is absent.
        addConnection(record, path, false, document);
    }
    if (found.empty()) return;
    CUSTOM::AddToUserDatabaseDirectory(found);
    // A batch leaves the user's list as it is: the databases serve this batch only.
    std::vector<std::string> lines = {
        FoundationState().BatchMode ? "These databases were not found in your available database list and serve this batch only."
                  : "These databases were not found in your available database list and were added.",
        "Choose Database Manager from the Database menu to add, remove or modify ",
        "available or connected databases.",
        " ",
    };
    // Shown as description and path, for example "Plant (/data/plant.dat)".
    for (const AvailableDatabaseEntry& entry : found) lines.push_back(entry.Description + " (" + entry.Path + ")");
    CUSTOM::ShowDatabaseInformation("Databases Added", "The following databases have been added:",
                                    kDatabaseHelpTopic, lines);
}

// Damaged settings and an overlong line end with the default databases and an error message, an
// empty section with the defaults and no message. Otherwise the connections that could be made are
// kept, and what was gathered in the status text appears as one warning.
void Read_INI_Database(const CScenarioManager* scenarios) {
    try {
        const LoadedSettingsSection section = LoadSettingsSection(kDatabaseConnectionsHeading);
        if (section.damaged) {
            CUSTOM::ResetToDefaultDatabases();
            ShowSettingsReadError(SettingsSection::DatabaseConnections, {});
            return;
        }
        if (section.count == 0) {
            CUSTOM::ResetToDefaultDatabases();
            return;
        }
        std::string statusText;
        CheckConnectedDatabases(scenarios, statusText);
        if (!statusText.empty()) DIALOG::WarnFileReadUsingDefaults(statusText);
    } catch (const platform::LineTooLong&) {
        // The exception can arrive after some connections were added; the reset drops them, so no
        // partial list remains.
        CUSTOM::ResetToDefaultDatabases();
        ShowSettingsReadError(SettingsSection::DatabaseConnections, {});
    }
}

bool WriteDatabaseConnections() {
    std::vector<std::string> records;
    auto pass = [&](auto belongs) {
        // Starts after the defaults, which are set up by the reset on reading and need no record.
        // With 2 defaults and 5 databases, positions 3 to 5 are considered.
        for (int16_t i = DatabasesState().NumDefaultDatabases + 1; i <= DatabasesState().Databases.Count(); ++i)
            if (belongs(DatabasesState().Databases(i).DBCategory)) records.push_back(DatabasesState().Databases(i).BuildDBString());
    };
    // The passes fix the order in the file. Reading goes through the records by number, so an
    // engineering database is connected before the cost databases that may name it as parent.
    pass([](int16_t c) { return c == DatabaseCategory::Engineering; });
    pass([](int16_t c) { return c == DatabaseCategory::Cost || c == DatabaseCategory::OutsideConstructionCost; });
    pass([](int16_t c) { return c == DatabaseCategory::EnergyCost; });
    // The count and the numbering from 1 must agree, as the reader asks for Database1 up to the
    // count: two records give a count of 2 with the keys Database1 and Database2.
    std::vector<std::string> keyLines = {"Number of Databases= " + DisplayNumber(static_cast<int64_t>(records.size()))};
    for (size_t k = 0; k < records.size(); ++k) keyLines.push_back("Database" + std::to_string(k + 1) + "= " + records[k]);
    return ReplaceSettingsSection(kDatabaseConnectionsHeading, keyLines, true, SettingsWriteFailure::Message);
}

}  // namespace IOFILES
