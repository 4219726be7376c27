#include <filesystem>
#include <string>
#include <vector>

#include "files/settings/RecentFiles.h"
#include "files/settings/SettingsTestFixture.h"

namespace settings_test {
namespace {

class DamagedSettingsFiles : public SettingsFixture {
protected:
    void TearDown() override {
        IOFILES::RecentFiles = {};
        platform::system::setCurrentFolder(startFolder_);
        SettingsFixture::TearDown();
    }

private:
    std::string startFolder_ = platform::system::currentFolder();
};

// Every prefix of a file that ends at a line break, and the same without its last character.
std::vector<std::string> truncations(const std::string& text) {
    std::vector<std::string> cuts{""};
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            cuts.push_back(text.substr(0, i + 1));
            cuts.push_back(text.substr(0, i));
        }
    return cuts;
}

TEST_F(DamagedSettingsFiles, TruncatedFilesWithTextInNumbersAndAbsurdCountsReadWithoutHarm) {
    const std::string settings =
        "TITLE\r\n[General Preferences]\r\nAutoSave= x\r\nNumberOfBackups= 1e9\r\nNumDefaultFolders= 32767\r\n"
        "DefaultFolders1= /a\r\nNumDatabases= -40\r\nNumBackupLocations= abc\r\nMaxDataPointsInTables= many\r\n"
        "[Last Files]\r\n1\r\n2=/b.svx\r\n4=\r\n";
    for (const std::string& cut : truncations(settings)) {
        SCOPED_TRACE(cut);
        writeSettings(cut);
        IOFILES::ReadGeneralPreferences(0);
        const GeneralPreferencesRecord& prefs = IOFILES::GeneralPreferences;
        EXPECT_GE(prefs.NumDefaultFolders, 0);
        EXPECT_LE(static_cast<size_t>(prefs.NumDefaultFolders) + 1, prefs.DefaultFolders.size());
        EXPECT_EQ(prefs.NumDatabaseLocations, 0);
        EXPECT_GT(prefs.MaxDataPointsInTables, 0);
        writeSettings(cut);
        IOFILES::ReadRecentFiles();
    }
}

TEST_F(DamagedSettingsFiles, TruncatedControlFilesKeepTheDefaultFolders) {
    const std::string control =
        "[CONTROL FLAGS]\r\nGeneralDebugFlag= lots\r\n[SEARCH PATHS]\r\nINIFilePath= ,,, ./\r\n"
        "InternalDBPath=" + std::string(3000, ',') + "\r\nChemLibDataPath=.\r\n";
    for (const std::string& cut : truncations(control)) {
        SCOPED_TRACE(cut);
        std::ofstream(appDataFolder() + "/Control.corvane", std::ios::binary | std::ios::trunc) << cut;
        IOFILES::SetupGlobalPaths();
        ASSERT_EQ(IOFILES::PathObjs.size(), 16u);
        EXPECT_EQ(DebugLevel, 0);
        EXPECT_FALSE(IOFILES::PathObjs[5].CurrentPath().empty());
    }
}

}  // namespace
}  // namespace settings_test
