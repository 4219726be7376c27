// Number display formatting.
#include "foundation/NumberFormat.h"
#include "foundation/MagnitudeRange.h"
#include "foundation/SignificantRange.h"

#include "foundation/NumberText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace CommonNumbers {

namespace {

double powerOfTen(int exponent) { return std::pow(10.0, exponent); }

// Close enough to a whole number that the binary form's error must not move it to the next one.
bool isWhole(double s) { return std::fabs(s - std::round(s)) <= 1e-9 * std::max(1.0, std::fabs(s)); }

}  // namespace

OutputFormatSettings& OutputFormat() {
    static OutputFormatSettings settings;
    return settings;
}

int32_t decimalExponent(double value) {
    if (value == 0.0 || !std::isfinite(value)) return 0;
    // The nudge must not carry the largest values past the range into an infinite logarithm.
    const double nudged = std::min(std::fabs(value) * 1.00001, std::numeric_limits<double>::max());
    return static_cast<int32_t>(std::floor(std::log(nudged) / 2.302585));
}

std::string FormatNumberSignificant(double value, double largest, double smallest, int16_t digits) {
    return FormatNumberSignificant(value, SignificantRangeOf(largest, smallest), digits);
}

std::string FormatSignificantDigits(const std::string& numberText, int16_t digits, int16_t exponentFlag) {
    const int n = std::max<int>(digits, 1);
    std::string text = numberText;
    std::string result;
    // Rounding can lengthen a result by one digit (9.9996 -> 10.000); a second pass settles it.
    for (int pass = 0; pass < 4; ++pass) {
        const double c = leadingNumber(NumberToFileText(text));
        const double magnitude = std::fabs(c);
        std::string mask;
        if (exponentFlag == 1 || magnitude >= powerOfTen(n) || magnitude < 0.1) {
            mask = "0." + std::string(static_cast<std::size_t>(n - 1), '0') + "E+0";
        } else if (magnitude >= 1.0) {
            int i = 1;
            while (i < n && powerOfTen(n - i) > magnitude) ++i;
            mask = std::string(static_cast<std::size_t>(n - i + 1), '0') + "." + std::string(static_cast<std::size_t>(i - 1), '0');
        } else {
            mask = "0." + std::string(static_cast<std::size_t>(n), '0');
        }
        if (mask.back() == '.') mask.pop_back();
        result = formatWithMask(c, mask);

        const std::string mantissa = result.substr(0, result.find_first_of("Ee"));
        std::size_t allowed = static_cast<std::size_t>(n);
        if (c < 0.0) ++allowed;
        const auto point = mantissa.find(GetDecimalSeparator());
        if (point != std::string::npos && point < static_cast<std::size_t>(n) + 1) ++allowed;
        if (magnitude < 1.0) ++allowed;
        if (mantissa.size() <= allowed) break;
        text = result;
    }
    return result;
}

double RoundToSignificant(double value, int16_t mode, int16_t digits) {
    if (!(value > 0.0) || !std::isfinite(value)) return value;
    const double p = powerOfTen(static_cast<int>(std::floor(std::log10(value))));
    const double scale = powerOfTen(digits - 1);
    const double s = value / p * scale;
    double whole;
    if (mode == 1) whole = isWhole(s) ? std::round(s) : std::ceil(s);
    else whole = s - std::floor(s) >= 0.5 - 1e-9 ? std::floor(s) + 1.0 : (isWhole(s) ? std::round(s) : std::floor(s));
    return whole * p / scale;
}

int32_t RoundToLong(double value, bool nearest) {
    if (value == 0.0 || std::isnan(value)) return 0;
    double shifted = value;
    if (!nearest) shifted = value > 0.0 ? value - 0.499999 : value + 0.499999;
    const double rounded = std::nearbyint(shifted);  // halves to even in the default rounding mode
    if (rounded >= 2147483647.0) return 2147483647;
    if (rounded <= -2147483646.0) return -2147483646;
    return static_cast<int32_t>(rounded);
}

void GetMagnitudeRange(const std::vector<double>& values, double& largest, double& smallest) {
    constexpr double kSetThreshold = -0.15e30;
    largest = 0.0;
    smallest = 1e30;
    for (double v : values) {
        if (!(v > kSetThreshold)) continue;
        largest = std::max(largest, std::fabs(v));
        if (v != 0.0) smallest = std::min(smallest, std::fabs(v));
    }
}

}  // namespace CommonNumbers

