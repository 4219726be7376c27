// Tests of a number's general text: the texts printf's "%G" writes, with the decimal separator asked for.
#include "platform/GeneralNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using platform::generalNumberText;

TEST(GeneralNumberText, FormsOfPrintfsGeneralText) {
    struct Case {
        double value;
        int digits;
        char decimal;
        const char* expected;
    };
    const Case cases[] = {
        {2.5, 15, '.', "2.5"},
        {0.25, 15, ',', "0,25"},
        {100, 15, '.', "100"},                    // no point without a fraction
        {0.1 * 3, 15, '.', "0.3"},                // 15 digits hide the binary error
        {-1e30, 15, '.', "-1E+30"},
        {1.5e-5, 15, ',', "1,5E-05"},             // below 1e-4 the exponent form, two exponent digits at least
        {0.0001, 15, '.', "0.0001"},
        {123456789012345, 15, '.', "123456789012345"},
        {1234567890123456, 15, '.', "1.23456789012346E+15"},  // from 10^15 up the exponent form
        {999999999999999.5, 15, '.', "1E+15"},    // rounding carries into the exponent form
        {5e-324, 15, '.', "4.94065645841247E-324"},
        {1.7976931348623157e308, 15, '.', "1.79769313486232E+308"},
        {static_cast<double>(0.1f), 7, '.', "0.1"},
        {static_cast<double>(16777217.0f), 7, '.', "1.677722E+07"},
        {2.675, 3, '.', "2.67"},                  // the binary value is below the half: printf rounds down
    };
    for (const Case& c : cases) EXPECT_EQ(generalNumberText(c.value, c.digits, c.decimal), c.expected) << c.value;
}

// Over values of every size, bit patterns and scaled integers, the text is printf's to the character.
// Values of every size: random bit patterns and scaled 53-bit integers, alternately.
std::vector<double> valuesOfEveryMagnitude(uint64_t seed) {
    std::mt19937_64 bits(seed);
    std::vector<double> values;
    for (int n = 0; n < 200000; ++n) {
        const uint64_t b = bits();
        double value = 0;
        if (n % 2 == 0) std::memcpy(&value, &b, sizeof value);
        else value = std::ldexp(static_cast<double>(b >> 11), static_cast<int>(b % 120) - 90);
        values.push_back(value);
    }
    return values;
}

TEST(GeneralNumberText, SameAsPrintfOverEveryMagnitude) {
    for (const double value : valuesOfEveryMagnitude(20261219)) {
        if (!std::isfinite(value) || value == 0.0) continue;
        for (const int digits : {15, 7, 1, 17}) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%.*G", digits, value);
            ASSERT_EQ(generalNumberText(value, digits, '.'), expected) << digits;
        }
    }
}

// Values whose 15-digit rounding is a tie or next to one, and decimals of few digits whose binary value lies just
// either side of a half: printf rounds the exact binary value to nearest, ties to even.
std::vector<double> valuesAtHalves() {
    std::vector<double> values;
    std::mt19937_64 bits(20261231);
    for (int n = 0; n < 20000; ++n) {
        const uint64_t b = bits();
        // 16-digit integers (exact below 2^53) end in a 5 half the time: a tie at the 15th digit.
        const double integer = static_cast<double>(1000000000000000 + b % 8000000000000000);
        values.push_back(integer);
        values.push_back(std::nextafter(integer, 0.0));
        // x.5 with 15 digits before it: a tie at the point.
        values.push_back(static_cast<double>(100000000000000 + b % 900000000000000) + 0.5);
        // A few decimals scaled through the decades, as a table's values are.
        const double decimal = static_cast<double>(b % 100000) / 1000.0 * std::pow(10.0, static_cast<int>(b % 30) - 15);
        values.push_back(decimal);
        values.push_back(std::nextafter(decimal, 1e300));
    }
    for (double v : {1.0, 10.0, 1e14, 1e15, 999999999999999.5, 99999999999999.95, 0.1, 1e-5, 9.999999999999995})
        values.push_back(v);
    return values;
}

TEST(GeneralNumberText, SameAsPrintfAtHalves) {
    for (const double value : valuesAtHalves()) {
        if (value == 0.0) continue;
        for (const double signedValue : {value, -value}) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%.15G", signedValue);
            ASSERT_EQ(generalNumberText(signedValue, 15, '.'), expected) << signedValue;
        }
    }
}

// The digits and exponent of printf's "%.14e", over every magnitude and at the halves.
TEST(GeneralNumberText, SignificantDigitsAsPrintfsExponentForm) {
    std::vector<double> values = valuesAtHalves();
    for (const double value : valuesOfEveryMagnitude(20261230)) values.push_back(std::fabs(value));
    for (const double value : values) {
        if (!std::isfinite(value) || value == 0.0) continue;
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.14e", value);
        const platform::SignificantDigits15 digits = platform::significantDigits15(value);
        char made[64];
        std::snprintf(made, sizeof made, "%c.%se%+03d", static_cast<char>('0' + digits.Digits / 100000000000000),
                      std::to_string(digits.Digits % 100000000000000 + 100000000000000).substr(1).c_str(),
                      digits.Exponent);
        ASSERT_STREQ(made, printed) << value;
    }
}

}  // namespace
