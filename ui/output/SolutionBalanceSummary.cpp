// The solution balance summary of the Output window's General section.
#include "ui/output/SolutionBalanceSummary.h"
#include "ui/output/OutputGridLayout.h"

#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"

namespace SOLVMOD {

namespace {

using OutputGridLayout::kDataRowHeight;
using OutputGridLayout::kCentreTop;
using OutputGridLayout::kCentreBottom;
using OutputGridLayout::kRightBottom;
constexpr int kBalanceGrid = 11;
constexpr int kHeaderRowHeight = 425;

}  // namespace

void FillSolutionBalanceSummary(OutputForm& form, const std::vector<BalanceJunction>& junctions,
                                const BalanceSummarySettings& settings) {
    if (!settings.Show) return;
    const std::string key = "Solution Balance Summary";
    if (form.TBS_OutputGeneral.findKey(key) < 0) form.TBS_OutputGeneral.Add(-1, key, OutputLanguage::text(12, key));

    platform::ui::Grid& grid = *form.GRD_Summary(kBalanceGrid);
    const SolutionBalanceText table = BuildSolutionBalanceText(junctions, settings, OUTPUT::GridTextMeasure(grid.font()));
    const int cols = table.Text.Cols();
    for (int row = 0; row < grid.rows(); ++row)
        for (int col = 0; col < grid.cols(); ++col) grid.setTextMatrix(row, col, "");
    if (settings.First) {
        grid.setTag(key);
        grid.setCols(cols);
        grid.setRows(1);
        grid.setRowHeight(0, kHeaderRowHeight);
    }
    for (int col = 0; col < cols; ++col) {
        grid.setTextMatrix(0, col, table.Text.Cell(0, col));
        grid.setColAlignment(col, col < 2 ? kCentreBottom : kRightBottom);
        grid.setFixedAlignment(col, kCentreTop);
    }
    // A shorter rebuild leaves no stale rows behind.
    grid.setRows(table.Text.Rows());
    for (int row = 1; row < table.Text.Rows(); ++row) {
        for (int col = 0; col < cols; ++col) grid.setTextMatrix(row, col, table.Text.Cell(row, col));
        grid.setRowHeight(row, kDataRowHeight);
        // Each junction opens on a shaded cell under a line; its total stands under a line of its own.
        const BalanceRowKind kind = table.RowKinds[static_cast<size_t>(row - 1)];
        const bool opens = kind == BalanceRowKind::FirstConnection;
        grid.setCellBackColor(row, 0, row, 0, opens ? platform::ui::vbButtonFace : platform::ui::vbWindowBackground);
        if (opens && row > 1) {
            platform::ui::CellBorder line;
            line.top = 2;
            grid.setCellBorder(row, 0, row, cols - 1, line);
        }
        if (kind == BalanceRowKind::Total && row >= 2) {
            platform::ui::CellBorder line;
            line.top = 1;
            grid.setCellBorder(row, 2, row, 3, line);
        }
    }
    for (int col = 0; col < cols; ++col) grid.setColWidth(col, table.ColumnWidths[static_cast<size_t>(col)]);
    grid.setCurrentRow(0);
    grid.setCurrentCol(0);
}

}  // namespace SOLVMOD
