// Pipe output and composition tables.
#include "ui/output/PipeOutputTables.h"
#include "ui/output/OutputGridLayout.h"
#include "solver/results/CompositionText.h"

#include "files/OutputControl.h"
#include "platform/Link.h"
#include "foundation/NumberFormat.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "ui/output/OutputColumns.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

using OutputGridLayout::kSetThreshold;
using OutputGridLayout::kDataRowHeight;
using OutputGridLayout::kLeftBottom;
using OutputGridLayout::kCentreTop;
using OutputGridLayout::kCentre;
using OutputGridLayout::kCentreBottom;
using OutputGridLayout::kRightBottom;
using OutputGridLayout::kLabelPad;
constexpr int16_t kPipeName = 114;

// A grid of no more than one row or column has nothing to show: its tab goes again and the grid is hidden.
void keepTabIfFilled(platform::ui::TabStrip& tabs, platform::ui::Grid& grid, const std::string& key) {
    if (grid.rows() > 1 && grid.cols() > 1) return;
    CommonControls::RemoveTabByKey(tabs, key);
    grid.setVisible(false);
}

void pipeOutputTablesBuildConstraintAndCostTables(OutputForm& form, const NetworkRun& run, const std::vector<int32_t>& order) {
    PipeConstraintAndCostTables* tables = Link<PipeConstraintAndCostTables>::get();
    platform::ui::TabStrip& tabs = form.TBS_OutputPipes;
    if (!tables || !tables->HasPipeConstraintSets(form.model())) {
        form.GRD_PipeConstraints.setVisible(false);
    } else {
        tabs.setTag(tabs.Add(-1, "Pipe Constraints", OutputLanguage::text(2, "Pipe Constraints")), "-3");
        tables->FillPipeConstraintTable(form.GRD_PipeConstraints, run, order);
        keepTabIfFilled(tabs, form.GRD_PipeConstraints, "Pipe Constraints");
    }
    if (!tables) {
        form.GRD_PipeDBSource.setVisible(false);
        return;
    }
    tabs.setTag(tabs.Add(-1, "Database Sources", OutputLanguage::text(2, "Database Sources")), "-5");
    tables->FillPipeCostTable(form.model(), form.GRD_PipeDBSource, order);
    keepTabIfFilled(tabs, form.GRD_PipeDBSource, "Database Sources");
}

}  // namespace

void AddPipeTableRows(platform::ui::Grid& grid, const std::vector<PipeOutputRow>& rows,
                      const std::vector<std::string>& lines, bool multiScenario) {
    for (size_t r = 0; r < rows.size(); ++r) grid.AddItem(rows[r].Label + "\t" + lines[r]);
    MarkPipeTableRows(grid, grid.rows() - static_cast<int>(rows.size()), rows, multiScenario);
}

void MarkPipeTableRows(platform::ui::Grid& grid, int first, const std::vector<PipeOutputRow>& rows,
                       bool multiScenario) {
    int32_t previous = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = first + static_cast<int>(r);
        grid.setRowHeight(row, kDataRowHeight);
        grid.setRowData(row, rows[r].CurrentScenarioObjIndex);
        if (!multiScenario) continue;
        if (rows[r].ScenarioColor >= 0) grid.setCellBackColor(row, 1, row, grid.cols() - 1, rows[r].ScenarioColor);
        const bool opens = rows[r].CurrentScenarioObjIndex != previous;
        grid.setIsSubtotal(row, opens);
        grid.setRowOutlineLevel(row, opens ? 0 : 1);
        if (opens) {
            platform::ui::CellBorder line;
            line.top = 1;
            grid.setCellBorder(row, 0, row, grid.cols() - 1, line);
        }
        previous = rows[r].CurrentScenarioObjIndex;
    }
}

