// What the Model Data window shows: the display record, its defaults, and the one key-line form in which the
// settings file, the model file and the control-format files keep it. The column lists live on the template
// pipe and the template junction's type objects; the record holds the rest.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

struct ModelDataPreferences {
    // 0: rows of the current scenario only; 1: rows of every ancestor too.
    int16_t MDDisplayType = 0;
    int16_t MDNumScenarioColors = 0;
    // Windows RGB values at 1..MDNumScenarioColors (index 0 unused): the last entry colours the current
    // scenario's rows, the one before it the parent's, and so on up the generations.
    std::vector<int32_t> MDScenarioColors{0};
    // 0 unmarked, 1 back colour, 2 border, 3 back colour and border.
    int16_t MDChangeType = 0;
    int32_t MDChangeColor = 0;
};


inline constexpr const char* kModelDataPreferencesHeading = "[MODEL DATA PREFERENCES]";

namespace COMPDATA {
// The built-in display settings, the template pipe's default columns and every junction type's defaults.
void LoadMDDefaults();
}  // namespace COMPDATA

namespace DIALOG {
// The section's key lines (without its heading), each ended by a carriage return and line feed.
void WriteModelDataPreferences(std::ostream& file);
}  // namespace DIALOG

namespace IOFILES {
// Reads the key lines of the section loaded in the module's section table into the record, the template pipe
// and the template junction. A key that is absent keeps its value; with stopAtMissing set the first absent key
// ends the reading and is named in the returned message, otherwise the message is empty.
std::string ReadModelDataPreferenceValues(int16_t stopAtMissing);
// The group from the database that supplies it (mode 1) or the settings file; the built-in display settings
// when the section is missing or empty ("Error reading ... custom model data preferences ..." when an empty
// heading stands before another section).
bool ReadModelDataPreferences(int16_t mode);
// Stores the group as the user's defaults in the settings file.
bool WriteModelDataPreferences();
}  // namespace IOFILES

namespace MODELDATA {
// The grid helpers of the other windows mark changed cells as the model data preferences say.
void ShareChangeMarking();
// A control-format file: the caption line (program title and version) followed by " Model Data Preferences",
// the heading and the key lines. False with the error text when the file can't be written.
bool WriteControlFormatFile(const std::string& path, const std::string& programCaption, std::string& errorText);
// Reads a control-format file's section; the first line is never read. False, with nothing changed, when the
// file can't be opened or holds no "[MODEL DATA PREFERENCES]" heading.
bool ReadControlFormatFile(const std::string& path);
}  // namespace MODELDATA
