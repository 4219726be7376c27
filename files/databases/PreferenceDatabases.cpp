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
    // A preference section comes from an engineering database, never the knowledge-base cost output.
    const std::string file = DatabasesState().Databases(position).CheckDBFileName(nullptr);
    return CommonStrings::IsStringDefined(file) && file != "None" ? file : std::string();
}

}  // namespace StartUp
