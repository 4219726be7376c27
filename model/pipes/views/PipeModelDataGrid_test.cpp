#include "model/pipes/views/PipeModelDataGrid.h"

#include <gtest/gtest.h>

#include "model/pipes/PipeModelDataTable.h"
#include "model/pipes/PipeTestSupport.h"
#include "platform/ui/Form.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"

namespace {

class FixedDigits : public PipeModelDataDigits {
public:
    int16_t OutputDigits() const override { return 3; }
};

class PipeModelDataGridView : public pipetest::PipeModelTest {
protected:
    PipeModelDataGridView() { PipeTemplateState().TemplatePipe.ClearAllMDParams(); }
    ~PipeModelDataGridView() override { PipeTemplateState().TemplatePipe.ParseMDParams(savedColumns_); }
    static void columns(std::initializer_list<int16_t> codes) {
        PipeTemplateState().TemplatePipe.ClearAllMDParams();
        for (int16_t code : codes) PipeTemplateState().TemplatePipe.SetMDParam(code, true);
    }
    platform::ui::Form form{"frmModelData"};
    platform::ui::Grid grid{&form, "grdPipes"};

private:
    std::string savedColumns_ = PipeTemplateState().TemplatePipe.BuildMDParams();
};

TEST_F(PipeModelDataGridView, HeadingsAndColumnCount) {
    columns({1, 7, 70});
    PIPEMod::LoadMDHeader(PipeTemplateState().TemplatePipe, grid);
    ASSERT_EQ(grid.cols(), 1 + 1 + 2 + 28);
    EXPECT_EQ(grid.textMatrix(0, 0), "Pipe");
    EXPECT_EQ(grid.textMatrix(0, 1), "Name");
    EXPECT_EQ(grid.textMatrix(0, 3), "Length\r\nUnits");
    EXPECT_EQ(grid.textMatrix(0, 4), "Heat Transfer\r\nGeometry");
    EXPECT_EQ(grid.textMatrix(0, 19), "Insulation #2\r\nApplied");
    EXPECT_EQ(grid.textMatrix(0, 31), "External\r\nConvection");
    EXPECT_EQ(grid.cellAlignment(0, 2), platform::ui::flexAlignCenterTop);

    columns({});
    PIPEMod::LoadMDHeader(PipeTemplateState().TemplatePipe, grid);
    EXPECT_EQ(grid.cols(), 1);
}

// Every code writes one cell per heading, whatever the pipe's settings, so no later column slides.
TEST_F(PipeModelDataGridView, EveryCodeWritesOneCellPerHeading) {
    addPipe(1);
    addPipe(2);
    const CPipe& plain = pipeList.Pipes[1];
    CPipe& busy = pipeList.Pipes[2];
    busy.SetHeatTransferModel(3);
    busy.OptimizeFlag = 2;
    busy.Geometry(4);
    busy.Fluidname = "Water";
    for (int16_t slot = 1; slot <= 6; ++slot) busy.HTResistance(slot).Applied = true;
    for (const CPipe* pipe : {&plain, static_cast<const CPipe*>(&busy)})
        for (int16_t code = 0; code <= 120; ++code)
            EXPECT_EQ(pipe->MDCells(pipeList, code).size(), PIPEMod::GetMDHeadings(code).size()) << "code " << code;
    EXPECT_EQ(busy.MDCells(pipeList, 60), std::vector<std::string>{""});
    EXPECT_EQ(busy.MDCells(pipeList, 62), std::vector<std::string>{""});
}

TEST_F(PipeModelDataGridView, RowTexts) {
    FixedDigits digits;
    Link<PipeModelDataDigits>::Scoped scope(&digits);
    CPipe& duct = addPipe(12);
    duct.Name("Duct");
    duct.Geometry(4);
    duct.NonCylinderDimension1(12);
    duct.NonCylinderDimension2(6);
    duct.NonCylinderDimension1Units("inches");
    duct.NonCylinderDimension2Units("inches");
    duct.InitialFlowUnits = "lbm/sec";
    duct.InitialFlow = 123.456;
    duct.ShowOnVR = 1 | 2;
    duct.UpstreamJctLabel = 3;
    columns({55, 60, 66, 67, 7, 1, 28, 43, 40});
    const std::vector<std::string> expected{"12 - Scenario A", "", "", "", "12", "inches", "6", "inches", "", "",
                                            "Duct", "123", "lbm/sec", "Number,Name", "3, None"};
    EXPECT_EQ(duct.MDRowCells(pipeList, "Scenario A"), expected);

    struct Case {
        int16_t showOnVR;
        std::string text;
    } cases[] = {{0, "None"}, {16 | 8, "Pipe,Data"}, {16 | 2, "Pipe,Name"}};
    for (const Case& c : cases) {
        duct.ShowOnVR = c.showOnVR;
        EXPECT_EQ(duct.MDCells(pipeList, 43), std::vector<std::string>{c.text});
    }
    struct Friction {
        int16_t model;
        float value;
        std::vector<std::string> cells;
    } friction[] = {{1, 0.002f, {"Unspecified", "0.002", "Eps/D"}},
                    {3, 0, {"Unspecified", "", "C Hazen-Williams"}},
                    {9, 1, {"Unspecified", "Panhandle", ""}},
                    {0, 1, {"Unspecified", "", ""}}};
    for (const Friction& f : friction) {
        duct.RoughnessType(f.model);
        duct.Roughness(f.value);
        EXPECT_EQ(duct.MDCells(pipeList, 11), f.cells) << f.model;
    }
}

TEST_F(PipeModelDataGridView, LinkAndCostCells) {
    addPipe(4).Name("Feed");
    CPipe& pipe = addPipe(5);
    struct Case {
        int16_t flag, link;
        std::string text;
    } cases[] = {{5, 0, "None"},           {5, -1, "Link Basis"},      {5, 4, "P4 (Feed)"},
                 {5, 8, "P8"},             {1, 4, "P4 (Feed)  (d)"},   {0, 4, "N/A"}};
    for (const Case& c : cases) {
        pipe.OptimizeFlag = c.flag;
        pipe.LinkData = c.link;
        EXPECT_EQ(pipe.MDCells(pipeList, 33), std::vector<std::string>{c.text}) << c.flag << "/" << c.link;
    }
    CPipe copy;  // a scenario's copy has no place in the pipe array
    copy.OptimizeFlag = 1;
    copy.LinkData = 4;
    EXPECT_EQ(copy.MDCells(pipeList, 33), std::vector<std::string>{"P4  (d)"});

    pipe.OptimizeFlag = 2;
    pipe.CostMultUnits = "Percent";
    pipe.CostMultTypes = {0};
    pipe.CostMultValues = {120};
    pipe.ServiceUnits = "years";
    pipe.ServiceStart = 1;
    EXPECT_EQ(pipe.MDCells(pipeList, 36), std::vector<std::string>{"120%"});
    EXPECT_EQ(pipe.MDCells(pipeList, 35), std::vector<std::string>{"100%"});
    EXPECT_EQ(pipe.MDCells(pipeList, 101), std::vector<std::string>{"1 years"});
    EXPECT_EQ(pipe.MDCells(pipeList, 102), std::vector<std::string>{""});
    pipe.OptimizeFlag = 0;
    EXPECT_EQ(pipe.MDCells(pipeList, 36), std::vector<std::string>{"None"});
    EXPECT_EQ(pipe.MDCells(pipeList, 34), std::vector<std::string>{"N/A"});
}

TEST_F(PipeModelDataGridView, FillWritesTheRowAndItsPipeIndex) {
    CPipe& pipe = addPipe(7);
    pipe.Name("Main");
    columns({1, 7, 3});
    PIPEMod::LoadMDHeader(PipeTemplateState().TemplatePipe, grid);
    grid.setRows(2);
    PIPEMod::FillMDGrid(pipeList, pipe, 1, grid, "");
    EXPECT_EQ(pipe.NumMDParams(), 3);  // taken from the template
    EXPECT_EQ(grid.textMatrix(1, 0), "7");
    EXPECT_EQ(grid.textMatrix(1, 1), "Main");
    EXPECT_EQ(grid.textMatrix(1, 2), "");
    EXPECT_EQ(grid.textMatrix(1, 3), "");
    EXPECT_EQ(grid.textMatrix(1, 4), "None");
    EXPECT_EQ(grid.rowData(1), pipe.PipeIndex);
}

// The row of another model's pipe names its linked pipe from that model's list.
TEST_F(PipeModelDataGridView, TheLinkCellOfAnotherModelsPipeNamesThatModelsPipe) {
    addPipe(1);
    addPipe(2).Name("Open Feed");
    PipeListModuleState held = heldPipesWithALink();
    columns({33});
    PIPEMod::LoadMDHeader(PipeTemplateState().TemplatePipe, grid);
    grid.setRows(2);
    PIPEMod::FillMDGrid(held, held.Pipes[1], 1, grid, "");
    EXPECT_EQ(grid.textMatrix(1, 0), "1");
    EXPECT_EQ(grid.textMatrix(1, 1), "P2 (Held Feed)");
}

TEST_F(PipeModelDataGridView, LayerCells) {
    CPipe& pipe = addPipe(1);
    pipe.SetHeatTransferModel(2);
    pipe.SetU_Units("W/m2-K");
    CHTResistance& internal = pipe.HTResistance(1);
    internal.Applied = true;
    internal.ConductivitySourceType = 1;
    CHTResistance& wall = pipe.HTResistance(2);
    wall.Applied = true;
    wall.ConductivitySourceType = 1;
    wall.ConductivitySourceName(" Carbon Steel ");
    CHTResistance& insulation = pipe.HTResistance(3);
    insulation.Applied = true;
    insulation.InternalResistanceFlag = true;
    insulation.Thickness(2);
    insulation.Conductivity = 0.04f;
    for (int16_t slot : {4, 5, 6}) pipe.HTResistance(slot).Applied = false;
    const auto cells = pipe.MDCells(pipeList, 70);
    ASSERT_EQ(cells.size(), 28u);
    const std::vector<std::string> head(cells.begin(), cells.begin() + 15);
    EXPECT_EQ(head, (std::vector<std::string>{"Radial", "W/m2-K", "None", "None", "Yes", "1", "Dittus-Boelter", "Yes",
                                              "1", "Carbon Steel", "Yes", "Internal", "1", "2", "0.04"}));
    EXPECT_EQ(cells[15], "No");
    EXPECT_EQ(cells[16], "");
    EXPECT_EQ(cells[25], "No");
}

}  // namespace
