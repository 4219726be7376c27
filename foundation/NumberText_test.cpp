#include "foundation/NumberText.h"
#include "platform/Link.h"

#include "foundation/OutputLanguage.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Every number-text test runs under a "." and a "," decimal locale.
class NumberTextInLocale : public ::testing::TestWithParam<platform::Separators> {
protected:
    void SetUp() override {
        locale_.emplace(GetParam());
        SetRegionalSettings();
    }
    bool commaDecimal() const { return GetParam().decimal == ','; }
    // A number text as the user of this locale types it.
    std::string local(std::string text) const {
        if (!commaDecimal()) return text;
        for (char& c : text)
            if (c == '.') c = ',';
        return text;
    }

private:
    std::optional<platform::ScopedLocale> locale_;
};

INSTANTIATE_TEST_SUITE_P(Locales, NumberTextInLocale,
                         ::testing::Values(platform::Separators{'.', ','}, platform::Separators{',', '.'}),
                         [](const auto& info) { return info.param.decimal == '.' ? "Point" : "Comma"; });

TEST_P(NumberTextInLocale, SeparatorsFollowTheSetting) {
    EXPECT_EQ(CommonNumbers::GetDecimalSeparator(), GetParam().decimal);
    EXPECT_EQ(CommonNumbers::GetGroupingSeparator(), GetParam().grouping);
}

TEST_P(NumberTextInLocale, FileTextAlwaysUsesPoint) {
    EXPECT_EQ(CommonNumbers::fileTextOfNumber(2.5), "2.5");
    EXPECT_EQ(CommonNumbers::NumberToFileText(CommonNumbers::textOfNumber(-0.125)), "-0.125");
    EXPECT_EQ(CommonNumbers::textOfNumber(2.5), local("2.5"));
    EXPECT_EQ(CommonNumbers::FileTextToNumberText("2.5"), local("2.5"));
    EXPECT_DOUBLE_EQ(CommonNumbers::ParseDouble("2.5", true), 2.5);
    EXPECT_DOUBLE_EQ(CommonNumbers::ParseDouble(" 3.25 ", true), 3.25);
    EXPECT_FLOAT_EQ(CommonNumbers::ParseSingle("2.5", true), 2.5f);
    if (commaDecimal()) {
        EXPECT_DOUBLE_EQ(CommonNumbers::ParseDouble("2,5", true), 2.5);
    }
}

TEST_P(NumberTextInLocale, PointLocaleLeavesTextUntouched) {
    if (commaDecimal()) {
        EXPECT_EQ(CommonNumbers::NumberToFileText(" 1,5 "), "1.5");
    } else {
        EXPECT_EQ(CommonNumbers::NumberToFileText(" 1.5 "), " 1.5 ");
        EXPECT_EQ(CommonNumbers::FileTextToNumberText(" 1.5 "), " 1.5 ");
    }
}

TEST_P(NumberTextInLocale, UserTextWithGroupingSeparators) {
    EXPECT_DOUBLE_EQ(CommonNumbers::ParseDouble(commaDecimal() ? "1.234,5" : "1,234.5"), 1234.5);
    EXPECT_EQ(CommonNumbers::ParseLong(commaDecimal() ? "1.234.567" : "1,234,567"), 1234567);
}

TEST_P(NumberTextInLocale, IntegerParsing) {
    struct Case {
        const char* text;
        int16_t expected;
    };
    const Case cases[] = {
        {"2.5", 2}, {"3.5", 4}, {"-2.5", -2}, {"70000", 0}, {"", 0}, {"   ", 0}, {"12 psia", 12},
        {"abc", 0}, {"32767", 32767}, {"-32768", -32768}, {"1e3", 1000}, {"+7", 7},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommonNumbers::ParseInteger(local(c.text)), c.expected) << "text '" << c.text << "'";
    EXPECT_EQ(CommonNumbers::ParseInteger(",17,3", true), 17);
    EXPECT_EQ(CommonNumbers::ParseLong("70000"), 70000);
    EXPECT_EQ(CommonNumbers::ParseLong("3000000000"), 0);
}

