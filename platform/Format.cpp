// Formatting of numbers by masks.
#include "platform/Format.h"

#include "platform/GeneralNumberText.h"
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

// The value's digits rounded half away from zero at `decimals` places after the point, taken from its
// 15-significant-digit decimal form. With `fixedIntegerDigits` the point stands after that many digits
// (an exponent's mantissa), else where the value has it. One text holds the whole digits and the fraction,
// so a cell of an output table costs one allocation at most.
class RoundedDigits {
public:
    RoundedDigits(double magnitude, int decimals, int fixedIntegerDigits = -1);
    // Without leading zeros; empty for 0.
    std::string_view integerDigits() const {
        std::string_view whole(digits_.data(), point_);
        const auto first = whole.find_first_not_of('0');
        return first == std::string_view::npos ? std::string_view() : whole.substr(first);
    }
    // Exactly `decimals` digits.
    std::string_view fractionDigits() const { return std::string_view(digits_).substr(point_, decimals_); }
    // Where the point stands in the value's digits: one more than asked when rounding carried into a new digit.
    int pointPosition() const { return pointPosition_; }
    // The decimal exponent of the unrounded value's first digit (0 for 0).
    int exponent() const { return exponent_; }
    // A carry into a new whole digit taken back into the fraction (an exponent's mantissa of two decimals:
    // 9.996 rounds to 10.00 and is written 1.00 one decade up).
    void shiftCarryIntoFraction() { --point_; }

private:
    std::string digits_;
    std::size_t point_ = 0;
    std::size_t decimals_ = 0;
    int pointPosition_ = 0;
    int exponent_ = 0;
};

RoundedDigits::RoundedDigits(double magnitude, int decimals, int fixedIntegerDigits)
    : decimals_(static_cast<std::size_t>(decimals)) {
    char buffer[24];
    std::string_view significant = "0";
    if (magnitude != 0.0) {
        const SignificantDigits15 rounded = significantDigits15(magnitude);
        significant = std::string_view(buffer, static_cast<std::size_t>(
                                                   std::to_chars(buffer, buffer + sizeof buffer, rounded.Digits).ptr - buffer));
        exponent_ = rounded.Exponent;
    }
    pointPosition_ = fixedIntegerDigits >= 0 ? fixedIntegerDigits : exponent_ + 1;
    int point = pointPosition_;
    const std::size_t leadingZeros = point < 1 ? static_cast<std::size_t>(1 - point) : 0;
    if (point < 1) point = 1;
    const std::size_t keep = static_cast<std::size_t>(point) + decimals_;
    // The kept places start as zeros and the digits are written over them in place: a table of numbers makes
    // one of these for every cell.
    digits_.assign(keep, '0');
    // Zeros past the kept places round nothing up; the digits of a value that small are not reached.
    std::size_t at = std::min(leadingZeros, keep);
    bool roundUp = false;
    for (const char c : leadingZeros <= keep ? significant : std::string_view()) {
        if (c < '0' || c > '9') continue;
        if (at == keep) {
            roundUp = c >= '5';
            break;
        }
        digits_[at++] = c;
    }
    if (roundUp) {
        std::size_t i = digits_.size();
        while (i > 0 && digits_[i - 1] == '9') digits_[--i] = '0';
        if (i > 0) {
            ++digits_[i - 1];
        } else {
            digits_.insert(0, 1, '1');
            ++point;
            ++pointPosition_;
        }
    }
    point_ = static_cast<std::size_t>(point);
}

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

