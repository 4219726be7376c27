// Tests of the whole-file rewrite: links, read-only files, modes of new files and failures half-way.
#include "platform/FileRewrite.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Link.h"
#include "platform/TextFile.h"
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

// While the new contents are written nothing new stands beside the file where the file system allows it (a process
// killed then leaves nothing), and a partial copy that a killed write left is removed by the next write of that
// file; one that a running writer holds (locked), another file's and a user's look-alike stay.
TEST(FileRewrite, AWriteInProgressHasNoNameAndTheNextWriteRemovesWhatAKilledOneLeft) {
    testsupport::TempFolder folder;
    const fs::path file = folder.write("plant.dat", "old");
    std::vector<std::string> whileWriting;
    ASSERT_TRUE(rewriteFile(file, [&](std::ostream& out) {
                    out << std::string(200000, 'x');
                    out.flush();
                    for (const auto& entry : fs::directory_iterator(folder.path())) whileWriting.push_back(entry.path().filename());
                    return static_cast<bool>(out);
                }).ok);
    EXPECT_EQ(whileWriting, std::vector<std::string>{"plant.dat"});

    const fs::path stale = folder.write(".plant.dat.stravo-partial.Ab12Cd", "cut");
    const fs::path held = folder.write(".plant.dat.stravo-partial.Ef34Gh", "being written");
    const fs::path others = folder.write(".other.dat.stravo-partial.Ij56Kl", "cut");
    const fs::path lookAlike = folder.write(".plant.dat.stravo-partial.notes", "mine");
    const int holder = ::open(held.c_str(), O_RDONLY);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    ASSERT_TRUE(rewriteFile(file, writes("new")).ok);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(held));
    EXPECT_TRUE(fs::exists(others));
    EXPECT_TRUE(fs::exists(lookAlike));
    EXPECT_EQ(readWholeFile(file), "new");
    ::close(holder);
    // A text file written line by line goes the same way.
    platform::TextFile text;
    ASSERT_EQ(text.open(file, platform::TextFile::Mode::Output), platform::kFileOk);
    EXPECT_TRUE(text.writeLine("line"));
    EXPECT_TRUE(text.flush());
    EXPECT_EQ(text.size(), 6);
    EXPECT_FALSE(fs::exists(held)) << "no longer held";
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder.path())) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".other.dat.stravo-partial.Ij56Kl", ".plant.dat.stravo-partial.notes", "plant.dat"}));
    EXPECT_TRUE(text.close());
    EXPECT_EQ(readWholeFile(file), "line\r\n");
}

// The temporary name is longer than the file's: a name near the file system's limit still rewrites, and in place.
TEST(FileRewrite, ANameAsLongAsTheFileSystemTakesIsRewrittenAtomically) {
    testsupport::TempFolder folder;
    for (const std::size_t length : {std::size_t{200}, std::size_t{232}, std::size_t{233}, std::size_t{255}}) {
        const std::string name = std::string(length - 4, 'm') + ".svx";
        const fs::path file = folder.write(name, "old");
        std::vector<std::string> whileWriting;
        const auto result = rewriteFile(file, [&](std::ostream& out) {
            out << "new " << length;
            for (const auto& entry : fs::directory_iterator(folder.path())) whileWriting.push_back(entry.path().filename());
            return static_cast<bool>(out);
        });
        ASSERT_TRUE(result.ok) << length << ": " << result.reason;
        EXPECT_EQ(readWholeFile(file), "new " + std::to_string(length));
        EXPECT_EQ(whileWriting, std::vector<std::string>{name}) << length;
        EXPECT_TRUE(onlyFileIn(folder.path(), name)) << length;
        // Where the file system has no unnamed files, the partial copy's own name must fit as well.
        std::string pattern = platform::partialCopyPattern(folder.path(), name);
        EXPECT_LE(fs::path(pattern).filename().string().size(), std::size_t{255}) << length;
        const int made = ::mkstemp(pattern.data());
        ASSERT_GE(made, 0) << length << ": " << std::strerror(errno);
        ::close(made);
        const std::string copy = fs::path(pattern).filename().string();
        EXPECT_TRUE(platform::isPartialCopyOf(copy, name) || platform::isShortPartialCopy(copy)) << copy;
        EXPECT_EQ(platform::isShortPartialCopy(copy), length > 232) << copy;
        // Left by a killed write, the copy goes with the next write.
        ASSERT_TRUE(rewriteFile(file, writes("again")).ok);
        EXPECT_TRUE(onlyFileIn(folder.path(), name)) << length;
        fs::remove(file);
    }
}

