// Pipe heat transfer table.
#include "ui/output/PipeHeatTransferTable.h"

#include "files/Model.h"
#include "files/OutputControl.h"
#include "model/pipes/Preferences.h"
#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"
#include "ui/output/OutputGridLayout.h"
#include "units/Units.h"
#include "files/FilesState.h"

#include <memory>

namespace SOLVMOD {

using namespace OutputGridLayout;

void WritePipeHeatTransferTable(const Model& model, OutputForm& form, const std::vector<COutputParam*>& order,
                                const std::vector<PipeHeatTransferRow>& pipes, bool addTab, int16_t digits) {
    // Rows and columns are addressed from 1 for data: row 0 holds the headings and column 0 the
    // pipe labels.
    platform::ui::Grid& grid = form.GRD_PipeHeatTransfer;
    const bool wrap = model.Files().OutputControl.WrapHeaders == 1;
    const std::string& closedMarker = model.WorkspacePrefs().ClosedSymbolPipes;
    const OUTPUT::GridTextMeasure measure(grid.font());
    // The headings and widths come from the table's texts, made once and dropped; the grid keeps the rows as the
    // run's numbers and makes the texts of the rows it shows.
    const PipeHeatTransferText table = BuildPipeHeatTransferText(order, pipes, closedMarker, digits, wrap, measure);
    // Leaves before the first change to the grid, so visibility, rows and height all stay
    // untouched.
    if (table.Columns.empty()) return;

    // The grid is hidden from here on, and nothing below makes it visible again.
    grid.setVisible(false);
    grid.setRows(1);
    // Only the heading row is left, at the height of one data row. Returning here also means that
    // no tab is added, even with addTab set.
    if (table.RowPipes.empty()) {
        grid.setHeight(kDataRowHeight);
        grid.setEnabled(false);
        return;
    }
    // Takes the same arguments as the text above, so that the rows agree with its headings and
    // widths.
    const SharedTableRows shown = BuildPipeHeatTransferRows(order, pipes, closedMarker, digits, wrap, measure);
    if (!shown) return;
    grid.setRowSource(std::make_shared<OUTPUT::OutputGridRows>(shown));
    grid.setEnabled(true);
    if (addTab) {
        const int tab = form.TBS_OutputPipes.Add(-1, "Pipe Heat Transfer Table", OutputLanguage::text(2, "Heat Transfer"));
        form.TBS_OutputPipes.setTag(tab, "-6");
    }
    grid.setTag(OutputForm::GridTagPipeHeatTransfer());
    // Pipe r goes to grid row r + 1. The second bound keeps the loop inside the grid should it
    // hold fewer rows than RowPipes has entries.
    for (size_t r = 0; r < table.RowPipes.size() && static_cast<int>(r) + 1 < grid.rows(); ++r) {
        const int row = static_cast<int>(r) + 1;
        grid.setRowData(row, table.RowPipes[r]);
        grid.setRowHeight(row, kDataRowHeight);
    }
    grid.setRowHeight(0, wrap ? OUTPUT::kWrappedHeaderRowHeight : OUTPUT::kHeaderRowHeight);
    // Chosen column j lands in grid column j + 1, and ColumnWidths is indexed the same way, with
    // the label column's width at 0.
    for (size_t j = 0; j < table.Columns.size(); ++j) {
        const COutputParam& param = *table.Columns[j];
        const int col = static_cast<int>(j + 1);
        grid.setTextMatrix(0, col, table.Text.Cell(0, col));
        grid.setColWidth(col, table.ColumnWidths[j + 1]);
        grid.setFixedAlignment(col, kCentreTop);
        grid.setColAlignment(col, param.TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
        // The column data keeps the unit's index within its family, or -1 for a column with a
        // negative UnitType, such as a name.
        grid.setColData(col, param.UnitType >= 0 ? Units::GetUnitIndexInFamily(model.ModelUnits(), param.UnitType, param.Units) : -1);
    }
    grid.setTextMatrix(0, 0, table.Text.Cell(0, 0));
    grid.setFixedAlignment(0, kCentre);
    grid.setColAlignment(0, kCentreBottom);
    grid.setColData(0, 0);
    grid.setColWidth(0, table.ColumnWidths[0]);
}

}  // namespace SOLVMOD
