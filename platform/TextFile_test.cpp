// Tests of text files: line ends, saved read positions, and writing in lines.
#include "platform/TextFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/LineReading.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using platform::TextFile;

// Checks TextFile against real files in a folder made fresh for each test: reading by line, saving
// and restoring positions, writing, and refusing names it must not open. The helpers write exact
// bytes to disk and collect lines until readLine gives false. Output tests have to close the file,
// by hand or by leaving its scope, before they look at the path, since that is when the new
// content replaces the old.
class TextFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The running test's name is part of the path, so the tests of this fixture do not share
        // files.
        folder_ = fs::path(::testing::TempDir()) /
                  ("stravo_text_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was cut short skips TearDown, so leftovers are removed here before the folder
        // is made.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path make(const char* name, const std::string& bytes) const {
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before the path is handed back. Binary mode keeps CR and LF exactly as the test spelled
        // them.
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
        return folder_ / name;
    }
    static std::vector<std::string> allLines(TextFile& file) {
        std::vector<std::string> lines;
        std::string line;
        while (file.readLine(line)) lines.push_back(line);
        return lines;
    }

    fs::path folder_;
};

TEST_F(TextFileTest, EveryLineEndIsRead) {
    struct Case {
        const char* bytes;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},           // a last line without an end
        {"a\rb\r\rc", {"a", "b", "", "c"}},
        {"\r\n\r\n", {"", ""}},
        {"", {}},
    };
    for (const Case& c : cases) {
        TextFile file;
        ASSERT_EQ(file.open(make("lines.txt", c.bytes), TextFile::Mode::Input), platform::kFileOk);
        EXPECT_EQ(allLines(file), c.lines) << c.bytes;
        EXPECT_TRUE(file.atEnd());
        // The text put in beforehand shows that readLine empties the string even when it has no
        // line to give.
        std::string line = "kept?";
        EXPECT_FALSE(file.readLine(line));
        EXPECT_EQ(line, "");
    }
}

TEST_F(TextFileTest, ASavedPositionIsReadAgain) {
    // A section reader notes where a line begins and, having read past it, returns there.
    TextFile file;
    ASSERT_EQ(file.open(make("model.fth", "[PIPES]\r\nA=1\r\n[JUNCTIONS]\r\nB=2\r\n"), TextFile::Mode::Input),
              platform::kFileOk);
    std::string line;
    ASSERT_TRUE(file.readLine(line));
    ASSERT_TRUE(file.readLine(line));
    const int64_t heading = file.position();
    // "[PIPES]" with CR LF is 9 bytes and "A=1" with CR LF is 5, so the third line begins at
    // offset 14.
    EXPECT_EQ(heading, 14);
    ASSERT_TRUE(file.readLine(line));
    EXPECT_EQ(line, "[JUNCTIONS]");
    ASSERT_TRUE(file.seek(heading));
    ASSERT_TRUE(file.readLine(line));
    EXPECT_EQ(line, "[JUNCTIONS]");
    ASSERT_TRUE(file.seek(0));
    ASSERT_TRUE(file.readLine(line));
    EXPECT_EQ(line, "[PIPES]");
    EXPECT_FALSE(file.seek(-1));
    // The file has 32 bytes, so 1000 lies past its end and seek refuses before it touches the
    // stream.
    EXPECT_FALSE(file.seek(1000));
    EXPECT_TRUE(file.readLine(line));
    EXPECT_EQ(line, "A=1");  // a refused seek does not move
    // The stream reads from the same place.
    std::getline(file.stream(), line);
    // std::getline ends a line at LF alone, so the CR that readLine would have taken stays in the
    // text.
    EXPECT_EQ(line, "[JUNCTIONS]\r");
}

TEST_F(TextFileTest, WritingReplacesOrAppends) {
    const fs::path path = folder_ / "out.txt";
    {
        TextFile file;
        ASSERT_EQ(file.open(path, TextFile::Mode::Output), platform::kFileOk);
        EXPECT_TRUE(file.writeLine("first"));
        EXPECT_TRUE(file.write("se"));
        EXPECT_TRUE(file.writeLine("cond"));
        // "first" with CR LF is 7 bytes and "second" with CR LF is 8. Nothing needs to be flushed
        // first, as the position counts what is still buffered.
        EXPECT_EQ(file.position(), 15);
        std::string line;
        EXPECT_FALSE(file.readLine(line));  // not open for reading
    }
    {
        TextFile file;
        // The scope above ended, so the destructor has closed the first file and put it in place;
        // Append finds its 15 bytes there.
        ASSERT_EQ(file.open(path, TextFile::Mode::Append), platform::kFileOk);
        EXPECT_TRUE(file.writeLine());
        EXPECT_TRUE(file.writeLine("third"));
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "first\r\nsecond\r\n\r\nthird\r\n");
    TextFile file;
    ASSERT_EQ(file.open(path, TextFile::Mode::Output), platform::kFileOk);
    file.close();
    // Opening for Output and closing without a write is a success, so an empty file replaces the
    // old one.
    EXPECT_EQ(fs::file_size(path), 0u);
}

