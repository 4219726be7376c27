// Tests of the whole-file rewrite: links, read-only files, modes of new files and failures half-way.
#include "platform/FileRewrite.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>

#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::LinkAtPath;
using platform::rewriteFile;
using testsupport::readWholeFile;

auto writes(const std::string& text) {
    return [text](std::ostream& out) {
        out << text;
        return static_cast<bool>(out);
    };
}

bool onlyFileIn(const fs::path& folder, const std::string& name) {
    int count = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        ++count;
        if (entry.path().filename() != name) return false;
    }
    return count == 1;
}

TEST(FileRewrite, ReplacesTheFileWholeAndLeavesNoTemporaryFile) {
    testsupport::TempFolder folder;
    const fs::path file = folder.write("plant.svx", "old contents that are longer than the new");
    const auto result = rewriteFile(file, writes("new"));
    ASSERT_TRUE(result.ok) << result.reason;
    EXPECT_EQ(readWholeFile(file), "new");
    EXPECT_TRUE(onlyFileIn(folder.path(), "plant.svx"));
}

TEST(FileRewrite, AFailureHalfWayKeepsTheOldFile) {
    testsupport::TempFolder folder;
    const fs::path file = folder.write("plant.svx", "old");
    const auto gaveUp = rewriteFile(file, [](std::ostream& out) {
        out << "half of the new";
        return false;
    });
    EXPECT_FALSE(gaveUp.ok);
    EXPECT_EQ(gaveUp.error, platform::kFileOk);
    EXPECT_THROW(rewriteFile(file,
                             [](std::ostream& out) -> bool {
                                 out << "half of the new";
                                 throw std::runtime_error("writer failed");
                             }),
                 std::runtime_error);
    EXPECT_EQ(readWholeFile(file), "old");
    EXPECT_TRUE(onlyFileIn(folder.path(), "plant.svx"));
}

// The new contents go to the temporary file as they are made, in blocks: a writer that gives up or throws after
// many blocks still leaves the old file and no temporary one, and one that finishes leaves every byte.
TEST(FileRewrite, ContentsLargerThanTheWriteBufferAreWhole) {
    testsupport::TempFolder folder;
    const fs::path file = folder.write("plant.dat", "old");
    std::string large;
    for (int i = 0; large.size() < 300000; ++i) large += "line " + std::to_string(i) + "\r\n";
    const auto givesUpLate = [&](std::ostream& out) {
        out << large;
        return false;
    };
    EXPECT_FALSE(rewriteFile(file, givesUpLate).ok);
    EXPECT_THROW(rewriteFile(file,
                             [&](std::ostream& out) -> bool {
                                 out << large;
                                 throw std::runtime_error("writer failed");
                             }),
                 std::runtime_error);
    EXPECT_EQ(readWholeFile(file), "old");
    EXPECT_TRUE(onlyFileIn(folder.path(), "plant.dat"));
    EXPECT_TRUE(rewriteFile(file, writes(large), LinkAtPath::Refuse).ok);
    EXPECT_EQ(readWholeFile(file), large);
    EXPECT_TRUE(onlyFileIn(folder.path(), "plant.dat"));
}

TEST(FileRewrite, AReadOnlyFileIsRefusedAndKept) {
    testsupport::TempFolder folder;
    const fs::path file = folder.write("plant.svx", "old");
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto result = rewriteFile(file, writes("new"));
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.error, platform::kPermissionDenied);
    EXPECT_EQ(result.reason, "Permission denied");
    EXPECT_EQ(readWholeFile(file), "old");
    EXPECT_TRUE(onlyFileIn(folder.path(), "plant.svx"));
}

TEST(FileRewrite, ALinkIsWrittenThroughToItsTargetOrRefused) {
    testsupport::TempFolder folder;
    fs::create_directory(folder / "real");
    const fs::path target = folder.write("real/plant.svx", "old");
    const fs::path link = folder / "plant.svx";
    fs::create_symlink("real/plant.svx", link);

    const auto refused = rewriteFile(link, writes("output"), LinkAtPath::Refuse);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, platform::kPathFileAccessError);
    EXPECT_NE(refused.reason.find("symbolic link"), std::string::npos) << refused.reason;
    EXPECT_EQ(readWholeFile(target), "old");

    const auto followed = rewriteFile(link, writes("new"), LinkAtPath::FollowToTarget);
    ASSERT_TRUE(followed.ok) << followed.reason;
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
    EXPECT_EQ(readWholeFile(target), "new");
    EXPECT_TRUE(onlyFileIn(folder / "real", "plant.svx"));
}

TEST(FileRewrite, ANewFileGetsTheModeTheUmaskAllowsAndAnOldOneKeepsItsMode) {
    testsupport::TempFolder folder;
    const mode_t before = ::umask(027);
    const auto created = rewriteFile(folder / "new.svx", writes("text"));
    ::umask(before);
    ASSERT_TRUE(created.ok) << created.reason;
    struct stat info {};
    ASSERT_EQ(::stat((folder / "new.svx").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);

    const fs::path old = folder.write("old.svx", "old");
    ASSERT_EQ(::chmod(old.c_str(), 0604), 0);
    ASSERT_TRUE(rewriteFile(old, writes("new")).ok);
    ASSERT_EQ(::stat(old.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0604u);
}

TEST(FileRewrite, ANameThatIsNoRegularFileIsRefused) {
    testsupport::TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "pipe.svx").c_str(), 0600), 0);
    fs::create_directory(folder / "folder.svx");
    for (const char* name : {"pipe.svx", "folder.svx"}) {
        const auto result = rewriteFile(folder / name, writes("text"));
        EXPECT_FALSE(result.ok) << name;
        EXPECT_NE(result.reason.find("not a regular file"), std::string::npos) << result.reason;
    }
    EXPECT_FALSE(rewriteFile(folder / "no such folder" / "f.txt", writes("text")).ok);
}

