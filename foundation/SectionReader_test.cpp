/*
 * Checks the section reader over in-memory texts, a buffer that fails on demand, and one fixture
 * file. Loads, lookups and table calls share one module-wide section table, so a test fills or
 * empties that table before it relies on its contents. A stream's position carries over from one
 * call to the next, which makes the order of calls within a test part of what is checked. The
 * second half runs scripted search sequences twice, with and without a heading index, and requires
 * the same results, positions and stream states from both.
 */
#include "foundation/SectionReader.h"

#include "foundation/ENCRYP.h"
#include "platform/LineReading.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

// The lines are chosen for their edge cases: CRLF ends, headings set in from the margin, a line
// with no key, a line with no equals sign, the same key in two cases, and a value that itself
// holds an equals sign. Changing one shifts the counts expected below, such as 5 keys for
// [GENERAL] and 3 for [SEARCH PATHS].
const char* const kSettings =
    "Title line\r\n"
    "[GENERAL]\r\n"
    "Pressure= 14.7\r\n"
    "Units= psia\r\n"
    "  [search paths]  \r\n"
    "A=1\r\n"
    " a = 2 \r\n"
    "=3\r\n"
    "no equals here\r\n"
    " [NOT A HEADING]\r\n"
    "k = x = y\r\n"
    "[FLUID DATA 7]\r\n"
    "Number= 3\r\n"
    "Air,1\r\n";

// A stream buffer that hands out its text and then fails as a broken disk would.
class FailingBuffer : public std::streambuf {
public:
    // The get area points into this object's own string, so the text is moved in before the
    // pointers are taken. A copied buffer would still point at the first object's text.
    explicit FailingBuffer(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    // Reached when the text is used up. The standard stream functions catch the exception and set
    // the bad state, so a reader sees a device failure here and not an ordinary end of file.
    int_type underflow() override { throw std::runtime_error("device error"); }
    // Seeking keeps working, so position queries and a return to the beginning succeed and only
    // reading on past the text fails. For the 8 characters of "[A]\nx=1\n", position 8 is accepted
    // and 9 is refused with -1.
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
        char* target = (dir == std::ios_base::beg ? eback() : dir == std::ios_base::cur ? gptr() : egptr()) + off;
        if (target < eback() || target > egptr()) return pos_type(off_type(-1));
        setg(eback(), target, egptr());
        return pos_type(target - eback());
    }
    // An absolute seekg arrives here and not in seekoff; the base class version would refuse it.
    pos_type seekpos(pos_type pos, std::ios_base::openmode mode) override {
        return seekoff(off_type(pos), std::ios_base::beg, mode);
    }

private:
    // Must live as long as the buffer, whose read pointers address it.
    std::string text_;
};

// Slots count from 1, as in the table. An index past the copied keys throws from at() and so fails
// the test instead of reading outside the vector.
std::string keyNamed(int32_t index) {
    std::vector<std::string> keys, values;
    READMOD::CopySectionArrays(keys, values);
    return keys.at(static_cast<size_t>(index));
}

TEST(SectionReader, HeadingsMatchTrimmedAndWithoutCase) {
    std::istringstream file(kSettings);
    int16_t status = -9;
    EXPECT_EQ(READMOD::FindFileSection(file, "[SEARCH PATHS]", status), 0);
    std::string line;
    // A raw getline is used to show the exact position; it strips only the line feed, so the
    // carriage return stays in the expected text.
    std::getline(file, line);
    EXPECT_EQ(line, "A=1\r");  // the file stands just after the heading line
    EXPECT_EQ(READMOD::FindFileSection(file, "[general]", status), 0);  // found again through the wrap
    // Without the substring flag the whole trimmed line must match, so the missing " 7]" makes
    // this a miss; the next call finds the same line by its part.
    EXPECT_EQ(READMOD::FindFileSection(file, "[FLUID DATA", status), 1);
    EXPECT_EQ(READMOD::FindFileSection(file, "[FLUID DATA", status, true), 0);
    // A heading of blanks counts as empty once trimmed and gets its own status, 3, apart from the
    // 1 of a heading that is not in the file.
    EXPECT_EQ(READMOD::FindFileSection(file, "   ", status), 3);
    EXPECT_EQ(READMOD::FindFileSection(file, "", status), 3);
    EXPECT_EQ(READMOD::FindFileSection(file, "[MISSING]", status), 1);
}

