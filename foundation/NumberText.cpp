// Number text and unset values: the locale and file forms of numbers, and the seven unset kinds.
#include "foundation/NumberText.h"

#include "foundation/Fields.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "platform/GeneralNumberText.h"
#include "platform/Locale.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

void SetRegionalSettings() {
    // The platform setting is the module state: pinning it keeps later locale changes out.
    platform::setLocaleSeparators(platform::localeSeparators());
}

namespace CommonNumbers {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::string replacedChars(std::string_view text, char from, char to) {
    std::string result(text);
    for (char& c : result)
        if (c == from) c = to;
    return result;
}

// Reads a plain number "[sign]digits[.digits][E[sign]digits]" starting at text[0]; the characters used
// are reported in `used`. Returns nothing when no digit was seen.
std::optional<double> plainNumberAt(std::string_view text, size_t& used) {
    // A trace of "-1.5D3 ft": the buffer becomes "-1.5e3" and `used` 6, leaving " ft" to the
    // caller. `used` is not written when there is no digit, so callers start it at 0.
    size_t i = 0;
    std::string buffer;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // A plus sign is passed over but not copied, as from_chars rejects one in front of a
        // number.
        if (text[i] == '-') buffer += '-';
        ++i;
    }
    bool digits = false;
    while (i < text.size() && isDigit(text[i])) buffer += text[i++], digits = true;
    if (i < text.size() && text[i] == '.') {
        buffer += text[i++];
        while (i < text.size() && isDigit(text[i])) buffer += text[i++], digits = true;
    }
    if (!digits) return std::nullopt;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
        // The exponent is read ahead through j and joined only once a digit is found, so "12Ex"
        // reads as 12 with `used` 2. The letter is stored as "e" because from_chars does not know
        // D.
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j])) exponent += text[j++];
            buffer += exponent;
            i = j;
        }
    }
    used = i;
    double value = 0;
    const auto [end, error] = std::from_chars(buffer.data(), buffer.data() + buffer.size(), value);
    if (error != std::errc() || end != buffer.data() + buffer.size()) return std::nullopt;
    return value;
}

// The range is tested after rounding and before the callers cast, since converting an out-of-range
// double to an integer is undefined. For int16_t, 32767.4 passes as 32767 and 32767.5 fails as
// 32768.
std::optional<double> roundedToEven(std::optional<double> value, double low, double high) {
    if (!value || !std::isfinite(*value)) return std::nullopt;
    const double rounded = std::nearbyint(*value);  // the default rounding mode takes halves to even
    if (rounded < low || rounded > high) return std::nullopt;
    return rounded;
}

// Steps 1 to 4 of every parser: trim, file form, first field, grouping separators.
std::string preparedNumberText(std::string_view text, bool fileForm, bool firstField) {
    std::string work = TextBasics::trimmed(text);
    // Points must become the locale's decimal before grouping goes: with "," as decimal and "." as
    // grouping, "1.5" turns into "1,5", while removing the grouping point first would give 15.
    if (fileForm) {
        const char decimal = GetDecimalSeparator();
        if (decimal != '.') work = replacedChars(work, '.', decimal);
    }
    if (firstField) work = CommonStrings::GetFirstCommaField(work);
    return CommonStrings::RemoveGroupingChars(work);
}

bool isPatternChar(char c) { return isDigit(c) || c == '.' || c == '-' || c == '+' || c == 'e' || c == 'E'; }

// ParseSingle and ParseDouble both come through here and get 0 for unreadable text. Fully numeric
// text is read by the locale's rules; other text gives the number it starts with, so under a point
// locale "12.5 psia" gives 12.5 and "abc" gives 0.
double parsedReal(std::string_view text, bool fileForm, bool firstField) {
    // A written number holds no blank, comma or grouping separator: each step below would leave it as it is.
    if (const auto plain = plainWrittenNumber(text)) return *plain;
    const std::string work = preparedNumberText(text, fileForm, firstField);
    if (TextBasics::trimmedView(work).empty()) return 0;
    if (isNumericText(work)) return doubleFromLocaleText(work).value_or(0);
    const double value = leadingNumber(work);
    return std::isfinite(value) ? value : 0;
}

}  // namespace

