// A column's magnitude range as the significant-digit formatter aligns it, found once for the column.
#pragma once

#include <cstdint>
#include <string>

namespace CommonNumbers {

// The decades of a column's largest and smallest magnitudes, as FormatNumberSignificant aligns the column by
// them: found once for a column whose cells are formatted one at a time.
struct SignificantRange {
    int32_t LargestDecade = 1;
    int32_t SmallestDecade = 0;
};
SignificantRange SignificantRangeOf(double largest, double smallest);
// FormatNumberSignificant(value, largest, smallest, digits) with the range of that largest and smallest.
std::string FormatNumberSignificant(double value, const SignificantRange& range, int16_t digits);

}  // namespace CommonNumbers
