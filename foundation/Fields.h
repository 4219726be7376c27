// Delimited value fields: separator codes, the field tokenizers and array fillers, and comma-field operations.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace CommonStrings {

// Character 21: stands for a comma inside one field of a comma-separated record, and for a line break in notes.
inline constexpr char kListDelimiter = '\x15';

// 1 blank, 2 tab, 3 "\", 4 two blanks, 5 "/", 6 ":", any other code ",".
std::string GetSeparatorText(int32_t code);
std::string GetFirstCommaField(std::string_view text);
bool IsRestOnlyCommas(std::string_view text, int32_t position);
std::string GetListPart(int32_t n, std::string_view text, int32_t separatorCode);
std::string ClearDelimitedField(std::string_view text, int32_t n, int32_t separatorCode);
int32_t FindNthOccurrence(std::string_view text, std::string_view sought, int32_t n);
int32_t CountOccurrences(std::string_view text, std::string_view character);
// An empty delimiter means character 21.
std::string ConvertCommasToDelimiter(std::string_view text, std::string_view delimiter = {}, bool trim = false);
std::string ConvertDelimiterToCommas(std::string_view text, bool trim = false);

}  // namespace CommonStrings

namespace READMOD {

// Tokenizer statuses.
inline constexpr int16_t kFieldRead = 0;
inline constexpr int16_t kFieldEmpty = -1;
inline constexpr int16_t kPastEnd = 1;
inline constexpr int16_t kFieldError = 2;

// Each takes the next field from `start` (1-based; 0 means 1) and moves `start` past it and its separator.
void ParseNextStringField(std::string_view record, int32_t& start, int32_t separatorCode, std::string& value,
                          int16_t& status, bool trim);
void ParseNextIntegerField(std::string_view record, int32_t& start, int32_t separatorCode, int16_t& value,
                           int16_t& status);
void ParseNextLongField(std::string_view record, int32_t& start, int32_t separatorCode, int32_t& value,
                        int16_t& status);
void ParseNextSingleField(std::string_view record, int32_t& start, int32_t separatorCode, float& value,
                          int16_t& status);
void ParseNextDoubleField(std::string_view record, int32_t& start, int32_t separatorCode, double& value,
                          int16_t& status);
void ParseNextBooleanField(std::string_view record, int32_t& start, int32_t separatorCode, bool& value,
                           int16_t& status);

// Array fillers: elements firstIndex.. of a 1-based array (its upper bound is size() - 1). `nameAndError`
// carries the item's name in and the error text out. A negative count reads as many fields as there are.
void ParseLongArrayFields(std::string_view record, int32_t firstIndex, int32_t& count, std::vector<int32_t>& array,
                          int16_t& status, std::string& nameAndError);
void ParseStringArrayFields(std::string_view record, int32_t firstIndex, int32_t& count,
                            std::vector<std::string>& array, int16_t& status, std::string& nameAndError);
void ParseSingleArrayFields(std::string_view record, int32_t firstIndex, int32_t& count, std::vector<float>& array,
                            int16_t& status, std::string& nameAndError);
void ParseIntegerArrayFields(std::string_view record, int32_t firstIndex, int32_t& count,
                             std::vector<int16_t>& array, int16_t& status, std::string& nameAndError,
                             bool allowEmptyFields);

// Reads n - 1 fields and returns the start position reached (also left in `start`).
int32_t SkipFields(std::string_view record, int32_t separatorCode, int32_t n, int16_t& status, int32_t& start);
void ParseValueAndUnits(std::string_view record, float& value, std::string& units, std::string& nameAndError);
void ParseXYPair(std::string_view record, float& x, float& y, std::string& nameAndError);
int32_t GetFieldNumberAt(std::string_view text, int32_t position, char separator);
// The comma-separated fields from the 1-based position to the end of the record (an empty rest is one empty
// field); 0 for a position outside the record. Readers hold counts read from a record to what it can still
// hold, so that a damaged count cannot claim more than the record's own text.
int64_t CountFieldsFrom(std::string_view record, int32_t position);
// The same, counting no further than `atMost` fields (0 for `atMost` <= 0): enough to hold a count to the record.
int64_t CountFieldsFrom(std::string_view record, int32_t position, int64_t atMost);

// The text of a separator code of the field readers (a comma for 0 and unknown codes).
std::string_view SeparatorOf(int32_t code);

}  // namespace READMOD
