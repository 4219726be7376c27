#include "ui/output/OutputWindowHelpers.h"

#include "platform/ui/Form.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

TEST(OutputWindowHelpers, AnyJunctionOfTypeShownByWindow) {
    const std::vector<OUTPUT::JunctionShown> junctions = {{9, false, true}, {9, true, false}, {2, false, false}};
    EXPECT_TRUE(OUTPUT::AnyJunctionOfTypeShown(9, 3, junctions));
    EXPECT_TRUE(OUTPUT::AnyJunctionOfTypeShown(9, 2, junctions));
    EXPECT_FALSE(OUTPUT::AnyJunctionOfTypeShown(2, 3, junctions));
    EXPECT_FALSE(OUTPUT::AnyJunctionOfTypeShown(17, 3, junctions));
    EXPECT_FALSE(OUTPUT::AnyJunctionOfTypeShown(9, 1, junctions));
}

TEST(OutputWindowHelpers, CellColoursTravelWithTheirRows) {
    platform::ui::Form form("F");
    platform::ui::Grid grid(&form, "G");
    grid.setCols(3);
    grid.setRows(3);
    grid.setCellBackColor(1, 2, 1, 2, 0x00FFFF);
    std::vector<OUTPUT::RowColorList> lists;
    OUTPUT::SaveGridCellColors(grid, lists);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_EQ(lists[1], (OUTPUT::RowColorList{{2, 0x00FFFF}}));
    EXPECT_TRUE(lists[2].empty());
    OUTPUT::RestoreRowCellColors(grid, lists[1], 2);  // the row moved down by the sort
    EXPECT_EQ(grid.cellBackColor(2, 2), 0x00FFFF);
    const int32_t before = grid.cellBackColor(2, 1);
    OUTPUT::RestoreRowCellColors(grid, lists[2], 2);
    EXPECT_EQ(grid.cellBackColor(2, 1), before);
}

}  // namespace