// Both searches begin at position 0. A missing heading and a file with no lines at all each end as
// not found, 1, and not as a read error, 2.
TEST(SectionReader, SearchFromTheStartMakesOnePass) {
    std::istringstream file(kSettings);
    int16_t status = 0;
    EXPECT_EQ(READMOD::FindFileSection(file, "[MISSING]", status), 1);
    std::istringstream empty("");
    EXPECT_EQ(READMOD::FindFileSection(empty, "[A]", status), 1);
}

TEST(SectionReader, LoadsKeyLines) {
    std::istringstream file(kSettings);
    int32_t count = -1;
    EXPECT_EQ(READMOD::LoadFileSection(file, "[SEARCH PATHS]", count), 3);
    EXPECT_EQ(READMOD::GetSectionValueCount(), 3);
    std::vector<std::string> keys, values;
    READMOD::CopySectionArrays(keys, values);
    // Keys are stored in upper case and duplicates are kept, so "A=1" and " a = 2 " fill slots 1
    // and 2. "=3" and the lines without an equals sign take no slot. The copy has four elements:
    // the unused slot 0 and three entries.
    EXPECT_EQ(keys, (std::vector<std::string>{"", "A", "A", "K"}));
    // A line is split at its first equals sign only, so "k = x = y" keeps "x = y" as its value.
    EXPECT_EQ(values, (std::vector<std::string>{"", "1", "2", "x = y"}));
    // The load leaves the file at the "[" line that ended the section.
    std::string line;
    // Leaving the heading unread lets a search for the next section meet it as its first line.
    std::getline(file, line);
    EXPECT_EQ(line, "[FLUID DATA 7]\r");
}

TEST(SectionReader, MissingSectionsLoadNothing) {
    std::istringstream file(kSettings);
    int32_t count = 5;
    EXPECT_EQ(READMOD::LoadFileSection(file, "[MISSING]", count), 0);
    // A missing section empties the table, so entries of an earlier load cannot be mistaken for
    // this one's.
    EXPECT_EQ(READMOD::GetSectionValueCount(), 0);
    EXPECT_EQ(READMOD::LoadFileSection(file, " ", count), 0);
    // Reading the last line also reaches the end of the file; its text must still be taken as an
    // entry.
    std::istringstream last("[A]\nx=1");  // a section that ends with the file, without a line break
    EXPECT_EQ(READMOD::LoadFileSection(last, "[A]", count), 1);
    int32_t index = 0;
    std::string value, error;
    READMOD::FindSectionValue("X", index, value, error);
    EXPECT_EQ(value, "1");
}

