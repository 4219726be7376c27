#include "foundation/CommonStrings.h"
#include "platform/Link.h"

#include "foundation/OutputLanguage.h"

#include <gtest/gtest.h>

namespace {

const std::string kDelimiter(1, '\x15');

TEST(CommonStrings, ReplaceAll) {
    struct Case {
        const char* text;
        const char* sought;
        const char* replacement;
        bool trim;
        std::string expected;
    };
    const Case cases[] = {
        {"a.b.c", ".", ",", false, "a,b,c"},
        {"a.b.c", ".", "", false, "a" + kDelimiter + "b" + kDelimiter + "c"},  // never deletes
        {" a.b ", ".", ".", true, " a.b "},                                      // same text: untouched
        {" a.b ", ".", "-", true, "a-b"},
        {"   ", ".", "-", true, ""},
        {"x", "", "y", false, "x"},
        // The replacement holds the sought text: inserted text is not searched again.
        {"a.b", ".", "..", false, "a..b"},
        {"aa", "a", "ba", false, "baba"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonStrings::ReplaceAll(c.text, c.sought, c.replacement, c.trim), c.expected) << c.text;
}

TEST(CommonStrings, ReplaceKeywordValueAndRemoveSubstring) {
    EXPECT_EQ(CommonStrings::ReplaceKeywordValue("Size=4,Sched=40", "Size=", "Size=6", true), "Size=6,Sched=40");
    EXPECT_EQ(CommonStrings::ReplaceKeywordValue(" a=1,b=2,a=3 ", "a=", "a=9", true), "a=9,b=2,a=9");
    EXPECT_EQ(CommonStrings::ReplaceKeywordValue("xyz", "q", "r", false), "xyz");
    EXPECT_EQ(CommonStrings::ReplaceKeywordValue("ab", "a", "aa", false), "aab");
    EXPECT_EQ(CommonStrings::ReplaceKeywordValue("   ", "a", "b", false), "");
    EXPECT_EQ(CommonStrings::RemoveSubstring(" x (kg) ", "(kg)"), "x");
}

TEST(CommonStrings, SmallOperations) {
    EXPECT_EQ(CommonStrings::StringAfter("abcdef", 2), "cdef");
    EXPECT_EQ(CommonStrings::StringAfter("ab", 5), "");
    const std::tuple<int32_t, const char*> inserts[] = {{2, "aXbc"}, {9, "abcX"}, {1, "Xabc"}, {0, "Xabc"}, {4, "abcX"}};
    for (const auto& [position, expected] : inserts) EXPECT_EQ(CommonStrings::InsertTextAt("abc", "X", position), expected) << position;
    EXPECT_EQ(CommonStrings::Bracket("A"), "[A]");
    EXPECT_EQ(CommonStrings::Bracket("A", true), " [A] ");
    EXPECT_EQ(CommonStrings::Parenthesize("psia", true), " (psia) ");
    EXPECT_EQ(CommonStrings::StripQuotes(" \"name\" "), "name");
    EXPECT_EQ(CommonStrings::StripQuotes("'x"), "x");
    EXPECT_EQ(CommonStrings::StripQuotes("\""), "");
    std::string a = "1", b = "2";
    CommonStrings::SwapStrings(a, b);
    EXPECT_EQ(a + b, "21");
}

TEST(CommonStrings, RemoveExtension) {
    EXPECT_EQ(CommonStrings::RemoveExtension("model.dat"), "model");
    EXPECT_EQ(CommonStrings::RemoveExtension("C:\\a.b\\model"), "C:\\a");
    EXPECT_EQ(CommonStrings::RemoveExtension("model"), "model");
    EXPECT_EQ(CommonStrings::RemoveExtension(""), "Untitled");
}

TEST(CommonStrings, CharacterPositions) {
    EXPECT_EQ(CommonStrings::FindLastCharacter("a/b/c", '/'), 4);
    EXPECT_EQ(CommonStrings::FindLastCharacter("abc", '/'), 0);
    const std::pair<int32_t, int32_t> cases[] = {{1, 2}, {2, 4}, {3, 0}, {-1, 4}, {-2, 2}, {-3, 0}, {0, 0}};
    for (const auto& [n, expected] : cases) EXPECT_EQ(CommonStrings::FindNthCharacter("a/b/c", '/', n), expected) << n;
}

TEST(CommonStrings, WordAt) {
    EXPECT_EQ(CommonStrings::GetWordAt("one two\r\nthree", 1), "one");
    EXPECT_EQ(CommonStrings::GetWordAt("one\r\ntwo three", 1), "one");
    EXPECT_EQ(CommonStrings::GetWordAt("two\r\nthree", 1), "two");
    EXPECT_EQ(CommonStrings::GetWordAt("one two", 1), "one ");
    EXPECT_EQ(CommonStrings::GetWordAt("one two", 5), "two");
    EXPECT_EQ(CommonStrings::GetWordAt("one", 9), "");
}

TEST(CommonStrings, LineBreaks) {
    EXPECT_EQ(CommonStrings::ReplaceLineBreaksWithSpaces(" a,b\r\nc "), "a b  c");
    EXPECT_EQ(CommonStrings::StripLineBreaks("a\r\nb\rc\nd"), "a b c d");
    std::string placeholder;
    const std::string encoded = CommonStrings::EncodeLineBreaks("a\rb\nc\r\nd", placeholder);
    EXPECT_EQ(placeholder, kDelimiter);
    EXPECT_EQ(encoded, "a" + kDelimiter + "b" + kDelimiter + "c" + kDelimiter + "d");
    EXPECT_EQ(CommonStrings::DecodeLineBreaks(encoded, placeholder), "a\r\nb\r\nc\r\nd");
    std::string hash = "#";
    EXPECT_EQ(CommonStrings::EncodeLineBreaks(" x\ny ", hash, true), "x#y");
}

TEST(CommonStrings, OutputHeaderText) {
    EXPECT_EQ(CommonStrings::GetOutputHeaderText("Pressure Average Static"), "Pressure");
    EXPECT_EQ(CommonStrings::GetOutputHeaderText("Pressure Static"), "Pressure Static");
    EXPECT_EQ(CommonStrings::GetOutputHeaderText(" Average"), " Average");
    struct French : OutputLanguage::Translator {
        std::string Translate(int16_t, const std::string& english) const override {
            return english == "Average" ? std::string("Moyenne") : english;
        }
    } french;
    Link<OutputLanguage::Translator>::Scoped link(&french);
    EXPECT_EQ(CommonStrings::GetOutputHeaderText("Pression Moyenne"), "Pression");
}

TEST(CommonStrings, CompressorConfigText) {
    struct Config {
        float RPM = 3600;
        float ImpellerDia = 12.5f;
        std::string ImpellerDiaUnits = "inches";
        std::string ConfigName;
    } config;
    EXPECT_EQ(CommonStrings::GetCompressorConfigText(config), "RPM= 3600 - Impeller= 12.5 inches");
    config.ConfigName = "Summer";
    EXPECT_EQ(CommonStrings::GetCompressorConfigText(config), "Summer (RPM= 3600 - Impeller= 12.5 inches)");
    // A cost item's compressor name with a speed: the name, and the speed from "RPM=" (found in any case) on.
    std::string text = "Booster  rpm= 1800 - Impeller= 10 inches", rest = "old";
    CommonStrings::SplitRpmText(text, rest);
    EXPECT_EQ(text, "Booster");
    EXPECT_EQ(rest, "rpm= 1800 - Impeller= 10 inches");
    text = "Booster";
    CommonStrings::SplitRpmText(text, rest);
    EXPECT_EQ(text, "Booster");
    EXPECT_EQ(rest, "");
}

TEST(CommonStrings, FileErrorTexts) {
    const std::pair<int32_t, const char*> cases[] = {
        {1, "Cannot open file."}, {2, "Line too long."}, {3, "Field too long."}, {4, "Invalid field index."},
        {5, "Invalid field index."}, {6, "Syntax error."}, {7, "Unrecognized variable."}, {8, "Unbalanced brackets."},
        {9, "Division by zero."}, {10, "Argument domain error."}, {11, "Argument has singularity."},
        {12, "Overflow."}, {13, "Unknown error."}, {16, "Unknown error."}, {0, ""}, {17, ""},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(CommonStrings::GetFileErrorText(code), text) << code;
}

TEST(CommonStrings, RemoveDuplicates) {
    std::vector<int16_t> numbers = {0, 3, 1, 3, 2, 1};
    int32_t n = 5;
    CommonStrings::RemoveDuplicateIntegers(numbers, n);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(numbers, (std::vector<int16_t>{0, 3, 1, 2}));

    std::vector<std::string> texts = {"", "A", "b", "a", "B"};
    n = 4;
    CommonStrings::RemoveDuplicateStrings(texts, n, false);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(texts, (std::vector<std::string>{"", "A", "b"}));
    texts = {"", "A", "b", "a", "B"};
    n = 4;
    CommonStrings::RemoveDuplicateStrings(texts, n, true);
    EXPECT_EQ(n, 4);
}

TEST(CommonStrings, FindInStringArray) {
    const std::vector<std::string> list = {"Air", "Water (liquid)", "Steam", "Nitrogen"};
    EXPECT_EQ(CommonStrings::FindInStringArray("steam", list, 3, false, false, false, 0), 2);
    EXPECT_EQ(CommonStrings::FindInStringArray("steam", list, 3, true, false, false, 0), -1);
    EXPECT_EQ(CommonStrings::FindInStringArray("Water", list, 3, false, false, true, -5), 1);
    EXPECT_EQ(CommonStrings::FindInStringArray("itro", list, 3, false, true, false, 0), 3);
    EXPECT_EQ(CommonStrings::FindInStringArray("Air", list, 3, false, false, false, 1), -1);
    EXPECT_EQ(CommonStrings::FindInStringArray("Air", list, 3, false, false, false, 9), -1);
    EXPECT_EQ(CommonStrings::FindInStringArray("Nitrogen", list, 2, false, false, false, 0), -1);
}

TEST(CommonStrings, Parentheses) {
    const std::pair<const char*, const char*> strips[] = {
        {"Water (liquid) (kg)", "Water (liquid)"}, {"A (b (c))", "A"}, {"Plain", "Plain"}, {"(kg)", ""}, {"Flow (x", "Flow"},
    };
    for (const auto& [text, expected] : strips) EXPECT_EQ(CommonStrings::StripParenthesized(text), expected) << text;
    const std::pair<const char*, const char*> parts[] = {
        {"Flow (lbm/sec)", "lbm/sec"}, {"A (b (c))", "b (c)"}, {"none", ""}, {"x)", ""}, {"()", ""}, {"a) (b", ""},
    };
    for (const auto& [text, expected] : parts) EXPECT_EQ(CommonStrings::GetParenthesizedPart(text), expected) << text;
}

TEST(CommonStrings, SplitHeaderText) {
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"Pressure Static Inlet", "Pressure", "Static Inlet"},
        {"lbm/sec", "lbm/", "sec"},
        {"Flow", "Flow", ""},
        {"Mass /", "Mass /", ""},
        {"ab cd", "ab", "cd"},
    };
    for (const auto& [text, first, second] : cases) {
        std::string line1, line2;
        CommonStrings::SplitHeaderText(text, line1, line2);
        EXPECT_EQ(line1, first) << text;
        EXPECT_EQ(line2, second) << text;
    }
}

TEST(CommonStrings, SplitTextToWidth) {
    // Ten units per character; 100 wide with margins 5 and 5 leaves room for 9 characters.
    auto width = [](std::string_view text) { return 10.0 * static_cast<double>(text.size()); };
    std::string description = "  one two three fourfivesixseven  ";
    std::vector<std::string> lines;
    for (int guard = 0; guard < 10 && !description.empty(); ++guard) {
        std::string line;
        CommonStrings::SplitTextToWidth(100, width, description, line, 5, 5);
        lines.push_back(line);
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"one two", "three", "fourfivesixseven"}));
    std::string empty = "   ", line = "old";
    CommonStrings::SplitTextToWidth(100, width, empty, line, 0, 0);
    EXPECT_EQ(line, "");
}