// A text written left to right into a string made at its length, counted beforehand: the string is allocated once
// and holds no slack (one grown by reserve or append from its own short room takes twice that room), since many
// such texts are kept, a catalogue's and a table's. Written past the count it grows; written short it shrinks.
class SizedText {
public:
    explicit SizedText(std::size_t length) : text_(length, '\0') {}
    void put(char c) { put(std::string_view(&c, 1)); }
    void put(std::size_t count, char c) {
        room(count);
        std::fill_n(text_.begin() + static_cast<std::ptrdiff_t>(at_), count, c);
        at_ += count;
    }
    void put(std::string_view part) {
        room(part.size());
        part.copy(text_.data() + at_, part.size());
        at_ += part.size();
    }
    std::string take() {
        text_.resize(at_);
        return std::move(text_);
    }

private:
    void room(std::size_t count) {
        if (at_ + count > text_.size()) text_.resize(at_ + count);
    }
    std::string text_;
    std::size_t at_ = 0;
};

// The whole part: zeros up to the pattern's shown places, then the digits, grouped in thousands if asked.
void appendIntegerPart(SizedText& text, std::string_view digits, const NumberPattern& pattern) {
    const std::size_t zeros = static_cast<int>(digits.size()) < pattern.minimumIntegerDigits
                                  ? static_cast<std::size_t>(pattern.minimumIntegerDigits) - digits.size()
                                  : 0;
    const char separator = pattern.grouping ? localeSeparators().grouping : '\0';
    if (separator == '\0') {
        text.put(zeros, '0');
        text.put(digits);
        return;
    }
    const std::size_t n = zeros + digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        text.put(i < zeros ? '0' : digits[i - zeros]);
        const std::size_t right = n - i - 1;
        if (right > 0 && right % 3 == 0) text.put(separator);
    }
}

// The digits of the whole part as written, its shown zeros included (its separators not).
std::size_t wholePartLength(std::string_view digits, const NumberPattern& pattern) {
    return std::max(digits.size(), static_cast<std::size_t>(std::max(pattern.minimumIntegerDigits, 0)));
}

// The fraction without the trailing zeros the pattern lets go.
std::string_view shownFraction(std::string_view fraction, const NumberPattern& pattern) {
    while (static_cast<int>(fraction.size()) > pattern.minimumDecimals && !fraction.empty() && fraction.back() == '0')
        fraction.remove_suffix(1);
    return fraction;
}

std::string formatFixed(double value, const NumberPattern& pattern) {
    const RoundedDigits digits(std::fabs(value), pattern.decimals);
    const std::string_view integer = digits.integerDigits();
    const std::string_view fraction = digits.fractionDigits();
    const bool zero = integer.empty() && fraction.find_first_not_of('0') == std::string_view::npos;
    const bool negative = value < 0.0 && !zero;
    const std::string_view shown = shownFraction(fraction, pattern);
    const std::size_t whole = wholePartLength(integer, pattern);
    const bool grouped = pattern.grouping && localeSeparators().grouping != '\0';
    SizedText text((negative ? 1 : 0) + whole + (grouped && whole > 0 ? (whole - 1) / 3 : 0) +
                   (pattern.hasPoint ? 1 + shown.size() : 0));
    if (negative) text.put('-');
    appendIntegerPart(text, integer, pattern);
    if (pattern.hasPoint) {
        text.put(localeSeparators().decimal);
        text.put(shown);
    }
    return text.take();
}

