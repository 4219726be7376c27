// Tests of a column's significant range: its cells read as the per-value formatter writes them.
#include "foundation/SignificantRange.h"

#include "foundation/NumberFormat.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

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

// A column formatted with its mask made once writes what each cell formatted by itself writes, under every
// alignment (the ones that take each value by itself included) and for markers of no number.
TEST(SignificantRange, ColumnFormatAsEachCellAlone) {
    platform::ScopedLocale locale({'.', ','});
    const OutputFormatSettings settings[] = {{4, 0, 0, 6}, {4, 0, 1, 6}, {4, 0, 2, 3}, {4, 0, 2, 9},
                                             {4, 0, 3, 3}, {3, 1, 0, 6}, {6, 0, 0, 6}};
    const double columns[][2] = {{1234, 0.5}, {0, 0}, {25, 0}, {9.9996, 9.9996}, {1e9, 1e-4}, {0.00123, 0.00012}};
    const double values[] = {12.5, 0.0, -0.0625, 1e-7, -987654.321, 3.0, 0.000999, 9.9996, 999.95, 1e12, 2.675,
                             std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (const OutputFormatSettings& s : settings) {
        const CommonNumbers::OutputFormatInForce format(s);
        for (const auto& column : columns) {
            const CommonNumbers::SignificantRange range = CommonNumbers::SignificantRangeOf(column[0], column[1]);
            for (const int16_t digits : {int16_t{-1}, int16_t{1}, int16_t{4}, int16_t{7}}) {
                const CommonNumbers::SignificantColumnFormat columnFormat(range, digits);
                for (const double v : values)
                    EXPECT_EQ(columnFormat.format(v), CommonNumbers::FormatNumberSignificant(v, range, digits))
                        << v << " alignment " << s.ColumnAlignment << " digits " << digits;
            }
        }
    }
}

}  // namespace
