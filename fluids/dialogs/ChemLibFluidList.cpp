// The chemical-library fluid table, the Search command and the library-number look-up.
#include "fluids/dialogs/ChemLibFluidList.h"

#include "platform/Link.h"

#include <filesystem>
#include <fstream>

#include "fluids/FluidCatalogue.h"
#include "fluids/chemlib/ChemLibFiles.h"
#include "fluids/dialogs/NameForm.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Screen.h"

namespace FLUID {

// The function-local static is built on the first call, and callers share that one record by
// reference. A load therefore replaces what an earlier load left, and references into
// ChemFluidList do not outlive the next load.
FluidDialogsModuleState& FluidDialogsState() {
    static FluidDialogsModuleState state;
    return state;
}

namespace {

// A 40-character record without its padding.
std::string recordText(const std::string& record) {
    // NULs come off the end first, so that blanks standing before them become the end of the text
    // and can be trimmed. "CH4", two blanks and a run of NULs gives "CH4".
    std::string text = record;
    while (!text.empty() && text.back() == '\0') text.pop_back();
    return TextBasics::trimmed(text);
}

// Tests by opening, not by looking for the name, so a file that exists but cannot be read counts
// as missing. The stream closes on return.
bool canOpen(const std::string& path) {
    std::ifstream file = platform::openRegularFile(path);
    return static_cast<bool>(file);
}

}  // namespace

// Works in two stages: both files must open before any entry is read, then the entries are filled
// by library number. The hourglass set here has to be taken back on both ways out.
void LoadChemLibFluidList() {
    using platform::ui::screen;
    screen().setMousePointer(platform::ui::vbHourglass);
    const std::filesystem::path folder = TextBasics::trimmed(Link<ChemLibDataFolder>::get() ? Link<ChemLibDataFolder>::get()->Folder() : std::string());
    const std::string cp0 = (folder / "CP0.DTR").string();
    const std::string cp18 = (folder / "CP18.DTR").string();

    FluidDialogsState().ChemFluidCount = kChemFluidTableSize;
    // One element more than the table size lets the library number serve directly as the index, up
    // to 750. Assigning fresh entries also clears a former load.
    FluidDialogsState().ChemFluidList.assign(static_cast<size_t>(kChemFluidTableSize) + 1, ChemFluidEntry{});

    // The first file that does not open ends the load, so with both missing the message names
    // CP18.DTR. The list then keeps its 751 empty entries, and the count of 0 marks the failure.
    for (const std::string& path : {cp18, cp0}) {
        if (canOpen(path)) continue;
        platform::MsgBox("Cannot find ChemLib data file " + path + ". ChemLib fluids cannot be loaded.", platform::vbExclamation,
                         Version::Texts().AppTitle);
        FluidDialogsState().ChemFluidCount = 0;
        screen().setMousePointer(platform::ui::vbDefault);
        return;
    }

    std::string error;
    for (int n = 1; n <= kChemFluidTableSize; ++n) {
        int16_t present = 0;
        // A file too short for an entry leaves it empty, as a component without data.
        if (!ChemLib::readIntegerRecords(cp0, 6L * (n - 1) + 5, 1, &present, error) || present != 1) continue;
        std::string records[5];
        // Record numbers start at 1. Component 2 has its flag in record 6 * 1 + 5 = 11 of CP0.DTR
        // and its texts in records 6 to 10 of CP18.DTR.
        if (!ChemLib::readTextRecords(cp18, 5L * (n - 1) + 1, 5, records, error)) continue;
        ChemFluidEntry& entry = FluidDialogsState().ChemFluidList[static_cast<size_t>(n)];
        entry.Formula = recordText(records[0]);
        entry.Name = recordText(records[1]);
        entry.Synonym1 = recordText(records[2]);
        entry.Synonym2 = recordText(records[3]);
        entry.Structure = recordText(records[4]);
        // The comparison is exact, after trimming.
        if (entry.Name == "water") entry.Name = "steam";
        // The dash goes to present components alone; an absent one keeps an empty synonym.
        if (entry.Synonym1.empty()) entry.Synonym1 = "-";
        if (entry.Synonym2.empty()) entry.Synonym2 = "-";
    }
    screen().setMousePointer(platform::ui::vbDefault);
}

void SearchFluidList(platform::ui::ListView& list) {
    std::string searchText;
    {
        NameForm name;
        name.Load();
        name.setCaption("Search for Fluid");
        name.Show(platform::ui::vbModal);
        // Cancel must end this loop even with an empty box, or the user could not leave the dialog
        // without typing something.
        while (name.TXT_Name.text().empty() && !name.Cancelled) {
            platform::MsgBox("Please enter a search text.", platform::vbInformation, Version::Texts().AppTitle);
            name.Show(platform::ui::vbModal);
        }
        if (name.Cancelled) {
            name.Unload();
            return;
        }
        searchText = name.TXT_Name.text();
        name.Unload();
    }

    std::vector<SearchResult> results;
    const std::string upperSearch = TextBasics::upperCased(searchText);
    for (int j = 1; j <= list.count(); ++j) {
        const platform::ui::ListViewItem& item = list.item(j);
        const int32_t number = GetKeyLibraryNumber(item.key);
        // A match in the name gives one result and skips the other columns. Otherwise each
        // matching column adds its own result, so one fluid can be offered several times under the
        // same number.
        if (TextBasics::findIgnoringCase(item.text, searchText) != std::string::npos) {
            results.push_back({item.text, number});
            continue;
        }
        for (int column = 1; column <= list.columnCount() - 1; ++column) {
            const std::string sub = list.subItem(j, column);
            if (TextBasics::upperCased(sub).find(upperSearch) != std::string::npos)
                results.push_back({item.text + " (" + sub + ")", number});
        }
    }

    if (results.empty()) {
        platform::MsgBox("Could not find any matches to: " + searchText + ".", platform::vbOKOnly, Version::Texts().AppTitle);
        return;
    }
    SearchResultsWindow* window = Link<SearchResultsWindow>::get();
    if (window == nullptr) return;
    const std::optional<int32_t> chosen = window->ChooseResult(results);
    if (!chosen) return;
    // The number is turned back into the item key, because the results carry library numbers and
    // not list positions.
    const int item = list.find(BuildFluidKey(0, 0) + std::to_string(*chosen));
    if (item > 0) list.setSelected(item, true);
}

// On failure the message is shown here, so callers just stop, and `name` keeps its former value.
bool FindLibraryComponentInList(const platform::ui::ListView& list, int32_t libraryNumber, std::string& name) {
    int found = 0;
    for (int j = 1; j <= list.count(); ++j) {
        const platform::ui::ListViewItem& item = list.item(j);
        if (GetKeyLibraryNumber(item.key) != libraryNumber) continue;
        name = TextBasics::trimmed(item.text);
        ++found;
    }
    if (found > 0) return true;
    platform::MsgBox(
        "Unable to import the selected ChemLib mixture file. One or more of the ChemLib mixture components is "
        "unavailable in Corvane Brisel.",
        platform::vbOKOnly, Version::Texts().AppTitle);
    return false;
}

}  // namespace FLUID
