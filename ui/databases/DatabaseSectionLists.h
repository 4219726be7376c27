// A database section's items shown in a database window's list.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "files/databases/DatabaseLookups.h"
#include "platform/ui/ListControls.h"

namespace CUSTOM {

// The section's items (DatabaseSectionItems) and, with fillList, the list cleared and given each item's name with
// its number as item data. The count is then the number of entries in the list.
DatabaseSectionItems ListDatabaseSectionItems(platform::ui::ListControl& list, const std::string& fileName,
                                              std::istream* openFile, int16_t section, int16_t jctType, bool fillList);

}  // namespace CUSTOM
