/*
 * Pins the exact text and values that number, rounding, trimming, padding and time formatting
 * give, by comparing calls with literals. Separators come from shared platform state and table
 * settings from OutputFormat(), so tests that check text put a locale in force first, and the
 * table tests their settings as well, through objects that last for one scope. Inner blocks end
 * one set of settings before the next begins. Longer groups of inputs sit in local case tables run
 * by a loop.
 */
#include "foundation/NumberFormat.h"
#include "foundation/MagnitudeRange.h"
#include "foundation/SignificantRange.h"

#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using CommonNumbers::OutputFormat;
using CommonNumbers::OutputFormatSettings;

// "." and "," as decimal and grouping separators, and the reverse.
platform::Separators kDot{'.', ','};
platform::Separators kComma{',', '.'};

// The same text with the separators of the comma locale.
std::string inCommaLocale(std::string text) {
    // Both characters are swapped in one pass; two replacements in turn would merge them.
    // "1,234.5" becomes "1.234,5".
    for (char& c : text) c = c == '.' ? ',' : (c == ',' ? '.' : c);
    return text;
}

// ColumnAlignment 1 shapes each value by its own decimal exponent. At 4 digits, 0.0123 has
// exponent -2 and gets 4 - 1 + 2 = 5 decimals, 123.456 has exponent 2 and gets 1, and 12345.6 has
// exponent 4 and gets none, though its integer digits all stay.
TEST(NumberFormat, ValuesByThemselves) {
    platform::ScopedLocale locale(kDot);
    CommonNumbers::OutputFormatInForce format({4, 0, 1, 6});
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(0.0123, 0, 0, 4), "0.01230");
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(123.456, 0, 0, 4), "123.5");
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(12345.6, 0, 0, 4), "12,346");
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(0.000123, 0, 0, 4), "1.230E-04");
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(0, 0, 0, 4), "0.000");
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(1234567.0, 0, 0, -1), "1,234,567");  // the Digits preference
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(1e9, 0, 0, 4), "1.000E+09");
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(100, 0, 0, 4), "100.0");  // an exact power of ten
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(-0.0123, 0, 0, 4), "-0.01230");
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(std::nan(""), 0, 0, 4), "NaN");
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(5, std::numeric_limits<double>::infinity(), 0, 4).empty(), false);
    // The largest doubles keep their decade instead of overflowing the exponent's arithmetic.
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(CommonNumbers::decimalExponent(largest), 308);
    EXPECT_EQ(CommonNumbers::decimalExponent(-largest), 308);
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(largest, 0, 0, 4), "1.798E+308");
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(5, largest, 0.5, 4).empty(), false);
}

// The smallest magnitude sets the decimals of the whole column: 0.5 has exponent -1, so 4 digits
// need 4 - 1 + 1 = 4 decimals, and 1234 gets the same four. Exponents 3 and -1 lie 4 apart, within
// a MagnitudeLimit of 6 but beyond one of 3.
TEST(NumberFormat, AlignedColumns) {
    platform::ScopedLocale locale(kDot);
    {
        CommonNumbers::OutputFormatInForce format({4, 0, 2, 6});
        EXPECT_EQ(CommonNumbers::FormatNumberSignificant(1234, 1234, 0.5, 4), "1,234.0000");
        EXPECT_EQ(CommonNumbers::FormatNumberSignificant(0.5, 1234, 0.5, 4), "0.5000");
    }
    {
        CommonNumbers::OutputFormatInForce format({4, 0, 2, 3});  // the column spans too many decades: each by itself
        EXPECT_EQ(CommonNumbers::FormatNumberSignificant(1234, 1234, 0.5, 4), "1,234");
        EXPECT_EQ(CommonNumbers::FormatNumberSignificant(0.5, 1234, 0.5, 4), "0.5000");
    }
    {
        CommonNumbers::OutputFormatInForce format({4, 0, 3, 3});  // ... or all in exponent form
        EXPECT_EQ(CommonNumbers::FormatNumberSignificant(1234, 1234, 0.5, 4), "1.234E+03");
        EXPECT_EQ(CommonNumbers::FormatNumberSignificant(0.5, 1234, 0.5, 4), "5.000E-01");
    }
    {
        CommonNumbers::OutputFormatInForce format({4, 0, 0, 6});  // always aligned
        EXPECT_EQ(CommonNumbers::FormatNumberSignificant(12.5, 1234, 0.5, 4), "12.5000");
    }
    {
        CommonNumbers::OutputFormatInForce format({3, 1, 0, 6});
        EXPECT_EQ(CommonNumbers::FormatNumberSignificant(1500, 1500, 1500, 3), "1.50E+03");
    }
    platform::ScopedLocale comma(kComma);
    CommonNumbers::OutputFormatInForce format({4, 0, 2, 6});
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(1234, 1234, 0.5, 4), "1.234,0000");
}