std::string formatExponent(double value, const NumberPattern& pattern, char letter, bool alwaysSign, int exponentDigits) {
    const int integerDigits = std::max(pattern.integerPlaces, 1);
    const double magnitude = std::fabs(value);
    RoundedDigits digits(magnitude, pattern.decimals, integerDigits);
    int exponent = 0;
    if (magnitude != 0.0) {
        exponent = digits.exponent() - (integerDigits - 1);
        if (digits.pointPosition() > integerDigits) {
            ++exponent;
            digits.shiftCarryIntoFraction();
        }
    }
    // Zero's digits are all zeros: its whole part is empty and its fraction `decimals` zeros, as for any value.
    const std::string_view integer = digits.integerDigits();
    const std::string_view fraction = digits.fractionDigits();

    char exponentText[16];
    const auto written = std::to_chars(exponentText, exponentText + sizeof exponentText, std::abs(exponent)).ptr;
    const std::size_t exponentLength = static_cast<std::size_t>(written - exponentText);

    const std::string_view shown = shownFraction(fraction, pattern);
    const bool exponentSign = exponent < 0 || alwaysSign;
    SizedText text((value < 0.0 ? 1 : 0) + wholePartLength(integer, pattern) + (pattern.hasPoint ? 1 + shown.size() : 0) +
                   1 + (exponentSign ? 1 : 0) + std::max(exponentLength, static_cast<std::size_t>(exponentDigits)));
    if (value < 0.0) text.put('-');
    appendIntegerPart(text, integer, NumberPattern{pattern.minimumIntegerDigits, 0, false, false, 0, 0});
    if (pattern.hasPoint) {
        text.put(localeSeparators().decimal);
        text.put(shown);
    }
    text.put(letter);
    if (exponent < 0) text.put('-');
    else if (alwaysSign) text.put('+');
    if (static_cast<int>(exponentLength) < exponentDigits)
        text.put(static_cast<std::size_t>(exponentDigits) - exponentLength, '0');
    text.put(std::string_view(exponentText, exponentLength));
    return text.take();
}

bool isPlaceCharacter(char c) { return c == '0' || c == '#' || c == '.' || c == ','; }

// The general text of a value: up to 15 significant digits, the exponent form for very large or small values.
std::string generalText(double value) {
    if (value == 0.0) return "0";
    return generalNumberText(value, 15, localeSeparators().decimal);
}

}  // namespace

NumberMask::NumberMask(std::string_view mask) {
    if (mask.empty()) {
        form_ = Form::General;
        return;
    }
    if (mask == "Standard") mask = "#,##0.00";
    else if (mask == "Scientific") mask = "0.00E+00";
    else if (mask == "Fixed") mask = "0.00";
    // Literal text around the places; the sign goes before it all.
    const auto first = std::find_if(mask.begin(), mask.end(), isPlaceCharacter) - mask.begin();
    if (first == static_cast<std::ptrdiff_t>(mask.size())) {
        form_ = Form::Literal;
        prefix_ = mask;
        return;
    }
    std::size_t last = mask.size();
    while (!isPlaceCharacter(mask[last - 1])) --last;  // an exponent's digits are places too
    prefix_ = mask.substr(0, static_cast<std::size_t>(first));
    suffix_ = mask.substr(last);
    const std::string_view number = mask.substr(static_cast<std::size_t>(first), last - static_cast<std::size_t>(first));
    form_ = Form::Fixed;
    for (std::size_t i = 0; i + 1 < number.size(); ++i) {
        if ((number[i] == 'E' || number[i] == 'e') && (number[i + 1] == '+' || number[i + 1] == '-')) {
            form_ = Form::Exponent;
            letter_ = number[i];
            alwaysSign_ = number[i + 1] == '+';
            for (const char c : number.substr(i + 2))
                if (c == '0') ++exponentDigits_;
            pattern_ = patternOf(number.substr(0, i));
            return;
        }
    }
    pattern_ = patternOf(number);
}

std::string NumberMask::format(double value) const {
    if (!std::isfinite(value)) return value != value ? "NaN" : (value > 0 ? "Inf" : "-Inf");
    if (form_ == Form::General) return generalText(value);
    if (form_ == Form::Literal) return prefix_;
    std::string number = form_ == Form::Exponent ? formatExponent(value, pattern_, letter_, alwaysSign_, exponentDigits_)
                                                 : formatFixed(value, pattern_);
    if (prefix_.empty() && suffix_.empty()) return number;
    const bool negative = !number.empty() && number.front() == '-';
    if (negative) number.erase(0, 1);
    std::string text;
    text.reserve(1 + prefix_.size() + number.size() + suffix_.size());
    if (negative) text += '-';
    text.append(prefix_).append(number).append(suffix_);
    return text;
}

std::string formatWithMask(double value, std::string_view mask) { return NumberMask(mask).format(value); }

}  // namespace platform
