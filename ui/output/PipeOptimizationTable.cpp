// Pipe optimization table.
#include "ui/output/PipeOptimizationTable.h"

#include "files/Model.h"
#include "files/OutputControl.h"
#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"
#include "ui/output/OutputGridLayout.h"
#include "units/Units.h"
#include "files/FilesState.h"

namespace SOLVMOD {

using namespace OutputGridLayout;

void WritePipeOptimizationTable(const Model& model, OutputForm& form, const std::vector<COutputParam*>& order,
                                const std::vector<PipeOptimizationTableRow>& rows,
                                const OptimizedPipeSettings& settings, int16_t digits) {
    platform::ui::Grid& grid = form.GRD_PipeOptOutput;
    const bool wrap = model.Files().OutputControl.WrapHeaders == 1;
    const PipeOptimizationText table =
        BuildPipeOptimizationText(order, rows, settings, digits, wrap, OUTPUT::GridTextMeasure(grid.font()));
    if (table.Text.Rows() == 0) return;
    std::vector<PipeOutputRow> shownRows;
    for (const PipeOptimizationTableRow& row : rows) shownRows.push_back(row.Shown);

    grid.setVisible(false);
    grid.setRows(1);
    grid.setCols(table.Text.Cols());
    grid.setEnabled(true);
    const int tab = form.TBS_OutputPipes.Add(-1, "Pipe Optimized Output Table", OutputLanguage::text(2, "Optimization"));
    form.TBS_OutputPipes.setTag(tab, "-4");

    std::vector<std::string> lines(rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::vector<std::string>& cells = table.Text.Cells[r + 1];
        for (size_t c = 1; c < cells.size(); ++c) lines[r] += (c == 1 ? "" : "\t") + cells[c];
    }
    grid.setTag(OutputForm::GridTagPipeOptimization());
    grid.setOutlineBar(settings.MultiScenario);
    AddPipeTableRows(grid, shownRows, lines, settings.MultiScenario);
    grid.setRowHeight(0, wrap ? OUTPUT::kWrappedHeaderRowHeight : OUTPUT::kHeaderRowHeight);
    for (size_t j = 0; j < table.Columns.size(); ++j) {
        const COutputParam& param = *table.Columns[j];
        const int col = static_cast<int>(j + 1);
        grid.setTextMatrix(0, col, table.Text.Cell(0, col));
        grid.setColWidth(col, table.ColumnWidths[j + 1]);
        grid.setFixedAlignment(col, kCentreTop);
        grid.setColAlignment(col, param.TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
        grid.setColData(col, param.UnitType >= 0 ? Units::GetUnitIndexInFamily(model.ModelUnits(), param.UnitType, param.Units) : -1);
    }
    grid.setTextMatrix(0, 0, table.Text.Cell(0, 0));
    grid.setFixedAlignment(0, kCentre);
    grid.setColAlignment(0, settings.MultiScenario ? kLeftBottom : kCentreBottom);
    grid.setColData(0, 0);
    grid.setColWidth(0, table.ColumnWidths[0] + (settings.MultiScenario ? kLabelPad : 0));
}

}  // namespace SOLVMOD
