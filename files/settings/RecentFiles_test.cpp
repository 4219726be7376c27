/*
 * Checks the recent file list in memory, in the settings file and in the menu captions. The tests
 * put entries straight into the settings state, call one of the list's functions and compare the
 * whole list, the exact bytes of the file or what a recording menu was told. Index 0 of the list
 * is unused and stays empty in the expected values.
 */
#include <array>
#include <map>
#include <string>

#include "files/settings/RecentFiles.h"
#include "files/settings/SettingsFile.h"
#include "files/settings/SettingsState.h"
#include "files/settings/SettingsTestFixture.h"

namespace settings_test {
namespace {

using Entries = std::array<std::string, 5>;

// Stands in for the File menu and keeps the last caption and visibility by tool number. A number
// missing from a map means that the tool was never touched.
class RecordingTools final : public IOFILES::RecentFileTools {
public:
    void SetToolCaption(int32_t toolId, const std::string& caption) override { captions[toolId] = caption; }
    void SetToolVisible(int32_t toolId, bool visible) override { shown[toolId] = visible; }
    std::map<int32_t, std::string> captions;
    std::map<int32_t, bool> shown;
};

class RecentFileList : public SettingsFixture {
protected:
    // The settings state is one static object that outlives a test, so the list and the start
    // folder are emptied here before the base fixture finishes.
    void TearDown() override {
        IOFILES::SettingsState().RecentFiles = {};
        IOFILES::SettingsState().StartupFolder.clear();
        SettingsFixture::TearDown();
    }
};

// The first case also shows that names match without regard to case and that the new spelling
// wins: "/C" replaces "/c" at 3 and moves to 1, while "/d" below it stays. Reopening entry 1 moves
// nothing.
TEST_F(RecentFileList, AddingMovesTheModelToTheTop) {
    struct Case {
        const char* name;
        Entries before;
        std::string added;
        Entries after;
    } cases[] = {
        {"entry 3 reopened", {"", "/a", "/b", "/c", "/d"}, "/C", {"", "/C", "/a", "/b", "/d"}},
        {"a fifth model", {"", "/a", "/b", "/c", "/d"}, "/e", {"", "/e", "/a", "/b", "/c"}},
        {"into a short list", {"", "/a", "", "", ""}, "/b", {"", "/b", "/a", "", ""}},
        {"Untitled never listed", {"", "/a", "", "", ""}, "untitled", {"", "/a", "", "", ""}},
        {"entry 1 again", {"", "/a", "/b", "", ""}, "/a", {"", "/a", "/b", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        IOFILES::SettingsState().RecentFiles = c.before;
        IOFILES::AddToRecentFiles(c.added);
        EXPECT_EQ(IOFILES::SettingsState().RecentFiles, c.after);
    }
}

// The heading differs in case from the one searched for and is still found. The file has no "1="
// or "3=" line, so those two entries keep their old values.
TEST_F(RecentFileList, ReadingFillsOnlyTheLinesPresent) {
    IOFILES::SettingsState().RecentFiles = {"", "/keep1", "/old2", "/keep3", "/old4"};
    // Everything behind "4=" is the name, a blank at its end too.
    writeSettings("[A]\r\nx=1\r\n[last files]\r\n2=/new/two.svx\r\n 4=/new/four.svx \r\nLastWorkingDir=/w\r\n \r\n");
    IOFILES::ReadRecentFiles();
    EXPECT_EQ(IOFILES::SettingsState().RecentFiles, (Entries{"", "/keep1", "/new/two.svx", "/keep3", "/new/four.svx "}));

    // The last line has no line end and must still be read.
    writeSettings("[Last Files]\r\n1=/only.svx");
    IOFILES::ReadRecentFiles();
    EXPECT_EQ(IOFILES::SettingsState().RecentFiles[1], "/only.svx");
    // Without the heading nothing is read, even though a "1=" line stands in another section.
    writeSettings("[Other]\r\n1=/not.svx\r\n");
    IOFILES::ReadRecentFiles();
    EXPECT_EQ(IOFILES::SettingsState().RecentFiles[1], "/only.svx");
}

TEST_F(RecentFileList, WritingListsTheFilledEntriesAndTheWorkingFolder) {
    IOFILES::SettingsState().RecentFiles = {"", "/a.svx", "", "/c.svx", ""};
    ASSERT_TRUE(IOFILES::WriteRecentFiles());
    // The file begins with a blank line because the section is appended to an empty one. Entry 3
    // keeps its number although entry 2 is empty.
    EXPECT_EQ(settingsText(), " \r\n[Last Files]\r\n1=/a.svx\r\n3=/c.svx\r\nLastWorkingDir=" +
                                  platform::system::currentFolder() + "\r\n \r\n");
    // The list is emptied first, so what is compared next can only have come from the file.
    IOFILES::SettingsState().RecentFiles = {};
    IOFILES::ReadRecentFiles();
    EXPECT_EQ(IOFILES::SettingsState().RecentFiles, (Entries{"", "/a.svx", "", "/c.svx", ""}));
}

// A model whose name ends in a blank is another file than the one without it: the list keeps the blank when written,
// when another section of the settings file is written after it, and when read back.
TEST_F(RecentFileList, ANameEndingInABlankKeepsItThroughTheSettingsFile) {
    IOFILES::SettingsState().RecentFiles = {"", "/models/m.svx ", "/models/m.svx", "", ""};
    ASSERT_TRUE(IOFILES::WriteRecentFiles());
    ASSERT_TRUE(IOFILES::ReplaceSettingsSection("[Other]", {"x=1"}, true, IOFILES::SettingsWriteFailure::Silent));
    EXPECT_NE(settingsText().find("\r\n1=/models/m.svx \r\n2=/models/m.svx\r\n"), std::string::npos) << settingsText();
    IOFILES::SettingsState().RecentFiles = {};
    IOFILES::ReadRecentFiles();
    EXPECT_EQ(IOFILES::SettingsState().RecentFiles, (Entries{"", "/models/m.svx ", "/models/m.svx", "", ""}));

    // A section rewritten in front of the list leaves the list's lines as they are too.
    writeSettings("[General]\r\nx=0\r\n[Last Files]\r\n1=/models/m.svx \r\n  2=/a.svx  \r\n");
    // The list is now the section right behind the rewritten one, so its heading is copied by a
    // separate step of the writer. The blanks before "2=" go and the two behind the name stay.
    ASSERT_TRUE(IOFILES::ReplaceSettingsSection("[General]", {"x=1"}, true, IOFILES::SettingsWriteFailure::Silent));
    EXPECT_EQ(settingsText(), "[General]\r\nx=1\r\n \r\n[Last Files]\r\n1=/models/m.svx \r\n2=/a.svx  \r\n");
}

TEST_F(RecentFileList, CaptionsShortenOtherFoldersAndNameFilesOfTheStartFolder) {
    RecordingTools tools;
    Link<IOFILES::RecentFileTools>::Scoped link(&tools);
    IOFILES::SettingsState().StartupFolder = "C:\\Models";
    const std::string deep = "D:\\Projects\\Customer number one\\Plant design\\Revision 12\\Final\\Plant.svx";
    IOFILES::SettingsState().RecentFiles = {"", "c:\\models\\Plant.svx", "C:\\Other\\Pump.svx", deep, "NoFolder.svx"};
    IOFILES::BuildRecentFileCaptions();
    EXPECT_EQ(tools.captions[1021], "&1 Plant.svx");
    EXPECT_EQ(tools.captions[1022], "&2 " + CommonFiles::ShortenPathForDisplay("\\Other\\Pump.svx", 50));
    EXPECT_EQ(tools.captions[1023], "&3 " + CommonFiles::ShortenPathForDisplay(deep, 50));
    // 53 is the 50 characters allowed for the path plus the three of "&3 ".
    EXPECT_LE(tools.captions[1023].size(), 53u);
    // The entry has no folder, so its tool gets no caption. count is used because operator[] would
    // add the missing number to the map.
    EXPECT_EQ(tools.captions.count(1024), 0u);
    EXPECT_TRUE(tools.shown[1021]);
}

}  // namespace
}  // namespace settings_test
