// Filling a database window's list with a section's items.
#include "ui/databases/DatabaseSectionLists.h"

namespace CUSTOM {

DatabaseSectionItems ListDatabaseSectionItems(platform::ui::ListControl& list, const std::string& fileName,
                                              std::istream* openFile, int16_t section, int16_t jctType, bool fillList) {
    if (fillList) list.Clear();
    DatabaseSectionItems items = ListDatabaseSectionItems(fileName, openFile, section, jctType);
    if (!fillList || items.ErrFlag != 0) return items;
    for (int16_t i = 1; i <= items.Count; ++i) {
        list.AddItem(items.ItemNames[static_cast<size_t>(i)]);
        list.setItemData(list.listCount() - 1, i);
    }
    items.Count = static_cast<int16_t>(list.listCount());
    return items;
}

}  // namespace CUSTOM
