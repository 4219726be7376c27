// Tests of bounded line reading and the regular-file check.
#include "platform/LineReading.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <sstream>
#include <string>
#include <vector>

#include "testsupport/TempFolder.h"

namespace {

TEST(LineReading, ReadsLinesAsGetlineDoes) {
    std::istringstream in("first\nsecond\n\nlast without end");
    std::vector<std::string> lines;
    for (std::string line; platform::readBoundedLine(in, line);) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "", "last without end"}));
    // A delimiter that ends the input opens no further field: after "b," the next call extracts
    // nothing, so it returns false instead of giving an empty third part.
    std::istringstream fields("a,b,");
    std::vector<std::string> parts;
    for (std::string part; platform::readBoundedLine(fields, part, ',');) parts.push_back(part);
    EXPECT_EQ(parts, (std::vector<std::string>{"a", "b"}));
}

TEST(LineReading, LinesOfAnyLengthReadWhole) {
    // Lines are read in pieces: lengths about a piece's edges, each followed by a line and at the end of the input.
    for (const std::size_t length : {0u, 1u, 4094u, 4095u, 4096u, 4097u, 8190u, 8191u, 8192u, 8193u, 30000u}) {
        SCOPED_TRACE(length);
        std::string text(length, 'x');
        // Embedded NULs, the first at index 0, show that a piece's length comes from gcount() and
        // not from a terminator search, which would cut the line short.
        for (std::size_t i = 0; i < length; i += 997) text[i] = '\0';
        // A piece holds 4095 characters beside its terminator. At 4095 the newline still fits the
        // first getline; at 4096 that call stops full with failbit set, and a second one fetches
        // the last character and the newline.
        std::istringstream in(text + "\n" + text);
        std::string line;
        ASSERT_TRUE(platform::readBoundedLine(in, line));
        EXPECT_EQ(line, text);
        // The failbit that a full piece leaves must be cleared between pieces, or a long line
        // would end the caller's loop.
        EXPECT_TRUE(in.good());
        // The second copy has no newline. With length 0 nothing is left to extract, so the call
        // fails; any other length succeeds with only eofbit set.
        EXPECT_EQ(platform::readBoundedLine(in, line), length > 0);
        EXPECT_EQ(line, text);
        EXPECT_TRUE(in.eof());
        EXPECT_FALSE(platform::readBoundedLine(in, line));
        EXPECT_TRUE(in.fail());
        // A stream that failed before reads nothing more.
        EXPECT_FALSE(platform::readBoundedLine(in, line));
        EXPECT_TRUE(line.empty());
    }
    // The limit applies to the sum of the pieces: 4095 + 905 = 5000 passes, 4095 + 906 = 5001
    // throws.
    std::istringstream limit(std::string(5000, 'x') + "\n");
    std::string line;
    EXPECT_TRUE(platform::readBoundedLine(limit, line, '\n', 5000));
    std::istringstream beyond(std::string(5001, 'x') + "\n");
    EXPECT_THROW(platform::readBoundedLine(beyond, line, '\n', 5000), platform::LineTooLong);
}

TEST(LineReading, ALineBeyondTheLimitIsRefused) {
    std::istringstream exact("12345\nnext");
    std::string line;
    EXPECT_TRUE(platform::readBoundedLine(exact, line, '\n', 5));
    EXPECT_EQ(line, "12345");

    std::istringstream longer("123456\nnext");
    EXPECT_THROW(platform::readBoundedLine(longer, line, '\n', 5), platform::LineTooLong);
    EXPECT_TRUE(longer.fail());

    // A file without any line break, as /dev/zero reads: refused at the default limit, not swallowed.
    std::istringstream endless(std::string(platform::kMaxLineLength + 10, '\0'));
    bool tooLong = false;
    EXPECT_FALSE(platform::readBoundedLine(endless, line, tooLong));
    EXPECT_TRUE(tooLong);
    // The line keeps the pieces appended before the refusal: 256 × 4095 = 1048320 characters, as
    // the last 266 would pass 1048576.
    EXPECT_LE(line.size(), platform::kMaxLineLength);
}

TEST(LineReading, OnlyARegularFileIsOneToRead) {
    testsupport::TempFolder folder;
    const auto file = folder.write("plant.svx", "text");
    // The check uses stat and never opens the path, so a FIFO without a writer cannot hang this
    // test.
    ASSERT_EQ(::mkfifo((folder / "fifo.svx").c_str(), 0600), 0);
    std::string reason;
    EXPECT_TRUE(platform::isRegularFile(file, &reason));
    EXPECT_FALSE(platform::isRegularFile(folder / "fifo.svx", &reason));
    EXPECT_EQ(reason, (folder / "fifo.svx").string() + " is not a regular file.");
    EXPECT_FALSE(platform::isRegularFile(folder.path(), &reason));
    EXPECT_FALSE(platform::isRegularFile(folder / "missing.svx", &reason));
    EXPECT_EQ(reason, "File not found: " + (folder / "missing.svx").string());
}

}  // namespace
