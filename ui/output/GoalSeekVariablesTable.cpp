// The goal seek variables table of the Output window's General section.
#include "ui/output/GoalSeekVariablesTable.h"
#include "ui/output/OutputGridLayout.h"

#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"

namespace SOLVMOD {

namespace {

using OutputGridLayout::kDataRowHeight;
using OutputGridLayout::kCentre;

}  // namespace

// Copies the finished goal seek variables table into its grid, either as a rebuild or as a
// refresh. A rebuild also hides the grid and the tab strip, adds the tab if needed and sets
// headings and alignments; a refresh renews the data rows, the first heading and the sizes.
// Without table rows nothing is touched.
void WriteGoalSeekVariablesTable(OutputForm& form, const std::vector<GoalVariableEntry>& variables,
                                 const GoalVariablesSettings& settings) {
    const GoalSeekTableText table = BuildGoalSeekVariablesText(variables, settings);
    if (table.Text.Rows() == 0) return;
    platform::ui::Grid& grid = form.GRD_VQKVariables;
    grid.setRows(table.Text.Rows());
    grid.setCols(table.Text.Cols());
    // Done before the check for an empty table, so a rebuild hides the grid in that case too.
    if (settings.Build) grid.setVisible(false);
    // Headings without any variable: the grid shrinks to the height of one row, is disabled and
    // gets no tab.
    if (table.RowPositions.empty()) {
        grid.setHeight(kDataRowHeight);
        grid.setEnabled(false);
        return;
    }
    // Undoes the disabling that an earlier empty table may have left.
    grid.setEnabled(true);
    if (settings.Build) {
        form.TBS_OutputGeneral.setVisible(false);
        if (form.TBS_OutputGeneral.findKey("VQK Variables") < 0) {
            const int tab = form.TBS_OutputGeneral.Add(-1, "VQK Variables", OutputLanguage::text(2, "VQK Variables"));
            form.TBS_OutputGeneral.setTag(tab, "VQK Variables");
        }
    }
    for (int row = 1; row < table.Text.Rows(); ++row) {
        for (int col = 0; col < table.Text.Cols(); ++col) grid.setTextMatrix(row, col, table.Text.Cell(row, col));
        // RowPositions has no entry for the heading row, hence the shift by one.
        grid.setRowData(row, table.RowPositions[static_cast<size_t>(row - 1)]);
        grid.setRowHeight(row, kDataRowHeight);
    }
    // A rebuild heads the columns; a refresh keeps the headings shown.
    if (settings.Build) {
        for (int col = 1; col < table.Text.Cols(); ++col) grid.setTextMatrix(0, col, table.Text.Cell(0, col));
        for (int col = 0; col < table.Text.Cols(); ++col) {
            grid.setColAlignment(col, table.Alignments[static_cast<size_t>(col)]);
            grid.setFixedAlignment(col, kCentre);
        }
    }
    for (int col = 1; col < table.Text.Cols(); ++col)
        grid.setColWidth(col, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, false)));
    // The first heading is written on a refresh as well, because it can carry the time of the step
    // shown. Its column is therefore measured last, after this text is in place.
    grid.setTextMatrix(0, 0, table.Text.Cell(0, 0));
    grid.setRowHeight(0, settings.StepTimeText.empty() ? 425 : 625);
    grid.setColWidth(0, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, 0, false)));
}

}  // namespace SOLVMOD