TEST_P(NumberTextInLocale, RealParsingNeverFails) {
    struct Case {
        const char* text;
        double expected;
    };
    const Case cases[] = {
        {"", 0}, {"abc", 0}, {"12 psia", 12}, {"-4.5E3", -4500}, {"1e400", 0}, {"nan", 0}, {"inf", 0},
        {"-", 0}, {".5", 0.5}, {"7 1/2", 7},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CommonNumbers::ParseDouble(local(c.text)), c.expected) << "text '" << c.text << "'";
    EXPECT_EQ(CommonNumbers::ParseSingle("1e39"), 0.0f);  // beyond a single
    EXPECT_DOUBLE_EQ(CommonNumbers::ParseDouble("1e39"), 1e39);
    EXPECT_DOUBLE_EQ(CommonNumbers::ParseDouble(",17,3", false, true), 17);
    // Text that is not a locale number is read by its leading number with "." as the decimal point.
    EXPECT_DOUBLE_EQ(CommonNumbers::ParseDouble("4.5e"), commaDecimal() ? 45 : 4.5);
    EXPECT_EQ(CommonNumbers::ParseDouble(std::string(5000, '9')), 0.0);  // overlong number overflows to 0
}

TEST_P(NumberTextInLocale, Booleans) {
    struct Case {
        const char* text;
        bool expected;
    };
    const Case cases[] = {
        {"-1", true}, {"0", false}, {"0.0", false}, {"False", false}, {"false", false}, {"F", false},
        {"True", true}, {"Yes", true}, {"X", true}, {"", false}, {" 1 ", true}, {"2", true},
    };
    for (const auto& c : cases) EXPECT_EQ(CommonNumbers::ParseBoolean(c.text), c.expected) << "text '" << c.text << "'";
    EXPECT_EQ(CommonNumbers::BoolToFileText(-1), "-1");
    EXPECT_EQ(CommonNumbers::BoolToFileText(5), "-1");
    EXPECT_EQ(CommonNumbers::BoolToFileText(0), "0");
    EXPECT_EQ(COMMON::GetYesNoText(true), "Yes");
    EXPECT_EQ(COMMON::GetYesNoText(false), "No");
}