namespace CommonStrings {

std::string GetNumberFormatForValue(float value, bool trim) {
    const double v = CommonNumbers::ParseDouble(CommonNumbers::textOfSingle(value));
    const char* mask = v >= 10.0 ? "Standard" : (v == 0.0 ? "#####0.0###" : (v < 0.001 ? "Scientific" : "#####0.0#####"));
    std::string text = CommonNumbers::formatWithMask(v, mask);
    if (trim) TrimTrailingZeros(text, true);
    return text;
}

std::string GetNumberFormatMask(int16_t decimals) {
    return decimals > 0 ? "#,##0." + std::string(static_cast<std::size_t>(decimals), '0') : std::string("#,##0");
}

std::string FormatValueWithDigits(float value, int16_t power, int16_t decimals, const std::string& mask) {
    double v = value;
    if (power != 0) v /= std::pow(10.0, power);
    return CommonNumbers::formatWithMask(v, decimals == -1 ? mask : GetNumberFormatMask(decimals));
}

std::string TrimTrailingZeros(std::string& numberText, bool removeSeparator) {
    const char separator = CommonNumbers::GetDecimalSeparator();
    if (numberText == "0" || numberText.find(separator) == std::string::npos) return numberText;
    // Only the mantissa is trimmed: the digits of an exponent are never needless.
    const auto exponentAt = numberText.find_first_of("Ee");
    std::string mantissa = numberText.substr(0, exponentAt);
    const std::string exponent = exponentAt == std::string::npos ? std::string() : numberText.substr(exponentAt);
    if (mantissa.find(separator) != std::string::npos) {
        while (!mantissa.empty() && mantissa.back() == '0') mantissa.pop_back();
        if (removeSeparator && !mantissa.empty() && mantissa.back() == separator) mantissa.pop_back();
    }
    numberText = mantissa + exponent;
    return numberText;
}

std::string PadNumberText(int16_t value, int16_t width, int16_t referenceValue) {
    const std::string text = std::to_string(value);
    const std::size_t field = referenceValue != 0 ? std::to_string(referenceValue).size()
                                                  : static_cast<std::size_t>(std::max<int16_t>(width, 0));
    if (text.size() >= field) return text;
    return std::string(field - text.size(), ' ') + text;
}

}  // namespace CommonStrings

namespace COMMON {

namespace {

std::string masked(double value, const char* mask) { return CommonNumbers::formatWithMask(value, mask); }

}  // namespace

std::string FormatElapsedTime(double seconds) {
    double s = seconds;
    std::string text;
    const double days = std::floor(s / 86400.0);
    if (days > 0) {
        text = masked(days, "0") + ":";
        s -= days * 86400.0;
    }
    const double hours = std::floor(s / 3600.0);
    if (days + hours > 0) text += masked(hours, days == 0 ? "##" : "00") + ":";
    const double minutes = std::floor((s - 3600.0 * hours) / 60.0);
    const double rest = s - 3600.0 * hours - 60.0 * minutes;
    if (days + hours + minutes > 0) text += masked(minutes, days + hours == 0 ? "##" : "00") + ":";
    // A run shorter than a second reads "0.16", never ".16".
    text += masked(rest, days + hours + minutes == 0 ? "#0.00" : "00.00");
    return text;
}

std::string GetDurationFormat(int16_t precisionCode) {
    switch (precisionCode) {
    case 3: return "y d hh:mm:ss";
    case 2: return "d hh:mm:ss";
    case 1: return "hh:mm:ss";
    default: return {};
    }
}

std::string FormatTimeValue(double seconds, bool showDays, bool showYears, int16_t decimals, double largestTime) {
    constexpr double kYear = 31536000.0;
    const bool years = showYears && showDays;
    const bool withReference = largestTime > 0;
    double refYears = 0, refDays = 0, refHours = 0, refMinutes = 0, refSeconds = 0;
    if (withReference) {
        double t = largestTime;
        if (years) {
            refYears = std::floor(t / kYear);
            t -= refYears * kYear;
        }
        if (showDays) {
            refDays = std::floor(t / 86400.0);
            t -= refDays * 86400.0;
        }
        refHours = std::floor(t / 3600.0);
        t -= refHours * 3600.0;
        refMinutes = std::floor(t / 60.0);
        refSeconds = std::round(t - refMinutes * 60.0);
    }

    double v = seconds;
    std::string text;
    double y = 0, d = 0;
    if (years && v >= kYear) {
        y = std::floor(v / kYear);
        text = masked(y, "0") + "y ";
        v -= y * kYear;
    } else if (refYears > 0) {
        text = "0y ";
    }
    if (showDays && v >= 86400.0) {
        d = std::floor(v / 86400.0);
        text += masked(d, "##0") + "d ";
        v -= d * 86400.0;
    } else if (refDays > 0) {
        text += "0d ";
    }
    const double h = std::floor(v / 3600.0);
    v -= h * 3600.0;
    if (withReference) {
        if (showDays) text += masked(h, "00") + ":";
        else if (refHours > 0) text += masked(h, "0") + ":";
    } else if (y > 0 || d > 0 || h > 0) {
        text += masked(h, showDays ? "00" : "0") + ":";
    }
    const double m = std::floor(v / 60.0);
    v -= m * 60.0;
    // A whole year or day with nothing below it still shows its minutes and seconds.
    const bool largerParts = y > 0 || d > 0 || h > 0;
    if (withReference) {
        if (refHours > 0 || showDays) text += masked(m, "00") + ":";
        else if (refMinutes > 0) text += masked(m, "0") + ":";
    } else if (largerParts || m > 0) {
        text += masked(m, largerParts || showDays ? "00" : "##") + ":";
    }

    const int places = std::abs(decimals);
    std::string decimalPart;
    if (places > 0) decimalPart = "." + std::string(static_cast<std::size_t>(places), places < 2 ? '#' : '0');
    bool showSeconds = true;
    const char* secondsMask = "";
    if (withReference) {
        if (refMinutes > 0 || refHours > 0 || showDays) secondsMask = "00";
        else if (refSeconds == 0) showSeconds = false;
        else secondsMask = "#0";
    } else {
        secondsMask = (largerParts || m > 0) ? "00" : "##";
    }
    if (showSeconds) text += CommonNumbers::formatWithMask(v, secondsMask + decimalPart);
    if (decimals <= 0) CommonStrings::TrimTrailingZeros(text, true);
    return text;
}

}  // namespace COMMON
