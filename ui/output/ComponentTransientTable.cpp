// Component extended-time tables of the Output window's General section.
#include "ui/output/ComponentTransientTable.h"
#include "ui/output/OutputGridLayout.h"

#include "files/OutputControl.h"
#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"
#include "units/Units.h"

namespace SOLVMOD {

namespace {

using OutputGridLayout::kDataRowHeight;
using OutputGridLayout::kLeftBottom;
using OutputGridLayout::kCentreTop;
using OutputGridLayout::kCentre;
using OutputGridLayout::kCentreBottom;
using OutputGridLayout::kRightBottom;
using OutputGridLayout::kLabelPad;

}  // namespace

// Writes the per-step history of a kind of component into the summary grid and tab that belong to
// the given member. BuildComponentTransientText decides the columns, text and widths first, and
// the grid is then sized and filled from that table. With Show off nothing is touched, while a
// table without data rows hides the grid and adds no tab. After a fill the grid is still hidden,
// since nothing here shows it again.
void FillComponentTransientTable(OutputForm& form, TransientMember member, std::vector<COutputParam*> columns,
                                 const std::vector<TransientListedRow>& rows, const SavedStepLayout& layout,
                                 ComponentTransientSource& source, const ComponentTransientSettings& settings) {
    if (!settings.Show) return;
    const TransientMemberTab m = TransientMemberTabOf(member);
    platform::ui::Grid& grid = *form.GRD_Summary(m.Grid);
    const ComponentTransientText table = BuildComponentTransientText(member, std::move(columns), rows, layout, source,
                                                                     settings, OUTPUT::GridTextMeasure(grid.font()));
    // Row 0 holds the headings, so a count of one means there is no component to list.
    if (table.Text.Rows() <= 1) {
        grid.setVisible(false);
        return;
    }
    // Looking the key up first keeps a second fill from adding the same tab twice.
    if (form.TBS_OutputGeneral.findKey(m.Key) < 0)
        form.TBS_OutputGeneral.Add(-1, m.Key, OutputLanguage::text(m.CaptionGroup, m.Caption));
    const int cols = static_cast<int>(table.Columns.size()) + 1;
    grid.setVisible(false);
    // Cutting back to the heading row drops the data rows of an earlier fill before the new column
    // count applies.
    grid.setRows(1);
    grid.setCols(cols);
    grid.setTag(OutputForm::GridTagSummary(m.Grid));
    grid.setRowHeight(0, settings.WrapHeaders ? 625 : 425);
    grid.setOutlineBar(true);
    grid.setRows(table.Text.Rows());
    for (int row = 1; row < table.Text.Rows(); ++row) {
        for (int col = 0; col < cols; ++col) grid.setTextMatrix(row, col, table.Text.Cell(row, col));
        // The per-row lists have no entry for the headings, so grid row 5 reads index 4.
        const auto r = static_cast<size_t>(row - 1);
        grid.setRowData(row, table.RowObjects[r]);
        grid.setRowHeight(row, kDataRowHeight);
        // The row that opens a component is at level 0 and its later steps at level 1, which lets
        // them collapse under it.
        grid.setIsSubtotal(row, table.OpensObject[r]);
        grid.setRowOutlineLevel(row, table.OpensObject[r] ? 0 : 1);
        // The line separates one component from the one before, so row 1 needs none.
        if (table.OpensObject[r] && row > 1) {
            platform::ui::CellBorder line;
            line.top = 1;
            grid.setCellBorder(row, 0, row, cols - 1, line);
        }
    }
    grid.setTextMatrix(0, 0, table.Text.Cell(0, 0));
    grid.setColAlignment(0, kCentreBottom);
    grid.setFixedAlignment(0, kCentre);
    for (size_t j = 0; j < table.Columns.size(); ++j) {
        const COutputParam& param = *table.Columns[j];
        const int col = static_cast<int>(j + 1);
        grid.setTextMatrix(0, col, table.Text.Cell(0, col));
        grid.setColAlignment(col, param.TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
        grid.setFixedAlignment(col, kCentreTop);
        // A parameter with a negative UnitType has no unit family to look in, and its column
        // carries -1.
        grid.setColData(col, param.UnitType >= 0 ? Units::GetUnitIndexInFamily(form.model().ModelUnits(), param.UnitType, param.Units) : -1);
        // ColumnWidths[0] belongs to the label column, hence the shift by one.
        grid.setColWidth(col, table.ColumnWidths[j + 1]);
    }
    grid.setColWidth(0, table.ColumnWidths[0] + kLabelPad);
}

}  // namespace SOLVMOD
