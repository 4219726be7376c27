// All-junction and per-type junction tables.
#include "ui/output/JunctionOutputTables.h"

#include "platform/Link.h"
#include "foundation/controls/CommonControls.h"
#include "ui/output/OutputGridLayout.h"
#include "solver/results/CompositionText.h"

#include "files/OutputControl.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "foundation/Version.h"
#include "model/junctions/JctType.h"
#include "ui/output/OutputColumns.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace SOLVMOD {

namespace {

using OutputGridLayout::kSetThreshold;
using OutputGridLayout::kDataRowHeight;
using OutputGridLayout::kLeftBottom;
using OutputGridLayout::kCentre;
using OutputGridLayout::kCentreBottom;
using OutputGridLayout::kRightBottom;
using OutputGridLayout::kLabelPad;

// Parameter id of the junction name column. The composition table compares its column ids with it
// to left-align that one column; its other value columns are right-aligned.
constexpr int16_t kJunctionName = 40;

// Several scenarios side by side: a row takes its scenario's colour, and a row of another junction than the
// row above opens that junction's outline group under a thin line.
void markScenarioRow(platform::ui::Grid& grid, int r, const JunctionOutputRow& row, bool multiScenario) {
    // With a single scenario the row gets no colour, outline level or separating line.
    if (!multiScenario) return;
    // A negative colour means the scenario has none. The fill starts at column 1, so the label
    // column keeps its own look.
    if (row.ScenarioColor >= 0) grid.setCellBackColor(r, 1, r, grid.cols() - 1, row.ScenarioColor);
    // Row 0 holds the headings, so row 1 has no data row above it and is compared with 0. The row
    // above must already carry its row data, which is why callers work from top to bottom. With
    // junction indexes 4, 4, 9 in rows 1 to 3, rows 1 and 3 open a group at level 0 and row 2 lies
    // under row 1 at level 1.
    const int32_t previous = r > 1 ? grid.rowData(r - 1) : 0;
    const bool opens = row.JctIndex != previous;
    grid.setIsSubtotal(r, opens);
    grid.setRowOutlineLevel(r, opens ? 0 : 1);
    if (opens) {
        platform::ui::CellBorder line;
        line.top = 1;
        grid.setCellBorder(r, 0, r, grid.cols() - 1, line);
    }
}

// Copies the finished composition text into its grid: data rows first, then headings, alignments
// and widths. The grid is hidden before the text is built, so the early return for an empty table
// also leaves it hidden.
void buildCompositionTable(OutputForm& form, const std::vector<COutputParam*>& order,
                           const std::vector<JunctionOutputRow>& rows, const JunctionTableSource& source,
                           const JunctionTableSettings& settings) {
    platform::ui::Grid& grid = form.GRD_JctComposition;
    grid.setVisible(false);
    const CompositionText table = BuildJunctionCompositionText(order, rows, source, settings);
    if (table.Text.Rows() == 0) return;

    // Cutting the grid to its heading row drops the rows of an earlier build; AddItem then appends
    // one row for each junction.
    grid.setRows(1);
    grid.setCols(table.Text.Cols());
    for (size_t r = 0; r < rows.size(); ++r) {
        // Cells[0] is the heading row, so the cells of rows[r] are at r + 1.
        const std::vector<std::string>& cells = table.Text.Cells[r + 1];
        std::string line = cells[0];
        // AddItem takes a whole row as one string with a tab between cells.
        for (size_t c = 1; c < cells.size(); ++c) line += "\t" + cells[c];
        grid.AddItem(line);
        grid.setRowHeight(grid.rows() - 1, kDataRowHeight);
        grid.setRowData(grid.rows() - 1, rows[r].JctIndex);
        markScenarioRow(grid, grid.rows() - 1, rows[r], settings.MultiScenario);
    }
    grid.setTag(OutputForm::GridTagJctComposition());
    // Tab positions count from 1, so a result below 1 means the key is absent. The check keeps a
    // second build from adding a second Composition tab.
    if (form.TBS_OutputJunctions.findKey("Composition") < 1)
        form.TBS_OutputJunctions.setTag(form.TBS_OutputJunctions.Add(-1, "Composition", "Composition"), "-2");
    grid.setTextMatrix(0, 0, table.Text.Cell(0, 0));
    grid.setRowHeight(0, 625);
    grid.setFixedAlignment(0, kCentre);
    for (size_t c = 0; c < table.ColumnIds.size(); ++c) {
        // ColumnIds has no entry for the label column, so entry c describes grid column c + 1.
        const int col = static_cast<int>(c + 1);
        grid.setTextMatrix(0, col, table.Text.Cell(0, col));
        grid.setFixedAlignment(col, kCentre);
        grid.setColAlignment(col, table.ColumnIds[c] == kJunctionName ? kLeftBottom : kRightBottom);
        // The column data is the parameter id, so the species columns of one concentration share
        // the same value.
        grid.setColData(col, table.ColumnIds[c]);
        grid.setColWidth(col, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, false)));
    }
    grid.setColAlignment(0, settings.MultiScenario ? kLeftBottom : kCentreBottom);
    grid.setColWidth(0, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, 0, false)) + (settings.MultiScenario ? 150 : 0));
}

}  // namespace

