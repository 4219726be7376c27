// Junction loss table of the Output window's Junctions section.
#include "ui/output/JunctionLossTable.h"
#include "ui/output/OutputGridLayout.h"

#include "ui/output/OutputColumns.h"

namespace SOLVMOD {

namespace {

using OutputGridLayout::kDataRowHeight;
using OutputGridLayout::kCentre;
constexpr int kJunctionLossTableHeaderRowHeight = 425;
constexpr int kRight = 7;

}  // namespace

// Takes the texts, widths and junction starts from the core's table and copies them into the grid.
// The grid is hidden at the start and is still hidden on return, whether or not there were rows to
// show.
void BuildJunctionLossTable(OutputForm& form, const std::vector<JunctionLossEntry>& junctions,
                            const JunctionLossColumns& columns) {
    platform::ui::Grid& grid = form.GRD_JunctionLoss;
    const JunctionLossText table = BuildJunctionLossText(junctions, columns, OUTPUT::GridTextMeasure(grid.font()));
    const int cols = table.Text.Cols();
    grid.setVisible(false);
    grid.setRows(1);
    grid.setCols(cols);
    grid.setRowHeight(0, kJunctionLossTableHeaderRowHeight);
    grid.setTag(OutputForm::GridTagJctMultiLoss());
    // One row or fewer means there is nothing below the heading, so no junction is listed. The tab
    // is removed only if it exists, as an index below 1 means it was not found.
    if (table.Text.Rows() <= 1) {
        const int tab = form.TBS_OutputJunctions.findKey("Junction Loss Table");
        if (tab >= 1) form.TBS_OutputJunctions.Remove(tab);
        return;
    }
    grid.setRows(table.Text.Rows());
    for (int row = 1; row < table.Text.Rows(); ++row) {
        for (int col = 0; col < cols; ++col) grid.setTextMatrix(row, col, table.Text.Cell(row, col));
        grid.setRowHeight(row, kDataRowHeight);
        // Each junction's rows begin under a line, its number on a shaded cell.
        const bool opens = table.OpensJunction[static_cast<size_t>(row - 1)];
        // Both colours are written each time, so a row that opened a junction in an earlier table
        // does not keep its shading.
        grid.setCellBackColor(row, 0, row, 0, opens ? platform::ui::vbButtonFace : platform::ui::vbWindowBackground);
        // Row 1 needs no line because it lies directly under the heading. With junctions of two
        // and three pipes, rows 1 and 3 open a junction and only row 3 gets the line.
        if (opens && row > 1) {
            platform::ui::CellBorder line;
            line.top = 2;
            grid.setCellBorder(row, 0, row, cols - 1, line);
        }
    }
    for (int col = 0; col < cols; ++col) {
        grid.setTextMatrix(0, col, table.Text.Cell(0, col));
        // The first three columns identify the pipe end and are centred; the loss values after
        // them are right-aligned.
        grid.setColAlignment(col, col < 3 ? kCentre : kRight);
        grid.setFixedAlignment(col, kCentre);
        grid.setColWidth(col, table.ColumnWidths[static_cast<size_t>(col)]);
    }
}

}  // namespace SOLVMOD
