// Pipe output and composition tables.
#include "ui/output/PipeOutputTables.h"
#include "ui/output/OutputGridLayout.h"

#include "files/OutputControl.h"
#include "foundation/Link.h"
#include "foundation/NumberFormat.h"
#include "foundation/controls/CommonControls.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "foundation/TextBasics.h"
#include "ui/output/OutputColumns.h"
#include "units/Units.h"
#include "units/UnitsConversion.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

using OutputGridLayout::kSetThreshold;
using OutputGridLayout::kDataRowHeight;
using OutputGridLayout::kLeftBottom;
using OutputGridLayout::kCentreTop;
using OutputGridLayout::kCentre;
using OutputGridLayout::kCentreBottom;
using OutputGridLayout::kRightBottom;
using OutputGridLayout::kLabelPad;
constexpr int16_t kMassFlow = 4;
constexpr int16_t kMassFraction = 56;
constexpr int16_t kMoleFraction = 57;
constexpr int16_t kPipeName = 114;

// A grid of no more than one row or column has nothing to show: its tab goes again and the grid is hidden.
void keepTabIfFilled(platform::ui::TabStrip& tabs, platform::ui::Grid& grid, const std::string& key) {
    if (grid.rows() > 1 && grid.cols() > 1) return;
    CommonControls::RemoveTabByKey(tabs, key);
    grid.setVisible(false);
}

void buildConstraintAndCostTables(OutputForm& form, const std::vector<int32_t>& order) {
    PipeConstraintAndCostTables* tables = Link<PipeConstraintAndCostTables>::get();
    platform::ui::TabStrip& tabs = form.TBS_OutputPipes;
    if (!tables || !tables->HasPipeConstraintSets()) {
        form.GRD_PipeConstraints.setVisible(false);
    } else {
        tabs.setTag(tabs.Add(-1, "Pipe Constraints", OutputLanguage::text(2, "Pipe Constraints")), "-3");
        tables->FillPipeConstraintTable(form.GRD_PipeConstraints, order);
        keepTabIfFilled(tabs, form.GRD_PipeConstraints, "Pipe Constraints");
    }
    if (!tables) {
        form.GRD_PipeDBSource.setVisible(false);
        return;
    }
    tabs.setTag(tabs.Add(-1, "Database Sources", OutputLanguage::text(2, "Database Sources")), "-5");
    tables->FillPipeCostTable(form.GRD_PipeDBSource, order);
    keepTabIfFilled(tabs, form.GRD_PipeDBSource, "Database Sources");
}

std::vector<std::string> formatColumn(const std::vector<double>& values, int16_t digits) {
    return OUTPUT::FormatOutputColumn(values, digits);
}

std::string capitalised(std::string name) {
    if (!name.empty()) name[0] = TextBasics::upperChar(name[0]);
    return name;
}

}  // namespace

void AddPipeTableRows(platform::ui::Grid& grid, const std::vector<PipeOutputRow>& rows,
                      const std::vector<std::string>& lines, bool multiScenario) {
    int32_t previous = 0;
    for (size_t r = 0; r < rows.size(); ++r) {
        grid.AddItem(rows[r].Label + "\t" + lines[r]);
        const int row = grid.rows() - 1;
        grid.setRowHeight(row, kDataRowHeight);
        grid.setRowData(row, rows[r].CurrentScenarioObjIndex);
        if (!multiScenario) continue;
        if (rows[r].ScenarioColor >= 0) grid.setCellBackColor(row, 1, row, grid.cols() - 1, rows[r].ScenarioColor);
        const bool opens = rows[r].CurrentScenarioObjIndex != previous;
        grid.setIsSubtotal(row, opens);
        grid.setRowOutlineLevel(row, opens ? 0 : 1);
        if (opens) {
            platform::ui::CellBorder line;
            line.top = 1;
            grid.setCellBorder(row, 0, row, grid.cols() - 1, line);
        }
        previous = rows[r].CurrentScenarioObjIndex;
    }
}

