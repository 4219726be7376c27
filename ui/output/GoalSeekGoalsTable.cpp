// The goal seek goals table of the Output window's General section.
#include "ui/output/GoalSeekGoalsTable.h"
#include "ui/output/OutputGridLayout.h"

#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"

namespace SOLVMOD {

namespace {

using OutputGridLayout::kDataRowHeight;
// Copies the finished goals table into its grid in the Output window and gives it a tab. All text,
// alignments and list positions come from BuildGoalSeekGoalsText. A rebuild hides the grid and
// adds the tab if it is absent, while a refresh rewrites the cells and leaves visibility and tabs
// alone.
constexpr int32_t kKeep = 0;
constexpr int kHeaderRowHeight = 425;
constexpr int kHeaderRowHeightWithTime = 625;
constexpr int kGoalSeekGoalsTableCentre = 4;  // flexAlignCenterCenter

}  // namespace

void BuildGoalSeekGoalsTable(OutputForm& form, const std::vector<GoalTableEntry>& goals,
                             const GoalTableSettings& settings) {
    const GoalSeekTableText table = BuildGoalSeekGoalsText(goals, settings);
    // No rows at all, not even headings, means there is no table to show, as when goal seek is not
    // in use. Grid and tabs then stay as they were.
    if (table.Text.Rows() == 0) return;
    platform::ui::Grid& grid = form.GRD_VQKGoals;
    if (settings.Rebuild) grid.setVisible(false);
    // Shrinking to the heading row first drops old data rows before the column count changes.
    grid.setRows(1);
    grid.setCols(table.Text.Cols());
    grid.setRows(table.Text.Rows());
    grid.setTag("VQK Goals");
    if (settings.Rebuild && form.TBS_OutputGeneral.findKey("VQK Goals") < 0) {
        const int tab = form.TBS_OutputGeneral.Add(-1, "VQK Goals", OutputLanguage::text(2, "VQK Goals"));
        form.TBS_OutputGeneral.setTag(tab, "VQK Goals");
    }
    for (int row = 0; row < table.Text.Rows(); ++row) {
        for (int col = 0; col < table.Text.Cols(); ++col) grid.setTextMatrix(row, col, table.Text.Cell(row, col));
        if (row == 0) continue;
        // The position in the goal list, not the grid row: with the second of three goals not
        // applied, grid row 2 carries 3.
        grid.setRowData(row, table.RowPositions[static_cast<size_t>(row - 1)]);
        grid.setRowHeight(row, kDataRowHeight);
    }
    for (int col = 0; col < table.Text.Cols(); ++col) {
        grid.setColAlignment(col, table.Alignments[static_cast<size_t>(col)]);
        grid.setFixedAlignment(col, kGoalSeekGoalsTableCentre);
        grid.setColData(col, kKeep);
    }
    // A saved step puts its time above the first heading, which needs the taller row.
    grid.setRowHeight(0, settings.StepTimeText.empty() ? kHeaderRowHeight : kHeaderRowHeightWithTime);
    // Measured last, because the width is worked out from the grid and its cells must already be
    // written.
    for (int col = 0; col < grid.cols(); ++col)
        grid.setColWidth(col, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, false)));
}

}  // namespace SOLVMOD
