// The archive's lines read back as they were appended, across the blocks that hold them.
#include "files/ScenarioArchiveLines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ScenarioArchiveLines, LinesReadBackByPositionAcrossBlocks) {
    const size_t block = ScenarioArchiveLines::kBlockBytes;
    // Lines that fill a block exactly, overflow it by one character, outgrow a block, and are empty.
    const std::vector<std::string> cases = {
        std::string(block - 10, 'a'), std::string(10, 'b'),  std::string(1, 'c'), "",
        std::string(block + 5, 'd'),  "12,3.5,-1E+30,0",     "",                   std::string(block - 1, 'e'),
        std::string(2, 'f'),
    };
    ScenarioArchiveLines lines;
    lines.reserve(cases.size());
    for (const std::string& line : cases) lines.push_back(line);
    lines.shrink_to_fit();
    ASSERT_EQ(lines.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(std::string(lines[i]), cases[i]) << "line " << i;
    // Appending after the room was given back starts a block of its own without moving the earlier lines.
    lines.push_back("after");
    EXPECT_EQ(lines[lines.size() - 1], "after");
    EXPECT_EQ(std::string(lines[5]), cases[5]);
    ScenarioArchiveLines copy = lines;
    EXPECT_EQ(copy, lines);
    copy.push_back("");
    EXPECT_FALSE(copy == lines);
    lines.clear();
    EXPECT_TRUE(lines.empty());
    lines.push_back("again");
    EXPECT_EQ(lines[0], "again");
}

TEST(ScenarioArchiveLines, ListedLinesAndComparison) {
    const ScenarioArchiveLines listed{"10,1", "", "7,opt"};
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0], "10,1");
    EXPECT_EQ(listed[1], "");
    EXPECT_EQ(listed[2], "7,opt");
    EXPECT_EQ(listed, (ScenarioArchiveLines{"10,1", "", "7,opt"}));
    EXPECT_FALSE(listed == (ScenarioArchiveLines{"10,1", "", "7,op"}));
    EXPECT_FALSE(listed == (ScenarioArchiveLines{"10,1", "7,opt"}));
}

}  // namespace
