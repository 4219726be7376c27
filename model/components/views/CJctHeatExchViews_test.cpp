#include "model/components/views/CJctHeatExchViews.h"
#include "model/components/views/CJctSprayViews.h"

#include <gtest/gtest.h>

#include "foundation/ChangeCodes.h"
#include "model/components/HeatExchSprayTestSupport.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"

namespace {

class ComponentViewsTest : public ComponentJctTest {
protected:
    platform::ui::Form form{"frmGlobalJct"};
    // A global-edit grid holding the two common elevation rows.
    std::unique_ptr<platform::ui::Grid> editGrid() {
        auto grid = std::make_unique<platform::ui::Grid>(&form, "Grid");
        grid->setCols(5);
        grid->setRows(1);
        grid->AddItem("\t\t\tInlet Elevation\t10");
        grid->AddItem("\t\t\tOutlet Elevation\t12");
        return grid;
    }
    // The parameter rows as (code, name, value).
    static std::vector<std::tuple<int32_t, std::string, std::string>> paramRows(const platform::ui::Grid& grid) {
        std::vector<std::tuple<int32_t, std::string, std::string>> rows;
        for (int r = 2; r < grid.rows(); ++r)
            if (grid.rowData(r) != 0) rows.emplace_back(grid.rowData(r), grid.textMatrix(r, 3), grid.textMatrix(r, 4));
        return rows;
    }
};

TEST_F(ComponentViewsTest, HeatExchangerGridRows) {
    auto jct = placed(CJctHeatExch::kTypeCode, 1, 1);
    CJctHeatExch& hex = hexOf(*jct);
    hex.LossValueUser(2.0f);
    hex.HexType = 1;
    hex.SecondArea = 3.0f;
    hex.SecondAreaUnits = "feet2";
    auto grid = editGrid();
    HeatExchViews::FillJctTypeGrid(*grid, hex, *jct);
    EXPECT_EQ(grid->textMatrix(1, 3), "Elevation");
    for (int r = 0; r < grid->rows(); ++r) EXPECT_NE(grid->textMatrix(r, 3), "Outlet Elevation");
    using Row = std::tuple<int32_t, std::string, std::string>;
    EXPECT_EQ(paramRows(*grid), (std::vector<Row>{{102, "Constant Loss Type", "K = 2"},
                                                  {115, "Base Area", "Upstream Pipe Area"},
                                                  {106, "Heat Exchanger Type", "Parallel"},
                                                  {112, "Heat Transfer Area", "3 feet2"},
                                                  {113, "Overall Heat Transfer Coef.", "Unspecified"},
                                                  {109, "Secondary Fluid Flow Rate", "Unspecified"},
                                                  {110, "Secondary Fluid Specific Heat", "Unspecified"},
                                                  {111, "Secondary Fluid Inlet Temp.", "Unspecified"},
                                                  {4, "Show on Workspace", "Number"},
                                                  {14, "Design Factor", "1"},
                                                  {6, "Initial Pressure/HGL", "Unspecified"},
                                                  {7, "Initial Temperature", "Unspecified"},
                                                  {15, "Junction Icon", "Apply Selected Junction Icon"},
                                                  {18, "Junction Size", "Default"},
                                                  {101, "Special Condition", "None"},
                                                  {114, "Design Factor Heat Transfer", "1"},
                                                  {116, "Optimization Level", "None"}}));
}

TEST_F(ComponentViewsTest, ModelDataRowHasOneCellPerHeading) {
    auto hex = loose<CJctHeatExch>();
    auto spray = loose<CJctSpray>();
    for (int16_t group = 101; group <= 129; ++group) {
        EXPECT_EQ(hex->MDCells(group).size(), static_cast<size_t>(HeatExchViews::NumMDColumns(group))) << group;
        EXPECT_EQ(spray->MDCells(group).size(), static_cast<size_t>(SprayViews::NumMDColumns(group))) << group;
    }
    platform::ui::Grid grid(&form, "grdModelData");
    grid.setRows(2);
    grid.setCols(1);
    int column = 0;
    std::string row = "J1";
    for (int16_t group : {106, 102, 103, 104, 105, 115, 129}) {
        HeatExchViews::LoadJctTypeMDHeader(grid, column, group);
        hex->FillJctTypeMDGrid(group, row);
    }
    EXPECT_EQ(column, 15);
    EXPECT_EQ(std::count(row.begin(), row.end(), '\t'), column);
    EXPECT_EQ(grid.textMatrix(0, 1), "Type");
    EXPECT_EQ(grid.textMatrix(0, 2), "Loss\r\nModel");
}

TEST_F(ComponentViewsTest, SelectionListsTickTheChosenGroups) {
    auto hex = loose<CJctHeatExch>();
    hex->SetMDDefaults({}, 0, 0);
    platform::ui::ListBox list(&form, "lstParams");
    list.setStyle(platform::ui::vbListBoxCheckbox);
    list.AddItem("Name");
    int line = 0;
    HeatExchViews::FillJctTypeMDSelection(*hex, list, line);
    EXPECT_EQ(line, 19);
    EXPECT_EQ(list.itemData(1), 106);
    EXPECT_TRUE(list.selected(1));
    EXPECT_FALSE(list.selected(7)) << "Heat Rate is not a default group";

    auto spray = loose<CJctSpray>();
    spray->SetMDDefaults({}, 0, 0);
    platform::ui::ListBox sprayList(&form, "lstSpray");
    sprayList.setStyle(platform::ui::vbListBoxCheckbox);
    line = -1;
    SprayViews::FillJctTypeMDSelection(*spray, sprayList, line);
    EXPECT_EQ(sprayList.listCount(), 16);
    EXPECT_EQ(sprayList.itemData(1), 102);
    EXPECT_TRUE(sprayList.selected(1));
}

TEST_F(ComponentViewsTest, SprayGridRowsAndConstraintAction) {
    auto jct = placed(CJctSpray::kTypeCode, 1, 1);
    CJctSpray& spray = sprayOf(*jct);
    spray.SprayType = SprayKind::Sparger;
    spray.SpargerHoles = 6;
    spray.AddConstraint("Max");
    auto grid = editGrid();
    SprayViews::FillJctTypeGrid(*grid, spray, *jct);
    bool constraintRow = false;
    for (int r = 0; r < grid->rows(); ++r) {
        if (grid->rowData(r) == 116) {
            constraintRow = true;
            EXPECT_EQ(grid->textMatrix(r, 4), "1 (Max)");
            EXPECT_EQ(grid->textMatrix(r, 2), CommonStrings::GetGlobalEditActionText(0));
            EXPECT_EQ(grid->cellDataText(r, 2), "3");
        }
        if (grid->textMatrix(r, 3) == "Number of Sparger Holes") {
            EXPECT_EQ(grid->textMatrix(r, 4), "6");
        }
    }
    EXPECT_TRUE(constraintRow);
}

}  // namespace
