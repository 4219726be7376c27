#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "files/ModelFile.h"
#include "files/FilesState.h"
#include "files/settings/SettingsState.h"
#include "files/settings/SettingsTestFixture.h"
#include "foundation/ButtonFlashPreferences.h"
#include "foundation/FoundationState.h"

namespace settings_test {
namespace {

class RecordingAutoSave final : public IOFILES::AutoSaveControl {
public:
    void SetInterval(int16_t minutes) override { calls.push_back("interval " + std::to_string(minutes)); }
    void StartAutoSave() override { calls.push_back("start"); }
    void StopAutoSave() override { calls.push_back("stop"); }
    std::vector<std::string> calls;
};

class GeneralPreferencesFile : public SettingsFixture {
protected:
    void TearDown() override {
        platform::system::setCurrentFolder(startFolder_);
        SettingsFixture::TearDown();
    }
    RecordingAutoSave autoSave;
    Link<IOFILES::AutoSaveControl>::Scoped autoSaveLink{&autoSave};

private:
    std::string startFolder_ = platform::system::currentFolder();
};

TEST_F(GeneralPreferencesFile, AMissingSectionGivesTheDefaultsAndIsAppended) {
    writeSettings("TITLE\r\n[Other]\r\nx=1\r\n");
    IOFILES::SettingsState().GeneralPreferences.AutoSaveEnabled = -1;
    IOFILES::ReadGeneralPreferences(0);
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences, GeneralPreferencesRecord{});
    ASSERT_FALSE(autoSave.calls.empty());
    EXPECT_EQ(autoSave.calls.back(), "stop");
    EXPECT_EQ(std::count(autoSave.calls.begin(), autoSave.calls.end(), "start"), 0);
    const std::string text = settingsText();
    EXPECT_NE(text.find("\r\n \r\n[General Preferences]\r\nAutoSave=  0\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nNumberOfBackups=  1\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nNumFlashes=  20\r\n \r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nShowStatusBar= -1\r\n"), std::string::npos);
    EXPECT_TRUE(answers->messages.empty());
}

TEST_F(GeneralPreferencesFile, AHeadingWithoutKeysGivesTheDefaultsAndTheMessage) {
    writeSettings("[General Preferences]\r\n[Other]\r\nx=1\r\n");
    IOFILES::SettingsState().GeneralPreferences.NextTip = 9;
    IOFILES::ReadGeneralPreferences(0);
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.NextTip, 1);
    EXPECT_EQ(answers->lastMessage(), "Error reading " + IOFILES::SettingsState().SettingsFilePath +
                                          " General Preferences. Stravo default preferences were used.\r\n"
                                          "Can't find [General Preferences] heading");
}

TEST_F(GeneralPreferencesFile, ListsKeepTheirCountWithMissingEntriesEmpty) {
    writeSettings("[General Preferences]\r\nNumDefaultFolders=3\r\ndefaultfolders1 = /a\r\nDefaultFolders3=/c\r\n"
                  "NumBackupLocations= 30000\r\nBackupLocation1= /b\r\n");
    IOFILES::ReadGeneralPreferences(0);
    const GeneralPreferencesRecord& prefs = IOFILES::SettingsState().GeneralPreferences;
    EXPECT_EQ(prefs.NumDefaultFolders, 3);
    EXPECT_EQ(prefs.DefaultFolders, (std::vector<std::string>{"", "/a", "", "/c"}));
    // A count beyond the lines present is cut to them rather than trusted.
    EXPECT_LE(prefs.NumBackupLocations, 6);
    EXPECT_EQ(prefs.BackupLocations[1], "/b");
}

TEST_F(GeneralPreferencesFile, AutoSaveStartsOnlyInModeZero) {
    writeSettings("[General Preferences]\r\nAutoSave=-1\r\nAutoSaveTime= 7\r\n");
    IOFILES::ReadGeneralPreferences(1);
    EXPECT_TRUE(autoSave.calls.empty());
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.AutoSaveEnabled, -1);
    IOFILES::ReadGeneralPreferences(0);
    EXPECT_EQ(autoSave.calls, (std::vector<std::string>{"stop", "interval 7", "start"}));
}

TEST_F(GeneralPreferencesFile, TheDefaultFolderBecomesCurrentOnlyWhenItExists) {
    const std::string before = platform::system::currentFolder();
    writeSettings("[General Preferences]\r\nDefaultFolder= " + (temp / "missing").string() + "\r\n");
    IOFILES::ReadGeneralPreferences(0);
    EXPECT_EQ(platform::system::currentFolder(), before);
    EXPECT_TRUE(answers->messages.empty());
    writeSettings("[General Preferences]\r\nDefaultFolder= " + programFolder() + "\r\n");
    IOFILES::ReadGeneralPreferences(0);
    EXPECT_EQ(std::filesystem::path(platform::system::currentFolder()), std::filesystem::path(programFolder()));
}

TEST_F(GeneralPreferencesFile, WrittenRecordReadsBackAndFillsTheRecordsOthersRead) {
    writeSettings("[A]\r\nx=1\r\n");
    GeneralPreferencesRecord written;
    written.AutoSaveTime = 25;
    written.NumberOfBackups = 3;
    written.DefaultFolder = "None";
    written.NumDefaultFolders = 2;
    written.DefaultFolders = {"", "/one", "/two"};
    written.SaveLastScenario = 0;
    written.NumDatabaseLocations = 1;
    written.DatabaseLocations = {"", "/db"};
    written.NextTip = 4;
    written.MaxDataPointsInTables = 200;
    written.Extrapolate = -1;
    written.ShowStatusBarObjectInfo = false;
    written.NumFlashes = 0;
    IOFILES::SettingsState().GeneralPreferences = written;
    ASSERT_TRUE(IOFILES::WriteGeneralPreferences());
    IOFILES::SettingsState().GeneralPreferences = GeneralPreferencesRecord{};
    IOFILES::ReadGeneralPreferences(0);
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences, written);
    EXPECT_EQ(FoundationState().MaxDataPointsInTables, 200);
    EXPECT_EQ(FilesProgramState().NumberOfBackups, 3);
    EXPECT_FALSE(FilesProgramState().SaveLastScenario);
    EXPECT_TRUE(FilesProgramState().PromptForScenario);
    EXPECT_EQ(FoundationState().ButtonFlashPrefs.NumFlashes, 0);
}

TEST_F(GeneralPreferencesFile, ATableSizeOfZeroIsWrittenAndReadAsFifty) {
    IOFILES::SettingsState().GeneralPreferences.MaxDataPointsInTables = 0;
    ASSERT_TRUE(IOFILES::WriteGeneralPreferences());
    EXPECT_EQ(IOFILES::SettingsState().GeneralPreferences.MaxDataPointsInTables, 50);
    EXPECT_NE(settingsText().find("MaxDataPointsInTables=  50\r\n"), std::string::npos);
    writeSettings("[General Preferences]\r\nMaxDataPointsInTables= -3\r\n");
    IOFILES::ReadGeneralPreferences(0);
    EXPECT_EQ(FoundationState().MaxDataPointsInTables, 50);
}

}  // namespace
}  // namespace settings_test
