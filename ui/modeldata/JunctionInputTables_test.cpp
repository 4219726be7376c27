#include "ui/modeldata/JunctionInputTables.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include "model/junctions/BoundaryTestSupport.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Tabs.h"
#include "ui/modeldata/ModelDataState.h"
#include "ui/modeldata/PipeInputTable.h"
#include "model/junctions/JunctionsState.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace {

class JunctionInputTablesTest : public testsupport::OnTheDocumentsModel<BoundaryTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    JunctionInputTablesTest() {
        CreateTemplateJct();
        JunctionsProgramState().TemplateJct->SetMDDefaults();
        const int16_t branch = code(JctTypeCode::Branch), tank = code(JctTypeCode::Tank),
                      bend = code(JctTypeCode::Bend), area = code(JctTypeCode::AreaChange);
        const std::tuple<int16_t, int16_t, int16_t> placements[] = {{branch, 21, 1}, {tank, 3, 2}, {branch, 7, 3},
                                                                    {bend, 9, 4},    {area, 5, 5}};
        for (const auto& [type, number, index] : placements) {
            auto jct = placed(type, number, index);
            jct->JctTypeIndex = ++model.JunctionList().NumJctsOfType[static_cast<size_t>(type)];
        }
        model.JunctionList().NumJcts = 5;
        model.JunctionList().Junctions[5]->ShowInModelData = false;
        for (int16_t k = 0; k <= kMaxJctTypeCode; ++k) grids.push_back(std::make_unique<platform::ui::Grid>(&form, "GRD_JctInputGrid", k));
        for (const auto& grid : grids) gridPointers.push_back(grid.get());
        INPUTMOD::BuildSortedObjectLists(OpenModel());
    }
    ~JunctionInputTablesTest() override {
        model.JunctionList().Junctions.assign(2, nullptr);
        model.JunctionList().NumJcts = 0;
        ModelDataState().SortedJctNumber.assign(1, 0);
        ModelDataState().SortedJctIndex.assign(1, 0);
    }
    platform::ui::Form form{"frmModelData"};
    platform::ui::TabStrip tabs{&form, "TBS_MDJunctions"};
    std::vector<std::unique_ptr<platform::ui::Grid>> grids;
    std::vector<platform::ui::Grid*> gridPointers;
};

TEST_F(JunctionInputTablesTest, SortedJunctionsAndTheNextOfAType) {
    EXPECT_EQ(ModelDataState().SortedJctNumber, (std::vector<int16_t>{0, 3, 5, 7, 9, 21}));
    EXPECT_EQ(ModelDataState().SortedJctIndex, (std::vector<int16_t>{0, 2, 5, 3, 4, 1}));
    int32_t position = 1;
    int16_t index = -1, number = -1;
    EXPECT_EQ(INPUTMOD::NextJctOfType(OpenModel(), code(JctTypeCode::Branch), position, index, number), 2);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(number, 7);
    EXPECT_EQ(position, 4);
    EXPECT_EQ(INPUTMOD::NextJctOfType(OpenModel(), code(JctTypeCode::Branch), position, index, number), 1);
    EXPECT_EQ(number, 21);
    EXPECT_EQ(INPUTMOD::NextJctOfType(OpenModel(), code(JctTypeCode::Branch), position, index, number), 0);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(number, 0);
}

TEST_F(JunctionInputTablesTest, TabsInNameOrderAndRowsInNumberOrder) {
    INPUTMOD::FillJctTables(OpenModel(), tabs, gridPointers);
    ASSERT_EQ(tabs.count(), 4);
    const std::string expected[][3] = {{"Bend Table", "Bend", "6"},
                                       {"Branch Table", "Branch", "1"},
                                       {"Tank Table", "Tank", "2"},
                                       {"Junction Transient Data", "Transient Data", "0"}};
    for (int t = 1; t <= 4; ++t) {
        EXPECT_EQ(tabs.tab(t).key, expected[t - 1][0]);
        EXPECT_EQ(tabs.tab(t).caption, expected[t - 1][1]);
        EXPECT_EQ(tabs.tab(t).tag, expected[t - 1][2]);
    }
    const platform::ui::Grid& branch = *grids[1];
    ASSERT_EQ(branch.rows(), 3);
    EXPECT_EQ(branch.textMatrix(1, 0), "7");
    EXPECT_EQ(branch.textMatrix(2, 0), "21");
    EXPECT_EQ(branch.rowData(1), 3);
    EXPECT_EQ(branch.rowData(2), 1);
    EXPECT_TRUE(branch.visible());
    EXPECT_FALSE(grids[5]->visible());  // the area change's only junction is not listed
    EXPECT_TRUE(tabs.visible());
}

TEST_F(JunctionInputTablesTest, ATypeWithoutColumnsLosesItsTab) {
    JunctionsProgramState().TemplateJct->TypedObject(code(JctTypeCode::Tank))->MDParams({});
    INPUTMOD::FillJctTables(OpenModel(), tabs, gridPointers);
    ASSERT_LT(grids[2]->cols(), 2);
    EXPECT_LT(tabs.findKey("Tank Table"), 1);
    EXPECT_EQ(tabs.count(), 3);
    EXPECT_GT(tabs.findKey("Branch Table"), 0);
}

}  // namespace
