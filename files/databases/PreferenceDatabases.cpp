#include "files/databases/PreferenceDatabases.h"

#include "files/databases/Databases.h"
#include "foundation/NumberText.h"
#include "files/databases/DatabasesState.h"

namespace StartUp {

std::string ConnectedPreferenceDatabases::PreferenceDatabaseFile(int16_t sectionNumber) const {
    int16_t source = 0;
    int16_t position = 0;
    OUTPUT::FindPreferenceDatabase(sectionNumber, source, position);
    if (source != 1 || !DatabasesState().Databases.IsPosition(position)) return {};
    const std::string file = DatabasesState().Databases(position).CheckDBFileName();
    return CommonStrings::IsStringDefined(file) && file != "None" ? file : std::string();
}

}  // namespace StartUp