TEST(SectionReader, SectionsInSequenceAndOutOfOrder) {
    std::istringstream file(kSettings);
    int32_t count = 0;
    // The heading line that begins with a blank does not end [GENERAL]: its keys run on to [FLUID DATA 7].
    EXPECT_EQ(READMOD::LoadFileSection(file, "[GENERAL]", count), 5);
    // The previous load stopped at [FLUID DATA 7], beyond this heading, so the search has to wrap
    // to the beginning. The load after it wraps for the same reason.
    EXPECT_EQ(READMOD::LoadFileSection(file, "[SEARCH PATHS]", count), 3);
    EXPECT_EQ(READMOD::LoadFileSection(file, "[GENERAL]", count), 5);
    int16_t value = 0, status = -1;
    int16_t found = 0;
    READMOD::FindFileSection(file, "[FLUID DATA", found, true);
    // The search left the file just after the heading, so the very next line must be the count;
    // the records follow it.
    READMOD::ReadKeyedIntegerLine(file, "Number", value, status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(READMOD::ReadPlainLine(file), "Air,1");
    // The marker stands for the end, so a caller can tell it from a blank line.
    EXPECT_EQ(READMOD::ReadPlainLine(file), "*$*EOF");
}

TEST(SectionReader, TableGrowsPastTwentyFive) {
    std::string text = "[BIG]\n";
    // Makes "Key1= 10" up to "Key30= 300", so both slot and value show which line an entry came
    // from.
    for (int k = 1; k <= 30; ++k) text += "Key" + std::to_string(k) + "= " + std::to_string(k * 10) + "\n";
    std::istringstream file(text);
    int32_t count = 0;
    EXPECT_EQ(READMOD::LoadFileSection(file, "[BIG]", count), 30);
    // Thirty entries need slots 1 to 30. Only this minimum is checked, not how far the table
    // grows.
    EXPECT_GE(READMOD::sectionTableUpperBound(), 30);
    int32_t index = 0;
    std::string value, error;
    // The key is compared whole: "key30" gives slot 30, not slot 3 with its "Key3".
    EXPECT_EQ(READMOD::FindSectionValue("key30", index, value, error), 30);
    EXPECT_EQ(value, "300");
}

TEST(SectionReader, LookupsContinueFromTheLastHitAndWrap) {
    std::istringstream file("[S]\nPressure=1\nTemperature=2\nPressure=3\n");
    int32_t count = 0;
    READMOD::LoadFileSection(file, "[S]", count);
    int32_t index = 0;
    std::string value, error = "untouched";
    // Each step starts from the index the one before left. From 1, "Pressure" is next found at 3;
    // from 3 nothing follows, so the lookup wraps and gives 1 again.
    const std::tuple<const char*, int32_t, const char*> steps[] = {
        {"pressure", 1, "1"}, {"Pressure", 3, "3"}, {"PRESSURE", 1, "1"}, {"temperature", 2, "2"},
        {"Pressure", 3, "3"},
    };
    for (const auto& [key, expectedIndex, expectedValue] : steps) {
        EXPECT_EQ(READMOD::FindSectionValue(key, index, value, error), expectedIndex) << key;
        EXPECT_EQ(index, expectedIndex);
        EXPECT_EQ(value, expectedValue);
    }
    // A lookup that succeeds leaves the error text alone, so a caller should judge by the returned
    // index.
    EXPECT_EQ(error, "untouched");
    // A miss sets the index to 0 and writes the message with the key as it was passed, but keeps
    // the last value, "3".
    EXPECT_EQ(READMOD::FindSectionValue("Flow", index, value, error), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(error, "Can't find variable name Flow");
    EXPECT_EQ(value, "3");
}

TEST(SectionReader, CountLines) {
    // The key must match in case here, unlike a section lookup, while blanks around key and number
    // are ignored. 70000 is refused because it exceeds the 32767 an int16_t can hold.
    const std::tuple<const char*, const char*, int16_t, int16_t> cases[] = {
        {"Number= 3", "Number", 3, 0},   {"Number= 3", "number", 7, 1}, {"Count= 3", "Number", 7, 1},
        {"Number= x", "Number", 7, 1},   {"Number 3", "Number", 7, 1},  {" Number =12 ", "Number", 12, 0},
        {"Number= 70000", "Number", 7, 1}, {"", "Number", 7, 1},
    };
    for (const auto& [line, key, expectedValue, expectedStatus] : cases) {
        std::istringstream file(line);
        // Neither starting number is a valid outcome by itself: a value still 7 shows a failed
        // read left it alone, and a status still -5 would show it was not written.
        int16_t value = 7, status = -5;
        READMOD::ReadKeyedIntegerLine(file, key, value, status);
        EXPECT_EQ(status, expectedStatus) << line;
        EXPECT_EQ(value, expectedValue) << line;
    }
}

TEST(SectionReader, EncipheredFiles) {
    // Must be the key that number 1 selects in the ReadEncipheredLine calls below.
    const std::string key = ENCRYP::GetKey(1);
    std::string text;
    // Each line is enciphered by itself and its line end added afterwards in plain form, so the
    // file can still be read line by line.
    for (const char* line : {"Cost Database", "[ITEMS]", "Item= Pipe", "Number= 2", "[END]"})
        text += ENCRYP::CipherLine("E", key, line) + "\r\n";
    std::istringstream file(text);
    int32_t count = 0;
    EXPECT_EQ(READMOD::LoadFileSection(file, "[items]", count, false, true), 2);
    int32_t index = 0;
    std::string value, error;
    READMOD::FindSectionValue("ITEM", index, value, error);
    EXPECT_EQ(value, "Pipe");
    int16_t status = -1;
    // The load stopped before "[END]", so this call reads that line; the next one meets the end of
    // the file.
    EXPECT_EQ(READMOD::ReadEncipheredLine(file, 1, status), "[END]");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(READMOD::ReadEncipheredLine(file, 1, status), "");
    EXPECT_EQ(status, 2);
}

TEST(SectionReader, ReadErrorsAreReported) {
    FailingBuffer findBuffer("[A]\nx=1\n");
    std::istream findFile(&findBuffer);
    int16_t status = 0;
    // Both lines are read without a match before the buffer fails, so the answer is 2, a read
    // error, and not 1, which would claim that the whole file was searched.
    EXPECT_EQ(READMOD::FindFileSection(findFile, "[B]", status), 2);

    // The error strikes inside the section: the load reports count 0, and the table still says how many
    // entries it holds, so lookups never run past them.
    FailingBuffer loadBuffer("[A]\nx=1\ny=2\nz=3");
    // "z=3" has no line end, so the failure strikes while that line is still being read. It is not
    // stored, and the table keeps x and y.
    std::istream loadFile(&loadBuffer);
    int32_t count = -1;
    EXPECT_EQ(READMOD::LoadFileSection(loadFile, "[A]", count), 0);
    EXPECT_EQ(READMOD::GetSectionValueCount(), 2);
    int32_t index = 0;
    std::string value, error;
    EXPECT_EQ(READMOD::FindSectionValue("y", index, value, error), 2);
    EXPECT_EQ(READMOD::FindSectionValue("z", index, value, error), 0);

    EXPECT_EQ(READMOD::ReadPlainLine(loadFile), "*$*EOF");
    // One variable serves as both value and status. A failed read leaves the value alone, so the 1
    // seen afterwards is the status.
    READMOD::ReadKeyedIntegerLine(loadFile, "Number", status, status);
    EXPECT_EQ(status, 1);
}

TEST(SectionReader, TablesSetAndCopied) {
    // Keys are put in upper case on the way in, but values are stored as given: the lookup returns
    // "4" trimmed, while the copy below still holds " 4 ".
    READMOD::SetSectionArrays(2, {"", "Flow", "Size"}, {"", "12", " 4 "});
    int32_t index = 0;
    std::string value, error;
    EXPECT_EQ(READMOD::FindSectionValue("size", index, value, error), 2);
    EXPECT_EQ(value, "4");
    // One array is too small and one larger than needed: the first grows to the three slots in
    // use, the second keeps its size.
    std::vector<std::string> keys(1), values(10, "old");
    READMOD::CopySectionArrays(keys, values);
    EXPECT_EQ(keys, (std::vector<std::string>{"", "FLOW", "SIZE"}));
    EXPECT_EQ(values[2], " 4 ");
    EXPECT_EQ(values[5], "old");  // large enough arrays keep their other entries

    // The count is cut to what the arrays hold: two elements less the unused slot 0 leave one
    // entry.
    READMOD::SetSectionArrays(5, {"", "only"}, {"", "one"});  // more than the caller's arrays hold
    EXPECT_EQ(READMOD::GetSectionValueCount(), 1);

    // Slot 0 stays empty, so 41 elements carry entries 1 to 40.
    std::vector<std::string> many(41);
    for (int k = 1; k <= 40; ++k) many[k] = "k" + std::to_string(k);
    READMOD::SetSectionArrays(40, many, many);
    EXPECT_EQ(keyNamed(40), "K40");

    READMOD::ClearSectionArrays();
    EXPECT_EQ(READMOD::GetSectionValueCount(), 0);
    EXPECT_EQ(READMOD::FindSectionValue("k1", index, value, error), 0);
    READMOD::ResizeSectionArrays(0);
    EXPECT_EQ(READMOD::sectionTableUpperBound(), 25);
    // The argument is not the new upper bound itself: 0 gave 25 and 10 gives 35.
    READMOD::ResizeSectionArrays(10);
    EXPECT_EQ(READMOD::sectionTableUpperBound(), 35);
}

TEST(SectionReader, LineHelpers) {
    std::istringstream file("  plain  \n[HEAD]\n");
    EXPECT_EQ(READMOD::ReadPlainLine(file), "plain");
    // The heading line is consumed and only the marker comes back, so its name is lost to the
    // caller; the next read is already at the end.
    EXPECT_EQ(READMOD::ReadPlainLine(file), "*$*[");
    EXPECT_EQ(READMOD::ReadPlainLine(file), "*$*EOF");
    EXPECT_EQ(READMOD::GetValueAfterEquals("a = b = c "), "b = c");
    EXPECT_EQ(READMOD::GetValueAfterEquals("abc"), "");
}

TEST(SectionReader, CountedStrings) {
    // Each record opens with a length byte and a flag byte. The explicit size 2 keeps the zero
    // byte, at which a plain literal would end. The first length, 5, counts the quotes that are
    // taken off the result; the last promises 9 characters where 3 remain, which gives "cut" with
    // status 2.
    const std::string record = std::string("\x05\x00", 2) + "\"abc\"" + std::string("\x02\x01", 2) + "xy" +
                               std::string("\x09\x00", 2) + "cut";
    std::istringstream file(record);
    int16_t status = -1;
    EXPECT_EQ(READMOD::ReadCountedString(file, status), "abc");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(READMOD::ReadCountedString(file, status), "xy");
    EXPECT_EQ(status, 1);
    EXPECT_EQ(READMOD::ReadCountedString(file, status), "cut");
    EXPECT_EQ(status, 2);
    EXPECT_EQ(READMOD::ReadCountedString(file, status), "");
    EXPECT_EQ(status, 2);
}

TEST(SectionReader, ModelFileFixture) {
    // Binary mode keeps line ends as they are in the file, so stream positions are plain byte
    // offsets on each platform.
    std::ifstream file(std::string(STRAVO_TESTDATA_DIR) + "/foundation/sections.svx", std::ios::binary);
    ASSERT_TRUE(file.is_open());
    int32_t count = 0;
    EXPECT_EQ(READMOD::LoadFileSection(file, "[RAW DATA SETS]", count), 1);
    EXPECT_EQ(READMOD::LoadFileSection(file, "[APPLICATION]", count), 2);  // lies before: found by the wrap
    int32_t index = 0;
    std::string value, error;
    READMOD::FindSectionValue("version", index, value, error);
    EXPECT_EQ(value, "4.0");
    int16_t status = 0;
    READMOD::FindFileSection(file, "[PIPES]", status);
    int16_t n = 0;
    READMOD::ReadKeyedIntegerLine(file, "Number", n, status);
    // The records below are only worth reading if the count was read, so these checks stop the
    // test.
    ASSERT_EQ(status, 0);
    ASSERT_EQ(n, 2);
    EXPECT_EQ(READMOD::ReadPlainLine(file), "1,Pipe 1,100,feet");
    EXPECT_EQ(READMOD::ReadPlainLine(file), "2,Pipe 2,250.5,feet");
}

}  // namespace

namespace indexedheadings {

// One search as a caller makes it, and what it leaves: the status (or the count a section load found), where
// the file stands once its state is cleared, and its end-of-file and failure states before that.
struct SearchOutcome {
    // Its meaning follows the kind of step: a status for a find, a count for a load, the line's
    // length or -1 for a line read, and 0 for a seek.
    int32_t result;
    std::streamoff position;
    bool eof, fail;
    bool operator==(const SearchOutcome&) const = default;
};

// One step of a script. The steps share one stream, so each starts where the one before left it.
// The heading is ignored by SeekTo and ReadLine.
struct Search {
    enum Kind { Find, FindPart, Load, SeekTo, ReadLine } kind;
    const char* heading;
    std::streamoff position = 0;  // for SeekTo
};

std::vector<SearchOutcome> runSearches(const std::string& text, const std::vector<Search>& searches, bool indexed) {
    std::istringstream file(text);
    // Declared after the stream so that it is destroyed first, while the file it refers to still
    // exists; it stays empty for the line-by-line run.
    std::optional<READMOD::IndexedHeadings> index;
    if (indexed) index.emplace(file);
    std::vector<SearchOutcome> outcomes;
    for (const Search& s : searches) {
        int32_t result = 0;
        if (s.kind == Search::Find || s.kind == Search::FindPart) {
            int16_t status = 0;
            READMOD::FindFileSection(file, s.heading, status, s.kind == Search::FindPart);
            result = status;
        } else if (s.kind == Search::Load) {
            int32_t count = 0;
            READMOD::LoadFileSection(file, s.heading, count);
            result = count;
        } else if (s.kind == Search::SeekTo) {
            file.clear();
            file.seekg(s.position);
        } else {
            std::string line;
            result = std::getline(file, line) ? static_cast<int32_t>(line.size()) : -1;
        }
        // The states are taken before clear() wipes them, and the position after it, because tellg
        // gives -1 while the stream is in a failed state.
        const bool eof = file.eof(), fail = file.fail();
        file.clear();
        outcomes.push_back({result, static_cast<std::streamoff>(file.tellg()), eof, fail});
    }
    return outcomes;
}

// The index answers every search as the line-by-line reading does: headings in and out of order, the wrap to
// the start, missing headings, a heading on the last line without a line end, line ends of either kind, a
// search started inside a line, part-of-line searches and headings not in brackets, which go line by line.
TEST(IndexedHeadings, AnswerEverySearchAsTheLineByLineReading) {
    const std::string crlf = kSettings;
    // "[A]" begins at offset 2 and "[B]" at 10, so the seeks to 3 and 12 land within those heading
    // lines, and what is left of them is no longer a heading.
    const std::string lastWithoutEnd = "T\n[A]\nx=1\n[B]\ny=2\n  [c]  ";
    const std::string noHeadings = "one\ntwo\n";
    using S = Search;
    // The text is held by reference, so the strings above must outlive the table.
    const struct {
        const char* name;
        const std::string& text;
        std::vector<Search> searches;
    } cases[] = {
        {"in order and back", crlf,
         {{S::Find, "[GENERAL]"}, {S::Load, "[SEARCH PATHS]"}, {S::Find, "[general]"}, {S::Load, "[FLUID DATA 7]"},
          {S::Find, "[GENERAL]"}, {S::Find, "[NOT A HEADING]"}, {S::Find, "[MISSING]"}, {S::Find, "[GENERAL]"}}},
        {"missing then found", crlf, {{S::Find, "[MISSING]"}, {S::Load, "[MISSING]"}, {S::Load, "[GENERAL]"}}},
        {"last line without an end", lastWithoutEnd,
         {{S::Find, "[C]"}, {S::ReadLine, ""}, {S::Find, "[B]"}, {S::Load, "[A]"}, {S::Load, "[c]"}, {S::Find, "[Z]"}}},
        {"inside a line", lastWithoutEnd, {{S::SeekTo, "", 3}, {S::Find, "[A]"}, {S::SeekTo, "", 12}, {S::Find, "[A]"}}},
        {"from the end", lastWithoutEnd, {{S::SeekTo, "", 26}, {S::Find, "[B]"}, {S::Find, "[B]"}}},
        {"part of a line and no brackets", crlf,
         {{S::FindPart, "FLUID"}, {S::Find, "Units= psia"}, {S::Find, " [GENERAL] "}, {S::FindPart, "[GEN"}}},
        {"no headings", noHeadings, {{S::Find, "[A]"}, {S::Find, "two"}, {S::Load, "[A]"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<SearchOutcome> lineByLine = runSearches(c.text, c.searches, false);
        const std::vector<SearchOutcome> indexed = runSearches(c.text, c.searches, true);
        // The loop indexes both lists by one counter, so a difference in length must stop the test
        // first.
        ASSERT_EQ(lineByLine.size(), indexed.size());
        for (size_t i = 0; i < lineByLine.size(); ++i) {
            // With the case name and the step number in the trace, and each field compared by
            // itself, a failure shows which search differs and in what.
            SCOPED_TRACE(i);
            EXPECT_EQ(indexed[i].result, lineByLine[i].result);
            EXPECT_EQ(indexed[i].position, lineByLine[i].position);
            EXPECT_EQ(indexed[i].eof, lineByLine[i].eof);
            EXPECT_EQ(indexed[i].fail, lineByLine[i].fail);
        }
    }
    // The first case's loads found what the file holds.
    const std::vector<SearchOutcome> first = runSearches(crlf, cases[0].searches, true);
    // Two runs that agree could still be wrong alike, so a few results are pinned to known values:
    // the step numbers refer to the first case's list.
    EXPECT_EQ(first[0].result, READMOD::kSectionFound);
    // A=1, a = 2 and k = x = y: "=3" has no key, and a line opening with a blank ends no section.
    EXPECT_EQ(first[1].result, 3);
    EXPECT_EQ(first[6].result, READMOD::kSectionNotFound);
}

// A line too long to read ends the index pass; the searches then go line by line and refuse the file where
// they meet it, as they did without the index.
TEST(IndexedHeadings, ALineTooLongToReadIsMetAsWithoutTheIndex) {
    // Ten characters over the limit, placed between the two headings so that one search ends
    // before the line and the other must cross it.
    const std::string text = "[A]\nx=1\n" + std::string(platform::kMaxLineLength + 10, 'z') + "\n[B]\n";
    for (const bool indexed : {false, true}) {
        SCOPED_TRACE(indexed);
        std::istringstream file(text);
        std::optional<READMOD::IndexedHeadings> index;
        if (indexed) index.emplace(file);
        int16_t status = 0;
        EXPECT_EQ(READMOD::FindFileSection(file, "[A]", status), READMOD::kSectionFound);
        std::string line;
        // The index pass reads beyond "[A]" during the first search, yet the file must still stand
        // just after that heading.
        ASSERT_TRUE(std::getline(file, line));
        EXPECT_EQ(line, "x=1");
        // The oversized line is thrown as an error and not turned into a not-found status, which
        // would hide that "[B]" was never reached.
        EXPECT_THROW(READMOD::FindFileSection(file, "[B]", status), platform::LineTooLong);
    }
}

}  // namespace indexedheadings