TEST(FileRewrite, AShortPartialCopyIsOnlyTheMarkerAndSixCharacters) {
    EXPECT_TRUE(platform::isShortPartialCopy(".stravo-partial.a1B2c3"));
    for (const char* other : {".stravo-partial.a1B2c", ".stravo-partial.a1B2c3d", ".stravo-partial.a1-2c3",
                              "stravo-partial.a1B2c3", ".x.stravo-partial.a1B2c3"})
        EXPECT_FALSE(platform::isShortPartialCopy(other)) << other;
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

// The append adds to a regular file and makes a missing one; whatever else is planted at the name is refused at once,
// nothing behind a link is written or made, and a FIFO never blocks, with or without a reader.
TEST(AppendFile, AddsToARegularFileAndRefusesWhatElseIsAtTheName) {
    testsupport::TempFolder folder;
    const fs::path elsewhere = folder.write("elsewhere.txt", "kept");
    fs::create_symlink(elsewhere, folder / "link.log");
    fs::create_symlink(folder / "made.txt", folder / "dangling.log");
    fs::create_directory(folder / "folder.log");
    ASSERT_EQ(::mkfifo((folder / "fifo.log").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder / "read-fifo.log").c_str(), 0600), 0);
    const int reader = ::open((folder / "read-fifo.log").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    for (const char* name : {"link.log", "dangling.log", "folder.log", "fifo.log", "read-fifo.log"}) {
        const auto refused = platform::appendToFile(folder / name, "line\n");
        EXPECT_FALSE(refused.ok) << name;
        EXPECT_EQ(refused.error, platform::kPathFileAccessError) << name;
        EXPECT_NE(refused.reason.find(name), std::string::npos) << refused.reason;
    }
    char buffer[8];
    EXPECT_LE(::read(reader, buffer, sizeof buffer), 0);  // nothing reached the FIFO's reader
    ::close(reader);
    EXPECT_EQ(readWholeFile(elsewhere), "kept");
    EXPECT_FALSE(fs::exists(folder / "made.txt"));

    const fs::path log = folder / "new.log";
    ASSERT_TRUE(platform::appendToFile(log, "one\n").ok);
    platform::AppendFile open;
    ASSERT_TRUE(open.open(log).ok);
    EXPECT_TRUE(open.write("two\n").ok);
    EXPECT_TRUE(open.close().ok);
    EXPECT_EQ(readWholeFile(log), "one\ntwo\n");
}

// A disk that fills while the log grows: the write says so in the program's words, every later write fails too (no
// line is added after a lost one), and the lines written before stay.
TEST(AppendFile, AFullDiskIsSaidAndKeepsWhatWasWritten) {
    testsupport::TempFolder folder;
    const fs::path log = folder.write("trace.log", "before\n");
    struct FillingDisk final : platform::DiskWrites {
        int writes = 0;
        int failure(const fs::path&) override { return ++writes > 1 ? ENOSPC : 0; }
    } disk;
    Link<platform::DiskWrites>::Scoped seam(&disk);
    platform::AppendFile file;
    ASSERT_TRUE(file.open(log).ok);
    EXPECT_TRUE(file.write("first\n").ok);
    const auto full = file.write("second\n");
    EXPECT_FALSE(full.ok);
    EXPECT_EQ(full.error, platform::kDiskFull);
    EXPECT_EQ(full.reason, "Disk full");
    disk.writes = -100;
    EXPECT_FALSE(file.write("third\n").ok);
    EXPECT_FALSE(file.close().ok);
    EXPECT_EQ(readWholeFile(log), "before\nfirst\n");
}

// The same stand-in fails the rewrite and the exclusive creation: nothing half-written is left, the old file stays.
TEST(FileRewrite, AFullDiskLeavesTheOldFileAndNoTemporary) {
    testsupport::TempFolder folder;
    const fs::path file = folder.write("plant.svx", "old");
    struct FullDisk final : platform::DiskWrites {
        int failure(const fs::path&) override { return ENOSPC; }
    } disk;
    Link<platform::DiskWrites>::Scoped seam(&disk);
    const auto rewritten = rewriteFile(file, writes("new"));
    EXPECT_EQ(rewritten.error, platform::kDiskFull);
    EXPECT_EQ(readWholeFile(file), "old");
    EXPECT_TRUE(onlyFileIn(folder.path(), "plant.svx"));
    EXPECT_EQ(platform::createNewFile(folder / "new.txt", writes("new")).error, platform::kDiskFull);
    EXPECT_TRUE(onlyFileIn(folder.path(), "plant.svx"));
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
// harnesses, benchmarks or tools), comments left out; `lines`, when given, receives each matching line.
// Only lines holding one of `words` are matched against the pattern, which keeps a scan of the whole tree quick.
std::map<std::string, int> matchesInProductCode(const std::regex& pattern, const std::vector<std::string>& words,
                                                std::vector<std::string>* lines = nullptr) {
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
            if (std::none_of(words.begin(), words.end(), [&](const std::string& w) { return code.find(w) != std::string::npos; }))
                continue;
            const auto matches = std::distance(std::sregex_iterator(code.begin(), code.end(), pattern), std::sregex_iterator());
            if (matches == 0) continue;
            found[relative] += static_cast<int>(matches);
            if (lines != nullptr) lines->push_back(relative + ": " + code);
        }
    }
    return found;
}

