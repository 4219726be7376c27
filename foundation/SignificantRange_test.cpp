// Tests of a column's significant range: its cells read as the per-value formatter writes them.
#include "foundation/SignificantRange.h"

#include "foundation/NumberFormat.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using CommonNumbers::OutputFormatSettings;

TEST(SignificantRange, DecadesOfTheLargestAndSmallest) {
    const CommonNumbers::SignificantRange column = CommonNumbers::SignificantRangeOf(1234, 0.5);
    EXPECT_EQ(column.LargestDecade, 3);
    EXPECT_EQ(column.SmallestDecade, -1);
    const CommonNumbers::SignificantRange zeros = CommonNumbers::SignificantRangeOf(0, 0);  // a column of zeros
    EXPECT_EQ(zeros.LargestDecade, 1);
    EXPECT_EQ(zeros.SmallestDecade, 0);
    const CommonNumbers::SignificantRange noSmallest = CommonNumbers::SignificantRangeOf(25, 0);
    EXPECT_EQ(noSmallest.LargestDecade, 1);
    EXPECT_EQ(noSmallest.SmallestDecade, 1);
}

// A column formatted through its range found once writes, under every alignment setting, the texts each cell
// gets from its largest and smallest; the hand-checked texts pin both.
TEST(SignificantRange, ColumnCellsAsFormattedOneByOne) {
    platform::ScopedLocale locale({'.', ','});
    struct Case {
        OutputFormatSettings settings;
        double value;
        int16_t digits;
        const char* expected;
    };
    const Case cases[] = {
        {{4, 0, 0, 6}, 12.5, 4, "12.5000"},     // aligned on the column's decades: 3 down to -1
        {{4, 0, 2, 6}, 1234, 4, "1,234.0000"},
        {{4, 0, 2, 3}, 1234, 4, "1,234"},       // the column spans too many decades: each by itself
        {{4, 0, 3, 3}, 0.5, 4, "5.000E-01"},    // ... or all in exponent form
        {{3, 1, 0, 6}, 1500, 3, "1.50E+03"},
        {{4, 0, 1, 6}, -0.0625, -1, "-0.06250"},
    };
    const double largest = 1234, smallest = 0.5;
    for (const Case& c : cases) {
        const CommonNumbers::OutputFormatInForce format(c.settings);
        const CommonNumbers::SignificantRange column = CommonNumbers::SignificantRangeOf(largest, smallest);
        EXPECT_EQ(CommonNumbers::FormatNumberSignificant(c.value, column, c.digits), c.expected) << c.value;
        for (const double v : {c.value, 0.0, 1e-7, -987654.321, 3.0, 0.000999}) {
            for (const int16_t digits : {int16_t{-1}, int16_t{2}, int16_t{6}})
                EXPECT_EQ(CommonNumbers::FormatNumberSignificant(v, column, digits),
                          CommonNumbers::FormatNumberSignificant(v, largest, smallest, digits))
                    << v << " " << digits;
        }
    }
}

}  // namespace
