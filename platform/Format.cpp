// Formatting of numbers by masks.
#include "platform/Format.h"

#include "platform/Locale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

bool isDigitPlace(char c) { return c == '0' || c == '#'; }

// The value's 15 significant digits in the exponent form "d.dddddddddddddde+XX", as printf's "%.14e" writes them
// (to_chars rounds the exact binary value to nearest, ties to even, as printf does, without printf's format
// parsing and locale): the number formats of a large model's output text spent most of their time there.
// Returns the position of the 'e' in buffer.
const char* scientific15(double magnitude, char (&buffer)[64]) {
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific, 14);
    if (error != std::errc()) {
        std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
        return std::strchr(buffer, 'e');
    }
    *end = '\0';
    return std::strchr(buffer, 'e');
}

// The value's digits rounded half away from zero at `decimals` places after the point, taken from its
// 15-significant-digit decimal form. With `fixedIntegerDigits` the point stands after that many digits
// (an exponent's mantissa), else where the value has it.
struct RoundedDigits {
    std::string integerDigits;   // without leading zeros; empty for 0
    std::string fractionDigits;  // exactly `decimals` digits
};

RoundedDigits roundedDigits(double magnitude, int decimals, int& pointPosition, int fixedIntegerDigits = -1) {
    std::string digits;
    int exponent = 0;
    if (magnitude != 0.0) {
        char buffer[64];
        const char* e = scientific15(magnitude, buffer);
        for (const char* c = buffer; c < e; ++c)
            if (*c >= '0' && *c <= '9') digits += *c;
        exponent = std::atoi(e + 1);
    } else {
        digits = "0";
    }
    pointPosition = fixedIntegerDigits >= 0 ? fixedIntegerDigits : exponent + 1;
    int point = pointPosition;
    if (point < 1) {
        digits.insert(0, static_cast<std::size_t>(1 - point), '0');
        point = 1;
    }
    if (point > static_cast<int>(digits.size())) digits.append(static_cast<std::size_t>(point) - digits.size(), '0');
    const std::size_t keep = static_cast<std::size_t>(point + decimals);
    bool roundUp = false;
    if (keep < digits.size()) {
        roundUp = digits[keep] >= '5';
        digits.resize(keep);
    } else {
        digits.append(keep - digits.size(), '0');
    }
    if (roundUp) {
        int i = static_cast<int>(digits.size()) - 1;
        while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') digits[static_cast<std::size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<std::size_t>(i)];
        } else {
            digits.insert(0, 1, '1');
            ++point;
            ++pointPosition;
        }
    }
    RoundedDigits result;
    result.integerDigits = digits.substr(0, static_cast<std::size_t>(point));
    result.fractionDigits = digits.substr(static_cast<std::size_t>(point));
    const auto first = result.integerDigits.find_first_not_of('0');
    result.integerDigits = first == std::string::npos ? std::string() : result.integerDigits.substr(first);
    return result;
}

struct NumberPattern {
    int minimumIntegerDigits = 0;
    int integerPlaces = 0;
    bool grouping = false;
    bool hasPoint = false;
    int minimumDecimals = 0;
    int decimals = 0;
};

NumberPattern patternOf(std::string_view mask) {
    NumberPattern pattern;
    const auto point = mask.find('.');
    const std::string_view integerPart = mask.substr(0, point);
    // Every place from the first "0" on is shown: "00#" writes 7 as "007".
    bool forced = false;
    for (const char c : integerPart) {
        if (!isDigitPlace(c)) continue;
        ++pattern.integerPlaces;
        forced = forced || c == '0';
        if (forced) ++pattern.minimumIntegerDigits;
    }
    const auto firstPlace = integerPart.find_first_of("0#");
    const auto lastPlace = integerPart.find_last_of("0#");
    const auto comma = integerPart.find(',', firstPlace == std::string_view::npos ? 0 : firstPlace);
    pattern.grouping = comma != std::string_view::npos && lastPlace != std::string_view::npos && comma < lastPlace;
    if (point != std::string_view::npos) {
        pattern.hasPoint = true;
        for (const char c : mask.substr(point + 1)) {
            if (c == '0') {
                ++pattern.decimals;
                pattern.minimumDecimals = pattern.decimals;
            } else if (c == '#') {
                ++pattern.decimals;
            }
        }
    }
    return pattern;
}

std::string grouped(const std::string& digits) {
    const char separator = localeSeparators().grouping;
    if (separator == '\0') return digits;
    std::string result;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        result += digits[i];
        const std::size_t right = n - i - 1;
        if (right > 0 && right % 3 == 0) result += separator;
    }
    return result;
}