// An output's tables write their cells after the build that put the model's settings in force has ended.
TEST(NumberFormat, AColumnsRangeKeepsTheSettingsInForceWhenItWasFound) {
    platform::ScopedLocale locale(kDot);
    CommonNumbers::SignificantRange range;
    {
        CommonNumbers::OutputFormatInForce format({4, 1, 0, 6});
        // The range has to be taken inside the block: it carries UseExponential 1 out with it, and
        // the later "1.234E+03" depends on that.
        range = CommonNumbers::SignificantRangeOf(1234, 0.5);
    }
    EXPECT_EQ(CommonNumbers::OutputFormat().UseExponential, 0);  // the settings before are back
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(1234, range, 4), "1.234E+03");
    // A range taken after the block carries the built-in settings, so the same value and ends give
    // the aligned form.
    EXPECT_EQ(CommonNumbers::FormatNumberSignificant(1234, CommonNumbers::SignificantRangeOf(1234, 0.5), 4),
              "1,234.0000");
}

// 12345 has five integer digits for the 4 asked, and 0.05 has a zero right after the point, so
// both take the exponent form. That exponent is not padded: E+4 here, E+04 from
// FormatNumberSignificant. 99.96 rounds to 100.0 and drops a digit to stay at three.
TEST(NumberFormat, SignificantDigitsOfText) {
    struct Case { const char* text; int16_t digits; int16_t exponent; const char* expected; };
    const Case cases[] = {
        {"123.456", 4, 0, "123.5"},
        {"9.9996", 4, 0, "10.00"},     // rounding lengthened the first result
        {"0.12345", 3, 0, "0.123"},
        {"0.05", 3, 0, "5.00E-2"},
        {"12345", 4, 0, "1.235E+4"},
        {"12.5 psia", 3, 0, "12.5"},
        {"-123.456", 4, 0, "-123.5"},
        {"2", 3, 1, "2.00E+0"},
        {"99.96", 3, 0, "100"},
    };
    for (const auto& c : cases) {
        {
            platform::ScopedLocale locale(kDot);
            EXPECT_EQ(CommonNumbers::FormatSignificantDigits(c.text, c.digits, c.exponent), c.expected) << c.text;
        }
        // The input keeps its point in both locales and just the expected text is swapped: reading
        // does not follow the locale here, writing does.
        platform::ScopedLocale locale(kComma);
        EXPECT_EQ(CommonNumbers::FormatSignificantDigits(c.text, c.digits, c.exponent), inCommaLocale(c.expected))
            << c.text;
    }
}