TEST_P(NumberTextInLocale, IntegerClamping) {
    const std::pair<double, int16_t> cases[] = {
        {0, 0}, {40000, 32767}, {-40000, -32766}, {2.5, 2}, {3.5, 4}, {-32767, -32766}, {32767, 32767}, {NAN, 0},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(CommonNumbers::VariantToIntegerClamped(value), expected) << value;
    EXPECT_EQ(CommonNumbers::VariantToIntegerClamped(local("2.5")), 2);
    EXPECT_EQ(CommonNumbers::VariantToIntegerClamped("abc"), 0);
}

TEST_P(NumberTextInLocale, OrdinaryTextForm) {
    EXPECT_EQ(CommonNumbers::textOfNumber(0), "0");
    EXPECT_EQ(CommonNumbers::textOfNumber(-0.0), "0");
    EXPECT_EQ(CommonNumbers::textOfNumber(100), "100");
    EXPECT_EQ(CommonNumbers::textOfNumber(0.1), local("0.1"));
    EXPECT_EQ(CommonNumbers::textOfNumber(-1e30), "-1E+30");
    EXPECT_EQ(CommonNumbers::textOfNumber(1.5e-5), local("1.5E-05"));
    EXPECT_EQ(CommonNumbers::textOfSingle(0.1f), local("0.1"));
    EXPECT_EQ(CommonStrings::VariantToTextSimple(2.5), local("2.5"));
    EXPECT_EQ(CommonStrings::VariantToTextSimple(int32_t{7}), "7");
    EXPECT_EQ(CommonStrings::ValueOrZero(""), "0");
    EXPECT_EQ(CommonStrings::ValueOrZero("x"), "x");
}

// Written numbers are read on a short path; a blank around the same text sends it the general way, which must
// give the same value in every reader.
TEST_P(NumberTextInLocale, WrittenNumbersReadAsByTheGeneralPath) {
    const char* const texts[] = {"0", "-0", "7", "-12", "32767", "-32768", "32768", "2.5", "3.5", "-2.5", "0.1",
                                 ".5", "-.25", "5.", "1E3", "1e-3", "-1.25E+2", "6.02e23", "3.4028235E38", "1E39",
                                 "2147483647", "2147483648", "-2147483648.4", "123456789012345678901234567890",
                                 "1e308", "0.000001"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string padded = std::string(" ") + text + " ";
        EXPECT_EQ(CommonNumbers::ParseInteger(text), CommonNumbers::ParseInteger(padded));
        EXPECT_EQ(CommonNumbers::ParseLong(text), CommonNumbers::ParseLong(padded));
        EXPECT_EQ(CommonNumbers::ParseSingle(text, true), CommonNumbers::ParseSingle(padded, true));
        EXPECT_EQ(CommonNumbers::ParseDouble(text, true), CommonNumbers::ParseDouble(padded, true));
        EXPECT_EQ(CommonNumbers::ParseBoolean(text), CommonNumbers::ParseBoolean(padded));
    }
}

TEST(NumberText, PlainWrittenNumberForm) {
    platform::ScopedLocale point(platform::Separators{'.', ','});
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    const Case cases[] = {
        {"12", 12.0},           {"-12", -12.0},   {"2.5", 2.5},        {".5", 0.5},      {"1E3", 1000.0},
        {"1e-3", 0.001},        {"-1.25E+2", -125.0},                  {"", std::nullopt}, {"-", std::nullopt},
        {".", std::nullopt},    {"+5", std::nullopt},                  {" 5", std::nullopt}, {"5 ", std::nullopt},
        {"1,000", std::nullopt}, {"1E", std::nullopt},                 {"1E+", std::nullopt}, {"1D3", std::nullopt},
        {"2.5.1", std::nullopt}, {"1e999", std::nullopt},              {"abc", std::nullopt}, {"12abc", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CommonNumbers::plainWrittenNumber(c.text), c.value);
    }
    // Under a comma decimal the point is a grouping separator: the general readers decide.
    platform::ScopedLocale comma(platform::Separators{',', '.'});
    EXPECT_EQ(CommonNumbers::plainWrittenNumber("2.5"), std::nullopt);
    EXPECT_EQ(CommonNumbers::plainWrittenNumber("25"), std::nullopt);
}

// Every text of the written form reads as the correctly rounded double std::from_chars gives, sign of zero
// included: short numbers, many digits, leading and trailing zeros, large and small powers, and numbers written
// by the file writer's own formats.
TEST(NumberText, PlainWrittenNumberReadsAsFromChars) {
    platform::ScopedLocale point(platform::Separators{'.', ','});
    std::vector<std::string> texts = {"0", "-0", "0.0", "-0.000", "007", "0.1", "0.3", "-2.675", "123456789012345",
                                      "1234567890123456", "12345678901234567890", "0.000000000000000000000001234",
                                      "9007199254740993", "1.7976931348623157E+308", "4.9E-324", "1e22", "1e23",
                                      "1E-22", "1e-23", "123.456E-20", "99999999999999.9", "0.1e1", "5E+000",
                                      "1.00000000000000000000001", "3.14159265358979", "-1.5E-5", "2.2250738585072014E-308"};
    std::uint64_t state = 88172645463325252ull;  // xorshift64: numbers of every size and length, the same each run
    for (int n = 0; n < 20000; ++n) {
        state ^= state << 13, state ^= state >> 7, state ^= state << 17;
        const double value = std::ldexp(static_cast<double>(state >> 11), static_cast<int>(state % 120) - 100);
        char buffer[64];
        for (const char* format : {"%.15G", "%.6G", "%.17G", "%.9f", "%.3E"}) {
            std::snprintf(buffer, sizeof buffer, format, (n % 2 ? -value : value));
            texts.emplace_back(buffer);
        }
    }
    for (const std::string& text : texts) {
        double expected = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), expected);
        if (error != std::errc() || end != text.data() + text.size()) continue;
        const std::optional<double> read = CommonNumbers::plainWrittenNumber(text);
        ASSERT_TRUE(read.has_value()) << text;
        ASSERT_EQ(std::memcmp(&*read, &expected, sizeof expected), 0) << text << " read as " << *read;
    }
}

TEST(NumberText, RemoveGroupingChars) {
    platform::ScopedLocale point({'.', ','});
    EXPECT_EQ(CommonStrings::RemoveGroupingChars("1,234,567.5"), "1234567.5");
    platform::ScopedLocale none({'.', '\0'});
    EXPECT_EQ(CommonStrings::RemoveGroupingChars("1,2"), "1,2");
}

