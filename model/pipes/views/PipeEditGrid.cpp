#include "model/pipes/views/PipeEditGrid.h"

#include <array>
#include <string>

#include "foundation/controls/CommonControls.h"
#include "model/pipes/PipesState.h"

namespace {

// The first row holding the id as row data; 0 when none (row 0 is always a group row).
int16_t FindEditGridRow(const platform::ui::Grid& grid, int16_t id) {
    for (int row = 0; row < grid.rows(); ++row)
        if (grid.rowData(row) == id) return static_cast<int16_t>(row);
    return 0;
}

// Walks the ids in order and answers the row of the id after the start row's; 0 after the last or at a gap.
int16_t nextInWalk(const platform::ui::Grid& grid, const int16_t* ids, size_t count, int16_t startRow) {
    size_t next = 0;
    if (startRow != 0) {
        const int32_t startId = grid.rowData(startRow);
        next = count;
        for (size_t i = 0; i < count; ++i)
            if (ids[i] == startId) next = i + 1;
    }
    return next < count ? FindEditGridRow(grid, ids[next]) : int16_t{0};
}

bool isLayerKind(int16_t kind) { return PipeEditKind::LayerSlot(kind) != 0; }

}  // namespace

int16_t FillEditGrid(const PipeListModuleState& pipes, const CPipe& Pipe, platform::ui::Grid& GEGrid) {
    GEGrid.setFixedRows(0);
    GEGrid.setFixedCols(0);
    GEGrid.setRows(0);
    if (GEGrid.cols() < 5) GEGrid.setCols(5);
    const std::vector<PipeEditGridRow> rows = Pipe.EditGridRows(pipes);
    for (int16_t kind : {PipeEditKind::InitialFlow, PipeEditKind::ShowOnWorkspace, PipeEditKind::Notes,
                         PipeEditKind::DesignAlerts, PipeEditKind::Constraints, PipeEditKind::CostDatabase})
        PipesState().PipeGlobalEditActions[static_cast<size_t>(kind)] = "Replace With";
    for (const PipeEditGridRow& row : rows)
        if (isLayerKind(row.Kind)) PipesState().PipeGlobalEditActions[static_cast<size_t>(row.Kind)] = "Replace All";
    for (const PipeEditGridRow& row : rows) {
        if (row.Group) CommonControls::AddGlobalEditGroupRow(GEGrid, row.Name, "0", 0);
        else
            CommonControls::AddGlobalEditParamRow(GEGrid, row.Name, row.Value, std::to_string(row.Kind), row.Id,
                                                  row.Action);
    }
    const int widths[] = {100, 100, 1700, 2500, 2000};
    for (int col = 0; col < 5; ++col) GEGrid.setColWidth(col, widths[col]);
    GEGrid.autoSize(1, 1);
    GEGrid.setColWidth(1, GEGrid.colWidth(1) + 50);
    GEGrid.autoSize(3, GEGrid.cols() - 1);
    CommonControls::RefreshPipeChangeGridIcons(GEGrid);
    return 0;
}

int16_t GetGlobalEditGridDependents(const CPipe& /*TemplatePipe*/, const platform::ui::Grid& GEGrid,
                                    int16_t IndependentIndex, int16_t& StartIndex) {
    namespace Id = PipeEditId;
    if (IndependentIndex < 0 || IndependentIndex >= GEGrid.rows()) return 0;
    const int32_t independent = GEGrid.rowData(IndependentIndex);
    if (independent == Id::Material || independent == Id::Geometry || independent == Id::Diameter) {
        static constexpr int16_t walk[] = {Id::Material, Id::Size, Id::Type, Id::Geometry, Id::Diameter};
        return nextInWalk(GEGrid, walk, std::size(walk), StartIndex);
    }
    if (independent == Id::DuctWidth || independent == Id::DuctHeight) {
        static constexpr int16_t walk[] = {Id::Material, Id::Geometry, Id::DuctWidth, Id::DuctHeight};
        return nextInWalk(GEGrid, walk, std::size(walk), StartIndex);
    }
    if (StartIndex != 0) {
        StartIndex = 0;
        return 0;
    }
    if (independent == Id::Layer || independent == Id::AmbientTemperature || independent == Id::HeatFlux)
        return FindEditGridRow(GEGrid, Id::HeatTransferModel);
    return 0;
}

std::vector<PipeEditTickedRow> TickedPipeEditRows(const platform::ui::Grid& DataGrid) {
    std::vector<PipeEditTickedRow> ticked;
    if (DataGrid.cols() < 3) return ticked;
    for (int row = 0; row < DataGrid.rows(); ++row)
        if (DataGrid.cellCheck(row, 1) == platform::ui::flexChecked)
            ticked.push_back({static_cast<int16_t>(DataGrid.rowData(row)), static_cast<int16_t>(DataGrid.cellData(row, 2))});
    return ticked;
}

int16_t CopyDataFromGrid(PipeListModuleState& pipes, CPipe& Pipe, const CPipe& SourcePipe,
                         const platform::ui::Grid& DataGrid) {
    return Pipe.CopyDataFromGridRows(pipes, SourcePipe, TickedPipeEditRows(DataGrid));
}
