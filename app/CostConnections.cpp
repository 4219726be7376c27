/*
 * Puts cost and constraint tables into the Output window's grids and lets other code reach the
 * cost functions through interfaces. ConnectCostLayer registers one object per interface with
 * Link. A fill call then has its table built from the model or the run and hands it to
 * ShowCostTable or ShowConstraintTable, which write it to the grid. The classes defined here have
 * no fields, so nothing carries over in them from one call to the next.
 */
#include "app/CostConnections.h"
#include "app/ConstraintTableGrid.h"

#include <algorithm>
#include <utility>

#include "design/cost/ConnectedCostDatabases.h"
#include "design/cost/CostOutputTexts.h"
#include "design/cost/CostReport.h"
#include "design/cost/ModelCosts.h"
#include "design/cost/SolvedCostValues.h"
#include "design/optimizer/CConstraintManager.h"
#include "design/optimizer/ObjectiveOutput.h"
#include "design/optimizer/ConstraintOutputTexts.h"
#include "design/optimizer/ConstraintTables.h"
#include "files/CostSettingsLink.h"
#include "files/Model.h"
#include "platform/ui/Grid.h"
#include "ui/output/CostReportTable.h"
#include "ui/output/JunctionOutputTables.h"
#include "ui/output/OutputForm.h"
#include "ui/output/PipeOutputTables.h"
#include "platform/Link.h"
#include "design/optimizer/OptimizationState.h"
#include "solver/network/NetworkSolveData.h"

