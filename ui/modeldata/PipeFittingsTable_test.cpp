#include "ui/modeldata/PipeFittingsTable.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/pipes/FittingsTestCatalog.h"
#include "model/pipes/PipeTestSupport.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "ui/modeldata/ModelDataState.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace {

const std::vector<std::string> kCatalog = {
    "1,100010,1,1,Elbow,None,0,0,Elbow 45,Test,1,0.3",
    "1,200003,1,2,Gate,None,0,0,Gate,Crane TP-410,1,0.5",
    "1,300001,1,3,Swing,None,0,0,Swing check,Test,1,2",
    "1,600070,4,6,Pump,None,0,0,Polynomial,Test,3",
    "1,700001,1,7,Flange,None,0,0,Flange,Test,1,0.125",
};

class PipeFittingsTableTest : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    PipeFittingsTableTest() {
        const std::pair<int16_t, const char*> pipes[] = {
            {1, "100010:2"},              // two elbows of 0.3
            {2, "700001:1"},              // one flange of 0.125: the last category's type
            {3, "800:1:1.5:-1"},          // an added K alone
            {4, "600070:1 200003:1"},     // a flow-dependent loss beside a constant one
            {5, ""},                      // no fittings, no row
            {6, "200003:24"},             // a total of 12
        };
        for (const auto& [number, losses] : pipes) addPipe(number).SetPipeLossString(losses);
    }
    std::vector<int16_t> all() const { return {1, 2, 3, 4, 5, 6}; }
    std::vector<std::string> rowText(int row) const {
        std::vector<std::string> texts;
        for (int c = 0; c < grid.cols(); ++c) texts.push_back(grid.textMatrix(row, c));
        return texts;
    }
    ScopedFittingsCatalog catalog{kCatalog};
    platform::ui::Form form{"frmModelData"};
    platform::ui::Grid grid{&form, "GRD_PipeLossInput"};
};

TEST_F(PipeFittingsTableTest, ColumnsOnlyForUsedTypesAndRowsOnlyForPipesWithFittings) {
    INPUTMOD::FillFittingsTable(OpenModel(), grid, all());
    ASSERT_EQ(grid.rows(), 6);
    ASSERT_EQ(grid.cols(), 7);
    EXPECT_EQ(rowText(0), (std::vector<std::string>{"Pipe", "Total K", "Additional K", "Elbow/Bend\r\nElbow",
                                                    "Valve\r\nGate", "Other\r\nPump", "Flange\r\nFlange"}));
    EXPECT_EQ(rowText(1), (std::vector<std::string>{"1", "0.6", "", "2 (0.6)", "", "", ""}));
    EXPECT_EQ(rowText(2), (std::vector<std::string>{"2", "0.13", "", "", "", "", "1 (0.13)"}));
    EXPECT_EQ(rowText(3), (std::vector<std::string>{"3", "1.5", "(1.5)", "", "", "", ""}));
    EXPECT_EQ(rowText(4), (std::vector<std::string>{"4", "Variable", "", "", "1 (0.5)", "1 (variable)", ""}));
    EXPECT_EQ(rowText(5), (std::vector<std::string>{"6", "12.0", "", "", "24 (12.0)", "", ""}));
    for (int r = 1; r < grid.rows(); ++r) EXPECT_EQ(grid.rowData(r), r < 5 ? r : 6) << r;
    EXPECT_EQ(grid.rowHeight(0), std::max(425, grid.headingHeight(0)));  // or what its lines need in the font
    EXPECT_EQ(grid.rowHeight(1), 225);
}

