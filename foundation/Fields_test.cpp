/*
 * Pins down the field readers, array fillers and comma-field helpers by exact results. The readers
 * share a 1-based start position passed by reference, so successive calls on one record walk
 * through it and depend on being made in order. Most checks pair the value with a status: 0 read,
 * -1 empty, 1 past the end, 2 unreadable. The fillers reuse one string for the item's name going
 * in and the error text coming out, so tests set it again where the message matters. Targets start
 * with odd values to show whether a call wrote to them.
 */
#include "foundation/Fields.h"

#include "foundation/NumberText.h"
#include "platform/Locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

namespace {

TEST(Fields, SeparatorCodes) {
    // Codes 0, 7 and -3 lie outside 1 to 6 and fall back to a comma instead of failing.
    const std::pair<int32_t, const char*> cases[] = {
        {1, " "}, {2, "\t"}, {3, "\\"}, {4, "  "}, {5, "/"}, {6, ":"}, {0, ","}, {7, ","}, {-3, ","},
    };
    for (const auto& [code, text] : cases) EXPECT_EQ(CommonStrings::GetSeparatorText(code), text) << code;
}

TEST(Fields, IntegerFieldsWithEmptyOne) {
    const std::string record = "12,,7";
    int32_t start = 1;
    int16_t value = -99;
    int16_t status = 99;
    // Each step is value, status, start. The empty second field keeps the earlier 12 but still
    // moves start past its comma, from 4 to 5. The fourth read begins at 6, beyond the five
    // characters, and changes neither value nor start.
    const std::tuple<int16_t, int16_t, int32_t> steps[] = {{12, 0, 4}, {12, -1, 5}, {7, 0, 6}, {7, 1, 6}};
    for (const auto& [expectedValue, expectedStatus, expectedStart] : steps) {
        READMOD::ParseNextIntegerField(record, start, 0, value, status);
        EXPECT_EQ(value, expectedValue);
        EXPECT_EQ(status, expectedStatus);
        EXPECT_EQ(start, expectedStart);
    }
}

TEST(Fields, LongFieldRejectsText) {
    int32_t start = 1;
    int32_t value = 0;
    int16_t status = 0;
    READMOD::ParseNextLongField("12,x", start, 0, value, status);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(status, 0);
    // A field that is no number leaves start on it, at 4, so repeating the call would meet the
    // same text again. The value keeps the 12 of the previous read.
    READMOD::ParseNextLongField("12,x", start, 0, value, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(value, 12);
    EXPECT_EQ(start, 4);
    start = 1;
    // This is above 2147483647, the largest 32-bit value, so it is an error that leaves the target
    // alone.
    READMOD::ParseNextLongField("99999999999", start, 0, value, status);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(value, 12);
}

TEST(Fields, RealFieldIsLocaleIndependent) {
    // The second setting uses a comma as the decimal sign. Record text must still be read with a
    // point for decimals and a comma between fields, or 3.25 and 1.5 would change with the user's
    // settings.
    for (const auto separators : {platform::Separators{'.', ','}, platform::Separators{',', '.'}}) {
        platform::ScopedLocale locale(separators);
        int32_t start = 1;
        float single = 0;
        double real = 0;
        int16_t status = 0;
        // Blanks around a number are accepted without a trim argument.
        READMOD::ParseNextSingleField(" 3.25 ,1.5", start, 0, single, status);
        EXPECT_FLOAT_EQ(single, 3.25f);
        READMOD::ParseNextDoubleField(" 3.25 ,1.5", start, 0, real, status);
        EXPECT_DOUBLE_EQ(real, 1.5);
        EXPECT_EQ(status, 0);
    }
}

TEST(Fields, StartPositions) {
    std::string value = "kept";
    int16_t status = 0;
    // Start 0 is read as 1, so the next field begins at 4, after "ab,".
    int32_t start = 0;
    READMOD::ParseNextStringField("ab,cd", start, 0, value, status, false);
    EXPECT_EQ(value, "ab");
    EXPECT_EQ(start, 4);
    // Position 9 is one past the eight characters and -1 lies before them. Both report the end and
    // leave value and start as they were.
    for (int32_t bad : {9, -1}) {
        start = bad;
        value = "kept";
        READMOD::ParseNextStringField("abcdefgh", start, 0, value, status, false);
        EXPECT_EQ(status, 1);
        EXPECT_EQ(value, "kept");
        EXPECT_EQ(start, bad);
    }
    start = 1;
    // An empty record has no first field: the status is 1, not the -1 of an empty field.
    READMOD::ParseNextStringField("", start, 0, value, status, false);
    EXPECT_EQ(status, 1);
}

TEST(Fields, TextFieldsAndTrailingSeparator) {
    const std::string record = "a,,b,";
    int32_t start = 1;
    std::string value;
    int16_t status = 0;
    // Unlike the number readers, the string reader overwrites its target with "" on an empty
    // field, so the previous "a" does not survive.
    const std::pair<const char*, int16_t> steps[] = {{"a", 0}, {"", -1}, {"b", 0}};
    for (const auto& [text, expected] : steps) {
        READMOD::ParseNextStringField(record, start, 0, value, status, false);
        EXPECT_EQ(value, text);
        EXPECT_EQ(status, expected);
    }
    READMOD::ParseNextStringField(record, start, 0, value, status, false);
    EXPECT_EQ(status, 1);  // no empty field after the trailing separator
    start = 1;
    READMOD::ParseNextStringField("  x  ,y", start, 0, value, status, true);
    EXPECT_EQ(value, "x");
}

TEST(Fields, TwoBlankSeparator) {
    int32_t start = 1;
    std::string text;
    int16_t status = 0;
    std::vector<std::pair<std::string, int16_t>> seen;
    // With the two-blank separator, the string reader reports an empty field between "a" and "b",
    // so two values take three reads.
    for (int k = 0; k < 3; ++k) {
        READMOD::ParseNextStringField("a  b", start, 4, text, status, false);
        seen.emplace_back(text, status);
    }
    EXPECT_EQ(seen, (std::vector<std::pair<std::string, int16_t>>{{"a", 0}, {"", -1}, {"b", 0}}));
    start = 1;
    int16_t number = 0;
    // The integer reader goes straight from 1 to 2 over the same layout, so field counts from the
    // string reader do not carry over to it.
    READMOD::ParseNextIntegerField("1  2", start, 4, number, status);
    EXPECT_EQ(number, 1);
    READMOD::ParseNextIntegerField("1  2", start, 4, number, status);
    EXPECT_EQ(number, 2);
    EXPECT_EQ(status, 0);
}

TEST(Fields, BooleanField) {
    int32_t start = 1;
    bool value = false;
    int16_t status = 0;
    // A true value is written as -1 in these records, and 0 is false.
    READMOD::ParseNextBooleanField("-1,0", start, 0, value, status);
    EXPECT_TRUE(value);
    READMOD::ParseNextBooleanField("-1,0", start, 0, value, status);
    EXPECT_FALSE(value);
}

TEST(Fields, LongFiller) {
    // Element 0 is not used by a 1-based fill, so eleven elements give indexes 1 to 10.
    std::vector<int32_t> array(11, 0);
    int32_t count = -1;
    int16_t status = 9;
    std::string error = "Sizes";
    // A count of -1 means "as many as there are" and comes back as the 3 fields read. Success
    // clears the item's name from the error string.
    READMOD::ParseLongArrayFields("4,5,6", 1, count, array, status, error);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(error, "");
    EXPECT_EQ((std::vector<int32_t>(array.begin() + 1, array.begin() + 4)), (std::vector<int32_t>{4, 5, 6}));

    count = 4;
    error = "Sizes";
    // An explicit count is a demand: asking for 4 of 3 fields fails. The name has to be set again
    // because the previous call emptied it.
    READMOD::ParseLongArrayFields("4,5,6", 1, count, array, status, error);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(error, "Not enough data for Sizes");

    count = 2;
    error = "Sizes";
    // Status 1 covers both a short record and an unreadable field; only the message tells them
    // apart.
    READMOD::ParseLongArrayFields("4,x", 1, count, array, status, error);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(error, "Parsing Sizes");

    // Four elements give an upper bound of 3. With a negative count the array is not enlarged, so
    // fields 4 and 5 stay unread.
    std::vector<int32_t> full(4, 0);
    count = -1;
    READMOD::ParseLongArrayFields("1,2,3,4,5", 1, count, full, status, error);
    EXPECT_EQ(count, 3);  // stops at the array's upper bound
    EXPECT_EQ(full[3], 3);
}

TEST(Fields, IntegerFillerSkipsEmptyFieldsWhenAllowed) {
    std::vector<int16_t> array = {0, 9, 9, 9};
    int32_t count = 3;
    int16_t status = 0;
    std::string error = "Ids";
    // With empty fields allowed, the gap still uses up its index: element 2 keeps its 9 and the 3
    // lands in element 3, not 2.
    READMOD::ParseIntegerArrayFields("1,,3", 1, count, array, status, error, true);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(array, (std::vector<int16_t>{0, 1, 9, 3}));
    error = "Ids";
    // When gaps are not allowed, an empty field ends the fill with the same message as a record
    // that is too short.
    READMOD::ParseIntegerArrayFields("1,,3", 1, count, array, status, error, false);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(error, "Not enough data for Ids");
}

TEST(Fields, StringAndSingleFillers) {
    std::vector<std::string> names(3);
    int32_t count = 2;
    int16_t status = 0;
    std::string error = "Names";
    // The string filler trims its fields, which the single string reader does only on request.
    READMOD::ParseStringArrayFields(" a , b ", 1, count, names, status, error);
    EXPECT_EQ(names[1], "a");
    EXPECT_EQ(names[2], "b");
    std::vector<float> reals(2);
    count = 3;  // more than the array holds: it grows rather than writing past its end
    // Starting at index 0, three values need indexes 0 to 2, so the two-element array grows to
    // three.
    READMOD::ParseSingleArrayFields("1.5,2.5,3.5", 0, count, reals, status, error);
    EXPECT_EQ(status, 0);
    ASSERT_EQ(reals.size(), 3u);
    EXPECT_FLOAT_EQ(reals[2], 3.5f);
}

TEST(Fields, FillerCountBeyondTheRecordNeitherOverflowsNorGrowsTheArray) {
    // A count from a damaged record: the fill stops at the record's end, and the array never grows
    // further than the fields actually read.
    for (const int32_t firstIndex : {1, 5}) {
        std::vector<int32_t> ids(11);
        // The largest count makes firstIndex + count exceed 32 bits, and sizing the array from it
        // up front would ask for billions of elements.
        int32_t count = std::numeric_limits<int32_t>::max();
        int16_t status = 0;
        std::string error = "Ids";
        READMOD::ParseLongArrayFields("4,5", firstIndex, count, ids, status, error);
        EXPECT_EQ(status, 1) << firstIndex;
        EXPECT_EQ(error, "Not enough data for Ids") << firstIndex;
        EXPECT_EQ(ids.size(), 11u) << firstIndex;
        EXPECT_EQ(ids[static_cast<size_t>(firstIndex) + 1], 5) << firstIndex;
    }
    std::vector<int32_t> ids(2);
    int32_t count = std::numeric_limits<int32_t>::max();
    int16_t status = 0;
    std::string error = "Ids";
    // Three fields from index 2 fill 2, 3 and 4, so the size ends at 5. Growth follows the fields
    // read, and they stay in place although the call fails.
    READMOD::ParseLongArrayFields("4,5,6", 2, count, ids, status, error);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[4], 6);
}

TEST(Fields, SkipFields) {
    int16_t status = 0;
    int32_t start = 1;
    // Skipping to field 1 reads nothing. For field 3 two fields are read, taking start from 1 to 3
    // and then to 5, where "c" begins.
    EXPECT_EQ(READMOD::SkipFields("a,b,c", 0, 1, status, start), 1);
    EXPECT_EQ(READMOD::SkipFields("a,b,c", 0, 3, status, start), 5);
}

TEST(Fields, ValueAndUnitsAndPairs) {
    float value = 0;
    std::string units;
    std::string error = "Pressure";
    READMOD::ParseValueAndUnits("55.5,psia", value, units, error);
    EXPECT_FLOAT_EQ(value, 55.5f);
    EXPECT_EQ(units, "psia");
    EXPECT_EQ(error, "");
    error = "Pressure";
    // Both parts are required: a missing unit and a missing value give the same message.
    READMOD::ParseValueAndUnits("55.5", value, units, error);
    EXPECT_EQ(error, "Can't determine value and units for Pressure");
    error = "Pressure";
    READMOD::ParseValueAndUnits(",psia", value, units, error);
    EXPECT_EQ(error, "Can't determine value and units for Pressure");

    float x = 0, y = 0;
    error = "Point 3";
    READMOD::ParseXYPair("1.5,-2", x, y, error);
    EXPECT_FLOAT_EQ(x, 1.5f);
    EXPECT_FLOAT_EQ(y, -2.0f);
    EXPECT_EQ(error, "");
    error = "Point 3";
    READMOD::ParseXYPair("1.5", x, y, error);
    EXPECT_EQ(error, "Can't determine x and y values for Point 3");
}

TEST(Fields, FieldNumberAt) {
    EXPECT_EQ(READMOD::GetFieldNumberAt("a,b,c", 1, ','), 1);
    EXPECT_EQ(READMOD::GetFieldNumberAt("a,b,c", 3, ','), 2);
    // A position beyond the text counts as being in the last field.
    EXPECT_EQ(READMOD::GetFieldNumberAt("a,b,c", 99, ','), 3);
}

TEST(Fields, CommaFieldOperations) {
    // Leading empty fields are passed over, so the result is the first field with content, or ""
    // when there is none.
    EXPECT_EQ(CommonStrings::GetFirstCommaField(",,12,3"), "12");
    EXPECT_EQ(CommonStrings::GetFirstCommaField("7"), "7");
    EXPECT_EQ(CommonStrings::GetFirstCommaField(","), "");
    EXPECT_TRUE(CommonStrings::IsRestOnlyCommas("a,,,", 2));
    EXPECT_FALSE(CommonStrings::IsRestOnlyCommas("a,,b", 2));
    // A position past the end leaves nothing to contradict the test, so it is true.
    EXPECT_TRUE(CommonStrings::IsRestOnlyCommas("a", 5));
    EXPECT_EQ(CommonStrings::GetListPart(2, "A, B ,C", 0), "B");
    // Asking for a part beyond the last gives "", the same result as an empty part.
    EXPECT_EQ(CommonStrings::GetListPart(4, "A, B ,C", 0), "");
    EXPECT_EQ(CommonStrings::GetListPart(2, "x:y", 6), "y");
}

TEST(Fields, ClearDelimitedField) {
    // Only the field's text goes; its separators stay, so later fields keep their numbers. A field
    // number beyond the last leaves the text unchanged.
    const std::tuple<const char*, int32_t, const char*> cases[] = {
        {"a,b,c", 2, "a,,c"}, {"a,b,c", 3, "a,b,"}, {"a,b,c", 1, ",b,c"},
        {"a,b,c", 5, "a,b,c"}, {"a,,c", 2, "a,,c"}, {"a,b,", 3, "a,b,"},
    };
    for (const auto& [text, n, expected] : cases) EXPECT_EQ(CommonStrings::ClearDelimitedField(text, n, 0), expected) << text << " " << n;
}

TEST(Fields, FieldsLeftFromAPosition) {
    // In "a,b," position 5 is just past the last comma and still counts as one empty field, while
    // in "a,b" position 5 is outside and gives 0. The string reader returns no field after a
    // trailing comma, so this count can be one higher than the reads that succeed.
    const std::tuple<const char*, int32_t, int64_t> cases[] = {
        {"a,b,c", 1, 3}, {"a,b,c", 3, 2}, {"a,b,c", 5, 1}, {"a,b,", 5, 1}, {"a,b,", 4, 2},
        {"", 1, 1},      {"a,b", 0, 0},   {"a,b", 5, 0},   {"a,b", -7, 0},
    };
    for (const auto& [record, position, fields] : cases)
        EXPECT_EQ(READMOD::CountFieldsFrom(record, position), fields) << record << " " << position;
}

TEST(Fields, FieldsLeftHeldToACount) {
    // record, position, at most, fields
    const std::tuple<const char*, int32_t, int64_t, int64_t> cases[] = {
        {"a,b,c,d", 1, 2, 2}, {"a,b,c,d", 1, 4, 4}, {"a,b,c,d", 1, 9, 4}, {"a,b,c,d", 3, 9, 3},
        {"a,b,c,d", 1, 1, 1}, {"a,b,c,d", 1, 0, 0}, {"a,b,c,d", 1, -4, 0}, {",,", 2, 5, 2},
        {"", 1, 3, 1},        {"a,b", 5, 3, 0},     {"a,b", 0, 3, 0},
    };
    for (const auto& [record, position, atMost, fields] : cases)
        EXPECT_EQ(READMOD::CountFieldsFrom(record, position, atMost), fields) << record << " " << position << " " << atMost;
}

TEST(Fields, WholeNumbersReadInEveryKind) {
    // text, the integer field's value, the long field's value, the single field's value
    const std::tuple<const char*, int16_t, int32_t, float> cases[] = {
        {"0", 0, 0, 0.0f},
        {"7", 7, 7, 7.0f},
        {"-12", -12, -12, -12.0f},
        {"000123", 123, 123, 123.0f},
        {"32767", 32767, 32767, 32767.0f},
        {"-32768", -32768, -32768, -32768.0f},
        // Beyond an integer field: read as 0 and listed, never wrapped round.
        {"-0", 0, 0, -0.0f},
        {"40000", 0, 40000, 40000.0f},
        {"99999", 0, 99999, 99999.0f},
        {"-32769", 0, -32769, -32769.0f},
        {"123456789", 0, 123456789, 123456792.0f},
        {"2147483647", 0, 2147483647, 2147483648.0f},
    };
    for (const auto& [text, integer, whole, single] : cases) {
        const std::string record = std::string(text) + ",5";
        int32_t start = 1;
        int16_t i = -1, status = -9;
        READMOD::ParseNextIntegerField(record, start, 0, i, status);
        EXPECT_EQ(i, integer) << text;
        EXPECT_EQ(status, 0) << text;
        // The added ",5" makes the next field the record's last character, so start must equal the
        // record's length.
        EXPECT_EQ(start, static_cast<int32_t>(record.size())) << text;
        start = 1;
        int32_t l = -1;
        READMOD::ParseNextLongField(record, start, 0, l, status);
        EXPECT_EQ(l, whole) << text;
        start = 1;
        float f = -1.0f;
        READMOD::ParseNextSingleField(record, start, 0, f, status);
        EXPECT_EQ(f, single) << text;
        EXPECT_EQ(status, 0) << text;
    }
    // A minus zero keeps its sign, as a written real does.
    int32_t start = 1;
    float f = 1.0f;
    int16_t status = 0;
    READMOD::ParseNextSingleField("-0", start, 0, f, status);
    EXPECT_EQ(f, 0.0f);
    // Minus zero compares equal to zero, so only the sign bit can show that the sign was kept.
    EXPECT_TRUE(std::signbit(f));
}

TEST(Fields, OccurrencesAndListDelimiter) {
    // Positions are 1-based, which leaves 0 free to mean "not found".
    EXPECT_EQ(CommonStrings::FindNthOccurrence("aXbXc", "X", 2), 4);
    EXPECT_EQ(CommonStrings::FindNthOccurrence("aXbXc", "X", 3), 0);
    // Matches may overlap: the second "aa" in "aaa" begins at 2, inside the first.
    EXPECT_EQ(CommonStrings::FindNthOccurrence("aaa", "aa", 2), 2);
    EXPECT_EQ(CommonStrings::FindNthOccurrence("aXb", "X", 0), 0);
    EXPECT_EQ(CommonStrings::CountOccurrences("a,b,,c", ","), 3);
    const std::string packed = CommonStrings::ConvertCommasToDelimiter("a,b,c");
    // The literal is split because a hex escape takes every hex digit that follows; "\x15b" would
    // be read as one larger code.
    EXPECT_EQ(packed, "a\x15" "b\x15" "c");
    EXPECT_EQ(CommonStrings::ConvertDelimiterToCommas(packed), "a,b,c");
    EXPECT_EQ(CommonStrings::ConvertCommasToDelimiter(" a,b ", ";", true), "a;b");
    // The inserted text itself contains commas, so replacement must continue after it; rescanning
    // it would never finish.
    EXPECT_EQ(CommonStrings::ConvertCommasToDelimiter("a,b", ",,"), "a,,b");  // a comma delimiter ends
    EXPECT_EQ(CommonStrings::ConvertCommasToDelimiter("   ", {}, true), "");
}

}  // namespace