TEST(CommonStrings, BuildOutputParamDescription) {
    // Ten units per character; a 200 box less a 50 indent and a 30 margin leaves room for 12 characters.
    auto width = [](std::string_view text) { return 10.0 * static_cast<double>(text.size()); };
    struct Case {
        const char* description;
        const char* firstLine;
        const char* rest;
    };
    const Case cases[] = {
        {"  short text  ", "short text", ""},
        {"twelve chars", "twelve chars", ""},
        {"Mass flow rate at the inlet", "Mass flow", "rate at the inlet"},
        {"aaaaaaaaa   bbbbbbbbbb", "aaaaaaaaa", "bbbbbbbbbb"},
        {"Unbreakablelongword and more", "", "Unbreakablelongword and more"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        std::string description = c.description, firstLine = "old";
        CommonStrings::BuildOutputParamDescription(200, width, description, firstLine, 50, 30);
        EXPECT_EQ(firstLine, c.firstLine) << c.description;
        EXPECT_EQ(description, c.rest) << c.description;
    }
    // The longest part that fits is found whatever the characters' widths: wide letters first, narrow after.
    auto uneven = [](std::string_view text) {
        double w = 0;
        for (char ch : text) w += ch == 'W' ? 40.0 : 2.0;
        return w;
    };
    std::string description = "WW ii ii ii ii ii ii ii ii ii ii W";
    std::string firstLine;
    CommonStrings::BuildOutputParamDescription(200, uneven, description, firstLine, 50, 30);
    EXPECT_EQ(firstLine, "WW ii ii ii ii ii ii");  // 80 + 18 x 2 = 116
    EXPECT_EQ(description, "ii ii ii ii W");
}

TEST(CommonStrings, ShortenUrlOrPath) {
    EXPECT_EQ(CommonStrings::ShortenUrlOrPath("Base/Case A/Run 2", 12), ".../Run 2");
    EXPECT_EQ(CommonStrings::ShortenUrlOrPath("Base/Case A", 20), "Base/Case A");
    EXPECT_EQ(CommonStrings::ShortenUrlOrPath("LongNameWithoutSlash", 5), ".../LongNameWithoutSlash");
}

TEST(CommonStrings, FitScenarioPathToStatusBar) {
    CommonStrings::StatusBarLayout bar;
    bar.width = 300;
    bar.panels.resize(10);
    bar.panels[1] = {true, 50, 2};   // takes 54
    bar.panels[2] = {false, 80, 2};  // hidden: takes nothing
    bar.panels[9] = {true, 500, 2};  // the scenario panel itself does not count
    bar.textWidth = [](std::string_view text) { return 10.0 * static_cast<double>(text.size()); };
    EXPECT_EQ(CommonStrings::FitScenarioPathToStatusBar("Base/Run", "Scenario: ", bar), "Scenario: Base/Run");
    EXPECT_EQ(CommonStrings::FitScenarioPathToStatusBar("Base/Case A/Run 2", "Scenario: ", bar), "Scenario: .../Run 2");
}

}  // namespace
