// The table of chemical-library fluid names read from the data folder, the Search command of the dialogs'
// library-fluid list views, and the look-up of a library number in such a list.
#pragma once

#include "fluids/chemlib/ChemLibDataFolder.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::ui {
class ListView;
}

namespace FLUID {

struct ChemFluidEntry {
    std::string Name;
    std::string Formula;
    std::string Synonym1;
    std::string Synonym2;
    std::string Structure;
};

constexpr int16_t kChemFluidTableSize = 750;

// The fluid dialogs' state: the library's fluid list, loaded once. Assigning a fresh record empties it.
// program-wide: the library's list of fluids, loaded once.
struct FluidDialogsModuleState {
    // Entries for library numbers 1 to 750 (index 0 unused); an entry without data keeps empty texts.
    std::vector<ChemFluidEntry> ChemFluidList;
    // 750 after a successful load; 0 before the first load and after a failed one.
    int16_t ChemFluidCount = 0;
};
FluidDialogsModuleState& FluidDialogsState();

// Fills ChemFluidList from "CP18.DTR" and "CP0.DTR" of the data folder.
void LoadChemLibFluidList();

// One line of the search results window: its text and the library number as item data.
struct SearchResult {
    std::string text;
    int32_t itemData = 0;
};
// The shell's "Search Results" window, provided as Link<FLUID::SearchResultsWindow>: shows the results modally
// and gives the item data of the chosen entry (0 when none is selected), or nothing when the user cancelled.
// Without one the search offers no choice.
class SearchResultsWindow {
public:
    virtual ~SearchResultsWindow() = default;
    virtual std::optional<int32_t> ChooseResult(const std::vector<SearchResult>& results) = 0;
};

// The Search command of a list view of library fluids: asks for a text, lists the matches, selects the one chosen.
void SearchFluidList(platform::ui::ListView& list);

// Looks a library number up among the list view's items; the name of the (last) match goes to `name`.
bool FindLibraryComponentInList(const platform::ui::ListView& list, int32_t libraryNumber, std::string& name);

}  // namespace FLUID
