#include "model/junctions/views/JctEditGrid.h"

#include <gtest/gtest.h>

#include "foundation/CRawDataManager.h"
#include "model/junctions/BoundaryTestSupport.h"
#include "model/junctions/JctGlobalEdit.h"
#include "platform/ui/Form.h"

namespace {

class JctEditGridTest : public BoundaryTest {
protected:
    platform::ui::Form form{"frmGlobalJctEdit"};
    platform::ui::Grid grid{&form, "grdParams"};
    // The raw data of the junctions' model, handed to the grid copies.
    CRawDataManager rawData;

    int rowOf(int16_t id) const {
        for (int row = 0; row < grid.rows(); ++row)
            if (grid.rowData(row) == id && grid.cellCheck(row, 1) != platform::ui::flexNoCheckbox) return row;
        return -1;
    }
    void tick(int16_t id) {
        const int row = rowOf(id);
        ASSERT_GE(row, 0) << id;
        grid.setCellCheck(row, 1, platform::ui::flexChecked);
    }
};

TEST_F(JctEditGridTest, TypeGridStartsWithGeneralDataAndCopiesOnlyTickedRows) {
    auto source = placed(code(JctTypeCode::Branch), 2, 2);
    source->Name("Source");
    source->Notes = "N";
    source->DesignFactor = 2;
    auto target = placed(code(JctTypeCode::Branch), 1, 1);
    EXPECT_EQ(FillEditGrid(*source, grid), 0);
    EXPECT_EQ(grid.fixedRows(), 0);
    EXPECT_EQ(grid.cols(), 5);
    EXPECT_EQ(grid.textMatrix(0, 0), "General Data");
    EXPECT_EQ(grid.cellBackColor(0, 0), 14737632);
    const int name = rowOf(2);
    ASSERT_GE(name, 0);
    EXPECT_EQ(grid.textMatrix(name, 3), "Name");
    EXPECT_EQ(grid.textMatrix(name, 4), "Source");
    EXPECT_EQ(grid.cellCheck(name, 1), platform::ui::flexUnchecked);
    const int notes = rowOf(8);
    EXPECT_EQ(grid.cellDataText(notes, 2), "2");
    EXPECT_EQ(grid.textMatrix(notes, 2), "Replace With");
    EXPECT_EQ(grid.colWidth(2), 1700);

    tick(2);
    tick(8);
    EXPECT_EQ(CopyDataFromGrid(&rawData, *target, *source, grid), 0);
    EXPECT_EQ(target->Name(), "Source");
    EXPECT_EQ(target->Notes, "N");
    EXPECT_EQ(target->DesignFactor, 1.0f);
}

TEST_F(JctEditGridTest, CommonDataGridClearsAndSkipsTheTypeStep) {
    auto source = placed(code(JctTypeCode::Branch), 2, 2);
    source->DesignFactor = 4;
    source->Elevation(8);
    source->ElevationUnits("feet");
    grid.setCols(5);
    grid.setRows(6);
    EXPECT_EQ(FillEditGridJctCommon(*source, grid, *source, -1), 0);
    EXPECT_EQ(grid.textMatrix(0, 0), "Common Data");
    EXPECT_EQ(grid.textMatrix(rowOf(5), 4), "8 feet");
    EXPECT_EQ(rowOf(15), -1);
    tick(14);
    tick(5);
    auto target = placed(code(JctTypeCode::Branch), 1, 1);
    EXPECT_EQ(CopyDataFromGrid(&rawData, *target, *source, grid), 0);
    EXPECT_EQ(target->DesignFactor, 4);
    EXPECT_EQ(target->Elevation(), 8);
    EXPECT_EQ(target->ElevationUnits(), "feet");

    // Without the flag the rows are appended, the icon row among them.
    const int before = grid.rows();
    FillEditGridJctCommon(*source, grid, *source, 0);
    EXPECT_GT(grid.rows(), before);
    EXPECT_GE(rowOf(15), before);
}

}  // namespace