std::string fractionText(std::string fraction, const NumberPattern& pattern) {
    while (static_cast<int>(fraction.size()) > pattern.minimumDecimals && !fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    return fraction;
}

std::string formatFixed(double value, std::string_view mask) {
    const NumberPattern pattern = patternOf(mask);
    int pointPosition = 0;
    const RoundedDigits digits = roundedDigits(std::fabs(value), pattern.decimals, pointPosition);
    std::string integer = digits.integerDigits;
    if (static_cast<int>(integer.size()) < pattern.minimumIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(pattern.minimumIntegerDigits) - integer.size(), '0');
    if (pattern.grouping) integer = grouped(integer);
    std::string text = integer;
    if (pattern.hasPoint) text += localeSeparators().decimal + fractionText(digits.fractionDigits, pattern);
    const bool zero = digits.integerDigits.empty() && digits.fractionDigits.find_first_not_of('0') == std::string::npos;
    return value < 0.0 && !zero ? "-" + text : text;
}

std::string formatExponent(double value, std::string_view mask, std::size_t exponentAt) {
    const std::string_view mantissaMask = mask.substr(0, exponentAt);
    const char letter = mask[exponentAt];
    const bool alwaysSign = mask[exponentAt + 1] == '+';
    int exponentDigits = 0;
    for (const char c : mask.substr(exponentAt + 2))
        if (c == '0') ++exponentDigits;

    const NumberPattern pattern = patternOf(mantissaMask);
    const int integerDigits = std::max(pattern.integerPlaces, 1);
    const double magnitude = std::fabs(value);
    int exponent = 0;
    std::string integer, fraction;
    if (magnitude != 0.0) {
        char buffer[64];
        exponent = std::atoi(scientific15(magnitude, buffer) + 1) - (integerDigits - 1);
        int pointPosition = 0;
        RoundedDigits digits = roundedDigits(magnitude, pattern.decimals, pointPosition, integerDigits);
        if (pointPosition > integerDigits) {
            // Rounding carried into a new digit (9.996 -> 10.00): one decade up.
            ++exponent;
            digits.fractionDigits.insert(0, 1, digits.integerDigits.back());
            digits.integerDigits.pop_back();
            digits.fractionDigits.pop_back();
        }
        integer = digits.integerDigits;
        fraction = digits.fractionDigits;
    } else {
        fraction.assign(static_cast<std::size_t>(pattern.decimals), '0');
    }
    if (static_cast<int>(integer.size()) < pattern.minimumIntegerDigits)
        integer.insert(0, static_cast<std::size_t>(pattern.minimumIntegerDigits) - integer.size(), '0');
    std::string text = integer;
    if (pattern.hasPoint) text += localeSeparators().decimal + fractionText(fraction, pattern);
    std::string exponentText = std::to_string(std::abs(exponent));
    if (static_cast<int>(exponentText.size()) < exponentDigits)
        exponentText.insert(0, static_cast<std::size_t>(exponentDigits) - exponentText.size(), '0');
    text += letter;
    if (exponent < 0) text += '-';
    else if (alwaysSign) text += '+';
    text += exponentText;
    return value < 0.0 ? "-" + text : text;
}

bool isPlaceCharacter(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

// The general text of a value: up to 15 significant digits, the exponent form for very large or small values.
std::string generalText(double value) {
    if (value == 0.0) return "0";
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.15G", value);
    std::string text = buffer;
    for (char& c : text)
        if (c == '.') c = localeSeparators().decimal;
    return text;
}

std::string formatNumberPart(double value, std::string_view mask) {
    for (std::size_t i = 0; i + 1 < mask.size(); ++i) {
        if ((mask[i] == 'E' || mask[i] == 'e') && (mask[i + 1] == '+' || mask[i + 1] == '-'))
            return formatExponent(value, mask, i);
    }
    return formatFixed(value, mask);
}

}  // namespace

std::string formatWithMask(double value, std::string_view mask) {
    if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Inf" : "-Inf");
    if (mask.empty()) return generalText(value);
    if (mask == "Standard") return formatWithMask(value, "#,##0.00");
    if (mask == "Scientific") return formatWithMask(value, "0.00E+00");
    if (mask == "Fixed") return formatWithMask(value, "0.00");
    // Literal text around the places; the sign goes before it all.
    const auto first = std::find_if(mask.begin(), mask.end(), isPlaceCharacter) - mask.begin();
    if (first == static_cast<std::ptrdiff_t>(mask.size())) return std::string(mask);
    std::size_t last = mask.size();
    while (!isPlaceCharacter(mask[last - 1])) --last;  // an exponent's digits are places too
    const std::string_view prefix = mask.substr(0, static_cast<std::size_t>(first));
    const std::string_view suffix = mask.substr(last);
    std::string number = formatNumberPart(value, mask.substr(static_cast<std::size_t>(first), last - static_cast<std::size_t>(first)));
    if (prefix.empty() && suffix.empty()) return number;
    const bool negative = !number.empty() && number.front() == '-';
    if (negative) number.erase(0, 1);
    std::string text;
    text.reserve(1 + prefix.size() + number.size() + suffix.size());
    if (negative) text += '-';
    text.append(prefix).append(number).append(suffix);
    return text;
}

}  // namespace platform