namespace {

// A grid of no more than one row or column has nothing to show: its tab goes and the grid is hidden.
void keepTabIfFilled(platform::ui::TabStrip& tabs, platform::ui::Grid& grid, const std::string& key) {
    if (grid.rows() > 1 && grid.cols() > 1) return;
    // The tab was added before the table was filled, when its size was not yet known, so it has to
    // be taken away again here.
    CommonControls::RemoveTabByKey(tabs, key);
    grid.setVisible(false);
}

// Fills the tables that come from the registered subsystem and then drops the tabs of those that
// turned out empty. It adds no tabs itself: addJunctionTabs has done that from the same list of
// sets.
void buildConstraintAndCostTables(OutputForm& form, const NetworkRun& run, const std::vector<int32_t>& order) {
    JunctionConstraintAndCostTables* tables = Link<JunctionConstraintAndCostTables>::get();
    platform::ui::TabStrip& tabs = form.TBS_OutputJunctions;
    for (const JunctionConstraintTab& tab : kJunctionConstraintTabs) {
        platform::ui::Grid* grid = form.GRD_JctConstraints(tab.Set);
        if (!grid) continue;
        // A set the model does not have is hidden without a tab removal, since addJunctionTabs
        // asked the same question and gave it no tab.
        if (tables && tables->HasJunctionConstraintSets(form.model(), tab.Set)) {
            tables->FillJunctionConstraintTable(*grid, run, tab.Set, order);
            keepTabIfFilled(tabs, *grid, tab.Key);
        } else {
            grid->setVisible(false);
        }
    }
    // The link is null when no subsystem is registered. The loop above has then hidden the
    // constraint grids, and the cost grid must be hidden here because nothing will fill it.
    if (!tables) {
        form.GRD_JunctionDBSource.setVisible(false);
        return;
    }
    tables->FillJunctionCostTable(form.model(), form.GRD_JunctionDBSource, order);
    keepTabIfFilled(tabs, form.GRD_JunctionDBSource, "Database Sources");
}

// Collects the constraint sets the model has, in the order of kJunctionConstraintTabs, and lets
// JunctionOutputTabs decide the list of tabs. Add returns the position of the new tab, which is
// needed to set its tag.
void addJunctionTabs(OutputForm& form, const std::vector<COutputParam*>& order,
                     const std::vector<JunctionOutputRow>& rows, const JunctionTableSettings& settings) {
    const JunctionConstraintAndCostTables* tables = Link<JunctionConstraintAndCostTables>::get();
    std::vector<int16_t> sets;
    if (tables)
        for (const JunctionConstraintTab& tab : kJunctionConstraintTabs)
            if (tables->HasJunctionConstraintSets(form.model(), tab.Set)) sets.push_back(tab.Set);
    platform::ui::TabStrip& strip = form.TBS_OutputJunctions;
    for (const JunctionOutputTab& tab : JunctionOutputTabs(order, rows, settings, tables != nullptr, sets))
        strip.setTag(strip.Add(-1, tab.Key, tab.Caption), tab.Tag);
}

// Fills the all-junction grid and the grid of each type that occurs in rows. The all-junction grid
// must be finished first, because the last loop copies headings, widths, column data and heading
// height from it.
void buildMainTables(OutputForm& form, const std::vector<COutputParam*>& order,
                     const std::vector<COutputParam*>& columns, const std::vector<JunctionOutputRow>& rows,
                     const JunctionTableSource& source, const JunctionTableSettings& settings) {
    platform::ui::Grid& all = *form.GRD_JunctionOutput(0);
    const int cols = static_cast<int>(columns.size()) + 1;
    // Without a rebuild the grid keeps its headings.
    std::vector<std::string> kept;
    // The old headings are read before the grid gets its new row source. There is one entry per
    // column: for a grid with columns 0 to 3 and a new count of 6, kept holds three headings and
    // two empty strings.
    if (!settings.Rebuild)
        for (int col = 1; col < cols; ++col) kept.push_back(col < all.cols() ? all.textMatrix(0, col) : std::string());
    const OUTPUT::GridTextMeasure measure(all.font());
    // The headings and widths come from the table's texts, made once and dropped; the grids keep the rows as the
    // run's numbers (each type's grid the rows of its type of the same table) and make the texts of the rows they
    // show.
    const JunctionOutputTable table = BuildJunctionOutputTable(order, rows, source, settings, measure, kept);
    const SharedTableRows shown = BuildJunctionOutputRows(order, rows, source, settings, measure);

    if (settings.Rebuild) all.setVisible(false);
    // The row source gives the grid its rows; the loop further down sets heights and row data on
    // them without adding any.
    all.setRowSource(std::make_shared<OUTPUT::OutputGridRows>(shown));
    all.setTag(OutputForm::GridTagJct());
    std::set<int16_t> typesUsed;
    // Each type's grid is cut back to its heading row, including those of types that no longer
    // occur, so no rows of an earlier run stay behind. Types without a grid return null and are
    // passed over.
    for (int16_t t = 1; t <= kMaxJctTypeCode; ++t)
        if (platform::ui::Grid* grid = form.GRD_JunctionOutput(t)) {
            grid->setRows(1);
            grid->setCols(cols);
        }
    for (size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r) + 1;
        all.setRowHeight(row, kDataRowHeight);
        all.setRowData(row, rows[r].JctIndex);
        markScenarioRow(all, row, rows[r], settings.MultiScenario);
        // Type 0 has to be excluded because grid 0 is the all-junction grid. The set keeps each
        // type once however many rows it has.
        if (rows[r].JctType != 0 && form.GRD_JunctionOutput(rows[r].JctType)) typesUsed.insert(rows[r].JctType);
    }
    // Each type's grid shows the core's table of that type: its rows in the all-junction table's order.
    for (int16_t t : typesUsed) {
        platform::ui::Grid& grid = *form.GRD_JunctionOutput(t);
        const SharedTableRows typeRows = BuildJunctionTypeRows(shown, rows, t, settings);
        grid.setRowSource(std::make_shared<OUTPUT::OutputGridRows>(typeRows));
        int next = 1;
        for (const JunctionOutputRow& row : rows) {
            // Walks the rows in the same order as the type's row source, with next counting only
            // matches. For types 7, 1, 27, 7 and t = 7, the first and fourth rows become grid rows
            // 1 and 2. The bound stops the loop from writing past the rows the source supplied.
            if (row.JctType != t || next >= grid.rows()) continue;
            grid.setRowHeight(next, kDataRowHeight);
            grid.setRowData(next, row.JctIndex);
            markScenarioRow(grid, next, row, settings.MultiScenario);
            ++next;
        }
    }

