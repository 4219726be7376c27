// Tests of random-access record files: layout on disk, reading and writing by record, and short files.
#include "platform/RecordFile.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::RecordFile;

// Checks record files both through their own reads and against the raw bytes on disk. Each test
// works in an emptied folder of its own, writes or plants a file there, and compares what comes
// back by record number, by the running position or from the bytes alone. Where bytes are
// compared, the record file is closed or destroyed first, since written records may still be
// gathered in memory. The later tests aim at that gathering: one keeps a second image of the file
// in memory, updated write by write, and expects the disk to match it.
class RecordFileTest : public ::testing::Test {
protected:
    // The folder carries the test's name, so tests of this fixture do not meet each other's files,
    // and it is removed first because a run that was cut short may have left one behind.
    void SetUp() override {
        folder_ = fs::path(::testing::TempDir()) /
                  ("stravo_records_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path file(const char* name) const { return folder_ / name; }
    static std::string bytesOf(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes it, so
    // the bytes are on file when the caller opens it.
    static void writeBytes(const fs::path& path, const std::string& bytes) {
        std::ofstream(path, std::ios::binary) << bytes;
    }

    fs::path folder_;
};

TEST_F(RecordFileTest, RecordsLieAtTheirOffsetsInLittleEndianOrder) {
    RecordFile f;
    ASSERT_EQ(f.open(file("CP0.DTR"), 2), platform::kFileOk);
    // Record 3 goes first: it starts at byte (3 - 1) * 2 = 4 and makes the file 6 bytes long, so
    // record 1 must then be placed in front of it.
    EXPECT_TRUE(f.write(3, int16_t{-2}));
    EXPECT_TRUE(f.write(1, int16_t{0x0102}));
    f.close();
    // Record 2 is a gap of zeros; -2 is FE FF.
    EXPECT_EQ(bytesOf(file("CP0.DTR")), std::string("\x02\x01\x00\x00\xFE\xFF", 6));

    ASSERT_EQ(f.open(file("CP1.DTR"), 4), platform::kFileOk);
    // 1.0f is 0x3F800000, hence 00 00 80 3F from byte 4 on.
    EXPECT_TRUE(f.write(2, 1.0f));
    EXPECT_TRUE(f.write(1, int32_t{-1}));
    f.close();
    EXPECT_EQ(bytesOf(file("CP1.DTR")), std::string("\xFF\xFF\xFF\xFF\x00\x00\x80\x3F", 8));
}

TEST_F(RecordFileTest, ValuesReadBackAsWritten) {
    RecordFile f;
    ASSERT_EQ(f.open(file("VZ1.DTR"), 4), platform::kFileOk);
    // Includes the largest finite single and the smallest normal one; the comparisons are exact
    // because a record keeps every bit.
    const std::array<float, 5> values = {0.0f, -1.5f, 3.4028235e38f, 1.17549435e-38f, 0.2876f};
    for (std::size_t i = 0; i < values.size(); ++i) ASSERT_TRUE(f.write(static_cast<int64_t>(i + 1), values[i]));
    EXPECT_EQ(f.recordCount(), 5);
    std::array<float, 5> back{};
    ASSERT_TRUE(f.readRecords(1, back));
    EXPECT_EQ(back, values);
    float one = 0;
    ASSERT_TRUE(f.read(4, one));
    EXPECT_EQ(one, values[3]);
}

TEST_F(RecordFileTest, NextRecordFollowsTheLastReadOrWrite) {
    // A writer appends at the current record, goes back to rewrite an earlier block and returns.
    RecordFile f;
    ASSERT_EQ(f.open(file("run_1.out"), 4), platform::kFileOk);
    EXPECT_EQ(f.position(), 1);
    for (float v : {10.0f, 20.0f, 30.0f}) ASSERT_TRUE(f.writeNext(v));
    // Three writes from record 1 leave the position at 4; the rewrite of record 2 moves it to 3,
    // so the saved number is needed to append again.
    const int64_t saved = f.position();
    EXPECT_EQ(saved, 4);
    ASSERT_TRUE(f.seek(2));
    ASSERT_TRUE(f.writeNext(25.0f));
    ASSERT_TRUE(f.seek(saved));
    ASSERT_TRUE(f.writeNext(40.0f));
    std::array<float, 4> all{};
    ASSERT_TRUE(f.readRecords(1, all));
    EXPECT_EQ(all, (std::array<float, 4>{10, 25, 30, 40}));
    EXPECT_EQ(f.position(), 5);
    // A refused seek must leave the position alone, or the next writeNext would land in the wrong
    // record.
    EXPECT_FALSE(f.seek(0));
    EXPECT_EQ(f.position(), 5);
}

TEST_F(RecordFileTest, TextRecordsArePaddedWithBlanks) {
    RecordFile f;
    ASSERT_EQ(f.open(file("CP18.DTR"), 40), platform::kFileOk);
    // Record 2 is written before record 1, so the blanks after "CH4" come from its own padding and
    // not from a neighbour.
    ASSERT_TRUE(f.write(2, std::string_view("CH4")));
    ASSERT_TRUE(f.write(1, std::string(40, 'x')));
    EXPECT_FALSE(f.write(3, std::string(41, 'y')));  // refused rather than cut short
    EXPECT_EQ(f.recordCount(), 2);
    std::string text;
    ASSERT_TRUE(f.read(2, text));
    EXPECT_EQ(text, "CH4" + std::string(37, ' '));
    std::array<std::string, 2> both;
    ASSERT_TRUE(f.readRecords(1, both));
    EXPECT_EQ(both[0], std::string(40, 'x'));
}

TEST_F(RecordFileTest, RecordsBeyondTheEndAreNotRead) {
    // The length is given explicitly because the bytes contain zeros, at which a plain literal
    // would end.
    writeBytes(file("short.DTR"), std::string("\x01\x00\x02\x00\x03", 5));  // two and a half records
    RecordFile f;
    ASSERT_EQ(f.open(file("short.DTR"), 2, RecordFile::Access::Read), platform::kFileOk);
    EXPECT_EQ(f.recordCount(), 2);
    // Starts at 99 so that the 0 after the failed read of record 3 is seen to be set by the read.
    // That record would need bytes 4 and 5, and the file ends after byte 4.
    int16_t v = 99;
    EXPECT_TRUE(f.read(2, v));
    EXPECT_EQ(v, 2);
    EXPECT_FALSE(f.read(3, v));
    EXPECT_EQ(v, 0);
    EXPECT_FALSE(f.read(0, v));
    // The byte offset of this record, (r - 1) * 2, does not fit in 64 bits, so the number itself
    // has to be refused.
    EXPECT_FALSE(f.read(std::numeric_limits<int64_t>::max(), v));
    std::array<int16_t, 3> three = {7, 7, 7};
    EXPECT_FALSE(f.readRecords(1, three));  // all or nothing
    // Unlike a failed read of a single value, a failed read of a row leaves the caller's values as
    // they were.
    EXPECT_EQ(three, (std::array<int16_t, 3>{7, 7, 7}));
    EXPECT_FALSE(f.write(1, int16_t{5}));  // opened for reading only
    EXPECT_EQ(bytesOf(file("short.DTR")).size(), 5u);
}

TEST_F(RecordFileTest, AValueMustFitItsRecord) {
    RecordFile f;
    ASSERT_EQ(f.open(file("two.DTR"), 2), platform::kFileOk);
    EXPECT_FALSE(f.write(1, 1.5f));
    EXPECT_FALSE(f.write(1, int32_t{7}));
    EXPECT_FALSE(f.write(std::numeric_limits<int64_t>::max(), int16_t{7}));
    EXPECT_FALSE(f.write(0, int16_t{7}));
    // None of the refused writes may leave a byte behind or lengthen the file.
    EXPECT_EQ(f.recordCount(), 0);
    float r = 1;
    EXPECT_FALSE(f.read(1, r));
}

TEST_F(RecordFileTest, OpenErrors) {
    RecordFile f;
    EXPECT_EQ(f.open(file("missing.DTR"), 4, RecordFile::Access::Read), platform::kFileNotFound);
    EXPECT_EQ(f.open(folder_ / "no folder" / "x.out", 4), platform::kPathNotFound);
    EXPECT_EQ(f.open(folder_, 4), platform::kPathFileAccessError);
    EXPECT_EQ(f.open(file("x.out"), 0), platform::kBadRecordLength);
    // A failed open leaves the object closed, which is why the same object can be opened next.
    EXPECT_FALSE(f.isOpen());
    ASSERT_EQ(f.open(file("x.out"), 4), platform::kFileOk);
    // The file exists as soon as it is opened for writing, before any record is written.
    EXPECT_TRUE(fs::exists(file("x.out")));
    EXPECT_EQ(f.open(file("y.out"), 4), platform::kFileAlreadyOpen);
    f.close();
    int32_t v = 1;
    EXPECT_FALSE(f.read(1, v));
    EXPECT_FALSE(f.write(1, v));
}

TEST_F(RecordFileTest, ReopeningKeepsTheRecords) {
    {
        RecordFile f;
        ASSERT_EQ(f.open(file("keep.out"), 4), platform::kFileOk);
        ASSERT_TRUE(f.write(1, 4.0f));
    }
    RecordFile f;
    // Opening for reading and writing must not empty an existing file.
    ASSERT_EQ(f.open(file("keep.out"), 4), platform::kFileOk);
    float v = 0;
    ASSERT_TRUE(f.read(1, v));
    EXPECT_EQ(v, 4.0f);
}

TEST(RecordBytes, AppendLittleEndian) {
    std::string bytes;
    // -32768 is 0x8000, giving 00 80; -2.0f is 0xC0000000, giving 00 00 00 C0 behind it.
    platform::appendLittleEndian(bytes, int16_t{-32768});
    platform::appendLittleEndian(bytes, -2.0f);
    EXPECT_EQ(bytes, std::string("\x00\x80\x00\x00\x00\xC0", 6));
}

TEST_F(RecordFileTest, RecordsAreNotWrittenThroughALink) {
    {
        // The inner block closes the target, so its record is on disk before it is read through
        // the link.
        RecordFile target;
        ASSERT_EQ(target.open(file("target.res"), 4), platform::kFileOk);
        ASSERT_TRUE(target.write(1, int32_t{7}));
    }
    fs::create_symlink(file("target.res"), file("link.res"));
    RecordFile writer;
    EXPECT_EQ(writer.open(file("link.res"), 4), platform::kPathFileAccessError);
    RecordFile reader;
    ASSERT_EQ(reader.open(file("link.res"), 4, RecordFile::Access::Read), platform::kFileOk);
    int32_t value = 0;
    EXPECT_TRUE(reader.read(1, value));
    EXPECT_EQ(value, 7);
}

}  // namespace

// Records gathered before they reach the disk land exactly where record-by-record writes would put them: a run of
// writes in order, a jump back, a jump past the end (a gap of zeros), an overwrite, texts and numbers; a read
// in between sees what was written, and a long run passes the gathering limit.
TEST_F(RecordFileTest, GatheredWritesGiveTheBytesOfSingleWrites) {
    const int length = 4;
    std::string image;  // the file as each write, made at once, would leave it
    auto put = [&](int64_t record, const std::string& bytes) {
        const auto at = static_cast<std::size_t>((record - 1) * length);
        // A write past the end fills the gap with zeros: record 30010 starts at byte 120036, so an
        // image of 120000 bytes first grows to 120040.
        if (image.size() < at + bytes.size()) image.resize(at + bytes.size(), '\0');
        image.replace(at, bytes.size(), bytes);
    };
    auto floatBytes = [](float value) {
        std::string bytes;
        platform::appendLittleEndian(bytes, value);
        return bytes;
    };
    RecordFile records;
    ASSERT_EQ(records.open(file("gathered.dat"), length), platform::kFileOk);
    // 30000 records of 4 bytes are 120000 bytes, more than the 65536 that may wait, so part of the
    // run is written out on the way.
    for (int64_t r = 1; r <= 30000; ++r) {
        ASSERT_TRUE(records.write(r, static_cast<float>(r) * 0.5f));
        put(r, floatBytes(static_cast<float>(r) * 0.5f));
    }
    ASSERT_TRUE(records.write(7, 3.25f));
    put(7, floatBytes(3.25f));
    ASSERT_TRUE(records.write(8, std::string_view("ab")));
    put(8, "ab  ");
    float seen = 0.0f;
    // Records 7 and 8 may still be waiting in memory here; the read has to see them all the same.
    ASSERT_TRUE(records.read(7, seen));
    EXPECT_EQ(seen, 3.25f);
    // The two bytes left over are zeros even for a negative number; the sign is not extended.
    ASSERT_TRUE(records.write(30010, int16_t{-2}));
    put(30010, std::string("\xFE\xFF\0\0", 4));
    ASSERT_TRUE(records.write(30011, int32_t{258}));
    put(30011, std::string("\x02\x01\0\0", 4));
    // The count must include the two records just written, gathered or not.
    EXPECT_EQ(records.recordCount(), 30011);
    ASSERT_TRUE(records.write(2, 9.0f));
    put(2, floatBytes(9.0f));
    // A row of values, past the gathering's limit, after a write elsewhere and over records already written.
    std::vector<float> row;
    // 20000 values are 80000 bytes, again past the limit. The first is -0.0f, whose sign bit only
    // a comparison of bytes would miss if lost.
    for (int i = 0; i < 20000; ++i) row.push_back(-0.25f * static_cast<float>(i));
    // Covers records 29000 to 48999: the first 1012 overwrite existing ones, the rest lengthen the
    // file.
    ASSERT_TRUE(records.writeRecords(29000, row));
    for (int i = 0; i < 20000; ++i) put(29000 + i, floatBytes(row[static_cast<std::size_t>(i)]));
    EXPECT_EQ(records.position(), 49000);
    ASSERT_TRUE(records.writeRecords(49000, std::vector<float>{1.5f, 2.5f}));
    put(49000, floatBytes(1.5f)), put(49001, floatBytes(2.5f));
    records.close();
    EXPECT_EQ(bytesOf(file("gathered.dat")), image);
}

// Rows of values in records wider than a value: each padded with zeros; a row to a closed file is refused.
TEST_F(RecordFileTest, RowsOfValuesFillTheirRecords) {
    RecordFile records;
    ASSERT_EQ(records.open(file("wide.dat"), 6), platform::kFileOk);
    ASSERT_TRUE(records.writeRecords(2, std::vector<float>{1.0f, -2.0f}));
    EXPECT_EQ(records.position(), 4);
    records.close();
    // Record 1 was never written, so the file opens with a gap of six zeros; each value then takes
    // four bytes and two of padding, 18 in all.
    std::string expected(6, '\0');
    for (float value : {1.0f, -2.0f}) {
        platform::appendLittleEndian(expected, value);
        expected.append(2, '\0');
    }
    EXPECT_EQ(bytesOf(file("wide.dat")), expected);
    EXPECT_FALSE(records.writeRecords(1, std::vector<float>{1.0f}));
    // An empty row succeeds even on a closed file, as it holds no write that could fail.
    EXPECT_TRUE(records.writeRecords(1, std::vector<float>{}));
}

// The destructor writes what is still gathered.
TEST_F(RecordFileTest, GatheredWritesReachTheDiskWhenTheFileGoesAway) {
    {
        RecordFile records;
        ASSERT_EQ(records.open(file("dropped.dat"), 2), platform::kFileOk);
        ASSERT_TRUE(records.write(1, int16_t{1}));
        ASSERT_TRUE(records.write(2, int16_t{2}));
    }
    EXPECT_EQ(bytesOf(file("dropped.dat")), std::string("\x01\0\x02\0", 4));
}
