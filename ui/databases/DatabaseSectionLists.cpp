// Filling a database window's list with a section's items.
#include "ui/databases/DatabaseSectionLists.h"

#include "platform/ui/CommonDialog.h"

namespace CUSTOM {

DatabaseSectionItems ListDatabaseSectionItems(platform::ui::ListControl& list, const std::string& fileName,
                                              std::istream* openFile, int16_t section, int16_t jctType, bool fillList) {
    if (fillList) list.Clear();
    // The overload without a list does the reading; this one only adds the display.
    DatabaseSectionItems items = ListDatabaseSectionItems(fileName, openFile, section, jctType);
    // On an error the list has already been cleared, so it shows no items of the previous section.
    if (!fillList || items.ErrFlag != 0) return items;
    // Names are read from index 1, and the same number becomes the item data, so an entry leads
    // back to its item in the section.
    for (int16_t i = 1; i <= items.Count; ++i) {
        list.AddItem(items.ItemNames[static_cast<size_t>(i)]);
        list.setItemData(list.listCount() - 1, i);
    }
    items.Count = static_cast<int16_t>(list.listCount());
    return items;
}

// Sets every entry either way, so no selection from a previously shown connection remains.
void SelectDBSections(const CDatabaseObject& database, platform::ui::ListBox& list) {
    for (int i = 0; i < list.listCount(); ++i)
        list.setSelected(i, database.GetTempField(static_cast<int16_t>(list.itemData(i))) >= 1);
}

std::string SelectEngineeringDatabaseFile(platform::ui::Form& owner, int16_t kind) {
    platform::ui::CommonDialog dialog(&owner, "CMD_Database");
    switch (kind) {
    case 1:
        dialog.DialogTitle = "Select Engineering Database";
        dialog.Filter = "Database (*.dat)|*.dat|All (*.*)|*.*";
        dialog.DefaultExt = ".dat";
        dialog.FileName = "*.dat";
        break;
    case 2:
        dialog.DialogTitle = "Select Cost Database";
        dialog.Filter = "Cost Database (*.kzq;*.mcd)|*.kzq;*.mcd|Means Cost Database (*.mcd)|*.mcd|All (*.*)|*.*";
        break;
    case 5:
        dialog.DialogTitle = "Select Energy Cost Database";
        dialog.Filter = "Database (*.ecd)|*.ecd|All (*.*)|*.*";
        dialog.DefaultExt = ".ecd";
        dialog.FileName = "*.ecd";
        break;
    default:
        // The same answer as a cancelled dialog, so callers have one value to test for no file.
        return "None";
    }
    // Overwrite prompt, read-only box hidden, Help button, the path must exist.
    dialog.Flags = 2 + 4 + 16 + 2048;
    dialog.HelpContext = 511;
    // Filters count from 1; for cost databases this starts with the one that shows both *.kzq and
    // *.mcd.
    dialog.FilterIndex = 1;
    if (!dialog.ShowOpen()) return "None";
    return dialog.FileName;
}

}  // namespace CUSTOM
