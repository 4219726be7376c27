/*
 * Reads and rewrites the settings file one section at a time. A reader calls LoadSettingsSection,
 * which fills the READMOD arrays, and then asks for single keys with SettingsText or a typed form
 * built on it; the arrays are cleared by each load, so a section's keys must be fetched before the
 * next load. A writer hands ReplaceSettingsSection all the new lines of its section, and a
 * successful write is followed by copies to the backup locations. The path and the backup list
 * come from the one SettingsState.
 */
#include "files/settings/SettingsFile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "files/settings/GeneralPreferences.h"
#include "files/settings/PathObjs.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/CommonFiles.h"
#include "foundation/Messages.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "foundation/Version.h"
#include "platform/FileErrors.h"
#include "platform/FileOperations.h"
#include "platform/LineReading.h"
#include "platform/Prompt.h"
#include "foundation/FoundationState.h"

namespace IOFILES {

// The name to show in messages while SettingsFilePath points at a copy. Callers set it through the
// reference; empty means that SettingsFilePath itself is shown.
std::string& SettingsFileShownPath() {
    static std::string path;
    return path;
}

namespace {

constexpr const char* kLineEnd = "\r\n";

bool endsWithSeparator(const std::string& folder) {
    return !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
}

std::string joinPath(const std::string& folder, const std::string& name) {
    return endsWithSeparator(folder) ? folder + name : folder + "/" + name;
}

bool equalNoCase(const std::string& a, const std::string& b) { return UpperCased(a) == UpperCased(b); }

// The settings file's lines, or false when it exists but cannot be read. A missing file reads as empty:
// the writer then creates it.
bool readAllLines(const std::string& path, std::vector<std::string>& lines, bool& exists) {
    exists = CommonFiles::FileExists(path);
    if (!exists) return true;
    std::ifstream file = OpenSettingsInput(path);
    if (!file) return false;
    std::string line;
    bool tooLong = false;
    while (platform::readBoundedLine(file, line, tooLong)) {
        // The writer ends each line with CR and LF itself, so a CR kept here would be doubled at
        // every rewrite.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    // A line beyond any this program writes: rewriting the file from what was read would lose the rest.
    return !tooLong && !file.bad();
}

}  // namespace

std::string TrimmedBlanks(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    const auto last = text.find_last_not_of(" \t\r\n");
    return text.substr(first, last - first + 1);
}

// Works byte by byte. The cast to unsigned char is needed because toupper is undefined for
// negative values, which bytes above 127 can have as plain char.
std::string UpperCased(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

void SettingsTrace(const std::string& text) {
    if (FoundationState().DebugLevel == 5) CommonFiles::WriteDebugLine(text);
}

std::string GetTempFilePath(int16_t pathKind) {
    const std::string path = CommonFiles::ResolveStandardPath(kTempFileName, CommonFiles::kSearchPathFolder, pathKind);
    SettingsTrace("Temp File: " + path);
    return path;
}

// Copies the file of one path object to every backup location and drops the locations that fail,
// so they are not tried again at the next save. The user gets one message naming all of them. A
// kind outside the path objects does nothing, except 5, which falls back to the settings path.
void CopyToBackupLocations(int16_t pathKind) {
    std::string source;
    std::string name;
    if (pathKind >= 0 && pathKind < static_cast<int16_t>(IOFILES::SettingsState().PathObjs.size())) {
        source = IOFILES::SettingsState().PathObjs[pathKind].FileNameAndPath();
        name = TrimmedBlanks(IOFILES::SettingsState().PathObjs[pathKind].FileName);
    } else if (pathKind == 5) {
        source = IOFILES::SettingsState().SettingsFilePath;
        name = CommonFiles::GetFileNameFromPath(IOFILES::SettingsState().SettingsFilePath);
    } else {
        return;
    }
    GeneralPreferencesRecord& prefs = IOFILES::SettingsState().GeneralPreferences;
    std::string failures;
    // The list counts from 1 and its element 0 is unused, so a vector of 3 holds at most 2
    // locations. The count is cut to that, and a negative one becomes 0.
    const int16_t count = std::min<int16_t>(prefs.NumBackupLocations,
                                            static_cast<int16_t>(std::max<size_t>(prefs.BackupLocations.size(), 1) - 1));
    prefs.NumBackupLocations = std::max<int16_t>(count, 0);
    // Runs from the last location down, so that the entry swapped into a failed place has already
    // been tried. With three locations and the second failing, the third moves to 2, the vector
    // shrinks to 3 elements, and the loop goes on with 1.
    for (int16_t a = prefs.NumBackupLocations; a >= 1; --a) {
        const std::string location = prefs.BackupLocations[a];
        // The copy is written beside the target and renamed, so a failed copy keeps the backup already there.
        if (platform::CopyFile(source, joinPath(location, name)) == platform::kFileOk) continue;
        if (!failures.empty()) failures += kLineEnd;
        failures += location;
        const int16_t last = prefs.NumBackupLocations;
        std::swap(prefs.BackupLocations[a], prefs.BackupLocations[last]);
        prefs.BackupLocations.resize(last);
        prefs.NumBackupLocations = static_cast<int16_t>(last - 1);
    }
    if (!failures.empty())
        COMMON::ShowMessage(std::string(kBackupLocationsDropped) + kLineEnd + failures, platform::vbInformation);
}

// Keeps a blank where a minus sign would stand: 5 gives " 5", 0 gives " 0" and -5 gives "-5".
std::string DisplayNumber(int64_t value) {
    return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

namespace {

// A line of another section as a rewrite copies it: trimmed, but for the recent files ("1=" to "4="), whose names may
// end in blanks that are part of the file's name. `inRecentFiles` follows the headings copied.
std::string copiedLine(const std::string& line, bool& inRecentFiles) {
    const std::string trimmed = TrimmedBlanks(line);
    if (!trimmed.empty() && trimmed.front() == '[') inRecentFiles = equalNoCase(trimmed, "[Last Files]");
    // In the recent files section "  2=/a.svx  " becomes "2=/a.svx  "; in any other section it
    // loses the blanks at both ends.
    const bool recentEntry = inRecentFiles && trimmed.size() >= 2 && trimmed[0] >= '1' && trimmed[0] <= '4' && trimmed[1] == '=';
    return recentEntry ? line.substr(line.find_first_not_of(" \t")) : trimmed;
}

}  // namespace

// Replaces the lines under one heading, or appends the section when the heading is not there, and
// keeps the other sections. The whole file is read first and nothing is written if that fails.
// Returns false on failure, after telling the user as onFailure asks; the backups are made only
// after a successful write.
bool ReplaceSettingsSection(const std::string& heading, const std::vector<std::string>& keyLines,
                            bool blankBeforeAppendedHeading, SettingsWriteFailure onFailure) {
    const std::string path = IOFILES::SettingsState().SettingsFilePath;
    std::vector<std::string> lines;
    bool exists = false;
    std::string failure;
    // An empty path or an unreadable file stops here. A missing file passes with no lines, so the
    // section is appended to an empty file.
    bool ok = !path.empty() && readAllLines(path, lines, exists);
    if (ok) {
        const auto write = [&](std::ostream& out) {
            size_t i = 0;
            bool found = false;
            bool inRecentFiles = false;
            while (i < lines.size()) {
                // Copies up to and including the wanted heading. If it is never met, i ends at the
                // last line and the loops further down have nothing left to copy.
                const std::string line = copiedLine(lines[i++], inRecentFiles);
                out << line << kLineEnd;
                if (equalNoCase(line, TrimmedBlanks(heading))) {
                    found = true;
                    break;
                }
            }
            if (!found) {
                if (blankBeforeAppendedHeading) out << " " << kLineEnd;
                out << heading << kLineEnd;
            }
            for (const std::string& keyLine : keyLines) out << keyLine << kLineEnd;
            // This blank line separates the section from the next. The previous one is skipped
            // with the old key lines, so repeated rewrites do not pile up blank lines.
            out << " " << kLineEnd;
            // The old key lines go; the next heading and everything after it stay.
            while (i < lines.size() && (lines[i].empty() || lines[i][0] != '[')) ++i;
            if (i < lines.size()) {
                // Called only to set inRecentFiles from this heading; its text is not used.
                // Without the call, a recent files list right behind the replaced section would
                // lose the blanks at the end of its names.
                copiedLine(lines[i], inRecentFiles);
                out << lines[i++] << kLineEnd;
            }
            while (i < lines.size()) out << copiedLine(lines[i++], inRecentFiles) << kLineEnd;
            return static_cast<bool>(out);
        };
        ok = CommonFiles::RewriteFile(path, write, &failure);
    } else if (failure.empty()) {
        failure = "Permission denied";
    }
    if (!ok) {
        if (onFailure == SettingsWriteFailure::MessageWithTrace && FoundationState().DebugLevel == 5) {
            CommonFiles::WriteDebugLine("INI File error: " + std::to_string(platform::kPathFileAccessError) + ", " +
                                        failure);
            CommonFiles::WriteDebugLine("INI File path: " + path);
        }
        // Silent shows nothing, and the other modes show the message. The trace above needs both
        // its own mode and debug level 5.
        if (onFailure != SettingsWriteFailure::Silent) COMMON::ShowMessage(kSettingsWriteError, platform::vbInformation);
        return false;
    }
    CopyToBackupLocations(5);
    return true;
}

std::string SettingsReadErrorText(SettingsSection section, const std::string& statusText) {
    const std::string& product = Version::Texts().ProductName;
    std::string text = "Error reading " + IOFILES::SettingsState().SettingsFilePath;
    bool withStatus = true;
    switch (section) {
    case SettingsSection::INIControls:
        text += " [INI Controls] section." + product + " default parameters were used.";
        break;
    case SettingsSection::GeneralPreferences:
        text += " General Preferences. " + product + " default preferences were used.";
        break;
    case SettingsSection::LanguagePreferences:
        text += " language preferences. " + product + " default language preferences were used.";
        break;
    case SettingsSection::AdvancedFeatures:
        text += " advanced features. " + product + " default parameters were used.";
        break;
    case SettingsSection::GraphicsServer:
        text += " Graphics Server settings. " + Version::Texts().AppTitle + " default settings were used.";
        withStatus = false;
        break;
    case SettingsSection::DatabaseConnections:
        text += " [Database Connections] section. No databases connected.";
        withStatus = false;
        break;
    }
    // Added before the path is exchanged below, so a path inside the status text is exchanged too.
    if (withStatus) text += kLineEnd + statusText;
    // The user knows the file by its own name, not by that of the copy being read.
    if (!SettingsFileShownPath().empty() && !IOFILES::SettingsState().SettingsFilePath.empty())
        for (size_t at = text.find(IOFILES::SettingsState().SettingsFilePath); at != std::string::npos;
             at = text.find(IOFILES::SettingsState().SettingsFilePath, at + SettingsFileShownPath().size()))
            text.replace(at, IOFILES::SettingsState().SettingsFilePath.size(), SettingsFileShownPath());
    return text;
}

void ShowSettingsReadError(SettingsSection section, const std::string& statusText) {
    platform::Beep();
    COMMON::ShowMessage(SettingsReadErrorText(section, statusText), platform::vbExclamation);
}

LoadedSettingsSection LoadSettingsSection(const std::string& heading) {
    return LoadSettingsSectionFrom(IOFILES::SettingsState().SettingsFilePath, heading);
}

// Fills the READMOD arrays with the section's lines and reports how the read went. A file that did
// not open leaves opened false; a damaged one has opened and damaged both true and a count of 0,
// so callers can tell the two apart.
LoadedSettingsSection LoadSettingsSectionFrom(const std::string& path, const std::string& heading) {
    LoadedSettingsSection result;
    // Done before the file is opened, so the arrays are cleared even when there is no file to
    // read.
    READMOD::ClearSectionArrays();
    std::ifstream file = OpenSettingsInput(path);
    if (!file) return result;
    result.opened = true;
    try {
        READMOD::LoadFileSection(file, heading, result.count);
    } catch (const platform::LineTooLong&) {
        // No line this program writes is that long: the file is damaged, and the section is read as one that
        // did not read (its defaults, and the message that says so).
        result.count = 0;
        result.atEnd = false;
        result.damaged = true;
        return result;
    }
    if (file.bad()) {
        result.count = 0;
        return result;
    }
    // peek reports the end of the file for any stream that is not good, so flags left by the read
    // are dropped before asking whether more follows.
    file.clear();
    result.atEnd = file.peek() == std::char_traits<char>::eof();
    return result;
}

// Looks only in the section loaded last. When the key is missing, target keeps its value, which
// lets callers put the default there first, and statusText says why. On success statusText is left
// as it was.
bool SettingsText(const std::string& key, std::string& target, std::string& statusText) {
    int32_t found = 0;
    std::string value;
    std::string error;
    READMOD::FindSectionValue(key, found, value, error);
    if (found == 0) {
        statusText = error.empty() ? "Can't find variable name " + key : error;
        return false;
    }
    target = TrimmedBlanks(value);
    return true;
}

// Like the other typed forms, parses into a local text first, so a missing key leaves the caller's
// number unchanged.
bool SettingsInteger(const std::string& key, int16_t& target, std::string& statusText) {
    std::string value;
    if (!SettingsText(key, value, statusText)) return false;
    target = CommonNumbers::ParseInteger(value);
    return true;
}

bool SettingsLong(const std::string& key, int32_t& target, std::string& statusText) {
    std::string value;
    if (!SettingsText(key, value, statusText)) return false;
    target = CommonNumbers::ParseLong(value);
    return true;
}

bool SettingsSingle(const std::string& key, float& target, std::string& statusText) {
    std::string value;
    if (!SettingsText(key, value, statusText)) return false;
    target = static_cast<float>(CommonNumbers::ParseDouble(value));
    return true;
}

bool SettingsBoolean(const std::string& key, bool& target, std::string& statusText) {
    std::string value;
    if (!SettingsText(key, value, statusText)) return false;
    target = CommonNumbers::ParseBoolean(value);
    return true;
}

bool ReadSettingsLine(std::istream& file, std::string& line) {
    bool tooLong = false;
    if (!platform::readBoundedLine(file, line, tooLong)) return false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return true;
}

// Returns an open stream or one that tests false. Only a regular file is opened, because opening a
// FIFO without a writer would block. The fail bit is set by hand since a stream that was never
// opened still tests true. Binary mode leaves the CR in the line for the readers to remove.
std::ifstream OpenSettingsInput(const std::string& path) {
    std::ifstream file;
    if (!path.empty() && platform::isRegularFile(path)) file.open(path, std::ios::binary);
    else file.setstate(std::ios::failbit);
    return file;
}

// Leaves the stream at the line behind the heading, ready for ReadSettingsLine. When the heading
// is absent, the stream has been read to its end.
bool SkipToHeadingLine(std::istream& file, const std::string& heading) {
    std::string line;
    while (ReadSettingsLine(file, line))
        if (equalNoCase(line, heading)) return true;
    return false;
}

}  // namespace IOFILES

namespace IOFILES {

// Created at the first call and shared by all callers, so a change made through the reference is
// seen everywhere.
SettingsModuleState& SettingsState() {
    static SettingsModuleState state;
    return state;
}

}  // namespace IOFILES