namespace StartUp {

void ShowCostTable(platform::ui::Grid& grid, const Optimization::CostTable& table) {
    const int cols = static_cast<int>(table.header.size());
    grid.setRows(1 + static_cast<int>(table.rows.size()));
    grid.setCols(std::max(cols, 1));
    // Without headers cols - 1 would be -1 in the column ranges below, so the work ends here with
    // one column.
    if (cols == 0) return;
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    for (int c = 0; c < cols; ++c) {
        grid.setTextMatrix(0, c, table.header[static_cast<size_t>(c)]);
        // rightAligned may be shorter than the header: the index is checked before the read, and
        // columns past its end are left-aligned.
        const bool right = static_cast<size_t>(c) < table.rightAligned.size() && table.rightAligned[static_cast<size_t>(c)];
        grid.setColAlignment(c, right ? platform::ui::flexAlignRightCenter : platform::ui::flexAlignLeftCenter);
        grid.setFixedAlignment(c, platform::ui::flexAlignCenterCenter);
    }
    for (size_t r = 0; r < table.rows.size(); ++r) {
        const Optimization::CostTableRow& row = table.rows[r];
        const int gridRow = static_cast<int>(r) + 1;
        // A row may have fewer cells than the header, which leaves its remaining columns
        // unwritten, or more, which are dropped: under 4 headers a row of 6 cells shows its first
        // 4.
        for (int c = 0; c < cols && static_cast<size_t>(c) < row.cells.size(); ++c) {
            const Optimization::CostTableCell& cell = row.cells[static_cast<size_t>(c)];
            grid.setTextMatrix(gridRow, c, cell.text);
            if (cell.backColor >= 0) grid.setCellBackColor(gridRow, c, gridRow, c, cell.backColor);
        }
        if (row.bold) grid.setCellBold(gridRow, 0, gridRow, cols - 1, true);
        // Both edges go into one border, which spans the full width even where the row has fewer
        // cells.
        if (row.borderAbove != 0 || row.borderBelow != 0) {
            platform::ui::CellBorder border;
            border.top = row.borderAbove;
            border.bottom = row.borderBelow;
            grid.setCellBorder(gridRow, 0, gridRow, cols - 1, border);
        }
    }
    // Sized last, when the texts and the bold type that decide the widths are in place.
    grid.autoSize(0, cols - 1);
}

namespace {

class CostReportGrid final : public SOLVMOD::CostReportTable {
public:
    std::vector<std::string> FillCostReport(platform::ui::Grid& grid, const SOLVMOD::NetworkRun& run,
                                            const std::vector<int32_t>& pipeOrder,
                                            const std::vector<int32_t>& jctOrder) override {
        // The model is taken from the run's own network, so the costs belong to the run being
        // shown.
        const Model model = ModelOf(run.net);
        const Optimization::RunCosting costing(model, run);
        Optimization::CostReport report = Optimization::FillCostReport(model, pipeOrder, jctOrder, costing.Design());
        ShowCostTable(grid, report.table);
        // Moved explicitly, since returning a member of a local object would otherwise copy it.
        return std::move(report.summaryLines);
    }
};

// The grid whose first column a constraint table's matches: the Output window's pipe or all-junction table.
const platform::ui::Grid* rowLabelGrid(const platform::ui::Grid& grid, bool pipes) {
    // The cast gives null both for a grid without a form and for one on another kind of window;
    // ShowConstraintTable then leaves the first column's width alone.
    const auto* window = dynamic_cast<const OutputForm*>(grid.form());
    if (window == nullptr) return nullptr;
    return pipes ? &window->GRD_PipeOutput : window->GRD_JunctionOutput(0);
}

// The cost-source parts of the tables, and the pipe constraint table.
class PipeCostSourceGrid final : public SOLVMOD::PipeConstraintAndCostTables {
public:
    bool HasPipeConstraintSets(const Model& model) const override { return Optimization::OptimizationOf(model).PipeConstraintMgr.NumConstraintSets() > 0; }
    void FillPipeConstraintTable(platform::ui::Grid& grid, const SOLVMOD::NetworkRun& run,
                                 const std::vector<int32_t>& order) override {
        // The label width is read from the output table at this moment, so a later resize of that
        // table does not carry over.
        ShowConstraintTable(grid, Optimization::BuildPipeConstraintTable(run, order), rowLabelGrid(grid, true));
    }
    void FillPipeCostTable(const Model& model, platform::ui::Grid& grid, const std::vector<int32_t>& order) override {
        const Optimization::CostTable table = Optimization::FillPipeCostTable(model, order);
        ShowCostTable(grid, table);
        grid.setTag(OutputForm::GridTagPipeDatabaseSource());
    }
};

class JunctionCostSourceGrid final : public SOLVMOD::JunctionConstraintAndCostTables {
public:
    bool HasJunctionConstraintSets(const Model& model, int16_t kind) const override {
        // Kind 17 asks the compressor sets and kind 9 the control valve sets; any other number
        // falls through to the general junction sets.
        const Optimization::CConstraintManager& manager = kind == 17  ? Optimization::OptimizationOf(model).CompressorConstraintMgr
                                                          : kind == 9 ? Optimization::OptimizationOf(model).ControlValveConstraintMgr
                                                                      : Optimization::OptimizationOf(model).JctConstraintMgr;
        return manager.NumConstraintSets() > 0;
    }
    void FillJunctionConstraintTable(platform::ui::Grid& grid, const SOLVMOD::NetworkRun& run, int16_t kind,
                                     const std::vector<int32_t>& order) override {
        ShowConstraintTable(grid, Optimization::BuildJunctionConstraintTable(run, kind, order), rowLabelGrid(grid, false));
    }
    void FillJunctionCostTable(const Model& model, platform::ui::Grid& grid, const std::vector<int32_t>& order) override {
        ShowCostTable(grid, Optimization::FillJunctionCostTable(model, order));
    }
};

// The scenario loading, the scenario manager and the run window ask the cost code for the table unit, for the
// objective's unit and for an energy cost kept in an older cost database.
class CostSettingsConnection final : public CostSettingsServices {
public:
    void SetCostTableUnits(const Model& model) override { Optimization::SetCostTableUnits(model); }
    void ReadEnergyCostFromDatabases(const Model& model) override { Optimization::ReadEnergyCostFromDatabases(model); }
    void SetObjectiveUnits(const Model& model) override {
        Optimization::SetObjectiveUnits(model, Optimization::kCostSettingsObjective, 0);
    }
};

}  // namespace

// The connected objects are local statics because Link is given their addresses and they must
// outlive this call. They are built on the first call, costReaders with that call's model units,
// and a repeated call sets the same addresses again.
void ConnectCostLayer(const Model& model) {
    static Optimization::ConnectedCostReaders costReaders(model.ModelUnits());
    // the loading of the connected databases fills the global cost managers
    Link<CostDatabaseReaders>::set(&costReaders);
    static CostSettingsConnection costSettings;
    Link<CostSettingsServices>::set(&costSettings);
    // the Output window's cost report and cost-source tables
    static CostReportGrid costReport;
    static PipeCostSourceGrid pipeCostSources;
    static JunctionCostSourceGrid junctionCostSources;
    Link<SOLVMOD::CostReportTable>::set(&costReport);
    Link<SOLVMOD::PipeConstraintAndCostTables>::set(&pipeCostSources);
    Link<SOLVMOD::JunctionConstraintAndCostTables>::set(&junctionCostSources);
}

}  // namespace StartUp
