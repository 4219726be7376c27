// The connected database list.
#include "files/databases/Databases.h"
#include "files/databases/DatabasesState.h"

#include <stdexcept>
#include <string>

DatabasesModuleState& DatabasesState() {
    static DatabasesModuleState state;
    return state;
}

CDatabaseObject& DatabaseList::operator()(int16_t position) {
    if (!IsPosition(position)) throw std::out_of_range("Databases: no connection at position " + std::to_string(position));
    return items_[static_cast<size_t>(position - 1)];
}

const CDatabaseObject& DatabaseList::operator()(int16_t position) const {
    if (!IsPosition(position)) throw std::out_of_range("Databases: no connection at position " + std::to_string(position));
    return items_[static_cast<size_t>(position - 1)];
}

int16_t DatabaseList::Add(const CDatabaseObject& connection) {
    items_.push_back(connection);
    return Count();
}

void DatabaseList::RemoveLast() {
    if (!items_.empty()) items_.pop_back();
}

int16_t NumConnectedDatabases() { return DatabasesState().Databases.Count(); }

namespace OUTPUT {

void FindPreferenceDatabase(int16_t section, int16_t& source, int16_t& dbIndex) {
    source = 0;
    if (section < 1 || section > CDatabaseObject::NumberOfFields()) return;
    for (int16_t i = 1; i <= DatabasesState().Databases.Count(); ++i) {
        const int16_t field = DatabasesState().Databases(i).DBField(section);
        if (field > 0) {
            source = field;
            dbIndex = i;
            return;
        }
    }
}

}  // namespace OUTPUT
