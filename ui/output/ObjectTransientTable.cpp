// Extended-time pipe and junction tables of the Output window.
#include "ui/output/ObjectTransientTable.h"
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

// Builds the complete text first, measured in the font of the chosen grid, and then lays it out.
// Pipes and junctions share all steps and differ in grid, tab strip, tab key and grid tag.
void FillObjectTransientTable(OutputForm& form, ObjectTransientKind kind, const std::vector<COutputParam*>& columns,
                              const std::vector<TransientObject>& objects, const SavedStepLayout& layout,
                              const ObjectTransientSource& source, const ObjectTransientSettings& settings) {
    const bool pipes = kind == ObjectTransientKind::Pipes;
    platform::ui::Grid& grid = pipes ? form.GRD_TransientPipeOutput : form.GRD_JunctionTransient;
    const ObjectTransientText table = BuildObjectTransientText(kind, columns, objects, layout, source, settings,
                                                               OUTPUT::GridTextMeasure(grid.font()));
    // A table without even a heading row returns before the grid or tab strip is touched.
    if (table.Text.Rows() == 0) return;

    platform::ui::TabStrip& strip = pipes ? form.TBS_OutputPipes : form.TBS_OutputJunctions;
    const std::string key = pipes ? "Pipe Transient Results" : "Junction Transient Data";
    grid.setRows(1);
    grid.setVisible(false);
    // A heading but no listed objects: the grid is left hidden, disabled and one row high, and no
    // tab is added.
    if (table.RowObjects.empty()) {
        grid.setHeight(kDataRowHeight);
        grid.setEnabled(false);
        return;
    }
    grid.setOutlineBar(true);
    grid.setCols(static_cast<int>(columns.size()) + 1);
    grid.setEnabled(true);
    strip.setVisible(false);
    if (strip.findKey(key) < 0) {
        const int tab = strip.Add(-1, key, OutputLanguage::text(2, "Transient"));
        strip.setTag(tab, "-7");
    }

    grid.setTag(pipes ? OutputForm::GridTagPipeTransient() : OutputForm::GridTagJctTransient());
    for (size_t r = 0; r < table.RowObjects.size(); ++r) {
        const std::vector<std::string>& cells = table.Text.Cells[r + 1];
        std::string line;
        // The line begins with a tab, which leaves column 0 empty; the label is written separately
        // once the row exists.
        for (size_t c = 1; c < cells.size(); ++c) line += "\t" + cells[c];
        grid.AddItem(line);
        const int row = grid.rows() - 1;
        // The first row of a block sits at level 0 and the rest at level 1 below it. With one
        // saved step no row heads a block, so all rows are at level 1.
        grid.setIsSubtotal(row, table.HeadsBlock[r]);
        grid.setRowOutlineLevel(row, table.HeadsBlock[r] ? 0 : 1);
        grid.setTextMatrix(row, 0, cells[0]);
        grid.setRowHeight(row, kDataRowHeight);
        grid.setRowData(row, table.RowObjects[r]);
        // Kept apart from HeadsBlock, because with a single saved step each object still needs its
        // dividing line although no row heads a block.
        if (table.StartsObject[r]) {
            platform::ui::CellBorder line;
            line.top = 1;
            grid.setCellBorder(row, 0, row, grid.cols() - 1, line);
        }
    }

    for (size_t j = 0; j < columns.size(); ++j) {
        const COutputParam& param = *columns[j];
        const int col = static_cast<int>(j + 1);
        grid.setTextMatrix(0, col, table.Text.Cell(0, col));
        grid.setFixedAlignment(col, kCentreTop);
        grid.setColAlignment(col, param.TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
        // Position of the unit within its family, or -1 for a parameter that has no family.
        grid.setColData(col, param.UnitType >= 0 ? Units::GetUnitIndexInFamily(form.model().ModelUnits(), param.UnitType, param.Units) : -1);
        grid.setColWidth(col, table.ColumnWidths[j + 1]);
    }
    grid.setColData(0, 0);
    grid.setTextMatrix(0, 0, table.Text.Cell(0, 0));
    grid.setRowHeight(0, settings.WrapHeaders ? 625 : 425);
    grid.setColAlignment(0, kCentreBottom);
    grid.setFixedAlignment(0, kCentre);
    // The padding is added to the measured label width; the other columns use their measured
    // widths as they are.
    grid.setColWidth(0, table.ColumnWidths[0] + kLabelPad);
    grid.setCurrentRow(0);
    grid.setCurrentCol(0);
}

}  // namespace SOLVMOD
