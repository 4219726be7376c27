// The program-wide choices of the General Preferences window, kept in the settings file's
// "[General Preferences]" section.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Lists are 1-based: element 0 is not used (the database list may later give it a meaning of its own).
struct GeneralPreferencesRecord {
    int16_t AutoSaveEnabled = 0;
    int16_t AutoSaveTime = 10;
    int16_t NumberOfBackups = 1;
    std::string DefaultFolder = "None";
    int16_t NumDefaultFolders = 0;
    std::vector<std::string> DefaultFolders{std::string()};
    int16_t SaveLastScenario = -1;
    int16_t PromptForScenario = -1;
    int16_t NumDatabaseLocations = 0;
    std::vector<std::string> DatabaseLocations{std::string()};
    int16_t NumBackupLocations = 0;
    std::vector<std::string> BackupLocations{std::string()};
    int16_t TipAtStartUp = -1;
    int16_t NextTip = 1;
    int16_t MaxDataPointsInTables = 100;
    int16_t ConfirmClear = -1;
    int16_t Extrapolate = 0;
    bool ShowStatusBar = true;
    bool ShowStatusBarObjectInfo = true;
    bool ShowStatusBarChecklistInfo = true;
    int16_t NumFlashes = 20;

    bool operator==(const GeneralPreferencesRecord&) const = default;
};

namespace IOFILES {


// The shell's automatic saving of the model, installed as Link<IOFILES::AutoSaveControl>; without one the
// preferences are only kept.
class AutoSaveControl {
public:
    virtual ~AutoSaveControl() = default;
    virtual void SetInterval(int16_t minutes) = 0;
    virtual void StartAutoSave() = 0;
    virtual void StopAutoSave() = 0;
};

// Mode 1 at start-up leaves the automatic saving alone; mode 0 starts or stops it as the section says.
// A missing section is written with the defaults; a damaged one gives the defaults and a message.
void ReadGeneralPreferences(int16_t mode);
// Replaces "[General Preferences]" with the record; false when the file could not be written.
bool WriteGeneralPreferences();
// Hands the record's values to the records that the model file, the data grids and the dialogs read.
void ApplyGeneralPreferences();

}  // namespace IOFILES

namespace COMPDATA {
// The built-in general preferences; unless `keepAutoSave` is -1 the automatic saving stops as well.
void SetGeneralPreferenceDefaults(int16_t keepAutoSave);
}  // namespace COMPDATA
