// Reading the counted list sections of database and directory files: a heading, "Number= n" and n item lines.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace CUSTOM {

// The lines of a file without their line ends; false when it is not a readable regular file. A line beyond
// any this program writes ends the reading there.
bool ReadDatabaseLines(const std::string& path, std::vector<std::string>& lines, bool enciphered = false);
// The index of the first line from `from` on whose trimmed text is the heading (case ignored); -1 when none.
int32_t FindHeadingLine(const std::vector<std::string>& lines, const std::string& heading, size_t from = 0);
// A count line: the key "Number" (exact case) and "=" with blanks allowed around both; false for any other line.
bool ParseCountLine(const std::string& line, int32_t& count);
// The item lines of the section: after the heading, the count line and at most that many lines, ending early at
// a line that begins with "[" (a count larger than the list never reads the next section as items). `found`
// is false when the heading or its count line is missing.
std::vector<std::string> ReadListItems(const std::vector<std::string>& lines, const std::string& heading,
                                       bool& found);

}  // namespace CUSTOM
