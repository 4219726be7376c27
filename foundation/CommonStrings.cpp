// Text operations: every position is counted from 1 and trimming removes blanks only.
#include "foundation/CommonStrings.h"

#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "foundation/FoundationState.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace CommonStrings {

namespace {

constexpr std::string_view kCrLf = "\r\n";

std::string replacedEverywhere(std::string_view text, std::string_view sought, std::string_view replacement) {
    if (sought.empty()) return std::string(text);
    std::string result;
    result.reserve(text.size());
    size_t from = 0;
    for (size_t hit = text.find(sought); hit != std::string_view::npos; hit = text.find(sought, from)) {
        result.append(text.substr(from, hit - from));
        result.append(replacement);
        from = hit + sought.size();
    }
    result.append(text.substr(from));
    return result;
}

std::string cutAtParenthesis(std::string_view text) {
    const size_t open = text.find('(');
    if (open == std::string_view::npos || open == 0) return std::string(text);
    return TextBasics::trimmed(text.substr(0, open));
}

}  // namespace

std::string StringAfter(std::string_view text, int32_t n) {
    if (n <= 0) return std::string(text);
    if (static_cast<size_t>(n) >= text.size()) return {};
    return std::string(text.substr(static_cast<size_t>(n)));
}

void SwapStrings(std::string& first, std::string& second) { std::swap(first, second); }

std::string InsertTextAt(std::string_view text, std::string_view insert, int32_t position) {
    if (position > static_cast<int32_t>(text.size())) return std::string(text) + std::string(insert);
    if (position >= 2) {
        const size_t cut = static_cast<size_t>(position) - 1;
        return std::string(text.substr(0, cut)) + std::string(insert) + std::string(text.substr(cut));
    }
    return std::string(insert) + std::string(text);
}

namespace {

std::string enclosed(std::string_view text, char open, char close, bool pad) {
    std::string result;
    result.reserve(text.size() + 4);
    if (pad) result += ' ';
    result += open;
    result.append(text);
    result += close;
    if (pad) result += ' ';
    return result;
}

}  // namespace

std::string Bracket(std::string_view text, bool pad) { return enclosed(text, '[', ']', pad); }

std::string Parenthesize(std::string_view text, bool pad) { return enclosed(text, '(', ')', pad); }

std::string StripQuotes(std::string_view text) {
    std::string_view work = TextBasics::trimmedView(text);
    auto isQuote = [](char c) { return c == '"' || c == '\''; };
    if (!work.empty() && isQuote(work.front())) work.remove_prefix(1);
    if (!work.empty() && isQuote(work.back())) work.remove_suffix(1);
    return std::string(work);
}

std::string RemoveExtension(std::string_view name) {
    const std::string work = name.empty() ? FoundationState().UntitledName : std::string(name);
    const size_t dot = work.rfind('.');
    return dot == std::string::npos ? work : work.substr(0, dot);
}

int32_t FindLastCharacter(std::string_view text, char character) {
    const size_t hit = text.rfind(character);
    return hit == std::string_view::npos ? 0 : static_cast<int32_t>(hit) + 1;
}

int32_t FindNthCharacter(std::string_view text, char character, int32_t n) {
    if (n == 0) return 0;
    int32_t seen = 0;
    if (n > 0) {
        for (size_t i = 0; i < text.size(); ++i)
            if (text[i] == character && ++seen == n) return static_cast<int32_t>(i) + 1;
    } else {
        for (size_t i = text.size(); i-- > 0;)
            if (text[i] == character && ++seen == -static_cast<int64_t>(n)) return static_cast<int32_t>(i) + 1;
    }
    return 0;
}

std::string GetWordAt(std::string_view text, int32_t start) {
    const size_t from = start < 1 ? 0 : static_cast<size_t>(start) - 1;
    if (from >= text.size()) return {};
    const size_t blank = text.find(' ', from);
    const size_t lineBreak = text.find(kCrLf, from);
    if (blank != std::string_view::npos && lineBreak != std::string_view::npos)
        return std::string(text.substr(from, std::min(blank, lineBreak) - from));
    if (lineBreak != std::string_view::npos) return std::string(text.substr(from, lineBreak - from));
    if (blank != std::string_view::npos) return std::string(text.substr(from, blank - from + 1));
    return std::string(text.substr(from));
}

