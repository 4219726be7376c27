// Tests of a number's general text: the texts printf's "%G" writes, with the decimal separator asked for.
#include "platform/GeneralNumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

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
TEST(GeneralNumberText, SameAsPrintfOverEveryMagnitude) {
    std::mt19937_64 bits(20261219);
    for (int n = 0; n < 200000; ++n) {
        const uint64_t b = bits();
        double value = 0;
        if (n % 2 == 0) std::memcpy(&value, &b, sizeof value);
        else value = std::ldexp(static_cast<double>(b >> 11), static_cast<int>(b % 120) - 90);
        if (!std::isfinite(value) || value == 0.0) continue;
        for (const int digits : {15, 7, 1, 17}) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%.*G", digits, value);
            ASSERT_EQ(generalNumberText(value, digits, '.'), expected) << digits;
        }
    }
}

}  // namespace
