// The general text of a number, as printf's "%G" writes it, without printf.
#pragma once

#include <string>

namespace platform {

// The text printf's "%.<digits>G" writes for a finite value (at most `digits` significant digits, no trailing
// zeros, the exponent form "1.5E-05" below 1e-4 and from 10^digits up), with `decimal` as the decimal separator.
std::string generalNumberText(double value, int digits, char decimal);

}  // namespace platform
