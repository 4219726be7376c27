// Rewriting the material and insulation sections of the database files.
#include "model/pipes/PipeDatabaseWriters.h"
#include "platform/LineReading.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "foundation/CommonFiles.h"
#include "foundation/Fields.h"
#include "foundation/Messages.h"
#include "foundation/TextBasics.h"
#include "model/pipes/CPipeMaterial.h"
#include "model/pipes/DatabaseSectionRewrite.h"
#include "model/pipes/EngineeringDatabases.h"
#include "model/pipes/PipeMaterialDatabase.h"
#include "model/pipes/ThermalProperties.h"
#include "platform/Prompt.h"
#include "model/pipes/PipesState.h"

namespace {

using Lines = std::vector<std::string>;

std::string databaseFile(int16_t database) {
    const EngineeringDatabases* databases = EngineeringDatabasesLink::get();
    if (!databases || database < 1 || database > databases->NumDatabases()) return {};
    return databases->FileName(database);
}

std::string localUserDatabaseFile() {
    const EngineeringDatabases* databases = EngineeringDatabasesLink::get();
    return databases ? databases->LocalUserDatabaseFile() : std::string{};
}

// The file's lines, trimmed, without their line ends; false when it cannot be read. A file that does not exist
// yet reads as empty.
bool pipeDatabaseWritersReadTrimmedLines(const std::string& path, Lines& lines) {
    lines.clear();
    if (path.empty()) return false;
    if (!CommonFiles::FileExists(path)) return true;
    std::ifstream file = platform::openRegularFile(path);
    if (!file) return false;
    std::string line;
    bool tooLong = false;
    while (platform::readBoundedLine(file, line, tooLong)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(TextBasics::trimmed(line));
    }
    return !tooLong && !file.bad();
}

bool isHeading(const std::string& line) { return line.starts_with("["); }

void showError(const std::string& title, const std::string& detail) {
    COMMON::ShowMessage(title + "\n\n" + detail, platform::vbExclamation);
}

// After a failed edit the libraries are read again from the files, so they show what the files hold.
void rebuildLibraries() {
    if (const EngineeringDatabases* databases = EngineeringDatabasesLink::get())
        databases->RebuildIndexes();
    else {
        ReadMaterialList();
        LoadInsulationLibrary();
    }
}

void copyLocalUserDatabaseToBackups() {
    if (const EngineeringDatabases* databases = EngineeringDatabasesLink::get())
        databases->CopyToBackupLocations(CUSTOM::kLocalUserDatabase);
}

bool isLocal(int16_t database) { return DatabaseSourceType(database) == DBSourceType::LocalUser; }

void removeFromLibrary(int16_t database, const std::string& name) {
    for (int16_t i = 1; i <= PipesState().NumInsulations && i < static_cast<int16_t>(PipesState().Insulations.size()); ++i) {
        if (PipesState().Insulations[i].DBSourceNum != database || !TextBasics::equalsIgnoringCase(PipesState().Insulations[i].Name, name))
            continue;
        if (i != PipesState().NumInsulations) PipesState().Insulations[i] = PipesState().Insulations[PipesState().NumInsulations];
        PipesState().Insulations.resize(static_cast<size_t>(PipesState().NumInsulations));
        --PipesState().NumInsulations;
        return;
    }
}

CInsulation* libraryEntry(int16_t database, const std::string& name) {
    for (int16_t i = 1; i <= PipesState().NumInsulations && i < static_cast<int16_t>(PipesState().Insulations.size()); ++i)
        if (PipesState().Insulations[i].DBSourceNum == database && TextBasics::equalsIgnoringCase(PipesState().Insulations[i].Name, name))
            return &PipesState().Insulations[i];
    return nullptr;
}

}  // namespace

