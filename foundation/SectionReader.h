// The section/keyword text reader: finds headings in an open file, loads a section's key lines into the
// one module-wide section table, looks keys up and reads counted lists.
#pragma once

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace READMOD {

// Statuses of a heading search.
inline constexpr int16_t kSectionFound = 0;
inline constexpr int16_t kSectionNotFound = 1;
inline constexpr int16_t kSectionReadError = 2;
inline constexpr int16_t kSectionEmptyHeading = 3;

// While one lives, heading searches in its file answer from an index of the file's bracketed heading lines,
// made by one pass on the first search, instead of reading the file line by line up to the heading each time:
// a model file of many sections was read once per section. The answers, the positions the file is left at and
// its end-of-file states are those of the line-by-line search, which still serves a search the index cannot
// answer (a heading not in brackets, a search for part of a line, an enciphered file, a search from inside a
// line) and every search after the index pass met a line it could not read. The file must not change while
// one lives.
class IndexedHeadings {
public:
    explicit IndexedHeadings(std::istream& file);
    ~IndexedHeadings();
    IndexedHeadings(const IndexedHeadings&) = delete;
    IndexedHeadings& operator=(const IndexedHeadings&) = delete;

private:
    std::istream* file_;  // null when an outer scope indexes the same file
};

// Leaves the file just after the matching heading line; the search wraps to the beginning once.
int16_t FindFileSection(std::istream& file, std::string_view heading, int16_t& status, bool substring = false,
                        bool enciphered = false);
// Finds the section and loads its key lines; the file is left at the "[" line that ended the section.
// The count is 0 when the section is missing, empty or unreadable.
int32_t LoadFileSection(std::istream& file, std::string_view heading, int32_t& count, bool substring = false,
                        bool enciphered = false);
// Looks the key up (case ignored) starting after `index`, wrapping once; returns the hit's index or 0.
int32_t FindSectionValue(std::string_view key, int32_t& index, std::string& value, std::string& errorText);
int32_t GetSectionValueCount();
void ClearSectionArrays();
void ResizeSectionArrays(int32_t n);
// keys(1..count) and values(1..count) of the caller; index 0 is not used.
void SetSectionArrays(int32_t count, const std::vector<std::string>& keys, const std::vector<std::string>& values);
void CopySectionArrays(std::vector<std::string>& keys, std::vector<std::string>& values);
// The table's upper bound (its slots are 0..upper bound).
int32_t sectionTableUpperBound();

// Reads a line "key= n"; status 0 with the value, or 1 with the value left as it was.
void ReadKeyedIntegerLine(std::istream& file, std::string_view key, int16_t& value, int16_t& status,
                          bool enciphered = false);
// Reads one line and deciphers it; status 2 and the empty text at the end of the file.
std::string ReadEncipheredLine(std::istream& file, int16_t keyNumber, int16_t& status);

// "*$*EOF" at the end of the file, "*$*[" for a line that opens a section, otherwise the trimmed line.
std::string ReadPlainLine(std::istream& file);
std::string GetValueAfterEquals(std::string_view line);
// A length-prefixed text of a file read by characters; status 2 at the end (or when the text is cut
// short), 1 when its flag is set, else 0.
std::string ReadCountedString(std::istream& file, int16_t& status);

}  // namespace READMOD
