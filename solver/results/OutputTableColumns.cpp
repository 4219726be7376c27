// The columns the pipe and junction output tables share.
#include "solver/results/OutputTableColumns.h"

#include "files/OutputControl.h"
#include "foundation/NumberText.h"
#include "solver/results/OutputTableRows.h"

#include <algorithm>

namespace SOLVMOD {

// Builds parameter tables in two forms. In the cell form, FillOutputColumns sizes the grid and
// fills labels and data, then HeadOutputColumns writes row 0 and measures. In the kept form,
// KeepOutputColumns gathers words or numbers by column, then HeadKeptColumns turns them into text.
// Filling has to come before heading, because a wrapped heading is chosen by the width of its
// data. Both forms head through HeadOutputColumn, so they share one set of wrapping and width
// rules.
double OutputValueAt(const std::vector<double>& values, int32_t index) {
    // Element 0 is not a value: with four elements, indexes 1 to 3 are read, while 0, -1 and 4
    // give the sentinel.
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
    // Assigning discards earlier headings as well as data. Three labels and two parameters give
    // four rows of three cells, row 0 staying blank until the columns are headed.
    cells.assign(labels.size() + 1, std::vector<std::string>(columns.size() + 1));
    for (size_t r = 0; r < labels.size(); ++r) cells[r + 1][0] = labels[r];
    for (size_t j = 0; j < columns.size(); ++j) {
        const std::vector<std::string> texts = column(*columns[j]);
        for (size_t r = 0; r < labels.size(); ++r)
            cells[r + 1][j + 1] = r < texts.size() ? texts[r] : COMMON::GetNotApplicableText();
    }
}

float MeasuredDataWidth(const std::vector<std::string>& cells, const OutputTextMeasure& measure) {
    const float pad = MeasuredCellPad(measure);
    float width = 0.0f;
    for (const std::string& cell : cells) width = std::max(width, MeasuredCellWidth(cell, measure, pad));
    return width;
}

int HeadOutputColumn(std::string& heading, const COutputParam& param, size_t j, const OutputColumnHeadings& headings,
                     float dataWidth, const OutputTextMeasure& measure) {
    if (headings.Rebuild && headings.Wrap) {
        // The data measured with an empty heading, as the grid measures a column before it is headed.
        const float data = std::max(dataWidth, MeasuredCellWidth(std::string(), measure));
        const std::string name = headings.NameWithoutUnits ? param.HeaderNoUnits() : param.HeaderText();
        // With data 40 wide, a name of 55 takes the three-line form; a name of 40 or less takes
        // the other. The width returned below measures the form chosen, not the name tested here.
        heading = data < MeasuredCellWidth(name, measure) ? param.HeaderText3Lines() : param.HeaderText2LineFeeds();
        return static_cast<int>(std::max(data, MeasuredCellWidth(heading, measure)));
    }
    // Kept is indexed from 0, so Kept[0] heads table column 1. A column beyond the end of the list
    // gets an empty heading.
    heading = headings.Rebuild            ? param.HeaderText()
              : j < headings.Kept.size() ? headings.Kept[j]
                                         : std::string();
    return static_cast<int>(std::max(dataWidth, MeasuredCellWidth(heading, measure)));
}

std::vector<int> HeadOutputColumns(OutputTextTable& table, const std::vector<COutputParam*>& columns,
                                   const OutputColumnHeadings& headings, const std::string& corner,
                                   const OutputTextMeasure& measure) {
    std::vector<int> widths(columns.size() + 1, 0);
    const float pad = MeasuredCellPad(measure);
    // Measuring starts at row 1, so a heading already in row 0 cannot influence the choice of its
    // replacement.
    const auto dataWidth = [&](size_t col) {
        float width = 0.0f;
        for (size_t r = 1; r < table.Cells.size(); ++r)
            width = std::max(width, MeasuredCellWidth(table.Cell(static_cast<int>(r), static_cast<int>(col)), measure, pad));
        return width;
    };
    // Row 0 must already have a cell for each parameter column, as FillOutputColumns leaves it.
    for (size_t j = 0; j < columns.size(); ++j)
        widths[j + 1] = HeadOutputColumn(table.Cells[0][j + 1], *columns[j], j, headings, dataWidth(j + 1), measure);
    table.Cells[0][0] = corner;
    widths[0] = static_cast<int>(MeasuredColumnWidth(table, 0, false, measure));
    return widths;
}

KeptColumnTable KeepOutputColumns(std::vector<std::string> labels, const std::vector<COutputParam*>& columns,
                                  const std::function<std::vector<std::string>(int16_t)>& texts,
                                  const std::function<void(KeptColumnTable&, const COutputParam&)>& numbers) {
    KeptColumnTable kept(std::move(labels));
    // Column positions follow parameter order, so `numbers` has to add exactly one column per
    // call; otherwise later headings would land on the wrong data.
    for (const COutputParam* param : columns) {
        if (param->TextOnlyOutput != 0) kept.AddTexts(texts(param->ID));
        else numbers(kept, *param);
    }
    return kept;
}

// Takes the same parameters in the same order as KeepOutputColumns, since parameter j is matched
// to kept column j + 1 by position alone.
void HeadKeptColumns(KeptColumnTable& table, const std::vector<COutputParam*>& columns,
                     const OutputColumnHeadings& headings, const std::string& corner, const OutputTextMeasure& measure) {
    std::vector<std::string> row(columns.size() + 1);
    row[0] = corner;
    // The texts made here to be measured also give the text file its column widths, so that it need not make
    // every row once more before it writes them, and are the cells it writes: each number is formatted once.
    std::vector<int> widths(columns.size() + 1, 0);
    widths[0] = TrimmedTextWidth(table.ColumnTexts(0));
    for (size_t j = 0; j < columns.size(); ++j) {
        const std::vector<std::string> texts = table.ColumnTexts(static_cast<int>(j + 1));
        widths[j + 1] = TrimmedTextWidth(texts);
        // Only the heading is wanted here; the returned width is dropped, and the widths stored
        // below come from the trimmed data texts.
        HeadOutputColumn(row[j + 1], *columns[j], j, headings, MeasuredDataWidth(texts, measure), measure);
        table.KeepColumnTexts(static_cast<int>(j + 1), texts);
    }
    table.SetHeadings(std::move(row));
    table.SetDataWidths(std::move(widths));
}

}  // namespace SOLVMOD
