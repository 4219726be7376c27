// A column's magnitude range as the significant-digit formatter aligns it, found once for the column.
#pragma once

#include "foundation/NumberFormat.h"

#include "platform/Format.h"

#include <cstdint>
#include <optional>
#include <string>

namespace CommonNumbers {

// The decades of a column's largest and smallest magnitudes, as FormatNumberSignificant aligns the column by
// them: found once for a column whose cells are formatted one at a time. It keeps the output settings in force
// when it was found: the output's tables write their cells after the build that chose the settings.
struct SignificantRange {
    int32_t LargestDecade = 1;
    int32_t SmallestDecade = 0;
    OutputFormatSettings Format;
};
SignificantRange SignificantRangeOf(double largest, double smallest);
// FormatNumberSignificant(value, largest, smallest, digits) with the range of that largest and smallest.
std::string FormatNumberSignificant(double value, const SignificantRange& range, int16_t digits);

// FormatNumberSignificant over one column's values: where the column's decades alone decide the mask (every
// alignment but each value by itself), the mask is made and read once for the column.
class SignificantColumnFormat {
public:
    SignificantColumnFormat(const SignificantRange& range, int16_t digits);
    std::string format(double value) const;

private:
    SignificantRange range_;
    int16_t digits_;
    std::optional<platform::NumberMask> columnMask_;
};

}  // namespace CommonNumbers