char GetDecimalSeparator() { return platform::localeSeparators().decimal; }

char GetGroupingSeparator() { return platform::localeSeparators().grouping; }

// With a point locale the text comes back as it is, blanks included; otherwise it is trimmed and
// just the decimal character changes, "3,5" to "3.5".
std::string NumberToFileText(std::string_view numberText) {
    const char decimal = GetDecimalSeparator();
    if (decimal == '.') return std::string(numberText);
    return replacedChars(TextBasics::trimmedView(numberText), decimal, '.');
}

std::string FileTextToNumberText(std::string_view fileText) {
    const char decimal = GetDecimalSeparator();
    if (decimal == '.') return std::string(fileText);
    return replacedChars(TextBasics::trimmedView(fileText), '.', decimal);
}

// Accepts text only if the whole of it fits the number form. Grouping separators may follow any
// digit of the integer part and the group size is not checked, so with "," as grouping "1,234.5"
// and "1,2" pass while ",5" fails.
bool isNumericText(std::string_view text) {
    const auto separators = platform::localeSeparators();
    const std::string_view work = TextBasics::trimmedView(text);
    size_t i = 0;
    if (i < work.size() && (work[i] == '+' || work[i] == '-')) ++i;
    bool digits = false;
    while (i < work.size()) {
        if (isDigit(work[i])) digits = true;
        else if (!(digits && separators.grouping != '\0' && work[i] == separators.grouping &&
                   separators.grouping != separators.decimal))
            break;
        ++i;
    }
    if (i < work.size() && work[i] == separators.decimal) {
        ++i;
        while (i < work.size() && isDigit(work[i])) ++i, digits = true;
    }
    if (!digits) return false;
    if (i < work.size() && (work[i] == 'E' || work[i] == 'e' || work[i] == 'D' || work[i] == 'd')) {
        ++i;
        if (i < work.size() && (work[i] == '+' || work[i] == '-')) ++i;
        if (i >= work.size() || !isDigit(work[i])) return false;
        while (i < work.size() && isDigit(work[i])) ++i;
    }
    return i == work.size();
}

namespace {

// A number of the written form with at most 15 significant digits and a power of ten within 22 of them: its
// digits are an integer a double holds exactly, and so is the power of ten, so one multiplication or division
// rounds the exact value once, as from_chars does (which costs a locale switch and a general conversion on
// every field of a model file). Nothing for other texts, which from_chars reads.
std::optional<double> exactlyRoundedShortNumber(std::string_view text) {
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                              1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    // The text has already passed the checks of plainWrittenNumber, so characters are turned into
    // digits without a test. "12.5" gathers digits 125 and scale -1, then gives 125 / 10.
    size_t i = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative) ++i;
    int64_t digits = 0;
    int32_t significant = 0, scale = 0;
    bool fraction = false;
    for (; i < text.size() && text[i] != 'E' && text[i] != 'e'; ++i) {
        if (text[i] == '.') {
            fraction = true;
            continue;
        }
        // Leading zeros cost none of the 15 digits, but those after the point still shift the
        // scale: "0.00123" ends with digits 123 and scale -5.
        if (digits == 0 && text[i] == '0') {
            if (fraction) --scale;
            continue;
        }
        // Trailing zeros do count, so a 1 followed by fifteen zeros is left to from_chars.
        if (++significant > 15) return std::nullopt;
        digits = digits * 10 + (text[i] - '0');
        if (fraction) --scale;
    }
    if (i < text.size()) {
        ++i;
        const bool negativeExponent = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        int32_t exponent = 0;
        for (; i < text.size(); ++i) {
            // Stopping above 1000 keeps the int32_t from overflowing on a long run of exponent
            // digits; the most it can reach is 10009.
            if (exponent > 1000) return std::nullopt;
            exponent = exponent * 10 + (text[i] - '0');
        }
        scale += negativeExponent ? -exponent : exponent;
    }
    double value = static_cast<double>(digits);
    if (digits != 0) {
        if (scale < -22 || scale > 22) return std::nullopt;
        // A negative scale divides, because 10^-1 and its like have no exact double while 10^1
        // has.
        value = scale < 0 ? value / kPowersOfTen[-scale] : value * kPowersOfTen[scale];
    }
    return negative ? -value : value;
}

}  // namespace

