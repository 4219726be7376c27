// Output grid columns and units combo boxes.
#include "ui/output/OutputColumns.h"

#include <algorithm>
#include <cmath>

#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/TextBasics.h"
#include "foundation/controls/CommonControls.h"
#include "platform/ui/Grid.h"
#include "platform/ui/ListControls.h"
#include "platform/ui/Screen.h"
#include "units/Units.h"
#include "units/controls/UnitLists.h"

namespace OUTPUT {

namespace {

const std::string kCrLf = "\r\n";

float measured(const std::string& text, const platform::ui::Font& font, float pad) {
    const double width = platform::ui::screen().textWidth(TextBasics::trimmed(text), font) + double{pad};
    return static_cast<float>(std::max(0.0, std::nearbyint(width)));
}

float cellWidth(const std::string& cellText, const platform::ui::Font& font, float pad) {
    const std::string text = TextBasics::trimmed(cellText);
    const size_t breakAt = text.find(kCrLf);
    if (breakAt == std::string::npos) return measured(text, font, pad);
    float widest = measured(text.substr(0, breakAt), font, pad);
    std::string rest = text.substr(breakAt + kCrLf.size());
    for (size_t from = 0;;) {
        const size_t next = rest.find(kCrLf, from);
        widest = std::max(widest, measured(rest.substr(from, next == std::string::npos ? next : next - from), font, pad));
        if (next == std::string::npos) break;
        from = next + kCrLf.size();
    }
    return widest;
}

void fillUnitsCombo(const OutputParamCatalogue& table, platform::ui::ComboBox& combo, int16_t id,
                    const std::string& units) {
    combo.Clear();
    const COutputParam* p = table.param(id);
    if (p == nullptr || p->UnitType < 0 || p->UnitType >= Units::NumberOfUnitFamilies) return;
    Units::FillUnitsList(combo, p->UnitType);
    if (CommonStrings::IsStringDefined(units)) CommonControls::SelectComboItemByText(combo, units, false, false, false);
}

}  // namespace

float GetHeaderColumnWidth(const platform::ui::Grid& grid, int column, bool headerOnly) {
    if (column < 0 || column >= grid.cols() || grid.rows() < 1) return 0.0f;
    const platform::ui::Font& font = grid.font();
    const float pad = 2.0f * static_cast<float>(platform::ui::screen().textWidth("A", font));
    float width = cellWidth(grid.textMatrix(0, column), font, pad);
    if (headerOnly) return width;
    for (int row = 1; row < grid.rows(); ++row) width = std::max(width, cellWidth(grid.textMatrix(row, column), font, pad));
    return width;
}

std::vector<std::string> FormatOutputColumn(const std::vector<double>& values, int16_t digits) {
    constexpr double kSetThreshold = -0.15e30;
    double largest = 0.0, smallest = 1e30;
    for (double v : values)
        if (v > kSetThreshold) {
            largest = std::max(largest, std::abs(v));
            if (v != 0.0) smallest = std::min(smallest, std::abs(v));
        }
    std::vector<std::string> cells;
    cells.reserve(values.size());
    for (double v : values)
        cells.push_back(v > kSetThreshold ? CommonNumbers::FormatNumberSignificant(v, largest, smallest, digits)
                                          : COMMON::GetOutputCellText(v));
    return cells;
}

void SetOutputGridHeaders(platform::ui::Grid& grid, const std::vector<const COutputParam*>& columns) {
    if (grid.rows() < 1) return;
    const bool wrap = OutputControl.WrapHeaders == 1;
    grid.setRowHeight(0, wrap ? kWrappedHeaderRowHeight : kHeaderRowHeight);
    for (int row = 1; row < grid.rows(); ++row) grid.setRowHeight(row, kDataRowHeight);
    for (size_t k = 0; k < columns.size(); ++k) {
        const int column = static_cast<int>(k) + 1;
        const COutputParam* p = columns[k];
        if (p == nullptr || column >= grid.cols()) continue;
        if (!wrap) {
            grid.setTextMatrix(0, column, p->HeaderText());
            grid.setColWidth(column, static_cast<int>(GetHeaderColumnWidth(grid, column, false)));
            continue;
        }
        grid.setTextMatrix(0, column, "");
        const float dataWidth = GetHeaderColumnWidth(grid, column, false);
        grid.setTextMatrix(0, column, p->HeaderNoUnits());
        const float nameWidth = GetHeaderColumnWidth(grid, column, true);
        grid.setTextMatrix(0, column, dataWidth < nameWidth ? p->HeaderText3Lines() : p->HeaderText2LineFeeds());
        grid.setColWidth(column, static_cast<int>(std::max(dataWidth, GetHeaderColumnWidth(grid, column, true))));
    }
}

void FillPipeUnitsCombo(platform::ui::ComboBox& combo, int16_t id, const std::string& units) {
    fillUnitsCombo(PipeOutputParams, combo, id, units);
}
void FillJunctionUnitsCombo(platform::ui::ComboBox& combo, int16_t id, const std::string& units) {
    fillUnitsCombo(JctOutputParams, combo, id, units);
}
void FillPipeTransientUnitsCombo(platform::ui::ComboBox& combo, int16_t id, const std::string& units) {
    fillUnitsCombo(PipeTransientOutputParams, combo, id, units);
}
void FillJunctionTransientUnitsCombo(platform::ui::ComboBox& combo, int16_t id, const std::string& units) {
    fillUnitsCombo(JctTransientOutputParams, combo, id, units);
}

}  // namespace OUTPUT