    for (size_t j = 0; j < columns.size(); ++j) {
        const COutputParam& param = *columns[j];
        const int col = static_cast<int>(j + 1);
        all.setTextMatrix(0, col, table.Text.Cell(0, col));
        all.setColWidth(col, table.ColumnWidths[j + 1]);
        all.setColAlignment(col, param.TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
        all.setFixedAlignment(col, kCentre);
        // The column data is the position of the column's unit within its family, or -1 for a
        // parameter without a unit family.
        all.setColData(col, param.UnitType >= 0 ? Units::GetUnitIndexInFamily(form.model().ModelUnits(), param.UnitType, param.Units) : -1);
    }
    all.setTextMatrix(0, 0, table.Text.Cell(0, 0));
    all.setRowHeight(0, settings.WrapHeaders ? 625 : 425);
    all.setColAlignment(0, settings.MultiScenario ? kLeftBottom : kCentreBottom);
    all.setColData(0, 0);
    all.setOutlineBar(settings.MultiScenario);
    all.setColWidth(0, table.ColumnWidths[0] + (settings.MultiScenario ? kLabelPad : 0));

    for (int16_t t : typesUsed) {
        platform::ui::Grid& grid = *form.GRD_JunctionOutput(t);
        grid.setTag(OutputForm::GridTagJctAll(t));
        // Starts at column 1 because the label heading differs: a type's table shows the type name
        // where the all-junction table shows "Jct".
        for (int col = 1; col < cols; ++col) {
            grid.setTextMatrix(0, col, all.textMatrix(0, col));
            grid.setColWidth(col, all.colWidth(col));
            grid.setColAlignment(col, columns[static_cast<size_t>(col - 1)]->TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
            grid.setFixedAlignment(col, kCentre);
            grid.setColData(col, all.colData(col));
        }
        grid.setRowHeight(0, all.rowHeight(0));
    }
}

}  // namespace

// The steps depend on their order: tabs are added, the main tables filled, then tabs of empty
// constraint and cost tables removed, and last the composition tab added if it is missing. With no
// rows the grids and tabs stay as they are.
void BuildJunctionOutputTables(OutputForm& form, const NetworkRun& run, const std::vector<COutputParam*>& order,
                               const std::vector<JunctionOutputRow>& rows, const JunctionTableSource& source,
                               const JunctionTableSettings& settings) {
    const std::vector<COutputParam*> columns = JunctionTableColumns(order);
    if (rows.empty()) return;
    // An order made up of concentrations alone has no main columns. The main tables and their tabs
    // are then skipped, but the constraint, cost and composition tables are still built.
    if (!columns.empty()) {
        if (settings.Rebuild) {
            // Clearing must come before adding, since addJunctionTabs does not look for tabs that
            // already exist.
            form.ClearOutputTables(3);
            addJunctionTabs(form, order, rows, settings);
        }
        buildMainTables(form, order, columns, rows, source, settings);
    }
    // These tables follow settings.JctOrder, not the order of rows.
    buildConstraintAndCostTables(form, run, settings.JctOrder);
    buildCompositionTable(form, order, rows, source, settings);
}

}  // namespace SOLVMOD
