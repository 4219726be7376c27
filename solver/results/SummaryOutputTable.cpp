// A component summary as plain text.
#include "solver/results/SummaryOutputTable.h"

#include "files/OutputControl.h"
#include "foundation/NumberText.h"
#include "foundation/OutputLanguage.h"

#include <algorithm>

namespace SOLVMOD {

ComponentSummaryTable BuildComponentSummaryTable(SummaryMember member, const std::vector<COutputParam*>& columns,
                                                 const std::vector<SummaryRow>& rows, const SummarySource& source,
                                                 const SummarySettings& settings, const OutputTextMeasure& measure,
                                                 const OutputTextTable& shown) {
    const size_t cols = columns.size() + 1;
    std::vector<std::vector<std::string>> cells(rows.size(), std::vector<std::string>(cols));
    for (size_t j = 0; j < rows.size(); ++j) cells[j][0] = rows[j].Label;
    for (size_t k = 0; k < columns.size(); ++k) {
        const COutputParam& param = *columns[k];
        if (param.TextOnlyOutput != 0) {
            const std::vector<std::string> words = source.Texts(param.ID);
            for (size_t j = 0; j < rows.size(); ++j) cells[j][k + 1] = j < words.size() ? words[j] : "";
            continue;
        }
        std::vector<double> values = source.Values(param.ID, param.Units);
        // A row the source has no value for shows the marker of a missing result.
        if (values.size() < rows.size()) values.resize(rows.size(), -0.9e30);
        const std::vector<std::string> column = FormatOutputColumn(values, settings.Digits);
        for (size_t j = 0; j < rows.size(); ++j) cells[j][k + 1] = column[j];
    }

    ComponentSummaryTable table;
    std::vector<std::vector<std::string>>& text = table.Text.Cells;
    if (!settings.First) text = shown.Cells;
    if (text.empty()) text.emplace_back();
    for (std::vector<std::string>& row : text) row.resize(cols);
    for (size_t j = 0; j < rows.size(); ++j) {
        if (j + 1 < text.size()) text[j + 1] = std::move(cells[j]);
        else text.push_back(std::move(cells[j]));
    }

    text[0][0] = settings.StepTimeText.empty() ? OutputLanguage::text(2, "Jct")
                                               : OutputLanguage::text(2, "Time") + ":\r\n" + settings.StepTimeText +
                                                     "\r\n" + OutputLanguage::text(2, "Jct");
    const bool keepsHeadings =
        !settings.First && (member == SummaryMember::CompressorFan || member == SummaryMember::Valve);
    table.ColumnWidths.assign(cols, 0);
    for (size_t k = 0; k < columns.size(); ++k) {
        const COutputParam& param = *columns[k];
        const int col = static_cast<int>(k + 1);
        std::string& heading = text[0][k + 1];
        if (keepsHeadings) {
            table.ColumnWidths[k + 1] = static_cast<int>(MeasuredColumnWidth(table.Text, col, false, measure));
        } else if (settings.WrapHeaders) {
            heading.clear();
            const float dataWidth = MeasuredColumnWidth(table.Text, col, false, measure);
            heading = param.HeaderNoUnits();
            const float nameWidth = MeasuredColumnWidth(table.Text, col, true, measure);
            heading = dataWidth < nameWidth ? param.HeaderText3Lines() : param.HeaderText2LineFeeds();
            table.ColumnWidths[k + 1] =
                static_cast<int>(std::max(dataWidth, MeasuredColumnWidth(table.Text, col, true, measure)));
        } else {
            heading = param.HeaderText();
            table.ColumnWidths[k + 1] = static_cast<int>(MeasuredColumnWidth(table.Text, col, false, measure));
        }
    }
    table.ColumnWidths[0] = static_cast<int>(MeasuredColumnWidth(table.Text, 0, false, measure));
    return table;
}

}  // namespace SOLVMOD
