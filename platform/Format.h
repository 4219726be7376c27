// Number masks: the text of a value by a mask such as "#,##0.00", "0.000E+00" or " #0", in the locale's separators.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Applies a number mask with the locale's separators:
//   "0" a digit always shown, "#" a digit shown when needed, "." the decimal separator, "," between
//   digit places of the whole part groups thousands, "E+00"/"E-00" (or "e") an exponent with its sign
//   always / only when negative and at least as many digits as zeros;
//   "Standard", "Scientific" and "Fixed" by name; other characters before the first or after the last
//   place of the mask are copied as they stand (" #0" gives " 5").
// Halves round away from zero on the value's 15-digit decimal form (2.675 with "0.00" gives 2.68).
// An empty mask gives the general text of the value (15 significant digits); NaN and infinities give
// "NaN", "Inf" and "-Inf".
std::string formatWithMask(double value, std::string_view mask);

// What a number mask's digit places ask for.
struct NumberPattern {
    int minimumIntegerDigits = 0;
    int integerPlaces = 0;
    bool grouping = false;
    bool hasPoint = false;
    int minimumDecimals = 0;
    int decimals = 0;
};

// A mask read once for many values (a table column's cells), each formatted as formatWithMask formats it.
class NumberMask {
public:
    explicit NumberMask(std::string_view mask);
    std::string format(double value) const;

private:
    enum class Form { General, Literal, Fixed, Exponent };
    Form form_ = Form::General;
    std::string prefix_, suffix_;  // a literal mask's text is its prefix
    NumberPattern pattern_;        // an exponent form's of its mantissa
    char letter_ = 'E';
    bool alwaysSign_ = false;
    int exponentDigits_ = 0;
};

}  // namespace platform
