// Pipe optimization table as text.
#include "solver/results/PipeOptimizationText.h"

#include "files/OutputControl.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "solver/results/OutputTableHeadings.h"

namespace SOLVMOD {

PipeOptimizationText BuildPipeOptimizationText(const std::vector<COutputParam*>& order,
                                               const std::vector<PipeOptimizationTableRow>& rows,
                                               const OptimizedPipeSettings& settings, int16_t digits, bool wrapHeaders,
                                               const OutputTextMeasure& measure) {
    PipeOptimizationText table;
    if (settings.Level == 0 || settings.GoalSeekActive || order.empty() || rows.empty()) return table;
    for (COutputParam* param : order) {
        table.Columns.push_back(param);
        param->GridColumn = static_cast<int16_t>(table.Columns.size());
    }
    std::vector<OptimizedPipeRow> valueRows;
    for (const PipeOptimizationTableRow& row : rows) valueRows.push_back(row.Values);

    const size_t cols = table.Columns.size() + 1;
    std::vector<std::vector<std::string>>& cells = table.Text.Cells;
    cells.assign(rows.size() + 1, std::vector<std::string>(cols));
    for (size_t r = 0; r < rows.size(); ++r) cells[r + 1][0] = rows[r].Shown.Label;
    for (size_t j = 0; j < order.size(); ++j) {
        COutputParam* param = order[j];
        const std::vector<std::string> column =
            param->TextOnlyOutput != 0
                ? GetOptimizedPipeTextValues(valueRows, param->ID, settings)
                : FormatOutputColumn(GetOptimizedPipeValues(valueRows, *param, true, settings), digits);
        for (size_t r = 0; r < rows.size(); ++r)
            cells[r + 1][j + 1] = r < column.size() ? column[r] : COMMON::GetNotApplicableText();
    }
    table.ColumnWidths = HeadOutputTableColumns(table.Text, table.Columns, wrapHeaders, measure);
    cells[0][0] = OutputLanguage::text(2, "Pipe");
    table.ColumnWidths[0] = static_cast<int>(MeasuredColumnWidth(table.Text, 0, false, measure));
    return table;
}

}  // namespace SOLVMOD
