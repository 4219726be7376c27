#include "files/settings/GeneralPreferences.h"

#include <algorithm>

#include "files/FilesState.h"
#include "files/ModelFile.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "foundation/AppGlobals.h"
#include "foundation/ButtonFlashPreferences.h"
#include "platform/Link.h"
#include "foundation/NumberText.h"
#include "foundation/SectionReader.h"
#include "platform/system/Folders.h"
#include "foundation/FoundationState.h"

namespace {

constexpr const char* kHeading = "[General Preferences]";

IOFILES::AutoSaveControl* autoSave() { return Link<IOFILES::AutoSaveControl>::get(); }

// Reads "<key>1".."<key>n" into a list of n entries (1-based). The count cannot exceed the key lines present,
// so an absurd count in a damaged file allocates nothing beyond them.
void readList(const std::string& countKey, const std::string& entryKey, int16_t& count,
              std::vector<std::string>& list, std::string& status) {
    IOFILES::SettingsInteger(countKey, count, status);
    count = std::clamp<int16_t>(count, 0, static_cast<int16_t>(std::min(READMOD::GetSectionValueCount(), 32767)));
    list.assign(static_cast<size_t>(count) + 1, std::string());
    for (int32_t i = 1; i <= count; ++i) IOFILES::SettingsText(entryKey + std::to_string(i), list[i], status);
}

void writeList(std::vector<std::string>& lines, const std::string& entryKey, int16_t count,
               const std::vector<std::string>& list) {
    for (int16_t i = 1; i <= count; ++i) {
        const std::string entry = static_cast<size_t>(i) < list.size() ? list[i] : std::string();
        lines.push_back(entryKey + std::to_string(i) + "= " + entry);
    }
}

std::string number(int64_t value) { return IOFILES::DisplayNumber(value); }

}  // namespace

namespace COMPDATA {

void SetGeneralPreferenceDefaults(int16_t keepAutoSave) {
    IOFILES::SettingsState().GeneralPreferences = GeneralPreferencesRecord{};
    if (keepAutoSave != -1)
        if (IOFILES::AutoSaveControl* control = autoSave()) control->StopAutoSave();
}

}  // namespace COMPDATA