namespace {

void pipeOutputTablesBuildCompositionTable(OutputForm& form, const std::vector<COutputParam*>& order,
                           const std::vector<PipeOutputRow>& rows, const PipeTableSource& source,
                           const PipeTableSettings& settings) {
    platform::ui::Grid& grid = form.GRD_PipeComposition;
    grid.setVisible(false);
    const CompositionText table = BuildPipeCompositionText(order, rows, source, settings);
    if (table.Text.Rows() == 0) return;

    std::vector<std::string> lines(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& cells = table.Text.Cells[r + 1];
        for (size_t c = 1; c < cells.size(); ++c) lines[r] += (c == 1 ? "" : "\t") + cells[c];
    }
    grid.setRows(1);
    grid.setCols(table.Text.Cols());
    AddPipeTableRows(grid, rows, lines, settings.MultiScenario);
    const int tab = form.TBS_OutputPipes.Add(-1, "Composition", "Composition");
    form.TBS_OutputPipes.setTag(tab, "-2");
    grid.setTextMatrix(0, 0, table.Text.Cell(0, 0));
    grid.setRowHeight(0, 625);
    grid.setFixedAlignment(0, kCentre);
    for (size_t c = 0; c < table.ColumnIds.size(); ++c) {
        const int col = static_cast<int>(c + 1);
        grid.setTextMatrix(0, col, table.Text.Cell(0, col));
        grid.setFixedAlignment(col, kCentreTop);
        grid.setColAlignment(col, table.ColumnIds[c] == kPipeName ? kLeftBottom : kRightBottom);
        grid.setColData(col, table.ColumnIds[c]);
        grid.setColWidth(col, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, false)));
    }
    grid.setColWidth(0, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, 0, false)) + (settings.MultiScenario ? 150 : 0));
}

}  // namespace

void FillPipeOutputTables(OutputForm& form, const NetworkRun& run, const std::vector<COutputParam*>& order,
                          const std::vector<PipeOutputRow>& rows, const PipeTableSource& source,
                          const PipeTableSettings& settings) {
    form.ClearOutputTables(2);
    const std::vector<COutputParam*> columns = PipeTableColumns(order);
    if (!order.empty() && rows.empty()) return;
    platform::ui::Grid& grid = form.GRD_PipeOutput;
    if (!columns.empty()) {
        const OUTPUT::GridTextMeasure measure(grid.font());
        // The headings and widths come from the table's texts, made once and dropped; the grid keeps the rows as
        // the run's numbers and makes the texts of the rows it shows.
        const PipeOutputTable table = BuildPipeOutputTable(order, rows, source, settings, measure);
        const SharedTableRows shown = BuildPipeOutputRows(order, rows, source, settings, measure);
        grid.setVisible(false);
        grid.setRowSource(std::make_shared<OUTPUT::OutputGridRows>(shown));
        grid.setEnabled(true);
        form.TBS_OutputPipes.setVisible(false);
        form.TBS_OutputPipes.setTag(form.TBS_OutputPipes.Add(1, "Pipe Output Table", OutputLanguage::text(2, "Pipes")), "0");
        form.TBS_OutputPipes.setTag(
            form.TBS_OutputPipes.Add(2, "Internal Pipe Results Table (Currently Displayed Only)",
                                     OutputLanguage::text(2, "Internal Pipe Results")),
            "-1");

        grid.setTag(OutputForm::GridTagPipe());
        grid.setOutlineBar(settings.MultiScenario);
        MarkPipeTableRows(grid, 1, rows, settings.MultiScenario);

        for (size_t j = 0; j < table.Columns.size(); ++j) {
            const COutputParam& param = *table.Columns[j];
            const int col = static_cast<int>(j + 1);
            grid.setTextMatrix(0, col, table.Text.Cell(0, col));
            grid.setColWidth(col, table.ColumnWidths[j + 1]);
            grid.setFixedAlignment(col, kCentreTop);
            grid.setColAlignment(col, param.TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
            grid.setColData(col, param.UnitType >= 0 ? Units::GetUnitIndexInFamily(form.model().ModelUnits(), param.UnitType, param.Units) : -1);
        }
        grid.setTextMatrix(0, 0, table.Text.Cell(0, 0));
        grid.setRowHeight(0, settings.WrapHeaders ? 625 : 425);
        grid.setFixedAlignment(0, kCentre);
        grid.setColAlignment(0, settings.MultiScenario ? kLeftBottom : kCentreBottom);
        grid.setColData(0, 0);
        grid.setColWidth(0, table.ColumnWidths[0] + (settings.MultiScenario ? kLabelPad : 0));
    }
    pipeOutputTablesBuildConstraintAndCostTables(form, run, settings.PipeOrder);
    pipeOutputTablesBuildCompositionTable(form, order, rows, source, settings);
}

}  // namespace SOLVMOD
