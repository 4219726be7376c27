// Component summary tables of the Output window's General section.
#include "ui/output/ComponentSummaryTable.h"
#include "ui/output/OutputGridLayout.h"

#include "files/OutputControl.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"
#include "units/Units.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

using OutputGridLayout::kDataRowHeight;
using OutputGridLayout::kLeftBottom;
using OutputGridLayout::kCentreTop;
using OutputGridLayout::kCentre;
using OutputGridLayout::kCentreBottom;
using OutputGridLayout::kRightBottom;
using OutputGridLayout::kLabelPad;

struct SummaryInfo {
    int grid;
    int transientGrid;
    const char* key;
    const char* transientKey;
    int16_t group;
};

SummaryInfo info(SummaryMember member) {
    switch (member) {
    case SummaryMember::CompressorFan: return {1, 2, "Compressor/Fan Summary", "Compressor/Fan Transient", 10};
    case SummaryMember::Valve: return {3, 4, "Valve Summary", "Valve Transient", 15};
    case SummaryMember::HeatExchanger: return {5, 6, "Heat Exchanger Summary", "Heat Exchanger Transient", 4};
    case SummaryMember::Tank: return {7, 8, "Tank Summary", "Tank Transient", 20};
    }
    return {1, 2, "", "", 0};
}

void removeTab(OutputForm& form, const char* key) {
    const int tab = form.TBS_OutputGeneral.findKey(key);
    if (tab >= 1) form.TBS_OutputGeneral.Remove(tab);
}

}  // namespace

void RemoveTransientCompanion(OutputForm& form, SummaryMember member) {
    const SummaryInfo m = info(member);
    removeTab(form, m.transientKey);
    form.GRD_Summary(m.transientGrid)->setVisible(false);
}

void FillComponentSummary(OutputForm& form, SummaryMember member, const std::vector<COutputParam*>& columns,
                          const std::vector<SummaryRow>& rows, const SummarySource& source,
                          const SummarySettings& settings) {
    if (!settings.Show) return;
    const SummaryInfo m = info(member);
    platform::ui::Grid& grid = *form.GRD_Summary(m.grid);
    if (columns.empty()) {
        if (member == SummaryMember::Valve) {
            grid.setVisible(false);
            form.GRD_Summary(m.transientGrid)->setVisible(false);
        }
        return;
    }
    for (size_t k = 0; k < columns.size(); ++k) columns[k]->GridColumn = static_cast<int16_t>(k + 1);
    if (rows.empty()) {
        grid.setVisible(false);
        form.GRD_Summary(m.transientGrid)->setVisible(false);
        return;
    }

    // A later build of the same output writes over the rows shown.
    OutputTextTable shown;
    if (!settings.First)
        for (int r = 0; r < grid.rows(); ++r) {
            shown.Cells.emplace_back();
            for (int col = 0; col < grid.cols(); ++col) shown.Cells.back().push_back(grid.textMatrix(r, col));
        }
    const ComponentSummaryTable table = BuildComponentSummaryTable(member, columns, rows, source, settings,
                                                                   OUTPUT::GridTextMeasure(grid.font()), shown);

    const int cols = static_cast<int>(columns.size()) + 1;
    if (settings.First) {
        if (form.TBS_OutputGeneral.findKey(m.key) < 0)
            form.TBS_OutputGeneral.Add(-1, m.key, OutputLanguage::text(m.group, m.key));
        grid.setRows(1);
        grid.setTag(OutputForm::GridTagSummary(m.grid));
        grid.setOutlineBar(settings.MultiScenario);
        grid.setCols(cols);
        grid.setRowHeight(0, settings.WrapHeaders ? 625 : 425);
    }
    int32_t previous = 0;
    for (size_t j = 0; j < rows.size(); ++j) {
        const std::vector<std::string>& cells = table.Text.Cells[j + 1];
        std::string line = cells[0];
        for (size_t c = 1; c < cells.size(); ++c) line += "\t" + cells[c];
        const int row = static_cast<int>(j + 1);
        if (settings.First || grid.rows() <= row) grid.AddItem(line);
        else grid.setClip(row, 0, line);
        grid.setRowHeight(row, kDataRowHeight);
        grid.setRowData(row, rows[j].CurrentScenarioObjIndex);
        if (settings.MultiScenario) {
            if (rows[j].ScenarioColor >= 0) grid.setCellBackColor(row, 1, row, cols - 1, rows[j].ScenarioColor);
            const bool opensGroup = rows[j].CurrentScenarioObjIndex != previous;
            grid.setIsSubtotal(row, opensGroup);
            grid.setRowOutlineLevel(row, opensGroup ? 0 : 1);
            if (opensGroup) {
                platform::ui::CellBorder line1;
                line1.top = 1;
                grid.setCellBorder(row, 0, row, cols - 1, line1);
            }
            previous = rows[j].CurrentScenarioObjIndex;
        }
    }
    if (grid.rows() <= 1) {
        grid.setVisible(false);
        removeTab(form, m.key);
        return;
    }

    grid.setTextMatrix(0, 0, table.Text.Cell(0, 0));
    grid.setFixedAlignment(0, kCentre);
    for (size_t k = 0; k < columns.size(); ++k) {
        const COutputParam& param = *columns[k];
        const int col = static_cast<int>(k + 1);
        grid.setTextMatrix(0, col, table.Text.Cell(0, col));
        grid.setColWidth(col, table.ColumnWidths[k + 1]);
        grid.setColAlignment(col, param.TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
        grid.setFixedAlignment(col, kCentreTop);
        grid.setColData(col, param.UnitType >= 0 ? Units::GetUnitIndexInFamily(form.model().ModelUnits(), param.UnitType, param.Units) : -1);
    }
    if (settings.First) grid.setColAlignment(0, settings.MultiScenario ? kLeftBottom : kCentreBottom);
    grid.setColWidth(0, table.ColumnWidths[0] + (settings.MultiScenario ? kLabelPad : 0));
}

}  // namespace SOLVMOD
