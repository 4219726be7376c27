// Component extended-time tables of the Output window's General section.
#include "ui/output/ComponentTransientTable.h"
#include "ui/output/OutputGridLayout.h"

#include "files/OutputControl.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"
#include "ui/output/OutputColumns.h"
#include "units/Units.h"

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

struct MemberInfo {
    int grid;
    const char* key;
    const char* caption;
    int16_t captionGroup;
    const char* headerWord;
};

MemberInfo info(TransientMember member) {
    switch (member) {
    case TransientMember::Valve: return {4, "Valve Transient", "Valve Transient", 15, "Valve"};
    case TransientMember::CompressorFan:
        return {2, "Compressor/Fan Transient", "Compressor/Fan Transient", 10, "Pump"};
    case TransientMember::HeatExchanger:
        return {6, "Heat Exchanger Transient", "Heat Exchanger Transient", 4, "Heat Exchanger"};
    case TransientMember::Tank: return {8, "Tank Transient", "Reservoir Transient", 20, "Reservoir"};
    }
    return {4, "", "", 0, ""};
}

bool closedAtStep(TransientMember member, int16_t special, int32_t objectIndex) {
    if (member != TransientMember::Valve) return special == 1 || special == 2;
    // A three-way valve's paths close one by one: 3 closes the first, 4 the second.
    return special == 1 || (special == 3 && objectIndex > 0) || (special == 4 && objectIndex < 0);
}

// Keeps each listed junction's live status through the build.
class StatusKeeper {
public:
    StatusKeeper(ComponentTransientSource& source, const std::vector<TransientListedRow>& rows) : source_(source) {
        for (const TransientListedRow& row : rows) saved_.emplace_back(row.JunctionIndex, source.SolutionStatus(row.JunctionIndex));
    }
    ~StatusKeeper() {
        for (const auto& [jct, status] : saved_) source_.SetSolutionStatus(jct, status);
    }
    StatusKeeper(const StatusKeeper&) = delete;
    StatusKeeper& operator=(const StatusKeeper&) = delete;

private:
    ComponentTransientSource& source_;
    std::vector<std::pair<int16_t, int16_t>> saved_;
};

}  // namespace

int32_t SavedStepLayout::stepCount() const {
    return std::max(TotalSteps, 0) / std::max(Frequency, 1) + 1;
}

std::vector<int32_t> SavedStepLayout::steps() const {
    std::vector<int32_t> list;
    for (int32_t s = 0; s <= std::max(TotalSteps, 0); s += std::max(Frequency, 1)) list.push_back(s);
    return list;
}

int32_t SavedStepLayout::dataRow(int32_t listedRow, int32_t step) const {
    return (listedRow - 1) * stepCount() + step / std::max(Frequency, 1) + 1;
}

