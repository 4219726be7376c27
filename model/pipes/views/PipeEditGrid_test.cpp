#include "model/pipes/views/PipeEditGrid.h"

#include <gtest/gtest.h>

#include "model/pipes/PipeTestSupport.h"
#include "platform/ui/Form.h"
#include "model/pipes/PipesState.h"
#include "model/pipes/CPipe.h"

namespace {

namespace Id = PipeEditId;
namespace Kind = PipeEditKind;

class PipeEditGridView : public pipetest::PipeModelTest {
protected:
    // The remembered actions are program-wide: each test starts from and leaves the same ones.
    std::array<std::string, 14> savedActions_ = PipesState().PipeGlobalEditActions;
    ~PipeEditGridView() override { PipesState().PipeGlobalEditActions = savedActions_; }
    PipeEditGridView() {
        PipesState().PipeMaterials.emplace_back();
        PipesState().PipeMaterials.back().Name("Steel");
        const int16_t s = PipesState().PipeMaterials.back().AddNewSize("6 inch");
        PipesState().PipeMaterials.back().PipeSize(s).AddNewType("STD");
        PipesState().NumPipeMaterials = 1;
        for (int16_t n = 1; n <= 3; ++n) addPipe(n);
    }
    platform::ui::Form form{"frmGlobalPipeEdit"};
    platform::ui::Grid grid{&form, "grdParams"};