TEST(NumberText, UnsetTexts) {
    const std::pair<const char*, bool> cases[] = {
        {"None", false}, {"(None)", false}, {"NA", false}, {"", false}, {"none", true}, {" ", true}, {"Air", true},
    };
    for (const auto& [text, defined] : cases) {
        EXPECT_EQ(CommonStrings::IsStringDefined(text), defined) << "'" << text << "'";
        EXPECT_EQ(CommonStrings::IsStringUndefined(text), !defined) << "'" << text << "'";
    }
}

TEST(NumberText, SentinelValues) {
    const double factors[7][2] = {{-0.1, -0.15}, {-1, -1.05}, {-0.7, -0.75}, {-0.9, -0.95},
                                  {-0.8, -0.85}, {-0.6, -0.65}, {-0.5, -0.55}};
    for (int16_t kind = 0; kind < 7; ++kind) {
        EXPECT_DOUBLE_EQ(COMMON::GetSentinelValue(kind, false), factors[kind][0] * 1e30) << kind;
        EXPECT_DOUBLE_EQ(COMMON::GetSentinelValue(kind, true), factors[kind][1] * 1e30) << kind;
    }
    EXPECT_EQ(COMMON::GetSentinelValue(7, false), 0.0);
    EXPECT_EQ(COMMON::GetSentinelValue(-1, true), 0.0);
}

TEST(NumberText, OutputRemarksByBand) {
    auto stored = [](int16_t kind) { return static_cast<double>(static_cast<float>(COMMON::GetSentinelValue(kind, false))); };
    const std::pair<double, const char*> cases[] = {
        {COMMON::GetSentinelValue(0, true), "See Optimization"},
        {stored(1), "See General"},
        {stored(2), "See Losses"},
        {stored(3), "N/A"},  // the kind-3 marker kept in a 32-bit field still shows N/A
        {stored(4), "No Solution"},
        {stored(5), "See Optimization"},
        {stored(6), "See Optimization"},
        {-1.06e30, ""},
    };
    for (const auto& [value, text] : cases) EXPECT_EQ(COMMON::GetOutputCellText(value), text) << value;
    EXPECT_EQ(COMMON::GetNotApplicableText(), "N/A");
}

TEST(NumberText, OutputRemarksAreTranslated) {
    struct French : OutputLanguage::Translator {
        std::string Translate(int16_t group, const std::string& english) const override {
            return group == 2 && english == "N/A" ? std::string("s.o.") : english;
        }
    } french;
    {
        Link<OutputLanguage::Translator>::Scoped link(&french);
        EXPECT_EQ(COMMON::GetOutputCellText(COMMON::GetSentinelValue(3, false)), "s.o.");
        EXPECT_EQ(COMMON::GetNotApplicableText(), "s.o.");
    }
    EXPECT_EQ(COMMON::GetNotApplicableText(), "N/A");
}

TEST(NumberText, MinOfDefined) {
    const double marker0 = COMMON::GetSentinelValue(0, false);
    EXPECT_EQ(CommonNumbers::GetMinOfDefined(marker0, 5), 5);
    EXPECT_EQ(CommonNumbers::GetMinOfDefined(5, marker0), 5);
    EXPECT_EQ(CommonNumbers::GetMinOfDefined(3, 5), 3);
    EXPECT_EQ(CommonNumbers::GetMinOfDefined(5, 3), 3);
}

TEST(NumberText, AbsoluteRange) {
    double largest = -1;
    double smallest = -1;
    CommonNumbers::GetAbsoluteRange({0, -4, 0, 2, COMMON::GetSentinelValue(3, false)}, 4, largest, smallest);
    EXPECT_EQ(largest, 4);
    EXPECT_EQ(smallest, 2);
    CommonNumbers::GetAbsoluteRange({0, COMMON::GetSentinelValue(0, true)}, 1, largest, smallest);
    EXPECT_EQ(largest, 0);
    EXPECT_EQ(smallest, 1e30);
    CommonNumbers::GetAbsoluteRange({0, 7}, 5, largest, smallest);  // n beyond the array
    EXPECT_EQ(largest, 7);
}

}  // namespace
