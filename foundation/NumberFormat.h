// Number display formatting: significant digits and column alignment for output tables, number masks,
// display format choosers, rounding, trailing-zero trimming and clock-style times.
#pragma once

#include "platform/Format.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace CommonNumbers {

// The output control's number settings that the table formatter reads. Defaults are the built-in output
// preferences.
struct OutputFormatSettings {
    int16_t Digits = 4;
    int16_t UseExponential = 0;   // 1: always the exponent form
    int16_t ColumnAlignment = 0;  // 1: each value by itself; 2: aligned, else by itself; 3: aligned, else exponent
    int16_t MagnitudeLimit = 6;   // the most decades a column may span for alignment
};
// The settings in force: the built-in ones outside an output build.
OutputFormatSettings& OutputFormat();

// Puts a model's output settings in force while its output is built; the settings before come back at its end.
// A column's range taken meanwhile keeps them, so a table whose cells are written later writes them the same.
class OutputFormatInForce {
public:
    explicit OutputFormatInForce(const OutputFormatSettings& settings) : previous_(OutputFormat()) {
        OutputFormat() = settings;
    }
    ~OutputFormatInForce() { OutputFormat() = previous_; }
    OutputFormatInForce(const OutputFormatInForce&) = delete;
    OutputFormatInForce& operator=(const OutputFormatInForce&) = delete;

private:
    OutputFormatSettings previous_;
};

// Number masks are a platform service, shared with the graph's axis labels.
using platform::formatWithMask;

// The decimal exponent E(x) of the table formatter: floor(ln(|x| * 1.00001) / 2.302585).
int32_t decimalExponent(double value);

std::string FormatNumberSignificant(double value, double largest, double smallest, int16_t digits);
std::string FormatSignificantDigits(const std::string& numberText, int16_t digits, int16_t exponentFlag);
double RoundToSignificant(double value, int16_t mode, int16_t digits);
int32_t RoundToLong(double value, bool nearest);

}  // namespace CommonNumbers

namespace CommonStrings {

std::string GetNumberFormatForValue(float value, bool trim);
std::string GetNumberFormatMask(int16_t decimals);
std::string FormatValueWithDigits(float value, int16_t power, int16_t decimals, const std::string& mask);
// Removes needless trailing decimal zeros (and, with the flag, a decimal separator left at the end) from
// the text itself and returns it. Zeros of an exponent are never touched: "1.00E+10" gives "1E+10".
std::string TrimTrailingZeros(std::string& numberText, bool removeSeparator);
std::string PadNumberText(int16_t value, int16_t width, int16_t referenceValue);

}  // namespace CommonStrings

namespace COMMON {

std::string FormatElapsedTime(double seconds);
std::string GetDurationFormat(int16_t precisionCode);
// largestTime 0 or below: no reference time.
std::string FormatTimeValue(double seconds, bool showDays, bool showYears, int16_t decimals, double largestTime = 0);

}  // namespace COMMON
