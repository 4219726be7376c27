// The general text of a number, as printf's "%G" writes it, without printf.
#include "platform/GeneralNumberText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace platform {

namespace {

__extension__ typedef unsigned __int128 Wide;

constexpr uint64_t kLowest15 = 100000000000000;   // 10^14: the smallest 15-digit integer
constexpr uint64_t kPast15 = 1000000000000000;    // 10^15
// Past this power a scaled value need not fit 128 bits: such values take to_chars.
constexpr int kLargestScale = 22;

template <class Number>
constexpr std::array<Number, kLargestScale + 1> powersOfTen() {
    std::array<Number, kLargestScale + 1> powers{};
    Number p = 1;
    for (Number& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}

constexpr auto kPowersOfTen = powersOfTen<Wide>();
// The same powers as doubles (exact up to 10^22), for the decade's check.
constexpr auto kPowersOfTenAsDoubles = powersOfTen<double>();

Wide powerOfTen(int k) { return kPowersOfTen[static_cast<std::size_t>(k)]; }

// f·2^e·10^k, its whole part and that rounded to nearest with ties to even, in exact integer arithmetic; false
// where a term would not fit 128 bits or the result 64.
bool scaledExactly(uint64_t f, int e, int k, uint64_t& whole, uint64_t& rounded) {
    if (k < -kLargestScale || k > kLargestScale) return false;
    Wide q = 0;
    bool up = false;
    if (k >= 0) {
        const Wide a = Wide{f} * powerOfTen(k);  // below 2^53 · 10^22 < 2^127
        if (e >= 0) {
            if (e > 63 || (a >> (64 - e)) != 0) return false;
            q = a << e;
        } else {
            const int s = -e;
            if (s > 126) return false;
            q = a >> s;
            const Wide rest = a - (q << s), half = Wide{1} << (s - 1);
            up = rest > half || (rest == half && (q & 1) != 0);
        }
    } else {
        Wide divisor = powerOfTen(-k);  // below 2^74
        Wide dividend = f;
        if (e >= 0) {
            if (e > 127 - 53) return false;
            dividend <<= e;
        } else {
            if (-e > 127 - 74) return false;
            divisor <<= -e;
        }
        q = dividend / divisor;
        const Wide rest = dividend - q * divisor;
        up = 2 * rest > divisor || (2 * rest == divisor && (q & 1) != 0);
    }
    if ((q >> 63) != 0) return false;
    whole = static_cast<uint64_t>(q);
    rounded = whole + (up ? 1 : 0);
    return true;
}

}  // namespace

SignificantDigits15 significantDigits15(double magnitude) {
    // A large model's output formats several hundred thousand numbers at 15 digits: the exact scaling of the
    // binary value costs a small part of to_chars' general precision path, and gives its digits.
    // magnitude = f·2^e with f of 53 bits (a subnormal's fewer); its decade from the binary exponent, one
    // short at most, then the check against the power of ten above it.
    const auto bits = std::bit_cast<uint64_t>(magnitude);
    const int biased = static_cast<int>(bits >> 52);
    const uint64_t mantissa = bits & ((uint64_t{1} << 52) - 1);
    const uint64_t f = biased == 0 ? mantissa : mantissa | (uint64_t{1} << 52);
    const int e = (biased == 0 ? 1 : biased) - 1075;
    const int binaryExponent = (biased == 0 ? 1 : biased) - 1023;
    // floor(b·log10 2) for |b| up to 1100: 78913 / 2^18 is log10 2 to seven digits.
    int x = (binaryExponent * 78913) >> 18;
    if (x + 1 >= 0 && x + 1 <= kLargestScale && magnitude >= kPowersOfTenAsDoubles[static_cast<std::size_t>(x + 1)]) ++x;
    for (int tries = 0; tries < 3; ++tries) {
        uint64_t whole = 0, rounded = 0;
        if (!scaledExactly(f, e, 14 - x, whole, rounded)) break;
        // The decade can still be one off next to a power of ten.
        if (whole < kLowest15) {
            --x;
            continue;
        }
        if (whole >= kPast15) {
            ++x;
            continue;
        }
        if (rounded == kPast15) return {kLowest15, x + 1};
        return {rounded, x};
    }
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer - 1, magnitude, std::chars_format::scientific, 14);
    if (error != std::errc()) std::snprintf(buffer, sizeof buffer, "%.14e", magnitude);
    else *end = '\0';
    SignificantDigits15 digits;
    const char* c = buffer;
    for (; *c != '\0' && *c != 'e'; ++c)
        if (*c >= '0' && *c <= '9') digits.Digits = 10 * digits.Digits + static_cast<uint64_t>(*c - '0');
    digits.Exponent = *c == 'e' ? std::atoi(c + 1) : 0;
    return digits;
}

namespace {

// printf's "%.15G" from the value's 15 rounded digits.
std::string general15(double value, char decimal) {
    const SignificantDigits15 rounded = significantDigits15(std::fabs(value));
    char digits[24];
    std::to_chars(digits, digits + sizeof digits, rounded.Digits);
    int shown = 15;
    while (shown > 1 && digits[shown - 1] == '0') --shown;
    const int x = rounded.Exponent;
    char text[48];
    char* at = text;
    if (value < 0) *at++ = '-';
    if (x < -4 || x >= 15) {
        *at++ = digits[0];
        if (shown > 1) {
            *at++ = decimal;
            at = std::copy(digits + 1, digits + shown, at);
        }
        *at++ = 'E';
        *at++ = x < 0 ? '-' : '+';
        if (std::abs(x) < 10) *at++ = '0';
        at = std::to_chars(at, text + sizeof text, std::abs(x)).ptr;
    } else if (x >= 0) {
        at = std::copy(digits, digits + x + 1, at);
        if (shown > x + 1) {
            *at++ = decimal;
            at = std::copy(digits + x + 1, digits + shown, at);
        }
    } else {
        *at++ = '0';
        *at++ = decimal;
        at = std::fill_n(at, -x - 1, '0');
        at = std::copy(digits, digits + shown, at);
    }
    return std::string(text, at);
}

}  // namespace

std::string generalNumberText(double value, int digits, char decimal) {
    if (digits == 15 && std::isfinite(value) && value != 0.0) return general15(value, decimal);
    // to_chars in the general form with a precision rounds and chooses its form as printf's %g does; it spares
    // printf's format parsing and locale, where the archive and file texts of a large model spent their time.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    if (error != std::errc()) {
        char wide[512];
        std::snprintf(wide, sizeof wide, "%.*G", digits, value);
        std::string text = wide;
        for (char& c : text)
            if (c == '.') c = decimal;
        return text;
    }
    for (char* c = buffer; c != end; ++c) {
        if (*c == 'e') *c = 'E';
        else if (*c == '.') *c = decimal;
    }
    return std::string(buffer, end);
}

}  // namespace platform
