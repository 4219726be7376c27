/*
 * Checks which lines reach GeneralDebugFile.txt in the program folder and at which debug level.
 * One test runs the path set-up over a control file of its own, the other makes a section rewrite
 * fail on a read-only settings file. Both read the trace back through traceTexts and remove the
 * file before the run they examine, because lines are appended from call to call.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "files/settings/SettingsTestFixture.h"
#include "files/settings/SettingsState.h"
#include "foundation/FoundationState.h"

namespace settings_test {
namespace {

// The texts after " <-> " of the program folder's debug trace, in order.
std::vector<std::string> traceTexts(const std::string& programFolder) {
    std::vector<std::string> texts;
    // A trace file that does not exist yields no lines, so "nothing traced" comes out as an empty
    // list.
    std::ifstream in(programFolder + "/GeneralDebugFile.txt");
    std::string line;
    while (std::getline(in, line)) {
        const auto mark = line.find(" <-> ");
        // The separator is 5 characters long. A line without it is kept with a "?" in front, so it
        // still counts as a line but cannot pass for an expected text.
        texts.push_back(mark == std::string::npos ? "?" + line : line.substr(mark + 5));
    }
    return texts;
}

class SettingsTrace : public SettingsFixture {
protected:
    // The fixture has already set up the paths by now, so the file takes effect only at the next
    // SetupGlobalPaths.
    void writeControl(const std::string& text) const {
        std::ofstream(programFolder() + "/Control.corvane", std::ios::binary) << text;
    }
};

// The first run starts at level 0 and reaches 5 while it reads the control file; only the second
// run is traced from its beginning.
TEST_F(SettingsTrace, LevelFiveTracesTheControlFileKeysAndTheFolderSearch) {
    writeControl("[CONTROL FLAGS]\r\nGeneralDebugFlag=5\r\n[SEARCH PATHS]\r\nINIFilePath=/nowhere-a, ./cfg\r\n");
    // Of the two folders listed for INIFilePath only the second exists, found from the program
    // folder, which is why the search reports local index 2.
    std::filesystem::create_directories(programFolder() + "/cfg");
    // The file's own flag is read after the file is opened, so "Using" follows the level in force before.
    IOFILES::SetupGlobalPaths();
    ASSERT_EQ(FoundationState().DebugLevel, 5);
    ASSERT_FALSE(traceTexts(programFolder()).empty());
    EXPECT_EQ(traceTexts(programFolder()).front(), "Key Not Found: LocalUserDataPath");
    // Otherwise the first line looked at below would still be the one from the run before.
    std::filesystem::remove(programFolder() + "/GeneralDebugFile.txt");

    IOFILES::SetupGlobalPaths();
    const auto texts = traceTexts(programFolder());
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front(), "Using" + programFolder() + "/Control.corvane");
    const auto has = [&](const std::string& text) { return std::find(texts.begin(), texts.end(), text) != texts.end(); };
    EXPECT_TRUE(has("Found Key: INIFilePath"));
    EXPECT_TRUE(has("Key Not Found: LocalUserDataPath"));
    EXPECT_TRUE(has("Full Path: /nowhere-a, ./cfg"));
    EXPECT_TRUE(has("Local Path Index: 2"));

    // The found key's three lines follow each other.
    const auto found = std::find(texts.begin(), texts.end(), "Found Key: INIFilePath");
    // The last check reads found + 3, so four elements must remain. A text that was not found
    // gives a distance of 0 and ends the test here, before the end iterator is used.
    ASSERT_GE(std::distance(found, texts.end()), 4);
    EXPECT_EQ(*(found + 1), "Full Path: /nowhere-a, ./cfg");
    EXPECT_EQ(*(found + 2), "Obj Path Index: 2");
    EXPECT_EQ(*(found + 3), "Local Path Index: 2");
}

TEST_F(SettingsTrace, OnlyLevelFiveWritesTheTemporaryPathAndTheWriteFailure) {
    struct Case {
        int16_t level;
        bool traced;
    };
    // Level 4 lies just below the tracing level, and 0 comes after 5 so that tracing which stayed
    // on would show.
    for (const Case c : {Case{4, false}, Case{5, true}, Case{0, false}}) {
        SCOPED_TRACE(c.level);
        std::filesystem::remove(programFolder() + "/GeneralDebugFile.txt");
        FoundationState().DebugLevel = c.level;
        const std::string temp = IOFILES::GetTempFilePath(5);

        writeSettings("[Last Files]\r\n1=old\r\n");
        std::filesystem::permissions(IOFILES::SettingsState().SettingsFilePath, std::filesystem::perms::owner_read);
        EXPECT_FALSE(IOFILES::ReplaceSettingsSection("[Last Files]", {"1=a"}, true,
                                                     IOFILES::SettingsWriteFailure::MessageWithTrace));
        // The next round writes the same file again, and an output stream that cannot open it
        // would fail without a word.
        std::filesystem::permissions(IOFILES::SettingsState().SettingsFilePath, std::filesystem::perms::owner_all);

        const auto texts = traceTexts(programFolder());
        if (!c.traced) {
            EXPECT_TRUE(texts.empty());
            continue;
        }
        // The first line comes from the GetTempFilePath call above and the other two from the
        // failed rewrite, which adds no temporary path line of its own.
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0], "Temp File: " + temp);
        EXPECT_TRUE(texts[1].starts_with("INI File error: ")) << texts[1];
        EXPECT_EQ(texts[2], "INI File path: " + IOFILES::SettingsState().SettingsFilePath);
    }
    // The message is shown whatever the level.
    EXPECT_EQ(answers->lastMessage(), "Error updating initialization file. User updates not made.");
}

}  // namespace
}  // namespace settings_test
