// The lists of the Output window's General tab as the output builders fill them: general lines,
// cautions and warnings with the window's warning level, the Sonic Choking list and the extra tabs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace SOLVMOD {

// Warning levels of the Output window; the level only ever rises.
enum class WarningLevel : int16_t {
    None = 0,
    RunNote = 1,
    Caution = 2,
    Warning = 3,
    Critical = 4,
};

struct GeneralOutputTab {
    std::string Caption;
    std::string Key;
    bool operator==(const GeneralOutputTab&) const = default;
};

struct GeneralOutputLists {
    std::vector<std::string> GeneralOutput;   // LST_GeneralOutput
    std::vector<std::string> GeneralWarnings; // LST_GeneralWarnings
    std::vector<std::string> SonicChoking;    // LST_SonicChoking
    std::vector<GeneralOutputTab> GeneralTabs; // tabs added to TBS_OutputGeneral by the builders
    int16_t Level = 0;

    void raiseWarningLevel(WarningLevel level);
    void addGeneralTab(std::string caption, std::string key);
    void clear();
};

// "***", the severity word in the output language (group 2 unless given), "*** ".
std::string SeverityPrefix(std::string_view englishWord, int16_t langGroup = 2);

// A language text with each "xxxx" (or the given placeholder) replaced by the value.
std::string ReplacePlaceholder(std::string text, std::string_view placeholder, std::string_view value);
std::string LangText(int16_t langGroup, const std::string& english, std::string_view xxxx = {},
                     std::string_view yyyy = {});

}  // namespace SOLVMOD
