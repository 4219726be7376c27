// Superfiles' view of the connected databases and the directory files.
#include "app/SuperfileDatabaseList.h"

#include "files/databases/DatabaseDirectory.h"
#include "files/databases/Databases.h"
#include "foundation/TextBasics.h"
#include "files/databases/DatabasesState.h"

namespace {

std::vector<AvailableDatabase> shortened(const std::vector<AvailableDatabaseEntry>& entries) {
    std::vector<AvailableDatabase> list;
    for (const AvailableDatabaseEntry& e : entries) list.push_back({e.Path, e.Description, e.Kind});
    return list;
}

}  // namespace

AvailableDatabase SuperfileDatabaseList::LocalUserDatabase(std::vector<int16_t>& sectionSwitches) {
    sectionSwitches.clear();
    for (int16_t i = 1; i <= DatabasesState().Databases.Count(); ++i) {
        const CDatabaseObject& db = DatabasesState().Databases(i);
        if (db.DBSourceType != DatabaseSource::LocalUser) continue;
        for (int16_t s = 1; s <= CDatabaseObject::NumberOfFields(); ++s) sectionSwitches.push_back(db.DBField(s));
        return {db.FileName, db.Description, DatabaseSource::LocalUser};
    }
    const std::string path = CUSTOM::LocalUserDatabasePath();
    return {path, CUSTOM::ReadDatabaseDescription(path), DatabaseSource::LocalUser};
}

bool SuperfileDatabaseList::FindDatabaseByDescription(const std::string& description, int16_t& category,
                                                      std::string& path) {
    const int16_t position = CUSTOM::FindDatabaseByDescription(description);
    if (position == 0) return false;
    category = DatabasesState().Databases(position).DBCategory;
    path = DatabasesState().Databases(position).FileName;
    return true;
}

std::vector<AvailableDatabase> SuperfileDatabaseList::ListAvailableDatabases(int16_t level) {
    return shortened(CUSTOM::ListAvailableDatabases(level));
}

std::vector<AvailableDatabase> SuperfileDatabaseList::ReadUserDatabaseList() {
    return shortened(CUSTOM::ReadUserDatabaseList());
}

void SuperfileDatabaseList::WriteUserDatabaseList(const std::vector<AvailableDatabase>& available,
                                                  const std::vector<AvailableDatabase>& directory) {
    std::vector<AvailableDatabaseEntry> engineering, cost;
    for (const AvailableDatabase& a : available)
        engineering.push_back({a.Path, a.Description, a.Kind, DatabaseCategory::Engineering, {}, {}});
    // Superfiles name cost databases without their parents: those the directory already names keep theirs.
    const std::vector<AvailableDatabaseEntry> known = CUSTOM::ReadUserDatabaseList();
    for (const AvailableDatabase& d : directory) {
        AvailableDatabaseEntry entry{d.Path, d.Description, d.Kind, DatabaseCategory::Cost, {}, {}};
        for (const AvailableDatabaseEntry& k : known)
            if (TextBasics::equalsIgnoringCase(k.Path, d.Path)) {
                entry.ParentFile = k.ParentFile;
                entry.ParentDescription = k.ParentDescription;
            }
        cost.push_back(entry);
    }
    CUSTOM::WriteUserDatabaseList(engineering, cost, CUSTOM::ListAvailableEnergyCostDatabases(1));
}

std::vector<std::string> SuperfileDatabaseList::SectionHeadings(int16_t section) {
    if (section != DatabaseSection::Components) return {CDatabaseObject::GetDBSectionHeader(section)};
    std::vector<std::string> headings;
    for (int16_t jctType = 1; jctType <= 27; ++jctType) {
        const std::string heading = CUSTOM::AvailableComponentHeading(jctType);
        if (!heading.empty()) headings.push_back(heading);
    }
    return headings;
}
