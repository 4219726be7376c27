// The General tab's lists and the severity prefix shared by every caution and warning line.
#include "solver/results/GeneralOutputLists.h"

#include "foundation/OutputLanguage.h"

#include <algorithm>

namespace SOLVMOD {

void GeneralOutputLists::raiseWarningLevel(WarningLevel level) {
    Level = std::max<int16_t>(Level, static_cast<int16_t>(level));
}

void GeneralOutputLists::addGeneralTab(std::string caption, std::string key) {
    // A second call for the same key (output built again) must not stack a second tab.
    for (const GeneralOutputTab& tab : GeneralTabs)
        if (tab.Key == key) return;
    GeneralTabs.push_back({std::move(caption), std::move(key)});
}

void GeneralOutputLists::clear() {
    *this = GeneralOutputLists{};
}

std::string SeverityPrefix(std::string_view englishWord, int16_t langGroup) {
    return "***" + OutputLanguage::text(langGroup, std::string(englishWord)) + "*** ";
}

std::string ReplacePlaceholder(std::string text, std::string_view placeholder, std::string_view value) {
    if (placeholder.empty()) return text;
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

std::string LangText(int16_t langGroup, const std::string& english, std::string_view xxxx, std::string_view yyyy) {
    std::string text = OutputLanguage::text(langGroup, english);
    if (!xxxx.empty()) text = ReplacePlaceholder(std::move(text), "xxxx", xxxx);
    if (!yyyy.empty()) text = ReplacePlaceholder(std::move(text), "yyyy", yyyy);
    return text;
}

}  // namespace SOLVMOD