// The output goes to a new file that replaces the old one on close, and only when every write succeeded.
TEST_F(TextFileTest, OutputReplacesTheFileOnlyWhenClosedAfterWritesThatAllSucceeded) {
    const fs::path path = make("out.txt", "old");
    {
        TextFile file;
        ASSERT_EQ(file.open(path, TextFile::Mode::Output), platform::kFileOk);
        EXPECT_TRUE(file.writeLine("new"));
        EXPECT_EQ(testsupport::readWholeFile(path), "old");  // nothing cut while writing
        file.stream().setstate(std::ios::badbit);            // as a full disk leaves the stream
        // close finds the stream bad while a new file is pending, notes a failed write and never
        // reaches the step that puts the file in place.
        EXPECT_FALSE(file.close());
    }
    EXPECT_EQ(testsupport::readWholeFile(path), "old");
    {
        TextFile file;
        ASSERT_EQ(file.open(path, TextFile::Mode::Output), platform::kFileOk);
        EXPECT_TRUE(file.writeLine("new"));
        EXPECT_TRUE(file.close());
    }
    EXPECT_EQ(testsupport::readWholeFile(path), "new\r\n");
    // Nothing else is left in the folder.
    int files = 0;
    // Counts every entry except out.txt, so a new file left behind by the failed or the finished
    // output would show up here.
    for (const auto& entry : fs::directory_iterator(folder_)) files += entry.path().filename() == "out.txt" ? 0 : 1;
    EXPECT_EQ(files, 0);
}

TEST_F(TextFileTest, OpenErrors) {
    TextFile file;
    EXPECT_EQ(file.open(folder_ / "missing.txt", TextFile::Mode::Input), platform::kFileNotFound);
    EXPECT_EQ(file.open(folder_ / "no folder" / "a.txt", TextFile::Mode::Output), platform::kPathNotFound);
    EXPECT_EQ(file.open(folder_, TextFile::Mode::Input), platform::kPathFileAccessError);
    // A refused open leaves the object closed, which is why the same object can be tried again
    // with the next name.
    EXPECT_FALSE(file.isOpen());
    EXPECT_FALSE(file.write("x"));
    EXPECT_EQ(file.position(), -1);
    ASSERT_EQ(file.open(make("a.txt", "x"), TextFile::Mode::Input), platform::kFileOk);
    EXPECT_EQ(file.open(make("b.txt", "y"), TextFile::Mode::Input), platform::kFileAlreadyOpen);
    // The refused second open left a.txt open for Input, and writing is refused in that mode.
    EXPECT_FALSE(file.write("x"));
}

TEST_F(TextFileTest, AnOutputNameThatIsALinkOrNoRegularFileIsRefused) {
    const fs::path target = make("target.txt", "kept");
    // The link leads to an existing regular file, so only the check for links can refuse it.
    fs::create_symlink(target, folder_ / "out.dat");
    // Opening a FIFO that has no partner can block, so a missing check would make this test hang
    // rather than fail.
    ASSERT_EQ(::mkfifo((folder_ / "fifo.dat").c_str(), 0600), 0);
    for (const TextFile::Mode mode : {TextFile::Mode::Output, TextFile::Mode::Append}) {
        TextFile file;
        EXPECT_EQ(file.open(folder_ / "out.dat", mode), platform::kPathFileAccessError);
        EXPECT_EQ(file.open(folder_ / "fifo.dat", mode), platform::kPathFileAccessError);
    }
    TextFile reader;
    EXPECT_EQ(reader.open(folder_ / "fifo.dat", TextFile::Mode::Input), platform::kPathFileAccessError);
    // Input follows links; only Output and Append turn them away.
    EXPECT_EQ(reader.open(folder_ / "out.dat", TextFile::Mode::Input), platform::kFileOk);
    std::string line;
    EXPECT_TRUE(reader.readLine(line));
    EXPECT_EQ(line, "kept");
}

TEST_F(TextFileTest, ALineBeyondTheLimitIsRefused) {
    TextFile file;
    // The limit is tested before a character is added, so a line of exactly kMaxLineLength is
    // accepted and the one character more throws.
    ASSERT_EQ(file.open(make("long.txt", std::string(platform::kMaxLineLength + 1, 'x')), TextFile::Mode::Input),
              platform::kFileOk);
    std::string line;
    EXPECT_THROW(file.readLine(line), platform::LineTooLong);
}

}  // namespace
