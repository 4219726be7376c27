// Sections of the General area that follow the checks: the disabled-balance cautions, the multi-scenario
// order listing, and the closing of the Warnings list ("No Warnings" or the help line).
#pragma once

#include "solver/results/GeneralOutputLists.h"

#include <cstdint>
#include <string>
#include <vector>

namespace SOLVMOD {

// Empties both lists and the tabs, then adds the General and Warnings tabs; the level starts at 0.
void StartGeneralOutput(GeneralOutputLists& lists);

void WriteBalanceDisabledCautions(bool flowBalance, bool energyBalance, GeneralOutputLists& lists);

struct ScenarioNotShown {
    std::string FullPath;
    int16_t ErrorCode = 0;
};
// shownPaths: the full path names of the scenario output list's entries, in display order.
void WriteMultiScenarioOrderListing(const std::vector<std::string>& shownPaths,
                                    const std::vector<ScenarioNotShown>& notShown, GeneralOutputLists& lists);

// Closes the Warnings list by the level the sections reached. True when the lists are to be shown in red
// (level 3 or more); the Warnings tab is then the one to select.
bool FinishWarnings(GeneralOutputLists& lists);

}  // namespace SOLVMOD
