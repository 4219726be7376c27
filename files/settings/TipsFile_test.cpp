// The tip-of-the-day file reader.
#include "files/settings/TipsFile.h"

#include <gtest/gtest.h>

#include "platform/LineReading.h"
#include "platform/system/Folders.h"
#include "testsupport/TempFolder.h"

#include <sstream>

namespace tips_file_test {

std::vector<std::string> tipsOf(const std::string& text) {
    std::istringstream in(text);
    return IOFILES::ReadTipLines(in);
}

TEST(TipsFile, EveryLineIsATipWhateverItsBreak) {
    // The last line counts as a tip without a break of its own.
    EXPECT_EQ(tipsOf("one\r\ntwo\nthree"), (std::vector<std::string>{"one", "two", "three"}));
    // A closing break does not start another, empty tip, while the empty line between two others
    // below is one.
    EXPECT_EQ(tipsOf("only\r\n"), (std::vector<std::string>{"only"}));
    EXPECT_EQ(tipsOf("a\n\nb\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(tipsOf("").empty());
}

TEST(TipsFile, AnEndlessLineEndsTheReadingAndKeepsTheTipsBefore) {
    // Ten characters over the limit; "last" would show up as a tip if reading picked up again
    // after the long line.
    const std::string text = "first\n" + std::string(platform::kMaxLineLength + 10, 'x') + "\nlast\n";
    EXPECT_EQ(tipsOf(text), (std::vector<std::string>{"first"}));
}

TEST(TipsFile, TheLocalFileOfTheProgramFolderComesFirst) {
    testsupport::TempFolder folder;
    platform::system::setProgramFolder(folder.path().string());
    EXPECT_EQ(IOFILES::FindTipsFile(), "");
    // The general file is written first and the local one second, so the last lookup has both to
    // choose from.
    folder.write("TIPOFDAY_S4.TXT", "general\n");
    EXPECT_EQ(IOFILES::FindTipsFile(), (folder / "TIPOFDAY_S4.TXT").string());
    folder.write("TIPOFDAY_S4_L.TXT", "local\n");
    EXPECT_EQ(IOFILES::FindTipsFile(), (folder / "TIPOFDAY_S4_L.TXT").string());
    EXPECT_EQ(IOFILES::ReadTipLines(IOFILES::FindTipsFile()), (std::vector<std::string>{"local"}));
    EXPECT_TRUE(IOFILES::ReadTipLines((folder / "missing").string()).empty());
    // The program folder outlives this test; left set, it would point later tests at this test's
    // folder.
    platform::system::resetProgramFolder();
}

}  // namespace tips_file_test
