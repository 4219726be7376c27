#include "model/junctions/views/JctGlobalEditCopy.h"

#include <gtest/gtest.h>

#include "foundation/CRawDataManager.h"
#include "model/junctions/BoundaryTestSupport.h"
#include "platform/ui/Form.h"

namespace {

class JctGlobalEditCopyTest : public BoundaryTest {
protected:
    // The raw data of the junctions' model, handed to the grid copies.
    CRawDataManager rawData;
};

TEST_F(JctGlobalEditCopyTest, OnlyTickedRowsReachTheType) {
    platform::ui::Form form("frmGlobalJctEdit");
    platform::ui::Grid grid(&form, "grdParams");
    grid.setCols(3);
    grid.setRows(5);
    // Heading row, then Type (102, ticked), Angle (103, unticked), a group row without a box, Loss Type (105, ticked).
    const std::pair<int32_t, int> rows[] = {{102, platform::ui::flexChecked},
                                            {103, platform::ui::flexUnchecked},
                                            {0, platform::ui::flexNoCheckbox},
                                            {105, platform::ui::flexChecked}};
    for (int i = 0; i < 4; ++i) {
        grid.setRowData(i + 1, rows[i].first);
        grid.setCellCheck(i + 1, 1, rows[i].second);
    }
    EXPECT_EQ(TickedGlobalEditRows(grid), (std::vector<int16_t>{102, 105}));

    auto target = placed(code(JctTypeCode::TeeWye), 1, 1);
    auto source = placed(code(JctTypeCode::TeeWye), 2, 2);
    as<CJctTeeWye>(*source).TYType = 2;
    as<CJctTeeWye>(*source).Angle = 60;
    as<CJctTeeWye>(*source).LossType = 0;
    EXPECT_FALSE(CopyJctTypeDataFromGrid(&rawData, *target, *source, grid));
    EXPECT_EQ(as<CJctTeeWye>(*target).TYType, 2);
    EXPECT_EQ(as<CJctTeeWye>(*target).LossType, 0);
    EXPECT_EQ(as<CJctTeeWye>(*target).Angle, 90);
}

}  // namespace