TEST(NumberFormat, Rounding) {
    // Three digits of 1234 make the step 10: its 123.4 steps become 123 in mode 0 and 124 in mode
    // 1, which rounds up.
    EXPECT_DOUBLE_EQ(CommonNumbers::RoundToSignificant(1234, 0, 3), 1230);
    EXPECT_DOUBLE_EQ(CommonNumbers::RoundToSignificant(1234, 1, 3), 1240);
    EXPECT_DOUBLE_EQ(CommonNumbers::RoundToSignificant(1200, 1, 3), 1200);  // already whole: not pushed up
    EXPECT_DOUBLE_EQ(CommonNumbers::RoundToSignificant(1235, 0, 3), 1240);
    EXPECT_NEAR(CommonNumbers::RoundToSignificant(0.012345, 0, 2), 0.012, 1e-15);
    EXPECT_DOUBLE_EQ(CommonNumbers::RoundToSignificant(-5, 0, 3), -5);
    EXPECT_DOUBLE_EQ(CommonNumbers::RoundToSignificant(-0.9e30, 0, 3), -0.9e30);  // unset markers pass

    // Without `nearest` the fraction is cut toward zero, so -2.7 gives -2, yet 2.9999995 counts as
    // 3. With it, halves go to the even neighbour: 2.5 to 2, 3.5 to 4. Values out of range stop at
    // 2147483647 and -2147483646, and NaN gives 0.
    struct Case { double value; bool nearest; int32_t expected; };
    const Case cases[] = {
        {-2.7, false, -2}, {2.5, true, 2}, {3.5, true, 4}, {3e9, false, 2147483647}, {-3e9, true, -2147483646},
        {2.9999995, false, 3}, {2.7, false, 2}, {0, true, 0}, {-0.4, true, 0}, {std::nan(""), true, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(CommonNumbers::RoundToLong(c.value, c.nearest), c.expected) << c.value;
}

TEST(NumberFormat, TrimTrailingZerosKeepsExponentsWhole) {
    platform::ScopedLocale locale(kDot);
    // Zeros are needless only after a decimal separator and before an exponent, so 100 and the 10
    // of E+10 stay whole. Without the flag, "2.000" keeps its bare separator as "2.".
    struct Case { const char* text; bool removeSeparator; const char* expected; };
    const Case cases[] = {
        {"2.500", false, "2.5"}, {"2.000", true, "2"}, {"2.000", false, "2."}, {"100", true, "100"},
        {"0", true, "0"}, {"1.00E+10", true, "1E+10"}, {"1.50E-20", false, "1.5E-20"}, {"1E+10", true, "1E+10"},
        {"120.0", true, "120"},
    };
    for (const auto& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(CommonStrings::TrimTrailingZeros(text, c.removeSeparator), c.expected) << c.text;
        EXPECT_EQ(text, c.expected);  // the argument changes too
    }
    platform::ScopedLocale comma(kComma);
    std::string text = "2,500";
    EXPECT_EQ(CommonStrings::TrimTrailingZeros(text, true), "2,5");
    text = "100.000";  // grouping only: no decimal separator to trim after
    EXPECT_EQ(CommonStrings::TrimTrailingZeros(text, true), "100.000");
}

// -5 and -1e10 take the exponent form where 12 and 1e10 stay plain. A float holds 1e10 exactly,
// which lets its digits be compared in full.
TEST(NumberFormat, DisplayFormatByValue) {
    platform::ScopedLocale locale(kDot);
    EXPECT_EQ(CommonStrings::GetNumberFormatForValue(1234.5f, false), "1,234.50");
    EXPECT_EQ(CommonStrings::GetNumberFormatForValue(0.0f, false), "0.0");
    EXPECT_EQ(CommonStrings::GetNumberFormatForValue(0.25f, false), "0.25");
    EXPECT_EQ(CommonStrings::GetNumberFormatForValue(0.0001f, false), "1.00E-04");
    EXPECT_EQ(CommonStrings::GetNumberFormatForValue(-5.0f, false), "-5.00E+00");
    EXPECT_EQ(CommonStrings::GetNumberFormatForValue(12.0f, true), "12");
    EXPECT_EQ(CommonStrings::GetNumberFormatForValue(0.0001f, true), "1E-04");
    EXPECT_EQ(CommonStrings::GetNumberFormatForValue(1e10f, true), "10,000,000,000");
    EXPECT_EQ(CommonStrings::GetNumberFormatForValue(-1e10f, true), "-1E+10");  // the exponent keeps its zero
}

TEST(NumberFormat, MasksOfDecimalsAndPadding) {
    platform::ScopedLocale locale(kDot);
    EXPECT_EQ(CommonStrings::GetNumberFormatMask(0), "#,##0");
    EXPECT_EQ(CommonStrings::GetNumberFormatMask(3), "#,##0.000");
    // Power 3 divides by 1000: 12345.678 becomes 12.345678, then 12.35 at two decimals.
    EXPECT_EQ(CommonStrings::FormatValueWithDigits(12345.678f, 3, 2, ""), "12.35");
    EXPECT_EQ(CommonStrings::FormatValueWithDigits(12345.678f, 0, -1, "0.0"), "12345.7");
    EXPECT_EQ(CommonStrings::PadNumberText(7, 4, 0), "   7");
    // The reference 120 has three digits, and they take the place of the width 4.
    EXPECT_EQ(CommonStrings::PadNumberText(7, 4, 120), "  7");
    EXPECT_EQ(CommonStrings::PadNumberText(12345, 3, 0), "12345");
}

// The text starts at the largest unit needed, and the parts after it are padded to two digits.
// 90061 is 86400 + 3600 + 60 + 1, one of each unit.
TEST(NumberFormat, ElapsedTimes) {
    platform::ScopedLocale locale(kDot);
    EXPECT_EQ(COMMON::FormatElapsedTime(5.5), "5.50");
    EXPECT_EQ(COMMON::FormatElapsedTime(0.16), "0.16");
    EXPECT_EQ(COMMON::FormatElapsedTime(65.25), "1:05.25");
    EXPECT_EQ(COMMON::FormatElapsedTime(3725.5), "1:02:05.50");
    EXPECT_EQ(COMMON::FormatElapsedTime(90061), "1:01:01:01.00");
    EXPECT_EQ(COMMON::GetDurationFormat(3), "y d hh:mm:ss");
    EXPECT_EQ(COMMON::GetDurationFormat(2), "d hh:mm:ss");
    EXPECT_EQ(COMMON::GetDurationFormat(1), "hh:mm:ss");
    EXPECT_EQ(COMMON::GetDurationFormat(0), "");
}

// A year counts 365 days, or 31536000 seconds. Without days the hours take the whole time:
// 31536000 / 3600 = 8760.
TEST(NumberFormat, SimulationTimes) {
    platform::ScopedLocale locale(kDot);
    EXPECT_EQ(COMMON::FormatTimeValue(90061, true, false, 0), "1d 01:01:01");
    EXPECT_EQ(COMMON::FormatTimeValue(31536000 + 86400 + 3600, true, true, 0), "1y 1d 01:00:00");
    EXPECT_EQ(COMMON::FormatTimeValue(31536000, true, true, 0), "1y 00:00:00");
    EXPECT_EQ(COMMON::FormatTimeValue(31536000, false, true, 0), "8760:00:00");  // years only with days
    EXPECT_EQ(COMMON::FormatTimeValue(75.25, false, false, -10), "1:15.25");
    EXPECT_EQ(COMMON::FormatTimeValue(12.5, false, false, 2), "12.50");
    EXPECT_EQ(COMMON::FormatTimeValue(12.5, false, false, 1), "12.5");
    // With the table's largest time every row shares its parts.
    EXPECT_EQ(COMMON::FormatTimeValue(30, false, false, 0, 7200), "0:00:30");
    // 90000 seconds pass one day (86400), so even a row of 30 seconds shows its 0d; 7200 called
    // for hours and no more.
    EXPECT_EQ(COMMON::FormatTimeValue(30, true, false, 0, 90000), "0d 00:00:30");
    EXPECT_EQ(COMMON::FormatTimeValue(5, false, false, 0, 45), "5");
    EXPECT_EQ(COMMON::FormatTimeValue(5, false, false, 0, 120), "0:05");
    platform::ScopedLocale comma(kComma);
    EXPECT_EQ(COMMON::FormatTimeValue(75.25, false, false, -10), "1:15,25");
}

// The range is one of magnitudes, so -250 gives a largest of 250, and 0 is kept out of the
// smallest.
TEST(NumberFormat, MagnitudeRangeOfSetValues) {
    struct Case { std::vector<double> values; double largest, smallest; };
    const Case cases[] = {
        {{3.0, -250.0, 0.0, 0.02}, 250.0, 0.02},
        // Markers ("No Solution", "N/A") are not results and must not widen the range.
        {{-0.8e30, 5.0, -0.9e30}, 5.0, 5.0},
        {{0.0, 0.0}, 0.0, 1e30},
        {{}, 0.0, 1e30},
    };
    for (const Case& c : cases) {
        // Seeded with -1 so that a call that wrote nothing would fail, which matters for the empty
        // list, where 0 and 1e30 must still be written.
        double largest = -1.0, smallest = -1.0;
        CommonNumbers::GetMagnitudeRange(c.values, largest, smallest);
        EXPECT_EQ(largest, c.largest);
        EXPECT_EQ(smallest, c.smallest);
    }
}

}  // namespace
