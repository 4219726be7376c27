#include "files/databases/PreferenceDatabases.h"

#include "files/databases/Databases.h"
#include "foundation/NumberText.h"

namespace StartUp {

std::string ConnectedPreferenceDatabases::PreferenceDatabaseFile(int16_t sectionNumber) const {
    int16_t source = 0;
    int16_t position = 0;
    OUTPUT::FindPreferenceDatabase(sectionNumber, source, position);
    if (source != 1 || !Databases.IsPosition(position)) return {};
    const std::string file = Databases(position).CheckDBFileName();
    return CommonStrings::IsStringDefined(file) && file != "None" ? file : std::string();
}

}  // namespace StartUp
