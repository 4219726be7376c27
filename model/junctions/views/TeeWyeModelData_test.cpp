#include "model/junctions/views/TeeWyeModelData.h"

#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"
#include "platform/ui/Form.h"

namespace {

using TeeWyeModelDataTest = BoundaryTest;

TEST_F(TeeWyeModelDataTest, HeadingsForTheTeesOwnParameters) {
    platform::ui::Form form("frmModelData");
    platform::ui::Grid grid(&form, "grdJunctions");
    grid.setCols(1);
    int col = 0;
    for (int16_t param : {102, 103, 99, 104, 105, 106, 107}) TeeWyeModelData::LoadJctTypeMDHeader(grid, col, param);
    EXPECT_EQ(col, 6);
    EXPECT_EQ(grid.textMatrix(0, 1), "Tee/Wye\r\nType");
    EXPECT_EQ(grid.textMatrix(0, 2), "Angle");
    EXPECT_EQ(grid.textMatrix(0, 3), "Pipes\r\nA, B, C");
    EXPECT_EQ(grid.textMatrix(0, 6), "Jct. Cost\r\nDatabase");
}

TEST_F(TeeWyeModelDataTest, CellsOfOneTee) {
    auto jct = placed(code(JctTypeCode::TeeWye));
    connect(*jct, {-4, 9});
    CJctTeeWye& tee = as<CJctTeeWye>(*jct);
    tee.TYType = 3;
    tee.Angle = 45;
    tee.LossType = 1;
    tee.OptimizeFlag = 3;
    tee.JctCostDBDesc = "Plant";
    std::string row;
    for (int16_t param : {102, 103, 104, 105, 106, 107, 120}) TeeWyeModelData::FillJctTypeMDGrid(*jct, tee, param, row);
    EXPECT_EQ(row, "\tSym. Wye\t45\t4, 9, None\tDetailed\tCost in Objective\tPlant");
    // The narrow column names each geometry by its short text; the dialog and the pop-up keep the long one.
    const std::pair<int16_t, const char*> shortTexts[] = {{0, "Sharp Straight"}, {1, "Round Straight"}, {2, "Area Change"}};
    for (const auto& [type, text] : shortTexts) {
        tee.TYType = type;
        EXPECT_EQ(tee.JctTypeMDCells(*jct, 102), std::vector<std::string>{text});
    }

    tee.Angle = 0;
    tee.TYType = 7;
    tee.OptimizeFlag = 0;
    row.clear();
    for (int16_t param : {102, 103, 106}) TeeWyeModelData::FillJctTypeMDGrid(*jct, tee, param, row);
    EXPECT_EQ(row, "\t\t\tNone");
}

}  // namespace
