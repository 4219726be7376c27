// Text operations shared by every subsystem: replacing, bracketing, cutting, line-break placeholders,
// duplicate removal and the layout of texts that must fit a width.
#pragma once

#include "foundation/AppGlobals.h"
#include "foundation/Fields.h"
#include "foundation/NumberText.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace CommonStrings {

std::string StringAfter(std::string_view text, int32_t n);
void SwapStrings(std::string& first, std::string& second);
std::string InsertTextAt(std::string_view text, std::string_view insert, int32_t position);
std::string Bracket(std::string_view text, bool pad = false);
std::string Parenthesize(std::string_view text, bool pad = false);
std::string StripQuotes(std::string_view text);
// The empty name stands for `UntitledName`.
std::string RemoveExtension(std::string_view name);
int32_t FindLastCharacter(std::string_view text, char character);
int32_t FindNthCharacter(std::string_view text, char character, int32_t n);
std::string GetWordAt(std::string_view text, int32_t start);
std::string ReplaceLineBreaksWithSpaces(std::string_view text);
std::string StripLineBreaks(std::string_view text);
// An empty placeholder becomes character 21 (and is handed back so).
std::string EncodeLineBreaks(std::string_view notes, std::string& placeholder, bool trim = false);
std::string DecodeLineBreaks(std::string_view notes, std::string& placeholder, bool trim = false);
std::string GetOutputHeaderText(std::string_view columnName);
std::string GetFileErrorText(int32_t code);
// array(1..n); index 0 is not used. The array shrinks to 1..n.
void RemoveDuplicateIntegers(std::vector<int16_t>& array, int32_t& n);
void RemoveDuplicateStrings(std::vector<std::string>& array, int32_t& n, bool caseSensitive);
// Index of the first matching entry from firstIndex (a negative one means 0) to lastIndex; -1 when none.
int32_t FindInStringArray(std::string_view text, const std::vector<std::string>& array, int32_t lastIndex,
                          bool caseSensitive, bool substring, bool cutAtParenthesis, int32_t firstIndex);

std::string ReplaceAll(std::string_view text, std::string_view sought, std::string_view replacement, bool trim = false);
std::string ReplaceKeywordValue(std::string_view text, std::string_view sought, std::string_view replacement,
                                bool withValue);
std::string RemoveSubstring(std::string_view text, std::string_view sought);
std::string StripParenthesized(std::string_view text);
std::string GetParenthesizedPart(std::string_view text);
void SplitHeaderText(std::string_view text, std::string& firstLine, std::string& secondLine);

// What the wrapping and fitting routines measure text with: the width available and a text's width,
// both in the measuring control's own unit.
using TextWidthFunction = std::function<double(std::string_view)>;

void SplitTextToWidth(double controlWidth, const TextWidthFunction& textWidth, std::string& description,
                      std::string& line, double margin1, double margin2);
// The first line of a parameter description in a description box `boxWidth` wide whose line already holds
// `indent` of label, less `margin`: all of the trimmed description when it fits (description is then empty),
// else its longest leading part cut at a blank that fits, the trimmed rest staying in description. When not
// even the first word fits, the first line is empty and the whole description goes to the next line.
void BuildOutputParamDescription(double boxWidth, const TextWidthFunction& textWidth, std::string& description,
                                 std::string& firstLine, double indent, double margin);
std::string ShortenUrlOrPath(std::string_view path, int32_t maximumLength);

// The main window's status bar as the scenario path sees it. Panels 1..n (index 0 unused); the bevel is
// already in the measuring unit.
struct StatusBarLayout {
    struct Panel {
        bool visible = true;
        double width = 0;
        double bevel = 0;
    };
    double width = 0;
    std::vector<Panel> panels;
    TextWidthFunction textWidth;
};
inline constexpr int kScenarioPanel = 9;
std::string FitScenarioPathToStatusBar(std::string_view scenarioPath, std::string_view prefix,
                                       const StatusBarLayout& statusBar);

// "Name RPM=1750" gives "Name" and "RPM=1750" ("RPM=" found without regard to case); a text without "RPM=" stays
// and the rest is empty.
void SplitRpmText(std::string& text, std::string& rest);

// "RPM= 3600 - Impeller= 12 inches", behind the configuration's name and " (" when it has one.
template <class CompressorConfiguration>
std::string GetCompressorConfigText(const CompressorConfiguration& config) {
    std::string text = "RPM= " + CommonNumbers::textOfSingle(config.RPM) +
                       " - Impeller= " + CommonNumbers::textOfSingle(config.ImpellerDia) + " " + config.ImpellerDiaUnits;
    if (!config.ConfigName.empty()) text = config.ConfigName + " (" + text + ")";
    return text;
}

}  // namespace CommonStrings
