// Visual report option files ("*.rqn", and the sibling product's "*.kwm" read the same way): a title line, the
// "[VISUAL PREFERENCES]" heading and the visual report key lines.
#pragma once

#include <cstdint>
#include <istream>
#include <ostream>
#include <string>

#include "files/SettingsRecords.h"

struct FilesModelModuleState;

namespace IOFILES {

inline constexpr const char* kVisualPreferencesHeading = "[VISUAL PREFERENCES]";

// The first line: the program title with its version and " Visual Preferences".
std::string VisualReportOptionFileTitle();

// Writes the title line, the heading and the key lines.
void WriteVisualReportOptions(std::ostream& file, const VisualReportControlRecord& record);
// Creates the file anew; false when it cannot be written.
bool WriteVisualReportOptionFile(const std::string& path, const VisualReportControlRecord& record);

enum class OptionFileReading : int16_t {
    FileMissing,  // nothing changed
    NoSection,    // the file holds no "[VISUAL PREFERENCES]": nothing changed
    Read,         // the keys were read into the record; a reading error leaves what was read before it
};
// Reads the key lines of the file's section into the record without resetting it first: keys the file lacks
// keep their fields. The error text is the key reader's (empty after a complete read).
OptionFileReading ReadVisualReportOptions(const FilesModelModuleState& files, std::istream& file,
                                          VisualReportControlRecord& record, std::string& errorText);
OptionFileReading ReadVisualReportOptionFile(const FilesModelModuleState& files, const std::string& path,
                                             VisualReportControlRecord& record, std::string& errorText);

}  // namespace IOFILES
