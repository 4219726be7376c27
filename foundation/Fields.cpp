// Delimited value fields: the tokenizers read a record left to right in one pass, never splitting it first.
#include "foundation/Fields.h"

#include "foundation/UnreadableFields.h"

#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace CommonStrings {

std::string GetSeparatorText(int32_t code) { return std::string(READMOD::SeparatorOf(code)); }

std::string GetFirstCommaField(std::string_view text) {
    const size_t first = text.find_first_not_of(',');
    if (first == std::string_view::npos) return {};
    const std::string_view rest = text.substr(first);
    return std::string(rest.substr(0, rest.find(',')));
}

bool IsRestOnlyCommas(std::string_view text, int32_t position) {
    const size_t from = position < 1 ? 0 : static_cast<size_t>(position) - 1;
    if (from >= text.size()) return true;
    return text.find_first_not_of(',', from) == std::string_view::npos;
}

std::string GetListPart(int32_t n, std::string_view text, int32_t separatorCode) {
    if (n < 1) return {};
    const std::string separator = GetSeparatorText(separatorCode);
    size_t begin = 0;
    for (int32_t field = 1; field < n; ++field) {
        const size_t hit = text.find(separator, begin);
        if (hit == std::string_view::npos) return {};
        begin = hit + separator.size();
    }
    const size_t end = text.find(separator, begin);
    return TextBasics::trimmed(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
}

std::string ClearDelimitedField(std::string_view text, int32_t n, int32_t separatorCode) {
    const std::string separator = GetSeparatorText(separatorCode);
    size_t fieldStart = 0;  // 0-based
    if (n >= 2) {
        const int32_t a = FindNthOccurrence(text, separator, n - 1);
        if (a == 0) return std::string(text);
        fieldStart = static_cast<size_t>(a) - 1 + separator.size();
    }
    if (fieldStart >= text.size()) return std::string(text);
    const size_t b = text.find(separator, fieldStart);
    if (b == fieldStart) return std::string(text);
    std::string result(text.substr(0, fieldStart));
    if (b != std::string_view::npos) result += text.substr(b);
    return result;
}

int32_t FindNthOccurrence(std::string_view text, std::string_view sought, int32_t n) {
    if (n <= 0 || sought.empty()) return 0;
    size_t from = 0;
    size_t hit = std::string_view::npos;
    for (int32_t k = 0; k < n; ++k) {
        hit = text.find(sought, from);
        if (hit == std::string_view::npos) return 0;
        from = hit + 1;
    }
    return static_cast<int32_t>(hit) + 1;
}

int32_t CountOccurrences(std::string_view text, std::string_view character) {
    if (character.empty()) return 0;
    return static_cast<int32_t>(std::count(text.begin(), text.end(), character.front()));
}

std::string ConvertCommasToDelimiter(std::string_view text, std::string_view delimiter, bool trim) {
    const std::string_view work = trim ? TextBasics::trimmedView(text) : text;
    const std::string replacement = delimiter.empty() ? std::string(1, kListDelimiter) : std::string(delimiter);
    // One left-to-right pass: a delimiter that itself holds a comma is never replaced again.
    std::string result;
    result.reserve(work.size());
    for (char c : work) {
        if (c == ',') result += replacement;
        else result += c;
    }
    return result;
}

std::string ConvertDelimiterToCommas(std::string_view text, bool trim) {
    std::string result(trim ? TextBasics::trimmedView(text) : text);
    // Most texts hold no delimiter: the search for the first is much quicker than a replace over a long one (a deep
    // scenario's parent path).
    const size_t first = result.find(kListDelimiter);
    if (first != std::string::npos)
        std::replace(result.begin() + static_cast<std::ptrdiff_t>(first), result.end(), kListDelimiter, ',');
    return result;
}

}  // namespace CommonStrings

