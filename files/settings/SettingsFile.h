// The settings file: its path, the rewriting of one section at a time, the copies to the backup
// locations, and the shared pieces of the section readers (loading, key look-ups, error messages).
#pragma once

#include <cstdint>
#include <fstream>
#include <istream>
#include <string>
#include <vector>

namespace IOFILES {

// While readers work on a private copy (SettingsFilePath then names the copy): the user's file, which messages
// name. Empty otherwise.
std::string& SettingsFileShownPath();

inline constexpr const char* kTempFileName = "svxtemp.fil";
inline constexpr const char* kSettingsWriteError = "Error updating initialization file. User updates not made.";
inline constexpr const char* kBackupLocationsDropped =
    "The following backup locations were not found and were removed from your backup settings."
    " Use the General Preferences window to reset the backup locations.";

// "svxtemp.fil" in the folder of path object `pathKind`.
std::string GetTempFilePath(int16_t pathKind);

// Copies the file of path object `pathKind` into every backup location of the general preferences; a
// location that cannot take the copy is named in one message and dropped from the list in memory.
void CopyToBackupLocations(int16_t pathKind);

// What a section writer does when the file cannot be rewritten (a missing file is simply created).
enum class SettingsWriteFailure : int16_t { Message, MessageWithTrace, Silent };

// Replaces the section under `heading` (case and surrounding blanks ignored) by the heading, `keyLines`
// and a line of one blank, or appends it (after a line of one blank when `blankBeforeAppendedHeading`).
// Lines outside the section are kept, trimmed. The file is replaced whole by a rename, so a failure
// leaves it byte for byte as it was. Then copies the file to the backup locations. False on a failure.
bool ReplaceSettingsSection(const std::string& heading, const std::vector<std::string>& keyLines,
                            bool blankBeforeAppendedHeading, SettingsWriteFailure onFailure);

// A number as a settings line shows it: a blank in place of the plus sign.
std::string DisplayNumber(int64_t value);

// The sections whose readers report a damaged section.
enum class SettingsSection : int16_t {
    INIControls,
    GeneralPreferences,
    LanguagePreferences,
    AdvancedFeatures,
    GraphicsServer,
    DatabaseConnections,
};
// "Error reading <path><section phrase><defaults phrase>", with CR LF and the status text where the section
// shows it.
std::string SettingsReadErrorText(SettingsSection section, const std::string& statusText);
// Beeps and shows that text with the warning icon.
void ShowSettingsReadError(SettingsSection section, const std::string& statusText);

// A section loaded from the settings file into the section table.
struct LoadedSettingsSection {
    bool opened = false;  // the file could be read
    int32_t count = 0;    // key lines loaded; 0 when the heading is missing or has no key lines
    bool atEnd = true;    // the heading search reached the end of the file (the section is missing)
    bool damaged = false; // a line longer than any this program writes stopped the reading
};
LoadedSettingsSection LoadSettingsSection(const std::string& heading);
// The same from another file in the settings format (a database file that carries preference sections).
LoadedSettingsSection LoadSettingsSectionFrom(const std::string& path, const std::string& heading);

// Key look-ups in the loaded section: a missing key leaves the target and sets the status text to
// "Can't find variable name <key>".
bool SettingsText(const std::string& key, std::string& target, std::string& statusText);
bool SettingsInteger(const std::string& key, int16_t& target, std::string& statusText);
bool SettingsLong(const std::string& key, int32_t& target, std::string& statusText);
bool SettingsSingle(const std::string& key, float& target, std::string& statusText);
bool SettingsBoolean(const std::string& key, bool& target, std::string& statusText);

// Line-by-line readers: reads up to the line equal to the heading (case ignored, the line as read).
bool SkipToHeadingLine(std::istream& file, const std::string& heading);
// One line without its line end; false at the end of the file, and at a line beyond any this program writes.
bool ReadSettingsLine(std::istream& file, std::string& line);
// Opens a settings or control file for reading; a stream that did not open when the name is empty or names
// no regular file (a FIFO would block the start-up).
std::ifstream OpenSettingsInput(const std::string& path);

// Appends a line to "GeneralDebugFile.txt" when the debug level is 5.
void SettingsTrace(const std::string& text);

std::string TrimmedBlanks(const std::string& text);
std::string UpperCased(std::string text);

}  // namespace IOFILES
