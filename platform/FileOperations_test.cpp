// Tests of the copy that replaces its target whole and of the copy made under a name of its own.
#include "platform/FileOperations.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using testsupport::readWholeFile;

// The copy beside the target is made under a name no one could plant a link at in advance.
TEST(FileOperations, ACopyFollowsNoLinkPlantedBesideItsTarget) {
    testsupport::TempFolder folder;
    const fs::path source = folder.write("source.ini", "copied");
    const fs::path victim = folder.write("victim.txt", "not the copy");
    fs::create_symlink(victim, folder / "target.ini.partial-copy");
    EXPECT_EQ(platform::CopyFile(source, folder / "target.ini"), platform::kFileOk);
    EXPECT_EQ(readWholeFile(folder / "target.ini"), "copied");
    EXPECT_EQ(readWholeFile(victim), "not the copy");
}

TEST(FileOperations, ACopyToANewFileHasAUniqueNameAndTheSourcesPermissions) {
    testsupport::TempFolder folder;
    const fs::path source = folder.write("source.ini", "settings");
    ASSERT_EQ(::chmod(source.c_str(), 0640), 0);
    const fs::path first = platform::CopyToNewFile(source, folder.path(), "copy-");
    const fs::path second = platform::CopyToNewFile(source, folder.path(), "copy-");
    ASSERT_FALSE(first.empty());
    ASSERT_FALSE(second.empty());
    EXPECT_NE(first, second);
    EXPECT_EQ(first.parent_path(), folder.path());
    EXPECT_EQ(first.filename().string().rfind("copy-", 0), 0u);
    EXPECT_EQ(readWholeFile(first), "settings");
    struct stat info {};
    ASSERT_EQ(::stat(first.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // No copy of what is not a regular file, and none left behind.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    EXPECT_TRUE(platform::CopyToNewFile(folder / "fifo", folder.path(), "fifo-copy-").empty());
    EXPECT_TRUE(platform::CopyToNewFile(folder / "missing", folder.path(), "missing-copy-").empty());
    int copies = 0;
    for (const auto& entry : fs::directory_iterator(folder.path()))
        copies += entry.path().filename().string().find("-copy-") != std::string::npos ? 1 : 0;
    EXPECT_EQ(copies, 0);
}

}  // namespace
