// The model's connected databases (DatabasesState().Databases): position 1 the internal default database and
// position 2 the local user database, and the look-up of the database that supplies a preference section.
#pragma once

#include <cstdint>
#include <vector>

#include "files/DatabaseObject.h"

// Connections at positions 1..Count(), as the rest of the program numbers them.
class DatabaseList {
public:
    int16_t Count() const { return static_cast<int16_t>(items_.size()); }
    // The connection at a position 1..Count(); throws std::out_of_range outside.
    CDatabaseObject& operator()(int16_t position);
    const CDatabaseObject& operator()(int16_t position) const;
    bool IsPosition(int16_t position) const { return position >= 1 && position <= Count(); }
    // Appends a connection and returns its position.
    int16_t Add(const CDatabaseObject& connection);
    void RemoveLast();
    void Clear() { items_.clear(); }

private:
    std::vector<CDatabaseObject> items_;
};


int16_t NumConnectedDatabases();

namespace OUTPUT {

// The first connected database whose flag for the section is above 0: source is that flag (1 in use, 2 held but
// not in use) and dbIndex its position. With none, or a section outside 1..21, source is 0 and dbIndex is left.
void FindPreferenceDatabase(int16_t section, int16_t& source, int16_t& dbIndex);

}  // namespace OUTPUT