namespace READMOD {

std::string_view SeparatorOf(int32_t code) {
    switch (code) {
        case 1: return " ";
        case 2: return "\t";
        case 3: return "\\";
        case 4: return "  ";
        case 5: return "/";
        case 6: return ":";
        default: return ",";
    }
}

namespace {

// The shared first steps of every tokenizer. Returns the field, or nothing with `status` set when the
// start position is outside the record. `next` is where the start goes after this field.
std::optional<std::string_view> nextField(std::string_view record, int32_t start, std::string_view separator,
                                          int32_t& next, int16_t& status) {
    status = kFieldRead;
    if (start == 0) start = 1;
    if (start < 0 || static_cast<size_t>(start) > record.size()) {
        status = kPastEnd;
        return std::nullopt;
    }
    const size_t from = static_cast<size_t>(start) - 1;
    // Nearly every field ends at a one-character separator, which memchr finds without a substring search.
    const size_t hit = separator.size() == 1 ? record.find(separator.front(), from) : record.find(separator, from);
    if (hit == std::string_view::npos) {
        next = static_cast<int32_t>(record.size()) + 1;
        return record.substr(from);
    }
    next = static_cast<int32_t>(hit + separator.size()) + 1;
    if (hit == from) status = kFieldEmpty;
    return record.substr(from, hit - from);
}

// A field of at most nine decimal digits with an optional minus and nothing else: most of a model file's numbers
// (numbers, counts, flags, whole values). Its value is exact in every kind, so it needs neither the locale's
// readers nor the unreadable-field check.
std::optional<int32_t> plainDigits(std::string_view text) {
    size_t i = !text.empty() && text.front() == '-' ? 1 : 0;
    const size_t digits = text.size() - i;
    if (digits == 0 || digits > 9) return std::nullopt;
    int32_t value = 0;
    for (; i < text.size(); ++i) {
        const unsigned d = static_cast<unsigned char>(text[i]) - unsigned{'0'};
        if (d > 9) return std::nullopt;
        value = value * 10 + static_cast<int32_t>(d);
    }
    if (text.front() != '-') return value;
    // A minus zero keeps its sign through the general readers.
    return value == 0 ? std::nullopt : std::optional<int32_t>(-value);
}

// Runs a tokenizer whose conversion may fail: on failure status 2, start and value unchanged.
template <class T, class Convert>
void parseNextField(std::string_view record, int32_t& start, int32_t separatorCode, T& value, int16_t& status,
                    Convert convert) {
    int32_t next = start;
    const auto field = nextField(record, start, SeparatorOf(separatorCode), next, status);
    if (!field) return;
    if (status == kFieldEmpty) {
        start = next;
        return;
    }
    const std::optional<T> converted = convert(*field);
    if (!converted) {
        status = kFieldError;
        return;
    }
    value = *converted;
    start = next;
}

template <class T, class Convert>
void fillArray(std::string_view record, int32_t firstIndex, int32_t& count, std::vector<T>& array, int16_t& status,
               std::string& nameAndError, bool allowEmptyFields, Convert convert) {
    status = 0;
    const std::string name = nameAndError;
    int32_t start = 1;
    const int64_t upperBound = static_cast<int64_t>(array.size()) - 1;
    // 64 bits: a count read from a damaged file must not overflow the last index.
    const int64_t last = count <= 0 ? upperBound : int64_t{firstIndex} + count - 1;
    for (int64_t index = firstIndex; index <= last; ++index) {
        std::string field;
        int16_t fieldStatus = 0;
        ParseNextStringField(record, start, 0, field, fieldStatus, true);
        if (fieldStatus == kFieldEmpty && allowEmptyFields) continue;
        if (fieldStatus != kFieldRead) {
            if (count < 0) {
                nameAndError.clear();
                status = 0;
                count = static_cast<int32_t>(index - firstIndex);
                return;
            }
            status = 1;
            nameAndError = "Not enough data for " + name;
            return;
        }
        const std::optional<T> converted = convert(field);
        if (!converted || index < 0) {
            status = 1;
            nameAndError = "Parsing " + name;
            return;
        }
        // The array grows with the fields actually read, never to a count that the record cannot hold.
        if (static_cast<size_t>(index) >= array.size()) array.resize(static_cast<size_t>(index) + 1);
        array[static_cast<size_t>(index)] = *converted;
    }
    if (count < 0) count = static_cast<int32_t>(std::max<int64_t>(last, 0));
    nameAndError.clear();
}

}  // namespace

void ParseNextStringField(std::string_view record, int32_t& start, int32_t separatorCode, std::string& value,
                          int16_t& status, bool trim) {
    // Only the separator's first character counts here, so two blanks act as one blank.
    const std::string_view separator = SeparatorOf(separatorCode).substr(0, 1);
    int32_t next = start;
    const auto field = nextField(record, start, separator, next, status);
    if (!field) return;
    start = next;
    if (status == kFieldEmpty) {
        value.clear();
        return;
    }
    // Assigned in place: a reader that keeps one string for its fields keeps its storage too.
    value.assign(trim ? TextBasics::trimmedView(*field) : *field);
}

// The number readers keep the value their conversion gives (0 for a text that is no number), and the field
// is listed when it did not read cleanly, so that the fallback is not taken without a word.
void ParseNextIntegerField(std::string_view record, int32_t& start, int32_t separatorCode, int16_t& value,
                           int16_t& status) {
    // Most fields of a model file are short whole numbers between commas: read in one scan, which ends at the
    // comma. Anything else (a minus zero, a blank, a real, a number the kind cannot hold) takes the general way.
    if (separatorCode == 0 && start >= 1 && static_cast<size_t>(start) <= record.size()) {
        size_t at = static_cast<size_t>(start) - 1;
        const bool negative = record[at] == '-';
        if (negative) ++at;
        const size_t first = at;
        int32_t number = 0;
        while (at < record.size() && at - first < 5) {
            const unsigned d = static_cast<unsigned char>(record[at]) - unsigned{'0'};
            if (d > 9) break;
            number = number * 10 + static_cast<int32_t>(d);
            ++at;
        }
        const bool ends = at == record.size() || record[at] == ',';
        if (ends && at > first && number <= 32767 && !(negative && number == 0)) {
            value = static_cast<int16_t>(negative ? -number : number);
            status = kFieldRead;
            start = static_cast<int32_t>(at) + (at == record.size() ? 1 : 2);
            return;
        }
    }
    const int32_t fieldStart = start;
    parseNextField(record, start, separatorCode, value, status, [&](std::string_view text) {
        if (const auto digits = plainDigits(text); digits && *digits >= -32768 && *digits <= 32767)
            return std::optional<int16_t>(static_cast<int16_t>(*digits));
        // A number in the written form that the kind holds reads cleanly: it needs no second parse for the check.
        if (const auto plain = CommonNumbers::plainWrittenNumber(text); plain && std::fabs(*plain) <= 32767.0)
            return std::optional<int16_t>(static_cast<int16_t>(std::nearbyint(*plain)));
        const int16_t read = CommonNumbers::ParseInteger(text);
        CheckNumberField(record, fieldStart, text, read, NumberKind::Integer);
        return std::optional<int16_t>(read);
    });
}

void ParseNextLongField(std::string_view record, int32_t& start, int32_t separatorCode, int32_t& value,
                        int16_t& status) {
    const int32_t fieldStart = start;
    const int32_t before = value;
    parseNextField(record, start, separatorCode, value, status, [&](std::string_view text) {
        if (const auto digits = plainDigits(text)) return std::optional<int32_t>(static_cast<int32_t>(*digits));
        const std::optional<int32_t> read = CommonNumbers::longFromLocaleText(text);
        CheckNumberField(record, fieldStart, text, read.value_or(before), NumberKind::Long);
        return read;
    });
}

void ParseNextSingleField(std::string_view record, int32_t& start, int32_t separatorCode, float& value,
                          int16_t& status) {
    const int32_t fieldStart = start;
    parseNextField(record, start, separatorCode, value, status, [&](std::string_view text) {
        // A whole number converts to the nearest single directly, as its exact double would.
        if (const auto digits = plainDigits(text)) return std::optional<float>(static_cast<float>(*digits));
        if (const auto plain = CommonNumbers::plainWrittenNumber(text);
            plain && std::fabs(*plain) <= std::numeric_limits<float>::max())
            return std::optional<float>(static_cast<float>(*plain));
        const float read = CommonNumbers::ParseSingle(text, true);
        CheckNumberField(record, fieldStart, text, read, NumberKind::Single);
        return std::optional<float>(read);
    });
}

void ParseNextDoubleField(std::string_view record, int32_t& start, int32_t separatorCode, double& value,
                          int16_t& status) {
    const int32_t fieldStart = start;
    parseNextField(record, start, separatorCode, value, status, [&](std::string_view text) {
        if (const auto plain = CommonNumbers::plainWrittenNumber(text)) return plain;
        const double read = CommonNumbers::ParseDouble(text, true);
        CheckNumberField(record, fieldStart, text, read, NumberKind::Double);
        return std::optional<double>(read);
    });
}

void ParseNextBooleanField(std::string_view record, int32_t& start, int32_t separatorCode, bool& value,
                           int16_t& status) {
    parseNextField(record, start, separatorCode, value, status,
                   [](std::string_view text) { return std::optional<bool>(CommonNumbers::ParseBoolean(text)); });
}

void ParseLongArrayFields(std::string_view record, int32_t firstIndex, int32_t& count, std::vector<int32_t>& array,
                          int16_t& status, std::string& nameAndError) {
    fillArray(record, firstIndex, count, array, status, nameAndError, false,
              [](std::string_view text) { return CommonNumbers::longFromLocaleText(text); });
}

void ParseStringArrayFields(std::string_view record, int32_t firstIndex, int32_t& count,
                            std::vector<std::string>& array, int16_t& status, std::string& nameAndError) {
    fillArray(record, firstIndex, count, array, status, nameAndError, false,
              [](std::string_view text) { return std::optional<std::string>(std::string(text)); });
}

void ParseSingleArrayFields(std::string_view record, int32_t firstIndex, int32_t& count, std::vector<float>& array,
                            int16_t& status, std::string& nameAndError) {
    fillArray(record, firstIndex, count, array, status, nameAndError, false, [](std::string_view text) {
        return std::optional<float>(CommonNumbers::ParseSingle(text, true));
    });
}

void ParseIntegerArrayFields(std::string_view record, int32_t firstIndex, int32_t& count,
                             std::vector<int16_t>& array, int16_t& status, std::string& nameAndError,
                             bool allowEmptyFields) {
    fillArray(record, firstIndex, count, array, status, nameAndError, allowEmptyFields,
              [](std::string_view text) { return CommonNumbers::integerFromLocaleText(text); });
}

int32_t SkipFields(std::string_view record, int32_t separatorCode, int32_t n, int16_t& status, int32_t& start) {
    status = 0;
    std::string field;
    for (int32_t k = 1; k < n; ++k) ParseNextStringField(record, start, separatorCode, field, status, false);
    return start;
}

void ParseValueAndUnits(std::string_view record, float& value, std::string& units, std::string& nameAndError) {
    int32_t start = 1;
    int16_t valueStatus = 0;
    int16_t unitStatus = 0;
    ParseNextSingleField(record, start, 0, value, valueStatus);
    ParseNextStringField(record, start, 0, units, unitStatus, true);
    if (valueStatus == 0 && unitStatus == 0) nameAndError.clear();
    else nameAndError = "Can't determine value and units for " + nameAndError;
}

void ParseXYPair(std::string_view record, float& x, float& y, std::string& nameAndError) {
    int32_t start = 1;
    int16_t xStatus = 0;
    int16_t yStatus = 0;
    ParseNextSingleField(record, start, 0, x, xStatus);
    ParseNextSingleField(record, start, 0, y, yStatus);
    if (xStatus == 0 && yStatus == 0) nameAndError.clear();
    else nameAndError = "Can't determine x and y values for " + nameAndError;
}

int64_t CountFieldsFrom(std::string_view record, int32_t position) {
    if (position < 1 || static_cast<size_t>(position) > record.size() + 1) return 0;
    const std::string_view rest = record.substr(static_cast<size_t>(position) - 1);
    return 1 + std::count(rest.begin(), rest.end(), ',');
}

int64_t CountFieldsFrom(std::string_view record, int32_t position, int64_t atMost) {
    if (atMost <= 0 || position < 1 || static_cast<size_t>(position) > record.size() + 1) return 0;
    // A count is checked against the rest of the record at each list it heads: stopping at the count keeps a
    // record's read linear in its length however many lists it holds.
    size_t from = static_cast<size_t>(position) - 1;
    int64_t fields = 1;
    while (fields < atMost) {
        const size_t comma = record.find(',', from);
        if (comma == std::string_view::npos) break;
        ++fields;
        from = comma + 1;
    }
    return fields;
}

int32_t GetFieldNumberAt(std::string_view text, int32_t position, char separator) {
    const int32_t capped = std::min<int32_t>(position, static_cast<int32_t>(text.size()));
    int32_t number = 1;
    for (int32_t i = 1; i < capped; ++i)
        if (text[static_cast<size_t>(i) - 1] == separator) ++number;
    return number;
}

}  // namespace READMOD