namespace CUSTOM {

int32_t CountPipeMaterialRecords(int16_t database) {
    std::ostringstream records;
    for (int16_t m = 1; m <= PipesState().NumPipeMaterials && m < static_cast<int16_t>(PipesState().PipeMaterials.size()); ++m)
        PipesState().PipeMaterials[m].PrintAllElements(records, database);
    int32_t count = 0;
    std::istringstream in(records.str());
    for (std::string line; platform::readBoundedLine(in, line);)
        if (!line.empty()) ++count;
    return count;
}

bool AddPipeMaterialToDatabase() {
    const std::string path = databaseFile(kLocalUserDatabase);
    const std::string heading = GetDBSectionHeader(DBSection::PipeMaterials);
    Lines old;
    std::string error;
    bool ok = pipeDatabaseWritersReadTrimmedLines(path, old);
    if (!ok) error = "Could not read " + path + ".";

    if (ok) {
        std::ostringstream records;
        for (int16_t m = 1; m <= PipesState().NumPipeMaterials && m < static_cast<int16_t>(PipesState().PipeMaterials.size()); ++m)
            PipesState().PipeMaterials[m].PrintAllElements(records, kLocalUserDatabase);
        Lines recordLines;
        std::istringstream in(records.str());
        for (std::string line; platform::readBoundedLine(in, line);)
            if (!line.empty()) recordLines.push_back(line);

        Lines out;
        size_t at = 0;
        while (at < old.size() && !TextBasics::equalsIgnoringCase(old[at], heading)) out.push_back(old[at++]);
        if (at == old.size() && !out.empty() && !out.back().empty()) out.push_back(" ");
        out.push_back(heading);
        out.push_back("Number= " + std::to_string(recordLines.size()));
        out.insert(out.end(), recordLines.begin(), recordLines.end());
        out.push_back(" ");
        if (at < old.size()) {
            ++at;
            while (at < old.size() && !isHeading(old[at])) ++at;
            out.insert(out.end(), old.begin() + static_cast<std::ptrdiff_t>(at), old.end());
        }
        std::string failure;
        ok = CommonFiles::RewriteFile(
            path,
            [&](std::ostream& file) {
                for (const auto& line : out) file << line << '\n';
                return static_cast<bool>(file);
            },
            &failure);
        if (!ok) error = "Could not write " + path + (failure.empty() ? "." : ": " + failure + ".");
    }
    if (!ok) {
        rebuildLibraries();
        showError("Error adding custom pipe material to database:", error);
        return false;
    }
    copyLocalUserDatabaseToBackups();
    return true;
}

bool AddInsulationToDatabase(const CInsulation& insulation) {
    const std::string path = localUserDatabaseFile();
    // The library entry names the connection that holds the file; a local file whose description matches no
    // connected database still gets the item added, with every line it held, and the entry names no database.
    const int16_t database = FindConnectedDatabaseByDescription(DatabaseFileDescription(path));
    SectionEdit edit;
    edit.Kind = SectionEditKind::Add;
    edit.Heading = kInsulationSectionHeading;
    edit.NewLine = insulation.BuildData();
    edit.MissingFileIsEmpty = true;
    const SectionEditOutcome outcome = RewriteDatabaseSection(path, edit);
    if (!outcome.ok()) {
        rebuildLibraries();
        showError("Error adding custom Insulation to database:", outcome.Failure);
        return false;
    }
    copyLocalUserDatabaseToBackups();
    CInsulation copy = insulation;
    copy.DBSourceNum = database;
    copy.ReadOnly = false;
    PipesState().Insulations.resize(static_cast<size_t>(PipesState().NumInsulations) + 1);
    PipesState().Insulations.push_back(std::move(copy));
    ++PipesState().NumInsulations;
    return true;
}

bool ChangeInsulationInDatabase(int16_t database, const CInsulation& insulation, const std::string& oldName) {
    const std::string path = databaseFile(database);
    SectionEdit edit;
    edit.Kind = SectionEditKind::Change;
    edit.Heading = kInsulationSectionHeading;
    edit.Name = oldName;
    edit.NewLine = insulation.BuildData();
    const SectionEditOutcome outcome = RewriteDatabaseSection(path, edit);
    if (!outcome.ok()) {
        rebuildLibraries();
        showError("Error changing custom Insulation in database:", outcome.Failure);
        return false;
    }
    if (isLocal(database)) copyLocalUserDatabaseToBackups();
    if (CInsulation* entry = libraryEntry(database, oldName)) {
        const bool readOnly = entry->ReadOnly;
        *entry = insulation;
        entry->DBSourceNum = database;
        entry->ReadOnly = readOnly;
    }
    return true;
}

void RenameCustomInsulation(int16_t database, const std::string& oldName, const std::string& newName,
                            int16_t& ErrFlag) {
    ErrFlag = -1;
    const std::string path = databaseFile(database);
    SectionEdit edit;
    edit.Kind = SectionEditKind::Rename;
    edit.Heading = kInsulationSectionHeading;
    edit.Name = oldName;
    edit.NewName = newName;
    if (!RewriteDatabaseSection(path, edit).ok()) return;
    if (isLocal(database)) copyLocalUserDatabaseToBackups();
    if (CInsulation* entry = libraryEntry(database, oldName)) entry->Name = TextBasics::trimmed(newName);
    ErrFlag = 0;
}

bool DeleteCustomInsulation(int16_t database, const std::string& name) {
    const std::string path = databaseFile(database);
    SectionEdit edit;
    edit.Kind = SectionEditKind::Delete;
    edit.Heading = kInsulationSectionHeading;
    edit.Name = name;
    if (!RewriteDatabaseSection(path, edit).ok()) return false;
    if (isLocal(database)) copyLocalUserDatabaseToBackups();
    removeFromLibrary(database, name);
    return true;
}

int16_t FindInsulationByName(const std::string& name) { return InsulationLibrary{}.FindInsulationByName(name); }

void LoadInsulation(const std::string& name, CInsulation& insulation, int16_t index, int16_t& ErrFlag) {
    int16_t i = index;
    if (index == 0) {
        i = FindInsulationByName(name);
        if (i == 0) {
            ErrFlag = 2;
            return;
        }
    } else if (index < 0 || index > PipesState().NumInsulations) {
        ErrFlag = 1;
        return;
    }
    insulation.CopyMeFrom(PipesState().Insulations[i]);
    insulation.SetUpCustomData(ErrFlag);
}

}  // namespace CUSTOM
