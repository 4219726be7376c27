// Pipe optimization table.
#include "ui/output/PipeOptimizationTable.h"

#include "files/OutputControl.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"
#include "ui/output/OutputGridLayout.h"
#include "units/Units.h"

namespace SOLVMOD {

using namespace OutputGridLayout;

void WritePipeOptimizationTable(OutputForm& form, const std::vector<COutputParam*>& order,
                                const std::vector<PipeOptimizationTableRow>& rows,
                                const OptimizedPipeSettings& settings, int16_t digits) {
    if (settings.Level == 0 || settings.GoalSeekActive || order.empty() || rows.empty()) return;
    std::vector<const COutputParam*> columns;
    for (COutputParam* param : order) {
        columns.push_back(param);
        param->GridColumn = static_cast<int16_t>(columns.size());
    }
    std::vector<OptimizedPipeRow> valueRows;
    std::vector<PipeOutputRow> shownRows;
    for (const PipeOptimizationTableRow& row : rows) {
        valueRows.push_back(row.Values);
        shownRows.push_back(row.Shown);
    }

    platform::ui::Grid& grid = form.GRD_PipeOptOutput;
    grid.setVisible(false);
    grid.setRows(1);
    grid.setCols(static_cast<int>(columns.size()) + 1);
    grid.setEnabled(true);
    const int tab = form.TBS_OutputPipes.Add(-1, "Pipe Optimized Output Table", OutputLanguage::text(2, "Optimization"));
    form.TBS_OutputPipes.setTag(tab, "-4");

    std::vector<std::string> lines(rows.size());
    for (COutputParam* param : order) {
        std::vector<std::string> cells;
        if (param->TextOnlyOutput != 0)
            cells = GetOptimizedPipeTextValues(valueRows, param->ID, settings);
        else
            cells = OUTPUT::FormatOutputColumn(GetOptimizedPipeValues(valueRows, *param, true, settings), digits);
        for (size_t r = 0; r < rows.size(); ++r)
            lines[r] += (r < cells.size() ? cells[r] : COMMON::GetNotApplicableText()) + "\t";
    }
    for (std::string& line : lines) line.pop_back();

    grid.setTag(OutputForm::GridTagPipeOptimization());
    grid.setOutlineBar(settings.MultiScenario);
    AddPipeTableRows(grid, shownRows, lines, settings.MultiScenario);
    OUTPUT::SetOutputGridHeaders(grid, columns);
    grid.setTextMatrix(0, 0, OutputLanguage::text(2, "Pipe"));
    grid.setFixedAlignment(0, kCentre);
    for (size_t j = 0; j < columns.size(); ++j) {
        const COutputParam& param = *columns[j];
        const int col = static_cast<int>(j + 1);
        grid.setFixedAlignment(col, kCentreTop);
        grid.setColAlignment(col, param.TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
        grid.setColData(col, param.UnitType >= 0 ? Units::GetUnitIndexInFamily(param.UnitType, param.Units) : -1);
    }
    grid.setColAlignment(0, settings.MultiScenario ? kLeftBottom : kCentreBottom);
    grid.setColData(0, 0);
    grid.setColWidth(0, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, 0, false)) +
                            (settings.MultiScenario ? kLabelPad : 0));
}

}  // namespace SOLVMOD
