#include "model/junctions/views/JctModelData.h"

#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"
#include "platform/ui/Form.h"
#include "model/junctions/JunctionsState.h"

namespace {

class JctModelDataTest : public BoundaryTest {
protected:
    JctModelDataTest() {
        CreateTemplateJct();
        JunctionsProgramState().TemplateJct->SetMDDefaults();
    }
    platform::ui::Form form{"frmModelData"};
};

TEST_F(JctModelDataTest, DefaultsComeBeforeTheTypesOwn) {
    const CJctType* type = JunctionsProgramState().TemplateJct->TypedObject(code(JctTypeCode::Branch));
    ASSERT_NE(type, nullptr);
    ASSERT_GE(type->NumMDParams(), 5);
    const std::vector<int16_t> first(type->MDParams().begin(), type->MDParams().begin() + 5);
    EXPECT_EQ(first, (std::vector<int16_t>{2, 9, 5, 6, 3}));
}

TEST_F(JctModelDataTest, HeadingsAndRowKeepTheirColumns) {
    const int16_t branch = code(JctTypeCode::Branch);
    CJctType* model = JunctionsProgramState().TemplateJct->TypedObject(branch);
    model->MDParams({2, 11, 5, 9});
    platform::ui::Grid grid(&form, "grdJct");
    grid.setRows(3);
    LoadMDHeader(*JunctionsProgramState().TemplateJct, branch, grid);
    EXPECT_EQ(grid.cols(), 6);
    EXPECT_EQ(grid.textMatrix(0, 0), model->JctTypeName);
    EXPECT_EQ(grid.textMatrix(0, 2), "Show On\r\nWorkspace");
    EXPECT_EQ(grid.textMatrix(0, 4), "Elevation\r\nUnits");
    EXPECT_EQ(grid.textMatrix(0, 5), "Object\r\nDefined");

    auto jct = placed(branch, 21, 1);
    jct->Name("J21");
    jct->ShowOnWorkspace = 8;
    jct->Defined = true;
    FillMDGrid(*jct, 1, grid, "");
    EXPECT_EQ(grid.textMatrix(1, 0), "21");
    EXPECT_EQ(grid.textMatrix(1, 1), "J21");
    EXPECT_EQ(grid.textMatrix(1, 2), "");
    EXPECT_EQ(grid.textMatrix(1, 5), "Yes");
    EXPECT_EQ(grid.rowData(1), 1);
}

TEST_F(JctModelDataTest, SelectionListHasTwelveCommonEntries) {
    platform::ui::ListBox list(&form, "lstParams");
    EXPECT_EQ(FillMDSelection(*JunctionsProgramState().TemplateJct, list, code(JctTypeCode::Branch)), 12);
    ASSERT_GE(list.listCount(), 12);
    EXPECT_EQ(list.itemData(0), 2);
    EXPECT_EQ(list.itemData(7), 3);
    EXPECT_EQ(list.itemData(list.listCount() - 1), 13);
}

}  // namespace