    int rowOf(int16_t id, int16_t kind = -1) const {
        for (int row = 0; row < grid.rows(); ++row)
            if (grid.rowData(row) == id && (kind < 0 || grid.cellData(row, 2) == kind)) return row;
        return -1;
    }
    // Plays the dialog's loop: every row the pipe ticks together with the one the user ticked.
    std::vector<int32_t> dependentIds(int16_t tickedId) {
        std::vector<int32_t> ids;
        const int16_t independent = static_cast<int16_t>(rowOf(tickedId));
        int16_t start = 0;
        for (int guard = 0; guard < 20; ++guard) {
            const int16_t row = GetGlobalEditGridDependents(pipeList.Pipes[0], grid, independent, start);
            if (row == 0) break;
            ids.push_back(grid.rowData(row));
            start = row;
        }
        return ids;
    }
    void tick(int row) { grid.setCellCheck(row, 1, platform::ui::flexChecked); }
};

TEST_F(PipeEditGridView, RowsCarryIdKindLabelValueAndShading) {
    CPipe& pipe = pipeList.Pipes[1];
    pipe.Name("Main");
    EXPECT_EQ(FillEditGrid(pipeList, pipe, grid), 0);
    EXPECT_EQ(FillEditGrid(pipeList, pipe, grid), 0);  // a second fill starts from an empty grid
    ASSERT_EQ(grid.cols(), 5);
    EXPECT_EQ(grid.textMatrix(0, 0), "General Data");
    EXPECT_EQ(grid.rowData(0), 0);
    EXPECT_EQ(grid.cellBackColor(0, 4), 14737632);
    EXPECT_EQ(grid.textMatrix(1, 3), "Name");
    EXPECT_EQ(grid.textMatrix(1, 4), "Main");
    EXPECT_EQ(grid.rowData(1), Id::Name);
    EXPECT_EQ(grid.cellCheck(1, 1), platform::ui::flexUnchecked);
    const int alerts = rowOf(Id::DesignAlerts);
    ASSERT_GT(alerts, 0);
    EXPECT_EQ(grid.cellData(alerts, 2), Kind::DesignAlerts);
    EXPECT_EQ(grid.textMatrix(alerts, 2), "Replace With");
    EXPECT_EQ(grid.cellData(1, 2), 0);
    EXPECT_EQ(grid.colWidth(0), 100);
    EXPECT_EQ(grid.colWidth(2), 1700);
    int notes = rowOf(Id::Notes);
    EXPECT_EQ(notes, grid.rows() - 1);
}

// The grid of another model's pipe names its linked pipe from that model's list.
TEST_F(PipeEditGridView, TheLinkRowOfAnotherModelsPipeNamesThatModelsPipe) {
    pipeList.Pipes[2].Name("Open Feed");
    const PipeListModuleState held = heldPipesWithALink();
    FillEditGrid(held, held.Pipes[1], grid);
    const int link = rowOf(Id::Link);
    ASSERT_GT(link, 0);
    EXPECT_EQ(grid.textMatrix(link, 4), "Pipe P2 (Held Feed)");
}

TEST_F(PipeEditGridView, MaterialWalkDependsOnTheListedMaterial) {
    struct Case {
        std::string material;
        int16_t ticked;
        std::vector<int32_t> dependents;
    } cases[] = {
        {"Steel", Id::Geometry, {Id::Material, Id::Size, Id::Type, Id::Geometry}},
        {"Steel", Id::Material, {Id::Material, Id::Size, Id::Type, Id::Geometry}},
        {"(Unspecified)", Id::Diameter, {Id::Material, Id::Size, Id::Type, Id::Geometry, Id::Diameter}},
        {"None", Id::Geometry, {Id::Material}},
        {"None", Id::Name, {}},
        {"None", Id::AmbientTemperature, {Id::HeatTransferModel}},
    };
    for (const Case& c : cases) {
        pipeList.Pipes[1].Material = c.material;
        pipeList.Pipes[1].SetHeatTransferModel(1);
        FillEditGrid(pipeList, pipeList.Pipes[1], grid);
        EXPECT_EQ(dependentIds(c.ticked), c.dependents) << c.material << " " << c.ticked;
    }
    pipeList.Pipes[1].Material = "None";
    pipeList.Pipes[1].Geometry(4);
    FillEditGrid(pipeList, pipeList.Pipes[1], grid);
    EXPECT_EQ(dependentIds(Id::DuctHeight),
              (std::vector<int32_t>{Id::Material, Id::Geometry, Id::DuctWidth, Id::DuctHeight}));
    pipeList.Pipes[1].SetHeatTransferModel(2);
    FillEditGrid(pipeList, pipeList.Pipes[1], grid);
    const int16_t layer = static_cast<int16_t>(rowOf(Id::Layer, Kind::Insulation2));
    int16_t start = 0;
    EXPECT_EQ(GetGlobalEditGridDependents(pipeList.Pipes[0], grid, layer, start), rowOf(Id::HeatTransferModel));
}

TEST_F(PipeEditGridView, ASecondFillResetsOnlyTheListedKinds) {
    PipesState().PipeGlobalEditActions[Kind::InitialFlow] = "Add";
    PipesState().PipeGlobalEditActions[Kind::CostDatabase] = "Remove";
    PipesState().PipeGlobalEditActions[Kind::PipeWall] = "Thickness";
    FillEditGrid(pipeList, pipeList.Pipes[1], grid);
    EXPECT_EQ(PipesState().PipeGlobalEditActions[Kind::InitialFlow], "Replace With");
    EXPECT_EQ(PipesState().PipeGlobalEditActions[Kind::CostDatabase], "Replace With");
    EXPECT_EQ(PipesState().PipeGlobalEditActions[Kind::PipeWall], "Thickness");
    pipeList.Pipes[1].SetHeatTransferModel(2);
    FillEditGrid(pipeList, pipeList.Pipes[1], grid);
    EXPECT_EQ(PipesState().PipeGlobalEditActions[Kind::PipeWall], "Replace All");
    EXPECT_EQ(grid.textMatrix(rowOf(Id::Layer, Kind::PipeWall), 2), "Replace All");
}

TEST_F(PipeEditGridView, GlobalEditOfThreePipesFromTheTemplate) {
    CPipe& templ = pipeList.Pipes[0];
    templ.Name("Edited");
    templ.DesignFactor = 2;
    templ.CostMultUnits = "Percent";
    templ.CostMultTypes = {0};
    templ.CostMultValues = {150};
    templ.SetHeatTransferModel(3);
    for (int16_t n = 1; n <= 3; ++n) {
        pipeList.Pipes[n].CostMultUnits = "Percent";
        pipeList.Pipes[n].CostMultTypes = {0};
        pipeList.Pipes[n].CostMultValues = {100};
    }
    pipeList.Pipes[2].SetHeatTransferModel(1);
    pipeList.Pipes[3].SetHeatTransferModel(3);
    FillEditGrid(pipeList, templ, grid);
    tick(rowOf(Id::Name));
    tick(rowOf(Id::DesignFactor));
    tick(rowOf(Id::FittingsCostMult));
    tick(rowOf(Id::HeatFlux));
    const auto ticked = TickedPipeEditRows(grid);
    ASSERT_EQ(ticked.size(), 4u);
    for (int16_t n = 1; n <= 3; ++n) {
        EXPECT_EQ(CopyDataFromGrid(pipeList, pipeList.Pipes[n], templ, grid), n == 3 ? 0 : -1) << n;
        EXPECT_EQ(pipeList.Pipes[n].Name(), "Edited");
        EXPECT_FLOAT_EQ(pipeList.Pipes[n].DesignFactor, 2);
        EXPECT_FLOAT_EQ(pipeList.Pipes[n].CostMultValues[0], 150);
    }
    EXPECT_EQ(pipeList.Pipes[1].ErrorList, std::vector<std::string>{"Pipe 1, Heat flux changes were not applied because the "
                                                           "Constant Heat Flux heat transfer model was not set."});
    EXPECT_TRUE(pipeList.Pipes[3].ErrorList.empty());
}

TEST_F(PipeEditGridView, LayerRowsAreTickedWithTheirKind) {
    pipeList.Pipes[0].SetHeatTransferModel(2);
    FillEditGrid(pipeList, pipeList.Pipes[0], grid);
    tick(rowOf(Id::Layer, Kind::External));
    tick(rowOf(Id::Layer, Kind::Insulation3));
    const auto ticked = TickedPipeEditRows(grid);
    ASSERT_EQ(ticked.size(), 2u);
    EXPECT_EQ(ticked[0].Id, Id::Layer);
    EXPECT_EQ(ticked[0].Kind, Kind::Insulation3);
    EXPECT_EQ(ticked[1].Kind, Kind::External);
}

}  // namespace