TEST(FileRewrite, ANewFileIsMadeOnlyWhereNothingIs) {
    testsupport::TempFolder folder;
    const auto made = platform::createNewFile(folder / "new.ini", writes("fresh"));
    ASSERT_TRUE(made.ok) << made.reason;
    EXPECT_EQ(readWholeFile(folder / "new.ini"), "fresh");
    // A file, a link (even one to nothing) and a FIFO at the name stay as they are; none is opened.
    const fs::path kept = folder.write("kept.ini", "mine");
    fs::create_symlink(folder / "target.ini", folder / "link.ini");
    ASSERT_EQ(::mkfifo((folder / "fifo.ini").c_str(), 0600), 0);
    for (const char* name : {"new.ini", "kept.ini", "link.ini", "fifo.ini"}) {
        const auto refused = platform::createNewFile(folder / name, writes("other"));
        EXPECT_FALSE(refused.ok) << name;
        EXPECT_EQ(refused.error, platform::kFileAlreadyExists) << name;
    }
    EXPECT_EQ(readWholeFile(kept), "mine");
    EXPECT_FALSE(fs::exists(folder / "target.ini"));
    EXPECT_EQ(readWholeFile(folder / "new.ini"), "fresh");
}

TEST(FileRewrite, EachSystemFailureIsSaidInItsOwnWords) {
    const std::map<int, std::string> words = {{ENOSPC, "No space left on device"},
                                              {EDQUOT, "Disk quota exceeded"},
                                              {EACCES, "Permission denied"},
                                              {EROFS, "Read-only file system"},
                                              {EFBIG, "File too large"}};
    for (const auto& [code, text] : words) EXPECT_EQ(platform::SystemErrorText(code), text) << code;
}

// The number of matches of the pattern in each source file of the program (not its tests, test helpers, fuzz
// harnesses, benchmarks or tools), comments left out.
std::map<std::string, int> matchesInProductCode(const std::regex& pattern, bool skipAppending) {
    const fs::path root = STRAVO_SOURCE_DIR;
    std::map<std::string, int> found;
    for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        const std::string relative = fs::relative(path, root).generic_string();
        if (it->is_directory()) {
            const std::string name = path.filename().string();
            if (name.starts_with(".") || name == "build" || relative == "testsupport" || relative == "fuzz" ||
                relative == "bench" || relative == "tools")
                it.disable_recursion_pending();
            continue;
        }
        const std::string file = path.filename().string();
        const std::string extension = path.extension().string();
        if (extension != ".cpp" && extension != ".h") continue;
        if (file.ends_with("_test.cpp") || file.find("Test") != std::string::npos) continue;
        std::ifstream in(path, std::ios::binary);
        std::string line;
        while (std::getline(in, line)) {
            const std::string code = line.substr(0, line.find("//"));
            // A stream opened only to append adds to a log; it truncates nothing.
            if (skipAppending && code.find("ios::app") != std::string::npos && code.find("trunc") == std::string::npos)
                continue;
            const auto matches = std::distance(std::sregex_iterator(code.begin(), code.end(), pattern), std::sregex_iterator());
            if (matches > 0) found[relative] += static_cast<int>(matches);
        }
    }
    return found;
}

// Every file the program writes whole goes through the rewrite (or, for a file made where none is, the exclusive
// creation), which never truncates a user's file in place. What else opens a file for writing with truncation
// is listed here with its reason; a new one fails this test.
TEST(FileRewrite, NoOtherProductCodeOpensAFileForWritingWithTruncation) {
    const std::map<std::string, int> allowed = {
        // The output of a text file goes to a new file of its own making, which replaces the file on close.
        {"platform/TextFile.cpp", 1},
        // The debug dumps of the tag register, into the program's folder, never a file the user names.
        {"workspace/CTagRegister.cpp", 2},
        // The optimizer's own trace files and the cost debug table, started afresh on each run.
        {"platform/optim/OptimizerLibrary.cpp", 2},
        {"solver/run/OptimizationTrace.cpp", 5},
        {"design/cost/CostReport.cpp", 2},
    };
    // An output file stream, truncation asked for, C and POSIX opens that truncate, a copy over an existing file,
    // and the writers of cairo that open a picture file by its name.
    const std::regex opens(R"(std::ofstream\b|ios::trunc|\bO_TRUNC\b|\bfopen\s*\(|overwrite_existing|)"
                           R"(cairo_surface_write_to_png\s*\(|cairo_(svg|pdf|ps)_surface_create\s*\()");
    for (const auto& [file, count] : matchesInProductCode(opens, true)) {
        const auto at = allowed.find(file);
        EXPECT_EQ(count, at == allowed.end() ? 0 : at->second)
            << file << " opens a file for writing with truncation: write it through platform::rewriteFile "
            << "(CommonFiles::RewriteFile) or platform::createNewFile";
    }
}

// Every reader opens a file a user or the system names through platform::openRegularFile, which opens no FIFO
// (the reader would block) and no device (it would read without end).
TEST(FileRewrite, NoProductCodeOpensAFileForReadingWithoutTheRegularFileCheck) {
    // A named stream or a temporary constructed with a file name (a declaration of a function stands at the left).
    const std::regex opens(R"(^\s+std::ifstream\s+\w+\s*[({]\s*[^)}\s]|std::ifstream\s*\(\s*[^)\s])");
    for (const auto& [file, count] : matchesInProductCode(opens, false))
        EXPECT_EQ(count, 0) << file << " opens an input file stream by name: use platform::openRegularFile";
}

}  // namespace