std::string ReplaceLineBreaksWithSpaces(std::string_view text) {
    std::string result = TextBasics::trimmed(text);
    for (char& c : result)
        if (c == '\r' || c == '\n' || c == ',') c = ' ';
    return result;
}

std::string StripLineBreaks(std::string_view text) {
    std::string result = replacedEverywhere(text, kCrLf, " ");
    for (char& c : result)
        if (c == '\r' || c == '\n') c = ' ';
    return result;
}

std::string EncodeLineBreaks(std::string_view notes, std::string& placeholder, bool trim) {
    if (placeholder.empty()) placeholder = std::string(1, kListDelimiter);
    const std::string_view work = trim ? TextBasics::trimmedView(notes) : notes;
    std::string result = replacedEverywhere(work, kCrLf, placeholder);
    result = replacedEverywhere(result, "\r", placeholder);
    return replacedEverywhere(result, "\n", placeholder);
}

std::string DecodeLineBreaks(std::string_view notes, std::string& placeholder, bool trim) {
    if (placeholder.empty()) placeholder = std::string(1, kListDelimiter);
    const std::string_view work = trim ? TextBasics::trimmedView(notes) : notes;
    return replacedEverywhere(work, placeholder, kCrLf);
}

std::string GetOutputHeaderText(std::string_view columnName) {
    std::string sought(1, ' ');
    sought += OutputLanguage::text(2, "Average");
    const size_t hit = columnName.find(sought);
    if (hit == std::string_view::npos || hit == 0) return std::string(columnName);
    return std::string(columnName.substr(0, hit));
}

std::string GetFileErrorText(int32_t code) {
    switch (code) {
        case 1: return "Cannot open file.";
        case 2: return "Line too long.";
        case 3: return "Field too long.";
        case 4:
        case 5: return "Invalid field index.";
        case 6: return "Syntax error.";
        case 7: return "Unrecognized variable.";
        case 8: return "Unbalanced brackets.";
        case 9: return "Division by zero.";
        case 10: return "Argument domain error.";
        case 11: return "Argument has singularity.";
        case 12: return "Overflow.";
        case 13:
        case 14:
        case 15:
        case 16: return "Unknown error.";
        default: return {};
    }
}

void RemoveDuplicateIntegers(std::vector<int16_t>& array, int32_t& n) {
    const int32_t last = std::clamp<int32_t>(n, 0, static_cast<int32_t>(array.size()) - 1);
    std::vector<int16_t> kept(1, array.empty() ? int16_t{0} : array[0]);
    for (int32_t i = 1; i <= last; ++i)
        if (std::find(kept.begin() + 1, kept.end(), array[i]) == kept.end()) kept.push_back(array[i]);
    array = std::move(kept);
    n = static_cast<int32_t>(array.size()) - 1;
}

void RemoveDuplicateStrings(std::vector<std::string>& array, int32_t& n, bool caseSensitive) {
    const int32_t last = std::clamp<int32_t>(n, 0, static_cast<int32_t>(array.size()) - 1);
    std::vector<std::string> kept(1, array.empty() ? std::string() : array[0]);
    for (int32_t i = 1; i <= last; ++i) {
        const bool seen = std::any_of(kept.begin() + 1, kept.end(), [&](const std::string& entry) {
            return caseSensitive ? entry == array[i] : TextBasics::equalsIgnoringCase(entry, array[i]);
        });
        if (!seen) kept.push_back(array[i]);
    }
    array = std::move(kept);
    n = static_cast<int32_t>(array.size()) - 1;
}