TEST_F(PipeFittingsTableTest, CatalogueFollowsTheColumnsThatStay) {
    INPUTMOD::FillFittingsTable(OpenModel(), grid, all());
    EXPECT_EQ(ModelDataState().NumFittingColumns, 6);
    EXPECT_EQ(INPUTMOD::FindFittingColumn(7, "FLANGE"), 6);
    EXPECT_EQ(INPUTMOD::FindFittingColumn(0, "Additional K"), 2);
    EXPECT_EQ(INPUTMOD::FindFittingColumn(3, "Swing"), 0);
    EXPECT_EQ(INPUTMOD::FindFittingColumn(0, "Area Change"), 0);
    for (int c = 2; c < grid.cols(); ++c) EXPECT_EQ(grid.cellData(0, c), c);
    EXPECT_FALSE(INPUTMOD::PipeNeedsNewFittingColumn(OpenModel(), 1));
    model.PipeList().Pipes[1].SetPipeLossString("300001:1");
    EXPECT_TRUE(INPUTMOD::PipeNeedsNewFittingColumn(OpenModel(), 1));
}

TEST_F(PipeFittingsTableTest, OnePipeRefreshRewritesItsRowOrRebuildsForANewType) {
    INPUTMOD::FillFittingsTable(OpenModel(), grid, all());
    model.PipeList().Pipes[1].SetPipeLossString("100010:1");
    INPUTMOD::RefreshFittingsRow(OpenModel(), grid, 1, all());
    EXPECT_EQ(grid.cols(), 7);
    EXPECT_EQ(rowText(1), (std::vector<std::string>{"1", "0.3", "", "1 (0.3)", "", "", ""}));

    model.PipeList().Pipes[1].SetPipeLossString("300001:2");
    INPUTMOD::RefreshFittingsRow(OpenModel(), grid, 1, all());
    ASSERT_EQ(grid.cols(), 7);
    EXPECT_EQ(grid.textMatrix(0, 4), "Check Valve\r\nSwing");
    EXPECT_EQ(grid.textMatrix(1, 1), "4.0");
    EXPECT_EQ(grid.textMatrix(1, 4), "2 (4.0)");
    EXPECT_EQ(INPUTMOD::FindFittingColumn(1, "Elbow"), 0);
}

TEST_F(PipeFittingsTableTest, NoPipeWithFittingsLeavesTheHeaderAlone) {
    INPUTMOD::FillFittingsTable(OpenModel(), grid, {5});
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(rowText(0), (std::vector<std::string>{"Pipe", "Total K"}));
}

TEST_F(PipeFittingsTableTest, AppendedRowsTakeTheGenerationColourAndName) {
    INPUTMOD::BuildFittingColumns();
    grid.setRows(1);
    grid.setCols(ModelDataState().NumFittingColumns + 1);
    bool has = true;
    INPUTMOD::FillFittingsRow(OpenModel(), grid, 0, 5, "Base", 255, has);
    EXPECT_FALSE(has);
    INPUTMOD::FillFittingsRow(OpenModel(), grid, 0, 1, "Child", 0, has);
    EXPECT_TRUE(has);
    EXPECT_EQ(grid.textMatrix(1, 0), "5 - Base");
    EXPECT_EQ(grid.cellBackColor(1, 1), 255);
    EXPECT_EQ(grid.textMatrix(2, 0), "1 - Child");
    INPUTMOD::FillFittingsRow(OpenModel(), grid, 0, -1, "", 0, has);
    EXPECT_FALSE(has);
    EXPECT_EQ(grid.rows(), 3);
}

TEST_F(PipeFittingsTableTest, OnePipeRefreshNeverAddsARowAndDropsOneWithoutFittings) {
    INPUTMOD::FillFittingsTable(OpenModel(), grid, all());
    model.PipeList().Pipes[5].SetPipeLossString("100010:1");
    INPUTMOD::RefreshFittingsRow(OpenModel(), grid, 5, all());
    EXPECT_EQ(grid.rows(), 6);
    model.PipeList().Pipes[3].SetPipeLossString("");
    INPUTMOD::RefreshFittingsRow(OpenModel(), grid, 3, all());
    ASSERT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.textMatrix(3, 0), "4");
}

}  // namespace
