// Tests of the copy that replaces its target whole and of the copy made under a name of its own.
#include "platform/FileOperations.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Link.h"
#include "platform/FileRewrite.h"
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

std::vector<std::string> namesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// A copy over a file (a results file copied beside its model) has no name beside the target while it is made, so a
// process killed then leaves nothing; one that fails leaves the target as it was.
TEST(FileOperations, ACopyIntoPlaceIsUnnamedWhileMadeAndAFailedOneLeavesTheTarget) {
    testsupport::TempFolder folder;
    const fs::path source = folder.write("run.out", std::string(300000, 'r'));
    const fs::path target = folder.write("plant_1.out", "earlier results");
    struct Watching final : platform::DiskWrites {
        fs::path folder;
        std::vector<std::vector<std::string>> seen;
        int failWith = 0;
        int failure(const fs::path&) override {
            seen.push_back(namesIn(folder));
            return failWith;
        }
    } disk;
    disk.folder = folder.path();
    {
        Link<platform::DiskWrites>::Scoped seam(&disk);
        ASSERT_EQ(platform::CopyIntoPlace(source, target), 0);
    }
    ASSERT_GT(disk.seen.size(), 1u) << "the copy is written in pieces";
    for (const auto& names : disk.seen) EXPECT_EQ(names, (std::vector<std::string>{"plant_1.out", "run.out"}));
    EXPECT_EQ(testsupport::readWholeFile(target), std::string(300000, 'r'));

    folder.write("plant_1.out", "earlier results");
    disk.failWith = ENOSPC;
    {
        Link<platform::DiskWrites>::Scoped seam(&disk);
        EXPECT_EQ(platform::CopyIntoPlace(source, target), ENOSPC);
    }
    EXPECT_EQ(platform::CopyIntoPlace(folder / "missing.out", target), ENOENT);
    EXPECT_EQ(testsupport::readWholeFile(target), "earlier results");
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"plant_1.out", "run.out"}));
}

}  // namespace
