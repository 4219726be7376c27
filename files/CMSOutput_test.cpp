#include "files/CMSOutput.h"

#include <gtest/gtest.h>

namespace {

void addThree(CMSOutput& index) {
    index.AddGridItem(11, 21, 5, 1, 1, "A", 31);
    index.AddGridItem(12, 22, 7, 1, 1, "B", 32);
    index.AddGridItem(13, 23, 5, 2, 2, "C", 33);
}

TEST(OutputRowIndex, FreshIndexIsEmpty) {
    CMSOutput index;
    EXPECT_EQ(index.NumItems(), 0);
    EXPECT_EQ(index.DispText(1), "");
    EXPECT_EQ(index.ObjIndex(1), 0);
    EXPECT_EQ(index.GetRowFromTag(5, 1), 0);
}

TEST(OutputRowIndex, RowsOutsideTheIndexAnswerZero) {
    CMSOutput index;
    addThree(index);
    ASSERT_EQ(index.NumItems(), 3);
    for (int32_t row : {0, 4, -1}) {
        EXPECT_EQ(index.ObjIndex(row), 0) << row;
        EXPECT_EQ(index.CurrentScenarioObjIndex(row), 0) << row;
        EXPECT_EQ(index.ObjTag(row), 0) << row;
        EXPECT_EQ(index.ScenIndex(row), 0) << row;
        EXPECT_EQ(index.MSOutScenIndex(row), 0) << row;
        EXPECT_EQ(index.DispText(row), "") << row;
        EXPECT_EQ(index.ObjTypeIndex(row), 0) << row;
    }
    EXPECT_EQ(index.ObjIndex(3), 13);
}

TEST(OutputRowIndex, TagLookupMatchesTheScenario) {
    CMSOutput index;
    addThree(index);
    index.AddGridItem(14, 24, 5, 1, 1, "D", 34);  // same tag and scenario as row 1
    EXPECT_EQ(index.GetRowFromTag(5, 2), 3);
    EXPECT_EQ(index.GetRowFromTag(5, 1), 1);
    EXPECT_EQ(index.GetRowFromTag(7, 2), 0);
}

TEST(OutputRowIndex, ReorderMovesAllSevenColumns) {
    CMSOutput index;
    addThree(index);
    index.ReOrderGridInfo({0, 3, 1, 2});
    const struct {
        int16_t obj, current, tag, scen, ms;
        const char* text;
        int32_t typeIndex;
    } expected[] = {{13, 23, 5, 2, 2, "C", 33}, {11, 21, 5, 1, 1, "A", 31}, {12, 22, 7, 1, 1, "B", 32}};
    for (int32_t row = 1; row <= 3; ++row) {
        const auto& e = expected[row - 1];
        EXPECT_EQ(index.ObjIndex(row), e.obj);
        EXPECT_EQ(index.CurrentScenarioObjIndex(row), e.current);
        EXPECT_EQ(index.ObjTag(row), e.tag);
        EXPECT_EQ(index.ScenIndex(row), e.scen);
        EXPECT_EQ(index.MSOutScenIndex(row), e.ms);
        EXPECT_EQ(index.DispText(row), e.text);
        EXPECT_EQ(index.ObjTypeIndex(row), e.typeIndex);
    }
    // A list naming a missing row, or too short, leaves the rows alone.
    index.ReOrderGridInfo({0, 4, 1, 2});
    index.ReOrderGridInfo({0, 2});
    EXPECT_EQ(index.DispText(1), "C");
}

TEST(OutputRowIndex, ClearingStartsAgainAtRowOne) {
    CMSOutput index;
    addThree(index);
    index.ClearAll();
    EXPECT_EQ(index.NumItems(), 0);
    index.AddGridItem(1, 2, 3, 4, 5, "Z", 6);
    EXPECT_EQ(index.NumItems(), 1);
    EXPECT_EQ(index.DispText(1), "Z");
}

}  // namespace
