#include "ui/output/OutputWindowHelpers.h"

#include "files/Model.h"
#include "model/junctions/CJctCommon.h"
#include "model/junctions/JunctionList.h"
#include "platform/ui/Form.h"
#include "model/junctions/JunctionsState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

TEST(OutputWindowHelpers, AnyJunctionOfTypeShownByWindow) {
    const std::vector<OUTPUT::JunctionShown> junctions = {{9, false, true}, {9, true, false}, {2, false, false}};
    EXPECT_TRUE(OUTPUT::AnyJunctionOfTypeShown(9, 3, junctions));
    EXPECT_TRUE(OUTPUT::AnyJunctionOfTypeShown(9, 2, junctions));
    EXPECT_FALSE(OUTPUT::AnyJunctionOfTypeShown(2, 3, junctions));
    EXPECT_FALSE(OUTPUT::AnyJunctionOfTypeShown(17, 3, junctions));
    EXPECT_FALSE(OUTPUT::AnyJunctionOfTypeShown(9, 1, junctions));
}

TEST(OutputWindowHelpers, AnyJunctionOfTypeShownReadsTheModel) {
    const Model model = OpenModel();
    auto junction = [](int16_t type, bool output, bool modelData) {
        auto jct = std::make_shared<CJctCommon>();
        jct->JctType = type;
        jct->ShowInOutput = output;
        jct->ShowInModelData = modelData;
        return jct;
    };
    model.JunctionList().Junctions = {nullptr, junction(9, false, false), junction(9, false, true), junction(2, true, true)};
    struct Case { int16_t type, window; bool shown; };
    const Case cases[] = {{9, 3, false}, {9, 2, true}, {2, 3, true}, {2, 5, false}, {17, 3, false}, {17, 2, false}};
    for (const Case& c : cases) EXPECT_EQ(OUTPUT::AnyJunctionOfTypeShown(OpenModel(), c.type, c.window), c.shown) << c.type << "/" << c.window;
    model.JunctionList().Junctions.assign(2, nullptr);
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