int32_t FindInStringArray(std::string_view text, const std::vector<std::string>& array, int32_t lastIndex,
                          bool caseSensitive, bool substring, bool cutAtParenthesisFlag, int32_t firstIndex) {
    const int32_t first = firstIndex < 0 ? 0 : firstIndex;
    const int32_t upperBound = static_cast<int32_t>(array.size()) - 1;
    if (first > upperBound || first > lastIndex) return -1;
    std::string sought = cutAtParenthesisFlag ? cutAtParenthesis(text) : std::string(text);
    if (!caseSensitive) sought = TextBasics::upperCased(sought);
    for (int32_t i = first; i <= std::min(lastIndex, upperBound); ++i) {
        std::string entry = cutAtParenthesisFlag ? cutAtParenthesis(array[i]) : array[i];
        if (!caseSensitive) entry = TextBasics::upperCased(entry);
        if (entry == sought || (substring && entry.find(sought) != std::string::npos)) return i;
    }
    return -1;
}

std::string ReplaceAll(std::string_view text, std::string_view sought, std::string_view replacement, bool trim) {
    if (replacement == sought) return std::string(text);
    const std::string_view work = trim ? TextBasics::trimmedView(text) : text;
    if (work.empty()) return {};
    const std::string never_deleting = replacement.empty() ? std::string(1, kListDelimiter) : std::string(replacement);
    // One pass from left to right: inserted text is never searched again, so a replacement that holds
    // the sought text cannot make this loop forever.
    return replacedEverywhere(work, sought, never_deleting);
}

std::string ReplaceKeywordValue(std::string_view text, std::string_view sought, std::string_view replacement,
                                bool withValue) {
    std::string work = TextBasics::trimmed(text);
    if (work.empty() || sought.empty()) return work;
    size_t from = 0;
    for (size_t hit = work.find(sought); hit != std::string::npos; hit = work.find(sought, from)) {
        size_t end = hit + sought.size();
        if (withValue) {
            const size_t comma = work.find(',', end);
            end = comma == std::string::npos ? work.size() : comma;
        }
        work = work.substr(0, hit) + std::string(replacement) + work.substr(end);
        from = hit + replacement.size();
    }
    return work;
}

std::string RemoveSubstring(std::string_view text, std::string_view sought) {
    return TextBasics::trimmed(ReplaceKeywordValue(text, sought, "", false));
}

std::string StripParenthesized(std::string_view text) {
    const size_t open = text.rfind('(');
    if (open == std::string_view::npos) return std::string(text);
    const auto closings = std::count(text.begin() + static_cast<std::ptrdiff_t>(open), text.end(), ')');
    const std::string result = open < 2 ? std::string() : TextBasics::trimmed(text.substr(0, open));
    if (closings > 1) {
        std::string again = StripParenthesized(result);
        if (!again.empty()) return again;
    }
    return result;
}

std::string GetParenthesizedPart(std::string_view text) {
    const size_t close = text.rfind(')');
    if (close == std::string_view::npos) return {};
    int depth = 1;
    for (size_t i = close; i-- > 0;) {
        if (text[i] == ')') ++depth;
        else if (text[i] == '(' && --depth == 0) return std::string(text.substr(i + 1, close - i - 1));
    }
    return {};
}

void SplitHeaderText(std::string_view text, std::string& firstLine, std::string& secondLine) {
    const size_t slash = text.find('/');
    if (slash != std::string_view::npos) {
        firstLine = TextBasics::trimmed(text.substr(0, slash + 1));
        secondLine = std::string(text.substr(slash + 1));
        return;
    }
    if (text.find(' ') == std::string_view::npos) {
        firstLine = std::string(text);
        secondLine.clear();
        return;
    }
    const int64_t length = static_cast<int64_t>(text.size());
    const int64_t middle = std::max<int64_t>(1, static_cast<int64_t>(std::nearbyint(length / 2.0)));
    int64_t after = 0;
    for (int64_t p = middle; p <= length; ++p)
        if (text[p - 1] == ' ') {
            after = p;
            break;
        }
    int64_t before = 0;
    for (int64_t p = std::min(middle, length); p >= 1; --p)
        if (text[p - 1] == ' ') {
            before = p;
            break;
        }
    int64_t split = after;
    if (after == 0 || (before != 0 && middle - before < after - middle)) split = before;
    firstLine = TextBasics::trimmed(text.substr(0, static_cast<size_t>(split)));
    secondLine = std::string(text.substr(static_cast<size_t>(split)));
}

