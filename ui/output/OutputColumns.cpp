// Output grid columns and units combo boxes.
#include "ui/output/OutputColumns.h"

#include <algorithm>
#include <cmath>

#include "files/Model.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Screen.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"
#include "files/FilesState.h"

namespace OUTPUT {

// RowPart is asked for the single column, and the text is then read at that column's own index. A
// result too short to reach it gives an empty text instead of reading past the end.
std::string OutputGridRows::cellText(int row, int col) const {
    std::vector<std::string> cells;
    rows_->RowPart(row, col, col, cells);
    return static_cast<std::size_t>(col) < cells.size() ? cells[static_cast<std::size_t>(col)] : std::string();
}

namespace {

void fillUnitsCombo(const Model& model, const OutputParamCatalogue& table, platform::ui::ComboBox& combo,
                    int16_t id, const std::string& units) {
    // Emptying the list alone would leave the previous parameter's unit in the edit part of the box.
    combo.Clear();
    combo.setText("");
    const COutputParam* p = table.param(id);
    // A missing parameter or a unit family outside the valid range leaves the box empty, as it was
    // cleared just before.
    if (p == nullptr || p->UnitType < 0 || p->UnitType >= Units::NumberOfUnitFamilies) return;
    Units::FillUnitsList(model.ModelUnits(), combo, p->UnitType);
    // Comes after the filling, which has already selected the preferred unit. A unit that is not
    // in the list leaves that selection standing.
    if (CommonStrings::IsStringDefined(units)) CommonControls::SelectComboItemByText(combo, units, false, false, false);
}

}  // namespace

int GridTextMeasure::TextWidth(const std::string& text) const { return platform::ui::screen().textWidth(text, font_); }

float GetHeaderColumnWidth(const platform::ui::Grid& grid, int column, bool headerOnly) {
    if (column < 0 || column >= grid.cols() || grid.rows() < 1) return 0.0f;
    const GridTextMeasure measure(grid.font());
    float width = SOLVMOD::MeasuredCellWidth(grid.textMatrix(0, column), measure);
    if (headerOnly) return width;
    // Starts below the heading, which is already measured, and keeps the widest cell found.
    for (int row = 1; row < grid.rows(); ++row)
        width = std::max(width, SOLVMOD::MeasuredCellWidth(grid.textMatrix(row, column), measure));
    return width;
}

void SetOutputGridHeaders(const Model& model, platform::ui::Grid& grid, const std::vector<const COutputParam*>& columns) {
    if (grid.rows() < 1) return;
    const bool wrap = model.Files().OutputControl.WrapHeaders == 1;
    grid.setRowHeight(0, wrap ? kWrappedHeaderRowHeight : kHeaderRowHeight);
    for (int row = 1; row < grid.rows(); ++row) grid.setRowHeight(row, kDataRowHeight);
    for (size_t k = 0; k < columns.size(); ++k) {
        const int column = static_cast<int>(k) + 1;
        const COutputParam* p = columns[k];
        // A null entry leaves its column untouched but still uses up its position, so the later
        // parameters stay under their own headings.
        if (p == nullptr || column >= grid.cols()) continue;
        if (!wrap) {
            grid.setTextMatrix(0, column, p->HeaderText());
            grid.setColWidth(column, static_cast<int>(GetHeaderColumnWidth(grid, column, false)));
            continue;
        }
        // The heading is blanked so that the next measurement reflects the data cells alone.
        grid.setTextMatrix(0, column, "");
        const float dataWidth = GetHeaderColumnWidth(grid, column, false);
        grid.setTextMatrix(0, column, p->HeaderNoUnits());
        const float nameWidth = GetHeaderColumnWidth(grid, column, true);
        // At 100 twips a character with a pad of 200, the data "1" needs 300 and the name "Vol.
        // Flow In" 1400, so the name is broken. Data of 15 characters needs 1700 against 1100 for
        // "Mach # In", so that name stays whole.
        grid.setTextMatrix(0, column, dataWidth < nameWidth ? p->HeaderText3Lines() : p->HeaderText2LineFeeds());
        // The heading is measured again because its final text differs from the name measured
        // above.
        grid.setColWidth(column, static_cast<int>(std::max(dataWidth, GetHeaderColumnWidth(grid, column, true))));
    }
}

// The four fillers differ only in the parameter table they look the id up in; the same id can mean
// another parameter, with another unit family, in each.
void FillPipeUnitsCombo(const Model& model, platform::ui::ComboBox& combo, int16_t id, const std::string& units) {
    fillUnitsCombo(model, model.Files().PipeOutputParams, combo, id, units);
}
void FillJunctionUnitsCombo(const Model& model, platform::ui::ComboBox& combo, int16_t id, const std::string& units) {
    fillUnitsCombo(model, model.Files().JctOutputParams, combo, id, units);
}
void FillPipeTransientUnitsCombo(const Model& model, platform::ui::ComboBox& combo, int16_t id,
                                 const std::string& units) {
    fillUnitsCombo(model, model.Files().PipeTransientOutputParams, combo, id, units);
}
void FillJunctionTransientUnitsCombo(const Model& model, platform::ui::ComboBox& combo, int16_t id,
                                     const std::string& units) {
    fillUnitsCombo(model, model.Files().JctTransientOutputParams, combo, id, units);
}

}  // namespace OUTPUT
