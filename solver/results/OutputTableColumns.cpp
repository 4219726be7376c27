// The columns the pipe and junction output tables share.
#include "solver/results/OutputTableColumns.h"

#include "files/OutputControl.h"
#include "foundation/NumberText.h"

#include <algorithm>

namespace SOLVMOD {

double OutputValueAt(const std::vector<double>& values, int32_t index) {
    return index >= 1 && static_cast<size_t>(index) < values.size() ? values[static_cast<size_t>(index)]
                                                                    : COMMON::GetSentinelValue(3, false);
}

std::vector<double> OutputValuesAt(const std::vector<double>& values, const std::vector<int32_t>& indexes) {
    std::vector<double> picked;
    picked.reserve(indexes.size());
    for (int32_t index : indexes) picked.push_back(OutputValueAt(values, index));
    return picked;
}

int16_t OutputConvertFlag(const std::string& unit) { return CommonStrings::IsStringDefined(unit) ? 1 : 0; }

void FillOutputColumns(OutputTextTable& table, const std::vector<std::string>& labels,
                       const std::vector<COutputParam*>& columns,
                       const std::function<std::vector<std::string>(const COutputParam&)>& column) {
    std::vector<std::vector<std::string>>& cells = table.Cells;
    cells.assign(labels.size() + 1, std::vector<std::string>(columns.size() + 1));
    for (size_t r = 0; r < labels.size(); ++r) cells[r + 1][0] = labels[r];
    for (size_t j = 0; j < columns.size(); ++j) {
        const std::vector<std::string> texts = column(*columns[j]);
        for (size_t r = 0; r < labels.size(); ++r)
            cells[r + 1][j + 1] = r < texts.size() ? texts[r] : COMMON::GetNotApplicableText();
    }
}

std::vector<int> HeadOutputColumns(OutputTextTable& table, const std::vector<COutputParam*>& columns,
                                   const OutputColumnHeadings& headings, const std::string& corner,
                                   const OutputTextMeasure& measure) {
    std::vector<int> widths(columns.size() + 1, 0);
    for (size_t j = 0; j < columns.size(); ++j) {
        const COutputParam& param = *columns[j];
        const int col = static_cast<int>(j + 1);
        std::string& heading = table.Cells[0][j + 1];
        if (headings.Rebuild && headings.Wrap) {
            heading.clear();
            const float dataWidth = MeasuredColumnWidth(table, col, false, measure);
            heading = headings.NameWithoutUnits ? param.HeaderNoUnits() : param.HeaderText();
            const float nameWidth = MeasuredColumnWidth(table, col, true, measure);
            heading = dataWidth < nameWidth ? param.HeaderText3Lines() : param.HeaderText2LineFeeds();
            widths[j + 1] = static_cast<int>(std::max(dataWidth, MeasuredColumnWidth(table, col, true, measure)));
        } else {
            heading = headings.Rebuild            ? param.HeaderText()
                      : j < headings.Kept.size() ? headings.Kept[j]
                                                 : std::string();
            widths[j + 1] = static_cast<int>(MeasuredColumnWidth(table, col, false, measure));
        }
    }
    table.Cells[0][0] = corner;
    widths[0] = static_cast<int>(MeasuredColumnWidth(table, 0, false, measure));
    return widths;
}

}  // namespace SOLVMOD
