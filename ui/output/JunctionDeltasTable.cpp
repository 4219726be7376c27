// The junction deltas table of the Output window's General section.
#include "ui/output/JunctionDeltasTable.h"
#include "ui/output/OutputGridLayout.h"

#include "files/Model.h"

#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"

namespace SOLVMOD {

namespace {

using OutputGridLayout::kDataRowHeight;
// Index of the delta grid among the form's summary grids.
constexpr int kDeltaGrid = 9;
constexpr int kJunctionDeltasTableHeaderRowHeight = 425;
constexpr int kCentred = 4;  // flexAlignCenterCenter

}  // namespace

// The core builds the cell texts and column widths from the form's model, and this function only
// copies them into the grid. The grid's own font is used for measuring, so the widths fit the text
// as it is drawn.
void BuildJunctionDeltasTable(OutputForm& form, const JctDeltaList& deltas, const JunctionDeltaValues& values) {
    platform::ui::Grid& grid = *form.GRD_Summary(kDeltaGrid);
    const JunctionDeltasText table = BuildJunctionDeltasText(form.model(), deltas, values, OUTPUT::GridTextMeasure(grid.font()));
    // Leaves before the tab strip or the grid is touched.
    if (table.Text.Rows() == 0) return;

    const std::string key = "Junction Deltas";
    // A negative index means the tab is absent, so filling the table again does not add a second
    // one.
    if (form.TBS_OutputGeneral.findKey(key) < 0)
        form.TBS_OutputGeneral.Add(-1, key, OutputLanguage::text(5, "Junction Deltas"));
    grid.setTag(key);
    grid.setRows(1);
    grid.setCols(table.Text.Cols());
    grid.setRows(table.Text.Rows());
    for (int row = 0; row < table.Text.Rows(); ++row) {
        grid.setRowHeight(row, row == 0 ? kJunctionDeltasTableHeaderRowHeight : kDataRowHeight);
        for (int col = 0; col < table.Text.Cols(); ++col) grid.setTextMatrix(row, col, table.Text.Cell(row, col));
    }
    for (int col = 0; col < table.Text.Cols(); ++col) grid.setFixedAlignment(col, kCentred);
    // Starts at 1: column 0 keeps the width the grid already has.
    for (int col = 1; col < table.Text.Cols(); ++col) grid.setColWidth(col, table.ColumnWidths[static_cast<size_t>(col)]);
    grid.setCurrentRow(1);
    grid.setCurrentCol(1);
}

}  // namespace SOLVMOD