// The fast way for the parsers: a value returned is final, and no value sends them on to the
// general route. It takes "5." and ".5", but not ".", a leading plus, blanks or a D exponent, and
// it answers only under a point locale.
std::optional<double> plainWrittenNumber(std::string_view text) {
    const size_t size = text.size();
    if (size == 0) return std::nullopt;
    const auto separators = platform::localeSeparators();
    // A grouping separator that can stand inside the form would be taken out of it by the general readers.
    if (separators.decimal != '.' || isPatternChar(separators.grouping)) return std::nullopt;
    size_t i = text[0] == '-' ? 1 : 0;
    const size_t integerStart = i;
    while (i < size && isDigit(text[i])) ++i;
    bool digits = i > integerStart;
    if (i < size && text[i] == '.') {
        const size_t fractionStart = ++i;
        while (i < size && isDigit(text[i])) ++i;
        digits = digits || i > fractionStart;
    }
    if (!digits) return std::nullopt;
    if (i < size && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        if (i < size && (text[i] == '+' || text[i] == '-')) ++i;
        const size_t exponentStart = i;
        while (i < size && isDigit(text[i])) ++i;
        if (i == exponentStart) return std::nullopt;
    }
    if (i != size) return std::nullopt;
    if (const auto exact = exactlyRoundedShortNumber(text)) return exact;
    // The general readers hand from_chars this same text (with a lower-case exponent letter, which it reads alike).
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + size, value);
    if (error != std::errc() || end != text.data() + size || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The whole text must be numeric, unlike for leadingNumber. Under a comma locale "1.234,5" loses
// its grouping point, gets a point for the decimal comma and is read as 1234.5.
std::optional<double> doubleFromLocaleText(std::string_view text) {
    if (!isNumericText(text)) return std::nullopt;
    const auto separators = platform::localeSeparators();
    std::string plain;
    for (char c : TextBasics::trimmedView(text)) {
        if (c == separators.decimal) plain += '.';
        else if (c != separators.grouping) plain += c;
    }
    size_t used = 0;
    const auto value = plainNumberAt(plain, used);
    if (!value || used != plain.size() || !std::isfinite(*value)) return std::nullopt;
    return value;
}

std::optional<int16_t> integerFromLocaleText(std::string_view text) {
    const auto value = roundedToEven(doubleFromLocaleText(text), -32768.0, 32767.0);
    if (!value) return std::nullopt;
    return static_cast<int16_t>(*value);
}

std::optional<int32_t> longFromLocaleText(std::string_view text) {
    const auto value = roundedToEven(doubleFromLocaleText(text), -2147483648.0, 2147483647.0);
    if (!value) return std::nullopt;
    return static_cast<int32_t>(*value);
}

double leadingNumber(std::string_view text) {
    // find_first_not_of gives npos for blank text; the minimum turns that into an empty view,
    // where substr would otherwise throw.
    const std::string_view work = text.substr(std::min(text.size(), text.find_first_not_of(" \t")));
    size_t used = 0;
    const auto value = plainNumberAt(work, used);
    if (!value || !std::isfinite(*value)) return 0;
    return *value;
}

// Out of range gives 0, not the nearest limit: "40000" gives 0 here and 32767 in
// VariantToIntegerClamped. Halves go to even, so "2.5" gives 2.
int16_t ParseInteger(std::string_view text, bool firstField) {
    if (const auto plain = plainWrittenNumber(text)) {
        const auto value = roundedToEven(plain, -32768.0, 32767.0);
        return value ? static_cast<int16_t>(*value) : 0;
    }
    const std::string work = preparedNumberText(text, false, firstField);
    if (TextBasics::trimmedView(work).empty()) return 0;
    if (isNumericText(work)) return integerFromLocaleText(work).value_or(0);
    const auto value = roundedToEven(leadingNumber(work), -32768.0, 32767.0);
    return value ? static_cast<int16_t>(*value) : 0;
}

// Follows ParseInteger step by step with the int32_t range, so "3000000000" gives 0. A double
// holds every int32_t exactly, so the bounds are compared without error.
int32_t ParseLong(std::string_view text, bool firstField) {
    if (const auto plain = plainWrittenNumber(text)) {
        const auto value = roundedToEven(plain, -2147483648.0, 2147483647.0);
        return value ? static_cast<int32_t>(*value) : 0;
    }
    const std::string work = preparedNumberText(text, false, firstField);
    if (TextBasics::trimmedView(work).empty()) return 0;
    if (isNumericText(work)) return longFromLocaleText(work).value_or(0);
    const auto value = roundedToEven(leadingNumber(work), -2147483648.0, 2147483647.0);
    return value ? static_cast<int32_t>(*value) : 0;
}

float ParseSingle(std::string_view text, bool fileForm, bool firstField) {
    const double value = parsedReal(text, fileForm, firstField);
    // Tested while still a double, since converting a value past the float range is undefined:
    // 1e39 gives 0.
    if (std::fabs(value) > std::numeric_limits<float>::max()) return 0;  // overflow of the single
    return static_cast<float>(value);
}

double ParseDouble(std::string_view text, bool fileForm, bool firstField) {
    return parsedReal(text, fileForm, firstField);
}

bool ParseBoolean(std::string_view text) {
    if (const auto plain = plainWrittenNumber(text)) return *plain != 0;
    const std::string_view work = TextBasics::trimmedView(text);
    if (isNumericText(work)) return leadingNumber(work) != 0;
    if (work.empty()) return false;
    // The text is looked for inside "FALSE", so "f" and "False" both give false, and a word that
    // is no piece of it gives true.
    return std::string_view("FALSE").find(TextBasics::upperCased(work)) == std::string_view::npos;
}

std::string BoolToFileText(int16_t value) { return value != 0 ? "-1" : "0"; }

int16_t VariantToIntegerClamped(double value) {
    // NaN must leave first: it fails both range tests below and would reach the cast, which is
    // undefined for it.
    if (std::isnan(value) || value == 0) return 0;
    if (value > 32767) return 32767;
    // The lower limit is -32766, not the type's -32768, so -32767 changes as well.
    if (value < -32766) return -32766;
    return static_cast<int16_t>(std::nearbyint(value));
}

int16_t VariantToIntegerClamped(std::string_view text) {
    const auto value = doubleFromLocaleText(text);
    return value ? VariantToIntegerClamped(*value) : 0;
}

// Kind 0 holds the highest marker, -0.1e30, so one comparison catches all seven markers and their
// companions. With -0.9e30 and 5 the result is 5; with two unset values it is the second.
double GetMinOfDefined(double first, double second) {
    const double marker = COMMON::GetSentinelValue(0, false);
    if (first <= marker) return second;
    if (second <= marker) return first;
    return second < first ? second : first;
}

// Counts from index 1, so values[0] is never read, and n is cut to the vector's last index. Slots
// 1 to 3 holding 3, -250 and 0 give largest 250 and smallest 3. With nothing found, smallest stays
// at 1e30, above largest.
void GetAbsoluteRange(const std::vector<double>& values, int32_t n, double& largest, double& smallest) {
    largest = 0;
    smallest = 1e30;
    const double companion = COMMON::GetSentinelValue(0, true);
    const int32_t last = std::min<int32_t>(n, static_cast<int32_t>(values.size()) - 1);
    for (int32_t i = 1; i <= last; ++i) {
        // Written as a negation so that NaN is skipped too.
        if (!(values[i] > companion)) continue;
        const double magnitude = std::fabs(values[i]);
        if (magnitude > largest) largest = magnitude;
        if (magnitude > 0 && magnitude < smallest) smallest = magnitude;
    }
}

// Zero, NaN and infinity all become "0". Fifteen digits hide binary noise: 0.1 + 0.2 gives 0.3.
std::string textOfNumber(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    return platform::generalNumberText(value, 15, GetDecimalSeparator());
}

// A float widened to double shows its error past about 7 digits: 0.1f at 15 digits would read
// 0.100000001490116.
std::string textOfSingle(float value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    return platform::generalNumberText(static_cast<double>(value), 7, GetDecimalSeparator());
}

std::string fileTextOfNumber(double value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    return platform::generalNumberText(value, 15, '.');
}

std::string fileTextOfSingle(float value) {
    if (value == 0 || !std::isfinite(value)) return "0";
    return platform::generalNumberText(static_cast<double>(value), 7, '.');
}

}  // namespace CommonNumbers

