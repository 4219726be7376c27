// A database section's items shown in a database window's list, the sections of a connection selected in a
// list, and the open-file dialog that picks a database file.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "files/DatabaseObject.h"
#include "files/databases/DatabaseLookups.h"
#include "platform/ui/Form.h"
#include "platform/ui/ListControls.h"

namespace CUSTOM {

// The section's items (DatabaseSectionItems) and, with fillList, the list cleared and given each item's name with
// its number as item data. The count is then the number of entries in the list.
DatabaseSectionItems ListDatabaseSectionItems(platform::ui::ListControl& list, const std::string& fileName,
                                              std::istream* openFile, int16_t section, int16_t jctType, bool fillList);

// Selects each entry whose section (its item data) has a temporary flag of 1 or more in the connection and
// deselects the others.
void SelectDBSections(const CDatabaseObject& database, platform::ui::ListBox& list);

// The open-file dialog of the owner window for a database of the kind (1 engineering, 2 cost, 5 energy cost): the
// chosen path, or "None" when cancelled; any other kind gives "None" without a dialog.
std::string SelectEngineeringDatabaseFile(platform::ui::Form& owner, int16_t kind);

}  // namespace CUSTOM
