// Tests of number masks: digits, grouping, rounding, exponents, literal text and the locale's separators.
#include "platform/Format.h"

#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::formatWithMask;

// The same text with the separators of the comma locale.
std::string inCommaLocale(std::string text) {
    for (char& c : text) c = c == '.' ? ',' : (c == ',' ? '.' : c);
    return text;
}

TEST(Format, MasksInBothLocales) {
    struct Case {
        double value;
        const char* mask;
        const char* expected;
    };
    const Case cases[] = {
        {1234.5, "#,##0.00", "1,234.50"},
        {1234.5, "Standard", "1,234.50"},
        {-1234567.891, "#,##0", "-1,234,568"},
        {1234567, "###,###,##0", "1,234,567"},
        {0, "###,###,##0", "0"},
        {0.125, "0.00", "0.13"},  // halves away from zero
        {2.675, "0.00", "2.68"},  // on the 15-digit decimal form, not the binary one
        {0.5, "##.00", ".50"},
        {0, "##", ""},
        {5, "#.##", "5."},
        {5, "0.", "5."},
        {7.6, "0", "8"},
        {-0.2, "0", "0"},          // no sign on a value that rounds to zero
        {-0.0004, "0.00", "0.00"},
        {2.5, "0.0#", "2.5"},
        {2.456, "0.0#", "2.46"},
        {2.5, "#####0.0###", "2.5"},
        {12.3456, "#0.0#", "12.35"},
        {7, "00#", "007"},
        {0.00012345, "Scientific", "1.23E-04"},
        {0.05, "0.00E-00", "5.00E-02"},
        {12345, "0.00E-00", "1.23E04"},   // "-": a sign only when negative
        {12345, "0.00E+00", "1.23E+04"},
        {9.996, "0.00E+00", "1.00E+01"},  // rounding carries into the exponent
        {-1500, "0.00E+0", "-1.50E+3"},
        {0, "0.000E+00", "0.000E+00"},
        {123456, "0.0E-00", "1.2E05"},
        {1.5, "Fixed", "1.50"},
        {5, " #0", " 5"},                 // literal text before the places
        {-5, " #0", "- 5"},
        {12, "#0 psia", "12 psia"},
        {0.878731, "0", "1"},                // the first digit rounds the whole part up
        {-0.878731, "0", "-1"},
        {0.96, "0.0", "1.0"},
        {0.0005, "0.000", "0.001"},          // the digit after the last place decides
        {0.00049999, "0.000", "0.000"},
        {1e-300, "0.00", "0.00"},            // far below the last place: zeros
        {5e-324, "0.000000", "0.000000"},
        {5, "0,000", "0,005"},               // shown zeros are grouped with the digits
        {1234, "0,000,000", "0,001,234"},
        {999.9996, "#,##0.000", "1,000.000"},  // a carry adds a group
        {-999999.5, "#,##0", "-1,000,000"},
        {99.96, "00.0E+0", "10.0E+1"},       // two whole digits; the carry moves the exponent
        {0, "00.00E+00", "00.00E+00"},
        {123.456, "#0.0E+000", "12.3E+001"},
        {-0.000123, "##0.0##E+0", "-123.0E-6"},
    };
    for (const Case& c : cases) {
        {
            platform::ScopedLocale locale({'.', ','});
            EXPECT_EQ(formatWithMask(c.value, c.mask), c.expected) << c.value << " " << c.mask;
        }
        platform::ScopedLocale locale({',', '.'});
        EXPECT_EQ(formatWithMask(c.value, c.mask), inCommaLocale(c.expected)) << c.value << " " << c.mask;
    }
}

TEST(Format, EmptyMaskGivesTheGeneralText) {
    platform::ScopedLocale locale({',', '.'});
    EXPECT_EQ(formatWithMask(0.25, ""), "0,25");
    EXPECT_EQ(formatWithMask(0.1 * 3, ""), "0,3");  // 15 digits hide the binary error
    EXPECT_EQ(formatWithMask(-12, ""), "-12");
    EXPECT_EQ(formatWithMask(1e20, ""), "1E+20");
    EXPECT_EQ(formatWithMask(0, ""), "0");
}

TEST(Format, NonNumbersAreNamed) {
    EXPECT_EQ(formatWithMask(std::numeric_limits<double>::quiet_NaN(), "0"), "NaN");
    EXPECT_EQ(formatWithMask(std::numeric_limits<double>::infinity(), "#,##0"), "Inf");
    EXPECT_EQ(formatWithMask(-std::numeric_limits<double>::infinity(), "0.00E+00"), "-Inf");
}

TEST(Format, HugeValuesKeepEveryWholeDigit) {
    platform::ScopedLocale locale({'.', ','});
    EXPECT_EQ(formatWithMask(1e300, "0").size(), 301u);
    EXPECT_EQ(formatWithMask(1e300, "0.00E+00"), "1.00E+300");
    EXPECT_EQ(formatWithMask(5e-324, "0.00E+00"), "4.94E-324");
}

// The masks take a value's 15 significant digits as printf's "%.14E" writes them: correctly rounded from the exact
// binary value, halves to even. Over values of every magnitude and the exact halves at the 15th digit, a mask of 15
// significant digits writes exactly what printf writes.
TEST(Format, FifteenDigitsAreThoseOfPrintf) {
    platform::ScopedLocale locale({'.', ','});
    const auto printfText = [](double v) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.14E", v);
        return std::string(buffer);
    };
    std::vector<double> values = {1000000000000000.5, 1000000000000001.5, 1000000000000002.5, 2.5, 0.125,
                                  123456789012345.25, 999999999999999.5, 5e-324, 1.7976931348623157e308, 0.1, 1.0 / 3.0};
    std::mt19937_64 bits(20261214);
    while (values.size() < 100000) {
        double v = 0;
        const uint64_t b = bits();
        std::memcpy(&v, &b, sizeof v);
        if (std::isfinite(v) && v != 0.0) values.push_back(v);
    }
    for (double v : values) ASSERT_EQ(formatWithMask(v, "0.00000000000000E+00"), printfText(v)) << v;
}

}  // namespace
