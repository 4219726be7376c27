#include "ui/modeldata/PipeInputTable.h"
#include "files/Model.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "model/junctions/JunctionList.h"
#include "model/pipes/FittingsTestCatalog.h"
#include "model/pipes/PipeModelDataTable.h"
#include "model/pipes/PipeTestSupport.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "ui/modeldata/ModelDataState.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"
#include "testsupport/OnTheDocumentsModel.h"

namespace {

class TableDigits : public PipeModelDataDigits {
public:
    int16_t OutputDigits() const override { return 3; }
};

class PipeInputTableTest : public testsupport::OnTheDocumentsModel<pipetest::PipeModelTest> {
protected:
    // The model the tests read and hand on: the one in use.
    const Model model = OpenModel();

    PipeInputTableTest() {
        PipeTemplateState().TemplatePipe.ClearAllMDParams();
        PipeTemplateState().TemplatePipe.SetMDParam(1, true);
        const std::pair<int16_t, const char*> pipes[] = {{30, "Main"}, {4, "Feed"}, {12, "Hidden"}};
        for (const auto& [number, name] : pipes) addPipe(number).Name(name);
        model.PipeList().Pipes[1].SetPipeLossString("100010:2");
        model.PipeList().Pipes[3].SetPipeLossString("100010:1");
        model.PipeList().Pipes[3].ShowInModelData = false;
    }
    ~PipeInputTableTest() override {
        PipeTemplateState().TemplatePipe.SetMDDefaults();
        ModelDataState().SortedPipeNumber.assign(1, 0);
        ModelDataState().SortedPipeIndex.assign(1, 0);
    }
    TableDigits digits;
    Link<PipeModelDataDigits>::Scoped digitsScope{&digits};
    ScopedFittingsCatalog catalog{{"1,100010,1,1,Elbow,None,0,0,Elbow 45,Test,1,0.3"}};
    platform::ui::Form form{"frmModelData"};
    platform::ui::Grid pipeGrid{&form, "GRD_PipeInput"};
    platform::ui::Grid fittingsGrid{&form, "GRD_PipeLossInput"};
    platform::ui::ListBox detail{&form, "LST_PipeDetail"};
};

TEST_F(PipeInputTableTest, SortedListsFollowTheNumbersAndKeepOldListsWhenEmpty) {
    INPUTMOD::BuildSortedObjectLists(OpenModel());
    EXPECT_EQ(ModelDataState().SortedPipeNumber, (std::vector<int16_t>{0, 4, 12, 30}));
    EXPECT_EQ(ModelDataState().SortedPipeIndex, (std::vector<int16_t>{0, 2, 3, 1}));
    model.PipeList().NumPipes = 0;
    INPUTMOD::BuildSortedObjectLists(OpenModel());
    EXPECT_EQ(ModelDataState().SortedPipeNumber, (std::vector<int16_t>{0, 4, 12, 30}));
}

TEST_F(PipeInputTableTest, ListedPipesInNumberOrderWithTheirFittingsAndDetail) {
    INPUTMOD::BuildSortedObjectLists(OpenModel());
    EXPECT_EQ(INPUTMOD::FillPipeTables(OpenModel(), pipeGrid, fittingsGrid, detail), 2);
    ASSERT_EQ(pipeGrid.rows(), 3);
    EXPECT_EQ(pipeGrid.textMatrix(0, 0), "Pipe");
    EXPECT_EQ(pipeGrid.textMatrix(0, 1), "Name");
    EXPECT_EQ(pipeGrid.textMatrix(1, 0), "4");
    EXPECT_EQ(pipeGrid.textMatrix(1, 1), "Feed");
    EXPECT_EQ(pipeGrid.textMatrix(2, 0), "30");
    EXPECT_EQ(pipeGrid.rowData(1), 2);
    EXPECT_EQ(pipeGrid.rowData(2), 1);
    EXPECT_EQ(pipeGrid.rowHeight(0), std::max(425, pipeGrid.headingHeight(0)));  // or what its lines need in the font
    EXPECT_EQ(pipeGrid.cellAlignment(2, 0), platform::ui::flexAlignCenterBottom);
    // The hidden pipe's fittings give neither a row nor a column of their own.
    ASSERT_EQ(fittingsGrid.rows(), 2);
    EXPECT_EQ(fittingsGrid.textMatrix(1, 0), "30");
    EXPECT_EQ(fittingsGrid.textMatrix(1, 2), "2 (0.6)");
    EXPECT_TRUE(pipeGrid.visible());
    EXPECT_TRUE(fittingsGrid.visible());
    EXPECT_TRUE(detail.visible());
    int separators = 0;
    for (int i = 0; i < detail.listCount(); ++i) separators += detail.list(i) == " ";
    EXPECT_EQ(separators, 2);
    EXPECT_GT(detail.listCount(), 2);
}

TEST_F(PipeInputTableTest, NoListedPipeLeavesThePipeControlsHidden) {
    for (size_t i = 1; i < model.PipeList().Pipes.size(); ++i) model.PipeList().Pipes[i].ShowInModelData = false;
    INPUTMOD::BuildSortedObjectLists(OpenModel());
    EXPECT_EQ(INPUTMOD::FillPipeTables(OpenModel(), pipeGrid, fittingsGrid, detail), 0);
    EXPECT_EQ(pipeGrid.rows(), 1);
    EXPECT_FALSE(pipeGrid.visible());
    EXPECT_FALSE(fittingsGrid.visible());
    EXPECT_FALSE(detail.visible());
}

}  // namespace
