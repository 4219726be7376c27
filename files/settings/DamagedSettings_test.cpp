#include <filesystem>
#include <string>
#include <vector>

#include "files/settings/GeneralPreferences.h"
#include "files/settings/OptionSections.h"
#include "files/settings/RecentFiles.h"
#include "files/settings/SettingsState.h"
#include "files/settings/SettingsTestFixture.h"
#include "platform/LineReading.h"
#include "testsupport/TempFolder.h"
#include "foundation/FoundationState.h"

namespace settings_test {
namespace {

class DamagedSettingsFiles : public SettingsFixture {
protected:
    void TearDown() override {
        IOFILES::SettingsState().RecentFiles = {};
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
        const GeneralPreferencesRecord& prefs = IOFILES::SettingsState().GeneralPreferences;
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
        ASSERT_EQ(IOFILES::SettingsState().PathObjs.size(), 16u);
        EXPECT_EQ(FoundationState().DebugLevel, 0);
        EXPECT_FALSE(IOFILES::SettingsState().PathObjs[5].CurrentPath().empty());
    }
}

// A line longer than any this program writes ends the reading of the section as a damaged one: the defaults are
// used, the reader says so where it reports a damaged section, and the file is neither cut nor rewritten.
TEST_F(DamagedSettingsFiles, ALineBeyondAnyTheProgramWritesReadsAsADamagedSection) {
    const std::string endless(platform::kMaxLineLength + 1, '7');
    const struct {
        const char* heading;
        void (*read)();
        bool reported;
    } cases[] = {
        {"[INI Controls]", [] { IOFILES::Read_INI_INIControls(); }, true},
        {"[Advanced Features]", [] { IOFILES::ReadAdvancedFeatures(); }, true},
        {"[General Preferences]", [] { IOFILES::ReadGeneralPreferences(1); }, false},
        {"[Highlight]", [] { IOFILES::ReadHighlightPreferences(); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        const std::string text = std::string("TITLE\r\n") + c.heading + "\r\nKey= " + endless + "\r\nOther= 1\r\n";
        writeSettings(text);
        answers->messages.clear();
        EXPECT_NO_THROW(c.read());
        EXPECT_EQ(testsupport::readWholeFile(IOFILES::SettingsState().SettingsFilePath), text);
        if (c.reported) {
            EXPECT_EQ(answers->lastMessage().rfind("Error reading " + IOFILES::SettingsState().SettingsFilePath, 0), 0u);
        }
    }
    const IOFILES::LoadedSettingsSection section = IOFILES::LoadSettingsSection("[Highlight]");
    EXPECT_TRUE(section.damaged);
    EXPECT_FALSE(section.atEnd);
    EXPECT_EQ(section.count, 0);
}

}  // namespace
}  // namespace settings_test
