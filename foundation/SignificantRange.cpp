// A column's magnitude range as the significant-digit formatter aligns it, and a value's text within it.
#include "foundation/SignificantRange.h"

#include "foundation/NumberFormat.h"
#include "platform/Format.h"

#include <algorithm>
#include <cmath>

namespace CommonNumbers {

SignificantRange SignificantRangeOf(double largest, double smallest) {
    SignificantRange range;
    range.Format = OutputFormat();
    range.LargestDecade = largest == 0.0 ? 1 : decimalExponent(largest);
    range.SmallestDecade = smallest == 0.0 ? range.LargestDecade : decimalExponent(smallest);
    if (largest == 0.0 && smallest == 0.0) range.SmallestDecade = range.LargestDecade - 1;
    return range;
}

namespace {

// The mask of a value within the range; `byItself` false where the mask does not depend on the value (the
// column's decades alone decide it), in which case `value` is not read.
std::string significantMask(double value, const SignificantRange& range, int16_t digits, bool& byItselfUsed) {
    const OutputFormatSettings& settings = range.Format;
    int32_t d = digits < 0 ? settings.Digits : digits;
    bool exponentForm = settings.UseExponential == 1;
    int32_t n = 0, g = 0, h = d;
    byItselfUsed = false;
    const auto byItself = [&] {
        byItselfUsed = true;
        n = value == 0.0 ? 0 : decimalExponent(value);
        g = 0;
        h = d;
    };
    if (settings.ColumnAlignment == 1) {
        byItself();
    } else {
        n = range.LargestDecade;
        g = range.SmallestDecade;
        h = d + n - g;
        if (settings.ColumnAlignment > 1 && settings.MagnitudeLimit < n - g) {
            if (settings.ColumnAlignment == 2) {
                byItself();
            } else {
                h = d;
                exponentForm = true;
            }
        }
    }
    d = std::max(d - 1, 0);

    // The mask is made in place (short, it stays within the text's own room): a table cell's text is made many
    // thousand times over a large model.
    std::string mask;
    const auto exponentMask = [&] {
        mask = "0.";
        mask.append(static_cast<std::size_t>(d), '0');
        mask += "E+00";
    };
    if (exponentForm || n < -2) {
        exponentMask();
    } else if (n - g < 8) {
        if (n < 0) {
            mask = "0.";
            mask.append(static_cast<std::size_t>(std::max(h - n - 1, 0)), '0');
        } else if (n < 9) {
            for (int32_t i = 1; i <= n; ++i) {
                mask += '#';
                if ((n - i + 1) % 3 == 0) mask += ',';
            }
            mask += '0';
            if (n < h) {
                mask += '.';
                mask.append(static_cast<std::size_t>(std::max(h - n - 1, 0)), '0');
            }
        } else {
            exponentMask();
        }
    } else {
        exponentMask();
    }
    if (!mask.empty() && mask.back() == '.') mask.pop_back();
    return mask;
}

}  // namespace

std::string FormatNumberSignificant(double value, const SignificantRange& range, int16_t digits) {
    if (!std::isfinite(value)) return formatWithMask(value, "0");
    bool byItself = false;
    return formatWithMask(value, significantMask(value, range, digits, byItself));
}

SignificantColumnFormat::SignificantColumnFormat(const SignificantRange& range, int16_t digits)
    : range_(range), digits_(digits) {
    bool byItself = false;
    const std::string mask = significantMask(0.0, range, digits, byItself);
    if (!byItself) columnMask_.emplace(mask);
}

std::string SignificantColumnFormat::format(double value) const {
    if (!columnMask_ || !std::isfinite(value)) return FormatNumberSignificant(value, range_, digits_);
    return columnMask_->format(value);
}

}  // namespace CommonNumbers
