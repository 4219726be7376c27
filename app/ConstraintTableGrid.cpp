// The constraint tables' grids.
#include "app/ConstraintTableGrid.h"

#include "platform/ui/Grid.h"
#include "ui/output/OutputColumns.h"

#include <cmath>

namespace StartUp {

namespace {

constexpr int kRowHeight = 225;     // twips
constexpr int kHeaderHeight = 625;  // three header lines

}  // namespace

void ShowConstraintTable(platform::ui::Grid& grid, const Optimization::ConstraintTable& table,
                         const platform::ui::Grid* rowLabels) {
    grid.setVisible(false);
    // AddItem below appends rows, so the grid is first cut to its header row; without this a
    // refill would keep the rows of the earlier fill.
    grid.setRows(1);
    grid.setCols(1);
    grid.setTextMatrix(0, 0, "");
    if (table.Empty()) return;
    const int cols = static_cast<int>(table.Headers.size());
    grid.setCols(cols);
    for (size_t r = 0; r < table.RowLabels.size(); ++r) {
        std::string line = table.RowLabels[r];
        // AddItem splits its text at the tabs: label "1" with cells "49.5" and "12" fills columns
        // 0 to 2 of the new row.
        for (const Optimization::ConstraintTableCell& cell : table.Cells[r]) line += "\t" + cell.Text;
        grid.AddItem(line);
        grid.setRowHeight(grid.rows() - 1, kRowHeight);
    }
    grid.setRowHeight(0, kHeaderHeight);
    for (int c = 0; c < cols; ++c) {
        grid.setColAlignment(c, platform::ui::flexAlignCenterCenter);
        grid.setFixedAlignment(c, platform::ui::flexAlignCenterBottom);
        grid.setTextMatrix(0, c, table.Headers[static_cast<size_t>(c)]);
        // The width is measured from the heading, so this follows setTextMatrix.
        if (c > 0)
            grid.setColWidth(c, static_cast<int>(std::lround(OUTPUT::GetHeaderColumnWidth(grid, c, true))));
        else if (rowLabels != nullptr)
            grid.setColWidth(0, rowLabels->colWidth(0));
    }
    for (size_t r = 0; r < table.Cells.size(); ++r) {
        for (size_t c = 0; c < table.Cells[r].size(); ++c) {
            const int32_t colour = Optimization::ConstraintStatusColour(table.Cells[r][c].Status);
            // Row 0 and column 0 hold the headings and labels, so Cells[0][0] lands at grid cell
            // (1, 1). A negative colour means the status has none, and the cell keeps the grid's
            // own.
            const int row = static_cast<int>(r) + 1, col = static_cast<int>(c) + 1;
            if (colour >= 0) grid.setCellBackColor(row, col, row, col, colour);
        }
    }
}

}  // namespace StartUp
