// The component extended-time tables as text.
#include "solver/results/ComponentTransientText.h"

#include "files/OutputControl.h"
#include "foundation/NumberFormat.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"

#include <algorithm>
#include <cmath>

namespace SOLVMOD {

namespace {

// Results below this are markers ("N/A" and the like), not values.
constexpr double kSetThreshold = -0.15e30;

// The returned word is the key looked up in word group 6 for the corner heading, so it may differ
// from the member's name and tab caption: tanks use "Reservoir". The empty text covers a value
// outside the enum.
const char* headerWordOf(TransientMember member) {
    switch (member) {
    case TransientMember::Valve: return "Valve";
    case TransientMember::CompressorFan: return "Pump";
    case TransientMember::HeatExchanger: return "Heat Exchanger";
    case TransientMember::Tank: return "Reservoir";
    }
    return "";
}

// Decides from the archived special condition whether a row gets the closed mark. Code 2 counts as
// closed for the other members but not for a valve. With code 3, a valve row with object index 12
// is marked and the row with -12 is not; code 4 does the reverse.
bool closedAtStep(TransientMember member, int16_t special, int32_t objectIndex) {
    if (member != TransientMember::Valve) return special == 1 || special == 2;
    // A three-way valve's paths close one by one: 3 closes the first, 4 the second.
    return special == 1 || (special == 3 && objectIndex > 0) || (special == 4 && objectIndex < 0);
}

// Keeps each listed junction's live status through the build.
class StatusKeeper {
public:
    // All statuses are read before the build changes one. A three-way valve listed once per path
    // is saved twice with the same live value, so restoring it twice does no harm.
    StatusKeeper(ComponentTransientSource& source, const std::vector<TransientListedRow>& rows) : source_(source) {
        for (const TransientListedRow& row : rows) saved_.emplace_back(row.JunctionIndex, source.SolutionStatus(row.JunctionIndex));
    }
    // Restoring in the destructor also covers an exception thrown while the cells are being built.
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

// With 10 steps and a frequency of 3 this is 10 / 3 + 1 = 4, for steps 0, 3, 6 and 9. A negative
// total counts as 0 and leaves the single step 0.
int32_t SavedStepLayout::stepCount() const {
    return std::max(TotalSteps, 0) / std::max(Frequency, 1) + 1;
}

// Uses the same limits as stepCount, so the list has exactly that length. The final step is left
// out when it is no multiple of the frequency.
std::vector<int32_t> SavedStepLayout::steps() const {
    std::vector<int32_t> list;
    for (int32_t s = 0; s <= std::max(TotalSteps, 0); s += std::max(Frequency, 1)) list.push_back(s);
    return list;
}

// Rows are grouped by listed component. With 4 saved steps at frequency 3, listed row 2 at step 6
// is (2 - 1) * 4 + 6 / 3 + 1 = 7, which is also its index in the built cells because the heading
// takes index 0.
int32_t SavedStepLayout::dataRow(int32_t listedRow, int32_t step) const {
    return (listedRow - 1) * stepCount() + step / std::max(Frequency, 1) + 1;
}

TransientMemberTab TransientMemberTabOf(TransientMember member) {
    switch (member) {
    case TransientMember::Valve: return {4, "Valve Transient", "Valve Transient", 15};
    case TransientMember::CompressorFan: return {2, "Compressor/Fan Transient", "Compressor/Fan Transient", 10};
    case TransientMember::HeatExchanger: return {6, "Heat Exchanger Transient", "Heat Exchanger Transient", 4};
    case TransientMember::Tank: return {8, "Tank Transient", "Reservoir Transient", 20};
    }
    return {4, "", "", 0};
}

// Works in two passes: the source answers for all rows at one step, so cells are collected step by
// step, then written out component by component.
ComponentTransientText BuildComponentTransientText(TransientMember member, std::vector<COutputParam*> columns,
                                                   const std::vector<TransientListedRow>& rows,
                                                   const SavedStepLayout& layout, ComponentTransientSource& source,
                                                   const ComponentTransientSettings& settings,
                                                   const OutputTextMeasure& measure) {
    ComponentTransientText table;
    if (member == TransientMember::CompressorFan) {
        std::vector<COutputParam*> kept;
        for (COutputParam* param : columns) {
            // The vector is a copy but the parameters are the caller's, so the column numbers set
            // here and below outlast the call.
            if (param->ID >= 12 && param->ID <= 14) param->GridColumn = 0;
            else kept.push_back(param);
        }
        columns = kept;
    }
    // Numbering follows the filter and leaves no gaps: if the third of five compressor parameters
    // has id 13, the five get 1, 2, 0, 3, 4.
    for (size_t j = 0; j < columns.size(); ++j) columns[j]->GridColumn = static_cast<int16_t>(j + 1);
    table.Columns = columns;
    if (rows.empty()) return table;

    const std::vector<int32_t> steps = layout.steps();
    const size_t n = rows.size();
    // cells[r][si]: the row's cells at saved step si, columns 1..n.
    std::vector<std::vector<std::vector<std::string>>> cells(n, std::vector<std::vector<std::string>>(steps.size()));
    {
        // The enclosing block ends this object's life, and so restores the live statuses, before
        // the rows are written out.
        StatusKeeper keep(source, rows);
        for (size_t si = 0; si < steps.size(); ++si) {
            const int32_t s = steps[si];
            for (size_t r = 0; r < n; ++r) {
                const int32_t lookup = member == TransientMember::Valve ? static_cast<int32_t>(r + 1) : rows[r].LookupRow;
                // The status must be in place before the columns of this step are read, since the
                // choice of "No Solution" below depends on it.
                source.SetSolutionStatus(rows[r].JunctionIndex, source.ArchivedRowState(lookup, 60, s));
            }
            for (COutputParam* param : columns) {
                if (param->TextOnlyOutput != 0) {
                    const std::vector<std::string> texts = source.Texts(param->ID, s);
                    for (size_t r = 0; r < n; ++r) cells[r][si].push_back(r < texts.size() ? texts[r] : "");
                    continue;
                }
                const std::vector<double> values = source.Values(param->ID, param->Units, s);
                // The range covers one column at one step, not the whole history. Markers are
                // ignored, and zeros do not count as smallest: 0, -250, 4 and a marker give 250
                // and 4. Without a nonzero value, smallest stays 1e30.
                double largest = 0.0, smallest = 1e30;
                for (double v : values)
                    if (v > kSetThreshold) {
                        largest = std::max(largest, std::abs(v));
                        if (v != 0.0) smallest = std::min(smallest, std::abs(v));
                    }
                for (size_t r = 0; r < n; ++r) {
                    // A row the source did not answer for gets a value below the threshold and is
                    // treated as a marker.
                    const double v = r < values.size() ? values[r] : -0.9e30;
                    std::string text;
                    // A real value is shown whatever the status; only a marker turns into "No
                    // Solution" when the status is not 0, or else into its own text.
                    if (v > kSetThreshold) text = CommonNumbers::FormatNumberSignificant(v, largest, smallest, settings.Digits);
                    else if (source.SolutionStatus(rows[r].JunctionIndex) != 0) text = OutputLanguage::text(5, "No Solution");
                    else text = COMMON::GetOutputCellText(v);
                    cells[r][si].push_back(std::move(text));
                }
            }
        }
    }

    // This reference is valid only until the next row is added to Cells, so the heading has to be
    // completed first.
    std::vector<std::string>& heading = table.Text.Cells.emplace_back();
    heading.push_back(OutputLanguage::text(6, headerWordOf(member)) + "\r\n" + OutputLanguage::text(2, "Jct") +
                      "\r\n(" + OutputLanguage::text(2, "Time") + ")");
    for (const COutputParam* param : columns)
        heading.push_back(settings.WrapHeaders ? param->HeaderText3Lines() : param->HeaderText());
    for (size_t r = 0; r < n; ++r) {
        for (size_t si = 0; si < steps.size(); ++si) {
            const int32_t s = steps[si];
            const int16_t special = source.ArchivedRowState(rows[r].LookupRow, 61, s);
            const std::string mark = closedAtStep(member, special, rows[r].ObjectIndex) ? settings.ClosedMark : "";
            std::vector<std::string>& row = table.Text.Cells.emplace_back();
            row.push_back(mark + std::to_string(rows[r].Number) + " (" + source.TimeText(s) + ")");
            row.insert(row.end(), cells[r][si].begin(), cells[r][si].end());
            table.RowObjects.push_back(rows[r].ObjectIndex);
            table.OpensObject.push_back(si == 0);
        }
    }
    // Measured last, because a width depends on the heading and every row of its column.
    for (int col = 0; col < table.Text.Cols(); ++col)
        table.ColumnWidths.push_back(static_cast<int>(MeasuredColumnWidth(table.Text, col, false, measure)));
    return table;
}

}  // namespace SOLVMOD