void SplitTextToWidth(double controlWidth, const TextWidthFunction& textWidth, std::string& description,
                      std::string& line, double margin1, double margin2) {
    description = TextBasics::trimmed(description);
    line.clear();
    if (description.empty()) return;
    const double available = controlWidth - margin1 - margin2;
    const double fullWidth = textWidth(description);
    if (fullWidth <= available) {
        line = std::move(description);
        description.clear();
        return;
    }
    int64_t length = static_cast<int64_t>(description.size());
    if (fullWidth > 0)
        length = std::min<int64_t>(length, static_cast<int64_t>(std::floor(available / fullWidth * length)) + 10);
    while (true) {
        line = description.substr(0, static_cast<size_t>(std::max<int64_t>(length, 1)));
        const size_t blank = line.rfind(' ');
        if (blank == std::string::npos) break;  // one word wider than the control: it stays whole
        line = TextBasics::trimmed(std::string_view(line).substr(0, blank));
        if (textWidth(line) <= available || length <= 1) break;
        --length;
    }
    description = TextBasics::trimmed(std::string_view(description).substr(std::min(line.size(), description.size())));
}

void BuildOutputParamDescription(double boxWidth, const TextWidthFunction& textWidth, std::string& description,
                                 std::string& firstLine, double indent, double margin) {
    description = TextBasics::trimmed(description);
    firstLine.clear();
    const double available = boxWidth - indent - margin;
    if (textWidth(description) <= available) {
        firstLine = std::move(description);
        description.clear();
        return;
    }
    for (size_t blank = description.rfind(' '); blank != std::string::npos && blank > 0;
         blank = description.rfind(' ', blank - 1)) {
        std::string head = TextBasics::trimmed(std::string_view(description).substr(0, blank));
        if (head.empty() || textWidth(head) > available) continue;
        description = TextBasics::trimmed(std::string_view(description).substr(blank));
        firstLine = std::move(head);
        return;
    }
}

std::string ShortenUrlOrPath(std::string_view path, int32_t maximumLength) {
    if (static_cast<int64_t>(path.size()) <= maximumLength) return std::string(path);
    std::string_view rest = path;
    while (static_cast<int64_t>(rest.size()) + 4 > maximumLength) {
        const size_t slash = rest.find('/');
        if (slash == std::string_view::npos) break;
        rest.remove_prefix(slash + 1);
    }
    return ".../" + std::string(rest);
}

std::string FitScenarioPathToStatusBar(std::string_view scenarioPath, std::string_view prefix,
                                       const StatusBarLayout& statusBar) {
    double available = statusBar.width;
    for (size_t i = 1; i < statusBar.panels.size(); ++i) {
        const auto& panel = statusBar.panels[i];
        if (panel.visible && static_cast<int>(i) != kScenarioPanel) available -= panel.width + 2 * panel.bevel;
    }
    std::string path(scenarioPath);
    if (!statusBar.textWidth) return std::string(prefix) + path;
    int32_t maximum = static_cast<int32_t>(scenarioPath.size());
    while (statusBar.textWidth(std::string(prefix) + path) > available && maximum > 1) {
        path = ShortenUrlOrPath(scenarioPath, maximum);
        --maximum;
    }
    if (maximum <= 1 && statusBar.textWidth(std::string(prefix) + path) > available)
        path = ShortenUrlOrPath(scenarioPath, 1);
    return std::string(prefix) + path;
}

void SplitRpmText(std::string& text, std::string& rest) {
    const size_t at = TextBasics::findIgnoringCase(text, "RPM=");
    if (at == std::string::npos) {
        rest.clear();
        return;
    }
    rest = text.substr(at);
    text = TextBasics::trimmed(text.substr(0, at));
}

}  // namespace CommonStrings
