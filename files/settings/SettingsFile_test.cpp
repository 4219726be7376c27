/*
 * Runs the rewriting of one settings section, the copies to the backup locations and the loading
 * of sections against real files in a temporary folder. The rewriting tests compare the whole text
 * of the file afterwards, so line ends and lines of one blank count as much as the keys. The
 * reading tests share one section table: a load fills it and the key look-ups read from it, so a
 * look-up belongs to the load before it. Messages go to the fixture's scripted answerer, which
 * lets a test check that a text was shown or that none was.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "files/settings/SettingsTestFixture.h"
#include "files/settings/SettingsState.h"
#include "platform/LineReading.h"
#include "foundation/SectionReader.h"

namespace settings_test {
namespace {

using IOFILES::ReplaceSettingsSection;
using IOFILES::SettingsWriteFailure;

// A piece "| |" is a line that holds one blank, the line that closes a written section; it is not
// an empty line.
struct RewriteCase {
    const char* name;
    // An empty string is a different case from nullptr: the file then exists with no bytes in it.
    const char* before;  // lines joined by "|"; nullptr: no file
    const char* after;
};

// Ends every piece with CR LF, the last one included: "[A]|x=1" becomes "[A]\r\nx=1\r\n". Empty
// text gives no bytes at all instead of one empty line, as the "empty file" case needs.
std::string crlfLines(const std::string& bars) {
    if (bars.empty()) return {};
    std::string text;
    size_t start = 0;
    while (true) {
        const size_t bar = bars.find('|', start);
        text += bars.substr(start, bar == std::string::npos ? std::string::npos : bar - start) + "\r\n";
        if (bar == std::string::npos) return text;
        // Never beyond the length of the text, so a closing bar makes the next substr return an
        // empty piece instead of throwing: "A|" gives two lines, the second one empty.
        start = bar + 1;
    }
}

class SettingsFileRewrite : public SettingsFixture {};

// The old section ends at the next heading or at the end of the file. Three cases hold rules that
// are easily lost: of two equal headings only the first section is replaced, a heading found in
// lower case keeps its spelling, and the blank line goes before the heading only when the section
// is appended.
TEST_F(SettingsFileRewrite, ReplacesOrAppendsOneSectionAndKeepsTheRest) {
    const RewriteCase cases[] = {
        {"missing file", nullptr, " |[Last Files]|1=a| "},
        {"empty file", "", " |[Last Files]|1=a| "},
        {"heading in the middle", "TITLE|  [A]  |x=1|[Last Files]|1=old|2=old|[B]|  y = 2  ",
         "TITLE|[A]|x=1|[Last Files]|1=a| |[B]|y = 2"},
        {"heading on the last line", "[A]|x=1|[Last Files]", "[A]|x=1|[Last Files]|1=a| "},
        {"followed by a heading on the last line", "[Last Files]|1=old|[B]", "[Last Files]|1=a| |[B]"},
        {"heading present twice", "[Last Files]|1=old|[Last Files]|1=second", "[Last Files]|1=a| |[Last Files]|1=second"},
        {"lower-case heading", "[last files]|1=old", "[last files]|1=a| "},
        {"other sections only", "[A]|x=1", "[A]|x=1| |[Last Files]|1=a| "},
    };
    for (const RewriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A rewrite leaves a file behind, so without the removal a nullptr case placed later in
        // the table would run on the result of the case before it.
        std::filesystem::remove(IOFILES::SettingsState().SettingsFilePath);
        if (c.before != nullptr) writeSettings(crlfLines(c.before));
        EXPECT_TRUE(ReplaceSettingsSection("[Last Files]", {"1=a"}, true, SettingsWriteFailure::Message));
        EXPECT_EQ(settingsText(), crlfLines(c.after));
    }
    // The answerer collects messages over all the cases, so one check after the loop covers them,
    // the creation of the missing file included.
    EXPECT_TRUE(answers->messages.empty());
}

// The flag governs only the line before an appended heading; the line of one blank that closes the
// section is written all the same.
TEST_F(SettingsFileRewrite, SectionsWithoutBlankLineAppendTheHeadingAlone) {
    writeSettings("[A]\r\nx=1\r\n");
    EXPECT_TRUE(ReplaceSettingsSection("[Layout]", {"MDI LAYOUT=1"}, false, SettingsWriteFailure::Silent));
    EXPECT_EQ(settingsText(), crlfLines("[A]|x=1|[Layout]|MDI LAYOUT=1| "));
}

TEST_F(SettingsFileRewrite, AReadOnlyFileIsLeftByteForByteWithTheMessage) {
    // The blank after the first heading and the bare line feed are there to show up any tidying: a
    // rewrite that trimmed lines or evened out the line ends would no longer match.
    const std::string before = "[Last Files] \n1=old\r\n[B]\r\n";
    writeSettings(before);
    // On POSIX a rename over a file needs write permission on the folder, not on the file, so the
    // refusal has to come from the writer looking at the file itself.
    std::filesystem::permissions(IOFILES::SettingsState().SettingsFilePath, std::filesystem::perms::owner_read |
                                                               std::filesystem::perms::group_read);
    EXPECT_FALSE(ReplaceSettingsSection("[Last Files]", {"1=a"}, true, SettingsWriteFailure::Message));
    EXPECT_EQ(settingsText(), before);
    EXPECT_EQ(answers->lastMessage(), "Error updating initialization file. User updates not made.");

    // The first call's message has to go, or the silent call could not be told from one that
    // spoke.
    answers->messages.clear();
    EXPECT_FALSE(ReplaceSettingsSection("[Primary]", {"x=1"}, false, SettingsWriteFailure::Silent));
    EXPECT_TRUE(answers->messages.empty());
    EXPECT_EQ(settingsText(), before);
    std::filesystem::permissions(IOFILES::SettingsState().SettingsFilePath, std::filesystem::perms::owner_all);
}

// The second line is 12 characters over the limit, "x=" and ten more sevens than allowed. A
// rewrite from what was read up to there would lose [B] and its key.
TEST_F(SettingsFileRewrite, AFileWithALineBeyondAnyWrittenIsNotRewrittenFromPartOfIt) {
    const std::string before = "[A]\r\nx=" + std::string(platform::kMaxLineLength + 10, '7') + "\r\n[B]\r\ny=2\r\n";
    writeSettings(before);
    EXPECT_FALSE(ReplaceSettingsSection("[Last Files]", {"1=a"}, true, SettingsWriteFailure::Silent));
    EXPECT_EQ(settingsText(), before);
}

// The dead location stands between two good ones, so the copying must go on after the failure and
// the list must close the gap: entries good1, dead, good2 become good1, good2 and the count falls
// from 3 to 2.
TEST_F(SettingsFileRewrite, ADeadBackupLocationIsNamedAndDroppedWhileTheOthersGetTheirCopies) {
    const std::string good1 = (temp / "backup1").string();
    const std::string good2 = (temp / "backup2").string();
    const std::string dead = (temp / "gone").string();
    std::filesystem::create_directories(good1);
    std::filesystem::create_directories(good2);
    // One good location holds an older copy and the other holds none, so both replacing and
    // creating a backup are covered.
    std::ofstream(good2 + "/Stravo4.ini") << "older backup";
    // A reference into the module's state, not a copy, so the checks below see what the call drops
    // from the list.
    GeneralPreferencesRecord& prefs = IOFILES::SettingsState().GeneralPreferences;
    prefs.NumBackupLocations = 3;
    // Entries count from 1 and element 0 is unused, hence four elements for three locations.
    prefs.BackupLocations = {"", good1, dead, good2};

    ASSERT_TRUE(ReplaceSettingsSection("[Last Files]", {"1=a"}, true, SettingsWriteFailure::Message));
    EXPECT_EQ(testsupport::readWholeFile(good1 + "/Stravo4.ini"), settingsText());
    EXPECT_EQ(testsupport::readWholeFile(good2 + "/Stravo4.ini"), settingsText());
    EXPECT_EQ(answers->lastMessage(),
              "The following backup locations were not found and were removed from your backup settings."
              " Use the General Preferences window to reset the backup locations.\r\n" + dead);
    EXPECT_EQ(prefs.NumBackupLocations, 2);
    ASSERT_EQ(prefs.BackupLocations.size(), 3u);
    EXPECT_EQ(prefs.BackupLocations[1], good1);
    EXPECT_EQ(prefs.BackupLocations[2], good2);
}

// Zero takes the blank as well, so a one-digit number is two characters wide whatever its sign.
TEST_F(SettingsFileRewrite, DisplayNumbersPutABlankForThePlusSign) {
    EXPECT_EQ(IOFILES::DisplayNumber(1), " 1");
    EXPECT_EQ(IOFILES::DisplayNumber(0), " 0");
    EXPECT_EQ(IOFILES::DisplayNumber(-1), "-1");
}

// The new text replaces the settings file by a rename, which cannot cross file systems; a
// temporary file in the same folder avoids that.
TEST_F(SettingsFileRewrite, TheTempFileLiesBesideTheSettingsFile) {
    EXPECT_EQ(IOFILES::GetTempFilePath(5), settingsFolder() + "/svxtemp.fil");
}

class SettingsFileRead : public SettingsFixture {};

// The same status text is passed for each row, but the last two sections leave it out of their
// message. The Graphics Server row also takes the program's title from the version texts, which
// the fixture's SetVersionInfo call has to fill first.
TEST_F(SettingsFileRead, ReadErrorTextsOfEverySection) {
    using IOFILES::SettingsSection;
    const std::string path = IOFILES::SettingsState().SettingsFilePath;
    const std::string status = "Can't find variable name AutoSave";
    struct Row {
        SettingsSection section;
        std::string text;
    } rows[] = {
        {SettingsSection::INIControls,
         "Error reading " + path + " [INI Controls] section.Stravo default parameters were used.\r\n" + status},
        {SettingsSection::GeneralPreferences,
         "Error reading " + path + " General Preferences. Stravo default preferences were used.\r\n" + status},
        {SettingsSection::LanguagePreferences,
         "Error reading " + path + " language preferences. Stravo default language preferences were used.\r\n" + status},
        {SettingsSection::AdvancedFeatures,
         "Error reading " + path + " advanced features. Stravo default parameters were used.\r\n" + status},
        {SettingsSection::GraphicsServer,
         "Error reading " + path + " Graphics Server settings. " + Version::Texts().AppTitle + " default settings were used."},
        {SettingsSection::DatabaseConnections,
         "Error reading " + path + " [Database Connections] section. No databases connected."},
    };
    for (const Row& row : rows) EXPECT_EQ(IOFILES::SettingsReadErrorText(row.section, status), row.text);
}

TEST_F(SettingsFileRead, LoadsSectionsWithoutRegardToCaseAndTellsAMissingFromAnEmptySection) {
    writeSettings("TITLE\r\n[general preferences]\r\nautosave=1\r\n[Empty]\r\n[Other]\r\nx= 5 \r\n");
    auto loaded = IOFILES::LoadSettingsSection("[General Preferences]");
    EXPECT_EQ(loaded.count, 1);
    std::string status;
    int16_t autoSave = 0;
    EXPECT_TRUE(IOFILES::SettingsInteger("AutoSave", autoSave, status));
    EXPECT_EQ(autoSave, 1);
    // Not zero, so that a look-up which cleared its target on a missing key would be noticed.
    int16_t untouched = 7;
    EXPECT_FALSE(IOFILES::SettingsInteger("NextTip", untouched, status));
    EXPECT_EQ(untouched, 7);
    EXPECT_EQ(status, "Can't find variable name NextTip");

    // An empty and a missing section both load 0 keys, and atEnd alone tells them apart: the
    // search stops at [Empty] but runs off the end of the file for [Missing].
    loaded = IOFILES::LoadSettingsSection("[Empty]");
    EXPECT_EQ(loaded.count, 0);
    EXPECT_FALSE(loaded.atEnd);
    loaded = IOFILES::LoadSettingsSection("[Missing]");
    EXPECT_EQ(loaded.count, 0);
    EXPECT_TRUE(loaded.atEnd);

    std::filesystem::remove(IOFILES::SettingsState().SettingsFilePath);
    EXPECT_FALSE(IOFILES::LoadSettingsSection("[Other]").opened);
}

// Opening a FIFO for reading waits for a writer, so a reader that did open it would hang the test
// instead of failing an expectation.
TEST_F(SettingsFileRead, AFifoNamedAsTheSettingsFileReadsAsNoFile) {
    ASSERT_EQ(mkfifo(IOFILES::SettingsState().SettingsFilePath.c_str(), 0600), 0);
    const IOFILES::LoadedSettingsSection loaded = IOFILES::LoadSettingsSection("[General Preferences]");
    EXPECT_FALSE(loaded.opened);
    EXPECT_FALSE(IOFILES::OpenSettingsInput(IOFILES::SettingsState().SettingsFilePath).is_open());
}

}  // namespace
}  // namespace settings_test
