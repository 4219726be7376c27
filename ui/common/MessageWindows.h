// The message and option windows behind the links that lower layers declared: the information window of the
// run checks, the search results of the fluid library, the options question of the Output window, the
// Yes/No/Cancel list of the scenario load checks and the start-up scenario question. The shell installs these
// (or calls them from its own implementations) in app/Startup.cpp.
#pragma once

#include "fluids/dialogs/ChemLibFluidList.h"
#include "solver/run/InfoWindow.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace MessageWindows {

// SOLVMOD::InfoWindow through the information window: OK/Cancel when the listing asks for it, else Close.
class InfoListingWindow : public SOLVMOD::InfoWindow {
public:
    bool Show(const SOLVMOD::InfoListing& listing) override;
    SOLVMOD::InfoAnswer Ask(const SOLVMOD::InfoListing& listing) override;
};

// FLUID::SearchResultsWindow through the search results window.
class SearchResultsChooser : public FLUID::SearchResultsWindow {
public:
    std::optional<int32_t> ChooseResult(const std::vector<FLUID::SearchResult>& results) override;
};

// The options window with Cancel (and Help when helpContext is above 0) over the options, the preselected one
// selected: the chosen option's index, or −1 when the user cancelled.
int ShowGeneralOptions(const std::string& caption, const std::string& explanation, int32_t helpContext,
                       const std::vector<std::string>& options, int preselected);

// The information window with Yes, No and Cancel: the header above the list, the question, the lines; 6 Yes,
// 7 No, 0 Cancel.
int16_t ShowYesNoCancelWithArray(const std::string& caption, const std::string& header, const std::string& question,
                                 const std::vector<std::string>& lines);

// Which scenario a model opens with when its most recent active scenario is not the base one: 1 that scenario,
// 2 the base scenario, 3 the scenario manager. The first is taken after 30 seconds without an answer.
// `remember` tells whether the user ticked the box to keep the answer.
int16_t AskStartupScenario(const std::string& fullPath, bool& remember);

}  // namespace MessageWindows
