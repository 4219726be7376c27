// Default connections, the directory files of available databases, and look-ups by description.
#include "files/databases/DatabaseDirectory.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>

#include "files/CScenario.h"
#include "files/CScenarioManager.h"
#include "files/databases/DatabaseSections.h"
#include "files/databases/Databases.h"
#include "files/settings/PathObjs.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/FileRewrite.h"
#include "platform/system/Folders.h"
#include "files/databases/DatabasesState.h"
#include "foundation/FoundationState.h"

namespace CUSTOM {

namespace {

constexpr const char* kLineEnd = "\r\n";
// Both the first entry of the cost combo and the start of the list text; BuildCostDatabaseListText
// relies on the two being the same entry.
constexpr const char* kAllCostDatabases = "All Cost Databases";

// An index beyond the loaded path objects gives an empty path, which the callers take as "no such
// file" instead of reading past the end.
std::string pathOfObject(size_t index) {
    return index < IOFILES::SettingsState().PathObjs.size() ? IOFILES::SettingsState().PathObjs[index].FileNameAndPath() : std::string();
}

// A directory entry that begins with "." lies below the program folder.
std::string resolvedEntry(const std::string& entry) {
    // With the program folder /opt/app, the entry ".\data\a.dat" becomes "/opt/app/./data/a.dat":
    // the dot stays, and an entry beginning with ".." climbs from the program folder in the same
    // way. An entry that does not begin with a dot is returned trimmed, with its backslashes
    // untouched.
    std::string path = TextBasics::trimmed(entry);
    if (path.empty() || path[0] != '.') return path;
    std::replace(path.begin(), path.end(), '\\', '/');
    std::string folder = platform::system::programFolder();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder + path;
}

// Decides two things: addDirectoryCost leaves such a file out of its list, and findInDirectory has
// its description read as enciphered.
bool isMeansCostFile(const std::string& path) { return TextBasics::findIgnoringCase(path, ".mcd") != std::string::npos; }

// Compares paths without regard to case, and the first entry with a path wins. As the shared list
// is read before the user's directory, a database named in both keeps the shared kind and is not
// written back as the user's own.
bool listed(const std::vector<AvailableDatabaseEntry>& list, const std::string& path) {
    return std::any_of(list.begin(), list.end(),
                       [&](const AvailableDatabaseEntry& e) { return TextBasics::equalsIgnoringCase(e.Path, path); });
}

// Fields count from 1. Trimming matters because WriteUserDatabaseList puts a blank after each
// comma.
std::string commaField(const std::string& line, int32_t n) {
    return TextBasics::trimmed(CommonStrings::GetListPart(n, line, 0));
}

// The engineering entries of one directory file: its counted section, or every line of the older form.
std::vector<std::string> engineeringEntries(const std::vector<std::string>& lines) {
    bool found = false;
    std::vector<std::string> items = ReadListItems(lines, CDatabaseObject::GetCategoryHeader(1), found);
    // The heading decides which form the file has, not the number of items: a counted section with
    // "Number= 0" is a valid empty list and must not be read as the older form.
    if (FindHeadingLine(lines, CDatabaseObject::GetCategoryHeader(1)) >= 0) {
        for (std::string& item : items) item = resolvedEntry(item);
        return items;
    }
    // In the older form each line is taken as a path just as it stands, with no "." resolved.
    // Lines that name no file, such as a title, get through here and are dropped by the callers'
    // own checks.
    items.clear();
    for (const std::string& line : lines) items.push_back(TextBasics::trimmed(line));
    return items;
}

// Gives the lines of the section as they stand. Splitting at commas and resolving a leading "." is
// left to the callers, because cost lines and energy lines are built differently.
std::vector<std::string> sectionEntries(const std::vector<std::string>& lines, int16_t category) {
    bool found = false;
    return ReadListItems(lines, CDatabaseObject::GetCategoryHeader(category), found);
}

// Appends to `list` and skips an entry that is blank, whose file does not exist or whose path is
// already there. The description is read from the database file itself, as the directory holds
// only paths. A directory file that cannot be read adds nothing.
void addDirectoryEngineering(std::vector<AvailableDatabaseEntry>& list, const std::string& directory, int16_t kind) {
    std::vector<std::string> lines;
    if (!ReadDatabaseLines(directory, lines)) return;
    for (const std::string& path : engineeringEntries(lines)) {
        if (path.empty() || !CommonFiles::FileExists(path) || listed(list, path)) continue;
        list.push_back({path, ReadDatabaseDescription(path), kind, DatabaseCategory::Engineering, {}, {}});
    }
}

// A cost line has three fields: the path, the parent's file and the parent's description. For
// "./costs.kzq, Stravo4.dat, Stravo Internal Database" the path is resolved below the program
// folder, the parent's file is kept as written, and the parent's former name is turned into the
// present one, so that it can be matched with the internal database.
void addDirectoryCost(std::vector<AvailableDatabaseEntry>& list, const std::string& directory, int16_t kind) {
    std::vector<std::string> lines;
    if (!ReadDatabaseLines(directory, lines)) return;
    for (const std::string& line : sectionEntries(lines, DatabaseCategory::Cost)) {
        // A leading "." lies below the program folder here too: the shared list names the bundled cost databases
        // so, and the look-up by description already resolves them.
        const std::string path = resolvedEntry(commaField(line, 1));
        if (path.empty() || isMeansCostFile(path) || !CommonFiles::FileExists(path) || listed(list, path)) continue;
        list.push_back({path, ReadDatabaseDescription(path), kind, DatabaseCategory::Cost, commaField(line, 2),
                        CurrentDatabaseDescription(commaField(line, 3))});
    }
}

// The whole line is the path here. Unlike a cost line it is not split, and the entry gets no
// parent.
void addDirectoryEnergy(std::vector<AvailableDatabaseEntry>& list, const std::string& directory, int16_t kind) {
    std::vector<std::string> lines;
    if (!ReadDatabaseLines(directory, lines)) return;
    for (const std::string& line : sectionEntries(lines, DatabaseCategory::EnergyCost)) {
        const std::string path = resolvedEntry(line);
        if (path.empty() || !CommonFiles::FileExists(path) || listed(list, path)) continue;
        list.push_back({path, ReadDatabaseDescription(path), kind, DatabaseCategory::EnergyCost, {}, {}});
    }
}

// The first entry of a directory file whose database has the description.
std::string findInDirectory(const std::string& directory, const std::string& description) {
    // Tries engineering, then cost, then energy cost entries, so a description used in more than
    // one section gives the engineering file. Candidates are opened one after another until one
    // matches, and an empty result means that none did.
    std::vector<std::string> lines;
    if (!ReadDatabaseLines(directory, lines)) return {};
    auto matches = [&](const std::string& path, bool enciphered) {
        return !path.empty() && TextBasics::equalsIgnoringCase(ReadDatabaseDescription(path, enciphered), description);
    };
    for (const std::string& path : engineeringEntries(lines))
        if (matches(path, false)) return path;
    for (const std::string& line : sectionEntries(lines, DatabaseCategory::Cost)) {
        // The files that addDirectoryCost leaves out are kept here, so they can still be found by
        // description although they are not offered in the list.
        const std::string path = resolvedEntry(CommonStrings::GetFirstCommaField(line));
        if (matches(path, isMeansCostFile(path))) return path;
    }
    for (const std::string& line : sectionEntries(lines, DatabaseCategory::EnergyCost)) {
        const std::string path = resolvedEntry(line);
        if (matches(path, false)) return path;
    }
    return {};
}

// Empty when there is no manager or no current scenario; GetDatabaseFileName turns that into
// "None".
std::string currentKbaseOutputFile(const CScenarioManager* scenarios) {
    if (!scenarios) return {};
    const CScenario* scenario = scenarios->Scenario(scenarios->CurrentNumber());
    return scenario ? scenario->KBaseOutputFileNameFullPath() : std::string();
}

// A batch run creates no data file: its connections stay to the files that exist.
void createWithLine(const std::string& path, const std::string& line) {
    // A file that is already there is never overwritten, so this can run on each reset without
    // touching the user's data.
    if (path.empty() || FoundationState().BatchMode || CommonFiles::FileExists(path)) return;
    platform::createNewFile(path, [&](std::ostream& out) { return static_cast<bool>(out << line << kLineEnd); });
}

// Five section pairs (2, 1, 3, 16 and 20, each with 1), then the description, category 1, the
// source type and no parent. Commas in the description are replaced first, since "Pipes, old"
// would otherwise split into two fields and shift all that follow. The file is not part of the
// record: it is passed to ParseDBInfo separately.
std::string defaultRecord(const std::string& description, int16_t sourceType) {
    return "5,2,1,1,1,3,1,16,1,20,1," + CommonStrings::ConvertCommasToDelimiter(description) + ",1," +
           std::to_string(sourceType) + ",None";
}

// Pairs each description with its position in Databases, counted from 1. The positions hold only
// until that list is cleared or reordered.
std::vector<std::pair<std::string, int16_t>> editableEntries(int16_t category, int16_t section, bool includeLocal) {
    std::vector<std::pair<std::string, int16_t>> entries;
    for (int16_t i = 1; i <= DatabasesState().Databases.Count(); ++i) {
        const CDatabaseObject& db = DatabasesState().Databases(i);
        if (db.DBCategory != category) continue;
        const bool local = db.DBSourceType == DatabaseSource::LocalUser;
        if (!local && db.DBSourceType != DatabaseSource::UserAdded) continue;
        // Section 0 asks for no particular section. Otherwise the section must be connected,
        // except that the local user database passes without it when `includeLocal` is set, so it
        // can be offered for a section it does not hold yet.
        if (section != 0 && !db.IsDBFieldConnected(section) && !(local && includeLocal)) continue;
        entries.emplace_back(db.Description, i);
    }
    return entries;
}

}  // namespace

// These four indexes must agree with the order in which the settings fill PathObjs. Each path
// comes back empty while its object is not loaded.
std::string InternalDatabasePath() { return pathOfObject(4); }
std::string LocalUserDatabasePath() { return pathOfObject(1); }
std::string SharedDatabaseListPath() { return pathOfObject(2); }
std::string UserDatabaseDirectoryPath() { return pathOfObject(3); }

// Drops all connections, the user's included, and puts the internal database at position 1 and the
// local user database at position 2. Other connections have to be added after this call, or they
// are lost.
void ResetToDefaultDatabases() {
    DatabasesState().Databases.Clear();
    const std::string internal = InternalDatabasePath();
    // Must come before the record is built: in a new installation the file does not exist yet, and
    // the description read just below comes from the line written here.
    createWithLine(internal, kInternalDatabaseTitle);
    CDatabaseObject internalConnection;
    internalConnection.ParseDBInfo(defaultRecord(ReadDatabaseDescription(internal), DatabaseSource::InternalDefault),
                                   internal.empty() ? std::string("None") : internal);
    DatabasesState().Databases.Add(internalConnection);

    const std::string local = LocalUserDatabasePath();
    createWithLine(local, TextBasics::upperCased(Version::Texts().AppTitle) + " LOCAL USER DATABASE");
    CDatabaseObject localConnection;
    localConnection.ParseDBInfo(defaultRecord(ReadDatabaseDescription(local), DatabaseSource::LocalUser),
                                local.empty() ? std::string("None") : local);
    DatabasesState().Databases.Add(localConnection);
    // Set only after both are added. WriteDatabaseConnections leaves the first NumDefaultDatabases
    // connections out, so the defaults never reach the settings file.
    DatabasesState().NumDefaultDatabases = DatabasesState().Databases.Count();
}

// `level` is the first source to include: 1 gives all four, 2 starts at the local user database, 3
// at the shared list, and 4 gives the user's directory alone. The internal and local databases are
// entered without looking whether their files exist, while directory entries must exist.
std::vector<AvailableDatabaseEntry> ListAvailableDatabases(int16_t level) {
    std::vector<AvailableDatabaseEntry> list;
    if (level <= 1) {
        const std::string path = InternalDatabasePath();
        list.push_back({path, ReadDatabaseDescription(path), DatabaseSource::InternalDefault, 1, {}, {}});
    }
    if (level <= 2) {
        const std::string path = LocalUserDatabasePath();
        list.push_back({path, ReadDatabaseDescription(path), DatabaseSource::LocalUser, 1, {}, {}});
    }
    if (level <= 3) addDirectoryEngineering(list, SharedDatabaseListPath(), DatabaseSource::SharedList);
    if (level <= 4) addDirectoryEngineering(list, UserDatabaseDirectoryPath(), DatabaseSource::UserAdded);
    return list;
}

// The shared list goes first, so its kind stands for a path that both files name.
std::vector<AvailableDatabaseEntry> ReadUserDatabaseList() {
    std::vector<AvailableDatabaseEntry> list;
    addDirectoryCost(list, SharedDatabaseListPath(), DatabaseSource::SharedList);
    addDirectoryCost(list, UserDatabaseDirectoryPath(), DatabaseSource::UserAdded);
    return list;
}

std::vector<AvailableDatabaseEntry> ListAvailableEnergyCostDatabases(int16_t /*level*/) {
    std::vector<AvailableDatabaseEntry> list;
    addDirectoryEnergy(list, SharedDatabaseListPath(), DatabaseSource::SharedList);
    addDirectoryEnergy(list, UserDatabaseDirectoryPath(), DatabaseSource::UserAdded);
    return list;
}

// Rewrites the whole directory file from the three lists. Callers may pass complete lists, since
// entries of another kind than UserAdded are filtered out here. False means that there is no
// directory path or that the writing failed.
bool WriteUserDatabaseList(const std::vector<AvailableDatabaseEntry>& engineering,
                           const std::vector<AvailableDatabaseEntry>& cost,
                           const std::vector<AvailableDatabaseEntry>& energyCost) {
    auto ownEntries = [](const std::vector<AvailableDatabaseEntry>& list) {
        // Holds pointers into the caller's lists, which must therefore stay unchanged until the
        // file is written.
        std::vector<const AvailableDatabaseEntry*> own;
        for (const AvailableDatabaseEntry& e : list)
            if (e.Kind == DatabaseSource::UserAdded) own.push_back(&e);
        return own;
    };
    // A batch changes none of the user's files: what it connected holds for the batch alone.
    if (FoundationState().BatchMode) return true;
    const auto eng = ownEntries(engineering), costs = ownEntries(cost), energy = ownEntries(energyCost);
    const std::string path = UserDatabaseDirectoryPath();
    if (path.empty()) return false;
    return CommonFiles::RewriteFile(path, [&](std::ostream& out) {
        out << kUserDirectoryTitle << kLineEnd << kLineEnd;
        // Written even when there are no engineering entries, as "Number= 0". Without this heading
        // engineeringEntries would take the file for the older form and read each of its lines as
        // a path. The other two sections may be left out when empty.
        out << CDatabaseObject::GetCategoryHeader(DatabaseCategory::Engineering) << kLineEnd;
        out << "Number= " << eng.size() << kLineEnd;
        for (const AvailableDatabaseEntry* e : eng) out << e->Path << kLineEnd;
        if (!costs.empty()) {
            out << kLineEnd << CDatabaseObject::GetCategoryHeader(DatabaseCategory::Cost) << kLineEnd;
            out << "Number= " << costs.size() << kLineEnd;
            // The order path, parent file, parent description is the one addDirectoryCost reads
            // back as fields 1, 2 and 3.
            for (const AvailableDatabaseEntry* e : costs)
                out << e->Path << ", " << e->ParentFile << ", " << e->ParentDescription << kLineEnd;
        }
        if (!energy.empty()) {
            out << kLineEnd << CDatabaseObject::GetCategoryHeader(DatabaseCategory::EnergyCost) << kLineEnd;
            out << "Number= " << energy.size() << kLineEnd;
            for (const AvailableDatabaseEntry* e : energy) out << e->Path << kLineEnd;
        }
        // Hands the state of the stream to RewriteFile, so that a failed write is reported and not
        // taken for a finished one.
        return static_cast<bool>(out);
    });
}

bool AddToUserDatabaseDirectory(const std::vector<AvailableDatabaseEntry>& added) {
    // The file is replaced as a whole, so what it already holds has to be read first and written
    // again. Only entries whose files exist at this moment are read, and so carried over.
    std::vector<AvailableDatabaseEntry> engineering = ListAvailableDatabases(1);
    std::vector<AvailableDatabaseEntry> cost = ReadUserDatabaseList();
    std::vector<AvailableDatabaseEntry> energy = ListAvailableEnergyCostDatabases(1);
    // Taken by value because the kind and the path are changed before the entry is stored.
    for (AvailableDatabaseEntry entry : added) {
        entry.Kind = DatabaseSource::UserAdded;
        // Found from the current folder, the path is read again from wherever the program later runs.
        std::error_code error;
        // With /work as the current folder, "load_plant.dat" is stored as "/work/load_plant.dat".
        // If the absolute path cannot be formed, the entry keeps the path it had.
        if (CommonStrings::IsStringDefined(entry.Path) && !std::filesystem::path(entry.Path).is_absolute()) {
            const std::filesystem::path absolute = std::filesystem::absolute(entry.Path, error);
            if (!error) entry.Path = absolute.lexically_normal().string();
        }
        // A category that is neither engineering nor energy cost goes to the cost section. A path
        // that is already listed is not looked for here; the next reading keeps only its first
        // entry.
        if (entry.Category == DatabaseCategory::Engineering) engineering.push_back(entry);
        else if (entry.Category == DatabaseCategory::EnergyCost) energy.push_back(entry);
        else cost.push_back(entry);
    }
    return WriteUserDatabaseList(engineering, cost, energy);
}

// Asks the connections first, then the current scenario for the knowledge-base costs, and last the
// directory files, which is the costly step because database files are opened for their
// descriptions. "None" is the answer when nothing matches.
std::string GetDatabaseFileName(const std::string& description, const CScenarioManager* scenarios) {
    const std::string sought = TextBasics::trimmed(description);
    for (int16_t i = 1; i <= DatabasesState().Databases.Count(); ++i) {
        const CDatabaseObject& db = DatabasesState().Databases(i);
        // A connection whose file is "None" is passed over, so a database that is connected in
        // name only can still be found through a directory file.
        if (TextBasics::equalsIgnoringCase(db.Description, sought) && db.FileName != "None") return db.FileName;
    }
    // Ends the search either way: without a results file the answer is "None", and the directories
    // are not asked for this description.
    if (TextBasics::equalsIgnoringCase(sought, kKbaseCostDescription)) {
        const std::string kbase = currentKbaseOutputFile(scenarios);
        return CommonStrings::IsStringDefined(kbase) ? kbase : std::string("None");
    }
    for (const std::string& directory : {SharedDatabaseListPath(), UserDatabaseDirectoryPath()}) {
        const std::string found = findInDirectory(directory, sought);
        if (!found.empty()) return found;
    }
    return "None";
}

// Also true for a database that is not in Databases but is found through a directory file.
// FindDatabaseByDescription answers for the connections alone.
bool IsDatabaseConnected(const std::string& description, const CScenarioManager* scenarios) {
    return CommonStrings::IsStringDefined(GetDatabaseFileName(description, scenarios));
}

// Returns the position counted from 1, and 0 for none; with equal descriptions the first one
// counts. The description is not trimmed here, as it is in GetDatabaseFileName.
int16_t FindDatabaseByDescription(const std::string& description) {
    for (int16_t i = 1; i <= DatabasesState().Databases.Count(); ++i)
        if (TextBasics::equalsIgnoringCase(DatabasesState().Databases(i).Description, description)) return i;
    return 0;
}

bool IsDatabaseSectionConnected(const std::string& description, int16_t section) {
    const int16_t position = FindDatabaseByDescription(description);
    // The test for 0 has to come first, as 0 is not a position in Databases.
    return position > 0 && DatabasesState().Databases(position).IsDBFieldConnected(section);
}

// Looks through connections of every category and compares the whole stored file name, folder
// included, so a bare name does not match a connection stored with its full path.
std::string GetCostDatabaseDescription(const std::string& fileName) {
    for (int16_t i = 1; i <= DatabasesState().Databases.Count(); ++i)
        if (TextBasics::equalsIgnoringCase(DatabasesState().Databases(i).FileName, fileName)) return DatabasesState().Databases(i).Description;
    return {};
}

// Section 0 lists the editable engineering databases whatever sections they hold.
std::vector<std::pair<std::string, int16_t>> FillEditableDatabaseCombo(int16_t section, bool includeLocalDatabase) {
    return editableEntries(DatabaseCategory::Engineering, section, includeLocalDatabase);
}

std::vector<std::pair<std::string, int16_t>> FillEditableEnergyDatabaseCombo(int16_t section,
                                                                            bool includeLocalDatabase) {
    return editableEntries(DatabaseCategory::EnergyCost, section, includeLocalDatabase);
}

std::vector<std::pair<std::string, int16_t>> FillCostDatabaseCombo(int16_t section) {
    // The entry for all databases carries 0, which cannot be mistaken for a connection because
    // positions start at 1. It is there even when no cost database is connected.
    std::vector<std::pair<std::string, int16_t>> entries{{kAllCostDatabases, 0}};
    for (int16_t i = 1; i <= DatabasesState().Databases.Count(); ++i) {
        const CDatabaseObject& db = DatabasesState().Databases(i);
        if (db.DBCategory != DatabaseCategory::Cost && db.DBCategory != DatabaseCategory::OutsideConstructionCost)
            continue;
        if (section == 0 || db.IsDBFieldConnected(section)) entries.emplace_back(db.Description, i);
    }
    return entries;
}

std::string BuildCostDatabaseListText(int16_t section) {
    std::string text = kAllCostDatabases;
    const auto entries = FillCostDatabaseCombo(section);
    // Starts at 1 because entry 0 is already in the text. With one cost database the result is
    // "All Cost Databases|Plant Costs".
    for (size_t i = 1; i < entries.size(); ++i) text += "|" + entries[i].first;
    return text;
}

std::string DirectoryFileLookup::GetDatabaseFileName(const std::string& description,
                                                     const CScenarioManager* scenarios) const {
    // The qualified name is needed: without CUSTOM:: the call would find this member itself and
    // never end.
    return CUSTOM::GetDatabaseFileName(description, scenarios);
}

}  // namespace CUSTOM
