// Closing sections of the General area.
#include "solver/results/GeneralOutputSections.h"

#include "foundation/NumberFormat.h"
#include "foundation/OutputLanguage.h"

namespace SOLVMOD {

namespace {

constexpr int16_t kWordGroup = 2;
constexpr int16_t kSolverGroup = 11;

std::string generalOutputSectionsWord(const char* english) { return OutputLanguage::text(kWordGroup, english); }

std::string notShownText(int16_t code) {
    switch (code) {
    case 1: return generalOutputSectionsWord("The output file could not be opened");
    case 2: return generalOutputSectionsWord("The number of calculation time steps does not match current scenario");
    case 3: return generalOutputSectionsWord("The output data frequency does not match current scenario");
    case 4: return generalOutputSectionsWord("The calculation starting time does not match current scenario");
    case 5: return generalOutputSectionsWord("The calculation time step length does not match current scenario");
    default: return generalOutputSectionsWord("Incompatible output file");
    }
}

}  // namespace

void StartGeneralOutput(GeneralOutputLists& lists) {
    lists.clear();
    lists.addGeneralTab(generalOutputSectionsWord("General"), "General");
    lists.addGeneralTab(generalOutputSectionsWord("Warnings"), "Warnings");
}

void WriteBalanceDisabledCautions(bool flowBalance, bool energyBalance, GeneralOutputLists& lists) {
    if (!flowBalance) {
        lists.GeneralWarnings.push_back(
            SeverityPrefix("CAUTION") +
            OutputLanguage::text(kSolverGroup, "Global mass balance disabled by user in Solution Control window"));
        lists.raiseWarningLevel(WarningLevel::Caution);
    }
    if (!energyBalance) {
        lists.GeneralWarnings.push_back(
            SeverityPrefix("CAUTION") +
            OutputLanguage::text(kSolverGroup, "Global energy balance disabled by user in Solution Control window"));
        lists.raiseWarningLevel(WarningLevel::Caution);
    }
}

void WriteMultiScenarioOrderListing(const std::vector<std::string>& shownPaths,
                                    const std::vector<ScenarioNotShown>& notShown, GeneralOutputLists& lists) {
    auto& general = lists.GeneralOutput;
    const auto count = static_cast<int16_t>(shownPaths.size());
    if (count > 0) {
        general.push_back(" ");
        general.push_back("===== " + generalOutputSectionsWord("Multiple Scenario Output Order") + " =====");
        for (int32_t i = 1; i <= count; ++i)
            general.push_back("  #" + CommonStrings::PadNumberText(i, 0, count) + " -- " +
                              shownPaths[static_cast<size_t>(i - 1)]);
    }
    bool headerWritten = false;
    for (const ScenarioNotShown& scenario : notShown) {
        if (scenario.ErrorCode == 0) continue;
        if (!headerWritten) {
            general.push_back(" ");
            general.push_back("===== " + generalOutputSectionsWord("The Following Scenarios Could Not Be Shown In The Output") + " =====");
            headerWritten = true;
        }
        general.push_back("   " + scenario.FullPath + " -- " + notShownText(scenario.ErrorCode));
    }
    if (count == 0) {
        const std::string note = generalOutputSectionsWord("Note: No scenarios have been set in the Multi-Scenario Output display.");
        general.push_back(" ");
        general.push_back(note);
        lists.raiseWarningLevel(WarningLevel::Warning);
        auto& warnings = lists.GeneralWarnings;
        warnings.insert(warnings.begin(), SeverityPrefix("CAUTION") + note);
        warnings.insert(warnings.begin() + 1, "");
    }
}

bool FinishWarnings(GeneralOutputLists& lists) {
    if (lists.Level > 0) {
        lists.GeneralWarnings.push_back(" ");
        lists.GeneralWarnings.push_back(generalOutputSectionsWord("For an explanation of Warnings, click an item in this list and press F1 "
                                             "or search for 'Warnings' in the Help system."));
        return lists.Level >= static_cast<int16_t>(WarningLevel::Warning);
    }
    lists.GeneralWarnings.push_back(generalOutputSectionsWord("No Warnings"));
    return false;
}

}  // namespace SOLVMOD