namespace {

void buildCompositionTable(OutputForm& form, const std::vector<COutputParam*>& order,
                           const std::vector<PipeOutputRow>& rows, const PipeTableSource& source,
                           const PipeTableSettings& settings) {
    platform::ui::Grid& grid = form.GRD_PipeComposition;
    grid.setVisible(false);
    const auto n = static_cast<int>(settings.Components.size());
    if (n < 2 || rows.empty()) return;
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> columns;
    std::vector<int32_t> ids;
    for (COutputParam* param : order) {
        const int16_t id = param->ID;
        auto componentHeader = [&](int c) {
            return param->HeaderNoUnits() + "\r\n" + capitalised(settings.Components[static_cast<size_t>(c - 1)]) +
                   "\r\n(" + param->Units + ")";
        };
        if (id == kPipeName) {
            headers.push_back(param->HeaderText());
            columns.push_back(source.Texts(id));
            ids.push_back(id);
        } else if (id == kMassFlow) {
            const std::vector<double> total = source.Values(id, param->Units);
            headers.push_back(param->HeaderNoUnits() + "\r\n" + OutputLanguage::text(2, "Total") + "\r\n(" +
                              param->Units + ")");
            columns.push_back(formatColumn(total, settings.Digits));
            ids.push_back(id);
            for (int c = 1; c <= n; ++c) {
                const std::vector<double> fraction = source.ComponentValues(kMassFraction, c);
                std::vector<double> flows(rows.size());
                for (size_t r = 0; r < rows.size(); ++r) {
                    const double t = r < total.size() ? total[r] : -0.9e30;
                    const double f = r < fraction.size() ? fraction[r] : -0.9e30;
                    flows[r] = t > kSetThreshold && f > kSetThreshold ? t * f : (f > kSetThreshold ? t : f);
                }
                headers.push_back(componentHeader(c));
                columns.push_back(formatColumn(flows, settings.Digits));
                ids.push_back(id);
            }
        } else if (id == kMassFraction || id == kMoleFraction) {
            const double factor = Units::GetPercentFactorFromDecimal(param->Units);
            for (int c = 1; c <= n; ++c) {
                std::vector<double> values = source.ComponentValues(id, c);
                for (double& v : values)
                    if (v > kSetThreshold) v *= factor;
                headers.push_back(componentHeader(c));
                columns.push_back(formatColumn(values, settings.Digits));
                ids.push_back(id);
            }
        }
    }
    if (columns.empty()) return;

    std::vector<std::string> lines(rows.size());
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < columns.size(); ++c) {
            std::string cell = r < columns[c].size() ? columns[c][r] : "";
            if (c == 0 && cell.empty()) cell = " ";
            lines[r] += (c == 0 ? "" : "\t") + cell;
        }
    grid.setRows(1);
    grid.setCols(static_cast<int>(columns.size()) + 1);
    AddPipeTableRows(grid, rows, lines, settings.MultiScenario);
    const int tab = form.TBS_OutputPipes.Add(-1, "Composition", "Composition");
    form.TBS_OutputPipes.setTag(tab, "-2");
    grid.setTextMatrix(0, 0, OutputLanguage::text(2, "Pipe"));
    grid.setRowHeight(0, 625);
    grid.setFixedAlignment(0, kCentre);
    for (size_t c = 0; c < columns.size(); ++c) {
        const int col = static_cast<int>(c + 1);
        grid.setTextMatrix(0, col, headers[c]);
        grid.setFixedAlignment(col, kCentreTop);
        grid.setColAlignment(col, ids[c] == kPipeName ? kLeftBottom : kRightBottom);
        grid.setColData(col, ids[c]);
        grid.setColWidth(col, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, false)));
    }
    grid.setColWidth(0, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, 0, false)) + (settings.MultiScenario ? 150 : 0));
}

}  // namespace

void FillPipeOutputTables(OutputForm& form, const std::vector<COutputParam*>& order,
                          const std::vector<PipeOutputRow>& rows, const PipeTableSource& source,
                          const PipeTableSettings& settings) {
    form.ClearOutputFormCtrls(2);
    const std::vector<COutputParam*> columns = PipeTableColumns(order);
    if (!order.empty() && rows.empty()) return;
    platform::ui::Grid& grid = form.GRD_PipeOutput;
    if (!columns.empty()) {
        const PipeOutputTable table =
            BuildPipeOutputTable(order, rows, source, settings, OUTPUT::GridTextMeasure(grid.font()));
        grid.setVisible(false);
        grid.setRows(1);
        grid.setCols(static_cast<int>(columns.size()) + 1);
        grid.setEnabled(true);
        form.TBS_OutputPipes.setVisible(false);
        form.TBS_OutputPipes.setTag(form.TBS_OutputPipes.Add(1, "Pipe Output Table", OutputLanguage::text(2, "Pipes")), "0");
        form.TBS_OutputPipes.setTag(
            form.TBS_OutputPipes.Add(2, "Internal Pipe Results Table (Currently Displayed Only)",
                                     OutputLanguage::text(2, "Internal Pipe Results")),
            "-1");

        std::vector<std::string> lines(rows.size());
        for (size_t r = 0; r < rows.size(); ++r) {
            const std::vector<std::string>& cells = table.Text.Cells[r + 1];
            for (size_t c = 1; c < cells.size(); ++c) lines[r] += (c == 1 ? "" : "\t") + cells[c];
        }
        grid.setTag(OutputForm::GridTagPipe());
        grid.setOutlineBar(settings.MultiScenario);
        AddPipeTableRows(grid, rows, lines, settings.MultiScenario);

        for (size_t j = 0; j < table.Columns.size(); ++j) {
            const COutputParam& param = *table.Columns[j];
            const int col = static_cast<int>(j + 1);
            grid.setTextMatrix(0, col, table.Text.Cell(0, col));
            grid.setColWidth(col, table.ColumnWidths[j + 1]);
            grid.setFixedAlignment(col, kCentreTop);
            grid.setColAlignment(col, param.TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
            grid.setColData(col, param.UnitType >= 0 ? Units::GetUnitIndexInFamily(param.UnitType, param.Units) : -1);
        }
        grid.setTextMatrix(0, 0, table.Text.Cell(0, 0));
        grid.setRowHeight(0, settings.WrapHeaders ? 625 : 425);
        grid.setFixedAlignment(0, kCentre);
        grid.setColAlignment(0, settings.MultiScenario ? kLeftBottom : kCentreBottom);
        grid.setColData(0, 0);
        grid.setColWidth(0, table.ColumnWidths[0] + (settings.MultiScenario ? kLabelPad : 0));
    }
    buildConstraintAndCostTables(form, settings.PipeOrder);
    buildCompositionTable(form, order, rows, source, settings);
}

}  // namespace SOLVMOD