void FillComponentTransientTable(OutputForm& form, TransientMember member, std::vector<COutputParam*> columns,
                                 const std::vector<TransientListedRow>& rows, const SavedStepLayout& layout,
                                 ComponentTransientSource& source, const ComponentTransientSettings& settings) {
    if (!settings.Show) return;
    const MemberInfo m = info(member);
    platform::ui::Grid& grid = *form.GRD_Summary(m.grid);
    if (member == TransientMember::CompressorFan) {
        std::vector<COutputParam*> kept;
        for (COutputParam* param : columns) {
            if (param->ID >= 12 && param->ID <= 14) param->GridColumn = 0;
            else kept.push_back(param);
        }
        columns = kept;
    }
    for (size_t j = 0; j < columns.size(); ++j) columns[j]->GridColumn = static_cast<int16_t>(j + 1);
    if (rows.empty()) {
        grid.setVisible(false);
        return;
    }

    const std::vector<int32_t> steps = layout.steps();
    const size_t n = rows.size();
    std::vector<std::vector<std::string>> cells(n, std::vector<std::string>(steps.size()));
    {
        StatusKeeper keep(source, rows);
        for (size_t si = 0; si < steps.size(); ++si) {
            const int32_t s = steps[si];
            for (size_t r = 0; r < n; ++r) {
                const int32_t lookup = member == TransientMember::Valve ? static_cast<int32_t>(r + 1) : rows[r].LookupRow;
                source.SetSolutionStatus(rows[r].JunctionIndex, source.ArchivedRowState(lookup, 60, s));
            }
            for (COutputParam* param : columns) {
                if (param->TextOnlyOutput != 0) {
                    const std::vector<std::string> texts = source.Texts(param->ID, s);
                    for (size_t r = 0; r < n; ++r) cells[r][si] += (r < texts.size() ? texts[r] : "") + "\t";
                    continue;
                }
                const std::vector<double> values = source.Values(param->ID, param->Units, s);
                double largest = 0.0, smallest = 1e30;
                for (double v : values)
                    if (v > kSetThreshold) {
                        largest = std::max(largest, std::abs(v));
                        if (v != 0.0) smallest = std::min(smallest, std::abs(v));
                    }
                for (size_t r = 0; r < n; ++r) {
                    const double v = r < values.size() ? values[r] : -0.9e30;
                    std::string text;
                    if (v > kSetThreshold) text = CommonNumbers::FormatNumberSignificant(v, largest, smallest, settings.Digits);
                    else if (source.SolutionStatus(rows[r].JunctionIndex) != 0) text = OutputLanguage::text(5, "No Solution");
                    else text = COMMON::GetOutputCellText(v);
                    cells[r][si] += text + "\t";
                }
            }
        }
    }

    if (form.TBS_OutputGeneral.findKey(m.key) < 0)
        form.TBS_OutputGeneral.Add(-1, m.key, OutputLanguage::text(m.captionGroup, m.caption));
    grid.setVisible(false);
    grid.setRows(1);
    grid.setCols(static_cast<int>(columns.size()) + 1);
    grid.setTag(OutputForm::GridTagSummary(m.grid));
    grid.setRowHeight(0, settings.WrapHeaders ? 625 : 425);
    grid.setOutlineBar(true);

    for (size_t r = 0; r < n; ++r) {
        for (size_t si = 0; si < steps.size(); ++si) {
            const int32_t s = steps[si];
            const int16_t special = source.ArchivedRowState(rows[r].LookupRow, 61, s);
            const std::string mark = closedAtStep(member, special, rows[r].ObjectIndex) ? settings.ClosedMark : "";
            std::string line = mark + std::to_string(rows[r].Number) + " (" + source.TimeText(s) + ")\t" + cells[r][si];
            if (!line.empty() && line.back() == '\t') line.pop_back();
            grid.AddItem(line);
            const int row = grid.rows() - 1;
            grid.setRowData(row, rows[r].ObjectIndex);
            grid.setRowHeight(row, kDataRowHeight);
            grid.setIsSubtotal(row, si == 0);
            grid.setRowOutlineLevel(row, si == 0 ? 0 : 1);
            if (si == 0 && r > 0) {
                platform::ui::CellBorder line1;
                line1.top = 1;
                grid.setCellBorder(row, 0, row, grid.cols() - 1, line1);
            }
        }
    }
    if (grid.rows() <= 1) {
        grid.setVisible(false);
        const int tab = form.TBS_OutputGeneral.findKey(m.key);
        if (tab >= 1) form.TBS_OutputGeneral.Remove(tab);
        return;
    }

    grid.setTextMatrix(0, 0, OutputLanguage::text(6, m.headerWord) + "\r\n" + OutputLanguage::text(2, "Jct") +
                                 "\r\n(" + OutputLanguage::text(2, "Time") + ")");
    grid.setColAlignment(0, kCentreBottom);
    grid.setFixedAlignment(0, kCentre);
    for (size_t j = 0; j < columns.size(); ++j) {
        const COutputParam& param = *columns[j];
        const int col = static_cast<int>(j + 1);
        grid.setTextMatrix(0, col, settings.WrapHeaders ? param.HeaderText3Lines() : param.HeaderText());
        grid.setColAlignment(col, param.TextOnlyOutput != 0 ? kLeftBottom : kRightBottom);
        grid.setFixedAlignment(col, kCentreTop);
        grid.setColData(col, param.UnitType >= 0 ? Units::GetUnitIndexInFamily(param.UnitType, param.Units) : -1);
        grid.setColWidth(col, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, col, false)));
    }
    grid.setColWidth(0, static_cast<int>(OUTPUT::GetHeaderColumnWidth(grid, 0, false)) + kLabelPad);
}

}  // namespace SOLVMOD