namespace IOFILES {

void ApplyGeneralPreferences() {
    const GeneralPreferencesRecord& prefs = IOFILES::SettingsState().GeneralPreferences;
    FoundationState().MaxDataPointsInTables = prefs.MaxDataPointsInTables;
    FilesProgramState().NumberOfBackups = prefs.NumberOfBackups;
    FilesProgramState().SaveLastScenario = prefs.SaveLastScenario != 0;
    FilesProgramState().PromptForScenario = prefs.PromptForScenario != 0;
    FoundationState().ButtonFlashPrefs.NumFlashes = prefs.NumFlashes;
}

void ReadGeneralPreferences(int16_t mode) {
    if (mode == 0 || mode == 1) COMPDATA::SetGeneralPreferenceDefaults(mode == 1 ? -1 : 0);
    std::string status = "Opening " + IOFILES::SettingsState().SettingsFilePath;
    const LoadedSettingsSection section = LoadSettingsSection(kHeading);
    if (!section.opened) {
        ApplyGeneralPreferences();
        return;
    }
    if (section.count <= 0) {
        status = "Can't find [General Preferences] heading";
        COMPDATA::SetGeneralPreferenceDefaults(0);
        if (section.atEnd) WriteGeneralPreferences();
        else ShowSettingsReadError(SettingsSection::GeneralPreferences, status);
        ApplyGeneralPreferences();
        return;
    }
    GeneralPreferencesRecord& prefs = IOFILES::SettingsState().GeneralPreferences;
    SettingsInteger("AutoSave", prefs.AutoSaveEnabled, status);
    SettingsInteger("AutoSaveTime", prefs.AutoSaveTime, status);
    if (mode == 0) {
        if (AutoSaveControl* control = autoSave()) {
            if (prefs.AutoSaveEnabled != 0) {
                control->SetInterval(prefs.AutoSaveTime);
                control->StartAutoSave();
            } else {
                control->StopAutoSave();
            }
        }
    }
    SettingsInteger("NumberOfBackups", prefs.NumberOfBackups, status);
    SettingsText("DefaultFolder", prefs.DefaultFolder, status);
    // A folder that no longer exists leaves the current folder as it was, without a word.
    if (CommonStrings::IsStringDefined(prefs.DefaultFolder)) platform::system::setCurrentFolder(prefs.DefaultFolder);
    readList("NumDefaultFolders", "DefaultFolders", prefs.NumDefaultFolders, prefs.DefaultFolders, status);
    SettingsInteger("SaveLastScenario", prefs.SaveLastScenario, status);
    SettingsInteger("PromptForScenario", prefs.PromptForScenario, status);
    readList("NumDatabases", "Database", prefs.NumDatabaseLocations, prefs.DatabaseLocations, status);
    readList("NumBackupLocations", "BackupLocation", prefs.NumBackupLocations, prefs.BackupLocations, status);
    SettingsInteger("TipAtStartUp", prefs.TipAtStartUp, status);
    SettingsInteger("NextTip", prefs.NextTip, status);
    SettingsInteger("MaxDataPointsInTables", prefs.MaxDataPointsInTables, status);
    if (prefs.MaxDataPointsInTables <= 0) prefs.MaxDataPointsInTables = 50;
    SettingsInteger("ConfirmClear", prefs.ConfirmClear, status);
    SettingsInteger("Extrapolate", prefs.Extrapolate, status);
    SettingsBoolean("ShowStatusBar", prefs.ShowStatusBar, status);
    SettingsBoolean("ShowStatusBarObjectInfo", prefs.ShowStatusBarObjectInfo, status);
    SettingsBoolean("ShowStatusBarChecklistInfo", prefs.ShowStatusBarChecklistInfo, status);
    SettingsInteger("NumFlashes", prefs.NumFlashes, status);
    ApplyGeneralPreferences();
}

bool WriteGeneralPreferences() {
    GeneralPreferencesRecord& prefs = IOFILES::SettingsState().GeneralPreferences;
    std::vector<std::string> lines;
    lines.push_back("AutoSave= " + number(prefs.AutoSaveEnabled));
    lines.push_back("AutoSaveTime= " + number(prefs.AutoSaveTime));
    lines.push_back("NumberOfBackups= " + number(prefs.NumberOfBackups));
    lines.push_back("DefaultFolder= " + prefs.DefaultFolder);
    lines.push_back("NumDefaultFolders= " + number(prefs.NumDefaultFolders));
    writeList(lines, "DefaultFolders", prefs.NumDefaultFolders, prefs.DefaultFolders);
    lines.push_back("SaveLastScenario= " + number(prefs.SaveLastScenario));
    lines.push_back("PromptForScenario= " + number(prefs.PromptForScenario));
    lines.push_back("NumDatabases= " + number(prefs.NumDatabaseLocations));
    writeList(lines, "Database", prefs.NumDatabaseLocations, prefs.DatabaseLocations);
    lines.push_back("NumBackupLocations= " + number(prefs.NumBackupLocations));
    writeList(lines, "BackupLocation", prefs.NumBackupLocations, prefs.BackupLocations);
    lines.push_back("TipAtStartUp= " + number(prefs.TipAtStartUp));
    lines.push_back("NextTip= " + number(prefs.NextTip));
    // The reader takes 50 for a count that is not positive; writing the same keeps the grids as they were.
    if (prefs.MaxDataPointsInTables <= 0) prefs.MaxDataPointsInTables = 50;
    lines.push_back("MaxDataPointsInTables= " + number(prefs.MaxDataPointsInTables));
    lines.push_back("ConfirmClear= " + number(prefs.ConfirmClear));
    lines.push_back("Extrapolate= " + number(prefs.Extrapolate));
    lines.push_back("ShowStatusBar= " + number(prefs.ShowStatusBar ? -1 : 0));
    lines.push_back("ShowStatusBarObjectInfo= " + number(prefs.ShowStatusBarObjectInfo ? -1 : 0));
    lines.push_back("ShowStatusBarChecklistInfo= " + number(prefs.ShowStatusBarChecklistInfo ? -1 : 0));
    lines.push_back("NumFlashes= " + number(prefs.NumFlashes));
    ApplyGeneralPreferences();
    return ReplaceSettingsSection(kHeading, lines, true, SettingsWriteFailure::Message);
}

}  // namespace IOFILES
