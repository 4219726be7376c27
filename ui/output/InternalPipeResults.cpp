// Internal pipe results table of the Output window.
#include "ui/output/InternalPipeResults.h"

#include "document/DocumentRun.h"
#include "files/Model.h"
#include "files/OutputControl.h"
#include "solver/network/NetworkSolveData.h"
#include "solver/run/RunState.h"
#include "ui/output/OutputColumns.h"
#include "ui/output/OutputForm.h"
#include "ui/output/OutputGridLayout.h"
#include "files/FilesState.h"
#include "platform/ui/Layout.h"

#include <algorithm>
#include <cstdlib>

namespace OUTPUT {

namespace {

namespace Layout = SOLVMOD::OutputGridLayout;
// Lower limit for column 0; a wider pipe choice overrides it.
constexpr int kPointColumnWidth = 800;
constexpr int kComboHeaderPad = 225;

}  // namespace

void FillPipeInternalGrid(const Model& model, OutputForm& form) {
    platform::ui::Grid& grid = form.GRD_PipeInternal;
    platform::ui::ComboBox& combo = form.CMB_PipeInternal;
    grid.setTag(OutputForm::GridTagPipeInternal());
    // The grid stays hidden while it is rebuilt, and the visibility found here is put back at the
    // end, so a grid that was hidden stays hidden.
    const bool wasVisible = grid.visible();
    grid.setVisible(false);
    const int chosen = combo.listIndex();
    // The item data may be negative and its size is the pipe number, so -2 picks pipe 2. With
    // nothing chosen in the combo the table is built for pipe 0.
    const int16_t pipe =
        chosen >= 0 ? static_cast<int16_t>(std::abs(combo.itemData(chosen))) : static_cast<int16_t>(0);
    const OutputControlRecord& control = model.Files().OutputControl;
    const bool wrap = control.WrapHeaders == 1;
    const InternalPipeText table = BuildInternalPipeText(DocumentRun().solveParts(), pipe, control.Digits, wrap, GridTextMeasure(grid.font()));

    // Rows are appended below, so those of the pipe shown before must go first or they would stay
    // above the new ones.
    grid.setRows(1);
    grid.setCols(1);
    grid.setTextMatrix(0, 0, "");
    grid.setCols(table.Text.Cols());
    // Row 0 is the heading and is written cell by cell further down. Each data row goes in as one
    // tab-separated line, one cell per column.
    for (int r = 1; r < table.Text.Rows(); ++r) {
        const std::vector<std::string>& cells = table.Text.Cells[static_cast<size_t>(r)];
        std::string line = cells[0];
        for (size_t c = 1; c < cells.size(); ++c) line += "\t" + cells[c];
        grid.AddItem(line);
    }
    grid.setColAlignment(0, Layout::kCentreBottom);
    grid.setFixedAlignment(0, Layout::kCentreBottom);
    grid.setTextMatrix(0, 0, table.Text.Cell(0, 0));
    for (size_t j = 0; j < table.ColumnIds.size(); ++j) {
        // Column 0 holds the point numbers, so the entry at index 0 of the ids belongs to grid
        // column 1. The widths count the point column too, hence j + 1 there but j for the ids.
        const int col = static_cast<int>(j + 1);
        grid.setColAlignment(col, Layout::kRightBottom);
        grid.setFixedAlignment(col, Layout::kCentreTop);
        grid.setColData(col, table.ColumnIds[j]);
        grid.setTextMatrix(0, col, table.Text.Cell(0, col));
        if (table.Columns[j] != nullptr) grid.setColWidth(col, table.ColumnWidths[j + 1]);
    }
    // The pipe choice stands in the column's heading cell: the column is as wide as the choice needs to show its
    // pipe beside its button (a toolkit's list box needs more than the point numbers do).
    grid.setColWidth(0, std::max(kPointColumnWidth, platform::ui::preferredSize(combo).width));
    const int headerHeight = wrap ? kWrappedHeaderRowHeight : kHeaderRowHeight;
    // The heading must also hold the combo box: one 300 high needs 525, which counts only if the
    // normal heading height is less.
    grid.setRowHeight(0, std::max(headerHeight, combo.height() + kComboHeaderPad));
    for (int r = 1; r < grid.rows(); ++r) grid.setRowHeight(r, Layout::kDataRowHeight);
    grid.setVisible(wasVisible);
}

}  // namespace OUTPUT