// Every file the program writes goes through one of three safe paths: the whole-file rewrite (a temporary beside the
// file, renamed over it), the exclusive creation of a new file (O_EXCL | O_NOFOLLOW), or the append of a log (no link
// followed, no FIFO waited on, only a regular file). The writers below are those paths themselves and the few that
// build on them; each is named with its reason. Any other writer fails this test.
TEST(FileRewrite, EveryWriterInTheProgramIsOneOfTheSafePaths) {
    const std::map<std::string, int> allowed = {
        // The three safe paths: the rewrite's new file (unnamed, O_TMPFILE, or where the file system has none a
        // partial copy, mkstemp), the exclusive creation and the append (open).
        {"platform/FileRewrite.cpp", 4},
        // A private copy made under a unique name of its own, created exclusively (mkstemp); a copy over a file goes
        // through the rewrite's new file.
        {"platform/FileOperations.cpp", 1},
        // A text file: its output goes to the rewrite's new file beside it, which the stream reaches through its
        // descriptor and which replaces the file on close; its append opens the file as the log append does and the
        // stream then reaches that very file through its descriptor. The stream itself is the member both use.
        {"platform/TextFile.h", 2},
        {"platform/TextFile.cpp", 2},
        // Records written in place: a missing file is created exclusively, an existing one opened only when it is a
        // regular file and no link.
        {"platform/RecordFile.h", 1},
        {"platform/RecordFile.cpp", 1},
        // The instance lock: a regular file of its own, never through a link, never on a FIFO.
        {"platform/system/MachineStatus.cpp", 1},
        // A window's picture encoded into a memory stream, then written through the rewrite.
        {"platform/desktop/Desktop.cpp", 1},
        // The forms tour (the layout check and the form pictures, not the program) copies an example model and the
        // built-in tool bar layout into the scratch folder it was handed.
        {"app/forms/AllForms.cpp", 2},
    };
    // Output streams and streams that may write, truncation or appending asked for, C and POSIX opens that create or
    // truncate, unique temporaries, file copies, cairo's writers that open a file by its name, the toolkit's
    // files and its pictures saved.
    const std::regex writers(R"(std::ofstream\b|std::fstream\b|ios::trunc|ios::app|\bO_TRUNC\b|\bO_CREAT\b|)"
                             R"(\bfopen\s*\(|\bcreat\s*\(|\bmkstemp\s*\(|\bO_TMPFILE\b|\bcopy_file\s*\(|overwrite_existing|)"
                             R"(cairo_surface_write_to_png\s*\(|cairo_(svg|pdf|ps)_surface_create\s*\(|)"
                             R"(\bwxF?File\b|wxFileOutputStream|wxFFileOutputStream|\bSaveFile\s*\()");
    std::vector<std::string> lines;
    const std::map<std::string, int> found =
        matchesInProductCode(writers,
                             {"fstream", "ios::", "O_TRUNC", "O_CREAT", "fopen", "creat", "mkstemp", "O_TMPFILE", "copy_file", "overwrite_existing",
                              "cairo_", "wxFile", "wxFFile", "SaveFile"},
                             &lines);
    for (const auto& [file, count] : found) {
        const auto at = allowed.find(file);
        EXPECT_EQ(count, at == allowed.end() ? 0 : at->second)
            << file << " writes a file outside the safe paths: write it through platform::rewriteFile "
            << "(CommonFiles::RewriteFile), platform::createNewFile or platform::appendToFile / AppendFile";
    }
    for (const auto& [file, count] : allowed) EXPECT_TRUE(found.contains(file)) << file << " is allowed a writer it no longer has";
    // A file created by open never follows a link at its name.
    for (const std::string& line : lines) {
        if (line.find("O_CREAT") == std::string::npos) continue;
        EXPECT_TRUE(line.find("O_EXCL") != std::string::npos || line.find("O_NOFOLLOW") != std::string::npos) << line;
    }
}

// Every reader opens a file a user or the system names through platform::openRegularFile, which opens no FIFO
// (the reader would block) and no device (it would read without end).
TEST(FileRewrite, NoProductCodeOpensAFileForReadingWithoutTheRegularFileCheck) {
    // A named stream or a temporary constructed with a file name (a declaration of a function stands at the left).
    const std::regex opens(R"(^\s+std::ifstream\s+\w+\s*[({]\s*[^)}\s]|std::ifstream\s*\(\s*[^)\s])");
    for (const auto& [file, count] : matchesInProductCode(opens, {"ifstream"}))
        EXPECT_EQ(count, 0) << file << " opens an input file stream by name: use platform::openRegularFile";
}

}  // namespace