namespace CommonStrings {

std::string RemoveGroupingChars(std::string_view text) {
    const char grouping = CommonNumbers::GetGroupingSeparator();
    std::string result;
    result.reserve(text.size());
    for (char c : text)
        if (grouping == '\0' || c != grouping) result += c;
    return result;
}

std::string ValueOrZero(std::string_view text) { return text.empty() ? std::string("0") : std::string(text); }

double ValueOrZero(double value) { return value; }

std::string VariantToTextSimple(std::string_view text) { return std::string(text); }

std::string VariantToTextSimple(double value) { return CommonNumbers::textOfNumber(value); }

std::string VariantToTextSimple(int32_t value) { return std::to_string(value); }

// The match is exact, so "none" and " None" count as defined.
bool IsStringDefined(std::string_view text) {
    return !(text.empty() || text == "None" || text == "(None)" || text == "NA");
}

bool IsStringUndefined(std::string_view text) { return !IsStringDefined(text); }

}  // namespace CommonStrings

namespace COMMON {

namespace {

// A companion lies 0.05e30 below its marker, so `value > companion` tells a marker from the next
// lower one without a test for equality.
struct SentinelKind {
    double marker;
    double companion;
};

// Factors of 1e30, computed in double arithmetic as the stored values are.
constexpr SentinelKind kSentinels[] = {
    {-0.1e30, -0.15e30}, {-1e30, -1.05e30}, {-0.7e30, -0.75e30}, {-0.9e30, -0.95e30},
    {-0.8e30, -0.85e30}, {-0.6e30, -0.65e30}, {-0.5e30, -0.55e30},
};

}  // namespace

std::string GetYesNoText(bool value) { return value ? "Yes" : "No"; }

double GetSentinelValue(int16_t kind, bool companion) {
    if (kind < 0 || kind > 6) return 0;
    return companion ? kSentinels[kind].companion : kSentinels[kind].marker;
}

// Meant for values already known to be unset, as an ordinary 5 is above -0.65e30 too. The
// thresholds fall from branch to branch, and that order decides: -0.8e30 fails -0.65e30 and
// -0.75e30, passes -0.85e30 and gives "No Solution". At -1.05e30 or below, or for NaN, the text is
// empty.
std::string GetOutputCellText(double value) {
    const char* remark = "";
    if (value > GetSentinelValue(5, true)) remark = "See Optimization";
    else if (value > GetSentinelValue(2, true)) remark = "See Losses";
    else if (value > GetSentinelValue(4, true)) remark = "No Solution";
    else if (value > GetSentinelValue(3, true)) remark = "N/A";
    else if (value > GetSentinelValue(1, true)) remark = "See General";
    else return {};
    return OutputLanguage::text(2, remark);
}

std::string GetNotApplicableText() { return OutputLanguage::text(2, "N/A"); }

}  // namespace COMMON
