// The general text of a number, as printf's "%G" writes it, without printf.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// The text printf's "%.<digits>G" writes for a finite value (at most `digits` significant digits, no trailing
// zeros, the exponent form "1.5E-05" below 1e-4 and from 10^digits up), with `decimal` as the decimal separator.
std::string generalNumberText(double value, int digits, char decimal);

// The 15 significant digits printf's "%.14e" writes for a positive finite value, as one integer from 10^14 to
// 10^15 - 1, and the decimal exponent of the first of them: the value's exact binary value rounded to nearest,
// ties to even.
struct SignificantDigits15 {
    uint64_t Digits = 0;
    int Exponent = 0;
};
SignificantDigits15 significantDigits15(double magnitude);

}  // namespace platform
